// The point-to-objects wizard against exact geometry: the top face of a plate at z = 15 (normal +Z)
// and the plane x = 0 (normal +X); measured points, live readings, error vectors and reference upkeep.
#include "SampleModels.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "controls/grid/DIMeasSingleList.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/wizards/IMeasSingleList.h"
#include "instruments/wizards/IMeasWrap.h"
#include "kernel/IwBrep.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "objects/VectorContainerGVectorArray.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPUpdate.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/UserActions.h"

#include "testsupport/app/LoadedLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <chrono>

using namespace std::chrono_literals;

namespace
{

// The numbers in these tests can be worked by hand: over the plate the signed distance is z - 15,
// and at the wall it is x. The expected deviation is that distance less the offset in use.
class PointToObjectsWizard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tracker = &job.AddTracker();
        CollectionBlobs& blobs = job.ActiveCollection().GetBlobs();
        auto* plate = new TrimmedSurf;
        plate->SetName("Plate");
        plate->SetBrep(sample::PlateWithHole().release());
        Transform raised;
        // The shift of 10 along Z brings the plate's top face to z = 15. The expected closest
        // points and deviations rest on that height, so a change here has to be carried through
        // the tests.
        raised.SetTranslation(Vector(0, 0, 10));
        plate->SetTransform(raised);
        blobs.Add(plate);
        plateRef = plate->GetRef();
        plate->UpdateGeometry();
        auto* wall = new Plane;
        wall->SetName("Wall");
        Transform facingX;
        // The first vector is a point on the plane and the second its normal, so a reading with
        // positive x lies on the outer side of the wall and gets a positive distance.
        facingX.Set(Vector(0, 0, 0), Vector(1, 0, 0));
        wall->SetTransform(facingX);
        blobs.Add(wall);
        wallRef = wall->GetRef();
        wall->UpdateGeometry();
        group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("G", true)));
    }

    // Starts the wizard through the document and keeps its dialog, so Row and TotalColor may be
    // called only after Open. It takes the wrapper's first entry, which presumes one open wizard
    // per test. The checks are EXPECT because gtest's ASSERT needs a function that returns void.
    IMeasSingleList& Open(std::initializer_list<BlobRef> objects)
    {
        BKWObArray<BlobRef> picked;
        for (const BlobRef& object : objects)
            picked.Add(new BlobRef(object));
        EXPECT_TRUE(job.doc.GetMeasWrap().StartPointToObjects(tracker->GetRef(), picked));
        auto* wizard = dynamic_cast<IMeasSingleList*>(job.doc.GetMeasWrap().GetAt(0));
        dialog = dynamic_cast<DIMeasSingleList*>(wizard->GetTracker().GetDlg());
        EXPECT_TRUE(dialog);
        return *wizard;
    }
    // A point of group G measured by the tracker.
    TargetRef Measure(const char* name, const Vector& at, double offset)
    {
        // A known name is moved in place and a new one is added, so measuring "P1" twice leaves
        // one target in the group under the same index. The tests on replaced samples and vectors
        // depend on that.
        TargetIndex index;
        if (group->GetTargets().FindTarget(name, index))
            *group->GetTargets().GetTarget(index)->GetPosition() = at;
        else
            index = group->AddTarget(at, name, offset);
        // Written for both branches, since a target that was only moved would otherwise keep the
        // offset of its previous measurement.
        group->GetTargets().GetTarget(index)->SetOffsets(offset, 0.0);
        const TargetRef point(group->GetRef(), index);
        // The target must be complete before this call, because the tests read the wizard's result
        // straight after it without running the event loop.
        job.doc.GetMeasWrap().NotifyTargetMeasured(tracker->GetRef(), point);
        return point;
    }
    // The row's label and value cells, tab-separated.
    CString Row(ROWCOL row) const
    {
        const CGXGridWnd& grid = dialog->GetGrid();
        // In the deviation rows the label covers columns 1 and 2, which puts the value in column
        // 3. The offset row has its value in column 2.
        const ROWCOL valueCol = row == DIMeasSingleList::kOffset ? 2 : 3;
        return grid.GetValueRowCol(row, 1) + "\t" + grid.GetFormattedValue(row, valueCol);
    }
    COLORREF TotalColor() const
    {
        // A cell without an interior colour reads as 0, which is black and so equals neither the
        // white nor the highlight that the tests compare with.
        return dialog->GetGrid().GetStyleRowCol(DIMeasSingleList::kTotal, 3).interior.value_or(0);
    }
    VectorContainer* Vectors(const char* name)
    {
        // A null result means that no vector group of the name exists, which one test uses to show
        // that nothing was created.
        BlobIndex found;
        return job.ActiveCollection().GetBlobs().FindVectorGroup(name, found)
                   ? dynamic_cast<VectorContainer*>(job.ActiveCollection().GetBlobs().GetAt(found))
                   : nullptr;
    }

    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
    Container* group = nullptr;
    BlobRef plateRef, wallRef;
    // Null until Open has run; each test that reads the grid or clicks a button goes through it.
    DIMeasSingleList* dialog = nullptr;
};

