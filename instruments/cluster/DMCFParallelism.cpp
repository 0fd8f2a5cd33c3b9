/*
 * Measures the points of one parallelism group row by row and keeps the group's statistics up to
 * date. The caller sets m_group before Start, which fills the grid and shows the panel. Each
 * measurement then passes through OnTargetMeasured: it is assigned to a point, evaluated, worked
 * into the shared deviation members and displayed by ShowStatistics, after which the next row
 * becomes current. While m_running is set, that step also triggers the next measurement, until the
 * point in m_runEndPoint has been taken.
 */
#include "instruments/cluster/DMCFParallelism.h"

#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/DMCF.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// Registered during static initialisation. DoDataExchange and the constructor refer to the title,
// statistics and Done controls by these ids, so a changed id must be changed there too.
const platform::DialogRegistration parallelismPanel([] {
    return platform::DialogTemplate(DMCFParallelism::IDD, "Parallelism Measurement", CRect(0, 0, 330, 280))
        .WithStyle(WS_POPUP | WS_CAPTION)
        .Static(IDC_CLUSTER_PARALLELISM_TITLE, "Meas Name")
        .Static(IDC_CLUSTER_PARALLELISM_STATISTICS, "")
        .Button(IDC_CLUSTER_MEASURE, "Measure")
        .Button(IDC_CLUSTER_ADM_MEASURE, "ADM Measure")
        .Button(IDC_CLUSTER_LAST_HOME, "Last Home")
        .Button(IDC_CLUSTER_POINT_AT, "Point At")
        .Button(IDC_CLUSTER_GUIDE_TO, "Guide To")
        .Button(IDC_CLUSTER_FIND_SMR, "Find SMR")
        .Button(IDC_CLUSTER_DONE, "Done")
        .Custom(int(IDC_CLUSTER_POINTS_GRID), "GXWND", WS_BORDER | WS_TABSTOP, CRect(7, 30, 323, 253));
});
} // namespace

DMCFParallelism::DMCFParallelism() : ClusterGridPanel(IDD)
{
    MapCommand(IDC_CLUSTER_DONE, &DMCFParallelism::OnDone);
}

// The base class exchanges its own data first. Both texts reach the window only through
// UpdateData(FALSE), so a method that changes one has to call it afterwards.
void DMCFParallelism::DoDataExchange(CDataExchange* dx)
{
    ClusterGridPanel::DoDataExchange(dx);
    DDX_Text(dx, IDC_CLUSTER_PARALLELISM_TITLE, m_title);
    DDX_Text(dx, IDC_CLUSTER_PARALLELISM_STATISTICS, m_statistics);
}

// Looked up from the point each time, because Start sorts the rows and a remembered row number
// would go stale.
int DMCFParallelism::RunEndRow() const
{
    return DMCF::FindGridRow(m_grid, m_group, m_runEndPoint);
}

void DMCFParallelism::Start()
{
    if (!IsLocated()) {
        AfxMessageBox(BKWLang.Get("Instrument must be located before Parallelism measuremnts"));
        return;
    }
    const ClusterFile& cluster = m_bar->GetClusterFile();
    // A group index outside the file is an empty session.
    const bool known = m_group >= 0 && m_group < int(cluster.m_Measurements.GetSize());
    const TMeas* found = known ? cluster.m_Measurements[m_group] : nullptr;
    m_title.Format(BKWLang.Get("Parallelism Check : %s"), found ? found->m_MeasurementID.GetString() : "");
    // Drops the rows of the group listed before; the loop below appends to whatever the grid still
    // holds.
    m_grid.SetRowCount(0);
    SetupGrid();
    // The title is still written to the window for an empty session, but the panel is not brought
    // up.
    if (!found || found->m_points.GetSize() == 0) {
        UpdateData(FALSE);
        AfxMessageBox(BKWLang.Get("This measurement session is empty, contact administrator"));
        return;
    }
    const TMeas& group = *found;
    for (int p = 0; p < int(group.m_points.GetSize()); ++p) {
        const TPoint& point = *group.m_points[p];
        const ROWCOL row = m_grid.GetRowCount() + 1;
        m_grid.SetRowCount(row);
        FillRowHead(row, m_group, p, group.m_MeasurementID + "\n         " + point.GetDisplayName());
        if (point.m_IsMeasured) {
            // A point measured before the panel opened is listed in the list's form.
            ShowActuals(row, point.m_ActualX, point.m_ActualY, point.m_ActualZ, kListedActuals);
            ShowDeviation(row, point.m_GDTMag);
        }
    }
    ShowStatistics();
    m_grid.SetCurrentCell(1, 0);
    SelectClickedRow(true, 0);
    m_bar->ShowPanel(DMCF::kParallelismPanel);
    m_grid.SetFocus();
    // Sorted as numbers, so 2 comes before 10; as text, 10 would come first.
    m_grid.SortRows(CGXRange().SetRows(1, m_grid.GetRowCount()),
                    {CGXSortInfo{DMCF::kOIRColumn, CGXSortInfo::Numeric, CGXSortInfo::Ascending}});
}

