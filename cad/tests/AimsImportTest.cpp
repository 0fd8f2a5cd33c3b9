// File > Import > "AIMS TDF": the TDF library's model (a fake here) turned into job content, with
// the geometry checked against closed forms in job units.
#include "app/tests/MenuPath.h"
#include "cad/AimsWrapper.h"
#include "cad/DResiduals.h"
#include "tools/fake_aims_library/FakeAimsLibrary.h"
#include "document/CTDoc.h"
#include "document/JobWindowObserver.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/display/WorkingColorWrapper.h"
#include "gdt/Annotation.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "gdt/DGDTAnnotationTools.h"
#include "gdt/DatumBucket.h"
#include "gdt/DatumMaterialPair.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTDimension.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/GDTSizeChecks.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "kernel/IwSurfaces.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/DeclutterWrapper.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"
#include "testsupport/app/FaceIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace aims_import_test
{

using fake_aims::BsplineCurve;
using fake_aims::BsplineSurface;
using fake_aims::CadFace;

// Millimetres per inch, the factor between TDF and job units in the tests that set the library to
// inches.
constexpr double kInch = 25.4;

// The parabolic cylinder S(u, v) = (2u, 3v, 2u(1 - u)) over the unit square, in TDF units: order 3
// in U (control points (0, 0, 0), (1, 0, 1), (2, 0, 0)), order 2 in V. The library stores its net
// with U varying fastest.
std::unique_ptr<BsplineSurface> Parabolic(bool rational)
{
    // With S(0.5, 0.5) = (1, 1.5, 0.5), the surface is curved in U and straight in V, which gives
    // an exact area to compare with and makes a swap of the two directions show up.
    auto s = std::make_unique<BsplineSurface>();
    s->orderU = 3, s->orderV = 2, s->numU = 3, s->numV = 2;
    // The knots are clamped at both ends and number control points plus order: 3 + 3 = 6 in U and
    // 2 + 2 = 4 in V. The import checks rely on this agreement.
    s->knotsU = {0, 0, 0, 1, 1, 1};
    s->knotsV = {0, 0, 1, 1};
    // Indexed as row in V, then point in U, then coordinate, so the nested loops push U fastest as
    // the library stores it.
    const double net[2][3][3] = {{{0, 0, 0}, {1, 0, 1}, {2, 0, 0}}, {{0, 3, 0}, {1, 3, 1}, {2, 3, 0}}};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < 3; ++c) {
                // Both arrays are filled whatever the flag says. The homogeneous one gets a weight
                // of 1 after each z, so its coordinates need no multiplying.
                s->cartesianPoints.push_back(net[j][i][c]);
                s->homogeneousPoints.push_back(net[j][i][c]);
                if (c == 2)
                    s->homogeneousPoints.push_back(1.0);
            }
    s->rationalFlag = rational ? 2 : 1;
    return s;
}

// The area of S over [u0, u1] x [v0, v1], in TDF units squared: |S_u x S_v| = 3 sqrt(4 + (2 - 4u)^2).
double ParabolicArea(double u0, double u1, double v0, double v1)
{
    // h is the antiderivative of sqrt(4 + t^2). Substituting t = 2 - 4u brings in the division by
    // 4 and puts the lower limit u0 first. For the whole unit square it gives 3 * (h(2) - h(-2)) /
    // 4, about 6.887.
    auto h = [](double t) { return t / 2.0 * std::sqrt(4.0 + t * t) + 2.0 * std::asinh(t / 2.0); };
    return 3.0 * (v1 - v0) * (h(2.0 - 4.0 * u0) - h(2.0 - 4.0 * u1)) / 4.0;
}

// A closed degree-1 trim curve through the parameter points (the first repeated at the end unless
// open, when the library's closing flag asks for it).
std::unique_ptr<BsplineCurve> Polygon(std::vector<std::pair<double, double>> corners, bool open = false)
{
    // Four corners make five control points when closed, with the knots 0, 0, 1, 2, 3, 4, 4: count
    // plus order, 5 + 2 = 7. Left open they make four points and the knots 0, 0, 1, 2, 3, 3.
    auto c = std::make_unique<BsplineCurve>();
    if (!open)
        corners.push_back(corners.front());
    // The closed flag tells the truth about the points: 0 goes with the variant whose last point
    // is not the first one again.
    c->order = 2, c->dim = 2, c->closed = open ? 0 : 1;
    c->count = int(corners.size());
    c->knots = {0.0};
    for (int i = 0; i < c->count; ++i)
        c->knots.push_back(double(i));
    c->knots.push_back(double(c->count - 1));
    for (const auto& [u, v] : corners)
        c->cartesianPoints.insert(c->cartesianPoints.end(), {u, v});
    return c;
}

// Runs counter-clockwise from (u0, v0). Closed, it has five control points; open, it lacks the
// side from (u0, v1) back to the start.
std::unique_ptr<BsplineCurve> Rectangle(double u0, double u1, double v0, double v1, bool open = false)
{
    return Polygon({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, open);
}

// A plane for a surface that was in the job before the import.
std::unique_ptr<IwPlane> ExistingPlane()
{
    std::unique_ptr<IwPlane> plane;
    IwPlane::CreateCanonical(IwAxis2Placement({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), plane);
    return plane;
}

// Fixture shared by the import tests. The fake library is a member and so is installed for the
// whole test; a test fills its model, calls Import and then looks at the document and at the
// captured report.
class AimsImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The import's log file is read back from this scratch folder, so the working directory
        // has to be set before any import runs.
        std::filesystem::current_path(folder.path());
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        doc.m_nUnits = 2; // millimetres
        // The collection active before the import; sub model geometry ends up in it, and it has to
        // be active again afterwards.
        start = doc.GetDatabase().GetActiveCollection();
    }
    void TearDown() override
    {
        SetCurrentDoc(nullptr);
        // Goes back to the original directory before the members, and with them the scratch
        // folder, are destroyed.
        std::filesystem::current_path(startFolder);
        // The library's arrays have to be given back by the import, also when it rejects what they
        // hold. Checking it here covers every test built on this fixture.
        EXPECT_TRUE(fake_aims::HandedOut().empty()) << "arrays not given back";
        for (double* array : fake_aims::HandedOut())
            delete[] array;
        // Leftover arrays are freed and forgotten, so that a leak in one test is not counted
        // against the next one as well.
        fake_aims::HandedOut().clear();
    }

    // Runs the import, closing the report and keeping its lines.
    int Import()
    {
        // The handler is queued before the import and runs when the report dialog opens. It copies
        // what the dialog shows and then clicks Cancel, so that the modal call returns and the
        // import can finish.
        ui.AnswerModal<DResiduals>([this](DResiduals& dialog) {
            heading = dialog.m_strHeading;
            activeAtReport = doc.GetDatabase().GetActiveCollection();
            // Without this, a second import in the same test would append its lines to those of
            // the first.
            report.clear();
            for (INT_PTR i = 0; i < (*dialog.m_pLines).GetSize(); ++i)
                report.push_back((*dialog.m_pLines)[i].GetString());
            platform::UserActions::Click(dialog, IDCANCEL);
        });
        const CString directory = "/plans/tdf";
        // The result is 1 when a TDF was read and built, even if nothing in it could be turned
        // into geometry, and 0 when it could not be read.
        return doc.ImportTDFFromDirectory(&directory);
    }
    TrimmedSurf* Surface(const char* name, Collection* in = nullptr)
    {
        // Looks in the start collection unless another is given, and returns null when no trimmed
        // surface has the name, so callers assert before using it.
        BlobIndex found;
        CollectionBlobs& blobs = (in ? in : start)->GetBlobs();
        return blobs.FindByName(name, found, RUNTIME_CLASS(TrimmedSurf))
                   ? dynamic_cast<TrimmedSurf*>(blobs.GetAt(found))
                   : nullptr;
    }
    double Area(TrimmedSurf& surface)
    {
        // Measures the first face alone. A surface without a brep counts as area 0, which fails
        // the comparison instead of crashing.
        return surface.GetBrep() ? surface.GetBrep()->ComputeFaceArea(0, 1e-9) : 0.0;
    }
    CadFace& AddFace(std::unique_ptr<BsplineSurface> surface)
    {
        // Faces collect in the last sub model, which is made on the first call. They are held by
        // pointer, so the reference returned stays valid when more faces are added.
        fake_aims::SubModel& sub = library.model.subModels.empty() ? library.model.NewSubModel()
                                                                   : *library.model.subModels.back();
        sub.faces.push_back(std::make_unique<CadFace>());
        sub.faces.back()->surface = std::move(surface);
        return *sub.faces.back();
    }
    bool ReportHas(const std::string& line) const
    {
        // Compares whole lines, so the expected text has to include its indentation.
        return std::find(report.begin(), report.end(), line) != report.end();
    }

    // Initialised before SetUp changes the working directory, so it really is the folder the test
    // started in.
    const std::filesystem::path startFolder = std::filesystem::current_path();
    ScratchFolder folder;
    platform::testing::ScriptedUi ui;
    // Declared before the document, so the library is there first and outlives it.
    fake_aims::Library library;
    CTDoc doc;
    Collection* start = nullptr;
    Collection* activeAtReport = nullptr;
    CString heading;
    std::vector<std::string> report;
};

TEST_F(AimsImport, PointsGoIntoTheAimsGroupInJobUnits)
{
    // With the TDF in inches, (1, 2, 3) becomes (25.4, 50.8, 76.2) and (-0.5, 0, 10) becomes
    // (-12.7, 0, 254).
    library.metric = AIMS_METRIC_INCHES;
    fake_aims::SubModel& sub = library.model.NewSubModel();
    sub.points.push_back(std::make_unique<fake_aims::CadPoint>(1, 2, 3));
    sub.points.push_back(std::make_unique<fake_aims::CadPoint>(-0.5, 0, 10));
    // Three points already in the group: the next is numbered 3.
    BlobIndex at = start->GetBlobs().FindOrCreateGroup("AIMS", true);
    // This pointer is used again after the import, which therefore has to add to the existing
    // group and not make a second one.
    auto* group = dynamic_cast<Container*>(start->GetBlobs().GetAt(at));
    ASSERT_NE(group, nullptr);
    for (int i = 0; i < 3; ++i)
        group->AddTarget(Vector(), "old", 0.0);

    ASSERT_EQ(Import(), 1);
    EXPECT_EQ(heading, CString("TDF Inspection Plan"));
    // Three old targets and two new ones. Indexes count from 0, so index 3 is the first new
    // target, and its name carries the same number.
    ASSERT_EQ(group->GetTargets().GetSize(), 5ul);
    const Target& third = *group->GetTargets().GetAt(3ul);
    const Target& fourth = *group->GetTargets().GetAt(4ul);
    EXPECT_EQ(third.GetName(), CString("AIMS Pt3"));
    EXPECT_EQ(fourth.GetName(), CString("AIMS Pt4"));
    EXPECT_NEAR((*third.GetPosition() - Vector(25.4, 50.8, 76.2)).Length(), 0.0, 1e-9);
    EXPECT_NEAR((*fourth.GetPosition() - Vector(-12.7, 0, 254)).Length(), 0.0, 1e-9);
    EXPECT_EQ(report.front(), "TDF units: INCH");
}

