// The circle's, ellipse's and sphere's property dialogs, driven as the operator drives them through
// the scripted host: typing, the buttons, spinning, closing, and the job's refresh of open dialogs.
#include "objects/DynamicDialogUpdate.h"
#include "objects/CircleDialogs.h"
#include "document/CTDoc.h"
#include "document/constructions/DLineProjectedAngles.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/settings/UserDefaultParameters.h"
#include "document/transform/DTrans.h"
#include "objects/Ball.h"
#include "objects/GraphicalBlob.h"
#include "objects/Circle.h"
#include "objects/Ellips.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace circle_dialogs_test
{
using platform::UserActions;

constexpr double kTol = 1e-9;

class CircleDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DTrans::s_nLastPositionKind = 0;
        DTrans::s_nLastOrientationKind = 0;
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    template <class Object> Object& Add()
    {
        auto* object = new Object;
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(object);
        doc.InitNewObject(*object);
        doc.SetModifiedFlag(FALSE);
        return *object;
    }
    // Through the object's properties, as the job tree and the Enter commands open it.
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
    static double Number(CWnd& dialog, int id) { return std::atof(Text(dialog, id).GetString()); }
    static CString Caption(CWnd& window)
    {
        CString caption;
        window.GetWindowText(caption);
        return caption;
    }
    static DTrans* PlacementDialog(ObjectPropertiesDialog& dialog)
    {
        return dynamic_cast<DTrans*>(static_cast<TransformDialogTracker&>(dialog).GetDlg());
    }
    static Transform At(const Vector& origin)
    {
        Transform placement;
        placement.SetTranslation(origin);
        return placement;
    }
    // The spin control's up arrow sends the delta -1: an arrow press that notifies this delta.
    static void Notify(CWnd& dialog, int spin, int delta) { UserActions::Spin(dialog, spin, -delta); }

    platform::ScriptedUiHost host;
    CTDoc doc;
};

// ---- circle ----

TEST_F(CircleDialogs, TheCircleDialogOpensOnceFilledFromTheCircleAndClosingKeepsTheEdits)
{
    auto& circle = Add<Circle>();
    circle.SetName("Bore");
    circle.m_radius = 7.5;
    circle.SetDirectionArrowShown(true);
    circle.GetNoteLines().Add("old note");
    auto& dialog = Open<CircleDialog>(circle);
    EXPECT_EQ(Caption(dialog), "Circle");
    EXPECT_EQ(Text(dialog, IDC_OBJECT_COLLECTION), doc.GetDatabase().GetActiveCollection()->GetName());
    EXPECT_EQ(Text(dialog, IDC_CURVE_NAME), "Bore");
    EXPECT_EQ(Number(dialog, IDC_CURVE_RADIUS), 7.5);
    EXPECT_EQ(Text(dialog, IDC_CIRCLE_NOTES), "old note");
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_CIRCLE_DRAW_ARROW));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_QUADRIC_NORMALS_INWARD));
    circle.OpenPropertiesDialog();
    EXPECT_EQ(circle.GetPropertiesTracker().GetDlg(), &dialog);

    UserActions::Type(dialog, IDC_CURVE_NAME, "Bore 2");
    UserActions::Type(dialog, IDC_CURVE_RADIUS, "4");
    UserActions::Type(dialog, IDC_CIRCLE_NOTES, "first\r\nsecond");
    UserActions::Click(dialog, IDC_QUADRIC_NORMALS_INWARD);
    EXPECT_EQ(circle.m_radius, 7.5); // nothing until applied
    UserActions::Close(dialog);      // the close box applies like "Close"
    EXPECT_FALSE(circle.GetPropertiesTracker().IsPopped());
    EXPECT_EQ(circle.GetName(), "Bore 2");
    EXPECT_EQ(circle.m_radius, 4.0);
    EXPECT_EQ(circle.m_normalsInward, 1);
    ASSERT_EQ(circle.GetNoteLines().GetSize(), 2);
    EXPECT_EQ(circle.GetNoteLines()[1], "second");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(CircleDialogs, UpdateAppliesAndStaysWhileARadiusThatIsNoNumberAppliesNothing)
{
    auto& circle = Add<Circle>();
    auto& dialog = Open<CircleDialog>(circle);
    UserActions::Type(dialog, IDC_CURVE_NAME, "Typed");
    UserActions::Type(dialog, IDC_CURVE_RADIUS, "wide");
    host.AnswerMessageBox(IDOK, "Please enter a number.");
    UserActions::Click(dialog, IDOK);
    host.VerifyAllAnswersUsed();
    EXPECT_NE(circle.GetName(), "Typed");
    EXPECT_FALSE(doc.IsModified());

    host.AnswerMessageBox(IDOK, "Please enter a number.");
    UserActions::Click(dialog, IDCANCEL); // a failed read keeps the dialog open
    host.VerifyAllAnswersUsed();
    EXPECT_TRUE(circle.GetPropertiesTracker().IsPopped());

    UserActions::Type(dialog, IDC_CURVE_RADIUS, "12.25");
    UserActions::Click(dialog, IDOK);
    EXPECT_TRUE(circle.GetPropertiesTracker().IsPopped());
    EXPECT_EQ(circle.m_radius, 12.25);
    EXPECT_EQ(circle.GetName(), "Typed");
    EXPECT_TRUE(doc.IsModified());
    UserActions::Close(dialog);
}

