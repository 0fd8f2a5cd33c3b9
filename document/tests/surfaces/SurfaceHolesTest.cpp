// Point grids on picked surfaces, points and circles at their holes and hole checks from a click in a
// hole, run through their selection bodies with the dialogs answered, and checked by value.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "document/tests/PickedObjectsJob.h"
#include "gdt/BKWFeatureHoleCheck.h"
#include "kernel/IwBrep.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "surfacing/DGroupSurfs.h"
#include "surfacing/DPointsFromSurface.h"
#include "surfacing/DPointsFromSurfaceArcs.h"
#include "testsupport/app/FaceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace SurfaceHolesTest
{
using platform::UserActions;

// Runs constructions on sample plates, tubes and squares and compares the resulting points,
// circles, checks and surfaces with known coordinates. A test adds its surfaces, queues handlers
// for the dialogs and messages to come, runs the operation on a selection and then collects the
// results by type. The queueing has to come first, because a dialog opens and ends inside the call
// that runs the operation. What the hole search dialog showed is kept in the fixture's members,
// and teardown reports leftover answers and failures recorded by the host.
class SurfaceHoles : public PickedObjectsJob
{
protected:
    void TearDown() override
    {
        host.VerifyAllAnswersUsed();
        // The host collects its failures as text, so they are turned into test failures here,
        // before the base takes the job down.
        for (const std::string& failure : host.Failures())
            ADD_FAILURE() << failure;
        PickedObjectsJob::TearDown();
    }

    TrimmedSurf& AddSurface(std::unique_ptr<IwBrep> brep, const char* name)
    {
        auto* surface = new TrimmedSurf;
        surface->SetName(name);
        // The surface is handed the raw pointer, and the unique_ptr lets go of it. The reference
        // returned refers to the object now in the job.
        surface->SetBrep(brep.release());
        Objects().Add(surface);
        surface->UpdateGeometry();
        surface->AssignFaceIds();
        return *surface;
    }

    // Answers "Points from Surface Holes" with the diameters and tolerance, or cancels it when
    // minDiameter is null; remembers what was offered.
    void AnswerHoleSearch(const char* minDiameter, const char* maxDiameter = "", const char* tolerance = "",
                          const char* group = nullptr)
    {
        // The handler runs long after this function has returned, so the arguments are captured by
        // value. Only the pointers are copied, which works because callers pass string literals.
        host.AnswerModal<DPointsFromSurfaceArcs>([=, this](DPointsFromSurfaceArcs& box) {
            box.GetWindowText(caption);
            groupShown = UserActions::Control(box, int(DPointsFromSurfaceArcs::kOutputGroup)).IsWindowVisible() != 0;
            // Read before anything is typed, so these are the values the dialog proposes, in the
            // order group, smallest diameter, largest diameter, tolerance.
            for (UINT id : {DPointsFromSurfaceArcs::kOutputGroup, DPointsFromSurfaceArcs::kMinDiameter,
                            DPointsFromSurfaceArcs::kMaxDiameter, DPointsFromSurfaceArcs::kTolerance}) {
                CString text;
                UserActions::Control(box, int(id)).GetWindowText(text);
                offered.push_back(text);
            }
            // Comes after the reading, so a cancelled dialog still leaves its caption and proposed
            // values behind.
            if (!minDiameter) {
                UserActions::Click(box, IDCANCEL);
                return;
            }
            UserActions::Type(box, DPointsFromSurfaceArcs::kMinDiameter, minDiameter);
            UserActions::Type(box, DPointsFromSurfaceArcs::kMaxDiameter, maxDiameter);
            UserActions::Type(box, DPointsFromSurfaceArcs::kTolerance, tolerance);
            // Without a group the field keeps its proposed name. Circle searches leave it out, as
            // the control is hidden for them.
            if (group)
                UserActions::Type(box, DPointsFromSurfaceArcs::kOutputGroup, group);
            UserActions::Click(box, IDOK);
        });
    }

    // The face of the model whose box the test accepts.
    static int FaceWhere(const IwBrep& brep, const std::function<bool(const IwExtent3d&)>& test)
    {
        // The first face that passes wins, and -1 means none did; callers assert on that before
        // building a pick from the index.
        for (int f = 0; f < brep.GetFaceCount(); ++f)
            if (test(brep.CalculateFaceBoundingBox(f)))
                return f;
        return -1;
    }
    static int TopFace(const IwBrep& brep)
    {
        return FaceWhere(brep, [](const IwExtent3d& box) {
            // Lowest and highest point both at z = 5: a flat face on the upper side of the plate,
            // which is 5 thick.
            return std::fabs(box.min.z - 5.0) < 1e-6 && std::fabs(box.max.z - 5.0) < 1e-6;
        });
    }
    static int WallFace(const IwBrep& brep)
    {
        return FaceWhere(brep, [](const IwExtent3d& box) {
            // The wall of the hole with radius 10 about x = 50 runs from 40 to 60. The height test
            // rules out faces that lie flat, and the x limits are looser than for the top face
            // because this face is curved.
            return box.max.z - box.min.z > 4.0 && std::fabs(box.min.x - 40.0) < 0.1 &&
                   std::fabs(box.max.x - 60.0) < 0.1;
        });
    }

    // The surface-location picks of mode 325, then its body.
    bool ClickInHole(std::vector<CadFace> faces, const Vector& location)
    {
        // Picks and locations stay in the selection from one click to the next, so a second click
        // in the same test must start from an empty one.
        doc.m_pSelection->Clear();
        doc.m_pSelection->facePicks = std::move(faces);
        doc.m_pSelection->pickLocations.Add(location);
        SelectionBodyCall call(doc, view, SelectionMode::None);
        return SelectionBodies::Run("CTDoc::OnConstructFeatureChecksFromHole", call);
    }

    std::vector<BKWFeatureHoleCheck*> HoleChecks()
    {
        std::vector<BKWFeatureHoleCheck*> checks;
        CollectionFeatureChecks& all = doc.GetDatabase().GetActiveCollection()->GetFeatureChecks();
        // The element access is named through the array base class, and the cast then drops
        // feature checks of other kinds.
        for (unsigned long i = 0; i < all.GetSize(); ++i)
            if (auto* check = dynamic_cast<BKWFeatureHoleCheck*>(all.BKWObArray<FeatureCheckBase>::GetAt(i)))
                checks.push_back(check);
        return checks;
    }

    // Filled while the dialog is open. Each hole search appends four entries without clearing the
    // earlier ones, whereas the caption and the group flag are overwritten.
    std::vector<CString> offered;
    CString caption;
    bool groupShown = false;
};

TEST_F(SurfaceHoles, AHoleDiameterThatIsNoFiniteNumberKeepsTheDialogOpen)
{
    TrimmedSurf& plate = AddSurface(sample::PlateWithHoles(1), "Plate");
    host.AnswerModal<DPointsFromSurfaceArcs>([this](DPointsFromSurfaceArcs& box) {
        UserActions::Type(box, DPointsFromSurfaceArcs::kMaxDiameter, "inf");
        // Queued inside the handler because the message comes up during the click on OK just
        // below, while the dialog is still open.
        host.AnswerMessageBox(IDOK, "Please enter a number.");
        UserActions::Click(box, IDOK);
        EXPECT_FALSE(box.HasEnded());
        // The refused OK left the dialog open, so the handler has to end it itself.
        UserActions::Click(box, IDCANCEL);
    });
    ASSERT_TRUE(Run("CTDoc::OnConstructCirclesFromCADSurfaces", SelectionMode::None, {&plate}));
    host.VerifyAllAnswersUsed();
    EXPECT_TRUE(All<Circle>().empty());
}

TEST_F(SurfaceHoles, CirclesOfTheHolesInTheDiameterRangeWithTheHolesNames)
{
    // Both surfaces share one name on purpose, to show that the numbering starts again for each
    // surface.
    TrimmedSurf& first = AddSurface(sample::PlateWithHoles(2), "Plate");
    TrimmedSurf& second = AddSurface(sample::PlateWithHoles(1), "Plate");
    // Only the hole with a diameter of 20 falls between 15 and 25.
    AnswerHoleSearch("15", "25", "0.01");
    ASSERT_TRUE(Run("CTDoc::OnConstructCirclesFromCADSurfaces", SelectionMode::None, {&first, &second}));
    const double inches = doc.InchesToUnitsFactor();
    ASSERT_EQ(offered.size(), 4u);
    EXPECT_EQ(offered[0], "Centers");
    // The proposed values are set in inches and shown in the job's units; in millimetres 0.128
    // inch would read 3.2512 and 0.5 inch 12.7.
    EXPECT_NEAR(std::atof(offered[1]), 0.128 * inches, 1e-9);
    EXPECT_NEAR(std::atof(offered[2]), 0.5 * inches, 1e-9);
    EXPECT_NEAR(std::atof(offered[3]), 0.002 * inches, 1e-9);
    EXPECT_EQ(caption, "Circles from Surface Holes");
    EXPECT_FALSE(groupShown) << "circles need no output group";

    // Each surface's two circular ends of the large hole; both surfaces name theirs alike.
    const std::vector<Circle*> circles = All<Circle>();
    // Two surfaces with two ends each, the ends lying at z = 0 and z = 5.
    ASSERT_EQ(circles.size(), 4u);
    std::vector<CString> names;
    for (Circle* circle : circles) {
        names.push_back(circle->GetName());
        EXPECT_NEAR(circle->m_radius, 10.0, 1e-6);
        const Transform placement = circle->GetTransform();
        const Vector centre = placement.GetTranslation();
        EXPECT_NEAR(centre.x, 20.0, 1e-6);
        EXPECT_NEAR(centre.y, 30.0, 1e-6);
        EXPECT_TRUE(std::fabs(centre.z) < 1e-6 || std::fabs(centre.z - 5.0) < 1e-6);
        // The circle's axis may point up or down, so only its alignment with Z is compared.
        EXPECT_NEAR(std::fabs(placement.MultiplyRot(Vector(0, 0, 1)).z), 1.0, 1e-6);
    }
    // Sorted because the order in which the circles are found is not part of what is checked.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<CString>{"Plate-Center0", "Plate-Center0", "Plate-Center1", "Plate-Center1"}));
    EXPECT_TRUE(All<Container>().empty()) << "the output group is not used for circles";
}

TEST_F(SurfaceHoles, HoleCentresGoIntoTheOutputGroupAndCancelMakesNothing)
{
    TrimmedSurf& plate = AddSurface(sample::PlateWithHoles(3), "Plate");
    AnswerHoleSearch(nullptr);
    // Cancelling is not an error: the operation still returns true and merely leaves no group
    // behind.
    ASSERT_TRUE(Run("CTDoc::OnConstructPointsLayoutAtCenterOfSurfaceHoles", SelectionMode::None, {&plate}));
    EXPECT_TRUE(All<Container>().empty());

    // The three-piece hole is no hole; the small one's two ends are.
    AnswerHoleSearch("6", "10", "0.01", "Holes");
    ASSERT_TRUE(Run("CTDoc::OnConstructPointsLayoutAtCenterOfSurfaceHoles", SelectionMode::None, {&plate}));
    const std::vector<Container*> groups = All<Container>();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->GetName(), "Holes");
    EXPECT_EQ(caption, "Points from Surface Holes");
    EXPECT_TRUE(groupShown);
    const ContainerTargetArray& points = groups[0]->GetTargets();
    ASSERT_EQ(points.GetSize(), 2);
    std::vector<double> heights;
    for (int i = 0; i < 2; ++i) {
        const Vector p = *points.GetAt(i)->GetPosition();
        CString name;
        name.Format("Plate-Center%d", i);
        // The points are numbered in the order in which they stand in the group.
        EXPECT_EQ(points.GetAt(i)->GetName(), name);
        EXPECT_NEAR(p.x, 60.0, 1e-6);
        EXPECT_NEAR(p.y, 30.0, 1e-6);
        heights.push_back(p.z);
    }
    // Which end of the hole comes first is left open, so the heights are sorted before they are
    // compared.
    std::sort(heights.begin(), heights.end());
    EXPECT_NEAR(heights[0], 0.0, 1e-6);
    EXPECT_NEAR(heights[1], 5.0, 1e-6);
}

