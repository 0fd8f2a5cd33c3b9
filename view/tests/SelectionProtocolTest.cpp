// Selection modes driven as the operator drives them: double clicks in the offscreen view, Enter
// and ESC, with the mode's body registered as its subsystem registers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CTApp.h"

#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/guide/Guide.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/TrapMeasurementsWrapper.h"
#include "instruments/dialogs/DTargetInfo.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/TTS_Client.h"
#include "olmarek/VectorArray.h"
#include "olmarek/packets/MPResult.h"
#include "platform/gdi/CDC.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "testsupport/app/SpokenLines.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/picking/AdvancedPointSelection.h"
#include "view/render/CursorPrompter.h"
#include "view/selection/PickKind.h"
#include "view/tests/ViewTestJob.h"

namespace
{

// Stands in for an operation's body while it exists; the body registered before comes back after.
class BodyStandIn
{
public:
    // The present body is looked up in the initialiser list, before the constructor's own block
    // unregisters it; the other way round there would be nothing left to put back.
    explicit BodyStandIn(const char* operation) : m_operation(operation), m_previous(SelectionBodies::Find(operation))
    {
        SelectionBodies::Unregister(operation);
    }
    ~BodyStandIn()
    {
        // An operation that had no body before must end without one. Otherwise a body registered
        // by a derived class would stay in the registry after the object it refers to is gone.
        if (m_previous)
            SelectionBodies::Register(m_operation, m_previous);
        else
            SelectionBodies::Unregister(m_operation);
    }

protected:
    CString m_operation;
    // Empty when the operation had no body at the time this object was made.
    SelectionBody m_previous;
};

// A mode body that writes down each call: the mode, the values handed over, and the selection's
// state at that moment.
class RecordedBody : public BodyStandIn
{
public:
    explicit RecordedBody(const char* operation) : BodyStandIn(operation)
    {
        // The base constructor has already cleared the slot. The lambda holds this object's
        // address, so the object must stay where it is until the base destructor takes the lambda
        // out of the registry.
        SelectionBodies::Register(operation, [this](SelectionBodyCall& call) {
            Call c;
            c.mode = call.mode;
            c.values = call.values;
            // Read from the document during the call and not afterwards: call.mode names the mode
            // that completed, while the selection itself may already have left it.
            c.modeAtCall = call.doc.m_pSelection->mode;
            c.picks = call.doc.m_pSelection->GetSelectedCount();
            // Point picks are counted on their own, because an open-ended point step collects them
            // in a separate array from the other picks.
            c.points = int(call.doc.m_pSelection->pointPicks.GetSize());
            calls.push_back(c);
        });
    }

    struct Call {
        SelectionMode mode = SelectionMode::None;
        std::vector<double> values;
        SelectionMode modeAtCall = SelectionMode::None;
        int picks = 0;
        int points = 0;
    };
    std::vector<Call> calls;
};

// An annotation that the view picks at its label origin.
struct AnchoredAnnotation : Annotation {
    explicit AnchoredAnnotation(const Vector& at) { m_placement.SetTranslation(at); }
};

class SelectionProtocol : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The four points are the corners of a square in the plane z = 0, and the tests address
        // them by index: 0 at the origin, 1 at (100, 0), 2 at (0, 100) and 3 at (100, 100).
        group = &job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 0), Vector(100, 100, 0)});
        job.view.OnInitialUpdate();
    }
    // The position in space is turned into a window pixel first, so a pick takes the same way
    // through the view as an operator's click.
    void DoubleClick(const Vector& at) { job.view.OnLButtonDblClk(0, job.Screen(at)); }

    // Declared before the job, so it is built first and destroyed last, and message boxes or
    // dialogs raised during the job's lifetime meet the scripted host.
    platform::ScriptedUiHost host;
    ViewTestJob job;
    Container* group = nullptr;
};

} // namespace

TEST_F(SelectionProtocol, ThreePicksThenTheBodyRunsOnceAfterTheModeEnded)
{
    // The recorder has to exist before the last pick, since that pick runs the body inside the
    // double-click call.
    RecordedBody body("CTDoc::OnConstructFrame3PointsOriginXAxisPointOnXYPlane");
    job.view.BeginSelection(SelectionMode::ConstructFrame3PointsOriginXAxisPointOnXYPlane, nullptr, TRUE);
    EXPECT_EQ(job.view.GetExpectedPickKind(), int(PickKind::Point));

    DoubleClick(Vector(0, 0, 0));
    DoubleClick(Vector(100, 0, 0));
    // Steps count from 0, so after two picks the selection waits at step 2 for the third point.
    EXPECT_EQ(job.Selection().step, 2);
    EXPECT_TRUE(body.calls.empty());
    EXPECT_TRUE(group->GetTargets().GetAt(1)->IsHighlighted());
    DoubleClick(Vector(0, 100, 0));

    ASSERT_EQ(body.calls.size(), 1u);
    EXPECT_EQ(body.calls[0].mode, SelectionMode::ConstructFrame3PointsOriginXAxisPointOnXYPlane);
    // The mode is already over when the body is called, so the body sees a selection that keeps
    // its picks but runs no mode.
    EXPECT_EQ(body.calls[0].modeAtCall, SelectionMode::None);
    EXPECT_EQ(body.calls[0].picks, 3);
    EXPECT_EQ(body.calls[0].values, std::vector<double>{1.0});
    // The picks stay for the body, in pick order; the highlights are gone.
    EXPECT_EQ(job.Selection().GetSelectedTargetRef(2)->GetTargetIndex().GetIndex(), 2);
    EXPECT_FALSE(group->GetTargets().GetAt(1)->IsHighlighted());
    // With no mode running there is no kind to expect, which the view reports as -1.
    EXPECT_EQ(job.view.GetExpectedPickKind(), -1);
}