TEST_F(PointToObjectsWizard, TheStepsNameIsTranslatedOnce)
{
    // A translation that is itself a text of the language file stays as translated.
    LoadedLanguage language("Points\tPunkte\nPunkte\tPunkte twice\n");
    IMeasSingleList& wizard = Open({plateRef});
    ASSERT_EQ(wizard.GetSteps().GetSize(), 1u);
    // A second pass through the language table would find "Punkte" as a key and give "Punkte
    // twice", so this text shows that the name was looked up once.
    EXPECT_EQ(wizard.GetSteps().GetAt(0)->GetName(), CString("Punkte"));
    // The window is destroyed while the local language object still exists; the fixture's job
    // outlives both.
    dialog->DestroyWindow();
}

TEST_F(PointToObjectsWizard, TheClosestObjectGivesTheOffsetCompensatedDeviation)
{
    // Each deviation is the signed distance to the nearest object less the offset used: 3 - 1 = 2
    // above the plate, -1 - 1 = -2 inside it, and 3 - 0.75 = 2.25 with the override. At (2, 20,
    // 18) the wall is 2 away and the plate 3, so the wall wins with 2 - 1 = 1.
    struct Case {
        const char* what;
        Vector at;
        double offset;
        bool overrideOffset, extraThickness;
        double deviation;
        Vector closest, deviationVector;
        double offsetUsed;
    } cases[] = {
        {"above the plate", {20, 20, 18}, 1, false, false, 2, {20, 20, 15}, {0, 0, 2}, 1},
        {"inside the plate", {20, 20, 14}, 1, false, false, -2, {20, 20, 15}, {0, 0, -2}, 1},
        {"nearer the wall", {2, 20, 18}, 1, false, false, 1, {0, 20, 18}, {1, 0, 0}, 1},
        // The override replaces the point's offset, then the extra thickness is added: 0.5 + 0.25.
        {"override and thickness", {20, 20, 18}, 1, true, true, 2.25, {20, 20, 15}, {0, 0, 2.25}, 0.75},
    };
    IMeasSingleList& wizard = Open({plateRef, wallRef});
    for (const Case& c : cases) {
        // This is a reference to the wizard's own options, so the assignments take effect without
        // a further call. They come before Measure because the result is computed from the options
        // in force then.
        SurfProjOpts& options = wizard.GetOptions();
        options.m_bOverrideTargetValue = c.overrideOffset;
        // Both values are set even where their flags are off. The first three cases would give
        // another offset than 1 if a value were used without its flag.
        options.m_dOverrideValue = 0.5;
        options.m_bAddExtraThickness = c.extraThickness;
        options.m_dExtraThickness = 0.25;
        Measure("P1", c.at, c.offset);
        Vector deviationVector;
        double deviation = 0, offsetUsed = 0, tolerance = 0;
        ASSERT_TRUE(wizard.GetResult(deviationVector, deviation, offsetUsed, tolerance)) << c.what;
        EXPECT_NEAR(deviation, c.deviation, 1e-6) << c.what;
        EXPECT_NEAR(offsetUsed, c.offsetUsed, 1e-12) << c.what;
        EXPECT_LT(wizard.GetClosestPoint().Distance(c.closest), 1e-6) << c.what;
        EXPECT_LT(deviationVector.Distance(c.deviationVector), 1e-6) << c.what;
        // The grid shows the same deviation with four decimals, so 2.25 has to read "2.2500".
        CString total;
        total.Format("Total\t%.4f", c.deviation);
        EXPECT_EQ(Row(DIMeasSingleList::kTotal), total) << c.what;
    }
    // The point keeps its own offset; "Points" keeps only the newest sample.
    TargetIndex index;
    ASSERT_TRUE(group->GetTargets().FindTarget("P1", index));
    // The last case computed with 0.75, yet the target still holds the 1 it was measured with:
    // override and thickness affect the calculation, not the stored point.
    EXPECT_DOUBLE_EQ(group->GetTargets().GetTarget(index)->GetOffset1(), 1.0);
    EXPECT_EQ(wizard.GetSteps().GetAt(0ul)->GetSamples().GetSize(), 1ul);
}