TEST_F(SurfaceHoles, GridsOnEachPickedSurfaceAreNamedFromTheBaseAndTheSurface)
{
    TrimmedSurf& first = AddSurface(sample::FaceGrid(1, 1), "A");
    TrimmedSurf& second = AddSurface(sample::FaceGrid(1, 1), "B");
    Transform raised;
    raised.SetTranslation(0, 0, 3);
    // Only the second surface is raised, so its points are right only if its placement is applied.
    second.SetTransform(raised);
    host.AnswerModal<DPointsFromSurface>([](DPointsFromSurface& box) {
        UserActions::Type(box, DPointsFromSurface::kGroupName, "Grid");
        UserActions::Type(box, DPointsFromSurface::kUDivisions, "2");
        UserActions::Type(box, DPointsFromSurface::kVDivisions, "3");
        UserActions::Click(box, IDOK);
    });
    ASSERT_TRUE(Run("CTDoc::OnConstructPointsMeshSurfacesInUV", SelectionMode::None, {&first, &second}));
    const std::vector<Container*> groups = All<Container>();
    ASSERT_EQ(groups.size(), 2u);
    const struct {
        const char* name;
        double z;
    } expected[] = {{"Grid A", 0.0}, {"Grid B", 3.0}};
    for (size_t g = 0; g < 2; ++g) {
        EXPECT_EQ(groups[g]->GetName(), expected[g].name);
        const ContainerTargetArray& points = groups[g]->GetTargets();
        // The counts typed in are points per direction with both ends included: 2 in U and 3 in V
        // give 6.
        ASSERT_EQ(points.GetSize(), 6);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j) {
                // V runs fastest. On the 10 by 10 face the steps are 10 in U and 5 in V, so i = 1,
                // j = 2 is point 5 at (10, 10).
                const Target& point = *points.GetAt(i * 3 + j);
                EXPECT_NEAR(point.GetPosition()->Distance(Vector(10.0 * i, 5.0 * j, expected[g].z)), 0.0, 1e-9);
            }
    }

    // Divisions outside 1 to 100 keep the dialog open; Cancel then lays out nothing.
    for (const char* wrong : {"0", "101"}) {
        host.AnswerModal<DPointsFromSurface>([wrong](DPointsFromSurface& box) {
            UserActions::Type(box, DPointsFromSurface::kVDivisions, wrong);
            UserActions::Click(box, IDOK);
            EXPECT_FALSE(box.HasEnded()) << wrong;
            UserActions::Click(box, IDCANCEL);
        });
        // Queued after the dialog's handler but still before the run, which is when both are
        // needed.
        host.AnswerMessageBox(IDOK, "between 1 and 100");
        ASSERT_TRUE(Run("CTDoc::OnConstructPointsMeshSurfacesInUV", SelectionMode::None, {&first}));
        // Still the two groups from the first run.
        EXPECT_EQ(All<Container>().size(), 2u);
    }
}

