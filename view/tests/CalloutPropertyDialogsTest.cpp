// "Properties" on the selected callouts of the shown page: the vector callout's own dialog, and the
// dialogs that edit several point, comparison or vector callouts together.
#include "document/database/items/CollectionCallouts.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/CalloutPointCompare.h"
#include "reports/CalloutVector.h"
#include "reports/CalloutWrapper.h"
#include "reports/callouts/DCalloutMultiProperties.h"
#include "reports/callouts/DCalloutPoint.h"
#include "reports/callouts/DCalloutVector.h"
#include "res/resource.h"
#include "view/dialogs/DTextLabel.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

using platform::UserActions;

namespace callout_property_dialogs_test
{

CString TextOf(CWnd& dialog, UINT id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// Tests the control's own style bit. IsWindowVisible would also depend on the windows above it, so
// a hidden dialog would make every control look hidden. The id must belong to a control of the
// dialog.
bool Visible(CWnd& dialog, UINT id)
{
    return (dialog.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0;
}

// Fixture for the properties dialogs. It builds a job with one vector and one shown page; a test
// adds callouts to that page, queues what the operator does in each dialog, sends the properties
// command and then reads the callouts' fields. Expectations inside the queued lambdas run while
// the dialog is open, those after the command check what was stored.
class CalloutPropertyDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        SetCurrentDoc(&job.document);
        job.view.OnInitialUpdate();
        vectors = new VectorContainer;
        vectors->SetName("Deviations");
        // The single vector has index 0 in its container, so any higher index refers to no vector.
        vectors->AddVector(new GVector("v1", Vector(0, 0, 0), Vector(0, 0, 2)));
        job.collection->GetBlobs().Add(vectors);
        page = new CalloutPageView;
        page->SetName("Page");
        job.collection->GetCallouts().Add(page);
        // The command works on the page being shown, so the page must be in its collection and on
        // display before a test begins. A failure here skips the test body.
        ASSERT_TRUE(Manager().ShowCalloutView(page->MakeRef()));
    }
    void TearDown() override
    {
        host.VerifyAllAnswersUsed();
        // Cleared while the job still exists, because its view and document are destroyed with the
        // fixture.
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }
    // Puts a callout with its default flags on the shown page. The selection mark decides whether
    // the properties command includes it, and the number of selected callouts decides which form
    // opens.
    template <class C> C& Add(bool selected = true)
    {
        auto* callout = new C;
        page->m_callouts.Add(callout);
        callout->m_selected = selected ? 1 : 0;
        return *callout;
    }
    // SendMessage returns only after the command is handled, dialogs included. Answers must
    // therefore be queued before this call, and results can be read right after it.
    void Properties() { job.view.SendMessage(WM_COMMAND, ID_CALLOUT_PROPERTIES, 0); }
    CalloutWrapper& Manager() { return job.document.GetCalloutManager(); }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    VectorContainer* vectors = nullptr;
    CalloutPageView* page = nullptr;
};

TEST_F(CalloutPropertyDialogs, TheVectorCalloutsOwnDialogEditsItsSevenFlagsAndNotes)
{
    CalloutVector& callout = Add<CalloutVector>();
    callout.m_vector = VectorRef(vectors->GetRef(), VectorIndex(0));
    callout.m_textLines.Add("old");
    host.AnswerModal<DCalloutVector>([](DCalloutVector& dialog) {
        // The heading joins the names of the collection, the container and the vector.
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_VECTOR_HEADING), CString("A::Deviations::v1"));
        EXPECT_TRUE(Visible(dialog, IDC_CALLOUT_VECTOR_EDIT));
        // The callout's defaults: the name and the four rows shown, no collection or group.
        const std::pair<UINT, UINT> shown[] = {{IDC_CALLOUT_VECTOR_COLLECTION, 0u}, {IDC_CALLOUT_VECTOR_GROUP, 0u},
                                               {IDC_CALLOUT_VECTOR_NAME, 1u},       {IDC_CALLOUT_VECTOR_DX, 1u},
                                               {IDC_CALLOUT_VECTOR_DY, 1u},         {IDC_CALLOUT_VECTOR_DZ, 1u},
                                               {IDC_CALLOUT_VECTOR_MAG, 1u}};
        for (const auto& [id, checked] : shown)
            EXPECT_EQ(dialog.IsDlgButtonChecked(id), checked) << id;
        // A click flips a box: the group goes from 0 to 1 and the DY row from 1 to 0. The DX row
        // is not touched and must keep its 1.
        UserActions::Click(dialog, IDC_CALLOUT_VECTOR_GROUP);
        UserActions::Click(dialog, IDC_CALLOUT_VECTOR_DY);
        UserActions::Click(dialog, IDOK);
    });
    Properties();
    EXPECT_EQ(callout.m_showGroup, 1);
    EXPECT_EQ(callout.m_showDY, 0);
    EXPECT_EQ(callout.m_showDX, 1);

    // The notes editor opens from the dialog's "Edit"; OK takes the notes with the flags.
    callout.m_selected = 1;
    // The click on "Edit" opens the notes editor while this lambda is still running, so the
    // editor's answer is queued separately below and both must be in place before the command is
    // sent.
    host.AnswerModal<DCalloutVector>([](DCalloutVector& dialog) {
        UserActions::Click(dialog, IDC_CALLOUT_VECTOR_EDIT);
        UserActions::Click(dialog, IDC_CALLOUT_VECTOR_MAG);
        UserActions::Click(dialog, IDOK);
    });
    host.AnswerModal<DTextLabel>([](DTextLabel& editor) {
        UserActions::Type(editor, IDC_CALLOUT_TEXT_LINES, "new");
        UserActions::Click(editor, IDOK);
    });
    Properties();
    EXPECT_EQ(callout.m_showMag, 0);
    // Typing replaces the editor's text: "old" is gone, and the single line left is "new".
    ASSERT_EQ(callout.m_textLines.GetSize(), 1);
    EXPECT_EQ(callout.m_textLines[0], CString("new"));

    // Cancel keeps the flags and the notes, even after the notes were edited in the dialog.
    callout.m_selected = 1;
    host.AnswerModal<DCalloutVector>([](DCalloutVector& dialog) {
        UserActions::Click(dialog, IDC_CALLOUT_VECTOR_EDIT);
        UserActions::Click(dialog, IDC_CALLOUT_VECTOR_COLLECTION);
        UserActions::Click(dialog, IDCANCEL);
    });
    // The editor itself is closed with OK, so only the Cancel of the outer dialog can discard
    // "dropped". Edited notes must stay with the dialog until its own OK.
    host.AnswerModal<DTextLabel>([](DTextLabel& editor) {
        UserActions::Type(editor, IDC_CALLOUT_TEXT_LINES, "dropped");
        UserActions::Click(editor, IDOK);
    });
    Properties();
    EXPECT_EQ(callout.m_showCollection, 0);
    EXPECT_EQ(callout.m_textLines[0], CString("new"));

    // A reference to no vector has no heading.
    callout.m_vector = VectorRef(vectors->GetRef(), VectorIndex(5));
    // Selected again before each further command, so the test does not depend on what the last one
    // left of the selection.
    callout.m_selected = 1;
    host.AnswerModal<DCalloutVector>([](DCalloutVector& dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_VECTOR_HEADING), CString(""));
        UserActions::Click(dialog, IDCANCEL);
    });
    Properties();
}

