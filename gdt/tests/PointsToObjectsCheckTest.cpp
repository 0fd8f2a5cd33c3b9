// The points-to-objects check: measured points projected onto the check's nominal objects,
// seven deviation components per point, three statistics per object judged against the
// tolerances, the pre-checks and the feature control frame texts.
#include "MeasuredPlate.h"
#include "SampleModels.h"
#include "controls/grid/CGridControl.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "kernel/IwBrep.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"
#include "olmarek/Transform.h"
#include "reports/GReportTable.h"
#include "reports/ReportItem.h"
#include "reports/VXReport.h"
#include "reports/grid/GenericReportGridHandler.h"
#include "surfacing/SurfProjOpts.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/StringLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{

// Sets up a points-to-objects check with one plane at z = 0 and three points near it, then tests
// what an evaluation computes, reports and stores. SetUp makes the document current and links the
// objects and the point group to the check by reference. The tests change tolerances, datums or
// the document's projection options, call Evaluate, and then read results, status and messages,
// since these reflect the last evaluation and not the later settings. TearDown clears the current
// document before the document member is destroyed. The free functions before the tests find
// report rows by their first cell and read a cell's text or colour.
class PointsToObjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        collection = doc.GetDatabase().GetActiveCollection();
        floor = AddPlane("Floor", 0.0);
        group = new Container;
        group->SetName("G");
        collection->GetBlobs().Add(group);
        // Deviations along z only: 0.1, 0.3 and -0.2 from the floor.
        group->AddTarget(Vector(0, 0, 0.1), "P1", 0.0);
        group->AddTarget(Vector(1, 0, 0.3), "P2", 0.0);
        group->AddTarget(Vector(0, 1, -0.2), "P3", 0.0);
        check = new BKWCheckPointsToObjects;
        check->SetName("Skin");
        collection->GetFeatureChecks().Add(check);
        check->GetObjects().Add(new BlobRef(floor->GetRef()));
        check->GetMeasuredPoints().AddGroup(group->GetRef());
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    Plane* AddPlane(const char* name, double z)
    {
        auto* plane = new Plane;
        plane->SetName(name);
        Transform placement;
        placement.SetTranslation(Vector(0, 0, z));
        plane->SetTransform(placement);
        collection->GetBlobs().Add(plane);
        plane->UpdateGeometry();
        return plane;
    }
    std::vector<CString> Messages() const { return ToVector(check->GetMessages()); }

    CTDoc doc;
    Collection* collection = nullptr;
    Plane* floor = nullptr;
    Container* group = nullptr;
    BKWCheckPointsToObjects* check = nullptr;
};

// The rows of a report table whose first cell shows the text.
std::vector<UINT> ReportRowsOf(const GReportTable& table, const CString& text)
{
    UINT rows = 0, columns = 0;
    table.GetDimensions(rows, columns);
    std::vector<UINT> found;
    for (UINT r = 0; r < rows; ++r) {
        // GetCellText requires both output arguments; the search uses only the returned text.
        int span = 0;
        bool outOfTolerance = false;
        if (table.GetCellText(r, 0, span, outOfTolerance) == text)
            found.push_back(r);
    }
    return found;
}
CString ReportText(const GReportTable& table, UINT row, UINT column)
{
    int span = 0;
    bool outOfTolerance = false;
    return table.GetCellText(row, column, span, outOfTolerance);
}
COLORREF ReportColour(const GReportTable& table, UINT row, UINT column)
{
    GReportTableCell* cell = nullptr;
    // White is also the answer where FindCell finds no cell, so a test that expects white should
    // check the cell's text as well.
    COLORREF colour = RGB(255, 255, 255);
    if (table.FindCell(row, column, cell))
        cell->GetBackgroundColor(colour);
    return colour;
}