TEST_F(SelectionProtocol, TheCurrentStepsPromptIsDrawnAtTheCursor)
{
    job.view.BeginSelection(0, nullptr, TRUE); // mode 0: a line through two points
    EXPECT_EQ(job.Selection().mode, SelectionMode::ConstructLines2Points);
    job.view.OnMouseMove(0, {20, 20});
    // " Pick first point of line " in the contrast colour, beside the cursor.
    bool found = false;
    // The scan covers 180 by 30 pixels from the cursor to the right and downwards, and stops at
    // the first pixel in the contrast colour; one is enough to show that text was drawn.
    for (int y = 20; y < 50 && !found; ++y)
        for (int x = 20; x < 200 && !found; ++x)
            found = job.surface->GetPixel(x, y) == ViewTestJob::kContrast;
    EXPECT_TRUE(found);
    job.view.CancelSelection();
    // The mouse moves once more at the same place, so the check below looks at what the view draws
    // without a mode.
    job.view.OnMouseMove(0, {20, 20});
    for (int y = 20; y < 50; ++y)
        for (int x = 20; x < 200; ++x)
            ASSERT_NE(job.surface->GetPixel(x, y), ViewTestJob::kContrast) << x << "," << y;
}

// The view's set-up gives the prompter the language's dialog font at 8 points: the prompt takes the
// extent of its text in that font.
TEST_F(SelectionProtocol, ThePromptIsWrittenInTheDialogFontAtEightPoints)
{
    CFont dialogFont;
    // CreatePointFont takes tenths of a point, so 80 stands for 8 points.
    dialogFont.CreatePointFont(80, BKWLang.GetFontName());
    LOGFONT expected{}, font{};
    dialogFont.GetLogFont(&expected);
    ASSERT_TRUE(job.view.GetCursorPrompter().GetFont().GetLogFont(&font));
    EXPECT_EQ(CString(font.lfFaceName), BKWLang.GetFontName());
    EXPECT_EQ(font.lfHeight, expected.lfHeight);

    job.view.BeginSelection(SelectionMode::ConstructLines2Points, nullptr, TRUE);
    job.view.OnMouseMove(0, {20, 20});
    // A single pixel is enough, because this device context only measures text and nothing is
    // drawn on it.
    CImageDC measure(1, 1);
    measure.SelectObject(&dialogFont);
    const CSize extent = measure.GetTextExtent(" Pick first point of line ");
    const CRect& drawn = job.view.GetCursorPrompter().GetLastPromptRect();
    // The prompt's corner is the cursor position plus the prompter's fixed offsets, so the test
    // follows along if those constants change.
    EXPECT_EQ(drawn.TopLeft(), CPoint(20 + CursorPrompter::kOffsetX, 20 + CursorPrompter::kOffsetY));
    EXPECT_EQ(drawn.Size(), extent);
    job.view.CancelSelection();
}

TEST_F(SelectionProtocol, EscapeCancelsWithoutTheBodyAndKeepsThePicks)
{
    RecordedBody body("CTDoc::OnConstructLines2Points");
    job.view.BeginSelection(SelectionMode::ConstructLines2Points, nullptr, TRUE);
    // This is the first of two points, so the mode is still open when it is cancelled.
    DoubleClick(Vector(100, 100, 0));
    job.view.CancelSelection();
    EXPECT_TRUE(body.calls.empty());
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    // Cancelling ends the mode but leaves the pick in the selection; it is the later double click
    // that empties it.
    EXPECT_EQ(job.Selection().GetSelectedCount(), 1);
    // A double click after the cancel is no pick: it opens the nearest point's information, and the
    // selection is emptied when that closes.
    host.AnswerModal<DTargetInfo>([](DTargetInfo& dialog) { dialog.EndDialog(IDCANCEL); });
    DoubleClick(Vector(0, 0, 0));
    // No answer left over proves that the information dialog really opened; without this check a
    // click that did nothing would go unnoticed.
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(job.Selection().GetSelectedCount(), 0);
}

