// The hole position check and its hole filter: the probing zones, the point association per hole,
// the nine errors of measured holes against exact geometry, the validation messages, the stored
// record and the feature control frame texts.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/BKWCheckHole.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumMaterialPair.h"
#include "gdt/GDTFeaturePoint.h"
#include "gdt/HoleFilter.h"
#include "gdt/PointBucketPoint.h"
#include "objects/Container.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"
#include "reports/GReportTable.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/StringLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
constexpr double kPi = 3.14159265358979323846;

// A hole at the origin that opens on the plane z = 0; the tests vary only its radius and depth.
HoleFeature Hole(double radius, double depth)
{
    HoleFeature hole;
    hole.position = Vector(0, 0, 0);
    hole.axis = Vector(0, 0, 2); // not a unit vector: the filter normalises it
    hole.radius = radius;
    hole.depth = depth;
    return hole;
}

// The first offset is taken off the height above the face and the second is added to the distance
// from the axis, as the classification cases show.
PointBucketPoint Entry(const Vector& position, double offset1 = 0.0, double offset2 = 0.0)
{
    PointBucketPoint point;
    point.m_position = position;
    point.m_offset1 = offset1;
    point.m_offset2 = offset2;
    return point;
}

// Keeps a millimetre document current for the life of the object. It has to exist before the
// filter defaults are set, because the reach of one and a half inches is expected as 1.5 * 25.4 =
// 38.1. The destructor body clears the global pointer before the doc member is destroyed.
struct MillimetreJob {
    MillimetreJob()
    {
        doc.m_nUnits = 2;
        SetCurrentDoc(&doc);
    }
    ~MillimetreJob() { SetCurrentDoc(nullptr); }
    CTDoc doc;
};

TEST(HoleFilter, DefaultsFollowTheHoleAndOneAndAHalfInchesOfReach)
{
    MillimetreJob job;
    struct Case {
        // Both cases start the wall zone at 2 percent of the depth. The far end is the greater of
        // 98 percent of the depth and 38.1: depth 10 gives 9.8, so 38.1 is used, while depth 100
        // gives 98. The pin distances mirror the hole distances above the face.
        double depth, holeTop, holeBottom, pinTop, pinBottom;
    } cases[] = {{10.0, -0.2, -38.1, 38.1, 0.2}, {100.0, -2.0, -98.0, 98.0, 2.0}};
    for (const Case& c : cases) {
        HoleFilter filter;
        // Set before the defaults on purpose, to show that they leave the mode alone.
        filter.classificationMode = HoleFilter::PinPuck;
        filter.SetDefaultsFromFeature(Hole(5.0, c.depth));
        EXPECT_DOUBLE_EQ(filter.planeOuterRadius, 15.0);
        EXPECT_DOUBLE_EQ(filter.planeInnerRadius, 5.25);
        EXPECT_DOUBLE_EQ(filter.planeProximity, 0.5);
        EXPECT_DOUBLE_EQ(filter.holeProximity, 0.5);
        EXPECT_DOUBLE_EQ(filter.pinProximity, 0.5);
        EXPECT_NEAR(filter.holeTopOffset, c.holeTop, 1e-12) << c.depth;
        EXPECT_NEAR(filter.holeBottomOffset, c.holeBottom, 1e-12) << c.depth;
        EXPECT_NEAR(filter.pinTopOffset, c.pinTop, 1e-12) << c.depth;
        EXPECT_NEAR(filter.pinBottomOffset, c.pinBottom, 1e-12) << c.depth;
        EXPECT_EQ(filter.classificationMode, HoleFilter::PinPuck) << "the mode is not a default";
    }
}