TEST_F(AimsImport, ACurveObjectHoldsItsOwnCopyOfTheKernelCurve)
{
    AimsWrapper wrapper(doc);
    auto curve = IwBSplineCurve::CreateLineSegment({0, 0, 0}, {3, 4, 0});
    wrapper.AddCurveObject(*curve);
    // The caller's curve is destroyed before the object is looked at. An object that had merely
    // kept the pointer would now be evaluating freed memory.
    curve.reset();
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    ASSERT_NE(blobs.GetSize(), 0ul);
    // A new object goes to the end of the collection's list.
    auto* added = dynamic_cast<BSCurve*>(blobs.GetAt(BlobIndex(int(blobs.GetSize() - 1))));
    ASSERT_NE(added, nullptr);
    ASSERT_NE(added->GetCurve(), nullptr);
    double first = 0.0, last = 0.0;
    // The curve is evaluated at the end of its interval and has to give the segment's end point
    // (3, 4), so the copied data are tested and not just a pointer that is not null.
    added->GetCurve()->GetNaturalInterval(first, last);
    const IwVector3d end = added->GetCurve()->EvaluatePoint(last);
    EXPECT_NEAR(end.x, 3.0, 1e-12);
    EXPECT_NEAR(end.y, 4.0, 1e-12);
    EXPECT_FALSE(added->GetName().IsEmpty());
}

TEST_F(AimsImport, AnOpenTrimCurveGetsItsFirstControlPointOnceMore)
{
    AimsWrapper wrapper(doc);
    // A quadratic through three parameter points, clamped at both ends.
    auto quadratic = std::make_unique<BsplineCurve>();
    // Four control points and order 3 need 4 + 3 = 7 knots; the triple values at both ends make
    // the curve start and end on its outer control points.
    quadratic->order = 3, quadratic->dim = 2, quadratic->count = 4;
    quadratic->knots = {0, 0, 0, 1, 2, 2, 2};
    quadratic->cartesianPoints = {0.2, 0.2, 0.8, 0.2, 0.8, 0.8, 0.2, 0.8};
    struct Case {
        const char* what;
        std::unique_ptr<BsplineCurve> curve;
        int controlPoints;
    };
    // The closed polygon comes with five points and stays at five; the two open curves come with
    // four and gain one. A closed curve must not get its first point twice.
    std::vector<Case> cases;
    cases.push_back({"closed polygon", Rectangle(0.25, 0.75, 0.25, 0.75), 5});
    cases.push_back({"open polygon", Rectangle(0.25, 0.75, 0.25, 0.75, true), 5});
    quadratic->closed = 0;
    cases.push_back({"open quadratic", std::move(quadratic), 5});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<IwBSplineCurve> made;
        ASSERT_EQ(wrapper.ConvertBSplineCurve(c.curve.get(), made), 1);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetControlPointCount(), c.controlPoints);
        IwVector3d first, last;
        double firstWeight = 0.0, lastWeight = 0.0;
        made->GetControlPoint(0, first, firstWeight);
        made->GetControlPoint(c.controlPoints - 1, last, lastWeight);
        // The added point has to equal the first one exactly, within rounding.
        EXPECT_NEAR((last - first).Length(), 0.0, 1e-12);
        // This start is a parameter value and hides the fixture's collection of the same name.
        double start = 0.0, end = 0.0;
        made->GetNaturalInterval(start, end);
        // Equal end control points close the curve only if it is still clamped there, so the curve
        // itself is evaluated at both ends too. That would catch knots that were not extended to
        // suit the added point.
        EXPECT_NEAR((made->EvaluatePoint(end) - made->EvaluatePoint(start)).Length(), 0.0, 1e-12);
    }
}

TEST_F(AimsImport, HolesAndCylindersBecomeTubesOfTheirSizeWithNormalsOutward)
{
    // In millimetres the first hole has radius 6.35 and depth 25.4, the cylinder radius 12.7 and
    // length 50.8, and the second hole radius 3.175 and depth 12.7.
    library.metric = AIMS_METRIC_INCHES;
    fake_aims::SubModel& sub = library.model.NewSubModel();
    // A hole at (1, 0, 0) along z (axis not of unit length), 0.5 across, 1 deep.
    sub.holes.push_back(std::make_unique<fake_aims::CadHole>(AIMSVec3d(1, 0, 0), AIMSVec3d(0, 0, 2), 0.5, 1.0));
    // A cylinder standing at (0, 2, 0) along x, 1 across, 2 long.
    sub.cylinders.push_back(
        std::make_unique<fake_aims::CadCylinder>(AIMSVec3d(0, 2, 0), AIMSVec3d(3, 0, 0), 1.0, 2.0));
    // A second sub model keeps counting holes: its hole is number 1.
    library.model.NewSubModel().holes.push_back(
        std::make_unique<fake_aims::CadHole>(AIMSVec3d(5, 5, 0), AIMSVec3d(0, 0, 1), 0.25, 0.5));
    ASSERT_EQ(Import(), 1);

    // The distance is signed: positive outside the tube and negative inside, which is how the
    // direction of the normals is tested.
    struct Case {
        const char* name;
        Vector probe, foot;
        double distance;
    };
    // The first probe is 20 from the hole's axis, so 20 - 6.35 = 13.65 outside. The second is 3
    // from it, so 3.35 inside and negative. The cylinder's probe is 30 - 12.7 = 17.3 outside and
    // the last 10 - 3.175 = 6.825.
    const Case cases[] = {
        // From outside, level with the middle of the tube: the foot lies on the radius.
        {"AIMS Hole0", Vector(kInch + 20, 0, 12.7), Vector(kInch + 6.35, 0, 12.7), 20 - 6.35},
        {"AIMS Hole0", Vector(kInch, 3, 6), Vector(kInch, 6.35, 6), -(6.35 - 3)},
        {"AIMS Cylinder0", Vector(25.4, 2 * kInch, 30), Vector(25.4, 2 * kInch, 12.7), 30 - 12.7},
        {"AIMS Hole1", Vector(5 * kInch + 10, 5 * kInch, 6), Vector(5 * kInch + 3.175, 5 * kInch, 6), 10 - 3.175},
    };
    for (const Case& c : cases) {
        TrimmedSurf* tube = Surface(c.name);
        ASSERT_NE(tube, nullptr) << c.name;
        double distance = 0.0;
        Vector foot, normal;
        ASSERT_TRUE(tube->ClosestPoint(c.probe, distance, foot, normal, 0.0, nullptr)) << c.name;
        EXPECT_NEAR((foot - c.foot).Length(), 0.0, 1e-3) << c.name;
        EXPECT_NEAR(distance, c.distance, 1e-3) << c.name;
    }
    // The tube ends where the hole is deep: beyond it the closest point is on the end circle.
    double distance = 0.0;
    Vector foot, normal;
    // The probe stands directly above the wall, 40 along an axis on which the tube is 25.4 long.
    // An unbounded cylinder would give a foot at z = 40.
    ASSERT_TRUE(Surface("AIMS Hole0")->ClosestPoint(Vector(kInch + 6.35, 0, 40), distance, foot, normal, 0, nullptr));
    EXPECT_NEAR(foot.z, 25.4, 1e-3);
}

TEST_F(AimsImport, AHoleOrCylinderWithoutATubeShapeMakesNone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    library.metric = AIMS_METRIC_INCHES;
    // Two kinds of refusal are mixed here: a bad size brings up a message box, while a missing or
    // undefined direction is passed over silently.
    fake_aims::SubModel& sub = library.model.NewSubModel();
    // No diameter, and a negative height: the tube cannot be built and says so.
    sub.holes.push_back(std::make_unique<fake_aims::CadHole>(AIMSVec3d(0, 0, 0), AIMSVec3d(0, 0, 1), 0.0, 1.0));
    sub.cylinders.push_back(
        std::make_unique<fake_aims::CadCylinder>(AIMSVec3d(0, 0, 0), AIMSVec3d(1, 0, 0), 1.0, -2.0));
    // No direction at all: a tube along some axis of our choosing would be a wrong surface, so none is made.
    sub.holes.push_back(std::make_unique<fake_aims::CadHole>(AIMSVec3d(0, 0, 0), AIMSVec3d(0, 0, 0), 1.0, 1.0));
    // One component that is not a number is enough to leave the axis without a direction, whatever
    // the other two are.
    sub.holes.push_back(std::make_unique<fake_aims::CadHole>(AIMSVec3d(0, 0, 0), AIMSVec3d(nan, 0, 1), 1.0, 1.0));
    // Sizes that are no numbers, or that the inch-to-millimetre factor takes past the largest double.
    const double inf = std::numeric_limits<double>::infinity(), huge = 1e307;
    // 1e307 is a valid double, but times 25.4 it is 2.54e308, past the largest double of about
    // 1.8e308. The check on the size therefore has to hold after the conversion and not just
    // before it.
    const std::pair<double, double> sizes[] = {{nan, 1.0}, {1.0, nan}, {inf, 1.0}, {1.0, inf}, {huge, 1.0}, {1.0, huge}};
    for (const auto& [diameter, height] : sizes)
        sub.cylinders.push_back(
            std::make_unique<fake_aims::CadCylinder>(AIMSVec3d(0, 0, 0), AIMSVec3d(0, 0, 1), diameter, height));
    // Every tube of a size the kernel refuses says so once.
    for (std::size_t i = 0; i < 2 + std::size(sizes); ++i)
        ui.AnswerMessageBox(IDOK, "Error generating surface");
    // Eight answers are queued, two for the sizes above and six for the cylinders of the table.
    // The two holes without a direction have none, so a message for them would find no answer. The
    // import itself still succeeds.
    ASSERT_EQ(Import(), 1);
    // No answer is left over, so each of the eight bad sizes was reported.
    EXPECT_EQ(ui.PendingAnswers(), 0);
    // Looks through the whole collection and not for certain names, so a surface made under an
    // unexpected name would be found too.
    CollectionBlobs& blobs = start->GetBlobs();
    for (int i = 0; i < int(blobs.GetSize()); ++i)
        EXPECT_EQ(dynamic_cast<TrimmedSurf*>(blobs.GetAt(BlobIndex(i))), nullptr) << i;
}