TEST_F(PointsToObjects, StatisticsPerObjectAgainstTheTolerances)
{
    // Every tolerance switched off: the check passes.
    ASSERT_EQ(check->Evaluate(), 1);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::passed);
    ASSERT_EQ(check->GetResults().GetSize(), 1u);
    // Statistics lie in blocks of seven components: 0 to 6 are maxima, 7 to 13 averages and 14 to
    // 20 RMS values. Within a block 0 is the magnitude, 3 is z, 4 the radial magnitude, 5 theta
    // and 6 phi, so the average z is 7 + 3 = 10.
    const auto& result = check->GetResults()[0];
    EXPECT_EQ(result.Points.GetSize(), 3u);
    EXPECT_EQ(check->GetGatheredPoints().GetSize(), 0u);
    EXPECT_NEAR(std::fabs(result.GetStatistic(0)), 0.3, 1e-9);           // max magnitude
    // Magnitudes are unsigned: (0.1 + 0.3 + 0.2) / 3 = 0.2. The z average on the next line keeps
    // the signs: (0.1 + 0.3 - 0.2) / 3 = 0.0667.
    EXPECT_NEAR(result.GetStatistic(7), 0.2, 1e-9);                      // average magnitude
    EXPECT_NEAR(result.GetStatistic(7 + 3), 0.2 / 3, 1e-9);              // average Z
    // The squares are 0.01 + 0.09 + 0.04 = 0.14, so the RMS is the root of 0.14 / 3, about 0.216.
    EXPECT_NEAR(result.GetStatistic(14 + 3), std::sqrt(0.14 / 3), 1e-9); // RMS Z
    EXPECT_NEAR(result.GetStatistic(6), 90.0, 1e-9);                     // phi of a pure z deviation
    EXPECT_NEAR(result.GetStatistic(4), 0.0, 1e-9);                      // radial magnitude
    // Index 21 lies past the three blocks of seven and gives the same value as the maximum
    // magnitude, hence the exact comparison.
    EXPECT_EQ(result.GetStatistic(21), result.GetStatistic(0));

    // The maximum Z deviation 0.3 exceeds 0.25.
    check->GetTolerance(3).Set(-0.25, 0.25);
    // A failed check still returns 1: the return value says whether the evaluation ran through,
    // and the verdict is in the status.
    ASSERT_EQ(check->Evaluate(), 1);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::failed);

    AnnotationTextRecord record;
    check->UpdateAnnotation(record);
    EXPECT_EQ(record.SymbolText, CString("\u00A3 \u00A1"));
    EXPECT_EQ(record.StatusText, CString("CHECK FAILED"));
    // One tolerance is in use, so there is one line. The tolerance, measured and excess texts
    // share its index, and the excess is 0.3 - 0.25 = 0.05.
    ASSERT_EQ(record.ToleranceTexts.size(), 1u);
    EXPECT_EQ(record.ToleranceTexts[0], CString("\u2202 \u00AC 0.2500 "));
    ASSERT_EQ(record.MeasuredTexts.size(), 1u);
    EXPECT_EQ(record.MeasuredTexts[0], CString("\u00AC 0.3000 "));
    EXPECT_EQ(record.ExcessTexts[0], CString("\u00AC 0.0500 "));
    EXPECT_EQ(record.LineStatus, std::vector<FeatureCheckBase::FeatureCheckStatus>{FeatureCheckBase::failed});
}

