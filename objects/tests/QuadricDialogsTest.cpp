// The cylinder's, cone's and paraboloid's property dialogs and the paraboloid's alternative
// parameters, driven as the operator drives them through the scripted host.
#include "objects/QuadricDialogs.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/settings/UserDefaultParameters.h"
#include "document/transform/DTrans.h"
#include "objects/Cone.h"
#include "objects/Cylinder.h"
#include "objects/DParabAlt.h"
#include "objects/Paraboloid.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace quadric_dialogs_test
{
using platform::UserActions;

// Used where a value goes through square roots, rotations or a P to P/4 conversion; values that
// are merely stored and shown are compared exactly with EXPECT_EQ.
constexpr double kTol = 1e-9;

// The tolerance holds for each component by itself, not for the distance between the two vectors.
void ExpectNear(const Vector& actual, const Vector& expected, double tolerance = kTol)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Gives each test a fresh document as the current one, plus a host that answers the message boxes
// and modal dialogs the code under test opens.
class QuadricDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs against a
        // half-built document.
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    // The global pointer must be cleared before the doc member is destroyed, or it would dangle
    // into the next test.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Follows the order of creating an object in the program: into the active collection,
    // initialised by the document, placed, then its geometry rebuilt. Tests that set sizes such as
    // m_diameter afterwards do so before they open the dialog, which is filled from the object.
    template <class Object> Object& Add(const Transform& placement)
    {
        auto* object = new Object;
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(object);
        doc.InitNewObject(*object);
        object->SetTransform(placement);
        object->UpdateGeometry();
        // Adding and initialising may mark the document modified; clearing the flag lets a later
        // IsModified() check speak for the dialog's edits alone.
        doc.SetModifiedFlag(FALSE);
        return *object;
    }
    static Transform At(const Vector& origin)
    {
        Transform placement;
        placement.SetTranslation(origin);
        return placement;
    }

    // Opens the dialog through the object's own ShowProperties and takes it back from the object's
    // tracker, so the returned reference is the very window the object knows about. It is valid
    // until the dialog is closed.
    template <class Dialog> static Dialog& Open(Blob& object)
    {
        object.ShowProperties();
        auto* dialog = dynamic_cast<Dialog*>(object.GetPropertiesTracker().GetDlg());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    // atof reads the leading number and gives 0 for text without one.
    static double Number(CWnd& dialog, int id) { return std::atof(Text(dialog, id).GetString()); }
    static bool Enabled(CWnd& dialog, int id) { return UserActions::Control(dialog, id).IsWindowEnabled(); }

    // Read from the document's defaults at each call, so expected values follow the configured
    // step instead of a fixed number.
    double Step() const { return double(doc.m_pUserDefaults->m_fLinearSpinStep); }

    // Declared before doc, so it is built first and destroyed last, and is there for the
    // document's whole life.
    platform::ScriptedUiHost host;
    CTDoc doc;
};

// ---- Cylinder ----

// Each object opens its dialog from the template the program's resources give it, under its caption.
TEST_F(QuadricDialogs, EachDialogOpensFromItsOwnTemplateUnderItsCaption)
{
    struct Case {
        Blob* object;
        UINT templateId;
        const char* caption;
    };
    // The three objects are added to one document before the loop, and their dialogs are open side
    // by side by its end, so each object's tracker must lead to its own dialog.
    const Case cases[] = {
        {&Add<Cylinder>(At(Vector())), 257, "Cylinder"},
        {&Add<Cone>(At(Vector())), 244, "Cone"},
        {&Add<Paraboloid>(At(Vector())), 439, "Paraboloid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        c.object->ShowProperties();
        auto* dialog = dynamic_cast<CDialog*>(c.object->GetPropertiesTracker().GetDlg());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetTemplateId(), c.templateId);
        CString caption;
        dialog->GetWindowText(caption);
        EXPECT_EQ(caption, c.caption);
    }
}

TEST_F(QuadricDialogs, TheCylinderDialogOpensOnceFilledFromTheCylinderAndClosingApplies)
{
    auto& cylinder = Add<Cylinder>(At(Vector(1, 2, 3)));
    cylinder.SetName("Bore");
    cylinder.m_diameter = 8;
    cylinder.m_length = 12;
    cylinder.GetNoteLines().Add("old note");
    auto& dialog = Open<CylinderDialog>(cylinder);
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Cylinder");
    EXPECT_EQ(Text(dialog, IDC_CYL_NAME), "Bore");
    EXPECT_EQ(Text(dialog, IDC_OBJECT_COLLECTION), doc.GetDatabase().GetActiveCollection()->GetName());
    EXPECT_EQ(Number(dialog, IDC_CYL_DIAMETER), 8.0);
    EXPECT_EQ(Number(dialog, IDC_CYL_LENGTH), 12.0);
    // The cylinder starts at z = 3 and runs 12 along its axis, so its end lies at 3 + 12 = 15.
    EXPECT_EQ(Number(dialog, IDC_CYL_END_Z), 15.0);
    EXPECT_EQ(Text(dialog, IDC_NOTES), "old note");
    // Transformation mode: the end points are shown, not edited.
    EXPECT_FALSE(Enabled(dialog, IDC_CYL_END_Z));
    EXPECT_TRUE(Enabled(dialog, IDC_CYL_LENGTH));
    // Asking again while the dialog is open must give the existing window, not a second one
    // editing the same cylinder.
    cylinder.OpenPropertiesDialog();
    EXPECT_EQ(cylinder.GetPropertiesTracker().GetDlg(), &dialog);

    UserActions::Type(dialog, IDC_CYL_NAME, "Bore 2");
    UserActions::Type(dialog, IDC_CYL_DIAMETER, "6");
    UserActions::Type(dialog, IDC_NOTES, "first\r\nsecond");
    // Closing takes over the typed fields without OK having been clicked.
    UserActions::Close(dialog);
    EXPECT_FALSE(cylinder.GetPropertiesTracker().IsPopped());
    EXPECT_EQ(cylinder.GetName(), "Bore 2");
    EXPECT_EQ(cylinder.m_diameter, 6.0);
    // The notes field replaces the note list instead of adding to it: the line break splits the
    // text into two lines and "old note" is gone, otherwise the count would be 3.
    ASSERT_EQ(cylinder.GetNoteLines().GetSize(), 2);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(QuadricDialogs, TheEndPointModeSetsPlacementAndLengthFromTheTypedEnds)
{
    auto& cylinder = Add<Cylinder>(At(Vector(0, 0, 0)));
    auto& dialog = Open<CylinderDialog>(cylinder);
    // The two modes swap which fields are inputs. Here the ends determine length and placement, so
    // the length field and the transform button are disabled.
    UserActions::Click(dialog, IDC_CYL_END_POINT_METHOD);
    EXPECT_FALSE(Enabled(dialog, IDC_CYL_LENGTH));
    EXPECT_FALSE(Enabled(dialog, IDC_TRANSFORM));
    EXPECT_TRUE(Enabled(dialog, IDC_CYL_END_X));

    // Begin Y and Z keep their 0, so the axis runs from (1, 0, 0) to (1, 3, 4). The difference (0,
    // 3, 4) has length sqrt(9 + 16) = 5.
    UserActions::Type(dialog, IDC_CYL_BEGIN_X, "1");
    UserActions::Type(dialog, IDC_CYL_END_X, "1");
    UserActions::Type(dialog, IDC_CYL_END_Y, "3");
    UserActions::Type(dialog, IDC_CYL_END_Z, "4");
    UserActions::Click(dialog, IDOK);
    EXPECT_NEAR(cylinder.m_length, 5.0, kTol);
    // The disabled length field is refreshed as well, so it agrees with the cylinder when the mode
    // is switched back.
    EXPECT_NEAR(Number(dialog, IDC_CYL_LENGTH), 5.0, kTol);
    Vector begin, end;
    cylinder.GetAxisEndPoints(begin, end);
    ExpectNear(begin, Vector(1, 0, 0));
    ExpectNear(end, Vector(1, 3, 4));

    UserActions::Click(dialog, IDC_CYL_TRANSFORM_METHOD);
    EXPECT_TRUE(Enabled(dialog, IDC_CYL_LENGTH));
    EXPECT_FALSE(Enabled(dialog, IDC_CYL_END_X));
    UserActions::Close(dialog);
}

TEST_F(QuadricDialogs, CylinderLengthIsUncheckedButFacetsAreRangedAndSpinNoLowerThanThree)
{
    auto& cylinder = Add<Cylinder>(At(Vector(0, 0, 0)));
    cylinder.m_facets = 4;
    auto& dialog = Open<CylinderDialog>(cylinder);

    // A negative length is taken and turns the reported axis.
    UserActions::Type(dialog, IDC_CYL_LENGTH, "-10");
    UserActions::Click(dialog, IDOK);
    EXPECT_EQ(cylinder.m_length, -10.0);

    // A bad facet count and a good diameter are entered together: the whole set has to be refused,
    // so the diameter must not slip through.
    UserActions::Type(dialog, IDC_CYL_FACETS, "2");
    UserActions::Type(dialog, IDC_CYL_DIAMETER, "3");
    // The answer is queued before the click, because the message box opens and has to be answered
    // while the click is still being handled.
    host.AnswerMessageBox(IDOK, "between 3 and 1000");
    UserActions::Click(dialog, IDOK);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(cylinder.m_facets, 4);
    EXPECT_NE(cylinder.m_diameter, 3.0);

    // Replaces the refused 2, so the spinner starts from a valid count.
    UserActions::Type(dialog, IDC_CYL_FACETS, "4");
    doc.m_pUserDefaults->m_nCountSpinStep = 5;
    // One step down from 4 would be 4 - 5 = -1, which is raised to the minimum of 3. The step up
    // then counts from that 3, giving 3 + 5 = 8. Both reach the cylinder without OK.
    UserActions::Spin(dialog, IDC_CYL_FACETS_SPIN, -1);
    EXPECT_EQ(cylinder.m_facets, 3);
    UserActions::Spin(dialog, IDC_CYL_FACETS_SPIN, 1);
    EXPECT_EQ(cylinder.m_facets, 8);

    const double diameter = cylinder.m_diameter;
    UserActions::Spin(dialog, IDC_CYL_DIAMETER_SPIN, 1);
    EXPECT_NEAR(cylinder.m_diameter, diameter + Step(), 1e-6);
    UserActions::Close(dialog);
}

TEST_F(QuadricDialogs, ReverseAndDrawApplyAtOnceAndNoJobChangesNothing)
{
    auto& cylinder = Add<Cylinder>(At(Vector(0, 0, 0)));
    cylinder.m_length = 10;
    auto& dialog = Open<CylinderDialog>(cylinder);
    // Reversing swaps the ends: the cylinder from z = 0 to z = 10 now begins at 10 and points
    // down.
    UserActions::Click(dialog, IDC_CYL_REVERSE);
    Vector direction;
    cylinder.GetAxisDirection(direction);
    ExpectNear(direction, Vector(0, 0, -1));
    EXPECT_NEAR(Number(dialog, IDC_CYL_BEGIN_Z), 10.0, kTol);
    UserActions::Click(dialog, IDC_CYL_DRAW_AXIS);
    EXPECT_EQ(cylinder.IsDirectionArrowShown(), true);

    // Without a current document OK must leave the cylinder untouched, though the dialog is still
    // open and holds a typed name.
    SetCurrentDoc(nullptr);
    UserActions::Type(dialog, IDC_CYL_NAME, "not applied");
    UserActions::Click(dialog, IDOK);
    EXPECT_NE(cylinder.GetName(), "not applied");
    // Put back before closing, since closing applies the fields too and needs the document.
    SetCurrentDoc(&doc);
    UserActions::Close(dialog);
}

TEST_F(QuadricDialogs, TransformOpensOnePlacementDialogWhoseResultMovesTheCylinder)
{
    auto& cylinder = Add<Cylinder>(At(Vector(0, 0, 0)));
    auto& dialog = Open<CylinderDialog>(cylinder);
    UserActions::Click(dialog, IDC_TRANSFORM);
    // The cylinder dialog is itself the tracker of its placement dialog; the cast to that base
    // picks the GetDlg() meant here.
    auto* placement = dynamic_cast<DTrans*>(static_cast<TransformDialogTracker&>(dialog).GetDlg());
    ASSERT_NE(placement, nullptr);
    CString title;
    placement->GetWindowText(title);
    EXPECT_EQ(title, "Cylinder Position");
    // A second click while the placement dialog is open must keep that same dialog.
    UserActions::Click(dialog, IDC_TRANSFORM);
    EXPECT_EQ(static_cast<TransformDialogTracker&>(dialog).GetDlg(), placement);

    // Calls the notification directly, standing in for a placement the operator confirms in the
    // other dialog.
    dialog.OnTransformChanged(At(Vector(4, 5, 6)));
    ExpectNear(cylinder.GetTranslation(), Vector(4, 5, 6));
    // The end-point mode closes the placement dialog.
    UserActions::Click(dialog, IDC_CYL_END_POINT_METHOD);
    EXPECT_FALSE(static_cast<TransformDialogTracker&>(dialog).IsPopped());
    UserActions::Close(dialog);
}

// ---- Cone and paraboloid ----

TEST_F(QuadricDialogs, DishFieldsAreRangeCheckedBeforeAnythingIsApplied)
{
    struct Case {
        UINT field;
        const char* typed;
        const char* message;
    };
    // Each row breaks one field's range, with the part of the message it must raise. 61 and 2 lie
    // just outside the facet range of 3 to 60, and 361 just beyond a full turn.
    const Case cases[] = {
        {IDC_DISH_LENGTH, "0", "between"},
        {IDC_DISH_LENGTH_FACETS, "61", "between 3 and 60"},
        {IDC_DISH_THETA_FACETS, "2", "between 3 and 60"},
        {IDC_DISH_THETA_SPAN, "361", "between"},
        {IDC_DISH_THICKNESS, "-1", "between"},
        {IDC_DISH_SHAPE, "0", "between"},
    };
    auto& cone = Add<Cone>(At(Vector(0, 0, 0)));
    auto& dialog = Open<ConeDialog>(cone);
    for (const Case& c : cases) {
        // The name is a valid edit that serves as a marker: if fields were applied one by one
        // before the check failed, it would show up on the cone.
        UserActions::Type(dialog, IDC_DISH_NAME, "not applied");
        UserActions::Type(dialog, int(c.field), c.typed);
        host.AnswerMessageBox(IDOK, c.message);
        UserActions::Click(dialog, IDOK);
        host.VerifyAllAnswersUsed();
        EXPECT_NE(cone.GetName(), "not applied") << c.field;
        // Without this the bad value would stay in its field and could raise its own message in
        // the next case.
        dialog.UpdateDialog(); // the cone's values again
    }
    // For a cone the shape field holds the included angle in degrees; the paraboloid's dialog uses
    // the same control for P / 4.
    UserActions::Type(dialog, IDC_DISH_SHAPE, "30");
    UserActions::Type(dialog, IDC_DISH_THETA_SPAN, "180");
    UserActions::Type(dialog, IDC_DISH_LENGTH_FACETS, "12");
    UserActions::Click(dialog, IDOK);
    EXPECT_EQ(cone.m_includedAngle, 30.0);
    EXPECT_EQ(cone.m_thetaSpan, 180.0);
    EXPECT_EQ(cone.m_lengthFacets, 12);
    UserActions::Close(dialog);
}

TEST_F(QuadricDialogs, DishSpinnersRefuseANegativeThicknessAndANonPositiveShape)
{
    auto& cone = Add<Cone>(At(Vector(0, 0, 0)));
    cone.m_thickness = 0;
    // Half a step above zero, so one step down gives -0.5 steps and is refused. The cone and the
    // field must then keep the old value.
    cone.m_includedAngle = 0.5 * Step();
    auto& dialog = Open<ConeDialog>(cone);

    host.AnswerMessageBox(IDOK, "Thickness must not be less than zero");
    UserActions::Spin(dialog, IDC_DISH_THICKNESS_SPIN, -1);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(cone.m_thickness, 0.0);
    EXPECT_EQ(Number(dialog, IDC_DISH_THICKNESS), 0.0);

    host.AnswerMessageBox(IDOK, "K must be greater than zero");
    UserActions::Spin(dialog, IDC_DISH_SHAPE_SPIN, -1);
    host.VerifyAllAnswersUsed();
    EXPECT_NEAR(cone.m_includedAngle, 0.5 * Step(), 1e-9);

    UserActions::Spin(dialog, IDC_DISH_THICKNESS_SPIN, 1);
    EXPECT_NEAR(cone.m_thickness, Step(), 1e-9);

    // A spinner may take the facets below 3, and far below without wrapping round; the cone is
    // drawn with 3.
    doc.m_pUserDefaults->m_nCountSpinStep = 50;
    // A count of 20, for example, less 50 is -30, which a 16-bit WORD would turn into 65506. The
    // field stops at 0 instead, while the cone's own count is raised to 3, so the two differ here
    // on purpose.
    UserActions::Spin(dialog, IDC_DISH_THETA_FACETS_SPIN, -1);
    EXPECT_EQ(cone.m_thetaFacets, 3);
    EXPECT_EQ(Number(dialog, IDC_DISH_THETA_FACETS), 0.0);
    // Closing applies the fields, and the 0 left by the spinner is outside 3 to 60, so a valid
    // count has to be entered first.
    UserActions::Type(dialog, IDC_DISH_THETA_FACETS, "10");
    UserActions::Close(dialog);
}

TEST_F(QuadricDialogs, TheParaboloidDialogShowsAndTakesAQuarterOfP)
{
    auto& paraboloid = Add<Paraboloid>(At(Vector(0, 0, 0)));
    // The field shows the focal length P / 4: 6 / 4 = 1.5. Typing 2 stores 2 * 4 = 8.
    paraboloid.m_parameter = 6;
    auto& dialog = Open<ParaboloidDialog>(paraboloid);
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Paraboloid");
    EXPECT_NEAR(Number(dialog, IDC_DISH_SHAPE), 1.5, kTol);
    UserActions::Type(dialog, IDC_DISH_SHAPE, "2");
    UserActions::Click(dialog, IDOK);
    EXPECT_NEAR(paraboloid.m_parameter, 8.0, kTol);
    UserActions::Close(dialog);
}

// ---- Alternative parameters ----

TEST_F(QuadricDialogs, TheDirectrixSetsAxisAndFocalLengthAndCancelRestores)
{
    // Focus (1, 2, 3), axis +X, P 4.
    Transform tilted;
    // The third vector is the paraboloid's axis, here +X, so a mix-up of axes shows up in the
    // checks below.
    tilted.SetAxes(Vector(0, 1, 0), Vector(0, 0, 1), Vector(1, 0, 0));
    tilted.SetTranslation(Vector(1, 2, 3));
    auto& paraboloid = Add<Paraboloid>(tilted);
    paraboloid.m_parameter = 4;
    auto& dialog = Open<ParaboloidDialog>(paraboloid);

    // The function is only queued here; it runs inside the click on the alternative button, while
    // the modal dialog is open. That lets it check the paraboloid and the property dialog behind
    // it before the modal one ends.
    host.AnswerModal<DParabAlt>([&](DParabAlt& alt) {
        // Focus, vertex one focal length behind it, directrix two behind.
        EXPECT_NEAR(Number(alt, DParabAlt::kFocusX), 1.0, kTol);
        EXPECT_NEAR(Number(alt, DParabAlt::kVertexX), 0.0, kTol);
        EXPECT_NEAR(Number(alt, DParabAlt::kA), 1.0, kTol);
        EXPECT_NEAR(Number(alt, DParabAlt::kD), 1.0, kTol); // x + 1 = 0
        EXPECT_FALSE(Enabled(alt, DParabAlt::kVertexX));

        // Focus at the origin over the plane 2z + 5 = 0: K 2.5, P 5, focal length 1.25.
        for (UINT id : {DParabAlt::kFocusX, DParabAlt::kFocusY, DParabAlt::kFocusZ, DParabAlt::kA, DParabAlt::kB})
            UserActions::Type(alt, int(id), "0");
        // The plane's normal need not have unit length: K is the focus's distance from the plane,
        // 5 / 2 = 2.5, and P = 2 K = 5.
        UserActions::Type(alt, DParabAlt::kC, "2");
        UserActions::Type(alt, DParabAlt::kD, "5");
        // Update applies to the paraboloid at once and refreshes both dialogs, although nothing
        // has been confirmed yet.
        UserActions::Click(alt, DParabAlt::kUpdate);
        EXPECT_NEAR(paraboloid.m_parameter, 5.0, kTol);
        ExpectNear(paraboloid.GetFocus(), Vector(0, 0, 0));
        ExpectNear(paraboloid.GetAxisDirection(), Vector(0, 0, 1));
        EXPECT_NEAR(Number(dialog, IDC_DISH_SHAPE), 1.25, kTol);
        EXPECT_NEAR(Number(alt, DParabAlt::kVertexZ), -1.25, kTol);

        // A focus behind the directrix is refused.
        UserActions::Type(alt, DParabAlt::kD, "-1");
        host.AnswerMessageBox(IDOK, "Invalid -  K<=0");
        // With D = -1 the plane is z = 0.5, so the focus at the origin has the signed distance
        // -0.5. OK is refused, the paraboloid keeps P = 5, and the dialog stays open for the
        // Cancel that follows.
        UserActions::Click(alt, IDOK);
        EXPECT_NEAR(paraboloid.m_parameter, 5.0, kTol);
        UserActions::Click(alt, IDCANCEL);
    });
    UserActions::Click(dialog, IDC_PARAB_ALTERNATIVE);
    host.VerifyAllAnswersUsed();
    // Cancel also undoes what Update had applied: P goes back from 5 to 4, together with the focus
    // and axis from before the dialog opened.
    EXPECT_NEAR(paraboloid.m_parameter, 4.0, kTol);
    ExpectNear(paraboloid.GetFocus(), Vector(1, 2, 3));
    ExpectNear(paraboloid.GetAxisDirection(), Vector(1, 0, 0));
    EXPECT_NEAR(Number(dialog, IDC_DISH_SHAPE), 1.0, kTol);
    UserActions::Close(dialog);
}

TEST_F(QuadricDialogs, OkWithoutEditsKeepsFocusAxisAndFocalLengthAndSetVertexMovesTheDish)
{
    Transform tilted;
    // The X and Y axes are turned about the paraboloid's axis. A focus and a directrix plane do
    // not describe that turn, so the test compares just focus, axis and P.
    tilted.SetAxes(Vector(0, 0.6, 0.8), Vector(0, -0.8, 0.6), Vector(1, 0, 0));
    tilted.SetTranslation(Vector(1, 2, 3));
    auto& paraboloid = Add<Paraboloid>(tilted);
    paraboloid.m_parameter = 4;
    auto& dialog = Open<ParaboloidDialog>(paraboloid);

    host.AnswerModal<DParabAlt>([&](DParabAlt& alt) { UserActions::Click(alt, IDOK); });
    UserActions::Click(dialog, IDC_PARAB_ALTERNATIVE);
    ExpectNear(paraboloid.GetFocus(), Vector(1, 2, 3));
    ExpectNear(paraboloid.GetAxisDirection(), Vector(1, 0, 0));
    EXPECT_NEAR(paraboloid.m_parameter, 4.0, kTol);

    host.AnswerModal<DParabAlt>([&](DParabAlt& alt) {
        // Queued from within the outer function, because the vertex dialog opens on top of the
        // alternative one, during the kSetVertex click.
        host.AnswerModal<DParabSetVertex>([](DParabSetVertex& vertex) {
            EXPECT_NEAR(Number(vertex, DParabSetVertex::kX), 0.0, kTol); // focus 1 minus the focal length 1
            UserActions::Type(vertex, DParabSetVertex::kX, "5");
            UserActions::Type(vertex, DParabSetVertex::kY, "2");
            UserActions::Type(vertex, DParabSetVertex::kZ, "4");
            UserActions::Click(vertex, IDOK);
        });
        UserActions::Click(alt, DParabAlt::kSetVertex);
        // Setting the vertex shifts the whole dish: the focus follows one focal length along the
        // axis, 5 + 1 = 6, while axis and P stay as they were.
        EXPECT_NEAR(Number(alt, DParabAlt::kFocusX), 6.0, kTol);
        UserActions::Click(alt, IDOK);
    });
    UserActions::Click(dialog, IDC_PARAB_ALTERNATIVE);
    host.VerifyAllAnswersUsed();
    ExpectNear(paraboloid.GetFocus(), Vector(6, 2, 4));
    ExpectNear(paraboloid.GetAxisDirection(), Vector(1, 0, 0));
    EXPECT_NEAR(paraboloid.m_parameter, 4.0, kTol);
    UserActions::Close(dialog);
}

} // namespace quadric_dialogs_test
