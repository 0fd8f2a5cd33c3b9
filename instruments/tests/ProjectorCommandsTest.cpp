// The laser projector commands through their picks, with the projector's interface program played by
// the test over the real link: alignment to a point group (in inches), and painting a tracker's
// measurements: one list in flight at a time, the brush, the strokes cleared, the painting stopped
// when the projector goes.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/projector/DPaintMeasurementsWithProjector.h"
#include "instruments/devices/projector/LaserProjector.h"
#include "instruments/devices/projector/PaintMeasurementsWithLaserProjectorWrapper.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/InterfaceProgram.h"
#include "instruments/tests/RunUntil.h"
#include "objects/Container.h"
#include "objects/Perimeter.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/ProjectorPoints.h"
#include "olmarek/packets/VXIPProjector.h"
#include "olmarek/packets/VXIPProjectorCAL.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace projector_commands_test
{

// The projector is the linked instrument here. The tracker has no program of its own, and the
// tests report its measurements by direct calls.
class ProjectorCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Links are permitted before the projector opens its listening socket, and the projector
        // is in the collection by then.
        job.doc.SetInstrumentLinksPermitted(true);
        projector = new LaserProjector;
        projector->SetName("Projector");
        job.ActiveCollection().GetInstruments().Add(projector);
        ASSERT_TRUE(projector->CreateListeningSocket());
        tracker = &job.AddTracker();
        group = new Container;
        group->SetName("Targets");
        job.ActiveCollection().GetBlobs().Add(group);
    }

    // Kept out of SetUp because the brush, cycle rate and removal tests run without a program. A
    // failed ASSERT leaves this helper only; it does not end the calling test.
    void Link() { ASSERT_TRUE(LinkProgram(program, *projector)); }

    bool Run(const char* operation, SelectionMode mode, std::initializer_list<const CollectionRef*> picks)
    {
        SelectionWrapper& selection = *job.doc.m_pSelection;
        // Earlier picks are cleared first, since a test may run two commands and the second can
        // have fewer picks.
        selection.Clear();
        int i = 0;
        // The picks are stored in the order given, and the commands depend on it: the projector
        // comes first, followed by the objects or the tracker.
        for (const CollectionRef* pick : picks)
            selection.SetSelectedRefAt(i++, *pick);
        SelectionBodyCall call(job.doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }

    void StartPainting()
    {
        // The references are named locals because Run takes their addresses, which cannot be had
        // from a returned temporary.
        const InstrumentRef projectorRef = projector->GetRef(), trackerRef = tracker->GetRef();
        ASSERT_TRUE(Run("CTDoc::OnInstrumentLaserProjectorPaintMeasurementsDynamically",
                        SelectionMode::InstrumentLaserProjectorPaintMeasurementsDynamically,
                        {&projectorRef, &trackerRef}));
        ASSERT_TRUE(Painter().IsActive());
    }

    // The tracker stored a measurement of a new point there.
    void Measure(const Vector& at)
    {
        // Each call adds another target, even though the name is the same, so one call stands for
        // one new measurement.
        const TargetIndex index = group->AddTarget(at, "P", 0.0);
        tracker->NotifyTargetMeasured(TargetRef(group->GetRef(), index), false);
        // The condition is never true, so the loop runs the full 50 ms and gives the painting time
        // to react to the notification.
        platform::EventLoop::Get().RunUntil([] { return false; }, 50ms);
    }

    // The painter belongs to the tracker whose measurements are painted, not to the projector, so
    // it can still be asked after the projector is removed.
    PaintMeasurementsWithLaserProjectorWrapper& Painter() { return tracker->GetMeasurementPainter(); }
    Perimeter* Stroke(unsigned long i)
    {
        // Strokes are kept as references and looked up in the database. The result is null for an
        // index past the end or an object that is not a Perimeter.
        const BKWObArray<BlobRef>& strokes = Painter().GetPaintedObjects();
        return i < strokes.GetSize() ? dynamic_cast<Perimeter*>(job.doc.GetDatabase().GetBlob(strokes[i])) : nullptr;
    }
    // The points of the lists the projector received, each list flattened, in inches.
    std::vector<std::vector<Vector>> Lists() const
    {
        std::vector<std::vector<Vector>> lists;
        for (VXIPProjector* list : program.Received<VXIPProjector>()) {
            // Each packet gets its list before its items are read. An empty projection therefore
            // still counts, and the number of lists equals the number of packets received.
            lists.emplace_back();
            for (unsigned long i = 0; i < list->m_items.GetSize(); ++i)
                if (auto* line = DYNAMIC_DOWNCAST(ProjectorPoints, list->m_items.GetAt(i)))
                    for (unsigned long p = 0; p < line->m_points.GetSize(); ++p)
                        lists.back().push_back(line->m_points[p].m_point);
        }
        return lists;
    }

    InstrumentTestJob job;
    CTView view;
    LaserProjector* projector = nullptr;
    XYZDevice* tracker = nullptr;
    Container* group = nullptr;
    // Declared after the job and the view, so the program's end of the link is destroyed before
    // them.
    InterfaceProgram program;
};

