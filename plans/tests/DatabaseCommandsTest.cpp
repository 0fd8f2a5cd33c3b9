// Plan steps that put a record into an ODBC table and get one back, run alike against the SQLite ODBC
// driver on a scratch database and against a private PostgreSQL server.
#include "CommandRunFixture.h"
#include "plans/editor/DMPEditor.h"
#include "plans/editor/GridStepEditWrapper.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/UserActions.h"
#include "reports/outputs/database/BKWDatabase.h"
#include "reports/outputs/database/DColChooser.h"
#include "reports/outputs/database/DDataSourceChooser.h"
#include "reports/outputs/database/DTableChooser.h"
#include "res/resource.h"
#include "testsupport/app/TestDataSources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace database_commands_test
{
namespace
{

// Runs the commands 2181, which puts a record, and 2182, which gets one, on a freshly created
// table, and works the editor's dialogs for choosing columns, tables and data sources.
// DatabaseSteps opens the database and keeps its connection string for the steps, plus a direct
// connection by which tests read the table without going through a plan. Open has to run before
// anything else uses these. The command tests run once per driver, the dialog tests on SQLite
// only.
const char* const kDriver = SQLiteOdbcDriver();

// A plan run on a fresh database of the driver holding the table "Part List" with one record.
class DatabaseSteps : public CommandRun
{
protected:
    // A failed assertion here returns from Open alone, but GoogleTest skips the test body after a
    // fatal failure during SetUp, so no test goes on without a connection.
    void Open(TestDriver driver)
    {
        source = std::make_unique<TestDataSource>(driver, folder);
        REQUIRE_TEST_DATA_SOURCE(*source);
        connect = source->ConnectString();
        direct = std::make_unique<TestDatabaseConnection>(connect);
        ASSERT_TRUE(direct->Connected());
        // PostgreSQL folds the unquoted names to lower case while SQLite keeps them as written.
        // The quoted "Part List" and "Part Name" keep their space and case in both.
        ASSERT_TRUE(direct->Execute("CREATE TABLE \"Part List\" (PartNo INTEGER, Note TEXT, \"Part Name\" TEXT,"
                                    " Weight DOUBLE PRECISION, Code VARCHAR(5))"));
        // The weight of 0.1 is no whole number, so reading it into an integer argument has to
        // fail.
        ASSERT_TRUE(direct->Execute("INSERT INTO \"Part List\" VALUES (1, 'first', 'Nut', 0.1, 'A')"));
    }

    // Appends a column argument of the class with a label and a typed value.
    template <class Argument> static void AddColumn(MPStep& step, const char* label, const char* value = "")
    {
        // The label is the column's name and the argument's class decides the type in which the
        // value is sent or received.
        auto* argument = new Argument;
        argument->SetLabel(label);
        argument->SetWrapper(step.GetWrapper());
        argument->SetStep(&step);
        // An empty value leaves the argument as it was constructed, which suits the columns of a
        // get.
        if (*value) {
            // A fatal assertion needs a function that returns nothing. If the value is refused,
            // the argument is not added to the step, though the calling test carries on.
            ASSERT_TRUE(argument->SetValueText(value)) << label;
        }
        step.AddArgument(argument);
    }

    // Columns are added behind the fixed arguments. A put has two of these, connection and table,
    // so its columns begin at index 2; a get also has a condition, so its columns begin at 3.
    MPStep& DatabaseStep(MPWrapper& plan, int command, const char* table = "Part List", const char* where = nullptr)
    {
        MPStep& step = AddCommandStep(plan, command);
        SetText(step, 0, connect.c_str());
        SetText(step, 1, table);
        if (where)
            SetText(step, 2, where);
        return step;
    }

    // Sorting by PartNo fixes the order of the rows, which SQL otherwise leaves open.
    std::vector<std::string> Notes() { return direct->Values("SELECT Note FROM \"Part List\" ORDER BY PartNo"); }

    // Members are destroyed in reverse order: first the direct connection, then the data source,
    // and last the folder that the data source was given. Keep this order of declaration.
    ScratchFolder folder;
    std::unique_ptr<TestDataSource> source;
    std::string connect;
    std::unique_ptr<TestDatabaseConnection> direct;
};

class DatabaseCommands : public DatabaseSteps, public ::testing::WithParamInterface<TestDriver>
{
protected:
    void SetUp() override { Open(GetParam()); }
    bool Strict() const { return GetParam() == TestDriver::kPostgreSQL; }
};

TEST_P(DatabaseCommands, ARecordPutIsGotBackWithEveryCharacterOfItsValues)
{
    // The quote, bracket, semicolon and comment marks would end an SQL literal and start a new
    // statement. The text comes back unchanged only if it travels as data.
    const char* note = "a, b 'c'); DROP TABLE \"Part List\"; --";
    MPWrapper& plan = NewCurrentPlan();
    MPStep& put = DatabaseStep(plan, 2181);
    AddColumn<MPDoubleArguement>(put, "PartNo", "5");
    AddColumn<MPStringArguement>(put, "Note", note);
    AddColumn<MPStringArguement>(put, "Part Name", "Bolt");
    // The get runs after the put in the same plan, and its condition picks the new record and not
    // the one the fixture inserted.
    MPStep& get = DatabaseStep(plan, 2182, "Part List", "PartNo = 5");
    AddColumn<MPStringArguement>(get, "Note");
    AddColumn<MPStringArguement>(get, "Part Name");
    AddColumn<MPDoubleArguement>(get, "PartNo");
    // This is a second argument for the same column, in other letter case and of another type.
    // Both are filled, one with 5.0 and the other with 5.
    AddColumn<MPIntArguement>(get, "partno");
    ASSERT_TRUE(RunPlan(plan));

    // The streamed part is evaluated only when the check fails, so back() is not called on a log
    // that a successful run left empty.
    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful) << Log(150).back();
    EXPECT_EQ(Status(plan, 1), MPResult::kSuccessful) << Log(150).back();
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 1, 3).m_value, note);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 1, 4).m_value, "Bolt");
    EXPECT_EQ(OwnValue<MPArgReturnDouble>(plan, 1, 5).m_value, 5.0);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 1, 6).m_value, 5);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"first", note}));
    // The double argument's whole number went into the integer column as a number.
    EXPECT_EQ(direct->Values("SELECT PartNo * 2 FROM \"Part List\" WHERE Note = 'first' OR PartNo = 5"),
              (std::vector<std::string>{"2", "10"}));
}

