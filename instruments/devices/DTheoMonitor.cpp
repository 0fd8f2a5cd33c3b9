/*
 * Lists what the selected instruments report, as readings, direction vectors, goal angles or
 * differences from the goal, and computes the point they currently see. RebuildLines and
 * ComputeCurrentPoint put their results into the document, and RefreshTheodoliteObserverWatches
 * follows them so the watches show the new state. Queries run one instrument at a time: QueryNext
 * asks one, and a later Refresh moves on once that instrument's flags are no longer awaited. The
 * window frees itself when it is destroyed.
 */
#include "instruments/devices/DTheoMonitor.h"

#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/theo/EDMShot.h"
#include "instruments/devices/theo/EDMTheodolite.h"
#include "instruments/dialogs/DSelectInstruments.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Ray.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <memory>

namespace
{
// WS_GROUP on the first radio button and on the check box marks where the group starts and ends;
// DDX_Radio needs this to number the four buttons.
const platform::DialogRegistration observerDialog([] {
    return platform::DialogTemplate(DTheoMonitor::IDD, "Theodolite Data Observer", CRect(0, 0, 320, 200))
        .List(IDC_THEO_LINES, LBS_NOTIFY, {}, CRect(7, 7, 313, 100))
        .Group("Display")
        .Radio(IDC_THEO_MODE_MEASUREMENT, "Measurement", WS_GROUP)
        .Radio(IDC_THEO_MODE_ANGLE_VECTORS, "Angle Vectors")
        .Radio(IDC_THEO_MODE_GOAL_ANGLES, "Goal Angles")
        .Radio(IDC_THEO_MODE_DELTA_ANGLES, "Delta Angles")
        .EndGroup()
        .Check(IDC_THEO_DRAW_CURRENT_POINT, "Draw Current Point", WS_GROUP)
        .DefButton(IDOK, "Query Instruments")
        .Button(IDC_THEO_SELECT_INSTRUMENTS, "Select Instruments")
        .Button(IDC_THEO_SEND_DRIVE_ANGLES, "Send Drive Angles")
        .Button(IDC_THEO_CONTINUOUS_QUERY, "Continuous Query")
        .Button(IDC_THEO_WATCH_WINDOWS, "Watch Windows")
        .Button(IDC_THEO_GOAL_POINT, "Goal Point");
});
} // namespace

DTheoMonitor::DTheoMonitor(CTDoc& document) : CDialog(IDD), m_document(document)
{
    MapCommand(IDC_THEO_SELECT_INSTRUMENTS, &DTheoMonitor::OnSelectInstruments);
    MapCommand(IDC_THEO_SEND_DRIVE_ANGLES, &DTheoMonitor::OnSendDriveAngles);
    MapCommand(IDC_THEO_CONTINUOUS_QUERY, &DTheoMonitor::OnContinuousQuery);
    MapCommand(IDC_THEO_WATCH_WINDOWS, &DTheoMonitor::OnWatchWindows);
    MapCommand(IDC_THEO_GOAL_POINT, &DTheoMonitor::OnGoalPoint);
    // One handler serves all four buttons, because DDX_Radio works out which one is set.
    for (UINT id : {IDC_THEO_MODE_MEASUREMENT, IDC_THEO_MODE_ANGLE_VECTORS, IDC_THEO_MODE_GOAL_ANGLES,
                    IDC_THEO_MODE_DELTA_ANGLES})
        MapCommand(id, &DTheoMonitor::OnModeChanged);
    MapCommand(IDC_THEO_DRAW_CURRENT_POINT, &DTheoMonitor::OnDrawCurrentPoint);
}

void DTheoMonitor::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_queryButton);
    DDX_Control(dx, IDC_THEO_SELECT_INSTRUMENTS, m_selectButton);
    DDX_Control(dx, IDC_THEO_SEND_DRIVE_ANGLES, m_driveButton);
    DDX_Control(dx, IDC_THEO_CONTINUOUS_QUERY, m_continuousButton);
    DDX_Control(dx, IDC_THEO_WATCH_WINDOWS, m_watchButton);
    DDX_Control(dx, IDC_THEO_GOAL_POINT, m_goalButton);
    DDX_Control(dx, IDC_THEO_LINES, m_lines);
    // Stores the position of the set button within its group, so the buttons' order must match the
    // mode values that RebuildLines and GoalText compare with.
    DDX_Radio(dx, IDC_THEO_MODE_MEASUREMENT, m_nMode);
    DDX_Check(dx, IDC_THEO_DRAW_CURRENT_POINT, m_bDrawCurrentPoint);
}

BOOL DTheoMonitor::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The selection starts with the instruments of all collections whose interface is connected.
    CollectionArray& database = m_document.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const CollectionInstruments& instruments = database.GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            if (instruments.GetAt(i)->IsInterfaceConnected())
                m_selected.Add(new InstrumentRef(instruments.GetAt(i)->GetRef()));
    }
    RebuildLines();
    ComputeCurrentPoint();
    m_document.RefreshTheodoliteObserverWatches();
    return TRUE;
}