TEST_F(SelectionProtocol, BackspaceOnTheFirstStepEndsTheMode)
{
    job.view.BeginSelection(SelectionMode::ConstructLines2Points, nullptr, TRUE);
    // A step of -1 goes back by one. At step 0 there is nothing to go back to, so the mode ends.
    job.view.AdvanceSelection(-1);
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
}

TEST_F(SelectionProtocol, APickOfTheWrongKindIsRefusedWithItsMessage)
{
    RecordedBody body("CTDoc::OnConstructPointsCenterCircle");
    // The segment is the diagonal of the square, so the click at (50, 50) does hit an object, just
    // not a circle.
    job.AddSegment("S", Vector(0, 0, 0), Vector(100, 100, 0));
    job.view.BeginSelection(SelectionMode::ConstructPointsCenterCircle, nullptr, TRUE); // " Select Circle "
    // The answer is queued before the click, because the message box opens and closes within the
    // double-click call.
    host.AnswerMessageBox(IDOK, "Please Select a Circle.");
    DoubleClick(Vector(50, 50, 0));
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(job.Selection().mode, SelectionMode::ConstructPointsCenterCircle);
    // A refused pick changes nothing: same mode, same step and no entry in the selection, so the
    // operator can simply pick again.
    EXPECT_EQ(job.Selection().step, 0);
    EXPECT_EQ(job.Selection().GetSelectedCount(), 0);
    EXPECT_TRUE(body.calls.empty());
}

TEST_F(SelectionProtocol, AnObjectStepPicksTheNearestEdgeWithinItsExtent)
{
    RecordedBody body("CTDoc::OnSelectObjectToCopy");
    Blob& segment = job.AddSegment("S", Vector(0, 50, 0), Vector(100, 50, 0));
    job.view.ForceUpdate(0);
    job.view.BeginSelection(SelectionMode::SelectObjectToCopy, nullptr, TRUE); // " Select Object to Copy ", any object
    // The click is at the middle of the segment, 50 away from both ends, so the object has to be
    // found along its edge and not at an end point.
    DoubleClick(Vector(50, 50, 0));
    ASSERT_EQ(body.calls.size(), 1u);
    // The selection holds a reference, so it is resolved through the database, and the address
    // shows that it leads to this very segment.
    const BlobRef& picked = *job.Selection().GetSelectedBlobRef(0);
    EXPECT_EQ(job.document.GetDatabase().GetBlob(picked), &segment);
}

TEST_F(SelectionProtocol, ABodyNoSubsystemHasRegisteredIsReportedNotDone)
{
    BodyStandIn missing("CTDoc::OnQueryPointToPoint");
    job.view.BeginSelection(SelectionMode::QueryPointToPoint, nullptr, TRUE); // query point to point
    DoubleClick(Vector(0, 0, 0));
    // Queued after the first pick, because only the second one completes the mode and asks for the
    // body.
    host.AnswerMessageBox(IDOK, "not available");
    DoubleClick(Vector(100, 0, 0));
    EXPECT_EQ(host.PendingAnswers(), 0);
    // The mode ends although nothing was carried out, so the operator is not held in a step that
    // cannot complete.
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
}

TEST_F(SelectionProtocol, OpenEndedPointsToggleAndEnterRunsTheFit)
{
    RecordedBody body("CTDoc::FitPointsToNewObject");
    job.view.BeginSelection(SelectionMode::FitCircle, nullptr, TRUE); // points for a circle fit
    DoubleClick(Vector(0, 0, 0));
    DoubleClick(Vector(100, 0, 0));
    DoubleClick(Vector(0, 0, 0)); // picked again: unpicked
    DoubleClick(Vector(0, 100, 0));
    // Points 0, 1, 0 and 2 were clicked. The second click on point 0 takes it out again, so points
    // 1 and 2 remain.
    EXPECT_EQ(job.Selection().pointPicks.GetSize(), 2u);
    EXPECT_FALSE(group->GetTargets().GetAt(0)->IsHighlighted());
    EXPECT_TRUE(group->GetTargets().GetAt(2)->IsHighlighted());
    // In an open-ended step a pick does not complete anything; finishing, which is what Enter
    // does, runs the body.
    job.view.FinishSelection();
    ASSERT_EQ(body.calls.size(), 1u);
    EXPECT_EQ(body.calls[0].points, 2);
    EXPECT_EQ(body.calls[0].values, std::vector<double>{1.0}); // fit type: circle
    EXPECT_EQ(job.Selection().lastFinishedMode, SelectionMode::FitCircle);
}