TEST(HoleFilter, ClassifiesByZoneInTheNearerEndFrame)
{
    MillimetreJob job;
    HoleFilter filter;
    // For radius 5 and depth 10 the face ring runs from 5.25 to 15 within 0.5 of the plane, the
    // hole wall zone from -0.2 to -38.1 and the pin wall zone from 0.2 to 38.1, each within 0.5 of
    // the radius.
    filter.SetDefaultsFromFeature(Hole(5.0, 10.0));
    // Some cases traced: height 0.7 less offset 0.3 is 0.4, within 0.5 of the face. Distance 4.5
    // plus offset 0.5 is 5.0, on the wall. The point (5.3, 0, -0.3) is past the inner face radius
    // 5.25 and also 0.3 from the wall, so the order of the two tests decides its class.
    struct Case {
        const char* what;
        int mode;
        PointBucketPoint point;
        int expected;
    } cases[] = {
        {"on the face ring", 0, Entry(Vector(8, 0, 0.3)), HoleFilter::FacePoint},
        {"face ring, probe offset taken off the height", 0, Entry(Vector(8, 0, 0.7), 0.3), HoleFilter::FacePoint},
        {"inside the inner face radius", 0, Entry(Vector(5.2, 0, 0)), HoleFilter::OtherPoint},
        {"on the wall", 0, Entry(Vector(0, 5.2, -3)), HoleFilter::HolePoint},
        {"wall point with its probe radius", 0, Entry(Vector(0, 4.5, -3), 0.5), HoleFilter::HolePoint},
        {"wall, judged from the bottom end", 0, Entry(Vector(5, 0, -8)), HoleFilter::HolePoint},
        {"above the wall zone's top", 0, Entry(Vector(5, 0, -0.1)), HoleFilter::OtherPoint},
        // Both tests hold: the face wins.
        {"face and wall at once", 0, Entry(Vector(5.3, 0, -0.3)), HoleFilter::FacePoint},
        {"pin puck wall above the face", 1, Entry(Vector(5.1, 0, 3)), HoleFilter::HolePoint},
        {"pin puck wall below its bottom", 1, Entry(Vector(5.1, 0, 0.1)), HoleFilter::OtherPoint},
        {"inside the hole", 2, Entry(Vector(1, 0, 0.5)), HoleFilter::HolePoint},
        {"exactly on the radius is refused", 2, Entry(Vector(5, 0, 0)), HoleFilter::Refused},
        {"unknown mode", 7, Entry(Vector(1, 0, 0)), HoleFilter::Refused},
    };
    for (const Case& c : cases) {
        // Only the mode changes between cases; all of them share the zones set up once above.
        filter.classificationMode = c.mode;
        EXPECT_EQ(filter.Classify(c.point), c.expected) << c.what;
    }

    // A point 8 above the face is nearer the far frame (origin one depth out along the axis, z
    // against it), where it lies 2 high: inside a pin zone that ends 3 above the face. A point 4
    // above the face is judged from the face, and lies above that zone.
    filter.classificationMode = HoleFilter::PinPuck;
    // Lowered from 38.1, otherwise the point 4 above the face would lie within the zone too. The
    // point at 8 becomes 10 - 8 = 2 in the far frame, which is between 0.2 and 3.
    filter.pinTopOffset = 3.0;
    EXPECT_EQ(filter.Classify(Entry(Vector(5, 0, 8))), HoleFilter::HolePoint);
    EXPECT_EQ(filter.Classify(Entry(Vector(5, 0, 4))), HoleFilter::OtherPoint);
}

TEST(HoleFilter, OlderRecordsKeepWhatTheyLack)
{
    MillimetreJob job;
    HoleFilter stored;
    stored.SetDefaultsFromFeature(Hole(5.0, 10.0));
    stored.feature.name = "H";
    // Stored with a mode other than the 7 used as a marker below, so a mode that was read can be
    // told from one that was kept.
    stored.classificationMode = HoleFilter::PinPuck;
    const RecordBytes bytes = Store(stored);
    HoleFilter loaded;
    Load(bytes, loaded);
    EXPECT_DOUBLE_EQ(loaded.pinTopOffset, 38.1);
    EXPECT_DOUBLE_EQ(loaded.feature.radius, 5.0);
    EXPECT_EQ(loaded.classificationMode, HoleFilter::PinPuck);
    EXPECT_TRUE(loaded.feature.name.IsEmpty()) << "the name is not stored";

    // Version 1 ends before the mode, version 0 before the three pin distances as well.
    const struct {
        BYTE version;
        // Bytes to drop from the end of a current record: 4 for the mode, or 28 for the mode and
        // three pin distances of 8 bytes each.
        size_t cut;
        double pinTop;
        int mode;
    } older[] = {{1, 4, 38.1, 7}, {0, 28, -1.0, 7}};
    for (const auto& record : older) {
        RecordBytes old(bytes.begin(), bytes.end() - std::ptrdiff_t(record.cut));
        // The version is the second byte of the record. It must be lowered together with the cut,
        // or the reader would look for values that are no longer there.
        old[1] = record.version;
        HoleFilter before;
        // Markers that no stored record holds. Version 1 replaces -1.0 with 38.1 and keeps mode 7;
        // version 0 keeps both.
        before.pinTopOffset = -1.0;
        before.classificationMode = 7;
        Load(old, before);
        EXPECT_DOUBLE_EQ(before.planeOuterRadius, 15.0) << int(record.version);
        EXPECT_DOUBLE_EQ(before.pinTopOffset, record.pinTop) << int(record.version);
        EXPECT_EQ(before.classificationMode, record.mode) << int(record.version);
    }
}

