// The ODBC database layer, run against the SQLite ODBC driver on a scratch database: catalogues, type
// information, schema set-up, and statements with names and values that would break quoted SQL.
#include "reports/outputs/database/BKWDatabase.h"
#include "reports/outputs/database/CDTKDatabase.h"
#include "reports/outputs/database/CDTKSchema.h"
#include "reports/outputs/database/CDTKStatement.h"
#include "testsupport/app/TestDataSources.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace database_layer_test
{
namespace
{

// Runs the database layer against a SQLite file in a scratch folder and reads the effects back
// through the same connection. SetUp opens the connection, or skips the test when no driver is
// configured. The helpers Exec, Columns and Value share the fixture's database and error text, so
// error tells of the latest call that was given it. Tests build their own tables, then check
// names, types, messages and what a failed call leaves behind.
const char* const kDriver = SQLiteOdbcDriver();

std::vector<std::string> Texts(const CStringArray& list)
{
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        texts.emplace_back(list[i].GetString());
    return texts;
}

std::vector<std::string> Names(const std::vector<CDTKColumnInfo>& columns)
{
    std::vector<std::string> names;
    for (const CDTKColumnInfo& column : columns)
        names.emplace_back(column.name.GetString());
    return names;
}

// Each test gets its own folder, database file and connection, so tables made in one test are not
// seen by another.
class DatabaseLayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before ConnectString, which builds a std::string from kDriver and may not be
        // given null. A skip in SetUp also keeps the test body from running.
        if (!kDriver)
            GTEST_SKIP() << "the SQLite ODBC driver was not found at configuration";
        connect = ConnectString("jobs.db");
        bool canceled = false;
        ASSERT_TRUE(database.OpenEx(connect, error, canceled)) << error.GetString();
    }

    // Names the driver and the file directly, so no data source has to be set up on the machine.
    CString ConnectString(const char* file) const
    {
        return CString((std::string("Driver=") + kDriver + ";Database=" + (folder / file)).c_str());
    }

    // ASSERT_TRUE leaves only this helper, not the test that called it: after a failed statement
    // the test is marked failed but goes on.
    void Exec(const CString& sql)
    {
        ASSERT_TRUE(database.ExecDirect(sql, {}, error)) << sql.GetString() << ": " << error.GetString();
    }

    // The table's columns as pairs; the list stays as it was when the read fails.
    bool Columns(const CDTKTableName& table, std::vector<CDTKColumnInfo>& columns)
    {
        // GetColumns fills two parallel lists, and entry i of both describes the same column.
        CStringArray names;
        CDTKTypeCodeArray types;
        if (!database.GetColumns(table, &names, &types, error))
            return false;
        EXPECT_EQ(names.GetSize(), types.GetSize());
        // Cleared only once the read has succeeded; the closed connection test relies on the old
        // columns still being there after a failure.
        columns.clear();
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            columns.push_back({names[i], types[i]});
        return true;
    }

    // The query's first value as text, "(none)" without a row.
    std::string Value(const CString& sql)
    {
        // Order matters: the column is bound to the statement's handle before the query runs, and
        // Fetch then writes the row's value into the buffer.
        CDTKStatement statement(database);
        // Zeroed and one byte longer than the 255 given to Bind, so the last byte stays a
        // terminator for the text.
        unsigned char value[256] = {};
        CDTKBoundColumnList columns(statement.GetHandle());
        CDTKTextColumn& column = columns.Bind<CDTKTextColumn>(1, value, 255);
        // A failed query and a query without rows both give "(none)", so a count of "0" can only
        // come from a table that exists.
        if (!database.ExecOnStatement(sql, statement, error) || odbc::Fetch(statement.GetHandle()) != odbc::kSuccess)
            return "(none)";
        return column.IsNull() ? "(null)" : reinterpret_cast<const char*>(value);
    }

    // Members are destroyed in reverse order, so declaring the folder first means the database
    // object is gone before the folder that holds its file.
    ScratchFolder folder;
    CString connect;
    CDTKDatabase database;
    CString error;
};

TEST_F(DatabaseLayer, ADataSourceWithoutTablesListsNone)
{
    CStringArray names;
    // A successful read must replace what the list held, even when there is nothing to put in it.
    names.Add("stale");
    ASSERT_TRUE(database.GetTableNames(names, error));
    EXPECT_EQ(names.GetSize(), 0);
    EXPECT_EQ(error, "");
    EXPECT_FALSE(database.TableExists("anything"));
}

