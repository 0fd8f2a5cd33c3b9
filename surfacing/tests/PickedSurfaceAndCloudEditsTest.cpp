// Edit menu bodies on picked clouds and surfaces: "Delete Cloud Points" and "Reverse surface normals".
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "document/surfaces/ShapeManager.h"
#include "kernel/IwBrep.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/ui/AskUser.h"
#include "plans/editor/DMPUserDecision.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudPoint.h"
#include "testsupport/kernel/SampleModels.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace picked_surface_and_cloud_edits_test
{

// Runs menu commands on a fresh document without any menu or mouse. A test puts clouds and
// surfaces into the active collection, records picks in the document's selection, calls the
// command by name through Run, then reads the same objects back through the references it kept.
// Dialogs are answered by the scripted UI, whose answers must be queued before Run, since the
// command shows its boxes while it runs.
class PickedSurfaceAndCloudEdits : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, which matters because Objects() follows
    // the active collection's pointer unchecked.
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    // Point i lies at x = i, so the x values that Xs reads back tell which points survived a
    // command.
    Cloud& AddCloud(int points)
    {
        auto* cloud = new Cloud;
        for (int i = 0; i < points; ++i)
            cloud->AddPoint(float(i), 0.0f, 0.0f, 1);
        Objects().Add(cloud);
        return *cloud;
    }

    // Picks record i of the cloud as the view does.
    void PickCloudPoint(Cloud& cloud, int i)
    {
        // A pick is the address of the cloud's own record, so the const access is cast away rather
        // than a copy marked.
        auto& record = const_cast<CloudPoint&>(cloud.GetPoint(std::size_t(i)));
        // Both halves are needed for a pick: the flag on the record and its entry in the
        // selection's list.
        record.flags |= CloudPoint::kSelected;
        doc.m_pSelection->cloudPointPicks.Add(&record);
    }

    // Small whole numbers are exact in float, so the tests can compare the result with EXPECT_EQ.
    std::vector<float> Xs(const Cloud& cloud) const
    {
        std::vector<float> xs;
        for (int i = 0; i < cloud.GetPointCount(); ++i)
            xs.push_back(float(cloud.GetPoint(std::size_t(i)).x)); // a copy: the record is packed
        return xs;
    }

    // The ASSERT only leaves this helper: when it fails the test is marked failed, but the calling
    // test goes on with its next line.
    void Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        ASSERT_TRUE(SelectionBodies::Run(operation, call));
    }

    // Declared before the document and the view, so it is built first and destroyed last and
    // outlives both.
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
};

TEST_F(PickedSurfaceAndCloudEdits, PickedCloudPointsLeaveBothTheirCloudsInOneCommand)
{
    Cloud& first = AddCloud(5);
    Cloud& second = AddCloud(2);
    // The picks cover a point in the middle and the last one of the first cloud, and the whole of
    // the second.
    PickCloudPoint(first, 1);
    PickCloudPoint(first, 4);
    PickCloudPoint(second, 0);
    PickCloudPoint(second, 1);
    Run("CTDoc::OnEditDeleteCloudPoints", SelectionMode::EditDeleteCloudPoints);

    // Of x = 0..4 the points 1 and 4 go; the rest keep their order.
    EXPECT_EQ(Xs(first), (std::vector<float>{0, 2, 3}));
    EXPECT_EQ(second.GetPointCount(), 0); // the emptied cloud stays in the job
    EXPECT_EQ(Objects().GetAt(Objects().GetSize() - 1), &second);
    EXPECT_EQ(doc.m_pSelection->cloudPointPicks.GetSize(), 0);
    // The survivors were never picked, so anything beyond kPresent would mean a selection mark
    // ended up on the wrong record.
    for (int i = 0; i < first.GetPointCount(); ++i)
        EXPECT_EQ(first.GetPoint(std::size_t(i)).flags, CloudPoint::kPresent);
}

TEST_F(PickedSurfaceAndCloudEdits, WithoutPickedCloudPointsNothingChanges)
{
    Cloud& cloud = AddCloud(3);
    // The command must still report success with an empty pick list, as Run asserts it.
    Run("CTDoc::OnEditDeleteCloudPoints", SelectionMode::EditDeleteCloudPoints);
    EXPECT_EQ(Xs(cloud), (std::vector<float>{0, 1, 2}));
}