// A job with one hole check over the measured points of one group.
class HoleCheck : public ::testing::Test
{
protected:
    // The check takes its points from the group by reference, so targets that a test adds later
    // are still seen by Evaluate. Group and check are handed to the collection as raw pointers and
    // are not deleted here.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 2;
        SetCurrentDoc(&doc);
        collection = doc.GetDatabase().GetActiveCollection();
        group = new Container;
        group->SetName("G");
        collection->GetBlobs().Add(group);
        check = new BKWCheckHole;
        check->SetName("Holes");
        collection->GetFeatureChecks().Add(check);
        check->GetMeasuredPoints().AddGroup(group->GetRef());
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Adds a nominal hole of depth 10 along +z and returns it, so that a test can still change it
    // after it has joined the feature list. The order of adding fixes the number in names such as
    // "Hole 0".
    GDTFeatureCylinder* AddHole(const Vector& position, double radius)
    {
        auto* cylinder = new GDTFeatureCylinder;
        cylinder->SetCylinder(position, Vector(0, 0, 1), radius, 10.0);
        check->GetFeatures().Add(cylinder);
        return cylinder;
    }
    // The plane always passes through the origin; only its normal, and with it its angle to the
    // hole axes, varies.
    void AddFace(const Vector& normal)
    {
        auto* plane = new GDTFeaturePlane;
        plane->SetPlane(Vector(0, 0, 0), normal);
        check->GetFeatures().Add(plane);
    }
    // A measured hole: a ring of twelve face points 1 mm outside the wall on the plane z = 0 and
    // two rings of twelve wall points at z = -3 and -7 around the measured axis.
    void MeasureHole(const Vector& centre, double radius)
    {
        // Steps of 30 degrees, each adding one face point and two wall points, so a call yields 12
        // face and 24 wall points. The full turn makes the points balance about the centre, which
        // lets the tests compare fitted values with exact geometry.
        for (int i = 0; i < 12; ++i) {
            const double a = 2 * kPi * i / 12;
            const Vector radial(std::cos(a), std::sin(a), 0);
            // The face ring uses only x and y of the centre and stays on z = 0, so a radius of
            // 5.05 puts it at 6.55 from the axis.
            group->AddTarget(Vector(centre.x, centre.y, 0) + radial * (radius + 1.5), "F", 0.0);
            for (double z : {-3.0, -7.0})
                group->AddTarget(Vector(centre.x, centre.y, z) + radial * radius, "W", 0.0);
        }
    }
    std::vector<CString> Messages() const { return ToVector(check->GetMessages()); }

    CTDoc doc;
    Collection* collection = nullptr;
    Container* group = nullptr;
    BKWCheckHole* check = nullptr;
};

