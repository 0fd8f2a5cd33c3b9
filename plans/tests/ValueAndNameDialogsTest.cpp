// The value dialogs of list, transform and name arguments, opened by the arguments' Edit: each works
// on a copy of the value, taken back only after OK.
#include "RunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/DSelectTargets.h"
#include "objects/Container.h"
#include "objects/VectorContainer.h"
#include "plans/arguments/MPArgReturnDoubleList.h"
#include "plans/arguments/MPArgReturnIntList.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPDoubleListArguement.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPIntListArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPNameListArguements.h"
#include "plans/editor/DMPDoubleList.h"
#include "plans/editor/DMPIntList.h"
#include "plans/editor/DMPObjectName.h"
#include "plans/editor/DMPPointName.h"
#include "plans/editor/DMPStringListDlg.h"
#include "plans/editor/DMPTransDlg.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/TreeSearch.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace value_and_name_dialogs_test
{
namespace
{

using platform::UserActions;

// Each test builds an argument with Make, queues a scripted operator with ui.AnswerModal, and then
// calls Edit, which opens the dialog and runs the queued lambda while the window is up. The script
// therefore has to be registered before Edit, and a message box or chooser that a click will raise
// has to be registered before that click. Checks inside a lambda look at the controls, and checks
// after Edit look at what the argument kept. Most tests edit a second time and cancel or fail, to
// show that the earlier value survives. NameDialogs adds a small job and a main window with a 3-D
// view for the choosers.
class ValueDialogs : public RunEngine
{
protected:
    // An argument of the class, in a step of the plan, in the mode.
    template <class Argument> Argument& Make(const char* mode)
    {
        // The wrapper and step are set before the mode, and the argument is then added to the
        // step. Callers get a reference and do not delete it. Calling Make repeatedly in one test
        // appends further arguments to the same step.
        auto* argument = new Argument;
        argument->SetWrapper(&plan);
        argument->SetStep(&step);
        argument->SetMode(0, 0, mode, nullptr);
        step.AddArgument(argument);
        return *argument;
    }
    // Reads the list box as displayed, so expectations are written in the dialog's own number
    // format, such as "2.500000" for 2.5.
    static std::vector<std::string> Lines(CDialog& dialog)
    {
        auto* list = static_cast<CListBox*>(dialog.GetDlgItem(int(IDC_VALUE_LIST)));
        std::vector<std::string> lines;
        for (int i = 0; i < list->GetCount(); ++i) {
            CString line;
            list->GetText(i, line);
            lines.emplace_back(line.GetString());
        }
        return lines;
    }
    // Works for any control that has a text: entry fields, whose numbers the tests parse with
    // atof, and also the titles of group boxes.
    static CString Text(CDialog& dialog, UINT id)
    {
        CString text;
        dialog.GetDlgItemText(int(id), text);
        return text;
    }

    // The plan is declared before the step because the step's initializer takes its address.
    // Members are destroyed in reverse order, so the step goes first.
    MPWrapper plan;
    MPStep step{&plan};
};

// Follows one list through adding, a refused entry and deleting: 3, 7 becomes 3, 7, 12 and, with
// the middle line deleted, 3, 12.
TEST_F(ValueDialogs, IntegerListsAreEditedLineByLineAndTakenOnlyOnOk)
{
    auto& argument = Make<MPIntListArguement>("Enter Values");
    argument.Own().m_value.Add(3);
    argument.Own().m_value.Add(7);
    ui.AnswerModal<DMPIntList>([&](DMPIntList& dialog) {
        EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"3", "7"}));
        UserActions::Type(dialog, int(IDC_VALUE_LIST_ENTRY), "12");
        UserActions::Click(dialog, int(IDC_VALUE_LIST_ADD));
        EXPECT_EQ(Text(dialog, IDC_VALUE_LIST_ENTRY), "12") << "the entry keeps its text";
        // Queued before the click, because "twelve" is not an integer and Add answers it with a
        // message box while the click is still being handled.
        ui.AnswerMessageBox(IDOK, "integer");
        UserActions::Type(dialog, int(IDC_VALUE_LIST_ENTRY), "twelve");
        UserActions::Click(dialog, int(IDC_VALUE_LIST_ADD));
        UserActions::Click(dialog, int(IDC_VALUE_LIST_DELETE)); // no selection: nothing
        // Index 1 is the line "7". The refused "twelve" added no line, so 3 and 12 are what
        // remain.
        static_cast<CListBox*>(dialog.GetDlgItem(int(IDC_VALUE_LIST)))->SelectByOperator(1);
        UserActions::Click(dialog, int(IDC_VALUE_LIST_DELETE));
        EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"3", "12"}));
        // Text left in the entry field is not part of the list: OK without Add does not take the
        // 0, and the display text after Edit is still "3, 12".
        UserActions::Type(dialog, int(IDC_VALUE_LIST_ENTRY), "0");
        UserActions::Click(dialog, IDOK);
    });
    argument.Edit();
    EXPECT_EQ(argument.GetDisplayText(), "3, 12");

    // Whatever Add does to the dialog's list here, Cancel drops it.
    ui.AnswerModal<DMPIntList>([&](DMPIntList& dialog) {
        UserActions::Click(dialog, int(IDC_VALUE_LIST_ADD));
        UserActions::Click(dialog, IDCANCEL);
    });
    argument.Edit();
    EXPECT_EQ(argument.GetDisplayText(), "3, 12");
}

