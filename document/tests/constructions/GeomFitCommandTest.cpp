// Geometry fits of picked points through the fit command bodies and the document's fit services.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/FitKind.h"
#include "fitting/FitReportItem.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Cone.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Paraboloid.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "tessagar/ConeFit.h"
#include "tessagar/CylinderFit.h"
#include "tessagar/DBaseFitDlg.h"
#include "tessagar/FitShapes.h"
#include "tessagar/FitSummary.h"
#include "tessagar/GFitProfile.h"
#include "tessagar/GFitProfileWrapper.h"
#include "tessagar/LineFit.h"
#include "tessagar/ParaboloidFit.h"
#include "tessagar/ShapeFit.h"
#include "testsupport/olmarek/StopOnFirstStep.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <numbers>

namespace
{

using platform::UserActions;

// Fits spheres, planes, cylinders, cones, paraboloids and circles to points whose shape is known
// beforehand, then compares the resulting objects, names, plots and reports. Points go into one
// group and into a parallel list of references, which is handed to the document's fit services or
// copied into the selection for the command. Results are read from the newest object or through
// the returned reference. Dialog and message box answers are queued before the call that opens
// them.
class GeomFitCommand : public ::testing::Test
{
protected:
    // The raw group pointer is kept beside the reference because the helpers and tests go on
    // adding and counting targets through it after the collection has taken the object.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        Collection& active = *doc.GetDatabase().GetActiveCollection();
        group = new Container;
        group->SetName("G");
        groupRef = BlobRef(active.GetRef(), active.GetBlobs().Add(group));
    }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    Collection* Active() { return doc.GetDatabase().GetActiveCollection(); }

    // Puts the point into the group and its reference into the list, in the same order. The number
    // in the name comes from the group, so a dead reference that a test adds to the list does not
    // shift the names.
    void AddPoint(const Vector& p)
    {
        CString name;
        name.Format("P%d", int(group->GetTargets().GetSize()) + 1);
        points.Add(TargetRef(groupRef, group->AddTarget(p, name, 0.0)));
    }
    // Points on a sphere of radius 2 about (1, 2, 3).
    void SpherePoints()
    {
        // Six rings of seven points, 42 in all. Theta runs from 0.3 to 2.8 and so stays off the
        // poles, where the seven points of a ring would fall together.
        for (double theta = 0.3; theta < 3.0; theta += 0.5)
            for (double phi = 0.0; phi < 6.2; phi += 0.9)
                AddPoint(Vector(1, 2, 3) + Vector(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi),
                                                  std::cos(theta)) * 2.0);
    }
    // Null when the newest object is not a T, which lets a test check the kind and the presence of
    // a result in one step.
    template <class T> T* Last()
    {
        return dynamic_cast<T*>(Objects().GetAt(BlobIndex(int(Objects().GetSize()) - 1)));
    }

    // Declared ahead of the document and the view, so it exists before they do and is destroyed
    // after them.
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    // Not deleted here: the object was handed to the active collection in SetUp.
    Container* group = nullptr;
    BlobRef groupRef;
    // What the fits are given. It may also hold references that lead to no target, which some
    // tests add on purpose.
    BKWObArray<TargetRef> points;
};

TEST_F(GeomFitCommand, PickedPointsAcceptedInTheDialogBecomeANamedSphereWithItsResults)
{
    SpherePoints();
    // The command takes its points from the selection's pick list, not from an argument, so they
    // are copied there first.
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        doc.m_pSelection->pointPicks.Add(points[i]);
    ui.AnswerModal<DBaseFitDlg>([](DBaseFitDlg& dialog) { UserActions::Click(dialog, IDOK); });
    SelectionBodyCall call(doc, view, SelectionMode::FitSphere);
    // The kind of fit is passed as a number in the call's values; 0 gives a sphere.
    call.values = {0.0};
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::FitPointsToNewObject", call));
    ui.VerifyAllAnswersUsed();

    Ball* ball = Last<Ball>();
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(ball->m_radius, 2.0, 1e-9);
    EXPECT_LT(ball->GetSphereCenter().Distance(Vector(1, 2, 3)), 1e-9);
    // Without a given name the object is called after the collection and the group, here "A::G "
    // with its closing blank.
    EXPECT_EQ(ball->GetName(), Active()->GetName() + "::G ");
    ASSERT_EQ(doc.m_fitReportItems.GetSize(), 1u);
    EXPECT_EQ(doc.m_fitReportItems[0].m_strName, "Geometry Fit Results");
    EXPECT_GT(ball->GetNoteLines().GetSize(), 3);
}

TEST_F(GeomFitCommand, CancelledDialogChangesNothing)
{
    SpherePoints();
    const unsigned long before = Objects().GetSize();
    ui.AnswerModal<DBaseFitDlg>([](DBaseFitDlg& dialog) { UserActions::Click(dialog, IDCANCEL); });
    BlobRef result;
    // The 1 after the result reference brings up the dialog. The direct calls in the other tests
    // pass 0 there and queue no dialog.
    EXPECT_FALSE(doc.FitGeometry(Active(), 0, points, result, 1, "", "", -1.0, nullptr, nullptr, nullptr));
    EXPECT_EQ(Objects().GetSize(), before);
    EXPECT_EQ(doc.m_fitReportItems.GetSize(), 0u);
}

