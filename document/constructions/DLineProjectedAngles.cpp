#include "document/constructions/DLineProjectedAngles.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

IMPLEMENT_DYNAMIC(DLineProjectedAngles, CDialog)

namespace
{
constexpr const char* kAnglesPlacementSection = "Windows";
constexpr const char* kAnglesPlacementKey = "DLineProjectedAngles";

const platform::DialogRegistration projectedAnglesDialog([] {
    return platform::DialogTemplate(DLineProjectedAngles::IDD, "Principle Projected Angles", CRect(0, 0, 230, 120))
        .Group("Projected Angles (deg)")
        .Static(IDC_PROJECTED_LABEL_XY, "Angle from +X about +Z in XY plane")
        .Edit(IDC_PROJECTED_ANGLE_XY, ES_READONLY)
        .Static(IDC_PROJECTED_LABEL_YZ, "Angle from +Y about +X in YZ plane")
        .Edit(IDC_PROJECTED_ANGLE_YZ, ES_READONLY)
        .Static(IDC_PROJECTED_LABEL_XZ, "Angle from +Z about +Y in XZ plane")
        .Edit(IDC_PROJECTED_ANGLE_XZ, ES_READONLY)
        .EndGroup()
        .Group("Unit Vector")
        .Static(IDC_PROJECTED_UNIT_VECTOR, "")
        .EndGroup()
        .DefButton(IDOK, "OK");
});

CString AngleText(int precision, double value)
{
    CString text;
    text.Format("%.*f", precision, AdjustDoubleForRounding(value));
    return text;
}
} // namespace

DLineProjectedAngles::DLineProjectedAngles(const Vector& direction, CWnd* parent)
    : CDialog(IDD, parent), m_direction(direction)
{
}

BOOL DLineProjectedAngles::OnInitDialog()
{
    const CTDoc* doc = GetCurrentDoc();
    const int precision = (doc ? doc->m_nDecimalPlaces : 4) + 1;
    Vector angles;
    m_direction.GetProjectedAnglesInDeg(angles);
    m_angleXY = AngleText(precision, angles.x);
    m_angleYZ = AngleText(precision, angles.y);
    m_angleXZ = AngleText(precision, angles.z);
    m_unitVector.Format("X = %.*f,  Y = %.*f,  Z = %.*f", precision, AdjustDoubleForRounding(m_direction.x),
                        precision, AdjustDoubleForRounding(m_direction.y), precision,
                        AdjustDoubleForRounding(m_direction.z));
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CString xy, yz, xz;
    Vector::GetProjectedAngleDescriptions(FALSE, xy, yz, xz);
    SetDlgItemText(IDC_PROJECTED_LABEL_XY, xy);
    SetDlgItemText(IDC_PROJECTED_LABEL_YZ, yz);
    SetDlgItemText(IDC_PROJECTED_LABEL_XZ, xz);
    return TRUE;
}

void DLineProjectedAngles::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_PROJECTED_ANGLE_XY, m_angleXY);
    DDX_Text(dx, IDC_PROJECTED_ANGLE_YZ, m_angleYZ);
    DDX_Text(dx, IDC_PROJECTED_ANGLE_XZ, m_angleXZ);
    DDX_Text(dx, IDC_PROJECTED_UNIT_VECTOR, m_unitVector);
}

void DLineProjectedAngles::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kAnglesPlacementSection, kAnglesPlacementKey, this, 9);
}

void DLineProjectedAngles::OnDestroy()
{
    PersistentWnd::SaveWndRect(kAnglesPlacementSection, kAnglesPlacementKey, this, 9);
    CDialog::OnDestroy();
}