TEST_F(ValueDialogs, DoubleListsShowSixDecimalsAndRefuseNoNumber)
{
    auto& argument = Make<MPDoubleListArguement>("Enter Values");
    argument.Own().m_value.Add(2.5);
    ui.AnswerModal<DMPDoubleList>([&](DMPDoubleList& dialog) {
        EXPECT_EQ(Lines(dialog), std::vector<std::string>{"2.500000"});
        ui.AnswerMessageBox(IDOK, "number");
        UserActions::Type(dialog, int(IDC_VALUE_LIST_ENTRY), "x");
        UserActions::Click(dialog, int(IDC_VALUE_LIST_ADD));
        // The refused "x" leaves the single original line in place, and the dialog stays open for
        // the next entry.
        EXPECT_EQ(Lines(dialog).size(), 1u);
        UserActions::Type(dialog, int(IDC_VALUE_LIST_ENTRY), "-1.25");
        UserActions::Click(dialog, int(IDC_VALUE_LIST_ADD));
        UserActions::Click(dialog, IDOK);
    });
    argument.Edit();
    const DoubleArray& values = argument.Own().m_value;
    ASSERT_EQ(values.GetSize(), 2);
    // An exact comparison is possible because -1.25 has an exact binary representation.
    EXPECT_EQ(values[1], -1.25);
    EXPECT_EQ(argument.GetDisplayText(), CString("2.500000, -1.250000"));
    // The third value is added directly to the argument, without the dialog, to reach the
    // shortened display: two values are written out and the rest becomes ",.....".
    argument.Own().m_value.Add(7.0);
    EXPECT_EQ(argument.GetDisplayText(), CString("2.500000, -1.250000,....."));
}

TEST_F(ValueDialogs, TextListsIgnoreAnEmptyEntryAndClearTheFieldAfterAdd)
{
    // The factory is asked by type number, and the unique_ptr owns the result. The cast checks the
    // class that was really made, since the returned pointer has the base type.
    std::unique_ptr<MPArguement> made(MakeArgument(141));
    auto* groups = dynamic_cast<MPGroupNameListArguement*>(made.get());
    ASSERT_NE(groups, nullptr) << "the factory makes the group name list";
    EXPECT_EQ(groups->GetTypeName(), "Group Name List");
    auto& argument = Make<MPStringListArguement>("Enter Values");
    argument.Own().m_value.Add("Nominals");
    ui.AnswerModal<DMPStringListDlg>([&](DMPStringListDlg& dialog) {
        EXPECT_EQ(Lines(dialog), std::vector<std::string>{"Nominals"});
        // Add is clicked before anything is typed, so this is the empty entry. No message box is
        // queued for it.
        UserActions::Click(dialog, int(IDC_VALUE_LIST_ADD));
        EXPECT_EQ(Lines(dialog).size(), 1u) << "an empty entry adds nothing";
        UserActions::Type(dialog, int(IDC_VALUE_LIST_ENTRY), "Actuals");
        UserActions::Click(dialog, int(IDC_VALUE_LIST_ADD));
        EXPECT_EQ(Text(dialog, IDC_VALUE_LIST_ENTRY), "");
        // A third text takes the list past the two that the display text writes out, so "Spare"
        // shows up as ",.....".
        UserActions::Type(dialog, int(IDC_VALUE_LIST_ENTRY), "Spare");
        UserActions::Click(dialog, int(IDC_VALUE_LIST_ADD));
        UserActions::Click(dialog, IDOK);
    });
    argument.Edit();
    EXPECT_EQ(argument.GetDisplayText(), "Nominals, Actuals,.....");
    // The clone belongs to the caller. It has to keep both the list class and the texts, not just
    // the base part of the argument.
    std::unique_ptr<MPArguement> copy(argument.Clone());
    EXPECT_NE(dynamic_cast<MPStringListArguement*>(copy.get()), nullptr);
    EXPECT_EQ(copy->GetDisplayText(), "Nominals, Actuals,.....");
}

