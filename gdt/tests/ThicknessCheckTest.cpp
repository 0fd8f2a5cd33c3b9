// The thickness check: pairing of the two sides along the nominal normals, statistics against the
// four tolerances, the radial limit, its record, its property grid and its annotation texts.
#include "controls/properties/CBKWPropertyValue.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "gdt/BKWCheckThickness.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumMaterialPair.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/GDTFeatureSurface.h"
#include "kernel/IwBrep.h"
#include "objects/CadFace.h"
#include "objects/TrimmedSurf.h"
#include "gdt/OppositePointSearch.h"
#include "objects/Container.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"
#include "platform/ui/propertygrid/ExtGridCells.h"
#include "reports/GReportTable.h"
#include "testsupport/kernel/SampleModels.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/StringLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>

namespace
{

// Returns a raw pointer from new. Callers in this file pass it straight to the check's feature
// list, and no test deletes it afterwards.
GDTFeaturePlane* PlaneFeature(const Vector& origin, const Vector& normal)
{
    auto* plane = new GDTFeaturePlane;
    plane->SetPlane(origin, normal);
    return plane;
}

// A wall 2 units thick: its top side z = 0 (primary points), its bottom side near z = -2.
class ThicknessCheck : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
    // pointers below. The document has to be made current before groups and checks are created,
    // because the tests work through it from here on.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        collection = doc.GetDatabase().GetActiveCollection();
        top = AddGroup("Top");
        bottom = AddGroup("Bottom");
        // The check is handed to the collection's list and the fixture keeps only a raw pointer to
        // it. Tests that need a check with no inputs therefore build a separate one on the stack.
        check = new BKWCheckThickness;
        check->SetName("Wall");
        collection->GetFeatureChecks().Add(check);
        // Bucket 0 holds the primary side and bucket 1 the opposite side. Swapping the two would
        // make the bottom points the ones that look for partners.
        check->GetMeasuredPoints().GetBucket(0)->AddGroup(top->GetRef());
        check->GetMeasuredPoints().GetBucket(1)->AddGroup(bottom->GetRef());
        // This plane supplies the nominal normal: for a primary point on z = 0 the partner is
        // sought along the line through it parallel to +Z. It is also feature 0, so features added
        // by derived fixtures or tests start at index 1.
        check->GetFeatures().Add(PlaneFeature(Vector(0, 0, 0), Vector(0, 0, 1)));
        check->SetNominalThickness(2.0);
    }
    // Runs before the fixture's members are destroyed, so the current-document pointer is cleared
    // while doc still exists.
    void TearDown() override { SetCurrentDoc(nullptr); }

    Container* AddGroup(const char* name)
    {
        auto* group = new Container;
        group->SetName(name);
        collection->GetBlobs().Add(group);
        return group;
    }
    // Thicknesses 2.0, 2.1 and 1.9 (the second opposite point 0.05 off the normal line).
    void MeasureWall()
    {
        top->AddTarget(Vector(0, 0, 0), "T1", 0.0);
        top->AddTarget(Vector(1, 0, 0), "T2", 0.0);
        top->AddTarget(Vector(2, 0, 0), "T3", 0.0);
        // The opposite points are added in another order than T1 to T3, so pairing by index would
        // give wrong partners. B3 lies 0.02 off T3's line in y, and "Far" has the right depth but
        // lies far from every line, so it must not be chosen.
        bottom->AddTarget(Vector(2, 0.02, -1.9), "B3", 0.0);
        bottom->AddTarget(Vector(0, 0, -2.0), "B1", 0.0);
        bottom->AddTarget(Vector(1.05, 0, -2.1), "B2", 0.0);
        bottom->AddTarget(Vector(40, 40, -2.0), "Far", 0.0);
    }
    std::vector<CString> Messages() const { return ToVector(check->GetMessages()); }

    CTDoc doc;
    Collection* collection = nullptr;
    Container* top = nullptr;
    Container* bottom = nullptr;
    BKWCheckThickness* check = nullptr;
};

TEST_F(ThicknessCheck, MissingInputsAreAllReported)
{
    // All three inputs are missing at once. Evaluate returns 0 but still gathers one message per
    // missing input, in a fixed order, instead of stopping at the first.
    BKWCheckThickness empty;
    EXPECT_EQ(empty.GetCheckKind(), BKWFeatureCheckBase::Thickness);
    EXPECT_EQ(empty.Evaluate(), 0);
    ASSERT_EQ(empty.GetMessages().GetSize(), 3);
    EXPECT_EQ(empty.GetMessages()[0], "No primary measurements");
    EXPECT_EQ(empty.GetMessages()[1], "No secondary measurements");
    EXPECT_EQ(empty.GetMessages()[2], "No features associated with the check");
    EXPECT_EQ(empty.GetStatus(), FeatureCheckBase::incomplete);
}