TEST_F(GeomFitCommand, RefusalsAreToldAndChangeNothing)
{
    // Two points cannot fix a plane, which is what kind 2 asks for below.
    AddPoint(Vector(0, 0, 0));
    AddPoint(Vector(1, 0, 0));
    BlobRef result;
    const unsigned long before = Objects().GetSize();
    ui.AnswerMessageBox(IDOK, "Not enough points selected for fit.");
    EXPECT_FALSE(doc.FitGeometry(Active(), 2, points, result, 0, "", "", -1.0, nullptr, nullptr, nullptr));
    ui.AnswerMessageBox(IDOK, "This fit type not currently supported buy the new fit interface.");
    EXPECT_FALSE(doc.FitGeometry(Active(), 8, points, result, 0, "", "", -1.0, nullptr, nullptr, nullptr));
    // An unknown profile ends the fit silently.
    EXPECT_FALSE(doc.FitGeometry(Active(), 6, points, result, 0, "No such profile", "", -1.0, nullptr, nullptr, nullptr));
    ui.AnswerMessageBox(IDOK, "Fit unavailable for selected geometry type.");
    // A point group is an object but has no shape to fit, so it is turned away whatever the points
    // are.
    EXPECT_FALSE(doc.RefitGeometry(group, points, 0));
    ui.VerifyAllAnswersUsed();
    EXPECT_EQ(Objects().GetSize(), before);
}

// A fit that reports a cylinder of no radius makes no object.
TEST_F(GeomFitCommand, AFittedCylinderWithoutRadiusIsToldAndMakesNothing)
{
    // Fills in the result fields of a cylinder fit without running it, so that CreateObjectFromFit
    // can be tried with a radius no real set of points would give. Shape and fields agree: the
    // axis from z = 0 to z = 10 matches the length of 10.
    struct FinishedCylinder : CylinderFit {
        explicit FinishedCylinder(double radius)
        {
            GFCylinder shape;
            shape.first = Vector(0, 0, 0);
            shape.second = Vector(0, 0, 10);
            shape.radius = radius;
            m_shape = std::make_unique<GFCylinder>(shape);
            m_radius = radius;
            m_length = 10.0;
        }
    };
    const unsigned long before = Objects().GetSize();
    BlobRef result;
    FinishedCylinder flat(0.0);
    ui.AnswerMessageBox(IDOK, "Trouble creating object from fit parameters.");
    EXPECT_FALSE(doc.CreateObjectFromFit(Active(), &flat, result, false));
    ui.VerifyAllAnswersUsed();
    EXPECT_EQ(Objects().GetSize(), before);
    // Same axis and length as the flat one, so the radius alone decides between refusal and
    // object. A radius of 2 becomes a diameter of 4.
    FinishedCylinder round(2.0);
    ASSERT_TRUE(doc.CreateObjectFromFit(Active(), &round, result, false));
    ASSERT_NE(Last<Cylinder>(), nullptr);
    EXPECT_DOUBLE_EQ(Last<Cylinder>()->m_diameter, 4.0);
}

TEST_F(GeomFitCommand, RefitStartsFromTheObjectAndTakesTheNextFreeName)
{
    // Sixteen points once round a radius 3 cylinder about x = 5, y = 0, one each 22.5 degrees.
    // Even ones lie at z = 8 and odd ones at z = 0.
    for (int i = 0; i < 16; ++i) {
        const double a = i * std::numbers::pi / 8;
        AddPoint(Vector(5 + 3 * std::cos(a), 3 * std::sin(a), i % 2 ? 0.0 : 8.0));
    }
    auto* bore = new Cylinder;
    bore->SetName("Bore");
    // A start that is slightly off and tilted, and that runs downwards from z = 9 to z = -1. The
    // diameter of 5 is also short of the true 6, so a result equal to the start would fail.
    bore->SetAxisEndPoints(Vector(5.2, 0.1, 9), Vector(5, 0, -1));
    bore->m_diameter = 5.0;
    Objects().Add(bore);
    ASSERT_TRUE(doc.RefitGeometry(bore, points, 0));
    Cylinder* first = Last<Cylinder>();
    // A refit adds a new object and leaves the one it started from in place, so the newest object
    // must be a different one.
    ASSERT_NE(first, bore);
    EXPECT_EQ(first->GetName(), "Bore - ReFit");
    EXPECT_NEAR(first->m_diameter, 6.0, 1e-9);
    // The refit keeps the object's axis sense.
    Vector axis;
    // The points fit an axis pointing up just as well as one pointing down; the start object
    // settles which is taken.
    first->GetAxisDirection(axis);
    EXPECT_LT(axis.z, 0.0);
    // The first refit now holds the plain name. The test asks that the second name differs yet
    // still contains it, and leaves the form of the addition open.
    ASSERT_TRUE(doc.RefitGeometry(bore, points, 0));
    EXPECT_NE(Last<Cylinder>()->GetName(), "Bore - ReFit");
    EXPECT_NE(Last<Cylinder>()->GetName().Find("Bore - ReFit"), -1);
}

// A sphere's rotation only turns its mesh: a refit places the new sphere by its centre alone.
TEST_F(GeomFitCommand, ARefittedSphereLosesTheRotationOfTheOneItStartedFrom)
{
    SpherePoints();
    auto* start = new Ball;
    start->SetName("Ball");
    Transform turned;
    turned.SetRotation(Vector(30, 0, 0));
    // The centre starts 0.1 off in x and the radius 0.5 too large, so the fit has something to
    // correct as well as a rotation to drop.
    turned.SetTranslation(Vector(1.1, 2, 3));
    start->SetTransform(turned);
    start->m_radius = 2.5;
    Objects().Add(start);
    ASSERT_TRUE(doc.RefitGeometry(start, points, 0));
    Ball* refit = Last<Ball>();
    ASSERT_NE(refit, start);
    EXPECT_NEAR(refit->m_radius, 2.0, 1e-9);
    EXPECT_LT(refit->GetSphereCenter().Distance(Vector(1, 2, 3)), 1e-9);
    // With X and Z both back on the world axes, Y has no freedom left, so these two checks cover
    // the whole rotation.
    EXPECT_LT(refit->GetTransform().GetXAxis().Distance(Vector(1, 0, 0)), 1e-12);
    EXPECT_LT(refit->GetTransform().GetZAxis().Distance(Vector(0, 0, 1)), 1e-12);
}