TEST_F(HoleCheck, MeasuredHoleGivesItsNineErrors)
{
    AddHole(Vector(10, 0, 0), 5.0);
    AddFace(Vector(0, 0, 1));
    // The measured hole sits 0.12 along x and -0.16 along y off its nominal, 0.1 wider.
    MeasureHole(Vector(10.12, -0.16, 0), 5.05);
    // Characteristic 0 is the position magnitude. Its error of 0.2 is inside these limits, so the
    // check passes.
    check->GetTolerance(0).Set(-0.3, 0.3);

    ASSERT_EQ(check->Evaluate(), 1) << (Messages().empty() ? CString() : Messages().front()).GetString();
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::passed);
    ASSERT_EQ(check->GetResults().GetSize(), 1u);
    const BKWCheckHole::HoleResult& hole = check->GetResults()[0];
    EXPECT_EQ(hole.SurfacePoints.GetSize(), 12u);
    EXPECT_EQ(hole.HolePoints.GetSize(), 24u);
    // Every measured point went to the hole, 12 to its face and 24 to its wall, so none is left
    // over.
    EXPECT_EQ(check->GetGatheredPoints().GetSize(), 0u);
    EXPECT_TRUE(hole.ActualPlaneFitted);
    // The comparison is by address: the nominal cylinder points at a plane inside the same result.
    // Code that copies or moves a result has to keep that pointer aimed at the plane of the new
    // object.
    EXPECT_EQ(hole.NominalCylinder.GetSurfaceReference(), &hole.ActualPlane) << "the nominal keeps its face";
    EXPECT_EQ(check->GetFeatures()[0].GetName(), CString("Hole 0"));

    // The offset (0.12, -0.16) points at about -53.13 degrees, and folding gives 53.13.
    const double theta = std::atan2(0.16, 0.12) * 180 / kPi; // folded: the sign goes
    // Entries 0 and 4 are both the length of the offset, the square root of 0.12² + 0.16² = 0.2.
    // Entry 7 is the diameter error, 2 * (5.05 - 5.0) = 0.1. The axis and the face are not tilted,
    // so the angles in 6 and 8 are zero.
    const double expected[9] = {0.2, 0.12, -0.16, 0.0, 0.2, theta, 0.0, 0.1, 0.0};
    for (int c = 0; c < 9; ++c)
        EXPECT_NEAR(hole.GetError(c), expected[c], 1e-6) << "characteristic " << c;
    EXPECT_NEAR(hole.GetError(42), 0.0, 1e-6) << "any other index is the normal angle";

    // The same 0.2 now exceeds the limit by 0.1. Evaluate still returns 1, since its result tells
    // whether the check could be computed; pass or fail is read from the status.
    check->GetTolerance(0).Set(-0.1, 0.1);
    ASSERT_EQ(check->Evaluate(), 1);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::failed);
    AnnotationTextRecord record;
    check->UpdateAnnotation(record);
    // Only one characteristic has a tolerance, so the annotation has a single line. The texts, the
    // status and the excess share that line's index.
    ASSERT_EQ(record.ToleranceTexts.size(), 1u);
    EXPECT_EQ(record.ToleranceTexts[0], CString("\u222B ") + doc.FormatNumber(0.1));
    ASSERT_EQ(record.LineStatus.size(), 1u);
    EXPECT_EQ(record.LineStatus[0], FeatureCheckBase::failed);
    EXPECT_EQ(record.MeasuredTexts[0], doc.FormatNumber(0.2));
    EXPECT_EQ(record.ExcessTexts[0], doc.FormatNumber(0.1));
    EXPECT_EQ(record.SymbolText, CString("\u00A3 \u00A5"));
}

// A datum alignment that fails leaves the hole judged with the identity: the same errors and status
// as without datums, with "Datum Alignment Failed" among the messages.
TEST_F(HoleCheck, AFailedDatumAlignmentJudgesTheHoleWithTheIdentity)
{
    AddHole(Vector(10, 0, 0), 5.0);
    AddFace(Vector(0, 0, 1));
    // The geometry and limits equal those of the nine-errors test, so an error of 0.2 and a passed
    // status show that no alignment transform was applied.
    MeasureHole(Vector(10.12, -0.16, 0), 5.05);
    check->GetTolerance(0).Set(-0.3, 0.3);
    auto* datum = new DatumBase;
    datum->SetName("A");
    // The datum has measured points of its own, so its place as secondary without a primary is
    // what makes the alignment fail.
    datum->GetMeasuredPoints().AddGroup(group->GetRef());
    collection->GetDatums().Add(datum);
    // A secondary datum without a primary one cannot be aligned to.
    check->GetDatums().GetSecondary().GetPairs().Add(new DatumMaterialPair(datum->GetDatumRef(), MCM()));

    ASSERT_EQ(check->Evaluate(), 1);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::passed);
    // The failure is visible here and in the message, while Evaluate still returns 1 and the
    // status stays passed. Callers that need a datum-aligned result must look at this flag.
    EXPECT_EQ(check->IsAlignmentValid(), 0);
    EXPECT_EQ(Messages(), std::vector<CString>{"Datum Alignment Failed"}) << "the alignment's own messages are dropped";
    ASSERT_EQ(check->GetResults().GetSize(), 1u);
    EXPECT_NEAR(check->GetResults()[0].GetError(0), 0.2, 1e-6) << "the errors of the identity";
}

CString HoleReportText(const GReportTable& table, UINT row, UINT column)
{
    int span = 0;
    bool outOfTolerance = false;
    return table.GetCellText(row, column, span, outOfTolerance);
}
// Returns the rows whose first cell equals the text exactly, from top to bottom. The tests use the
// row numbers to check the order of sections, and take an empty list to mean that a section is
// absent.
std::vector<UINT> HoleReportRows(const GReportTable& table, const CString& text)
{
    std::vector<UINT> found;
    UINT rows = 0, columns = 0;
    table.GetDimensions(rows, columns);
    for (UINT r = 0; r < rows; ++r)
        if (HoleReportText(table, r, 0) == text)
            found.push_back(r);
    return found;
}
// White stands for a missing cell as well as for a cell that sets no colour, so a white result
// alone does not prove that the cell exists.
COLORREF HoleReportColour(const GReportTable& table, UINT row, UINT column)
{
    GReportTableCell* cell = nullptr;
    COLORREF colour = RGB(255, 255, 255);
    if (table.FindCell(row, column, cell))
        cell->GetBackgroundColor(colour);
    return colour;
}