TEST_F(SelectionProtocol, EnterBelowAStepsMinimumKeepsTheStep)
{
    RecordedBody body("CTDoc::OnConstructPointsProjectPointsToObjectsClosestPoint");
    job.view.BeginSelection(SelectionMode::ConstructPointsProjectPointsToObjectsClosestPoint, nullptr, TRUE);
    // The message is expected because nothing has been picked yet and this step asks for at least
    // one object.
    host.AnswerMessageBox(IDOK, "You must select at least 1 object.\nESC to abort.");
    job.view.FinishSelection();
    EXPECT_EQ(job.Selection().mode, SelectionMode::ConstructPointsProjectPointsToObjectsClosestPoint);
    EXPECT_EQ(job.Selection().step, 0);

    job.AddSegment("S", Vector(0, 50, 0), Vector(100, 50, 0));
    DoubleClick(Vector(50, 50, 0));
    job.view.FinishSelection();
    // With one object picked the same call now moves on to the next step instead of running the
    // body, as the mode still needs its points.
    EXPECT_EQ(job.Selection().step, 1); // " Points to Project (ENTER when done)"
    EXPECT_EQ(job.Selection().GetSelectedCount(), 1);
    DoubleClick(Vector(100, 100, 0));
    job.view.FinishSelection();
    // The second accepted Enter closes the last step. The object and the point arrive separately,
    // one in picks and one in points.
    ASSERT_EQ(body.calls.size(), 1u);
    EXPECT_EQ(body.calls[0].points, 1);
    EXPECT_EQ(body.calls[0].picks, 1);
}

TEST_F(SelectionProtocol, EnterInAModeWithoutEnterHandlingOnlyEndsIt)
{
    RecordedBody body("CTDoc::OnConstructLines2Points");
    job.view.BeginSelection(SelectionMode::ConstructLines2Points, nullptr, TRUE);
    DoubleClick(Vector(0, 0, 0));
    // One of two points is picked. This mode completes at its last step and not on Enter, so
    // finishing drops it without calling the body.
    job.view.FinishSelection();
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    EXPECT_TRUE(body.calls.empty());
}

TEST_F(SelectionProtocol, ANewModeDuringADragPutsTheDraggedObjectsBack)
{
    job.view.BeginSelection(SelectionMode::DragObjects, nullptr, TRUE); // objects to drag
    // One double click on a point selects the whole group as a single object, which is why point 3
    // moves below although point 1 was clicked.
    DoubleClick(Vector(100, 0, 0));
    ASSERT_EQ(job.Selection().GetSelectedCount(), 1);
    // Enter closes the collecting step; step 1 is the one in which the mouse drags what was
    // collected.
    job.view.FinishSelection();
    ASSERT_EQ(job.Selection().step, 1);

    CPoint start = job.Screen(Vector(100, 100, 0));
    job.view.OnLButtonDown(MK_LBUTTON, start);
    job.view.OnMouseMove(MK_LBUTTON, start + CPoint(40, 0));
    // Copied by value, so the measured position stays what it was when the objects are put back.
    const Vector moved = *group->GetTargets().GetAt(3)->GetPosition();
    EXPECT_GT(moved.Distance(Vector(100, 100, 0)), 1.0);

    job.view.BeginSelection(SelectionMode::ConstructLines2Points, nullptr, TRUE);
    // Starting another mode ends the drag as a cancel would: the point is back at (100, 100, 0),
    // apart from rounding.
    EXPECT_LT(group->GetTargets().GetAt(3)->GetPosition()->Distance(Vector(100, 100, 0)), 1e-9);
    EXPECT_EQ(job.Selection().mode, SelectionMode::ConstructLines2Points);
}

TEST_F(SelectionProtocol, EscapeDuringADragPutsTheObjectsBackAndEnterKeepsThem)
{
    job.view.BeginSelection(SelectionMode::DragObjects, nullptr, TRUE);
    DoubleClick(Vector(100, 0, 0));
    job.view.FinishSelection();
    CPoint start = job.Screen(Vector(100, 100, 0));
    // The button goes down on point 3 and the mouse then moves 40 pixels, so the group is in
    // mid-drag when ESC comes.
    job.view.OnLButtonDown(MK_LBUTTON, start);
    job.view.OnMouseMove(MK_LBUTTON, start + CPoint(0, 40));
    job.view.CancelSelection();
    EXPECT_LT(group->GetTargets().GetAt(3)->GetPosition()->Distance(Vector(100, 100, 0)), 1e-9);

    // The flag is cleared between the two drags, so the check at the end speaks for the second
    // drag alone.
    job.document.SetModifiedFlag(FALSE);
    job.view.BeginSelection(SelectionMode::DragObjects, nullptr, TRUE);
    DoubleClick(Vector(100, 0, 0));
    job.view.FinishSelection();
    job.view.OnLButtonDown(MK_LBUTTON, start);
    job.view.OnMouseMove(MK_LBUTTON, start + CPoint(0, 40));
    // The same drag as before, now closed with Enter: the mode ends and the objects stay where the
    // mouse took them.
    job.view.FinishSelection();
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    EXPECT_GT(group->GetTargets().GetAt(3)->GetPosition()->Distance(Vector(100, 100, 0)), 1.0);
    // Enter ended the drag in the document: the job changed.
    EXPECT_TRUE(job.document.IsModified());
}