TEST_F(ValueDialogs, TransformsAreEditedAsTranslationAndRotation)
{
    auto& argument = Make<MPTransformArguement>("Enter Values");
    ui.AnswerModal<DMPTransDlg>([&](DMPTransDlg& dialog) {
        // A newly made transform argument shows zero in all six fields, which is the identity.
        for (UINT id : {IDC_MP_TRANS_X, IDC_MP_TRANS_Y, IDC_MP_TRANS_Z, IDC_MP_ROT_X, IDC_MP_ROT_Y, IDC_MP_ROT_Z})
            EXPECT_EQ(atof(Text(dialog, id)), 0.0) << id;
        UserActions::Type(dialog, int(IDC_MP_TRANS_X), "10");
        UserActions::Type(dialog, int(IDC_MP_ROT_Z), "90");
        UserActions::Click(dialog, IDOK);
    });
    argument.Edit();
    const Transform& edited = static_cast<MPArgReturnTransform*>(argument.GetOwnValue())->m_value;
    EXPECT_NEAR(edited.GetTranslation().x, 10.0, 1e-12);
    // The rotation takes (1, 0, 0) to (0, 1, 0) and the translation then gives (10, 1, 0). In the
    // opposite order the point would end at (0, 11, 0), so the check also fixes the order of the
    // two parts.
    const Vector moved = edited * Vector(1, 0, 0); // 90 degrees about z, then 10 along x
    EXPECT_NEAR(moved.x, 10.0, 1e-9);
    EXPECT_NEAR(moved.y, 1.0, 1e-9);

    ui.AnswerModal<DMPTransDlg>([&](DMPTransDlg& dialog) {
        // Read once for the working transform and once more by the framework's OK, which keeps the
        // window open.
        ui.AnswerMessageBox(IDOK, "number").AnswerMessageBox(IDOK, "number");
        UserActions::Type(dialog, int(IDC_MP_TRANS_Y), "abc");
        UserActions::Click(dialog, IDOK);
        // The refused OK has not closed the window, so Cancel is needed to let Edit return.
        UserActions::Click(dialog, IDCANCEL);
    });
    argument.Edit();
    // The translation of the first edit is still there: neither the refused OK nor the Cancel
    // touched the stored transform.
    EXPECT_NEAR(static_cast<MPArgReturnTransform*>(argument.GetOwnValue())->m_value.GetTranslation().x, 10.0, 1e-12);
}

