// The free-form curve's display polyline and direction arrow, its location, and the queries the
// job's commands ask of it, on planted lines and arcs whose answers are known in closed form.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DPointExists.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "surfacing/FileChunk.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bscurve_geometry_test
{

Transform Shifted(double x, double y, double z)
{
    Transform t;
    t.SetTranslation(x, y, z);
    return t;
}

class BSCurveGeometry : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }
    BSCurve& Add(std::unique_ptr<IwBSplineCurve> kernel, const Transform& placement = Transform())
    {
        auto* curve = new BSCurve;
        curve->SetCurve(kernel.release());
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(curve);
        curve->SetTransform(placement);
        return *curve;
    }
    BSCurve& AddLine(const IwVector3d& a, const IwVector3d& b, const Transform& placement = Transform())
    {
        return Add(IwBSplineCurve::CreateLineSegment(a, b), placement);
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
};

TEST_F(BSCurveGeometry, AStraightCurveIsOneSegmentAndItsArrowSitsAtTheEnd)
{
    BSCurve& curve = AddLine({0, 0, 0}, {10, 0, 0}, Shifted(0, 0, 5));
    Vector location;
    EXPECT_FALSE(curve.GetLocation(location)); // never built
    curve.UpdateGeometry();
    ASSERT_EQ(2, curve.GetSegmentEndCount());
    EXPECT_EQ(1, curve.GetEdgeCount());
    ASSERT_TRUE(curve.GetLocation(location));
    EXPECT_LT(location.Distance(Vector(10, 0, 5)), 1e-12); // index 2 / 2 = 1, the end, placed

    curve.drawArrow = 1;
    curve.UpdateGeometry();
    ASSERT_EQ(9, curve.GetEdgeCount()); // the segment, the base square, four sides
    const double h = doc.m_dLineArrowSizeFactor * 0.25 * 10.0;
    const Vector tip(10, 0, 5);
    // The base corners lie 2h back from the tip along the curve, h off its line, and each side
    // runs from a corner to the tip.
    for (int e = 5; e < 9; ++e) {
        const BlobEdge& edge = curve.GetEdge(e);
        const Vector& corner = curve.GetVertex(edge.first);
        EXPECT_LT(curve.GetVertex(edge.second).Distance(tip), 1e-12);
        EXPECT_NEAR(10.0 - 2 * h, corner.x, 1e-12);
        EXPECT_NEAR(h, std::hypot(corner.y, corner.z - 5.0), 1e-12);
    }
    // The base square's sides join neighbouring corners.
    for (int e = 1; e < 5; ++e) {
        const BlobEdge& edge = curve.GetEdge(e);
        EXPECT_NEAR(h * std::sqrt(2.0), curve.GetVertex(edge.first).Distance(curve.GetVertex(edge.second)), 1e-12);
    }
}

TEST_F(BSCurveGeometry, APolylineOfManySegmentsJoinsThemEndToEnd)
{
    // A half circle of radius 5: many segments, each link of the display a segment or a joint of
    // length 0, and the total length near the arc's.
    BSCurve& curve = Add(IwBSplineCurve::CreateArc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 5.0, 180.0));
    curve.UpdateGeometry();
    const int ends = curve.GetSegmentEndCount();
    ASSERT_GT(ends, 4);
    ASSERT_EQ(0, ends % 2);
    EXPECT_EQ(ends - 1, curve.GetEdgeCount());
    double length = 0.0;
    for (int k = 0; k + 1 < ends; ++k) {
        const double link = curve.GetSegmentEnd(k).Distance(curve.GetSegmentEnd(k + 1));
        if (k % 2 == 1) {
            EXPECT_EQ(0.0, link) << k;
        }
        length += link;
        EXPECT_NEAR(5.0, curve.GetSegmentEnd(k).Length(), 1e-9);
    }
    EXPECT_NEAR(5.0 * M_PI, length, 0.05 * 5.0 * M_PI);
    EXPECT_EQ(2, curve.curveDegree);
    EXPECT_EQ(1, curve.isRational);
}

