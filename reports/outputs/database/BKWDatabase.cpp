/*
 * Reads and writes single table rows over an ODBC connection and lists the tables and columns of
 * the connected database. The public calls check their arguments, then run their work inside
 * Guarded, which turns exceptions into false and an error text. Table names are looked up in the
 * catalogue by FindTable first, so that the statements built afterwards carry the catalogue's
 * spelling. Apart from the browse and test calls, which open a connection of their own, the work
 * needs a successful Connect beforehand.
 */
#include "reports/outputs/database/BKWDatabase.h"

#include "olmarek/BKWLanguageSupport.h"
#include "reports/outputs/database/CatalogNames.h"
#include "reports/outputs/database/CDTKDatabase.h"
#include "reports/outputs/database/CDTKStatement.h"
#include "reports/outputs/database/ColumnValues.h"
#include "reports/outputs/database/DDataSourceChooser.h"

#include <exception>
#include <string>
#include <vector>

namespace bkw_database
{
namespace
{

// A type's position in the table below is the code callers receive, so reordering the entries
// changes the meaning of codes already handed out.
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

// The search starts at 1 because entry 0 also carries the WVARCHAR type: from 0, a WVARCHAR column
// would come back as INVALID instead of 5.
int ColumnTypeCode(short sqlType)
{
    for (int code = 1; code < kColumnTypeCount; ++code) {
        if (kColumnTypes[code].sqlType == sqlType)
            return code;
    }
    return 0;
}

// Runs the work; an exception that escapes it gives false: the database's message and its state,
// else "unknown error".
template <class Work>
bool Guarded(CString& error, Work&& work)
{
    try {
        return work();
    } catch (const CDBException& failure) {
        // Trim changes the string it is called on, and the exception is const, so both parts are
        // copied first.
        error.Format("%s (%s)", CString(failure.m_strError).Trim().GetString(),
                     CString(failure.m_strStateNativeOrigin).Trim().GetString());
        return false;
    } catch (const std::exception&) {
    } catch (...) {
    }
    // Reached from the two empty handlers above; a normal return or a database exception has
    // already left the function.
    error = BKWLang.Get("unknown error");
    return false;
}

// The result is always false, so callers can write "return Fail(...)" or "condition || Fail(...)"
// and set the message on the failing path alone.
bool Fail(CString& error, const char* text)
{
    error = BKWLang.Get(text);
    return false;
}

// "%s, %s" of the translated text and the name.
bool FailNaming(CString& error, const char* text, const CString& name)
{
    error.Format("%s, %s", BKWLang.Get(text), name);
    return false;
}

// Compares position by position, so the same columns in another order count as different.
bool SameColumns(const std::vector<CDTKColumnInfo>& a, const std::vector<CDTKColumnInfo>& b, bool typesToo)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || (typesToo && a[i].sqlType != b[i].sqlType))
            return false;
    return true;
}

// Joins the two parallel arrays into one list. On failure the list is empty, whatever it held
// before.
bool TableColumns(CDTKDatabase& database, const CDTKTableName& table, std::vector<CDTKColumnInfo>& columns,
                  CString& error)
{
    CStringArray names;
    CDTKTypeCodeArray types;
    columns.clear();
    if (!database.GetColumns(table, &names, &types, error))
        return false;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        columns.push_back({names[i], types[i]});
    return true;
}

// The catalogue's table that the text names, with its columns; found is false, with no columns,
// when the catalogue holds no table of that name. Of the tables of one name in several schemas, an
// unqualified name is the one the server finds on the connection's search path: the one whose
// columns the server describes for it.
bool FindTable(CDTKDatabase& database, const CString& text, CDTKTableName& table,
               std::vector<CDTKColumnInfo>& columns, bool& found, CString& error)
{
    found = false;
    columns.clear();
    std::vector<CDTKTableName> tables;
    if (!database.GetTables(tables, error))
        return false;
    std::vector<CDTKTableName> holders;
    // A missing table is an answer and not an error: the result is true with found still false,
    // and each caller decides what that means.
    if (!FindCatalogTable(tables, text, table, holders))
        return true;
    found = true;
    // With one holder there is nothing to tell apart, and the extra query is spared.
    if (holders.size() == 1)
        return TableColumns(database, holders.front(), columns, error);
    std::vector<CDTKColumnInfo> described;
    // The condition 1=0 is never true, so the server describes the result columns without
    // returning a row.
    if (!database.GetResultColumns("SELECT * FROM " + database.QuoteTable(table) + " WHERE 1=0", described, error))
        return false;
    // The holder whose columns are the described ones, by name and type, else by name alone.
    for (const bool typesToo : {true, false}) {
        for (const CDTKTableName& holder : holders) {
            if (!TableColumns(database, holder, columns, error))
                return false;
            // If one schema's table has ID as INTEGER and another's has it as VARCHAR, a described
            // INTEGER picks the first. The pass by name alone starts after no holder matched with
            // types. On a match, columns already holds that holder's list.
            if (SameColumns(columns, described, typesToo))
                return true;
        }
    }
    // The server finds none of them under the name.
    found = false;
    // Still filled from the last holder tried, which must not pass for the result.
    columns.clear();
    return true;
}

