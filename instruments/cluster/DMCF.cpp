/*
 * Runs a cluster measurement session from a bar with four panels glued below it. Opening the bar
 * asks for the starting temperature, hides the job's other instruments and adds a tracker. The
 * grid then lists the tie-in group for locating, or the remaining groups once located. Commands go
 * out as packets to the tracker's interface program, and its measurements and next-point requests
 * are routed to a panel by the m_shown flags that ShowPanel sets. Saving evaluates the session,
 * shows the report, writes the cluster file and the job, and closes the bar, which deletes itself.
 */
#include "instruments/cluster/DMCF.h"

#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/WatchItemList.h"
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/ClusterJobReport.h"
#include "instruments/cluster/DGetTemp.h"
#include "instruments/cluster/DMCFAddTracker.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPGroupTarget.h"
#include "olmarek/packets/VXIPKLXMeasure.h"
#include "olmarek/packets/VXIPWindowPos.h"
#include "olmarek/packets/VXIPWindowState.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxTypes.h"
#include "instruments/InstrumentRef.h"

#include <algorithm>
#include <cstdlib>

namespace
{
const platform::DialogRegistration clusterBar([] {
    return platform::DialogTemplate(DMCF::IDD, "VX KLX Measurement Cluster", CRect(0, 0, 330, 40))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU)
        .Static(IDC_CLUSTER_LINE, "")
        .Static(IDC_CLUSTER_CONTROL_CODE, "");
});

// The instrument type codes of the add-tracker dialog's kinds, and the trackers' model code.
constexpr WORD kTrackerTypes[] = {8, 6, 42};
constexpr WORD kTrackerModel = 39;

constexpr COLORREF kLocatedColour = RGB(255, 255, 255);
constexpr COLORREF kUnlocatedColour = RGB(255, 128, 128);

// " (XYZ)" with the letters of the axes a tie-in code constrains.
CString TieInAxes(const TPoint& point)
{
    // Shorter codes name no axes; FillPointsGrid uses the same length test to tell tie-in points.
    // A point held in the first and third axis gives "  (XZ)".
    if (point.m_TieIn.GetLength() < 3)
        return CString();
    CString axes = "  (";
    if (point.IsTieIn1())
        axes += "X";
    if (point.IsTieIn2())
        axes += "Y";
    if (point.IsTieIn3())
        axes += "Z";
    return axes + ")";
}
} // namespace

DMCF::DMCF(CTDoc& document, ClusterFile& cluster) : CDialog(IDD), m_document(document), m_cluster(cluster)
{
    m_controls.m_bar = this;
    m_points.m_bar = this;
    m_adapterPanel.m_bar = this;
    m_parallelism.m_bar = this;
}

// The order is that of the panel constants, because ShowPanel uses the constant as an index into
// this list.
std::vector<CDialog*> DMCF::Panels()
{
    return {&m_controls, &m_points, &m_adapterPanel, &m_parallelism};
}

void DMCF::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CLUSTER_LINE, m_lineText);
    DDX_Text(dx, IDC_CLUSTER_CONTROL_CODE, m_controlCodeText);
}