// A fit gives the bare surface: the refitted cone draws no wall thickness.
TEST_F(GeomFitCommand, ARefittedConeHasNoThickness)
{
    const double half = 30.0 * std::numbers::pi / 180.0;
    // Four rings of six points at z = 2, 4, 6 and 8, each of radius z times tan 30 degrees: about
    // 1.155 at z = 2 and 4.619 at z = 8. Adding z to the angle turns the rings against each other.
    for (double z = 2.0; z <= 8.0; z += 2.0)
        for (int i = 0; i < 6; ++i) {
            const double a = i * std::numbers::pi / 3 + z;
            AddPoint(Vector(z * std::tan(half) * std::cos(a), z * std::tan(half) * std::sin(a), z));
        }
    auto* cone = new Cone;
    cone->SetName("Taper");
    cone->m_includedAngle = 56.0;
    cone->m_length = 9.0;
    // Not zero, so a thickness carried over from the start would show up in the last check.
    cone->m_thickness = 1.5;
    Objects().Add(cone);
    ASSERT_TRUE(doc.RefitGeometry(cone, points, 0));
    Cone* fitted = Last<Cone>();
    ASSERT_NE(fitted, cone);
    // The half angle of 30 degrees doubled; the start had 56.
    EXPECT_NEAR(fitted->GetIncludedAngle(), 60.0, 1e-6);
    EXPECT_EQ(fitted->m_thickness, 0.0);
}