// The table's own spelling of each named column and its SQL type, in the order named.
bool FindColumns(const std::vector<CDTKColumnInfo>& existing, const CStringArray& columns,
                 std::vector<CDTKColumnInfo>& found, CString& error)
{
    // Built in the order of existing, so the index FindCatalogName returns is valid for both
    // lists.
    std::vector<CString> names;
    for (const CDTKColumnInfo& column : existing)
        names.push_back(column.name);
    for (INT_PTR i = 0; i < columns.GetSize(); ++i) {
        const int match = FindCatalogName(names, columns[i]);
        if (match < 0) {
            CString upper = columns[i];
            upper.MakeUpper();
            return FailNaming(error, "column does not exist", upper);
        }
        // Appends without clearing, so the caller passes an empty list; after a failure it holds
        // the columns matched so far.
        found.push_back(existing[std::size_t(match)]);
    }
    return true;
}

} // namespace
} // namespace bkw_database

using namespace bkw_database;

IMPLEMENT_DYNAMIC(BKWDatabase, CObject)

BKWDatabase::BKWDatabase() : m_database(std::make_unique<CDTKDatabase>()) {}

BKWDatabase::~BKWDatabase() { Close(); }

// Works on a local connection and leaves the object's own alone. The caller's string changes only
// once the source has been opened.
bool BKWDatabase::BrowseConnectString(CString& connectString, CString& error)
{
    error.Empty();
    return Guarded(error, [&] {
        CDTKDatabase database;
        DDataSourceChooser chooser;
        database.GetDataSources(chooser.m_names, chooser.m_descriptions);
        if (chooser.DoModal() != IDOK)
            return Fail(error, "user canceled");
        if (!database.OpenEx("DSN=" + chooser.m_strChosenName))
            return Fail(error, "user canceled");
        // Taken while the connection is open, since it is the string of the opened connection that
        // is wanted, not the bare DSN entry passed in.
        connectString = database.GetConnect();
        database.Close();
        return true;
    });
}

bool BKWDatabase::TestConnection(const CString& connectString, CString& error)
{
    if (connectString.IsEmpty())
        return Fail(error, "invalid argument");
    // The destructor of this local object closes the trial connection on return.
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
        // The old connection goes first, so a failed attempt leaves the object disconnected. An
        // empty string is turned away earlier and keeps the old connection.
        Close();
        return m_database->OpenEx(connectString) || Fail(error, "user canceled");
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
        // Cleared after the connection check, so a call without a connection leaves the caller's
        // list as it was.
        names.RemoveAll();
        return m_database->GetTableNames(names, error);
    });
}

// Codes outside the table fall back to entry 0: 5 gives WVARCHAR, while -1 and 14 give INVALID.
CString BKWDatabase::GetColumnTypeName(int code)
{
    return kColumnTypes[code > 0 && code < kColumnTypeCount ? code : 0].name;
}

// The three arrays run in parallel, one entry per column. An unknown table gives true with all
// three empty.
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
        // A table the catalogue lacks has no columns.
        CDTKTableName found;
        std::vector<CDTKColumnInfo> columns;
        bool exists = false;
        if (!FindTable(*m_database, table, found, columns, exists, error))
            return false;
        for (const CDTKColumnInfo& column : columns) {
            const int code = ColumnTypeCode(column.sqlType);
            names.Add(column.name);
            codes.Add(code);
            typeNames.Add(GetColumnTypeName(code));
        }
        return true;
    });
}

// The six characters include the blank: "where ID=3" passes, "WHERE" alone is too short, and a
// null pointer gives false.
bool BKWDatabase::IsValidWhereClause(const CString* where)
{
    return where && where->GetLength() >= 6 && where->Left(6).CompareNoCase("WHERE ") == 0;
}

