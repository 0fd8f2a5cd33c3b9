/*
 * Runs SQL and catalog calls on the object's ODBC connection and turns their return codes into
 * true or false, in many methods with a text made from the driver's diagnostics. Catalog reads
 * follow one path: a local CDTKStatement is allocated, the call runs, local buffers are bound to
 * result columns, and rows are copied out of those buffers until the driver reports no more. The
 * statement object frees its handle on every early return, while ExecDirect allocates and drops
 * its own. Table creation and the single-value queries are built from these pieces. Listing data
 * sources stands apart: it uses the environment handle held by the object and needs no connection.
 */
#include "reports/outputs/database/CDTKDatabase.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StringHelper.h"
#include "reports/outputs/database/CDTKSchema.h"
#include "reports/outputs/database/CDTKStatement.h"

#include <cstring>
#include <string>

namespace cdtk_database
{
namespace
{

constexpr odbc::Length kCatalogText = 128; // catalog texts are at most 127 characters
constexpr int kLongestArgumentText = 32767; // the ODBC calls take these lengths as 16-bit counts

// Reads up to the first zero byte, so the buffer must be terminated.
CString FromBuffer(const unsigned char* buffer) { return CString(reinterpret_cast<const char*>(buffer)); }

// Keeps the length the CString reports instead of stopping at a zero byte.
std::string Text(const CString& text) { return std::string(text.GetString(), std::size_t(text.GetLength())); }

// 0 for an empty text, else the number of commas plus 1.
int CountCreateParams(const unsigned char* text)
{
    const char* rest = reinterpret_cast<const char*>(text);
    if (!*rest)
        return 0;
    // A non-empty text names at least one parameter, and each comma adds one: "precision,scale"
    // gives 2, "length" gives 1. The step past the comma keeps strchr from finding the same one
    // forever.
    int count = 1;
    while ((rest = std::strchr(rest, ',')))
        ++count, ++rest;
    return count;
}

} // namespace
} // namespace cdtk_database

using namespace cdtk_database;

// A failed allocation does not throw. Its return code is kept, and callers put it in place of the
// result of the call they could not make, so both failures go through the same error branch.
CDTKStatement::CDTKStatement(const CDatabase& database)
    : m_allocResult(odbc::AllocStatement(database.GetConnectionHandle(), m_statement))
{
}

CDTKStatement::~CDTKStatement()
{
    // A statement that was never allocated has no handle to release.
    if (IsAllocated())
        odbc::ReleaseStatement(m_statement);
}

CDTKDatabase::CDTKDatabase() : m_environment(odbc::AllocEnvironment()) {}

CDTKDatabase::~CDTKDatabase() { odbc::FreeEnvironment(m_environment); }

CString CDTKDatabase::GetDatabaseName() const { return CString(odbc::DatabaseName(GetConnectionHandle())); }

CString CDTKDatabase::QuoteIdentifier(const CString& name) const
{
    const CString driverQuote(odbc::IdentifierQuote(GetConnectionHandle()));
    // ODBC drivers report a single space when they do not support quoted identifiers. That answer,
    // an empty one and one longer than a character all fall back to the double quote.
    const char mark = driverQuote.GetLength() == 1 && driverQuote != " " ? driverQuote.GetString()[0] : '"';
    // The quote character inside the name is doubled.
    std::string quoted(1, mark);
    // With the double quote as mark, the name a"b becomes "a""b", which the server reads back as
    // one identifier.
    for (const char c : std::string(name.GetString())) {
        quoted.push_back(c);
        if (c == mark)
            quoted.push_back(c);
    }
    quoted.push_back(mark);
    return CString(quoted.c_str());
}

CString CDTKDatabase::QuoteTable(const CDTKTableName& table) const
{
    const CString name = QuoteIdentifier(table.name);
    return table.schema.IsEmpty() ? name : QuoteIdentifier(table.schema) + "." + name;
}

void CDTKDatabase::GetDiagnostics(odbc::Handle statement, CStringArray& messages)
{
    std::vector<std::string> texts;
    odbc::StatementDiagnostics(statement, texts);
    for (const std::string& text : texts)
        messages.Add(CString(text));
}

void CDTKDatabase::ThrowDBException(short result, odbc::Handle statement)
{
    CDatabase::ThrowDBException(result, statement);
}