// A refit hands the object's placement to the fit and the new object takes the fit's: it lies where
// the points say, its axis keeps the refitted object's sense and its X axis is the refitted object's
// laid square to the fitted axis. Each kind's points lie on a shape known in closed form.
TEST_F(GeomFitCommand, ARefitTakesTheFitsPlacementKeepingTheXAxisOfTheObjectItStartedFrom)
{
    const double pi = std::numbers::pi;
    // Builds a transform from an origin and two directions of any length but zero. Y is Z cross X:
    // with X = (0, 1, 0) and Z = (0, 0, 1) it comes out as (-1, 0, 0).
    auto placement = [](const Vector& origin, const Vector& x, const Vector& z) {
        Transform t;
        Vector unitX = x, unitZ = z;
        unitX.Normalize();
        unitZ.Normalize();
        t.SetRotation(unitX, unitZ.Cross(unitX), unitZ);
        t.SetTranslation(origin);
        return t;
    };
    // One kind of object with its start, its points and the placement expected after the refit.
    // The expected x may have any length because it is normalized before the comparison, while z
    // is compared as it stands and must be a unit vector.
    struct Case {
        const char* name;
        std::function<Blob*()> start;    // the object refitted
        std::function<Vector(int)> point; // the i-th of 24 points
        double offset;                    // each of a point's two offsets, which add up
        Vector origin, x, z;              // the refitted object's placement
    };
    // A unit vector 40 degrees from X in the level plane, about (0.766, 0.643, 0). The paraboloid
    // starts with it and must end with it, which no world axis could pass for.
    const Vector x40(std::cos(40 * pi / 180), std::sin(40 * pi / 180), 0.0);
    const Case cases[] = {
        // The plane z = 1 from a start turned half about its X axis: the normal keeps pointing down.
        {"Plane",
         [&] {
             auto* plane = new Plane;
             // The X direction (1, 1, 0.3) loses its height when laid square to the fitted normal
             // (0, 0, -1), hence the expected (1, 1, 0). The points form a grid of x from 0 to 5
             // and y from 0 to 3, whose middle (2.5, 1.5, 1) is the expected origin.
             plane->SetTransform(placement(Vector(0, 0, 0.9), Vector(1, 1, 0.3), Vector(0, 0.05, -1)));
             plane->MakeSquareOutline(1.0);
             return plane;
         },
         [](int i) { return Vector(i % 6, i / 6, 1.0); }, 0.0, Vector(2.5, 1.5, 1.0), Vector(1, 1, 0),
         Vector(0, 0, -1)},
        // Radius 3 about the line x = 5, y = 0, from z = 0 to 8; the start points down: the base is at z = 8.
        {"Cylinder",
         [&] {
             auto* cylinder = new Cylinder;
             // X starts as (0, 1, 0.2) and is expected as (0, 1, 0) once it is square to the
             // vertical axis.
             cylinder->SetTransform(placement(Vector(5.2, 0.1, 9), Vector(0, 1, 0.2), Vector(-0.02, -0.01, -1)));
             cylinder->m_diameter = 5.0;
             cylinder->m_length = 10.0;
             return cylinder;
         },
         [&](int i) {
             // The angle moves 15 degrees a point, once round in 24, while the height cycles
             // through 0, 4 and 8. The fitted length must therefore be 8, not the 10 of the start.
             const double a = i * pi / 12;
             return Vector(5 + 3 * std::cos(a), 3 * std::sin(a), (i % 3) * 4.0);
         },
         0.0, Vector(5, 0, 8), Vector(0, 1, 0), Vector(0, 0, -1)},
        // Half angle 30 degrees, apex at the origin, opening along +Z.
        {"Cone",
         [&] {
             auto* cone = new Cone;
             cone->SetTransform(placement(Vector(0, 0, 0.1), Vector(0, 1, 0), Vector(0.01, 0, 1)));
             cone->m_includedAngle = 56.0;
             cone->m_length = 9.0;
             return cone;
         },
         [&](int i) {
             // Integer division by 6 makes four rings at z = 2, 4, 6 and 8. The furthest lies 8
             // from the apex, which is the length expected below.
             const double z = 2.0 + 2.0 * (i / 6), a = i * pi / 3 + z;
             return Vector(z * std::tan(pi / 6) * std::cos(a), z * std::tan(pi / 6) * std::sin(a), z);
         },
         0.0, Vector(0, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1)},
        // z = r^2 / 4 (focus (0, 0, 1), P = 4) probed from inside the bowl with a probe of radius 0.5:
        // each probe centre lies 0.5 from the surface on the focus side, where inward normals point.
        {"Paraboloid",
         [&] {
             auto* dish = new Paraboloid;
             dish->SetTransform(placement(Vector(0, 0.05, 1.1), x40, Vector(0, 0.02, 1)));
             dish->m_parameter = 3.8;
             return dish;
         },
         [&](int i) {
             // Four rings of radius 1, 2.5, 4 and 5.5 with six points each, turned against each
             // other by adding r to the angle.
             const double r = 1.0 + (i / 6) * 1.5, a = i * pi / 3 + r;
             const Vector surface(r * std::cos(a), r * std::sin(a), r * r / 4.0);
             // The slope of r^2 / 4 is r / 2, so (r / 2, -1) along the spoke is normal to the
             // surface and points down, away from the focus. Subtracting half of its unit vector
             // moves the point into the bowl.
             Vector outward(r / 2.0 * std::cos(a), r / 2.0 * std::sin(a), -1.0);
             outward.Normalize();
             // The 0.5 taken off here equals the sum of the two offsets of 0.25 given below, so
             // the fit can lead the probe centres back to the surface.
             return surface - outward * 0.5;
         },
         0.25, Vector(0, 0, 1), x40, Vector(0, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A group for each kind, so the names P1 to P24 can be used again and the points of
        // different shapes stay apart.
        auto* own = new Container;
        own->SetName(CString(c.name) + " points");
        const BlobRef ownRef(Active()->GetRef(), Objects().Add(own));
        // Drops the references of the kind before, which would otherwise be fitted together with
        // these.
        points.RemoveAll();
        for (int i = 0; i < 24; ++i) {
            CString name;
            name.Format("P%d", i + 1);
            points.Add(TargetRef(ownRef, own->AddTarget(c.point(i), name, c.offset)));
        }
        Blob* start = c.start();
        start->SetName(c.name);
        // The start object is added after its points, so it is the newest object until the refit
        // puts the new one behind it.
        Objects().Add(start);
        ASSERT_TRUE(doc.RefitGeometry(start, points, 0));
        Blob* refit = Objects().GetAt(BlobIndex(int(Objects().GetSize()) - 1));
        ASSERT_NE(refit, start);
        // The refit must give the same kind as its start; the casts below then pick out the sizes
        // to check for that kind.
        ASSERT_EQ(refit->GetTypeName(), start->GetTypeName());
        const Transform& t = refit->GetTransform();
        Vector x = c.x;
        x.Normalize();
        EXPECT_LT(t.GetTranslation().Distance(c.origin), 1e-6);
        EXPECT_LT(t.GetZAxis().Distance(c.z), 1e-6);
        EXPECT_LT(t.GetXAxis().Distance(x), 1e-6);
        // The plane matches none of these branches, as its placement is all that is checked here.
        if (auto* cylinder = dynamic_cast<Cylinder*>(refit)) {
            EXPECT_NEAR(cylinder->m_diameter, 6.0, 1e-6);
            EXPECT_NEAR(cylinder->m_length, 8.0, 1e-6);
        } else if (auto* cone = dynamic_cast<Cone*>(refit)) {
            EXPECT_NEAR(cone->GetIncludedAngle(), 60.0, 1e-6);
            EXPECT_NEAR(cone->m_length, 8.0, 1e-6);
        } else if (auto* dish = dynamic_cast<Paraboloid*>(refit)) {
            EXPECT_NEAR(dish->m_parameter, 4.0, 1e-6);
            EXPECT_EQ(dish->m_normalsInward, 1) << "the fit gives back the side it was started with";
        }
    }
}

// A fit that made no shape leaves the object as it was. The fit's fields stay those of a fit never
// run, so taking them as the fitted ones would leave a placement at the origin and no size at all.
TEST_F(GeomFitCommand, AFitThatMadeNoShapeLeavesTheObjectAsItWas)
{
    Transform at;
    at.SetTranslation(1, 2, 3);
    Cylinder cylinder;
    cylinder.SetTransform(at);
    Cone cone;
    cone.SetTransform(at);
    Paraboloid dish;
    dish.SetTransform(at);
    Line line;
    // Starts at the position the other three objects are given, so one translation check serves
    // all four. Its length is 5.
    line.SetFromPoints(Vector(1, 2, 3), Vector(1, 2, 8));
    // The fits are bare pointers only until the loop wraps each in a unique_ptr. The objects are
    // locals and never enter the document.
    const std::pair<Blob*, GeomFit*> fits[] = {
        {&cylinder, new CylinderFit}, {&cone, new ConeFit}, {&dish, new ParaboloidFit}, {&line, new LineFit}};
    for (const auto& [object, fit] : fits) {
        SCOPED_TRACE(object->GetTypeName().GetString());
        std::unique_ptr<GeomFit> made(fit);
        made->ShowProgress(0);
        // A single point is too little for any of the four shapes, so Fit returns 0 and leaves no
        // shape behind.
        made->AddData("P1", Vector(0, 0, 0), 0.0, 0.0);
        ASSERT_EQ(made->Fit(1, nullptr), 0);
        EXPECT_FALSE(object->ApplyGeomFit(made.get()));
        EXPECT_LT(object->GetTranslation().Distance(Vector(1, 2, 3)), 1e-12);
    }
    // None of these three sizes was set in the test, so they are the values the objects were
    // constructed with, and the rejected fits must not have touched them.
    EXPECT_EQ(cylinder.m_diameter, 10.0);
    EXPECT_EQ(cone.m_includedAngle, 20.0);
    EXPECT_EQ(dish.m_parameter, 5.0);
    EXPECT_EQ(line.GetLength(), 5.0);
    // Taking the unfitted fields, as a fit that always answers would: nothing left of the cylinder.
    CylinderFit unfitted;
    Cylinder taken;
    // The placement and radius of a fit that never ran: the origin and zero, in contrast to the
    // untouched objects above.
    taken.SetTransform(unfitted.m_placement);
    taken.m_diameter = 2.0 * unfitted.m_radius;
    taken.m_length = unfitted.m_length;
    EXPECT_EQ(taken.m_diameter, 0.0);
    EXPECT_EQ(taken.GetTranslation().Length(), 0.0);
    // A line from two coincident end points has no length and no direction of its own.
    Line takenLine;
    takenLine.SetFromPoints(Vector(), Vector());
    EXPECT_EQ(takenLine.GetLength(), 0.0);
}

TEST_F(GeomFitCommand, PlanFitsLeaveOutPointsOutsideToleranceAndDeleteThemWhenTheProfileSays)
{
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y)
            AddPoint(Vector(x, y, 1.0));
    // The thirteenth point stands 1.5 above the middle of the 4 by 3 grid. A least-squares plane
    // through all 13 would stay level at z = 1 + 1.5 / 13, about 1.115, leaving this point about
    // 1.385 away and the others about 0.115.
    AddPoint(Vector(1.5, 1.0, 2.5));
    // The pointer leads to the document's own profile, so the flags set here take effect when the
    // fit asks for the profile by the same name.
    GFitProfile* profile = doc.m_pFitProfiles->FindProfile("Plane");
    ASSERT_NE(profile, nullptr);
    profile->m_bDeleteDiscardedPoints = 1;
    profile->m_bCardinalPoints = 1;
    // One box comes up in this run and is answered with Yes; the count of 12 targets further down
    // shows the discarded point gone.
    ui.AnswerMessageBox(IDYES);
    // Half an inch in the job unit.
    bool ignore = true;
    FitSummary summary;
    BlobRef result;
    ASSERT_TRUE(doc.FitGeometry(Active(), 2, points, result, 0, "Plane", "Datum A",
                                0.5 * doc.InchesToUnitsFactor(), nullptr, &ignore, &summary))
        << summary.m_reason.GetString();
    ui.VerifyAllAnswersUsed();
    Plane* plane = dynamic_cast<Plane*>(doc.GetDatabase().GetBlob(result));
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->GetName(), "Datum A");
    // Exactly the height of the grid, not the 1.115 of all 13 points: the point left out has no
    // pull on the result.
    EXPECT_NEAR(plane->GetTranslation().z, 1.0, 1e-9);
    // The fit succeeded, yet its status still tells that points were excluded.
    EXPECT_EQ(summary.m_status, FitSummary::pointsExcluded);
    EXPECT_EQ(group->GetTargets().GetSize(), 12);
    BlobIndex cardinal;
    // The group of cardinal points is named by joining the object's name and the suffix directly,
    // with nothing between them.
    EXPECT_TRUE(Objects().FindGroup("Datum ACardinal Points", cardinal));
}

