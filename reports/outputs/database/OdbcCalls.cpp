/*
 * Wraps single ODBC calls in functions that take and return plain types, casting the opaque
 * handles back to the ODBC ones. An environment comes first, then a connection made from it, then
 * statements of that connection; they are released in the reverse order. Most functions pass the
 * ODBC return code on, and the caller tests it with Failed and compares it with kNoData where rows
 * or records can run out. Bound buffers belong to the caller, and messages must be fetched before
 * the statement is used again or freed.
 */
#include "reports/outputs/database/OdbcCalls.h"

#include <sql.h>
#include <sqlext.h>

#include <cstddef>

namespace odbc {

// The header repeats the ODBC values without including the ODBC headers; a wrong number there
// stops the build here.
static_assert(kSuccess == SQL_SUCCESS && kSuccessWithInfo == SQL_SUCCESS_WITH_INFO && kNoData == SQL_NO_DATA &&
              kError == SQL_ERROR && kInvalidHandle == SQL_INVALID_HANDLE && kNullData == SQL_NULL_DATA);
static_assert(kCChar == SQL_C_CHAR && kCShort == SQL_C_SHORT && kCLong == SQL_C_LONG && kCULong == SQL_C_ULONG &&
              kCSBigInt == SQL_C_SBIGINT && kCDouble == SQL_C_DOUBLE && kCTypeTimestamp == SQL_C_TYPE_TIMESTAMP &&
              kCTypeDate == SQL_C_TYPE_DATE);
static_assert(kSqlChar == SQL_CHAR && kSqlNumeric == SQL_NUMERIC && kSqlDecimal == SQL_DECIMAL &&
              kSqlInteger == SQL_INTEGER && kSqlSmallInt == SQL_SMALLINT && kSqlFloat == SQL_FLOAT &&
              kSqlReal == SQL_REAL && kSqlDouble == SQL_DOUBLE && kSqlVarChar == SQL_VARCHAR &&
              kSqlLongVarChar == SQL_LONGVARCHAR && kSqlWChar == SQL_WCHAR && kSqlWVarChar == SQL_WVARCHAR &&
              kSqlWLongVarChar == SQL_WLONGVARCHAR && kSqlBigInt == SQL_BIGINT && kSqlTinyInt == SQL_TINYINT &&
              kSqlDate == SQL_DATE && kSqlTimestamp == SQL_TIMESTAMP && kSqlTypeDate == SQL_TYPE_DATE &&
              kSqlTypeTimestamp == SQL_TYPE_TIMESTAMP);
// A Timestamp is filled directly by the driver, so its layout must match. The day's offset is also
// checked against the date structure, because a date lands in the first three fields.
static_assert(sizeof(Timestamp) == sizeof(SQL_TIMESTAMP_STRUCT) &&
              offsetof(Timestamp, fraction) == offsetof(SQL_TIMESTAMP_STRUCT, fraction) &&
              offsetof(Timestamp, day) == offsetof(SQL_DATE_STRUCT, day));
// Pointers to Length are handed to ODBC as pointers to SQLLEN. Where long is narrower than SQLLEN,
// the build stops here instead of letting the driver write past the variable.
static_assert(sizeof(Length) == sizeof(SQLLEN) && Length(-1) == SQLLEN(-1));

namespace
{

// ODBC takes its input texts through pointers to non-const characters, so callers pass a local
// copy of a const string.
SQLCHAR* Text(std::string& text) { return reinterpret_cast<SQLCHAR*>(text.data()); }

// Reads up to the first zero, so the buffer must be terminated; the callers clear theirs
// beforehand.
std::string FromBuffer(const SQLCHAR* buffer) { return reinterpret_cast<const char*>(buffer); }

// The text item of the driver's information.
std::string InfoText(Handle connection, SQLUSMALLINT item)
{
    // The buffer is cleared and its size given one byte short, so its last byte stays zero
    // whatever the driver writes.
    SQLCHAR buffer[256] = {};
    SQLSMALLINT length = 0;
    if (Failed(SQLGetInfo(static_cast<SQLHDBC>(connection), item, buffer, SQLSMALLINT(sizeof buffer - 1), &length)))
        return {};
    return FromBuffer(buffer);
}

} // namespace

Handle AllocEnvironment()
{
    SQLHENV environment = SQL_NULL_HENV;
    if (Failed(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)))
        return nullptr;
    // The version must be declared before a connection handle is allocated from the environment;
    // ODBC refuses the allocation otherwise.
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    return environment;
}