BOOL DMCF::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The checks only tell the operator; the session opens in any case.
    m_cluster.MoveTieInGroupFirst();
    // From here on group 0 stands for the tie-in group: FillPointsGrid lists it alone for locating
    // and starts at group 1 for measuring. The move therefore comes before anything that works
    // with group indexes.
    m_cluster.CheckTieIn();
    if (m_cluster.m_Measurements.GetSize() > 0) {
        const TMeas& first = *m_cluster.m_Measurements[0];
        m_lineText.Format(BKWLang.Get("Line#: %d"), int(first.m_Line));
        m_controlCodeText.Format(BKWLang.Get("Control Code: %s"), first.m_ControlCode.GetString());
    }
    UpdateData(FALSE);
    // The panels hang below the bar, as wide as it, and follow it; they open one at a time.
    m_glue.Attach(this, &m_controls, DMCFControls::IDD, WindowGlue::kBelow, 1);
    m_glue.Attach(this, &m_points, DMCFMeasPts::IDD, WindowGlue::kBelow, 1);
    m_glue.Attach(this, &m_adapterPanel, DMCFAdapters::IDD, WindowGlue::kBelow, 1);
    m_glue.Attach(this, &m_parallelism, DMCFParallelism::IDD, WindowGlue::kBelow, 1);
    for (CDialog* panel : Panels())
        if (panel->GetSafeHwnd())
            panel->ShowWindow(SW_HIDE);

    m_document.UpdateAllViews(nullptr, ViewHint::ZoomToFitPending);
    m_document.UpdateView();

    DGetTemp temperature(this);
    temperature.m_start = DGetTemp::kDefaultStart;
    DlgFontCode::PreModalWithFont(&temperature, DGetTemp::IDD, BKWLang.GetFontName(), DGetTemp::kFontSize);
    // One value serves as both temperatures until Save asks for the ending one. Closed without OK,
    // both members keep their earlier values.
    if (temperature.DoModal() == IDOK)
        m_startTemperature = m_endTemperature = temperature.m_start;

    // Done before the tracker is added, so that the session's own tracker is not hidden along with
    // the others.
    BKWObArray<InstrumentRef> instruments;
    m_document.GetDatabase().GetAllInstrumentRefs(instruments);
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        if (Instrument* instrument = m_document.GetDatabase().GetInstrument(*instruments.GetAt(i))) {
            instrument->SetShown(false);
            instrument->SetMeasurementsActive(false);
        }
    instruments.RemoveAll();

    DMCFAddTracker tracker(this);
    tracker.DoModal();
    // The result is not needed here: without a tracker GetTracker gives null, and the send methods
    // then do nothing.
    AddTracker(tracker.m_kind, tracker.m_autoConnect != 0);
    ShowPanel(kControlPanel);
    return TRUE;
}

bool DMCF::AddTracker(int kind, bool autoConnect)
{
    AddInstrumentOptions options;
    // A kind outside 0 to 2 takes the kFaro entry, so the table is not read past its end. Kind 1,
    // for example, gives type 6.
    options.m_typeCode = kTrackerTypes[kind >= 0 && kind < 3 ? kind : DMCFAddTracker::kFaro];
    options.m_modelCode = kTrackerModel;
    options.m_launchInterface = autoConnect ? 1 : 0;
    InstrumentRef tracker;
    if (!m_document.AddInstrument(options, tracker, nullptr, nullptr, true))
        return false;
    // The reference is kept only after the document has added the instrument; a failed attempt
    // leaves an earlier tracker in place.
    m_tracker = tracker;
    m_trackerAdded = 1;
    return true;
}

// Looked up again on each call and not cached as a pointer, so a tracker since removed from the
// job gives null. Callers have to test the result or ask IsTrackerConnected first.
Instrument* DMCF::GetTracker() const
{
    const CollectionArray& database = m_document.GetDatabase();
    return m_trackerAdded && database.IsValidInstrumentRef(m_tracker) ? database.GetInstrument(m_tracker) : nullptr;
}

Collection* DMCF::GetActiveCollection() const
{
    return m_document.GetDatabase().GetActiveCollection();
}

bool DMCF::IsTrackerConnected() const
{
    Instrument* tracker = GetTracker();
    return tracker && tracker->IsInterfaceConnected();
}

void DMCF::ClearWatchItems()
{
    if (Instrument* tracker = GetTracker())
        tracker->GetWatchItems().DeleteAll();
}

// The group is tested before the point because the point's limit is read from that group. Methods
// that index by the pair rely on this check.
bool DMCF::IsValidPoint(int group, int point) const
{
    return group >= 0 && group < int(m_cluster.m_Measurements.GetSize()) && point >= 0 &&
           point < int(m_cluster.m_Measurements[group]->m_points.GetSize());
}

// On false both texts are left as the caller passed them.
bool DMCF::GetGroupAndPointNames(int group, int point, CString& groupName, CString& pointName) const
{
    if (!IsValidPoint(group, point))
        return false;
    groupName = m_cluster.m_Measurements[group]->m_MeasurementID;
    pointName = m_cluster.m_Measurements[group]->m_points[point]->GetDisplayName();
    return true;
}

