#include "objects/CircleDialogs.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/settings/UserDefaultParameters.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Ellips.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"

#include <algorithm>

namespace
{
constexpr DWORD kNotesStyle = ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL;

const platform::DialogRegistration circleDialog([] {
    return platform::DialogTemplate(IDD_CIRCLE, "Circle", CRect(0, 0, 200, 220))
        .Static(-1, "Collection:")
        .Static(IDC_OBJECT_COLLECTION, "")
        .Static(-1, "Name:")
        .Edit(IDC_CURVE_NAME)
        .Static(-1, "Radius:")
        .Edit(IDC_CURVE_RADIUS)
        .Group("Plane Normal Vector")
        .Button(IDC_CIRCLE_PROJECTED_ANGLES, "Projected Angles")
        .Check(IDC_CIRCLE_DRAW_ARROW, "Draw")
        .EndGroup()
        .Group("Radial Normal Direction")
        .Check(IDC_QUADRIC_NORMALS_INWARD, "Normals Point Inward")
        .EndGroup()
        .Group("Notes:")
        .Edit(IDC_CIRCLE_NOTES, kNotesStyle)
        .EndGroup()
        .Button(IDC_CIRCLE_REVERSE, "Reverse")
        .Button(IDC_CURVE_TRANSFORM, "Transform")
        .Button(IDC_COLOR, "Color")
        .DefButton(IDOK, "Update")
        .Button(IDC_CIRCLE_MENU, "Menu")
        .Button(IDCANCEL, "Close");
});

const platform::DialogRegistration ellipseDialog([] {
    return platform::DialogTemplate(IDD_ELLIPSE, "Ellipse", CRect(0, 0, 200, 170))
        .Static(-1, "Collection:")
        .Static(IDC_OBJECT_COLLECTION, "")
        .Static(-1, "Name:")
        .Edit(IDC_CURVE_NAME)
        .Static(-1, "Major Axis Radius")
        .Edit(IDC_CURVE_RADIUS)
        .Static(-1, "Minor Axis Radius")
        .Edit(IDC_ELLIPSE_MINOR_RADIUS)
        .Button(IDC_CURVE_TRANSFORM, "Transform")
        .Group("Notes:")
        .Edit(IDC_NOTES, kNotesStyle)
        .EndGroup()
        .DefButton(IDOK, "Update")
        .Button(IDC_COLOR, "Color");
});

const platform::DialogRegistration ballDialog([] {
    return platform::DialogTemplate(IDD_BALL, "Sphere", CRect(0, 0, 210, 240))
        .Static(-1, "Collection:")
        .Static(IDC_OBJECT_COLLECTION, "")
        .Static(-1, "Name:")
        .Edit(IDC_BALL_NAME)
        .Group("Graphical Settings")
        .Static(-1, "Theta Facets")
        .Edit(IDC_BALL_THETA_FACETS)
        .Spin(IDC_BALL_THETA_SPIN, UDS_ARROWKEYS)
        .Static(-1, "Phi Facets")
        .Edit(IDC_BALL_PHI_FACETS)
        .Spin(IDC_BALL_PHI_SPIN, UDS_ARROWKEYS)
        .EndGroup()
        .Group("Geometry Parameters")
        .Static(-1, "Radius:")
        .Edit(IDC_BALL_RADIUS)
        .Spin(IDC_BALL_RADIUS_SPIN, UDS_ARROWKEYS)
        .EndGroup()
        .Group("Surface Normals")
        .Check(IDC_QUADRIC_NORMALS_INWARD, "Normals Point Inward")
        .EndGroup()
        .Group("Notes:")
        .Edit(IDC_BALL_NOTES, kNotesStyle)
        .EndGroup()
        .Button(IDC_TRANSFORM, "Transform")
        .Button(IDC_COLOR, "Color")
        .DefButton(IDOK, "Update")
        .Button(IDC_BALL_MENU, "Menu")
        .Button(IDCANCEL, "Close");
});

// A facet count as the sphere keeps it. The counts are not range checked, so a negative count
// becomes 0 instead of wrapping round; the sphere then keeps each between its least and the most its
// mesh can address.
WORD StoredCount(int count)
{
    return WORD(std::clamp(count, 0, 0xFFFF));
}

} // namespace