TEST_F(CalloutPropertyDialogs, SeveralVectorCalloutsShareTheFlagsOnlyForm)
{
    CalloutVector& first = Add<CalloutVector>();
    // Placed between the two selected callouts, so that a form which took a run of neighbours
    // instead of the selection would be caught.
    CalloutVector& unselected = Add<CalloutVector>(false);
    CalloutVector& second = Add<CalloutVector>();
    host.AnswerModal<DCalloutVector>([](DCalloutVector& dialog) {
        // These three belong to a single callout and have no common value for several, so the
        // shared form hides them.
        for (UINT id : {IDC_CALLOUT_VECTOR_HEADING, IDC_CALLOUT_VECTOR_EDIT, IDC_CALLOUT_VECTOR_NOTES})
            EXPECT_FALSE(Visible(dialog, id)) << id;
        // The form does not read the callouts: their name flag is 1 by default, yet the box starts
        // at 0.
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CALLOUT_VECTOR_NAME), 0u) << "all flags start clear";
        UserActions::Click(dialog, IDC_CALLOUT_VECTOR_COLLECTION);
        UserActions::Click(dialog, IDC_CALLOUT_VECTOR_MAG);
        UserActions::Click(dialog, IDOK);
    });
    Properties();
    // OK writes all the flags, not just the clicked ones. The name and DX go from their default 1
    // to 0 because their boxes were left clear.
    for (const CalloutVector* callout : {&first, &second}) {
        EXPECT_EQ(callout->m_showCollection, 1);
        EXPECT_EQ(callout->m_showMag, 1);
        EXPECT_EQ(callout->m_showName, 0);
        EXPECT_EQ(callout->m_showDX, 0);
    }
    // Still at the defaults, collection 0 and name 1, whereas a callout the form had reached would
    // hold 1 and 0.
    EXPECT_EQ(unselected.m_showCollection, 0);
    EXPECT_EQ(unselected.m_showName, 1);
}