TEST_F(HoleCheck, TheReportsListTheErrorsInUseAndThePointsPerHole)
{
    // The expected texts below, such as "0.200", depend on these three decimals.
    doc.m_nDecimalPlaces = 3;
    AddHole(Vector(10, 0, 0), 5.0);
    AddFace(Vector(0, 0, 1));
    MeasureHole(Vector(10.12, -0.16, 0), 5.05); // errors: magnitude 0.2, X 0.12, diameter 0.1
    check->GetTolerance(BKWCheckHole::Magnitude).Set(-0.3, 0.3);
    check->GetTolerance(BKWCheckHole::X).Set(-0.1, 0.1);
    check->GetTolerance(BKWCheckHole::Diameter).Set(-0.05, 0.05);
    // The Y error is -0.16, so if limits of zero counted as in use, a "Pos Y" row would appear
    // between X and the diameter.
    check->GetTolerance(BKWCheckHole::Y).Set(0.0, 0.0); // switched on at 0: not in use
    ASSERT_EQ(check->Evaluate(), 1);

    GReportTable details;
    ASSERT_TRUE(check->HasReportTable());
    ASSERT_TRUE(check->GetReportTable(details));
    EXPECT_EQ(details.GetTitle(), CString("BKW Hole Check Details - Holes"));
    EXPECT_EQ(check->GetResults()[0].NominalPlane.GetName(), CString("Hole 0 Surface"));
    const std::vector<UINT> results = HoleReportRows(details, "Hole 0 Results");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(HoleReportColour(details, results[0], 0), RGB(200, 200, 200));
    // The section is laid out from its title: column headings at r + 1, then one row for each
    // error in use from r + 2.
    const UINT r = results[0];
    EXPECT_EQ(HoleReportText(details, r + 1, 1), CString("Error"));
    EXPECT_EQ(HoleReportText(details, r + 1, 2), CString("Distance OOT"));
    // The excess is the distance past the limit: X gives 0.12 - 0.1 = 0.020 and the diameter 0.1 -
    // 0.05 = 0.050. The magnitude of 0.2 lies within 0.3 and shows 0.000. A row outside its limits
    // is red in all three columns.
    const struct {
        const char* label;
        const char* error;
        const char* excess;
        bool outside;
    } rows[] = {
        {"Pos Mag", "0.200", "0.000", false}, {"Pos X", "0.120", "0.020", true}, {"Diameter", "0.100", "0.050", true}};
    for (UINT i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].label);
        EXPECT_EQ(HoleReportText(details, r + 2 + i, 0), CString(rows[i].label));
        EXPECT_EQ(HoleReportText(details, r + 2 + i, 1), CString(rows[i].error));
        EXPECT_EQ(HoleReportText(details, r + 2 + i, 2), CString(rows[i].excess));
        for (UINT column = 0; column < 3; ++column)
            EXPECT_EQ(HoleReportColour(details, r + 2 + i, column),
                      rows[i].outside ? RGB(255, 0, 0) : RGB(255, 255, 255));
    }
    // Three errors are in use, so the first row after them must be blank.
    EXPECT_TRUE(HoleReportText(details, r + 5, 0).IsEmpty());
    EXPECT_EQ(HoleReportColour(details, 0, 0), RGB(255, 0, 0)); // the hole's first row marks the failure
    // The hole's rows open with the nominal cylinder, then the actual one without its title.
    EXPECT_EQ(HoleReportText(details, 0, 0), CString("Hole 0"));
    // Index 0 is the nominal cylinder and index 1 the actual one. Direction and length are found
    // one row below the point and the radius.
    const std::vector<UINT> points = HoleReportRows(details, "Pt"), radii = HoleReportRows(details, "Radius");
    ASSERT_EQ(points.size(), 2u);
    ASSERT_EQ(radii.size(), 2u);
    EXPECT_EQ(HoleReportText(details, points[0], 1), CString("10.000"));
    EXPECT_EQ(HoleReportText(details, points[0] + 1, 0), CString("Dir"));
    EXPECT_EQ(HoleReportText(details, points[0] + 1, 3), CString("1.000"));
    EXPECT_EQ(HoleReportText(details, radii[0], 4), CString("5.000"));
    EXPECT_EQ(HoleReportText(details, radii[0] + 1, 0), CString("Length"));
    EXPECT_EQ(HoleReportText(details, radii[0] + 1, 4), CString("10.000"));
    EXPECT_EQ(HoleReportText(details, points[1], 1), CString("10.120"));
    EXPECT_EQ(HoleReportText(details, radii[1], 4), CString("5.050"));
    EXPECT_LT(radii[1], r);
    // The fitted cylinder and face plane are labelled as actual, the nominal ones as nominal.
    const std::vector<UINT> nominal = HoleReportRows(details, "Nominal"), actual = HoleReportRows(details, "Actual");
    // The four sections must come in this order: nominal cylinder, actual cylinder, nominal face,
    // actual face. The comparisons below chain the row numbers to prove it and end at the results
    // title.
    ASSERT_EQ(nominal.size(), 2u);
    ASSERT_EQ(actual.size(), 2u);
    EXPECT_LT(nominal[0], points[0]);
    EXPECT_LT(points[0], actual[0]);
    EXPECT_LT(actual[0], points[1]);
    EXPECT_LT(points[1], nominal[1]);
    EXPECT_LT(nominal[1], actual[1]);
    EXPECT_LT(actual[1], r);

    GReportTable summary;
    ASSERT_TRUE(check->HasDetailReportTable());
    ASSERT_TRUE(check->GetDetailReportTable(summary));
    EXPECT_EQ(summary.GetTitle(), CString("BKW Hole Check Results - Holes"));
    EXPECT_EQ(HoleReportText(summary, 0, 0), CString("Measurement Distribution"));
    // The counts are those of a single MeasureHole call, 24 wall points and 12 face points.
    const char* const distribution[] = {"Hole 0", "Hole", "24", "Surface", "12"};
    for (UINT column = 0; column < 5; ++column)
        EXPECT_EQ(HoleReportText(summary, 1, column), CString(distribution[column]));
    EXPECT_EQ(HoleReportColour(summary, 1, 0), RGB(255, 255, 255));
    EXPECT_EQ(HoleReportText(summary, 2, 0), CString("unassigned"));
    EXPECT_EQ(HoleReportText(summary, 2, 1), CString("0"));
    EXPECT_TRUE(HoleReportRows(summary, "Datum Alignment Results").empty()); // without datums it ends there
}