TEST_F(BSCurveGeometry, QueriesAnswerInJobCoordinates)
{
    BSCurve& curve = AddLine({0, 0, 0}, {10, 0, 0}, Shifted(0, 0, 5));
    double distance = 0, parameter = 0;
    ASSERT_TRUE(curve.GetClosestParameter(Vector(4, 3, 5), distance, parameter));
    EXPECT_NEAR(3.0, distance, 1e-9);
    EXPECT_NEAR(0.4, parameter, 1e-9);

    EXPECT_TRUE(curve.IsWithinDistance(Vector(4, 3, 5), 3.0 + 1e-12));
    EXPECT_FALSE(curve.IsWithinDistance(Vector(4, 3, 5), 2.999));

    // A pick ray crossing above the curve at x = 3.
    Vector onCurve;
    ASSERT_TRUE(curve.IntersectCurve(Vector(3, -1, 8), Vector(3, 1, 8), onCurve, distance));
    EXPECT_LT(onCurve.Distance(Vector(3, 0, 5)), 1e-9);
    EXPECT_NEAR(3.0, distance, 1e-9);

    // Piece boxes: the point near the curve in job coordinates, or in the curve's own.
    EXPECT_TRUE(curve.IsNearPieceBounds(Vector(7, 0.05, 5), 0.1, false, 4));
    EXPECT_FALSE(curve.IsNearPieceBounds(Vector(7, 0.5, 5), 0.1, false, 4));
    EXPECT_TRUE(curve.IsNearPieceBounds(Vector(7, 0.05, 0), 0.1, true, 4));
    EXPECT_FALSE(curve.IsNearPieceBounds(Vector(11, 0, 5), 0.1, false, 4));
    // Turned a quarter about z and shifted, the line runs from (2, 0, 0) to (2, 10, 0): a point 0.05 beside
    // it is near, one more than seven units off is not.
    Transform turned = Shifted(2, 0, 0);
    turned.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
    BSCurve& upright = AddLine({0, 0, 0}, {10, 0, 0}, turned);
    EXPECT_TRUE(upright.IsNearPieceBounds(Vector(2.05, 7, 0), 0.1, false, 4));
    EXPECT_FALSE(upright.IsNearPieceBounds(Vector(0, -7, 0), 0.1, false, 4));
    // The box grows piece by piece: inside the half circle, far from every single piece's box,
    // the point lies in the box of the pieces taken together.
    BSCurve& arc = Add(IwBSplineCurve::CreateArc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 5.0, 180.0));
    EXPECT_TRUE(arc.IsNearPieceBounds(Vector(0, 2, 0), 0.1, false, 6));
    EXPECT_FALSE(arc.IsNearPieceBounds(Vector(0, -1, 0), 0.1, false, 6));

    BSCurve empty;
    Vector projected, normal;
    EXPECT_FALSE(empty.GetClosestParameter(Vector(), distance, parameter));
    EXPECT_FALSE(empty.IntersectCurve(Vector(), Vector(1, 0, 0), onCurve, distance));
    EXPECT_FALSE(empty.IsNearPieceBounds(Vector(), 1.0, true, 1));
}

TEST_F(BSCurveGeometry, TwoSkewCurvesGiveTheirClosestPointsAndTheMidpointBetween)
{
    // Along X at z = 2 (placed), and along Y through (4, 0, -1): nearest at (4, 0, 2) and (4, 0, -1).
    BSCurve& first = AddLine({0, 0, 0}, {10, 0, 0}, Shifted(0, 0, 2));
    BSCurve& second = AddLine({4, -5, -1}, {4, 5, -1});
    Vector point;
    ASSERT_TRUE(first.GetClosestPointToCurve(second, point));
    EXPECT_LT(point.Distance(Vector(4, 0, 2)), 1e-7);
    ASSERT_TRUE(second.GetClosestPointToCurve(first, point));
    EXPECT_LT(point.Distance(Vector(4, 0, -1)), 1e-7);
    ASSERT_TRUE(first.GetMidpointBetweenCurves(second, point));
    EXPECT_LT(point.Distance(Vector(4, 0, 0.5)), 1e-7);
    BSCurve empty;
    EXPECT_FALSE(first.GetClosestPointToCurve(empty, point));
    EXPECT_FALSE(empty.GetClosestPointToCurve(first, point));
}