TEST_F(SelectionProtocol, ARotationCentrePickMovesTheCentreToTheNearestPoint)
{
    job.view.BeginSelection(SelectionMode::PickRotationCentre, nullptr, TRUE);
    // The click is deliberately 3 pixels to the right of the point and 2 above it, since window
    // coordinates grow downwards.
    CPoint near = job.Screen(Vector(100, 100, 0)) + CPoint(3, -2);
    job.view.OnLButtonDblClk(0, near);
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    // The centre equals the point exactly and not the place clicked, so it was taken from the
    // point's own coordinates.
    EXPECT_EQ(job.document.m_viewRotationCenter, Vector(100, 100, 0));
}

TEST_F(SelectionProtocol, TheRotationCentreCommandStartsThePickAndItsClickMovesTheCentre)
{
    const Vector before = job.document.m_viewRotationCenter;
    // The command is sent as a window message, so its routing to the view is covered as well, not
    // just the start of the mode.
    job.view.SendMessage(WM_COMMAND, ID_VIEW_ROTATION_CENTER, 0);
    EXPECT_EQ(job.Selection().mode, SelectionMode::PickRotationCentre);
    EXPECT_EQ(job.document.m_viewRotationCenter, before); // nothing moves before the click
    // Off by a few pixels again: the centre must land on the nearest point, here point 1.
    job.view.OnLButtonDblClk(0, job.Screen(Vector(100, 0, 0)) + CPoint(-2, 4));
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    EXPECT_EQ(job.document.m_viewRotationCenter, Vector(100, 0, 0));
}

// A mode begun while another runs starts afresh: step 0, none of the other's picks, no GD&T face
// highlighted and the region tool back to the step's own points.
TEST_F(SelectionProtocol, BeginningAModeClearsWhatTheModeBeforeLeft)
{
    job.view.BeginSelection(SelectionMode::ConstructLines2Points, nullptr, TRUE);
    DoubleClick(Vector(0, 0, 0));
    ASSERT_EQ(job.Selection().step, 1);
    // A default face will do, because the test only asks whether the list of highlighted faces is
    // empty.
    job.document.m_pGDTEditorMgr->AddHighlightFace(CadFace{});
    job.view.GetPointSelection().SetUseAllCloudPoints();

    // The same mode is begun again while it stands at step 1, which shows that a running mode is
    // not simply carried on.
    job.view.BeginSelection(SelectionMode::ConstructLines2Points, nullptr, FALSE);
    EXPECT_EQ(job.Selection().mode, SelectionMode::ConstructLines2Points);
    EXPECT_EQ(job.Selection().step, 0);
    EXPECT_EQ(job.Selection().GetSelectedCount(), 0);
    EXPECT_FALSE(job.Selection().IsInstrumentRefValid());
    EXPECT_TRUE(job.document.m_pGDTEditorMgr->GetHighlightFaces().empty());
    EXPECT_FALSE(job.view.GetPointSelection().UseAllCloudPoints());
}

TEST_F(SelectionProtocol, AnInstrumentStepFillsItselfWhenTheJobHasOneInstrument)
{
    RecordedBody body("CTDoc::OnViewWatchWindowAddInstrumentSPoint");
    job.collection->GetInstruments().Add(new Instrument);
    job.view.BeginSelection(SelectionMode::ViewWatchWindowAddInstrumentSPoint, nullptr,
                            TRUE); // " Select Instrument ", then the body
    // With a single instrument there is nothing to choose: the step fills itself and the body has
    // already run when BeginSelection returns.
    ASSERT_EQ(body.calls.size(), 1u);
    EXPECT_TRUE(job.Selection().GetSelectedRef(0)->IsKindOf(RUNTIME_CLASS(InstrumentRef)));

    job.collection->GetInstruments().Add(new Instrument);
    job.view.BeginSelection(SelectionMode::ViewWatchWindowAddInstrumentSPoint, nullptr, TRUE);
    // A second instrument makes the choice open, so the count stays at one and the mode waits for
    // a pick.
    EXPECT_EQ(body.calls.size(), 1u);
    EXPECT_EQ(job.Selection().mode, SelectionMode::ViewWatchWindowAddInstrumentSPoint);
    EXPECT_EQ(job.view.GetExpectedPickKind(), int(PickKind::Instrument));

    // A preselected instrument is the selection's receiver, not a pick: with two instruments the
    // step still asks.
    const InstrumentRef first = job.collection->GetInstruments().GetAt(InstrumentIndex(0))->GetRef();
    job.view.BeginSelection(SelectionMode::ViewWatchWindowAddInstrumentSPoint, &first, TRUE);
    EXPECT_EQ(body.calls.size(), 1u);
    EXPECT_EQ(job.Selection().step, 0);
    EXPECT_EQ(job.Selection().GetSelectedCount(), 0);
    EXPECT_TRUE(job.Selection().IsInstrumentRefValid());
}