TEST_F(ThicknessCheck, PairsEachPrimaryPointWithTheOppositeSide)
{
    MeasureWall();
    ASSERT_EQ(check->Evaluate(), 1);
    // The size is asserted before the loop, since the indexing below needs three results.
    ASSERT_EQ(check->GetResults().GetSize(), 3u);
    const double expected[3] = {2.0, 2.1, 1.9};
    const char* partners[3] = {"A::Bottom::B1", "A::Bottom::B2", "A::Bottom::B3"};
    for (unsigned long i = 0; i < 3; ++i) {
        // The thickness is the distance along the normal, not the slant between the points. For T2
        // and B2 that is 2.1, while the straight distance is sqrt(2.1² + 0.05²), about 2.1006,
        // which the 1e-12 tolerance would reject.
        EXPECT_NEAR(check->GetResults()[i].Thickness, expected[i], 1e-12);
        EXPECT_NEAR(check->GetResults()[i].Error, expected[i] - 2.0, 1e-12);
        EXPECT_EQ(check->GetResults()[i].Secondary.m_name, CString(partners[i]));
    }
    using S = BKWCheckThickness;
    EXPECT_NEAR(check->GetErrorStatistic(S::Min), -0.1, 1e-12); // signed: thinnest minus nominal
    EXPECT_NEAR(check->GetErrorStatistic(S::Max), 0.1, 1e-12);  // largest magnitude
    EXPECT_NEAR(check->GetErrorStatistic(S::Avg), 0.0, 1e-12);
    // The errors are 0, 0.1 and -0.1, so the squares sum to 0.02 and the root of their mean is
    // about 0.0816. The average is 0 because the signs cancel, which is why the two statistics
    // judge the same wall differently below.
    EXPECT_NEAR(check->GetErrorStatistic(S::RMS), std::sqrt(0.02 / 3), 1e-12);
    EXPECT_NEAR(check->GetThicknessStatistic(S::Min), 1.9, 1e-12);
    EXPECT_NEAR(check->GetThicknessStatistic(S::Max), 2.1, 1e-12);
    EXPECT_NEAR(check->GetThicknessStatistic(S::RMS), std::sqrt((4 + 4.41 + 3.61) / 3), 1e-12);
    // No tolerance switched on: passed.
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::passed);
    EXPECT_TRUE(Messages().empty());

    struct Case {
        BKWCheckThickness::Statistic statistic;
        double limit;
        FeatureCheckBase::FeatureCheckStatus status;
    };
    // Worked against the statistics above: Max 0.1 breaks 0.05 but meets 0.2, Min -0.1 lies below
    // -0.05, RMS 0.0816 exceeds 0.05, and Avg 0 stays within 0.01.
    const Case cases[] = {{S::Max, 0.05, FeatureCheckBase::failed}, {S::Max, 0.2, FeatureCheckBase::passed},
                          {S::Min, 0.05, FeatureCheckBase::failed}, {S::RMS, 0.05, FeatureCheckBase::failed},
                          {S::Avg, 0.01, FeatureCheckBase::passed}};
    for (const Case& c : cases) {
        // Tolerances stay on the check between cases, so all four are put back to the default,
        // switched-off state first. Otherwise a limit from an earlier case could decide the status
        // of a later one.
        for (int s = 0; s < 4; ++s)
            check->GetTolerance(BKWCheckThickness::Statistic(s)) = Tolerance();
        check->GetTolerance(c.statistic).Set(-c.limit, c.limit);
        ASSERT_EQ(check->Evaluate(), 1);
        EXPECT_EQ(check->GetStatus(), c.status) << c.statistic << " " << c.limit;
    }
}

TEST_F(ThicknessCheck, TheRadialLimitLeavesFarPointsUnmatched)
{
    MeasureWall();
    // The distances from the normal lines are 0 for B1, 0.05 for B2 and 0.02 for B3, so a limit of
    // 0.03 drops just the pair of T2.
    check->SetOppositePtMaxRadialDistance(0.03);
    // An unmatched point does not fail the evaluation: it still returns 1, and the loss shows in
    // the unmatched list and in a message that carries the count.
    ASSERT_EQ(check->Evaluate(), 1);
    EXPECT_EQ(check->GetResults().GetSize(), 2u);
    ASSERT_EQ(check->GetUnmatchedPoints().GetSize(), 1u);
    EXPECT_EQ(check->GetUnmatchedPoints()[0].m_name, "A::Top::T2");
    EXPECT_EQ(Messages(), std::vector<CString>{"No secondary measurement found for 1 primary measurements"});

    // 0 is no limit: a lone opposite point far off every normal line still pairs.
    bottom->GetTargets().DeleteAll();
    // The point lies 30, 29 and 28 away from the lines of T1, T2 and T3. All three results must
    // use it, so one opposite point may serve several primary points.
    bottom->AddTarget(Vector(30, 0, -2.0), "Off", 0.0);
    check->SetOppositePtMaxRadialDistance(0.0);
    ASSERT_EQ(check->Evaluate(), 1);
    EXPECT_EQ(check->GetResults().GetSize(), 3u);
    EXPECT_TRUE(check->GetUnmatchedPoints().GetSize() == 0);
}