TEST_F(DatabaseLayer, TablesAndColumnsComeWithTheirNamesWholeAndTheirSqlTypes)
{
    // Holds a single quote, double quotes, a semicolon and a comment mark; it arrives as one table
    // name only if QuoteIdentifier escapes it.
    const CString table = "Part's \"List\"; --";
    Exec("CREATE TABLE " + database.QuoteIdentifier(table) +
         " (\"it's\" INTEGER, \"a\"\"b\" VARCHAR(20), Weight DOUBLE, [Part Name] TEXT)");
    CStringArray tables;
    ASSERT_TRUE(database.GetTableNames(tables, error));
    EXPECT_EQ(Texts(tables), std::vector<std::string>{table.GetString()});
    // TableExists ignores case, unlike MarkExistingTables, which compares names exactly.
    EXPECT_TRUE(database.TableExists("PART'S \"LIST\"; --"));

    std::vector<CDTKTableName> listed;
    ASSERT_TRUE(database.GetTables(listed, error));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].schema, "") << "SQLite has no schemas";

    std::vector<CDTKColumnInfo> columns;
    ASSERT_TRUE(Columns({"", table}, columns)) << error.GetString();
    // The names come back without their SQL quoting: the doubled quote in "a""b" is a single one,
    // and the brackets around Part Name are gone.
    EXPECT_EQ(Names(columns), (std::vector<std::string>{"it's", "a\"b", "Weight", "Part Name"}));
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0].sqlType, odbc::kSqlInteger);
    EXPECT_EQ(columns[1].sqlType, odbc::kSqlVarChar);
    EXPECT_EQ(columns[2].sqlType, odbc::kSqlDouble);
}

TEST_F(DatabaseLayer, ATablesColumnsAreItsOwnThoughItsNameIsASearchPattern)
{
    // In a catalogue search pattern an underscore stands for any one character, so a_b also
    // matches axb, though not ab. Without escaping or a later comparison, the column Second would
    // be listed too.
    Exec("CREATE TABLE a_b (First INTEGER)");
    Exec("CREATE TABLE axb (Second INTEGER)");
    Exec("CREATE TABLE ab (Third INTEGER)");
    std::vector<CDTKColumnInfo> columns;
    ASSERT_TRUE(Columns({"", "a_b"}, columns));
    EXPECT_EQ(Names(columns), std::vector<std::string>{"First"});

    CStringArray names;
    CDTKTypeCodeArray types;
    // Both lists are required; with either one null the call is refused.
    EXPECT_FALSE(database.GetColumns({"", "a_b"}, &names, nullptr, error));
    EXPECT_EQ(error, "invalid argument");
    EXPECT_FALSE(database.GetColumns({"", "a_b"}, nullptr, &types, error));
    EXPECT_EQ(error, "invalid argument");
}

TEST_F(DatabaseLayer, NamesLongerThan127CharactersArriveCut)
{
    const std::string longName(200, 'c');
    Exec(("CREATE TABLE t (" + longName + " INTEGER)").c_str());
    std::vector<CDTKColumnInfo> columns;
    ASSERT_TRUE(Columns({"", "t"}, columns));
    ASSERT_EQ(columns.size(), 1u);
    // The 200 characters arrive as the first 127, without an error.
    EXPECT_EQ(std::string(columns[0].name.GetString()), longName.substr(0, 127));
    // A pattern too long for the call is refused, not cut.
    EXPECT_FALSE(Columns({"", CString(std::string(40000, 't').c_str())}, columns));
    EXPECT_EQ(error, "invalid argument");
}

