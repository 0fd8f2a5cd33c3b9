// The plan editor driven as the author drives it: steps added, edited in the step editor, moved,
// copied, deleted, saved and run; the password gate; the argument lists of sub-plan steps.
#include "EditorFixture.h"
#include "controls/common/CSplitterControl.h"
#include "controls/grid/CGridControl.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "document/settings/JobPassword.h"
#include "document/settings/PasswordDialogs.h"
#include "objects/DVectorDlg.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/HashGen.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/EmbeddedMP.h"
#include "plans/MPStepReferenceItem.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPSelectionArguements.h"
#include "plans/editor/DAddArgument.h"
#include "plans/editor/GridStepArgProcessor.h"
#include "plans/editor/DMPDetails.h"
#include "plans/editor/DMPEditor.h"
#include "plans/editor/DMPEditorStepList.h"
#include "plans/editor/DMPFunctionTree.h"
#include "plans/editor/DRefBrowse.h"
#include "plans/editor/DSdkCodeViewer.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiHost.h"
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintDialog.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowList.h"
#include "platform/ui/docking/CExtCmdManager.h"
#include "controls/grid/GridCellControls.h"
#include "platform/ui/docking/CExtPaintManager.h"
#include "platform/ui/docking/CExtMenuControlBar.h"
#include "platform/ui/KeyCodes.h"
#include "res/resource.h"
#include "testsupport/platform/PrintedWords.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace
{

using Cell = GridStepEditWrapper::ValueCell;

class PlanEditor : public EditorRun
{
protected:
    void Select(int index)
    {
        static_cast<CListCtrl*>(editor->GetDlgItem(int(IDC_MPE_STEP_LIST)))->ClickByOperator(index);
        editor->SelectStep();
    }

    std::vector<std::string> Lines() const
    {
        auto* list = static_cast<CListCtrl*>(editor->GetDlgItem(int(IDC_MPE_STEP_LIST)));
        std::vector<std::string> lines;
        for (int i = 0; i < list->GetItemCount(); ++i)
            lines.push_back(list->GetItemText(i, 0).GetString());
        return lines;
    }

    void Command(UINT id) { editor->SendMessage(WM_COMMAND, id); }

    // The step grid's push button of the button row's column.
    CString ButtonCaption(ROWCOL col) { return editor->GetStepGrid().GetValueRowCol(GridStepEditWrapper::kButtonRow, col); }
    bool ButtonEnabled(ROWCOL col)
    {
        const CGXStyle style = editor->GetStepGrid().GetStyleRowCol(GridStepEditWrapper::kButtonRow, col);
        return style.control == CGridControl::kPushButtonCell && !style.readOnly.value_or(false);
    }

    // The argument grid nested in the step grid's cell (4, 1), made active as a click makes it.
    CGridControl& Arguments()
    {
        editor->GetStepGrid().ClickCellByOperator(GridStepEditWrapper::kArgumentGridRow, 1);
        CGridControl* arguments = editor->GetStepEditor().GetArgumentGrid();
        EXPECT_NE(arguments, nullptr);
        return *arguments;
    }

    // Points an argument at another one as the author does: mode "Reference" and the target.
    void Refer(int step, int argument, int targetStep, int targetArgument)
    {
        MPArguement& source = *editor->GetPlan().GetStepAt(step)->GetArgumentAt(argument);
        source.SetMode(0, 0, "Reference", nullptr);
        ASSERT_TRUE(source.SetReference(targetStep, targetArgument));
    }

    ScratchFolder folder;
};

TEST_F(PlanEditor, APlanMadeInTheEditorIsSavedAndRunsFromItsFile)
{
    Open();
    GridStepEditWrapper& grid = editor->GetStepEditor();
    Add(1002);
    EXPECT_FALSE(grid.SetArgumentValueText(0, "forty")); // the host says "Invalid Entry"
    EXPECT_TRUE(grid.SetArgumentValueText(0, "42"));
    EXPECT_EQ(grid.GetRows()[0].value, CString("42"));
    EXPECT_TRUE(editor->GetStepGrid().EditCellByOperator(GridStepEditWrapper::kTitleRow, 2, "Answer"));
    EXPECT_TRUE(editor->GetStepGrid().EditCellByOperator(GridStepEditWrapper::kCommentRow, 2, "the one"));
    platform::EventLoop::Get().PumpWaiting(); // the step list follows the title
    Add(1000);
    grid.SetArgumentValueText(0, "n=");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[0] Answer   <the one>", "[1] Make a String"}));
    EXPECT_TRUE(editor->IsModified());

    const std::string path = folder / "made.mp";
    ui.AnswerFile(CString(path.c_str()));
    Command(IDC_MPE_SAVE);
    EXPECT_FALSE(editor->IsModified());

    ASSERT_TRUE(document.RunMPFile(path.c_str(), 1));
    MPWrapper& run = *app.GetCurrentMP();
    ASSERT_TRUE(RunUntilStopped(run));
    EXPECT_EQ(app.GetLastPlanEnd(), PlanEnd::completed);
    EXPECT_EQ(Log(50),
              (std::vector<std::string>{"MP Step 0: Answer - Successful", "MP Step 1: Make a String - Successful"}));
}

// The plan's own loads and saves name its file in the open editor's title, whoever asks for them.
TEST_F(PlanEditor, LoadsAndSavesOfThePlanNameItsFileInTheEditorsTitle)
{
    Open();
    Add(1002);
    auto title = [&] {
        CString text;
        editor->GetWindowText(text);
        return text;
    };
    MPWrapper& plan = editor->GetPlan();
    const std::string saved = folder / "saved.mp";
    ASSERT_TRUE(plan.SaveToFile(saved.c_str()));
    EXPECT_EQ(title(), CString("MP: ") + saved.c_str());
    const std::string copy = folder / "copy.mp";
    ASSERT_TRUE(plan.SaveToFile(copy.c_str()));
    ASSERT_TRUE(plan.LoadFromFile(saved.c_str()));
    EXPECT_EQ(title(), CString("MP: ") + saved.c_str());
}

TEST_F(PlanEditor, TheEditorsCommandsHaveAProfileNamedAfterThePlanWhileItIsOpen)
{
    DMPEditor& open = Open();
    const CString profile = open.GetPlan().GetFilePath();
    CExtCmdManager& commands = CExtCmdManager::Get();
    EXPECT_EQ(commands.ProfileNameFromWnd(open.m_hWnd), profile);
    const CExtCmdItem* add = commands.CmdGetPtr(profile, IDC_MPE_ADD_STEP);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->m_sMenuText, "&Add");

    open.SendMessage(WM_COMMAND, IDCANCEL);
    editor = nullptr;
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_FALSE(commands.ProfileExists(profile));
}

TEST_F(PlanEditor, ClosingAfterASaveUnderANewNameRemovesTheProfileItOpenedWith)
{
    DMPEditor& open = Open();
    const CString profile = open.GetPlan().GetFilePath();
    Add(1002);
    ui.AnswerFile(CString((folder / "renamed.mp").c_str()));
    Command(IDC_MPE_SAVE);
    ASSERT_NE(open.GetPlan().GetFilePath(), profile);

    open.SendMessage(WM_COMMAND, IDCANCEL);
    editor = nullptr;
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_FALSE(CExtCmdManager::Get().ProfileExists(profile));
}

TEST_F(PlanEditor, ARunFromTheEditorKeepsThePlansFolder)
{
    Open();
    Add(1002);
    ui.AnswerFile(CString((folder / "run.mp").c_str())); // the new plan is saved before it runs
    Command(IDC_MPE_RUN);
    MPWrapper* run = app.GetCurrentMP();
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run, &editor->GetPlan());
    EXPECT_FALSE(editor->GetPlan().GetPlanFolder().IsEmpty());
    EXPECT_EQ(run->GetPlanFolder(), editor->GetPlan().GetPlanFolder());
    ASSERT_TRUE(RunUntilStopped(*run));
}

// The catalogue registers every node with image index 0, so each step shows the list's first image.
TEST_F(PlanEditor, EachStepShowsItsCommandsCatalogueImage)
{
    DMPEditor& window = Open();
    MPWrapper& plan = window.GetPlan();
    Add(2940);
    Add(1002);
    const CImageList* images = plan.GetCatalogImages();
    ASSERT_NE(images, nullptr);
    // Each icon of the catalogue is in the list once.
    std::vector<void*> icons;
    for (int i = 0; i < images->GetImageCount(); ++i)
        icons.push_back(images->GetSource(i)->icon);
    std::sort(icons.begin(), icons.end());
    EXPECT_EQ(std::adjacent_find(icons.begin(), icons.end()), icons.end());
    const auto iconOf = [&](void* icon) { return reinterpret_cast<std::uintptr_t>(icon); };
    EXPECT_NE(std::find_if(icons.begin(), icons.end(), [&](void* icon) { return iconOf(icon) == IDI_MP_COMMAND; }),
              icons.end());
    EXPECT_NE(std::find_if(icons.begin(), icons.end(), [&](void* icon) { return iconOf(icon) == IDI_MP_PROCESS_FLOW; }),
              icons.end());
    for (int id : {2940, 1002, 2900, 123456})
        EXPECT_EQ(plan.GetCommandImageIndex(id), 0) << id;

    auto* list = static_cast<CListCtrl*>(window.GetDlgItem(int(IDC_MPE_STEP_LIST)));
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetImageList(LVSIL_SMALL), images);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(list->GetItemImage(row), 0) << row;
}

TEST_F(PlanEditor, StepsComeFromTheFunctionTreeFilteredByAPattern)
{
    Open();
    Command(IDC_MPE_ADD_STEP);
    DMPFunctionTree* tree = editor->GetFunctionTree();
    ASSERT_NE(tree, nullptr);
    Command(IDC_MPE_ADD_STEP); // one tree per editor
    EXPECT_EQ(editor->GetFunctionTree(), tree);

    int makeInteger = -1;
    int makeString = -1;
    ASSERT_TRUE(editor->GetPlan().FindCommandById(1002, makeInteger));
    ASSERT_TRUE(editor->GetPlan().FindCommandById(1000, makeString));
    tree->Fill("make a int*");
    auto& control = *static_cast<CTreeCtrl*>(tree->GetDlgItem(int(IDC_MPF_TREE)));
    ASSERT_NE(control.GetRootItem(), nullptr);
    EXPECT_EQ(control.GetNextSiblingItem(control.GetRootItem()), nullptr); // one category left
    EXPECT_FALSE(tree->SelectCatalogItem(makeString));                     // filtered out
    ASSERT_TRUE(tree->SelectCatalogItem(makeInteger));
    tree->SendMessage(WM_COMMAND, IDC_MPF_ADD);
    tree->SendMessage(WM_COMMAND, ID_MPF_INSERT_BEFORE);
    tree->Fill("");
    ASSERT_TRUE(tree->SelectCatalogItem(makeString));
    tree->SendMessage(WM_COMMAND, ID_MPF_INSERT_END);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[0] Make a Integer", "[1] Make a Integer", "[2] Make a String"}));
    EXPECT_EQ(editor->GetSelectedStep(), 2);

    control.SelectItem(control.GetRootItem()); // a category inserts nothing
    EXPECT_FALSE(tree->InsertStepAt(0));
    tree->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(editor->GetFunctionTree(), nullptr);
}

