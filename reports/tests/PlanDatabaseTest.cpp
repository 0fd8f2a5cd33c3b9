// The plan steps' database connection, run alike on SQLite and on a private PostgreSQL server: tables
// and columns found as the catalogue spells them, values bound as their column's type, whole values
// read back, and refusals that name their cause and write nothing.
#include "reports/outputs/database/BKWDatabase.h"
#include "reports/outputs/database/CDTKDatabase.h"
#include "reports/outputs/database/OdbcCalls.h"
#include "testsupport/app/TestDataSources.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace plan_database_test
{
namespace
{

std::vector<std::string> Texts(const CStringArray& list)
{
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        texts.emplace_back(list[i].GetString());
    return texts;
}

CStringArray List(const std::vector<std::string>& texts)
{
    CStringArray list;
    for (const std::string& text : texts)
        list.Add(text.c_str());
    return list;
}

constexpr const char* kTable = "Part's \"List\"";
constexpr const char* kQuotedTable = "\"Part's \"\"List\"\"\"";

class PlanDatabase : public ::testing::TestWithParam<TestDriver>
{
protected:
    void SetUp() override
    {
        source = std::make_unique<TestDataSource>(GetParam(), folder);
        REQUIRE_TEST_DATA_SOURCE(*source);
        direct = std::make_unique<TestDatabaseConnection>(source->ConnectString());
        ASSERT_TRUE(direct->Connected());
        Exec(std::string("CREATE TABLE ") + kQuotedTable +
             " (PartNo INTEGER, \"Note; --\" TEXT, \"Part Name\" VARCHAR(40), Weight DOUBLE PRECISION, Shipped DATE,"
             " Made TIMESTAMP, Code VARCHAR(5))");
        Exec(std::string("INSERT INTO ") + kQuotedTable + " VALUES (1, 'first', 'Nut', 0.5, NULL, NULL, 'A')");
        ASSERT_TRUE(plan.Connect(source->ConnectString().c_str(), error)) << error.GetString();
    }

    void Exec(const std::string& sql)
    {
        std::string message;
        ASSERT_TRUE(direct->Execute(sql, message)) << sql << ": " << message;
    }

    bool Strict() const { return GetParam() == TestDriver::kPostgreSQL; }
    // The schema that holds the tables, and a column's name as the catalogue spells it: a strict
    // server folds unquoted names to lower case.
    std::string Schema() const { return Strict() ? "public" : "main"; }
    std::string Folded(std::string name) const
    {
        if (Strict()) {
            for (char& c : name)
                c = char(std::tolower((unsigned char)c));
        }
        return name;
    }
    std::vector<std::string> Notes()
    {
        return direct->Values(std::string("SELECT \"Note; --\" FROM ") + kQuotedTable + " ORDER BY PartNo");
    }

    ScratchFolder folder;
    std::unique_ptr<TestDataSource> source;
    std::unique_ptr<TestDatabaseConnection> direct;
    BKWDatabase plan;
    CString error;
};

TEST_P(PlanDatabase, ColumnsCarryTheirTypeCodesAndNames)
{
    CStringArray names;
    BKWColumnTypeArray codes;
    CStringArray typeNames;
    ASSERT_TRUE(plan.GetColumns(kTable, names, codes, typeNames, error)) << error.GetString();
    EXPECT_EQ(Texts(names), (std::vector<std::string>{Folded("PartNo"), "Note; --", "Part Name", Folded("Weight"),
                                                      Folded("Shipped"), Folded("Made"), Folded("Code")}));
    ASSERT_EQ(codes.GetSize(), 7);
    EXPECT_EQ(codes[0], 10);
    EXPECT_EQ(codes[2], 2);
    EXPECT_EQ(typeNames[3], Strict() ? "FLOAT" : "DOUBLE");
    EXPECT_EQ(codes[4], 0) << "a date is no listed kind";
    EXPECT_EQ(typeNames[4], "INVALID");

    CStringArray tables;
    ASSERT_TRUE(plan.GetTableNames(tables, error));
    EXPECT_EQ(Texts(tables), std::vector<std::string>{kTable});
    CString name;
    ASSERT_TRUE(plan.GetDatabaseName(name, error));
    EXPECT_EQ(error, "");
    // A table the data source lacks has no columns.
    ASSERT_TRUE(plan.GetColumns("Nothing", names, codes, typeNames, error)) << error.GetString();
    EXPECT_EQ(names.GetSize(), 0);
    EXPECT_EQ(codes.GetSize(), 0);
    EXPECT_EQ(typeNames.GetSize(), 0);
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

TEST_P(PlanDatabase, ARowWrittenIsReadBackWithEveryCharacterInAnyCaseOfTheNames)
{
    const std::string note = "O'Neil, 1,5 [a]; DROP TABLE x; -- \xC3\xA9\xE6\x97\xA5";
    const CStringArray written = List({"partno", "Note; --", "PART NAME", "Weight", "MADE", "Shipped"});
    const CStringArray values =
        List({"7.000000", note, "Bolt \"M8\"", "2.25", "2026-12-30 10:15:30", "2026-02-28"});
    ASSERT_TRUE(plan.WriteRow(kTable, written, values, nullptr, error)) << error.GetString();

    const CString where = "WHERE PartNo = 7";
    CStringArray read;
    const CStringArray asWritten = List({"PartNo", "Note; --", "Part Name", "WEIGHT", "Made", "shipped"});
    ASSERT_TRUE(plan.ReadRow(kTable, asWritten, &where, read, error)) << error.GetString();
    ASSERT_EQ(read.GetSize(), 6);
    EXPECT_EQ(Texts(read), (std::vector<std::string>{"7", note, "Bolt \"M8\"", "2.25", read[4].GetString(),
                                                     "2026-02-28"}));
    EXPECT_EQ(std::string(read[4].GetString()).substr(0, 19), "2026-12-30 10:15:30");
    // The whole number went in as a number.
    EXPECT_EQ(direct->Values(std::string("SELECT PartNo + 1 FROM ") + kQuotedTable + " WHERE PartNo = 7"),
              std::vector<std::string>{"8"});

    // An update of the records the clause selects.
    const CStringArray one = List({"Note; --"});
    const CString first = "where PartNo = 1";
    ASSERT_TRUE(plan.WriteRow(kTable, one, List({"it's changed"}), &first, error)) << error.GetString();
    ASSERT_TRUE(plan.ReadRow(kTable, one, &first, read, error));
    EXPECT_EQ(Texts(read), std::vector<std::string>{"it's changed"});

    // Several records: the first; a NULL value reads as empty.
    const CString all = "WHERE PartNo > 0 ORDER BY PartNo";
    ASSERT_TRUE(plan.ReadRow(kTable, List({"Note; --", "Shipped"}), &all, read, error));
    EXPECT_EQ(Texts(read), (std::vector<std::string>{"it's changed", ""}));
}

TEST_P(PlanDatabase, AValueLongerThanAnyBufferComesBackWhole)
{
    std::string note;
    for (int i = 0; note.size() < 5003; ++i)
        note += std::to_string(i % 10);
    ASSERT_TRUE(plan.WriteRow(kTable, List({"PartNo", "Note; --"}), List({"2", note}), nullptr, error))
        << error.GetString();
    const CString where = "WHERE PartNo = 2";
    CStringArray read;
    ASSERT_TRUE(plan.ReadRow(kTable, List({"Note; --"}), &where, read, error)) << error.GetString();
    ASSERT_EQ(read.GetSize(), 1);
    EXPECT_EQ(read[0].GetLength(), 5003);
    EXPECT_EQ(read[0].GetString(), note);
}

TEST_P(PlanDatabase, TablesAreFoundInAnyCaseAndWithTheirSchema)
{
    Exec("CREATE TABLE Measurements (Size INTEGER)");
    const std::string schema = Schema();
    const std::string upperSchema = Strict() ? "PUBLIC" : "MAIN";
    const CString where = "WHERE Size = 3";
    for (const std::string& table : {std::string("Measurements"), std::string("MEASUREMENTS"),
                                     schema + ".Measurements", upperSchema + ".measurements",
                                     "\"" + schema + "\".\"" + Folded("Measurements") + "\""}) {
        ASSERT_TRUE(plan.WriteRow(table.c_str(), List({"size"}), List({"3"}), nullptr, error))
            << table << ": " << error.GetString();
        CStringArray read;
        ASSERT_TRUE(plan.ReadRow(table.c_str(), List({"SIZE"}), &where, read, error)) << table;
        EXPECT_EQ(Texts(read), std::vector<std::string>{"3"}) << table;
    }
    EXPECT_EQ(direct->Values("SELECT COUNT(*) FROM Measurements"), std::vector<std::string>{"5"});

    const CString one = "WHERE PartNo = 1";
    for (const std::string& table : {schema + "." + kQuotedTable, "\"" + schema + "\"." + kQuotedTable}) {
        CStringArray read;
        ASSERT_TRUE(plan.ReadRow(table.c_str(), List({"Note; --"}), &one, read, error))
            << table << ": " << error.GetString();
        EXPECT_EQ(Texts(read), std::vector<std::string>{"first"}) << table;
    }
}

// A table of one name in two schemas: the name without its schema is the table the connection's
// search path finds, as the server runs the statement; with its schema, that schema's table.
TEST_P(PlanDatabase, AnUnqualifiedNameIsTheTableTheSearchPathFinds)
{
    if (!Strict())
        GTEST_SKIP() << "SQLite keeps one schema of tables";
    Exec("CREATE SCHEMA other");
    Exec("CREATE TABLE other.\"Part List\" (Other TEXT)");
    Exec("CREATE TABLE public.\"Part List\" (PartNo INTEGER, Name TEXT)");
    const CString where = "WHERE PartNo = 7";
    ASSERT_TRUE(plan.WriteRow("Part List", List({"PARTNO", "Name"}), List({"7", "Nut"}), nullptr, error))
        << error.GetString();
    CStringArray read;
    ASSERT_TRUE(plan.ReadRow("Part List", List({"Name"}), &where, read, error)) << error.GetString();
    EXPECT_EQ(Texts(read), std::vector<std::string>{"Nut"});
    EXPECT_EQ(direct->Values("SELECT name FROM public.\"Part List\""), std::vector<std::string>{"Nut"});
    ASSERT_TRUE(plan.WriteRow("other.Part List", List({"Other"}), List({"bolt"}), nullptr, error))
        << error.GetString();

    // The other schema first on the path: the same name is its table.
    Exec("DO $$ BEGIN EXECUTE 'ALTER DATABASE ' || quote_ident(current_database()) || "
         "' SET search_path TO other, public'; END $$");
    ASSERT_TRUE(plan.Connect(source->ConnectString().c_str(), error)) << error.GetString();
    const CString bolt = "WHERE Other = 'bolt'";
    ASSERT_TRUE(plan.ReadRow("Part List", List({"other"}), &bolt, read, error)) << error.GetString();
    EXPECT_EQ(Texts(read), std::vector<std::string>{"bolt"});
    EXPECT_FALSE(plan.WriteRow("Part List", List({"PartNo"}), List({"8"}), nullptr, error));
    EXPECT_EQ(error.GetString(), std::string("column does not exist, PARTNO"));
    EXPECT_EQ(direct->Values("SELECT COUNT(*) FROM public.\"Part List\""), std::vector<std::string>{"1"});
}

TEST_P(PlanDatabase, RefusedWritesAndReadsNameTheirCauseAndChangeNothing)
{
    const CStringArray note = List({"Note; --"});
    const CStringArray value = List({"x"});
    const CStringArray none;
    const CString empty = "";
    const CString missing = "WHERE PartNo = 99";
    const CString first = "WHERE PartNo = 1";
    const std::string doesNotFit = "value does not fit the column, ";
    struct Case {
        const char* name;
        bool write;
        CString table;
        CStringArray columns;
        CStringArray values;
        const CString* where;
        std::string error;
    } cases[] = {
        {"no table", true, "", note, value, nullptr, "invalid argument"},
        {"empty clause", true, kTable, note, value, &empty, "invalid WHERE clause"},
        {"no columns", true, kTable, none, none, nullptr, "no columns specified"},
        {"sizes differ", true, kTable, note, none, nullptr, "column names and values arrays differ in size"},
        {"unknown table", true, "Nothing", note, value, nullptr, "column does not exist, NOTE; --"},
        {"unknown column", true, kTable, List({"Note; --", "Colour"}), List({"x", "red"}), nullptr,
         "column does not exist, COLOUR"},
        {"no match", true, kTable, note, value, &missing, "no record matches the WHERE clause"},
        {"text into an integer", true, kTable, List({"Note; --", "PartNo"}), List({"x", "seven"}), nullptr,
         doesNotFit + Folded("PartNo")},
        {"fraction into an integer", true, kTable, List({"PartNo"}), List({"7.5"}), nullptr,
         doesNotFit + Folded("PartNo")},
        {"integer out of range", true, kTable, List({"PartNo"}), List({"3000000000"}), nullptr,
         doesNotFit + Folded("PartNo")},
        {"text into a double", true, kTable, List({"Weight"}), List({"heavy"}), &first, doesNotFit + Folded("Weight")},
        {"no such day", true, kTable, List({"Made"}), List({"2026-02-30 10:00"}), &first, doesNotFit + Folded("Made")},
        {"time of a date", true, kTable, List({"Shipped"}), List({"2026-02-03 10:00"}), &first,
         doesNotFit + Folded("Shipped")},
        {"read no table", false, "", note, none, &missing, "invalid argument"},
        {"read no clause", false, kTable, note, none, nullptr, "no WHERE clause specified"},
        {"read bad clause", false, kTable, note, none, &empty, "invalid WHERE clause"},
        {"read no columns", false, kTable, none, none, &missing, "no columns specified"},
        {"read no record", false, kTable, note, none, &missing, "invalid output data"},
    };
    for (const Case& c : cases) {
        CStringArray read = List({"stale"});
        const bool done = c.write ? plan.WriteRow(c.table, c.columns, c.values, c.where, error)
                                  : plan.ReadRow(c.table, c.columns, c.where, read, error);
        EXPECT_FALSE(done) << c.name;
        EXPECT_EQ(error.GetString(), c.error) << c.name;
        if (!c.write && !c.table.IsEmpty() && BKWDatabase::IsValidWhereClause(c.where) && c.columns.GetSize()) {
            EXPECT_EQ(read.GetSize(), 0) << c.name;
        }
    }
    // A read is the author's query: what the table lacks, the server refuses in its own words.
    const struct {
        const char* name;
        CString table;
        CStringArray columns;
        const char* named;
    } refusedReads[] = {
        {"read unknown table", "Nothing", note, "nothing"},
        {"read unknown column", kTable, List({"Note; --", "Colour"}), "colour"},
    };
    for (const auto& c : refusedReads) {
        CStringArray read = List({"stale"});
        EXPECT_FALSE(plan.ReadRow(c.table, c.columns, &first, read, error)) << c.name;
        std::string said = error.GetString();
        for (char& letter : said)
            letter = char(std::tolower((unsigned char)letter));
        EXPECT_NE(said.find(c.named), std::string::npos) << c.name << ": " << error.GetString();
        EXPECT_EQ(read.GetSize(), 0) << c.name;
    }
    EXPECT_EQ(Notes(), std::vector<std::string>{"first"});
    EXPECT_EQ(direct->Values(std::string("SELECT Made FROM ") + kQuotedTable), std::vector<std::string>{"(null)"});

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

// What a strict server refuses and SQLite takes: a text longer than its VARCHAR; and what both refuse:
// a table of a schema the data source lacks.
TEST_P(PlanDatabase, AStrictServerRefusesWithItsOwnMessageAndWritesNothing)
{
    const std::string twenty(20, 'c');
    const bool written = plan.WriteRow(kTable, List({"PartNo", "Code"}), List({"3", twenty}), nullptr, error);
    const std::vector<std::string> codes =
        direct->Values(std::string("SELECT Code FROM ") + kQuotedTable + " ORDER BY PartNo");
    if (Strict()) {
        EXPECT_FALSE(written);
        EXPECT_NE(std::string(error.GetString()).find("value too long for type character varying(5)"),
                  std::string::npos)
            << error.GetString();
        EXPECT_EQ(codes, std::vector<std::string>{"A"});
    } else {
        EXPECT_TRUE(written) << error.GetString();
        EXPECT_EQ(codes, (std::vector<std::string>{"A", twenty}));
    }

    // A schema the data source lacks: the statement names the table as written, which the server refuses.
    const CString first = "WHERE PartNo = 1";
    CStringArray read;
    EXPECT_FALSE(plan.ReadRow((std::string("nowhere.") + kQuotedTable).c_str(), List({"Note; --"}), &first, read,
                              error));
    EXPECT_NE(std::string(error.GetString()).find("nowhere"), std::string::npos) << error.GetString();
}

// The columns of a read are the author's: an expression of the table's columns reads as the server
// computes it, a name with a blank stands for its column.
TEST_P(PlanDatabase, AReadTakesTheAuthorsColumnsAsWritten)
{
    const CString first = "WHERE PartNo = 1";
    CStringArray read;
    ASSERT_TRUE(plan.ReadRow(kTable, List({"PartNo+1", "Part Name", "UPPER(Code)"}), &first, read, error))
        << error.GetString();
    EXPECT_EQ(Texts(read), (std::vector<std::string>{"2", "Nut", "A"}));
}

// An update whose clause meets no record: the statement alone runs without an error, and what the
// step was to put went nowhere; the step's write says so and changes nothing.
TEST_P(PlanDatabase, AnUpdateThatMeetsNoRecordIsAFailedWrite)
{
    CDTKDatabase layer;
    ASSERT_TRUE(layer.OpenEx(source->ConnectString().c_str()));
    CDTKParameter text;
    text.value = "lost";
    text.sqlType = odbc::kSqlWVarChar;
    CString said;
    const CString update = CString("UPDATE ") + kQuotedTable + " SET \"Note; --\" = ? WHERE PartNo = 99;";
    EXPECT_TRUE(layer.ExecDirect(update, {text}, said)) << said.GetString();
    layer.Close();
    EXPECT_EQ(Notes(), std::vector<std::string>{"first"}) << "nothing was put";

    const CString missing = "WHERE PartNo = 99";
    EXPECT_FALSE(plan.WriteRow(kTable, List({"Note; --"}), List({"lost"}), &missing, error));
    EXPECT_EQ(error, "no record matches the WHERE clause");
    EXPECT_EQ(Notes(), std::vector<std::string>{"first"});
}

TEST_P(PlanDatabase, ConnectingAgainReplacesTheConnection)
{
    EXPECT_TRUE(plan.IsConnected());
    ScratchFolder otherFolder;
    const TestDataSource other(GetParam(), otherFolder);
    ASSERT_TRUE(other.Available()) << other.Unavailable();
    ASSERT_TRUE(plan.Connect(other.ConnectString().c_str(), error));
    CStringArray tables;
    ASSERT_TRUE(plan.GetTableNames(tables, error));
    EXPECT_EQ(tables.GetSize(), 0);

    EXPECT_FALSE(plan.Connect("", error));
    EXPECT_EQ(error, "invalid argument");
    // The database's refusal: its message and its state, native code and origin.
    EXPECT_FALSE(plan.Connect("Driver=/nonexistent/driver.so", error));
    EXPECT_TRUE(std::regex_match(error.GetString(), std::regex("[^ ].*[^ ] \\(State:[0-9A-Z]{5},Native:-?[0-9]+\\)")))
        << error.GetString();
    EXPECT_FALSE(plan.IsConnected());
    EXPECT_TRUE(BKWDatabase::TestConnection(source->ConnectString().c_str(), error));
    EXPECT_FALSE(BKWDatabase::TestConnection("", error));
    EXPECT_EQ(error, "invalid argument");
}

INSTANTIATE_TEST_SUITE_P(Drivers, PlanDatabase, ::testing::Values(TestDriver::kSQLite, TestDriver::kPostgreSQL),
                         TestDriverParamName);

} // namespace
} // namespace plan_database_test