TEST_F(ThicknessCheck, NearestFeatureAndOppositePointGoByMagnitude)
{
    // A second face far on the negative side of the top points: by signed distance it would win.
    check->GetFeatures().Add(PlaneFeature(Vector(50, 0, 0), Vector(1, 0, 0)));
    // T1 is at signed distance -50 from the new plane and 0 from the fixture's plane. Comparing
    // magnitudes, 50 against 0, keeps the +Z normal; the other plane would send the search along
    // X.
    top->AddTarget(Vector(0, 0, 0), "T1", 0.0);
    // A probe offset larger than the point's distance from the normal line makes that distance
    // negative; the point straight below is the opposite one.
    bottom->AddTarget(Vector(0.5, 0, -2.0), "Wide", 1.0);
    // Where the wall's underside falls away, a large probe 3 off the line would win by its signed
    // distance (3 - 5 = -2) and give the thickness 3.5 at its own foot; the wall is 2.0 thick at T1.
    bottom->AddTarget(Vector(3.0, 0, -3.5), "Far", 5.0);
    // By magnitude the scores are |0.5 - 1| = 0.5 for "Wide", |3 - 5| = 2 for "Far" and 0 for this
    // point. It is added last, so it cannot win merely by coming first.
    bottom->AddTarget(Vector(0, 0, -2.0), "Below", 0.0);
    ASSERT_EQ(check->Evaluate(), 1);
    ASSERT_EQ(check->GetResults().GetSize(), 1u);
    EXPECT_EQ(check->GetResults()[0].Secondary.m_name, "A::Bottom::Below");
    EXPECT_NEAR(check->GetResults()[0].Thickness, 2.0, 1e-12);
}

// Two 10 x 10 CAD faces facing +Z: id 11 over [0, 10]^2 at z = 0 and id 12 over [20, 30] x [0, 10]
// at z = 5, held by the check's surface feature.
class ThicknessFaces : public ThicknessCheck
{
protected:
    void SetUp() override
    {
        // The base SetUp must come first, because it creates the collection that AddFace adds to
        // and the check that receives the feature.
        ThicknessCheck::SetUp();
        AddFace(Vector(0, 0, 0), 11);
        AddFace(Vector(20, 0, 5), 12);
        auto* feature = new GDTFeatureSurface;
        feature->GetFaceIds().Add(11);
        feature->GetFaceIds().Add(12);
        check->GetFeatures().Add(feature);
    }
    TrimmedSurf* AddFace(const Vector& at, DWORD id)
    {
        // The grid of one by one yields a single face at index 0, which gets the requested id so
        // that it can be looked up through the document. Calling release gives up the unique_ptr's
        // ownership when the surface takes the brep.
        std::unique_ptr<IwBrep> brep = sample::FaceGrid(1, 1);
        brep->SetFaceId(0, id);
        auto* surface = new TrimmedSurf;
        surface->SetBrep(brep.release());
        Transform placed;
        // The placement is a pure translation, so the face normal stays +Z and the expected
        // normals need no conversion.
        placed.SetTranslation(at);
        surface->SetTransform(placed);
        collection->GetBlobs().Add(surface);
        surface->UpdateGeometry();
        return surface;
    }
    // Looks the face up by id through the document, as opposed to using the surface directly. An
    // id without a face gives a default CadFace, which ProjectPointOntoFace refuses.
    CadFace JobFace(DWORD id)
    {
        CDWordArray ids;
        ids.Add(id);
        std::vector<CadFace> faces;
        CWordArray words;
        doc.FindFacesByIds(ids, faces, words);
        return faces.empty() ? CadFace{} : faces.front();
    }
};

// The nearest point of the square [x0, x0 + 10] x [0, 10] at height z.
Vector SquareFoot(const Vector& p, double x0, double z)
{
    // Clamping gives the expected foot independently of the geometry kernel: (33, -2, 9) with x0 =
    // 20 and z = 5 becomes (30, 0, 5), a corner of the face.
    return Vector(std::clamp(p.x, x0, x0 + 10.0), std::clamp(p.y, 0.0, 10.0), z);
}

TEST_F(ThicknessFaces, APointProjectsOntoTheFaceWithinItsBounds)
{
    // The three points lie below the face, beyond one of its corners, and on the face itself,
    // where the foot is the point.
    for (const Vector& p : {Vector(25, 5, 4), Vector(33, -2, 9), Vector(21, 9, 5)}) {
        Vector foot, normal;
        ASSERT_TRUE(doc.ProjectPointOntoFace(JobFace(12), p, foot, normal));
        EXPECT_NEAR((foot - SquareFoot(p, 20, 5)).Length(), 0.0, 1e-6) << p.x << " " << p.y << " " << p.z;
        EXPECT_NEAR((normal - Vector(0, 0, 1)).Length(), 0.0, 1e-9);
    }
    Vector foot, normal;
    EXPECT_FALSE(doc.ProjectPointOntoFace(CadFace{}, Vector(0, 0, 0), foot, normal));
    // The face index 1 is one past the only face of the brep, so a valid surface with an index out
    // of range must also be refused.
    CadFace beyond = JobFace(12);
    beyond.face = 1;
    EXPECT_FALSE(doc.ProjectPointOntoFace(beyond, Vector(0, 0, 0), foot, normal));
}