TEST_F(ValueDialogs, AWorldTransformOperatorEditedInTheDialogHasTheScaleOfARigidTransform)
{
    auto& argument = Make<MPWorldTransformOperatorArguement>("Enter Values");
    // A reference into the argument's own value, so the checks after each Edit read the edited
    // motion without fetching it again.
    ScalingTransform& motion = static_cast<MPArgReturnWorldTransformOperator*>(argument.GetOwnValue())->m_value;
    Transform rigid;
    rigid.SetTranslation(1, 2, 3);
    rigid.SetRotation(0, 0, 30);
    motion = ScalingTransform(rigid, 2.0);
    EXPECT_EQ(argument.GetDisplayText(), "1.000000 2.000000 3.000000 - 0.000000 0.000000 30.000000 - S=2.000000");
    ui.AnswerModal<DMPTransDlg>([&](DMPTransDlg& dialog) {
        EXPECT_EQ(atof(Text(dialog, IDC_MP_TRANS_Y)), 2.0);
        EXPECT_NEAR(atof(Text(dialog, IDC_MP_ROT_Z)), 30.0, 1e-6);
        // Only the x translation is typed. The other fields go back as they were shown, which is
        // why y, z and the 30 degrees reappear in the display text below.
        UserActions::Type(dialog, int(IDC_MP_TRANS_X), "5");
        UserActions::Click(dialog, IDOK);
    });
    argument.Edit();
    // The scale was 2 before the edit. The dialog works on translation and rotation, so accepting
    // it gives a scale of 1 although no scale was typed.
    EXPECT_NEAR(motion.GetScale(), 1.0, 1e-12);
    EXPECT_EQ(argument.GetDisplayText(), "5.000000 2.000000 3.000000 - 0.000000 0.000000 30.000000 - S=1.000000");

    ui.AnswerModal<DMPTransDlg>([&](DMPTransDlg& dialog) {
        UserActions::Type(dialog, int(IDC_MP_TRANS_X), "9");
        UserActions::Click(dialog, IDCANCEL);
    });
    argument.Edit();
    EXPECT_NEAR(motion.GetTranslation().x, 5.0, 1e-12);
}

// "Pick from Tree" chooses through the current 3-D view.
class NameDialogs : public ValueDialogs
{
protected:
    // Builds one collection "Part" holding a point group "Nominals" with P1 and a vector group
    // "Devs" with V1 and V2. Having both kinds lets the tests see which groups a chooser offers.
    void SetUp() override
    {
        document.GetDatabase().CreateDefaultCollection();
        Collection& part = *document.GetDatabase().GetAt(0);
        part.SetName("Part");
        auto* points = new Container;
        points->SetName("Nominals");
        points->AddTarget(Vector(), "P1", 0.0);
        part.GetBlobs().Add(points);
        auto* vectors = new VectorContainer;
        vectors->SetName("Devs");
        vectors->AddNamedVector("V1", Vector(), Vector(0, 0, 1));
        vectors->AddNamedVector("V2", Vector(), Vector(0, 0, 2));
        part.GetBlobs().Add(vectors);
        document.AddView(&view);
        // The frame has to exist before the view, which is created as its child with the id of the
        // first pane. Only then is the view made active and the frame published as the
        // application's main window.
        ASSERT_TRUE(mainFrame.CreateEx(0, nullptr, "main", WS_POPUP, CRect(0, 0, 200, 150), nullptr, 0));
        ASSERT_TRUE(view.Create(nullptr, "3-D view", WS_CHILD, CRect(0, 0, 200, 150), &mainFrame, AFX_IDW_PANE_FIRST));
        mainFrame.SetActiveView(&view);
        app.m_pMainWnd = &mainFrame;
    }
    // The application's main window and the frame's active view are cleared before the window is
    // destroyed, so neither still points at fixture members that are about to go away.
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        mainFrame.SetActiveView(nullptr);
        mainFrame.DestroyWindow();
    }

    CTView view;
    // The main window, holding the view as its active view, where the program finds it.
    CFrameWnd mainFrame;
};