TEST_F(PointToObjectsWizard, NoAnswerLeavesEmptyCellsAndAForeignInstrumentIsIgnored)
{
    // The wizard also starts without objects. A measurement then has no closest point, and
    // GetResult reports this by returning false.
    IMeasSingleList& wizard = Open({});
    Measure("P1", Vector(20, 20, 18), 1);
    Vector deviationVector;
    // These stay uninitialized because the call is expected to fail and only its return value is
    // read.
    double deviation, offsetUsed, tolerance;
    EXPECT_FALSE(wizard.GetResult(deviationVector, deviation, offsetUsed, tolerance));
    EXPECT_EQ(Row(DIMeasSingleList::kX), CString("X\t"));

    XYZDevice& other = job.AddTracker();
    TargetRef point;
    ASSERT_TRUE(job.doc.GetDatabase().FindTarget("", "G", "P1", point));
    // The point is the one already measured by the wizard's own tracker, so the instrument is the
    // sole reason for the refusal.
    EXPECT_FALSE(wizard.OnTargetMeasured(other.GetRef(), point));
}

TEST_F(PointToObjectsWizard, TheGridShowsLargeBlueLabelsAndValuesUnderItsHeading)
{
    Open({plateRef});
    Measure("P1", Vector(20, 20, 18), 1);
    const CGridControl& grid = dialog->GetGrid();
    EXPECT_EQ(grid.m_pOwner, static_cast<const GridDialog*>(dialog));
    EXPECT_EQ(grid.GetColCount(), 3u);
    // Row 0 holds the heading and is not counted: four deviation rows and the offset row make 5.
    EXPECT_EQ(grid.GetRowCount(), 5u);
    EXPECT_EQ(grid.GetColWidth(0), 0) << "no row headers";
    CRect client;
    dialog->GetGrid().GetClientRect(&client);
    EXPECT_EQ(grid.GetColWidth(1), 95);
    EXPECT_EQ(grid.GetColWidth(2), 80);
    // Column 3 takes the width left after the fixed columns and a margin of 10, and never goes
    // below zero. A client 400 wide would leave 400 - 95 - 80 - 10 = 215.
    EXPECT_EQ(grid.GetColWidth(3), std::max(0, int(client.Width()) - 95 - 80 - 10));
    CGXRange block;
    // Asking for the last column of the heading returns the whole covered block, which shows that
    // the heading spans columns 1 to 3.
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(0, 3, block));
    EXPECT_EQ(std::tuple(block.left, block.right), std::tuple(1u, 3u));
    EXPECT_EQ(grid.GetValueRowCol(0, 1), CString("Deviations"));
    const char* labels[] = {"X", "Y", "Z", "Total"};
    // The labels are indexed by row - 1, so the loop needs the rows from kX to kTotal to be
    // consecutive and to start at 1.
    for (ROWCOL row = DIMeasSingleList::kX; row <= DIMeasSingleList::kTotal; ++row) {
        ASSERT_TRUE(grid.GetCoveredCellsRowCol(row, 2, block)) << row;
        EXPECT_EQ(block.left, 1u) << row;
        EXPECT_EQ(grid.GetValueRowCol(row, 1), CString(labels[row - 1])) << row;
        EXPECT_EQ(grid.GetStyleRowCol(row, 1).horizontalAlignment.value_or(-1), int(CGXStyle::AlignCenter)) << row;
        // Column 2 is left out because the label in column 1 covers it. An unset style attribute
        // falls back to a value that fails its check.
        for (ROWCOL col : {1u, 3u}) {
            const CGXStyle style = grid.GetStyleRowCol(row, col);
            EXPECT_EQ(style.fontSize.value_or(0), 24) << row << "," << col;
            EXPECT_TRUE(style.bold.value_or(false) && style.italic.value_or(false)) << row << "," << col;
            EXPECT_EQ(style.textColor.value_or(0), RGB(0, 0, 255)) << row << "," << col;
        }
    }
    EXPECT_EQ(Row(DIMeasSingleList::kZ), CString("Z\t2.0000"));
    EXPECT_EQ(Row(DIMeasSingleList::kOffset), CString("Analysis Offset\t1.0000"));
}