TEST_F(ProjectorCommands, AlignmentSendsTheGroupsPointsInInches)
{
    job.doc.m_nUnits = 2; // millimetres
    group->AddTarget(Vector(254, 0, 25.4), "A1", 0.0);
    group->AddTarget(Vector(0, -50.8, 0), "A2", 0.0);
    Link();
    const InstrumentRef projectorRef = projector->GetRef();
    const BlobRef groupRef = group->GetRef();
    ASSERT_TRUE(Run("CTDoc::OnInstrumentLaserProjectorAlignment", SelectionMode::InstrumentLaserProjectorAlignment,
                    {&projectorRef, &groupRef}));
    ASSERT_TRUE(RunUntil([this] { return !program.Received<VXIPProjectorCAL>().empty(); }));
    const VXIPProjectorCAL& sent = *program.Received<VXIPProjectorCAL>()[0];
    ASSERT_EQ(sent.m_tools.GetSize(), 1ul);
    const BKWObArray<ProjectorToolCalPoint>& points = sent.m_tools.GetAt(0ul)->m_points;
    ASSERT_EQ(points.GetSize(), 2ul);
    EXPECT_EQ(points[0].m_name, "A1");
    // Each coordinate is divided by 25.4: (254, 0, 25.4) becomes (10, 0, 1), and -50.8 becomes -2.
    EXPECT_NEAR(points[0].m_point.Distance(Vector(10, 0, 1)), 0.0, 1e-12);
    EXPECT_EQ(points[1].m_name, "A2");
    EXPECT_NEAR(points[1].m_point.Distance(Vector(0, -2, 0)), 0.0, 1e-12);

    // Another instrument is refused, and nothing more is sent.
    const InstrumentRef trackerRef = tracker->GetRef();
    job.host.AnswerMessageBox(IDOK, "Invalid instrument type.");
    Run("CTDoc::OnInstrumentLaserProjectorAlignment", SelectionMode::InstrumentLaserProjectorAlignment,
        {&trackerRef, &groupRef});
    // Waits 200 ms so that a packet sent in spite of the refusal would arrive and raise the count
    // above 1.
    platform::EventLoop::Get().RunUntil([] { return false; }, 200ms);
    EXPECT_EQ(program.Received<VXIPProjectorCAL>().size(), 1u);
}