// Expects m_group to be a valid index, which it does not check. The figures come from the members
// last filled by ComputeParallelism, while the deviations in the rows come from the points
// themselves.
void DMCFParallelism::ShowStatistics()
{
    const TMeas& group = *m_bar->GetClusterFile().m_Measurements[m_group];
    for (int p = 0; p < int(group.m_points.GetSize()); ++p) {
        const TPoint& point = *group.m_points[p];
        const int row = DMCF::FindGridRow(m_grid, m_group, p);
        if (!point.m_IsMeasured || row < 0)
            continue;
        ShowDeviation(ROWCOL(row), point.m_GDTMag);
        if (group.IsMagToleranceActive())
            ColourDeviation(ROWCOL(row), point.m_GDTMag, group.m_ToleranceMag);
    }
    // Emptied first, so that no samples give a blank line. A single sample has no spread, so its
    // line leaves out the standard deviation.
    m_statistics.Empty();
    if (m_samples > 1)
        m_statistics.Format("Samples = %d       Max = %.4f       Min = %.4f       Center = %.3f       StdDev = %.4f",
                            m_samples, m_maxDeviation, m_minDeviation, m_center, m_stdDeviation);
    else if (m_samples == 1)
        m_statistics.Format("Samples = %d       Max = %.4f       Min = %.4f       Center = %.3f", m_samples,
                            m_maxDeviation, m_minDeviation, m_center);
    UpdateData(FALSE);
    // The range is stored only for a complete group: a maximum of 0.012 and a minimum of -0.008
    // give 0.020. Until then the stored value stays as it was.
    if (group.AllPointsMeasured())
        m_bar->GetClusterFile().m_Measurements[m_group]->m_parallelismRange = m_maxDeviation - m_minDeviation;
}

void DMCFParallelism::OnGridLButtonUp(int, UINT flags)
{
    SelectClickedRow(false, flags);
}

void DMCFParallelism::SelectClickedRow(bool first, UINT flags)
{
    ROWCOL row = 1;
    ROWCOL col = 0;
    if (!first && !m_grid.GetCurrentCell(row, col))
        return;
    // The flags must equal one of the two values exactly; with any further bit set the click
    // counts as a plain one, which picks the current point and stops a run.
    if (flags == kShiftFlag || flags == kControlFlag) {
        m_runEndPoint = CellNumber(row, DMCF::kPointColumn);
        // With the current point in row 2, a click on row 5 starts a run. A click on row 2 or
        // above changes the end point but leaves m_running alone.
        if (row > ROWCOL(DMCF::FindGridRow(m_grid, m_currentGroup, m_currentPoint)))
            m_running = 1;
    } else {
        m_currentPoint = CellNumber(row, DMCF::kPointColumn);
        m_running = 0;
    }
    SelectRow(first);
}

void DMCFParallelism::OnTargetMeasured(const TargetRef& reference)
{
    const int index = TakeMeasurement(reference, m_group);
    if (index < 0)
        return;
    // The measured point becomes the current one even if another was selected, so the end-of-run
    // test and the advance below start from it.
    m_currentPoint = index;
    TMeas& group = *m_bar->GetClusterFile().m_Measurements[m_group];
    TPoint& point = *group.m_points[index];
    if (IsLocated()) {
        // On failure the row is not filled and a run does not go on to its next point.
        if (!CompensateAndEvaluate(m_group, index))
            return;
        if (group.ComputeParallelism(m_maxDeviation, m_minDeviation, m_stdDeviation, m_center,
                                     m_samples)) {
            ShowStatistics();
        } else {
            CString message;
            message.Format(BKWLang.Get("Error Computing Parallelism Deviations, See Administrator(%s::%s)"),
                           group.m_MeasurementID.GetString(), point.m_Description.GetString());
            AfxMessageBox(message);
        }
    }
    const int row = DMCF::FindGridRow(m_grid, m_group, index);
    if (row < 0 || ROWCOL(row) > m_grid.GetRowCount())
        return;
    ShowActuals(ROWCOL(row), point.m_ActualX, point.m_ActualY, point.m_ActualZ);
    point.m_SessionMeasured = 1;
    // Tested before the advance moves on from this point. In a run over points 2 to 4, points 2
    // and 3 each trigger another measurement, while 4 clears the flag and only advances.
    if (m_currentPoint == m_runEndPoint)
        m_running = 0;
    AdvanceToNextRow();
    if (m_running)
        OnADMMeasure();
}

void DMCFParallelism::OnInterfaceNext()
{
    m_bar->ClearWatchItems();
    // Without a run, the call has done no more than clear the watch items.
    if (!m_running)
        return;
    if (m_currentPoint == m_runEndPoint)
        m_running = 0;
    AdvanceToNextRow();
    OnADMMeasure();
}

void DMCFParallelism::OnDone()
{
    m_bar->ClearWatchItems();
    m_bar->ShowPanel(DMCF::kPointsPanel);
    m_bar->GetPointsPanel().ShowParallelismResult(m_currentGroup, true);
    // Cleared last, so the points panel is not left in a run after the result has advanced its
    // row.
    m_bar->GetPointsPanel().m_running = 0;
}