TEST_P(DatabaseCommands, AConditionArgumentInAnyCaseMakesThePutAnUpdate)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& prefixed = DatabaseStep(plan, 2181);
    AddColumn<MPStringArguement>(prefixed, "Note", "changed");
    // The condition may bring its own "where", and the label is matched in any case. The second
    // step gives the bare condition under "WHERE".
    AddColumn<MPStringArguement>(prefixed, "where", "where PartNo = 1");
    MPStep& bare = DatabaseStep(plan, 2181);
    // The condition comes before the column here and after it in the first step, so its place
    // among the arguments does not matter.
    AddColumn<MPStringArguement>(bare, "WHERE", "PartNo = 1");
    AddColumn<MPStringArguement>(bare, "Part Name", "Washer");
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    EXPECT_EQ(Status(plan, 1), MPResult::kSuccessful);
    // A single row holding both changes shows that the two steps updated the same record and
    // inserted none.
    EXPECT_EQ(direct->Values("SELECT Note || '/' || \"Part Name\" FROM \"Part List\""),
              std::vector<std::string>{"changed/Washer"});
}

TEST_P(DatabaseCommands, FailuresNameTheirCauseAndWriteNothing)
{
    // A value that does not fit is reported with the column name as the database spells it, and
    // PostgreSQL has folded that name to lower case.
    const std::string partNo = Strict() ? "partno" : "PartNo";
    // The members with defaults come last so that a row can leave them out.
    struct Case {
        int command;
        std::vector<std::pair<const char*, const char*>> columns; // label, value
        const char* where;
        // Only the beginning of the logged text is compared. Messages that end in "(" are followed
        // by the driver's or server's own wording, which differs between the two.
        std::string message;
        // No table "Parts" is created. A put on it is reported as a column that does not exist,
        // whereas a get passes on the server's own refusal.
        const char* table = "Part List";
        // Makes the columns integer arguments that start at -4, a value the table does not hold,
        // so one that was overwritten can be told from one left alone.
        bool integerColumns = false;
        bool connectionRefused = false;
    } cases[] = {
        {2181, {}, nullptr, "No columns specified"},
        {2182, {}, "PartNo = 1", "No columns specified"},
        {2181, {{"WHERE", "PartNo = 1"}}, nullptr, "Unable to put the record to the database (no columns specified)"},
        {2181,
         {{"Note", "x"}, {"Colour", "red"}},
         nullptr,
         "Unable to put the record to the database (column does not exist, COLOUR)"},
        {2181,
         {{"Note", "x"}, {"WHERE", "PartNo = 99"}},
         nullptr,
         "Unable to put the record to the database (no record matches the WHERE clause)"},
        {2181, {{"Note", "x"}}, nullptr, "Unable to put the record to the database (column does not exist, NOTE)",
         "Parts"},
        {2181,
         {{"Note", "x"}, {"PartNo", "7.5"}},
         nullptr,
         "Unable to put the record to the database (value does not fit the column, " + partNo + ")"},
        {2182, {{"Note", ""}}, "PartNo = 99", "Unable to get the record from the database (invalid output data)"},
        // What a read's query names and the table lacks, the server refuses in its own words.
        {2182, {{"Note", ""}, {"Colour", ""}}, "PartNo = 1", "Unable to get the record from the database ("},
        {2182, {{"Note", ""}}, "PartNo = 1", "Unable to get the record from the database (", "Parts"},
        {2182,
         {{"PartNo", ""}, {"Weight", ""}},
         "PartNo = 1",
         "Unable to get the record from the database (value does not fit the argument, Weight)",
         "Part List",
         true},
        {2182,
         {{"PartNo", ""}, {"Note", ""}},
         "PartNo = 1",
         "Unable to get the record from the database (value does not fit the argument, Note)",
         "Part List",
         true},
        {2181, {{"Note", "x"}}, nullptr, "Unable to connect to the database (", "Part List", false, true},
    };
    // Every case has a plan of its own but all share one table, so the check after the loop covers
    // whatever any of them wrote.
    for (const Case& c : cases) {
        MPWrapper& plan = NewCurrentPlan();
        MPStep& step = DatabaseStep(plan, c.command, c.table, c.where);
        // Replaces the working connection string that DatabaseStep has just entered.
        if (c.connectionRefused)
            SetText(step, 0, "Driver=/nonexistent/driver.so;Database=/nonexistent/x.db");
        for (const auto& [label, value] : c.columns) {
            if (c.integerColumns)
                AddColumn<MPIntArguement>(step, label, "-4");
            else
                AddColumn<MPStringArguement>(step, label, value);
        }
        // A failing step does not make the run return false; the step's status carries the
        // failure.
        ASSERT_TRUE(RunPlan(plan));
        EXPECT_EQ(Status(plan, 0), MPResult::kFailure) << c.message;
        const std::vector<std::string> errors = Log(150);
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.back().rfind(c.message, 0), 0u) << errors.back();
        // A failed get gives none of its arguments a value.
        if (c.command == 2182 && !c.columns.empty()) {
            if (c.integerColumns) {
                // PartNo is 1 and would fit its argument, but the second column does not fit. The
                // first still holds -4, so no value is handed over until every column has proved
                // to fit.
                EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 0, 3).m_value, -4) << c.message;
            } else {
                EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 0, 3).m_value, "") << c.message;
            }
        }
        plan.Finish();
    }
    // None of the failing puts left a row behind, not even those where the column Note was valid
    // and only another argument was wrong.
    EXPECT_EQ(Notes(), std::vector<std::string>{"first"});
}

