// The cylinder feature's engine builds: the method the automatic choice takes by the number of
// points, the actual cylinders built from a centre, a fitted line or a fitted circle across the
// axis, the full fit's probe normals, the axis sense, the surface reference and the comparison
// points of the datum alignment.
#include "gdt/GDTFeatureCylinder.h"
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "gdt/GDTEvaluationCounter.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/PointMotionTracker.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "olmarek/Transform.h"
#include "platform/ui/CCommandLineInfo.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

// Builds engine cylinders from a handful of computed probe points and compares them with
// positions, axes and radii worked out by hand. The tests share one nominal hole in a current
// document: they set its evaluation method, hand points and an optional movement to the build,
// then read the engine cylinder that comes back. Engine features stay in a pool shared by the
// whole feature base, so a test that builds again empties the pool first, after its last use of
// the earlier result. Messages come back in two lists, the caller's and the hole's own, and the
// tests look at both.
class CylinderBuild : public ::testing::Test
{
protected:
    // A fatal assertion here makes GoogleTest skip the test body, so no test runs on a document
    // that failed to open. TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 2; // millimetres, the engine's own unit
        SetCurrentDoc(&doc);
        // The number ends up in the names of the debug objects: 5 gives "GDTDebug-Iter5-..." in
        // the last test of this fixture.
        GDTEvaluationCounter = 5;
        GDTEvaluationMark = 0;
        // Axis point at the origin, axis (0, 0, 2), radius 5, length 10. The axis has length 2, so
        // a result with a unit axis shows that the build normalises it.
        hole.SetCylinder(Vector(0, 0, 0), Vector(0, 0, 2), 5.0, 10.0);
        hole.SetPinNestCompensation(0);
    }
    // Empties the pool also when a fatal assertion left a test before its own clearing, so the
    // next test doesn't meet this one's features.
    void TearDown() override
    {
        GDTFeatureBase::ClearFeaturePool();
        SetCurrentDoc(nullptr);
    }

    // n points around a circle of the radius about (cx, cy), at the heights given in turn.
    static void Ring(BKWObArray<PointBucketPoint>& points, int n, double cx, double cy, double radius,
                     std::initializer_list<double> heights = {0.0})
    {
        for (int i = 0; i < n; ++i) {
            const double a = 2 * std::numbers::pi * i / n;
            // The heights repeat in turn by index: with {0, -3, -6}, points 0, 3, 6 lie at 0 and
            // points 1, 4, 7 at -3. The list must hold at least one height, or the remainder
            // divides by zero.
            const double z = heights.begin()[i % heights.size()];
            CString name;
            name.Format("P%d", i);
            points.Add(
                new PointBucketPoint(name, Vector(cx + radius * std::cos(a), cy + radius * std::sin(a), z), 0.0, 0.0));
        }
    }

    // Runs the hole's build with the fixture's tracker and message list. The null result covers
    // two cases, no feature built and a feature of another type, because the dynamic_cast turns
    // both into null. Callers don't delete the result; they read it before the pool is cleared.
    GDTAnalysis::CGDTCylinder* Build(const BKWObArray<PointBucketPoint>& points, const Transform& move = Transform())
    {
        return dynamic_cast<GDTAnalysis::CGDTCylinder*>(
            hole.BuildEngineFeature(points, move, tracker, messages, 0, true));
    }

    static Vector Point(const GDTAnalysis::CPoint& p) { return Vector(p.GetX(), p.GetY(), p.GetZ()); }
    static Vector Direction(const GDTAnalysis::CVector& v) { return Vector(v.GetX(), v.GetY(), v.GetZ()); }

    CTDoc doc;
    GDTFeatureCylinder hole;
    PointMotionTracker tracker;
    CStringArray messages;
    GDTAnalysis::CEngineContext context;
    // Declared after the context it refers to: members are constructed in this order and destroyed
    // in reverse, so the scope ends while the context still exists.
    GDTAnalysis::CEngineContext::Scope scope{context};
};

