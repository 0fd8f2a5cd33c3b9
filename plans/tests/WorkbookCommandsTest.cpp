// Plan steps that open workbooks on disk and embedded in the job, move the current cell, write and
// read values and plan variables, and save and close; workbooks are made with libxlsxwriter and read
// back as files.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "plans/PlanWorkbooks.h"
#include "plans/variables/MPVariable.h"
#include "reports/outputs/excel/Workbook.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace workbook_commands_test
{
namespace
{

// Fixture for plans built step by step: Open, OnHandle and Address append a step each, and a step
// is later named by its place in the plan, counted from 0. Nothing happens until RunPlan; after
// it, Handle and Record look at what the steps left in memory, while CellText and ExportEmbedded
// look at what was stored.
class WorkbookCommands : public CommandRun
{
protected:
    // An "Open Workbook File" step; "new::" and "::" before the value name an embedded file to make
    // and an existing one.
    static MPStep& Open(MPWrapper& plan, std::string file)
    {
        MPStep& step = AddCommandStep(plan, 7001);
        // rfind with position 0 is a test for a prefix. Just the leading mark is cut, so
        // "new::C::book.xlsx" becomes "C::book.xlsx" and the "::" between collection and file name
        // stays in the value. A plain path matches neither branch and leaves the argument's mode
        // as the new step has it.
        if (file.rfind("new::", 0) == 0) {
            step.GetArgumentAt(0)->SetMode(0, 0, "New Embedded File", nullptr);
            file = file.substr(5);
        } else if (file.rfind("::", 0) == 0) {
            step.GetArgumentAt(0)->SetMode(0, 0, "Existing Embedded File", nullptr);
            file = file.substr(2);
        }
        SetText(step, 0, file.c_str());
        return step;
    }

    // A step of the command on the handle that step opener gave, its further arguments as texts.
    static MPStep& OnHandle(MPWrapper& plan, int command, int opener, std::initializer_list<const char*> texts = {})
    {
        // As the tests below use the commands, 7003 saves and 7004 closes, saving first on "TRUE";
        // 7101, 7102 and 7103 write an integer, a double and a text, and 7201, 7202 and 7203 read
        // them. 7104 writes plan variables to named cells and 7204 reads them back.
        MPStep& step = AddCommandStep(plan, command);
        // The handle is unknown while the plan is being built, so argument 0 refers to argument 1
        // of the opening step, where the run puts it.
        EXPECT_TRUE(step.GetArgumentAt(0)->SetReference(opener, 1));
        int i = 1;
        for (const char* text : texts) {
            MPArguement& argument = *step.GetArgumentAt(i++);
            // A text is tried as a value first and as the name of a choice if that is refused. An
            // empty text leaves its argument untouched but still uses up its place: {"Absolute
            // Position", "", "B", "4"} sets arguments 1, 3 and 4 and skips 2.
            if (*text && !argument.SetValueText(text)) {
                EXPECT_TRUE(argument.SetChoice(text)) << text;
            }
        }
        return step;
    }

    // "Set Workbook Address" with mode, sheet, column, row, move direction, count, name, write mode and
    // auto-move direction.
    static MPStep& Address(MPWrapper& plan, int opener, std::initializer_list<const char*> texts)
    {
        return OnHandle(plan, 7002, opener, texts);
    }

    // Meaningful after RunPlan, since the opening step returns the handle in its argument 1 while
    // it runs.
    static int Handle(MPWrapper& plan, int opener) { return int(OwnValue<MPArgReturnInt>(plan, opener, 1).m_value); }

    // Needs a workbook that is still open: the lookup goes by handle in the document, and a closed
    // handle is no longer found there.
    CTDoc::MPExcelWorkbook& Record(MPWrapper& plan, int opener)
    {
        CTDoc::MPExcelWorkbook* record = document.GetPlanWorkbooks().Find(Handle(plan, opener));
        EXPECT_NE(record, nullptr);
        return *record;
    }

    // The text of a cell ("sheet!cell") of the workbook file.
    static std::string CellText(const std::string& path, const char* at)
    {
        // A separate Workbook object loads the file from disk, so the text is what was saved and
        // not what an open record holds in memory.
        Excel::Workbook workbook;
        CString error, text;
        EXPECT_TRUE(workbook.OpenWorkbook(path.c_str(), error)) << error;
        workbook.SetCursor(Excel::WorkbookAddress(at));
        EXPECT_TRUE(workbook.ReadText(text, error)) << at << ": " << error;
        return text.GetString();
    }

    // The bytes of an embedded file of the active collection, written to a file; empty when missing.
    std::string ExportEmbedded(const char* name)
    {
        // The output has one fixed name, so a later export overwrites an earlier one, and a path
        // returned before then leads to the newer content.
        CollectionEmbeddedFiles& files = document.GetDatabase().GetActiveCollection()->GetEmbeddedFiles();
        EmbeddedFileIndex found;
        if (!files.FindByName(name, found))
            return {};
        const std::vector<BYTE> bytes = files.GetAt(found)->GetContent();
        const std::string path = folder / "exported.xlsx";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    // Gives the "collection::file" form that embedded file arguments take; the caller puts "new::"
    // or "::" in front to choose the mode.
    std::string ActiveEmbedded(const char* name) const
    {
        return std::string(document.GetDatabase().GetActiveCollection()->GetName()) + "::" + name;
    }

    // The plan takes ownership of the variable. A failed ASSERT here leaves this helper but not
    // the test that called it.
    template <class Variable, class Value> void AddVariable(MPWrapper& plan, const char* name, Value value)
    {
        auto variable = std::make_unique<Variable>();
        variable->SetName(name);
        variable->m_value = value;
        ASSERT_TRUE(plan.AddVariable(std::move(variable)));
    }

    // GoogleTest builds a new fixture object for each test, so tests do not share this folder
    // object.
    ScratchFolder folder;
};

// Temporary files go to the folder while this lives.
class TemporaryFolderSetting
{
public:
    // Changes the environment of the whole process, so it has to be in place before the code that
    // creates temporary files runs.
    explicit TemporaryFolderSetting(const std::string& folder)
    {
        // The old value is copied at once, because the pointer from getenv may no longer be valid
        // after setenv.
        if (const char* previous = std::getenv("TMPDIR"))
            m_previous = previous;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolderSetting()
    {
        // An empty m_previous stands for a variable that was not set, so the variable is removed
        // again instead of being left as an empty text.
        if (m_previous.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", m_previous.c_str(), 1);
    }
    // A copy would restore the variable a second time, and perhaps too early, so copying is ruled
    // out.
    TemporaryFolderSetting(const TemporaryFolderSetting&) = delete;
    TemporaryFolderSetting& operator=(const TemporaryFolderSetting&) = delete;

private:
    std::string m_previous;
};

// Sheet1: A1 "old1", A2 "old2"; B1 7.6, B2 2.5, B3 "abc", B4 empty, B5 12.5, B6 "t", named Count, Width,
// Label, Blank, Fresh and Note.
void WriteNamedWorkbook(const std::string& path)
{
    // libxlsxwriter counts rows and columns from 0, row first: (4, 1) is B5. Row 3 of column 1 is
    // never written, which leaves B4 empty. The file is complete on disk only after
    // workbook_close.
    lxw_workbook* workbook = workbook_new(path.c_str());
    ASSERT_NE(workbook, nullptr);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Sheet1");
    worksheet_write_string(sheet, 0, 0, "old1", nullptr);
    worksheet_write_string(sheet, 1, 0, "old2", nullptr);
    worksheet_write_number(sheet, 0, 1, 7.6, nullptr);
    worksheet_write_number(sheet, 1, 1, 2.5, nullptr);
    worksheet_write_string(sheet, 2, 1, "abc", nullptr);
    worksheet_write_number(sheet, 4, 1, 12.5, nullptr);
    worksheet_write_string(sheet, 5, 1, "t", nullptr);
    // Note spans two cells, B6:B7, while the other names cover one; it lets the tests check that a
    // range stands for its first cell.
    const char* names[][2] = {{"Count", "=Sheet1!$B$1"}, {"Width", "=Sheet1!$B$2"}, {"Label", "=Sheet1!$B$3"},
                              {"Blank", "=Sheet1!$B$4"}, {"Fresh", "=Sheet1!$B$5"}, {"Note", "=Sheet1!$B$6:$B$7"}};
    for (const auto& name : names)
        ASSERT_EQ(workbook_define_name(workbook, name[0], name[1]), LXW_NO_ERROR);
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
}

// Two opens of one path must give one handle with two references. The close in step 3 drops the
// first reference and step 4 can still write; the close in step 6 drops the last, after which the
// handle is refused.
TEST_F(WorkbookCommands, OpensShareAHandleUntilTheLastCloseAndHandlesAreNotReused)
{
    const std::string path = folder / "book.xlsx";
    std::string upper = path;
    // Changing the case of the whole path shows that workbooks are matched without regard to case.
    // The cast matters because toupper is undefined for negative char values.
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    MPWrapper& plan = NewCurrentPlan();
    Open(plan, path);                    // 0: no file there, a new workbook
    Open(plan, upper);                   // 1: the same key
    OnHandle(plan, 7103, 0, {"hello"});  // 2
    OnHandle(plan, 7004, 1, {"TRUE"});   // 3: saves, drops one reference
    OnHandle(plan, 7103, 0, {"second"}); // 4: still open
    OnHandle(plan, 7003, 0);             // 5: saves in place
    OnHandle(plan, 7004, 0, {"FALSE"});  // 6: closes
    OnHandle(plan, 7101, 0, {"3"});      // 7: the handle is gone
    Open(plan, path);                    // 8: opened from the saved file
    // RunPlan returns true even though step 7 fails, and step 8 still runs after it, so the result
    // of a step has to be read from its own status.
    ASSERT_TRUE(RunPlan(plan));

    for (int step : {0, 1, 2, 3, 4, 5, 6, 8})
        EXPECT_EQ(Status(plan, step), MPResult::kSuccessful) << step;
    EXPECT_EQ(Handle(plan, 1), Handle(plan, 0));
    EXPECT_EQ(Status(plan, 7), MPResult::kFailure);
    EXPECT_EQ(Log(150), std::vector<std::string>{"Invalid Workbook Handle Specified"});
    // The next number, and not the old one again: a handle kept from before the last close cannot
    // come to mean another workbook.
    EXPECT_EQ(Handle(plan, 8), Handle(plan, 0) + 1);
    // The saves in steps 3 and 5 put the file on disk, so this open finds it and does not start a
    // new workbook.
    EXPECT_FALSE(Record(plan, 8).isNew);
    // Inserting at A1 with auto-move down: the second write went to A2.
    EXPECT_EQ(CellText(path, "!A1"), "hello");
    EXPECT_EQ(CellText(path, "!A2"), "second");
}

// Runs the cases in one plan, with a workbook record for each, and compares the sheet and cell
// where each record ends up. The workbooks stay open, because a record cannot be looked up after
// its close.
TEST_F(WorkbookCommands, AddressModesMoveTheCurrentCell)
{
    struct Case {
        std::initializer_list<const char*> start; // an absolute position first, or none
        std::initializer_list<const char*> set;
        const char* sheet;
        const char* cell;
    };
    // Moves stop at the sheet's edge: B4 left by 3 gives A4, and B2 up by 5 gives B1. Z right by 1
    // carries over to AA, and a negative count turns the direction round, so D5 down by -2 is D3.
    // A column given as digits sets the sheet but ends at A1. Names are found whatever their case
    // and also set the sheet.
    const Case cases[] = {
        {{}, {"Absolute Position", "", "c", "7"}, "", "C7"},
        {{}, {"Absolute Position", "Data", "12", "3"}, "Data", "A1"},
        {{"Absolute Position", "", "Z", "4"}, {"Relative Move", "", "", "", "Right", "1"}, "", "AA4"},
        {{"Absolute Position", "", "B", "4"}, {"Relative Move", "", "", "", "Left", "3"}, "", "A4"},
        {{"Absolute Position", "", "B", "2"}, {"Relative Move", "", "", "", "Up", "5"}, "", "B1"},
        {{"Absolute Position", "", "B", "2"}, {"Relative Move", "", "", "", "Down", "0"}, "", "B2"},
        {{"Absolute Position", "", "D", "5"}, {"Relative Move", "", "", "", "Down", "-2"}, "", "D3"},
        {{"Absolute Position", "", "D", "5"}, {"No Position Change", "", "A", "1"}, "", "D5"},
        {{}, {"Named Cell/Range in Workbook", "", "", "", "", "", "label"}, "Sheet1", "B3"},
        {{}, {"Named Cell/Range in Workbook", "", "", "", "", "", "Note"}, "Sheet1", "B6"},
    };
    WriteNamedWorkbook(folder / "named.xlsx");
    MPWrapper& plan = NewCurrentPlan();
    std::vector<int> openers;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The step count before adding is the index the Open step is about to get, which OnHandle
        // needs for its reference.
        openers.push_back(plan.GetStepCount());
        // Every case its own key: "./" repeated before the same file.
        std::string file;
        // Opens with the same key would share a record, and with it the current cell, so one case
        // would move the cell of another. The different spellings still lead to the same file on
        // disk.
        for (size_t k = 0; k <= i; ++k)
            file += "./";
        Open(plan, folder / (file + "named.xlsx"));
        // A case with no start list begins at the position a fresh open gives, which is A1.
        if (cases[i].start.size())
            Address(plan, openers.back(), cases[i].start);
        Address(plan, openers.back(), cases[i].set);
    }
    ASSERT_TRUE(RunPlan(plan));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A case owns the steps from its opener up to the opener of the next case.
        for (int step = openers[i]; step < (i + 1 < std::size(cases) ? openers[i + 1] : plan.GetStepCount() - 1);
             ++step)
            EXPECT_EQ(Status(plan, step), MPResult::kSuccessful) << i << " step " << step;
        CTDoc::MPExcelWorkbook& record = Record(plan, openers[i]);
        EXPECT_EQ(record.address.GetSheet(), CString(cases[i].sheet)) << i;
        EXPECT_EQ(record.address.GetCell(), CString(cases[i].cell)) << i;
    }
}

// Each of the three writes puts in a row at the current cell and moves down, so the old content
// ends three rows lower: A1 "old1" is at A4 and B1 7.6 at B4. The reads after that use these
// shifted places.
TEST_F(WorkbookCommands, WritesInsertRowsReadsFollowTheAutoMoveAndMissingThingsFail)
{
    const std::string path = folder / "named.xlsx";
    WriteNamedWorkbook(path);
    MPWrapper& plan = NewCurrentPlan();
    Open(plan, path);                                                                        // 0
    OnHandle(plan, 7101, 0, {"-4"});                                                         // 1: A1
    OnHandle(plan, 7102, 0, {"2.5"});                                                        // 2: A2
    OnHandle(plan, 7103, 0, {"three"});                                                      // 3: A3
    Address(plan, 0, {"Absolute Position", "", "B", "4", "", "", "", "Overwrite", "Right"}); // 4
    OnHandle(plan, 7201, 0);                                                                 // 5: B4, once B1
    OnHandle(plan, 7202, 0);                                                                 // 6: C5
    Address(plan, 0, {"Absolute Position", "", "A", "4", "", "", "", "", "Down"});           // 7
    OnHandle(plan, 7203, 0);                                                                 // 8: A4
    OnHandle(plan, 7203, 0);                                                                 // 9: A5
    Address(plan, 0, {"Absolute Position", "Extra", "C", "2"});                              // 10
    OnHandle(plan, 7103, 0, {"added"});                                                      // 11: adds the sheet
    Address(plan, 0, {"Absolute Position", "Missing", "A", "1"});                            // 12
    OnHandle(plan, 7201, 0);                                                                 // 13: adds the sheet
    Address(plan, 0, {"Named Cell/Range in Workbook", "", "", "", "", "", "NoSuchName"});    // 14
    OnHandle(plan, 7004, 0, {"TRUE"});                                                       // 15
    ASSERT_TRUE(RunPlan(plan));

    for (int step = 0; step <= 15; ++step) {
        // Step 14 asks for a name the workbook does not have. The close in step 15 still runs and
        // saves the cells checked below.
        const LONG expected = step == 14 ? MPResult::kFailure : MPResult::kSuccessful;
        EXPECT_EQ(Status(plan, step), expected) << step;
    }
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to resolve Workbook Name, "}));
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 5, 1).m_value, 8) << "7.6 rounds";
    // Shows that the first read moved right: by now B5 holds the 2.5 that was in B2, so a move
    // down would have read 2.5 here.
    EXPECT_EQ(OwnValue<MPArgReturnDouble>(plan, 6, 1).m_value, 0.0);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 8, 1).m_value, CString("old1"));
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 9, 1).m_value, CString("old2"));
    // The one open had one reference, so a single close removes the record.
    EXPECT_EQ(document.GetPlanWorkbooks().Find(Handle(plan, 0)), nullptr);

    const std::vector<std::pair<const char*, const char*>> cells = {
        {"Sheet1!A1", "-4"},   {"Sheet1!A2", "2.5"}, {"Sheet1!A3", "three"}, {"Sheet1!A4", "old1"},
        {"Sheet1!A5", "old2"}, {"Sheet1!B4", "7.6"}, {"Extra!C2", "added"}};
    for (const auto& [at, text] : cells)
        EXPECT_EQ(CellText(path, at), text) << at;
}