CString CDTKDatabase::CallError(short result, odbc::Handle statement)
{
    // Diagnostics can only be read from a live handle, so a missing one gets a fixed text. Call
    // this before the statement is released, because its messages go with it.
    if (result == odbc::kInvalidHandle || !statement)
        return BKWLang.Get("invalid handle");
    CStringArray messages;
    GetDiagnostics(statement, messages);
    CString text;
    StringHelper::ArrayToSingleString(messages, text, ",");
    return text;
}

// ODBC stores the addresses given here and reads them when the statement runs. The parameter, the
// text and the length therefore belong to the caller and must neither move nor be destroyed before
// then.
short CDTKDatabase::BindParameter(odbc::Handle statement, unsigned short number, CDTKParameter& parameter,
                                  std::string& text, odbc::Length& length)
{
    switch (parameter.kind) {
    case CDTKParameter::kInteger:
        length = sizeof parameter.integer;
        return odbc::BindParameter(statement, number, odbc::kCSBigInt, parameter.sqlType, 0, 0, &parameter.integer,
                                   length);
    case CDTKParameter::kFloating:
        length = sizeof parameter.floating;
        return odbc::BindParameter(statement, number, odbc::kCDouble, parameter.sqlType, 15, 0, &parameter.floating,
                                   length);
    case CDTKParameter::kDate:
        length = sizeof parameter.timestamp;
        // The precision of 10 is the width of yyyy-mm-dd. The timestamp can serve as the buffer
        // because an ODBC date structure has the same leading year, month and day fields.
        return odbc::BindParameter(statement, number, odbc::kCTypeDate, parameter.sqlType, 10, 0,
                                   &parameter.timestamp, length);
    case CDTKParameter::kTimestamp:
        length = sizeof parameter.timestamp;
        // The width of 26 is yyyy-mm-dd hh:mm:ss with 19 characters, a point and the 6 fraction
        // digits given as scale.
        return odbc::BindParameter(statement, number, odbc::kCTypeTimestamp, parameter.sqlType, 26, 6,
                                   &parameter.timestamp, length);
    case CDTKParameter::kText:
        break;
    }
    // The characters are copied into the caller's string, since a temporary would be gone by the
    // time the driver reads them.
    text = Text(parameter.value);
    return odbc::BindTextParameter(statement, number, parameter.sqlType, text, length);
}

// Allocates, binds, executes and drops in one call, so no result rows can be fetched afterwards.
// Use ExecOnStatement when the statement has a result to read.
bool CDTKDatabase::ExecDirect(const CString& sql, const std::vector<CDTKParameter>& parameters, CString& error,
                              bool* noData)
{
    error.Empty();
    if (noData)
        *noData = false;
    odbc::Handle statement = nullptr;
    const short allocated = odbc::AllocStatement(GetConnectionHandle(), statement);
    if (allocated == odbc::kInvalidHandle) {
        error = BKWLang.Get("invalid handle");
        return false;
    }
    if (allocated == odbc::kError) {
        error = BKWLang.Get("unable to allocate stmt handle");
        return false;
    }
    // Bound buffers must stay in place until the statement has run.
    std::vector<CDTKParameter> bound = parameters;
    // Both lists get their full size before the first bind, so no element moves while the driver
    // holds its address.
    std::vector<std::string> texts(parameters.size());
    std::vector<odbc::Length> lengths(parameters.size());
    short result = odbc::kSuccess;
    // ODBC numbers parameter markers from 1, so element 0 goes to marker 1. The first failing bind
    // ends the loop, and its result then skips the execution and becomes the reported error.
    for (std::size_t i = 0; i < bound.size() && !odbc::Failed(result); ++i)
        result = BindParameter(statement, (unsigned short)(i + 1), bound[i], texts[i], lengths[i]);
    if (!odbc::Failed(result))
        result = odbc::ExecDirect(statement, Text(sql));
    const bool succeeded = !odbc::Failed(result);
    if (noData)
        *noData = result == odbc::kNoData;
    // The error text has to be collected before the handle is dropped below.
    if (!succeeded)
        error = CallError(result, statement);
    odbc::DropStatement(statement);
    return succeeded;
}

bool CDTKDatabase::ExecOnStatement(const CString& sql, CDTKStatement& statement, CString& error)
{
    error.Empty();
    const short result = statement.IsAllocated() ? odbc::ExecDirect(statement.GetHandle(), Text(sql))
                                                 : statement.GetAllocResult();
    if (!odbc::Failed(result))
        return true;
    error = CallError(result, statement.GetHandle());
    return false;
}