TEST_F(ThicknessFaces, TheClosestFeaturePointIsOnTheNearestFaceWithItsSide)
{
    // x0 and z name the square on which the foot is expected. The distance is signed by the face
    // normal, and onEdge tells whether the foot lies on the boundary instead of inside.
    struct Case
    {
        Vector point;
        double x0, z, distance;
        int onEdge;
    };
    // The third point lies in the plane z = 0, yet its distance must be 2.0, from x = 12 to the
    // edge at x = 10. The fixture's unbounded plane is still in the feature list and would give 0,
    // so the result has to come from the faces.
    const Case cases[] = {
        {Vector(5, 5, 3), 0, 0, 3.0, 0},   // above the first face
        {Vector(25, 5, 4), 20, 5, -1.0, 0}, // under the second
        {Vector(12, 5, 0), 0, 0, 2.0, 1},  // beside the first face's edge
    };
    for (const Case& c : cases) {
        double distance = 0.0;
        Vector closest, normal;
        // Starts at a value that is neither 0 nor 1, so the comparison below fails if the call
        // does not set it.
        int onEdge = -1;
        ASSERT_TRUE(check->FindClosestFeaturePoint(c.point, distance, closest, normal, onEdge)) << c.point.x;
        EXPECT_NEAR(distance, c.distance, 1e-6) << c.point.x;
        EXPECT_NEAR((closest - SquareFoot(c.point, c.x0, c.z)).Length(), 0.0, 1e-6) << c.point.x;
        EXPECT_NEAR((normal - Vector(0, 0, 1)).Length(), 0.0, 1e-6) << c.point.x;
        EXPECT_EQ(onEdge, c.onEdge) << c.point.x;
    }
    // Faces no longer in the job give nothing.
    check->GetFeatures()[1].GetFaceIds().RemoveAll();
    // Index 1 is the surface feature. The plane at index 0 is still present, but with no face
    // behind id 99 the search must report that it found nothing.
    check->GetFeatures()[1].GetFaceIds().Add(99);
    // The outputs start with non-zero values to show that a failed search clears them and does not
    // leave the caller's old numbers in place.
    double distance = 5.0;
    Vector closest(1, 1, 1), normal(1, 1, 1);
    int onEdge = 1;
    EXPECT_FALSE(check->FindClosestFeaturePoint(Vector(5, 5, 3), distance, closest, normal, onEdge));
    EXPECT_EQ(distance, 0.0);
    // Lengths are not negative, so a sum of 0 means that both vectors were cleared.
    EXPECT_EQ(closest.Length() + normal.Length(), 0.0);
    EXPECT_EQ(onEdge, 0);
}

TEST_F(ThicknessCheck, DatumsNeedPointsAndAFailedAlignmentIsEvaluatedUnaligned)
{
    MeasureWall();
    // Without datums: the reference the unaligned evaluation is held against.
    ASSERT_EQ(check->Evaluate(), 1);
    // The status, pair count and first thickness are kept here as plain values, because the later
    // evaluations replace the results in the check.
    const FeatureCheckBase::FeatureCheckStatus unaligned = check->GetStatus();
    const unsigned long pairs = check->GetResults().GetSize();
    ASSERT_NE(pairs, 0u);
    const double first = check->GetResults()[0].Thickness;

    auto* datum = new DatumBase;
    datum->SetName("A");
    collection->GetDatums().Add(datum);
    // The check refers to the datum by reference and not by pointer, so the datum is added to the
    // collection first. With no measured points in it, Evaluate stops with 0 and names the datum
    // in its message.
    check->GetDatums().GetPrimary().GetPairs().Add(new DatumMaterialPair(datum->GetDatumRef(), MCM()));
    EXPECT_EQ(check->Evaluate(), 0);
    EXPECT_EQ(Messages(), std::vector<CString>{"need measurements for Datum A"});

    // A datum with points but no feature cannot be aligned to: the points are paired as they stand.
    datum->GetMeasuredPoints().AddGroup(top->GetRef());
    // A failed alignment is a message, not a failed evaluation: the return value is 1 and the
    // pairs are computed from the points in their original position.
    EXPECT_EQ(check->Evaluate(), 1);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages()[0], CString("Datum Alignment Failed"));
    ASSERT_EQ(check->GetResults().GetSize(), pairs);
    // Compared without a tolerance, since unmoved points go through the same arithmetic and must
    // give exactly the same thickness as before.
    EXPECT_EQ(check->GetResults()[0].Thickness, first);
    EXPECT_EQ(check->IsAligned(), 0);
    EXPECT_EQ(check->GetStatus(), unaligned);
}

TEST_F(ThicknessCheck, OffsetsComeOffTheThickness)
{
    // The raw gap is 0.25 + 2.5 = 2.75. Taking off the top offset of 0.25 and the bottom offset of
    // 0.5 leaves 2.0, so each side's offset must be subtracted once.
    top->AddTarget(Vector(0, 0, 0.25), "T1", 0.25);
    bottom->AddTarget(Vector(0, 0, -2.5), "B1", 0.0);
    bottom->GetTargets().GetAt(0UL)->SetOffsets(0.0, 0.5);
    ASSERT_EQ(check->Evaluate(), 1);
    ASSERT_EQ(check->GetResults().GetSize(), 1u);
    EXPECT_NEAR(check->GetResults()[0].Thickness, 2.0, 1e-12);
}

