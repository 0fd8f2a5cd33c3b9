#include "reports/outputs/database/BKWDatabase.h"

#include "olmarek/BKWLanguageSupport.h"
#include "reports/outputs/database/OdbcConnection.h"

#include <string>
#include <vector>

namespace
{

std::string Text(const CString& text) { return std::string(text.GetString(), std::size_t(text.GetLength())); }

// The driver's text, or "unknown error" when it gave none.
CString DriverError(const std::string& error)
{
    CString text(error);
    text.Trim();
    return text.IsEmpty() ? BKWLang.Get("unknown error") : text;
}

} // namespace

BKWDatabase::BKWDatabase() = default;

BKWDatabase::~BKWDatabase() = default;

bool BKWDatabase::Connect(const CString& connectString, CString& error)
{
    m_connection.reset();
    if (connectString.IsEmpty()) {
        error = BKWLang.Get("invalid argument");
        return false;
    }
    auto connection = std::make_unique<odbc::Connection>();
    std::string reason;
    bool canceled = false;
    if (!connection->Connect(Text(connectString), reason, canceled)) {
        error = canceled ? BKWLang.Get("user canceled") : DriverError(reason);
        return false;
    }
    m_connection = std::move(connection);
    return true;
}

bool BKWDatabase::CheckConnected(CString& error) const
{
    if (m_connection)
        return true;
    error = BKWLang.Get("not connected");
    return false;
}

bool BKWDatabase::GetDatabaseName(CString& name, CString& error)
{
    if (!CheckConnected(error))
        return false;
    std::string text;
    std::string reason;
    if (!m_connection->GetDatabaseName(text, reason)) {
        error = DriverError(reason);
        return false;
    }
    name = text.c_str();
    return true;
}

bool BKWDatabase::GetTableNames(CStringArray& names, CString& error)
{
    if (!CheckConnected(error))
        return false;
    std::vector<std::string> tables;
    std::string reason;
    if (!m_connection->GetTableNames(tables, reason)) {
        error = DriverError(reason);
        return false;
    }
    names.RemoveAll();
    for (const std::string& table : tables)
        names.Add(table.c_str());
    return true;
}

bool BKWDatabase::IsWhereClause(const CString& where)
{
    return where.GetLength() > 6 && where.Left(6).CompareNoCase("WHERE ") == 0;
}

CString BKWDatabase::Quote(const CString& name) const
{
    const CString quote(m_connection->GetQuote());
    CString doubled = name;
    doubled.Replace(quote.GetString(), (quote + quote).GetString());
    return quote + doubled + quote;
}

bool BKWDatabase::PutRecord(const CString& table, const CStringArray& columns, const CStringArray& values,
                            const CString* where, CString& error)
{
    if (!CheckConnected(error))
        return false;
    if (columns.GetSize() != values.GetSize()) {
        error = BKWLang.Get("column and value counts differ");
        return false;
    }
    if (columns.GetSize() == 0) {
        error = BKWLang.Get("no columns");
        return false;
    }
    if (where && !IsWhereClause(*where)) {
        error = BKWLang.Get("invalid WHERE clause");
        return false;
    }
    std::vector<std::string> existing;
    std::string reason;
    if (!m_connection->GetColumnNames(Text(table), existing, reason)) {
        error = DriverError(reason);
        return false;
    }
    for (INT_PTR i = 0; i < columns.GetSize(); ++i) {
        bool found = false;
        for (const std::string& name : existing)
            found = found || columns[i].CompareNoCase(name.c_str()) == 0;
        if (!found) {
            error.Format("%s (%s)", BKWLang.Get("column does not exist"), columns[i]);
            return false;
        }
    }

    CString sql;
    if (where) {
        sql = "UPDATE " + Quote(table) + " SET ";
        for (INT_PTR i = 0; i < columns.GetSize(); ++i)
            sql += (i ? ", " : "") + Quote(columns[i]) + " = ?";
        sql += " " + *where;
    } else {
        CString names;
        CString marks;
        for (INT_PTR i = 0; i < columns.GetSize(); ++i) {
            names += (i ? ", " : "") + Quote(columns[i]);
            marks += i ? ", ?" : "?";
        }
        sql = "INSERT INTO " + Quote(table) + " (" + names + ") VALUES (" + marks + ")";
    }
    std::vector<std::string> parameters;
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        parameters.push_back(Text(values[i]));
    long long rows = 0;
    if (!m_connection->Execute(Text(sql), parameters, rows, reason)) {
        error = DriverError(reason);
        return false;
    }
    // An update that changed nothing wrote nothing: no row has the condition.
    if (where && rows == 0) {
        error = BKWLang.Get("no record matches the WHERE clause");
        return false;
    }
    return true;
}

bool BKWDatabase::GetRecord(const CString& table, const CStringArray& columns, const CString& where,
                            CStringArray& values, CString& error)
{
    if (!CheckConnected(error))
        return false;
    if (columns.GetSize() == 0) {
        error = BKWLang.Get("no columns");
        return false;
    }
    if (!IsWhereClause(where)) {
        error = BKWLang.Get("invalid WHERE clause");
        return false;
    }
    CString sql = "SELECT ";
    for (INT_PTR i = 0; i < columns.GetSize(); ++i)
        sql += (i ? ", " : "") + Quote(columns[i]);
    sql += " FROM " + Quote(table) + " " + where;
    std::vector<std::string> row;
    bool found = false;
    std::string reason;
    if (!m_connection->QueryFirstRow(Text(sql), std::size_t(columns.GetSize()), row, found, reason)) {
        error = DriverError(reason);
        return false;
    }
    if (!found) {
        error = BKWLang.Get("no record found");
        return false;
    }
    values.RemoveAll();
    for (const std::string& value : row)
        values.Add(CString(value));
    return true;
}