TEST_F(CircleDialogs, ColorAndDrawApplyWhatWasTypedReverseDoesNot)
{
    auto& circle = Add<Circle>();
    auto& dialog = Open<CircleDialog>(circle);

    // "Color" applies the typed radius even when the colour dialog is cancelled.
    UserActions::Type(dialog, IDC_CURVE_RADIUS, "3");
    host.AnswerColor(std::nullopt);
    UserActions::Click(dialog, IDC_COLOR);
    EXPECT_EQ(circle.m_radius, 3.0);
    EXPECT_TRUE(doc.IsModified());
    host.AnswerColor(RGB(1, 2, 3));
    UserActions::Click(dialog, IDC_COLOR);
    EXPECT_EQ(circle.GetColor().GetColorRef(), RGB(1, 2, 3));

    // Clicking "Draw" applies every typed value at once.
    UserActions::Type(dialog, IDC_CURVE_NAME, "Drawn");
    UserActions::Type(dialog, IDC_CURVE_RADIUS, "5");
    UserActions::Click(dialog, IDC_CIRCLE_DRAW_ARROW);
    EXPECT_TRUE(circle.IsDirectionArrowShown());
    EXPECT_EQ(circle.GetName(), "Drawn");
    EXPECT_EQ(circle.m_radius, 5.0);

    // "Reverse" turns the circle over and leaves a typed radius unapplied in its box.
    Vector before;
    ASSERT_TRUE(circle.GetDirection(before));
    UserActions::Type(dialog, IDC_CURVE_RADIUS, "9");
    UserActions::Click(dialog, IDC_CIRCLE_REVERSE);
    Vector after;
    ASSERT_TRUE(circle.GetDirection(after));
    EXPECT_NEAR((after + before).Length(), 0.0, kTol);
    EXPECT_EQ(circle.m_radius, 5.0);
    EXPECT_EQ(Text(dialog, IDC_CURVE_RADIUS), "9");
    UserActions::Close(dialog);
    EXPECT_EQ(circle.m_radius, 9.0);
}