// The cases sit on the borders of the choice: 1, 2, 3 to 9, and from 10 points on. The last one
// stores the full fit for a single point and expects that method to be kept, with no "(Auto)" in
// the note.
TEST_F(CylinderBuild, TheAutomaticChoiceGoesByTheNumberOfPoints)
{
    struct Case {
        int points, stored;
        const char* note;
    } cases[] = {
        {1, GDTFeatureCylinder::Automatic, "Eval: Trans-Axis Center Pos. Meas. (Auto)"},
        {2, GDTFeatureCylinder::Automatic, "Eval: Center and Surface Axis Meas. (Auto)"},
        {3, GDTFeatureCylinder::Automatic, "Eval: Center & Diam at Nominal Direction (Auto)"},
        {9, GDTFeatureCylinder::Automatic, "Eval: Center & Diam at Nominal Direction (Auto)"},
        {10, GDTFeatureCylinder::Automatic, "Eval: Full Cylinder Eval (Auto)"},
        {1, GDTFeatureCylinder::FullCylinder, "Eval: Full Cylinder Eval"},
    };
    for (const Case& c : cases) {
        hole.SetEvaluationMethod(c.stored);
        BKWObArray<PointBucketPoint> points;
        // Two points of a ring would lie opposite each other, (5, 0, 0) and (-5, 0, -3), and their
        // line would run nearly across the hole. These two stand one above the other, so their
        // line is parallel to the axis.
        if (c.points == 2) {
            points.Add(new PointBucketPoint("A", Vector(0.5, 0, -1), 0.0, 0.0));
            points.Add(new PointBucketPoint("B", Vector(0.5, 0, -6), 0.0, 0.0));
        } else {
            Ring(points, c.points, 0, 0, 5.0, {0.0, -3.0, -6.0});
        }
        messages.RemoveAll();
        EXPECT_NE(Build(points), nullptr) << c.points << " " << c.note;
        ASSERT_GE(hole.GetMessages().GetSize(), 1) << c.note;
        // Index 0 is right on later turns as well because the hole's own list starts afresh with a
        // build; a growing list would still show the first case's note here.
        EXPECT_EQ(hole.GetMessages()[0], CString(c.note));
        GDTFeatureBase::ClearFeaturePool();
    }
}

TEST_F(CylinderBuild, OnePointAtTheCentreGivesTheNominalAxisThroughIt)
{
    BKWObArray<PointBucketPoint> points;
    points.Add(new PointBucketPoint("C", Vector(0.2, -0.1, -4), 0.0, 0.0));
    Transform move;
    move.SetTranslation(Vector(1, 2, 3));
    GDTAnalysis::CGDTCylinder* engine = Build(points, move);
    ASSERT_NE(engine, nullptr);
    const GDTAnalysis::CCylinder actual = engine->GetActualCylinder();
    const Vector at = Point(actual.GetAxisPoint());
    // The measured centre is moved first: (0.2, -0.1, -4) + (1, 2, 3) = (1.2, 1.9, -1). The point
    // itself becomes the axis point, without being slid to the nominal one.
    EXPECT_NEAR(at.Distance(Vector(1.2, 1.9, -1)), 0.0, 1e-12);
    EXPECT_NEAR(Direction(actual.GetAxis()).Distance(Vector(0, 0, 1)), 0.0, 1e-12);
    // One point says nothing about size, so the radius is the nominal 5.
    EXPECT_DOUBLE_EQ(actual.GetRadius(), 5.0);
    EXPECT_TRUE(engine->GetProbePoints().empty()) << "a built actual is not fitted from probe points";
}

TEST_F(CylinderBuild, TwoPointsGiveTheAxisOfTheLineThroughThem)
{
    hole.SetEvaluationMethod(GDTFeatureCylinder::CentreAndAxis);
    BKWObArray<PointBucketPoint> points;
    // Measured along a slightly tilted bore, deepest point first so that the line runs against
    // the nominal axis; and a half turn about X turns the measurement upside down as well.
    points.Add(new PointBucketPoint("A", Vector(0.5, 0.1, -8), 0.0, 0.0));
    points.Add(new PointBucketPoint("B", Vector(0.3, 0.1, -1), 0.0, 0.0));
    Transform flip;
    flip.SetTranslationRotation(Vector(), Vector(180, 0, 0));
    // B minus A is (-0.2, 0, 7) unmoved and (-0.2, 0, -7) after the half turn. The two runs thus
    // give the line both senses relative to the nominal axis, and the result has to point the
    // nominal way in both.
    for (const Transform& move : {Transform(), flip}) {
        GDTAnalysis::CGDTCylinder* engine = Build(points, move);
        ASSERT_NE(engine, nullptr);
        const GDTAnalysis::CCylinder actual = engine->GetActualCylinder();
        const Vector d = Direction(actual.GetAxis());
        EXPECT_GT(d.z, 0.99) << "the actual axis points the nominal way";
        const Vector expected = move.MultiplyRot(Vector(-0.2, 0, 7));
        // The sense was checked above, so the absolute value compares the direction alone.
        // Dividing by the length is enough because d is a unit vector.
        EXPECT_NEAR(std::fabs(d.Dot(expected) / expected.Length()), 1.0, 1e-9);
        // The axis runs through both moved points.
        const Vector at = Point(actual.GetAxisPoint());
        for (unsigned long i = 0; i < 2; ++i) {
            // The next line takes away the part of this offset that runs along the axis; what
            // remains is the point's distance from the axis, which must be zero.
            const Vector off = move * points[i].m_position - at;
            EXPECT_NEAR((off - d * off.Dot(d)).Length(), 0.0, 1e-9) << i;
        }
        EXPECT_DOUBLE_EQ(actual.GetRadius(), 5.0);
        GDTFeatureBase::ClearFeaturePool();
    }
}