// A number read from a text that is no number fails its step and moves on nowhere; a variable too.
TEST_F(WorkbookCommands, ANumberReadFromATextThatIsNoNumberFailsItsStep)
{
    const std::string path = folder / "named.xlsx";
    WriteNamedWorkbook(path);
    MPWrapper& plan = NewCurrentPlan();
    AddVariable<MPVariableDouble>(plan, "Label", 1.5);
    Open(plan, path);                                                               // 0
    Address(plan, 0, {"Absolute Position", "", "B", "3", "", "", "", "Overwrite"}); // 1: "abc"
    OnHandle(plan, 7202, 0);                                                        // 2
    // Fails for the same cell as step 2. Had the failed read moved down, this one would have met
    // the empty B4 and succeeded with 0.
    OnHandle(plan, 7201, 0);                                                        // 3
    OnHandle(plan, 7204, 0);                                                        // 4: Label into a double
    Address(plan, 0, {"Absolute Position", "", "B", "4", "", "", "", "Overwrite"}); // 5: empty
    OnHandle(plan, 7202, 0);                                                        // 6
    ASSERT_TRUE(RunPlan(plan));
    for (int step : {2, 3, 4})
        EXPECT_EQ(Status(plan, step), MPResult::kFailure) << step;
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to read from workbook, Type mismatch.",
                                                   "Unable to read from workbook, Type mismatch.",
                                                   "Unable to read from workbook, Type mismatch."}));
    double label = 0;
    EXPECT_TRUE(plan.GetDoubleVariable("Label", label));
    EXPECT_EQ(label, 1.5) << "the variable keeps its value";
    EXPECT_EQ(Status(plan, 6), MPResult::kSuccessful) << "an empty cell reads as 0";
    EXPECT_EQ(OwnValue<MPArgReturnDouble>(plan, 6, 1).m_value, 0.0);
}