// Gives the first match in the group, or -1 when the group is out of range or has no such name.
int DMCF::FindPointByName(int group, const CString& name) const
{
    if (group < 0 || group >= int(m_cluster.m_Measurements.GetSize()))
        return -1;
    const TMeas& measurement = *m_cluster.m_Measurements[group];
    for (int i = 0; i < int(measurement.m_points.GetSize()); ++i)
        if (StringHelper::NameCompare(measurement.m_points[i]->GetDisplayName(), name))
            return i;
    return -1;
}

// The placement takes tracker coordinates to job coordinates, so its inverse goes the other way.
// With a placement that only shifts by (100, 0, 0), the job position (120, 5, 0) becomes (20, 5,
// 0). Without a tracker the position comes back unchanged.
Vector DMCF::ToTrackerFrame(const Vector& position) const
{
    Instrument* tracker = GetTracker();
    return tracker ? tracker->GetPlacement().GetInverse() * position : position;
}

Vector DMCF::NominalInTrackerFrame(int group, int point) const
{
    if (!IsValidPoint(group, point))
        return Vector();
    const TPoint& target = *m_cluster.m_Measurements[group]->m_points[point];
    return ToTrackerFrame(Vector(target.m_NominalX, target.m_NominalY, target.m_NominalZ));
}

// Sorting moves the rows, so a row number cannot be worked out from the indexes; the key columns
// are searched instead. Data rows start at 1, and -1 means not listed.
int DMCF::FindGridRow(const CGXGridCore& grid, int group, int point)
{
    for (ROWCOL row = 1; row <= grid.GetRowCount(); ++row)
        if (std::atoi(grid.GetValueRowCol(row, kGroupColumn)) == group &&
            std::atoi(grid.GetValueRowCol(row, kPointColumn)) == point)
            return int(row);
    return -1;
}

int DMCF::FindGridRowByOIR(const CGXGridCore& grid, int oir)
{
    for (ROWCOL row = 1; row <= grid.GetRowCount(); ++row)
        if (std::atoi(grid.GetValueRowCol(row, kOIRColumn)) == oir)
            return int(row);
    return -1;
}

bool DMCF::SendGroupTargetByName(const CString& groupName, const CString& pointName)
{
    if (!IsTrackerConnected())
        return false;
    VXIPGroupTarget names;
    names.m_group = groupName;
    names.m_target = pointName;
    return GetTracker()->GetQuickSock().SendPacket(names) != 0;
}

bool DMCF::SendGroupTarget(int group, int point)
{
    CString groupName;
    CString pointName;
    return GetGroupAndPointNames(group, point, groupName, pointName) && SendGroupTargetByName(groupName, pointName);
}

// Expects a position already in the tracker's frame but still in job units; the conversion to
// inches happens here and must not be done by callers as well. With a factor of 1/25.4, a
// coordinate of 254 is sent as 10. Without a connection the command is dropped silently.
void DMCF::SendTrackerCommand(int mode, const Vector& position)
{
    if (!IsTrackerConnected())
        return;
    VXIPKLXMeasure command;
    command.m_value = mode;
    command.m_position = position * m_document.UnitsToInchesFactor();
    GetTracker()->GetQuickSock().SendPacket(command);
}

void DMCF::Measure(int group, int point)
{
    // The names go ahead of the command, so that the interface program has the group and target
    // before it is told to measure. The other measuring and pointing methods that take names or
    // indexes keep the same order.
    SendGroupTarget(group, point);
    SendTrackerCommand(kMeasure, Vector());
}

void DMCF::MeasureByName(const CString& groupName, const CString& pointName)
{
    SendGroupTargetByName(groupName, pointName);
    SendTrackerCommand(kMeasure, Vector());
}

void DMCF::MeasureAtNominal(int group, int point)
{
    SendGroupTarget(group, point);
    SendTrackerCommand(kMeasureAt, NominalInTrackerFrame(group, point));
}