TEST_F(CylinderBuild, PointsAtSeveralHeightsAreFittedAsACircleAcrossTheAxis)
{
    hole.SetEvaluationMethod(GDTFeatureCylinder::CentreAndDiameter);
    BKWObArray<PointBucketPoint> points;
    // Six points on a circle of radius 5.1 about (0.3, -0.2), two at each of three heights. The
    // heights must not affect the fit, which sees the points projected along the axis.
    Ring(points, 6, 0.3, -0.2, 5.1, {-1.0, -4.0, -7.5});
    GDTAnalysis::CGDTCylinder* engine = Build(points);
    ASSERT_NE(engine, nullptr);
    const GDTAnalysis::CCylinder actual = engine->GetActualCylinder();
    EXPECT_NEAR(actual.GetRadius(), 5.1, 1e-6) << "the fitted radius replaces the nominal one";
    // The fitted centre is placed at z = 0, the height of the nominal axis point, and not at a
    // mean of the measured heights.
    EXPECT_NEAR(Point(actual.GetAxisPoint()).Distance(Vector(0.3, -0.2, 0)), 0.0, 1e-6)
        << "on the plane across the axis at the axis point";
    EXPECT_NEAR(Direction(actual.GetAxis()).z, 1.0, 1e-12);
}

// The probe's offset lies inside the circle of a hole and outside that of a pin.
TEST_F(CylinderBuild, TheCircleFitTakesTheProbeOffsetsOnTheMaterialSide)
{
    hole.SetEvaluationMethod(GDTFeatureCylinder::CentreAndDiameter);
    // Both cases must end at radius 5: probe centres at 4.5 plus the offset 0.5 for the hole, 5.5
    // minus 0.5 for the pin. An offset taken on the wrong side would give 4 or 6.
    for (const auto& [isHole, centres] : {std::pair{1, 4.5}, std::pair{0, 5.5}}) {
        hole.SetHole(isHole);
        BKWObArray<PointBucketPoint> points;
        Ring(points, 8, 1.0, 2.0, centres, {0.0, 3.0});
        // Ring creates its points with zero offsets, so the offset is set afterwards.
        for (unsigned long i = 0; i < points.GetSize(); ++i)
            points[i].m_offset1 = 0.5;
        GDTAnalysis::CGDTCylinder* engine = Build(points);
        ASSERT_NE(engine, nullptr) << isHole;
        EXPECT_NEAR(engine->GetActualCylinder().GetRadius(), 5.0, 1e-6) << "probe centres at " << centres;
        EXPECT_NEAR(Point(engine->GetActualCylinder().GetAxisPoint()).Distance(Vector(1, 2, 0)), 0.0, 1e-6);
        GDTFeatureBase::ClearFeaturePool();
    }
}

TEST_F(CylinderBuild, ACircleFitThatFindsNoCircleBuildsNothing)
{
    hole.SetEvaluationMethod(GDTFeatureCylinder::CentreAndDiameter);
    BKWObArray<PointBucketPoint> points;
    // Without their heights the points are (0, 0), (1, 0), (2, 0) and (3, 0). They lie on one
    // line, and no circle passes through them.
    for (int i = 0; i < 4; ++i)
        points.Add(new PointBucketPoint("L", Vector(i, 0, -i), 0.0, 0.0)); // one line across the axis
    EXPECT_EQ(Build(points), nullptr);
    ASSERT_EQ(messages.GetSize(), 1);
    // The prefix is 36 characters long with its trailing space; the reason that follows it is left
    // open.
    EXPECT_EQ(CString(messages[0]).Left(36), CString("Center & Diam at Nominal Direction: "));
    EXPECT_FALSE(hole.IsPooled()) << "nothing half built stays in the pool";
}

