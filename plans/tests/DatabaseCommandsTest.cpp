// Plan steps that put a record into an ODBC table and get one back, run against the SQLite ODBC
// driver on a scratch database.
#include "CommandRunFixture.h"
#include "reports/outputs/database/CDTKDatabase.h"
#include "reports/outputs/database/CDTKStatement.h"
#include "plans/editor/DMPEditor.h"
#include "plans/editor/GridStepEditWrapper.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/UserActions.h"
#include "reports/outputs/database/BKWDatabase.h"
#include "reports/outputs/database/DColChooser.h"
#include "reports/outputs/database/DDataSourceChooser.h"
#include "reports/outputs/database/DTableChooser.h"
#include "res/resource.h"

#include <gtest/gtest.h>


#include <cstdlib>
#include <string>
#include <vector>

namespace database_commands_test
{
namespace
{

#ifdef VELTRANE_SQLITE_ODBC_DRIVER
constexpr const char* kDriver = VELTRANE_SQLITE_ODBC_DRIVER;
#else
constexpr const char* kDriver = nullptr;
#endif

// The test's own connection, to set tables up and read what the steps wrote.
class DirectConnection
{
public:
    explicit DirectConnection(const std::string& connect)
    {
        CString error;
        bool canceled = false;
        m_connected = m_database.OpenEx(connect.c_str(), error, canceled);
    }
    bool Connected() const { return m_connected; }

    bool Execute(const std::string& sql)
    {
        CString error;
        return m_database.ExecDirect(sql.c_str(), {}, error);
    }

    // The query's one value, as text.
    std::string Value(const std::string& sql)
    {
        CDTKStatement statement(m_database);
        unsigned char value[4097] = {};
        CDTKBoundColumnList columns(statement.GetHandle());
        columns.Bind<CDTKTextColumn>(1, value, 4096);
        CString error;
        if (!m_database.ExecOnStatement(sql.c_str(), statement, error) ||
            odbc::Fetch(statement.GetHandle()) != odbc::kSuccess)
            return "(none)";
        return reinterpret_cast<const char*>(value);
    }

private:
    CDTKDatabase m_database;
    bool m_connected = false;
};

class DatabaseCommands : public CommandRun
{
protected:
    void SetUp() override
    {
        if (!kDriver)
            GTEST_SKIP() << "the SQLite ODBC driver was not found at configuration";
        connect = std::string("Driver=") + kDriver + ";Database=" + (folder / "parts.db");
        direct = std::make_unique<DirectConnection>(connect);
        ASSERT_TRUE(direct->Connected());
        ASSERT_TRUE(direct->Execute("CREATE TABLE \"Part List\" (PartNo INTEGER, Note TEXT, \"Part Name\" TEXT)"));
        ASSERT_TRUE(direct->Execute("INSERT INTO \"Part List\" VALUES (1, 'first', 'Nut')"));
    }

    // Appends a column argument of the class with a label and a typed value.
    template <class Argument> static void AddColumn(MPStep& step, const char* label, const char* value = "")
    {
        auto* argument = new Argument;
        argument->SetLabel(label);
        argument->SetWrapper(step.GetWrapper());
        argument->SetStep(&step);
        if (*value) {
            ASSERT_TRUE(argument->SetValueText(value)) << label;
        }
        step.AddArgument(argument);
    }

    MPStep& DatabaseStep(MPWrapper& plan, int command, const char* table = "Part List", const char* where = nullptr)
    {
        MPStep& step = AddCommandStep(plan, command);
        SetText(step, 0, connect.c_str());
        SetText(step, 1, table);
        if (where)
            SetText(step, 2, where);
        return step;
    }

    ScratchFolder folder;
    std::string connect;
    std::unique_ptr<DirectConnection> direct;
};

TEST_F(DatabaseCommands, ARecordPutIsGotBackWithEveryCharacterOfItsValues)
{
    const char* note = "a, b 'c'); DROP TABLE \"Part List\"; --";
    MPWrapper& plan = NewCurrentPlan();
    MPStep& put = DatabaseStep(plan, 2181);
    AddColumn<MPIntArguement>(put, "PartNo", "5");
    AddColumn<MPStringArguement>(put, "Note", note);
    AddColumn<MPStringArguement>(put, "Part Name", "Bolt");
    MPStep& get = DatabaseStep(plan, 2182, "Part List", "PartNo = 5");
    AddColumn<MPStringArguement>(get, "Note");
    AddColumn<MPStringArguement>(get, "Part Name");
    AddColumn<MPDoubleArguement>(get, "PartNo");
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    EXPECT_EQ(Status(plan, 1), MPResult::kSuccessful);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 1, 3).m_value, note);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 1, 4).m_value, "Bolt");
    EXPECT_EQ(OwnValue<MPArgReturnDouble>(plan, 1, 5).m_value, 5.0);
    EXPECT_EQ(direct->Value("SELECT group_concat(Note, '|') FROM \"Part List\""), std::string("first|") + note);
}