TEST_F(AimsImport, ASecondImportNamesItsTubesAfterTheSurfacesAlreadyThere)
{
    // The same model is imported twice. The first tube keeps its name and the second takes the
    // next number, since number 0 is in use by then.
    library.model.NewSubModel().holes.push_back(
        std::make_unique<fake_aims::CadHole>(AIMSVec3d(0, 0, 0), AIMSVec3d(0, 0, 1), 5, 5));
    ASSERT_EQ(Import(), 1);
    ASSERT_EQ(Import(), 1);
    EXPECT_NE(Surface("AIMS Hole0"), nullptr);
    EXPECT_NE(Surface("AIMS Hole1"), nullptr);
}

// One face per case, built by a single import and judged by its area: the surface is known in
// closed form, so a loop that was dropped, turned round or misplaced changes the number.
TEST_F(AimsImport, FacesAreTheirSurfaceTrimmedByOneLoopPerCurve)
{
    library.metric = AIMS_METRIC_INCHES;
    // Square millimetres per square inch, 645.16.
    const double k = kInch * kInch;
    struct Case {
        const char* what;
        bool rational;
        // The curves are owned through unique_ptr, so a Case cannot be copied and the named ones
        // below have to be moved into the list.
        std::vector<std::unique_ptr<BsplineCurve>> curves;
        double area; // in TDF units squared
    };
    std::vector<Case> cases;
    cases.push_back({"no trim curves: the whole domain", false, {}, ParabolicArea(0, 1, 0, 1)});
    cases.push_back({"rational, weights 1", true, {}, ParabolicArea(0, 1, 0, 1)});
    {
        Case c{"one square", false, {}, ParabolicArea(0.25, 0.75, 0.25, 0.75)};
        c.curves.push_back(Rectangle(0.25, 0.75, 0.25, 0.75));
        cases.push_back(std::move(c));
    }
    {
        // Both loops run the same way round, yet the inner one has to become a hole. The import
        // cannot rely on the direction to tell them apart; the inner area of 0.2 x 0.2 in
        // parameters is subtracted.
        Case c{"an outer and an inner loop, both counter-clockwise", false, {},
               ParabolicArea(0.1, 0.9, 0.1, 0.9) - ParabolicArea(0.4, 0.6, 0.4, 0.6)};
        c.curves.push_back(Rectangle(0.1, 0.9, 0.1, 0.9));
        c.curves.push_back(Rectangle(0.4, 0.6, 0.4, 0.6));
        cases.push_back(std::move(c));
    }
    {
        Case c{"an open curve closed back to its first point", false, {}, ParabolicArea(0.25, 0.75, 0.25, 0.75)};
        c.curves.push_back(Rectangle(0.25, 0.75, 0.25, 0.75, true));
        cases.push_back(std::move(c));
    }
    {
        // Parameters just below 0 or above 1 are taken as the domain's ends.
        Case c{"a loop a hair outside the domain", false, {}, ParabolicArea(0, 1, 0.2, 0.8)};
        // The overshoot of 0.0005 below 0 and 0.0008 above 1 is pulled back to the ends, so the
        // expected area takes U over the full 0 to 1.
        c.curves.push_back(Polygon({{-0.0005, 0.2}, {1.0008, 0.2}, {1.0008, 0.8}, {-0.0005, 0.8}}));
        cases.push_back(std::move(c));
    }
    {
        // A strip 0.0005 wide: the surface is cut down to it and the loop follows.
        Case c{"a narrow strip", false, {}, ParabolicArea(0.5, 0.5005, 0.2, 0.8)};
        // At U = 0.5 the area element is 6, so the strip measures about 6 * 0.0005 * 0.6 = 0.0018
        // square inches, or 1.16 square millimetres. Such a sliver would vanish if its parameters
        // were rounded coarsely.
        c.curves.push_back(Rectangle(0.5, 0.5005, 0.2, 0.8));
        cases.push_back(std::move(c));
    }
    for (Case& c : cases) {
        // Every case becomes a face of the same sub model, in list order, so that case i can be
        // found later as "Aims Surf" followed by i.
        CadFace& face = AddFace(Parabolic(c.rational));
        for (auto& curve : c.curves)
            face.curves.push_back(std::move(curve));
    }
    // Kept for comparison, since an import that set the working colour for its own faces would
    // otherwise change it for whatever is drawn next.
    const ObjectColor working = doc.m_pWorkingColor->GetWorkingColor();
    ASSERT_EQ(Import(), 1);
    // The faces take no colour of the job's working colour, which stays where it was.
    EXPECT_TRUE(doc.m_pWorkingColor->GetWorkingColor() == working);
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "Aims Surf" + std::to_string(i);
        TrimmedSurf* surface = Surface(name.c_str());
        ASSERT_NE(surface, nullptr) << cases[i].what;
        ASSERT_NE(surface->GetBrep(), nullptr);
        EXPECT_EQ(surface->GetBrep()->GetFaceCount(), 1) << cases[i].what;
        // The ratio is compared and not the difference, so one tolerance suits both the whole
        // domain, about 4443 square millimetres, and the strip of about 1.16.
        EXPECT_NEAR(Area(*surface) / (cases[i].area * k), 1.0, 1e-4) << cases[i].what;
        // A face id of 0 would mean that the new face had not been given one.
        EXPECT_NE(FaceIdsOf(*surface).at(0), 0u);
    }
    // The surface point S(0.5, 0.5) = (1, 1.5, 0.5) inches lies on the trimmed square's face.
    double distance = 1.0;
    Vector foot, normal;
    // Number 2 is the single square. At U = 0.5 the surface is level, so a probe 1 mm above the
    // point has its foot straight below it; this also tests the position, which an area cannot.
    ASSERT_TRUE(Surface("Aims Surf2")->ClosestPoint(Vector(kInch, 1.5 * kInch, 0.5 * kInch + 1), distance, foot,
                                                     normal, 0.0, nullptr));
    EXPECT_NEAR((foot - Vector(kInch, 1.5 * kInch, 0.5 * kInch)).Length(), 0.0, 1e-6);
}

TEST_F(AimsImport, OnlyTheSurfacesTheImportAddsGetNewFaceIds)
{
    auto* before = new TrimmedSurf;
    before->SetName("Existing");
    // A surface made by hand stands for what the job held before the import, so that its face ids
    // can be compared before and after.
    auto brep = std::make_unique<IwBrep>();
    brep->CreateFaceFromSurface(*ExistingPlane());
    // release gives up the pointer, so the brep belongs to the surface from here on.
    before->SetBrep(brep.release());
    start->GetBlobs().Add(before);
    before->UpdateGeometry();
    before->AssignFaceIds();
    // Taken before the import. If the import numbered every surface of the job again, annotations
    // that refer to faces by these ids would point to the wrong ones.
    const std::vector<unsigned> kept = FaceIdsOf(*before);
    AddFace(Parabolic(false));
    AddFace(Parabolic(false)).curves.push_back(Rectangle(0.25, 0.75, 0.25, 0.75));
    ASSERT_EQ(Import(), 1);
    EXPECT_EQ(FaceIdsOf(*before), kept);
    // The set starts with the old ids, and each new id has to be a fresh entry. This catches a
    // clash with the existing surface as well as one between the two imported faces.
    std::set<unsigned> ids(kept.begin(), kept.end());
    for (const char* name : {"Aims Surf0", "Aims Surf1"}) {
        ASSERT_NE(Surface(name), nullptr) << name;
        for (unsigned id : FaceIdsOf(*Surface(name)))
            EXPECT_TRUE(ids.insert(id).second) << name << " reuses face id " << id;
    }
}

// A flat 2 x 2 patch in the plane z = 1 over [0, length] x [0, 1000], in millimetres; the rational
// one has weights 1 and 2, so it stays in the plane.
std::unique_ptr<BsplineSurface> Flat(double length, bool rational)
{
    auto s = std::make_unique<BsplineSurface>();
    s->orderU = s->orderV = 2, s->numU = s->numV = 2;
    // The assignment runs from right to left and gives both directions the same four clamped
    // knots, 2 + 2.
    s->knotsU = s->knotsV = {0, 0, 1, 1};
    // Four corner points with U varying fastest: (0, 0, 1), (length, 0, 1), (0, 1000, 1) and
    // (length, 1000, 1).
    s->cartesianPoints = {0, 0, 1, length, 0, 1, 0, 1000, 1, length, 1000, 1};
    for (size_t i = 0; i < s->cartesianPoints.size(); i += 3) {
        // The weights alternate along U: 1 at x = 0 and 2 at x = length.
        const double w = (i / 3) % 2 ? 2.0 : 1.0;
        // Homogeneous points carry their coordinates multiplied by the weight. The second is (2 *
        // length, 0, 2, 2), which divides back to z = 1, so the patch stays flat.
        s->homogeneousPoints.insert(s->homogeneousPoints.end(), {s->cartesianPoints[i] * w, s->cartesianPoints[i + 1] * w,
                                                                 s->cartesianPoints[i + 2] * w, w});
    }
    s->rationalFlag = rational ? 2 : 1;
    return s;
}

