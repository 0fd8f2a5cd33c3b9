#include "testsupport/app/TestDataSources.h"

#include "reports/outputs/database/CDTKDatabase.h"
#include "reports/outputs/database/CDTKStatement.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace test_data_sources
{
namespace
{

#ifdef VELTRANE_SQLITE_ODBC_DRIVER
constexpr const char* kSQLiteDriver = VELTRANE_SQLITE_ODBC_DRIVER;
#else
constexpr const char* kSQLiteDriver = nullptr;
#endif
#if defined(VELTRANE_POSTGRES_ODBC_DRIVER) && defined(VELTRANE_POSTGRES_BIN)
constexpr const char* kPostgresDriver = VELTRANE_POSTGRES_ODBC_DRIVER;
constexpr const char* kPostgresBin = VELTRANE_POSTGRES_BIN;
#else
constexpr const char* kPostgresDriver = nullptr;
constexpr const char* kPostgresBin = nullptr;
#endif

constexpr auto kStartTimeout = std::chrono::seconds(30);

// The account the server runs as: the postgres user for root (the server refuses root), else our own.
struct Account {
    bool change = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

// Runs the program as the account with its output into the log file; in the child, after fork, only
// calls that are safe there. With dieWithParent the program is stopped when this process ends.
pid_t Spawn(const Account& account, const std::vector<std::string>& arguments, const std::string& log,
            bool dieWithParent)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0)
        return child;
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (output < 0 || dup2(output, 1) < 0 || dup2(output, 2) < 0)
        _exit(126);
    if (account.change && (setgroups(0, nullptr) != 0 || setgid(account.gid) != 0 || setuid(account.uid) != 0))
        _exit(126);
    // Set after the change of user, which clears it.
    if (dieWithParent && (prctl(PR_SET_PDEATHSIG, SIGQUIT) != 0 || getppid() != parent))
        _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
}

// A port of 127.0.0.1 that nothing listens on now.
int FreePort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (socket >= 0 && bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (socket >= 0)
        close(socket);
    return port;
}

std::string Tail(const std::string& path)
{
    const std::string text = std::filesystem::exists(path) ? ScratchFolder::Read(path) : std::string();
    return text.size() > 600 ? text.substr(text.size() - 600) : text;
}

// The private server, one for the test executable, with an administrative connection that makes the
// tests' databases.
class PostgresServer
{
public:
    static PostgresServer& Shared()
    {
        static PostgresServer server;
        return server;
    }

    ~PostgresServer()
    {
        m_admin.reset();
        if (m_server > 0) {
            kill(m_server, SIGINT);
            int status = 0;
            waitpid(m_server, &status, 0);
        }
        if (!m_folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
    }
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    // The connection string of a new empty database, or empty with the reason.
    std::string NewDatabase(std::string& why)
    {
        if (!m_admin) {
            why = m_failure;
            return {};
        }
        const std::string name = "test_" + std::to_string(++m_databases);
        CString error;
        if (!m_admin->ExecDirect(("CREATE DATABASE " + name).c_str(), {}, error)) {
            why = "cannot create a database: " + std::string(error.GetString());
            return {};
        }
        return ConnectString(name);
    }

private:
    PostgresServer() { m_failure = Start(); }

    std::string ConnectString(const std::string& database) const
    {
        return std::string("Driver=") + kPostgresDriver + ";Server=127.0.0.1;Port=" + std::to_string(m_port) +
               ";Database=" + database + ";Uid=veltrane";
    }

    // Empty when the server runs, else why it does not.
    std::string Start()
    {
        if (!kPostgresDriver)
            return "PostgreSQL or its ODBC driver was not found at configuration";
        Account account;
        if (geteuid() == 0) {
            const passwd* user = getpwnam("postgres");
            if (!user)
                return "run by root and there is no postgres user to run the server";
            account = {true, user->pw_uid, user->pw_gid};
        }
        char folder[] = "/tmp/veltrane-postgres-XXXXXX";
        if (!mkdtemp(folder))
            return "cannot make a scratch folder";
        m_folder = folder;
        if (account.change && chown(folder, account.uid, account.gid) != 0)
            return "cannot give the scratch folder to the postgres user";
        const std::string bin = kPostgresBin;
        const std::string data = m_folder + "/data";
        const std::string log = m_folder + "/server.log";
        int status = 0;
        const pid_t initdb = Spawn(account,
                                   {bin + "/initdb", "-D", data, "-A", "trust", "-U", "veltrane", "-E", "UTF8",
                                    "--locale=C", "--no-sync", "--no-instructions"},
                                   log, false);
        if (initdb < 0 || waitpid(initdb, &status, 0) != initdb || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return "initdb failed: " + Tail(log);
        // Another program may take the free port before the server does: then another one is tried.
        std::string failure;
        for (int attempt = 0; attempt < 3 && !m_admin; ++attempt)
            failure = Listen(account, bin, data, log);
        return m_admin ? std::string() : failure;
    }

    // Starts the server on a free port and waits until it takes connections; empty when it does.
    std::string Listen(const Account& account, const std::string& bin, const std::string& data,
                       const std::string& log)
    {
        m_port = FreePort();
        m_server = Spawn(account,
                         {bin + "/postgres", "-D", data, "-h", "127.0.0.1", "-p", std::to_string(m_port), "-k",
                          m_folder, "-c", "fsync=off", "-c", "synchronous_commit=off", "-c", "full_page_writes=off"},
                         log, true);
        if (m_server < 0) {
            m_server = 0;
            return "cannot start the server";
        }
        const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
        auto admin = std::make_unique<CDTKDatabase>();
        for (;;) {
            CString error;
            bool canceled = false;
            if (admin->OpenEx(ConnectString("postgres").c_str(), error, canceled))
                break;
            int status = 0;
            if (waitpid(m_server, &status, WNOHANG) == m_server) {
                m_server = 0;
                return "the server stopped: " + Tail(log);
            }
            if (std::chrono::steady_clock::now() > deadline) {
                kill(m_server, SIGQUIT);
                waitpid(m_server, &status, 0);
                m_server = 0;
                return "the server did not answer: " + std::string(error.GetString());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        m_admin = std::move(admin);
        return {};
    }

    std::string m_folder;
    int m_port = 0;
    pid_t m_server = 0;
    std::unique_ptr<CDTKDatabase> m_admin;
    int m_databases = 0;
    std::string m_failure;
};

} // namespace
} // namespace test_data_sources

using namespace test_data_sources;

const char* SQLiteOdbcDriver() { return kSQLiteDriver; }

const char* TestDriverName(TestDriver driver)
{
    return driver == TestDriver::kSQLite ? "SQLite" : "PostgreSQL";
}

std::string TestDriverParamName(const ::testing::TestParamInfo<TestDriver>& info)
{
    return TestDriverName(info.param);
}

TestDataSource::TestDataSource(TestDriver driver, const ScratchFolder& folder) : m_driver(driver)
{
    if (driver == TestDriver::kPostgreSQL) {
        m_connect = PostgresServer::Shared().NewDatabase(m_unavailable);
        return;
    }
    if (kSQLiteDriver)
        m_connect = std::string("Driver=") + kSQLiteDriver + ";Database=" + (folder / "test.db");
    else
        m_unavailable = "the SQLite ODBC driver was not found at configuration";
}

TestDatabaseConnection::TestDatabaseConnection(const std::string& connect)
    : m_database(std::make_unique<CDTKDatabase>())
{
    CString error;
    bool canceled = false;
    m_connected = m_database->OpenEx(connect.c_str(), error, canceled);
}

TestDatabaseConnection::~TestDatabaseConnection() = default;

bool TestDatabaseConnection::Connected() const { return m_connected; }

bool TestDatabaseConnection::Execute(const std::string& sql, std::string& error)
{
    CString message;
    const bool done = m_database->ExecDirect(sql.c_str(), {}, message);
    error = message.GetString();
    return done;
}

bool TestDatabaseConnection::Execute(const std::string& sql)
{
    std::string error;
    return Execute(sql, error);
}

std::vector<std::string> TestDatabaseConnection::Values(const std::string& sql)
{
    CDTKStatement statement(*m_database);
    CString error;
    if (!m_database->ExecOnStatement(sql.c_str(), statement, error))
        return {"(failed) " + std::string(error.GetString())};
    std::vector<std::string> values;
    for (short fetched; (fetched = odbc::Fetch(statement.GetHandle())) != odbc::kNoData;) {
        if (odbc::Failed(fetched))
            return {"(failed) fetching a row"};
        std::string text;
        bool null = false;
        if (odbc::Failed(odbc::GetText(statement.GetHandle(), 1, text, null)))
            return {"(failed) reading a value"};
        values.push_back(null ? "(null)" : text);
    }
    return values;
}

bool InContinuousIntegration()
{
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}
