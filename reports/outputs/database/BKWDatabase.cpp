#include "reports/outputs/database/BKWDatabase.h"

#include "olmarek/BKWLanguageSupport.h"
#include "reports/outputs/database/CDTKDatabase.h"
#include "reports/outputs/database/CDTKStatement.h"
#include "reports/outputs/database/DDataSourceChooser.h"

#include <exception>
#include <vector>

namespace bkw_database
{
namespace
{

struct ColumnType {
    const char* name;
    short sqlType;
};

// By column type code; code 0 stands for every SQL type not listed.
constexpr ColumnType kColumnTypes[] = {
    {"INVALID", odbc::kSqlWVarChar}, {"CHAR", odbc::kSqlChar},
    {"VARCHAR", odbc::kSqlVarChar},  {"LONGVARCHAR", odbc::kSqlLongVarChar},
    {"WCHAR", odbc::kSqlWChar},      {"WVARCHAR", odbc::kSqlWVarChar},
    {"WLONGVARCHAR", odbc::kSqlWLongVarChar}, {"DECIMAL", odbc::kSqlDecimal},
    {"NUMERIC", odbc::kSqlNumeric},  {"SMALLINT", odbc::kSqlSmallInt},
    {"INTEGER", odbc::kSqlInteger},  {"REAL", odbc::kSqlReal},
    {"FLOAT", odbc::kSqlFloat},      {"DOUBLE", odbc::kSqlDouble},
};
constexpr int kColumnTypeCount = int(sizeof kColumnTypes / sizeof kColumnTypes[0]);

int ColumnTypeCode(short sqlType)
{
    for (int code = 1; code < kColumnTypeCount; ++code) {
        if (kColumnTypes[code].sqlType == sqlType)
            return code;
    }
    return 0;
}

constexpr odbc::Length kValueBuffer = 4096; // values read are at most 4095 characters

// Runs the work; an exception that escapes it gives "unknown error" and false.
template <class Work>
bool Guarded(CString& error, Work&& work)
{
    try {
        return work();
    } catch (const std::exception&) {
    } catch (...) {
    }
    error = BKWLang.Get("unknown error");
    return false;
}

bool Fail(CString& error, const char* text)
{
    error = BKWLang.Get(text);
    return false;
}

} // namespace
} // namespace bkw_database

using namespace bkw_database;

BKWDatabase::BKWDatabase() : m_database(std::make_unique<CDTKDatabase>()) {}

BKWDatabase::~BKWDatabase() { Close(); }

bool BKWDatabase::BrowseConnectString(CString& connectString, CString& error)
{
    error.Empty();
    return Guarded(error, [&] {
        CDTKDatabase database;
        DDataSourceChooser chooser;
        database.GetDataSources(chooser.m_names, chooser.m_descriptions);
        if (chooser.DoModal() != IDOK)
            return Fail(error, "user canceled");
        bool canceled = false;
        if (!database.OpenEx("DSN=" + chooser.m_strChosenName, error, canceled))
            return canceled ? Fail(error, "user canceled") : false;
        connectString = database.GetConnect();
        database.Close();
        return true;
    });
}

bool BKWDatabase::TestConnection(const CString& connectString, CString& error)
{
    if (connectString.IsEmpty())
        return Fail(error, "invalid argument");
    BKWDatabase database;
    return database.Connect(connectString, error);
}

bool BKWDatabase::Connect(const CString& connectString, CString& error)
{
    if (connectString.IsEmpty()) {
        error = "invalid argument";
        return false;
    }
    error.Empty();
    return Guarded(error, [&] {
        Close();
        bool canceled = false;
        if (m_database->OpenEx(connectString, error, canceled))
            return true;
        if (canceled)
            error = BKWLang.Get("user canceled");
        return false;
    });
}

void BKWDatabase::Close() { m_database->Close(); }

bool BKWDatabase::IsConnected() const { return m_database->IsOpen(); }

bool BKWDatabase::CheckConnected(CString& error) const
{
    return IsConnected() || Fail(error, "not connected");
}

bool BKWDatabase::GetDatabaseName(CString& name, CString& error)
{
    error.Empty();
    return Guarded(error, [&] {
        if (!CheckConnected(error))
            return false;
        name = m_database->GetDatabaseName();
        return true;
    });
}

bool BKWDatabase::GetTableNames(CStringArray& names, CString& error)
{
    error.Empty();
    return Guarded(error, [&] {
        if (!CheckConnected(error))
            return false;
        names.RemoveAll();
        return m_database->GetTableNames(names, error);
    });
}

CString BKWDatabase::GetColumnTypeName(int code)
{
    return kColumnTypes[code > 0 && code < kColumnTypeCount ? code : 0].name;
}