TEST_F(AimsImport, AHugePlanarPatchIsBoundedInSpaceAndLogged)
{
    // Opens the file anew on each call, so the text is what the latest import left there.
    const auto log = [this] {
        std::ifstream in(folder / "VX-AIMS.msg");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // The trim keeps 0.4 of the length and 0.5 of the width: 60000 x 500, or 30 million square
    // millimetres.
    AddFace(Flat(150000, false)).curves.push_back(Rectangle(0.2, 0.6, 0.25, 0.75));
    ASSERT_EQ(Import(), 1);
    EXPECT_NE(log().find("Switching to huge plane handling code"), std::string::npos);
    TrimmedSurf* surface = Surface("Aims Surf0");
    ASSERT_NE(surface, nullptr);
    EXPECT_NEAR(Area(*surface) / (0.4 * 150000 * 0.5 * 1000), 1.0, 1e-6);
    double distance = 0.0;
    Vector foot, normal;
    // The probe is at parameters (0.4, 0.5), inside the trimmed part and 49 above the plane, so
    // the foot has to be on the plane at z = 1.
    ASSERT_TRUE(surface->ClosestPoint(Vector(60000, 500, 50), distance, foot, normal, 0.0, nullptr));
    EXPECT_NEAR(foot.z, 1.0, 1e-6);

    // A rational patch of the same size takes the usual road.
    library.model.subModels.clear();
    // The flat patch was cleared from the model first, so this import builds the rational one
    // alone and the log line can come from no other face.
    AddFace(Flat(150000, true)).curves.push_back(Rectangle(0.2, 0.6, 0.25, 0.75));
    ASSERT_EQ(Import(), 1);
    // The line from the first import must be gone too, so the log starts over with each import.
    EXPECT_EQ(log().find("Switching to huge plane handling code"), std::string::npos);
    // The numbers in face names start again at 0 with each import, unlike those of the tubes. Both
    // patches have the same name, and a lookup by name would find just one, so they are counted.
    int made = 0;
    CollectionBlobs& blobs = start->GetBlobs();
    for (unsigned long i = 0; i < blobs.GetSize(); ++i)
        if (auto* s = dynamic_cast<TrimmedSurf*>(blobs.GetAt(BlobIndex(int(i)))))
            made += s->GetName() == CString("Aims Surf0");
    EXPECT_EQ(made, 2);
}

} // namespace aims_import_test

namespace aims_import_test
{

// Adds a view that is registered with the document and made current, for the tests that import a
// measurement plan. The view gets no window of its own here.
class AimsPlanImport : public AimsImport
{
protected:
    void SetUp() override
    {
        AimsImport::SetUp();
        doc.AddView(&view);
        SetCurrentView(&view);
    }
    void TearDown() override
    {
        // The view is unhooked before the base's TearDown; being a member of the derived fixture
        // it is destroyed before the document, which must not refer to it any longer.
        SetCurrentView(nullptr);
        doc.RemoveView(&view);
        AimsImport::TearDown();
    }
    Collection* Named(const char* name)
    {
        // Returns null for an unknown name, so that a test can assert on it.
        CollectionRef found;
        return doc.GetDatabase().FindCollection(name, found) ? doc.GetDatabase().GetCollection(found) : nullptr;
    }
    // The report's lines from the first that is the line given, count of them.
    std::vector<std::string> From(const std::string& first, size_t count) const
    {
        // Returns an empty list when the first line is missing and a shorter one when the report
        // ends early. In both cases the comparison fails and prints what was there.
        auto at = std::find(report.begin(), report.end(), first);
        if (at == report.end())
            return {};
        return std::vector<std::string>(at, at + std::min<ptrdiff_t>(ptrdiff_t(count), report.end() - at));
    }
    CTView view;
};

TEST_F(AimsPlanImport, AnEmptyModelReportsItsBannersAndPiecesCount)
{
    // A unit code the import does not know: the values are taken as they stand, and the report
    // says so on its first line.
    library.metric = 7;
    ASSERT_EQ(Import(), 1);
    const std::string banner(34, '#');
    // The whole report is compared, so its order is fixed as well: units, geometry, plan, pieces.
    // The sections are there even when they are empty.
    const std::vector<std::string> expected = {
        "TDF units: UNKNOWN, NO CONVERSION WILL BE DONE TO JOB UNITS!",
        banner, "# TDF Geometry (Sub CAD Models)", banner, "contains 0 sub CAD models",
        "", banner, "# TDF Measurement Plan", banner, // no count line without operations
        "", banner, "# TDF Measurement Pieces", banner, "contains 0 measurement pieces"};
    EXPECT_EQ(report, expected);
    EXPECT_EQ(doc.GetDatabase().GetActiveCollection(), start);
}

TEST_F(AimsPlanImport, OperationsGetTheirCollectionsAndTheirLinesInTheReport)
{
    library.metric = AIMS_METRIC_INCHES;
    fake_aims::SubModel& sub = library.model.NewSubModel();
    sub.points.push_back(std::make_unique<fake_aims::CadPoint>(0, 0, 0));
    // The operations live in the fake's plan and are reached through references; the tolerances
    // set on this one are read back from it at the end.
    fake_aims::Operation& first = library.model.NewOperation();
    first.name = "OP1", first.type = 1, first.comments = "clamp first";
    // In job units these are 0.1 * 25.4 = 2.54 and -0.05 * 25.4 = -1.27, as the report lists them.
    first.upper.value = 0.1, first.lower.value = -0.05;
    first.setup = 1, first.scan = 1;
    // The same name twice: the operations of type 1 get the bare name, while those of types 2 and
    // 4 have their type's text added in brackets. That keeps the collections of equally named
    // operations apart.
    fake_aims::Operation& second = library.model.NewOperation();
    second.name = "OP1", second.type = 2;
    library.model.NewOperation().type = 1; // no name
    library.model.NewOperation().type = 4; // no name, target alignment type
    library.model.pieces.push_back(std::make_unique<fake_aims::Piece>("P1", library.model.plan));
    fake_aims::Piece& piece = *library.model.pieces.back();
    piece.counts = {{"Surface", 3}, {"Hole", 1}};
    piece.commentList = std::make_unique<fake_aims::Comments>();
    // The count and the texts are set separately in the fake; here they agree.
    piece.commentList->count = 2;
    piece.comments = {"first shift", "second shift"};
    // The count says two while one piece is stored, so the second comes back as null. The import
    // has to report that and not use it.
    library.model.pieceCount = 2; // the second piece is missing

    ASSERT_EQ(Import(), 1);
    // The build shows its report with the last operation's collection still active; the collection
    // active before is active again once the build has returned.
    EXPECT_EQ(activeAtReport, Named("NO NAME (TARGET ALIGNMENT)"));
    EXPECT_EQ(doc.GetDatabase().GetActiveCollection(), start);
    // Four operations give four collections, the nameless ones included.
    for (const char* name : {"OP1", "OP1 (COORDINATE SYSTEM)", "NO NAME", "NO NAME (TARGET ALIGNMENT)"})
        EXPECT_NE(Named(name), nullptr) << name;

    // One level of the report's indentation; deeper levels repeat it.
    const std::string I = "  |  ";
    // The list ends with the heading of the next operation, so any unexpected extra line for
    // operation 0 would break the comparison.
    const std::vector<std::string> operation = {"Operation: 0",
                                                I + "Operation Name: OP1",
                                                I + "Operation Type: DEFAULT",
                                                I + "Operation Comments: clamp first",
                                                I + "Operation Hi Tol: 2.540000",
                                                I + "Operation Lo Tol: -1.270000",
                                                I + "Set-up Operation",
                                                I + "Scan Operation",
                                                "Operation: 1"};
    EXPECT_EQ(From("Operation: 0", operation.size()), operation);
    // An operation without a name has no name line at all, although its collection is called "NO
    // NAME".
    EXPECT_EQ(From("Operation: 2", 3), (std::vector<std::string>{"Operation: 2", I + "Operation Type: DEFAULT",
                                                                 "Operation: 3"}));
    EXPECT_TRUE(ReportHas("contains 4 operations"));
    const std::vector<std::string> pieces = {"contains 2 measurement pieces",
                                             "Measurement Piece: 0",
                                             I + "Comment: first shift",
                                             I + "Comment: second shift",
                                             I + "contains 3 Surface Measurements",
                                             I + "contains 1 Hole Measurements",
                                             "Measurement Piece: 1",
                                             I + "Measurement Piece is NULL"};
    // Nine lines are asked for but eight expected. The pieces come last in the report, so the two
    // agree only if the report really ends there.
    EXPECT_EQ(From("contains 2 measurement pieces", 9), pieces);
    const std::vector<std::string> geometry = {"contains 1 sub CAD models", "Sub CAD Model: 0", I + "contains 1 points",
                                               I + "contains 0 faces", I + "contains 0 holes",
                                               I + "contains 0 cylinders"};
    EXPECT_EQ(From("contains 1 sub CAD models", geometry.size()), geometry);
    // The plan's tolerances were scaled in the library's storage.
    EXPECT_DOUBLE_EQ(*first.upper.value, 2.54);
}

TEST_F(AimsPlanImport, AFeatureWithCadPointsGetsOneGroupAndAPointsToObjectsCheck)
{
    library.metric = AIMS_METRIC_INCHES;
    library.model.NewSubModel();
    fake_aims::Operation& operation = library.model.NewOperation();
    operation.name = "OP";
    // The feature belongs to the model; an operation just lists pointers to it. A feature in no
    // list would not be looked at.
    fake_aims::Feature& points = library.model.NewFeature("F1", AIMS_FEATURE_POINT);
    for (int i = 0; i < 3; ++i)
        points.Own(std::make_unique<fake_aims::CadPoint>(i, 1, 0));
    // These become 0.254 and -0.508 in millimetres, both in the check's tolerance and in the
    // report.
    points.upper.value = 0.01, points.lower.value = -0.02;
    points.profile = "Fine";
    // Used by a GD&T feature: no points-to-objects check of its own.
    fake_aims::Feature& owned = library.model.NewFeature("F2", AIMS_FEATURE_POINT);
    owned.Own(std::make_unique<fake_aims::CadPoint>(5, 5, 5));
    auto gdt = std::make_unique<fake_aims::GDTFeature>("G");
    // Being listed here is what takes the check away from the feature: its measuring is then left
    // to the GD&T feature.
    gdt->features.push_back(&owned);
    operation.gdt.push_back(std::move(gdt));
    // View only: no check either.
    fake_aims::Feature& viewOnly = library.model.NewFeature("F1", AIMS_FEATURE_VIEW_ONLY);
    viewOnly.Own(std::make_unique<fake_aims::CadPoint>(9, 9, 9));
    // The empty entry has to be reported and passed over, with the features after it still
    // handled.
    operation.features = {&points, nullptr, &owned, &viewOnly};

    ASSERT_EQ(Import(), 1);
    Collection* collection = Named("OP");
    ASSERT_NE(collection, nullptr);
    BlobIndex at;
    // The group's name is "AIMS-" followed by the feature's name.
    ASSERT_TRUE(collection->GetBlobs().FindGroup("AIMS-F1", at));
    auto* group = dynamic_cast<Container*>(collection->GetBlobs().GetAt(at));
    ASSERT_EQ(group->GetTargets().GetSize(), 3ul);
    for (unsigned long i = 0; i < 3; ++i) {
        // The points are named p0, p1 and p2 in the feature's order, starting from 0 in the group.
        EXPECT_EQ(group->GetTargets().GetAt(i)->GetName(), CString(("p" + std::to_string(i)).c_str()));
        EXPECT_NEAR((*group->GetTargets().GetAt(i)->GetPosition() - Vector(25.4 * double(i), 25.4, 0)).Length(), 0,
                    1e-9);
    }
    // The second feature of the same name gets a group of its own, named by the group service.
    EXPECT_TRUE(collection->GetBlobs().FindGroup("AIMS-F1*", at));

    CollectionFeatureChecks& checks = collection->GetFeatureChecks();
    // Of the three features in the list, the first alone gets a check.
    ASSERT_EQ(checks.GetSize(), 1ul);
    auto* check = dynamic_cast<BKWCheckPointsToObjects*>(checks.GetAt(FeatureCheckIndex(0)));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetName(), CString("F1"));
    EXPECT_EQ(check->GetMeasurementProfileName(), CString("Fine"));
    ASSERT_EQ(check->GetObjects().GetSize(), 1ul);
    // The check refers to the group as one object, and not to its three points one by one.
    EXPECT_TRUE(*check->GetObjects().GetAt(0ul) == group->GetRef());
    EXPECT_DOUBLE_EQ(check->GetTolerance(0).m_dHigh, 0.254);
    EXPECT_DOUBLE_EQ(check->GetTolerance(0).m_dLow, -0.508);
    // Its annotation stands one inch from the first point.
    ASSERT_TRUE(check->GetAnnotationReference().IsValid());
    const Annotation* annotation = doc.GetDatabase().GetAnnotation(check->GetAnnotationReference());
    ASSERT_NE(annotation, nullptr);
    // The first CAD point (0, 1, 0) is (0, 25.4, 0) in job units. The label must keep a distance
    // from it, so that it does not cover the point.
    EXPECT_NEAR((annotation->m_placement.GetTranslation() - Vector(0, 25.4, 0)).Length(), 25.4, 1e-6);