// An existing variable decides how its cell is read: Count is an integer, so 7.6 arrives as 8. A
// name with no variable gets one that suits the cell's content, a double for Fresh and a string
// for Note.
TEST_F(WorkbookCommands, VariablesGoToAndComeFromTheNamedCells)
{
    const std::string path = folder / "named.xlsx";
    WriteNamedWorkbook(path);
    MPWrapper& plan = NewCurrentPlan();
    AddVariable<MPVariableInteger>(plan, "Count", 0);
    AddVariable<MPVariableDouble>(plan, "Width", 0.0);
    AddVariable<MPVariableString>(plan, "Label", CString("before"));
    Open(plan, path);                                      // 0
    // D9 lies away from the named cells, so the check at the end would show if reading them had
    // moved the current cell.
    Address(plan, 0, {"Absolute Position", "", "D", "9"}); // 1
    OnHandle(plan, 7204, 0);                               // 2
    ASSERT_TRUE(RunPlan(plan));
    for (int step = 0; step <= 2; ++step)
        EXPECT_EQ(Status(plan, step), MPResult::kSuccessful) << step;
    int count = 0;
    double width = 0, fresh = 0;
    CString label, note;
    EXPECT_TRUE(plan.GetIntegerVariable("Count", count));
    EXPECT_EQ(count, 8) << "read as an integer";
    EXPECT_TRUE(plan.GetDoubleVariable("Width", width));
    EXPECT_EQ(width, 2.5);
    EXPECT_TRUE(plan.GetStringVariable("Label", label));
    EXPECT_EQ(label, CString("abc"));
    EXPECT_TRUE(plan.GetDoubleVariable("Fresh", fresh)) << "made for a number";
    EXPECT_EQ(fresh, 12.5);
    EXPECT_TRUE(plan.GetStringVariable("Note", note)) << "made for a text";
    EXPECT_EQ(note, CString("t"));
    MPVariableBase* blank = nullptr;
    EXPECT_FALSE(plan.FindVariable("Blank", blank)) << "an empty cell makes nothing";
    EXPECT_EQ(Record(plan, 0).address.GetCell(), CString("D9"));
}