TEST_F(GeomFitCommand, AStoppedFitMakesNothingAndIsNotRunAgainWithoutItsOutliers)
{
    // Heights alternate between 1.00 and 1.01 like a chessboard, so the grid points have small
    // deviations of their own beside the one far point.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y)
            AddPoint(Vector(x, y, 1.0 + 0.01 * ((x + y) % 2)));
    AddPoint(Vector(1.5, 1.0, 2.5));
    GFitProfile* profile = doc.m_pFitProfiles->FindProfile("Plane");
    ASSERT_NE(profile, nullptr);
    // Switched on so that a stopped fit which still went on to discard points would change the
    // target count checked at the end. No box is answered here.
    profile->m_bDeleteDiscardedPoints = 1;
    const INT_PTR objects = Objects().GetSize();
    // Not passed to the fit, but it must exist before the fit starts. It stops the work at the
    // first step and counts how often progress was opened.
    StopOnFirstStep sink;
    bool ignore = true;
    FitSummary summary;
    BlobRef result;
    EXPECT_FALSE(doc.FitGeometry(Active(), 2, points, result, 0, "Plane", "Datum A", 0.5 * doc.InchesToUnitsFactor(),
                                 nullptr, &ignore, &summary));
    EXPECT_EQ(summary.m_status, FitSummary::failed);
    EXPECT_EQ(summary.m_reason, "Best-fit operation stopped prematurely.");
    // The far point would normally lead to a second pass without it. One opening shows that the
    // stop ended the whole fit and not just the first pass.
    EXPECT_EQ(sink.opened, 1) << "the stopped fit was run again";
    EXPECT_EQ(Objects().GetSize(), objects);
    EXPECT_EQ(group->GetTargets().GetSize(), 13);
}

TEST_F(GeomFitCommand, SpacedSubsetTakesTheAskedNumberOfWellSpreadPoints)
{
    for (int i = 0; i <= 10; ++i)
        AddPoint(Vector(i, 0, 0));
    // Both questions use the same box class, so the answers are told apart by order alone: the
    // number of points first, then the name of the new group.
    ui.AnswerModal<DAskUser>([](DAskUser& box) {
        UserActions::Type(box, olmarek::IDC_ASK_VALUE, "3");
        UserActions::Click(box, IDOK);
    });
    ui.AnswerModal<DAskUser>([](DAskUser& box) {
        UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Spread");
        UserActions::Click(box, IDOK);
    });
    doc.ExtractSpacedPoints(points);
    ui.VerifyAllAnswersUsed();
    BlobIndex found;
    ASSERT_TRUE(Objects().FindGroup("Spread", found));
    const Container& spread = *dynamic_cast<Container*>(Objects().GetAt(found));
    ASSERT_EQ(spread.GetTargets().GetSize(), 3);
    double xs = 0.0;
    // Summing keeps the check free of the order in which the points were taken: 0 + 5 + 10 = 15.
    for (int i = 0; i < 3; ++i)
        xs += spread.GetTargets()[static_cast<unsigned long>(i)].GetPosition()->x;
    EXPECT_DOUBLE_EQ(xs, 15.0); // both ends and the middle
}