// Writes each line to the document and, if the list box exists, to the box as well. References
// that are no longer valid are skipped, so a line's position can differ from the instrument's
// position in m_selected.
void DTheoMonitor::RebuildLines()
{
    if (m_lines.GetSafeHwnd())
        m_lines.ResetContent();
    m_document.m_theoObserverLines.RemoveAll();
    CollectionArray& database = m_document.GetDatabase();
    for (unsigned long i = 0; i < m_selected.GetSize(); ++i) {
        if (!database.IsValidInstrumentRef(m_selected[i]))
            continue;
        Instrument* instrument = database.GetInstrument(m_selected[i]);
        CString text;
        if (m_nMode == measurement) {
            instrument->GetLiveReadingText(text);
        } else if (m_nMode == angleVectors) {
            Ray ray;
            if (!instrument->RayToTarget(MeasurementIndex(0), ray)) {
                text = BKWLang.Get("No vector information available");
            } else {
                Vector direction;
                // Only the direction is wanted, so it is rotated into the working frame without
                // any shift of origin.
                m_document.ToWorkingRot(ray.GetNormal(), direction);
                text.Format("%s%9.4f%s%9.4f%s%9.4f", BKWLang.Get("Vector: X=").GetString(), direction.x,
                            BKWLang.Get(", Y=").GetString(), direction.y, BKWLang.Get(", Z=").GetString(),
                            direction.z);
            }
        } else {
            GoalText(*instrument, text);
        }
        CString line;
        line.Format("%s   %s", instrument->GetFullName().GetString(), text.GetString());
        m_document.m_theoObserverLines.Add(line);
        if (m_lines.GetSafeHwnd())
            m_lines.AddString(line);
    }
}

void DTheoMonitor::GoalText(Instrument& instrument, CString& text) const
{
    auto* theodolite = DYNAMIC_DOWNCAST(Theodolite, &instrument);
    if (!theodolite)
        return;
    // The record made for the goal is temporary and freed on return; goal only points into it.
    std::unique_ptr<Measurement> goalRecord(instrument.MakeMeasurementToPoint(m_goal));
    auto* goal = DYNAMIC_DOWNCAST(TheoShot, goalRecord.get());
    InstrumentMeasurementArray& records = instrument.GetMeasurements();
    // Must come before record 0 is read, as that place holds the live reading.
    records.EnsureLiveRecord();
    auto* live = records.GetSize() ? DYNAMIC_DOWNCAST(TheoShot, records.GetAt(0ul)) : nullptr;
    if (!goal || !live)
        return;
    const bool delta = m_nMode == deltaAngles;
    const CString label = BKWLang.Get(delta ? "Delta: Theta =" : "Goal: Theta =");
    const double horizontal = goal->GetHorizontal() - (delta ? live->GetHorizontal() : 0.0);
    const double vertical = goal->GetVertical() - (delta ? live->GetVertical() : 0.0);
    auto* goalDistance = DYNAMIC_DOWNCAST(EDMShot, goal);
    auto* liveDistance = DYNAMIC_DOWNCAST(EDMShot, live);
    // The distance is added only if the instrument and both records have one; otherwise the two
    // angles are written below.
    if (DYNAMIC_DOWNCAST(EDMTheodolite, &instrument) && goalDistance && liveDistance) {
        const double distance = goalDistance->GetDistance() - (delta ? liveDistance->GetDistance() : 0.0);
        text.Format("%s %9.4f  %s %9.4f  %s %9.4f", label.GetString(), horizontal, BKWLang.Get("Phi =").GetString(),
                    vertical, BKWLang.Get("Z =").GetString(), distance);
        return;
    }
    text.Format("%s %9.4f  %s %9.4f", label.GetString(), horizontal, BKWLang.Get("Phi =").GetString(), vertical);
}

// Builds a temporary target from the live record of each selected instrument and lets the document
// solve it. The observer point is overwritten only on success, so after a failure the last good
// point remains.
void DTheoMonitor::ComputeCurrentPoint()
{
    Target rays;
    for (unsigned long i = 0; i < m_selected.GetSize(); ++i)
        rays.GetMeasurementList().Add(new MeasurementRef(m_selected[i], MeasurementIndex(0)));
    if (m_document.ComputeTargetFromMeasurements(rays, nullptr, false) && rays.IsMeasured())
        m_document.m_observerPoint = *rays.GetPosition();
}

void DTheoMonitor::Refresh()
{
    RebuildLines();
    ComputeCurrentPoint();
    m_document.RefreshTheodoliteObserverWatches();
    // Goes on only while a query is running. The index is checked against the selection, which may
    // have become shorter since the query was sent.
    if (!(m_bContinuous || m_bQuerying) || m_nQueryIndex < 0 ||
        static_cast<unsigned long>(m_nQueryIndex) >= m_selected.GetSize())
        return;
    const InstrumentRef& queried = m_selected[static_cast<unsigned long>(m_nQueryIndex)];
    CollectionArray& database = m_document.GetDatabase();
    // A reference that is no longer valid will never answer, so it is passed over instead of
    // stopping the round.
    if (!database.IsValidInstrumentRef(queried) || !database.GetInstrument(queried)->AreFlagsAwaited())
        QueryNext();
}