// Names and variables are matched without regard to case, so "count" fills Count in B1. A variable
// with no such name in the workbook is passed over without failing the step, and Fresh, which has
// no variable, keeps its 12.5.
TEST_F(WorkbookCommands, WriteVariablesFillsMatchingNamesAndKeepsTheCurrentCell)
{
    const std::string path = folder / "named.xlsx";
    WriteNamedWorkbook(path);
    MPWrapper& plan = NewCurrentPlan();
    AddVariable<MPVariableInteger>(plan, "count", 41);
    AddVariable<MPVariableDouble>(plan, "Width", 9.25);
    AddVariable<MPVariableString>(plan, "Label", CString("xyz"));
    AddVariable<MPVariableDouble>(plan, "NotInTheBook", 1.0);
    Open(plan, path);                                                               // 0
    // With Overwrite no rows are put in, so the named cells are still at B1 to B5 when the file is
    // checked.
    Address(plan, 0, {"Absolute Position", "", "E", "3", "", "", "", "Overwrite"}); // 1
    OnHandle(plan, 7104, 0);                                                        // 2
    // Saves without closing, so that both the file and the open record can be examined.
    OnHandle(plan, 7003, 0);                                                        // 3
    ASSERT_TRUE(RunPlan(plan));
    for (int step = 0; step <= 3; ++step)
        EXPECT_EQ(Status(plan, step), MPResult::kSuccessful) << step;
    EXPECT_EQ(Record(plan, 0).address.GetCell(), CString("E3"));
    EXPECT_EQ(CellText(path, "Sheet1!B1"), "41");
    EXPECT_EQ(CellText(path, "Sheet1!B2"), "9.25");
    EXPECT_EQ(CellText(path, "Sheet1!B3"), "xyz");
    EXPECT_EQ(CellText(path, "Sheet1!B5"), "12.5");
}