TEST_F(GeomFitCommand, TargetPositionsAreAppendedInListOrderAndAMissingPointAddsNone)
{
    AddPoint(Vector(1, 2, 3));
    AddPoint(Vector(4, 5, 6));
    // No target has this index. It sits between good references, so the point after it must still
    // arrive and close up the gap.
    points.Add(TargetRef(groupRef, TargetIndex(99)));
    AddPoint(Vector(7, 8, 9));
    VectorArray positions;
    // Already in the array before the call and expected to stay in front: positions are appended
    // and the array is not emptied.
    positions.Add(Vector(-1, -1, -1));
    // The return value counts references, 4 here, while three positions are added. It cannot stand
    // for the number of positions when a target is missing.
    EXPECT_EQ(doc.CollectTargetPositions(points, positions), 4u) << "every reference of the list is counted";
    ASSERT_EQ(positions.GetSize(), 4) << "the one already there and the three points that exist";
    const Vector expected[] = {Vector(-1, -1, -1), Vector(1, 2, 3), Vector(4, 5, 6), Vector(7, 8, 9)};
    for (INT_PTR i = 0; i < 4; ++i)
        EXPECT_EQ(positions[i], expected[i]) << i;
}

TEST_F(GeomFitCommand, ASpacedSubsetNeverTakesAPointThatDoesNotExist)
{
    // Nothing lies at the origin: a reference to no point must not stand for one there.
    for (int i = 5; i <= 10; ++i)
        AddPoint(Vector(i, 0, 0));
    // Read as a point at the origin, this reference would lie furthest from x = 10 and push out x
    // = 5 as one of the two ends.
    points.Add(TargetRef(groupRef, TargetIndex(99)));
    ui.AnswerModal<DAskUser>([](DAskUser& box) {
        UserActions::Type(box, olmarek::IDC_ASK_VALUE, "2");
        UserActions::Click(box, IDOK);
    });
    ui.AnswerModal<DAskUser>([](DAskUser& box) {
        UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Ends");
        UserActions::Click(box, IDOK);
    });
    doc.ExtractSpacedPoints(points);
    ui.VerifyAllAnswersUsed();
    BlobIndex found;
    ASSERT_TRUE(Objects().FindGroup("Ends", found));
    const Container& ends = *dynamic_cast<Container*>(Objects().GetAt(found));
    ASSERT_EQ(ends.GetTargets().GetSize(), 2);
    std::vector<double> xs;
    // Positions and names are collected apart and sorted, as the order of the points in the new
    // group is not part of what is checked.
    std::vector<std::string> names;
    for (unsigned long i = 0; i < 2; ++i) {
        xs.push_back(ends.GetTargets()[i].GetPosition()->x);
        names.push_back(ends.GetTargets()[i].GetName().GetString());
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<double>{5.0, 10.0}));
    std::sort(names.begin(), names.end());
    // P1 is the point at x = 5 and P6 the one at x = 10, each written as collection, group and
    // target.
    EXPECT_EQ(names, (std::vector<std::string>{"A::G::P1", "A::G::P6"})) << "each copy is named after its own point";
}

} // namespace

namespace
{
TEST_F(GeomFitCommand, DeviationPlotsShowEachUsedPointAgainstTheFittedShape)
{
    // Points on a sphere of radius 2 about (1, 2, 3), alternately 0.01 out and in.
    int n = 0;
    // The counter runs on across the rings. With seven points to a ring, neighbouring rings
    // therefore begin on opposite sides of the sphere.
    for (double theta = 0.3; theta < 3.0; theta += 0.5)
        for (double phi = 0.0; phi < 6.2; phi += 0.9, ++n)
            AddPoint(Vector(1, 2, 3) + Vector(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi),
                                              std::cos(theta)) * (n % 2 ? 2.01 : 1.99));
    GFitProfile* sphereProfile = doc.m_pFitProfiles->FindProfile("Sphere");
    ASSERT_NE(sphereProfile, nullptr);
    // Set on the document's own profile, which the fit below finds by the same name.
    sphereProfile->m_bDeviationPlot = 1;
    BlobRef result;
    ASSERT_TRUE(doc.FitGeometry(Active(), 0, points, result, 0, "Sphere", "Ball", -1.0, nullptr, nullptr, nullptr));
    auto* ball = dynamic_cast<Ball*>(doc.GetDatabase().GetBlob(result));
    ASSERT_NE(ball, nullptr);
    BlobIndex found;
    ASSERT_TRUE(Objects().FindVectorGroup("Object Fit Results: Ball", found));
    // The cast is unchecked and relies on the search above, which looks for vector groups.
    auto& plot = static_cast<VectorContainer&>(*Objects().GetAt(found));
    ASSERT_EQ(plot.GetVectors().GetCount(), int(points.GetSize()));
    EXPECT_FALSE(plot.IsVisible());
    for (int i = 0; i < plot.GetVectors().GetCount(); ++i) {
        const GVector& v = *plot.GetVectors().GetVector(VectorIndex(i));
        // Vectors follow the order of the point list, so one index serves for both.
        const Vector position = *doc.GetDatabase().GetTarget(points[unsigned(i)])->GetPosition();
        EXPECT_EQ(v.m_name, doc.GetTargetName(points[unsigned(i)]));
        EXPECT_LT(v.m_base.Distance(position), 1e-9);
        // The vector starts at the measured point and ends on the fitted sphere. With a radius
        // near 2, a point 2.01 from the centre gets a vector of about 0.01 pointing inwards.
        EXPECT_NEAR((v.m_base + v.m_vector).Distance(ball->GetSphereCenter()), ball->m_radius, 1e-9);
        // Only the size is compared; the sign of the length is left open here.
        EXPECT_NEAR(std::fabs(v.GetSignedLength()), std::fabs(position.Distance(ball->GetSphereCenter()) - ball->m_radius),
                    1e-9);
    }
}