TEST_F(PointsToObjects, TheProbeOffsetMovesTheMeasuredPointTowardsTheObject)
{
    // The options belong to the document, not to a check, so they affect every evaluation made
    // while this document is in use.
    SurfProjOpts& options = *doc.m_pSurfProjOpts;
    const struct {
        double z, probe;
        BOOL override;
        double overrideValue;
        BOOL extra;
        double extraThickness;
        // The override replaces the target's own offset, and the extra thickness is added to
        // whichever of the two applies. The fourth case gives 0.3 - (0.25 + 0.05) = 0, the fifth
        // 0.3 - (0.1 + 0.05) = 0.15. The side of the plane does not change the sign: a point at
        // -0.3 ends at -0.3 - 0.1 = -0.4.
        double deviation; // along z; the offset is taken off along the object's normal
    } cases[] = {{0.3, 0.1, 0, 0.0, 0, 0.0, 0.2},    {-0.3, 0.1, 0, 0.0, 0, 0.0, -0.4},
                 {0.3, 0.1, 1, 0.25, 0, 0.0, 0.05},  {0.3, 0.1, 1, 0.25, 1, 0.05, 0.0},
                 {0.3, 0.1, 0, 0.0, 1, 0.05, 0.15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "z " << c.z << " override " << c.override << " extra " << c.extra);
        // Each case gets its own group and check, so the result holds a single point and its
        // average is that point's deviation.
        auto* probed = new Container;
        probed->SetName("Probed");
        collection->GetBlobs().Add(probed);
        probed->AddTarget(Vector(0.5, 0.5, c.z), "Q", c.probe);
        auto* probedCheck = new BKWCheckPointsToObjects;
        collection->GetFeatureChecks().Add(probedCheck);
        probedCheck->GetObjects().Add(new BlobRef(floor->GetRef()));
        probedCheck->GetMeasuredPoints().AddGroup(probed->GetRef());
        // All four options are written in every round, before Evaluate, so nothing carries over
        // from the case before.
        options.m_bOverrideTargetValue = c.override;
        options.m_dOverrideValue = c.overrideValue;
        options.m_bAddExtraThickness = c.extra;
        options.m_dExtraThickness = c.extraThickness;

        ASSERT_EQ(probedCheck->Evaluate(), 1);
        const auto& result = probedCheck->GetResults()[0];
        EXPECT_NEAR(result.GetStatistic(7 + 3), c.deviation, 1e-9); // average Z of the one point
        // The nominal position is the foot of the point on the plane, so its z stays 0 whatever
        // the offset.
        EXPECT_NEAR(result.NominalPositions[0].z, 0.0, 1e-9);
    }
}

// Components is called without a check object, so this test needs neither the fixture nor a
// document. Angles are in degrees and folded into 0 to 90: (-1, 0, 0) has theta 0 rather than 180,
// and (0, -1, 0) has 90 rather than -90. Phi is measured from the xy plane, so (0, 0, -2) gives
// 90.
TEST(PointsToObjectsComponents, FoldedAnglesAndRadialMagnitude)
{
    struct Case
    {
        Vector deviation;
        double radial, theta, phi;
    } cases[] = {
        {Vector(-1, 0, 0), 1.0, 0.0, 0.0},
        {Vector(0, -1, 0), 1.0, 90.0, 0.0},
        {Vector(1, 1, 0), std::sqrt(2.0), 45.0, 0.0},
        {Vector(0, 0, 0), 0.0, 0.0, 0.0},
        {Vector(0, 0, -2), 0.0, 0.0, 90.0},
    };
    for (const Case& c : cases) {
        const auto values = BKWCheckPointsToObjects::Components(c.deviation);
        EXPECT_NEAR(values[0], c.deviation.Length(), 1e-12);
        EXPECT_NEAR(values[4], c.radial, 1e-12);
        // Theta has no natural value when x and y are both 0; the zero vector and the pure z case
        // pin it to 0.
        EXPECT_NEAR(values[5], c.theta, 1e-9) << c.deviation.x << "," << c.deviation.y << "," << c.deviation.z;
        EXPECT_NEAR(values[6], c.phi, 1e-9);
    }
}

TEST_F(PointsToObjects, EvaluationStopsIncompleteWithItsReasons)
{
    // An object that gets no point.
    check->GetObjects().Add(new BlobRef(AddPlane("Ceiling", 100.0)->GetRef()));
    // The ceiling is at z = 100 while the points lie within 0.3 of the floor, so the floor takes
    // all three and the ceiling none.
    EXPECT_EQ(check->Evaluate(), 0);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete);
    EXPECT_EQ(Messages().back(), CString("One or more objects did not receive at least 1 measurement"));
    // The distribution of the points survives the early stop, which lets the reports show which
    // object went short.
    EXPECT_EQ(check->GetResults()[0].Points.GetSize(), 3u);

    // Neither objects nor points: both reasons at once.
    auto* empty = new BKWCheckPointsToObjects;
    collection->GetFeatureChecks().Add(empty);
    EXPECT_EQ(empty->Evaluate(), 0);
    // The size is asserted first because the next two lines index the list. The missing objects
    // are named before the missing measurements.
    ASSERT_GE(empty->GetMessages().GetSize(), 2);
    EXPECT_EQ(empty->GetMessages()[0], CString("no objects selected"));
    EXPECT_EQ(empty->GetMessages()[1], CString("no measurements for check"));
}