// A null where inserts a new row; a given one updates the rows it matches. Columns and values pair
// up by index.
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
        // A table the catalogue lacks has none of the columns.
        CDTKTableName found;
        std::vector<CDTKColumnInfo> existing;
        std::vector<CDTKColumnInfo> named;
        bool exists = false;
        // For an unknown table existing is empty, so the first named column fails and the caller
        // gets "column does not exist".
        if (!FindTable(*m_database, table, found, existing, exists, error) ||
            !FindColumns(existing, columns, named, error))
            return false;

        // Each value converted to its column's type.
        std::vector<CDTKParameter> parameters(named.size());
        CStringArray names;
        for (std::size_t i = 0; i < named.size(); ++i) {
            // The position ties everything together: parameter i belongs to names[i] and to the
            // i-th question mark below. A value that does not fit stops the call before a
            // statement is sent.
            if (!MakeColumnParameter(named[i].sqlType, values[INT_PTR(i)], parameters[i]))
                return FailNaming(error, "value does not fit the column", named[i].name);
            names.Add(m_database->QuoteIdentifier(named[i].name));
        }
        const CString target = m_database->QuoteTable(found);

        CString sql;
        if (where) {
            // Columns A and B give "SET A = ?, B = ?", with the names quoted; the values travel as
            // parameters.
            sql = "UPDATE " + target + " SET ";
            for (INT_PTR i = 0; i < names.GetSize(); ++i)
                sql += (i ? ", " : "") + names[i] + " = ?";
            sql += " " + *where + ";";
        } else {
            // Both lists grow in step, so columns A and B give "(A,B) VALUES (?,?)".
            CString list;
            CString markers;
            for (INT_PTR i = 0; i < names.GetSize(); ++i) {
                list += (i ? "," : "") + names[i];
                markers += i ? ",?" : "?";
            }
            sql = "INSERT INTO " + target + " (" + list + ") VALUES (" + markers + ");";
        }
        // ODBC can report an UPDATE that touched no row as "no data" rather than as a failure, so
        // this case comes back apart from the result. For an INSERT the flag is not looked at.
        bool noData = false;
        if (!m_database->ExecDirect(sql, parameters, error, &noData))
            return false;
        // An update that met no record wrote nothing.
        return !(where && noData) || Fail(error, "no record matches the WHERE clause");
    });
}

// Reads the first row the clause yields and does not look at further ones. Values come back in the
// order of columns.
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
        // From here on a failure leaves values empty, while the argument and connection checks
        // above leave it untouched.
        values.RemoveAll();

        // The author's query: the columns as written (a name with a blank quoted, in its case), the
        // table the catalogue finds under the name, else the name as written for the server to answer.
        CDTKTableName found;
        std::vector<CDTKColumnInfo> existing;
        bool exists = false;
        if (!FindTable(*m_database, table, found, existing, exists, error))
            return false;
        CString list;
        // Of "Id" and "Part No" just the second is quoted, so the server applies its own case
        // rules to the first.
        for (INT_PTR i = 0; i < columns.GetSize(); ++i)
            list += (i ? "," : "") + (columns[i].Find(' ') >= 0 ? m_database->QuoteIdentifier(columns[i]) : columns[i]);
        const CString target = exists ? m_database->QuoteTable(found) : table;
        const CString sql = "SELECT " + list + " FROM " + target + " " + *where + ";";
        CDTKStatement statement(*m_database);
        if (!m_database->ExecOnStatement(sql, statement, error))
            return false;
        // Without a whole row, whatever the cause, the output is invalid.
        const short fetched = odbc::Fetch(statement.GetHandle());
        // No matching row is an error here, unlike in GetColumns, where an unknown table simply
        // has no columns.
        if (odbc::Failed(fetched) || fetched == odbc::kNoData)
            return Fail(error, "invalid output data");
        // Filled apart from the caller's array, so a failure at a later column does not hand out
        // half a row.
        CStringArray read;
        for (INT_PTR i = 0; i < columns.GetSize(); ++i) {
            std::string text;
            bool null = false;
            // ODBC numbers result columns from 1, hence i + 1.
            if (odbc::Failed(odbc::GetText(statement.GetHandle(), (unsigned short)(i + 1), text, null)))
                return Fail(error, "invalid output data");
            // A database NULL becomes an empty string, so the caller sees no difference between
            // the two.
            read.Add(null ? CString() : CString(text));
        }
        values.Copy(read);
        return true;
    });
}
