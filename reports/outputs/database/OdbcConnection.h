#pragma once
// The ODBC calls behind BKWDatabase, in plain standard types: the ODBC headers define Windows type
// names of their own, so they stay inside OdbcConnection.cpp. Values travel as bound parameters.
#include <string>
#include <vector>

namespace odbc {

class Connection
{
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Without a dialog; canceled tells a driver's refusal to go on without one.
    bool Connect(const std::string& connectString, std::string& error, bool& canceled);
    bool IsConnected() const { return m_connection != nullptr; }
    // The character that quotes identifiers ("\"" when the driver names none).
    const std::string& GetQuote() const { return m_quote; }

    // Runs the statement with the texts as parameters 1..n; rows gets the number of rows it changed.
    bool Execute(const std::string& sql, const std::vector<std::string>& parameters, long long& rows,
                 std::string& error);
    // The first row of a query, one text per column (empty for no value); found is false without a row.
    bool QueryFirstRow(const std::string& sql, std::size_t columns, std::vector<std::string>& values, bool& found,
                       std::string& error);
    // The names of the table's columns.
    bool GetColumnNames(const std::string& table, std::vector<std::string>& names, std::string& error);
    // The name of the connected database (the driver's SQL_DATABASE_NAME).
    bool GetDatabaseName(std::string& name, std::string& error);
    // The names of the database's tables, in the driver's order.
    bool GetTableNames(std::vector<std::string>& names, std::string& error);
    // The names of the data sources the driver manager knows, user and system ones.
    static bool GetDataSourceNames(std::vector<std::string>& names, std::string& error);

private:
    void Close();

    void* m_environment = nullptr;
    void* m_connection = nullptr;
    std::string m_quote = "\"";
};

} // namespace odbc