// Steps to the next instrument and asks it for its flags. With three selected and a start at -1,
// the calls ask 0, 1 and 2. The fourth call sets the index back to 0 and then either ends a single
// round without sending or, in continuous mode, asks instrument 0 again.
void DTheoMonitor::QueryNext()
{
    ++m_nQueryIndex;
    if (m_nQueryIndex >= int(m_selected.GetSize())) {
        m_nQueryIndex = 0;
        if (!m_bContinuous) {
            m_bQuerying = 0;
            return;
        }
    }
    // In continuous mode an empty selection gets this far and has nothing to ask.
    if (m_selected.GetSize() == 0)
        return;
    const InstrumentRef& next = m_selected[static_cast<unsigned long>(m_nQueryIndex)];
    if (m_document.GetDatabase().IsValidInstrumentRef(next))
        m_document.GetDatabase().GetInstrument(next)->SendFlags();
}

// While on, the other buttons are disabled and the continuous button offers to stop. Switching off
// leaves m_bQuerying set, so the round under way still runs to its end.
void DTheoMonitor::SetContinuous(bool on)
{
    m_bContinuous = on ? 1 : 0;
    for (CButton* button : {&m_selectButton, &m_driveButton, &m_queryButton, &m_watchButton, &m_goalButton})
        if (button->GetSafeHwnd())
            button->EnableWindow(!on);
    if (m_continuousButton.GetSafeHwnd())
        m_continuousButton.SetWindowText(BKWLang.Get(on ? "Stop Querying" : "Continuous Query"));
    if (on) {
        m_bQuerying = 1;
        // QueryNext increments first, so -1 makes it begin with instrument 0.
        m_nQueryIndex = -1;
        QueryNext();
    }
}

void DTheoMonitor::OnQueryInstruments()
{
    if (m_bContinuous) {
        SetContinuous(false);
        return;
    }
    m_bQuerying = 1;
    m_nQueryIndex = -1;
    QueryNext();
    RebuildLines();
    UpdateData(TRUE);
    ComputeCurrentPoint();
    m_document.RefreshTheodoliteObserverWatches();
}

void DTheoMonitor::OnSelectInstruments()
{
    DSelectInstruments dialog(this);
    dialog.m_pDoc = &m_document;
    // The dialog works on a copy, so cancelling keeps the present selection.
    BKWObArray<InstrumentRef> chosen(m_selected);
    dialog.m_pResult = &chosen;
    DlgFontCode::PreModalWithFont(&dialog, DSelectInstruments::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    m_selected.Copy(chosen);
    RebuildLines();
    m_document.RefreshTheodoliteObserverWatches();
}

void DTheoMonitor::OnSendDriveAngles()
{
    // During continuous querying this only stops the querying and sends no angles.
    if (m_bContinuous) {
        SetContinuous(false);
        return;
    }
    CollectionArray& database = m_document.GetDatabase();
    for (unsigned long i = 0; i < m_selected.GetSize(); ++i)
        if (database.IsValidInstrumentRef(m_selected[i]))
            database.GetInstrument(m_selected[i])->AimAt(m_goal);
}

void DTheoMonitor::OnWatchWindows()
{
    m_document.AddTheodoliteObserverDataWatch();
    m_document.AddTheodoliteObserverPointWatch();
}

void DTheoMonitor::OnGoalPoint()
{
    ViewHint::SelectionStart start(SelectionMode::ViewWatchWindowAddTheodoliteObserverPointToPoint, nullptr);
    m_document.UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
}

void DTheoMonitor::OnModeChanged()
{
    // Reads the radio buttons into m_nMode first, since RebuildLines chooses its text by it.
    UpdateData(TRUE);
    RebuildLines();
    m_document.RefreshTheodoliteObserverWatches();
}

void DTheoMonitor::OnDrawCurrentPoint()
{
    UpdateData(TRUE);
    m_document.UpdateView();
}

void DTheoMonitor::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    // Restored on the first show only, so hiding and showing the window later leaves it where the
    // operator put it.
    if (show && !m_placementRestored) {
        m_placementRestored = true;
        PersistentWnd::RestoreWndRect("windows", "DTheoMonitor", this, 9);
    }
}

void DTheoMonitor::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DTheoMonitor", this, 9);
    // The document's pointer is cleared only if it refers to this window, so a different monitor
    // registered there stays.
    if (m_document.GetTheodoliteMonitor() == this)
        m_document.SetTheodoliteMonitor(nullptr);
    CDialog::OnDestroy();
}

void DTheoMonitor::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // Frees the object as the last step, so it must have been created with new.
    delete this;
}