TEST_F(BSCurveGeometry, TheTessellationRunsAlongTheCurveInItsOwnCoordinates)
{
    BSCurve& arc = Add(IwBSplineCurve::CreateArc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 10.0, 180.0), Shifted(0, 0, 7));
    std::vector<Vector> points{Vector(1, 1, 1)};
    ASSERT_TRUE(arc.GetTessellationPoints(points));
    ASSERT_GT(points.size(), 20u) << "at most 5 degrees a segment over half a circle";
    EXPECT_EQ(points[0], Vector(1, 1, 1)) << "appended";
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_NEAR(std::hypot(points[i].x, points[i].y), 10.0, 1e-9);
        EXPECT_NEAR(points[i].z, 0.0, 1e-12) << "unplaced";
    }
    BSCurve empty;
    EXPECT_FALSE(empty.GetTessellationPoints(points));
}

TEST_F(BSCurveGeometry, ProjectionNeighboursCountTheProjectionsWithinHalfTheSpacing)
{
    BSCurve& curve = AddLine({0, 0, 0}, {10, 0, 0});
    auto* group = new Container;
    group->SetName("G");
    doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
    int most = -1, fewest = -1;
    ASSERT_TRUE(curve.CountProjectionNeighbours(group->GetRef(), 1.0, most, fewest));
    EXPECT_EQ(most, 0);
    EXPECT_EQ(fewest, 0);
    // Projections at x = 1, 1.3, 1.6 and 5: the middle one has two within 0.5, the last none.
    const double xs[] = {1.0, 1.3, 1.6, 5.0};
    for (double x : xs)
        group->AddTarget(Vector(x, 2.0, -1.0), "P", 0.0);
    ASSERT_TRUE(curve.CountProjectionNeighbours(group->GetRef(), 1.0, most, fewest));
    EXPECT_EQ(most, 2);
    EXPECT_EQ(fewest, 0);
    EXPECT_FALSE(curve.CountProjectionNeighbours(curve.GetRef(), 1.0, most, fewest)) << "no point group";
}

