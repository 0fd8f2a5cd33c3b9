#include "instruments/modes/DMonitorTwoPointAxis.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/settings/Tolerance.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr COLORREF kPitchColour = RGB(0, 200, 0);
constexpr COLORREF kYawColour = RGB(0, 0, 255);
constexpr COLORREF kMonitorWhite = RGB(255, 255, 255);
constexpr COLORREF kMonitorYellow = RGB(255, 255, 0);
constexpr COLORREF kMonitorGrey = RGB(200, 200, 200);
constexpr COLORREF kMonitorGreyText = RGB(170, 170, 170);
constexpr double kMonitorDegrees = 180.0 / std::numbers::pi;
const char* const kMonitorPlacement = "DMonitorTwoPoints";

const platform::DialogRegistration monitorAxisDialog([] {
    return platform::DialogTemplate(DMonitorTwoPointAxis::IDD, "Monitor Axis", CRect(0, 0, 250, 186))
        .Static(-1, "Group Name:", 0, CRect(7, 9, 60, 19))
        .Edit(IDC_MONITOR_GROUP_NAME, ES_AUTOHSCROLL, CRect(65, 7, 243, 21))
        .Button(IDC_MONITOR_CYCLE, "Cycle Targets", 0, CRect(7, 27, 243, 41))
        .Group("Acquire Targets", -1, CRect(7, 45, 243, 69))
        .Button(IDC_MONITOR_TARGET1, "Target 1", 0, CRect(14, 53, 120, 65))
        .Button(IDC_MONITOR_TARGET2, "Target 2", 0, CRect(130, 53, 236, 65))
        .EndGroup()
        .Group("Results", -1, CRect(7, 73, 243, 161))
        .Static(IDC_MONITOR_PITCH_LABEL, "Pitch:", 0, CRect(14, 83, 80, 109))
        .Static(IDC_MONITOR_PITCH, "", SS_RIGHT, CRect(85, 83, 236, 109))
        .Static(IDC_MONITOR_YAW_LABEL, "Yaw:", 0, CRect(14, 113, 80, 139))
        .Static(IDC_MONITOR_YAW, "", SS_RIGHT, CRect(85, 113, 236, 139))
        .Static(-1, "Inter-Point Distance Error =", 0, CRect(14, 145, 130, 155))
        .Static(IDC_MONITOR_DISTANCE_ERROR, "", SS_RIGHT, CRect(135, 145, 236, 155))
        .EndGroup()
        .DefButton(IDOK, "Done", 0, CRect(95, 166, 155, 180));
});
} // namespace

DMonitorTwoPointAxis::DMonitorTwoPointAxis(CTDoc& document, Instrument& instrument, const TargetRef& first,
                                           const TargetRef& second, const CollectionRef& collection)
    : CDialog(IDD), m_document(document), m_instrument(instrument), m_collection(collection),
      m_targets{first, second}
{
    m_font.CreatePointFont(260, "Arial Bold");
}

DMonitorTwoPointAxis::~DMonitorTwoPointAxis() = default;

void DMonitorTwoPointAxis::AxisAngles(const CTDoc& document, const Vector& first, const Vector& second,
                                      double& pitch, double& yaw)
{
    Vector d;
    document.ToWorkingRot(second - first, d);
    pitch = -std::atan2(d.z, std::hypot(d.x, d.y)) * kMonitorDegrees;
    yaw = -std::atan2(d.y, d.x) * kMonitorDegrees;
}

Collection* DMonitorTwoPointAxis::MeasuringCollection() const
{
    CollectionArray& database = m_document.GetDatabase();
    Collection* collection = m_collection.IsValid() ? database.GetCollection(m_collection) : nullptr;
    return collection ? collection : database.GetActiveCollection();
}

void DMonitorTwoPointAxis::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MONITOR_PITCH_LABEL, m_labels[0]);
    DDX_Control(dx, IDC_MONITOR_PITCH, m_values[0]);
    DDX_Control(dx, IDC_MONITOR_YAW_LABEL, m_labels[1]);
    DDX_Control(dx, IDC_MONITOR_YAW, m_values[1]);
    DDX_Text(dx, IDC_MONITOR_GROUP_NAME, m_groupName);
}

BOOL DMonitorTwoPointAxis::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    const COLORREF colours[2] = {kPitchColour, kYawColour};
    for (int k = 0; k < 2; ++k) {
        m_labels[k].SetFont(&m_font);
        m_values[k].SetFont(&m_font);
        m_labels[k].SetTextColor(colours[k]);
        m_values[k].SetTextColor(colours[k]);
        m_values[k].SetBkColor(kMonitorWhite);
    }
    CollectionArray& database = m_document.GetDatabase();
    for (int k = 0; k < 2; ++k) {
        if (const Target* target = database.IsValidTargetRef(m_targets[k]) ? database.GetTarget(m_targets[k]) : nullptr) {
            m_targetNames[k] = target->GetName();
            m_positions[k] = *target->GetPosition();
        }
        m_fresh[k] = true;
    }
    m_initialDistance = (m_positions[1] - m_positions[0]).Length();
    if (m_groupName.IsEmpty()) {
        if (const Container* group = database.GetTargetGroup(m_targets[0])) {
            m_groupName = group->GetName();
            StringHelper::IncrementName(m_groupName);
        }
    }
    ShowResults();
    return TRUE;
}