TEST_F(DatabaseCommands, AConditionArgumentInAnyCaseMakesThePutAnUpdate)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& prefixed = DatabaseStep(plan, 2181);
    AddColumn<MPStringArguement>(prefixed, "Note", "changed");
    AddColumn<MPStringArguement>(prefixed, "where", "where PartNo = 1");
    MPStep& bare = DatabaseStep(plan, 2181);
    AddColumn<MPStringArguement>(bare, "WHERE", "PartNo = 1");
    AddColumn<MPStringArguement>(bare, "Part Name", "Washer");
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    EXPECT_EQ(Status(plan, 1), MPResult::kSuccessful);
    EXPECT_EQ(direct->Value("SELECT group_concat(Note || '/' || \"Part Name\", '|') FROM \"Part List\""),
              "changed/Washer");
}

TEST_F(DatabaseCommands, FailuresNameTheirCauseAndWriteNothing)
{
    struct Case {
        int command;
        std::vector<std::pair<const char*, const char*>> columns; // label, value
        const char* where;
        const char* message;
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
        {2182, {{"Note", ""}}, "PartNo = 99", "Unable to get the record from the database (invalid output data)"},
        {2181, {{"Note", "x"}}, nullptr, "Unable to connect to the database (", true},
    };
    for (const Case& c : cases) {
        MPWrapper& plan = NewCurrentPlan();
        MPStep& step = DatabaseStep(plan, c.command, "Part List", c.where);
        if (c.connectionRefused)
            SetText(step, 0, "Driver=/nonexistent/driver.so;Database=/nonexistent/x.db");
        for (const auto& [label, value] : c.columns)
            AddColumn<MPStringArguement>(step, label, value);
        ASSERT_TRUE(RunPlan(plan));
        EXPECT_EQ(Status(plan, 0), MPResult::kFailure) << c.message;
        const std::vector<std::string> errors = Log(150);
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.back().rfind(c.message, 0), 0u) << errors.back();
        if (c.command == 2182 && !c.columns.empty()) {
            EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 0, 3).m_value, "");
        }
        plan.Finish();
    }
    EXPECT_EQ(direct->Value("SELECT group_concat(Note, '|') FROM \"Part List\""), "first");
}

// The step editor on a new plan with one database step of the command, its connection string and
// table typed in.
class DatabasePickers : public DatabaseCommands
{
protected:
    void TearDown() override
    {
        if (editor && editor->IsModified())
            ui.AnswerMessageBox(IDNO, "save the MP before exiting");
        if (editor)
            editor->SendMessage(WM_COMMAND, IDCANCEL);
        platform::EventLoop::Get().PumpWaiting();
    }