TEST_F(BSCurveGeometry, APickSegmentMeetsAPlacedHalfCircleWhereItsClosedFormSays)
{
    // Half circle of radius 5 about (1, 2, 3), from (6, 2, 3) through (1, 7, 3) to (-4, 2, 3); in
    // the arc's own plane the segment's closest points follow from the geometry alone.
    const Vector centre(1, 2, 3);
    BSCurve& arc = Add(IwBSplineCurve::CreateArc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 5.0, 180.0),
                       Shifted(centre.x, centre.y, centre.z));
    struct Case {
        const char* what;
        Vector a, b;  // the segment, relative to the centre
        Vector onArc; // relative to the centre
        double distance;
    };
    const Case cases[] = {
        // Straight down through (6, 8): the nearest arc point lies on the same radius.
        {"across the plane outside", {6, 8, -2}, {6, 8, 2}, {3, 4, 0}, 5.0},
        {"through the arc itself", {3, 4, -1}, {3, 4, 1}, {3, 4, 0}, 0.0},
        // Parallel to the plane along y = 7, z = 3: (5 sin t - 7)^2 + 9 is least at the top.
        {"skew above the top", {-10, 7, 3}, {10, 7, 3}, {0, 5, 0}, std::sqrt(13.0)},
        // Along x from x = 10 at height 1: the segment's own end is nearest, not its line.
        {"ending short of the arc", {10, 0, 1}, {20, 0, 1}, {5, 0, 0}, std::sqrt(26.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector onCurve;
        double distance = -1;
        ASSERT_TRUE(arc.IntersectCurve(centre + c.a, centre + c.b, onCurve, distance));
        EXPECT_NEAR(c.distance, distance, 1e-7);
        EXPECT_LT(onCurve.Distance(centre + c.onArc), 1e-6);
    }
    // Below the open side the full circle would answer (1, -3, 3) at 3; the half circle's nearest
    // points are its two ends, sqrt(5^2 + 8^2) away.
    Vector onCurve;
    double distance = -1;
    ASSERT_TRUE(arc.IntersectCurve(centre + Vector(0, -8, -1), centre + Vector(0, -8, 1), onCurve, distance));
    EXPECT_NEAR(std::sqrt(89.0), distance, 1e-7);
    EXPECT_NEAR(5.0, onCurve.Distance(centre), 1e-7);
    EXPECT_NEAR(0.0, onCurve.y - centre.y, 1e-7);
}

TEST_F(BSCurveGeometry, TheIntersectionOfTwoCurvesIsStoredUnderItsNames)
{
    // Skew lines 2 apart: the point lies midway between their closest points.
    BSCurve& first = AddLine({0, 0, 0}, {10, 0, 0});
    BSCurve& second = AddLine({5, -5, 2}, {5, 5, 2});
    ASSERT_TRUE(doc.StoreCurveIntersectionPoint(first, second, "Crossings", "X1"));
    TargetRef stored;
    ASSERT_TRUE(doc.GetDatabase().FindTarget(doc.GetDatabase().GetActiveCollection()->GetName(), "Crossings", "X1", stored));
    const Vector& at = *doc.GetDatabase().GetTarget(stored)->GetPosition();
    EXPECT_NEAR((at - Vector(5, 0, 1)).Length(), 0.0, 1e-6);

    // The name is taken: the operator is asked before the point is replaced.
    BSCurve& third = AddLine({7, -5, 4}, {7, 5, 4});
    host.AnswerModal<DPointExists>([](DPointExists& question) { platform::UserActions::Click(question, IDC_POINT_SKIP); });
    EXPECT_TRUE(doc.StoreCurveIntersectionPoint(first, third, "Crossings", "X1"));
    host.VerifyAllAnswersUsed();
    EXPECT_NEAR((*doc.GetDatabase().GetTarget(stored)->GetPosition() - Vector(5, 0, 1)).Length(), 0.0, 1e-6);
}

TEST_F(BSCurveGeometry, MirroringReflectsThePlacedCurve)
{
    BSCurve& curve = AddLine({0, 0, 0}, {10, 0, 0}, Shifted(0, 2, 0));
    // The mirror plane y = 5: its frame at (0, 5, 0) with X and Z in the plane.
    Transform plane;
    plane.SetAxes(Vector(1, 0, 0), Vector(0, 0, 1), Vector(0, -1, 0));
    plane.SetTranslation(Vector(0, 5, 0));
    curve.Mirror(plane);
    Vector projected, normal;
    ASSERT_TRUE(curve.ProjectPoint(Vector(4, 0, 0), projected, normal));
    EXPECT_LT(projected.Distance(Vector(4, 8, 0)), 1e-9);
    EXPECT_TRUE(curve.IsGraphicsBuilt());
}

TEST_F(BSCurveGeometry, TheMirrorCommandCopiesAndMirrorsCurves)
{
    BSCurve& curve = AddLine({0, 0, 0}, {10, 0, 0}, Shifted(0, 2, 0));
    curve.UpdateGeometry();
    // A frame at (0, 5, 0) whose XZ plane (plane choice 1, its Y axis the normal) is y = 5.
    auto* frame = new Frame;
    frame->SetTransform(Shifted(0, 5, 0));
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    blobs.Add(frame);
    BKWObArray<BlobRef> picked;
    picked.Add(curve.GetRef());
    const unsigned long before = blobs.GetSize();
    doc.MirrorObjects(*frame, true, 1, picked);
    ASSERT_EQ(before + 1, blobs.GetSize());
    auto* copy = dynamic_cast<BSCurve*>(blobs.BKWObArray<Blob>::GetAt(before));
    ASSERT_NE(nullptr, copy);
    Vector projected, normal;
    ASSERT_TRUE(copy->ProjectPoint(Vector(4, 0, 0), projected, normal));
    EXPECT_LT(projected.Distance(Vector(4, 8, 0)), 1e-9);
    ASSERT_TRUE(curve.ProjectPoint(Vector(4, 0, 0), projected, normal));
    EXPECT_LT(projected.Distance(Vector(4, 2, 0)), 1e-9); // the original stays
}

TEST_F(BSCurveGeometry, ReversingMovesTheArrowToTheOtherEnd)
{
    BSCurve& curve = AddLine({0, 0, 0}, {10, 0, 0});
    curve.drawArrow = 1;
    curve.ReverseDirection();
    ASSERT_EQ(2, curve.GetSegmentEndCount());
    EXPECT_LT(curve.GetSegmentEnd(1).Distance(Vector(0, 0, 0)), 1e-12);
    const BlobEdge& side = curve.GetEdge(5);
    EXPECT_LT(curve.GetVertex(side.second).Distance(Vector(0, 0, 0)), 1e-12);
}

TEST_F(BSCurveGeometry, CloneKeepsTheShapeButNotTheTagsOrTheArrow)
{
    BSCurve& curve = AddLine({0, 0, 0}, {10, 0, 0});
    curve.drawArrow = 1;
    curve.curveLabel = "BKWMap";
    curve.curveTypeCode = 126;
    curve.SetName("C");
    std::unique_ptr<Blob> copy(curve.Clone());
    auto& clone = dynamic_cast<BSCurve&>(*copy);
    EXPECT_EQ(0, clone.drawArrow);
    EXPECT_EQ(0, clone.curveTypeCode);
    EXPECT_TRUE(clone.curveLabel.IsEmpty());
    EXPECT_EQ(1, clone.GetEdgeCount());
}

TEST_F(BSCurveGeometry, TheOlderOwnRecordReadsItsTextAndCurve)
{
    const std::string record = IwBSplineCurve::CreateLineSegment({0, 0, 0}, {2, 0, 0})->WriteRecord();
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        BSCurve base;
        base.SetName("Older");
        base.BaseCurve::Serialize(ar);
        ar << BSCurve::kFirstOwnVersion << CString("From Surf") << LONG(record.size());
        ar.Write(record.data(), UINT(record.size()));
    });
    BSCurve read;
    Load(bytes, read);
    EXPECT_EQ("From Surf", read.curveLabel);
    EXPECT_EQ(0, read.drawArrow);
    EXPECT_EQ(0, read.curveTypeCode);
    ASSERT_NE(nullptr, read.GetCurve());
    Vector projected, normal;
    ASSERT_TRUE(read.ProjectPoint(Vector(1, 1, 0), projected, normal));
    EXPECT_LT(projected.Distance(Vector(1, 0, 0)), 1e-9);
}