TEST_F(DatabaseLayer, ParametersCarryEveryCharacterAndFailuresGiveTheDriversMessages)
{
    Exec("CREATE TABLE notes (Body TEXT, Size INTEGER)");
    const CString body = "it's \"quoted\"; DROP TABLE notes; -- ? ,[x]";
    // Each value is given as text with its SQL type, in the order of the question marks. The ?
    // inside body is data and does not count as a third one.
    ASSERT_TRUE(database.ExecDirect("INSERT INTO notes VALUES (?, ?)",
                                    {{body, odbc::kSqlVarChar}, {"42", odbc::kSqlInteger}}, error));
    EXPECT_EQ(error, "");
    // Getting the text back whole also shows that the DROP TABLE in it did not run.
    EXPECT_EQ(Value("SELECT Body FROM notes"), body.GetString());
    EXPECT_EQ(Value("SELECT Size + 1 FROM notes"), "43");

    EXPECT_FALSE(database.ExecDirect("INSERT INTO missing VALUES (1)", {}, error));
    EXPECT_NE(std::string(error.GetString()).find("missing"), std::string::npos) << error.GetString();
    CStringArray tables;
    std::vector<CDTKColumnInfo> columns;
    bool noData = false;
    // The only row has Size 42, so nothing matches. That counts as success, and noData is what
    // tells it from an update that changed rows.
    ASSERT_TRUE(database.ExecDirect("UPDATE notes SET Size = 1 WHERE Size = 7", {}, error, &noData));
    EXPECT_TRUE(noData);

    // A closed connection: the catalog calls fail before they run and leave the lists as they were.
    ASSERT_TRUE(database.GetTableNames(tables, error));
    ASSERT_TRUE(Columns({"", "notes"}, columns));
    // Counted while the lists hold one table and two columns, so the checks after Close compare
    // with filled lists, not empty ones.
    const INT_PTR tableCount = tables.GetSize();
    const std::size_t columnCount = columns.size();
    database.Close();
    EXPECT_FALSE(database.ExecDirect("SELECT 1", {}, error));
    EXPECT_EQ(error, "invalid handle");
    EXPECT_FALSE(database.GetTableNames(tables, error));
    EXPECT_EQ(error, "invalid handle");
    EXPECT_EQ(tables.GetSize(), tableCount);
    EXPECT_FALSE(Columns({"", "notes"}, columns));
    EXPECT_EQ(error, "invalid handle");
    EXPECT_EQ(columns.size(), columnCount);
}

TEST_F(DatabaseLayer, TypeInformationCountsTheCreateParameters)
{
    CDTKDataTypeInfoArray rows;
    // The rows are held by pointer and must be freed through FreeTypeInfo. Doing it in a
    // destructor covers the early return of a failed ASSERT as well; rows is declared first and so
    // outlives this guard.
    struct Owned {
        CDTKDataTypeInfoArray& rows;
        ~Owned() { CDTKDatabase::FreeTypeInfo(rows); }
    } owned{rows};
    ASSERT_TRUE(database.GetTypeInfo(odbc::kSqlVarChar, rows));
    ASSERT_FALSE(rows.IsEmpty());
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CDTKDataTypeInfo& row = *rows[i];
        EXPECT_EQ(row.dataType, odbc::kSqlVarChar);
        const std::string params = reinterpret_cast<const char*>(row.createParams);
        // The parameters are listed with commas, so their number is the commas plus one: "" gives
        // 0, "length" gives 1, "precision,scale" gives 2.
        int expected = params.empty() ? 0 : 1;
        for (char c : params)
            expected += c == ',';
        EXPECT_EQ(row.createParamCount, expected) << params;
    }
    // The same list is used again, so the VARCHAR rows must be gone: the first row has to be a
    // DOUBLE one.
    ASSERT_TRUE(database.GetTypeInfo(odbc::kSqlDouble, rows));
    ASSERT_FALSE(rows.IsEmpty());
    EXPECT_EQ(rows[0]->dataType, odbc::kSqlDouble);
    // A type the driver does not list: success without rows.
    ASSERT_TRUE(database.GetTypeInfo(-11, rows));
    EXPECT_TRUE(rows.IsEmpty());
}

TEST_F(DatabaseLayer, AFailedCallThrowsTheFrameworksExceptionWithTheStatementsMessages)
{
    try {
        // This code needs no driver message: the text follows from the code itself, even though
        // the connection is open.
        database.ThrowDBException(odbc::kInvalidHandle);
        ADD_FAILURE() << "no exception";
    } catch (const CDBException& failure) {
        EXPECT_EQ(failure.m_strError, "invalid handle");
    }
    CDTKStatement statement(database);
    ASSERT_FALSE(database.ExecOnStatement("SELECT * FROM missing", statement, error));
    try {
        // The statement must still be alive, since the messages are read from its handle. Reading
        // them a second time has to give the same text that ExecOnStatement put in error.
        database.ThrowDBException(odbc::kError, statement.GetHandle());
        ADD_FAILURE() << "no exception";
    } catch (const CDBException& failure) {
        EXPECT_EQ(failure.m_strError, error) << "the driver's messages, as the failed call gave them";
    }
}