TEST(OppositePointSearch, AgreesWithAScanOfEveryPoint)
{
    // The fixed seed makes a failing query repeat with the same standard library. The indexed
    // search is checked against a plain scan, which serves as the definition of the right answer.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-10.0, 10.0), offset(0.0, 0.3);
    std::vector<Vector> points;
    std::vector<double> offsets;
    for (int i = 0; i < 3000; ++i) {
        points.emplace_back(coordinate(random), coordinate(random), coordinate(random) * 0.1 - 2.0);
        offsets.push_back(offset(random));
    }
    const OppositePointSearch search(points, offsets);
    for (int q = 0; q < 300; ++q) {
        const Vector origin(coordinate(random), coordinate(random), 0.0);
        Vector direction(coordinate(random) * 0.05, coordinate(random) * 0.05, 1.0);
        // The direction must have unit length, because the length of the cross product below
        // equals the distance from the line only for a unit vector.
        direction = direction * (1.0 / direction.Length());
        int best = -1;
        double bestScore = HUGE_VAL;
        for (size_t i = 0; i < points.size(); ++i) {
            // The score is the magnitude of the distance from the line less the point's offset: a
            // distance of 0.2 with an offset of 0.3 scores 0.1, not -0.1. A large offset therefore
            // gains nothing by pushing the difference below zero.
            const double score = std::fabs((points[i] - origin).Cross(direction).Length() - offsets[i]);
            // The strict comparison keeps the earlier index when scores are equal, the same tie
            // rule that the search has to follow.
            if (score < bestScore)
                bestScore = score, best = int(i);
        }
        ASSERT_EQ(search.FindNearestToLine(origin, direction), best) << q;
    }
    // Equal points: the lower index wins.
    const OppositePointSearch twins({Vector(5, 0, 0), Vector(1, 0, 0), Vector(1, 0, 0)}, {0.0, 0.0, 0.0});
    // The line passes through the second and third points, which both score 0, while the first is
    // 4 away. Index 1 must be returned, and a search over no points returns -1.
    EXPECT_EQ(twins.FindNearestToLine(Vector(1, 0, 3), Vector(0, 0, 1)), 1);
    EXPECT_EQ(OppositePointSearch({}, {}).FindNearestToLine(Vector(), Vector(0, 0, 1)), -1);
}

// Returns a marker for a cell that does not exist, so a test can show that a table ends where
// expected by asking for one row more.
std::string ThicknessCellText(const GReportTable& table, int row, int column)
{
    GReportTableCell* cell = nullptr;
    if (!table.FindCell(UINT(row), UINT(column), cell))
        return "<none>";
    int span = 0;
    bool out = false;
    return cell->FormatText(span, out).GetString();
}

// Gives true only if the cell exists, has a background colour and that colour is yellow. A missing
// cell also gives false, so a negative answer means something only when the cell's text is checked
// as well.
bool ThicknessCellYellow(const GReportTable& table, int row, int column)
{
    GReportTableCell* cell = nullptr;
    COLORREF colour = 0;
    return table.FindCell(UINT(row), UINT(column), cell) && cell->GetBackgroundColor(colour) &&
           colour == RGB(255, 255, 0);
}

TEST_F(ThicknessCheck, DetailsListPairsThenUnmatchedPoints)
{
    doc.m_nDecimalPlaces = 3;
    MeasureWall();
    check->SetOppositePtMaxRadialDistance(0.03); // T2's partner lies off its normal line
    ASSERT_EQ(check->Evaluate(), 1);
    GReportTable table;
    // Row 0 holds the headings, then come the matched pairs in primary order, then the unmatched
    // points. T2 drops to row 3 and T3 moves up to row 2, although T2 was measured before T3.
    ASSERT_TRUE(check->GetReportTable(table));
    EXPECT_EQ(table.title, "BKW Thickness Details - Wall");
    EXPECT_EQ(ThicknessCellText(table, 0, 0), "Primary Meas");
    EXPECT_EQ(ThicknessCellText(table, 0, 2), "Secondary Meas");
    EXPECT_EQ(ThicknessCellText(table, 0, 5), "Thickness Error");
    EXPECT_EQ(ThicknessCellText(table, 1, 0), "A::Top::T1");
    EXPECT_EQ(ThicknessCellText(table, 1, 2), "A::Bottom::B1");
    EXPECT_EQ(ThicknessCellText(table, 1, 4), "2.000");
    EXPECT_EQ(ThicknessCellText(table, 2, 0), "A::Top::T3");
    EXPECT_EQ(ThicknessCellText(table, 2, 5), "-0.100");
    EXPECT_EQ(ThicknessCellText(table, 3, 0), "A::Top::T2");
    EXPECT_EQ(ThicknessCellText(table, 3, 2), "NONE");
    EXPECT_TRUE(ThicknessCellYellow(table, 3, 0) && ThicknessCellYellow(table, 3, 2));
    EXPECT_FALSE(ThicknessCellYellow(table, 1, 0));
    EXPECT_EQ(ThicknessCellText(table, 4, 0), "<none>");
}