bool CDTKDatabase::ReadTables(const std::function<void()>& listed,
                              const std::function<void(const CString& schema, const CString& name)>& row,
                              CString& error)
{
    error.Empty();
    CDTKStatement statement(*this);
    short result = statement.IsAllocated() ? odbc::Tables(statement.GetHandle()) : statement.GetAllocResult();
    if (odbc::Failed(result)) {
        error = CallError(result, statement.GetHandle());
        return false;
    }
    // Called only after the catalog call succeeded, so the caller's list keeps its old content
    // when that call fails.
    listed();
    // The extra byte leaves room for the terminating zero.
    unsigned char schema[kCatalogText + 1] = {};
    unsigned char name[kCatalogText + 1] = {};
    CDTKBoundColumnList columns(statement.GetHandle());
    // In the result of the ODBC tables call, column 2 is the schema and column 3 the table name.
    const CDTKTextColumn& schemaColumn = columns.Bind<CDTKTextColumn>(2, schema, kCatalogText);
    columns.Bind<CDTKTextColumn>(3, name, kCatalogText);
    // Names read before a failing fetch stay.
    while ((result = odbc::Fetch(statement.GetHandle())) != odbc::kNoData) {
        if (odbc::Failed(result)) {
            error = CallError(result, statement.GetHandle());
            return false;
        }
        // A driver without schemas returns null here, which is passed on as an empty schema. The
        // texts are copied now because the next fetch overwrites both buffers.
        row(schemaColumn.IsNull() ? CString() : FromBuffer(schema), FromBuffer(name));
    }
    return true;
}

bool CDTKDatabase::GetTables(std::vector<CDTKTableName>& tables, CString& error)
{
    return ReadTables([&] { tables.clear(); },
                      [&](const CString& schema, const CString& name) { tables.push_back({schema, name}); }, error);
}

bool CDTKDatabase::GetTableNames(CStringArray& names, CString& error)
{
    return ReadTables([&] { names.RemoveAll(); }, [&](const CString&, const CString& name) { names.Add(name); },
                      error);
}

bool CDTKDatabase::GetColumns(const CDTKTableName& table, CStringArray* names, CDTKTypeCodeArray* types,
                              CString& error)
{
    error.Empty();
    if (!names || !types || table.name.GetLength() > kLongestArgumentText ||
        table.schema.GetLength() > kLongestArgumentText) {
        error = BKWLang.Get("invalid argument");
        return false;
    }
    CDTKStatement statement(*this);
    short result = statement.IsAllocated()
                       ? odbc::Columns(statement.GetHandle(), Text(table.schema), Text(table.name))
                       : statement.GetAllocResult();
    if (odbc::Failed(result)) {
        error = CallError(result, statement.GetHandle());
        return false;
    }
    // Emptied only after the catalog call succeeded. A fetch that fails later returns false but
    // leaves the columns read so far in both lists.
    names->RemoveAll();
    types->RemoveAll();
    unsigned char tableName[kCatalogText + 1] = {};
    unsigned char name[kCatalogText + 1] = {};
    short type = 0;
    CDTKBoundColumnList bound(statement.GetHandle());
    // Column 3 of the ODBC columns result is the table name, 4 the column name and 5 the SQL type
    // code.
    bound.Bind<CDTKTextColumn>(3, tableName, kCatalogText);
    bound.Bind<CDTKTextColumn>(4, name, kCatalogText);
    bound.Bind<CDTKShortColumn>(5, &type, sizeof type);
    while ((result = odbc::Fetch(statement.GetHandle())) != odbc::kNoData) {
        if (odbc::Failed(result)) {
            error = CallError(result, statement.GetHandle());
            return false;
        }
        // The name is a search pattern: "_" and "%" match other tables too.
        if (FromBuffer(tableName) == table.name) {
            names->Add(FromBuffer(name));
            types->Add(type);
        }
    }
    return true;
}

// The query is really executed, with any effects it has. Its columns are then described without
// fetching a row, so an empty result still yields them.
bool CDTKDatabase::GetResultColumns(const CString& query, std::vector<CDTKColumnInfo>& columns, CString& error)
{
    columns.clear();
    CDTKStatement statement(*this);
    if (!ExecOnStatement(query, statement, error))
        return false;
    std::vector<std::pair<std::string, short>> described;
    const short result = odbc::DescribeResultColumns(statement.GetHandle(), described);
    if (odbc::Failed(result)) {
        error = CallError(result, statement.GetHandle());
        return false;
    }
    for (const auto& [name, type] : described)
        columns.push_back({CString(name.c_str()), type});
    return true;
}