TEST_F(HoleCheck, AFailedEvaluationLeadsTheResultsWithItsMessages)
{
    AddHole(Vector(10, 0, 0), 5.0);
    AddHole(Vector(60, 0, 0), 5.0);
    // Only the first hole is measured, so the second gets no wall points and the evaluation fails.
    MeasureHole(Vector(10, 0, 0), 5.0);
    ASSERT_EQ(check->Evaluate(), 0);
    GReportTable summary;
    ASSERT_TRUE(check->GetDetailReportTable(summary));
    const std::vector<CString> messages = Messages();
    ASSERT_FALSE(messages.empty());
    // The messages fill the first rows, one each and in their stored order, and push the
    // distribution down. That is why the row of the second hole is searched for by its text.
    for (UINT m = 0; m < messages.size(); ++m) {
        EXPECT_EQ(HoleReportText(summary, m, 0), messages[m]);
        EXPECT_EQ(HoleReportColour(summary, m, 0), RGB(255, 255, 0));
    }
    const std::vector<UINT> empty = HoleReportRows(summary, "Hole 1");
    ASSERT_EQ(empty.size(), 1u);
    // Column 2 is the number of wall points; zero turns the whole row red.
    EXPECT_EQ(HoleReportText(summary, empty[0], 2), CString("0"));
    for (UINT column = 0; column < 5; ++column)
        EXPECT_EQ(HoleReportColour(summary, empty[0], column), RGB(255, 0, 0));
}