TEST_F(ThicknessCheck, ResultsShowMessagesNominalAndOnlyTolerancedStatistics)
{
    doc.m_nDecimalPlaces = 3;
    MeasureWall();
    check->SetOppositePtMaxRadialDistance(0.03);
    check->GetTolerance(BKWCheckThickness::Max).Set(-0.2, 0.2);
    check->GetTolerance(BKWCheckThickness::Min).Set(0.0, 0.0); // a symmetric 0 hides both rows
    // With T2 unmatched, the thicknesses left are 2.0 and 1.9. The two Max rows come from
    // different points: the error 0.100 is the magnitude of T3's -0.1, and the thickness 2.000 is
    // T1's.
    ASSERT_EQ(check->Evaluate(), 1);
    GReportTable table;
    ASSERT_TRUE(check->GetDetailReportTable(table));
    EXPECT_EQ(table.title, "BKW Thickness Results - Wall");
    EXPECT_EQ(ThicknessCellText(table, 0, 0), "No secondary measurement found for 1 primary measurements");
    EXPECT_TRUE(ThicknessCellYellow(table, 0, 0));
    EXPECT_EQ(ThicknessCellText(table, 1, 0), "Nominal Thickness");
    EXPECT_EQ(ThicknessCellText(table, 1, 1), "2.000");
    EXPECT_EQ(ThicknessCellText(table, 2, 0), "Errors Max");
    EXPECT_EQ(ThicknessCellText(table, 2, 1), "0.100"); // the largest error magnitude
    EXPECT_EQ(ThicknessCellText(table, 3, 0), "Thickness Max");
    EXPECT_EQ(ThicknessCellText(table, 3, 1), "2.000");
    EXPECT_EQ(ThicknessCellText(table, 4, 0), "<none>") << "an unaligned check has no datum rows";

    // Messages only, no results: the messages and the nominal thickness, nothing else.
    BKWCheckThickness empty;
    empty.SetName("Empty");
    // A tolerance is switched on here on purpose: statistics rows need results as well as a
    // tolerance, so none may appear. The three messages fill rows 0 to 2, which puts the nominal
    // thickness in row 3.
    empty.GetTolerance(BKWCheckThickness::Max).Set(-0.2, 0.2);
    EXPECT_EQ(empty.Evaluate(), 0);
    GReportTable messagesOnly;
    ASSERT_TRUE(empty.GetDetailReportTable(messagesOnly));
    EXPECT_EQ(ThicknessCellText(messagesOnly, 2, 0), "No features associated with the check");
    EXPECT_EQ(ThicknessCellText(messagesOnly, 3, 0), "Nominal Thickness");
    EXPECT_EQ(ThicknessCellText(messagesOnly, 4, 0), "<none>");
}

TEST_F(ThicknessCheck, TheRecordKeepsSettingsAndTheGridFollowsTheStoredSwitch)
{
    // The check holds two switches, the setting itself and the one edited in the grid. They are
    // given different values so that the record shows which of them was written.
    check->SetSymmetric(0);
    check->SetSymmetricProperty(1); // a switch made in the grid and not yet applied is not stored
    check->SetOppositePtMaxRadialDistance(0.4);
    check->GetTolerance(BKWCheckThickness::RMS).Set(-0.1, 0.3);
    const RecordBytes stored = Store(*check);
    // Every truncated copy of the record must throw while loading, so no cut-off point is taken
    // for a complete record.
    EXPECT_TRUE(EveryPrefixThrows<BKWCheckThickness>(stored));
    // Version byte 1, the switch, the radial limit, then four tolerances of 25 bytes and nothing after.
    const size_t ownPart = 1 + 4 + 8 + 4 * 25;
    ASSERT_GT(stored.size(), ownPart);
    // The check's own part is the last 113 bytes (1 + 4 + 8 + 100), so counting back from the end
    // finds its version byte without knowing the length of the base parts.
    EXPECT_EQ(stored[stored.size() - ownPart], 1);
    BKWCheckThickness read;
    Load(stored, read);
    EXPECT_EQ(read.GetCheckKind(), BKWFeatureCheckBase::Thickness);
    EXPECT_EQ(read.GetSymmetric(), 0);
    EXPECT_EQ(read.GetSymmetricProperty(), 0);
    EXPECT_EQ(read.GetOppositePtMaxRadialDistance(), 0.4);
    EXPECT_EQ(read.GetNominalThickness(), 2.0);
    EXPECT_EQ(read.GetTolerance(BKWCheckThickness::RMS).m_dLow, -0.1);
    EXPECT_EQ(read.GetMeasuredPoints().GetBucketCount(), 2u);
    // The next grid build keeps the asymmetric limits.
    CExtPropertyGridCtrl grid;
    // Building the grid is what makes limits symmetric when the grid's switch is on. Had loading
    // left that switch at 1, the pair -0.1 and 0.3 would become -0.3 and 0.3 here.
    read.FillPropertyGrid(grid, 0);
    EXPECT_EQ(read.GetTolerance(BKWCheckThickness::RMS).m_dLow, -0.1);

    // Version 0 carried no radial limit: it keeps the constructed 0.
    RecordBytes old(stored.begin(), stored.end() - std::ptrdiff_t(ownPart));
    old.push_back(0);
    // Builds the older layout from the new bytes: the first range copies just the 4-byte switch,
    // starting after the version byte and stopping before the 8-byte radial limit. The next one
    // appends the four tolerances.
    old.insert(old.end(), stored.end() - std::ptrdiff_t(ownPart) + 1, stored.end() - std::ptrdiff_t(4 * 25 + 8));
    old.insert(old.end(), stored.end() - std::ptrdiff_t(4 * 25), stored.end());
    BKWCheckThickness older;
    Load(old, older);
    EXPECT_EQ(older.GetOppositePtMaxRadialDistance(), 0.0);
    EXPECT_EQ(older.GetTolerance(BKWCheckThickness::RMS).m_dHigh, 0.3);

    // Copies take the settings, not the results nor the property switch.
    check->SetSymmetricProperty(1);
    BKWCheckThickness copy;
    // Source and target get different grid switches, so an unchanged 0 afterwards shows that
    // CopyFrom leaves the target's own switch alone.
    copy.SetSymmetricProperty(0);
    EXPECT_EQ(copy.CopyFrom(check), &copy);
    EXPECT_EQ(copy.GetOppositePtMaxRadialDistance(), 0.4);
    EXPECT_EQ(copy.GetSymmetric(), 0);
    EXPECT_EQ(copy.GetSymmetricProperty(), 0);
    EXPECT_EQ(copy.GetName(), "Wall");
    EXPECT_EQ(copy.CopyFrom(&copy), &copy);
}

