// Curves where picked surfaces meet or a picked plane cuts a surface, curves joined from picks and
// perimeters through picked points, run through their selection bodies and checked by value.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "document/tests/PickedObjectsJob.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Line.h"
#include "objects/Perimeter.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <vector>

namespace CurvesFromPicksTest
{
using platform::UserActions;

class CurvesFromPicks : public PickedObjectsJob
{
protected:
    // A square plane of side 10 about its origin.
    Plane& AddPlane(const char* name, const Vector& origin, const Vector& z)
    {
        return PickedObjectsJob::AddPlane(name, origin, z, 5.0);
    }

    TrimmedSurf& SurfaceOf(Plane& plane)
    {
        EXPECT_TRUE(plane.CreateSurface(plane.GetName(), doc.GetDatabase().GetActiveCollection()));
        return *Last<TrimmedSurf>();
    }

    // Answers the tolerance prompt with the value, or cancels it when null; remembers the offer.
    void AnswerTolerance(const char* value)
    {
        host.AnswerModal<DAskUser>([this, value](DAskUser& box) {
            UserActions::Control(box, olmarek::IDC_ASK_VALUE).GetWindowText(offered);
            if (!value) {
                UserActions::Click(box, IDCANCEL);
                return;
            }
            UserActions::Type(box, olmarek::IDC_ASK_VALUE, value);
            UserActions::Click(box, IDOK);
        });
    }

    CString offered;
};

// Points along the curve at n + 1 even parameter steps.
std::vector<Vector> Samples(const IwBSplineCurve& curve, int n = 16)
{
    double first = 0.0, last = 0.0;
    curve.GetNaturalInterval(first, last);
    std::vector<Vector> points;
    for (int i = 0; i <= n; ++i) {
        const IwVector3d p = curve.EvaluatePoint(first + (last - first) * i / n);
        points.emplace_back(p.x, p.y, p.z);
    }
    return points;
}

TEST_F(CurvesFromPicks, TwoSurfacesMeetInOneCurveNamedBSpline)
{
    // z = 0 over [-5, 5]^2 and x = 2 over y, z in [-5, 5]: they meet along x = 2, z = 0, |y| <= 5.
    TrimmedSurf& floor = SurfaceOf(AddPlane("Floor", {0, 0, 0}, {0, 0, 1}));
    TrimmedSurf& wall = SurfaceOf(AddPlane("Wall", {2, 0, 0}, {1, 0, 0}));
    AnswerTolerance("0.001");
    ASSERT_TRUE(Run("CTDoc::OnConstructBSplineIntersectSurfaces", SelectionMode::ConstructBSplineIntersectSurfaces,
                    {&floor, &wall}));
    EXPECT_NEAR(std::atof(offered), 0.0001 * doc.InchesToUnitsFactor(), 1e-12);
    const std::vector<BSCurve*> curves = All<BSCurve>();
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0]->GetName(), "B-Spline");
    const std::vector<Vector> points = Samples(*curves[0]->GetCurve());
    for (const Vector& p : points) {
        EXPECT_NEAR(p.x, 2.0, 1e-3);
        EXPECT_NEAR(p.z, 0.0, 1e-3);
    }
    EXPECT_NEAR(std::fabs(points.front().y - points.back().y), 10.0, 1e-3);
}

