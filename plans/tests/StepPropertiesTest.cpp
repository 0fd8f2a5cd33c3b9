// The step properties dialog: title and comment taken only on OK, argument modes and values changed
// in place through the grid, and the argument lists of the commands whose arguments are defined by
// the author or rebuilt from elsewhere.
#include "RunFixture.h"
#include "document/database/CollectionArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/VereRivoz.h"
#include "olmarek/packets/MPResult.h"
#include "plans/SubroutineCommandIds.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/editor/DAddArgument.h"
#include "plans/editor/DMPEditor.h"
#include "plans/editor/DStepProperties.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace step_properties_test
{
namespace
{

using platform::UserActions;

class StepProperties : public RunEngine
{
protected:
    // Opens the dialog on the step; the script acts in it and ends it.
    void Edit(MPStep& step, std::function<void(DStepProperties&)> script)
    {
        ui.AnswerModal<DStepProperties>(std::move(script));
        step.EditProperties();
    }
    void AnswerDefinition(const char* type, const char* label, int button = IDOK)
    {
        ui.AnswerModal<DAddArgument>([=](DAddArgument& dialog) {
            dialog.m_type = BKWLang.Get(type);
            dialog.m_descriptor = label;
            dialog.UpdateData(FALSE);
            UserActions::Click(dialog, button);
        });
    }
    static bool Shown(DStepProperties& dialog, UINT id)
    {
        return (dialog.GetDlgItem(int(id))->GetStyle() & WS_VISIBLE) != 0;
    }
    static bool Enabled(DStepProperties& dialog, UINT id) { return dialog.GetDlgItem(int(id))->IsWindowEnabled(); }
    static CString Cell(DStepProperties& dialog, ROWCOL row, ROWCOL col)
    {
        return dialog.GetGrid().GetValueRowCol(row, col);
    }
    // The labels of the step's arguments, in order.
    static std::vector<std::string> Labels(const MPStep& step)
    {
        std::vector<std::string> labels;
        for (int i = 0; i < step.GetArgumentCount(); ++i)
            labels.emplace_back(step.GetArgumentAt(i)->GetLabel().GetString());
        return labels;
    }

    MPWrapper plan;
};

TEST_F(StepProperties, TitleAndCommentAreTakenOnlyOnOkWhileArgumentChangesStay)
{
    MPStep& step = AddCommandStep(plan, 1002);
    SetText(step, 0, "5");
    Edit(step, [&](DStepProperties& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Step Number 0");
        CString type;
        dialog.GetDlgItemText(int(IDC_STEP_TYPE_TEXT), type);
        EXPECT_EQ(type, "Step Type = Make a Integer");
        EXPECT_EQ(Cell(dialog, 0, 1), "Arguments");
        EXPECT_EQ(Cell(dialog, 1, 4), "Method");
        EXPECT_EQ(dialog.GetGrid().GetFrozenRows(), 1u) << "the captions stay in view";
        EXPECT_EQ(dialog.GetGrid().GetStyleRowCol(2, 5).faceName, CString("Arial"));
        EXPECT_EQ(Cell(dialog, 2, 2), "Integer");
        EXPECT_EQ(Cell(dialog, 2, 3), "Initial Value");
        EXPECT_EQ(Cell(dialog, 2, 5), "5");
        for (UINT id : {IDC_STEP_REFRESH_ARGUMENTS, IDC_STEP_ADD_ARGUMENT, IDC_STEP_REMOVE_ARGUMENT,
                        IDC_STEP_EDIT_ARGUMENT, IDC_STEP_ADD_COLUMN, IDC_STEP_ARGUMENT_GROUP})
            EXPECT_FALSE(Shown(dialog, id)) << id;
        UserActions::Type(dialog, int(IDC_STEP_TITLE), "Counter");
        UserActions::Type(dialog, int(IDC_STEP_COMMENT), "starts at 9");
        EXPECT_TRUE(dialog.GetGrid().EditCellByOperator(2, 5, "9"));
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(step.m_title, "Make a Integer");
    EXPECT_EQ(step.m_comment, "");
    EXPECT_EQ(step.GetArgumentAt(0)->GetValueText(), "9") << "argument changes are made in the step at once";

    Edit(step, [&](DStepProperties& dialog) {
        UserActions::Type(dialog, int(IDC_STEP_TITLE), "Counter");
        UserActions::Type(dialog, int(IDC_STEP_COMMENT), "starts at 9");
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(step.m_title, "Counter");
    EXPECT_EQ(step.m_comment, "starts at 9");
}

TEST_F(StepProperties, ARefusedValueSaysInvalidEntryAndTheModeDecidesTheValueCell)
{
    MPStep& step = AddCommandStep(plan, 1002);
    SetText(step, 0, "5");
    Edit(step, [&](DStepProperties& dialog) {
        ui.AnswerMessageBox(IDOK, "Invalid Entry");
        EXPECT_FALSE(dialog.GetGrid().EditCellByOperator(2, 5, "five"));
        EXPECT_EQ(Cell(dialog, 2, 5), "5") << "the row shows the argument's own value again";
        EXPECT_EQ(dialog.GetGrid().GetStyleRowCol(2, 5).control, CGridControl::kEditCell);
        EXPECT_TRUE(dialog.GetGrid().GetStyleRowCol(2, 5).autoSize.value_or(false));
        EXPECT_TRUE(dialog.GetGrid().ChooseCellByOperator(2, 4, "Reference"));
        platform::EventLoop::Get().PumpWaiting(); // the choice is posted
        EXPECT_EQ(dialog.GetGrid().GetStyleRowCol(2, 5).control, CGridControl::kHotSpotCell);
        EXPECT_TRUE(dialog.GetGrid().GetStyleRowCol(2, 5).autoSize.value_or(false));
        EXPECT_EQ(Cell(dialog, 2, 4), "Reference");
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(step.GetArgumentAt(0)->GetMode(), "Reference");
    EXPECT_EQ(static_cast<MPArgReturnInt*>(step.GetArgumentAt(0)->GetOwnValue())->m_value, 5);
}

TEST_F(StepProperties, AuthorDefinedArgumentsAreAddedRedefinedAndRemoved)
{
    MPStep& step = AddCommandStep(plan, SubroutineCommand::DefineInputs);
    Edit(step, [&](DStepProperties& dialog) {
        EXPECT_TRUE(Shown(dialog, IDC_STEP_ADD_ARGUMENT));
        EXPECT_TRUE(Shown(dialog, IDC_STEP_REMOVE_ARGUMENT));
        EXPECT_FALSE(Enabled(dialog, IDC_STEP_REMOVE_ARGUMENT));
        EXPECT_FALSE(Enabled(dialog, IDC_STEP_EDIT_ARGUMENT));
        EXPECT_FALSE(Shown(dialog, IDC_STEP_REFRESH_ARGUMENTS));
        EXPECT_FALSE(Shown(dialog, IDC_STEP_ADD_COLUMN));

        AnswerDefinition("Integer", "Count");
        UserActions::Click(dialog, int(IDC_STEP_ADD_ARGUMENT));
        AnswerDefinition("Vector", "Offset");
        UserActions::Click(dialog, int(IDC_STEP_ADD_ARGUMENT));
        AnswerDefinition("Double", "ignored", IDCANCEL);
        UserActions::Click(dialog, int(IDC_STEP_ADD_ARGUMENT));
        ASSERT_EQ(dialog.GetGrid().GetRowCount(), 3u);
        EXPECT_EQ(Cell(dialog, 3, 2), "Vector");

        dialog.GetGrid().ClickCellByOperator(1, 2); // a header row
        EXPECT_FALSE(Enabled(dialog, IDC_STEP_REMOVE_ARGUMENT));
        dialog.GetGrid().ClickCellByOperator(2, 2);
        EXPECT_TRUE(dialog.GetGrid().GetSelection().empty()) << "the current cell moves; no range is selected";
        EXPECT_TRUE(Enabled(dialog, IDC_STEP_REMOVE_ARGUMENT));
        EXPECT_TRUE(Enabled(dialog, IDC_STEP_EDIT_ARGUMENT));
        EXPECT_TRUE(dialog.GetGrid().EditCellByOperator(2, 5, "12"));
        AnswerDefinition("Integer", "Number"); // same type: the label only
        UserActions::Click(dialog, int(IDC_STEP_EDIT_ARGUMENT));
        EXPECT_EQ(step.GetArgumentAt(0)->GetValueText(), "12");

        dialog.GetGrid().ClickCellByOperator(3, 2);
        AnswerDefinition("Transform", "Pose"); // another type: made afresh in the same place
        UserActions::Click(dialog, int(IDC_STEP_EDIT_ARGUMENT));
        EXPECT_EQ(Cell(dialog, 3, 2), "Transform");
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(Labels(step), (std::vector<std::string>{"Number", "Pose"})) << "Cancel keeps the new list";
    EXPECT_NE(dynamic_cast<MPTransformArguement*>(step.GetArgumentAt(1)), nullptr);
    EXPECT_EQ(step.GetArgumentAt(1)->GetStep(), &step);

    Edit(step, [&](DStepProperties& dialog) {
        dialog.GetGrid().ClickCellByOperator(2, 2);
        UserActions::Click(dialog, int(IDC_STEP_REMOVE_ARGUMENT));
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(Labels(step), (std::vector<std::string>{"Pose"}));
}

// The dialog asks nothing before Remove or a change of type, even for arguments later steps refer to;
// the references to the arguments after a removed one follow them down, and one to the removed
// argument itself is cleared.
TEST_F(StepProperties, RemoveAndRedefineAskNothingAndTheReferencesFollow)
{
    MPStep& inputs = AddCommandStep(plan, SubroutineCommand::DefineInputs);
    for (const char* label : {"A", "B", "C"}) {
        auto* input = new MPIntArguement;
        input->SetLabel(label);
        input->SetWrapper(&plan);
        input->SetStep(&inputs);
        inputs.AddArgument(input);
    }
    MPStep& user = AddCommandStep(plan, 1008); // Make a Double From an Integer
    MPStep& other = AddCommandStep(plan, 1008);
    MPStep& third = AddCommandStep(plan, 1008);
    ASSERT_TRUE(user.GetArgumentAt(0)->SetReference(0, 2));  // C
    ASSERT_TRUE(other.GetArgumentAt(0)->SetReference(0, 0)); // A
    ASSERT_TRUE(third.GetArgumentAt(0)->SetReference(0, 1)); // B
    Edit(inputs, [&](DStepProperties& dialog) {
        dialog.GetGrid().ClickCellByOperator(2, 2);
        UserActions::Click(dialog, int(IDC_STEP_REMOVE_ARGUMENT)); // A: no question
        dialog.GetGrid().ClickCellByOperator(2, 2);
        AnswerDefinition("String", "B"); // B becomes a text: no question either
        UserActions::Click(dialog, int(IDC_STEP_EDIT_ARGUMENT));
        ui.VerifyAllAnswersUsed();
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(Labels(inputs), (std::vector<std::string>{"B", "C"}));
    EXPECT_NE(dynamic_cast<MPStringArguement*>(inputs.GetArgumentAt(0)), nullptr);
    ASSERT_TRUE(user.GetArgumentAt(0)->IsReference());
    EXPECT_EQ(user.GetArgumentAt(0)->GetReferenceArgument(), 1) << "C moved down to index 1";
    EXPECT_FALSE(other.GetArgumentAt(0)->IsReference()) << "the removed argument's reference is gone";
    ASSERT_TRUE(third.GetArgumentAt(0)->IsReference());
    EXPECT_EQ(third.GetArgumentAt(0)->GetReferenceArgument(), 0) << "a redefinition keeps the reference";
}

TEST_F(StepProperties, ProtectedLeadingArgumentsCannotBeRemovedOrRedefined)
{
    MPStep& step = AddCommandStep(plan, 2107); // Save VereRivoz File: path, binary, append
    Edit(step, [&](DStepProperties& dialog) {
        AnswerDefinition("String", "Operator");
        UserActions::Click(dialog, int(IDC_STEP_ADD_ARGUMENT));
        for (ROWCOL row : {2u, 3u, 4u}) {
            dialog.GetGrid().ClickCellByOperator(row, 2);
            EXPECT_FALSE(Enabled(dialog, IDC_STEP_REMOVE_ARGUMENT)) << row;
            EXPECT_FALSE(Enabled(dialog, IDC_STEP_EDIT_ARGUMENT)) << row;
        }
        dialog.GetGrid().ClickCellByOperator(5, 2);
        EXPECT_TRUE(Enabled(dialog, IDC_STEP_REMOVE_ARGUMENT));
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(step.GetArgumentCount(), 4);
}

TEST_F(StepProperties, ReturnNowFollowsThePlansReturnStep)
{
    MPStep& returnNow = AddCommandStep(plan, SubroutineCommand::ReturnNow);
    Edit(returnNow, [&](DStepProperties& dialog) {
        EXPECT_TRUE(Shown(dialog, IDC_STEP_REFRESH_ARGUMENTS));
        EXPECT_FALSE(Shown(dialog, IDC_STEP_ADD_ARGUMENT));
        ui.AnswerMessageBox(IDOK, "Define returns first!");
        UserActions::Click(dialog, int(IDC_STEP_REFRESH_ARGUMENTS));
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(returnNow.GetArgumentCount(), 0) << "its arguments went before the plan's end was looked at";

    MPStep& returns = AddCommandStep(plan, SubroutineCommand::DefineReturns);
    auto* total = new MPDoubleArguement;
    total->SetLabel("Total");
    returns.AddArgument(total);
    Edit(returnNow, [&](DStepProperties& dialog) {
        UserActions::Click(dialog, int(IDC_STEP_REFRESH_ARGUMENTS));
        EXPECT_EQ(dialog.GetGrid().GetRowCount(), 3u);
        EXPECT_EQ(Cell(dialog, 3, 3), "Total");
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_EQ(returnNow.GetArgumentCount(), 2);
    EXPECT_EQ(Labels(returnNow)[1], "Total");
    EXPECT_FALSE(returnNow.GetArgumentAt(1)->GetResultFlag());
    EXPECT_NE(returnNow.GetArgumentAt(1), total) << "a copy";
}

TEST_F(StepProperties, LoadVereRivozFileTakesOneArgumentPerValueOfItsFile)
{
    ScratchFolder folder;
    VereRivoz values;
    values.AddValue("Count", 3);
    values.AddValue("Name", "A");
    ASSERT_TRUE(values.WriteToFile((folder / "values.vrz").c_str()));
    ASSERT_TRUE(VereRivoz().WriteToFile((folder / "empty.vrz").c_str()));
    ScratchFolder::Write(folder / "damaged.vrz", "\x01\x02\x03 not a value file");
    MPStep& load = AddCommandStep(plan, 2106);
    // Each case: the file, the message it gives (none when empty) and the labels it leaves.
    struct Case {
        std::string file;
        const char* message;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"values.vrz", "", {"Count", "Name"}},
        {"damaged.vrz", "", {}},
        {"missing.vrz", "Failed to open datashare file", {}},
        {"values.vrz", "", {"Count", "Name"}},
        {"empty.vrz", "", {}},
    };
    for (const Case& c : cases) {
        SetText(load, 0, (folder / c.file).c_str());
        load.m_status = 0;
        Edit(load, [&](DStepProperties& dialog) {
            if (*c.message)
                ui.AnswerMessageBox(IDOK, c.message);
            UserActions::Click(dialog, int(IDC_STEP_REFRESH_ARGUMENTS));
            ui.VerifyAllAnswersUsed();
            EXPECT_EQ(dialog.GetGrid().GetRowCount(), 1u + 1u + ROWCOL(c.values.size())) << c.file;
            UserActions::Click(dialog, IDOK);
        });
        std::vector<std::string> labels = Labels(load);
        ASSERT_FALSE(labels.empty()) << c.file;
        labels.erase(labels.begin());
        EXPECT_EQ(labels, c.values) << c.file;
        EXPECT_EQ(load.m_status, 0) << "only an embedded file that cannot be had fails the step: " << c.file;
    }

    // An embedded file that is not in the job: the message, and the step's failure reported.
    document.GetDatabase().CreateDefaultCollection();
    load.GetArgumentAt(0)->SetMode(0, 0, "Existing Embedded File", nullptr);
    SetText(load, 0, "::values.vrz");
    Edit(load, [&](DStepProperties& dialog) {
        ui.AnswerMessageBox(IDOK, "Embedded file not found.");
        UserActions::Click(dialog, int(IDC_STEP_REFRESH_ARGUMENTS));
        ui.VerifyAllAnswersUsed();
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(load.GetArgumentCount(), 1);
    EXPECT_EQ(load.m_status, MPResult::kFailure);
}

TEST_F(StepProperties, ChoosingTheSubPlanThroughTheValueButtonRebuildsItsInputsAndReturnsAfresh)
{
    ScratchFolder folder;
    const std::string path = folder / "sub.mp";
    {
        MPWrapper sub;
        AddCommandStep(sub, SubroutineCommand::DefineInputs);
        AddCommandStep(sub, SubroutineCommand::DefineReturns).GetArgumentAt(0)->SetChoice("Success");
        auto* count = new MPIntArguement;
        count->SetLabel("Count");
        count->SetValueText("7");
        sub.GetStepAt(0)->AddArgument(count);
        auto* verdict = new MPStringArguement;
        verdict->SetLabel("Verdict");
        sub.GetStepAt(1)->AddArgument(verdict);
        ASSERT_TRUE(sub.SaveToFile(path.c_str()));
    }
    MPStep& call = AddCommandStep(plan, SubroutineCommand::Run);
    Edit(call, [&](DStepProperties& dialog) {
        CGridControl& grid = dialog.GetGrid();
        ASSERT_TRUE(grid.ChooseCellByOperator(2, 4, "Browse"));
        platform::EventLoop::Get().PumpWaiting(); // the choice is posted
        ui.AnswerFile(CString(path.c_str()));
        ASSERT_TRUE(grid.PressCellByOperator(2, 5));
        platform::EventLoop::Get().PumpWaiting();
        ASSERT_EQ(Labels(call).size(), 4u);
        EXPECT_EQ(Labels(call)[2], "Count");
        EXPECT_EQ(Cell(dialog, 5, 4), "Result Only");
        EXPECT_TRUE(grid.EditCellByOperator(4, 5, "12"));
        // The same sub-plan chosen again: its inputs start afresh from the sub-plan.
        ui.AnswerFile(CString(path.c_str()));
        ASSERT_TRUE(grid.PressCellByOperator(2, 5));
        platform::EventLoop::Get().PumpWaiting();
        ui.VerifyAllAnswersUsed();
        EXPECT_EQ(Cell(dialog, 4, 5), "7");
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_EQ(call.GetArgumentCount(), 4);
    EXPECT_EQ(call.GetArgumentAt(2)->GetValueText(), CString("7"));
    EXPECT_TRUE(call.GetArgumentAt(3)->GetResultFlag());

    // A blank path: the inputs and returns go and the file does not open.
    Edit(call, [&](DStepProperties& dialog) {
        call.GetArgumentAt(0)->SetValueText("");
        ui.AnswerFile(std::vector<CString>{}).AnswerMessageBox(IDOK, "Failed to open subroutine file");
        ASSERT_TRUE(dialog.GetGrid().PressCellByOperator(2, 5));
        platform::EventLoop::Get().PumpWaiting();
        ui.VerifyAllAnswersUsed();
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(Labels(call).size(), 2u);
}

TEST_F(StepProperties, ADoubleClickOnAStepInTheEditorOpensItsProperties)
{
    auto* edited = new MPWrapper;
    AddCommandStep(*edited, 1002);
    ASSERT_TRUE(edited->OpenEditor());
    DMPEditor& editor = *edited->GetEditor();
    ui.AnswerModal<DStepProperties>([&](DStepProperties& dialog) {
        UserActions::Type(dialog, int(IDC_STEP_TITLE), "Renamed");
        UserActions::Click(dialog, IDOK);
    });
    auto* steps = static_cast<CListCtrl*>(editor.GetDlgItem(int(IDC_MPE_STEP_LIST)));
    steps->ClickByOperator(0);
    steps->DoubleClickByOperator(0);
    EXPECT_EQ(edited->GetStepAt(0)->m_title, "Renamed");
    EXPECT_EQ(steps->GetItemText(0, 0), "[0] Renamed");
    EXPECT_TRUE(editor.IsModified());
    ui.AnswerMessageBox(IDNO, "save the MP before exiting");
    editor.SendMessage(WM_COMMAND, IDCANCEL);
    platform::EventLoop::Get().PumpWaiting();
}


TEST_F(StepProperties, TheTypeChooserOffersTheSevenTranslatedTypesWithThePresetShown)
{
    ScratchFolder folder;
    const std::string language = folder / "language.txt";
    std::ofstream(language) << "Type:\tTyp:\nBoolean\tWahrheitswert\nInteger\tGanzzahl\nDouble\tZahl\n"
                               "String\tText\nVector\tVektor\nTransform\tLage\nDouble List\tZahlenliste\n";
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    MPStep& step = AddCommandStep(plan, SubroutineCommand::DefineInputs);
    std::vector<std::string> entries;
    CString shown, label;
    Edit(step, [&](DStepProperties& dialog) {
        AnswerDefinition("String", "Name");
        UserActions::Click(dialog, int(IDC_STEP_ADD_ARGUMENT));
        dialog.GetGrid().ClickCellByOperator(2, 2);
        ui.AnswerModal<DAddArgument>([&](DAddArgument& chooser) {
            auto* types = static_cast<CComboBox*>(chooser.GetDlgItem(int(IDC_ARGUMENT_TYPE)));
            for (int i = 0; i < types->GetCount(); ++i) {
                CString text;
                types->GetLBText(i, text);
                entries.emplace_back(text.GetString());
            }
            types->GetWindowText(shown);
            for (const CWnd* child : chooser.GetChildren()) {
                CString text;
                child->GetWindowText(text);
                if (text == "Type:" || text == "Typ:")
                    label = text;
            }
            UserActions::Click(chooser, IDCANCEL);
        });
        UserActions::Click(dialog, int(IDC_STEP_EDIT_ARGUMENT));
        UserActions::Click(dialog, IDCANCEL);
    });
    BKWLang.Unload();
    EXPECT_EQ(entries, (std::vector<std::string>{"Wahrheitswert", "Ganzzahl", "Zahl", "Text", "Vektor", "Lage",
                                                 "Zahlenliste"}));
    EXPECT_EQ(shown, "Text");
    EXPECT_EQ(label, "Typ:");
}

} // namespace
} // namespace step_properties_test
