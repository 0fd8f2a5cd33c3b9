// Picking many items with the point selection tool: a rectangle dragged or a polygon clicked with
// Shift held, items inside (or outside) picked once, objects entirely inside with Ctrl, and the
// tool's settings dialog on F3.
#include <gtest/gtest.h>

#include "document/database/items/CollectionAnnotations.h"
#include "document/selection/SelectionMode.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "kernel/IwPolyBrep.h"
#include "objects/PolySurf.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/KeyCodes.h"
#include "res/resource.h"
#include "view/dialogs/DAdvancedPointSelection.h"
#include "view/picking/AdvancedPointSelection.h"
#include "view/selection/PickKind.h"
#include "view/tests/ViewTestJob.h"

namespace
{

using platform::UserActions;

constexpr UINT kF3Flags = 61;

class RegionSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        group = &job.AddGroup("G", {Vector(-100, -75, 0), Vector(-30, 0, 0), Vector(0, 15, 0), Vector(30, 0, 0),
                                    Vector(100, 75, 0)});
        job.view.OnInitialUpdate();
        job.view.SetRotationAngles(Vector(0, 0, 0)); // looking down z: x right, y up
        job.view.ZoomToFit();
        job.view.Render(); // window positions hold from here on
    }
    void TearDown() override { host.VerifyAllAnswersUsed(); }

    AdvancedPointSelection& Tool() { return job.view.GetPointSelection(); }

    // A drag from one world point to another released with the keys.
    void ShiftDrag(const Vector& from, const Vector& to, UINT keys = MK_SHIFT)
    {
        job.view.OnLButtonDown(keys, job.Screen(from));
        job.view.OnMouseMove(keys | MK_LBUTTON, job.Screen(to));
        job.view.OnLButtonUp(keys, job.Screen(to));
    }

    // A polygon clicked with Shift held through the corners, closed by releasing Shift.
    void ShiftPolygon(std::initializer_list<Vector> corners)
    {
        job.view.OnKeyDown(VK_SHIFT, 1, 0x2A);
        for (const Vector& corner : corners) {
            job.view.OnLButtonDown(MK_SHIFT, job.Screen(corner));
            job.view.OnLButtonUp(MK_SHIFT, job.Screen(corner));
        }
        job.view.OnMouseMove(MK_SHIFT, job.Screen(*corners.begin()));
        job.view.OnKeyUp(VK_SHIFT, 1, 0x2A);
    }

    // The indices of the picked points of the group, in pick order.
    std::vector<int> PickedPoints()
    {
        std::vector<int> indices;
        for (unsigned long i = 0; i < job.Selection().pointPicks.GetSize(); ++i)
            indices.push_back(job.Selection().pointPicks[i].GetTargetIndex().GetIndex());
        return indices;
    }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    Container* group = nullptr;
};