// An argument list can neither be written to a cell nor filled from one, so a variable of that
// type named Note makes both the write and the read fail.
TEST_F(WorkbookCommands, AVariableOfAnotherKindUnderAWorkbookNameFailsBothWays)
{
    const std::string path = folder / "named.xlsx";
    WriteNamedWorkbook(path);
    MPWrapper& plan = NewCurrentPlan();
    auto list = std::make_unique<MPVariableArgumentList>();
    list->SetName("Note");
    ASSERT_TRUE(plan.AddVariable(std::move(list)));
    Open(plan, path);                                      // 0
    Address(plan, 0, {"Absolute Position", "", "C", "5"}); // 1
    OnHandle(plan, 7104, 0);                               // 2
    OnHandle(plan, 7204, 0);                               // 3
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 2), MPResult::kFailure);
    EXPECT_EQ(Status(plan, 3), MPResult::kFailure);
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unexpected Variable Type", "Unexpected Variable Type"}));
    EXPECT_EQ(Record(plan, 0).address.GetCell(), CString("C5")) << "the current cell is restored after a failure";
}

// Uses three plans: the first makes and saves a workbook, the second closes it with a save, and
// the third changes it and closes without one. The embedded file is looked at after each, and has
// to change after the second alone.
TEST_F(WorkbookCommands, EmbeddedWorkbooksChangeTheJobOnlyOnTheClosingSave)
{
    ScratchFolder temporary;
    // Declared after the folder and so destroyed before it: TMPDIR has its old value back by the
    // time the folder object goes.
    const TemporaryFolderSetting setting(temporary.path());
    const std::string value = ActiveEmbedded("book.xlsx");
    int handle = 0;
    {
        MPWrapper& plan = NewCurrentPlan();
        Open(plan, "new::" + value); // no such embedded file yet
        OnHandle(plan, 7103, 0, {"first"});
        OnHandle(plan, 7003, 0); // the temporary copy only
        ASSERT_TRUE(RunPlan(plan));
        for (int step = 0; step <= 2; ++step)
            EXPECT_EQ(Status(plan, step), MPResult::kSuccessful) << step;
        // The Save step succeeded, yet the job has no such embedded file so far.
        EXPECT_EQ(ExportEmbedded("book.xlsx"), "");
        // Kept as a plain number, since the next plan has no opening step to refer to.
        handle = Handle(plan, 0);
        plan.Finish();
    }
    {
        // A later plan closes the workbook by its handle.
        MPWrapper& plan = NewCurrentPlan();
        // Built without OnHandle, because the handle is given here as a literal text and not as a
        // reference to a step of the same plan.
        MPStep& close = AddCommandStep(plan, 7004);
        SetText(close, 0, std::to_string(handle).c_str());
        SetText(close, 1, "TRUE");
        ASSERT_TRUE(RunPlan(plan));
        EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
        plan.Finish();
    }
    const std::string stored = ExportEmbedded("book.xlsx");
    ASSERT_NE(stored, "");
    EXPECT_EQ(CellText(stored, "!A1"), "first");
    {
        MPWrapper& plan = NewCurrentPlan();
        Open(plan, "::" + value);             // 0: from the job's file
        // Writes at A1 and puts in a row, so if this reached the job, A1 would read "dropped" and
        // "first" would be in A2.
        OnHandle(plan, 7103, 0, {"dropped"}); // 1
        OnHandle(plan, 7003, 0);              // 2
        OnHandle(plan, 7004, 0, {"FALSE"});   // 3
        ASSERT_TRUE(RunPlan(plan));
        for (int step = 0; step <= 3; ++step)
            EXPECT_EQ(Status(plan, step), MPResult::kSuccessful) << step;
        plan.Finish();
    }
    EXPECT_EQ(CellText(ExportEmbedded("book.xlsx"), "!A1"), "first");
    // Both closes, with and without saving, have to remove the temporary copy they worked on.
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path())) << "no temporary copy is left";
}