CString DMonitorTwoPointAxis::Shown(double value) const
{
    CString text;
    text.Format("%.*f", m_document.m_nDecimalPlaces, AdjustDoubleForRounding(value));
    return text;
}

void DMonitorTwoPointAxis::ShowValue(NewColorStatic& field, double value, const Tolerance& tolerance)
{
    field.SetWindowText(Shown(value));
    // The limits hold the angle of the opposite sign.
    if (tolerance.m_bHighOn) {
        field.SetBkColor(-value > tolerance.m_dHigh || -value < tolerance.m_dLow ? kMonitorYellow : kMonitorWhite);
    } else {
        field.SetBkColor(kMonitorGrey);
        field.SetTextColor(kMonitorGreyText);
    }
}

void DMonitorTwoPointAxis::ShowResults()
{
    if (!m_fresh[0] || !m_fresh[1]) {
        for (NewColorStatic& value : m_values) {
            value.SetWindowText("");
            value.SetBkColor(kMonitorGrey);
        }
        SetDlgItemText(IDC_MONITOR_DISTANCE_ERROR, "");
        return;
    }
    double pitch = 0.0, yaw = 0.0;
    AxisAngles(m_document, m_positions[0], m_positions[1], pitch, yaw);
    ShowValue(m_values[0], pitch, m_tolerance.m_tolerance[VectorTolerance::y]);
    ShowValue(m_values[1], yaw, m_tolerance.m_tolerance[VectorTolerance::z]);
    SetDlgItemText(IDC_MONITOR_DISTANCE_ERROR, Shown((m_positions[1] - m_positions[0]).Length() - m_initialDistance));
    StringHelper::IncrementName(m_groupName);
    UpdateData(FALSE);
    m_fresh[0] = m_fresh[1] = false;
}

void DMonitorTwoPointAxis::OnTargetMeasured(const TargetRef& point)
{
    Collection* collection = MeasuringCollection();
    CollectionArray& database = m_document.GetDatabase();
    if (!collection || !(static_cast<const CollectionRef&>(point) == collection->GetRef()))
        return;
    const Container* group = database.GetTargetGroup(point);
    const Target* target = database.IsValidTargetRef(point) ? database.GetTarget(point) : nullptr;
    if (group && target && StringHelper::NameCompare(group->GetName(), m_groupName)) {
        for (int k = 0; k < 2; ++k) {
            if (StringHelper::NameCompare(target->GetName(), m_targetNames[k])) {
                m_positions[k] = *target->GetPosition();
                m_fresh[k] = true;
            }
        }
    }
    ShowResults();
}

void DMonitorTwoPointAxis::Measure(int target, bool atLastPosition)
{
    Collection* collection = MeasuringCollection();
    if (!collection)
        return;
    const CString name = collection->GetName();
    if (atLastPosition)
        m_instrument.MeasureThereAndWait(name, m_groupName, m_targetNames[target], m_positions[target]);
    else
        m_instrument.MeasureHereAndWait(name, m_groupName, m_targetNames[target]);
}

BOOL DMonitorTwoPointAxis::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        const UINT id = LOWORD(wParam);
        if (id == IDC_MONITOR_CYCLE || id == IDC_MONITOR_TARGET1 || id == IDC_MONITOR_TARGET2) {
            UpdateData(TRUE);
            if (id == IDC_MONITOR_CYCLE) {
                m_fresh[0] = m_fresh[1] = false;
                ShowResults();
                Measure(0, true);
                Measure(1, true);
            } else {
                const int target = id == IDC_MONITOR_TARGET1 ? 0 : 1;
                m_fresh[target] = false;
                ShowResults();
                Measure(target, false);
            }
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void DMonitorTwoPointAxis::OnOK()
{
    m_document.PostMPResultCode(MPResult::kSuccessful);
    DestroyWindow();
}

void DMonitorTwoPointAxis::OnCancel()
{
    m_document.UpdateView();
    DestroyWindow();
}

BOOL DMonitorTwoPointAxis::DestroyWindow()
{
    if (m_instrument.GetAxisMonitor() == this)
        m_instrument.SetAxisMonitor(nullptr);
    return CDialog::DestroyWindow();
}

void DMonitorTwoPointAxis::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", kMonitorPlacement, this, 9);
}

void DMonitorTwoPointAxis::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kMonitorPlacement, this, 9);
    if (m_instrument.GetAxisMonitor() == this)
        m_instrument.SetAxisMonitor(nullptr);
    // After "Done" the step has its outcome already: the plan ignores this one.
    m_document.PostMPResultCode(MPResult::kFailure);
    CDialog::OnDestroy();
}

void DMonitorTwoPointAxis::PostNcDestroy()
{
    delete this;
}