TEST_F(CircleDialogs, TheCirclesPlacementDialogMovesItAndTheRefreshShowsOutsideChanges)
{
    auto& circle = Add<Circle>();
    auto& dialog = Open<CircleDialog>(circle);
    UserActions::Click(dialog, IDC_CURVE_TRANSFORM);
    DTrans* placement = PlacementDialog(dialog);
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(Caption(*placement), "Circle Position");
    UserActions::Click(dialog, IDC_CURVE_TRANSFORM);
    EXPECT_EQ(PlacementDialog(dialog), placement);

    UserActions::Type(dialog, IDC_CURVE_RADIUS, "6");
    UserActions::Click(dialog, IDOK);
    dialog.OnTransformChanged(At(Vector(4, 5, 6)));
    EXPECT_NEAR((circle.GetTransform().GetTranslation() - Vector(4, 5, 6)).Length(), 0.0, kTol);
    EXPECT_EQ(circle.m_radius, 6.0);

    // Changed elsewhere: the job's refresh shows the circle's values and its placement.
    circle.m_radius = 2.5;
    circle.SetName("Moved");
    circle.SetTransform(At(Vector(-1, 0, 8)));
    UpdateOpenObjectDialogs();
    EXPECT_EQ(Number(dialog, IDC_CURVE_RADIUS), 2.5);
    EXPECT_EQ(Text(dialog, IDC_CURVE_NAME), "Moved");
    EXPECT_NEAR((placement->GetTransform().GetTranslation() - Vector(-1, 0, 8)).Length(), 0.0, kTol);
    UserActions::Close(dialog);
}

TEST_F(CircleDialogs, ProjectedAnglesAndMenuShowTheCirclesOwn)
{
    auto& circle = Add<Circle>();
    auto& dialog = Open<CircleDialog>(circle);
    bool shown = false;
    host.AnswerModal<DLineProjectedAngles>([&](DLineProjectedAngles& angles) {
        shown = true;
        UserActions::Click(angles, IDOK);
    });
    UserActions::Click(dialog, IDC_CIRCLE_PROJECTED_ANGLES);
    EXPECT_TRUE(shown);
    host.AnswerMenu(0);
    UserActions::Click(dialog, IDC_CIRCLE_MENU);
    host.VerifyAllAnswersUsed();
    UserActions::Close(dialog);
}

// ---- ellipse ----

TEST_F(CircleDialogs, TheEllipseDialogEditsBothRadiiNameAndNotes)
{
    auto& ellipse = Add<Ellips>();
    ellipse.m_major = 12;
    ellipse.m_minor = 5;
    auto& dialog = Open<EllipsDialog>(ellipse);
    EXPECT_EQ(Caption(dialog), "Ellipse");
    EXPECT_EQ(Number(dialog, IDC_CURVE_RADIUS), 12.0);
    EXPECT_EQ(Number(dialog, IDC_ELLIPSE_MINOR_RADIUS), 5.0);
    EXPECT_EQ(dialog.GetDlgItem(IDC_CIRCLE_REVERSE), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(IDC_CIRCLE_MENU), nullptr);

    UserActions::Type(dialog, IDC_CURVE_NAME, "Oval");
    UserActions::Type(dialog, IDC_CURVE_RADIUS, "20");
    UserActions::Type(dialog, IDC_ELLIPSE_MINOR_RADIUS, "wide");
    host.AnswerMessageBox(IDOK, "Please enter a number.");
    UserActions::Click(dialog, IDOK);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(ellipse.m_major, 12.0);

    UserActions::Type(dialog, IDC_ELLIPSE_MINOR_RADIUS, "8");
    UserActions::Type(dialog, IDC_NOTES, "a note");
    host.AnswerColor(RGB(7, 8, 9));
    UserActions::Click(dialog, IDC_COLOR); // applies first
    EXPECT_EQ(ellipse.m_major, 20.0);
    EXPECT_EQ(ellipse.m_minor, 8.0);
    EXPECT_EQ(ellipse.GetName(), "Oval");
    ASSERT_EQ(ellipse.GetNoteLines().GetSize(), 1);
    EXPECT_EQ(ellipse.GetColor().GetColorRef(), RGB(7, 8, 9));

    UserActions::Click(dialog, IDC_CURVE_TRANSFORM);
    DTrans* placement = PlacementDialog(dialog);
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(Caption(*placement), "Ellipse Position");
    UserActions::Type(dialog, IDC_CURVE_RADIUS, "30");
    UserActions::Close(dialog);
    EXPECT_FALSE(ellipse.GetPropertiesTracker().IsPopped());
    EXPECT_EQ(ellipse.m_major, 30.0);
}