void CDTKDatabase::FreeTypeInfo(CDTKDataTypeInfoArray& rows)
{
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        delete rows[i];
    rows.RemoveAll();
}

bool CDTKDatabase::GetTypeInfo(short sqlType, CDTKDataTypeInfoArray& rows)
{
    FreeTypeInfo(rows);
    bool succeeded = true;
    {
        // The inner block releases the statement before the fallback below is considered.
        CDTKStatement statement(*this);
        const odbc::Handle handle = statement.GetHandle();
        short result = statement.IsAllocated() ? odbc::GetTypeInfo(handle, sqlType) : statement.GetAllocResult();
        if (odbc::Failed(result)) {
            succeeded = false;
        } else {
            // One record serves as the buffer for all rows. Each fetched row is copied to a new
            // heap record, which the caller later deletes through FreeTypeInfo.
            CDTKDataTypeInfo info = {};
            CDTKBoundColumnList columns(handle);
            columns.Bind<CDTKTextColumn>(1, info.typeName, kCatalogText);
            columns.Bind<CDTKShortColumn>(2, &info.dataType, sizeof info.dataType);
            columns.Bind<CDTKIntColumn>(3, &info.columnSize, sizeof info.columnSize);
            columns.Bind<CDTKTextColumn>(4, info.literalPrefix, kCatalogText);
            columns.Bind<CDTKTextColumn>(5, info.literalSuffix, kCatalogText);
            columns.Bind<CDTKTextColumn>(6, info.createParams, kCatalogText);
            short* const shorts[] = {&info.nullable,        &info.caseSensitive,   &info.searchable,
                                     &info.unsignedAttribute, &info.fixedPrecScale, &info.autoUniqueValue};
            // Binds columns 7 to 12, so the order of the pointers above must match the order of
            // the result columns.
            for (unsigned short i = 0; i < 6; ++i)
                columns.Bind<CDTKShortColumn>(7 + i, shorts[i], sizeof(short));
            columns.Bind<CDTKTextColumn>(13, info.localTypeName, kCatalogText);
            columns.Bind<CDTKShortColumn>(14, &info.minimumScale, sizeof info.minimumScale);
            columns.Bind<CDTKShortColumn>(15, &info.maximumScale, sizeof info.maximumScale);
            while ((result = odbc::Fetch(handle)) != odbc::kNoData) {
                if (odbc::Failed(result)) {
                    succeeded = false;
                    break;
                }
                info.createParamCount = CountCreateParams(info.createParams);
                rows.Add(new CDTKDataTypeInfo(info));
            }
        }
    }
    // Applies to a failed call as well as an empty answer, and reports success in both cases. The
    // other fields stay zero, so CreateDataSchema writes this type without a size.
    if (rows.IsEmpty() && sqlType == odbc::kSqlDouble) {
        auto* info = new CDTKDataTypeInfo{};
        std::strcpy(reinterpret_cast<char*>(info->typeName), "DOUBLE PRECISION");
        info->dataType = odbc::kSqlDouble;
        rows.Add(info);
        return true;
    }
    return succeeded;
}

bool CDTKDatabase::TableExists(const CString& table)
{
    CStringArray names;
    CString error;
    // False also means that the list could not be read, so it does not prove that the table is
    // absent.
    if (!GetTableNames(names, error))
        return false;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        if (names[i].CompareNoCase(table) == 0)
            return true;
    }
    return false;
}

void CDTKDatabase::MarkExistingTables(CDTKSchema& schema)
{
    // All flags are cleared first, so none survives from an earlier run if the names cannot be
    // read. Column and item flags are only cleared here, never set.
    for (CDTKTableDef& table : schema.tables) {
        table.exists = false;
        for (CDTKColumnDef& column : table.columns)
            column.exists = false;
        for (CDTKTableItemDef& item : table.items)
            item.exists = false;
    }
    CStringArray names;
    CString error;
    if (!GetTableNames(names, error))
        return;
    for (CDTKTableDef& table : schema.tables) {
        for (INT_PTR i = 0; i < names.GetSize() && !table.exists; ++i)
            table.exists = names[i] == table.name;
    }
}

