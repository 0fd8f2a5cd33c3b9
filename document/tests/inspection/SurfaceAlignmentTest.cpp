// The quick alignment by measured points and locations picked on three sphere surfaces, run through
// its selection mode in the view: the chosen instrument and object follow the alignment of the pairs
// so far after each location, and the result goes to the job log.
#include "document/database/CollectionBlobs.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/inspection/DQuickAlign.h"
#include "document/selection/SelectionMode.h"
#include "fitting/BestFitOperationWrapper.h"
#include "objects/Ball.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/LogWrapper.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <vector>

namespace SurfaceAlignmentTest
{
// Sphere k has radius 20 about centre k; two picks on each hold every freedom.
const Vector kCentres[3] = {{0, 0, 0}, {60, 0, 0}, {0, 60, 0}};
struct SurfacePick {
    int sphere;
    Vector position;
};
const SurfacePick kPicks[6] = {{0, {0, 0, 20}},  {0, {0, -20, 0}}, {1, {80, 0, 0}},
                               {1, {60, 0, 20}}, {2, {0, 80, 0}},  {2, {-20, 60, 0}}};

double Apart(const Transform& a, const Transform& b)
{
    double largest = 0.0;
    for (const Vector& probe : {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 0), Vector(0, 0, 100)})
        largest = std::max(largest, (a * probe).Distance(b * probe));
    return largest;
}

class SurfaceAlignment : public testing::Test
{
protected:
    SurfaceAlignment()
    {
        hidden.SetTranslationRotation(Vector(4, -1, 2), Vector(2, -3, 1.5));
        CollectionBlobs& blobs = job.collection->GetBlobs();
        for (const Vector& centre : kCentres) {
            auto* ball = new Ball;
            ball->m_radius = 20.0;
            Transform placement;
            placement.SetTranslation(centre);
            ball->SetTransform(placement);
            blobs.Add(ball);
            EXPECT_TRUE(job.document.MakeSurfaceFromObject(*ball));
        }
        for (unsigned long i = 0; i < blobs.GetSize(); ++i)
            if (auto* surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(i)))
                surfaces.push_back(surface);
        // The measured points: where the inverse of the hidden motion puts the surface points.
        std::vector<Vector> measured;
        for (const SurfacePick& pick : kPicks)
            measured.push_back(hidden.GetInverse() * pick.position);
        group = &job.AddGroup("Measured", {measured[0], measured[1], measured[2], measured[3], measured[4], measured[5]});
        instrument = &job.AddInstrument(Vector(10, 20, 30));
        part = new Plane;
        part->SetName("Part");
        partStart.SetTranslationRotation(Vector(5, 6, 7), Vector(10, 0, 0));
        part->SetTransform(partStart);
        blobs.Add(part);
        instrumentStart = instrument->GetPlacement();
    }

    // The operator picks the instrument and the object, each ended with Enter.
    void ChooseWhatMoves()
    {
        job.view.BeginSelection(SelectionMode::QuickAlignFromSurfacePicks, nullptr, FALSE);
        job.Selection().SetSelectedRefAt(0, instrument->GetRef());
        job.view.FinishSelection();
        job.Selection().SetSelectedRefAt(1, part->GetRef());
        job.view.FinishSelection();
    }
    // Pair k: the measured point, then its location on the surface.
    void PickPair(int k)
    {
        PickMeasuredPoint(k);
        SelectionWrapper& selection = job.Selection();
        selection.facePicks.push_back(CadFace{surfaces[size_t(kPicks[k].sphere)], 0});
        selection.pickLocations.Add(kPicks[k].position);
        selection.pickViews->AddCopy(PresetView());
        job.view.AdvanceSelection(1);
    }
    void PickMeasuredPoint(int k)
    {
        SelectionWrapper& selection = job.Selection();
        ASSERT_EQ(selection.step, 2 + 2 * k);
        selection.SetSelectedRefAt(selection.step, TargetRef(group->GetRef(), TargetIndex(k)));
        job.view.AdvanceSelection(1);
    }
    DQuickAlign* Window() { return job.document.GetQuickAlign(); }
    void Backspace() { job.view.OnKeyDown(VK_BACK, 0, 0); }
    // Where the first pair alone carries the items: the translation of its point onto its location.
    Transform FirstPairShift() const
    {
        Transform shift;
        shift.SetTranslation(kPicks[0].position - hidden.GetInverse() * kPicks[0].position);
        return shift;
    }
    bool ItemsMovedBy(const Transform& motion, double tolerance = 1e-6)
    {
        return Apart(part->GetTransform(), motion * partStart) < tolerance &&
               Apart(instrument->GetPlacement(), motion * instrumentStart) < tolerance;
    }
    int LogEntries(const char* title)
    {
        int count = 0;
        const LogWrapper& log = job.document.GetJobLog();
        for (int i = 0; i < log.GetCount(); ++i)
            count += log.GetEntry(i).GetTitle() == title ? 1 : 0;
        return count;
    }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    Transform hidden;
    std::vector<TrimmedSurf*> surfaces;
    Container* group = nullptr;
    Instrument* instrument = nullptr;
    Plane* part = nullptr;
    Transform partStart, instrumentStart;
};