// A strict server refuses what SQLite stores: the step fails with the server's message.
TEST_P(DatabaseCommands, AStrictServerRefusesAValueLongerThanItsColumn)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& put = DatabaseStep(plan, 2181);
    AddColumn<MPIntArguement>(put, "PartNo", "2");
    // The text is 20 characters long and the column is declared for 5. SQLite does not enforce a
    // declared length, PostgreSQL does.
    AddColumn<MPStringArguement>(put, "Code", "twenty characters...");
    ASSERT_TRUE(RunPlan(plan));
    const std::vector<std::string> codes = direct->Values("SELECT Code FROM \"Part List\" ORDER BY PartNo");
    if (Strict()) {
        EXPECT_EQ(Status(plan, 0), MPResult::kFailure);
        const std::string error = Log(150).back();
        EXPECT_EQ(error.rfind("Unable to put the record to the database (", 0), 0u) << error;
        EXPECT_NE(error.find("value too long for type character varying(5)"), std::string::npos) << error;
        // The refused insert leaves no partial row: PartNo 2 is absent and only the fixture's code
        // remains.
        EXPECT_EQ(codes, std::vector<std::string>{"A"});
    } else {
        EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
        EXPECT_EQ(codes, (std::vector<std::string>{"A", "twenty characters..."}));
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, DatabaseCommands, ::testing::Values(TestDriver::kSQLite, TestDriver::kPostgreSQL),
                         TestDriverParamName);