TEST_F(ProjectorCommands, PickedObjectsAreProjectedAsJoinedOutlinesInInches)
{
    job.doc.m_nUnits = 2; // millimetres
    // Two open outlines, the second starting where the first ends: the projector gets one outline.
    auto* first = new Perimeter;
    first->SetClosed(false);
    first->AddPoint(Vector(0, 0, 0));
    first->AddPoint(Vector(254, 0, 0));
    auto* second = new Perimeter;
    second->SetClosed(false);
    second->AddPoint(Vector(254, 0, 0));
    second->AddPoint(Vector(254, 25.4, 0));
    for (Perimeter* outline : {first, second}) {
        // The outlines are added to the collection before their references are taken for the picks
        // further down.
        job.ActiveCollection().GetBlobs().Add(outline);
        outline->UpdateGeometry();
    }
    Link();
    const InstrumentRef projectorRef = projector->GetRef();
    const BlobRef firstRef = first->GetRef(), secondRef = second->GetRef();
    ASSERT_TRUE(Run("CTDoc::OnInstrumentLaserProjectorProjectObjects",
                    SelectionMode::InstrumentLaserProjectorProjectObjects, {&projectorRef, &firstRef, &secondRef}));
    ASSERT_TRUE(RunUntil([this] { return !program.Received<VXIPProjector>().empty(); }));
    const VXIPProjector& sent = *program.Received<VXIPProjector>()[0];
    // A single item shows that the two outlines were joined; sent separately they would be two.
    ASSERT_EQ(sent.m_items.GetSize(), 1ul);
    // The shared corner appears once, so two outlines of two points give three points and not
    // four.
    const std::vector<Vector> expected = {Vector(0, 0, 0), Vector(10, 0, 0), Vector(10, 1, 0)};
    const std::vector<std::vector<Vector>> lists = Lists();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_LT(lists[0][i].Distance(expected[i]), 1e-12) << i;
    // The job's objects keep their millimetres.
    EXPECT_EQ(first->GetPoints().GetAt(1), Vector(254, 0, 0));

    // Another instrument first is refused, and nothing more is sent.
    const InstrumentRef trackerRef = tracker->GetRef();
    job.host.AnswerMessageBox(IDOK, "Invalid instrument type.");
    Run("CTDoc::OnInstrumentLaserProjectorProjectObjects", SelectionMode::InstrumentLaserProjectorProjectObjects,
        {&trackerRef, &firstRef});
    platform::EventLoop::Get().RunUntil([] { return false; }, 200ms);
    EXPECT_EQ(program.Received<VXIPProjector>().size(), 1u);
}

TEST_F(ProjectorCommands, PaintingKeepsOneListInFlightUntilTheProjectorAnswers)
{
    job.doc.m_nUnits = 2; // millimetres
    Link();
    StartPainting();
    Measure({25.4, 0, 0});
    ASSERT_NE(Stroke(0), nullptr);
    // Only the first eight characters are compared, which leaves the rest of the stroke's name
    // open.
    EXPECT_EQ(Stroke(0)->GetName().Left(8), "Painting");
    EXPECT_FALSE(Stroke(0)->IsClosed());
    // A stroke of one point has no edge yet, so no projection points: the first list is empty.
    ASSERT_TRUE(RunUntil([this] { return Lists().size() == 1; }));
    EXPECT_EQ(Lists()[0].size(), 0u);

    // The projector has not answered: the next change waits.
    Measure({25.4, 50.8, 0});
    // The wait is long enough for a second list to show up if the painter did not hold it back.
    // The count of 1 then means that the change is pending.
    platform::EventLoop::Get().RunUntil([] { return false; }, 1500ms);
    EXPECT_EQ(Lists().size(), 1u);
    EXPECT_TRUE(Painter().IsAwaitingAnswer());

    // The answer releases the pending change, and the next list carries the whole stroke: two
    // points, the second at (25.4, 50.8) millimetres, which is (1, 2) in inches.
    ASSERT_TRUE(program.AnswerProjection());
    ASSERT_TRUE(RunUntil([this] { return Lists().size() == 2; }));
    ASSERT_EQ(Lists()[1].size(), 2u);
    EXPECT_NEAR(Lists()[1][1].Distance(Vector(1, 2, 0)), 0.0, 1e-12);
    // Nothing changed since: no further list.
    ASSERT_TRUE(program.AnswerProjection());
    platform::EventLoop::Get().RunUntil([] { return false; }, 1200ms);
    EXPECT_EQ(Lists().size(), 2u);
}