TEST_F(SurfaceAlignment, OnePairTranslatesThreeAlignAndSixEndTheModeAligned)
{
    ChooseWhatMoves();
    PickPair(0);
    // One pair: the translation that carries the first point onto its location.
    const Vector first = hidden.GetInverse() * kPicks[0].position;
    Transform shift;
    shift.SetTranslation(kPicks[0].position - first);
    EXPECT_LT(Apart(part->GetTransform(), shift * partStart), 1e-6);
    EXPECT_LT(Apart(instrument->GetPlacement(), shift * instrumentStart), 1e-6);
    EXPECT_EQ(LogEntries("Quick Align"), 1);

    // Three pairs fit points to points: the whole hidden motion, from where the items began.
    PickPair(1);
    PickPair(2);
    EXPECT_LT(Apart(part->GetTransform(), hidden * partStart), 1e-6);
    EXPECT_LT(Apart(instrument->GetPlacement(), hidden * instrumentStart), 1e-6);
    EXPECT_EQ(job.Selection().mode, SelectionMode::QuickAlignFromSurfacePicks);

    for (int k = 3; k < 6; ++k)
        PickPair(k);
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    EXPECT_LT(Apart(part->GetTransform(), hidden * partStart), 1e-4);
    EXPECT_LT(Apart(instrument->GetPlacement(), hidden * instrumentStart), 1e-4);
    EXPECT_EQ(LogEntries("Quick Align"), 6);
    // The last result: each pair's deviation, then the motion in the working frame.
    const LogWrapper& log = job.document.GetJobLog();
    const CStringArray& lines = log.GetEntry(log.GetCount() - 1).GetLines();
    ASSERT_EQ(lines.GetSize(), 2 + 6 + 3);
    EXPECT_EQ(lines[0], "QuickAlign Measurements");
    EXPECT_EQ(lines[1], "Point Name\tTarget Offset\tDeviation");
    EXPECT_EQ(lines[8], "QuickAlign Motion");
    Vector translation, rotation;
    job.document.GetMotionInWorkingFrame(hidden, translation, rotation);
    CString expected;
    expected.Format("Translation\t%.*f\t%.*f\t%.*f", job.document.m_nDecimalPlaces, translation.x,
                    job.document.m_nDecimalPlaces, translation.y, job.document.m_nDecimalPlaces, translation.z);
    EXPECT_EQ(lines[9], expected);
    EXPECT_TRUE(host.MessageTexts().empty());
}

TEST_F(SurfaceAlignment, ALocationWithoutItsFaceLeavesTheItemsWhereTheyBegan)
{
    ChooseWhatMoves();
    SelectionWrapper& selection = job.Selection();
    selection.SetSelectedRefAt(selection.step, TargetRef(group->GetRef(), TargetIndex(0)));
    job.view.AdvanceSelection(1);
    // A pick whose surface is gone: the engine cannot copy the face.
    selection.facePicks.push_back(CadFace{});
    selection.pickLocations.Add(kPicks[0].position);
    selection.pickViews->AddCopy(PresetView());
    job.view.AdvanceSelection(1);
    EXPECT_LT(Apart(part->GetTransform(), partStart), 1e-9);
    EXPECT_LT(Apart(instrument->GetPlacement(), instrumentStart), 1e-9);
    EXPECT_EQ(LogEntries("Quick Align"), 0);
}