TEST_F(PlanEditor, ModesChooseTheValueCellAndOnlyReferenceKeepsAReference)
{
    Open();
    GridStepEditWrapper& grid = editor->GetStepEditor();
    Add(1002);
    Add(1008); // Make a Double From an Integer
    Refer(1, 0, 0, 1);
    MPArguement& input = *editor->GetPlan().GetStepAt(1)->GetArgumentAt(0);
    Select(1);
    EXPECT_EQ(grid.GetRows()[0].mode, CString("Reference"));
    EXPECT_EQ(grid.GetRows()[0].value, CString("Ref {S0 A1}"));
    EXPECT_EQ(grid.GetRows()[0].cell, Cell::editWithButton);

    EXPECT_TRUE(grid.OnModeChosen(0, "Reference")); // chosen again: the reference stays
    EXPECT_TRUE(input.IsReference());
    EXPECT_TRUE(grid.OnModeChosen(0, "Enter Value"));
    EXPECT_FALSE(input.IsReference());
    EXPECT_EQ(grid.GetRows()[0].cell, Cell::edit);
    EXPECT_FALSE(grid.OnModeChosen(7, "Enter Value")); // no such argument

    // A choice argument asks for a drop-down of its choices.
    Add(1802);
    EXPECT_EQ(grid.GetRows()[0].cell, Cell::choice);
    EXPECT_EQ(grid.GetRows()[0].choices.GetSize(), 3);
    EXPECT_TRUE(grid.OnValueChosen(0, "Partial Success"));
    EXPECT_EQ(grid.GetRows()[0].value, CString("Partial Success"));
}

TEST_F(PlanEditor, MovingDeletingAndPastingStepsKeepReferencesPointingAtTheirSteps)
{
    Open();
    Add(1002);
    Add(1008);
    Refer(1, 0, 0, 1);
    Add(1003);
    MPArguement& reader = *editor->GetPlan().GetStepAt(1)->GetArgumentAt(0);

    Select(0);
    Command(IDC_MPE_MOVE_DOWN);
    EXPECT_EQ(editor->GetSelectedStep(), 1);
    EXPECT_EQ(reader.GetReferenceStep(), 1); // its target moved from 0 to 1
    EXPECT_EQ(editor->GetPlan().GetStepAt(0)->m_commandId, 1008);

    // Copy, then paste after the last step: the copy refers to the same target.
    Select(0);
    Command(ID_MPE_COPY_STEP);
    Select(2);
    Command(ID_MPE_PASTE_STEP);
    ASSERT_EQ(editor->GetPlan().GetStepCount(), 4);
    EXPECT_EQ(editor->GetSelectedStep(), 2);
    EXPECT_EQ(editor->GetPlan().GetStepAt(3)->GetArgumentAt(0)->GetReferenceStep(), 1);

    // Deleting the referenced step asks first; No keeps it.
    Select(1);
    ui.AnswerMessageBox(IDNO, "Continue with delete anyway?");
    Command(ID_MPE_DELETE_STEP);
    EXPECT_EQ(editor->GetPlan().GetStepCount(), 4);
    ui.AnswerMessageBox(IDYES, "Continue with delete anyway?");
    Command(ID_MPE_DELETE_STEP);
    EXPECT_EQ(editor->GetPlan().GetStepCount(), 3);
    EXPECT_FALSE(reader.IsReference()); // its target is gone
    EXPECT_EQ(editor->GetPlan().GetStepAt(2)->GetArgumentAt(0)->IsReference(), false);

    // Deleting the last step selects the new last one.
    Select(2);
    Command(ID_MPE_DELETE_STEP);
    EXPECT_EQ(editor->GetSelectedStep(), 1);
}

TEST_F(PlanEditor, CommentAndBreakpointMarksExcludeEachOther)
{
    Open();
    Add(1002);
    Command(ID_MPE_TOGGLE_BREAKPOINT);
    ui.AnswerMessageBox(IDNO, "Cannot set as a comment");
    Command(ID_MPE_TOGGLE_REM);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[0] BRK Make a Integer"}));
    ui.AnswerMessageBox(IDYES, "Cannot set as a comment");
    Command(ID_MPE_TOGGLE_REM);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[0] REM Make a Integer"}));
    Add(8000); // a comment step stays a comment
    Command(ID_MPE_CLEAR_ALL_REM);
    EXPECT_EQ(Lines()[0], "[0] Make a Integer");
    EXPECT_EQ(Lines()[1].substr(0, 8), "[1] <<< ");
}

TEST_F(PlanEditor, CommentAndBreakpointLinesAreColouredAndLongLinesShortenedInTheirTips)
{
    Open();
    Add(1002);
    Add(1002).m_rem = 1;
    Add(1002).m_breakpoint = 1;
    MPStep& longStep = Add(1002);
    longStep.m_title = CString('a', 40) + CString('m', 20) + CString('z', 40);
    editor->FillStepList();
    DMPEditor::StepListFancyList& list = editor->GetStepList();

    struct Look {
        int row;
        COLORREF text;
        bool bold;
    };
    const Look looks[] = {{0, list.GetTextColor(), false},
                          {1, RGB(196, 196, 196), true},
                          {2, RGB(255, 128, 0), true},
                          {3, list.GetTextColor(), false}};
    for (const Look& expected : looks) {
        CListCtrl::CellLook look;
        ASSERT_TRUE(list.GetCellLook(expected.row, 0, look)) << expected.row;
        EXPECT_EQ(look.text, expected.text) << expected.row;
        EXPECT_EQ(look.background, list.GetTextBkColor()) << expected.row;
        EXPECT_EQ(look.bold, expected.bold) << expected.row;
        EXPECT_FALSE(look.italic) << expected.row;
    }

    // Short lines are their own tips; a long one keeps 36 characters each side of " [...] ".
    EXPECT_EQ(list.GetToolTipText(0, 0), CString("[0] Make a Integer"));
    const CString longLine = list.GetItemText(3, 0);
    ASSERT_GT(longLine.GetLength(), 80);
    EXPECT_EQ(list.GetToolTipText(3, 0), longLine.Left(36) + " [...] " + longLine.Right(36));
    EXPECT_EQ(list.GetToolTipText(3, 0).GetLength(), 79);
    const struct {
        int length;
        bool shortened;
    } lengths[] = {{80, false}, {81, true}, {300, true}};
    for (const auto& c : lengths) {
        const CString line = CString('x', 1) + CString('-', c.length - 2) + CString('y', 1);
        const CString tip = DMPEditor::StepListFancyList::ShortenedLine(line);
        EXPECT_EQ(tip, c.shortened ? line.Left(36) + " [...] " + line.Right(36) : line) << c.length;
    }

    // A click shows the clicked step in the step editor; a right click selects its line and shows
    // the step popup for that step.
    list.ClickByOperator(1);
    EXPECT_EQ(editor->GetSelectedStep(), 1);
    EXPECT_EQ(editor->GetStepEditor().GetStep(), editor->GetPlan().GetStepAt(1));
    ui.AnswerMenu(ID_MPE_TOGGLE_BREAKPOINT);
    list.RightClickByOperator(0);
    EXPECT_EQ(editor->GetSelectedStep(), 0);
    EXPECT_EQ(editor->GetStepEditor().GetStep(), editor->GetPlan().GetStepAt(0));
    EXPECT_EQ(Lines()[0], "[0] BRK Make a Integer");
    CListCtrl::CellLook look;
    ASSERT_TRUE(list.GetCellLook(0, 0, look));
    EXPECT_EQ(look.text, RGB(255, 128, 0));
}