TEST_F(PointsToObjects, AFailedDatumAlignmentIsJudgedWithTheIdentity)
{
    // Without datums: the reference the failed alignment's evaluation is held against.
    ASSERT_EQ(check->Evaluate(), 1);
    // No tolerance is switched on in this test, so this status is passed.
    const FeatureCheckBase::FeatureCheckStatus unaligned = check->GetStatus();
    const auto statistics = check->GetResults()[0].Statistics;

    auto* datum = new DatumBase;
    datum->SetName("A");
    collection->GetDatums().Add(datum);
    // The pair goes into the secondary list while the primary one stays empty; once the datum has
    // measurements, this gap is what makes the alignment fail.
    check->GetDatums().GetSecondary().GetPairs().Add(new DatumMaterialPair(datum->GetDatumRef(), MCM()));

    // A datum without measurements stops the check before any alignment.
    EXPECT_EQ(check->Evaluate(), 0);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete);
    // The whole list is compared, so the missing datum measurements must be the only reason given.
    EXPECT_EQ(Messages(), std::vector<CString>{"need measurements for Datum A"});

    // Measured, but a secondary datum without a primary one cannot align: the points are judged as
    // they stand, and only the failure is said, not the alignment's reasons.
    datum->GetMeasuredPoints().AddGroup(group->GetRef());
    // A failed alignment does not stop the evaluation, so a return of 1 does not mean that the
    // points were aligned; IsAlignmentValid tells that.
    EXPECT_EQ(check->Evaluate(), 1);
    EXPECT_EQ(check->GetStatus(), unaligned);
    EXPECT_NE(check->GetStatus(), FeatureCheckBase::incomplete);
    // The message about missing measurements from the previous run is gone, so each evaluation has
    // to start with an empty list.
    EXPECT_EQ(Messages(), std::vector<CString>{"Datum Alignment Failed"});
    ASSERT_EQ(check->GetResults().GetSize(), 1u);
    // Exact equality is meant: judged with the identity, the points are the same numbers as in the
    // run without datums.
    EXPECT_EQ(check->GetResults()[0].Statistics, statistics);
    EXPECT_EQ(check->IsAlignmentValid(), 0);
}