void DMCF::MeasureByNameAtPoint(const CString& groupName, const CString& pointName, const Vector& position)
{
    SendGroupTargetByName(groupName, pointName);
    SendTrackerCommand(kMeasureAt, ToTrackerFrame(position));
}

void DMCF::PointAtNominal(int group, int point)
{
    SendGroupTarget(group, point);
    SendTrackerCommand(kPointAt, NominalInTrackerFrame(group, point));
}

void DMCF::PointAt(const Vector& position)
{
    SendTrackerCommand(kPointAt, ToTrackerFrame(position));
}

bool DMCF::MeasurePoint(int group, int point, bool atNominal)
{
    if (!IsValidPoint(group, point))
        return false;
    SendGroupTarget(group, point);
    const TMeas& measurement = *m_cluster.m_Measurements[group];
    // A parallelism group is taken over as a whole by its panel. Once that panel is shown, the
    // test fails and its single points pass on to the adapter handling below.
    if (measurement.IsParallelism() && !m_parallelism.m_shown) {
        m_parallelism.m_group = group;
        m_parallelism.Start();
        return true;
    }
    const TAdapters* adapter = m_cluster.FindAdapter(measurement.m_points[point]->m_Adapter);
    if (!adapter) {
        AfxMessageBox(BKWLang.Get("Unknown Adapter type, contact administrator."));
        return false;
    }
    // Reflectors that stand on the point itself are measured directly.
    for (const char* direct : {"SMR", "SMRCENTER", "SPHERE", "SHIFT"})
        if (StringHelper::NameCompare(adapter->m_Type, direct)) {
            if (atNominal)
                MeasureAtNominal(group, point);
            else
                Measure(group, point);
            return true;
        }
    if (!m_adapterPanel.Prepare(group, point, *adapter)) {
        AfxMessageBox(BKWLang.Get("Unknown Adapter type, contact administrator."));
        return false;
    }
    // The automatic flag stays set until the interface program's next-point request clears it.
    if (atNominal)
        m_adapterPanel.m_automatic = 1;
    // The position is reset before the panel appears. ShowPanel must also come before the
    // measuring command, because it sets the m_shown flag that routes the result to the adapter
    // panel.
    m_adapterPanel.m_current = 0;
    ShowPanel(kAdapterPanel);
    // Tests the flag and not atNominal: a flag still set from an earlier point also starts the
    // measurement here.
    if (m_adapterPanel.m_automatic)
        m_adapterPanel.MeasureCurrentAtNominal();
    return true;
}

// Hides all four panels before showing one, so that two never overlap below the bar. At most one
// m_shown flag is set; the control panel has none, so measurements arriving while it is shown are
// ignored. A number outside the range leaves every panel hidden.
void DMCF::ShowPanel(int panel)
{
    for (CDialog* each : Panels())
        each->ShowWindow(SW_HIDE);
    m_points.m_shown = panel == kPointsPanel ? 1 : 0;
    m_adapterPanel.m_shown = panel == kAdapterPanel ? 1 : 0;
    m_parallelism.m_shown = panel == kParallelismPanel ? 1 : 0;
    // Showing or hiding the adapter panel starts it again at its first position.
    m_adapterPanel.m_selected = 0;
    if (m_adapterPanel.GetSafeHwnd())
        m_adapterPanel.UpdateData(FALSE);
    const std::vector<CDialog*> panels = Panels();
    if (panel >= kControlPanel && panel <= kParallelismPanel)
        panels[size_t(panel)]->ShowWindow(SW_SHOW);
}