    const std::string I = "  |  ";
    const std::vector<std::string> lines = {I + "=== MEASUREMENT FEATURES ===",
                                            I + I + "Feature: 0",
                                            I + I + I + "Feature Name: F1",
                                            I + I + I + "Feature Type: POINT",
                                            I + I + I + "Feature Hi Tol: 0.254000",
                                            I + I + I + "Feature Lo Tol: -0.508000",
                                            I + I + I + "Meas Profile Name: Fine",
                                            I + I + I + "contains 3 geometry objs",
                                            I + I + I + "Geometry Obj: 0",
                                            I + I + I + I + "Geometry Obj Type: POINT"};
    // The list covers the heading, the feature's own lines and the first of its geometry objects;
    // the other two objects are counted in "contains 3 geometry objs".
    EXPECT_EQ(From(lines.front(), lines.size()), lines);
    EXPECT_TRUE(ReportHas(I + I + I + "Measurement Feature is NULL"));
}

TEST_F(AimsPlanImport, AHolesCheckStandsOffByItsSizeAndOverlappingLabelsAreMovedApart)
{
    fake_aims::SubModel& sub = library.model.NewSubModel();
    sub.holes.push_back(std::make_unique<fake_aims::CadHole>(AIMSVec3d(100, 0, 0), AIMSVec3d(0, 0, 1), 4.0, 8.0));
    fake_aims::Operation& operation = library.model.NewOperation();
    operation.name = "OP";
    fake_aims::Feature& bore = library.model.NewFeature("BORE", AIMS_FEATURE_HOLE);
    // The feature refers to the sub model's own hole and not to a copy. The import can therefore
    // connect the check to the tube it has already built for that hole.
    bore.geometry.push_back(sub.holes.back().get());
    // Two features on one point: their labels would lie on each other.
    fake_aims::Feature& first = library.model.NewFeature("P1", AIMS_FEATURE_POINT);
    first.Own(std::make_unique<fake_aims::CadPoint>(0, 500, 0));
    // It has the same point as P1, so without the declutter step both labels would be placed at
    // the same spot.
    fake_aims::Feature& second = library.model.NewFeature("P2", AIMS_FEATURE_POINT);
    second.Own(std::make_unique<fake_aims::CadPoint>(0, 500, 0));
    operation.features = {&bore, &first, &second};
    ASSERT_EQ(Import(), 1);

    Collection* collection = Named("OP");
    ASSERT_NE(collection, nullptr);
    ASSERT_EQ(collection->GetFeatureChecks().GetSize(), 3ul);
    // Keyed by name, so the size of 3 also shows that the names are distinct.
    std::map<CString, const Annotation*> labels;
    CollectionAnnotations& list = collection->GetAnnotations();
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        labels[list.GetAt(AnnotationIndex(int(i)))->GetAnnotationName()] = list.GetAt(AnnotationIndex(int(i)));
    ASSERT_EQ(labels.size(), 3u);
    // 2 x max(4 / 2, 8) from the hole's centre.
    EXPECT_NEAR((labels["BORE"]->m_placement.GetTranslation() - Vector(100, 0, 0)).Length(), 16.0, 1e-6);
    const Vector a = labels["P1"]->m_placement.GetTranslation(), b = labels["P2"]->m_placement.GetTranslation();
    // The labels started from the same place, so a distance above 1 can come only from the step
    // that moves them apart.
    EXPECT_GT((a - b).Length(), 1.0);
    // The tube is in the start collection while the check is in "OP", so the check's reference has
    // to reach across collections.
    const BlobRef tube = Surface("AIMS Hole0")->GetRef();
    // The bore is the first feature of the operation and so has the first check.
    auto* check = dynamic_cast<BKWCheckPointsToObjects*>(collection->GetFeatureChecks().GetAt(FeatureCheckIndex(0)));
    ASSERT_NE(check, nullptr);
    ASSERT_EQ(check->GetObjects().GetSize(), 1ul);
    EXPECT_TRUE(*check->GetObjects().GetAt(0ul) == tube);
}

} // namespace aims_import_test