TEST_F(PickedSurfaceAndCloudEdits, EachPickedSurfaceIsReversedOnceAndOtherPicksAreSkipped)
{
    // Two faces, so the test sees that the whole surface is turned and not just its first face.
    auto* picked = new TrimmedSurf;
    picked->SetBrep(sample::FaceGrid(1, 2).release());
    auto* twice = new TrimmedSurf;
    twice->SetBrep(sample::FaceGrid(1, 1).release());
    auto* untouched = new TrimmedSurf;
    untouched->SetBrep(sample::FaceGrid(1, 1).release());
    // The casts give the list a single element type, which a braced list of different pointer
    // types would not have.
    for (Blob* surface : {static_cast<Blob*>(picked), static_cast<Blob*>(twice), static_cast<Blob*>(untouched)})
        Objects().Add(surface);
    Cloud& cloud = AddCloud(1);
    const auto orientations = [](const TrimmedSurf& surface) {
        std::vector<bool> reversed;
        for (int f = 0; f < surface.GetBrep()->GetFaceCount(); ++f)
            reversed.push_back(surface.GetBrep()->IsFaceReversed(f));
        return reversed;
    };
    // The starting orientations are recorded rather than assumed; the checks below only compare
    // against them.
    const std::vector<bool> before = orientations(*picked);
    const bool twiceBefore = twice->GetBrep()->IsFaceReversed(0);
    const bool untouchedBefore = untouched->GetBrep()->IsFaceReversed(0);

    int i = 0;
    // The cloud has no faces to turn and must be passed over. The surface in slots 1 and 3 must be
    // turned once: a turn for each pick would cancel out and leave it as it began.
    for (const Blob* pick :
         {static_cast<Blob*>(picked), static_cast<Blob*>(twice), static_cast<Blob*>(&cloud), static_cast<Blob*>(twice)})
        doc.m_pSelection->SetSelectedRefAt(i++, pick->GetRef());
    Run("CTDoc::OnEditSurfaceNormalConditioningReverseSurfaceNormals",
        SelectionMode::EditSurfaceNormalConditioningReverseSurfaceNormals);

    const std::vector<bool> after = orientations(*picked);
    ASSERT_EQ(after.size(), before.size());
    for (size_t f = 0; f < after.size(); ++f)
        EXPECT_NE(after[f], before[f]) << f;
    EXPECT_NE(twice->GetBrep()->IsFaceReversed(0), twiceBefore);
    EXPECT_EQ(untouched->GetBrep()->IsFaceReversed(0), untouchedBefore);

    // Reversing again restores the normals.
    Run("CTDoc::OnEditSurfaceNormalConditioningReverseSurfaceNormals",
        SelectionMode::EditSurfaceNormalConditioningReverseSurfaceNormals);
    // Nothing was picked again before the second run, so this also shows that the first one left
    // the selection in place.
    EXPECT_EQ(orientations(*picked), before);
}

TEST_F(PickedSurfaceAndCloudEdits, ARepeatedFaceIsRemovedAfterYesAndKeptAfterNo)
{
    auto* surface = new TrimmedSurf;
    auto model = sample::FaceGrid(1, 2);
    // The faces are copied from a separate model, so the source does not change while the target
    // grows.
    const std::unique_ptr<IwBrep> copy = std::make_unique<IwBrep>(*model);
    ASSERT_EQ(model->CopyFaces(*copy, {0}), IW_SUCCESS); // face 2 repeats face 0
    // Distinct ids tell the repeated faces apart: 11 and 13 have the same shape, and the check for
    // 11 and 12 below shows that the later one goes.
    model->SetFaceId(0, 11);
    model->SetFaceId(1, 12);
    model->SetFaceId(2, 13);
    model->SetTolerance(0.003);
    surface->SetBrep(model.release());
    Objects().Add(surface);
    doc.m_pSelection->SetSelectedRefAt(0, surface->GetRef());
    // Queues the two answers in the order the command asks, the tolerance box and then the
    // confirmation, and checks afterwards that both were used.
    const auto run = [&](int answer) {
        ui.AnswerModal<DAskUser>([](DAskUser& box) {
            EXPECT_NEAR(box.m_dValue, 0.0001, 1e-15); // an inch job
            platform::UserActions::Click(box, IDOK);
        });
        ui.AnswerMessageBox(answer, "1 Faces identified to remove. Continue with deletion?");
        Run("CTDoc::OnEditRemoveDuplicateSurfaceFaces", SelectionMode::EditRemoveDuplicateSurfaceFaces);
        ui.VerifyAllAnswersUsed();
    };
    // No comes first because Yes removes the repeated face and would leave nothing to ask about.
    run(IDNO);
    EXPECT_EQ(surface->GetBrep()->GetFaceCount(), 3);
    run(IDYES);
    const IwBrep& kept = *surface->GetBrep();
    ASSERT_EQ(kept.GetFaceCount(), 2);
    EXPECT_EQ(kept.GetFaceId(0), 11u);
    EXPECT_EQ(kept.GetFaceId(1), 12u);
    EXPECT_DOUBLE_EQ(kept.GetTolerance(), 0.003) << "the surface keeps its tolerance";
}