bool BKWDatabase::GetColumns(const CString& table, CStringArray& names, BKWColumnTypeArray& codes,
                             CStringArray& typeNames, CString& error)
{
    error.Empty();
    if (table.IsEmpty())
        return Fail(error, "invalid argument");
    return Guarded(error, [&] {
        if (!CheckConnected(error))
            return false;
        names.RemoveAll();
        codes.RemoveAll();
        typeNames.RemoveAll();
        CDTKSqlTypeArray sqlTypes;
        if (!m_database->GetColumns(table, names, sqlTypes, error))
            return false;
        for (INT_PTR i = 0; i < sqlTypes.GetSize(); ++i) {
            const int code = ColumnTypeCode(sqlTypes[i]);
            codes.Add(code);
            typeNames.Add(GetColumnTypeName(code));
        }
        return true;
    });
}

bool BKWDatabase::IsValidWhereClause(const CString* where)
{
    return where && where->GetLength() >= 6 && where->Left(6).CompareNoCase("WHERE ") == 0;
}

bool BKWDatabase::WriteRow(const CString& table, const CStringArray& columns, const CStringArray& values,
                           const CString* where, CString& error)
{
    error.Empty();
    if (table.IsEmpty())
        return Fail(error, "invalid argument");
    if (where && !IsValidWhereClause(where))
        return Fail(error, "invalid WHERE clause");
    return Guarded(error, [&] {
        if (!CheckConnected(error))
            return false;
        if (columns.GetSize() == 0)
            return Fail(error, "no columns specified");
        if (columns.GetSize() != values.GetSize())
            return Fail(error, "column names and values arrays differ in size");
        CStringArray existing;
        BKWColumnTypeArray codes;
        CStringArray typeNames;
        if (!GetColumns(table, existing, codes, typeNames, error))
            return false;

        // Each column named as the table spells it, with the SQL type its value is bound as.
        std::vector<CDTKParameter> parameters;
        CStringArray names;
        for (INT_PTR i = 0; i < columns.GetSize(); ++i) {
            CString upper = columns[i];
            upper.MakeUpper();
            INT_PTR match = 0;
            while (match < existing.GetSize() && existing[match].CompareNoCase(upper) != 0)
                ++match;
            if (match == existing.GetSize()) {
                error.Format("%s, %s", BKWLang.Get("column does not exist"), upper);
                return false;
            }
            names.Add(m_database->QuoteIdentifier(existing[match]));
            parameters.push_back({values[i], kColumnTypes[codes[match]].sqlType});
        }

        CString sql;
        if (where) {
            sql = "UPDATE " + m_database->QuoteIdentifier(table) + " SET ";
            for (INT_PTR i = 0; i < names.GetSize(); ++i)
                sql += (i ? ", " : "") + names[i] + " = ?";
            sql += " " + *where + ";";
        } else {
            CString list;
            CString markers;
            for (INT_PTR i = 0; i < names.GetSize(); ++i) {
                list += (i ? "," : "") + names[i];
                markers += i ? ",?" : "?";
            }
            sql = "INSERT INTO " + m_database->QuoteIdentifier(table) + " (" + list + ") VALUES (" + markers + ");";
        }
        bool noData = false;
        if (!m_database->ExecDirect(sql, parameters, error, &noData))
            return false;
        // An update that met no record wrote nothing.
        return !(where && noData) || Fail(error, "no record matches the WHERE clause");
    });
}

bool BKWDatabase::ReadRow(const CString& table, const CStringArray& columns, const CString* where,
                          CStringArray& values, CString& error)
{
    error.Empty();
    if (table.IsEmpty())
        return Fail(error, "invalid argument");
    if (!where)
        return Fail(error, "no WHERE clause specified");
    if (!IsValidWhereClause(where))
        return Fail(error, "invalid WHERE clause");
    return Guarded(error, [&] {
        if (!CheckConnected(error))
            return false;
        if (columns.GetSize() == 0)
            return Fail(error, "no columns specified");
        values.RemoveAll();

        CDTKStatement statement(*m_database);
        std::vector<std::vector<unsigned char>> buffers(std::size_t(columns.GetSize()),
                                                        std::vector<unsigned char>(kValueBuffer + 1, 0));
        std::vector<CDTKTextColumn*> bound;
        CDTKBoundColumnList boundList(statement.GetHandle());
        CString list;
        for (INT_PTR i = 0; i < columns.GetSize(); ++i) {
            bound.push_back(&boundList.Bind<CDTKTextColumn>((unsigned short)(i + 1), buffers[std::size_t(i)].data(),
                                                            kValueBuffer));
            list += (i ? "," : "") + m_database->QuoteIdentifier(columns[i]);
        }
        const CString sql = "SELECT " + list + " FROM " + m_database->QuoteIdentifier(table) + " " + *where + ";";
        if (!m_database->ExecOnStatement(sql, statement, error))
            return false;
        const short fetched = odbc::Fetch(statement.GetHandle());
        if (fetched != odbc::kNoData && !odbc::Failed(fetched)) {
            for (std::size_t i = 0; i < buffers.size(); ++i)
                values.Add(bound[i]->IsNull() ? CString() : CString(reinterpret_cast<const char*>(buffers[i].data())));
        }
        return values.GetSize() == columns.GetSize() || Fail(error, "invalid output data");
    });
}
