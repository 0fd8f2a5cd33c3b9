// The shapes' property dialogs, driven as the operator drives them: typing, spinning, "Update",
// closing, "Transform" and "Color", with the job's refresh of open dialogs.
#include "objects/shapes/ShapeDialogs.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/settings/UserDefaultParameters.h"
#include "document/transform/DTrans.h"
#include "objects/Box.h"
#include "objects/DynamicDialogUpdate.h"
#include "objects/Frame.h"
#include "objects/shapes/ArchedBox.h"
#include "objects/shapes/CornerShapes.h"
#include "objects/shapes/Ellipsoid.h"
#include "objects/shapes/ExtrudedShapes.h"
#include "objects/shapes/RevolvedShapes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace shape_dialogs_test
{
using platform::UserActions;

// Each test gets a fresh job, made the current one, and a scripted host that answers message boxes
// and color choices. Tests add a shape, open its dialog, act on the controls through UserActions
// and then read the shape's members.
class ShapeDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These statics outlive a test. Without the reset, the placement dialog's starting state
        // would depend on which test ran before.
        DTrans::s_nLastPositionKind = 0;
        DTrans::s_nLastOrientationKind = 0;
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    // The job is a member of the fixture and is destroyed after TearDown, so the global pointer is
    // cleared while the job still exists.
    void TearDown() override { SetCurrentDoc(nullptr); }

    template <class Shape>
    Shape& Add()
    {
        auto* shape = new Shape;
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(shape);
        doc.InitNewObject(*shape);
        // Drops any flag that adding the shape left behind, so that a later IsModified() speaks of
        // the dialog's work alone. Tests that add a second shape rely on this as well.
        doc.SetModifiedFlag(FALSE);
        return *shape;
    }

    template <class Dialog>
    static Dialog& Open(Blob& shape)
    {
        shape.OpenPropertiesDialog();
        // The caller names the dialog class it expects; the cast checks that the shape's tracker
        // really opened that one.
        auto* dialog = dynamic_cast<Dialog*>(shape.GetPropertiesTracker().GetDlg());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    // atof yields 0 for text that does not start with a number, so an empty control reads as 0.0.
    static double Number(CWnd& dialog, int id) { return std::atof(Text(dialog, id).GetString()); }
    // The spin control's range runs from 100 down to 0 as the framework's does, so its up arrow
    // sends the delta -1: an arrow press that notifies the dialog with that delta.
    static void Notify(CWnd& dialog, int spin, int delta) { UserActions::Spin(dialog, spin, -delta); }

    // Declared before the job, so it is constructed first and destroyed last: the host is still
    // there while the job and its shapes are torn down.
    platform::ScriptedUiHost host;
    CTDoc doc;
};

TEST_F(ShapeDialogs, OpeningTwiceShowsTheOneDialogFilledFromTheShape)
{
    Pipe& pipe = Add<Pipe>();
    PipeDialog& dialog = Open<PipeDialog>(pipe);
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Pipe");
    EXPECT_EQ(Text(dialog, IDC_PIPE_NAME), pipe.GetName());
    // These are the values a new Pipe starts with; nothing was typed, so they can only have come
    // from the shape.
    EXPECT_EQ(Number(dialog, IDC_SHAPE_DIAMETER), 10.0);
    EXPECT_EQ(Number(dialog, IDC_SHAPE_THETA), 360.0);
    EXPECT_EQ(Number(dialog, IDC_SHAPE_FACETS), 8.0);
    pipe.OpenPropertiesDialog();
    // Comparing addresses proves that the second call kept the existing window and did not replace
    // it with an equal one.
    EXPECT_EQ(pipe.GetPropertiesTracker().GetDlg(), &dialog);
    UserActions::Close(dialog);
    EXPECT_FALSE(pipe.GetPropertiesTracker().IsPopped());
}

TEST_F(ShapeDialogs, SpinningALengthAddsTheJobsIncrementAndRebuildsTheShape)
{
    CylinderSlice& slice = Add<CylinderSlice>();
    auto& dialog = Open<CylinderSliceDialog>(slice);
    // A delta of -1 raises the value by one increment, and a delta of 1 lowers it.
    Notify(dialog, IDC_SHAPE_SPIN2, -1); // "Length"
    EXPECT_EQ(slice.m_length, 8.0);                 // 5 + 3.0, the position increment
    EXPECT_EQ(Number(dialog, IDC_SHAPE_LENGTH), 8.0);
    // The last vertex belongs to the far end of the extrusion. Its z of 8 shows that the mesh was
    // rebuilt, not merely that the member changed.
    EXPECT_NEAR(slice.GetVertex(slice.GetVertexCount() - 1).z, 8.0, 1e-9);
    EXPECT_TRUE(doc.IsModified());

    // The pipe's dialog sets no flag of its own, yet its change to the pipe is a change to the job.
    Pipe& pipe = Add<Pipe>();
    // Adding the pipe cleared the modified flag that the slice's edit had set, so the check after
    // the next spin concerns the pipe's dialog alone, although the slice's dialog is still open.
    auto& pipeDialog = Open<PipeDialog>(pipe);
    Notify(pipeDialog, IDC_SHAPE_SPIN4, 1); // "Theta (deg)": 360 - 10.0, the rotation increment
    EXPECT_EQ(pipe.m_sweep, 350.0);
    EXPECT_TRUE(doc.IsModified());
    UserActions::Close(dialog);
    UserActions::Close(pipeDialog);
}

TEST_F(ShapeDialogs, SpunFacetCountsStopAtThree)
{
    Sphere& sphere = Add<Sphere>();
    // Set before the dialog opens, so that the controls are filled with 4 and the spin starts from
    // there.
    sphere.m_phiFacets = 4;
    auto& dialog = Open<SphereDialog>(sphere);
    Notify(dialog, IDC_SHAPE_SPIN6, 1); // 4 - 2, the count increment, is below 3
    EXPECT_EQ(sphere.m_phiFacets, 3);
    EXPECT_EQ(Number(dialog, IDC_SHAPE_PHI_FACETS), 3.0);
    // Text typed and not applied in another field is replaced by the value the dialog holds.
    UserActions::Type(dialog, IDC_SHAPE_OUTER_RADIUS, "77");
    // Spins a different field from the one typed into: 5 theta facets plus the increment 2 gives
    // 7, while the outer radius keeps 20 and its control loses the typed 77.
    Notify(dialog, IDC_SHAPE_SPIN4, -1);
    EXPECT_EQ(sphere.m_thetaFacets, 7);
    EXPECT_EQ(sphere.m_outerRadius, 20.0);
    EXPECT_EQ(Number(dialog, IDC_SHAPE_OUTER_RADIUS), 20.0);
    UserActions::Close(dialog);

    // The arched box's own rule: a spun count below 2 becomes 2.
    ArchedBox& arched = Add<ArchedBox>();
    arched.m_facets = 3;
    auto& archedDialog = Open<ArchedBoxDialog>(arched);
    // 3 - 2 = 1, which this dialog raises to 2 where the sphere's would have gone to 3.
    Notify(archedDialog, IDC_SHAPE_SPIN3, 1);
    EXPECT_EQ(arched.m_facets, 2);
    UserActions::Close(archedDialog);
}

TEST_F(ShapeDialogs, UpdateRenamesAsTypedAndClosingKeepsTheEdits)
{
    RoundPlate& plate = Add<RoundPlate>();
    auto& dialog = Open<RoundPlateDialog>(plate);
    UserActions::Type(dialog, IDC_ROUNDED_PLATE_NAME, "Base plate");
    UserActions::Type(dialog, IDC_SHAPE_Y_WIDTH2, "1.5"); // corner radius
    // IDOK is the "Update" button here: it applies the fields and leaves the dialog open, as the
    // tracker check below confirms.
    UserActions::Click(dialog, IDOK);
    EXPECT_EQ(plate.GetName(), "Base plate");
    EXPECT_EQ(plate.m_cornerRadius, 1.5);
    EXPECT_TRUE(plate.GetPropertiesTracker().IsPopped());

    UserActions::Type(dialog, IDC_SHAPE_Z, "6");
    // Escape does not discard: the 6 typed just before is applied to the shape on the way out.
    UserActions::PressKey(dialog, VK_ESCAPE);
    EXPECT_FALSE(plate.GetPropertiesTracker().IsPopped());
    EXPECT_EQ(plate.m_size.z, 6.0);
}

TEST_F(ShapeDialogs, AValueOutOfRangeKeepsTheDialogOpenAndAppliesNothing)
{
    Pipe& pipe = Add<Pipe>();
    auto& dialog = Open<PipeDialog>(pipe);
    // 2 lies below the allowed 5 to 360. The length of 30 typed next is acceptable by itself, yet
    // it must not reach the shape while another field fails, so the pipe keeps its 20.
    UserActions::Type(dialog, IDC_SHAPE_THETA, "2");
    UserActions::Type(dialog, IDC_SHAPE_LENGTH, "30");
    // The answer has to be queued before the action, since the message box appears during the
    // Close call.
    host.AnswerMessageBox(IDOK, "Please enter a number between 5 and 360.");
    UserActions::Close(dialog);
    EXPECT_TRUE(pipe.GetPropertiesTracker().IsPopped());
    EXPECT_EQ(pipe.m_sweep, 360.0);
    EXPECT_EQ(pipe.m_length, 20.0);

    // The first failing field in the exchange order is the one reported: for the sphere section the
    // phi facets come before the theta span.
    Sphere& sphere = Add<Sphere>();
    auto& sphereDialog = Open<SphereDialog>(sphere);
    UserActions::Type(sphereDialog, IDC_SHAPE_THETA, "5");
    UserActions::Type(sphereDialog, IDC_SHAPE_PHI_FACETS, "2");
    host.AnswerMessageBox(IDOK, "Please enter an integer between 3 and 1000.");
    UserActions::Click(sphereDialog, IDOK);
    EXPECT_EQ(sphere.m_thetaSpan, 90.0);
    // Only the failing field is corrected. The 30 typed earlier still stands in the length
    // control, so this close succeeds and applies both values.
    UserActions::Type(dialog, IDC_SHAPE_THETA, "90");
    UserActions::Close(dialog);
    EXPECT_EQ(pipe.m_length, 30.0);
    // Both rejected fields need new values; with either one left as it was, the dialog would stay
    // open.
    UserActions::Type(sphereDialog, IDC_SHAPE_THETA, "45");
    UserActions::Type(sphereDialog, IDC_SHAPE_PHI_FACETS, "4");
    UserActions::Close(sphereDialog);
    EXPECT_EQ(sphere.m_thetaSpan, 45.0);
}

TEST_F(ShapeDialogs, TheUncheckedTaperedPipeCountIsRaisedByTheShape)
{
    TapPipe& pipe = Add<TapPipe>();
    auto& dialog = Open<TapPipeDialog>(pipe);
    // The dialog lets this value through without a message box; the minimum of 3 comes from the
    // shape, which writes the raised count back into its member.
    UserActions::Type(dialog, IDC_SHAPE_FACETS, "-5");
    UserActions::Click(dialog, IDOK);
    EXPECT_EQ(pipe.m_facets, 3);
    // The refresh fills the control from the member, so the operator sees the 3 that the shape
    // kept instead of the -5 that was typed.
    UpdateOpenObjectDialogs();
    EXPECT_EQ(Number(dialog, IDC_SHAPE_FACETS), 3.0);
    UserActions::Close(dialog);
}

TEST_F(ShapeDialogs, TransformOpensOnePlacementDialogThatMovesTheShape)
{
    TapBox& box = Add<TapBox>();
    auto& dialog = Open<TapBoxDialog>(box);
    UserActions::Type(dialog, IDC_SHAPE_Z, "99"); // typed, not applied
    UserActions::Click(dialog, IDC_TRANSFORM);
    // The cast selects the GetDlg of the dialog's TransformDialogTracker part, which gives the
    // placement window.
    auto* placement = dynamic_cast<DTrans*>(static_cast<TransformDialogTracker&>(dialog).GetDlg());
    ASSERT_NE(placement, nullptr);
    // A second click while the placement window is open must give the same window, not another
    // one.
    UserActions::Click(dialog, IDC_TRANSFORM);
    EXPECT_EQ(static_cast<TransformDialogTracker&>(dialog).GetDlg(), placement);
    CString title;
    placement->GetWindowText(title);
    EXPECT_EQ(title, "TapBox Position");

    UserActions::Type(*placement, IDC_TRANS_X, "5");
    UserActions::Click(*placement, IDOK);
    EXPECT_EQ(box.GetTransform().GetTranslation(), Vector(5, 0, 0));
    EXPECT_EQ(box.m_baseSize.z, 15.0); // the members as last applied, not the typed text
    // Vertex 7 is the base corner at the shape's own origin, so after the move it must lie exactly
    // at the translation.
    EXPECT_NEAR(box.GetVertex(7).Distance(Vector(5, 0, 0)), 0.0, 1e-9);

    // A move made elsewhere reaches both dialogs.
    Transform moved;
    moved.SetTranslation(1, 2, 3);
    // The transform and the member are changed directly, without any dialog, so the controls can
    // follow only through the refresh. It also replaces the 99 that was typed and never applied
    // with the member's 15.
    box.SetTransform(moved);
    box.m_baseSize.x = 4;
    UpdateOpenObjectDialogs();
    EXPECT_EQ(Number(dialog, IDC_SHAPE_X_LENGTH), 4.0);
    EXPECT_EQ(Number(dialog, IDC_SHAPE_Z), 15.0);
    EXPECT_EQ(Number(*placement, IDC_TRANS_Y), 2.0);
    UserActions::Close(dialog);
    EXPECT_FALSE(box.GetPropertiesTracker().IsPopped());
}

TEST_F(ShapeDialogs, TheJobsRefreshPassesOverDialogsThatDoNotUpdateThemselves)
{
    Frame* world = nullptr;
    CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    // A new job already holds a Frame in its active collection; the loop stops at the first one
    // found.
    for (unsigned long i = 0; i < objects.GetSize() && !world; ++i)
        world = dynamic_cast<Frame*>(objects.GetAt(BlobIndex(int(i))));
    ASSERT_NE(world, nullptr);
    world->OpenPropertiesDialog(); // a frame's dialog has no live update
    ASSERT_TRUE(world->GetPropertiesTracker().IsPopped());
    PieWedge& wedge = Add<PieWedge>();
    auto& dialog = Open<PieWedgeDialog>(wedge);
    // Sets the member behind the dialog's back. If the refresh stopped at the frame's dialog,
    // which was opened first, the span control would still show the old value.
    wedge.m_span = 90;
    UpdateOpenObjectDialogs();
    EXPECT_EQ(Number(dialog, IDC_SHAPE_SPAN), 90.0);
    UserActions::Close(dialog);
    world->GetPropertiesTracker().CloseDialog();
}

TEST_F(ShapeDialogs, WithoutAJobNothingIsApplied)
{
    Pyramid& pyramid = Add<Pyramid>();
    auto& dialog = Open<PyramidDialog>(pyramid);
    // The job is taken away after the dialog has opened, so the edits below go through a live
    // dialog that has no job to apply them to.
    SetCurrentDoc(nullptr);
    UserActions::Type(dialog, IDC_SHAPE_Z, "1");
    UserActions::Click(dialog, IDOK);
    Notify(dialog, IDC_SHAPE_SPIN1, -1);
    // Neither the typed 1 nor the spin got through: this is the size a new Pyramid starts with.
    EXPECT_EQ(pyramid.m_size, Vector(7, 10, 15));
    UserActions::Close(dialog); // the controls read, the window goes all the same
    EXPECT_FALSE(pyramid.GetPropertiesTracker().IsPopped());
    EXPECT_EQ(pyramid.m_size.z, 15.0);
}

TEST_F(ShapeDialogs, ColorChoosesForTheShapeByEachDialogsRule)
{
    RoundBox& round = Add<RoundBox>();
    auto& roundDialog = Open<RoundBoxDialog>(round);
    host.AnswerColor(RGB(10, 20, 30));
    UserActions::Click(roundDialog, IDC_COLOR);
    EXPECT_EQ(round.GetColor().GetColorRef(), RGB(10, 20, 30));
    // The rounded box's dialog changes the color without marking the job as modified; the Box
    // dialog below does mark it.
    EXPECT_FALSE(doc.IsModified());
    // An empty answer stands for a color choice that was cancelled, so the earlier color has to
    // survive.
    host.AnswerColor(std::nullopt);
    UserActions::Click(roundDialog, IDC_COLOR);
    EXPECT_EQ(round.GetColor().GetColorRef(), RGB(10, 20, 30));
    UserActions::Close(roundDialog);
    doc.SetModifiedFlag(FALSE);

    Box& box = Add<Box>();
    auto& boxDialog = Open<BoxDialog>(box);
    host.AnswerColor(RGB(1, 2, 3));
    UserActions::Click(boxDialog, IDC_COLOR);
    EXPECT_EQ(box.GetColor().GetColorRef(), RGB(1, 2, 3));
    EXPECT_TRUE(doc.IsModified());
    UserActions::Close(boxDialog);
    doc.SetModifiedFlag(FALSE);

    // The ellipsoid's dialog applies what was typed first and leaves the modified flag.
    Ellipsoid& ellipsoid = Add<Ellipsoid>();
    auto& dialog = Open<EllipsoidDialog>(ellipsoid);
    EXPECT_EQ(Text(dialog, IDC_OBJECT_COLLECTION), doc.GetDatabase().GetActiveCollection()->GetName());
    UserActions::Type(dialog, IDC_ELLIPSOID_NAME, "Egg");
    // The line break splits the notes into two note lines, of which index 1 is the second.
    UserActions::Type(dialog, IDC_NOTES, "first\r\nsecond");
    host.AnswerColor(RGB(4, 5, 6));
    // Neither "Update" nor closing comes before the checks, so the name and the notes can only
    // have been applied by this click.
    UserActions::Click(dialog, IDC_COLOR);
    EXPECT_EQ(ellipsoid.GetName(), "Egg");
    ASSERT_EQ(ellipsoid.GetNoteLines().GetSize(), 2);
    EXPECT_EQ(ellipsoid.GetNoteLines()[1], "second");
    EXPECT_EQ(ellipsoid.GetColor().GetColorRef(), RGB(4, 5, 6));
    UserActions::Click(dialog, IDC_ELLIPSOID_TRANSFORM);
    auto* placement = dynamic_cast<DTrans*>(static_cast<TransformDialogTracker&>(dialog).GetDlg());
    ASSERT_NE(placement, nullptr);
    CString title;
    placement->GetWindowText(title);
    EXPECT_EQ(title, "Ellipsoide Position");
    UserActions::Close(dialog);
}
} // namespace shape_dialogs_test