TEST_F(NameDialogs, APointNameIsTypedOrPickedFromTheJob)
{
    auto& argument = Make<MPPointNameArguement>("Dialog Entry");
    ui.AnswerModal<DMPPointName>([&](DMPPointName& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Point Name");
        UserActions::Type(dialog, int(IDC_NAME_GROUP), "typed");
        // Nested script: the chooser opens from inside the click on Pick, while the name dialog is
        // still running, so its answer is queued from within the outer lambda.
        ui.AnswerModal<DSelectTargets>([](DSelectTargets& chooser) { chooser.EndDialog(IDCANCEL); });
        UserActions::Click(dialog, int(IDC_NAME_PICK));
        EXPECT_EQ(Text(dialog, IDC_NAME_GROUP), "typed") << "a cancelled chooser changes nothing";
        ui.AnswerModal<DSelectTargets>([](DSelectTargets& chooser) {
            EXPECT_TRUE(chooser.IsSingleSelection());
            UserActions::Click(chooser, IDC_SELECT_TARGETS_EXPAND);
            chooser.GetTree().SelectItem(platform::testing::FindLabel(chooser.GetTree(), "P1"));
            UserActions::Click(chooser, IDOK);
        });
        // The second pick replaces the typed group as well: the result has "Nominals" where
        // "typed" stood, with collection and point filled in from the same tree item.
        UserActions::Click(dialog, int(IDC_NAME_PICK));
        UserActions::Click(dialog, IDOK);
    });
    argument.Edit();
    EXPECT_EQ(argument.GetValueText(), "Part::Nominals::P1");

    ui.AnswerModal<DMPPointName>([&](DMPPointName& dialog) {
        // P9 is typed and then cancelled, so the picked name must still be there after Edit.
        UserActions::Type(dialog, int(IDC_NAME_POINT), "P9");
        UserActions::Click(dialog, IDCANCEL);
    });
    argument.Edit();
    EXPECT_EQ(argument.GetValueText(), "Part::Nominals::P1");
}

// Points and vectors share the dialog class DMPPointName. The argument's class decides the caption
// and box titles, while the three entry fields keep their ids.
TEST_F(NameDialogs, TheVectorFormRenamesItsTitles)
{
    auto& argument = Make<MPVectorNameArguement>("Dialog Entry");
    ui.AnswerModal<DMPPointName>([&](DMPPointName& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Vector Name");
        EXPECT_EQ(Text(dialog, IDC_NAME_GROUP_BOX), "Vector Group Name");
        EXPECT_EQ(Text(dialog, IDC_NAME_POINT_BOX), "Vector Name");
        UserActions::Type(dialog, int(IDC_NAME_COLLECTION), "Part");
        UserActions::Type(dialog, int(IDC_NAME_GROUP), "Devs");
        UserActions::Type(dialog, int(IDC_NAME_POINT), "V1");
        UserActions::Click(dialog, IDOK);
    });
    argument.Edit();
    EXPECT_EQ(argument.GetValueText(), "Part::Devs::V1");
}

TEST_F(NameDialogs, TheVectorFormPicksOneVectorFromTheJob)
{
    auto& argument = Make<MPVectorNameArguement>("Dialog Entry");
    ui.AnswerModal<DMPPointName>([&](DMPPointName& dialog) {
        // A collection that the job does not have, so the test can tell a cancelled pick, which
        // leaves it, from a completed one, which overwrites it with "Part".
        UserActions::Type(dialog, int(IDC_NAME_COLLECTION), "Elsewhere");
        ui.AnswerModal<DSelectVectors>([](DSelectVectors& chooser) { chooser.EndDialog(IDCANCEL); });
        UserActions::Click(dialog, int(IDC_NAME_PICK));
        EXPECT_EQ(Text(dialog, IDC_NAME_COLLECTION), "Elsewhere") << "a cancelled chooser changes nothing";
        ui.AnswerModal<DSelectVectors>([](DSelectVectors& chooser) {
            EXPECT_TRUE(chooser.IsSingleSelection());
            // "Nominals" is a point group, so finding its label here would mean that the chooser
            // lists more than vector groups.
            EXPECT_FALSE(platform::testing::FindLabel(chooser.GetTree(), "Nominals")) << "only vector groups";
            UserActions::Click(chooser, IDC_SELECT_TARGETS_EXPAND);
            chooser.GetTree().SelectItem(platform::testing::FindLabel(chooser.GetTree(), "V2"));
            UserActions::Click(chooser, IDOK);
        });
        UserActions::Click(dialog, int(IDC_NAME_PICK));
        // The picked name is already in the fields before OK. OK then carries it into the
        // argument.
        EXPECT_EQ(Text(dialog, IDC_NAME_POINT), "V2");
        UserActions::Click(dialog, IDOK);
    });
    argument.Edit();
    EXPECT_EQ(argument.GetValueText(), "Part::Devs::V2");
}

