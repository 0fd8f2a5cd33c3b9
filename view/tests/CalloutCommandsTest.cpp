// The callout commands of the 3-D view on the shown page: "Text" places a text callout where the
// operator clicks and asks for its lines; the context commands copy, delete and edit the selected
// callouts.
#include "app/LastCommandWrapper.h"
#include "document/database/items/CollectionCallouts.h"
#include "olmarek/LogEntry.h"
#include "olmarek/LogWrapper.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "objects/Line.h"
#include "relationships/DGeomRelReportOptions.h"
#include "relationships/GeometryRelationship.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/CalloutObject.h"
#include "reports/CalloutPoint.h"
#include "reports/CalloutRelationship.h"
#include "reports/CalloutWrapper.h"
#include "reports/callouts/CalloutCoordinates.h"
#include "res/resource.h"
#include "view/dialogs/DTextLabel.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <vector>

using platform::UserActions;

namespace
{

// Copies the array into a vector so that one EXPECT_EQ compares both the number of lines and their
// order. With no lines the two pointers are equal and the result is an empty vector.
std::vector<CString> Lines(const CStringArray& lines)
{
    return std::vector<CString>(lines.GetData(), lines.GetData() + lines.GetSize());
}

// A document with one callout page that is in the collection but not shown; a test that needs it
// on screen calls ShowCalloutView itself. Commands are sent to the view as the user interface
// would send them, and the dialogs, message boxes and menus they open take their answers from the
// host. An answer therefore has to be queued before the command that uses it.
class CalloutCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Turns a complaint of the host into a non-fatal failure, so the test still runs on to its
        // end and to TearDown.
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        SetCurrentDoc(&job.document);
        job.view.OnInitialUpdate();
        // The collection takes the page here and the test never deletes it; the member is a plain
        // pointer for reaching it.
        page = new CalloutPageView;
        page->SetName("Page");
        // A new page has leader thickness 1 and no row lines, so finding 3 and 1 on a placed
        // callout shows that they came from this page.
        page->m_leaderThickness = 3;
        page->m_divideTextWithLines = 1;
        job.collection->GetCallouts().Add(page);
    }
    void TearDown() override
    {
        // An answer left over means that an expected dialog, message box or menu did not appear.
        // Tests that queue an answer and check nothing else about the dialog rely on this call.
        host.VerifyAllAnswersUsed();
        SetCurrentView(nullptr);
        // The current document and view are global, while the job dies with the fixture. Clearing
        // them keeps the next test from finding a dead document; the test without a job also
        // requires that there is none.
        SetCurrentDoc(nullptr);
    }
    CalloutWrapper& Manager() { return job.document.GetCalloutManager(); }
    // Sends the id with a zero high word and no control handle, which is the form of a menu
    // command. The result is dropped, so tests that ask whether a command was handled call
    // OnCmdMsg instead.
    void Command(UINT id) { job.view.SendMessage(WM_COMMAND, id, 0); }
    // Whether the command opens a dialog of the class (which is then cancelled).
    template <class Dialog> bool Opens(UINT command)
    {
        // The answer keeps a reference to this local, which works because a modal dialog runs to
        // its end inside Command. If no dialog opens, the flag stays false and the unused answer
        // is reported in TearDown.
        bool opened = false;
        host.AnswerModal<Dialog>([&opened](Dialog& dialog) {
            opened = true;
            dialog.EndDialog(IDCANCEL);
        });
        Command(command);
        return opened;
    }
    // Appends a callout holding the one line, either a plain one or the given object of a derived
    // class. The order of the calls gives the index that SetSelected, BuildContextMenu and GetAt
    // use, starting at 0. The page keeps the pointer itself, so the returned reference is good
    // until the callout is deleted.
    Callout& Add(const char* line, Callout* callout = nullptr)
    {
        if (!callout)
            callout = new Callout;
        callout->m_textLines.Add(line);
        page->m_callouts.Add(callout);
        return *callout;
    }
    // Answers "Callout Text": checks the text it shows, types a new one and presses the button.
    void AnswerText(const CString& shown, const CString& typed, int button)
    {
        // The values are captured by copy because the answer runs after this method has returned,
        // when the command opens its dialog.
        host.AnswerModal<DTextLabel>([shown, typed, button](DTextLabel& dialog) {
            CString text;
            dialog.GetDlgItemText(IDC_CALLOUT_TEXT_LINES, text);
            // Read before anything is typed, so this is what the command put into the field:
            // nothing for a new callout, the stored lines for an existing one.
            EXPECT_EQ(text, shown);
            CString title;
            dialog.GetWindowText(title);
            EXPECT_EQ(title, CString("Callout Text"));
            UserActions::Type(dialog, IDC_CALLOUT_TEXT_LINES, typed);
            UserActions::Click(dialog, button);
        });
    }

    // Declared before the job and so destroyed after it: the view and the document go while the
    // host is still there.
    platform::ScriptedUiHost host;
    ViewTestJob job; // 200 x 150 pixels: callout scale 150
    CalloutPageView* page = nullptr;
};