TEST_F(PointsToObjects, AnAlignedCheckRecordsTheResidualsOfEachDatumCompartment)
{
    Transform moved;
    moved.SetTranslationRotation(Vector(3.0, -2.0, 1.5), Vector(1.0, -0.5, 2.0));
    MeasuredPlate plate(doc, moved);
    // Face B gets one point 0.05 off its plane, so the secondary compartment has residuals.
    auto* faceB = dynamic_cast<Container*>(doc.GetDatabase().GetBlob(plate.FaceGroup('B')));
    ASSERT_NE(faceB, nullptr);
    // The bump is given in the plate's own coordinates and moved by the same transform as the
    // plate. Its y of -0.05 is its distance from face B's plane y = 0.
    faceB->AddTarget(moved * Vector(15, -0.05, -3), "Bump", 0.0);
    // The order primary, secondary, tertiary has to match the compartment index 0, 1, 2 passed to
    // GetDatumFitStatistics below; the tiers get the datums A, B and C in that order.
    DatumList* tiers[3] = {&check->GetDatums().GetPrimary(), &check->GetDatums().GetSecondary(),
                           &check->GetDatums().GetTertiary()};
    for (int t = 0; t < 3; ++t)
        tiers[t]->GetPairs().Add(new DatumMaterialPair(plate.AddDatum(t == 0 ? "A" : t == 1 ? "B" : "C")->GetDatumRef(),
                                                       MCM(0)));
    check->Evaluate();
    // The check's first message becomes the failure text. The list may be empty, so it is tested
    // before it is indexed.
    ASSERT_EQ(check->IsAlignmentValid(), 1) << (Messages().empty() ? CString() : Messages()[0]).GetString();

    // Reference: distances of the aligned datum points from the nominal planes z = 0, y = 0, x = 0.
    const Transform& aligned = check->GetAlignmentTransform();
    for (int c = 0; c < 3; ++c) {
        auto* face = dynamic_cast<Container*>(doc.GetDatabase().GetBlob(plate.FaceGroup(char('A' + c))));
        std::vector<double> residuals;
        for (unsigned long i = 0; i < face->GetTargets().GetSize(); ++i) {
            // The alignment transform takes measured coordinates to nominal ones, so it is applied
            // to the stored target position, which is still in the moved frame.
            const Vector p = aligned * *face->GetTargets().GetAt(i)->GetPosition();
            // Face A lies on z = 0, B on y = 0 and C on x = 0, so the distance from the plane is
            // one coordinate. The statistics are unsigned, hence the absolute value.
            residuals.push_back(std::fabs(c == 0 ? p.z : c == 1 ? p.y : p.x));
        }
        double largest = 0, sum = 0;
        for (double r : residuals) {
            largest = std::max(largest, r);
            sum += r;
        }
        double largestFound, average, deviation;
        // The third output is required by the call but has no reference value here; only the
        // maximum and the average are compared.
        check->GetDatumFitStatistics(c, largestFound, average, deviation);
        EXPECT_NEAR(largestFound, largest, 1e-9) << c;
        EXPECT_NEAR(average, sum / double(residuals.size()), 1e-9) << c;
    }
    double largest, average, deviation;
    check->GetDatumFitStatistics(0, largest, average, deviation);
    EXPECT_LT(largest, 1e-6); // the exact face lies on its plane
    check->GetDatumFitStatistics(1, largest, average, deviation);
    // The bound is well below 0.05 because a fitted plane can shift towards the bump, so the
    // residual that remains need not be the full offset.
    EXPECT_GT(largest, 0.01);

    // The results table reports the alignment and these statistics.
    GReportTable summary;
    check->GetDetailReportTable(summary);
    ASSERT_EQ(ReportRowsOf(summary, "Datum Alignment Results").size(), 1u);
    const std::vector<UINT> largestRow = ReportRowsOf(summary, "Fit Residuals Max");
    ASSERT_EQ(largestRow.size(), 1u);
    // The row above the maxima carries the datum names, and column 3 is the one for datum B.
    EXPECT_EQ(ReportText(summary, largestRow[0] - 1, 3), CString("B"));
    int span = 0;
    bool outside = false;
    // Here largest still holds the value for compartment 1, read last above, which is why column 3
    // is compared. The cell is rounded text, so the tolerance is wider than in the direct
    // comparisons.
    EXPECT_NEAR(atof(summary.GetCellText(largestRow[0], 3, span, outside).GetString()), largest, 1e-3);
}

TEST_F(PointsToObjects, PointsBesideASurfaceProjectOntoItsEdgeAndCanBeIgnored)
{
    // A 10 x 10 sheet at z = 0; the third point lies beyond its edge x = 10.
    auto* sheet = new TrimmedSurf;
    sheet->SetName("Sheet");
    // release() ends the smart pointer's ownership, so the raw brep pointer passes to the sheet.
    sheet->SetBrep(sample::FaceGrid(1, 1).release());
    collection->GetBlobs().Add(sheet);
    sheet->UpdateGeometry();
    auto* points = new Container;
    points->SetName("OnSheet");
    collection->GetBlobs().Add(points);
    points->AddTarget(Vector(5, 5, 0.1), "S1", 0.0);
    points->AddTarget(Vector(2, 3, -0.1), "S2", 0.0);
    // The closest point of the sheet to (15, 5, 0.2) is (10, 5, 0) on its edge, 5 away in x.
    points->AddTarget(Vector(15, 5, 0.2), "S3", 0.0);
    auto* skin = new BKWCheckPointsToObjects;
    collection->GetFeatureChecks().Add(skin);
    skin->GetObjects().Add(new BlobRef(sheet->GetRef()));
    skin->GetMeasuredPoints().AddGroup(points->GetRef());

    ASSERT_EQ(skin->Evaluate(), 1);
    // Without the ignore option an edge projection still counts as a measurement and is only
    // mentioned in the messages.
    EXPECT_EQ(skin->GetResults()[0].Points.GetSize(), 3u);
    ASSERT_EQ(skin->GetMessages().GetSize(), 1);
    EXPECT_EQ(skin->GetMessages()[0], CString("1 measurements projected to an edge"));

    // The option needs no reset, because every test gets a new fixture and with it a new document.
    doc.m_pSurfProjOpts->m_bIgnoreEdgeProjections = TRUE;
    ASSERT_EQ(skin->Evaluate(), 1);
    EXPECT_EQ(skin->GetResults()[0].Points.GetSize(), 2u);
    // The count of edge projections is still reported when they are left out, and the note that
    // they were ignored follows it at index 1.
    ASSERT_EQ(skin->GetMessages().GetSize(), 2);
    EXPECT_EQ(skin->GetMessages()[1], CString("edge projected measurements were ignored"));
}