TEST_F(SelectionProtocol, TheInstrumentToMeasureTrapsIntoTheItemThatAskedForIt)
{
    auto* instrument = new Instrument;
    job.collection->GetInstruments().Add(instrument);
    Container& group = job.AddGroup("G", {Vector(0, 0, 0)});
    // The item has to be set before the mode begins. With one instrument in the job the step fills
    // itself, so the measurements are trapped before BeginSelection returns.
    job.Selection().SetTrapItem(&group);
    job.view.BeginSelection(SelectionMode::TrapMeasurementsInstrumentToMeasure, nullptr, FALSE);
    EXPECT_TRUE(instrument->GetTrapWrapper().IsTrappingInto(&group));
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
}

TEST_F(SelectionProtocol, AnInstrumentStepPicksTheNearestShownInstrument)
{
    RecordedBody body("CTDoc::OnViewWatchWindowAddInstrumentSPoint");
    // Two instruments, index 0 at (30, 70) and index 1 at (70, 30), placed apart so that a click
    // on one clearly names it.
    for (const Vector& at : {Vector(30, 70, 0), Vector(70, 30, 0)})
        job.AddInstrument(at);
    CollectionInstruments& instruments = job.collection->GetInstruments();
    job.view.ForceUpdate(0);

    // While the job hides instruments a double click does nothing, without a message.
    job.document.m_bShowInstruments = 0;
    job.view.BeginSelection(SelectionMode::ViewWatchWindowAddInstrumentSPoint, nullptr, TRUE); // " Select Instrument "
    DoubleClick(Vector(70, 30, 0));
    EXPECT_EQ(job.Selection().step, 0);
    job.document.m_bShowInstruments = 1;

    // With both switched off, the pick is refused and the step stays.
    instruments.GetAt(InstrumentIndex(0))->SetShown(false);
    instruments.GetAt(InstrumentIndex(1))->SetShown(false);
    // With the job's flag on but no instrument shown, the search finds nothing, and that is
    // reported by a message.
    host.AnswerMessageBox(IDOK, "No instrument was selected!");
    DoubleClick(Vector(70, 30, 0));
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(job.Selection().step, 0);
    EXPECT_TRUE(body.calls.empty());

    // The second one is switched off: the first is the nearest shown one, wherever the click.
    instruments.GetAt(InstrumentIndex(0))->SetShown(true);
    // The click is right on instrument 1, but that one is switched off, so instrument 0 is taken
    // although it lies about 57 units away; no distance limit stops the pick.
    DoubleClick(Vector(70, 30, 0));
    ASSERT_EQ(body.calls.size(), 1u);
    // The cast gives null if the pick is of another kind, and the assertion below stops the test
    // before it is used.
    auto* picked = dynamic_cast<InstrumentRef*>(job.Selection().GetSelectedRef(0));
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->GetInstrumentIndex(), InstrumentIndex(0));

    instruments.GetAt(InstrumentIndex(1))->SetShown(true);
    job.view.BeginSelection(SelectionMode::ViewWatchWindowAddInstrumentSPoint, nullptr, TRUE);
    DoubleClick(Vector(70, 30, 0));
    // The same click as before now yields index 1, because both instruments are shown and the
    // nearer one wins.
    ASSERT_EQ(body.calls.size(), 2u);
    picked = dynamic_cast<InstrumentRef*>(job.Selection().GetSelectedRef(0));
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->GetInstrumentIndex(), InstrumentIndex(1));
}

TEST_F(SelectionProtocol, AnOpenInstrumentStepCollectsHighlightedPicksUntilEnter)
{
    RecordedBody body("CTDoc::OnSelectInstrumentsToTransform");
    for (const Vector& at : {Vector(30, 70, 0), Vector(70, 30, 0)})
        job.AddInstrument(at);
    CollectionInstruments& instruments = job.collection->GetInstruments();
    job.view.ForceUpdate(0);
    job.view.BeginSelection(SelectionMode::SelectInstrumentsToTransform, nullptr,
                            TRUE); // " Select Instruments to Transform (ENTER when done) "
    DoubleClick(Vector(30, 70, 0));
    DoubleClick(Vector(70, 30, 0));
    // Unlike the steps that name a single instrument, this one stays open after a pick, so both
    // references gather and stay highlighted.
    EXPECT_EQ(job.Selection().GetSelectedCount(), 2);
    EXPECT_TRUE(instruments.GetAt(InstrumentIndex(0))->IsHighlighted());
    EXPECT_TRUE(instruments.GetAt(InstrumentIndex(1))->IsHighlighted());
    EXPECT_TRUE(body.calls.empty());
    job.view.FinishSelection();
    ASSERT_EQ(body.calls.size(), 1u);
    EXPECT_EQ(body.calls[0].picks, 2);
}