TEST_F(CalloutCommands, TextPlacesACalloutWhereClickedWithThePageSettingsAndTheTypedLines)
{
    Command(ID_CALLOUT_TEXT);
    EXPECT_FALSE(job.document.m_pSelection->IsActive()) << "no page shown: no mode";

    ASSERT_TRUE(Manager().ShowCalloutView(page->MakeRef()));
    // The command only starts the mode that waits for a location. The dialog opens on the double
    // click, so its answer is queued between the two.
    Command(ID_CALLOUT_TEXT);
    ASSERT_EQ(job.document.m_pSelection->mode, SelectionMode::CalloutSelectCalloutLocation);
    AnswerText("", "Datum A\r\nchecked", IDOK);
    job.view.OnLButtonDblClk(0, CPoint(60, 45));

    EXPECT_FALSE(job.document.m_pSelection->IsActive());
    ASSERT_EQ(page->m_callouts.GetSize(), 1u);
    const Callout& added = *page->m_callouts.GetAt(0);
    // Compares the exact runtime class, so a callout of a derived kind would fail here.
    EXPECT_EQ(added.GetRuntimeClass(), RUNTIME_CLASS(Callout));
    EXPECT_EQ(Lines(added.m_textLines), (std::vector<CString>{"Datum A", "checked"}));
    // Both axes are divided by the same scale, the 150 of the view's height: x is 0.4 and y is
    // 0.3. The right edge of the view is therefore at 200 / 150, beyond 1.
    EXPECT_DOUBLE_EQ(added.m_boxPosition.x, 60.0 / 150.0);
    EXPECT_DOUBLE_EQ(added.m_boxPosition.y, 45.0 / 150.0);
    EXPECT_EQ(added.m_leaderThickness, 3);
    EXPECT_EQ(added.m_divideTextWithLines, 1);
    // The test does not call Render, so a filled screen rectangle shows that placing the callout
    // drew it.
    EXPECT_EQ(added.m_screenRect.TopLeft(), CPoint(60, 45)) << "drawn at once";
}