bool CDTKDatabase::CreateDataSchema(CDTKSchema& schema, bool dropFirst)
{
    CString error;
    if (dropFirst) {
        // A failing drop is ignored, since a table may not exist yet. All drops run before the
        // first table is created.
        for (const CDTKTableDef& table : schema.tables)
            ExecDirect("DROP TABLE " + table.name, {}, error);
    }
    BKWProgress progress(BKWLang.Get("Creating Data Schema on DataSource...").GetString());
    const long total = long(schema.tables.size());
    for (long index = 0; index < total; ++index) {
        const CDTKTableDef& table = schema.tables[std::size_t(index)];
        if (table.columns.empty())
            continue;
        CString message;
        message.Format(BKWLang.Get("%s Table...").GetString(), table.name);
        progress.SetMsg(message);
        // Percentage of tables already handled: for the third of four tables, index 2 gives 2 *
        // 100 / 4 = 50.
        progress.Update(index * 100 / total, 100);
        // Table names, column names and clauses enter the SQL as written, without quoting, so they
        // must already be valid there.
        CString sql = "CREATE TABLE " + table.name + " ( ";
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const CDTKColumnDef& column = table.columns[c];
            CDTKDataTypeInfoArray types;
            GetTypeInfo(column.sqlType, types);
            // The driver's first type is copied because FreeTypeInfo deletes the records, and the
            // list does not delete them by itself.
            const CDTKDataTypeInfo first = types.IsEmpty() ? CDTKDataTypeInfo{} : *types[0];
            const bool known = !types.IsEmpty();
            FreeTypeInfo(types);
            // Only types with up to two size arguments can be written out. Stopping here, or at a
            // failing CREATE TABLE, leaves the tables created earlier in place.
            if (!known || first.createParamCount > 2)
                return false;
            sql += (c ? ", " : "") + column.name + " " + FromBuffer(first.typeName);
            CString size;
            // The parameter count decides the size: with length 10 and scale 2, one parameter
            // gives (10), two give (10,2), and none adds nothing.
            if (first.createParamCount == 1)
                size.Format("(%d%s)", int(column.length), "");
            else if (first.createParamCount == 2)
                size.Format("(%d,%d)", int(column.length), int(column.scale));
            sql += size;
            if (!column.clause.IsEmpty())
                sql += " " + column.clause + " ";
        }
        sql += " )";
        if (!ExecDirect(sql, {}, error))
            return false;
    }
    return true;
}

template <class Column>
bool CDTKDatabase::ReadTableValue(const char* selectFormat, const CString& table, std::uint32_t& value)
{
    // The query runs only for a name found in the catalog. The format must hold exactly one %s,
    // which takes the quoted name.
    if (!TableExists(table))
        return false;
    CString sql;
    sql.Format(selectFormat, QuoteIdentifier(table));
    CDTKStatement statement(*this);
    CString error;
    if (!ExecOnStatement(sql, statement, error))
        return false;
    std::uint32_t read = 0;
    CDTKBoundColumnList columns(statement.GetHandle());
    columns.Bind<Column>(1, &read, sizeof read);
    const short fetched = odbc::Fetch(statement.GetHandle());
    if (odbc::Failed(fetched) || fetched == odbc::kNoData)
        return false;
    // Assigned only after a row was fetched, so the caller's value is unchanged whenever false is
    // returned.
    value = read;
    return true;
}

bool CDTKDatabase::GetRowCount(const CString& table, std::uint32_t& count)
{
    return ReadTableValue<CDTKBoundColumn<std::uint32_t, odbc::kCULong>>("SELECT COUNT(*) FROM %s", table, count);
}

bool CDTKDatabase::GetMaxIdentity(const CString& table, std::uint32_t& value)
{
    // IDENTITYCOL is SQL Server syntax. A server that rejects it makes the query fail, and the
    // result is false.
    return ReadTableValue<CDTKBoundColumn<std::uint32_t, odbc::kCLong>>("SELECT MAX(IDENTITYCOL) FROM %s", table,
                                                                        value);
}

bool CDTKDatabase::GetDataSources(CStringArray& names, CStringArray& descriptions)
{
    names.RemoveAll();
    descriptions.RemoveAll();
    if (!m_environment)
        return false;
    std::string name;
    std::string description;
    // The flag restarts the driver manager's enumeration on the first pass, and later passes
    // continue it. The end of the list is the only successful exit, and a failure keeps the
    // entries added so far.
    for (bool first = true;; first = false) {
        const short result = odbc::DataSource(m_environment, first, name, description);
        if (result == odbc::kNoData)
            return true;
        if (odbc::Failed(result))
            return false;
        names.Add(CString(name));
        descriptions.Add(CString(description));
    }
}