TEST_F(SelectionProtocol, ACollectionPickPrefersObjectsAndFallsBackToInstruments)
{
    // The added collection gets index 1; the fixture's own collection, which holds the group, is
    // index 0.
    auto* other = new Collection;
    other->SetName("B");
    job.document.GetDatabase().AddCollection(other);
    // The instrument stands at the centre of the square, so a click there is right on it, while
    // the nearest point of the group is about 71 units away.
    Instrument& instrument = job.AddInstrument(Vector(50, 50, 0), other);
    job.view.ForceUpdate(0);

    CollectionRef picked;
    double distance;
    // The instrument lies nearer, but any object found decides the collection.
    ASSERT_TRUE(job.view.PickNearestCollection(job.Screen(Vector(50, 50, 0)), picked, distance));
    EXPECT_EQ(picked.GetCollectionIndex(), CollectionIndex(0));

    // With the group hidden no object is left to be found, and only then do the instruments count.
    group->SetVisible(false, true);
    ASSERT_TRUE(job.view.PickNearestCollection(job.Screen(Vector(50, 50, 0)), picked, distance));
    EXPECT_EQ(picked.GetCollectionIndex(), CollectionIndex(1));
    // The limit of 2.0 allows one pixel of rounding in each direction, as 1 * 1 + 1 * 1 = 2.
    EXPECT_LE(distance, 2.0); // a squared pixel distance to the instrument's origin

    instrument.SetShown(false);
    // With neither a visible object nor a shown instrument the function returns false, so a caller
    // has to test the result before using the reference.
    EXPECT_FALSE(job.view.PickNearestCollection(job.Screen(Vector(50, 50, 0)), picked, distance));
}

TEST_F(SelectionProtocol, AnnotationPicksToggleAndTheLocateModeLeavesOneActive)
{
    RecordedBody body("CTDoc::OnSelectAnnotations");
    CollectionAnnotations& annotations = job.collection->GetAnnotations();
    // Both anchors lie away from the corners of the square and from each other, so each click has
    // one clear nearest annotation.
    annotations.Add(new AnchoredAnnotation(Vector(30, 70, 0)));
    annotations.Add(new AnchoredAnnotation(Vector(70, 30, 0)));
    Annotation& first = *annotations.GetAt(AnnotationIndex(0));
    Annotation& second = *annotations.GetAt(AnnotationIndex(1));

    job.view.BeginSelection(SelectionMode::SelectAnnotations, nullptr,
                            TRUE); // " Select Annotations (ENTER when done) "
    DoubleClick(Vector(30, 70, 0));
    EXPECT_EQ(job.Selection().GetSelectedCount(), 1);
    EXPECT_TRUE(first.IsHighlighted());
    DoubleClick(Vector(30, 70, 0)); // picked again: unpicked
    EXPECT_EQ(job.Selection().GetSelectedCount(), 0);
    EXPECT_FALSE(first.IsHighlighted());
    DoubleClick(Vector(70, 30, 0));
    job.view.FinishSelection();
    ASSERT_EQ(body.calls.size(), 1u);
    // The first annotation went in and out again, so the body receives the second one alone.
    EXPECT_EQ(body.calls[0].picks, 1);

    // The first annotation is made active beforehand, so the pick has to take that state from it
    // and not merely add to it.
    first.SetActive(true);
    job.view.BeginSelection(SelectionMode::LocateAnnotationInTree, nullptr,
                            TRUE); // " Select Annotation to Locate in the Tree "
    DoubleClick(Vector(70, 30, 0));
    EXPECT_TRUE(second.IsHighlighted());
    EXPECT_FALSE(first.IsHighlighted());
    // Locating uses the annotation at once and collects nothing, and the mode stays on, ready for
    // the next one.
    EXPECT_EQ(job.Selection().GetSelectedCount(), 0);
    EXPECT_EQ(job.Selection().mode, SelectionMode::LocateAnnotationInTree);
}

namespace
{
// Stands in for the main window: keeps the plan results posted to it, and owns them.
class PlanResultWindow : public CWnd
{
public:
    PlanResultWindow()
    {
        MapMessage(CTDoc::WM_VX_MPRESULT, [this](WPARAM result, LPARAM) {
            // The message carries a raw pointer to the result, and this window takes it over: the
            // result is deleted when the handler returns, so just its status is kept.
            std::unique_ptr<MPResult> received(reinterpret_cast<MPResult*>(result));
            statuses.push_back(received->GetStatus());
            return LRESULT(0);
        });
    }
    std::vector<LONG> statuses;
};
} // namespace