TEST_F(SurfaceHoles, AClickNearACircularEdgeMakesAUserHoleCheck)
{
    TrimmedSurf& plate = AddSurface(sample::PlateWithHole(), "Plate");
    const int top = TopFace(*plate.GetBrep());
    ASSERT_GE(top, 0);
    // The hole's edge passes through (60, 30, 5), so this click is on the top face, 1 away from
    // the circle and 11 from its centre.
    ASSERT_TRUE(ClickInHole({CadFace{&plate, top}}, Vector(61.0, 30.0, 5.0)));
    const std::vector<BKWFeatureHoleCheck*> checks = HoleChecks();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]->GetName(), "User Feature");
    const HoleFeature& hole = checks[0]->GetNominalHole();
    EXPECT_NEAR(hole.position.Distance(Vector(50, 30, 5)), 0.0, 1e-6);
    EXPECT_NEAR(hole.radius, 10.0, 1e-6);
    // The edge circle gives no depth, so three times the radius is used: 3 * 10 = 30.
    EXPECT_NEAR(hole.depth, 30.0, 1e-6);
    // The axis may run into the plate or out of it.
    EXPECT_NEAR(std::fabs(hole.axis.z), 1.0, 1e-6);
    EXPECT_NEAR(checks[0]->GetFilter().feature.radius, 10.0, 1e-6) << "the filter starts from the hole";
}

