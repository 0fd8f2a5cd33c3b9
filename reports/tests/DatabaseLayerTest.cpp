// The ODBC database layer and the plan database connection, run against the SQLite ODBC driver on a
// scratch database: catalogues, type information, schema set-up, and records written and read back
// with names and values that would break quoted SQL.
#include "testsupport/platform/ScratchFolder.h"
#include "reports/outputs/database/BKWDatabase.h"
#include "reports/outputs/database/CDTKDatabase.h"
#include "reports/outputs/database/CDTKSchema.h"
#include "reports/outputs/database/CDTKStatement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace database_layer_test
{
namespace
{

#ifdef VELTRANE_SQLITE_ODBC_DRIVER
constexpr const char* kDriver = VELTRANE_SQLITE_ODBC_DRIVER;
#else
constexpr const char* kDriver = nullptr;
#endif

std::vector<std::string> Texts(const CStringArray& list)
{
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        texts.emplace_back(list[i].GetString());
    return texts;
}

class DatabaseLayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!kDriver)
            GTEST_SKIP() << "the SQLite ODBC driver was not found at configuration";
        connect = ConnectString("jobs.db");
        bool canceled = false;
        ASSERT_TRUE(database.OpenEx(connect, error, canceled)) << error.GetString();
    }

    CString ConnectString(const char* file) const
    {
        return CString((std::string("Driver=") + kDriver + ";Database=" + (folder / file)).c_str());
    }

    void Exec(const CString& sql)
    {
        ASSERT_TRUE(database.ExecDirect(sql, {}, error)) << sql.GetString() << ": " << error.GetString();
    }

    // The query's first value as text, "(none)" without a row.
    std::string Value(const CString& sql)
    {
        CDTKStatement statement(database);
        unsigned char value[256] = {};
        CDTKBoundColumnList columns(statement.GetHandle());
        CDTKTextColumn& column = columns.Bind<CDTKTextColumn>(1, value, 255);
        if (!database.ExecOnStatement(sql, statement, error) || odbc::Fetch(statement.GetHandle()) != odbc::kSuccess)
            return "(none)";
        return column.IsNull() ? "(null)" : reinterpret_cast<const char*>(value);
    }

    ScratchFolder folder;
    CString connect;
    CDTKDatabase database;
    CString error;
};

TEST_F(DatabaseLayer, ADataSourceWithoutTablesListsNone)
{
    CStringArray names;
    names.Add("stale");
    ASSERT_TRUE(database.GetTableNames(names, error));
    EXPECT_EQ(names.GetSize(), 0);
    EXPECT_EQ(error, "");
    EXPECT_FALSE(database.TableExists("anything"));
}

TEST_F(DatabaseLayer, TablesAndColumnsComeWithTheirNamesWholeAndTheirSqlTypes)
{
    const CString table = "Part's \"List\"; --";
    Exec("CREATE TABLE " + database.QuoteIdentifier(table) +
         " (\"it's\" INTEGER, \"a\"\"b\" VARCHAR(20), Weight DOUBLE, [Part Name] TEXT)");
    CStringArray tables;
    ASSERT_TRUE(database.GetTableNames(tables, error));
    EXPECT_EQ(Texts(tables), std::vector<std::string>{table.GetString()});
    EXPECT_TRUE(database.TableExists("PART'S \"LIST\"; --"));

    CStringArray columns;
    CDTKSqlTypeArray types;
    ASSERT_TRUE(database.GetColumns(table, columns, types, error)) << error.GetString();
    EXPECT_EQ(Texts(columns), (std::vector<std::string>{"it's", "a\"b", "Weight", "Part Name"}));
    ASSERT_EQ(types.GetSize(), 4);
    EXPECT_EQ(types[0], odbc::kSqlInteger);
    EXPECT_EQ(types[1], odbc::kSqlVarChar);
    EXPECT_EQ(types[2], odbc::kSqlDouble);
}

