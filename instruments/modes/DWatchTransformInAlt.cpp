#include "instruments/modes/DWatchTransformInAlt.h"

#include "document/CTDoc.h"
#include "objects/VectorTolerance.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{

constexpr COLORREF kGrey = RGB(200, 200, 200);
constexpr COLORREF kLightGreyText = RGB(170, 170, 170);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

constexpr UINT kValueIds[] = {IDC_WT_RZ, IDC_WT_RY, IDC_WT_RX, IDC_WT_Z, IDC_WT_Y, IDC_WT_X};
constexpr UINT kLabelIds[] = {IDC_WT_LABEL_RZ, IDC_WT_LABEL_RY, IDC_WT_LABEL_RX,
                              IDC_WT_LABEL_Z,  IDC_WT_LABEL_Y,  IDC_WT_LABEL_X};

const platform::DialogRegistration transformDialog([] {
    return platform::DialogTemplate(DWatchTransformInAlt::IDD, "Watch Transformation", CRect(0, 0, 342, 126))
        .Static(IDC_WT_LABEL_X, "X", SS_LEFT, CRect(7, 7, 27, 33))
        .Static(IDC_WT_X, "", SS_RIGHT, CRect(30, 7, 160, 33))
        .Static(IDC_WT_LABEL_Y, "Y", SS_LEFT, CRect(7, 37, 27, 63))
        .Static(IDC_WT_Y, "", SS_RIGHT, CRect(30, 37, 160, 63))
        .Static(IDC_WT_LABEL_Z, "Z", SS_LEFT, CRect(7, 67, 27, 93))
        .Static(IDC_WT_Z, "", SS_RIGHT, CRect(30, 67, 160, 93))
        .Static(IDC_WT_LABEL_RX, "Rx", SS_RIGHT, CRect(165, 7, 200, 33))
        .Static(IDC_WT_RX, "", SS_RIGHT, CRect(205, 7, 335, 33))
        .Static(IDC_WT_LABEL_RY, "Ry", SS_RIGHT, CRect(165, 37, 200, 63))
        .Static(IDC_WT_RY, "", SS_RIGHT, CRect(205, 37, 335, 63))
        .Static(IDC_WT_LABEL_RZ, "Rz", SS_RIGHT, CRect(165, 67, 200, 93))
        .Static(IDC_WT_RZ, "", SS_RIGHT, CRect(205, 67, 335, 93))
        .Button(IDCANCEL, "Done", 0, CRect(7, 100, 335, 119));
});

} // namespace

DWatchTransformInAlt::DWatchTransformInAlt(ModelessDialogTracker* tracker)
    : CDialog(IDD), ModelessDialogHelper(tracker, this),
      m_translationTolerance(std::make_unique<VectorTolerance>()),
      m_rotationTolerance(std::make_unique<VectorTolerance>())
{
    m_bigFont.CreatePointFont(260, "Arial Bold");
}

DWatchTransformInAlt::~DWatchTransformInAlt() = default;

void DWatchTransformInAlt::SetTolerances(const VectorTolerance& translation, const VectorTolerance& rotation)
{
    m_translationTolerance->Copy(translation);
    m_rotationTolerance->Copy(rotation);
}

void DWatchTransformInAlt::SetTransform(const Transform& transform)
{
    m_shown = transform;
    m_bHasTransform = 1;
    Refresh();
}

void DWatchTransformInAlt::ClearTransform()
{
    m_bHasTransform = 0;
    Refresh();
}

void DWatchTransformInAlt::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int i = 0; i < fieldCount; ++i) {
        DDX_Control(dx, int(kValueIds[i]), m_values[i]);
        DDX_Control(dx, int(kLabelIds[i]), m_labels[i]);
    }
}

BOOL DWatchTransformInAlt::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    const COLORREF colours[fieldCount] = {RGB(0, 0, 255), RGB(0, 200, 0), RGB(255, 0, 0),
                                          RGB(0, 0, 255), RGB(0, 200, 0), RGB(255, 0, 0)};
    for (int i = 0; i < fieldCount; ++i) {
        m_values[i].SetFont(&m_bigFont);
        m_labels[i].SetFont(&m_bigFont);
        m_values[i].SetTextColor(colours[i]);
        m_labels[i].SetTextColor(colours[i]);
        m_values[i].SetBkColor(kWhite);
    }
    // The rotations read as roll, pitch and yaw in the job's "QOLA" mode.
    const CTDoc* job = GetCurrentDoc();
    const bool qola = job && job->m_nPlanDialogOption && StringHelper::NameCompare(job->m_strPlanDialogText, "QOLA");
    m_labels[rotationX].SetWindowText(BKWLang.Get(qola ? "Roll" : "Rx"));
    m_labels[rotationY].SetWindowText(BKWLang.Get(qola ? "Pitch" : "Ry"));
    m_labels[rotationZ].SetWindowText(BKWLang.Get(qola ? "Yaw" : "Rz"));
    SetWindowText(m_strTitle);
    Refresh();
    return TRUE;
}

void DWatchTransformInAlt::Refresh()
{
    if (!GetSafeHwnd())
        return;
    if (!m_bHasTransform) {
        for (NewColorStatic& field : m_values) {
            field.SetWindowText("");
            field.SetBkColor(kGrey);
        }
        return;
    }
    Vector translation, rotation;
    double totalAngle;
    m_reference.ReportMotionComponentsInThisFrame(Transform(), m_shown, translation, rotation, totalAngle);
    const double values[fieldCount] = {rotation.z, rotation.y, rotation.x, translation.z, translation.y, translation.x};
    for (int i = 0; i < fieldCount; ++i) {
        const bool isRotation = i <= rotationX;
        const Tolerance& tolerance = isRotation ? m_rotationTolerance->m_tolerance[rotationX - i]
                                                : m_translationTolerance->m_tolerance[x - i];
        const double value = values[i];
        CString text;
        text.Format("%.*f", isRotation ? m_nRotationDecimals : m_nTranslationDecimals, AdjustDoubleForRounding(value));
        m_values[i].SetWindowText(text);
        if (tolerance.m_bHighOn) {
            const bool outside = value > tolerance.m_dHigh || value < tolerance.m_dLow;
            m_values[i].SetBkColor(outside ? kYellow : kWhite);
        } else if (m_bGreyUntoleranced) {
            m_values[i].SetBkColor(kGrey);
            m_values[i].SetTextColor(kLightGreyText);
        }
    }
}

void DWatchTransformInAlt::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DWatchTransformInAlt", this, 9);
}

void DWatchTransformInAlt::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DWatchTransformInAlt", this, 9);
    CDialog::OnDestroy();
}

void DWatchTransformInAlt::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