int DMCF::AddGroupRows(CGXGridCore& grid, int group)
{
    const TMeas& measurement = *m_cluster.m_Measurements[group];
    const bool parallelism = measurement.IsParallelism();
    // A parallelism group gets a single row standing for all its points: six points give one row,
    // while an empty group gives none. Other groups get a row per point.
    const int points = parallelism ? std::min(1, int(measurement.m_points.GetSize())) : int(measurement.m_points.GetSize());
    for (int p = 0; p < points; ++p) {
        const TPoint& point = *measurement.m_points[p];
        const ROWCOL row = grid.GetRowCount() + 1;
        grid.SetRowCount(row);
        const CString name = measurement.m_MeasurementID + "\n" +
                             (parallelism ? CString("         Parallelism Group")
                                          : "         " + point.GetDisplayName() + TieInAxes(point));
        m_points.FillRowHead(row, group, p, name);
        if (parallelism) {
            m_points.ShowParallelismResult(group, false);
        } else if (point.m_IsMeasured) {
            m_points.ShowActuals(row, point.m_ActualX, point.m_ActualY, point.m_ActualZ,
                                 ClusterGridPanel::kListedActuals);
            m_points.ShowDeviation(row, point.m_GDTMag);
            // The colour compares against the tolerance, which is done only with an active
            // tolerance and a located tracker; until then the deviation is shown as plain text.
            if (measurement.IsMagToleranceActive() && m_located)
                m_points.ColourDeviation(row, point.m_GDTMag, measurement.m_ToleranceMag);
        }
    }
    return points;
}

void DMCF::FillPointsGrid(bool locate)
{
    if (locate && m_located &&
        AfxMessageBox(BKWLang.Get("You must remeasure all tie points if you continue.\n Are you sure you want to re-locate?"),
                      MB_YESNO) != IDYES)
        return;
    // Locating again discards the earlier tie-in results. Only points with a tie-in code lose
    // their measured marks; others in group 0 keep theirs. It runs after the question above, so a
    // refusal changes nothing.
    if (locate && m_cluster.m_Measurements.GetSize() > 0)
        for (INT_PTR i = 0; i < m_cluster.m_Measurements[0]->m_points.GetSize(); ++i) {
            TPoint& point = *m_cluster.m_Measurements[0]->m_points[i];
            if (point.m_TieIn.GetLength() >= 3) {
                point.m_SessionMeasured = 0;
                point.m_IsMeasured = 0;
            }
        }
    if (!locate && !m_located) {
        AfxMessageBox(BKWLang.Get("Instrument not located yet,\n\t Locate Instrument First"));
        return;
    }
    ClusterPointsGrid& grid = m_points.GetGrid();
    grid.SetRowCount(0);
    m_points.SetupGrid();
    int rows = 0;
    const int groups = int(m_cluster.m_Measurements.GetSize());
    if (locate) {
        if (groups > 0)
            rows += AddGroupRows(grid, 0);
    } else {
        for (int group = 1; group < groups; ++group)
            rows += AddGroupRows(grid, group);
    }
    // The grid is already empty at this point, but the panel shown before stays.
    if (rows == 0) {
        AfxMessageBox(BKWLang.Get("This measurement session is empty, contact administrator"));
        return;
    }
    // Sorted as numbers, so 10 follows 9 and does not land before 2 as it would as text. Selecting
    // comes after the sort because it takes whatever stands in row 1.
    grid.SortRows(CGXRange().SetRows(1, grid.GetRowCount()), {CGXSortInfo{kOIRColumn, CGXSortInfo::Numeric, CGXSortInfo::Ascending}});
    m_points.SelectRow(true);
    if (locate)
        grid.SetStyleRange(CGXRange(1, 1, grid.GetRowCount(), grid.GetColCount()),
                           CGXStyle().SetInterior(m_located ? kLocatedColour : kUnlocatedColour));
    ShowPanel(kPointsPanel);
    grid.SetFocus();
}

void DMCF::OnTargetMeasured(const TargetRef& point)
{
    if (m_points.m_shown)
        m_points.OnTargetMeasured(point);
    else if (m_adapterPanel.m_shown)
        m_adapterPanel.OnTargetMeasured(point);
    else if (m_parallelism.m_shown)
        m_parallelism.OnTargetMeasured(point);
}

void DMCF::OnInterfaceNext()
{
    if (m_points.m_shown)
        m_points.OnInterfaceNext();
    else if (m_adapterPanel.m_shown)
        m_adapterPanel.StopAutomatic();
    else if (m_parallelism.m_shown)
        m_parallelism.OnInterfaceNext();
}

