// The double click of the selection modes: a line remembers the end it was picked near, a nominal
// face is picked on the CAD surface, and a temporary point is put where the pick ray first meets a
// surface, shown or not.
#include "SampleModels.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "document/display/PresetViewArray.h"
#include "document/inspection/DQuickAlign.h"
#include "instruments/dialogs/DTargetInfo.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace
{

class DoubleClickPick : public ::testing::Test
{
protected:
    // A flat sheet of two 10 by 10 faces in the XY plane, seen from above.
    TrimmedSurf& AddSheet()
    {
        auto* surface = new TrimmedSurf;
        surface->SetName("Sheet");
        surface->SetBrep(sample::FaceGrid(1, 2).release());
        job.collection->GetBlobs().Add(surface);
        surface->UpdateGeometry();
        return *surface;
    }
    void LookFromAbove()
    {
        job.view.OnInitialUpdate();
        job.view.ZoomToFit();
        PresetView top;
        top.m_rotation = Vector(0, 0, 0);
        job.view.ApplyPresetView(top, TRUE, TRUE);
        job.view.Render();
    }
    void Click(CPoint at) { job.view.OnLButtonDblClk(0, at); }

    platform::testing::ScriptedUi ui;
    ViewTestJob job;
};

// Outside a mode the nearest point's information opens with the point highlighted; a point that
// goes while the dialog is open (the modal loop serves other requests) is left alone afterwards.
TEST_F(DoubleClickPick, OutsideAModeThePointsInformationOpensAndAPointRemovedMeanwhileIsLeftAlone)
{
    Container& group = job.AddGroup("G", {Vector(-40, 0, 0), Vector(40, 0, 0)});
    LookFromAbove();
    const TargetRef second(group.GetRef(), TargetIndex(1));
    bool highlighted = false;
    ui.AnswerModal<DTargetInfo>([&](DTargetInfo& dialog) {
        highlighted = group.GetTargets().GetAt(1)->IsHighlighted();
        job.document.GetDatabase().RemoveTarget(second);
        dialog.EndDialog(IDOK);
    });
    EXPECT_NO_THROW(Click(job.Screen(Vector(40, 0, 0))));
    EXPECT_TRUE(highlighted);
    ASSERT_EQ(group.GetTargets().GetSize(), 1u);
    EXPECT_FALSE(group.GetTargets().GetAt(0)->IsHighlighted());
}

TEST_F(DoubleClickPick, ALinePickedForAConstructionRemembersTheEndItWasPickedNear)
{
    auto* line = new Line;
    line->SetName("L");
    job.collection->GetBlobs().Add(line);
    job.AddGroup("Frame", {Vector(-50, -30, 0), Vector(50, 30, 0)});
    LookFromAbove();
    // A length whose ends lie a whole even number of pixels apart, so that one pixel is midway.
    CPoint begin, end;
    for (double x = 40.0; x < 42.0; x += 0.25) {
        begin = job.Screen(Vector(-40, 0, 0)), end = job.Screen(Vector(x, 0, 0));
        if ((begin.x + end.x) % 2 == 0) {
            line->SetFromPoints(Vector(-40, 0, 0), Vector(x, 0, 0));
            break;
        }
    }
    line->UpdateGeometry();
    ASSERT_EQ((begin.x + end.x) % 2, 0);
    ASSERT_EQ(begin.y, end.y);
    const struct {
        CPoint at;
        BYTE pickedEnd;
    } cases[] = {
        {job.Screen(Vector(-30, 0, 0)), 0},
        {job.Screen(Vector(30, 0, 0)), 1},
        {CPoint((begin.x + end.x) / 2, begin.y), 1}, // midway counts as near the end
    };
    for (const auto& c : cases) {
        line->m_pickedEnd = 1 - c.pickedEnd;
        job.view.BeginSelection(SelectionMode::ConstructLinesMutualPerpendicular, nullptr, FALSE);
        Click(c.at);
        EXPECT_EQ(job.Selection().step, 1) << "the line is picked";
        EXPECT_EQ(line->m_pickedEnd, c.pickedEnd) << c.at.x;
        job.document.EndSelectionMode();
    }
}

TEST_F(DoubleClickPick, ANominalFaceIsTheFaceUnderTheCursorAndItIsShownHighlighted)
{
    TrimmedSurf& sheet = AddSheet();
    LookFromAbove();
    job.view.BeginSelection(SelectionMode::ConstructSurfaceFitFromNominalFaceAndActualData, nullptr, FALSE);
    SelectionWrapper& selection = job.Selection();

    // Off the sheet nothing is picked and the step waits.
    Click(CPoint(2, 2));
    EXPECT_EQ(selection.step, 0);
    EXPECT_TRUE(selection.facePicks.empty());
    EXPECT_EQ(selection.pickLocations.GetSize(), 0);

    Click(job.Screen(Vector(15, 5, 0)));
    EXPECT_EQ(selection.step, 1) << "on to the actual points";
    ASSERT_EQ(selection.facePicks.size(), 1u);
    EXPECT_EQ(selection.facePicks[0].surface, &sheet);
    ASSERT_EQ(selection.pickLocations.GetSize(), 1);
    EXPECT_NEAR(selection.pickLocations[0].z, 0.0, 0.1);
    EXPECT_NEAR(selection.pickLocations[0].x, 15.0, 1.0);
    const auto& shown = job.document.m_pGDTEditorMgr->GetHighlightFaces();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].face, selection.facePicks[0].face);
}