void FreeEnvironment(Handle environment)
{
    if (environment)
        SQLFreeHandle(SQL_HANDLE_ENV, static_cast<SQLHENV>(environment));
}

// A result of kNoData also leaves the connection null, though Failed does not count it, so callers
// should look at the connection as well. The completed string is written on success alone. If not
// even the handle can be allocated, failure stays as it was passed in.
short Connect(Handle environment, const std::string& connectString, Handle& connection, std::string& completed,
              ConnectFailure& failure)
{
    connection = nullptr;
    SQLHDBC handle = SQL_NULL_HDBC;
    SQLRETURN result = SQLAllocHandle(SQL_HANDLE_DBC, static_cast<SQLHENV>(environment), &handle);
    if (Failed(result))
        return result;
    std::string text = connectString;
    SQLCHAR buffer[1024] = {};
    SQLSMALLINT length = 0;
    result = SQLDriverConnect(handle, nullptr, Text(text), SQLSMALLINT(text.size()), buffer,
                              SQLSMALLINT(sizeof buffer - 1), &length, SQL_DRIVER_NOPROMPT);
    if (Failed(result) || result == SQL_NO_DATA) {
        // The records belong to the connection handle, so they are read before it is freed below.
        // Numbering starts at 1, and the loop ends at the first number without a record.
        for (SQLSMALLINT record = 1;; ++record) {
            SQLCHAR state[6] = {};
            SQLINTEGER native = 0;
            SQLCHAR message[1024] = {};
            SQLSMALLINT messageLength = 0;
            const SQLRETURN read = SQLGetDiagRec(SQL_HANDLE_DBC, handle, record, state, &native, message,
                                                 SQLSMALLINT(sizeof message - 1), &messageLength);
            if (read != SQL_SUCCESS && read != SQL_SUCCESS_WITH_INFO)
                break;
            if (record == 1) {
                failure.state = FromBuffer(state);
                failure.native = native;
            }
            failure.messages.push_back(FromBuffer(message));
        }
        SQLFreeHandle(SQL_HANDLE_DBC, handle);
        return result;
    }
    completed = FromBuffer(buffer);
    connection = handle;
    return result;
}

void Disconnect(Handle connection)
{
    if (!connection)
        return;
    // ODBC does not free a connection handle that is still connected, so disconnecting comes
    // first.
    SQLDisconnect(static_cast<SQLHDBC>(connection));
    SQLFreeHandle(SQL_HANDLE_DBC, static_cast<SQLHDBC>(connection));
}

std::string DatabaseName(Handle connection) { return InfoText(connection, SQL_DATABASE_NAME); }

std::string IdentifierQuote(Handle connection) { return InfoText(connection, SQL_IDENTIFIER_QUOTE_CHAR); }

short AllocStatement(Handle connection, Handle& statement)
{
    SQLHSTMT handle = SQL_NULL_HSTMT;
    // Without a connection the driver is not called; the caller gets kInvalidHandle and a null
    // statement, as after a failed allocation.
    const SQLRETURN result =
        connection ? SQLAllocHandle(SQL_HANDLE_STMT, static_cast<SQLHDBC>(connection), &handle) : SQL_INVALID_HANDLE;
    statement = Failed(result) ? nullptr : handle;
    return result;
}