// Names of the store's rows, categories in brackets, depth-first.
std::string Outline(const CExtPropertyItem& item)
{
    // Builds one string that fixes names, nesting and order together. A value adds its name and a
    // blank; anything else opens a bracket and recurses, as in "[Misc NominalThickness
    // OppositePtMaxRadialDistance ] ".
    std::string text;
    for (int i = 0; i < item.ItemGetCount(); ++i) {
        const CExtPropertyItem* child = item.ItemGetAt(i);
        text += child->IsKindOf(RUNTIME_CLASS(CExtPropertyValue))
                    ? std::string(child->NameGet().GetString()) + " "
                    : "[" + std::string(child->NameGet().GetString()) + " " + Outline(*child) + "] ";
    }
    return text;
}

void CollectValues(CExtPropertyItem& item, const char* name, std::vector<CBKWPropertyValue*>& found)
{
    for (int i = 0; i < item.ItemGetCount(); ++i) {
        CExtPropertyItem* child = item.ItemGetAt(i);
        // The cast filters out categories. That matters for "Thickness", the name of a category as
        // well as of the rows below it: counting the category would shift each index by one.
        if (auto* value = dynamic_cast<CBKWPropertyValue*>(child); value && value->NameGet() == name)
            found.push_back(value);
        // An item is handled before its children, so the values are found in the order in which
        // the grid shows them.
        CollectValues(*child, name, found);
    }
}

// The value of that name, the index-th in row order; null when there is none.
CBKWPropertyValue* FindValue(CExtPropertyItem& item, const char* name, size_t index = 0)
{
    std::vector<CBKWPropertyValue*> found;
    CollectValues(item, name, found);
    return index < found.size() ? found[index] : nullptr;
}

TEST_F(ThicknessCheck, ThePropertyGridIsBuiltInLayersBoundToTheCheck)
{
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(check->FillPropertyGrid(grid, 0));
    auto* first = grid.PropertyStoreGet();
    // Compared as a whole, so a row that is added, renamed or moved between the layers shows up
    // here.
    EXPECT_EQ(Outline(*first),
              "[(Identifier) Type Name ] [Inspection MeasurementProfileName ] [Features CAD Faces ] "
              "[Placement View TextHeight TextRotation ] [Extra Text TextAbove TextBelow ] "
              "[Datums # Primary Datums # Secondary Datums # Tertiary Datums ] "
              "[Misc NominalThickness OppositePtMaxRadialDistance ] "
              "[Tolerance SymmetricTolerances [Thickness [Min Thickness ] [Max Thickness ] [Avg Thickness ] "
              "[RMS Thickness ] ] ] ");
    EXPECT_EQ(FindValue(*first, "Type")->ValueActiveGet()->TextGet(), "Thickness");

    // Edits write through to the check's members.
    FindValue(*first, "NominalThickness")->ValueActiveGet()->TextSet("3.5");
    FindValue(*first, "NominalThickness")->Apply();
    EXPECT_EQ(check->GetNominalThickness(), 3.5);
    // The statistics come in the order Min, Max, Avg, RMS, so index 1 is Max. With symmetric
    // tolerances there is a single row per statistic, and it is bound to the high limit.
    FindValue(*first, "Thickness", 1)->ValueActiveGet()->TextSet("0.2"); // Max
    FindValue(*first, "Thickness", 1)->Apply();
    EXPECT_EQ(check->GetTolerance(BKWCheckThickness::Max).m_dHigh, 0.2);
    // This call is more than a query: it also carries the high limit over to the low side, so it
    // must come before the check of m_dLow.
    EXPECT_EQ(check->PropertiesOutOfDate(), 1); // the low limit follows on the next check
    EXPECT_EQ(check->GetTolerance(BKWCheckThickness::Max).m_dLow, -0.2);

    // Switching to low/high limits: two rows per statistic on the rebuild.
    auto* symmetric = FindValue(*first, "SymmetricTolerances");
    static_cast<CExtGridCellCheckBox*>(symmetric->ValueActiveGet())->SetCheck(0);
    symmetric->Apply();
    EXPECT_EQ(check->PropertiesOutOfDate(), 1);
    // The old store is detached before the grid is filled again. The rows found through first
    // belong to the earlier build and are not used after this point.
    grid.PropertyStoreSet(nullptr);
    ASSERT_TRUE(check->FillPropertyGrid(grid, 0));
    auto* second = grid.PropertyStoreGet();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(FindValue(*second, "ThicknessLow", 1)->ValueActiveGet()->TextGet(), "-0.200");
    // In low/high mode the single "Thickness" rows are gone. The category of that name remains,
    // but FindValue looks at values only.
    EXPECT_EQ(FindValue(*second, "Thickness"), nullptr);

    // Back to symmetric with -0.1 and 0.3: the larger magnitude on both sides.
    check->GetTolerance(BKWCheckThickness::Avg).Set(-0.1, 0.3);
    check->SetSymmetricProperty(1);
    // The rebuild applies the switch: of the magnitudes 0.1 and 0.3 the larger is set on both
    // sides, which widens the low limit from -0.1 to -0.3.
    check->FillPropertyGrid(grid, 0);
    EXPECT_EQ(check->GetTolerance(BKWCheckThickness::Avg).m_dLow, -0.3);
    EXPECT_EQ(check->GetTolerance(BKWCheckThickness::Avg).m_dHigh, 0.3);
    EXPECT_EQ(check->PropertiesOutOfDate(), 0);
}