TEST_F(BSCurveGeometry, AJobFileKeepsTheWholeCurve)
{
    // A half circle of radius 5 about (1, 2, 3) after its placement, arrow on, tags set.
    Transform placement = Shifted(1, 2, 3);
    BSCurve& curve = Add(IwBSplineCurve::CreateArc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 5.0, 180.0), placement);
    curve.SetName("Arc");
    curve.drawArrow = 1;
    curve.curveLabel = "BKWMap";
    curve.curveTypeCode = 126;
    curve.curveFormCode = 4;
    curve.UpdateGeometry();
    ScratchFolder folder;
    const CString path = (folder / "curve.dov").c_str();
    ASSERT_TRUE(doc.OnSaveDocument(path));

    CTDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path));
    BSCurve* read = nullptr;
    CollectionBlobs& blobs = opened.GetDatabase().GetActiveCollection()->GetBlobs();
    for (unsigned long b = 0; b < blobs.GetSize(); ++b)
        if (auto* found = dynamic_cast<BSCurve*>(blobs.BKWObArray<Blob>::GetAt(b)))
            read = found;
    ASSERT_NE(nullptr, read);
    EXPECT_EQ("Arc", read->GetName());
    EXPECT_EQ(1, read->drawArrow);
    EXPECT_EQ("BKWMap", read->curveLabel);
    EXPECT_EQ(126, read->curveTypeCode);
    EXPECT_EQ(4, read->curveFormCode);
    ASSERT_NE(nullptr, read->GetCurve());
    EXPECT_TRUE(read->GetCurve()->IsRational());
    // Every point of the circle in job coordinates projects onto itself.
    for (int i = 0; i <= 12; ++i) {
        const double a = M_PI * i / 12.0;
        const Vector onCircle(1 + 5 * std::cos(a), 2 + 5 * std::sin(a), 3);
        Vector projected, normal;
        ASSERT_TRUE(read->ProjectPoint(onCircle, projected, normal));
        EXPECT_LT(projected.Distance(onCircle), 1e-9) << i;
    }
    read->UpdateGeometry();
    EXPECT_EQ(curve.GetEdgeCount(), read->GetEdgeCount());
}

