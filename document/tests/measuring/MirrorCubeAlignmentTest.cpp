// The mirror-cube alignment as its selection mode ends: the motion from the two frames and the
// locator centroids, the residual lines, and the best-fit record filled only on Accept.
#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <vector>

namespace mirror_cube_alignment_test
{
using platform::UserActions;

// Each test builds two frames and two point groups, picks them, scripts the dialog's answer and
// only then runs the selection body. Review copies the dialog's text into heading and lines, and
// the fitted motion is read back from the document's best-fit record.
class MirrorCubeAlignment : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }
    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    Frame& AddFrame(const char* name, const Transform& placement)
    {
        auto* frame = new Frame;
        frame->SetName(name);
        frame->SetTransform(placement);
        Objects().Add(frame);
        return *frame;
    }
    // Points are added in list order, so a test can place a shared name at a different position in
    // each group.
    Container& AddGroup(const char* name, std::initializer_list<std::pair<const char*, Vector>> points)
    {
        auto* group = new Container;
        group->SetName(name);
        for (const auto& [point, at] : points)
            group->AddTarget(at, point, 0.0);
        Objects().Add(group);
        return *group;
    }
    // The body takes its four picks by slot: 0 reference frame, 1 reference group, 2 corresponding
    // frame, 3 corresponding group. Swapping the two sides would invert the motion. A second call
    // overwrites the same four slots, so one test can run the alignment twice.
    void Pick(Frame& referenceFrame, Container& referenceGroup, Frame& correspondingFrame,
              Container& correspondingGroup)
    {
        int i = 0;
        for (const BlobRef& pick : {referenceFrame.GetRef(), referenceGroup.GetRef(), correspondingFrame.GetRef(),
                                    correspondingGroup.GetRef()})
            doc.m_pSelection->SetSelectedRefAt(i++, pick);
    }
    // The body is looked up by its string name, and an unknown name or a refused run fails here.
    // ASSERT_TRUE returns from this helper only; the calling test goes on to its own checks.
    void Run()
    {
        SelectionBodyCall call(doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnAnalysisBestFitTransformationMirrorCubeFramesAndLocators", call));
    }
    // Must be called before Run: it only queues the answer, and the lambda executes later, while
    // the body has the dialog open. That is why button is captured by value.
    void Review(int button)
    {
        ui.AnswerModal<DResiduals>([this, button](DResiduals& dialog) {
            // The text is copied before the click, while the dialog is certainly still open. Lines
            // are appended and not cleared, so two reviews in one test would accumulate.
            heading = dialog.m_strHeading;
            for (INT_PTR i = 0; i < (*dialog.m_pLines).GetSize(); ++i)
                lines.push_back((*dialog.m_pLines)[i]);
            UserActions::Click(dialog, button);
        });
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    CString heading;
    std::vector<CString> lines;
};

TEST_F(MirrorCubeAlignment, OneCommonNamePutsThatPointOnItsNamesakeWithTheFramesRotation)
{
    Frame& reference = AddFrame("R", Transform());
    Transform turned;
    // A quarter turn about Z: the corresponding X axis lies along world Y, and its Y axis along
    // world -X.
    turned.SetAxes({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    turned.SetTranslation(10, 0, 0);
    Frame& corresponding = AddFrame("C", turned);
    // "A" is first in one group and second in the other, so pairing by position would match it
    // with "B". "Only" and "B" have no namesake and must not affect the result.
    Container& referencePoints = AddGroup("RL", {{"A", {1, 2, 3}}, {"Only", {9, 9, 9}}});
    Container& correspondingPoints = AddGroup("CL", {{"B", {0, 0, 0}}, {"A", {7, 7, 7}}});
    Pick(reference, referencePoints, corresponding, correspondingPoints);
    Review(IDOK);
    Run();

    EXPECT_EQ(heading, "Mirror Frame and Locator Point Alignment");
    const BestFitOperationWrapper& record = doc.GetBestFitOperation();
    // With the rotation taking (x, y, z) to (y, -x, z), the point (7, 7, 7) turns to (7, -7, 7),
    // and a translation of (-6, 9, -4) then brings it to (1, 2, 3). The corresponding frame's own
    // origin at x = 10 plays no part in this.
    EXPECT_LT((record.m_transform * Vector(7, 7, 7)).Distance({1, 2, 3}), 1e-9);
    // The corresponding frame's X axis turns onto the reference frame's.
    EXPECT_LT(record.m_transform.MultiplyRot(Vector(0, 1, 0)).Distance({1, 0, 0}), 1e-9);
    EXPECT_DOUBLE_EQ(record.m_scale, 1.0);
    EXPECT_EQ(record.m_instrumentsMoved, 1);
    // Eight fixed lines come before the pairs, so one pair makes nine. The check is fatal because
    // the lines are indexed up to 8 below.
    ASSERT_EQ(lines.size(), 9u) << "one pair line";
    EXPECT_EQ(lines[0], "Reference Frame: 'R', Group: 'RL'");
    EXPECT_EQ(lines[1], "Corresponding Frame: 'C', Group: 'CL'");
    EXPECT_EQ(lines[7], "Locator Point Matchup:");
    EXPECT_EQ(lines[8], "  A  dx 0.000000, dy 0.000000, dz 0.000000, dMag 0.000000");
}

TEST_F(MirrorCubeAlignment, PairLinesShowWhatTheCentroidTranslationLeaves)
{
    Frame& reference = AddFrame("R", Transform());
    Frame& corresponding = AddFrame("C", Transform());
    Container& referencePoints = AddGroup("RL", {{"A", {1, 0, 0}}, {"B", {-1, 0, 0}}});
    Container& correspondingPoints = AddGroup("CL", {{"A", {2, 0, 0}}, {"B", {0, 1, 0}}});
    Pick(reference, referencePoints, corresponding, correspondingPoints);
    Review(IDOK);
    Run();

    ASSERT_EQ(lines.size(), 10u);
    // The centroids are (0, 0, 0) for the reference points and (1, 0.5, 0) for the corresponding
    // ones; the translation is the first minus the second. Both frames are identity, so no
    // rotation enters.
    EXPECT_EQ(lines[5], "Translation: X -1.000000, Y -0.500000, Z 0.000000  (determined from locator points)");
    // Residuals are the moved corresponding point minus the reference point: A goes from (2, 0, 0)
    // to (1, -0.5, 0), leaving dy -0.5. B goes from (0, 1, 0) to (-1, 0.5, 0), leaving dy +0.5.
    EXPECT_EQ(lines[8], "  A  dx 0.000000, dy -0.500000, dz 0.000000, dMag 0.500000");
    EXPECT_EQ(lines[9], "  B  dx 0.000000, dy 0.500000, dz 0.000000, dMag 0.500000");
}

TEST_F(MirrorCubeAlignment, NoCommonNameOrCancelLeavesTheRecord)
{
    Frame& reference = AddFrame("R", Transform());
    Frame& corresponding = AddFrame("C", Transform());
    Container& referencePoints = AddGroup("RL", {{"A", {1, 0, 0}}});
    Container& other = AddGroup("CL", {{"Z", {2, 0, 0}}});
    BestFitOperationWrapper& record = doc.GetBestFitOperation();
    // A marker value: an accepted alignment writes a scale of 1, so 2 survives only if neither run
    // below fills the record.
    record.m_scale = 2.0;
    Pick(reference, referencePoints, corresponding, other);
    ui.AnswerMessageBox(IDOK, "You must have one matching point name in the locator groups!");
    Run();
    // The reference group stands on both sides here, so its names match and the run gets as far as
    // the dialog, which is then cancelled.
    Pick(reference, referencePoints, corresponding, referencePoints);
    Review(IDCANCEL);
    Run();
    EXPECT_DOUBLE_EQ(record.m_scale, 2.0);
}

} // namespace mirror_cube_alignment_test
