/*
 * Keeps one ODBC environment and connection and runs each query or catalog request on a statement
 * of its own, which is freed when the method returns. Connect comes before everything that works
 * on the database, while GetDataSourceNames makes its own environment and needs no connection.
 * Results are copied into standard strings and vectors, so nothing handed out depends on a handle.
 * Methods report failure by returning false, and where a handle exists to ask, the error text is
 * built from its diagnostic records.
 */
#include "reports/outputs/database/OdbcConnection.h"

#include <sql.h>
#include <sqlext.h>

namespace odbc {
namespace
{

// SQL_NO_DATA is not success here, so code that expects an end of rows or records tests for it
// first.
bool Succeeded(SQLRETURN result) { return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO; }

// The driver's messages about the handle, each "[state] text", joined by blanks.
std::string Diagnostics(SQLSMALLINT type, SQLHANDLE handle)
{
    std::string text;
    // Records are numbered from 1 and the first missing one ends the loop. They must be read
    // before the handle is used for another call or freed, as either discards them.
    for (SQLSMALLINT record = 1;; ++record) {
        SQLCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLCHAR message[1024] = {};
        SQLSMALLINT length = 0;
        if (!Succeeded(SQLGetDiagRec(type, handle, record, state, &native, message, SQLSMALLINT(sizeof message), &length)))
            break;
        if (!text.empty())
            text += " ";
        text += "[" + std::string(reinterpret_cast<const char*>(state)) + "] " +
                std::string(reinterpret_cast<const char*>(message));
    }
    return text;
}

// A statement of the connection, freed with the object.
class Statement
{
public:
    // A constructor cannot return a failure, so it leaves a null handle, and users ask IsValid
    // before anything else.
    explicit Statement(SQLHDBC connection)
    {
        if (!Succeeded(SQLAllocHandle(SQL_HANDLE_STMT, connection, &m_handle)))
            m_handle = SQL_NULL_HSTMT;
    }
    ~Statement()
    {
        if (m_handle != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
    }
    // Each object frees its handle, so a copy would free the same one twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool IsValid() const { return m_handle != SQL_NULL_HSTMT; }
    SQLHSTMT Get() const { return m_handle; }
    // Without a handle there is nothing to ask, and the text is empty.
    std::string Error() const { return IsValid() ? Diagnostics(SQL_HANDLE_STMT, m_handle) : std::string(); }

    // The texts as input parameters 1..n; they and the lengths must live until the statement has run.
    bool BindTexts(const std::vector<std::string>& texts, std::vector<SQLLEN>& lengths)
    {
        // The vector gets its full size before the first bind: the driver keeps the address of
        // each element, and growing later would move them.
        lengths.resize(texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            lengths[i] = SQLLEN(texts[i].size());
            // An empty text is declared with size 1, as drivers may refuse a character parameter
            // of size 0; its length is still passed as 0.
            const SQLULEN size = texts[i].empty() ? 1 : SQLULEN(texts[i].size());
            // Every value is bound as VARCHAR whatever its column's type, so converting it is left
            // to the driver and the database.
            if (!Succeeded(SQLBindParameter(m_handle, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, size,
                                            0, const_cast<char*>(texts[i].data()), lengths[i], &lengths[i])))
                return false;
        }
        return true;
    }

    // False on failure; noRows tells a searched update or delete that met no row (SQL_NO_DATA).
    bool ExecDirect(const std::string& sql, bool* noRows = nullptr)
    {
        std::string text = sql;
        const SQLRETURN result = SQLExecDirect(m_handle, reinterpret_cast<SQLCHAR*>(text.data()), SQLINTEGER(text.size()));
        if (noRows)
            *noRows = result == SQL_NO_DATA;
        // SQL_NO_DATA passes as success only for a caller that asked for noRows; for others it is
        // a failure.
        return Succeeded(result) || (noRows && *noRows);
    }

    // A column of the current row as text, read in pieces; empty for no value.
    bool GetText(SQLUSMALLINT column, std::string& value)
    {
        value.clear();
        char buffer[4096];
        for (;;) {
            SQLLEN indicator = 0;
            const SQLRETURN result = SQLGetData(m_handle, column, SQL_C_CHAR, buffer, SQLLEN(sizeof buffer), &indicator);
            // An SQL NULL gives an empty value and true, so callers cannot tell it from an empty
            // text.
            if (result == SQL_NO_DATA || (Succeeded(result) && indicator == SQL_NULL_DATA))
                return true;
            if (!Succeeded(result))
                return false;
            const std::size_t available = sizeof buffer - 1;
            // The indicator holds what was left before this call. For 5000 characters the first
            // call reports 5000, more than the 4095 that fit, so 4095 are taken; the second
            // reports 905, which fits and ends the loop. An unknown total also means that more
            // follows.
            const bool whole = indicator != SQL_NO_TOTAL && indicator >= 0 && std::size_t(indicator) <= available;
            value.append(buffer, whole ? std::size_t(indicator) : available);
            if (whole)
                return true;
        }
    }

private:
    SQLHSTMT m_handle = SQL_NULL_HSTMT;
};

} // namespace

Connection::~Connection() { Close(); }

// The connection goes before the environment, because ODBC does not free an environment that still
// has connections. The fields are set to null, so closing again, as the destructor may do, has no
// effect.
void Connection::Close()
{
    if (m_connection) {
        SQLDisconnect(static_cast<SQLHDBC>(m_connection));
        SQLFreeHandle(SQL_HANDLE_DBC, static_cast<SQLHDBC>(m_connection));
        m_connection = nullptr;
    }
    if (m_environment) {
        SQLFreeHandle(SQL_HANDLE_ENV, static_cast<SQLHENV>(m_environment));
        m_environment = nullptr;
    }
}

bool Connection::Connect(const std::string& connectString, std::string& error, bool& canceled)
{
    // A former connection is dropped first, even if the new one then fails.
    Close();
    canceled = false;
    SQLHENV environment = SQL_NULL_HENV;
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)))
        return false;
    // Stored at once, so that Close frees the environment on every failure below.
    m_environment = environment;
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLHDBC connection = SQL_NULL_HDBC;
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection))) {
        // No connection handle exists yet, so the reason is recorded with the environment.
        error = Diagnostics(SQL_HANDLE_ENV, environment);
        Close();
        return false;
    }
    std::string text = connectString;
    SQLCHAR completed[1024] = {};
    SQLSMALLINT completedLength = 0;
    const SQLRETURN result =
        SQLDriverConnect(connection, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQLSMALLINT(text.size()),
                         completed, SQLSMALLINT(sizeof completed), &completedLength, SQL_DRIVER_NOPROMPT);
    if (!Succeeded(result)) {
        // ODBC reports a connection dialog that was canceled as SQL_NO_DATA, which tells it from a
        // real failure.
        canceled = result == SQL_NO_DATA;
        error = Diagnostics(SQL_HANDLE_DBC, connection);
        // This handle is not yet in m_connection, so Close would not free it; it has to go before
        // the environment does.
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
        Close();
        return false;
    }
    // Set only once connected, so Close calls SQLDisconnect on handles that really have a
    // connection.
    m_connection = connection;
    SQLCHAR quote[8] = {};
    SQLSMALLINT quoteLength = 0;
    // ODBC reports a blank when the driver does not support quoted identifiers; m_quote is changed
    // only by a single character that is not blank.
    if (Succeeded(SQLGetInfo(connection, SQL_IDENTIFIER_QUOTE_CHAR, quote, SQLSMALLINT(sizeof quote), &quoteLength)) &&
        quoteLength == 1 && quote[0] != ' ')
        m_quote = std::string(1, char(quote[0]));
    return true;
}

