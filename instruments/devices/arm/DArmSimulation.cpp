/*
 * Drives a simulated arm from a modeless dialog. Drags enter through MoveProbeBy and typed
 * transforms through OnTransformChanged; both end in MoveProbeTo, which solves for joints, sets
 * them into the arm and refreshes the model, the live record and the view. The arm holds the
 * current pose, and the dialog adds just the start pose for Reset and the names for the next
 * stored point. Measure reads the pose back from the arm, so it records what was reached, not what
 * was asked for.
 */
#include "instruments/devices/arm/DArmSimulation.h"

#include "document/CTDoc.h"
#include "document/transform/DTrans.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/arm/CMM.h"
#include "instruments/devices/arm/CMMInverseKinematics.h"
#include "instruments/devices/arm/CMMShot.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBeep.h"

#include <chrono>

namespace
{
// Registered during static initialisation under the IDD that the constructor hands to CDialog. The
// buttons with a k id are dispatched in OnCommand.
const platform::DialogRegistration armSimulationDialog([] {
    return platform::DialogTemplate(DArmSimulation::IDD, "Motion Simulation", CRect(0, 0, 230, 130))
        .Button(DArmSimulation::kEditProbeTransform, "Edit Probe Transform")
        .Button(DArmSimulation::kReset, "Reset")
        .Group("CTRL + SHIFT Mouse Drag")
        .Static(-1, "Left drag:  Move probe in the plane of the view")
        .Static(-1, "Right drag:  Rotate probe about view axis")
        .EndGroup()
        .DefButton(DArmSimulation::kMeasure, "Measure")
        .Button(DArmSimulation::kSettings, "...")
        .Button(IDCANCEL, "Done");
});

const platform::DialogRegistration armSettingsDialog([] {
    return platform::DialogTemplate(DArmMeasurementSimulationSettings::IDD, "Measurement Simulation Settings",
                                    CRect(0, 0, 200, 110))
        .Static(-1, "Collection")
        .Edit(DArmMeasurementSimulationSettings::kCollection)
        .Static(-1, "Group")
        .Edit(DArmMeasurementSimulationSettings::kGroup)
        .Static(-1, "Target")
        .Edit(DArmMeasurementSimulationSettings::kTarget)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DArmSimulation::DArmSimulation(CMM& arm)
    : CDialog(IDD, nullptr), ModelessDialogHelper(&arm.GetSimulationTracker(), this), m_arm(arm)
{
    // The start pose is kept both as a transform and as joints, so Reset needs no inverse
    // kinematics and returns to exactly the same joint values.
    m_initialProbe = CurrentHead();
    m_arm.GetJointValues(m_initialJoints);
}

DArmSimulation* DArmSimulation::Open(CMM& arm)
{
    // The caller does not own the result: the object deletes itself in PostNcDestroy, so the
    // pointer is dead once the dialog has closed.
    auto* dialog = new DArmSimulation(arm);
    DlgFontCode::PreModelessWithFont(dialog, IDD);
    dialog->ShowWindow(SW_SHOW);
    return dialog;
}

BOOL DArmSimulation::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

Transform DArmSimulation::CurrentHead()
{
    Transform head;
    m_arm.GetHeadTransform(head);
    return head;
}

void DArmSimulation::Redraw()
{
    if (CTDoc* document = m_arm.GetDocument())
        document->UpdateView();
}

// Translation wins when both flags are set; with neither set nothing moves and false comes back
// without a message.
bool DArmSimulation::MoveProbeBy(bool translate, const Vector& delta, bool rotate, const Vector& axis, double angle)
{
    const Transform head = CurrentHead();
    Transform target = head;
    if (translate) {
        target.SetTranslation(head.GetTranslation() + delta);
    } else if (rotate) {
        Transform turn;
        turn.SetRotation(axis, angle);
        // The product also swings the position about the origin, which the next line undoes. A
        // probe at (10, 0, 0) turned 90 degrees about z would land at (0, 10, 0); restoring the
        // translation leaves it at (10, 0, 0), turned in place.
        target = turn * head;
        target.SetTranslation(head.GetTranslation());
    } else {
        return false;
    }
    const bool moved = MoveProbeTo(target);
    // A drag has to pass the new pose on to the tracker, whereas a typed transform came from
    // there. The pose sent is the reached one, which may differ from the target within the
    // solver's limits.
    if (moved)
        UpdateTransform(CurrentHead());
    return moved;
}

bool DArmSimulation::MoveProbeTo(const Transform& target)
{
    const Transform before = CurrentHead();
    CTDoc* document = m_arm.GetDocument();
    // Without a document the factor is 1.0, which leaves the solver's position limit at 1 unit.
    CMMInverseKinematics solver(m_arm, document ? document->InchesToUnitsFactor() : 1.0);
    GenVec joints;
    if (!solver.Solve(target, joints)) {
        // The arm has not been moved at this point, so the earlier pose still holds and replaces
        // the rejected one in the tracker.
        UpdateTransform(before);
        MessageBeep(MB_ICONEXCLAMATION);
        AfxMessageBox(BKWLang.Get("Unable to solve Inverse Kinematics.\nVerify move direction"));
        return false;
    }
    // The joints must be set before CurrentHead is read below, or the live record would pair the
    // new joints with the old probe pose.
    m_arm.SetJointValues(joints);
    m_arm.UpdateModelPose();
    MakeLiveReading(CurrentHead(), joints);
    Redraw();
    return true;
}

void DArmSimulation::Reset()
{
    m_arm.SetJointValues(m_initialJoints);
    UpdateTransform(m_initialProbe);
    m_arm.UpdateModelPose();
    MakeLiveReading(m_initialProbe, m_initialJoints);
    Redraw();
}

void DArmSimulation::MakeLiveReading(const Transform& probe, const GenVec& joints)
{
    // Records hold readings in the arm's frame, while the probe pose is in job coordinates. For an
    // unrotated arm placed at (100, 0, 0), a probe at (130, 0, 0) reads (30, 0, 0).
    const Transform local = m_arm.GetPlacement().GetInverse() * probe;
    InstrumentMeasurementArray& records = m_arm.GetMeasurements();
    records.EnsureLiveRecord();
    // Index 0 is the live record, which EnsureLiveRecord has to provide first. A record of another
    // class is left unchanged, but the notifications below still go out.
    if (auto* live = DYNAMIC_DOWNCAST(CMMShot, records.GetAt(0ul))) {
        live->SetReading(local.GetTranslation());
        live->SetProbingTransform(local);
        live->SetJoints(joints);
    }
    // The cast keeps the low 32 bits of the millisecond count, so the value wraps after about 49.7
    // days and is only good for differences.
    m_arm.SetLastReadingTime(
        DWORD(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                  .count()));
    m_arm.UpdateWatchWindows();
    m_arm.NotifyLiveReading();
}

void DArmSimulation::Measure()
{
    const Transform local = m_arm.GetPlacement().GetInverse() * CurrentHead();
    GenVec joints;
    m_arm.GetJointValues(joints);
    auto* record = DYNAMIC_DOWNCAST(CMMShot, m_arm.NewMeasurement());
    if (!record)
        return;
    record->SetNames(m_collectionName, m_groupName, m_targetName);
    record->GetInfoLines().Add("Fabricated");
    record->SetReading(local.GetTranslation());
    record->SetProbingTransform(local);
    record->SetJoints(joints);
    m_arm.AddMeasurement(record, true);
    if (CTDoc* document = m_arm.GetDocument())
        document->UpdateTreeAndView();
    // Advanced only after a record was added, so a failed NewMeasurement uses up no name.
    StringHelper::IncrementName(m_targetName);
}

void DArmSimulation::EditProbeTransform()
{
    if (IsAlreadyPopped(true))
        return;
    auto* dialog = new DTrans(this);
    dialog->SetAnchorWindow(this);
    dialog->SetTransformAndReference(CurrentHead());
    DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD);
    dialog->ShowWindow(SW_SHOW);
    CString title;
    title.Format(BKWLang.Get("Probe Transform: %s"), m_arm.GetFullName().GetString());
    dialog->SetWindowText(title);
}

void DArmSimulation::EditSettings()
{
    DArmMeasurementSimulationSettings settings(this);
    // The settings dialog works on copies, so leaving it with Cancel keeps the present names.
    settings.m_collection = m_collectionName;
    settings.m_group = m_groupName;
    settings.m_target = m_targetName;
    if (settings.DoModal() != IDOK)
        return;
    m_collectionName = settings.m_collection;
    m_groupName = settings.m_group;
    m_targetName = settings.m_target;
}

BOOL DArmSimulation::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kEditProbeTransform:
            EditProbeTransform();
            return TRUE;
        case kReset:
            Reset();
            return TRUE;
        case kMeasure:
            Measure();
            return TRUE;
        case kSettings:
            EditSettings();
            return TRUE;
        default:
            break;
        }
    }
    // "Done" carries IDCANCEL and has no case above; it reaches OnCancel through the base class.
    return CDialog::OnCommand(wParam, lParam);
}

void DArmSimulation::OnCancel()
{
    // A modeless dialog ends by destroying its window, not by EndDialog. PostNcDestroy then runs
    // as the last message and frees the object, so nothing may touch members after this call.
    CloseDialog();
    DestroyWindow();
}

void DArmSimulation::PostNcDestroy()
{
    delete this;
}

BOOL DArmMeasurementSimulationSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DArmMeasurementSimulationSettings::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kCollection, m_collection);
    DDX_Text(dx, kGroup, m_group);
    DDX_Text(dx, kTarget, m_target);
}