TEST_F(BSCurveGeometry, AJobWithACurveOfTheOriginalKernelsFileFormOpensWithoutIt)
{
    BSCurve& kept = AddLine({0, 0, 0}, {1, 0, 0});
    kept.SetName("Kept");
    kept.UpdateGeometry();
    BSCurve& old = AddLine({0, 0, 0}, {2, 0, 0});
    old.SetName("Old");
    old.curveLabel = "MARK";
    old.UpdateGeometry();
    ScratchFolder folder;
    const std::string path = folder / "mixed.dov";
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));

    // The old curve's own part of the record, as this program writes it, becomes the original
    // kernel's form: version 0, the tags, then a whole kernel file in a chunk.
    const std::string kernel = old.GetCurve()->WriteRecord();
    const RecordBytes ours = StoreRecord([&](CArchive& ar) {
        ar << BYTE(3) << CString("MARK") << LONG(0) << LONG(0) << LONG(43) << LONG(kernel.size());
        ar.Write(kernel.data(), UINT(kernel.size()));
        ar << LONG(0);
    });
    ScratchFolder::Write(folder / "kernel.txt", "a kernel curve file");
    FileChunk chunk;
    ASSERT_TRUE(chunk.LoadFromFile((folder / "kernel.txt").c_str()));
    const RecordBytes original = StoreRecord([&](CArchive& ar) {
        ar << BYTE(0) << CString("MARK") << LONG(0) << LONG(0);
        chunk.Serialize(ar);
    });
    std::string bytes = ScratchFolder::Read(path);
    const std::string from(ours.begin(), ours.end()), to(original.begin(), original.end());
    const size_t at = bytes.find(from);
    ASSERT_NE(std::string::npos, at);
    ASSERT_EQ(std::string::npos, bytes.find(from, at + 1));
    bytes.replace(at, from.size(), to);
    ScratchFolder::Write(path, bytes);

    host.AnswerMessageBox(IDOK, "Old");
    CTDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path.c_str()));
    EXPECT_EQ(0, host.PendingAnswers()); // the operator was told
    CollectionBlobs& blobs = opened.GetDatabase().GetActiveCollection()->GetBlobs();
    int curves = 0;
    for (unsigned long b = 0; b < blobs.GetSize(); ++b)
        if (auto* curve = dynamic_cast<BSCurve*>(blobs.BKWObArray<Blob>::GetAt(b))) {
            ++curves;
            EXPECT_EQ("Kept", curve->GetName());
        }
    EXPECT_EQ(1, curves);
}