TEST_F(DatabaseLayer, SchemaSetUpCreatesTablesUntilATypeIsUnknown)
{
    CDTKSchema schema;
    schema.tables.push_back({false, "T", {{false, "A", odbc::kSqlInteger, 0, 0, ""},
                                          {false, "B", odbc::kSqlVarChar, 20, 0, "NOT NULL"}}, {{true, "index"}}});
    // Starts out marked true and has no columns. MarkExistingTables below turns the mark to false,
    // so it clears marks as well as setting them.
    schema.tables.push_back({true, "Empty", {}, {}});
    ASSERT_TRUE(database.CreateDataSchema(schema, false));
    std::vector<CDTKColumnInfo> columns;
    ASSERT_TRUE(Columns({"", "T"}, columns));
    EXPECT_EQ(Names(columns), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(database.ExecDirect("INSERT INTO T (A) VALUES (1)", {}, error)) << "B is NOT NULL";

    database.MarkExistingTables(schema);
    EXPECT_TRUE(schema.tables[0].exists);
    // Only the table is marked; its columns keep the mark they had.
    EXPECT_FALSE(schema.tables[0].items[0].exists);
    EXPECT_FALSE(schema.tables[1].exists);
    schema.tables[0].name = "t";
    database.MarkExistingTables(schema);
    EXPECT_FALSE(schema.tables[0].exists) << "names are compared exactly";

    // Dropped first and made again; then a table with an unknown type stops the set-up before it runs.
    schema.tables[0].name = "T";
    // The row makes the rebuild visible: a count of 0 afterwards means T was dropped and created
    // anew, not left as it was.
    Exec("INSERT INTO T VALUES (1, 'x')");
    // Type -11 is one for which the type information test gets no rows. The set-up takes the
    // tables in order, so T is already remade when Later fails, and it is not undone.
    schema.tables.push_back({false, "Later", {{false, "G", -11, 0, 0, ""}}, {}});
    EXPECT_FALSE(database.CreateDataSchema(schema, true));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM T"), "0");
    EXPECT_FALSE(database.TableExists("Later"));
}

TEST_F(DatabaseLayer, RowCountAndLargestIdentityOfAQuotedTable)
{
    const CString table = "odd \"name\"";
    Exec("CREATE TABLE " + database.QuoteIdentifier(table) + " (IDENTITYCOL INTEGER)");
    // Both start at 99, so reading 0 shows that the calls wrote their result.
    std::uint32_t count = 99;
    std::uint32_t identity = 99;
    ASSERT_TRUE(database.GetRowCount(table, count));
    EXPECT_EQ(count, 0u);
    ASSERT_TRUE(database.GetMaxIdentity(table, identity));
    // The largest value of an empty table is NULL in SQL; it is reported as 0.
    EXPECT_EQ(identity, 0u);
    // The largest value stands in the middle, so taking the first or the last row would give 5 or
    // 3.
    Exec("INSERT INTO " + database.QuoteIdentifier(table) + " VALUES (5), (12), (3)");
    ASSERT_TRUE(database.GetRowCount(table, count));
    EXPECT_EQ(count, 3u);
    ASSERT_TRUE(database.GetMaxIdentity(table, identity));
    EXPECT_EQ(identity, 12u);
    // The text is taken as one table name, and no such table exists, so the call fails.
    EXPECT_FALSE(database.GetRowCount("missing; DROP TABLE x", count));
}

TEST_F(DatabaseLayer, DataSourcesOfTheMachineAreListed)
{
    const std::string ini = folder / "odbc.ini";
    ScratchFolder::Write(ini, std::string("[Scratch Jobs]\nDescription=scratch job data\nDriver=") + kDriver +
                                  "\nDatabase=" + (folder / "jobs.db") + "\n");
    const char* before = std::getenv("ODBCINI");
    // Copied, because setenv may make the pointer from getenv invalid.
    const std::string saved = before ? before : "";
    setenv("ODBCINI", ini.c_str(), 1);
    CStringArray names;
    CStringArray descriptions;
    // The result is only kept here and checked after the environment is restored: a failing ASSERT
    // returns at once and would leave ODBCINI pointing into the scratch folder for later tests.
    const bool listed = database.GetDataSources(names, descriptions);
    if (before)
        setenv("ODBCINI", saved.c_str(), 1);
    else
        unsetenv("ODBCINI");
    ASSERT_TRUE(listed);
    ASSERT_EQ(names.GetSize(), descriptions.GetSize());
    const std::vector<std::string> found = Texts(names);
    // Searched for rather than compared with the whole list, since the machine may have data
    // sources of its own.
    EXPECT_NE(std::find(found.begin(), found.end(), "Scratch Jobs"), found.end());
}

} // namespace
} // namespace database_layer_test