TEST_F(CylinderBuild, ProbeNormalsPointToTheAxisOfAHoleUnlessMeasuredIndirectly)
{
    hole.SetEvaluationMethod(GDTFeatureCylinder::FullCylinder);
    BKWObArray<PointBucketPoint> points;
    Ring(points, 8, 0, 0, 5.0, {-2.0, -6.0});
    for (int indirectly : {0, 1}) {
        hole.SetMeasuredIndirectly(indirectly);
        GDTAnalysis::CGDTCylinder* engine = Build(points);
        ASSERT_NE(engine, nullptr);
        const auto probes = engine->GetProbePoints();
        // The full fit hands all eight points to the engine, whereas a built actual carries no
        // probe points.
        ASSERT_EQ(probes.size(), 8u);
        for (const auto& probe : probes) {
            const Vector at = Point(probe.GetNominalPoint());
            // The points lie on radius 5 about the Z axis, so dividing by 5 makes this a unit
            // vector. The dot product is then -1 for a normal towards the axis and 1 for one
            // pointing away.
            const Vector outwards = Vector(at.x, at.y, 0) / 5.0;
            EXPECT_NEAR(Direction(probe.GetNominalNormal()).Dot(outwards), indirectly ? 1.0 : -1.0, 1e-9);
        }
        GDTFeatureBase::ClearFeaturePool();
    }
}

TEST_F(CylinderBuild, TheSurfaceReferencePlacesAndTurnsTheActualAxis)
{
    GDTFeaturePlane face;
    const Vector tilted = Vector(0.1, 0, -1) / Vector(0.1, 0, -1).Length(); // against the nominal axis
    face.SetPlane(Vector(0, 0, 2), tilted);
    BKWObArray<PointBucketPoint> points;
    points.Add(new PointBucketPoint("C", Vector(0.5, 0, -4), 0.0, 0.0));

    // The two flags choose what the face supplies: the first its normal as the axis direction, the
    // second its position along the axis. The expected messages below name the parts in use.
    hole.SetSurfaceReference(&face, 0, 1);
    GDTAnalysis::CGDTCylinder* engine = Build(points);
    ASSERT_NE(engine, nullptr);
    const Vector at = Point(engine->GetActualCylinder().GetAxisPoint());
    // With the axis left nominal, the centre slides along Z until it meets the face. At x = 0.5
    // the plane equation 0.1 * 0.5 - (z - 2) = 0 gives z = 2.05.
    EXPECT_NEAR((at - Vector(0, 0, 2)).Dot(tilted), 0.0, 1e-12) << "on the reference plane";
    EXPECT_NEAR(at.x, 0.5, 1e-12);
    // Entry 0 is the note on the evaluation method, so the reference's note comes second.
    EXPECT_EQ(hole.GetMessages()[1], CString("Surf Meas used for ZAxisPos"));
    GDTFeatureBase::ClearFeaturePool();

    hole.SetSurfaceReference(&face, 1, 1);
    engine = Build(points);
    ASSERT_NE(engine, nullptr);
    EXPECT_NEAR(Direction(engine->GetActualCylinder().GetAxis()).Distance(-tilted), 0.0, 1e-12)
        << "the plane's normal, reversed to the nominal sense";
    EXPECT_EQ(hole.GetMessages()[1], CString("Surf Meas used for Normal,ZAxisPos"));
}