// Only a Close step ends a workbook: after a new or an opened job its handle still writes, and its
// close saves what both plans wrote.
TEST_F(WorkbookCommands, ANewOrOpenedJobLeavesTheWorkbooksOpen)
{
    const CString job((folder / "job.dov").c_str());
    ASSERT_TRUE(document.OnNewDocument()); // a job with its working frame
    // Saved up front so that the second round has a job file to open.
    ASSERT_TRUE(document.SaveTo(job));
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "new");
        // A path of its own for each round, so the second starts with a new workbook and not with
        // the file of the first.
        const std::string path = folder / (open ? "opened.xlsx" : "new.xlsx");
        MPWrapper& plan = NewCurrentPlan();
        Open(plan, path);
        OnHandle(plan, 7103, 0, {"before"});
        ASSERT_TRUE(RunPlan(plan));
        // Taken out as text before the plan is finished and the job replaced; the later plan knows
        // the workbook by this number alone.
        const std::string handle = std::to_string(Handle(plan, 0));
        plan.Finish();
        ASSERT_TRUE(open ? document.OnOpenDocument(job) : document.OnNewDocument());

        MPWrapper& later = NewCurrentPlan();
        MPStep& write = AddCommandStep(later, 7103);
        SetText(write, 0, handle.c_str());
        SetText(write, 1, "after");
        MPStep& close = AddCommandStep(later, 7004);
        SetText(close, 0, handle.c_str());
        SetText(close, 1, "TRUE");
        ASSERT_TRUE(RunPlan(later));
        EXPECT_EQ(Status(later, 0), MPResult::kSuccessful);
        EXPECT_EQ(Status(later, 1), MPResult::kSuccessful);
        later.Finish();
        EXPECT_EQ(CellText(path, "!A1"), "before");
        // A2 shows that the current cell outlived the change of job too: the second write went on
        // below the first.
        EXPECT_EQ(CellText(path, "!A2"), "after");
    }
}

// A missing file leads to a new workbook, but a file that exists and cannot be read as one must
// fail the step and keep its content.
TEST_F(WorkbookCommands, AFileThatIsNoWorkbookIsNeitherOpenedNorReplaced)
{
    const std::string path = folder / "notes.xlsx";
    ScratchFolder::Write(path, "plain text");
    MPWrapper& plan = NewCurrentPlan();
    Open(plan, path);
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), MPResult::kFailure);
    // An ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(Log(150).size(), 1u);
    EXPECT_EQ(Log(150)[0].rfind("Unable to open workbook, ", 0), 0u) << Log(150)[0];
    std::ifstream kept(path);
    // Reading through istreambuf_iterator keeps spaces and line ends, so the comparison covers the
    // exact content.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "plain text");
}

} // namespace
} // namespace workbook_commands_test