TEST_F(SurfaceHoles, ThePickedFacesCylinderOverridesTheEdgeCircle)
{
    TrimmedSurf& plate = AddSurface(sample::PlateWithHole(), "Plate");
    const int top = TopFace(*plate.GetBrep());
    const int wall = WallFace(*plate.GetBrep());
    ASSERT_GE(top, 0);
    ASSERT_GE(wall, 0);
    // Same click as for the edge alone, with the hole's wall added as a second face. The depth
    // changes from 30 to the wall's 5, while radius and centre stay the same.
    ASSERT_TRUE(ClickInHole({CadFace{&plate, top}, CadFace{&plate, wall}}, Vector(61.0, 30.0, 5.0)));
    const std::vector<BKWFeatureHoleCheck*> checks = HoleChecks();
    ASSERT_EQ(checks.size(), 1u);
    const HoleFeature& hole = checks[0]->GetNominalHole();
    EXPECT_NEAR(hole.radius, 10.0, 1e-6);
    EXPECT_NEAR(hole.depth, 5.0, 1e-6) << "the cylinder's length, not three radii";
    EXPECT_NEAR(hole.position.x, 50.0, 1e-6);
    EXPECT_NEAR(hole.position.y, 30.0, 1e-6);
}

TEST_F(SurfaceHoles, NoCheckWithoutACircularEdgeOrWithoutPicks)
{
    TrimmedSurf& plate = AddSurface(sample::PlateWithHoles(1), "Plate");
    const int top = TopFace(*plate.GetBrep());
    ASSERT_GE(top, 0);
    // Inside the square opening, beside its straight edge.
    ASSERT_TRUE(ClickInHole({CadFace{&plate, top}}, Vector(84.0, 24.5, 5.0)));
    ASSERT_TRUE(ClickInHole({}, Vector(61.0, 30.0, 5.0)));
    EXPECT_TRUE(HoleChecks().empty());
}
TEST_F(SurfaceHoles, ThreeSurfacesMeetingAtACornerGiveThePointTestThere)
{
    const Vector corner(2, -1, 3);
    // Makes a surface from the plane's outline and fetches it as the newest trimmed surface. The
    // check is non-fatal because the lambda returns a reference.
    auto surfaceOf = [this](Plane& plane) -> TrimmedSurf& {
        EXPECT_TRUE(plane.CreateSurface(plane.GetName(), doc.GetDatabase().GetActiveCollection()));
        return *Last<TrimmedSurf>();
    };
    // Three planes at right angles through the corner, so it is the one point they share. The
    // shelf is parallel to the floor, 4 above it.
    TrimmedSurf& floor = surfaceOf(AddPlane("Floor", corner, {0, 0, 1}, 5.0));
    TrimmedSurf& wall = surfaceOf(AddPlane("Wall", corner, {1, 0, 0}, 5.0));
    TrimmedSurf& side = surfaceOf(AddPlane("Side", corner, {0, 1, 0}, 5.0));
    TrimmedSurf& shelf = surfaceOf(AddPlane("Shelf", corner + Vector(0, 0, 4), {0, 0, 1}, 5.0));

    // A floor and a shelf never meet: no point.
    ASSERT_TRUE(Run("CTDoc::OnPickFirstSurface", SelectionMode::None, {&floor, &wall, &shelf}));
    EXPECT_TRUE(All<Container>().empty());
    // Not three surfaces: no point.
    Plane& plain = AddPlane("Plain", corner, {0, 1, 0}, 5.0);
    ASSERT_TRUE(Run("CTDoc::OnPickFirstSurface", SelectionMode::None, {&floor, &wall, &plain}));
    EXPECT_TRUE(All<Container>().empty());

    ASSERT_TRUE(Run("CTDoc::OnPickFirstSurface", SelectionMode::None, {&floor, &wall, &side}));
    const std::vector<Container*> groups = All<Container>();
    ASSERT_EQ(groups.size(), 1u);
    // The group and its single point get the same name.
    EXPECT_EQ(groups[0]->GetName(), "test");
    ASSERT_EQ(groups[0]->GetTargets().GetSize(), 1);
    EXPECT_EQ(groups[0]->GetTargets().GetAt(0)->GetName(), "test");
    EXPECT_NEAR(groups[0]->GetTargets().GetAt(0)->GetPosition()->Distance(corner), 0.0, 1e-6);
}
TEST_F(SurfaceHoles, PickedSurfacesMergeIntoOneAndOtherObjectsArePassedOver)
{
    TrimmedSurf& plate = AddSurface(sample::PlateWithHole(), "Plate");
    Transform moved;
    // Lifted well clear of the tube, so the merged bounding box tells whether the placement was
    // applied to the copied faces.
    moved.SetTranslation(0, 0, 100);
    plate.SetTransform(moved);
    TrimmedSurf& tube = AddSurface(sample::Cylinder(), "Tube");
    Plane& plane = AddPlane("Flat", {0, 0, 0}, {0, 0, 1}, 5.0);
    // Taken before the merge, because the new surface's name ends in the number of objects the job
    // held until then.
    const int before = int(Objects().GetSize());
    CString count, tolerance;
    host.AnswerModal<DGroupSurfs>([&](DGroupSurfs& box) {
        UserActions::Control(box, int(DGroupSurfs::kCountText)).GetWindowText(count);
        UserActions::Control(box, int(DGroupSurfs::kTolerance)).GetWindowText(tolerance);
        UserActions::Click(box, IDOK);
    });
    ASSERT_TRUE(Run("CTDoc::OnConstructSurfaceFromACollectionOfSurfaces", SelectionMode::None,
                    {&plate, &plane, &tube, &plate}));
    // The picks are plate, plane, tube and plate again. The plane is still part of this count of
    // 3, although it is not merged later.
    EXPECT_EQ(count, "Number of Surfaces To Sew = 3") << "a repeated pick counts once";
    EXPECT_NEAR(std::atof(tolerance), 0.001 * CTDoc::UnitConversionFactor(0, doc.m_nUnits), 1e-7) << "1 mm";

    TrimmedSurf* merged = Last<TrimmedSurf>();
    ASSERT_NE(merged, nullptr);
    CString name;
    name.Format("Merged Surface %d", before);
    EXPECT_EQ(merged->GetName(), name);
    EXPECT_EQ(merged->GetBrep()->GetFaceCount(), plate.GetBrep()->GetFaceCount() + tube.GetBrep()->GetFaceCount());
    EXPECT_TRUE(merged->GetTransform() == Transform()) << "the copies are placed already";
    // The plate's copy is placed 100 up; the tube stays on the XY plane.
    const IwExtent3d box = merged->GetBrep()->CalculateBoundingBox();
    // The plate's 100 plus its thickness of 5.
    EXPECT_NEAR(box.max.z, 105.0, 1e-6);
    EXPECT_NEAR(box.min.z, 0.0, 1e-6);
    ASSERT_EQ(merged->GetNoteLines().GetSize(), 3);
    // One heading line, then one line for each merged surface. The plane does not appear.
    EXPECT_EQ(merged->GetNoteLines()[0], "Surface From Merge of  \n");
    EXPECT_EQ(merged->GetNoteLines()[1], "Plate ");
    EXPECT_EQ(merged->GetNoteLines()[2], "Tube ");
    EXPECT_FALSE(plate.IsVisible());
    EXPECT_FALSE(tube.IsVisible());
    // Only the merged sources are hidden; the plane was passed over and stays shown.
    EXPECT_TRUE(plane.IsVisible());
    const std::vector<unsigned> ids = FaceIdsOf(*merged);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0u), 0) << "every face has an id";

    // Cancel merges nothing.
    host.AnswerModal<DGroupSurfs>([](DGroupSurfs& box) { UserActions::Click(box, IDCANCEL); });
    ASSERT_TRUE(Run("CTDoc::OnConstructSurfaceFromACollectionOfSurfaces", SelectionMode::None, {&tube}));
    // The plate, the tube and the one merged surface from before.
    EXPECT_EQ(All<TrimmedSurf>().size(), 3u);
}