// ---- sphere ----

TEST_F(CircleDialogs, TheSphereDialogChecksOnlyThePhiFacetsAndKeepsANegativeCountFromWrapping)
{
    auto& ball = Add<Ball>();
    ball.m_radius = 4;
    auto& dialog = Open<BallDialog>(ball);
    EXPECT_EQ(Caption(dialog), "Sphere");
    EXPECT_EQ(Number(dialog, IDC_BALL_RADIUS), 4.0);
    EXPECT_EQ(Number(dialog, IDC_BALL_THETA_FACETS), 10.0);
    EXPECT_EQ(Number(dialog, IDC_BALL_PHI_FACETS), 20.0);

    struct Case {
        const char* phi;
        bool read;
    };
    for (const Case& c : {Case{"2", false}, Case{"361", false}, Case{"3", true}, Case{"360", true}}) {
        SCOPED_TRACE(c.phi);
        UserActions::Type(dialog, IDC_BALL_PHI_FACETS, c.phi);
        if (!c.read)
            host.AnswerMessageBox(IDOK, "Please enter an integer between 3 and 360.");
        UserActions::Click(dialog, IDOK);
        host.VerifyAllAnswersUsed();
        EXPECT_EQ(ball.m_phiFacets, c.read ? std::atoi(c.phi) : 20);
    }

    // The theta facets have no range: a negative count is raised to the least the sphere keeps,
    // not wrapped round to tens of thousands of facets.
    UserActions::Type(dialog, IDC_BALL_THETA_FACETS, "-5");
    UserActions::Type(dialog, IDC_BALL_RADIUS, "6");
    UserActions::Click(dialog, IDC_QUADRIC_NORMALS_INWARD);
    UserActions::Click(dialog, IDOK);
    EXPECT_EQ(ball.m_thetaFacets, 3);
    EXPECT_EQ(ball.m_radius, 6.0);
    EXPECT_EQ(ball.m_normalsInward, 1);
    UserActions::Close(dialog);
}

// The theta facets have no range in the dialog: the sphere keeps its mesh within the vertices one
// shape may address, as the other shapes do, lowering the counts it stores.
TEST_F(CircleDialogs, TheSphereKeepsItsMeshWithinTheShapeVertexLimit)
{
    auto& ball = Add<Ball>();
    auto& dialog = Open<BallDialog>(ball);
    struct Case {
        const char* theta;
        const char* phi;
    };
    for (const Case& c : {Case{"65535", "360"}, Case{"1000", "360"}, Case{"16383", "3"}}) {
        SCOPED_TRACE(c.theta);
        UserActions::Type(dialog, IDC_BALL_THETA_FACETS, c.theta);
        UserActions::Type(dialog, IDC_BALL_PHI_FACETS, c.phi);
        UserActions::Click(dialog, IDOK);
        EXPECT_LE(ball.GetVertexCount(), kMaxShapeVertices);
        EXPECT_EQ(ball.GetVertexCount(), (ball.m_thetaFacets + 1) * (ball.m_phiFacets + 1));
        EXPECT_GE(ball.m_phiFacets, 3);
    }
    EXPECT_EQ(ball.m_thetaFacets, 16383);
    EXPECT_EQ(ball.m_phiFacets, 3);
    // A count within the limit is kept as typed.
    UserActions::Type(dialog, IDC_BALL_THETA_FACETS, "100");
    UserActions::Type(dialog, IDC_BALL_PHI_FACETS, "360");
    UserActions::Click(dialog, IDOK);
    EXPECT_EQ(ball.m_thetaFacets, 100);
    EXPECT_EQ(ball.m_phiFacets, 360);
    UserActions::Close(dialog);
}