bool Connection::Execute(const std::string& sql, const std::vector<std::string>& parameters, long long& rows,
                         std::string& error)
{
    Statement statement(static_cast<SQLHDBC>(m_connection));
    std::vector<SQLLEN> lengths;
    bool noRows = false;
    // The steps run in order and stop at the first that fails, so the error text describes that
    // step.
    if (!statement.IsValid() || !statement.BindTexts(parameters, lengths) || !statement.ExecDirect(sql, &noRows)) {
        error = statement.Error();
        return false;
    }
    SQLLEN changed = 0;
    // An update that meets no row gives 0 and one that changes three gives 3; -1 stands for a
    // count that could not be read.
    rows = noRows ? 0 : Succeeded(SQLRowCount(statement.Get(), &changed)) ? changed : -1;
    return true;
}

bool Connection::QueryFirstRow(const std::string& sql, std::size_t columns, std::vector<std::string>& values,
                               bool& found, std::string& error)
{
    found = false;
    Statement statement(static_cast<SQLHDBC>(m_connection));
    if (!statement.IsValid() || !statement.ExecDirect(sql)) {
        error = statement.Error();
        return false;
    }
    const SQLRETURN fetched = SQLFetch(statement.Get());
    // An empty result is no error: the method returns true with found false and leaves values
    // alone.
    if (fetched == SQL_NO_DATA)
        return true;
    // Collected in a local row, so values keeps its former content if reading any column fails.
    std::vector<std::string> row(columns);
    for (std::size_t i = 0; i < columns; ++i) {
        // The columns are read from left to right, the order that every driver supports for
        // SQLGetData.
        if (!Succeeded(fetched) || !statement.GetText(SQLUSMALLINT(i + 1), row[i])) {
            error = statement.Error();
            return false;
        }
    }
    values = std::move(row);
    found = true;
    return true;
}