TEST_F(CurvesFromPicks, CurvesAreNumberedAcrossTheFacesOfTheSurfaceCutFaceByFace)
{
    // Floors at z = -2 and z = 2; walls: a short one at x = 3 (z from 1 to 5) meeting only the upper
    // floor, then a tall one at x = 0 meeting both. Both have two faces, so the second pick, the walls,
    // is cut face by face: the short wall's single curve takes the base name, the tall wall's two the
    // running numbers 1 and 2.
    auto combine = [&](const char* name, std::initializer_list<TrimmedSurf*> parts) -> TrimmedSurf& {
        auto model = std::make_unique<IwBrep>();
        for (TrimmedSurf* part : parts)
            EXPECT_EQ(model->CopyFaces(*part->GetBrep(), {0}), IW_SUCCESS);
        auto* surface = new TrimmedSurf;
        surface->SetName(name);
        surface->SetBrep(model.release());
        Objects().Add(surface);
        surface->UpdateGeometry();
        surface->AssignFaceIds();
        return *surface;
    };
    TrimmedSurf& floors = combine("Floors", {&SurfaceOf(AddPlane("Low", {0, 0, -2}, {0, 0, 1})),
                                             &SurfaceOf(AddPlane("High", {0, 0, 2}, {0, 0, 1}))});
    TrimmedSurf& shortWall = SurfaceOf(PickedObjectsJob::AddPlane("Short", {3, 0, 3}, {1, 0, 0}, 2.0));
    TrimmedSurf& walls = combine("Walls", {&shortWall, &SurfaceOf(AddPlane("Tall", {0, 0, 0}, {1, 0, 0}))});
    const size_t before = All<BSCurve>().size();
    AnswerTolerance("0.001");
    ASSERT_TRUE(Run("CTDoc::OnConstructBSplineIntersectSurfaces", SelectionMode::ConstructBSplineIntersectSurfaces,
                    {&floors, &walls}));
    const std::vector<BSCurve*> curves = All<BSCurve>();
    ASSERT_EQ(curves.size(), before + 3);
    struct Expected {
        const char* name;
        double x, z;
    };
    const Expected expected[] = {{"B-Spline", 3, 2}, {"B-Spline1", 0, -2}, {"B-Spline2", 0, 2}};
    std::vector<bool> met(3, false);
    for (size_t i = before; i < curves.size(); ++i) {
        const Vector middle = Samples(*curves[i]->GetCurve(), 2)[1];
        for (size_t k = 0; k < 3; ++k)
            if (std::fabs(middle.x - expected[k].x) < 1e-3 && std::fabs(middle.z - expected[k].z) < 1e-3) {
                EXPECT_EQ(curves[i]->GetName(), expected[k].name);
                met[k] = true;
            }
    }
    EXPECT_EQ(met, std::vector<bool>(3, true));
}

TEST_F(CurvesFromPicks, APlaneCutsATubeInACircleOfItsRadius)
{
    Cylinder& cylinder = Add<Cylinder>("Bore", {1, 2, 0}, {0, 0, 1});
    cylinder.m_diameter = 10.0;
    cylinder.m_length = 50.0;
    BlobRef tube;
    ASSERT_TRUE(doc.CreateTubeSurface("Tube", doc.GetDatabase().GetActiveCollection(), cylinder, true, false, tube));
    auto* surface = dynamic_cast<TrimmedSurf*>(doc.GetDatabase().GetBlob(tube));
    ASSERT_NE(surface, nullptr);
    Plane& cut = AddPlane("Cut", {0, 0, 20}, {0, 0, 1});
    AnswerTolerance("0.001");
    ASSERT_TRUE(Run("CTDoc::OnConstructBSplineIntersectPlaneAndSurface",
                    SelectionMode::ConstructBSplineIntersectPlaneAndSurface, {&cut, surface}));
    const std::vector<BSCurve*> curves = All<BSCurve>();
    ASSERT_FALSE(curves.empty());
    for (BSCurve* curve : curves) {
        EXPECT_EQ(curve->GetName().Left(8), "B-Spline");
        for (const Vector& p : Samples(*curve->GetCurve())) {
            EXPECT_NEAR(p.z, 20.0, 1e-3);
            EXPECT_NEAR(std::hypot(p.x - 1.0, p.y - 2.0), 5.0, 1e-3);
        }
    }
}

TEST_F(CurvesFromPicks, CancellingTheTolerancePromptCutsNothing)
{
    TrimmedSurf& floor = SurfaceOf(AddPlane("Floor", {0, 0, 0}, {0, 0, 1}));
    TrimmedSurf& wall = SurfaceOf(AddPlane("Wall", {2, 0, 0}, {1, 0, 0}));
    Plane& cut = AddPlane("Cut", {0, 0, 1}, {0, 0, 1});
    AnswerTolerance(nullptr);
    ASSERT_TRUE(Run("CTDoc::OnConstructBSplineIntersectSurfaces", SelectionMode::ConstructBSplineIntersectSurfaces,
                    {&floor, &wall}));
    AnswerTolerance(nullptr);
    ASSERT_TRUE(Run("CTDoc::OnConstructBSplineIntersectPlaneAndSurface",
                    SelectionMode::ConstructBSplineIntersectPlaneAndSurface, {&cut, &wall}));
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_TRUE(All<BSCurve>().empty());
}

