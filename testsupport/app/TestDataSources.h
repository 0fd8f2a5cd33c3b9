#pragma once
// The data sources the database tests run on, one fresh database per test: a SQLite file in the test's
// scratch folder, or a database of a private PostgreSQL server that the test executable starts on first
// use (initdb in a scratch folder, 127.0.0.1 on a free port, as the postgres user when run by root) and
// stops when it exits. The drivers are the ones found at configuration.
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CDTKDatabase;

enum class TestDriver { kSQLite, kPostgreSQL };

const char* TestDriverName(TestDriver driver);
// The path of the SQLite ODBC driver found at configuration; null when none was found.
const char* SQLiteOdbcDriver();
// A driver of the parameter's name, for parameterised test names.
std::string TestDriverParamName(const ::testing::TestParamInfo<TestDriver>& info);

class TestDataSource
{
public:
    TestDataSource(TestDriver driver, const ScratchFolder& folder);

    TestDriver Driver() const { return m_driver; }
    bool Available() const { return !m_connect.empty(); }
    // Why the data source is missing.
    const std::string& Unavailable() const { return m_unavailable; }
    const std::string& ConnectString() const { return m_connect; }

private:
    TestDriver m_driver;
    std::string m_connect;
    std::string m_unavailable;
};

// A test's own connection to a data source, to set tables up and read what was written.
class TestDatabaseConnection
{
public:
    explicit TestDatabaseConnection(const std::string& connect);
    ~TestDatabaseConnection();
    bool Connected() const;
    // Runs the statement; false with the driver's message in error.
    bool Execute(const std::string& sql, std::string& error);
    bool Execute(const std::string& sql);
    // The first column of every row the query gives, whole, "(null)" for NULL; one "(failed) ..." line
    // with the driver's message when the query fails.
    std::vector<std::string> Values(const std::string& sql);

private:
    std::unique_ptr<CDTKDatabase> m_database;
    bool m_connected = false;
};

// Whether the tests run in continuous integration (CI=true), where every data source must be there.
bool InContinuousIntegration();

// Fails the test in continuous integration, else skips it, when the data source is missing.
#define REQUIRE_TEST_DATA_SOURCE(source)                                                                       \
    do {                                                                                                       \
        if (!(source).Available()) {                                                                           \
            if (InContinuousIntegration())                                                                     \
                FAIL() << TestDriverName((source).Driver()) << ": " << (source).Unavailable();                 \
            GTEST_SKIP() << TestDriverName((source).Driver()) << " is not here: " << (source).Unavailable();   \
        }                                                                                                      \
    } while (0)