TEST_F(ProjectorCommands, TheBrushAndTheClearingShapeTheStrokes)
{
    StartPainting();
    Measure({1, 0, 0});
    auto* window = Painter().GetDialog();
    ASSERT_NE(window, nullptr);
    // Brush off: nothing is added, and a new stroke waits.
    platform::UserActions::PressKey(*window, VK_F9);
    EXPECT_FALSE(Painter().IsBrushOn());
    // Measured with the brush off, this point must appear in no stroke. The first stroke keeps its
    // one point, and the next measured point opens the second.
    Measure({2, 0, 0});
    platform::UserActions::PressKey(*window, VK_F9);
    Measure({3, 0, 0});
    ASSERT_NE(Stroke(1), nullptr);
    EXPECT_EQ(Stroke(0)->GetPoints().GetSize(), 1);
    ASSERT_EQ(Stroke(1)->GetPoints().GetSize(), 1);
    // A stroke's points are held in its own frame, so its transform is applied before comparing
    // with the measured position.
    EXPECT_NEAR((Stroke(1)->GetTransform() * Stroke(1)->GetPoints().GetAt(0)).Distance(Vector(3, 0, 0)), 0.0, 1e-12);

    // "Clear Last" forgets the empty strokes and the last one with points, then starts a new one.
    platform::UserActions::Click(*window, IDC_PAINT_CLEAR_ALL);
    // Clearing a painting that is already clear must still leave one empty stroke, neither none
    // nor a second one.
    platform::UserActions::Click(*window, IDC_PAINT_CLEAR_ALL);
    EXPECT_EQ(Painter().GetPaintedObjects().GetSize(), 1ul);
    Measure({4, 0, 0});
    platform::UserActions::Click(*window, IDC_PAINT_CLEAR_ALL);
    Measure({5, 0, 0});
    // Two new strokes are started without measuring, so the list holds the stroke with the point
    // (5, 0, 0) and two empty ones, 3 in all.
    Painter().StartNewPolyline();
    Painter().StartNewPolyline();
    ASSERT_EQ(Painter().GetPaintedObjects().GetSize(), 3ul);
    platform::UserActions::Click(*window, IDC_PAINT_CLEAR_LAST);
    // The two empty strokes and the one with a point are gone, and a fresh empty stroke has taken
    // their place: 3 - 3 + 1 = 1.
    ASSERT_EQ(Painter().GetPaintedObjects().GetSize(), 1ul);
    EXPECT_EQ(Stroke(0)->GetPoints().GetSize(), 0);
    EXPECT_TRUE(Painter().HasChanged());

    // "Done" ends the painting: measurements add nothing.
    platform::UserActions::Click(*window, IDCANCEL);
    EXPECT_FALSE(Painter().IsActive());
    // The painter has stopped but its last stroke still exists, so an ignored measurement can be
    // told from the stroke's unchanged count of 0.
    Measure({6, 0, 0});
    EXPECT_EQ(Stroke(0)->GetPoints().GetSize(), 0);
}

// The cycle rate shows in the program's number format; "Apply" hands the typed rate to the painter.
TEST_F(ProjectorCommands, ApplySetsTheCycleRateTypedInTheDialog)
{
    // Precision and rate are set before the painting starts, because the dialog's text is read
    // right after it opens. With four decimals 0.123456 is rounded to 0.1235.
    job.app.SetDisplayPrecision(4);
    Painter().SetCycleRate(0.123456);
    StartPainting();
    auto* window = Painter().GetDialog();
    ASSERT_NE(window, nullptr);
    CString shown;
    window->GetDlgItemText(IDC_PAINT_CYCLE_RATE, shown);
    EXPECT_EQ(shown, "0.1235");
    platform::UserActions::Type(*window, IDC_PAINT_CYCLE_RATE, "2");
    platform::UserActions::Click(*window, IDC_PAINT_APPLY);
    // The typed text reaches the painter through "Apply" as a number, which replaces the rate set
    // above.
    EXPECT_EQ(Painter().GetCycleRate(), 2.0);
    platform::UserActions::Click(*window, IDCANCEL);
}

TEST_F(ProjectorCommands, PaintingNeedsAProjectorAndStopsWhenItGoes)
{
    const InstrumentRef trackerRef = tracker->GetRef();
    job.host.AnswerMessageBox(IDOK, "Must select a laser projector instrument.");
    // The tracker is picked in the projector's place as well as its own, so the command has to
    // refuse it by its type.
    Run("CTDoc::OnInstrumentLaserProjectorPaintMeasurementsDynamically",
        SelectionMode::InstrumentLaserProjectorPaintMeasurementsDynamically, {&trackerRef, &trackerRef});
    EXPECT_FALSE(Painter().IsActive());

    StartPainting();
    job.doc.GetDatabase().RemoveInstrument(projector->GetRef());
    // The fixture's pointer is cleared because the instrument has just been removed and must not
    // be used through it again.
    projector = nullptr;
    EXPECT_FALSE(Painter().IsActive());
    // The painter has to let go of the projector as well as stop, or it would keep a reference to
    // an instrument that has left the job.
    EXPECT_EQ(Painter().GetProjector(), nullptr);
    Measure({1, 0, 0});
    // No stroke is left after the stop, and the late measurement does not start one.
    EXPECT_EQ(Painter().GetPaintedObjects().GetSize(), 0ul);
}

} // namespace projector_commands_test