TEST_F(CurvesFromPicks, ASurfaceGivesOneCurveAlongEachEdgeOnItsPlacement)
{
    // The 10 x 10 square about the origin, placed 5 up: its four sides at z = 5.
    TrimmedSurf& square = SurfaceOf(AddPlane("S", {0, 0, 0}, {0, 0, 1}));
    Transform placement;
    placement.Set(Vector(0, 0, 5), Vector(0, 0, 1));
    square.SetTransform(placement);
    ASSERT_TRUE(Run("CTDoc::OnConstructBSplineFromSurface", SelectionMode::ConstructBSplineFromSurface, {&square}));
    const std::vector<BSCurve*> curves = All<BSCurve>();
    ASSERT_EQ(curves.size(), 4u);
    double length = 0.0;
    for (size_t i = 0; i < curves.size(); ++i) {
        CString name;
        name.Format("SCurve%d", int(i));
        EXPECT_EQ(curves[i]->GetName(), name);
        EXPECT_EQ(curves[i]->curveLabel, "From Surf");
        std::unique_ptr<IwBSplineCurve> world;
        curves[i]->GetPlacedKernelCurve(world);
        ASSERT_NE(world, nullptr);
        const std::vector<Vector> points = Samples(*world);
        for (const Vector& p : points) {
            EXPECT_NEAR(p.z, 5.0, 1e-9);
            EXPECT_NEAR(std::fmax(std::fabs(p.x), std::fabs(p.y)), 5.0, 1e-9);
        }
        length += points.front().Distance(points.back());
    }
    EXPECT_NEAR(length, 40.0, 1e-9);
}

TEST_F(CurvesFromPicks, PickedCurvesJoinAcrossTheirGapIntoOneAndAreHidden)
{
    // Picked in reverse order, once twice: joined from 0 to 9 with a bridge across 2..7.
    BSCurve& a = AddSegment("A", {0, 0, 0}, {2, 0, 0});
    BSCurve& b = AddSegment("B", {7, 0, 0}, {9, 0, 0});
    Line& line = Add<Line>("L", {0, 4, 0}, {1, 0, 0});
    ASSERT_TRUE(Run("CTDoc::OnConstructBSplineFromACollectionOfBSplines",
                    SelectionMode::ConstructBSplineFromACollectionOfBSplines, {&b, &a, &b, &line}));
    BSCurve* merged = Last<BSCurve>();
    ASSERT_NE(merged, nullptr);
    ASSERT_NE(merged, &b);
    EXPECT_EQ(merged->GetName(), "Merged B-Spline");
    const std::vector<Vector> points = Samples(*merged->GetCurve(), 64);
    EXPECT_NEAR(std::fabs(points.front().x - points.back().x), 9.0, 1e-6);
    EXPECT_NEAR(std::fmin(points.front().x, points.back().x), 0.0, 1e-6);
    for (const Vector& p : points) {
        EXPECT_NEAR(p.y, 0.0, 1e-6);
        EXPECT_NEAR(p.z, 0.0, 1e-6);
    }
    EXPECT_FALSE(a.IsVisible());
    EXPECT_FALSE(b.IsVisible());
    EXPECT_TRUE(line.IsVisible());
    // The joined curve runs by its arc length: over [0, 9], its parameter the distance from its start.
    double first = 0.0, last = 0.0;
    merged->GetCurve()->GetNaturalInterval(first, last);
    EXPECT_NEAR(first, 0.0, 1e-9);
    EXPECT_NEAR(last, 9.0, 1e-6);
    const IwVector3d start = merged->GetCurve()->EvaluatePoint(0.0);
    for (double s : {1.0, 3.5, 8.0})
        EXPECT_NEAR((merged->GetCurve()->EvaluatePoint(s) - start).Length(), s, 1e-5) << s;

    // A second join of the same curves takes a name of its own.
    ASSERT_TRUE(Run("CTDoc::OnConstructBSplineFromACollectionOfBSplines",
                    SelectionMode::ConstructBSplineFromACollectionOfBSplines, {&a, &b}));
    ASSERT_EQ(All<BSCurve>().size(), 4u);
    EXPECT_NE(Last<BSCurve>()->GetName(), "Merged B-Spline");
}

TEST_F(CurvesFromPicks, OnePickedCurveIsMergedIntoACopyByArcLength)
{
    BSCurve& only = AddSegment("Only", {1, 1, 0}, {1, 5, 0});
    ASSERT_TRUE(Run("CTDoc::OnConstructBSplineFromACollectionOfBSplines",
                    SelectionMode::ConstructBSplineFromACollectionOfBSplines, {&only}));
    ASSERT_EQ(All<BSCurve>().size(), 2u);
    BSCurve* merged = Last<BSCurve>();
    ASSERT_NE(merged, &only);
    EXPECT_EQ(merged->GetName(), "Merged B-Spline");
    double first = 0.0, last = 0.0;
    merged->GetCurve()->GetNaturalInterval(first, last);
    EXPECT_NEAR(last - first, 4.0, 1e-6);
    for (const Vector& p : Samples(*merged->GetCurve(), 16)) {
        EXPECT_NEAR(p.x, 1.0, 1e-9);
        EXPECT_NEAR(p.z, 0.0, 1e-9);
    }
    EXPECT_FALSE(only.IsVisible());
}