// Three square faces along X, at heights 0, 0.05 and 0.1 above the surface's origin, which stands
// 100 above the world's; their normals point up, but for the middle one, turned down.
class SurfaceNormalConditioning : public PickedSurfaceAndCloudEdits
{
protected:
    // The view the commands see looks down the Z axis.
    void SetUp() override
    {
        // The base must come first, as it creates the document that Objects() reaches into.
        PickedSurfaceAndCloudEdits::SetUp();
        SetCurrentView(&view);
        surface = new TrimmedSurf;
        auto model = sample::FaceGrid(1, 3);
        // Face 1 starts out reversed, so the orientations begin as false, true, false.
        model->SwapUV(1);
        surface->SetBrep(model.release());
        Transform placement;
        // Reference points are given in world coordinates, so a command that ignored the placement
        // would see the faces near z = 0 and judge the sides wrongly.
        placement.SetTranslation(Vector(0, 0, 100));
        surface->SetTransform(placement);
        Objects().Add(surface);
        const BlobIndex index = Objects().FindOrCreateGroup("Reference", false);
        group = static_cast<Container*>(Objects().GetAt(index));
    }
    // The current view points at a member of this fixture, so it has to be reset before that
    // member is destroyed.
    void TearDown() override { SetCurrentView(nullptr); }

    // Runs the command with the reference point there, answering the side and the summary.
    void Condition(const Vector& reference, int sideButton, const char* summary)
    {
        // Each call adds one more point to the group, which is why the pick below takes the last
        // index, size - 1.
        group->AddTarget(reference, "R", 0.0);
        // Drops the picks of an earlier call in the same test.
        doc.m_pSelection->Clear();
        doc.m_pSelection->SetSelectedRefAt(
            0, TargetRef(group->GetRef(), TargetIndex(int(group->GetTargets().GetSize()) - 1)));
        // Slot 0 holds the reference point and the surface follows in slot 1.
        doc.m_pSelection->SetSelectedRefAt(1, surface->GetRef());
        ui.AnswerModal<DMPUserDecision>([sideButton](DMPUserDecision& decision) {
            EXPECT_EQ(decision.m_buttonText[0], CString("Point on positive side of surfaces."));
            EXPECT_EQ(decision.m_buttonText[1], CString("Point on negative side of surfaces."));
            platform::UserActions::Click(decision, sideButton);
        });
        ui.AnswerMessageBox(IDOK, summary);
        Run("CTDoc::OnEditSurfaceNormalConditioningIndicatePointOnPositiveOr",
            SelectionMode::EditSurfaceNormalConditioningIndicatePointOnPositiveOr);
        ui.VerifyAllAnswersUsed();
    }

    std::vector<bool> Reversed() const
    {
        std::vector<bool> reversed;
        for (int f = 0; f < surface->GetBrep()->GetFaceCount(); ++f)
            reversed.push_back(surface->GetBrep()->IsFaceReversed(f));
        return reversed;
    }

    TrimmedSurf* surface = nullptr;
    Container* group = nullptr;
};

TEST_F(SurfaceNormalConditioning, FacesTurnTowardsAReferencePointAboveAndASecondRunTurnsNothing)
{
    // The point at z = 110 is above all three faces, so the positive side is up and only the
    // middle face has to turn. The second run finds nothing left to do; the negative side then
    // turns all three down.
    Condition(Vector(15, 5, 110), IDC_DECISION_BUTTON1, "Reversed 1 of 3 faces.");
    EXPECT_EQ(Reversed(), (std::vector<bool>{false, false, false}));
    Condition(Vector(15, 5, 110), IDC_DECISION_BUTTON1, "Reversed 0 of 3 faces.");
    Condition(Vector(15, 5, 110), IDC_DECISION_BUTTON2, "Reversed 3 of 3 faces.");
    EXPECT_EQ(Reversed(), (std::vector<bool>{true, true, true}));
}