// A fit with the plain profile and its deviation plot on that finds the circle of radius 5 round
// (1, 2, 3) in a level plane.
class PlainProfileCircleFit : public ShapeFit<GFCircle>
{
public:
    // The fit brings its own profile instead of one looked up by name. Its flags are set in the
    // constructor so that they are in place before the fit runs.
    explicit PlainProfileCircleFit(BOOL radial) : ShapeFit(new GFitProfile)
    {
        Getfp()->m_nGeometryKind = GFitProfile::circle;
        Getfp()->m_bDeviationPlot = 1;
        Getfp()->m_bRadialDeviations = radial;
    }
    int GetMinPoints() const override { return 3; }
    CString GetShapeName() const override { return "Circle"; }
    // Needs the shape set by Solve and a point off the circle's axis. Removing the part along the
    // circle's normal leaves the spoke direction, and the foot lies one radius out along it. For
    // the point (7, 2, 4) the local vector is (6, 0, 1), the direction (1, 0, 0) and the foot (6,
    // 2, 3).
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override
    {
        const Vector local = point - m_shape->centre;
        normal = local - m_shape->normal * local.Dot(m_shape->normal);
        normal.Normalize();
        foot = m_shape->centre + normal * m_shape->radius;
        return true;
    }

protected:
    // Ignores the points and returns the same circle each time, so the deviations in the plots
    // follow directly from how the points were placed.
    bool Solve(const tessagar::PointSet&, CString&) override
    {
        m_shape = std::make_unique<GFCircle>();
        m_shape->centre = Vector(1, 2, 3);
        m_shape->normal = Vector(0, 0, 1);
        m_shape->radius = 5.0;
        return true;
    }
    // Empty, as this test looks at the plots and not at the report.
    void ReportShape(CStringArray&) const override {}
    void AddCardinalPoints(VectorNamedArray&) const override {}
};

// A circle whose refit runs with the plain profile.
class PlainProfileCircle : public Circle
{
public:
    explicit PlainProfileCircle(BOOL radial) : m_radial(radial) {}
    // Makes a new fit on each call, with the radial choice this circle was built with.
    GeomFit* CreateGeomFit() override { return new PlainProfileCircleFit(m_radial); }

private:
    BOOL m_radial;
};

TEST_F(GeomFitCommand, ThePlainProfilePlotsRadialAndPlanarDeviationsFromTheFittedCircle)
{
    // Points about a circle of radius 5 round (1, 2, 3) in a level plane, off it in and out, up and down.
    for (int k = 0; k < 12; ++k) {
        const double a = k * std::numbers::pi / 6.0;
        // Odd points lie outside and even ones inside, by one to three steps: k = 0 gives 4.97, k
        // = 1 gives 5.04 and k = 2 gives 4.91. The 0.09 at k = 2 and k = 8 is the largest
        // deviation, as the heights stay within 0.01.
        const double r = 5.0 + (k % 2 ? 0.02 : -0.03) * (1 + k % 3);
        AddPoint(Vector(1 + r * std::cos(a), 2 + r * std::sin(a), 3.0 + 0.01 * std::cos(3 * a + 0.4)));
    }
    // The radial choice is the query's inside flag: planar (choice 1) measures from inside the circle.
    for (const BOOL radialChoice : {1, 0}) {
        SCOPED_TRACE(radialChoice);
        PlainProfileCircle refit(radialChoice);
        BlobRef result;
        // The kind is 0, as for the spheres above, but the object passed as the refit supplies the
        // fit, so a circle comes out. The empty profile name leaves the fit with its own profile.
        ASSERT_TRUE(doc.FitGeometry(Active(), 0, points, result, 0, "", "C", -1.0, &refit, nullptr, nullptr));
        auto* circle = dynamic_cast<Circle*>(doc.GetDatabase().GetBlob(result));
        ASSERT_NE(circle, nullptr);
        // Taken from the object and not from the "C" asked for, since the circle of the first pass
        // is still in the document during the second.
        const CString plotName = "Object Fit Results: " + circle->GetName();
        BlobIndex found;
        EXPECT_FALSE(Objects().FindVectorGroup(plotName, found)) << "no group of the other profiles' form";
        ASSERT_TRUE(Objects().FindVectorGroup(plotName + " - radial", found));
        auto& radial = static_cast<VectorContainer&>(*Objects().GetAt(found));
        ASSERT_TRUE(Objects().FindVectorGroup(plotName + " - planar", found));
        auto& planar = static_cast<VectorContainer&>(*Objects().GetAt(found));
        EXPECT_FALSE(Objects().FindVectorGroup(plotName + " - mag", found));
        ASSERT_EQ(radial.GetVectors().GetCount(), int(points.GetSize()));
        ASSERT_EQ(planar.GetVectors().GetCount(), int(points.GetSize()));

        Vector centre;
        ASSERT_TRUE(circle->GetCenter(centre));
        const Vector normal = circle->GetTransform().GetZAxis();
        double largest = 0.0;
        for (int i = 0; i < int(points.GetSize()); ++i) {
            const Target& target = *doc.GetDatabase().GetTarget(points[unsigned(i)]);
            const Vector p = *target.GetPosition();
            // Splits the deviation in two: the height along the normal, and the distance in the
            // plane between the foot of the point and the circle. At k = 2 the spoke is 4.91, so
            // the point on the circle is the foot scaled by 5 / 4.91 and the outward part is
            // -0.09.
            const double height = (p - centre).Dot(normal);
            const Vector foot = p - normal * height;
            const double spoke = foot.Distance(centre);
            const Vector onCircle = centre + (foot - centre) * (circle->m_radius / spoke);
            const double outward = spoke - circle->m_radius;
            // Taken over radial and planar parts together, because both groups share one scale.
            // With 0.09 as the largest, the magnification is 0.4 * 5 / 0.09, about 22.2.
            largest = std::max({largest, std::fabs(outward), std::fabs(height)});

            const GVector& r = *radial.GetVectors().GetVector(VectorIndex(i));
            // Here the vector carries the target's own name, whereas the sphere's plot above uses
            // the name given by GetTargetName.
            EXPECT_EQ(r.m_name, target.GetName());
            // The radial vector starts at the foot in the circle's plane and not at the measured
            // point, so it holds no height.
            EXPECT_LT(r.m_base.Distance(foot), 1e-9);
            EXPECT_LT((r.m_base + r.m_vector).Distance(onCircle), 1e-9);
            // The choice flips the sign and not the vector: at k = 2 the length is -0.09 with
            // choice 1 and +0.09 with choice 0, though both run from foot to circle.
            EXPECT_NEAR(r.GetSignedLength(), radialChoice ? outward : -outward, 1e-9);
            // The planar vector covers the rest, from the measured point straight down or up to
            // the foot where the radial one begins.
            const GVector& h = *planar.GetVectors().GetVector(VectorIndex(i));
            EXPECT_LT(h.m_base.Distance(p), 1e-9);
            EXPECT_LT((h.m_base + h.m_vector).Distance(foot), 1e-9);
            EXPECT_NEAR(std::fabs(h.GetSignedLength()), std::fabs(height), 1e-9);
        }
        // Scaled so that the largest deviation of both groups is drawn 40 % of the radius long.
        EXPECT_NEAR(radial.m_dMagnification, 0.4 * circle->m_radius / largest, 1e-6 * radial.m_dMagnification);
        // One scale for both groups keeps their lengths comparable on screen.
        EXPECT_NEAR(planar.m_dMagnification, radial.m_dMagnification, 1e-9);
    }
}