TEST_F(CircleDialogs, SphereSpinsStepTheFieldAndApplyWhileColorAppliesNothing)
{
    auto& ball = Add<Ball>();
    ball.m_radius = 10;
    auto& dialog = Open<BallDialog>(ball);
    doc.m_pUserDefaults->m_fLinearSpinStep = 0.5f;
    doc.m_pUserDefaults->m_nCountSpinStep = 4;

    // A spin overwrites typing not yet applied in the other fields.
    UserActions::Type(dialog, IDC_BALL_NAME, "not applied");
    Notify(dialog, IDC_BALL_RADIUS_SPIN, -2);
    EXPECT_DOUBLE_EQ(ball.m_radius, 11.0);
    EXPECT_EQ(Number(dialog, IDC_BALL_RADIUS), 11.0);
    EXPECT_NE(ball.GetName(), "not applied");
    EXPECT_NE(Text(dialog, IDC_BALL_NAME), "not applied");
    EXPECT_TRUE(doc.IsModified());

    Notify(dialog, IDC_BALL_PHI_SPIN, 1);
    EXPECT_EQ(ball.m_phiFacets, 16);
    Notify(dialog, IDC_BALL_THETA_SPIN, -1);
    EXPECT_EQ(ball.m_thetaFacets, 14);
    // No range on the spins; the sphere raises a count below 3 to 3.
    for (int i = 0; i < 4; ++i)
        Notify(dialog, IDC_BALL_THETA_SPIN, 1);
    EXPECT_EQ(ball.m_thetaFacets, 3);

    // Without a current job a spin changes nothing.
    SetCurrentDoc(nullptr);
    Notify(dialog, IDC_BALL_RADIUS_SPIN, 1);
    EXPECT_DOUBLE_EQ(ball.m_radius, 11.0);
    SetCurrentDoc(&doc);

    doc.SetModifiedFlag(FALSE);
    UserActions::Type(dialog, IDC_BALL_RADIUS, "99");
    host.AnswerColor(RGB(40, 50, 60));
    UserActions::Click(dialog, IDC_COLOR);
    EXPECT_EQ(ball.GetColor().GetColorRef(), RGB(40, 50, 60));
    EXPECT_DOUBLE_EQ(ball.m_radius, 11.0);
    EXPECT_TRUE(doc.IsModified());

    UserActions::Click(dialog, IDC_TRANSFORM);
    DTrans* placement = PlacementDialog(dialog);
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(Caption(*placement), "Ball Position");
    dialog.OnTransformChanged(At(Vector(1, 1, 1)));
    EXPECT_NEAR((ball.GetSphereCenter() - Vector(1, 1, 1)).Length(), 0.0, kTol);
    EXPECT_DOUBLE_EQ(ball.m_radius, 11.0); // the values as they stand: typing not yet read stays
    UserActions::Close(dialog);
}

// The radii show in the program's number format, a whole number with its ".0".
TEST_F(CircleDialogs, RadiiShowInTheProgramsNumberFormat)
{
    auto& circle = Add<Circle>();
    circle.m_radius = 2.0;
    EXPECT_EQ(Text(Open<CircleDialog>(circle), IDC_CURVE_RADIUS), "2.0");
    auto& ellipse = Add<Ellips>();
    ellipse.m_major = 3.0;
    ellipse.m_minor = 1.5;
    auto& ellipseDialog = Open<EllipsDialog>(ellipse);
    EXPECT_EQ(Text(ellipseDialog, IDC_CURVE_RADIUS), "3.0");
    EXPECT_EQ(Text(ellipseDialog, IDC_ELLIPSE_MINOR_RADIUS), "1.5");
    auto& ball = Add<Ball>();
    ball.m_radius = 5.0;
    EXPECT_EQ(Text(Open<BallDialog>(ball), IDC_BALL_RADIUS), "5.0");
}

} // namespace circle_dialogs_test
