/*
 * Checks how a reporting frame turns world points, vectors and transforms into local ones. A
 * wrapper with no frame chosen uses the document's working frame; with a reference set, it uses
 * that frame. The later cases cover what happens to the reference when objects are deleted and how
 * the dialog accepts or rejects a choice.
 */
#include "RelationshipJob.h"

#include "objects/Frame.h"
#include "platform/ui/UserActions.h"
#include "relationships/DFrameOfReferenceWrapper.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "testsupport/platform/UiTestSupport.h"

namespace
{
using platform::UserActions;

class ReportingFrame : public RelationshipJob
{
protected:
    // At (10, 0, 0), turned 90 degrees about z.
    Frame& TurnedFrame(const char* name)
    {
        Transform placement;
        // The frame's x axis is world y and its y axis is world -x.
        placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
        placement.SetTranslation(10, 0, 0);
        return Add<Frame>(name, placement);
    }

    FrameOfReferenceWrapper wrapper;
};

TEST_F(ReportingFrame, WorkingFrameByDefaultAndAChosenFrameOtherwise)
{
    EXPECT_TRUE(wrapper.UsesWorkingFrame());
    Transform transform, inverse;
    wrapper.GetTransforms(doc, transform, inverse);
    EXPECT_TRUE(transform == doc.GetWorkingTransform());
    EXPECT_TRUE(inverse == doc.GetWorkingTransformInverse());

    wrapper.SetFrameRef(TurnedFrame("F").GetRef());
    Vector local;
    // The offset from the frame's origin is (0, 3, 0), which lies along the frame's x axis, hence
    // local (3, 0, 0).
    wrapper.PointToFrame(doc, Vector(10, 3, 0), local);
    EXPECT_NEAR(local.x, 3.0, 1e-12);
    EXPECT_NEAR(local.y, 0.0, 1e-12);
    // A vector is turned but not shifted: world x is the frame's -y.
    wrapper.VectorToFrame(doc, Vector(1, 0, 0), local);
    EXPECT_NEAR(local.y, -1.0, 1e-12);
    Transform world, seen;
    world.SetTranslation(10, 0, 5);
    // The position (10, 0, 5) lies 5 above the frame's origin, and the unturned x axis appears as
    // the frame's -y.
    wrapper.TransformToFrame(doc, world, seen);
    EXPECT_NEAR(seen.GetTranslation().z, 5.0, 1e-12);
    EXPECT_NEAR(seen.GetXAxis().y, -1.0, 1e-12);
}

TEST_F(ReportingFrame, ALeftHandedFrameReportsMirrored)
{
    Frame& frame = TurnedFrame("F");
    frame.SetLeftHanded(true);
    wrapper.SetFrameRef(frame.GetRef());
    Transform transform;
    wrapper.GetTransform(doc, transform);
    EXPECT_TRUE(transform.IsLeftHanded());
    Vector local;
    wrapper.PointToFrame(doc, Vector(10, 0, 2), local);
    // In a left-handed frame z is reversed, so a point 2 above the origin reads -2.
    EXPECT_NEAR(local.z, -2.0, 1e-12);
}

TEST_F(ReportingFrame, DeletionsRevertToTheWorkingFrameOrShiftTheReference)
{
    Frame& before = Add<Frame>("Before");
    Frame& chosen = TurnedFrame("F");
    const BlobRef chosenRef = chosen.GetRef();
    wrapper.SetFrameRef(chosenRef);
    // The deleted object is not the chosen frame, so the answer is false, but the stored index
    // still drops by one because the items behind it move down.
    EXPECT_FALSE(wrapper.OnObjectDeleted(before.GetRef()));
    EXPECT_EQ(wrapper.GetFrameRef(doc).GetBlobIndex().GetIndex(), chosenRef.GetBlobIndex().GetIndex() - 1);
    // The chosen frame's own reference has moved as well, so its deletion is reported with the
    // adjusted index.
    BlobRef shifted = chosenRef;
    shifted.AdjustForRemovedItem(before.GetRef());
    EXPECT_TRUE(wrapper.OnObjectDeleted(shifted));
    EXPECT_TRUE(wrapper.UsesWorkingFrame());

    wrapper.SetFrameRef(chosenRef);
    // Losing the whole collection also drops the reference to a frame in it.
    EXPECT_TRUE(wrapper.OnCollectionDeleted(First().GetRef()));
    EXPECT_TRUE(wrapper.UsesWorkingFrame());
}

TEST_F(ReportingFrame, TheDialogEditsACopyAndRefusesAMissingFrame)
{
    platform::testing::ScriptedUi ui;
    const BlobRef chosen = TurnedFrame("F").GetRef();
    wrapper.SetFrameRef(chosen);
    const CString fullName = First().GetName() + "::F";
    ui.AnswerModal<DFrameOfReferenceWrapper>([&fullName](DFrameOfReferenceWrapper& dialog) {
        EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_FOR_WORKING_FRAME, IDC_FOR_OTHER_FRAME), int(IDC_FOR_OTHER_FRAME));
        CString name;
        dialog.GetDlgItemText(IDC_FOR_FRAME_NAME, name);
        EXPECT_EQ(name, fullName) << "the frame's full name";
        UserActions::Click(dialog, IDC_FOR_WORKING_FRAME);
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(wrapper.Edit(doc));
    // The radio button was changed before Cancel, yet the wrapper still names the chosen frame.
    EXPECT_EQ(wrapper.GetFrameRef(doc), chosen);

    ui.AnswerModal<DFrameOfReferenceWrapper>([](DFrameOfReferenceWrapper& dialog) {
        UserActions::Click(dialog, IDC_FOR_WORKING_FRAME);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(wrapper.Edit(doc));
    EXPECT_TRUE(wrapper.UsesWorkingFrame());

    ui.AnswerModal<DFrameOfReferenceWrapper>([](DFrameOfReferenceWrapper& dialog) {
        UserActions::Click(dialog, IDC_FOR_OTHER_FRAME);
        UserActions::Click(dialog, IDOK);
        // The wrapper now uses the working frame, so no other frame is named and OK is refused
        // with the dialog left open.
        EXPECT_FALSE(dialog.HasEnded());
        UserActions::Click(dialog, IDCANCEL);
    });
    ui.AnswerMessageBox(IDOK, "Invalid Frame Selection");
    EXPECT_FALSE(wrapper.Edit(doc));
    ui.VerifyAllAnswersUsed();
}

} // namespace