TEST_F(HoleCheck, PatternAnglesAreTakenAboutThePatternCentre)
{
    AddHole(Vector(-20, 0, 0), 5.0);
    AddHole(Vector(20, 0, 0), 5.0);
    // Both holes turned 1 degree about the pattern centre.
    const double turn = kPi / 180;
    // The nominal holes at -20 and 20 have their centre at the origin, so turning both about the
    // origin is a pure pattern rotation and each hole must report 1 degree.
    MeasureHole(Vector(-20 * std::cos(turn), -20 * std::sin(turn), 0), 5.0);
    MeasureHole(Vector(20 * std::cos(turn), 20 * std::sin(turn), 0), 5.0);

    ASSERT_EQ(check->Evaluate(), 1);
    for (unsigned long r = 0; r < 2; ++r)
        EXPECT_NEAR(check->GetResults()[r].GetError(BKWCheckHole::ThetaAngle), 1.0, 1e-6) << r;

    // About each nominal hole, the small shift points almost along y: close to 90 degrees.
    check->SetPatternCenterAngles(0);
    ASSERT_EQ(check->Evaluate(), 1);
    // The hole moves along the chord of a 1 degree arc, which points at 90.5 degrees; folding
    // turns that into 180 - 90.5 = 89.5.
    EXPECT_NEAR(check->GetResults()[1].GetError(BKWCheckHole::ThetaAngle), 90.0 - 0.5, 1e-6);
}

TEST_F(HoleCheck, ValidationReportsEveryReasonAtOnce)
{
    AddFace(Vector(0, 0, 1));
    // A point feature is neither planar nor cylindrical. Together with the plane it also leaves
    // the check without any cylinder, so both feature messages are due.
    check->GetFeatures().Add(new GDTFeaturePoint);
    check->GetMeasuredPoints().DeleteAll();
    EXPECT_EQ(check->Evaluate(), 0);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete);
    // The whole list is compared, so the order of the messages matters as well as their wording.
    const std::vector<CString> expected = {"hole check should only contain planar and cylindrical features",
                                           "no cylindrical features specified for hole check",
                                           "need measurements for the check"};
    EXPECT_EQ(Messages(), expected);
}

TEST_F(HoleCheck, AHoleWithoutWallPointsStopsTheEvaluation)
{
    AddHole(Vector(10, 0, 0), 5.0);
    AddHole(Vector(60, 0, 0), 5.0);
    MeasureHole(Vector(10, 0, 0), 5.0);
    EXPECT_EQ(check->Evaluate(), 0);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete);
    EXPECT_EQ(Messages().back(), CString("One or more cylindrical features did not receive at least 1 filtered measurement"));
    // Names are given by position in the feature list even when the evaluation stops, so messages
    // and reports can refer to the hole.
    EXPECT_EQ(check->GetFeatures()[1].GetName(), CString("Hole 1"));
}

TEST_F(HoleCheck, AHoleWithoutAnActualCylinderLeavesTheCheckIncomplete)
{
    // A stored method outside the known ones builds no actual cylinder.
    AddHole(Vector(10, 0, 0), 5.0)->SetEvaluationMethod(7);
    MeasureHole(Vector(10.12, -0.16, 0), 5.05);
    EXPECT_EQ(check->Evaluate(), 0);
    // A zero error would satisfy every tolerance, so the fallback must not be allowed to set a
    // passed status.
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete) << "the nominal standing in would pass";
    const std::vector<CString> messages = Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        CString("Unable to compute actual cylinder, will use nominal cylinder")),
              messages.end());
    ASSERT_EQ(check->GetResults().GetSize(), 1u);
    EXPECT_NEAR(check->GetResults()[0].GetError(0), 0.0, 1e-12);
}

TEST_F(HoleCheck, TheFaceIsTheEarliestPlaneMostNearlySquareToTheAxis)
{
    AddHole(Vector(10, 0, 0), 5.0);
    // The plane tilted by 70 degrees comes first in the list, so being early is not enough for a
    // plane to be chosen.
    const double c = std::cos(70 * kPi / 180), s = std::sin(70 * kPi / 180);
    AddFace(Vector(s, 0, c));                 // 70 degrees off the axis: never a face
    // Tilted by 0.3 radians, about 17 degrees, and pointing down. It ties with the next plane only
    // if the sense of the normal is ignored, and then the earlier one wins.
    AddFace(Vector(0, std::sin(0.3), -std::cos(0.3))); // the same tilt as the next, other sense
    AddFace(Vector(std::sin(0.3), 0, std::cos(0.3)));
    MeasureHole(Vector(10, 0, 0), 5.0);
    // Called directly, without Evaluate, to look at the face chosen during association before any
    // fitting takes place.
    check->AssociatePointsToFeatures();
    ASSERT_EQ(check->GetResults().GetSize(), 1u);
    const BKWCheckHole::HoleResult& hole = check->GetResults()[0];
    ASSERT_TRUE(hole.HasNominalPlane);
    // Tells the two tied planes apart: the y component is sin(0.3) for the earlier one and 0 for
    // the later one.
    EXPECT_NEAR(hole.NominalPlane.GetDirection().y, std::sin(0.3), 1e-12);
    EXPECT_FALSE(hole.ActualComputed) << "association alone computes nothing";
}