TEST_F(SurfaceHoles, SewingJoinsTheEdgesTheMergedFacesShare)
{
    auto surfaceOf = [this](Plane& plane) -> TrimmedSurf& {
        EXPECT_TRUE(plane.CreateSurface(plane.GetName(), doc.GetDatabase().GetActiveCollection()));
        return *Last<TrimmedSurf>();
    };
    // Two squares of side 10 side by side share the edge at x = 5.
    TrimmedSurf& left = surfaceOf(AddPlane("Left", {0, 0, 0}, {0, 0, 1}, 5.0));
    // With half sides of 5 the squares cover x from -5 to 5 and from 5 to 15.
    TrimmedSurf& right = surfaceOf(AddPlane("Right", {10, 0, 0}, {0, 0, 1}, 5.0));
    // Both rounds merge the same two sources, first without sewing and then with it.
    for (bool sew : {false, true}) {
        SCOPED_TRACE(sew);
        host.AnswerModal<DGroupSurfs>([sew](DGroupSurfs& box) {
            if (sew)
                UserActions::Click(box, int(DGroupSurfs::kSewFaces));
            // Hiding is on when the dialog opens, so this click switches it off and the sources
            // remain visible for the second round.
            UserActions::Click(box, int(DGroupSurfs::kHideSources));
            UserActions::Click(box, IDOK);
        });
        ASSERT_TRUE(Run("CTDoc::OnConstructSurfaceFromACollectionOfSurfaces", SelectionMode::None, {&left, &right}));
        const TrimmedSurf& merged = *Last<TrimmedSurf>();
        EXPECT_EQ(merged.GetBrep()->GetFaceCount(), 2);
        // Two squares have 4 edges each, 8 together. Sewing turns the two copies of the shared
        // edge into one, which leaves 7.
        EXPECT_EQ(merged.GetBrep()->GetEdgeCount(), sew ? 7 : 8);
        EXPECT_TRUE(left.IsVisible()) << "the sources stay shown when hiding is cleared";
        const std::vector<unsigned> ids = FaceIdsOf(merged);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 0u), 0);
    }
}
TEST_F(SurfaceHoles, ASurfaceFillsFourBoundingCurvesThroughThePointsInside)
{
    // The square 0..10 in x and y, its sides picked out of order and against the loop's direction.
    BSCurve& south = AddSegment("S", {0, 0, 0}, {10, 0, 0});
    BSCurve& east = AddSegment("E", {10, 0, 0}, {10, 10, 0});
    // Runs from x = 0 to 10, while a loop that follows south and east would go back from 10 to 0.
    // West is reversed in the same way.
    BSCurve& north = AddSegment("N", {0, 10, 0}, {10, 10, 0});
    BSCurve& west = AddSegment("W", {0, 0, 0}, {0, 10, 0});
    // A dome of height 2 over the square, zero on its sides.
    auto dome = [](double x, double y) { return 2.0 * std::sin(M_PI * x / 10) * std::sin(M_PI * y / 10); };
    auto* group = new Container;
    group->SetName("Inside");
    Objects().Add(group);
    std::vector<Vector> inside;
    // Five by five positions give 25 points, enough to pass the minimum of 20 and to leave out
    // some for the refusal.
    for (double x : {1.5, 3.0, 5.0, 7.0, 8.5})
        for (double y : {1.5, 3.0, 5.0, 7.0, 8.5}) {
            inside.emplace_back(x, y, dome(x, y));
            group->AddTarget(inside.back(), "p", 0.0);
        }
    // Puts the curves into the selection slots in the order given and picks the first so many
    // points of the group. Clearing first removes the points of the previous pick, which would
    // otherwise add to the count.
    auto pick = [&](std::initializer_list<const Blob*> curves, int points) {
        doc.m_pSelection->Clear();
        int i = 0;
        for (const Blob* curve : curves)
            doc.m_pSelection->SetSelectedRefAt(i++, curve->GetRef());
        for (int k = 0; k < points; ++k)
            doc.m_pSelection->pointPicks.Add(TargetRef(group->GetRef(), TargetIndex(k)));
        SelectionBodyCall call(doc, view, SelectionMode::None);
        return SelectionBodies::Run("CTDoc::OnConstructSurfaceFitFromBoundingCurvesAndInternalPoints", call);
    };

    // Fewer than 20 points: nothing is asked or made.
    ASSERT_TRUE(pick({&south, &north, &east, &west}, 19));
    EXPECT_TRUE(All<TrimmedSurf>().empty());

    host.AnswerModal<DAskUser>([](DAskUser& box) {
        platform::UserActions::Type(box, olmarek::IDC_ASK_VALUE, "0.001");
        platform::UserActions::Click(box, IDOK);
    });
    ASSERT_TRUE(pick({&south, &north, &east, &west}, 25));
    ASSERT_EQ(All<TrimmedSurf>().size(), 1u);
    TrimmedSurf& surface = *All<TrimmedSurf>().front();
    for (const Vector& p : inside) {
        Vector foot, normal;
        ASSERT_TRUE(surface.ProjectPoint(p, foot, normal));
        // The surface is fitted, so it may miss the points slightly: 0.01 is allowed here, but
        // only 0.001 at the corners where the curves meet.
        EXPECT_LT(foot.Distance(p), 0.01) << "through the points inside";
    }
    for (const Vector& corner : {Vector(0, 0, 0), Vector(10, 0, 0), Vector(10, 10, 0), Vector(0, 10, 0)}) {
        Vector foot, normal;
        ASSERT_TRUE(surface.ProjectPoint(corner, foot, normal));
        EXPECT_LT(foot.Distance(corner), 1e-3) << "bounded by the curves";
    }

    // A side moved off the loop by more than 0.001 inch: the closure message, no surface.
    Transform shifted;
    // Ten times the permitted gap. Moving the west side along x pulls both its ends away from the
    // neighbouring curves.
    shifted.SetTranslation(0.01 * doc.InchesToUnitsFactor(), 0, 0);
    west.SetTransform(shifted);
    // The value is asked for before the loop is checked, so this dialog has to be answered even
    // though the fit is then refused.
    host.AnswerModal<DAskUser>([](DAskUser& box) { platform::UserActions::Click(box, IDOK); });
    host.AnswerMessageBox(IDOK, "Closure Error in  BSpline loop");
    ASSERT_TRUE(pick({&south, &north, &east, &west}, 25));
    // The one surface is from the successful fit above.
    EXPECT_EQ(All<TrimmedSurf>().size(), 1u);
}
} // namespace SurfaceHolesTest