void ReleaseStatement(Handle statement)
{
    const auto handle = static_cast<SQLHSTMT>(statement);
    // Parameters and columns are unbound first, so that the statement no longer points into the
    // caller's buffers, then the cursor is closed and the handle freed. The handle must not be
    // used afterwards.
    SQLFreeStmt(handle, SQL_RESET_PARAMS);
    SQLFreeStmt(handle, SQL_UNBIND);
    SQLFreeStmt(handle, SQL_CLOSE);
    SQLFreeHandle(SQL_HANDLE_STMT, handle);
}

void DropStatement(Handle statement) { SQLFreeHandle(SQL_HANDLE_STMT, static_cast<SQLHSTMT>(statement)); }

// The cursor and the parameters stay as they are; only the column buffers are let go, so they may
// then be destroyed or replaced.
void UnbindColumns(Handle statement) { SQLFreeStmt(static_cast<SQLHSTMT>(statement), SQL_UNBIND); }

short BindTextParameter(Handle statement, unsigned short number, short sqlType, const std::string& text,
                        Length& length)
{
    length = Length(text.size());
    // ODBC drivers may refuse a character parameter of size 0, so an empty text is declared with
    // size 1 while its length stays 0.
    const SQLULEN size = text.empty() ? 1 : SQLULEN(text.size());
    // Just the addresses are stored here; the driver reads text and length when the statement
    // runs. The cast is harmless to the text because an input parameter is not written to.
    return SQLBindParameter(static_cast<SQLHSTMT>(statement), number, SQL_PARAM_INPUT, SQL_C_CHAR, sqlType, size, 0,
                            const_cast<char*>(text.data()), length, &length);
}

short BindParameter(Handle statement, unsigned short number, short cType, short sqlType, unsigned long columnSize,
                    short digits, void* buffer, Length& length)
{
    // The buffer size is given as 0 because ODBC ignores it for fixed-length C types; character
    // data goes through BindTextParameter.
    return SQLBindParameter(static_cast<SQLHSTMT>(statement), number, SQL_PARAM_INPUT, cType, sqlType,
                            SQLULEN(columnSize), digits, buffer, 0, &length);
}

short ExecDirect(Handle statement, const std::string& sql)
{
    std::string text = sql;
    // An update or delete that meets no row gives kNoData, which Failed does not treat as an
    // error.
    return SQLExecDirect(static_cast<SQLHSTMT>(statement), Text(text), SQLINTEGER(text.size()));
}

short BindColumn(Handle statement, unsigned short column, short cType, void* buffer, Length bufferBytes,
                 Length* indicator)
{
    // Every later Fetch writes to the buffer and the indicator, so both must live until the column
    // is unbound or the statement freed.
    return SQLBindCol(static_cast<SQLHSTMT>(statement), column, cType, buffer, bufferBytes, indicator);
}

// Past the last row the result is kNoData, which is not Failed; a reading loop has to test for it.
short Fetch(Handle statement) { return SQLFetch(static_cast<SQLHSTMT>(statement)); }

short DescribeResultColumns(Handle statement, std::vector<std::pair<std::string, short>>& columns)
{
    columns.clear();
    SQLSMALLINT count = 0;
    SQLRETURN result = SQLNumResultCols(static_cast<SQLHSTMT>(statement), &count);
    // A failed call ends the loop and its code is returned, so the list is complete only if the
    // result is not Failed. A statement without a result set has 0 columns and leaves the list
    // empty.
    for (SQLSMALLINT column = 1; !Failed(result) && column <= count; ++column) {
        SQLCHAR name[1024] = {};
        SQLSMALLINT length = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        result = SQLDescribeCol(static_cast<SQLHSTMT>(statement), SQLUSMALLINT(column), name, SQLSMALLINT(sizeof name),
                                &length, &type, &size, &digits, &nullable);
        columns.emplace_back(reinterpret_cast<const char*>(name), type);
    }
    return result;
}