namespace aims_import_test
{

TEST(AimsTexts, EveryCodeHasItsTextAndEveryOtherTheFallback)
{
    struct Case {
        // The text functions share one signature, so a single table with a function pointer covers
        // them all.
        CString (*text)(long);
        long code;
        const char* expected;
    };
    // The rows sit on the edges of the ranges: first and last known code, the one after it, a
    // negative one, and the gaps at 13 and 71004. A table indexed without checks would read
    // outside its bounds for several of them.
    const Case cases[] = {
        {AimsWrapper::OperationTypeText, 0, "UNKNOWN TYPE"},
        {AimsWrapper::OperationTypeText, 1, "DEFAULT"},
        {AimsWrapper::OperationTypeText, 5, "SCANOP"},
        {AimsWrapper::OperationTypeText, 6, "UNKNOWN TYPE"},
        {AimsWrapper::FeatureTypeText, 1, "SURFACE"},
        {AimsWrapper::FeatureTypeText, 12, "SURFACE EDGE"},
        {AimsWrapper::FeatureTypeText, 13, "UNKNOWN TYPE"},
        {AimsWrapper::FeatureTypeText, 14, "LED"},
        {AimsWrapper::FeatureTypeText, 26, "TARGET"},
        {AimsWrapper::FeatureTypeText, 27, "UNKNOWN TYPE"},
        {AimsWrapper::FeatureTypeText, -1, "UNKNOWN TYPE"},
        {AimsWrapper::GDTFeatureKindText, 71003, "DATUM"},
        {AimsWrapper::GDTFeatureKindText, 71004, "UNKNOWN TYPE"},
        {AimsWrapper::GDTFeatureKindText, 71005, "TOLERANCE"},
        {AimsWrapper::GDTFeatureKindText, 71009, "DIMENSION"},
        {AimsWrapper::CharacteristicText, 0, "UNDEFINED"},
        {AimsWrapper::CharacteristicText, 14, "TOTAL RUNOUT"},
        {AimsWrapper::CharacteristicText, 15, "UNKNOWN CHARACTERISTICS"},
        {AimsWrapper::CharacteristicText, -1, "UNKNOWN CHARACTERISTICS"},
        {AimsWrapper::ZoneShapeText, 0, "PLANAR"},
        {AimsWrapper::ZoneShapeText, 4, "NONE"},
        {AimsWrapper::ZoneShapeText, 5, "UNKNOWN ZONE SHAPE"},
        {AimsWrapper::ToleranceFeatureTypeText, 0, "GENERAL"},
        {AimsWrapper::ToleranceFeatureTypeText, 17, "STEP"},
        {AimsWrapper::ToleranceFeatureTypeText, 18, "UNKNOWN FEATURE TYPE"},
        {AimsWrapper::SizeToleranceTypeText, 3, "DIAMETRAL"},
        {AimsWrapper::SizeToleranceTypeText, 5, "UNKNOWN SIZE TOLERANCE TYPE"},
        {AimsWrapper::PrimitiveTypeText, 0, "CIRCLE"},
        {AimsWrapper::PrimitiveTypeText, 10, "TRIM SURF"},
        {AimsWrapper::PrimitiveTypeText, 15, "UNDEFINED"},
        {AimsWrapper::PrimitiveTypeText, 16, "UNKNOWN CAD PRIMITIVE TYPE"},
        {AimsWrapper::ZoneModifierText, 3, "PROJECTED ZONE"},
        {AimsWrapper::ZoneModifierText, 6, "MAX BONUS"},
        {AimsWrapper::ZoneModifierText, 7, "UNKNOWN ZONE TOLERANCE MODIFIER"},
        {AimsWrapper::MaterialModifierText, 2, "RFS"},
        {AimsWrapper::MaterialModifierText, 5, "NO MOD"},
        {AimsWrapper::MaterialModifierText, -3, "UNKNOWN ZONE MATERIAL MODIFIER"},
        {AimsWrapper::DatumTypeText, 2, "PLANE"},
        {AimsWrapper::DatumTypeText, 3, "UNDEFINED"},
        {AimsWrapper::DatumTypeText, 4, "UNKNOWN DATUM TYPE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text(c.code), CString(c.expected)) << c.expected << " for " << c.code;
}

TEST_F(AimsImport, AnUnreadableDirectoryChangesNothing)
{
    library.model.readResult = 3;
    library.model.NewSubModel().points.push_back(std::make_unique<fake_aims::CadPoint>(1, 1, 1));
    // Counted beforehand to show that a failed read leaves no new collection behind.
    const unsigned long collections = doc.GetDatabase().GetSize();
    ui.AnswerMessageBox(IDOK, "AIMS ReadTDFFile call failed - Verify path and file extensions");
    const CString directory = "/no/tdf";
    EXPECT_EQ(doc.ImportTDFFromDirectory(&directory), 0);
    // The directory did reach the library, so the failure comes from the read and not from an
    // earlier refusal.
    EXPECT_EQ(library.model.readFrom, "/no/tdf");
    EXPECT_FALSE(start->GetBlobs().HasGroup("AIMS"));
    EXPECT_EQ(doc.GetDatabase().GetSize(), collections);
    // The model has to be released although the read failed.
    EXPECT_TRUE(library.model.freed);

    // Without the library nothing is read and nothing is said.
    AimsLibrary::Install(nullptr);
    // With no library the import returns 0 before it asks for anything; no message is queued for
    // this call.
    EXPECT_EQ(doc.ImportTDFFromDirectory(&directory), 0);
    // Put back so that the fixture ends with the library it started with.
    AimsLibrary::Install(&library);
}

// The 3-D view draws nothing of the build: its window updates are locked until the build is done,
// then released before the report shows; the collection active before is active again.
TEST_F(AimsImport, TheViewIsLockedWhileTheTdfIsBuiltAndFreeWhenTheReportShows)
{
    CTView view;
    // A real window is made here, since the lock on window updates is what is being watched.
    ASSERT_TRUE(view.Create(nullptr, "3-D view", WS_POPUP, CRect(0, 0, 200, 150), nullptr, 0));
    doc.AddView(&view);
    SetCurrentView(&view);
    library.model.NewSubModel().points.push_back(std::make_unique<fake_aims::CadPoint>(1, 1, 1));
    library.model.NewOperation().name = "OP1";
    // Starts as true, the wrong answer, so a handler that never ran would fail the test. The flag
    // for the build starts as false for the same reason.
    bool lockedAtTheReport = true;
    // Takes the place of the fixture's Import, whose handler does not look at the view.
    ui.AnswerModal<DResiduals>([&](DResiduals& dialog) {
        lockedAtTheReport = view.IsUpdateLocked();
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    bool lockedDuringBuild = false;
    // Called by the fake while the import builds from the model. It refers to locals of this test,
    // so no import may be built with it once the test has ended.
    library.model.onBuild = [&] { lockedDuringBuild = view.IsUpdateLocked(); };
    const CString directory = "/plans/tdf";
    EXPECT_EQ(doc.ImportTDFFromDirectory(&directory), 1);
    EXPECT_TRUE(lockedDuringBuild);
    EXPECT_FALSE(lockedAtTheReport);
    EXPECT_FALSE(view.IsUpdateLocked());
    EXPECT_EQ(doc.GetDatabase().GetActiveCollection(), start);

    // A read that fails locks nothing.
    library.model.readResult = 2;
    ui.AnswerMessageBox(IDOK, "AIMS ReadTDFFile call failed - Verify path and file extensions");
    EXPECT_EQ(doc.ImportTDFFromDirectory(&directory), 0);
    EXPECT_FALSE(view.IsUpdateLocked());
    SetCurrentView(nullptr);
    doc.RemoveView(&view);
    // The window goes last, when neither the document nor the current view refers to it any more.
    view.DestroyWindow();
}

TEST_F(AimsImport, TheCommandAsksForTheDirectory)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    std::string shown;
    EXPECT_EQ(menu_path::CommandAt(menu, {"File", "Import", "AIMS TDF"}, shown), 33104u);
    library.model.NewSubModel().points.push_back(std::make_unique<fake_aims::CadPoint>(1, 1, 1));
    // An empty folder stands for a cancelled dialog. No report is queued for this call, and the
    // library must not be asked to read.
    ui.AnswerFolder("");
    doc.OnCmdMsg(ID_FILE_IMPORT_AIMS_TDF, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(library.model.readFrom.empty());
    ui.AnswerFolder("/plans/tdf");
    ui.AnswerModal<DResiduals>([](DResiduals& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    // The same command again, this time with a folder: the points end up in the "AIMS" group just
    // as with a direct import.
    doc.OnCmdMsg(ID_FILE_IMPORT_AIMS_TDF, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(library.model.readFrom, "/plans/tdf");
    EXPECT_TRUE(start->GetBlobs().HasGroup("AIMS"));
}

// What the library can hand over damaged: every face is left out, every array given back, the
// import finishes.
TEST_F(AimsImport, DamagedDescriptionsFromTheLibraryMakeNothing)
{
    // Each damage is done to a face that is otherwise sound, so a face that is left out was
    // refused for that one reason.
    struct Case {
        const char* what;
        std::function<void(CadFace&)> damage;
    };
    const Case cases[] = {
        {"negative control point count", [](CadFace& f) { f.surface->numU = -3; }},
        {"huge control point count", [](CadFace& f) { f.surface->numV = 2000000000; }},
        {"counts the two calls disagree on",
         [](CadFace& f) {
             // The data call says 3 x 2, the count call (and its knots) 4 x 2.
             struct Liar : BsplineSurface {
                 // Overrides the call that gives the count, while the data still come from the
                 // base with three points in U. A buffer sized from one call and read by the other
                 // would be overrun.
                 int getNumVertU() const override { return 4; }
             };
             auto liar = std::make_unique<Liar>();
             // Moves the sound surface into the base part of the new object, which keeps its own
             // override.
             static_cast<BsplineSurface&>(*liar) = std::move(*f.surface);
             // Seven knots suit the false count, 4 + 3, so the knots alone do not give the
             // disagreement away.
             liar->knotsU = {0, 0, 0, 0.5, 1, 1, 1};
             f.surface = std::move(liar);
         }},
        {"no control points", [](CadFace& f) { f.surface->cartesianPoints.clear(); }},
        {"no knots", [](CadFace& f) { f.surface->knotsV.clear(); }},
        {"decreasing knots", [](CadFace& f) { f.surface->knotsU = {0, 0, 0, 1, 1, 0.5}; }},
        {"four-dimensional points", [](CadFace& f) { f.surface->dim = 4; }},
        {"an unknown rationality flag", [](CadFace& f) { f.surface->rationalFlag = 7; }},
        {"a zero weight",
         [](CadFace& f) {
             f.surface->rationalFlag = 2;
             // Index 3 is the weight of the first control point, after its x, y and z. Going back
             // to plain coordinates would divide by it.
             f.surface->homogeneousPoints[3] = 0.0;
         }},
        {"order 1", [](CadFace& f) { f.surface->orderV = 1; }},
        {"a trim curve of dimension 5",
         [](CadFace& f) {
             f.curves.push_back(Rectangle(0.2, 0.8, 0.2, 0.8));
             // The corners and knots are still those of a good rectangle; the stated dimension
             // alone disagrees with them.
             f.curves.back()->dim = 5;
         }},
        {"a trim curve without points",
         [](CadFace& f) {
             f.curves.push_back(Rectangle(0.2, 0.8, 0.2, 0.8));
             // The count still says five while no point data are left.
             f.curves.back()->cartesianPoints.clear();
         }},
        {"a huge trim curve", [](CadFace& f) {
             f.curves.push_back(Rectangle(0.2, 0.8, 0.2, 0.8));
             // Claims 1,073,741,824 control points where five are stored, so memory must not be
             // reserved on the strength of the count.
             f.curves.back()->count = 1 << 30;
         }},
        {"a missing trim curve", [](CadFace& f) { f.trimCount = 1; }},
        {"a negative trim curve count", [](CadFace& f) { f.trimCount = -1; }},
    };
    for (const Case& c : cases)
        c.damage(AddFace(Parabolic(false)));
    // The lists themselves: a count far beyond what they hold, and a negative one.
    library.model.subModels.back()->pointCount = 2000000000;
    // A negative count in a second sub model must neither be walked nor stop the import.
    library.model.NewSubModel().faceCount = -5;

    // Success in spite of the damage; TearDown then checks that the arrays of the refused faces
    // were given back.
    ASSERT_EQ(Import(), 1);
    CollectionBlobs& blobs = start->GetBlobs();
    for (unsigned long i = 0; i < blobs.GetSize(); ++i)
        EXPECT_EQ(dynamic_cast<TrimmedSurf*>(blobs.GetAt(BlobIndex(int(i)))), nullptr)
            << blobs.GetAt(BlobIndex(int(i)))->GetName().GetString();
    EXPECT_FALSE(blobs.HasGroup("AIMS"));
    // The report gives the number of faces in the sub model, one per case, though none of them
    // became a surface.
    EXPECT_TRUE(ReportHas("  |  contains 15 faces"));
    // A count past what a list can hold is taken as 0, and the line below states the number that
    // was refused.
    EXPECT_TRUE(ReportHas("  |  contains 0 points"));
    EXPECT_TRUE(ReportHas("Damaged list left out: 2000000000 (points)"));
}

} // namespace aims_import_test

namespace aims_import_test
{

// The main frame as the model sees it: a job window that holds the GD&T tool bar.
class MainWindow : public JobWindowObserver
{
public:
    // Registers itself on construction and leaves in the destructor, so the import can reach the
    // tool bar exactly as long as this object lives. The tool bar is held by reference and has to
    // outlive it.
    explicit MainWindow(DGDTAnnotationTools& tools) : m_tools(tools) { RegisterJobWindow(); }
    ~MainWindow() override { UnregisterJobWindow(); }
    DGDTAnnotationTools* GetGDTAnnotationTools() override { return &m_tools; }

private:
    DGDTAnnotationTools& m_tools;
};

// Fixture for GD&T features. It adds a tool bar reachable through the job window, and one trimmed
// face measured by one feature, which the GD&T features made with AddGDT then list.
class AimsGDTImport : public AimsPlanImport
{
protected:
    void SetUp() override
    {
        AimsPlanImport::SetUp();
        PresetView top;
        top.m_strName = "Top";
        // The order is fixed: the preset view goes into the document first, the tool bar's list is
        // then filled from it, and only after that can "Top" be selected.
        doc.m_presetViews.AddCopy(top);
        ASSERT_TRUE(bar.Create(nullptr, "GD&T Annotations", WS_POPUP | WS_VISIBLE, CRect(0, 0, 160, 800), nullptr, 0));
        ASSERT_TRUE(tools.CreateInside(&bar));
        tools.UpdateViewList();
        ASSERT_TRUE(platform::UserActions::SelectText(tools, int(IDC_GDTT_VIEW_LIST), "Top"));
        // The box is ticked so that a test can see two things: that the import opens no editor in
        // spite of it, and that it is still ticked afterwards.
        tools.CheckDlgButton(int(IDC_GDTT_SHOW_PROP_EDITOR), 1);

        // One trimmed face, measured by one feature that the GD&T features list.
        AddFace(Parabolic(false)).curves.push_back(Rectangle(0.25, 0.75, 0.25, 0.75));
        // The faces are held by pointer, so this one stays valid when a test adds more geometry.
        face = library.model.subModels.back()->faces.back().get();
        measured = &library.model.NewFeature("MF1", AIMS_FEATURE_SURFACE);
        // It is the sub model's own face, which lets the import get from the feature to the
        // surface it built and to that surface's face ids.
        measured->geometry.push_back(face);
        operation = &library.model.NewOperation();
        operation->name = "OP";
        operation->features = {measured};
    }
    void TearDown() override
    {
        // Taken down from the inside out: the editors, the tool bar, the bar that contains it, and
        // then the view and the document in the base.
        doc.m_pGDTEditorMgr->CloseAllEditors();
        tools.DestroyWindow();
        bar.DestroyWindow();
        AimsPlanImport::TearDown();
    }
    template <class T> T& AddGDT(const char* name)
    {
        // Makes a feature of the wanted kind that lists the measured face. The reference is taken
        // before the move; it stays valid because the object on the heap stays where it is.
        auto feature = std::make_unique<T>();
        feature->name = name;
        feature->features = {measured};
        T& kept = *feature;
        operation->gdt.push_back(std::move(feature));
        return kept;
    }
    const Annotation* FindAnnotation(Collection& collection, const char* name)
    {
        // Gives the first annotation of that name, or null, which the tests also use to show that
        // one was not made.
        CollectionAnnotations& list = collection.GetAnnotations();
        for (unsigned long i = 0; i < list.GetSize(); ++i)
            if (list.GetAt(AnnotationIndex(int(i)))->GetAnnotationName() == CString(name))
                return list.GetAt(AnnotationIndex(int(i)));
        return nullptr;
    }
    template <class T> std::vector<T*> Checks(Collection& collection)
    {
        // Selects by dynamic type and keeps the collection's order, so an empty result means that
        // no check of that kind exists.
        std::vector<T*> found;
        CollectionFeatureChecks& checks = collection.GetFeatureChecks();
        for (unsigned long i = 0; i < checks.GetSize(); ++i)
            if (auto* check = dynamic_cast<T*>(checks.GetAt(FeatureCheckIndex(int(i)))))
                found.push_back(check);
        return found;
    }

    // The order matters when they are destroyed: the window unregisters first, then the tool bar
    // goes, then the bar it was created in.
    CWnd bar;
    DGDTAnnotationTools tools;
    MainWindow window{tools};
    CadFace* face = nullptr;
    fake_aims::Feature* measured = nullptr;
    fake_aims::Operation* operation = nullptr;
};

TEST_F(AimsGDTImport, DatumsAndTheirTargetsBecomeDatumAnnotationsOnTheFaces)
{
    auto& datum = AddGDT<fake_aims::DatumFeature>("DATUM_A");
    datum.label = "A";
    auto target = std::make_unique<fake_aims::DatumTarget>();
    // The datum's label and the target's number together give the symbol's text "A2" and the name
    // "Datum A Target 2".
    target->index = 2;
    target->geometry.push_back(std::make_unique<fake_aims::CadPoint>(1, 1.5, 0.5));
    target->geometry.push_back(std::make_unique<fake_aims::CadPoint>(1.2, 1.5, 0.5)); // only the first counts
    datum.targets.push_back(std::move(target));
    ASSERT_EQ(Import(), 1);

    Collection* collection = Named("OP");
    ASSERT_NE(collection, nullptr);
    // Listed by a GD&T feature: the measurement feature has no check of its own.
    EXPECT_TRUE(Checks<BKWCheckPointsToObjects>(*collection).empty());
    // One annotation for the datum and one for its target; the second point of the target adds
    // none.
    ASSERT_EQ(collection->GetAnnotations().GetSize(), 2ul);
    const auto* targetSymbol = dynamic_cast<const AnnotateDatum*>(FindAnnotation(*collection, "Datum A Target 2"));
    ASSERT_NE(targetSymbol, nullptr);
    EXPECT_EQ(targetSymbol->m_isTarget, 1);
    EXPECT_EQ(targetSymbol->m_lowerText, CString("A2"));
    const auto* symbol = dynamic_cast<const AnnotateDatum*>(FindAnnotation(*collection, "DATUM_A"));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->m_upperText, CString("A"));
    TrimmedSurf* surface = Surface("Aims Surf0");
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(symbol->m_faceIds.GetSize(), 1);
    // The symbol is tied to the face by its id, so it has to carry the id that the imported
    // surface was given in the same import.
    EXPECT_EQ(symbol->m_faceIds[0], DWORD(FaceIdsOf(*surface).at(0)));
    // The import opened no editor and left the tool bar's box as it was.
    EXPECT_TRUE(doc.m_pGDTEditorMgr->GetTrackers().empty());
    EXPECT_EQ(tools.IsDlgButtonChecked(int(IDC_GDTT_SHOW_PROP_EDITOR)), 1u);

    const std::string I = "  |  ";
    EXPECT_TRUE(ReportHas(I + "=== GD&T FEATURES ==="));
    EXPECT_TRUE(ReportHas(I + I + I + "associated with 1 measurement features"));
    EXPECT_TRUE(ReportHas(I + I + I + "GD&T Datum Label: A"));
    // The number of indents shows the nesting: the primitive belongs to a target, which belongs to
    // the datum feature.
    EXPECT_TRUE(ReportHas(I + I + I + I + I + "Primitive Type: POINT"));
}

TEST_F(AimsGDTImport, ControlFramesBecomeChecksOfTheirCharacteristic)
{
    // The two datums are in no operation and are only referred to by the frames. They are owned
    // here and so outlive the import that follows the pointers.
    auto datumA = std::make_unique<fake_aims::DatumFeature>();
    datumA->label = "A";
    auto datumB = std::make_unique<fake_aims::DatumFeature>();
    datumB->label = "B";
    // Builds a reference to a datum, by default without modifiers.
    auto reference = [](fake_aims::DatumFeature* datum, std::vector<int> modifiers = {}) {
        auto made = std::make_unique<fake_aims::DatumRef>();
        made->first = std::make_unique<fake_aims::DatumFeatureRef>();
        made->first->datum = datum;
        made->first->modifiers = modifiers;
        return made;
    };
    // Builds one requirement line of a frame from its zone value and shape; datums and modifiers
    // are added afterwards where needed.
    auto requirement = [](double value, int shape) {
        auto made = std::make_unique<fake_aims::ToleranceRequirement>();
        made->value = std::make_unique<fake_aims::TolValue>(value);
        made->zoneShape = shape;
        return made;
    };
    auto& position = AddGDT<fake_aims::ToleranceFeature>("POS1");
    position.frames.push_back(std::make_unique<fake_aims::ControlFrame>());
    fake_aims::ControlFrame& frame = *position.frames.back();
    // Characteristic 10 leads to the composite true position check: the first requirement gives
    // the upper segment and the second the lower tier.
    frame.characteristic = 10;
    frame.requirements.push_back(requirement(0.1, 1));
    // The codes of the material modifiers arrive one higher in the check: 0 here is kind 1, and
    // the 1 on datum A below is kind 2.
    frame.requirements[0]->materialModifiers = {0};
    frame.requirements[0]->zoneModifiers = {3};
    frame.requirements[0]->datums[0] = reference(datumA.get(), {1});
    frame.requirements[0]->datums[1] = reference(datumB.get());
    frame.requirements.push_back(requirement(0.05, 1));
    frame.requirements[1]->datums[0] = reference(datumA.get());
    // The second requirement fills slots 0 and 2 and skips slot 1, so the datum flags have to come
    // out as 1, 0, 1.
    frame.requirements[1]->datums[2] = reference(datumB.get());

    auto& flat = AddGDT<fake_aims::ToleranceFeature>("FLAT");
    // Three frames with 1, 2 and 1 requirements. The middle one has one too many for flatness and
    // makes neither check nor annotation, yet the last keeps its own index and becomes "FLAT-2".
    for (int requirements : {1, 2, 1}) {
        flat.frames.push_back(std::make_unique<fake_aims::ControlFrame>());
        flat.frames.back()->characteristic = 2;
        for (int r = 0; r < requirements; ++r)
            flat.frames.back()->requirements.push_back(requirement(0.02, 0));
    }
    flat.frames.back()->requirements[0]->value.reset(); // no zone value: the tolerance stays 0

    auto& size = AddGDT<fake_aims::DimensionFeature>("DIA");
    // Size type 3 makes a diameter check, with limits as plus and minus around the nominal: 10 +
    // 0.1 and 10 - 0.2.
    size.sizeType = 3, size.nominal = 10, size.upperTol = 0.1, size.lowerTol = -0.2;

    ASSERT_EQ(Import(), 1);
    Collection* collection = Named("OP");
    ASSERT_NE(collection, nullptr);
    // A feature with a single frame keeps its plain name; one with several gets the frame's index
    // added.
    for (const char* name : {"POS1", "FLAT-0", "FLAT-2", "DIA"})
        EXPECT_NE(FindAnnotation(*collection, name), nullptr) << name;
    EXPECT_EQ(FindAnnotation(*collection, "FLAT-1"), nullptr);

    const auto positions = Checks<GDTCheckTruePositionComposite>(*collection);
    ASSERT_EQ(positions.size(), 1u);
    GDTCheckTruePositionComposite& composite = *positions.front();
    // Each check went into the job with its own annotation; the tool bar holds none of them.
    EXPECT_EQ(doc.GetDatabase().GetAnnotation(composite.GetAnnotationReference()), FindAnnotation(*collection, "POS1"));
    // A check left in the tool bar would be in two hands, the job's and the bar's.
    EXPECT_EQ(tools.GetCurrentCheck(), nullptr);
    EXPECT_DOUBLE_EQ(composite.GetTolerance(), 0.1);
    EXPECT_EQ(composite.GetZone().GetKind(), 1);
    EXPECT_EQ(composite.GetMaterialModifier().GetKind(), 1);
    // Starts at -1, so the 0 below shows that Get really delivered a height; the plan states none.
    double height = -1.0;
    EXPECT_TRUE(composite.GetProjectedZone().Get(height));
    EXPECT_DOUBLE_EQ(height, 0.0);
    EXPECT_DOUBLE_EQ(composite.GetLowerTierTolerance(), 0.05);
    EXPECT_EQ(composite.m_datumFlags[0], 1);
    EXPECT_EQ(composite.m_datumFlags[1], 0);
    EXPECT_EQ(composite.m_datumFlags[2], 1);
    // The first segment's datums are requirement 0's.
    DatumBucket& datums = composite.GetDatums();
    ASSERT_EQ(datums.GetPrimary().GetCount(), 1);
    // The datum is held by its name and not by a reference to a datum of the job, which has none
    // labelled "A" here.
    auto* primary = dynamic_cast<DatumMaterialPairNoRef*>(datums.GetPrimary().GetPairs().GetAt(0ul));
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->GetName(), CString("A"));
    EXPECT_EQ(primary->GetModifier().GetKind(), 2);
    ASSERT_EQ(datums.GetSecondary().GetCount(), 1);
    // Datum B in slot 2 of the lower tier must not appear as a tertiary datum of the first
    // segment.
    EXPECT_EQ(datums.GetTertiary().GetCount(), 0);

    const auto flats = Checks<GDTCheckFlatness>(*collection);
    ASSERT_EQ(flats.size(), 2u);
    // Sorted, so that the comparison does not depend on the order in which the two checks were
    // added.
    std::vector<double> tolerances{flats[0]->GetTolerance(), flats[1]->GetTolerance()};
    std::sort(tolerances.begin(), tolerances.end());
    EXPECT_EQ(tolerances, (std::vector<double>{0.0, 0.02}));

    const auto diameters = Checks<GDTCheckDiameter>(*collection);
    ASSERT_EQ(diameters.size(), 1u);
    // The cast also tests the kind of dimension: plus and minus values, and not a pair of limits.
    auto* limits = dynamic_cast<GDTDimensionPlusMinus*>(&diameters.front()->GetDimension());
    ASSERT_NE(limits, nullptr);
    EXPECT_DOUBLE_EQ(limits->m_nominalValue, 10.0);
    EXPECT_DOUBLE_EQ(limits->m_highVariance, 0.1);
    EXPECT_DOUBLE_EQ(limits->m_lowVariance, -0.2);
    const std::string I = "  |  ";
    EXPECT_TRUE(ReportHas(I + I + I + I + I + "Tol Zone Value is NULL"));
}

TEST_F(AimsGDTImport, AFrameWhoseFacesAreNotFoundMakesNoCheckAndLeavesTheToolBarWithoutOne)
{
    // Without geometry the feature leads to no face, so there is nothing to attach an annotation
    // to.
    measured->geometry.clear();
    auto& flat = AddGDT<fake_aims::ToleranceFeature>("FLAT");
    flat.frames.push_back(std::make_unique<fake_aims::ControlFrame>());
    flat.frames.back()->characteristic = 2;
    flat.frames.back()->requirements.push_back(std::make_unique<fake_aims::ToleranceRequirement>());
    // Another kind of check is waiting in the tool bar beforehand, so the empty bar at the end
    // shows that neither it nor the import's own unfinished check was left behind.
    tools.SetPendingCheck(std::make_unique<GDTCheckCylindricity>()); // gives way to the import's check

    ASSERT_EQ(Import(), 1);
    Collection* collection = Named("OP");
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->GetAnnotations().GetSize(), 0ul);
    EXPECT_EQ(collection->GetFeatureChecks().GetSize(), 0ul);
    EXPECT_EQ(tools.GetCurrentCheck(), nullptr);
    EXPECT_EQ(tools.GetLastCreatedAnnotation(), nullptr);
}

// A flatness feature that, once read, takes the tube of the hole it measures out of the job, as an
// earlier block of the same import might: the wrapper's hole map then names a surface that is gone.
struct FlatnessTakingTheTube : fake_aims::ToleranceFeature {
    const char* getGDTFeatureName() const override
    {
        // exchange empties the hook before calling it, so the removal happens once even if the
        // name is read again. The member is mutable because this is a const call.
        if (onRead)
            std::exchange(onRead, nullptr)();
        return name.c_str();
    }
    mutable std::function<void()> onRead;
};

TEST_F(AimsGDTImport, AHoleWhoseTubeIsGoneAddsNoFaceIds)
{
    fake_aims::SubModel& geometry = *library.model.subModels.back();
    geometry.holes.push_back(std::make_unique<fake_aims::CadHole>(AIMSVec3d(1, 1, 0), AIMSVec3d(0, 0, 1), 0.25, 0.5));
    // The feature now measures both the face and the hole, so the annotation would normally
    // collect face ids from two surfaces.
    measured->geometry.push_back(geometry.holes.back().get());
    auto& flat = AddGDT<FlatnessTakingTheTube>("FLAT");
    flat.frames.push_back(std::make_unique<fake_aims::ControlFrame>());
    flat.frames.back()->characteristic = 2;
    flat.frames.back()->requirements.push_back(std::make_unique<fake_aims::ToleranceRequirement>());
    // Runs when the import reads the feature's name, by which time the tube exists. The assert
    // leaves the lambda alone and would not end the test.
    flat.onRead = [this] {
        TrimmedSurf* tube = Surface("AIMS Hole0");
        ASSERT_NE(tube, nullptr);
        doc.GetDatabase().RemoveBlob(tube->GetRef());
    };

    ASSERT_EQ(Import(), 1);
    EXPECT_EQ(Surface("AIMS Hole0"), nullptr);
    Collection* collection = Named("OP");
    ASSERT_NE(collection, nullptr);
    const auto flats = Checks<GDTCheckFlatness>(*collection);
    // The check is still made from the face that remains; a missing tube does not discard the
    // whole frame.
    ASSERT_EQ(flats.size(), 1u);
    const Annotation* symbol = FindAnnotation(*collection, "FLAT");
    ASSERT_NE(symbol, nullptr);
    const std::vector<unsigned> faceIds = FaceIdsOf(*Surface("Aims Surf0"));
    // The tube adds nothing, not even a 0, so the count equals the number of ids on the trimmed
    // face.
    ASSERT_EQ(symbol->m_faceIds.GetSize(), INT_PTR(faceIds.size())) << "the face's ids alone";
    EXPECT_EQ(symbol->m_faceIds[0], DWORD(faceIds.at(0)));
}

} // namespace aims_import_test

// Label rectangles pushed apart until none overlaps another (the import's declutter).
namespace declutter_test
{
// Gives the rectangle by three corners: top left, bottom left and bottom right. Box(8, 0, 10, 4)
// is (8, 4), (8, 0) and (18, 0).
DeclutterRect Box(double left, double bottom, double width, double height)
{
    return DeclutterRect(Vector(left, bottom + height, 0), Vector(left, bottom, 0), Vector(left + width, bottom, 0));
}

bool Overlap(const DeclutterRect& a, const DeclutterRect& b)
{
    // The overlap along each axis is the smaller of the upper edges less the larger of the lower
    // ones, after the offsets are applied; it is negative when there is a gap.
    const double x = std::min(a.Right() + a.offset.x, b.Right() + b.offset.x) -
                     std::max(a.Left() + a.offset.x, b.Left() + b.offset.x);
    const double y = std::min(a.Top() + a.offset.y, b.Top() + b.offset.y) -
                     std::max(a.Bottom() + a.offset.y, b.Bottom() + b.offset.y);
    // Both axes have to overlap. The small margin lets rectangles that just touch count as apart,
    // which is where the push leaves a pair.
    return x > 1e-9 && y > 1e-9;
}

TEST(DeclutterWrapper, OverlappingShapesEndApartAndOthersStay)
{
    // The first two coincide exactly, so their positions give no direction in which to part them.
    // The third overlaps both, so moving one pair can create a new overlap that has to be resolved
    // as well.
    std::vector<DeclutterRect> shapes = {Box(0, 0, 10, 4), Box(0, 0, 10, 4), Box(2, 1, 10, 4), Box(100, 100, 5, 5)};
    DeclutterWrapper::ComputeOffsetsToRemoveOverlap(shapes);
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t j = i + 1; j < shapes.size(); ++j)
            EXPECT_FALSE(declutter_test::Overlap(shapes[i], shapes[j])) << i << " and " << j;
    // An exact 0 is right here: a rectangle that overlaps nothing is not to be moved at all, not
    // even by rounding.
    EXPECT_EQ(shapes[3].offset.Length(), 0.0);
    // Labels are moved within their own plane, so z stays out of it.
    EXPECT_EQ(shapes[0].offset.z, 0.0);
}

TEST(DeclutterWrapper, APairIsPushedApartAlongItsSmallerOverlapByHalfEach)
{
    // Overlapping by 2 in x and 4 in y: each moves 1 along x, away from the other.
    std::vector<DeclutterRect> shapes = {Box(0, 0, 10, 4), Box(8, 0, 10, 4)};
    // The first spans 0 to 10 and the second 8 to 18, so x overlaps by 2 and y by the full height
    // of 4. Pushed by 1 each, they end at -1 to 9 and 9 to 19 and just touch.
    DeclutterWrapper::ComputeOffsetsToRemoveOverlap(shapes);
    EXPECT_DOUBLE_EQ(shapes[0].offset.x, -1.0);
    EXPECT_DOUBLE_EQ(shapes[1].offset.x, 1.0);
    EXPECT_DOUBLE_EQ(shapes[0].offset.y, 0.0);
}

} // namespace declutter_test
