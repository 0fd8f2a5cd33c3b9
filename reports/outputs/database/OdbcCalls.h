#pragma once
// The ODBC calls of the database layer, in plain standard types: the ODBC headers define Windows type
// names of their own, so they stay inside OdbcCalls.cpp. Handles are opaque pointers; return codes,
// C types and SQL types are the ODBC values, mirrored below and checked against the headers there.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace odbc {

using Handle = void*;
using Length = long; // SQLLEN: the length/indicator of a bound column or parameter

constexpr short kSuccess = 0;
constexpr short kSuccessWithInfo = 1;
constexpr short kNoData = 100;
constexpr short kError = -1;
constexpr short kInvalidHandle = -2;
constexpr Length kNullData = -1;

// C types of bound buffers.
constexpr short kCChar = 1;
constexpr short kCShort = 5;
constexpr short kCLong = 4;
constexpr short kCULong = -18;
constexpr short kCSBigInt = -25;
constexpr short kCDouble = 8;
constexpr short kCTypeDate = 91;
constexpr short kCTypeTimestamp = 93;

// SQL types.
constexpr short kSqlChar = 1;
constexpr short kSqlNumeric = 2;
constexpr short kSqlDecimal = 3;
constexpr short kSqlInteger = 4;
constexpr short kSqlSmallInt = 5;
constexpr short kSqlFloat = 6;
constexpr short kSqlReal = 7;
constexpr short kSqlDouble = 8;
constexpr short kSqlVarChar = 12;
constexpr short kSqlLongVarChar = -1;
constexpr short kSqlWChar = -8;
constexpr short kSqlWVarChar = -9;
constexpr short kSqlWLongVarChar = -10;
constexpr short kSqlBigInt = -5;
constexpr short kSqlTinyInt = -6;
constexpr short kSqlDate = 9;
constexpr short kSqlTimestamp = 11;
constexpr short kSqlTypeDate = 91;
constexpr short kSqlTypeTimestamp = 93;

// SQL_TIMESTAMP_STRUCT, whose first three fields are SQL_DATE_STRUCT; the fraction is in nanoseconds.
struct Timestamp {
    short year;
    unsigned short month;
    unsigned short day;
    unsigned short hour;
    unsigned short minute;
    unsigned short second;
    unsigned int fraction;
};

// SQL_ERROR and SQL_INVALID_HANDLE; every other code counts as success.
inline bool Failed(short result) { return result == kError || result == kInvalidHandle; }

// An ODBC 3 environment; null when it cannot be allocated.
Handle AllocEnvironment();
void FreeEnvironment(Handle environment);

// Connects a new connection handle of the environment with the connect string; the driver may not ask.
// The completed connect string is returned. On failure the handle is freed and left null, and the
// driver's messages and the first record's state and native code describe why.
struct ConnectFailure {
    std::vector<std::string> messages;
    std::string state;
    long native = 0;
};
short Connect(Handle environment, const std::string& connectString, Handle& connection, std::string& completed,
              ConnectFailure& failure);
void Disconnect(Handle connection);
// A text item of the driver's information (SQLGetInfo); empty when it cannot be read.
std::string DatabaseName(Handle connection);
std::string IdentifierQuote(Handle connection);

short AllocStatement(Handle connection, Handle& statement);
// SQLFreeStmt with SQL_RESET_PARAMS, SQL_UNBIND, SQL_CLOSE, SQL_DROP, or the single one.
void ReleaseStatement(Handle statement);
void DropStatement(Handle statement);
void UnbindColumns(Handle statement);

// The text as input parameter number (from 1) of the given SQL type; text and length must live until
// the statement has run.
short BindTextParameter(Handle statement, unsigned short number, short sqlType, const std::string& text,
                        Length& length);
// The value of C type cType in the buffer as input parameter number (from 1) of the SQL type, with the
// column size and decimal digits the SQL type takes; buffer and length must live until the statement has run.
short BindParameter(Handle statement, unsigned short number, short cType, short sqlType, unsigned long columnSize,
                    short digits, void* buffer, Length& length);
short ExecDirect(Handle statement, const std::string& sql);
short BindColumn(Handle statement, unsigned short column, short cType, void* buffer, Length bufferBytes,
                 Length* indicator);
short Fetch(Handle statement);
// The names and SQL types of the result's columns, in their order (SQLNumResultCols, SQLDescribeCol).
short DescribeResultColumns(Handle statement, std::vector<std::pair<std::string, short>>& columns);
// The whole value of result column `column` (from 1) of the fetched row as text, read piece by piece;
// null is set for an SQL NULL.
short GetText(Handle statement, unsigned short column, std::string& text, bool& null);
// The value of result column `column` of the fetched row into the buffer as C type cType, converted by
// the driver; null is set for an SQL NULL.
short GetData(Handle statement, unsigned short column, short cType, void* buffer, Length bufferBytes, bool& null);

// Catalog functions; a null text is a null argument.
short Tables(Handle statement);
// The columns of the tables the pattern matches in the schema; an empty schema is a null argument.
short Columns(Handle statement, const std::string& schema, const std::string& tablePattern);
short GetTypeInfo(Handle statement, short sqlType);

// The statement's diagnostic messages, record 1 on, each read into a buffer of 1024 characters.
void StatementDiagnostics(Handle statement, std::vector<std::string>& messages);

// One data source of the environment: the first with first set, else the next (SQLDataSources).
short DataSource(Handle environment, bool first, std::string& name, std::string& description);

} // namespace odbc