// The step editor on a new plan with one database step of the command, its connection string and
// table typed in.
class DatabasePickers : public DatabaseSteps
{
protected:
    void SetUp() override { Open(TestDriver::kSQLite); }
    void TearDown() override
    {
        // A modified editor asks about saving as it closes, so the answer has to be in place
        // before the cancel command is sent; SendMessage does not return until that is handled.
        if (editor && editor->IsModified())
            ui.AnswerMessageBox(IDNO, "save the MP before exiting");
        if (editor)
            editor->SendMessage(WM_COMMAND, IDCANCEL);
        // Lets the events left waiting by the closed editor run before the fixture's members are
        // destroyed.
        platform::EventLoop::Get().PumpWaiting();
    }

    MPStep& OpenStep(int command, const char* table)
    {
        auto* plan = new MPWrapper;
        EXPECT_TRUE(plan->OpenEditor());
        editor = plan->GetEditor();
        int node = -1;
        // This function returns a reference, so it cannot use fatal assertions; a failure is
        // recorded and execution continues.
        EXPECT_TRUE(editor->GetPlan().FindCommandById(command, node));
        EXPECT_TRUE(editor->InsertCatalogStep(0, node));
        // The values go in through the grid, as if typed by a user, and land in the step just
        // inserted, which is the selected one returned below.
        grid().SetArgumentValueText(0, connect.c_str());
        grid().SetArgumentValueText(1, table);
        return *editor->GetPlan().GetStepAt(editor->GetSelectedStep());
    }
    GridStepEditWrapper& grid() { return editor->GetStepEditor(); }

    // The line counts within the filtered list, so the filter has to be typed before the selection
    // is made.
    static void Pick(DColChooser& dialog, const char* filter, int line)
    {
        platform::UserActions::Type(dialog, IDC_COL_CHOOSER_FILTER, filter);
        platform::UserActions::Select(dialog, IDC_COL_CHOOSER_LIST, line);
        platform::UserActions::Click(dialog, IDOK);
    }

    DMPEditor* editor = nullptr;
};