bool Connection::GetColumnNames(const std::string& table, std::vector<std::string>& names, std::string& error)
{
    Statement statement(static_cast<SQLHDBC>(m_connection));
    std::string tableName = table;
    // The null arguments put no limit on catalog, schema or column name.
    if (!statement.IsValid() || !Succeeded(SQLColumns(statement.Get(), nullptr, 0, nullptr, 0,
                                                      reinterpret_cast<SQLCHAR*>(tableName.data()),
                                                      SQLSMALLINT(tableName.size()), nullptr, 0))) {
        error = statement.Error();
        return false;
    }
    // Cleared once the request has worked; if a later fetch fails, the names read so far remain in
    // the list.
    names.clear();
    for (;;) {
        const SQLRETURN fetched = SQLFetch(statement.Get());
        if (fetched == SQL_NO_DATA)
            return true;
        std::string name;
        // The fourth column of the SQLColumns result is the column name.
        if (!Succeeded(fetched) || !statement.GetText(4, name)) {
            error = statement.Error();
            return false;
        }
        names.push_back(name);
    }
}

bool Connection::GetDatabaseName(std::string& name, std::string& error)
{
    SQLCHAR text[1024] = {};
    SQLSMALLINT length = 0;
    auto* connection = static_cast<SQLHDBC>(m_connection);
    // Without a connection the call fails on the null handle, and the method returns false.
    if (!Succeeded(SQLGetInfo(connection, SQL_DATABASE_NAME, text, SQLSMALLINT(sizeof text), &length))) {
        error = Diagnostics(SQL_HANDLE_DBC, connection);
        return false;
    }
    name = reinterpret_cast<const char*>(text);
    return true;
}

bool Connection::GetTableNames(std::vector<std::string>& names, std::string& error)
{
    Statement statement(static_cast<SQLHDBC>(m_connection));
    // Restricts the list to ordinary tables; views and system tables have types of their own.
    SQLCHAR tableType[] = "TABLE";
    if (!statement.IsValid() ||
        !Succeeded(SQLTables(statement.Get(), nullptr, 0, nullptr, 0, nullptr, 0, tableType, SQL_NTS))) {
        error = statement.Error();
        return false;
    }
    names.clear();
    for (;;) {
        const SQLRETURN fetched = SQLFetch(statement.Get());
        if (fetched == SQL_NO_DATA)
            return true;
        std::string name;
        // In the SQLTables result the third column is the table name.
        if (!Succeeded(fetched) || !statement.GetText(3, name)) {
            error = statement.Error();
            return false;
        }
        names.push_back(name);
    }
}

bool Connection::GetDataSourceNames(std::vector<std::string>& names, std::string& error)
{
    // A local environment leaves the object's own handles untouched, so this also works before
    // Connect or during a connection.
    SQLHENV environment = SQL_NULL_HENV;
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)))
        return false;
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    names.clear();
    bool ok = true;
    // The first call starts the list of user and system sources, and each further one moves on
    // until SQL_NO_DATA.
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;; direction = SQL_FETCH_NEXT) {
        SQLCHAR name[SQL_MAX_DSN_LENGTH + 1] = {};
        SQLCHAR description[256] = {};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT descriptionLength = 0;
        const SQLRETURN result = SQLDataSources(environment, direction, name, SQLSMALLINT(sizeof name), &nameLength,
                                                description, SQLSMALLINT(sizeof description), &descriptionLength);
        if (result == SQL_NO_DATA)
            break;
        // A description too long for its buffer is cut and gives SQL_SUCCESS_WITH_INFO, which
        // counts as success; the description is not passed on anyway.
        if (!Succeeded(result)) {
            error = Diagnostics(SQL_HANDLE_ENV, environment);
            ok = false;
            break;
        }
        names.push_back(reinterpret_cast<const char*>(name));
    }
    // Both ways out of the loop come through here, so the environment is freed after a failure
    // too.
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return ok;
}

} // namespace odbc