TEST_F(CurvesFromPicks, APerimeterRunsClosedThroughThePickedPointsInPickOrder)
{
    auto* group = new Container;
    group->SetName("G");
    Objects().Add(group);
    const std::vector<Vector> positions = {{0, 0, 0}, {4, 0, 0}, {4, 3, 1}, {0, 3, 0}};
    for (size_t i = 0; i < positions.size(); ++i) {
        CString name;
        name.Format("P%d", int(i));
        group->AddTarget(positions[i], name, 0.0);
    }
    doc.m_pSelection->Clear();
    for (int i : {2, 0, 3, 1})
        doc.m_pSelection->pointPicks.Add(TargetRef(group->GetRef(), TargetIndex(i)));
    SelectionBodyCall call(doc, view, SelectionMode::ConstructPerimeter);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructPerimeter", call));
    Perimeter* perimeter = Last<Perimeter>();
    ASSERT_NE(perimeter, nullptr);
    EXPECT_TRUE(perimeter->IsClosed());
    ASSERT_EQ(perimeter->GetPoints().GetSize(), 4);
    int k = 0;
    for (int i : {2, 0, 3, 1})
        EXPECT_LT(perimeter->GetPoints().GetAt(k++).Distance(positions[size_t(i)]), 1e-12);

    // One point is refused with the message, and nothing is made.
    doc.m_pSelection->Clear();
    doc.m_pSelection->pointPicks.Add(TargetRef(group->GetRef(), TargetIndex(0)));
    host.AnswerMessageBox(IDOK, "You must have at least 2 points to define a perimeter.");
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructPerimeter", call));
    EXPECT_EQ(All<Perimeter>().size(), 1u);
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(CurvesFromPicks, AJoinIntoANamedCollectionTakesANameUniqueInTheActiveOne)
{
    // "Other" already holds a "Merged B-Spline"; the active collection does not, so the name stays.
    CollectionArray& job = doc.GetDatabase();
    Collection& other = *job.GetCollection(job.FindOrCreateCollection("Other"));
    auto* earlier = new BSCurve;
    earlier->SetName("Merged B-Spline");
    earlier->SetCurve(IwBSplineCurve::CreateLineSegment({0, 5, 0}, {1, 5, 0}).release());
    other.GetBlobs().Add(earlier);
    BSCurve& a = AddSegment("A", {0, 0, 0}, {2, 0, 0});
    BSCurve& b = AddSegment("B", {2, 0, 0}, {4, 0, 0});
    BKWObArray<BlobRef> picked;
    picked.Add(a.GetRef());
    picked.Add(b.GetRef());
    ASSERT_TRUE(doc.MergeBSplines(picked, "Other", "", false));
    ASSERT_EQ(other.GetBlobs().GetSize(), 2u);
    const Blob* merged = other.GetBlobs().GetAt(BlobIndex(1));
    ASSERT_NE(dynamic_cast<const BSCurve*>(merged), nullptr);
    EXPECT_EQ(merged->GetName(), "Merged B-Spline");
    EXPECT_FALSE(a.IsVisible());
    EXPECT_FALSE(b.IsVisible());
}

TEST_F(CurvesFromPicks, ACurveThatCannotBeTakenByItsLengthIsNotMadeAndTheMergeFails)
{
    // Every control point in one place: the joined curve has no length to be parametrised by.
    std::unique_ptr<IwBSplineCurve> still;
    const IwVector3d at(1, 2, 3);
    ASSERT_EQ(IwBSplineCurve::CreateCanonical(3, 3, {at, at, at, at}, {4, 4}, {0.0, 1.0}, {}, 0.0, 1.0, still),
              IW_SUCCESS);
    auto* point = new BSCurve;
    point->SetName("Still");
    point->SetCurve(still.release());
    doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(point);
    const std::size_t curves = All<BSCurve>().size();
    BKWObArray<BlobRef> picked;
    picked.Add(point->GetRef());
    const ObjectColor before = doc.m_pWorkingColor->GetWorkingColor();
    EXPECT_FALSE(doc.MergeBSplines(picked, "", "", false));
    EXPECT_EQ(All<BSCurve>().size(), curves);
    EXPECT_TRUE(point->IsVisible());
    // The curve that was not made had taken its working colour.
    EXPECT_FALSE(doc.m_pWorkingColor->GetWorkingColor() == before);
}

} // namespace CurvesFromPicksTest