short GetText(Handle statement, unsigned short column, std::string& text, bool& null)
{
    text.clear();
    null = false;
    char piece[4096];
    // Each SQLGetData call continues where the last one ended, and length tells what was left
    // before it. A text of 10000 characters arrives as 4095, 4095 and 1810, with lengths 10000,
    // 5905 and 1810.
    for (;;) {
        SQLLEN length = 0;
        const SQLRETURN result =
            SQLGetData(static_cast<SQLHSTMT>(statement), column, SQL_C_CHAR, piece, sizeof piece, &length);
        if (result == SQL_NO_DATA)
            return SQL_SUCCESS;
        if (Failed(result))
            return result;
        if (length == SQL_NULL_DATA) {
            null = true;
            return SQL_SUCCESS;
        }
        // A piece cut short fills the buffer but for its terminating zero.
        const bool cut = length == SQL_NO_TOTAL || length >= SQLLEN(sizeof piece);
        // A cut piece holds 4095 characters and a zero, which must not get into the text. A length
        // of exactly 4096 therefore counts as cut, while 4095 fits whole.
        text.append(piece, cut ? sizeof piece - 1 : std::size_t(length));
        if (!cut)
            return SQL_SUCCESS;
    }
}

short GetData(Handle statement, unsigned short column, short cType, void* buffer, Length bufferBytes, bool& null)
{
    SQLLEN length = 0;
    const SQLRETURN result = SQLGetData(static_cast<SQLHSTMT>(statement), column, cType, buffer, bufferBytes, &length);
    // The indicator means something only after a successful call; on failure null is false and the
    // code tells the rest.
    null = !Failed(result) && length == SQL_NULL_DATA;
    return result;
}

short Tables(Handle statement)
{
    // Null arguments set no limit, so tables of every catalog, schema and type are listed. The
    // rows are then fetched like those of a query.
    return SQLTables(static_cast<SQLHSTMT>(statement), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0);
}

short Columns(Handle statement, const std::string& schema, const std::string& tablePattern)
{
    std::string owner = schema;
    std::string table = tablePattern;
    // A null schema matches all schemas, whereas an empty text would match just the tables that
    // have none. In the table pattern % and _ are wildcards.
    return SQLColumns(static_cast<SQLHSTMT>(statement), nullptr, 0, owner.empty() ? nullptr : Text(owner),
                      SQLSMALLINT(owner.size()), Text(table), SQLSMALLINT(table.size()), nullptr, 0);
}

short GetTypeInfo(Handle statement, short sqlType) { return SQLGetTypeInfo(static_cast<SQLHSTMT>(statement), sqlType); }

void StatementDiagnostics(Handle statement, std::vector<std::string>& messages)
{
    // Messages are added to those already in the list. They describe the last call on the
    // statement, and another ODBC call on it replaces them.
    for (SQLSMALLINT record = 1;; ++record) {
        SQLCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLCHAR message[1024] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN result = SQLGetDiagRec(SQL_HANDLE_STMT, static_cast<SQLHSTMT>(statement), record, state,
                                               &native, message, SQLSMALLINT(sizeof message - 1), &length);
        if (result != SQL_SUCCESS && result != SQL_SUCCESS_WITH_INFO)
            return;
        messages.push_back(FromBuffer(message));
    }
}

short DataSource(Handle environment, bool first, std::string& name, std::string& description)
{
    SQLCHAR nameBuffer[33] = {};
    SQLCHAR descriptionBuffer[1024] = {};
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    const SQLRETURN result = SQLDataSources(static_cast<SQLHENV>(environment), first ? SQL_FETCH_FIRST : SQL_FETCH_NEXT,
                                            nameBuffer, SQLSMALLINT(sizeof nameBuffer - 1), &nameLength,
                                            descriptionBuffer, SQLSMALLINT(sizeof descriptionBuffer - 1),
                                            &descriptionLength);
    // After the last source the cleared buffers give empty texts and the result is kNoData; a loop
    // must stop on that code, since it is not Failed.
    name = FromBuffer(nameBuffer);
    description = FromBuffer(descriptionBuffer);
    return result;
}

} // namespace odbc