// ---- circle ----

CircleDialog::CircleDialog(ModelessDialogTracker* tracker)
    : ObjectPropertiesDialog(IDD, tracker,
                        {"CircleDialog", "Circle Position", IDC_CURVE_TRANSFORM, IDC_CIRCLE_MENU, IDC_CIRCLE_NOTES})
{
    MapCommand(IDC_CIRCLE_DRAW_ARROW, &CircleDialog::OnDrawArrow);
    MapCommand(IDC_COLOR, &CircleDialog::OnColor);
    MapCommand(IDC_CIRCLE_REVERSE, &CircleDialog::OnReverse);
    MapCommand(IDC_CIRCLE_PROJECTED_ANGLES, &CircleDialog::OnProjectedAngles);
}

void CircleDialog::SetCircle(Circle* circle)
{
    m_pCircle = circle;
    LoadCommon(circle);
    m_radius = circle->m_radius;
    m_drawArrow = circle->IsDirectionArrowShown() ? 1 : 0;
    m_normalsInward = circle->m_normalsInward ? 1 : 0;
}

void CircleDialog::Reload()
{
    SetCircle(m_pCircle);
}

void CircleDialog::DoDataExchange(CDataExchange* dx)
{
    ObjectPropertiesDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CURVE_NAME, m_strName);
    DDX_TextDouble(dx, IDC_CURVE_RADIUS, m_radius);
    DDX_Check(dx, IDC_CIRCLE_DRAW_ARROW, m_drawArrow);
    DDX_Check(dx, IDC_QUADRIC_NORMALS_INWARD, m_normalsInward);
}

void CircleDialog::ApplyValues()
{
    m_pCircle->m_radius = m_radius;
    m_pCircle->SetName(m_strName);
    m_pCircle->SetDirectionArrowShown(m_drawArrow != 0);
    m_pCircle->m_normalsInward = m_normalsInward;
    m_pCircle->UpdateGeometry();
    m_pCircle->NotifyChanged();
}

void CircleDialog::OnDrawArrow()
{
    if (UpdateData(TRUE))
        ApplyEdits();
}

void CircleDialog::OnColor()
{
    OnOK();
    m_pCircle->GetColor().ChooseColor();
    if (CTDoc* doc = GetCurrentDoc()) {
        doc->SetModifiedFlag(TRUE);
        doc->UpdateView();
    }
}

void CircleDialog::OnReverse()
{
    m_pCircle->Reverse();
    if (CTDoc* doc = m_pCircle->GetDoc())
        doc->UpdateView();
}

void CircleDialog::OnProjectedAngles()
{
    m_pCircle->ShowProjectedAngles();
}

void Circle::OpenPropertiesDialog()
{
    ObjectPropertiesDialog::OpenOn<CircleDialog>(this, &CircleDialog::SetCircle);
}

// ---- ellipse ----

EllipsDialog::EllipsDialog(ModelessDialogTracker* tracker)
    : ObjectPropertiesDialog(IDD, tracker, {"EllipsDialog", "Ellipse Position", IDC_CURVE_TRANSFORM, 0, IDC_NOTES})
{
    MapCommand(IDC_COLOR, &EllipsDialog::OnColor);
}

void EllipsDialog::SetEllipse(Ellips* ellipse)
{
    m_pEllipse = ellipse;
    LoadCommon(ellipse);
    m_major = ellipse->m_major;
    m_minor = ellipse->m_minor;
}

void EllipsDialog::Reload()
{
    SetEllipse(m_pEllipse);
}

void EllipsDialog::DoDataExchange(CDataExchange* dx)
{
    ObjectPropertiesDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CURVE_NAME, m_strName);
    DDX_TextDouble(dx, IDC_CURVE_RADIUS, m_major);
    DDX_TextDouble(dx, IDC_ELLIPSE_MINOR_RADIUS, m_minor);
}