TEST_F(PointToObjectsWizard, ATotalBeyondTheToleranceIsHighlighted)
{
    IMeasSingleList& wizard = Open({plateRef});
    // The deviation is compared with this limit when a point is measured: 18 - 15 - 1 = 2 exceeds
    // 1.5, while 17 - 15 - 1 = 1 does not. The second measurement must also take the colour away
    // again.
    wizard.GetOptions().m_dTolerance = 1.5;
    Measure("P1", Vector(20, 20, 18), 1); // 2 out
    EXPECT_EQ(TotalColor(), RGB(255, 128, 128));
    EXPECT_EQ(Row(DIMeasSingleList::kOffset), CString("Analysis Offset\t1.0000"));
    Measure("P1", Vector(20, 20, 17), 1); // 1 in
    EXPECT_EQ(TotalColor(), RGB(255, 255, 255));
    wizard.GetOptions().m_dTolerance = 0.0; // no tolerance never colours
    Measure("P1", Vector(20, 20, 18), 1);
    EXPECT_EQ(TotalColor(), RGB(255, 255, 255));
}

TEST_F(PointToObjectsWizard, MakeVectorsLeavesOneVectorPerPointNamedLikeIt)
{
    IMeasSingleList& wizard = Open({plateRef});
    // Vector making is switched on before measuring, so both measurements of "P1" pass through it.
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_MAKE_VECTORS));
    Measure("P1", Vector(20, 20, 18), 1);
    Measure("P1", Vector(20, 20, 14), 1); // replaces the first
    // The vector group carries the name of the measured point's group, here "G".
    VectorContainer* vectors = Vectors("G");
    ASSERT_TRUE(vectors);
    ASSERT_EQ(vectors->GetVectors().GetSize(), 1ul);
    VectorIndex index;
    ASSERT_TRUE(vectors->GetVectors().FindVector("P1", &index));
    const GVector& vector = *vectors->GetVectors().GetVector(index);
    // Default style: from the closest point (20, 20, 15) to the corrected point (20, 20, 13); inside: flag 0.
    EXPECT_LT(vector.m_base.Distance(Vector(20, 20, 15)), 1e-6);
    EXPECT_LT((vector.m_base + vector.m_vector).Distance(Vector(20, 20, 13)), 1e-6);
    EXPECT_EQ(vector.m_direction, 0);

    // Style 3: from the measured position to the offset surface point.
    SurfProjOpts& options = wizard.GetOptions();
    // The style flags are indexed from zero, so entry 2 is style 3. The default entry is cleared
    // so that one style remains selected.
    options.m_bOutput[1] = 0;
    options.m_bOutput[2] = 1;
    Measure("P2", Vector(30, 20, 18), 1);
    ASSERT_TRUE(vectors->GetVectors().FindVector("P2", &index));
    const GVector& styled = *vectors->GetVectors().GetVector(index);
    EXPECT_LT(styled.m_base.Distance(Vector(30, 20, 18)), 1e-6);
    // The plate's surface at z = 15 raised by the offset 1 gives 16. The vector runs down from 18
    // to 16, but the point lies outside the plate, hence flag 1.
    EXPECT_LT((styled.m_base + styled.m_vector).Distance(Vector(30, 20, 16)), 1e-6);
    EXPECT_EQ(styled.m_direction, 1);
}