TEST_F(DatabaseLayer, ATableNameIsASearchPatternForItsColumns)
{
    Exec("CREATE TABLE a_b (First INTEGER)");
    Exec("CREATE TABLE axb (Second INTEGER)");
    Exec("CREATE TABLE ab (Third INTEGER)");
    CStringArray columns;
    CDTKSqlTypeArray types;
    ASSERT_TRUE(database.GetColumns("a_b", columns, types, error));
    EXPECT_EQ(Texts(columns), (std::vector<std::string>{"First", "Second"}));
}

TEST_F(DatabaseLayer, NamesLongerThan127CharactersArriveCut)
{
    const std::string longName(200, 'c');
    Exec(("CREATE TABLE t (" + longName + " INTEGER)").c_str());
    CStringArray columns;
    CDTKSqlTypeArray types;
    ASSERT_TRUE(database.GetColumns("t", columns, types, error));
    ASSERT_EQ(columns.GetSize(), 1);
    EXPECT_EQ(std::string(columns[0].GetString()), longName.substr(0, 127));
    // A pattern too long for the call is refused, not cut.
    EXPECT_FALSE(database.GetColumns(CString(std::string(40000, 't').c_str()), columns, types, error));
    EXPECT_EQ(error, "invalid argument");
}

TEST_F(DatabaseLayer, ParametersCarryEveryCharacterAndFailuresGiveTheDriversMessages)
{
    Exec("CREATE TABLE notes (Body TEXT, Size INTEGER)");
    const CString body = "it's \"quoted\"; DROP TABLE notes; -- ? ,[x]";
    ASSERT_TRUE(database.ExecDirect("INSERT INTO notes VALUES (?, ?)",
                                    {{body, odbc::kSqlVarChar}, {"42", odbc::kSqlInteger}}, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(Value("SELECT Body FROM notes"), body.GetString());
    EXPECT_EQ(Value("SELECT Size + 1 FROM notes"), "43");

    EXPECT_FALSE(database.ExecDirect("INSERT INTO missing VALUES (1)", {}, error));
    EXPECT_NE(std::string(error.GetString()).find("missing"), std::string::npos) << error.GetString();
    CStringArray columns;
    CDTKSqlTypeArray types;
    bool noData = false;
    ASSERT_TRUE(database.ExecDirect("UPDATE notes SET Size = 1 WHERE Size = 7", {}, error, &noData));
    EXPECT_TRUE(noData);

    database.Close();
    EXPECT_FALSE(database.ExecDirect("SELECT 1", {}, error));
    EXPECT_EQ(error, "invalid handle");
    EXPECT_FALSE(database.GetTableNames(columns, error));
    EXPECT_EQ(error, "invalid handle");
    EXPECT_FALSE(database.GetColumns("notes", columns, types, error));
    EXPECT_EQ(error, "invalid handle");
}

TEST_F(DatabaseLayer, TypeInformationCountsTheCreateParameters)
{
    std::vector<CDTKDataTypeInfo> rows;
    ASSERT_TRUE(database.GetTypeInfo(odbc::kSqlVarChar, rows));
    ASSERT_FALSE(rows.empty());
    for (const CDTKDataTypeInfo& row : rows) {
        EXPECT_EQ(row.dataType, odbc::kSqlVarChar);
        const std::string params = reinterpret_cast<const char*>(row.createParams);
        int expected = params.empty() ? 0 : 1;
        for (char c : params)
            expected += c == ',';
        EXPECT_EQ(row.createParamCount, expected) << params;
    }
    ASSERT_TRUE(database.GetTypeInfo(odbc::kSqlDouble, rows));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().dataType, odbc::kSqlDouble);
    // A type the driver does not list: success without rows.
    ASSERT_TRUE(database.GetTypeInfo(-11, rows));
    EXPECT_TRUE(rows.empty());
}

TEST_F(DatabaseLayer, SchemaSetUpCreatesTablesUntilATypeIsUnknown)
{
    CDTKSchema schema;
    schema.tables.push_back({false, "T", {{false, "A", odbc::kSqlInteger, 0, 0, ""},
                                          {false, "B", odbc::kSqlVarChar, 20, 0, "NOT NULL"}}, {{true, "index"}}});
    schema.tables.push_back({true, "Empty", {}, {}});
    ASSERT_TRUE(database.CreateDataSchema(schema, false));
    CStringArray columns;
    CDTKSqlTypeArray types;
    ASSERT_TRUE(database.GetColumns("T", columns, types, error));
    EXPECT_EQ(Texts(columns), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(database.ExecDirect("INSERT INTO T (A) VALUES (1)", {}, error)) << "B is NOT NULL";

    database.MarkExistingTables(schema);
    EXPECT_TRUE(schema.tables[0].exists);
    EXPECT_FALSE(schema.tables[0].items[0].exists);
    EXPECT_FALSE(schema.tables[1].exists);
    schema.tables[0].name = "t";
    database.MarkExistingTables(schema);
    EXPECT_FALSE(schema.tables[0].exists) << "names are compared exactly";

    // Dropped first and made again; then a table with an unknown type stops the set-up before it runs.
    schema.tables[0].name = "T";
    Exec("INSERT INTO T VALUES (1, 'x')");
    schema.tables.push_back({false, "Later", {{false, "G", -11, 0, 0, ""}}, {}});
    EXPECT_FALSE(database.CreateDataSchema(schema, true));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM T"), "0");
    EXPECT_FALSE(database.TableExists("Later"));
}

TEST_F(DatabaseLayer, RowCountAndLargestIdentityOfAQuotedTable)
{
    const CString table = "odd \"name\"";
    Exec("CREATE TABLE " + database.QuoteIdentifier(table) + " (IDENTITYCOL INTEGER)");
    std::uint32_t count = 99;
    std::uint32_t identity = 99;
    ASSERT_TRUE(database.GetRowCount(table, count));
    EXPECT_EQ(count, 0u);
    ASSERT_TRUE(database.GetMaxIdentity(table, identity));
    EXPECT_EQ(identity, 0u);
    Exec("INSERT INTO " + database.QuoteIdentifier(table) + " VALUES (5), (12), (3)");
    ASSERT_TRUE(database.GetRowCount(table, count));
    EXPECT_EQ(count, 3u);
    ASSERT_TRUE(database.GetMaxIdentity(table, identity));
    EXPECT_EQ(identity, 12u);
    EXPECT_FALSE(database.GetRowCount("missing; DROP TABLE x", count));
}

TEST_F(DatabaseLayer, DataSourcesOfTheMachineAreListed)
{
    const std::string ini = folder / "odbc.ini";
    ScratchFolder::Write(ini, std::string("[Scratch Jobs]\nDescription=scratch job data\nDriver=") + kDriver +
                                  "\nDatabase=" + (folder / "jobs.db") + "\n");
    const char* before = std::getenv("ODBCINI");
    const std::string saved = before ? before : "";
    setenv("ODBCINI", ini.c_str(), 1);
    CStringArray names;
    CStringArray descriptions;
    const bool listed = database.GetDataSources(names, descriptions);
    if (before)
        setenv("ODBCINI", saved.c_str(), 1);
    else
        unsetenv("ODBCINI");
    ASSERT_TRUE(listed);
    ASSERT_EQ(names.GetSize(), descriptions.GetSize());
    const std::vector<std::string> found = Texts(names);
    EXPECT_NE(std::find(found.begin(), found.end(), "Scratch Jobs"), found.end());
}

class PlanDatabase : public DatabaseLayer
{
protected:
    void SetUp() override
    {
        DatabaseLayer::SetUp();
        if (IsSkipped())
            return;
        Exec("CREATE TABLE " + database.QuoteIdentifier(kTable) +
             " (PartNo INTEGER, \"Note; --\" TEXT, \"Part Name\" VARCHAR(40), Weight DOUBLE, Shipped DATE)");
        Exec("INSERT INTO " + database.QuoteIdentifier(kTable) + " VALUES (1, 'first', 'Nut', 0.5, NULL)");
        ASSERT_TRUE(plan.Connect(connect, error)) << error.GetString();
    }

    static constexpr const char* kTable = "Part's \"List\"";
    BKWDatabase plan;
};

TEST_F(PlanDatabase, ColumnsCarryTheirTypeCodesAndNames)
{
    CStringArray names;
    BKWColumnTypeArray codes;
    CStringArray typeNames;
    ASSERT_TRUE(plan.GetColumns(kTable, names, codes, typeNames, error)) << error.GetString();
    EXPECT_EQ(Texts(names), (std::vector<std::string>{"PartNo", "Note; --", "Part Name", "Weight", "Shipped"}));
    ASSERT_EQ(codes.GetSize(), 5);
    EXPECT_EQ(codes[0], 10);
    EXPECT_EQ(codes[2], 2);
    EXPECT_EQ(codes[3], 13);
    EXPECT_EQ(codes[4], 0) << "a date is no listed kind";
    EXPECT_EQ(typeNames[4], "INVALID");

    CStringArray tables;
    ASSERT_TRUE(plan.GetTableNames(tables, error));
    EXPECT_EQ(Texts(tables), std::vector<std::string>{kTable});
    CString name;
    ASSERT_TRUE(plan.GetDatabaseName(name, error));
    EXPECT_EQ(error, "");
}

TEST(PlanDatabaseTypes, TypeNamesByCode)
{
    const char* names[] = {"INVALID", "CHAR",    "VARCHAR",  "LONGVARCHAR", "WCHAR", "WVARCHAR", "WLONGVARCHAR",
                           "DECIMAL", "NUMERIC", "SMALLINT", "INTEGER",     "REAL",  "FLOAT",    "DOUBLE"};
    for (int code = 0; code < 14; ++code)
        EXPECT_EQ(BKWDatabase::GetColumnTypeName(code), names[code]);
    EXPECT_EQ(BKWDatabase::GetColumnTypeName(14), "INVALID");
    EXPECT_EQ(BKWDatabase::GetColumnTypeName(-1), "INVALID");
}

TEST(PlanDatabaseTypes, AWhereClauseBeginsWithTheKeywordAndABlank)
{
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {{"where PartNo = 1", true}, {"WHERE ", true},      {"WHERE", false},
                 {"  WHERE PartNo = 1", false}, {"WHEREPartNo", false}, {"", false}};
    for (const Case& c : cases) {
        const CString text = c.text;
        EXPECT_EQ(BKWDatabase::IsValidWhereClause(&text), c.valid) << c.text;
    }
    EXPECT_FALSE(BKWDatabase::IsValidWhereClause(nullptr));
}

TEST_F(PlanDatabase, ARowWrittenIsReadBackWithEveryCharacter)
{
    const CString note = "O'Neil, 1,5 [a]; DROP TABLE x; --";
    CStringArray columns;
    CStringArray values;
    for (const char* column : {"partno", "Note; --", "PART NAME", "Weight"})
        columns.Add(column);
    for (const char* value : {"7", note.GetString(), "Bolt \"M8\"", "2.25"})
        values.Add(value);
    ASSERT_TRUE(plan.WriteRow(kTable, columns, values, nullptr, error)) << error.GetString();

    const CString where = "WHERE PartNo = 7";
    CStringArray read;
    ASSERT_TRUE(plan.ReadRow(kTable, columns, &where, read, error)) << error.GetString();
    EXPECT_EQ(Texts(read), (std::vector<std::string>{"7", note.GetString(), "Bolt \"M8\"", "2.25"}));
    EXPECT_EQ(Value("SELECT typeof(Weight) FROM " + database.QuoteIdentifier(kTable) + " WHERE PartNo = 7"), "real");

    // An update of the records the clause selects.
    CStringArray one;
    one.Add("Note; --");
    CStringArray changed;
    changed.Add("it's changed");
    const CString first = "where PartNo = 1";
    ASSERT_TRUE(plan.WriteRow(kTable, one, changed, &first, error)) << error.GetString();
    ASSERT_TRUE(plan.ReadRow(kTable, one, &first, read, error));
    EXPECT_EQ(Texts(read), std::vector<std::string>{"it's changed"});

    // Several records: the first; a NULL value reads as empty.
    CStringArray two;
    two.Add("Note; --");
    two.Add("Shipped");
    const CString all = "WHERE PartNo > 0 ORDER BY PartNo";
    ASSERT_TRUE(plan.ReadRow(kTable, two, &all, read, error));
    EXPECT_EQ(Texts(read), (std::vector<std::string>{"it's changed", ""}));
}

TEST_F(PlanDatabase, RefusedWritesAndReadsNameTheirCauseAndChangeNothing)
{
    CStringArray note;
    note.Add("Note; --");
    CStringArray value;
    value.Add("x");
    CStringArray none;
    const CString empty = "";
    const CString missing = "WHERE PartNo = 99";
    struct Case {
        const char* name;
        bool write;
        CString table;
        const CStringArray* columns;
        const CStringArray* values;
        const CString* where;
        const char* error;
    } cases[] = {
        {"no table", true, "", &note, &value, nullptr, "invalid argument"},
        {"empty clause", true, kTable, &note, &value, &empty, "invalid WHERE clause"},
        {"no columns", true, kTable, &none, &none, nullptr, "no columns specified"},
        {"sizes differ", true, kTable, &note, &none, nullptr, "column names and values arrays differ in size"},
        {"unknown table", true, "Nothing", &note, &value, nullptr, "column does not exist, NOTE; --"},
        {"no match", true, kTable, &note, &value, &missing, "no record matches the WHERE clause"},
        {"read no table", false, "", &note, nullptr, &missing, "invalid argument"},
        {"read no clause", false, kTable, &note, nullptr, nullptr, "no WHERE clause specified"},
        {"read bad clause", false, kTable, &note, nullptr, &empty, "invalid WHERE clause"},
        {"read no columns", false, kTable, &none, nullptr, &missing, "no columns specified"},
        {"read no record", false, kTable, &note, nullptr, &missing, "invalid output data"},
    };
    for (const Case& c : cases) {
        CStringArray read;
        read.Add("stale");
        const bool done = c.write ? plan.WriteRow(c.table, *c.columns, *c.values, c.where, error)
                                  : plan.ReadRow(c.table, *c.columns, c.where, read, error);
        EXPECT_FALSE(done) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        if (!c.write && !c.table.IsEmpty() && BKWDatabase::IsValidWhereClause(c.where) && c.columns->GetSize()) {
            EXPECT_EQ(read.GetSize(), 0) << c.name;
        }
    }
    EXPECT_EQ(Value("SELECT group_concat(\"Note; --\") FROM " + database.QuoteIdentifier(kTable)), "first");

    plan.Close();
    EXPECT_FALSE(plan.IsConnected());
    EXPECT_FALSE(plan.WriteRow(kTable, note, value, nullptr, error));
    EXPECT_EQ(error, "not connected");
    CStringArray read;
    EXPECT_FALSE(plan.ReadRow(kTable, note, &missing, read, error));
    EXPECT_EQ(error, "not connected");
    EXPECT_FALSE(plan.GetTableNames(read, error));
    EXPECT_EQ(error, "not connected");
}

TEST_F(PlanDatabase, ConnectingAgainReplacesTheConnection)
{
    EXPECT_TRUE(plan.IsConnected());
    ASSERT_TRUE(plan.Connect(ConnectString("other.db"), error));
    CStringArray tables;
    ASSERT_TRUE(plan.GetTableNames(tables, error));
    EXPECT_EQ(tables.GetSize(), 0);

    EXPECT_FALSE(plan.Connect("", error));
    EXPECT_EQ(error, "invalid argument");
    EXPECT_FALSE(plan.Connect("Driver=/nonexistent/driver.so", error));
    EXPECT_NE(error, "");
    EXPECT_FALSE(plan.IsConnected());
    EXPECT_TRUE(BKWDatabase::TestConnection(connect, error));
    EXPECT_FALSE(BKWDatabase::TestConnection("", error));
    EXPECT_EQ(error, "invalid argument");
}

} // namespace
} // namespace database_layer_test