void EllipsDialog::ApplyValues()
{
    m_pEllipse->m_major = m_major;
    m_pEllipse->m_minor = m_minor;
    m_pEllipse->SetName(m_strName);
    m_pEllipse->UpdateGeometry();
    m_pEllipse->NotifyChanged();
}

void EllipsDialog::OnColor()
{
    OnOK();
    m_pEllipse->GetColor().ChooseColor();
    if (CTDoc* doc = GetCurrentDoc())
        doc->UpdateView();
}

void Ellips::OpenPropertiesDialog()
{
    ObjectPropertiesDialog::OpenOn<EllipsDialog>(this, &EllipsDialog::SetEllipse);
}

// ---- sphere ----

BallDialog::BallDialog(ModelessDialogTracker* tracker)
    : ObjectPropertiesDialog(IDD, tracker, {"BallDialog", "Ball Position", IDC_TRANSFORM, IDC_BALL_MENU, IDC_BALL_NOTES})
{
    MapCommand(IDC_COLOR, &BallDialog::OnColor);
    for (UINT spin : {IDC_BALL_RADIUS_SPIN, IDC_BALL_PHI_SPIN, IDC_BALL_THETA_SPIN})
        MapNotify(UDN_DELTAPOS, spin,
                  std::function<void(NMHDR*, LRESULT*)>(
                      [this, spin](NMHDR* header, LRESULT* result) { OnSpin(spin, header, result); }));
}

void BallDialog::SetBall(Ball* ball)
{
    m_pBall = ball;
    LoadCommon(ball);
    m_radius = ball->m_radius;
    m_thetaFacets = ball->m_thetaFacets;
    m_phiFacets = ball->m_phiFacets;
    m_normalsInward = ball->m_normalsInward ? 1 : 0;
}

void BallDialog::Reload()
{
    SetBall(m_pBall);
}

void BallDialog::DoDataExchange(CDataExchange* dx)
{
    ObjectPropertiesDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_BALL_NAME, m_strName);
    DDX_TextInt(dx, IDC_BALL_THETA_FACETS, m_thetaFacets);
    DDX_Text(dx, IDC_BALL_PHI_FACETS, m_phiFacets);
    DDV_MinMaxInt(dx, m_phiFacets, 3, 360);
    DDX_TextDouble(dx, IDC_BALL_RADIUS, m_radius);
    DDX_Check(dx, IDC_QUADRIC_NORMALS_INWARD, m_normalsInward);
}

void BallDialog::ApplyValues()
{
    m_pBall->m_phiFacets = StoredCount(m_phiFacets);
    m_pBall->m_thetaFacets = StoredCount(m_thetaFacets);
    m_pBall->m_radius = m_radius;
    m_pBall->SetName(m_strName);
    m_pBall->m_normalsInward = m_normalsInward;
    m_pBall->UpdateGeometry();
    m_pBall->NotifyChanged();
}

void BallDialog::OnColor()
{
    m_pBall->GetColor().ChooseColor();
    if (CTDoc* doc = GetCurrentDoc()) {
        doc->SetModifiedFlag(TRUE);
        doc->UpdateView();
    }
}

void BallDialog::OnSpin(UINT id, NMHDR* header, LRESULT* result)
{
    const CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    const int delta = reinterpret_cast<NMUPDOWN*>(header)->iDelta;
    const UserDefaultParameters& steps = *doc->m_pUserDefaults;
    if (id == IDC_BALL_RADIUS_SPIN)
        m_radius -= delta * double(steps.m_fLinearSpinStep);
    else if (id == IDC_BALL_PHI_SPIN)
        m_phiFacets -= delta * int(steps.m_nCountSpinStep);
    else
        m_thetaFacets -= delta * int(steps.m_nCountSpinStep);
    UpdateData(FALSE);
    ApplyEdits();
    *result = 1;
}

void Ball::OpenPropertiesDialog()
{
    ObjectPropertiesDialog::OpenOn<BallDialog>(this, &BallDialog::SetBall);
}