// Passes the bar's position on so that the interface program's window can follow it. Windows also
// sends this message while the bar is being created, before there is a tracker, hence the early
// return.
void DMCF::OnMove(int x, int y)
{
    CDialog::OnMove(x, y);
    if (!m_trackerAdded || !IsTrackerConnected())
        return;
    VXIPWindowState state(5);
    GetTracker()->GetQuickSock().SendPacket(state);
    VXIPWindowPos position;
    position.m_x = x;
    position.m_y = y;
    position.m_width = 10;
    position.m_height = 10;
    position.m_flags = 1;
    GetTracker()->GetQuickSock().SendPacket(position);
}

void DMCF::Save()
{
    DGetTemp temperatures(this);
    temperatures.m_askBoth = 1;
    temperatures.m_start = m_startTemperature;
    // Zero lies below the lowest accepted 32, so OK is refused until the operator enters an ending
    // temperature.
    temperatures.m_end = 0;
    DlgFontCode::PreModalWithFont(&temperatures, DGetTemp::IDD, BKWLang.GetFontName(), DGetTemp::kFontSize);
    // Closed another way than OK, nothing is saved: the ending temperature is not known.
    if (temperatures.DoModal() != IDOK)
        return;
    m_startTemperature = temperatures.m_start;
    m_endTemperature = temperatures.m_end;
    // The whole session is evaluated at the mean temperature: 70 at the start and 74 at the end
    // give 72. This precedes the report, which is handed the same cluster.
    EvaluateSession((m_startTemperature + m_endTemperature) / 2, m_expansionCoefficient);
    ClusterJobReport report;
    report.saveMode = true;
    report.startTemperature = m_startTemperature;
    report.endTemperature = m_endTemperature;
    // True means back to the measurements: neither file is written and the bar stays open. The
    // temperatures are kept, and the next Save offers this starting value again.
    if (report.Show(m_cluster, m_document, this))
        return;
    // If the cluster file cannot be written, the bar stays open with the measurements still in
    // memory, so saving can be tried again.
    if (!m_cluster.Save(m_cluster.m_FilePath)) {
        AfxMessageBox(BKWLang.Get("Problem saving Cluster File!\nContact Administrator"));
        return;
    }
    // The cluster file is on disk by now. A job without a name or one that fails to save is
    // reported, and the bar closes all the same.
    const CString job = m_document.GetPathName();
    if (job.IsEmpty())
        AfxMessageBox(BKWLang.Get("Unable to save Veltrane job file.\nGive the File a name!"));
    else if (!m_document.OnSaveDocument(job))
        AfxMessageBox(BKWLang.Get("Unable to save Veltrane job file."));
    Close();
}

// The base method is not called, because it would end a modal dialog and this bar is closed by
// destroying its window. Save closes the bar itself when it gets through; Cancel leaves everything
// as it is.
void DMCF::OnCancel()
{
    switch (AfxMessageBox(BKWLang.Get("Do you want to SAVE your measurements in the cluster file?"), MB_YESNOCANCEL)) {
    case IDYES:
        Save();
        break;
    case IDNO:
        Close();
        break;
    default:
        break;
    }
}

void DMCF::OnClose()
{
    if (m_points.m_shown || m_adapterPanel.m_shown) {
        AfxMessageBox(BKWLang.Get("You must 'Return' from the Measurement before exiting"));
        return;
    }
    OnCancel();
}

// Leads through OnDestroy to PostNcDestroy, which arranges the deletion. Code that runs after this
// call should do no more than return.
void DMCF::Close()
{
    DestroyWindow();
}

void DMCF::OnDestroy()
{
    for (CDialog* panel : Panels())
        if (panel->GetSafeHwnd())
            panel->DestroyWindow();
    // Cleared only when the document still points to this bar, so that another bar registered
    // since is left alone.
    if (m_document.GetClusterBar() == this)
        m_document.SetClusterBar(nullptr);
    CDialog::OnDestroy();
}

// The bar deletes itself, so it has to be created with new and must not be deleted by its owner.
void DMCF::PostNcDestroy()
{
    // A panel's button may have closed the bar: the panels live until their handler has returned.
    platform::EventLoop::Get().PostTask([this] { delete this; });
}