TEST_F(RegionSelection, AShiftDragPicksThePointsInsideOnceAndSaysHowMany)
{
    job.view.BeginSelection(SelectionMode::ViewHidePoints, nullptr, FALSE);
    ASSERT_EQ(job.view.GetExpectedPickKind(), int(PickKind::Points));
    ShiftDrag(Vector(-40, 20, 0), Vector(10, -10, 0));
    EXPECT_EQ(PickedPoints(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(group->GetTargets().GetAt(1)->IsHighlighted());
    EXPECT_FALSE(group->GetTargets().GetAt(3)->IsHighlighted());
    EXPECT_EQ(job.view.GetStatusText(), CString("Picked 2 points"));

    ShiftDrag(Vector(-40, 20, 0), Vector(10, -10, 0));
    EXPECT_EQ(PickedPoints(), (std::vector<int>{1, 2}));
    EXPECT_EQ(job.view.GetStatusText(), CString("Picked 0 points"));
    EXPECT_EQ(job.Selection().mode, SelectionMode::ViewHidePoints); // the step stays open
}

TEST_F(RegionSelection, AShiftClickIsAnEmptyRectangleSoOutsidePicksEveryShownPoint)
{
    job.view.BeginSelection(SelectionMode::ViewHidePoints, nullptr, FALSE);
    group->GetTargets().GetAt(4)->SetShown(false);
    ShiftDrag(Vector(-30, 0, 0), Vector(-30, 0, 0));
    EXPECT_TRUE(PickedPoints().empty());

    Tool().m_nLogic = AdvancedPointSelection::outside;
    ShiftDrag(Vector(-30, 0, 0), Vector(-30, 0, 0));
    EXPECT_EQ(PickedPoints(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RegionSelection, APolygonCrossingItselfPicksByTheEvenOddRule)
{
    job.view.BeginSelection(SelectionMode::ViewHidePoints, nullptr, FALSE);
    Tool().m_nShape = AdvancedPointSelection::polygon;
    // A bow tie: its two lobes hold (-30, 0) and (30, 0); (0, 15) lies between them.
    ShiftPolygon({Vector(-50, -25, 0), Vector(50, 25, 0), Vector(50, -25, 0), Vector(-50, 25, 0)});
    EXPECT_EQ(Tool().GetVertices().GetSize(), 4);
    EXPECT_EQ(PickedPoints(), (std::vector<int>{1, 3}));
    EXPECT_EQ(job.view.GetStatusText(), CString("Picked 2 points"));
}

TEST_F(RegionSelection, PolygonVerticesWithinThreePixelsAreOneAndOneVertexPicksNothing)
{
    job.view.BeginSelection(SelectionMode::ViewHidePoints, nullptr, FALSE);
    Tool().m_nShape = AdvancedPointSelection::polygon;
    job.view.OnKeyDown(VK_SHIFT, 1, 0x2A);
    const CPoint at = job.Screen(Vector(-30, 0, 0));
    for (CPoint click : {at, at + CPoint(2, 2), at + CPoint(0, 3)})
        job.view.OnLButtonDown(MK_SHIFT, click);
    EXPECT_EQ(Tool().GetVertices().GetSize(), 1);
    job.view.OnKeyUp(VK_SHIFT, 1, 0x2A);
    EXPECT_TRUE(PickedPoints().empty());
    EXPECT_EQ(job.view.GetStatusText(), CString("Picked 0 points"));

    // A new collection starts without the old vertices.
    job.view.OnKeyDown(VK_SHIFT, 1, 0x2A);
    EXPECT_EQ(Tool().GetVertices().GetSize(), 0);
}

// While a polygon is collected a right drag still turns the view and keeps the vertices; a move
// without a button only draws the rubber line.
TEST_F(RegionSelection, ARightDragTurnsTheViewWhileAPolygonIsCollected)
{
    job.view.BeginSelection(SelectionMode::ViewHidePoints, nullptr, FALSE);
    Tool().m_nShape = AdvancedPointSelection::polygon;
    job.view.OnKeyDown(VK_SHIFT, 1, 0x2A);
    const CPoint at = job.Screen(Vector(-30, 0, 0));
    job.view.OnLButtonDown(MK_SHIFT, at);
    job.view.OnLButtonUp(MK_SHIFT, at);
    const Vector before = job.view.GetRotationAngles();
    job.view.OnMouseMove(MK_SHIFT, at + CPoint(20, 0));
    EXPECT_EQ(job.view.GetRotationAngles(), before);

    job.view.OnRButtonDown(MK_SHIFT | MK_RBUTTON, at);
    job.view.OnMouseMove(MK_SHIFT | MK_RBUTTON, at + CPoint(8, 0));
    job.view.OnRButtonUp(MK_SHIFT, at + CPoint(8, 0));
    EXPECT_NE(job.view.GetRotationAngles(), before);
    EXPECT_EQ(Tool().GetVertices().GetSize(), 1);
    job.view.OnKeyUp(VK_SHIFT, 1, 0x2A);
}

TEST_F(RegionSelection, CtrlShiftPicksOnlyObjectsEntirelyInside)
{
    Blob& inside = job.AddSegment("In", Vector(-60, -40, 0), Vector(-40, -40, 0));
    Blob& across = job.AddSegment("Across", Vector(-10, -40, 0), Vector(60, -40, 0));
    auto picked = [&](const char* name) {
        for (int i = 0; i < job.Selection().GetSelectedCount(); ++i)
            if (job.document.GetDatabase().GetBlob(*job.Selection().GetSelectedBlobRef(i))->GetName() == name)
                return true;
        return false;
    };
    job.view.BeginSelection(SelectionMode::EditDeleteObjects, nullptr, FALSE);
    ASSERT_EQ(job.view.GetExpectedPickKind(), int(PickKind::Objects));
    ShiftDrag(Vector(-70, -50, 0), Vector(0, -30, 0), MK_SHIFT | MK_CONTROL);
    EXPECT_TRUE(picked("In"));
    EXPECT_FALSE(picked("Across"));
    EXPECT_FALSE(Tool().MustBeEntirely()); // only for that drag
    EXPECT_EQ(job.view.GetStatusText(), CString("Picked 1 objects"));

    ShiftDrag(Vector(-70, -50, 0), Vector(0, -30, 0));
    EXPECT_TRUE(picked("Across"));
    EXPECT_TRUE(across.IsHighlighted());
    EXPECT_TRUE(inside.IsHighlighted());
    EXPECT_EQ(job.view.GetStatusText(), CString("Picked 1 objects")); // "In" is not counted again
}

// A mesh surface has no display vertices: its mesh's vertices, placed, are what the region tests.
TEST_F(RegionSelection, AMeshSurfaceIsPickedByItsPlacedMeshVertices)
{
    auto* mesh = new IwPolyBrep;
    IwPolyVertex* a = mesh->AddVertex(IwVector3d(0, 0, 0));
    IwPolyVertex* b = mesh->AddVertex(IwVector3d(10, 0, 0));
    IwPolyVertex* c = mesh->AddVertex(IwVector3d(0, 10, 0));
    mesh->AddFace({a, b, c});
    auto* surface = new PolySurf;
    surface->SetName("Mesh");
    surface->SetMesh(mesh);
    Transform placement;
    placement.SetTranslation(Vector(-60, -45, 0)); // the mesh lies at (-60..-50, -45..-35)
    surface->SetTransform(placement);
    job.collection->GetBlobs().Add(surface);
    job.view.BeginSelection(SelectionMode::EditDeleteObjects, nullptr, FALSE);
    ShiftDrag(Vector(-70, -50, 0), Vector(0, -30, 0), MK_SHIFT | MK_CONTROL);
    ASSERT_EQ(job.Selection().GetSelectedCount(), 1);
    EXPECT_EQ(job.document.GetDatabase().GetBlob(*job.Selection().GetSelectedBlobRef(0)), surface);
    EXPECT_TRUE(surface->IsHighlighted());
}

TEST_F(RegionSelection, AShiftDragPicksTheShownVectorsInsideOnce)
{
    auto* vectors = new VectorContainer;
    vectors->SetName("V");
    for (const Vector& base : {Vector(-60, -40, 0), Vector(-50, -40, 0), Vector(-40, -40, 0), Vector(60, -40, 0)})
        vectors->AddNamedVector("v", base, Vector(0.1, 0, 0));
    vectors->GetVectors().GetAt(1)->m_visible = 0;
    job.collection->GetBlobs().Add(vectors);
    auto picked = [&] {
        std::vector<int> indices;
        for (unsigned long i = 0; i < job.Selection().vectorPicks.GetSize(); ++i)
            indices.push_back(job.Selection().vectorPicks[i].GetVectorIndex().GetIndex());
        return indices;
    };
    job.view.BeginSelection(SelectionMode::EditDeleteVectors, nullptr, FALSE);
    ASSERT_EQ(job.view.GetExpectedPickKind(), int(PickKind::Vectors));
    ShiftDrag(Vector(-70, -50, 0), Vector(0, -30, 0));
    EXPECT_EQ(picked(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(vectors->GetVectors().GetAt(2)->m_highlighted);
    EXPECT_FALSE(vectors->GetVectors().GetAt(3)->m_highlighted);
    EXPECT_EQ(job.view.GetStatusText(), CString("Picked 2 vectors"));

    ShiftDrag(Vector(-70, -50, 0), Vector(0, -30, 0));
    EXPECT_EQ(picked(), (std::vector<int>{0, 2}));
    EXPECT_EQ(job.view.GetStatusText(), CString("Picked 0 vectors"));
}

// An annotation is tested at its placement's origin, where a double click finds it, not at its leader.
TEST_F(RegionSelection, AnAnnotationIsPickedByItsPlacementsOrigin)
{
    auto* inside = new AnnotateFlatness;
    inside->SetAnnotationName("Inside");
    inside->m_placement.SetTranslation(Vector(-50, -40, 0));
    inside->m_leaderPoints.Add(Vector(60, 40, 0));
    auto* leaderInside = new AnnotateFlatness;
    leaderInside->SetAnnotationName("Leader inside");
    leaderInside->m_placement.SetTranslation(Vector(60, 40, 0));
    leaderInside->m_leaderPoints.Add(Vector(-50, -40, 0));
    job.collection->GetAnnotations().Add(inside);
    job.collection->GetAnnotations().Add(leaderInside);
    job.view.BeginSelection(SelectionMode::SelectAnnotations, nullptr, FALSE);
    ASSERT_EQ(job.view.GetExpectedPickKind(), int(PickKind::Annotations));
    ShiftDrag(Vector(-70, -50, 0), Vector(0, -30, 0));
    ASSERT_EQ(job.Selection().picks.GetSize(), 1u);
    EXPECT_TRUE(inside->IsActive());
    EXPECT_FALSE(leaderInside->IsActive());
}

TEST_F(RegionSelection, WithoutASelectionShiftGesturesPickNothingAndSayNothing)
{
    ShiftDrag(Vector(-40, 20, 0), Vector(10, -10, 0));
    EXPECT_TRUE(PickedPoints().empty());
    EXPECT_EQ(job.view.GetStatusText(), CString(""));
    EXPECT_FALSE(job.view.PickInRegion());
}

TEST_F(RegionSelection, F3DuringASelectionEditsTheToolsSettings)
{
    job.view.BeginSelection(SelectionMode::ViewHidePoints, nullptr, FALSE);
    host.AnswerModal<DAdvancedPointSelection>([](DAdvancedPointSelection& dialog) {
        UserActions::Click(dialog, IDC_SELECT_POLYGON);
        UserActions::Click(dialog, IDC_SELECT_OUTSIDE);
        UserActions::Click(dialog, IDC_SELECT_ENTIRELY);
        UserActions::Click(dialog, IDOK);
    });
    job.view.OnKeyDown(VK_F3, 1, kF3Flags);
    EXPECT_TRUE(Tool().IsPolygonShape());
    EXPECT_FALSE(Tool().SelectsInside());
    EXPECT_TRUE(Tool().MustBeEntirely());

    host.AnswerModal<DAdvancedPointSelection>([](DAdvancedPointSelection& dialog) {
        UserActions::Click(dialog, IDC_SELECT_RECTANGLE);
        UserActions::Click(dialog, IDCANCEL);
    });
    job.view.OnKeyDown(VK_F3, 1, kF3Flags);
    EXPECT_TRUE(Tool().IsPolygonShape());

    job.view.OnKeyDown(VK_F3, 1, kF3Flags | 0x4000); // held down: no second dialog
}

TEST(PointSelectionRegion, ARectangleHoldsItsLeftAndTopEdgesOnly)
{
    AdvancedPointSelection tool;
    tool.SetRectangle(CPoint(20, 20), CPoint(10, 10)); // drawn up and to the left
    ASSERT_TRUE(tool.PrepareRegion());
    struct Case {
        double x, y;
        bool in;
    };
    for (const Case& c : {Case{10, 10, true}, Case{19.9, 19.9, true}, Case{20, 15, false}, Case{15, 20, false},
                          Case{9.5, 15, false}}) {
        const double point[2] = {c.x, c.y};
        EXPECT_EQ(tool.IsInRegion(point), c.in) << c.x << ", " << c.y;
    }
}

} // namespace