TEST_F(CylinderBuild, ComparisonPointsLieOnThreeRingsOfTheBuiltActual)
{
    BKWObArray<PointBucketPoint> points;
    Ring(points, 4, 0.4, 0, 5.2);
    for (int method : {GDTFeatureCylinder::TransAxisCentre, GDTFeatureCylinder::CentreAndDiameter}) {
        hole.SetEvaluationMethod(method);
        hole.SetMakeComparisonPoints(0);
        GDTAnalysis::CGDTCylinder* engine = Build(points);
        ASSERT_NE(engine, nullptr);
        EXPECT_TRUE(engine->GetComparisonPoints().empty()) << "only on the datum alignment's copies";
        GDTFeatureBase::ClearFeaturePool();

        hole.SetMakeComparisonPoints(1);
        engine = Build(points);
        ASSERT_NE(engine, nullptr);
        const GDTAnalysis::CCylinder actual = engine->GetActualCylinder();
        const Vector axisPoint = Point(actual.GetAxisPoint()), axis = Direction(actual.GetAxis());
        const auto comparison = engine->GetComparisonPoints();
        // Three rings of four points.
        ASSERT_EQ(comparison.size(), 12u) << method;
        for (size_t k = 0; k < comparison.size(); ++k) {
            const Vector q = Point(comparison[k].GetPoint1()) - axisPoint;
            // The integer division k / 4 gives the ring: points 0 to 3 at the axis point, 4 to 7
            // one unit along the axis, 8 to 11 two units. A floating division would expect a
            // different height for each point.
            EXPECT_NEAR(q.Dot(axis), double(k / 4), 1e-9) << "ring " << k / 4;
            EXPECT_NEAR((q - axis * q.Dot(axis)).Length(), actual.GetRadius(), 1e-9);
            // The counterpart lies on the nominal hole, its normal towards the axis.
            const Vector n = Point(comparison[k].GetPoint2());
            // The nominal axis is the Z axis through the origin, so leaving out z gives the radial
            // distance. It is checked against the nominal 5, while the first point was checked
            // against the actual's own radius.
            EXPECT_NEAR(Vector(n.x, n.y, 0).Length(), 5.0, 1e-9);
            EXPECT_NEAR(Direction(comparison[k].GetNormal2()).Dot(Vector(n.x, n.y, 0) / 5.0), -1.0, 1e-9);
        }
        GDTFeatureBase::ClearFeaturePool();
    }
}

TEST_F(CylinderBuild, UnderGDTDEBUGTheBuildLeavesItsNominalAndActualInTheJob)
{
    ScratchFolder home{true};
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    BKWObArray<PointBucketPoint> points;
    points.Add(new PointBucketPoint("C", Vector(0.5, 0, -4), 0.0, 0.0));
    hole.GetFaceIds().Add(17);
    // Read after the face id is added, because the identifier is made from the face ids and
    // becomes part of the debug names.
    const CString id = hole.GetIdentifier();
    BlobIndex found;
    ASSERT_NE(Build(points), nullptr);
    EXPECT_FALSE(blobs.FindByName("GDTDebug-Iter5-Nominal-" + id, found)) << "nothing without the developer option";
    GDTFeatureBase::ClearFeaturePool();

    // The arguments must be in place when ReadDevOptions runs. They are emptied right after it, so
    // that later tests in the same process don't find the option on the command line.
    platform::SetCommandLineArguments({"/DEV:GDTDEBUG"});
    CTApp app;
    MainWindowOnDocument shown(app, doc);
    app.ReadDevOptions();
    platform::SetCommandLineArguments({});
    ASSERT_NE(Build(points), nullptr);
    EXPECT_TRUE(blobs.FindByName("GDTDebug-Iter5-Nominal-" + id, found, RUNTIME_CLASS(Frame)));
    // Fatal on failure, since the index found here is used to fetch the object in the next
    // statement.
    ASSERT_TRUE(blobs.FindByName("GDTDebug-Iter5-Actuals-" + id + "-EvalCenter", found, RUNTIME_CLASS(Cylinder)));
    const auto* actual = dynamic_cast<Cylinder*>(blobs.GetAt(found));
    EXPECT_NEAR(actual->GetTransform().GetTranslation().Distance(Vector(0.5, 0, -4)), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(actual->m_diameter, 10.0);
    EXPECT_EQ(actual->m_normalsInward, 1);

    hole.SetName("Bore");
    hole.CreateDebugObjects("GDTDebug-Iter5-Check-Pos");
    ASSERT_TRUE(blobs.FindByName("GDTDebug-Iter5-Check-Pos-Cylinder-Bore", found, RUNTIME_CLASS(Line)));
    Vector begin, end;
    dynamic_cast<Line*>(blobs.GetAt(found))->GetEndPoints(begin, end);
    // From the origin, 10 times the unit axis ends at (0, 0, 10). Using the stored axis (0, 0, 2)
    // as it is would end at (0, 0, 20).
    EXPECT_NEAR(end.Distance(Vector(0, 0, 10)), 0.0, 1e-12) << "the nominal length along the unit axis";
    EXPECT_NEAR(hole.GetDirection().Length(), 1.0, 1e-15) << "the axis is made unit on the way";
}

} // namespace