TEST_F(PointToObjectsWizard, VectorOptionsNeedAMeasuredPointFirst)
{
    Open({plateRef});
    // The answer is queued before the click because the message box opens and closes within it.
    job.host.AnswerMessageBox(IDOK, "You must first measure at least one point to establish a valid Group name");
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_VECTOR_OPTIONS));
    job.host.VerifyAllAnswersUsed();
    EXPECT_FALSE(Vectors("G"));
}

TEST_F(PointToObjectsWizard, LiveReadingsWaitForTheTimerAndTheNewestIsComputed)
{
    IMeasSingleList& wizard = Open({plateRef});
    auto live = [&](double z) {
        // Plays one live reading: the packet goes straight to the tracker without a link, and the
        // event loop then handles what is already waiting.
        VXIPUpdate update;
        auto* data = new VXIPMeasDataUncertXYZ;
        data->m_point.Set(20, 20, z);
        data->m_valid = 1;
        update.m_data.Add(data);
        tracker->OnUpdatePacket(update);
        platform::EventLoop::Get().PumpWaiting();
    };
    Vector deviationVector;
    double deviation = 0, offsetUsed, tolerance;
    live(17); // idle: computed at once
    ASSERT_TRUE(wizard.GetResult(deviationVector, deviation, offsetUsed, tolerance));
    // A live reading is computed here with no offset: 17 - 15 gives the full 2, and later 19 - 15
    // gives 4.
    EXPECT_NEAR(deviation, 2, 1e-6);
    EXPECT_TRUE(wizard.IsTimerRunning());
    live(18);
    live(19); // stored only while the timer runs
    // The position is still that of the first reading, so neither 18 nor 19 has been taken up
    // while the timer runs.
    EXPECT_NEAR(wizard.GetMeasuredPosition().z, 17, 1e-12);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return wizard.GetMeasuredPosition().z == 19; }, 5s));
    ASSERT_TRUE(wizard.GetResult(deviationVector, deviation, offsetUsed, tolerance));
    EXPECT_NEAR(deviation, 4, 1e-6);
}

TEST_F(PointToObjectsWizard, RemovedObjectsLeaveTheListAndTheShapeIsBuiltAgain)
{
    IMeasSingleList& wizard = Open({plateRef, wallRef});
    Measure("P1", Vector(2, 20, 18), 1); // the wall is nearer
    EXPECT_TRUE(wizard.IsShapeBuilt());
    // The wizard is told of the removal directly. The wall itself stays in the database, so what
    // changes is the wizard's own object list and its built shape.
    job.doc.GetMeasWrap().OnBlobRemoved(wallRef);
    EXPECT_FALSE(wizard.IsShapeBuilt());
    ASSERT_EQ(wizard.GetObjects().GetSize(), 1ul);
    EXPECT_EQ(*wizard.GetObjects().GetAt(0ul), plateRef);
    Measure("P1", Vector(2, 20, 18), 1);
    // With the wall gone the same reading falls to the plate, 3 below it, instead of the wall 2
    // away. This shows that the shape was rebuilt from the shortened list.
    EXPECT_LT(wizard.GetClosestPoint().Distance(Vector(2, 20, 15)), 1e-6);
}

} // namespace
