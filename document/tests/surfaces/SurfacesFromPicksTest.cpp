// Surfaces made from picked planes, cylinders, curves and mixed objects, run through their selection
// bodies and checked by where the surfaces' closest points lie.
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
#include "objects/CadFace.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "plans/values/MPNames.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace SurfacesFromPicksTest
{
using platform::UserActions;

// Fixture for the tests in this file. Most of them run a selection body by its name string and
// then probe the result with ProjectPoint, which gives the closest point on the surface and the
// normal there. A true return from Run says that the body ran, not that it made a surface, so the
// tests count the surfaces as well.
class SurfacesFromPicks : public PickedObjectsJob
{
protected:
    // Gathers the list afresh on each call, so it has to be called again after a body has run. A
    // surface put in another collection is not in it, and the tests take back() as the newest one.
    std::vector<TrimmedSurf*> Surfaces() { return All<TrimmedSurf>(); }
};

// Compares the distance between the two points, so one tolerance covers all three axes together.
void ExpectNear(const Vector& actual, const Vector& expected, double tolerance)
{
    EXPECT_NEAR(actual.Distance(expected), 0.0, tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(SurfacesFromPicks, APlaneBecomesASurfaceUnderItsNameOverItsOutline)
{
    Plane& plane = AddPlane("Datum", {1, 2, 3}, {0, 0, 1}, 4.0);
    ASSERT_TRUE(Run("CTDoc::OnConstructSurfaceFromPlane", SelectionMode::ConstructSurfaceFromPlane, {&plane}));
    ASSERT_EQ(Surfaces().size(), 1u);
    TrimmedSurf& surface = *Surfaces()[0];
    EXPECT_EQ(surface.GetName(), "Datum");
    // The 4.0 given to AddPlane is half a side: (2 * 4) squared gives 64.
    EXPECT_NEAR(surface.GetBrep()->ComputeFaceArea(0, 1e-6), 64.0, 1e-6);
    Vector projected, normal;
    // The probe is 7 above the plane and inside its outline, which spans x -3..5 and y -2..6, so
    // the closest point is straight below it and not on an edge.
    ASSERT_TRUE(surface.ProjectPoint(Vector(2, 0, 10), projected, normal));
    ExpectNear(projected, Vector(2, 0, 3), 1e-6);
}

TEST_F(SurfacesFromPicks, ACylinderBecomesATubeWithItsOwnNormalDirectionAndIsHidden)
{
    // Diameter 10, length 50 along (0, 0, 1) from (1, 2, 3): points project radially onto radius 5.
    const Vector base(1, 2, 3);
    std::vector<Vector> normals;
    // The loop value serves both as the normal setting and as the number of surfaces already made,
    // hence the count of inward + 1 below.
    for (int inward : {0, 1}) {
        Cylinder& cylinder = Add<Cylinder>("Bore", base, {0, 0, 1});
        cylinder.m_diameter = 10.0;
        cylinder.m_length = 50.0;
        cylinder.m_normalsInward = inward;
        ASSERT_TRUE(
            Run("CTDoc::OnConstructSurfaceFromCylinder", SelectionMode::ConstructSurfaceFromCylinder, {&cylinder}));
        EXPECT_FALSE(cylinder.IsVisible());
        ASSERT_EQ(Surfaces().size(), size_t(inward + 1));
        TrimmedSurf& surface = *Surfaces().back();
        for (double angle : {0.0, 130.0, 250.0}) {
            const Vector radial(std::cos(angle * DTR), std::sin(angle * DTR), 0);
            Vector projected, normal;
            // The probe is 8 from the axis and 20 along the 50 long tube, well away from both
            // ends, so the closest point is on the wall at radius 5.
            ASSERT_TRUE(surface.ProjectPoint(base + radial * 8.0 + Vector(0, 0, 20), projected, normal));
            ExpectNear(projected, base + radial * 5.0 + Vector(0, 0, 20), 1e-5);
            // The sign depends on the setting under test, so here the normal only has to be
            // parallel to the radius.
            EXPECT_NEAR(std::fabs(normal.Dot(radial)), 1.0, 1e-5);
            // One normal is kept for each setting, at the same angle, so the comparison after the
            // loop is between normals at the same place.
            if (angle == 0.0)
                normals.push_back(normal);
        }
    }
    // The two settings give opposite normals.
    ExpectNear(normals[0], normals[1] * -1.0, 1e-5);
}

TEST_F(SurfacesFromPicks, FourCurvesAreSkinnedInPickOrder)
{
    // Four straight sections across y = 0..3 on z = 0: the skinned surface is that 10 x 3 rectangle.
    std::vector<const Blob*> picks;
    for (int k = 0; k < 4; ++k)
        picks.push_back(&AddSegment("C", {0, double(k), 0}, {10, double(k), 0}));
    ASSERT_TRUE(Run("CTDoc::OnConstructSurfaceFromBSplines", SelectionMode::ConstructSurfaceFromBSplines,
                    {picks[0], picks[1], picks[2], picks[3]}));
    ASSERT_EQ(Surfaces().size(), 1u);
    TrimmedSurf& surface = *Surfaces()[0];
    // The area depends on the order of the sections: 10 long by 3 across gives 30 when they run y
    // = 0, 1, 2, 3, while a surface going back and forth between them would have a different one.
    EXPECT_NEAR(surface.GetBrep()->ComputeFaceArea(0, 1e-6), 30.0, 1e-4);
    Vector projected, normal;
    ASSERT_TRUE(surface.ProjectPoint(Vector(4, 1.5, 7), projected, normal));
    ExpectNear(projected, Vector(4, 1.5, 0), 1e-5);

    // Sections the kernel cannot skin: the message and no surface, but the surface that was not made
    // had taken its working colour.
    const IwBSplineCurve empty;
    // Read before the call, because the failed attempt still moves the working colour on and the
    // old value is needed for the comparison.
    const ObjectColor before = doc.m_pWorkingColor->GetWorkingColor();
    // The answer is queued before the call that raises the box. No pending answers afterwards
    // shows that the box really came up.
    host.AnswerMessageBox(IDOK, "Error generating surface");
    doc.SkinSurfaceThroughCurves({&empty, &empty, &empty, &empty}, 0.001, "", nullptr);
    EXPECT_EQ(Surfaces().size(), 1u);
    EXPECT_FALSE(doc.m_pWorkingColor->GetWorkingColor() == before);
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(SurfacesFromPicks, ATubeOfTheGivenDiameterRunsAlongThePickedCurve)
{
    // A quarter arc of radius 10 about (1, 2, 3) in the XY plane: points off it project onto the tube
    // of radius 2 around it, along the line to the arc's nearest point.
    auto* arc = new BSCurve;
    arc->SetName("C1");
    // release() gives up the smart pointer's hold, so the new curve is not destroyed at the end of
    // this statement while the BSCurve still needs it.
    arc->SetCurve(IwBSplineCurve::CreateArc({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 10.0, 90.0).release());
    Objects().Add(arc);
    CString offered;
    // Queues one answer to the diameter box; a null diameter cancels it. The offered value is read
    // before anything is typed over it. The inner lambda runs later, when this one has returned,
    // so it captures the diameter by value and refers only to the outer variable offered.
    auto answer = [&](const char* diameter) {
        host.AnswerModal<DAskUser>([&offered, diameter](DAskUser& box) {
            UserActions::Control(box, olmarek::IDC_ASK_VALUE).GetWindowText(offered);
            if (diameter)
                UserActions::Type(box, olmarek::IDC_ASK_VALUE, diameter);
            UserActions::Click(box, diameter ? IDOK : IDCANCEL);
        });
    };
    answer(nullptr);
    ASSERT_TRUE(Run("CTDoc::OnConstructSurfaceTubularSurfaceFromABSpline",
                    SelectionMode::ConstructSurfaceTubularSurfaceFromABSpline, {arc}));
    // The box offers a quarter of an inch, converted to the document's units.
    EXPECT_NEAR(std::atof(offered), 0.25 * doc.InchesToUnitsFactor(), 1e-9);
    EXPECT_TRUE(Surfaces().empty());
    answer("4");
    ASSERT_TRUE(Run("CTDoc::OnConstructSurfaceTubularSurfaceFromABSpline",
                    SelectionMode::ConstructSurfaceTubularSurfaceFromABSpline, {arc}));
    EXPECT_EQ(host.PendingAnswers(), 0);
    ASSERT_EQ(Surfaces().size(), 1u);
    TrimmedSurf& tube = *Surfaces()[0];
    EXPECT_EQ(tube.GetName(), "C1Tube");
    EXPECT_TRUE(arc->IsVisible());
    // The angles stay inside the arc's 0 to 90 degrees, so the arc point nearest to each probe is
    // at the same angle and not at an end.
    for (double angle : {15.0, 45.0, 70.0})
        for (const Vector& offset : {Vector(5, 0, 0), Vector(0, 0, 4), Vector(-4, 0, -3)}) {
            // offset in (radial, -, z) about the arc point at the angle.
            const Vector radial(std::cos(angle * DTR), std::sin(angle * DTR), 0);
            const Vector onArc = Vector(1, 2, 3) + radial * 10.0;
            const Vector away = radial * offset.x + Vector(0, 0, offset.z);
            Vector projected, normal;
            ASSERT_TRUE(tube.ProjectPoint(onArc + away, projected, normal));
            // Scales the offset to the tube's radius, half of the diameter of 4. For (-4, 0, -3)
            // the length is 5 and the factor 2 / 5, which gives 1.6 inward and 1.2 down. Each
            // offset is longer than 2, so the probes start outside the tube.
            ExpectNear(projected, onArc + away * (2.0 / away.Length()), 1e-3);
        }
}

TEST_F(SurfacesFromPicks, ATubeAlongACurveTakesTheGivenNameAndCollectionOrNothingOnAKernelFailure)
{
    BSCurve& path = AddSegment("Path", {0, 0, 0}, {20, 0, 0});
    auto* other = new Collection;
    other->SetName("Other");
    // The collection is added before the tube is made, since the reference that comes back is
    // checked against the collection's index.
    doc.GetDatabase().AddCollection(other);
    BlobRef added;
    ASSERT_TRUE(doc.CreateTubeAlongCurve("Duct", other, path, 3.0, added));
    ASSERT_EQ(added.GetCollectionIndex().GetIndex(), other->GetIndex().GetIndex());
    auto* duct = dynamic_cast<TrimmedSurf*>(doc.GetDatabase().GetBlob(added));
    ASSERT_NE(duct, nullptr);
    EXPECT_EQ(duct->GetName(), "Duct");
    Vector projected, normal;
    // The probe is above the middle of the 20 long path, away from the tube's ends; the diameter
    // of 3 puts the wall at z = 1.5.
    ASSERT_TRUE(duct->ProjectPoint(Vector(10, 0, 5), projected, normal));
    ExpectNear(projected, Vector(10, 0, 1.5), 1e-3);
    EXPECT_TRUE(Surfaces().empty()) << "nothing in the active collection";

    // A diameter the sweep cannot use: the operator is told once, nothing is added, the reference stays.
    host.AnswerMessageBox(IDOK, "Error generating surface");
    const BlobRef before = added;
    EXPECT_FALSE(doc.CreateTubeAlongCurve("", doc.GetDatabase().GetActiveCollection(), path, 0.0, added));
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_TRUE(Surfaces().empty());
    EXPECT_TRUE(added == before);
    EXPECT_TRUE(path.IsVisible());
}

TEST_F(SurfacesFromPicks, TooFewCurvesOrAnotherKindAmongThemMakeNothing)
{
    BSCurve& a = AddSegment("A", {0, 0, 0}, {10, 0, 0});
    BSCurve& b = AddSegment("B", {0, 1, 0}, {10, 1, 0});
    BSCurve& c = AddSegment("C", {0, 2, 0}, {10, 2, 0});
    BSCurve& d = AddSegment("D", {0, 3, 0}, {10, 3, 0});
    Line& line = Add<Line>("L", {0, 4, 0}, {1, 0, 0});
    // Three curves are one short of the four that are skinned in the test above. The body still
    // returns true.
    EXPECT_TRUE(
        Run("CTDoc::OnConstructSurfaceFromBSplines", SelectionMode::ConstructSurfaceFromBSplines, {&a, &b, &c}));
    // Four curves would be enough here, so it is the line among them that stops the surface.
    EXPECT_TRUE(Run("CTDoc::OnConstructSurfaceFromBSplines", SelectionMode::ConstructSurfaceFromBSplines,
                    {&a, &b, &line, &c, &d}));
    EXPECT_TRUE(Surfaces().empty());
}

TEST_F(SurfacesFromPicks, OneCurveThroughEachPickedGroupAndTheSurfaceThroughThem)
{
    // Groups of five points on z = 0 rows y = k: the curves lie on the rows and the surface on z = 0.
    std::vector<Container*> groups;
    for (int k = 0; k < 5; ++k) {
        auto* group = new Container;
        group->SetName(k == 2 ? "Short" : "Row");
        Objects().Add(group);
        // Row 2 gets three points, one below the minimum of four, and the other rows get five.
        for (int i = 0; i < (k == 2 ? 3 : 5); ++i) {
            CString name;
            name.Format("%d", i);
            group->AddTarget(Vector(2.5 * i, k, 0), name, 0.0);
        }
        groups.push_back(group);
    }
    doc.m_pSelection->Clear();
    // A single target picked in each group, its first, stands for the whole group.
    for (int k = 0; k < 5; ++k)
        doc.m_pSelection->SetSelectedRefAt(k, TargetRef(groups[size_t(k)]->GetRef(), TargetIndex(0)));
    host.AnswerMessageBox(IDYES, "All groups must contain at least 4 points");
    // The same call is run three times. The later runs see different groups because the picks are
    // changed in the document's selection, not in the call.
    SelectionBodyCall call(doc, view, SelectionMode::ConstructSurfaceFromPointGroups);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructSurfaceFromPointGroups", call));
    EXPECT_EQ(host.PendingAnswers(), 0);
    int curves = 0;
    for (int i = 0; i < int(Objects().GetSize()); ++i)
        curves += dynamic_cast<BSCurve*>(Objects().GetAt(BlobIndex(i))) ? 1 : 0;
    // One curve for each group except the short one, which was left out by answering Yes.
    EXPECT_EQ(curves, 4);
    ASSERT_EQ(Surfaces().size(), 1u);
    Vector projected, normal;
    // y = 2.5 lies between rows 1 and 3, so the probe also shows that the surface spans the place
    // of the row left out.
    ASSERT_TRUE(Surfaces()[0]->ProjectPoint(Vector(6, 2.5, -3), projected, normal));
    ExpectNear(projected, Vector(6, 2.5, 0), 1e-5);

    // Refusing the short group stops before any surface; with three usable groups there is none either.
    host.AnswerMessageBox(IDNO, "Ignore offending group and continue?");
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructSurfaceFromPointGroups", call));
    // Slots 1, 2 and 4 now hold the short group, so its question comes three times. Slots 0 and 3
    // are the usable ones left, fewer than the four that are needed, and the last box says so.
    doc.m_pSelection->SetSelectedRefAt(1, TargetRef(groups[2]->GetRef(), TargetIndex(0)));
    doc.m_pSelection->SetSelectedRefAt(4, TargetRef(groups[2]->GetRef(), TargetIndex(0)));
    host.AnswerMessageBox(IDYES, "All groups must contain at least 4 points");
    host.AnswerMessageBox(IDYES, "All groups must contain at least 4 points");
    host.AnswerMessageBox(IDYES, "All groups must contain at least 4 points");
    host.AnswerMessageBox(IDOK, "You must select at least 4 groups containing 4 points each");
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructSurfaceFromPointGroups", call));
    EXPECT_EQ(host.PendingAnswers(), 0);
    // The one surface is still that of the first run.
    EXPECT_EQ(Surfaces().size(), 1u);
}

TEST_F(SurfacesFromPicks, APickedFaceIsBentThroughTheMeasuredPoints)
{
    // Measured points over the nominal square z = 0: z = 0.2 + 0.1 x - 0.05 y + 0.1 x y.
    Plane& plane = AddPlane("Nominal", {0, 0, 0}, {0, 0, 1}, 4.0);
    ASSERT_TRUE(plane.CreateSurface("Hood", doc.GetDatabase().GetActiveCollection()));
    TrimmedSurf* hood = Surfaces().back();
    auto* measured = new Container;
    measured->SetName("M");
    Objects().Add(measured);
    std::vector<Vector> points;
    // Five values of x by three of y make 15 points, enough for the fit, while the first nine of
    // them are refused below.
    for (int x = -2; x <= 2; ++x)
        for (int y = -1; y <= 1; ++y) {
            // At x = 2, y = 1 the height is 0.2 + 0.2 - 0.05 + 0.2 = 0.55. The x y term twists the
            // shape, so no flat face could pass through all the points.
            points.emplace_back(x, y, 0.2 + 0.1 * x - 0.05 * y + 0.1 * x * y);
            CString name;
            name.Format("Q%d", int(points.size()));
            measured->AddTarget(points.back(), name, 0.0);
        }
    // Picks face 0 of the hood and the first count points. The selection is cleared first, because
    // point picks are appended and would otherwise pile up from run to run.
    auto run = [&](size_t count) {
        doc.m_pSelection->Clear();
        doc.m_pSelection->facePicks = {{hood, 0}};
        for (size_t i = 0; i < count; ++i)
            doc.m_pSelection->pointPicks.Add(TargetRef(measured->GetRef(), TargetIndex(int(i))));
        SelectionBodyCall call(doc, view, SelectionMode::ConstructSurfaceFitFromNominalFaceAndActualData);
        return SelectionBodies::Run("CTDoc::OnConstructSurfaceFitFromNominalFaceAndActualData", call);
    };
    // Nine points are too few.
    ASSERT_TRUE(run(9));
    ASSERT_EQ(Surfaces().size(), 1u);
    // Set to a value of its own before the run that succeeds, so that the check below can tell it
    // was carried over to the new surface.
    hood->GetBrep()->SetTolerance(0.004);
    ASSERT_TRUE(run(points.size()));
    ASSERT_EQ(Surfaces().size(), 2u);
    TrimmedSurf& morphed = *Surfaces().back();
    EXPECT_EQ(morphed.GetName(), "Hood-Morphed");
    EXPECT_DOUBLE_EQ(morphed.GetBrep()->GetTolerance(), 0.004) << "the nominal surface's tolerance";
    for (const Vector& point : points) {
        Vector projected, normal;
        ASSERT_TRUE(morphed.ProjectPoint(point, projected, normal));
        // The distance from a measured point to its own projection is the gap between that point
        // and the surface.
        EXPECT_LT(projected.Distance(point), 1e-3) << point.x << " " << point.y;
    }
}

// A nominal 8 x 8 square (z = 0) and measured points on the plane z = 0.5 + 0.05 x + 0.02 y over a
// 9 x 9 grid inside it, and two points beyond its edge far above it.
class MorphedFaces : public SurfacesFromPicks
{
protected:
    // The base SetUp comes first, as the lines after it already use the fixture's document and
    // objects.
    void SetUp() override
    {
        SurfacesFromPicks::SetUp();
        Plane& plane = AddPlane("Nominal", {0, 0, 0}, {0, 0, 1}, 4.0);
        ASSERT_TRUE(plane.CreateSurface("Hood", doc.GetDatabase().GetActiveCollection()));
        hood = Surfaces().back();
        hood->AssignFaceIds();
        measured = new Container;
        measured->SetName("M");
        Objects().Add(measured);
        // The grid is 81 points from -3 to 3 in steps of 0.75, which leaves a margin of 1 to the
        // square's edges at 4 where nothing is measured.
        for (int i = -4; i <= 4; ++i)
            for (int j = -4; j <= 4; ++j)
                Add(Vector(0.75 * i, 0.75 * j, Planted(0.75 * i, 0.75 * j)));
        Add(Vector(9, 0, 6));
        Add(Vector(0, -9, 6));
    }

    // Height of the plane that the measured points are taken from. The tests use it again as the
    // expected height at places that have no measured point.
    static double Planted(double x, double y) { return 0.5 + 0.05 * x + 0.02 * y; }

    // Adds one measured target and keeps a reference to it for picking. The name uses the count
    // before the target is added and the index uses the count after it less one, so Q0 is target
    // 0. This overload hides the fixture's Add template inside this class, so a plain
    // Add<Line>(...) does not compile here.
    void Add(const Vector& at)
    {
        CString name;
        name.Format("Q%d", int(measured->GetTargets().GetSize()));
        measured->AddTarget(at, name, 0.0);
        points.Add(TargetRef(measured->GetRef(), TargetIndex(int(measured->GetTargets().GetSize()) - 1)));
    }

    // The hood's face and every point picked, then the morph: whether it made one surface.
    bool Morph()
    {
        doc.m_pSelection->Clear();
        doc.m_pSelection->facePicks = {{hood, 0}};
        for (unsigned long i = 0; i < points.GetSize(); ++i)
            doc.m_pSelection->pointPicks.Add(*points.GetAt(i));
        return doc.MorphSurface() == 1;
    }

    // Distance from the point to the surface. It uses EXPECT because ASSERT returns without a
    // value and so cannot be used in a function that returns a double.
    static double Gap(TrimmedSurf& surface, const Vector& point)
    {
        Vector projected, normal;
        EXPECT_TRUE(surface.ProjectPoint(point, projected, normal));
        return projected.Distance(point);
    }

    TrimmedSurf* hood = nullptr;
    Container* measured = nullptr;
    // One reference for each call of Add, in order. Morph picks all of them, so a test adds its
    // own points before calling it.
    BKWObArray<TargetRef> points;
};

TEST_F(MorphedFaces, PointsBeyondTheFaceTakeNoPartAndTheTrimIsKept)
{
    ASSERT_TRUE(Morph());
    TrimmedSurf& morphed = *Surfaces().back();
    EXPECT_EQ(morphed.GetName(), "Hood-Morphed");
    EXPECT_EQ(doc.GetDatabase().GetCollection(morphed.GetRef()), doc.GetDatabase().GetActiveCollection());
    // The two far points would have lifted its border; the fit holds the planted plane to the edge.
    for (const auto& [x, y] : {std::pair{0.3, -0.2}, {3.9, 0.0}, {0.0, -3.9}, {-3.9, 3.9}})
        EXPECT_LT(Gap(morphed, Vector(x, y, Planted(x, y))), 1e-6) << x << " " << y;
    // Bounded like the nominal square: the planted plane's area over it.
    EXPECT_NEAR(morphed.GetBrep()->ComputeFaceArea(0, 1e-7), 64.0 * std::sqrt(1 + 0.05 * 0.05 + 0.02 * 0.02), 0.01);
    // Its normals keep the nominal face's side.
    Vector projected, normal, nominalNormal;
    ASSERT_TRUE(morphed.ProjectPoint(Vector(0, 0, 3), projected, normal));
    ASSERT_TRUE(hood->ProjectPoint(Vector(0, 0, 3), projected, nominalNormal));
    // The tilt alone brings the product down to about 0.9986, so 0.99 leaves room for it, while a
    // flipped normal would give a value near -1.
    EXPECT_GT(normal.Dot(nominalNormal), 0.99);
    ASSERT_EQ(morphed.GetNoteLines().GetSize(), 1);
    EXPECT_EQ(morphed.GetNoteLines()[0], "Morphed Surface constructed from  " + hood->GetFullName());
}

// Points whose closest point on the face is on its edge take no part, however near the face they lie:
// raised points just past the border would have lifted it.
TEST_F(MorphedFaces, PointsWhoseClosestPointIsOnTheEdgeTakeNoPart)
{
    // A tiny step beyond the edge at x = 4, given in inches and converted to the document's units.
    const double past = 0.00005 * doc.InchesToUnitsFactor();
    for (double y : {-2.0, 0.0, 2.0})
        Add(Vector(4 + past, y, 6));
    ASSERT_TRUE(Morph());
    TrimmedSurf& morphed = *Surfaces().back();
    // Checked just inside the edge, beside each of the raised points, where their pull would be
    // strongest.
    for (double y : {-2.0, 0.0, 2.0})
        EXPECT_LT(Gap(morphed, Vector(3.9, y, Planted(3.9, y))), 1e-6) << y;
}

TEST_F(MorphedFaces, TheNamedResultGoesToItsCollectionUnderItsNameEveryTime)
{
    MPObjectName name;
    name.m_collection = "Actual";
    name.m_object = "Fit";
    const CadFace face{hood, 0};
    ASSERT_EQ(doc.MorphFaceToPoints(face, points, name), 1);
    // The second run has the same face, points and name. It has to make a surface of its own
    // again.
    ASSERT_EQ(doc.MorphFaceToPoints(face, points, name), 1);
    Collection* actual = doc.GetDatabase().GetCollection(doc.GetDatabase().FindOrCreateCollection("Actual"));
    ASSERT_NE(actual, nullptr);
    int named = 0;
    // Counts by name, so a second result that replaced the first or took a changed name would not
    // give two.
    for (unsigned long i = 0; i < actual->GetBlobs().GetSize(); ++i)
        named += actual->GetBlobs().GetAt(BlobIndex(int(i)))->GetName() == "Fit" ? 1 : 0;
    EXPECT_EQ(named, 2);
    // A face the job no longer holds morphs nothing.
    TrimmedSurf stray;
    // The stray surface gets its own copy of the hood's shape. The geometry is the same, so what
    // makes the difference is that the surface was never added to the job.
    stray.SetBrep(new IwBrep(*hood->GetBrep()));
    EXPECT_EQ(doc.MorphFaceToPoints(CadFace{&stray, 0}, points, name), 0);
}

TEST_F(SurfacesFromPicks, ObjectsThatCanMakeSurfacesAreConvertedAndTheRestSummarised)
{
    Plane& plane = AddPlane("P", {0, 0, 0}, {0, 0, 1}, 1.0);
    Cylinder& cylinder = Add<Cylinder>("Cyl", {5, 0, 0}, {0, 0, 1});
    Line& line = Add<Line>("L", {0, 4, 0}, {1, 0, 0});
    CString expected;
    // The counts add up to the selection: 1 unsupported, 0 failed and 2 created make 3. The type
    // name is asked of the line itself, so the text matches in whatever language it is shown.
    expected.Format("Summary for Surface Construction from Objects\n\n\t3\tSelected Objects\n\n"
                    "\t1\tObjects do not support Surface Creation\n\t0\tFailed Surface Creation\n"
                    "\t2\tSurfaces Created Successfully\n\nUnsupported Object Types: %s",
                    (const char*)line.GetTypeNameTranslated());
    host.AnswerMessageBox(IDOK, expected);
    ASSERT_TRUE(
        Run("CTDoc::OnConstructSurfaceFromObjects", SelectionMode::ConstructSurfaceFromObjects, {&plane, &line, &cylinder}));
    EXPECT_EQ(host.PendingAnswers(), 0);
    ASSERT_EQ(Surfaces().size(), 2u);
    EXPECT_EQ(Surfaces()[0]->GetName(), "Surface From: P");
    // Objects that were converted are hidden and the one left out stays visible.
    EXPECT_FALSE(plane.IsVisible());
    EXPECT_FALSE(cylinder.IsVisible());
    EXPECT_TRUE(line.IsVisible());
}

TEST_F(SurfacesFromPicks, FourBoundingCurvesInAnyOrderAndDirectionCloseTheLoopOfAFilledSurface)
{
    // The edges of the square 0..10 in z = 0, picked out of loop order and the third one turned round,
    // and 20 points on the square inside them.
    auto* measured = new Container;
    measured->SetName("M");
    Objects().Add(measured);
    for (int i = 1; i <= 5; ++i)
        for (int k = 1; k <= 4; ++k)
            measured->AddTarget(Vector(10.0 * i / 6, 10.0 * k / 5, 0.0), "Q", 0.0);
    // Adds four new edges, picks them with the 20 points and runs the body. A gap above zero
    // starts D that far above A's start, which opens the loop at that corner. The edges of an
    // earlier call stay in the job but are no longer picked. A failed ASSERT in here leaves only
    // this lambda, not the test.
    auto fill = [&](double gap) {
        BSCurve& a = AddSegment("A", {0, 0, 0}, {10, 0, 0});
        // Going round the loop from A through B, both C and D run the wrong way: C would have to
        // go from (10, 10) to (0, 10), and D down to the origin.
        BSCurve& c = AddSegment("C", {0, 10, 0}, {10, 10, 0});
        BSCurve& b = AddSegment("B", {10, 0, 0}, {10, 10, 0});
        BSCurve& d = AddSegment("D", {0, gap, 0}, {0, 10, 0});
        doc.m_pSelection->Clear();
        int pick = 0;
        // C is picked straight after A although the two do not touch, so the curves cannot simply
        // be joined in pick order.
        for (const BSCurve* curve : {&a, &c, &b, &d})
            doc.m_pSelection->SetSelectedRefAt(pick++, curve->GetRef());
        for (int i = 0; i < 20; ++i)
            doc.m_pSelection->pointPicks.Add(TargetRef(measured->GetRef(), TargetIndex(i)));
        host.AnswerModal<DAskUser>([](DAskUser& box) { UserActions::Click(box, IDOK); });
        // Only an open loop raises this box. Queued for the closed one it would stay pending and
        // fail the check after the call.
        if (gap > 0.0)
            host.AnswerMessageBox(IDOK, "Closure Error in  BSpline loop");
        SelectionBodyCall call(doc, view, SelectionMode::ConstructSurfaceFitFromBoundingCurvesAndInternalPoints);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructSurfaceFitFromBoundingCurvesAndInternalPoints", call));
    };

    fill(0.0);
    EXPECT_EQ(host.PendingAnswers(), 0);
    ASSERT_EQ(Surfaces().size(), 1u);
    // (1, 9) and (8.5, 0.5) lie outside the block of inner points, which spans about 1.7 to 8.3 in
    // x and 2 to 8 in y, so they test the fill close to the bounding curves.
    for (const auto& [x, y] : {std::pair{5.0, 5.0}, {1.0, 9.0}, {8.5, 0.5}}) {
        Vector projected, normal;
        ASSERT_TRUE(Surfaces()[0]->ProjectPoint(Vector(x, y, 3.0), projected, normal));
        ExpectNear(projected, Vector(x, y, 0.0), 1e-4);
    }

    // A curve ending 0.01 short of its neighbour leaves the loop open.
    fill(0.01);
    EXPECT_EQ(host.PendingAnswers(), 0);
    // The count is still that of the closed loop, so the open one added nothing.
    EXPECT_EQ(Surfaces().size(), 1u);
}

} // namespace SurfacesFromPicksTest