TEST_F(CalloutPropertyDialogs, SeveralPointCalloutsTakeTheFlagsAndTheCoordinateSystem)
{
    CalloutPoint& first = Add<CalloutPoint>();
    CalloutPoint& second = Add<CalloutPoint>();
    host.AnswerModal<DCalloutMultiPointProp>([](DCalloutMultiPointProp& dialog) {
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CALLOUT_MULTI_CARTESIAN), 1u);
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_MULTI_UZ), CString("Uz"));
        // The row labels follow the chosen system at once, before OK. Spherical renames the second
        // and third coordinates and the displacement rows with them.
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_SPHERICAL);
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_MULTI_Y), CString("Theta"));
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_MULTI_Z), CString("Phi"));
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_MULTI_UX), CString("Ur"));
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_MULTI_UZ), CString("Up"));
        // Switching straight from spherical to cylindrical must also restore a label: the third
        // row goes from "Phi" back to "Z".
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_CYLINDRICAL);
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_MULTI_Z), CString("Z"));
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_MULTI_UY), CString("Ut"));
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_COLLECTION);
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_X);
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_UMAG);
        UserActions::Click(dialog, IDOK);
    });
    Properties();
    for (const CalloutPoint* callout : {&first, &second}) {
        // Of the systems clicked through, the last one chosen is stored, in both callouts.
        EXPECT_EQ(callout->m_coordinateSystem, CalloutPoint::cylindrical);
        EXPECT_EQ(callout->m_showCollection, 1);
        EXPECT_EQ(callout->m_showGroup, 0) << "every flag is written, cleared ones too";
        EXPECT_EQ(callout->m_showX, 1);
        EXPECT_EQ(callout->m_showY, 0);
        EXPECT_EQ(callout->m_showUmag, 1);
    }

    // Cancel changes nothing.
    first.m_selected = second.m_selected = 1;
    host.AnswerModal<DCalloutMultiPointProp>([](DCalloutMultiPointProp& dialog) {
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_GROUP);
        UserActions::Click(dialog, IDCANCEL);
    });
    Properties();
    // The group box was ticked before Cancel. The stored 0 shows that nothing is written while the
    // dialog is open.
    EXPECT_EQ(first.m_showGroup, 0);
    EXPECT_EQ(first.m_showX, 1);
}

TEST_F(CalloutPropertyDialogs, SeveralComparisonCalloutsTakeBothPointsFlags)
{
    CalloutPointCompare& first = Add<CalloutPointCompare>();
    CalloutPointCompare& second = Add<CalloutPointCompare>();
    host.AnswerModal<DCalloutMultiPointCompareProp>([](DCalloutMultiPointCompareProp& dialog) {
        // The clicks cross over on purpose: the target for the first point, the collection for the
        // second. If the two points' flags were mixed up, the checks on target 2 and collection 2
        // would fail.
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_TARGET);
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_COLLECTION2);
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_Z);
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_MAG);
        UserActions::Click(dialog, IDOK);
    });
    Properties();
    for (const CalloutPointCompare* callout : {&first, &second}) {
        EXPECT_EQ(callout->m_showTarget, 1);
        // Left clear in the form, so it is written as 0, just as the X row is.
        EXPECT_EQ(callout->m_showGroup, 0);
        EXPECT_EQ(callout->m_showCollection2, 1);
        EXPECT_EQ(callout->m_showTarget2, 0);
        EXPECT_EQ(callout->m_showX, 0);
        EXPECT_EQ(callout->m_showZ, 1);
        EXPECT_EQ(callout->m_showMag, 1);
    }
}