TEST_F(DatabasePickers, TheColumnPickerAddsOneArgumentOfTheColumnsKindPerUse)
{
    MPStep& step = OpenStep(2182, "Part List");
    // The dialog is modal and the button call returns only once it has closed, so the answer must
    // be registered before the button is pressed.
    ui.AnswerModal<DColChooser>([](DColChooser& dialog) {
        EXPECT_EQ(dialog.m_strTableName, "Part List");
        EXPECT_EQ(dialog.m_columnNames.GetSize(), 5);
        Pick(dialog, "no", 1);
    });
    grid().OnButtonClicked(GridStepEditWrapper::kButtonRow, 5);
    ui.AnswerModal<DColChooser>([](DColChooser& dialog) { Pick(dialog, "", 0); });
    grid().OnButtonClicked(GridStepEditWrapper::kButtonRow, 5);
    ui.AnswerModal<DColChooser>([](DColChooser& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    grid().OnButtonClicked(GridStepEditWrapper::kButtonRow, 5);
    // The get has three fixed arguments and two picks were confirmed; the cancelled third use adds
    // nothing.
    ASSERT_EQ(step.GetArgumentCount(), 5);
    EXPECT_EQ(step.GetArgumentAt(3)->GetLabel(), "Note");
    // The column's SQL type chooses the argument class: TEXT gives a string argument and, below,
    // INTEGER gives an integer one.
    EXPECT_NE(dynamic_cast<MPStringArguement*>(step.GetArgumentAt(3)), nullptr);
    EXPECT_EQ(step.GetArgumentAt(4)->GetLabel(), "PartNo");
    EXPECT_NE(dynamic_cast<MPIntArguement*>(step.GetArgumentAt(4)), nullptr);
}

TEST_F(DatabasePickers, TheColumnPickerTellsWhatIsMissing)
{
    MPStep& step = OpenStep(2181, "");
    // The connection string is valid at this point, so the missing table name is the only thing to
    // complain about.
    ui.AnswerMessageBox(IDOK, "Please provide a table name before attempting to add columns using the column picker.");
    grid().OnButtonClicked(GridStepEditWrapper::kButtonRow, 5);
    grid().SetArgumentValueText(1, "No Such Table");
    // With a table name present the picker gets as far as connecting, and it reports the failed
    // connection before the unknown table can matter.
    grid().SetArgumentValueText(0, "Driver=/nonexistent/driver.so");
    ui.AnswerMessageBox(IDOK, "Unable to connect to the database\n\n");
    grid().OnButtonClicked(GridStepEditWrapper::kButtonRow, 5);
    grid().SetArgumentValueText(0, "");
    ui.AnswerMessageBox(IDOK, "Please provide a connection string before attempting");
    grid().OnButtonClicked(GridStepEditWrapper::kButtonRow, 5);
    // The step still has just its connection and table: no failed attempt added a column.
    EXPECT_EQ(step.GetArgumentCount(), 2);
}

TEST_F(DatabasePickers, BrowsingForATableOffersTheDatabasesTables)
{
    ASSERT_TRUE(direct->Execute("CREATE TABLE Other (Id INTEGER)"));
    MPStep& step = OpenStep(2181, "Part List");
    // In this mode, editing the argument opens the table chooser.
    ASSERT_TRUE(grid().SetArgumentMode(1, "Browse"));
    ui.AnswerModal<DTableChooser>([](DTableChooser& dialog) {
        EXPECT_EQ(dialog.m_tableNames.GetSize(), 2);
        // The filter ignores case, so "OTH" leaves "Other" as the only line, at index 0.
        platform::UserActions::Type(dialog, IDC_TABLE_CHOOSER_FILTER, "OTH");
        platform::UserActions::Select(dialog, IDC_TABLE_CHOOSER_LIST, 0);
        platform::UserActions::Click(dialog, IDOK);
    });
    grid().EditArgument(1);
    EXPECT_EQ(step.GetArgumentAt(1)->GetValueText(), "Other");

    // Without a connection string a message appears in place of the dialog, and the table chosen
    // earlier stays.
    grid().SetArgumentValueText(0, "");
    ui.AnswerMessageBox(IDOK, "You must provide a connection string before browsing for table names");
    grid().EditArgument(1);
    EXPECT_EQ(step.GetArgumentAt(1)->GetValueText(), "Other");
}

// The user data sources of the driver manager come from the file while it lives.
class UserDataSources
{
public:
    explicit UserDataSources(const std::string& file)
    {
        // The old value is copied into a string before setenv, since changing the environment may
        // invalidate the pointer from getenv. m_had tells a variable that was unset from one that
        // was empty.
        const char* before = std::getenv("ODBCINI");
        m_had = before != nullptr;
        m_before = before ? before : "";
        setenv("ODBCINI", file.c_str(), 1);
    }
    // Runs on every way out of the test, a failed assertion included, so later tests see the
    // environment as it was.
    ~UserDataSources()
    {
        if (m_had)
            setenv("ODBCINI", m_before.c_str(), 1);
        else
            unsetenv("ODBCINI");
    }

private:
    bool m_had = false;
    std::string m_before;
};

TEST_F(DatabasePickers, BrowsingForAConnectionStringOffersTheMachinesDataSources)
{
    const std::string ini = folder / "odbc.ini";
    // The section name is the data source's name, and its entry points at the fixture's scratch
    // database.
    ScratchFolder::Write(ini, std::string("[Parts Data]\nDescription=scratch parts\nDriver=") + kDriver +
                                  "\nDatabase=" + (folder / "test.db") + "\n");
    // Has to outlive both the browsing and the later connection, because the driver manager looks
    // the name up again when it connects by DSN.
    UserDataSources sources(ini);
    MPStep& step = OpenStep(2181, "Part List");
    ASSERT_TRUE(grid().SetArgumentMode(0, "Browse"));
    ui.AnswerModal<DDataSourceChooser>([](DDataSourceChooser& dialog) {
        // The driver manager describes a user data source by its driver.
        INT_PTR line = 0;
        // The machine may have data sources of its own, so the line is searched for by name.
        // Reaching GetSize means it is missing, which the assertion below catches.
        while (line < dialog.m_names.GetSize() && dialog.m_names[line] != "Parts Data")
            ++line;
        ASSERT_LT(line, dialog.m_names.GetSize());
        EXPECT_TRUE(platform::UserActions::SelectText(dialog, IDC_DATA_SOURCE_LIST,
                                                      "Parts Data (" + dialog.m_descriptions[line] + ")"));
        platform::UserActions::Click(dialog, IDOK);
    });
    grid().EditArgument(0);
    const CString chosen = step.GetArgumentAt(0)->GetValueText();
    // "DSN=" and "Parts Data" make up the 14 characters compared.
    EXPECT_EQ(chosen.Left(14), "DSN=Parts Data");
    BKWDatabase database;
    CString error;
    // Connecting with the chosen string and finding only "Part List" shows that it leads to the
    // fixture's database.
    ASSERT_TRUE(database.Connect(chosen, error)) << error.GetString();
    CStringArray tables;
    ASSERT_TRUE(database.GetTableNames(tables, error));
    ASSERT_EQ(tables.GetSize(), 1);
    EXPECT_EQ(tables[0], "Part List");

    // Cancelling brings up a dialog and then a message, so both answers are queued before the
    // edit. The argument keeps the string chosen before.
    ui.AnswerModal<DDataSourceChooser>([](DDataSourceChooser& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    ui.AnswerMessageBox(IDOK, "No connection string selected\n\nuser canceled");
    grid().EditArgument(0);
    EXPECT_EQ(step.GetArgumentAt(0)->GetValueText(), chosen);
}

} // namespace
} // namespace database_commands_test