TEST_F(PointsToObjects, TheReportsShowEachObjectsStatisticsAndTheDistribution)
{
    // Three decimal places explain the cell texts below, such as 0.200 and 0.050.
    doc.m_nDecimalPlaces = 3;
    check->GetTolerance(3).Set(-0.25, 0.25);  // Z max: 0.3 is 0.05 beyond
    check->GetTolerance(7).Set(-0.25, 0.25);  // magnitude average 0.2: inside
    check->GetTolerance(14).Set(0.0, 0.0);    // switched on, both limits 0: not in use
    ASSERT_EQ(check->Evaluate(), 1);

    GReportTable details;
    ASSERT_TRUE(check->HasReportTable());
    ASSERT_TRUE(check->GetReportTable(details));
    EXPECT_EQ(details.GetTitle(), CString("BKW Points to Objects Details - Skin"));
    const CString title = floor->GetTypeNameTranslated() + " - Floor";
    ASSERT_EQ(ReportRowsOf(details, title), std::vector<UINT>{0});
    // The title row of an object turns red as soon as one of its statistics is out, here z max,
    // although the magnitude average is inside.
    EXPECT_EQ(ReportColour(details, 0, 0), RGB(255, 0, 0)); // a statistic is out of tolerance
    const std::vector<UINT> results = ReportRowsOf(details, "Floor Results");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_GT(results[0], 1u); // the plane's own table lies between
    // Only the used tolerances give rows, in report order: magnitude average, then Z max.
    EXPECT_EQ(ReportText(details, results[0] + 1, 0), CString("Pos Mag Avg"));
    // Rows do not follow the tolerance index: the magnitude average has index 7 and still comes
    // before z max with index 3.
    EXPECT_EQ(ReportText(details, results[0] + 1, 1), CString("0.200"));
    // Column 2 is the amount beyond the limit, so a value inside shows 0.000, while z max shows
    // 0.3 - 0.25 = 0.050.
    EXPECT_EQ(ReportText(details, results[0] + 1, 2), CString("0.000"));
    EXPECT_EQ(ReportColour(details, results[0] + 1, 0), RGB(255, 255, 255));
    EXPECT_EQ(ReportText(details, results[0] + 2, 0), CString("Pos Z Max"));
    EXPECT_EQ(ReportText(details, results[0] + 2, 2), CString("0.050"));
    EXPECT_EQ(ReportColour(details, results[0] + 2, 2), RGB(255, 0, 0));
    // Tolerance 14 has both limits at 0 and so gives no row, which leaves the row after the two
    // used ones empty.
    EXPECT_TRUE(ReportText(details, results[0] + 3, 0).IsEmpty());

    GReportTable summary;
    ASSERT_TRUE(check->HasDetailReportTable());
    ASSERT_TRUE(check->GetDetailReportTable(summary));
    EXPECT_EQ(summary.GetTitle(), CString("BKW Points to Objects Results - Skin"));
    EXPECT_EQ(ReportText(summary, 0, 0), CString("Measurement Distribution"));
    EXPECT_EQ(ReportText(summary, 1, 0), CString("Floor"));
    EXPECT_EQ(ReportText(summary, 1, 1), CString("3"));
    EXPECT_EQ(ReportText(summary, 2, 0), CString("unassigned"));
    // The floor took all three points, so none is left over for the last row of the distribution.
    EXPECT_EQ(ReportText(summary, 2, 1), CString("0"));
    EXPECT_TRUE(ReportRowsOf(summary, "Datum Alignment Results").empty()); // no alignment: ends here

    // The job's reports take both tables through the check's report item.
    VXReport report;
    report.GetInstructions().Add(new ReportItem(check));
    GenericReportGridHandler handler(report);
    handler.SetQuiet(true);
    CGridControl grid;
    handler.FillGrid(&grid);
    bool detailsShown = false, resultsShown = false;
    // Rows and columns are counted from 1 here, up to and including the count. Only the presence
    // of the two titles is tested, not their place in the grid.
    for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
        for (ROWCOL c = 1; c <= grid.GetColCount(); ++c) {
            detailsShown = detailsShown || grid.GetValueRowCol(r, c) == "BKW Points to Objects Details - Skin";
            resultsShown = resultsShown || grid.GetValueRowCol(r, c) == "BKW Points to Objects Results - Skin";
        }
    EXPECT_TRUE(detailsShown);
    EXPECT_TRUE(resultsShown);

    // An object that got no point: its count is 0 in red, after the check's message.
    check->GetObjects().Add(new BlobRef(AddPlane("Ceiling", 100.0)->GetRef()));
    // The tables are filled from the last evaluation, so the check has to be evaluated again after
    // the object is added.
    EXPECT_EQ(check->Evaluate(), 0);
    GReportTable stopped;
    check->GetDetailReportTable(stopped);
    // With a message present, the distribution no longer starts in row 0, so the ceiling is looked
    // up by name instead of by a fixed row.
    EXPECT_EQ(ReportText(stopped, 0, 0), CString("One or more objects did not receive at least 1 measurement"));
    EXPECT_EQ(ReportColour(stopped, 0, 0), RGB(255, 255, 0));
    const std::vector<UINT> ceiling = ReportRowsOf(stopped, "Ceiling");
    ASSERT_EQ(ceiling.size(), 1u);
    EXPECT_EQ(ReportText(stopped, ceiling[0], 1), CString("0"));
    EXPECT_EQ(ReportColour(stopped, ceiling[0], 1), RGB(255, 0, 0));
}