TEST_F(ThicknessCheck, ASelectableTypeOffersTheOwnCheckKinds)
{
    BKWCheckPointsToObjects other;
    other.SetTypeSelectable(1);
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(other.FillPropertyGrid(grid, 0));
    auto* type = dynamic_cast<CBKWPropertyValueEnumeration*>(FindValue(*grid.PropertyStoreGet(), "Type"));
    ASSERT_NE(type, nullptr);
    auto* combo = static_cast<CExtGridCellComboBox*>(type->ValueActiveGet());
    // Entry 1 is the kind of the check being shown and is preselected; entry 2 is the one chosen
    // below.
    ASSERT_EQ(combo->GetCount(), 3);
    EXPECT_EQ(combo->GetString(2), "Thickness");
    EXPECT_EQ(combo->GetCurSel(), 1);
    EXPECT_NE(FindValue(*grid.PropertyStoreGet(), "VX Objects"), nullptr);
    combo->SetCurSel(2);
    type->Apply();
    // Applying the row changes the kind that the check reports. The C++ object remains a
    // BKWCheckPointsToObjects, so the reported kind and the class can differ from here on.
    EXPECT_EQ(other.GetCheckKind(), BKWFeatureCheckBase::Thickness);
}

TEST_F(ThicknessCheck, AnnotationTexts)
{
    AnnotationTextRecord record;
    // The text is filled beforehand to show that UpdateAnnotation replaces it and does not append
    // to it. This first pass runs before any evaluation, so there is nothing to show as measured.
    record.SymbolText = "x";
    check->UpdateAnnotation(record);
    EXPECT_EQ(record.SymbolText, "\u00A3 \u00E6");
    ASSERT_EQ(record.ToleranceTexts.size(), 1u);
    EXPECT_EQ(record.ToleranceTexts[0], CString("\u00C6 ") + doc.FormatNumber(2.0) + " NO TOL");
    EXPECT_TRUE(record.MeasuredTexts.empty());

    MeasureWall();
    // A limit of 0.5 keeps all three pairs, whose largest distance from a line is 0.05, and it
    // appears in the tolerance text. The Max error of 0.1 then exceeds 0.05, so the excess shown
    // is 0.05.
    check->SetOppositePtMaxRadialDistance(0.5);
    check->GetTolerance(BKWCheckThickness::Max).Set(-0.05, 0.05);
    ASSERT_EQ(check->Evaluate(), 1);
    record = AnnotationTextRecord();
    check->UpdateAnnotation(record);
    // The statistics' texts joined as in every own check: a blank after each of the first three.
    EXPECT_EQ(record.ToleranceTexts[0], CString("\u00C6 ") + doc.FormatNumber(2.0) + " \u2260 " +
                                            doc.FormatNumber(0.5) + " \u00AC " + doc.FormatNumber(0.05) + " ");
    EXPECT_EQ(record.StatusText, "CHECK FAILED");
    ASSERT_EQ(record.LineStatus.size(), 1u);
    EXPECT_EQ(record.LineStatus[0], FeatureCheckBase::failed);
    EXPECT_EQ(record.MeasuredTexts[0], CString("\u00AC ") + doc.FormatNumber(0.1) + " ");
    EXPECT_EQ(record.ExcessTexts[0], CString("\u00AC ") + doc.FormatNumber(0.1 - 0.05) + " ");
}

} // namespace