TEST_F(SelectionProtocol, EscapeInTheSixPointAlignTellsTheWaitingPlanItFailed)
{
    PlanResultWindow mainWindow;
    // A real window is created, because a posted message needs a window to be delivered to.
    ASSERT_TRUE(mainWindow.CreateEx(0, nullptr, "main", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    CWinApp application("Veltrane");
    application.m_pMainWnd = &mainWindow;

    // Before a plan step listens nothing is posted; afterwards the failure reaches the window.
    job.view.BeginSelection(SelectionMode::GuideStartSixPointAlign, nullptr, FALSE);
    job.view.CancelSelection();
    // A stored result is what makes the document listen for a plan step; the cancel before this
    // line posts nothing, the one after it does.
    job.document.SetMPResult(MPResult(0, MPResult::kSuccessful));
    job.view.BeginSelection(SelectionMode::GuideStartSixPointAlign, nullptr, FALSE);
    job.view.CancelSelection();
    // Another mode's ESC says nothing to the plan.
    job.view.BeginSelection(SelectionMode::ConstructLines2Points, nullptr, FALSE);
    job.view.CancelSelection();
    // Posted messages wait in the queue, so the loop has to run before the window can have
    // received anything.
    platform::EventLoop::Get().PumpWaiting();
    // Three modes were cancelled and exactly one failure is expected, from the second alignment.
    EXPECT_EQ(mainWindow.statuses, std::vector<LONG>{MPResult::kFailure});
    application.m_pMainWnd = nullptr;
}

// ESC in any mode ends the guide's wait for a selection; the guide's other states stay.
TEST_F(SelectionProtocol, EscapeEndsTheGuidesWaitForASelection)
{
    Guide& guide = job.document.GetGuide();
    guide.BeginQuickAlignPicking();
    job.view.BeginSelection(SelectionMode::ConstructLines2Points, nullptr, FALSE);
    // The key itself is sent here instead of calling CancelSelection, so the way from the key
    // handler to the guide is covered too.
    job.view.OnKeyDown(VK_ESCAPE, 1, 1);
    EXPECT_EQ(guide.GetMode(), Guide::kIdle);
    EXPECT_FALSE(job.Selection().IsActive());
}

TEST_F(SelectionProtocol, TheSurfaceAlignHookStaysQuietWhileItsBodyIsMissing)
{
    BodyStandIn missing("CTDoc::QuickAlignFromSurfacePicks");
    job.view.BeginSelection(SelectionMode::QuickAlignFromSurfacePicks, nullptr, FALSE);
    // Step 3 picks a surface location; the step after it would run the alignment so far.
    job.Selection().step = 3;
    job.view.AdvanceSelection(1);
    EXPECT_EQ(job.Selection().step, 4);
    // The mode moves on to step 4 and no message appears, unlike a mode whose body is due at its
    // end and is not registered.
    EXPECT_TRUE(host.Prompts().empty());

    RecordedBody alignment("CTDoc::QuickAlignFromSurfacePicks");
    job.Selection().step = 3;
    job.view.AdvanceSelection(1);
    EXPECT_EQ(alignment.calls.size(), 1u);
    // The body has run but the mode is still on: this call comes between two steps and does not
    // end the selection.
    EXPECT_EQ(job.Selection().mode, SelectionMode::QuickAlignFromSurfacePicks);
}

namespace
{

// A program whose voice is on and speaks through a stand-in that writes down what it is given.
class SpokenPrompts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScratchFolder::Write(speaker, "#!/bin/sh\necho \"$2\" >> \"" + said + "\"\n");
        // A freshly written file is not executable, and the speech object starts it as a program.
        std::filesystem::permissions(speaker, std::filesystem::perms::owner_all);
        app.GetSpeech().SetProgram(speaker.c_str());
        // The probe is replaced by one that says yes, so the test does not depend on an audio
        // device.
        app.GetSpeech().SetAudioProbe([] { return true; });
        app.GetSpeech().SetEnabled(true);
        job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0)});
        job.view.OnInitialUpdate();
    }
    // Sorted: each text is spoken by a program of its own, so they may arrive in either order.
    std::vector<std::string> Said(std::size_t expected) const
    {
        std::vector<std::string> lines = SpokenLines(said, expected);
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // Declared first, because the two paths below are built from it, and members are initialised
    // in the order of their declaration.
    ScratchFolder home{true};
    std::string speaker = home / "espeak";
    std::string said = home / "said.txt";
    platform::ScriptedUiHost host;
    CTApp app;
    ViewTestJob job;
};

} // namespace

// Each step's prompt is spoken as it is shown: the first when the command begins the mode, the
// next after a pick.
TEST_F(SpokenPrompts, EachStepsPromptIsSpoken)
{
    // Only one of the two points is picked, so this body is not called; it keeps the real
    // operation out of the way.
    RecordedBody body("CTDoc::OnConstructLines2Points");
    // The command starts the mode as the keyboard shortcut does, and the first prompt is spoken
    // without any pick.
    job.view.SendMessage(WM_COMMAND, ID_KEY_CTRL_L, 0); // Ctrl+L: a line from two points
    ASSERT_EQ(job.Selection().mode, SelectionMode::ConstructLines2Points);
    EXPECT_EQ(Said(1), std::vector<std::string>{" Pick first point of line "});
    job.view.OnLButtonDblClk(0, job.Screen(Vector(0, 0, 0)));
    // The file is appended to, so the second reading holds both prompts. Sorting leaves them in
    // spoken order, since "first" comes before "second".
    EXPECT_EQ(Said(2), (std::vector<std::string>{" Pick first point of line ", " Pick second point of line "}));
}