TEST_F(HoleCheck, StoredRecordsOfEveryVersionReadBack)
{
    check->SetSymmetric(0);
    check->SetShowFilterVolume(1);
    check->SetUseSurfaceForNormal(0);
    check->SetPatternCenterAngles(0);
    // The two limits differ in size on purpose. Treating them as symmetric, in the record or in
    // the grid below, would change one of them and break the comparison.
    check->GetTolerance(7).Set(-0.05, 0.1);
    const RecordBytes bytes = Store(*check);
    BKWCheckHole loaded;
    Load(bytes, loaded);
    EXPECT_EQ(loaded.GetSymmetric(), 0);
    EXPECT_EQ(loaded.GetShowFilterVolume(), 1);
    EXPECT_EQ(loaded.GetUseSurfaceForNormal(), 0);
    EXPECT_EQ(loaded.GetUseSurfaceForZPosition(), 1);
    EXPECT_EQ(loaded.GetPatternCenterAngles(), 0);
    EXPECT_TRUE(loaded.GetTolerance(7) == check->GetTolerance(7));
    EXPECT_EQ(loaded.GetCheckKind(), BKWFeatureCheckBase::HolePosition);
    // The grid of the loaded check keeps its low/high limits.
    EXPECT_EQ(loaded.GetSymmetricProperty(), 0);
    // Filling the grid must only read the check, so the tolerance is compared again afterwards.
    CExtPropertyGridCtrl grid;
    loaded.FillPropertyGrid(grid, 0);
    EXPECT_TRUE(loaded.GetTolerance(7) == check->GetTolerance(7));

    // Version 3: after the switch, nine "enabled, a, b" records, then the four settings.
    const size_t ownPart = 1 + 5 * 4 + 9 * 25;
    RecordBytes old(bytes.begin(), bytes.end() - std::ptrdiff_t(ownPart));
    // Appends the raw memory of the value, so the type of the argument fixes the field width:
    // int32_t adds 4 bytes and double adds 8.
    const auto put = [&old](const auto& value) {
        const auto* raw = reinterpret_cast<const BYTE*>(&value);
        old.insert(old.end(), raw, raw + sizeof(value));
    };
    old.push_back(3);
    put(int32_t(0)); // not symmetric
    for (int c = 0; c < 9; ++c) {
        // Only record 7 is enabled. The others carry 9.0 as bait, which would show up in the
        // loaded tolerances if the flag were ignored.
        put(int32_t(c == 7 ? 1 : 0));
        put(c == 7 ? -0.02 : 9.0);
        put(c == 7 ? 0.04 : 9.0);
    }
    for (int32_t setting : {1, 0, 0, 0})
        put(setting);
    BKWCheckHole three;
    Load(old, three);
    EXPECT_EQ(three.GetPatternCenterAngles(), 0);
    EXPECT_EQ(three.GetUseSurfaceForNormal(), 0);
    EXPECT_FALSE(three.GetTolerance(0).IsSet()) << "a record not enabled keeps the constructed tolerance";
    // The old format has one flag per tolerance, and it must switch on both the low and the high
    // limit.
    EXPECT_TRUE(three.GetTolerance(7).m_bLowOn && three.GetTolerance(7).m_bHighOn);
    EXPECT_DOUBLE_EQ(three.GetTolerance(7).m_dLow, -0.02);
    EXPECT_DOUBLE_EQ(three.GetTolerance(7).m_dHigh, 0.04);
}

TEST(HoleCheckAngles, FoldOntoZeroToNinety)
{
    // The sign and whole turns are dropped, then the angle to the nearest multiple of 180 is
    // taken: 100 gives 180 - 100 = 80, 300 gives 360 - 300 = 60, and -725 gives 725 - 720 = 5. The
    // value 90 is its own result, the upper end of the range.
    const std::pair<double, double> cases[] = {{100, 80}, {-100, 80}, {300, 60}, {90, 90}, {-725, 5}, {0, 0}, {359, 1}, {-359, 1}};
    for (const auto& [raw, folded] : cases)
        EXPECT_DOUBLE_EQ(BKWFeatureCheckBase::FoldAngle(raw), folded) << raw;
}
} // namespace