TEST_F(PointsToObjects, TheRecordKeepsTheSwitchAndTheGridFollowsIt)
{
    check->SetSymmetric(0);
    // The grid edits a switch of its own, separate from the one the check uses; storing must take
    // the check's 0 and not this pending 1.
    check->SetSymmetricProperty(1); // a switch made in the grid and not yet applied is not stored
    check->GetTolerance(20).Set(-1, 2);
    const RecordBytes stored = Store(*check);
    // Version byte 0, the switch, then 21 tolerances of 25 bytes and nothing after them.
    ASSERT_GT(stored.size(), size_t(21 * 25 + 4 + 1));
    // Counted from the end: 21 * 25 = 525 bytes of tolerances, 4 for the switch and 1 for the
    // version, so the version byte is 530 before the end.
    EXPECT_EQ(stored[stored.size() - 21 * 25 - 4 - 1], 0);
    BKWCheckPointsToObjects read;
    Load(stored, read);
    EXPECT_EQ(read.GetSymmetric(), 0);
    // Loading also sets the grid's switch from the stored one, so both agree in the loaded check.
    EXPECT_EQ(read.GetSymmetricProperty(), 0);
    EXPECT_EQ(read.GetTolerance(20).m_dLow, -1.0);
    EXPECT_EQ(read.GetCheckKind(), BKWFeatureCheckBase::PointsToObjects);
    // The grid of the loaded check keeps its low/high limits.
    CExtPropertyGridCtrl grid;
    read.FillPropertyGrid(grid, 0);
    // The limits -1 and 2 are deliberately unequal in size: if filling the grid treated them as
    // symmetric, one of them would change.
    EXPECT_EQ(read.GetTolerance(20).m_dLow, -1.0);
    EXPECT_EQ(read.GetTolerance(20).m_dHigh, 2.0);

    // Copies take the settings, not the results; the grid's switch follows the copied one.
    ASSERT_EQ(check->Evaluate(), 1);
    BKWCheckPointsToObjects copy;
    copy.CopyFrom(*check);
    EXPECT_EQ(copy.GetTolerance(20).m_dHigh, 2.0);
    // The source's pending grid switch is 1 and its applied one 0, so 0 here shows that the copy
    // takes the applied value.
    EXPECT_EQ(copy.GetSymmetricProperty(), 0);
    EXPECT_EQ(copy.GetResults().GetSize(), 0u);
}

} // namespace