TEST_F(CalloutCommands, WithoutAShownPageTheCommandsGoOnAndAddingOnesWriteNoLogLine)
{
    // Logging is switched on first, as otherwise an unchanged number of entries would prove
    // nothing.
    job.document.SetJobLogging(true);
    // A false result from OnCmdMsg leaves the command to the next target. The page is already in
    // the collection, so its mere existence must not be enough for the view to take these
    // commands.
    for (UINT id : {UINT(ID_CALLOUT_TEXT), UINT(ID_CALLOUT_POINT_COORDINATES), UINT(ID_CALLOUT_CLOSE_ALL),
                    UINT(ID_CALLOUT_VIEW_OPTIONS), UINT(ID_CALLOUT_COPY), UINT(ID_CALLOUT_DELETE)})
        EXPECT_FALSE(job.view.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;

    ASSERT_TRUE(Manager().ShowCalloutView(page->MakeRef()));
    // Counted after the page is shown, so that whatever showing it may write does not disturb the
    // comparison.
    const int entries = job.document.GetJobLog().GetCount();
    EXPECT_TRUE(job.view.OnCmdMsg(ID_CALLOUT_POINT_COORDINATES, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(job.document.m_pSelection->mode, SelectionMode::CalloutSelectPoint);
    EXPECT_EQ(job.document.GetJobLog().GetCount(), entries) << "recorded without a job-log line";
    // Nothing is selected, yet the command counts as handled: the shown page decides that, not the
    // selection.
    EXPECT_TRUE(job.view.OnCmdMsg(ID_CALLOUT_DELETE, CN_COMMAND, nullptr, nullptr));
}

// The tool bar's "Callout View" makes a new page view with the default name from the current 3-D
// view and shows it, and is written to the job log as a command.
TEST_F(CalloutCommands, CalloutViewMakesANewPageFromTheCurrentViewAndIsLoggedAsACommand)
{
    job.document.SetJobLogging(true);
    const LogWrapper& log = job.document.GetJobLog();
    // The count before the command is also the index of the next entry, which is how the new line
    // is fetched at the end.
    const int entries = log.GetCount();
    PresetView turned;
    // Captured first so that, apart from the rotation set next, the preset holds the values of the
    // current view.
    job.view.CapturePresetView(turned);
    turned.m_rotation = Vector(0.0, 90.0, 0.0);
    job.view.ApplyPresetView(turned, FALSE, FALSE);

    Command(ID_CALLOUT_VIEW);
    // The fixture's page and the new one. The new page gets number 2 although the first is called
    // "Page" and has no number in its name.
    ASSERT_EQ(job.collection->GetCallouts().GetSize(), 2u);
    CalloutPageView* made = Manager().GetActiveCalloutView();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, page);
    EXPECT_TRUE(Manager().IsCalloutViewActive());
    EXPECT_EQ(made->GetName(), "Callout 2");
    EXPECT_NEAR(made->m_viewpoint.m_rotation.Distance(Vector(0.0, 90.0, 0.0)), 0.0, 1e-9)
        << "the page keeps the view the operator was looking at";
    EXPECT_EQ(job.view.GetLastCommandWrapper().GetLastCommand(), UINT(ID_CALLOUT_VIEW));
    ASSERT_EQ(log.GetCount(), entries + 1);
    // A result of 0 means that the title starts with this text; -1 would mean that it is missing,
    // and a larger value that it stands further in.
    EXPECT_EQ(log.GetEntry(entries).GetTitle().Find("Command: "), 0);
}

// Uses no fixture on purpose, since the fixtures make a document current. The manager here stands
// alone, outside a document.
TEST(CalloutManager, AnObjectCalloutWithoutAJobAddsNothing)
{
    ASSERT_EQ(GetCurrentDoc(), nullptr);
    CalloutWrapper callouts;
    EXPECT_FALSE(callouts.AddObjectCallout());
}

TEST_F(CalloutCommands, PropertiesEditsTheOneSelectedCalloutAndCancelKeepsItsLines)
{
    Callout& first = Add("one");
    Callout& second = Add("two");
    ASSERT_TRUE(Manager().ShowCalloutView(page->MakeRef()));

    Manager().SetSelected(1, true);
    // The dialog has to show "two", which proves that it was filled from the selected callout at
    // index 1 and not from the first one.
    AnswerText("two", "changed", IDCANCEL);
    Command(ID_CALLOUT_PROPERTIES);
    EXPECT_EQ(Lines(second.m_textLines), std::vector<CString>{"two"});
    EXPECT_EQ(second.m_selected, 0) << "the command clears the selection";

    // Selected again because the cancelled command has cleared the selection as well.
    Manager().SetSelected(1, true);
    AnswerText("two", "first line\r\nsecond line", IDOK);
    Command(ID_CALLOUT_PROPERTIES);
    EXPECT_EQ(Lines(second.m_textLines), (std::vector<CString>{"first line", "second line"}));
    EXPECT_EQ(Lines(first.m_textLines), std::vector<CString>{"one"});
}

TEST_F(CalloutCommands, SeveralCalloutsOfMixedKindsAreRefused)
{
    Add("text");
    Add("point", new CalloutPoint);
    ASSERT_TRUE(Manager().ShowCalloutView(page->MakeRef()));
    Manager().SetSelected(0, true);
    Manager().SetSelected(1, true);
    EXPECT_FALSE(Manager().AreSelectedOfOneClass(nullptr));
    // The command must end in this message; if it did not appear, the unused answer would fail the
    // test in TearDown.
    host.AnswerMessageBox(IDOK, "Multi-Select properties not presently supported for this callout type.");
    Command(ID_CALLOUT_PROPERTIES);
}

TEST_F(CalloutCommands, CopyAndDeleteActOnTheSelectedCallouts)
{
    Callout& original = Add("a");
    original.m_boxPosition = PixelToCalloutPosition(CPoint(30, 30));
    Add("b");
    Add("c");
    ASSERT_TRUE(Manager().ShowCalloutView(page->MakeRef()));

    Manager().SetSelected(0, true);
    Command(ID_CALLOUT_COPY);
    ASSERT_EQ(page->m_callouts.GetSize(), 4u);
    // The copy is appended, so with three callouts before it stands at index 3.
    const Callout& copy = *page->m_callouts.GetAt(3);
    EXPECT_EQ(Lines(copy.m_textLines), std::vector<CString>{"a"});
    // The original is at pixel 30, so the copy is expected at 30 + 20 = 50. The tolerance covers
    // the rounding of dividing by the scale and multiplying by it again.
    EXPECT_NEAR(copy.m_boxPosition.x * 150.0, 50.0, 1e-9) << "20 pixels right";
    EXPECT_NEAR(copy.m_boxPosition.y * 150.0, 50.0, 1e-9) << "and 20 down";
    EXPECT_EQ(original.m_selected, 0);

    // Two indices that are not neighbours: once "b" at 1 is removed, the copy moves from 3 to 2. A
    // deletion that went upwards with the old indices would miss it, so the check is that exactly
    // "a" and "c" are left.
    Manager().SetSelected(1, true);
    Manager().SetSelected(3, true);
    Command(ID_CALLOUT_DELETE);
    ASSERT_EQ(page->m_callouts.GetSize(), 2u);
    EXPECT_EQ(Lines(page->m_callouts.GetAt(0)->m_textLines), std::vector<CString>{"a"});
    EXPECT_EQ(Lines(page->m_callouts.GetAt(1)->m_textLines), std::vector<CString>{"c"});

    Manager().LeaveCalloutView();
    Manager().SetSelected(0, true);
    Command(ID_CALLOUT_DELETE);
    EXPECT_EQ(page->m_callouts.GetSize(), 2u) << "no page shown: the commands do nothing";
}

// The right-click commands need the page they act on: with the display on but no active page they
// go on to the next command target, while the "Add Callout" commands follow the display.
TEST_F(CalloutCommands, TheRightClickCommandsGoOnWithoutAnActivePage)
{
    Add("a");
    // The index 5 names no page, as the collection holds a single one. This gives the state the
    // test needs: the display counts as active while GetActiveCalloutView returns null.
    ASSERT_TRUE(Manager().ShowCalloutView(CalloutViewRef(page->MakeRef(), CalloutViewIndex(5))));
    ASSERT_TRUE(Manager().IsCalloutViewActive());
    ASSERT_EQ(Manager().GetActiveCalloutView(), nullptr);
    for (UINT id :
         {UINT(ID_CALLOUT_COPY), UINT(ID_CALLOUT_DELETE), UINT(ID_CALLOUT_PROPERTIES),
          UINT(ID_CALLOUT_MULTI_SELECT_HELP), UINT(ID_CALLOUT_REPORT_OPTIONS), UINT(ID_CALLOUT_OBJECT_PROPERTIES)})
        EXPECT_FALSE(job.view.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
    EXPECT_EQ(page->m_callouts.GetSize(), 1u);
    EXPECT_TRUE(job.view.OnCmdMsg(ID_CALLOUT_TEXT, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(job.document.m_pSelection->mode, SelectionMode::CalloutSelectCalloutLocation);
}

TEST_F(CalloutCommands, RightClickOnACalloutOffersItsMenuAndRunsTheChosenCommand)
{
    Callout& first = Add("a");
    first.m_boxPosition = PixelToCalloutPosition(CPoint(20, 20));
    Callout& second = Add("b");
    second.m_boxPosition = PixelToCalloutPosition(CPoint(100, 90));
    ASSERT_TRUE(Manager().ShowCalloutView(page->MakeRef()));
    // The hit test needs screen rectangles, and these are filled by drawing.
    job.view.Render();
    // Kept as a value because the menu command below deletes the first callout; its reference is
    // not used after that.
    const CPoint onFirst = first.m_screenRect.CenterPoint();

    // Nothing selected: the single menu without the relationship entries; the hit callout is the one
    // the chosen command acts on.
    host.AnswerMenu(ID_CALLOUT_DELETE);
    job.view.OnRButtonDown(0, onFirst);
    // The chosen command may still wait in the message queue when OnRButtonDown returns, so the
    // waiting messages are handled before the page is checked.
    platform::EventLoop::Get().PumpWaiting();
    ASSERT_EQ(page->m_callouts.GetSize(), 1u);
    EXPECT_EQ(page->m_callouts.GetAt(0), &second);

    // Two kinds selected: properties greyed, "Return to Selections" keeps the selection.
    Add("point", new CalloutPoint).m_boxPosition = PixelToCalloutPosition(CPoint(20, 20));
    job.view.Render();
    Manager().SetSelected(0, true);
    Manager().SetSelected(1, true);
    CMenu menu;
    CMenu* popup = Manager().BuildContextMenu(1, menu);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->HasEnabledCommand(ID_CALLOUT_PROPERTIES));
    EXPECT_TRUE(popup->HasEnabledCommand(ID_CALLOUT_RETURN_TO_SELECTIONS));
    host.AnswerMenu(ID_CALLOUT_RETURN_TO_SELECTIONS);
    // The clicked callout is already part of the selection, so the click must not narrow the
    // selection to it; both stay selected.
    job.view.OnRButtonDown(0, page->m_callouts.GetAt(1)->m_screenRect.CenterPoint());
    CDWordArray selected;
    Manager().GetSelectedIndices(selected);
    EXPECT_EQ(selected.GetSize(), 2);

    // A right click beside every callout clears the selection.
    job.view.OnRButtonDown(0, CPoint(195, 5));
    // Button down and up are both sent, so the click is complete whichever of the two clears the
    // selection.
    job.view.OnRButtonUp(0, CPoint(195, 5));
    Manager().GetSelectedIndices(selected);
    EXPECT_EQ(selected.GetSize(), 0);
}

// "Report Options" and "Object Properties" are offered for a relationship callout only: the first
// opens the relationship's report options.
TEST_F(CalloutCommands, OnlyARelationshipCalloutOffersItsRelationshipsEntries)
{
    Container& group = job.AddGroup("G", {Vector(0, 0, 0)});
    auto* line = new Line;
    line->SetName("L");
    // The line, and the relationship further down, enter the collection before GetRef is called on
    // them, so that the references name their places in it.
    job.collection->GetBlobs().Add(line);
    line->SetFromPoints(Vector(0, 0, 0), Vector(10, 0, 0));
    auto* geometry = new GeometryRelationship;
    ASSERT_TRUE(geometry->SetTypeFromObjectClass(RUNTIME_CLASS(Line)));
    job.collection->GetRelationships().AddRelationship(geometry);

    // The order of these four additions fixes the indices in the table below: text 0, point 1,
    // object 2, relationship 3.
    Add("text");
    auto* point = new CalloutPoint;
    point->m_target = TargetRef(group.GetRef().GetCollectionIndex(), group.GetRef().GetBlobIndex(), TargetIndex(0));
    Add("point", point);
    auto* object = new CalloutObject;
    object->m_object = line->GetRef();
    Add("object", object);
    auto* relationship = new CalloutRelationship;
    relationship->m_relationship = geometry->GetRef();
    Add("relationship", relationship);
    ASSERT_TRUE(Manager().ShowCalloutView(page->MakeRef()));

    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, false}, {3, true}};
    for (const auto& [hit, entries] : cases) {
        // With an empty selection the menu is built for the hit callout alone; one left over from
        // an earlier case could change the entries.
        Manager().ClearSelection();
        CMenu menu;
        CMenu* popup = Manager().BuildContextMenu(hit, menu);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->HasEnabledCommand(ID_CALLOUT_REPORT_OPTIONS), entries) << hit;
        EXPECT_EQ(popup->HasEnabledCommand(ID_CALLOUT_OBJECT_PROPERTIES), entries) << hit;
        // The relationship menu has three items more than the 5 of the others, and the two
        // commands checked above are among them.
        EXPECT_EQ(popup->GetMenuItemCount(), entries ? 8 : 5) << hit;
        EXPECT_TRUE(popup->HasEnabledCommand(ID_CALLOUT_PROPERTIES));
    }

    Manager().ClearSelection();
    Manager().SetSelected(2, true);
    Command(ID_CALLOUT_REPORT_OPTIONS); // an object callout: no dialog opens
    Manager().SetSelected(3, true);
    EXPECT_TRUE(Opens<DGeomRelReportOptions>(ID_CALLOUT_REPORT_OPTIONS));
    CDWordArray selected;
    Manager().GetSelectedIndices(selected);
    EXPECT_EQ(selected.GetSize(), 0) << "the command clears the selection";
}

} // namespace
