#include "instruments/dialogs/DServoView.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kPersistType = 9;

const platform::DialogRegistration servoViewDialog([] {
    return platform::DialogTemplate(DServoView::IDD, "Servo View", CRect(0, 0, 90, 160))
        .Static(IDC_SERVO_VIEW_LABEL, "", 0, CRect(5, 5, 85, 17))
        .Progress(IDC_SERVO_VIEW_PROGRESS, PBS_VERTICAL | PBS_SMOOTH, CRect(30, 22, 60, 155));
});
} // namespace

DServoView::DServoView(ModelessDialogTracker* tracker) : CDialog(IDD), ModelessDialogHelper(tracker, this) {}

DServoView::~DServoView() = default;

void DServoView::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SERVO_VIEW_PROGRESS, m_progress);
}

BOOL DServoView::OnInitDialog()
{
    m_labelControl.SubclassDlgItem(IDC_SERVO_VIEW_LABEL, this);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SaveView();
    m_progress.SetRange(0, 100);
    return TRUE;
}

void DServoView::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kPlacementSection, kPlacementKey, this, kPersistType);
}

void DServoView::OnCancel()
{
    DestroyWindow();
}

void DServoView::OnDestroy()
{
    m_audibleError.Stop();
    PersistentWnd::SaveWndRect(kPlacementSection, kPlacementKey, this, kPersistType);
    RestoreView();
    CDialog::OnDestroy();
}

void DServoView::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}

void DServoView::SetTarget(const Vector& point, const CString& label, double tolerance, double signal,
                           const Vector* direction)
{
    m_goal.SetTranslation(point);
    m_label = label;
    m_tolerance = tolerance;
    m_signalParameter = signal;
    if (direction) {
        m_axisMode = 1;
        m_goal.Set(point, *direction);
    } else {
        m_axisMode = 0;
        m_goal.SetIdentity();
        m_goal.SetTranslation(point);
    }
    if (m_labelControl.GetSafeHwnd())
        m_labelControl.SetWindowText(m_label);
    m_audibleError.SetParams(m_tolerance, m_signalParameter);
    m_audibleError.Start();
}

double DServoView::ComputeError(bool axisMode, const Transform& goal, const Vector& livePoint, double targetRadius)
{
    const Vector goalPoint = goal.GetTranslation();
    if (axisMode)
        return Vector::DistanceFromAxisToPoint(goalPoint, goal.GetZAxis(), livePoint);
    return std::fabs((livePoint - goalPoint).Length() - targetRadius);
}

int DServoView::ProgressPosition(double error, double tolerance)
{
    const double range = 20.0 * tolerance;
    if (error > range || !(range > 0.0))
        return error > range ? 0 : 100;
    return int((1.0 - error / range) * 100.0);
}

void DServoView::GoalMarker(double error, double tolerance, COLORREF& color, double& radius)
{
    color = kGoalColor;
    radius = tolerance;
    if (error > 500.0 * tolerance) {
        color = kFarGoalColor;
        radius = 50.0 * tolerance;
    } else if (error > 100.0 * tolerance) {
        color = kFarGoalColor;
        radius = 10.0 * tolerance;
    }
}

COLORREF DServoView::LiveMarkerColor(double error, double tolerance)
{
    return tolerance < error ? kOutOfToleranceColor : kInToleranceColor;
}

double DServoView::NextScale(const int goalScreen[2], const int liveScreen[2], int clientWidth, int clientHeight,
                             double scale, double tolerance, double targetRadius)
{
    double gx = std::abs(goalScreen[0] - liveScreen[0]) * 1.1;
    double gy = std::abs(goalScreen[1] - liveScreen[1]) * 1.1;
    if (gx == 0.0)
        gx = 1.0;
    if (gy == 0.0)
        gy = 1.0;
    const double rx = clientWidth / gx;
    const double ry = clientHeight / gy;
    double next = scale * std::min(rx, ry) / 4.0;
    double larger = tolerance > targetRadius ? tolerance : targetRadius;
    if (larger == 0.0)
        larger = 1.0;
    const double cap = std::min(clientWidth, clientHeight) / larger / 3.0;
    return std::min(next, cap);
}

void DServoView::Update(const Vector& livePoint, double targetRadius)
{
    m_livePoint = livePoint;
    m_targetRadius = targetRadius;
    CTView* view = CurrentView();
    if (!view)
        return;
    m_error = ComputeError(m_axisMode != 0, m_goal, m_livePoint, m_targetRadius);
    m_audibleError.SetError(m_error);
    m_progress.SetPos(ProgressPosition(m_error, m_tolerance));
    FollowGoal(*view);
}