// A plane fitted through the command takes the outline of its points, and the saved job gives the
// same corners back.
TEST_F(GeomFitCommand, AFittedPlaneKeepsTheCornersOfItsPointsThroughASavedJob)
{
    // A rectangle of 6 by 3 at z = 5. Its corners must become the outline, and the point added
    // inside it must not.
    const std::vector<Vector> corners{{0, 0, 5}, {6, 0, 5}, {6, 3, 5}, {0, 3, 5}};
    for (const Vector& corner : corners)
        AddPoint(corner);
    AddPoint(Vector(3, 1.5, 5)); // inside
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        doc.m_pSelection->pointPicks.Add(points[i]);
    ui.AnswerModal<DBaseFitDlg>([](DBaseFitDlg& dialog) { UserActions::Click(dialog, IDOK); });
    SelectionBodyCall call(doc, view, SelectionMode::FitPlane);
    call.values = {double(static_cast<int>(FitKind::Plane))};
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::FitPointsToNewObject", call));
    ui.VerifyAllAnswersUsed();
    const Plane* fitted = Last<Plane>();
    ASSERT_NE(fitted, nullptr);
    // Copied here to find the same plane again in the reopened document, as the command chose the
    // name itself.
    const CString name = fitted->GetName();

    // The outline holds 2D corners in the plane's own axes. They are given z = 0 and taken through
    // the placement, so planes with different axes can still be compared.
    auto worldCorners = [](const Plane& plane) {
        std::vector<Vector> world;
        for (const Vector2D& corner : plane.GetOutline())
            world.push_back(plane.GetTransform() * Vector(corner.x, corner.y, 0.0));
        return world;
    };
    // The counts must match and each expected corner must be found somewhere, so neither the
    // starting corner nor the direction of the outline matters. The assertion leaves only this
    // lambda, not the whole test.
    auto expectTheRectangle = [&](const Plane& plane) {
        const std::vector<Vector> world = worldCorners(plane);
        ASSERT_EQ(world.size(), corners.size());
        for (const Vector& corner : corners)
            EXPECT_TRUE(std::any_of(world.begin(), world.end(),
                                    [&](const Vector& w) { return w.Distance(corner) < 1e-7; }))
                << corner.x << " " << corner.y;
    };
    expectTheRectangle(*fitted);

    // Declared before the second document, so the folder is destroyed after it.
    ScratchFolder folder;
    const CString path = (folder / "fitted-plane.dov").c_str();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // A separate document, so what is checked below has come from the saved job and not from the
    // objects still in memory.
    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    BlobIndex found;
    CollectionBlobs& objects = reopened.GetDatabase().GetActiveCollection()->GetBlobs();
    // Restricted to planes, so an object of another kind with that name is not taken for it.
    ASSERT_TRUE(objects.FindByName(name, found, RUNTIME_CLASS(Plane)));
    const auto* read = dynamic_cast<const Plane*>(objects.GetAt(found));
    ASSERT_NE(read, nullptr);
    expectTheRectangle(*read);
    // Checked on its own because the corner comparison ignores the order in which the corners run.
    EXPECT_EQ(read->IsOutlineCounterClockwise(), fitted->IsOutlineCounterClockwise());
}

} // namespace