// Without a 3-D view there is nothing to choose through: no chooser opens and the names stay.
TEST_F(NameDialogs, WithoutAViewPickFromTreeOpensNoChooser)
{
    // Overrides what SetUp arranged, for this test alone. The frame is still the main window but
    // has no active view.
    mainFrame.SetActiveView(nullptr);
    for (const bool vectorForm : {false, true}) {
        // The two branches give pointers to different classes, and the cast to the base gives the
        // conditional one common type.
        MPArguement* argument = vectorForm ? static_cast<MPArguement*>(&Make<MPVectorNameArguement>("Dialog Entry"))
                                           : &Make<MPPointNameArguement>("Dialog Entry");
        ui.AnswerModal<DMPPointName>([&](DMPPointName& dialog) {
            UserActions::Type(dialog, int(IDC_NAME_POINT), "typed");
            // No chooser answer is queued for this click, in contrast to the pick tests above.
            UserActions::Click(dialog, int(IDC_NAME_PICK));
            EXPECT_EQ(Text(dialog, IDC_NAME_POINT), "typed");
            UserActions::Click(dialog, IDOK);
        });
        argument->Edit();
        // Collection and group stay empty but their separators are still written: "" + "::" + "" +
        // "::" + "typed".
        EXPECT_EQ(argument->GetValueText(), "::::typed") << vectorForm;
    }
}

TEST_F(NameDialogs, AnObjectNamesTypeIsChosenFromTheListUnlessLocked)
{
    struct Case {
        const char* stored;
        const char* shown;
    };
    // A stored type that the list offers is preselected. One it does not offer, like "Toroid", and
    // an empty one both fall back to "Any".
    for (const Case& c : {Case{"Cylinder", "Cylinder"}, Case{"Toroid", "Any"}, Case{"", "Any"}}) {
        auto& argument = Make<MPCollectionObjectNameArguement>("Dialog Entry");
        argument.Own().m_value.m_type = c.stored;
        ui.AnswerModal<DMPObjectName>([&](DMPObjectName& dialog) {
            auto* types = static_cast<CComboBox*>(dialog.GetDlgItem(int(IDC_NAME_OBJECT_TYPE)));
            // The number of entries in the type list. Adding or removing a type means changing it
            // here, and may also shift the index used at the end of this test.
            EXPECT_EQ(types->GetCount(), 22);
            CString shown;
            types->GetLBText(types->GetCurSel(), shown);
            EXPECT_EQ(shown, c.shown) << c.stored;
            UserActions::Click(dialog, IDCANCEL);
        });
        argument.Edit();
    }

    auto& locked = Make<MPCollectionObjectNameArguement>("Dialog Entry");
    locked.Own().m_value.m_type = "Plane";
    locked.Own().m_typeEditable = 0;
    ui.AnswerModal<DMPObjectName>([&](DMPObjectName& dialog) {
        auto* types = static_cast<CComboBox*>(dialog.GetDlgItem(int(IDC_NAME_OBJECT_TYPE)));
        EXPECT_FALSE(types->IsWindowEnabled());
        // The selection is moved by code although the disabled box would not let an operator do
        // so. After OK the type must still be "Plane", while the collection and object typed in
        // the same dialog are taken.
        types->SetCurSel(2);
        UserActions::Type(dialog, int(IDC_NAME_COLLECTION), "Part");
        UserActions::Type(dialog, int(IDC_NAME_OBJECT), "Datum A");
        UserActions::Click(dialog, IDOK);
    });
    locked.Edit();
    EXPECT_EQ(locked.Own().m_value.m_collection, "Part");
    EXPECT_EQ(locked.Own().m_value.m_object, "Datum A");
    EXPECT_EQ(locked.Own().m_value.m_type, "Plane");

    auto& free = Make<MPCollectionObjectNameArguement>("Dialog Entry");
    ui.AnswerModal<DMPObjectName>([&](DMPObjectName& dialog) {
        // With m_typeEditable left at its default the chosen entry is stored. Index 6 stands for
        // "Cylinder" and so depends on the order of the list.
        static_cast<CComboBox*>(dialog.GetDlgItem(int(IDC_NAME_OBJECT_TYPE)))->SetCurSel(6);
        UserActions::Click(dialog, IDOK);
    });
    free.Edit();
    EXPECT_EQ(free.Own().m_value.m_type, "Cylinder");
}

} // namespace
} // namespace value_and_name_dialogs_test