TEST_F(CalloutPropertyDialogs, APointCalloutsOwnDialogShowsTheNamesAndEditsFlagsSystemAndNotes)
{
    Container& group = job.AddGroup("G", {Vector(1, 2, 3)});
    CalloutPoint& callout = Add<CalloutPoint>();
    callout.m_target = TargetRef(group.GetRef(), TargetIndex(ArrayIndex(0)));
    // The value 2 is the spherical system, which the dialog must pick up from the callout instead
    // of opening as Cartesian.
    callout.m_coordinateSystem = 2;
    host.AnswerModal<DCalloutPoint>([](DCalloutPoint& dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_POINT_COLLECTION_NAME), CString("A"));
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_POINT_GROUP_NAME), CString("G"));
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_POINT_TARGET_NAME), CString("P1"));
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CALLOUT_MULTI_SPHERICAL), 1u) << "the stored system";
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_MULTI_Z), CString("Phi"));
        // Ticked on opening, so the later click on it clears the flag, while the click on Ux sets
        // one that was clear.
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CALLOUT_MULTI_GROUP), 1u);
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_CARTESIAN);
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_MULTI_UY), CString("Uy"));
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_GROUP);
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_UX);
        // Opens the notes editor, whose answer is queued after this one. The notes reach the
        // callout only with the OK that follows.
        UserActions::Click(dialog, IDC_CALLOUT_POINT_EDIT);
        UserActions::Click(dialog, IDOK);
    });
    host.AnswerModal<DTextLabel>([](DTextLabel& editor) {
        UserActions::Type(editor, IDC_CALLOUT_TEXT_LINES, "note");
        UserActions::Click(editor, IDOK);
    });
    Properties();
    EXPECT_EQ(callout.m_coordinateSystem, CalloutPoint::cartesian);
    EXPECT_EQ(callout.m_showGroup, 0);
    EXPECT_EQ(callout.m_showUx, 1);
    // Not clicked, so it keeps its value. Unlike the form for several callouts, this dialog starts
    // from the callout's own flags.
    EXPECT_EQ(callout.m_showX, 1);
    ASSERT_EQ(callout.m_textLines.GetSize(), 1);
    EXPECT_EQ(callout.m_textLines[0], CString("note"));

    // A stored system out of range opens as Cartesian; Cancel keeps everything.
    callout.m_coordinateSystem = 7;
    // A default reference names no point, so the name fields stay empty and the dialog still
    // opens.
    callout.m_target = TargetRef();
    callout.m_selected = 1;
    host.AnswerModal<DCalloutPoint>([](DCalloutPoint& dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_POINT_TARGET_NAME), CString("")) << "no point, no names";
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CALLOUT_MULTI_CARTESIAN), 1u);
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_X);
        UserActions::Click(dialog, IDCANCEL);
    });
    Properties();
    EXPECT_EQ(callout.m_showX, 1);
    // Falling back to Cartesian affects the dialog's buttons alone. After Cancel the callout still
    // holds 7.
    EXPECT_EQ(callout.m_coordinateSystem, 7);
}

TEST_F(CalloutPropertyDialogs, AComparisonCalloutsOwnDialogEnablesACommentOnlyWithItsRow)
{
    Container& group = job.AddGroup("G", {Vector(1, 2, 3), Vector(4, 5, 6)});
    CalloutPointCompare& callout = Add<CalloutPointCompare>();
    callout.m_target = TargetRef(group.GetRef(), TargetIndex(ArrayIndex(0)));
    callout.m_target2 = TargetRef(group.GetRef(), TargetIndex(ArrayIndex(1)));
    // With the Y row off and the X row left on, the dialog opens with one comment box disabled and
    // one enabled, so both states are checked before any click.
    callout.m_showY = 0;
    callout.m_commentX = "flat";
    host.AnswerModal<DCalloutPointCompare>([](DCalloutPointCompare& dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_POINT_TARGET_NAME), CString("P1"));
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_POINT_TARGET2_NAME), CString("P2"));
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_POINT_COMMENT_X), CString("flat"));
        EXPECT_TRUE(dialog.GetDlgItem(IDC_CALLOUT_POINT_COMMENT_X)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_CALLOUT_POINT_COMMENT_Y)->IsWindowEnabled());
        // The comment box follows its row's tick immediately. Y has to be ticked first so that the
        // text below goes into an enabled box.
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_Y);
        EXPECT_TRUE(dialog.GetDlgItem(IDC_CALLOUT_POINT_COMMENT_Y)->IsWindowEnabled());
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_X);
        EXPECT_FALSE(dialog.GetDlgItem(IDC_CALLOUT_POINT_COMMENT_X)->IsWindowEnabled());
        UserActions::Type(dialog, IDC_CALLOUT_POINT_COMMENT_Y, "square");
        UserActions::Click(dialog, IDC_CALLOUT_MULTI_TARGET2);
        UserActions::Click(dialog, IDOK);
    });
    Properties();
    EXPECT_EQ(callout.m_showX, 0);
    EXPECT_EQ(callout.m_showY, 1);
    EXPECT_EQ(callout.m_commentY, CString("square"));
    // Switching the X row off disables its comment but does not erase it: "flat" survives OK and
    // is there if the row is shown again.
    EXPECT_EQ(callout.m_commentX, CString("flat"));
    // Cleared by the click, while the first point's target flag below was not touched and keeps
    // its 1.
    EXPECT_EQ(callout.m_showTarget2, 0);
    EXPECT_EQ(callout.m_showTarget, 1);
}

// With one callout of each kind selected there is no common form. The message box is the only
// answer queued, and TearDown reports it if the refusal never appears.
TEST_F(CalloutPropertyDialogs, PointAndComparisonCalloutsTogetherAreRefused)
{
    Add<CalloutPoint>();
    Add<CalloutPointCompare>();
    host.AnswerMessageBox(IDOK, "Multi-Select properties not presently supported for this callout type.");
    Properties();
}

} // namespace callout_property_dialogs_test