TEST_F(SurfaceAlignment, TheCommandStartsTheModeAndTheWindowShowsEachResult)
{
    ASSERT_TRUE(job.view.OnCmdMsg(ID_ANALYSIS_QUICK_ALIGN_SURFACE_PICKS, 0, nullptr, nullptr));
    EXPECT_EQ(job.Selection().mode, SelectionMode::QuickAlignFromSurfacePicks);
    job.Selection().SetSelectedRefAt(0, instrument->GetRef());
    job.view.FinishSelection();
    EXPECT_EQ(Window(), nullptr);
    job.Selection().SetSelectedRefAt(1, part->GetRef());
    job.view.FinishSelection();
    ASSERT_NE(Window(), nullptr); // opened once the items that move are chosen
    EXPECT_EQ(Window()->GetList().GetItemCount(), 0);

    for (int k = 0; k < 3; ++k)
        PickPair(k);
    ASSERT_EQ(Window()->GetList().GetItemCount(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NE(Window()->GetList().GetItemText(k, 0).Find(CString("P") + char('1' + k)), -1);
        EXPECT_LT(std::fabs(Window()->GetPairs()[size_t(k)].deviation), 1e-6);
    }
    EXPECT_LT(Apart(Window()->GetMotion(), hidden), 1e-6);
    EXPECT_NE(Window()->GetMotionText().Find("Translation"), -1);
}

TEST_F(SurfaceAlignment, BackspaceTakesThePairsBackOneByOne)
{
    ChooseWhatMoves();
    PickPair(0);
    PickPair(1);
    ASSERT_NE(Window(), nullptr);

    // The second pair goes: the first alone places the items again, and its point is asked for anew.
    Backspace();
    EXPECT_EQ(job.Selection().step, 4);
    EXPECT_EQ(job.Selection().facePicks.size(), 1u);
    EXPECT_EQ(job.Selection().pickLocations.GetSize(), 1);
    EXPECT_EQ(job.Selection().pickViews->GetSize(), 1);
    EXPECT_EQ(Window()->GetList().GetItemCount(), 1);
    EXPECT_TRUE(ItemsMovedBy(FirstPairShift()));

    // A measured point waiting for its location is the pair being made: only it goes.
    PickMeasuredPoint(1);
    EXPECT_EQ(job.Selection().step, 5);
    Backspace();
    EXPECT_EQ(job.Selection().step, 4);
    EXPECT_LE(job.Selection().GetSelectedCount(), 4); // no pick left at the point's step
    EXPECT_TRUE(ItemsMovedBy(FirstPairShift()));

    // The last pair goes: everything back where it began; with no pair left Backspace changes nothing.
    Backspace();
    EXPECT_EQ(job.Selection().step, 2);
    EXPECT_TRUE(ItemsMovedBy(Transform(), 1e-9));
    EXPECT_EQ(Window()->GetList().GetItemCount(), 0);
    EXPECT_FALSE(Window()->RemoveLastPair());
    Backspace();
    EXPECT_EQ(job.Selection().mode, SelectionMode::QuickAlignFromSurfacePicks);
    EXPECT_EQ(job.Selection().step, 2);

    // The picking goes on from there.
    PickPair(0);
    EXPECT_TRUE(ItemsMovedBy(FirstPairShift()));
}

TEST_F(SurfaceAlignment, AcceptKeepsTheMotionAsTheLastBestFit)
{
    ChooseWhatMoves();
    for (int k = 0; k < 3; ++k)
        PickPair(k);
    ASSERT_NE(Window(), nullptr);
    ASSERT_TRUE(platform::UserActions::Click(*Window(), IDOK));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    EXPECT_TRUE(ItemsMovedBy(hidden));
    const BestFitOperationWrapper& record = job.document.GetBestFitOperation();
    EXPECT_LT(Apart(record.m_transform, hidden), 1e-6);
    ASSERT_EQ(record.m_objects.GetSize(), 1u);
    EXPECT_TRUE(record.m_objects[0] == part->GetRef());
    ASSERT_EQ(record.m_instruments.GetSize(), 1u);
    EXPECT_TRUE(record.m_instruments[0] == instrument->GetRef());

    // Undoing the last best fit takes both back.
    job.document.UndoLastBestFit();
    EXPECT_TRUE(ItemsMovedBy(Transform(), 1e-9));
}

TEST_F(SurfaceAlignment, CancelPutsEverythingBackAlsoAfterTheLastPair)
{
    ChooseWhatMoves();
    for (int k = 0; k < 6; ++k)
        PickPair(k);
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    ASSERT_NE(Window(), nullptr); // the result stays on show until it is accepted or dropped
    EXPECT_EQ(Window()->GetList().GetItemCount(), 6);
    EXPECT_TRUE(ItemsMovedBy(hidden, 1e-4));
    ASSERT_TRUE(platform::UserActions::Click(*Window(), IDCANCEL));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(ItemsMovedBy(Transform(), 1e-9));
}

TEST_F(SurfaceAlignment, TheWindowFollowsItsObjectWhenAnEarlierObjectIsDeleted)
{
    ChooseWhatMoves();
    PickPair(0);
    ASSERT_TRUE(ItemsMovedBy(FirstPairShift()));
    // The first sphere goes: the part moves down one place in its collection.
    CollectionBlobs& blobs = job.collection->GetBlobs();
    Blob* first = blobs.BKWObArray<Blob>::GetAt(0);
    ASSERT_NE(first, part);
    job.document.GetDatabase().RemoveBlob(first->GetRef());
    ASSERT_NE(Window(), nullptr);
    ASSERT_TRUE(platform::UserActions::Click(*Window(), IDCANCEL));
    EXPECT_TRUE(ItemsMovedBy(Transform(), 1e-9));
}
} // namespace SurfaceAlignmentTest