TEST_F(SurfaceNormalConditioning, AFaceLevelWithThePointStaysAsItIs)
{
    // Level with the middle face: the first lies below the point, the last above it.
    Condition(Vector(15, 5, 100.05), IDC_DECISION_BUTTON1, "Reversed 1 of 3 faces.");
    // The first face, at 100, already points up to the point; the middle one, at 100.05, is level
    // and keeps its reversed state; the last, at 100.1, has the point below it and turns down.
    // That makes one reversal.
    EXPECT_EQ(Reversed(), (std::vector<bool>{false, true, true}));
}

TEST_F(SurfaceNormalConditioning, ClosingTheQuestionChangesNothing)
{
    group->AddTarget(Vector(15, 5, 110), "R", 0.0);
    doc.m_pSelection->SetSelectedRefAt(0, TargetRef(group->GetRef(), TargetIndex(0)));
    doc.m_pSelection->SetSelectedRefAt(1, surface->GetRef());
    // Only this dialog is scripted: closing it must end the command with no summary box.
    ui.AnswerModal<DMPUserDecision>([](DMPUserDecision& decision) { platform::UserActions::Close(decision); });
    Run("CTDoc::OnEditSurfaceNormalConditioningIndicatePointOnPositiveOr",
        SelectionMode::EditSurfaceNormalConditioningIndicatePointOnPositiveOr);
    ui.VerifyAllAnswersUsed();
    EXPECT_EQ(Reversed(), (std::vector<bool>{false, true, false}));
}

TEST_F(SurfaceNormalConditioning, FacesTurnedAwayFromTheViewerAreReversedUnlessHiddenBehindAnother)
{
    // The view looks down the Z axis; a surface not picked hangs over the first face, which is
    // turned away too.
    auto blocker = std::make_unique<TrimmedSurf>();
    // One square covers x 0..10, the first face only, and at z = 200 it lies between that face and
    // the viewer.
    blocker->SetBrep(sample::FaceGrid(1, 1).release());
    Transform above;
    above.SetTranslation(Vector(0, 0, 200));
    blocker->SetTransform(above);
    Objects().Add(blocker.release());
    // The first face is turned in a copy of the model, which the surface then takes over.
    auto first = std::make_unique<IwBrep>(*surface->GetBrep());
    first->SwapUV(0);
    surface->SetBrep(first.release());
    ASSERT_EQ(Reversed(), (std::vector<bool>{true, true, false}));

    doc.m_pSelection->SetSelectedRefAt(0, surface->GetRef());
    doc.m_pSelection->SetSelectedRefAt(1, surface->GetRef());
    Run("CTDoc::OnEditSurfaceNormalConditioningAutoReverseSurfaceNormals",
        SelectionMode::EditSurfaceNormalConditioningAutoReverseSurfaceNormals);
    // The first face stays reversed because it is hidden, the middle one is turned to the viewer,
    // and the last already faced it.
    EXPECT_EQ(Reversed(), (std::vector<bool>{true, false, false}));
}

TEST_F(SurfaceNormalConditioning, TheViewRayTellsWhatHidesAPointAndWhichWayItFaces)
{
    // Seen from above: the squares span x 0..30 at heights 100, 100.05 and 100.1; the middle one faces down.
    struct Case {
        Vector point;
        int hidden;
        BYTE facingAway;
    };
    const Case cases[] = {
        {Vector(5, 5, 50), 1, 0},   // under the first face, which faces the viewer
        {Vector(15, 5, 50), 1, 1},  // under the middle face, turned away
        {Vector(5, 5, 100), 0, 0},  // on the first face: the viewer sees the point itself
        {Vector(5, 5, 150), 0, 0},  // above everything
        {Vector(-50, 5, 50), 0, 0}, // beside the surface: nothing is hit
    };
    for (const Case& c : cases) {
        Vector normal;
        // 7 is neither expected value, so the check fails if the call leaves the output unwritten,
        // even where nothing is hit.
        BYTE facingAway = 7;
        EXPECT_EQ(doc.ViewRayTest(c.point, normal, facingAway), c.hidden) << c.point.x << " " << c.point.z;
        EXPECT_EQ(facingAway, c.facingAway) << c.point.x << " " << c.point.z;
        EXPECT_EQ(doc.IsPointObstructed(c.point), c.hidden);
    }
    // Without surfaces no label is ever hidden.
    doc.GetDatabase().RemoveBlob(surface->GetRef());
    // The shapes are invalidated after the removal, so the test below does not meet the old
    // surface. The same point was hidden in the first case above.
    doc.m_pShapeManager->Invalidate(0);
    EXPECT_EQ(doc.IsPointObstructed(Vector(5, 5, 50)), 0);
}

} // namespace picked_surface_and_cloud_edits_test