// The curve's own part of the record in each stored form, byte by byte: the version, the tags,
// the kernel format number from version 2 on, our curve record (its length, then its bytes), the
// arrow switch from version 3 on. 100 and 101 are the forms this program wrote before.
struct StoredForm {
    BYTE version;
    bool hasTags;
    bool hasKernelFormat;
    bool hasArrow;
};

RecordBytes CurvePart(const StoredForm& form, const std::string& record, LONG arrow)
{
    Golden bytes;
    bytes.Byte(form.version).String("MARK");
    if (form.hasTags)
        bytes.Int(126).Int(-2);
    if (form.hasKernelFormat)
        bytes.Int(43);
    bytes.Int(LONG(record.size()));
    bytes.Bytes(RecordBytes(record.begin(), record.end()));
    if (form.hasArrow)
        bytes.Int(arrow);
    return bytes;
}

TEST_F(BSCurveGeometry, EveryStoredFormOfTheCurveOpensInAJobAndTheJobReadsOnPastIt)
{
    BSCurve& curve = AddLine({0, 0, 0}, {2, 0, 0}, Shifted(0, 5, 0));
    curve.SetName("Stored");
    curve.curveLabel = "MARK";
    curve.curveTypeCode = 126;
    curve.curveFormCode = -2;
    curve.drawArrow = 1;
    BSCurve& after = AddLine({0, 0, 0}, {1, 0, 0});
    after.SetName("After");
    const std::string record = curve.GetCurve()->WriteRecord();

    // What this program writes is version 3, with kernel format 43.
    const RecordBytes whole = Store(curve);
    const RecordBytes common = StoreRecord([&](CArchive& ar) { curve.BaseCurve::Serialize(ar); });
    const RecordBytes written(whole.begin() + common.size(), whole.end());
    EXPECT_EQ(CurvePart({3, true, true, true}, record, 1), written);

    ScratchFolder folder;
    const std::string path = folder / "forms.dov";
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    const std::string saved = ScratchFolder::Read(path);
    const std::string ours(written.begin(), written.end());
    const size_t at = saved.find(ours);
    ASSERT_NE(std::string::npos, at);

    const StoredForm forms[] = {
        {1, true, false, false},    {2, true, true, false},   {3, true, true, true},
        {100, false, false, false}, {101, true, false, true},
    };
    for (const StoredForm& form : forms) {
        SCOPED_TRACE(int(form.version));
        const RecordBytes part = CurvePart(form, record, 1);
        std::string bytes = saved;
        bytes.replace(at, ours.size(), std::string(part.begin(), part.end()));
        const std::string formPath = folder / "form.dov";
        ScratchFolder::Write(formPath, bytes);

        CTDoc opened;
        ASSERT_TRUE(opened.OnOpenDocument(formPath.c_str()));
        CollectionBlobs& blobs = opened.GetDatabase().GetActiveCollection()->GetBlobs();
        BSCurve* read = nullptr;
        bool readOn = false;
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (auto* found = dynamic_cast<BSCurve*>(blobs.BKWObArray<Blob>::GetAt(b))) {
                if (found->GetName() == "Stored")
                    read = found;
                readOn = readOn || found->GetName() == "After";
            }
        ASSERT_NE(nullptr, read);
        EXPECT_TRUE(readOn);
        EXPECT_TRUE(read->GetLoadProblem().IsEmpty());
        EXPECT_EQ("MARK", read->curveLabel);
        EXPECT_EQ(form.hasTags ? 126 : 0, read->curveTypeCode);
        EXPECT_EQ(form.hasTags ? -2 : 0, read->curveFormCode);
        EXPECT_EQ(form.hasArrow ? 1 : 0, read->drawArrow);
        Vector projected, normal;
        ASSERT_TRUE(read->ProjectPoint(Vector(1, 9, 0), projected, normal));
        EXPECT_LT(projected.Distance(Vector(1, 5, 0)), 1e-9);
    }
}

} // namespace bscurve_geometry_test