    MPStep& OpenStep(int command, const char* table)
    {
        auto* plan = new MPWrapper;
        EXPECT_TRUE(plan->OpenEditor());
        editor = plan->GetEditor();
        int node = -1;
        EXPECT_TRUE(editor->GetPlan().FindCommandById(command, node));
        EXPECT_TRUE(editor->InsertCatalogStep(0, node));
        grid().SetArgumentValueText(0, connect.c_str());
        grid().SetArgumentValueText(1, table);
        return *editor->GetPlan().GetStepAt(editor->GetSelectedStep());
    }
    GridStepEditWrapper& grid() { return editor->GetStepEditor(); }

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
    ui.AnswerModal<DColChooser>([](DColChooser& dialog) {
        EXPECT_EQ(dialog.m_strTableName, "Part List");
        EXPECT_EQ(dialog.m_columnNames.GetSize(), 3);
        Pick(dialog, "no", 1);
    });
    grid().OnButtonClicked(5);
    ui.AnswerModal<DColChooser>([](DColChooser& dialog) { Pick(dialog, "", 0); });
    grid().OnButtonClicked(5);
    ui.AnswerModal<DColChooser>([](DColChooser& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    grid().OnButtonClicked(5);
    ASSERT_EQ(step.GetArgumentCount(), 5);
    EXPECT_EQ(step.GetArgumentAt(3)->GetLabel(), "Note");
    EXPECT_NE(dynamic_cast<MPStringArguement*>(step.GetArgumentAt(3)), nullptr);
    EXPECT_EQ(step.GetArgumentAt(4)->GetLabel(), "PartNo");
    EXPECT_NE(dynamic_cast<MPIntArguement*>(step.GetArgumentAt(4)), nullptr);
}

TEST_F(DatabasePickers, TheColumnPickerTellsWhatIsMissing)
{
    MPStep& step = OpenStep(2181, "");
    ui.AnswerMessageBox(IDOK, "Please provide a table name before attempting to add columns using the column picker.");
    grid().OnButtonClicked(5);
    grid().SetArgumentValueText(1, "No Such Table");
    grid().SetArgumentValueText(0, "Driver=/nonexistent/driver.so");
    ui.AnswerMessageBox(IDOK, "Unable to connect to the database\n\n");
    grid().OnButtonClicked(5);
    grid().SetArgumentValueText(0, "");
    ui.AnswerMessageBox(IDOK, "Please provide a connection string before attempting");
    grid().OnButtonClicked(5);
    EXPECT_EQ(step.GetArgumentCount(), 2);
}

TEST_F(DatabasePickers, BrowsingForATableOffersTheDatabasesTables)
{
    ASSERT_TRUE(direct->Execute("CREATE TABLE Other (Id INTEGER)"));
    MPStep& step = OpenStep(2181, "Part List");
    ASSERT_TRUE(grid().SetArgumentMode(1, "Browse"));
    ui.AnswerModal<DTableChooser>([](DTableChooser& dialog) {
        EXPECT_EQ(dialog.m_tableNames.GetSize(), 2);
        platform::UserActions::Type(dialog, IDC_TABLE_CHOOSER_FILTER, "OTH");
        platform::UserActions::Select(dialog, IDC_TABLE_CHOOSER_LIST, 0);
        platform::UserActions::Click(dialog, IDOK);
    });
    grid().EditArgument(1);
    EXPECT_EQ(step.GetArgumentAt(1)->GetValueText(), "Other");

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
        const char* before = std::getenv("ODBCINI");
        m_had = before != nullptr;
        m_before = before ? before : "";
        setenv("ODBCINI", file.c_str(), 1);
    }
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
    ScratchFolder::Write(ini, std::string("[Parts Data]\nDescription=scratch parts\nDriver=") + kDriver +
                                  "\nDatabase=" + (folder / "parts.db") + "\n");
    UserDataSources sources(ini);
    MPStep& step = OpenStep(2181, "Part List");
    ASSERT_TRUE(grid().SetArgumentMode(0, "Browse"));
    ui.AnswerModal<DDataSourceChooser>([](DDataSourceChooser& dialog) {
        // The driver manager describes a user data source by its driver.
        INT_PTR line = 0;
        while (line < dialog.m_names.GetSize() && dialog.m_names[line] != "Parts Data")
            ++line;
        ASSERT_LT(line, dialog.m_names.GetSize());
        EXPECT_TRUE(platform::UserActions::SelectText(dialog, IDC_DATA_SOURCE_LIST,
                                                      "Parts Data (" + dialog.m_descriptions[line] + ")"));
        platform::UserActions::Click(dialog, IDOK);
    });
    grid().EditArgument(0);
    const CString chosen = step.GetArgumentAt(0)->GetValueText();
    EXPECT_EQ(chosen.Left(14), "DSN=Parts Data");
    BKWDatabase database;
    CString error;
    ASSERT_TRUE(database.Connect(chosen, error)) << error.GetString();
    CStringArray tables;
    ASSERT_TRUE(database.GetTableNames(tables, error));
    ASSERT_EQ(tables.GetSize(), 1);
    EXPECT_EQ(tables[0], "Part List");

    ui.AnswerModal<DDataSourceChooser>([](DDataSourceChooser& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    ui.AnswerMessageBox(IDOK, "No connection string selected\n\nuser canceled");
    grid().EditArgument(0);
    EXPECT_EQ(step.GetArgumentAt(0)->GetValueText(), chosen);
}

} // namespace
} // namespace database_commands_test