// The alignment from surface picks turns each pair's surface towards the viewer of the view its
// location was picked in: without that view no pair counts and the alignment never runs.
TEST_F(DoubleClickPick, TheSurfaceAlignmentAlignsTheLocationsPickedInTheView)
{
    AddSheet();
    Container& measured = job.AddGroup("Measured", {Vector(15, 5, 3)});
    Instrument& instrument = job.AddInstrument(Vector(0, 0, 50));
    LookFromAbove();
    job.view.BeginSelection(SelectionMode::QuickAlignFromSurfacePicks, nullptr, FALSE);
    SelectionWrapper& selection = job.Selection();
    selection.SetSelectedRefAt(0, instrument.GetRef());
    job.view.FinishSelection();
    selection.SetSelectedRefAt(1, measured.GetRef());
    job.view.FinishSelection();
    ASSERT_EQ(selection.step, 2); // " 1st Measured Point"
    ASSERT_NE(job.document.GetQuickAlign(), nullptr);

    Click(job.Screen(Vector(15, 5, 3)));
    ASSERT_EQ(selection.step, 3); // " 1st Corresponding Location on Surfaces "
    Click(job.Screen(Vector(15, 5, 0)));
    ASSERT_EQ(selection.pickViews->GetSize(), 1);
    EXPECT_EQ(selection.pickViews->GetAt(0)->m_rotation, Vector(0, 0, 0)) << "seen from above";
    EXPECT_EQ(job.document.GetQuickAlign()->GetList().GetItemCount(), 1) << "the first pair is aligned";
    job.document.EndSelectionMode();
}

// No mode of the table asks for a temporary surface point; the fixture gives one step that kind.
class TemporarySurfacePoint : public DoubleClickPick
{
protected:
    void SetUp() override
    {
        Item& first = SelectionPrompts[ModeNumber(kMode)][0];
        saved = first.m_kind;
        first.m_kind = PickKind::TemporarySurfacePoint;
    }
    void TearDown() override { SelectionPrompts[ModeNumber(kMode)][0].m_kind = saved; }

    static constexpr SelectionMode kMode = SelectionMode::ConstructLinesMutualPerpendicular;
    PickKind saved = PickKind::None;
};

TEST_F(TemporarySurfacePoint, IsPutWhereTheRayFirstMeetsASurfaceShownOrNot)
{
    TrimmedSurf& sheet = AddSheet();
    LookFromAbove();
    sheet.SetVisible(false, true);
    job.view.Render();
    job.view.BeginSelection(kMode, nullptr, FALSE);
    Click(job.Screen(Vector(5, 5, 0)));

    SelectionWrapper& selection = job.Selection();
    EXPECT_EQ(selection.step, 1);
    ASSERT_EQ(selection.GetSelectedCount(), 1);
    EXPECT_EQ(job.document.GetDatabase().GetBlob(*dynamic_cast<BlobRef*>(selection.GetSelectedRef(0))), &sheet);
    ASSERT_EQ(selection.pickLocations.GetSize(), 1);
    BlobIndex index;
    ASSERT_TRUE(job.collection->GetBlobs().FindGroup("Main", index));
    auto* main = dynamic_cast<Container*>(job.collection->GetBlobs().GetAt(index));
    EXPECT_TRUE(main->IsVisible());
    TargetIndex point;
    ASSERT_TRUE(main->GetTargets().FindTarget("Temporary Point On Surface", point));
    const Target& temporary = *main->GetTargets().GetAt(point);
    EXPECT_TRUE(temporary.IsShown());
    EXPECT_FALSE(temporary.IsMeasured());
    EXPECT_NEAR(temporary.GetPosition()->Distance(selection.pickLocations[0]), 0.0, 1e-9);
    EXPECT_NEAR(temporary.GetPosition()->z, 0.0, 1e-6);
}

TEST_F(TemporarySurfacePoint, WithoutAHitTellsAndEndsTheMode)
{
    AddSheet();
    LookFromAbove();
    job.view.BeginSelection(kMode, nullptr, FALSE);
    ui.AnswerMessageBox(IDOK, "No surface point found");
    Click(CPoint(1, 1));
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    BlobIndex index;
    EXPECT_FALSE(job.collection->GetBlobs().FindGroup("Main", index));
}

} // namespace