TEST_F(PlanEditor, ShowingTheEditorOpensItOnceAndThenRefreshesItsSteps)
{
    auto* plan = new MPWrapper;
    plan->ShowEditor();
    editor = plan->GetEditor();
    ASSERT_NE(editor, nullptr);
    Add(1002);
    ASSERT_EQ(Lines().size(), 1u);

    plan->AddStep(plan->CopyStep(0));
    EXPECT_EQ(Lines().size(), 1u) << "the list shows the steps as they were";
    plan->ShowEditor();
    EXPECT_EQ(plan->GetEditor(), editor) << "no second editor";
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(PlanEditor, ThePasswordIsStoredSaltedAndGatesTheEditor)
{
    Open();
    Add(1002);
    ui.AnswerModal<DSetPassword>([](DSetPassword& dialog) {
        platform::UserActions::Type(dialog, IDC_SET_PASSWORD_ENTRY, "pw");
        platform::UserActions::Type(dialog, IDC_SET_PASSWORD_VERIFY, "pw");
        platform::UserActions::Click(dialog, IDOK);
    });
    ui.AnswerMessageBox(IDYES, "You are applying a password").AnswerMessageBox(IDOK, "protected with the entered");
    Command(ID_MPE_SET_PASSWORD);
    EXPECT_EQ(editor->GetPlan().m_password.Left(6), CString("#PWK1$"));
    const std::string path = folder / "locked.mp";
    ASSERT_TRUE(editor->GetPlan().SaveAs(path.c_str()));

    auto typed = [&](const char* text) {
        ui.AnswerModal<DPassword>([text](DPassword& dialog) {
            platform::UserActions::Type(dialog, IDC_ENTER_PASSWORD_ENTRY, text);
            platform::UserActions::Click(dialog, IDOK);
        });
    };
    // The editor's own load asks in its words and empties the plan on a wrong password.
    CString asked;
    ui.AnswerFile(CString(path.c_str())).AnswerModal<DPassword>([&asked](DPassword& dialog) {
        dialog.GetDlgItemText(IDC_ENTER_PASSWORD_MESSAGE, asked);
        platform::UserActions::Type(dialog, IDC_ENTER_PASSWORD_ENTRY, "PW");
        platform::UserActions::Click(dialog, IDOK);
    });
    ui.AnswerMessageBox(IDOK, "This Measurement Plan can not be edited without the correct password");
    Command(ID_MPE_LOAD);
    ui.VerifyAllAnswersUsed();
    EXPECT_EQ(asked, CString("This Measurement Plan is password-protected"));
    EXPECT_EQ(editor->GetPlan().GetStepCount(), 0);

    auto* locked = new MPWrapper;
    ASSERT_TRUE(locked->LoadFromFile(path.c_str()));
    EXPECT_EQ(JobPasswordRecordIterations(locked->m_password), kJobPasswordIterations);
    typed("wrong");
    ui.AnswerMessageBox(IDOK, "Valid password was not provided.  Unable to proceed.");
    EXPECT_FALSE(locked->OpenEditor()); // and the plan is gone

    // Plans of older programs keep the bare digest or a salted SHA-256 record of it; they open with
    // their password only, and the gate puts the slow record in their place for the next save.
    typed("pw");
    int override = 0;
    const CString digest = AskForPasswordHash("", override);
    const CString olderRecords[] = {
        digest,
        "#PWH1$000102030405060708090a0b0c0d0e0f$d2f7f39139d39cda123c5d4476edce3682ce32fa02da6c9cdfdd760c2167fd65",
    };
    for (const CString& record : olderRecords) {
        SCOPED_TRACE(record.GetString());
        auto* refused = new MPWrapper;
        refused->m_password = record;
        typed("wrong");
        ui.AnswerMessageBox(IDOK, "Valid password was not provided.  Unable to proceed.");
        EXPECT_FALSE(refused->OpenEditor());

        auto* old = new MPWrapper;
        old->m_password = record;
        typed("pw");
        ASSERT_TRUE(old->OpenEditor());
        EXPECT_EQ(JobPasswordRecordIterations(old->m_password), kJobPasswordIterations);
        EXPECT_TRUE(JobPasswordRecordAccepts(old->m_password, digest));
        old->GetEditor()->SendMessage(WM_COMMAND, IDCANCEL);
    }
}

TEST_F(PlanEditor, LoadingAsksForAPasswordOnlyWhenThePlanHasOne)
{
    Open();
    Add(1002);
    const std::string open = folder / "open.mp";
    ASSERT_TRUE(editor->GetPlan().SaveAs(open.c_str()));
    // No prompt: the scripted host fails on one nobody answers.
    ui.AnswerFile(CString(open.c_str()));
    Command(ID_MPE_LOAD);
    ui.VerifyAllAnswersUsed();
    EXPECT_EQ(editor->GetPlan().GetStepCount(), 1);

    // A protected plan and an empty entry: its digest is not the plan's, so the load is aborted with
    // the editor's message in the loaded language.
    editor->GetPlan().SetPasswordDigest(HashGen::Execute("pw"));
    const std::string locked = folder / "locked.mp";
    ASSERT_TRUE(editor->GetPlan().SaveAs(locked.c_str()));
    const std::string language = folder / "language.txt";
    std::ofstream(language) << "This Measurement Plan can not be edited without the correct password\tGesperrt\n";
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    ui.AnswerFile(CString(locked.c_str())).AnswerModal<DPassword>([](DPassword& dialog) {
        platform::UserActions::Click(dialog, IDOK);
    });
    ui.AnswerMessageBox(IDOK, "Gesperrt");
    Command(ID_MPE_LOAD);
    BKWLang.Unload();
    ui.VerifyAllAnswersUsed();
    EXPECT_EQ(editor->GetPlan().GetStepCount(), 0);
}

// The import's group name is an input the author types, which the step then writes back: flagged as a
// result only, its row would have no cell, and no plan made here could name the group to import into.
TEST_F(PlanEditor, TheImportsGroupNameIsTypedInItsRow)
{
    Open();
    MPStep& import = Add(2102);
    GridStepEditWrapper& grid = editor->GetStepEditor();
    ASSERT_EQ(grid.GetRows().size(), 5u);
    EXPECT_EQ(grid.GetRows()[3].label, CString("Group Name"));
    EXPECT_NE(grid.GetRows()[3].cell, Cell::none);

    import.GetArgumentAt(3)->SetResultFlag(1);
    Select(0);
    EXPECT_EQ(grid.GetRows()[3].cell, Cell::none);
    EXPECT_EQ(grid.GetRows()[3].value, CString("Result Only"));
}

TEST_F(PlanEditor, InputsAndReturnsOfSubPlansAreTheAuthorsAndFollowTheSubPlan)
{
    {
        MPWrapper sub;
        AddCommandStep(sub, 1801);
        AddCommandStep(sub, 1802).GetArgumentAt(0)->SetChoice("Success");
        auto* input = new MPIntArguement;
        input->SetLabel("Count");
        sub.GetStepAt(0)->AddArgument(input);
        auto* output = new MPStringArguement;
        output->SetLabel("Verdict");
        sub.GetStepAt(1)->AddArgument(output);
        ASSERT_TRUE(sub.SaveToFile((folder / "sub.mp").c_str()));
    }
    Open();
    editor->GetPlan().SetPlanFolder(folder.path().c_str());
    GridStepEditWrapper& grid = editor->GetStepEditor();

    // Inputs of a Define Subroutine Input Values step are the author's: added through the chooser.
    MPStep& inputs = Add(1801);
    EXPECT_EQ(ButtonCaption(2), CString("Add"));
    EXPECT_FALSE(ButtonEnabled(3));
    ui.AnswerModal<DAddArgument>([](DAddArgument& dialog) {
        dialog.m_type = "Integer";
        dialog.m_descriptor = "Count";
        dialog.EndDialog(IDOK);
    });
    grid.OnButtonClicked(GridStepEditWrapper::kButtonRow, 2);
    ASSERT_EQ(inputs.GetArgumentCount(), 1);
    EXPECT_EQ(inputs.GetArgumentAt(0)->GetLabel(), CString("Count"));
    EXPECT_TRUE(ButtonEnabled(3)); // the new row is current

    // The calling step follows the sub-plan: its inputs, then its returns as result-only rows.
    MPStep& call = Add(1803);
    grid.SetArgumentValueText(0, "./sub.mp");
    EXPECT_TRUE(grid.RefreshSpecialArguments(false));
    ASSERT_EQ(call.GetArgumentCount(), 4);
    EXPECT_EQ(call.GetArgumentAt(2)->GetLabel(), CString("Count"));
    EXPECT_EQ(grid.GetRows()[3].mode, CString("Result Only"));
    EXPECT_EQ(grid.GetRows()[3].cell, Cell::none);
    grid.SetArgumentValueText(2, "12");
    Select(1); // selected again: the typed input stays
    EXPECT_EQ(call.GetArgumentAt(2)->GetValueText(), CString("12"));

    // A sub-plan that cannot be read leaves the path and the share flag only.
    grid.SetArgumentValueText(0, "./missing.mp");
    ui.AnswerMessageBox(IDOK, "Failed to open subroutine file");
    EXPECT_TRUE(grid.RefreshSpecialArguments(true));
    ASSERT_EQ(call.GetArgumentCount(), 2);
    EXPECT_EQ(call.GetArgumentAt(0)->GetValueText(), CString("./missing.mp"));
    EXPECT_EQ(grid.GetRows().size(), 2u);

    // So does a sub-plan that does not end with its returns, after telling why.
    {
        MPWrapper unfinished;
        AddCommandStep(unfinished, 1801);
        ASSERT_TRUE(unfinished.SaveToFile((folder / "unfinished.mp").c_str()));
    }
    grid.SetArgumentValueText(0, "./sub.mp");
    EXPECT_TRUE(grid.RefreshSpecialArguments(false));
    ASSERT_EQ(call.GetArgumentCount(), 4);
    grid.SetArgumentValueText(0, "./unfinished.mp");
    ui.AnswerMessageBox(IDOK, "Last Step of subroutine must be of type 'Define Subroutine Return Values'");
    EXPECT_TRUE(grid.RefreshSpecialArguments(false));
    EXPECT_EQ(call.GetArgumentCount(), 2);
    ui.VerifyAllAnswersUsed();
}

TEST_F(PlanEditor, ProtectedArgumentsStayAndRemovingAReferencedInputAsks)
{
    Open();
    GridStepEditWrapper& grid = editor->GetStepEditor();
    Add(1802);
    grid.SetCurrentArgument(0);
    EXPECT_FALSE(ButtonEnabled(3));
    ui.AnswerMessageBox(IDOK, "Protected argument cannot be removed");
    grid.OnButtonClicked(GridStepEditWrapper::kButtonRow, 3);
    EXPECT_EQ(editor->GetPlan().GetStepAt(0)->GetArgumentCount(), 1);

    Select(0);
    MPStep& inputs = Add(1801); // after the selected step: step 1
    ui.AnswerModal<DAddArgument>([](DAddArgument& dialog) { platform::UserActions::Click(dialog, IDOK); }); // "String"
    grid.OnButtonClicked(GridStepEditWrapper::kButtonRow, 2);
    Add(1000);
    Refer(2, 0, int(inputs.m_stepIndex), 0);
    Select(int(inputs.m_stepIndex));
    grid.SetCurrentArgument(0);
    ui.AnswerMessageBox(IDNO, "Continue with delete anyway?");
    grid.OnButtonClicked(GridStepEditWrapper::kButtonRow, 3);
    EXPECT_EQ(inputs.GetArgumentCount(), 1);
    ui.AnswerMessageBox(IDYES, "Continue with delete anyway?");
    grid.OnButtonClicked(GridStepEditWrapper::kButtonRow, 3);
    EXPECT_EQ(inputs.GetArgumentCount(), 0);
    EXPECT_FALSE(editor->GetPlan().GetStepAt(2)->GetArgumentAt(0)->IsReference());
}

// Each of the processor's operations refuses a missing step at once, asking nothing.
TEST_F(PlanEditor, TheArgumentProcessorRefusesNoStep)
{
    Open();
    GridStepArgProcessor processor(editor->GetStepEditor());
    EXPECT_FALSE(processor.AddArgument(nullptr));
    EXPECT_FALSE(processor.RemoveArgument(nullptr));
    EXPECT_FALSE(processor.EditArgumentDefinition(nullptr));
    EXPECT_FALSE(processor.AddColumnArguments(nullptr));
    EXPECT_FALSE(processor.ConfirmReferenceLoss("Continue?", 0, nullptr));
    EXPECT_FALSE(processor.RefreshSubroutineArguments(nullptr, true));
    EXPECT_FALSE(processor.RefreshReturnArguments(nullptr));
    EXPECT_FALSE(GridStepArgProcessor::LoadVereRivozArguments(nullptr));
}

TEST_F(PlanEditor, RemovingAnArgumentKeepsTheCurrentColumn)
{
    Open();
    GridStepEditWrapper& grid = editor->GetStepEditor();
    MPStep& inputs = Add(1801);
    for (int i = 0; i < 2; ++i) {
        ui.AnswerModal<DAddArgument>([](DAddArgument& dialog) { platform::UserActions::Click(dialog, IDOK); }); // "String"
        grid.OnButtonClicked(GridStepEditWrapper::kButtonRow, 2);
    }
    ASSERT_EQ(inputs.GetArgumentCount(), 2);
    grid.SetCurrentArgument(0, 4); // the mode column
    grid.OnButtonClicked(GridStepEditWrapper::kButtonRow, 3);
    ASSERT_EQ(inputs.GetArgumentCount(), 1);
    EXPECT_EQ(grid.GetCurrentArgument(), 0);
    ROWCOL row = 0, col = 0;
    ASSERT_NE(grid.GetArgumentGrid(), nullptr);
    ASSERT_TRUE(grid.GetArgumentGrid()->GetCurrentCell(row, col));
    EXPECT_EQ(row, GridStepEditWrapper::kFirstArgumentRow);
    EXPECT_EQ(col, ROWCOL(4));
}

TEST_F(PlanEditor, AMessageFontIsTypedInItsCellOrChosenInTheFontDialog)
{
    constexpr ROWCOL fontRow = GridStepEditWrapper::kFirstArgumentRow + 1;
    auto pump = [] { platform::EventLoop::Get().PumpWaiting(); };
    Open();
    MPStep& notice = Add(10);
    CGridControl& grid = Arguments();
    MPArguement& font = *notice.GetArgumentAt(1);
    EXPECT_EQ(grid.GetValueRowCol(fontRow, 5), CString("MS Shell Dlg::8"));
    EXPECT_EQ(grid.GetStyleRowCol(fontRow, 5).control, CGridControl::kEditCell);
    ui.AnswerMessageBox(IDOK, "Invalid Entry");
    EXPECT_FALSE(grid.EditCellByOperator(fontRow, 5, "Arial"));
    EXPECT_TRUE(grid.EditCellByOperator(fontRow, 5, "Arial::12"));
    EXPECT_EQ(font.GetValueText(), CString("Arial::12"));

    EXPECT_TRUE(grid.ChooseCellByOperator(fontRow, 4, "Dialog Entry"));
    pump();
    EXPECT_EQ(grid.GetStyleRowCol(fontRow, 5).control, CGridControl::kHotSpotCell);
    platform::ScriptedUiHost::FontAnswer answer;
    std::strcpy(answer.font.lfFaceName, "Georgia");
    answer.pointSize = 140;
    ui.AnswerFont(answer);
    EXPECT_TRUE(grid.PressCellByOperator(fontRow, 5));
    pump();
    EXPECT_EQ(font.GetValueText(), CString("Georgia::14"));

    // A cell kind of neither state leaves the control and still shows the value anew.
    font.SetValueText("Arial::9");
    editor->GetStepEditor().SetValueCellKind(1, 2);
    EXPECT_EQ(grid.GetStyleRowCol(fontRow, 5).control, CGridControl::kHotSpotCell);
    EXPECT_EQ(grid.GetValueRowCol(fontRow, 5), CString("Arial::9"));
    EXPECT_EQ(editor->GetStepGrid().GetStyleRowCol(GridStepEditWrapper::kArgumentGridRow, 1).draw3dFrame,
              CGXStyle::FrameRaised);
}

// A vector is not typed into its cell: the cell's button opens the vector dialog on a copy of the
// value, which is taken back on OK only.
TEST_F(PlanEditor, AVectorIsEnteredInItsDialogFromTheValueCell)
{
    constexpr ROWCOL vectorRow = GridStepEditWrapper::kFirstArgumentRow + 1;
    auto pump = [] { platform::EventLoop::Get().PumpWaiting(); };
    Open();
    MPStep& construct = Add(2520);
    CGridControl& grid = Arguments(); // "Construct a Point in Working Coordinates": name, vector
    const Vector& value = static_cast<MPArgReturnVector*>(construct.GetArgumentAt(1)->GetOwnValue())->m_value;
    EXPECT_EQ(grid.GetStyleRowCol(vectorRow, 5).control, CGridControl::kHotSpotCell);

    ui.AnswerModal<DVectorDlg>([](DVectorDlg& dialog) {
        EXPECT_EQ(dialog.m_vector, Vector(0, 0, 0));
        platform::UserActions::Type(dialog, IDC_VECTOR_VALUE_X, "1.5");
        platform::UserActions::Type(dialog, IDC_VECTOR_VALUE_Z, "-2");
        platform::UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(grid.PressCellByOperator(vectorRow, 5));
    pump();
    EXPECT_EQ(value, Vector(1.5, 0, -2));

    ui.AnswerModal<DVectorDlg>([](DVectorDlg& dialog) {
        EXPECT_EQ(dialog.m_vector, Vector(1.5, 0, -2));
        platform::UserActions::Type(dialog, IDC_VECTOR_VALUE_Y, "7");
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_TRUE(grid.PressCellByOperator(vectorRow, 5));
    pump();
    EXPECT_EQ(value, Vector(1.5, 0, -2));
}

TEST_F(PlanEditor, TheStepGridIsEditedThroughItsCells)
{
    constexpr ROWCOL first = GridStepEditWrapper::kFirstArgumentRow;
    auto pump = [] { platform::EventLoop::Get().PumpWaiting(); };
    Open();
    CGridControl& steps = editor->GetStepGrid();
    Add(1002);
    CGridControl& grid = Arguments();
    MPArguement& value = *editor->GetPlan().GetStepAt(0)->GetArgumentAt(0);
    EXPECT_EQ(grid.GetRowCount(), first + value.GetStep()->GetArgumentCount() - 1);
    EXPECT_EQ(grid.GetValueRowCol(first, 1), CString("0"));
    EXPECT_EQ(grid.GetValueRowCol(first, 4), CString("Enter Value"));
    EXPECT_EQ(grid.GetStyleRowCol(first, 5).control, CGridControl::kEditCell);
    EXPECT_FALSE(grid.EditCellByOperator(first, 2, "Text")); // the type is not the author's

    // A refused value says so and shows the argument's own value again.
    const CString before = grid.GetValueRowCol(first, 5);
    ui.AnswerMessageBox(IDOK, "Invalid Entry");
    EXPECT_FALSE(grid.EditCellByOperator(first, 5, "forty"));
    EXPECT_EQ(grid.GetValueRowCol(first, 5), before);
    EXPECT_TRUE(grid.EditCellByOperator(first, 5, "42"));
    EXPECT_EQ(value.GetValueText(), CString("42"));

    // Rows 1 and 2 of the step grid are the title and comment, not argument 0's row.
    EXPECT_TRUE(steps.EditCellByOperator(GridStepEditWrapper::kCommentRow, 2, "why"));
    EXPECT_TRUE(steps.EditCellByOperator(GridStepEditWrapper::kTitleRow, 2, "Answer"));
    pump();
    EXPECT_EQ(Lines(), std::vector<std::string>{"[0] Answer   <why>"});
    EXPECT_EQ(value.GetValueText(), CString("42"));

    // The method's drop-down picks the value cell.
    CGridControl& again = Arguments();
    EXPECT_FALSE(again.ChooseCellByOperator(first, 4, "Nonsense"));
    EXPECT_TRUE(again.ChooseCellByOperator(first, 4, "Reference"));
    pump();
    EXPECT_EQ(value.GetMode(), CString("Reference"));
    EXPECT_EQ(again.GetStyleRowCol(first, 5).control, CGridControl::kHotSpotCell);

    // The step's buttons: "Add" of an input step asks for the new argument, which gets its row.
    MPStep& inputs = Add(1801);
    EXPECT_EQ(steps.GetValueRowCol(GridStepEditWrapper::kButtonRow, 2), CString("Add"));
    EXPECT_FALSE(steps.PressCellByOperator(GridStepEditWrapper::kButtonRow, 3)); // "Remove", disabled
    EXPECT_EQ(grid.GetRowCount(), first - 1) << "no arguments: the two title rows";
    ui.AnswerModal<DAddArgument>([](DAddArgument& dialog) {
        dialog.m_type = "Integer";
        dialog.m_descriptor = "Count";
        dialog.EndDialog(IDOK);
    });
    EXPECT_TRUE(steps.PressCellByOperator(GridStepEditWrapper::kButtonRow, 2));
    pump();
    ASSERT_EQ(inputs.GetArgumentCount(), 1);
    EXPECT_EQ(grid.GetRowCount(), first);
    EXPECT_EQ(grid.GetValueRowCol(first, 3), CString("Count"));

    // Remove and Edit follow the argument grid's current row while that grid is active.
    ROWCOL row = 0, col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(row, first) << "the added argument's value is current";
    EXPECT_EQ(col, ROWCOL(5));
    Arguments().ClickCellByOperator(first, 3);
    EXPECT_TRUE(ButtonEnabled(3));
    EXPECT_TRUE(ButtonEnabled(4));
    EXPECT_TRUE(Arguments().GetSelection().empty()) << "a click selects no range";
    steps.ClickCellByOperator(GridStepEditWrapper::kTitleRow, 1);
    EXPECT_TRUE(steps.GetSelection().empty());
    EXPECT_FALSE(ButtonEnabled(3));
    EXPECT_FALSE(ButtonEnabled(4));
}

TEST_F(PlanEditor, TheStepAndArgumentGridsKeepTheirLayoutsInThePersistenceFolder)
{
    app.SetDataDirectories(folder.path().c_str());
    app.EnsureDirectories();
    const std::string persistence = app.GetPersistenceDir().GetString();
    auto steps = [&]() -> CGridControl& { return editor->GetStepGrid(); };
    auto arguments = [&]() -> CGridControl& { return *editor->GetStepEditor().GetArgumentGrid(); };
    Open();
    // The step grid is the editor template's grid control.
    const platform::DialogTemplate* editorTemplate = platform::DialogTemplate::Find(IDD_MP_EDITOR);
    ASSERT_NE(editorTemplate, nullptr);
    const auto& controls = editorTemplate->GetControls();
    const auto gridControl = std::find_if(controls.begin(), controls.end(), [](const platform::ControlTemplate& c) {
        return c.id == int(IDC_MPE_STEP_GRID);
    });
    ASSERT_NE(gridControl, controls.end());
    EXPECT_EQ(gridControl->kind, platform::ControlKind::Custom);
    EXPECT_EQ(gridControl->text, CString("GXWND"));
    EXPECT_EQ(editor->GetDlgItem(int(IDC_MPE_STEP_GRID)), &steps());
    EXPECT_EQ(steps().m_pOwner, editor);
    ASSERT_EQ(editor->GetStepEditor().GetCellGrid(GridStepEditWrapper::kArgumentGridRow, 1), &arguments());
    EXPECT_EQ(editor->GetStepEditor().GetCellGrid(GridStepEditWrapper::kTitleRow, 2), nullptr);
    const int stepWidths[] = {100, 152, 152, 152, 152}, argumentWidths[] = {30, 80, 250, 175, 150};
    for (ROWCOL col = 1; col <= 5; ++col) {
        EXPECT_EQ(steps().GetColWidth(col), stepWidths[col - 1]) << col;
        EXPECT_EQ(arguments().GetColWidth(col), argumentWidths[col - 1]) << col;
    }
    EXPECT_EQ(steps().GetColWidth(0), 0);
    EXPECT_EQ(arguments().GetColWidth(0), 0);
    EXPECT_EQ(steps().GetRowCount(), ROWCOL(17));
    EXPECT_EQ(steps().GetRowHeight(GridStepEditWrapper::kButtonRow), CGXGridCore::kDefaultRowHeight + 8);
    CGXRange block;
    ASSERT_TRUE(steps().GetCoveredCellsRowCol(10, 3, block));
    EXPECT_EQ(block, CGXRange(4, 1, 17, 5)) << "the argument grid's cell covers rows 4 to 17";
    EXPECT_EQ(steps().GetValueRowCol(0, 1), CString("Selected Step"));
    EXPECT_EQ(arguments().GetValueRowCol(0, 1), CString("Arguments"));
    EXPECT_EQ(arguments().GetValueRowCol(1, 5), CString("Value"));
    EXPECT_EQ(arguments().GetFrozenRows(), ROWCOL(1));
    for (CGridControl* grid : {&steps(), &arguments()})
        EXPECT_EQ(grid->StandardStyle().faceName, CString("Arial"));
    const CGXStyle title = steps().GetStyleRowCol(GridStepEditWrapper::kTitleRow, 2);
    EXPECT_EQ(title.GetUserAttribute(CGXStyle::kToolTipAttribute), CString("Click to Edit this Section"));
    EXPECT_TRUE(steps().m_toolTips);
    steps().SetColWidth(1, 123);
    arguments().SetColWidth(3, 321);
    Command(IDCANCEL);
    platform::EventLoop::Get().PumpWaiting();

    // Each grid reads back its own file.
    Open();
    EXPECT_EQ(steps().GetColWidth(1), 123);
    EXPECT_EQ(arguments().GetColWidth(3), 321);
    EXPECT_EQ(steps().GetColWidth(3), 152);
    EXPECT_EQ(arguments().GetValueRowCol(1, 5), CString("Value"));
    Add(1002);
    EXPECT_EQ(arguments().GetValueRowCol(GridStepEditWrapper::kFirstArgumentRow, 4), CString("Enter Value"));
    ui.AnswerMessageBox(IDNO, "Would you like to save the MP before exiting?");
    Command(IDCANCEL);
    platform::EventLoop::Get().PumpWaiting();

    // A damaged argument layout gives its defaults, a deleted step layout its own.
    ScratchFolder::Write(persistence + "MPGridEmbeddedStepEditor.cfg", "not a layout");
    std::filesystem::remove(persistence + "MPGridStepEditor.cfg");
    Open();
    EXPECT_EQ(arguments().GetColWidth(3), 250);
    EXPECT_EQ(arguments().GetValueRowCol(0, 1), CString("Arguments"));
    EXPECT_EQ(steps().GetColWidth(1), 100);
    EXPECT_EQ(steps().GetValueRowCol(GridStepEditWrapper::kTitleRow, 1), CString("Step Title:"));
}

TEST_F(PlanEditor, TheStepListGroupIsBold)
{
    Open();
    LOGFONT group{};
    ASSERT_NE(editor->GetDlgItem(int(IDC_MPE_STEP_LIST_GROUP))->GetFont(), nullptr);
    editor->GetDlgItem(int(IDC_MPE_STEP_LIST_GROUP))->GetFont()->GetLogFont(&group);
    EXPECT_EQ(group.lfWeight, FW_BOLD);
    LOGFONT list{};
    if (const CFont* font = editor->GetDlgItem(int(IDC_MPE_STEP_LIST))->GetFont())
        font->GetLogFont(&list);
    EXPECT_NE(list.lfWeight, FW_BOLD) << "only the group box";
}

// The step editor's notice that a title or comment changed refills the list; the edit that changed
// it is what marks the plan modified.
TEST_F(PlanEditor, ATextChangeNoticeRefillsTheListWithoutMarkingThePlanModified)
{
    auto* plan = new MPWrapper;
    AddCommandStep(*plan, 1002);
    Open(plan);
    ASSERT_FALSE(editor->IsModified());
    plan->GetStepAt(0)->m_title = "Renamed";
    editor->SendMessage(WM_MP_STEP_TEXT_CHANGED, GridStepEditWrapper::kTitleRow, 2);
    EXPECT_EQ(Lines(), std::vector<std::string>{"[0] Renamed"});
    EXPECT_FALSE(editor->IsModified());

    EXPECT_TRUE(editor->GetStepGrid().EditCellByOperator(GridStepEditWrapper::kTitleRow, 2, "Typed"));
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(Lines(), std::vector<std::string>{"[0] Typed"});
    EXPECT_TRUE(editor->IsModified());
}

// Shown, a step's title and comment rows take the height of their texts.
TEST_F(PlanEditor, TheTitleAndCommentRowsFitTheirTextsWhenTheStepIsShown)
{
    auto* plan = new MPWrapper;
    MPStep& step = AddCommandStep(*plan, 1002);
    step.m_title = "first line\nsecond line\nthird line";
    step.m_comment = "one line";
    AddCommandStep(*plan, 1002);
    Open(plan);
    Select(0);
    CGridControl& steps = editor->GetStepGrid();
    EXPECT_GT(steps.GetRowHeight(GridStepEditWrapper::kTitleRow), steps.GetRowHeight(GridStepEditWrapper::kCommentRow));
    // The fill ends with both scroll bars in the kit's mode 10.
    EXPECT_EQ(steps.GetScrollBarMode(SB_HORZ), 10);
    EXPECT_EQ(steps.GetScrollBarMode(SB_VERT), 10);

    step.m_title = "one line";
    step.m_comment = "first line\nsecond line\nthird line";
    Select(1);
    Select(0);
    EXPECT_LT(steps.GetRowHeight(GridStepEditWrapper::kTitleRow), steps.GetRowHeight(GridStepEditWrapper::kCommentRow));
}

// "Add" of an input step offers the type chooser in the language's font, preset to "String" with no
// name; cancelled, it adds nothing.
TEST_F(PlanEditor, TheTypeChooserOpensInTheLanguageFontPresetToString)
{
    Open();
    MPStep& inputs = Add(1801);
    bool shown = false;
    ui.AnswerModal<DAddArgument>([&](DAddArgument& dialog) {
        shown = true;
        EXPECT_EQ(dialog.GetTemplateFontFace(), BKWLang.GetFontName());
        EXPECT_EQ(dialog.m_type, CString("String"));
        EXPECT_EQ(dialog.m_descriptor, CString());
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    editor->GetStepGrid().PressCellByOperator(GridStepEditWrapper::kButtonRow, 2);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_TRUE(shown);
    EXPECT_EQ(inputs.GetArgumentCount(), 0);
}

TEST_F(PlanEditor, TheReferenceBrowserPicksTheArgumentAReferenceTakesItsValueFrom)
{
    Open();
    Add(1002); // step 0: Make a Integer
    Add(1008); // step 1: Make a Double From an Integer
    MPArguement& input = *editor->GetPlan().GetStepAt(1)->GetArgumentAt(0);
    GridStepEditWrapper& steps = editor->GetStepEditor();
    EXPECT_TRUE(steps.OnModeChosen(0, "Reference"));

    // A click on a cell it may not refer to (the argument itself) selects nothing; OK then refuses.
    ui.AnswerModal<DRefBrowse>([](DRefBrowse& browser) {
        CGridControl& grid = browser.GetGrid();
        ExpectNoUndo(grid, 1);
        // Without a stored layout: the template's grid control with its default look.
        EXPECT_EQ(browser.GetDlgItem(int(IDC_REF_BROWSE_GRID)), &grid);
        EXPECT_TRUE(grid.m_toolTips);
        const int widths[] = {0, 200, 80};
        for (ROWCOL col = 0; col <= 2; ++col)
            EXPECT_EQ(grid.GetColWidth(col), widths[col]) << col;
        EXPECT_EQ(grid.GetValueRowCol(0, 2), CString("Arg0"));
        EXPECT_EQ(grid.GetRowCount(), 2u);
        EXPECT_EQ(grid.GetStyleRowCol(2, 2).interior, RGB(255, 128, 0)); // the edited argument
        grid.ClickCellByOperator(2, 2);
        EXPECT_FALSE(browser.m_hasSelection);
        browser.OnOK();
        grid.ClickCellByOperator(1, 2); // step 0, its argument 0: an integer
        EXPECT_TRUE(browser.m_hasSelection);
        EXPECT_EQ(grid.GetStyleRowCol(1, 2).interior, RGB(255, 255, 100));
        browser.OnOK();
    });
    ui.AnswerMessageBox(IDOK, "Invalid Selection");
    EXPECT_TRUE(steps.EditArgument(0));
    EXPECT_TRUE(input.IsReference());
    EXPECT_EQ(input.GetReferenceStep(), 0);
    EXPECT_EQ(input.GetReferenceArgument(), 0);
    EXPECT_EQ(steps.GetRows()[0].value, CString("Ref {S0 A0}"));

    // Opened again, it shows the reference held; a double click on another choice takes it.
    ui.AnswerModal<DRefBrowse>([](DRefBrowse& browser) {
        EXPECT_TRUE(browser.m_hasSelection);
        EXPECT_EQ(browser.m_selectedStep, 0);
        CGridControl& grid = browser.GetGrid();
        grid.ClickCellByOperator(1, 3);
        grid.DoubleClickCellByOperator(1, 3);
    });
    EXPECT_TRUE(steps.EditArgument(0));
    EXPECT_EQ(input.GetReferenceArgument(), 1);

    // Cancel keeps the reference. The grid fills the window below the buttons, as far below them as
    // they are below the top edge, in the standard face.
    ui.AnswerModal<DRefBrowse>([](DRefBrowse& browser) {
        CRect ok, grid, client;
        browser.GetDlgItem(IDOK)->GetWindowRect(&ok);
        browser.ScreenToClient(&ok);
        browser.GetGrid().GetWindowRect(&grid);
        browser.ScreenToClient(&grid);
        browser.GetClientRect(&client);
        EXPECT_EQ(grid.left, 7);
        EXPECT_EQ(grid.top, ok.top + ok.bottom);
        EXPECT_EQ(grid.Width(), client.Width() - 14);
        EXPECT_EQ(grid.bottom, client.bottom - 8);
        EXPECT_EQ(browser.GetGrid().StandardStyle().faceName, CString("Arial"));
        browser.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(steps.EditArgument(0));
    EXPECT_EQ(input.GetReferenceArgument(), 1);

    // The stored rectangle is taken each time the window is shown, not only the first time.
    ScratchFolder home(true);
    app.SetRegistryKey("Brackwater");
    ASSERT_TRUE(app.WriteProfileString("windows", "DRefBrowse", "30,40,630,440,0"));
    ui.AnswerModal<DRefBrowse>([](DRefBrowse& browser) {
        const CRect stored(30, 40, 630, 440);
        CRect place;
        browser.GetWindowRect(&place);
        EXPECT_EQ(place, stored);
        const CRect elsewhere(60, 70, 560, 370);
        browser.MoveWindow(&elsewhere);
        browser.ShowWindow(SW_HIDE);
        browser.ShowWindow(SW_SHOW);
        browser.GetWindowRect(&place);
        EXPECT_EQ(place, stored);
        browser.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(steps.EditArgument(0));
    EXPECT_EQ(input.GetReferenceArgument(), 1);
}

// The editors open besides the one under test.
std::vector<DMPEditor*> OtherEditors(const DMPEditor* besides)
{
    std::vector<DMPEditor*> editors;
    for (CWnd* window : platform::AllWindows())
        if (auto* other = dynamic_cast<DMPEditor*>(window); other && other != besides && IsWindow(other->m_hWnd))
            editors.push_back(other);
    return editors;
}

TEST_F(PlanEditor, TheStepPopupOffersWhatTheSelectedStepAllows)
{
    Open();
    Add(1002);
    ui.AnswerMenu(ID_MPE_PASTE_STEP); // greyed: nothing copied yet
    editor->ShowStepMenu(CPoint(10, 10));
    ui.AnswerMenu(ID_MPE_EDIT_SUBROUTINE); // greyed: not a Run Subroutine step
    editor->ShowStepMenu(CPoint(10, 10));
    EXPECT_EQ(editor->GetPlan().GetStepCount(), 1);
    EXPECT_TRUE(OtherEditors(editor).empty());

    ui.AnswerMenu(ID_MPE_COPY_STEP);
    editor->ShowStepMenu(CPoint(10, 10));
    ui.AnswerMenu(ID_MPE_PASTE_STEP);
    editor->ShowStepMenu(CPoint(10, 10));
    ui.AnswerMenu(ID_MPE_TOGGLE_REM);
    editor->ShowStepMenu(CPoint(10, 10));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[0] REM Make a Integer", "[1] Make a Integer"}));

    // The keys of the step list.
    ASSERT_TRUE(platform::UserActions::Focus(*editor, int(IDC_MPE_STEP_LIST)));
    platform::UserActions::PressKey(*editor, VK_DOWN);
    EXPECT_EQ(editor->GetSelectedStep(), 1);
    platform::UserActions::PressKey(*editor, VK_DELETE);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[0] REM Make a Integer"}));
}

TEST_F(PlanEditor, TheButtonsShowTheirIconsAndTheirCaptionsAsTips)
{
    Open();
    const struct {
        UINT id;
        UINT icon;
        const char* tip;
    } cases[] = {{4984, 901, "New MP"},           {4983, 820, "Save MP [F2]"},
                 {4007, 821, "Add Step [F3]"},    {4672, 802, "Move the step up"},
                 {4671, 734, "Move the step down"}, {4271, 822, "Detailed View"},
                 {4947, 773, "Run [F5]"},         {4948, 948, "SDK Code Generation"}}; // by their fixed ids
    for (const auto& c : cases) {
        auto* button = dynamic_cast<CButton*>(editor->GetDlgItem(int(c.id)));
        ASSERT_NE(button, nullptr) << c.id;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(button->GetIcon()), c.icon) << c.id;
        EXPECT_EQ(platform::UserActions::Hover(*editor, int(c.id)), c.tip) << c.id;
    }
    EXPECT_EQ(platform::UserActions::Hover(*editor, 5182), ""); // the step list is no button
}

// The menu bar: control 4683 with menu 843, without a gripper, drawn with the editor's own Office 2003
// paint manager; the popups the operator opens on it are prepared by the editor.
TEST_F(PlanEditor, MenuCommandsAreEnabledByThePlan)
{
    auto stateOf = [&](int popup, UINT id) {
        CMenu* menu = editor->GetMenuBar().OpenPopupByOperator(popup);
        return menu && (menu->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) == 0;
    };
    Open();
    CExtMenuControlBar& bar = editor->GetMenuBar();
    EXPECT_EQ(editor->GetDlgItem(int(IDC_MPE_MENU_BAR)), &bar);
    EXPECT_EQ(editor->GetMenu(), nullptr) << "the bar holds the menu";
    ASSERT_NE(bar.GetMenu(), nullptr);
    std::vector<std::string> popups;
    for (int i = 0; i < bar.GetMenu()->GetMenuItemCount(); ++i) {
        CString text;
        bar.GetMenu()->GetMenuString(UINT(i), text, MF_BYPOSITION);
        popups.emplace_back(text.GetString());
    }
    EXPECT_EQ(popups, (std::vector<std::string>{"&File", "&Step", "&Password"}));
    EXPECT_EQ(bar.GetBarStyle() & CBRS_GRIPPER, 0u);
    CExtPaintManager* painter = bar.GetPaintManager();
    ASSERT_NE(painter, nullptr);
    EXPECT_TRUE(painter->IsKindOf(RUNTIME_CLASS(CExtPaintManagerOffice2003)));
    EXPECT_NE(painter, g_PaintManager.GetPM()) << "the editor's own";
    EXPECT_TRUE(stateOf(0, ID_MPE_LOAD));
    EXPECT_TRUE(stateOf(0, IDC_MPE_RUN));
    EXPECT_FALSE(stateOf(2, ID_MPE_REMOVE_PASSWORD));
    editor->GetPlan().SetPasswordDigest("d");
    EXPECT_TRUE(stateOf(2, ID_MPE_REMOVE_PASSWORD));
    Add(1801);
    Add(1802);
    EXPECT_FALSE(stateOf(0, IDC_MPE_RUN)); // a subroutine does not run on its own
    editor->GetPlan().SetPasswordDigest("");
}

// The keys the captions name press their buttons ([F5] only while Run is shown); Alt goes to the menu
// bar first; a non-client activation is swallowed while a drop-down list of the grid is open.
TEST_F(PlanEditor, FunctionKeysPressTheirButtonsAndTheMenuBarSeesMessagesFirst)
{
    Open();
    Add(1002);
    const std::string path = folder / "keys.mp";
    ASSERT_TRUE(editor->GetPlan().SaveAs(path.c_str()));
    Add(1000);
    ASSERT_TRUE(editor->IsModified());
    auto press = [&](UINT key) {
        MSG msg{};
        msg.hwnd = editor->m_hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        return editor->PreTranslateMessage(&msg) != FALSE;
    };
    EXPECT_TRUE(press(VK_F2)); // Save MP
    EXPECT_FALSE(editor->IsModified());
    EXPECT_TRUE(press(VK_F3)); // Add Step
    ASSERT_NE(editor->GetFunctionTree(), nullptr);
    editor->GetFunctionTree()->SendMessage(WM_COMMAND, IDCANCEL);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_FALSE(press(0x7F)) << "F16 names no button";

    MSG alt{};
    alt.hwnd = editor->m_hWnd;
    alt.message = WM_SYSKEYDOWN;
    alt.wParam = VK_MENU;
    EXPECT_TRUE(editor->PreTranslateMessage(&alt));
    EXPECT_TRUE(editor->GetMenuBar().IsMenuActivated());

    EXPECT_FALSE(editor->SendMessage(WM_NCACTIVATE, FALSE));
    {
        GridComboBox open(&editor->GetStepGrid());
        open.SetDroppedState(TRUE);
        EXPECT_TRUE(editor->SendMessage(WM_NCACTIVATE, FALSE)) << "swallowed while a list is open";
    }
    EXPECT_FALSE(editor->SendMessage(WM_NCACTIVATE, FALSE));
}

TEST_F(PlanEditor, EditSubroutineOpensTheCalledPlanInAnEditorOfItsOwn)
{
    {
        MPWrapper sub;
        AddCommandStep(sub, 1801);
        AddCommandStep(sub, 1802).GetArgumentAt(0)->SetChoice("Success");
        ASSERT_TRUE(sub.SaveToFile((folder / "sub.mp").c_str()));
    }
    Open();
    editor->GetPlan().SetPlanFolder(folder.path().c_str());
    Add(1803);
    editor->GetStepEditor().SetArgumentValueText(0, "./missing.mp");
    ui.AnswerMessageBox(IDOK, "Could not open file."); // the plan's own report; the editor adds none
    Command(ID_MPE_EDIT_SUBROUTINE);
    EXPECT_TRUE(OtherEditors(editor).empty());

    editor->GetStepEditor().SetArgumentValueText(0, "./sub.mp");
    ui.AnswerMenu(ID_MPE_EDIT_SUBROUTINE);
    editor->ShowStepMenu(CPoint(10, 10));
    const std::vector<DMPEditor*> opened = OtherEditors(editor);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->GetPlan().GetStepCount(), 2);
    EXPECT_TRUE(opened[0]->GetPlan().IsSubroutine());
    opened[0]->SendMessage(WM_COMMAND, IDCANCEL);
}

// A deleted embedded plan takes its editor with it; a plan run from it runs on without it.
TEST_F(PlanEditor, DeletingAnEmbeddedPlanClosesItsEditorAndDetachesItsRun)
{
    document.GetDatabase().CreateDefaultCollection();
    CollectionEmbeddedMPs& plans = document.GetDatabase().GetActiveCollection()->GetEmbeddedMPs();
    {
        MPWrapper empty;
        empty.SetEmbeddedSource(plans.GetAt(plans.AddContent("Check", {})));
        ASSERT_TRUE(empty.SaveToEmbeddedSource());
        empty.ReleaseEmbeddedSource();
    }
    auto* stored = dynamic_cast<EmbeddedMP*>(plans.GetAt(EmbeddedFileIndex(0)));
    ASSERT_NE(stored, nullptr);
    stored->EditAssociation();
    ASSERT_EQ(OtherEditors(nullptr).size(), 1u);
    stored->ToggleShow(); // "Run"
    MPWrapper* running = app.GetCurrentMP();
    ASSERT_NE(running, nullptr);
    ASSERT_EQ(running->GetEmbeddedSource(), stored);

    plans.DeleteAt(EmbeddedFileIndex(0));
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_TRUE(OtherEditors(nullptr).empty());
    EXPECT_EQ(app.GetCurrentMP(), running);
    EXPECT_EQ(running->GetEmbeddedSource(), nullptr);
    EXPECT_FALSE(running->SaveToEmbeddedSource());
    ASSERT_NE(running->GetRunPanel(), nullptr);
    running->GetRunPanel()->SendMessage(WM_COMMAND, IDOK);
    platform::EventLoop::Get().PumpWaiting();
}

// An editor that "Edit Subroutine" opened on an embedded plan keeps its plan, cut loose, when that
// embedded plan is deleted: closing or saving it writes nothing into the deleted item.
TEST_F(PlanEditor, DeletingAnEmbeddedSubroutineCutsLooseTheEditorThatEditSubroutineOpened)
{
    document.GetDatabase().CreateDefaultCollection();
    Collection& collection = *document.GetDatabase().GetActiveCollection();
    CollectionEmbeddedMPs& plans = collection.GetEmbeddedMPs();
    {
        MPWrapper sub;
        AddCommandStep(sub, 1801);
        AddCommandStep(sub, 1802).GetArgumentAt(0)->SetChoice("Success");
        sub.SetEmbeddedSource(plans.GetAt(plans.AddContent("Sub", {})));
        ASSERT_TRUE(sub.SaveToEmbeddedSource());
        sub.ReleaseEmbeddedSource();
    }
    Open();
    MPStep& call = Add(1803);
    call.GetArgumentAt(0)->SetMode(0, 0, "Embedded MP", nullptr);
    auto* path = call.GetArgumentAs<MPArgReturnString>(0, 103, true);
    ASSERT_NE(path, nullptr);
    path->m_value = collection.GetName() + "::Sub";
    Command(ID_MPE_EDIT_SUBROUTINE);
    const std::vector<DMPEditor*> opened = OtherEditors(editor);
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(opened[0]->GetPlan().GetEmbeddedSource(), plans.GetAt(EmbeddedFileIndex(0)));

    plans.DeleteAt(EmbeddedFileIndex(0));
    EXPECT_EQ(opened[0]->GetPlan().GetEmbeddedSource(), nullptr);
    EXPECT_FALSE(opened[0]->GetPlan().SaveToEmbeddedSource());
    opened[0]->SendMessage(WM_COMMAND, IDCANCEL);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_TRUE(OtherEditors(editor).empty());
}

// However the window is closed, the editor goes with it, and with the editor its plan: the embedded
// plan it edited is free again before anything else runs.
TEST_F(PlanEditor, EveryWayOfClosingTheWindowEndsTheEditorAndItsPlanAtOnce)
{
    document.GetDatabase().CreateDefaultCollection();
    CollectionEmbeddedMPs& plans = document.GetDatabase().GetActiveCollection()->GetEmbeddedMPs();
    {
        MPWrapper empty;
        empty.SetEmbeddedSource(plans.GetAt(plans.AddContent("Check", {})));
        ASSERT_TRUE(empty.SaveToEmbeddedSource());
        empty.ReleaseEmbeddedSource();
    }
    auto* stored = dynamic_cast<EmbeddedMP*>(plans.GetAt(EmbeddedFileIndex(0)));
    ASSERT_NE(stored, nullptr);
    const struct {
        const char* way;
        void (*close)(DMPEditor&);
    } ways[] = {
        {"the close box", [](DMPEditor& open) { platform::UserActions::Close(open); }},
        {"Escape", [](DMPEditor& open) { platform::UserActions::PressKey(open, VK_ESCAPE); }},
        {"Enter", [](DMPEditor& open) { platform::UserActions::PressKey(open, VK_RETURN); }},
        {"File, Exit",
         [](DMPEditor& open) {
             ASSERT_NE(open.GetMenuBar().OpenPopupByOperator(0), nullptr);
             open.SendMessage(WM_COMMAND, ID_MPE_EXIT);
         }},
        {"command 4985", [](DMPEditor& open) { open.SendMessage(WM_COMMAND, ID_MPE_SAVE_AND_CLOSE); }},
    };
    for (const auto& w : ways) {
        stored->EditAssociation();
        const std::vector<DMPEditor*> opened = OtherEditors(nullptr);
        ASSERT_EQ(opened.size(), 1u) << w.way;
        ASSERT_EQ(stored->GetEditedPlan(), &opened[0]->GetPlan()) << w.way;
        w.close(*opened[0]);
        EXPECT_TRUE(OtherEditors(nullptr).empty()) << w.way;
        EXPECT_EQ(stored->GetEditedPlan(), nullptr) << w.way;
    }
}

TEST_F(PlanEditor, EmbeddedPlansAreMadeEditedAndSavedBackInTheJob)
{
    document.GetDatabase().CreateDefaultCollection();
    Collection& collection = *document.GetDatabase().GetActiveCollection();
    ui.AnswerModal<DAskUser>([](DAskUser& dialog) {
        EXPECT_EQ(dialog.m_strText, CString("New MP"));
        dialog.m_strText = "Check";
        dialog.EndDialog(IDOK);
    });
    document.OnCmdMsg(ID_SCRIPT_CREATE_EMBEDDED_MP, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(collection.GetEmbeddedMPs().GetSize(), 1u);
    auto* stored = dynamic_cast<EmbeddedMP*>(collection.GetEmbeddedMPs().GetAt(EmbeddedFileIndex(0)));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetName(), CString("Check"));
    const std::vector<DMPEditor*> opened = OtherEditors(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    editor = opened[0];
    EXPECT_EQ(stored->GetEditedPlan(), &editor->GetPlan());

    Add(1002);
    editor->GetStepEditor().SetArgumentValueText(0, "7");
    Command(IDC_MPE_SAVE); // into the job, no file asked for
    EXPECT_FALSE(editor->IsModified());
    Command(IDCANCEL);
    platform::EventLoop::Get().PumpWaiting();
    editor = nullptr;
    EXPECT_EQ(stored->GetEditedPlan(), nullptr);

    MPWrapper reloaded;
    ASSERT_TRUE(reloaded.LoadFromEmbeddedFile(stored));
    ASSERT_EQ(reloaded.GetStepCount(), 1);
    EXPECT_EQ(reloaded.GetStepAt(0)->GetArgumentAt(0)->GetValueText(), CString("7"));

    // The tree's "View Details" shows the stored steps, read-only.
    bool shown = false;
    ui.AnswerModal<DMPDetails>([&](DMPDetails& details) {
        CGridControl& grid = details.GetGrid();
        EXPECT_EQ(grid.GetValueRowCol(5, 1), CString("0-Make a Integer"));
        EXPECT_EQ(grid.GetValueRowCol(7, 6), CString("7"));
        EXPECT_FALSE(grid.EditCellByOperator(7, 6, "8"));
        shown = true;
        details.EndDialog(IDOK);
    });
    stored->ToggleHighlight();
    EXPECT_TRUE(shown);

    // The tree's "Run" makes it the current plan on its run panel, waiting for the operator.
    stored->ToggleShow();
    MPWrapper* running = app.GetCurrentMP();
    ASSERT_NE(running, nullptr);
    ASSERT_NE(running->GetRunPanel(), nullptr);
    EXPECT_EQ(running->GetStepCount(), 1);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(running->GetStepAt(0)->m_status, 0);
    running->GetRunPanel()->SendMessage(WM_COMMAND, IDOK); // Enter ends the run
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(app.GetCurrentMP(), nullptr);

    // "New MP" in an editor of an embedded plan makes the next one in the job.
    stored->EditAssociation();
    editor = OtherEditors(nullptr).at(0);
    ui.AnswerModal<DAskUser>([](DAskUser& dialog) {
        EXPECT_EQ(dialog.m_strText, CString("New MP"));
        dialog.EndDialog(IDOK);
    });
    Command(IDC_MPE_NEW);
    EXPECT_EQ(collection.GetEmbeddedMPs().GetSize(), 2u);
    for (DMPEditor* other : OtherEditors(editor))
        other->SendMessage(WM_COMMAND, IDCANCEL);

    // The tree popup offers the plan's commands and the file commands it inherits.
    POINT at{10, 10};
    for (UINT command : {ID_DELETE, ID_SHOW, ID_HIGHLIGHT, ID_PROPERTIES, ID_MOVE_TOP}) {
        ui.AnswerMenu(command);
        EXPECT_NE(stored->ShowContextMenu(&at, editor), 0) << command; // posted to the tree window
    }

    // Deleting the item while its editor is open closes the editor, which goes with its window.
    collection.GetEmbeddedMPs().DeleteAt(EmbeddedFileIndex(0));
    editor = nullptr;
    EXPECT_TRUE(OtherEditors(nullptr).empty());
}

TEST_F(PlanEditor, TheSdkCodeViewerShowsAndCopiesThePlansCodeInEitherLanguage)
{
    Open();
    Command(IDC_MPE_SDK_CODE);
    auto* viewer = dynamic_cast<DSdkCodeViewer*>(editor->GetSdkViewerTracker().GetDlg());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->GetCodeText(), CString()) << "a plan without steps";

    Add(5301);
    editor->GetStepEditor().SetArgumentValueText(0, "Count");
    viewer->SendMessage(WM_COMMAND, IDC_SDK_VISUAL_CPP);
    const CString cpp = viewer->GetCodeText();
    EXPECT_EQ(cpp.Find("BkwSdk.SetStep(\"Set Integer Variable\");\r\n\tBkwSdk.SetStringArg(\"Name\", \"Count\");"), 0);
    EXPECT_EQ(platform::UiHost::Get().GetClipboardText(), cpp);
    CString shown;
    viewer->GetDlgItemText(int(IDC_SDK_CODE), shown);
    EXPECT_EQ(shown, cpp);

    viewer->SendMessage(WM_COMMAND, IDC_SDK_VISUAL_BASIC);
    const CString basic = viewer->GetCodeText();
    EXPECT_EQ(basic.Find(';'), -1);
    EXPECT_EQ(platform::UiHost::Get().GetClipboardText(), basic);
    EXPECT_TRUE(viewer->IsDlgButtonChecked(IDC_SDK_VISUAL_BASIC));

    // A second press brings the same viewer forward.
    Command(IDC_MPE_SDK_CODE);
    EXPECT_EQ(editor->GetSdkViewerTracker().GetDlg(), viewer);

    // A step that cannot be written leaves text and clipboard as they were.
    editor->GetPlan().HideCommand(5301);
    viewer->SendMessage(WM_COMMAND, IDC_SDK_VISUAL_CPP);
    EXPECT_EQ(viewer->GetCodeText(), basic);
    EXPECT_EQ(platform::UiHost::Get().GetClipboardText(), basic);

    viewer->SendMessage(WM_COMMAND, IDOK);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_FALSE(editor->GetSdkViewerTracker().IsPopped());
}

TEST_F(PlanEditor, TheDetailedViewShowsEveryStepAndEditsArgumentsInPlace)
{
    Open();
    MPStep& make = Add(1002); // Make a Integer: Initial Value, Result (result only)
    make.m_comment = "start";
    Add(8000);                 // Step Comment: no arguments
    MPStep& real = Add(1008); // Make a Double From an Integer
    Refer(2, 0, 0, 1);

    ui.AnswerModal<DMPDetails>([&](DMPDetails& details) {
        CGridControl& grid = details.GetGrid();
        auto text = [&](ROWCOL row, ROWCOL col) { return std::string(grid.GetValueRowCol(row, col).GetString()); };
        ExpectNoUndo(grid, 1);
        EXPECT_EQ(grid.StandardStyle().faceName, CString("Arial"));
        EXPECT_TRUE(grid.GetProperties().m_display3dButtons);
        EXPECT_FALSE(grid.IsLockUpdate()) << "unlocked once built";
        // Empty row, title, two empty rows, then per step: step row, caption row, arguments, empty row.
        EXPECT_EQ(grid.GetRowCount(), ROWCOL(17));
        EXPECT_EQ(text(5, 1), "0-Make a Integer");
        EXPECT_EQ(text(5, 7), "<start>");
        EXPECT_EQ(text(6, 6), "Value");
        EXPECT_EQ(text(7, 2), "0");
        EXPECT_EQ(text(8, 5), "Result Only");
        EXPECT_EQ(text(8, 6), "Result Only");
        EXPECT_EQ(text(10, 1), "1-Step Comment");
        EXPECT_EQ(text(10, 7), "");
        EXPECT_EQ(details.StepOfRow(12), nullptr); // the empty row after a step without arguments
        grid.ClickCellByOperator(7, 3);
        EXPECT_TRUE(grid.GetSelection().empty()) << "a click selects no range";

        // A refused text keeps the old value and says so.
        ui.AnswerMessageBox(IDOK, "Invalid Entry");
        EXPECT_FALSE(grid.EditCellByOperator(7, 6, "forty"));
        EXPECT_TRUE(grid.EditCellByOperator(7, 6, "42"));
        EXPECT_EQ(OwnValue<MPArgReturnInt>(editor->GetPlan(), 0, 0).m_value, 42);

        // The referring argument keeps its reference for "Reference" and loses it for another mode.
        const ROWCOL refRow = 15;
        ASSERT_EQ(details.StepOfRow(refRow), &real);
        MPArguement& source = *real.GetArgumentAt(0);
        EXPECT_TRUE(grid.ChooseCellByOperator(refRow, 5, "Reference"));
        platform::EventLoop::Get().PumpWaiting();
        EXPECT_TRUE(source.IsReference());
        EXPECT_TRUE(grid.ChooseCellByOperator(refRow, 5, "Enter Value"));
        platform::EventLoop::Get().PumpWaiting();
        EXPECT_FALSE(source.IsReference());
        EXPECT_EQ(text(refRow, 5), "Enter Value");
        details.EndDialog(IDOK);
    });
    Command(IDC_MPE_DETAILED_VIEW);
    EXPECT_TRUE(editor->IsModified());
}

TEST_F(PlanEditor, TheReadOnlyDetailedViewShowsReferencesAndEveryValueLine)
{
    Open();
    Add(1002);
    MPStep& real = Add(1008);
    Refer(1, 0, 0, 1);
    MPStep& text = Add(1000);
    MPArguement& base = *text.GetArgumentAt(0);
    base.SetMode(0, 0, "Variable", nullptr);
    base.SetVariableName("NAME");

    DMPDetails details(editor->GetPlan(), false);
    ASSERT_TRUE(DlgFontCode::PreModelessWithFont(&details, IDD_MP_DETAILS));
    CGridControl& grid = details.GetGrid();
    const ROWCOL realRow = 5 + 2 + 2 + 1 + 2; // the first argument row of step 1
    ASSERT_EQ(details.StepOfRow(realRow), &real);
    EXPECT_EQ(grid.GetValueRowCol(realRow, 6), real.GetArgumentAt(0)->GetReferenceText());
    EXPECT_EQ(grid.GetValueRowCol(realRow, 5), CString("Reference"));
    const ROWCOL textRow = realRow + 2 + 1 + 2;
    ASSERT_EQ(details.StepOfRow(textRow), &text);
    EXPECT_EQ(grid.GetValueRowCol(textRow, 6), CString("NAME"));
    EXPECT_FALSE(grid.EditCellByOperator(textRow, 6, "x")) << "nothing is editable";

    // "Print" offers the selection among the page ranges.
    bool selectionOffered = false;
    ui.AnswerModal<CPrintDialog>([&](CPrintDialog& print) {
        selectionOffered = print.GetDlgItem(CPrintDialog::IDC_SELECTION)->IsWindowEnabled() != FALSE;
        platform::UserActions::Click(print, IDCANCEL);
    });
    details.SendMessage(WM_COMMAND, IDC_MPD_PRINT);
    EXPECT_TRUE(selectionOffered);
    details.DestroyWindow();
}

// The detailed view, recording the mapping of each page's device context when the grid prints it.
class RecordedDetails : public DMPDetails
{
public:
    using DMPDetails::DMPDetails;
    struct Page {
        int mode = 0;
        CSize window, viewport, pixelsPerInch;
    };
    void OnPrint(CPrintDC* dc, CPrintInfo* info) override
    {
        pages.push_back({dc->GetMapMode(), dc->GetWindowExt(), dc->GetViewportExt(),
                         CSize(dc->GetDeviceCaps(CPrintDC::LOGPIXELSX), dc->GetDeviceCaps(CPrintDC::LOGPIXELSY))});
        DMPDetails::OnPrint(dc, info);
    }
    std::vector<Page> pages;
};

// Every printed page maps 96 logical units to the inch; the grid's pages still hold every step.
TEST_F(PlanEditor, EachPrintedPageOfTheDetailedViewMapsNinetySixUnitsToTheInch)
{
    Open();
    constexpr int steps = 30;
    for (int i = 0; i < steps; ++i)
        Add(1002).m_title = "Gauge";
    RecordedDetails details(editor->GetPlan(), false);
    ASSERT_TRUE(DlgFontCode::PreModelessWithFont(&details, IDD_MP_DETAILS));
    ScratchFolder folder;
    const std::string path = folder / "details.pdf";
    ui.AnswerModal<CPrintDialog>([](CPrintDialog& print) { platform::UserActions::Click(print, IDOK); });
    ui.AnswerFile(CString(path.c_str()));
    details.SendMessage(WM_COMMAND, IDC_MPD_PRINT);

    ASSERT_GE(details.pages.size(), 2u);
    for (size_t i = 0; i < details.pages.size(); ++i) {
        const RecordedDetails::Page& page = details.pages[i];
        EXPECT_EQ(page.mode, int(CPrintDC::MM_ANISOTROPIC)) << i;
        EXPECT_EQ(page.window, CSize(96, 96)) << i;
        EXPECT_EQ(page.viewport, page.pixelsPerInch) << i;
        EXPECT_EQ(page.pixelsPerInch, CSize(CPdfDocument::kDotsPerInch, CPdfDocument::kDotsPerInch)) << i;
    }
    const std::vector<PrintedWord> words = PrintedWordsOf(path);
    const PrintedWord* first = FindPrintedWord(words, "0-Gauge");
    const PrintedWord* last = FindPrintedWord(words, std::to_string(steps - 1) + "-Gauge");
    ASSERT_TRUE(first && last) << words.size();
    EXPECT_EQ(first->page, 1);
    EXPECT_EQ(last->page, int(details.pages.size()));
    details.DestroyWindow();
}

// The editor's controls in its client coordinates.
CRect InEditor(const CWnd& control)
{
    CRect rect, editor;
    control.GetWindowRect(&rect);
    control.GetParent()->GetWindowRect(&editor);
    rect.OffsetRect(-editor.left, -editor.top);
    return rect;
}

// The author drags the bar across by dx.
void DragBar(CSplitterControl& bar, int dx)
{
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 50));
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(WORD(2 + dx), 50));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(WORD(2 + dx), 50));
}

TEST_F(PlanEditor, TheSplitterBarResizesTheStepListAndTheGridAndComesBackWhereItWasLeft)
{
    ScratchFolder home(true);
    app.SetRegistryKey("Brackwater");
    Open();
    CSplitterControl& bar = editor->GetSplitter();
    ASSERT_NE(bar.GetSafeHwnd(), nullptr);
    CWnd* place = editor->GetDlgItem(int(IDC_MPE_SPLITTER));
    ASSERT_NE(place, nullptr);
    EXPECT_NE(place, &bar);
    EXPECT_FALSE(place->GetStyle() & WS_VISIBLE) << "the static only marks the place";
    EXPECT_EQ(InEditor(bar).left, InEditor(*place).left);
    EXPECT_EQ(InEditor(bar).Width(), 5);
    EXPECT_EQ(bar.GetStyle(), SPS_VERTICAL);

    CWnd& list = *editor->GetDlgItem(int(IDC_MPE_STEP_LIST));
    CWnd& group = *editor->GetDlgItem(int(IDC_MPE_STEP_LIST_GROUP));
    CWnd& grid = editor->GetStepGrid();
    const CRect list0 = InEditor(list), group0 = InEditor(group), grid0 = InEditor(grid), bar0 = InEditor(bar);

    DragBar(bar, 40);
    EXPECT_EQ(InEditor(list), CRect(list0.left, list0.top, list0.right + 40, list0.bottom));
    EXPECT_EQ(InEditor(group), CRect(group0.left, group0.top, group0.right + 40, group0.bottom));
    EXPECT_EQ(InEditor(grid), CRect(grid0.left + 40, grid0.top, grid0.right, grid0.bottom)) << "its right edge stays";
    EXPECT_EQ(InEditor(bar).left, bar0.left + 40);

    // The bar goes no further than 150 pixels from where it started.
    DragBar(bar, 400);
    EXPECT_EQ(InEditor(bar).left, bar0.left + 150);
    EXPECT_EQ(InEditor(grid).left, grid0.left + 150);
    EXPECT_EQ(InEditor(list).right, list0.right + 150);

    // Closed and opened again, the bar and the panes come back where they were left.
    editor->SendMessage(WM_COMMAND, IDCANCEL);
    platform::EventLoop::Get().PumpWaiting();
    editor = nullptr;
    Open();
    EXPECT_EQ(InEditor(editor->GetSplitter()).left, bar0.left + 150);
    EXPECT_EQ(InEditor(*editor->GetDlgItem(int(IDC_MPE_STEP_LIST))).right, list0.right + 150);
    EXPECT_EQ(InEditor(*editor->GetDlgItem(int(IDC_MPE_STEP_LIST_GROUP))).right, group0.right + 150);
    EXPECT_EQ(InEditor(editor->GetStepGrid()), CRect(grid0.left + 150, grid0.top, grid0.right, grid0.bottom));
}

TEST_F(PlanEditor, ResizingStretchesTheListDownAndTheGridRightAndDown)
{
    Open();
    CWnd& list = *editor->GetDlgItem(int(IDC_MPE_STEP_LIST));
    CWnd& group = *editor->GetDlgItem(int(IDC_MPE_STEP_LIST_GROUP));
    CWnd& grid = editor->GetStepGrid();
    CSplitterControl& bar = editor->GetSplitter();
    const CRect list0 = InEditor(list), group0 = InEditor(group), grid0 = InEditor(grid), bar0 = InEditor(bar);
    CRect window;
    editor->GetWindowRect(&window);
    platform::UserActions::Resize(*editor, window.Width() + 100, window.Height() + 60);
    EXPECT_EQ(InEditor(list), CRect(list0.left, list0.top, list0.right, list0.bottom + 60));
    EXPECT_EQ(InEditor(group), CRect(group0.left, group0.top, group0.right, group0.bottom + 60));
    EXPECT_EQ(InEditor(grid), CRect(grid0.left, grid0.top, grid0.right + 100, grid0.bottom + 60));
    EXPECT_EQ(InEditor(bar), CRect(bar0.left, bar0.top, bar0.right, group0.bottom + 60));
}

} // namespace
