/*
 * Runs the points grid: it follows the selected row, shows the result of each measured point and
 * moves on to the next row. A run is a range of rows measured one after another, from m_currentOIR
 * to m_runEndOIR, while m_running is set. OnTargetMeasured carries it forward after a result, and
 * OnInterfaceNext when the interface asks for the next point. Features are evaluated only once the
 * tracker is located, which happens here when the last tie-in point of the group comes in.
 */
#include "instruments/cluster/DMCFMeasPts.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Instrument.h"
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/DMCF.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/core/CTime.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <cmath>

namespace
{
const platform::DialogRegistration pointsPanel([] {
    return platform::DialogTemplate(DMCFMeasPts::IDD, "", CRect(0, 0, 330, 260))
        .WithStyle(WS_POPUP)
        .Button(IDC_CLUSTER_MEASURE, "Measure")
        .Button(IDC_CLUSTER_ADM_MEASURE, "ADM Measure")
        .Button(IDC_CLUSTER_LAST_HOME, "Last Home")
        .Button(IDC_CLUSTER_POINT_AT, "Point At")
        .Button(IDC_CLUSTER_GUIDE_TO, "Guide To")
        .Button(IDC_CLUSTER_FIND_SMR, "Find SMR")
        .Button(IDC_CLUSTER_CURRENT_DATA, "Current Data")
        .Button(IDC_CLUSTER_RETURN, "Return")
        .Custom(int(IDC_CLUSTER_POINTS_GRID), "GXWND", WS_BORDER | WS_TABSTOP, CRect(7, 30, 323, 253));
});
} // namespace

DMCFMeasPts::DMCFMeasPts() : ClusterGridPanel(IDD)
{
    MapCommand(IDC_CLUSTER_CURRENT_DATA, &DMCFMeasPts::OnCurrentData);
    MapCommand(IDC_CLUSTER_RETURN, &DMCFMeasPts::OnReturn);
}

// The run's end is kept as an OIR and not as a row number, so the row is looked up each time; -1
// when the grid has no such row.
int DMCFMeasPts::RunEndRow() const
{
    return DMCF::FindGridRowByOIR(m_grid, m_runEndOIR);
}

// Adds the OIR to the keys the base class reads, so that the current row can be compared with the
// run's end.
void DMCFMeasPts::ReadRowKeys(ROWCOL row)
{
    ClusterGridPanel::ReadRowKeys(row);
    m_currentOIR = CellNumber(row, DMCF::kOIRColumn);
}

void DMCFMeasPts::OnGridLButtonUp(int, UINT flags)
{
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!m_grid.GetCurrentCell(row, col))
        return;
    // A shift or control click marks the end of a run and leaves the current row's keys alone as
    // its start. With OIR 3 current, a click on 7 sets up the run 3 to 7; a click on 3 or lower
    // starts none. A plain click picks a new current row and ends the run.
    if (flags == kShiftFlag || flags == kControlFlag) {
        m_runEndOIR = CellNumber(row, DMCF::kOIRColumn);
        if (m_currentOIR < m_runEndOIR)
            m_running = 1;
    } else {
        ReadRowKeys(row);
        m_running = 0;
    }
    SelectRow(false);
}

void DMCFMeasPts::OnTargetMeasured(const TargetRef& reference)
{
    const int index = TakeMeasurement(reference, m_currentGroup);
    if (index < 0)
        return;
    m_currentPoint = index;
    TMeas& group = *m_bar->GetClusterFile().m_Measurements[m_currentGroup];
    TPoint& point = *group.m_points[index];
    // A tie-in text of three or more characters marks a tie-in point. Such points serve to locate
    // the tracker and are not compared with a nominal here.
    const bool tieIn = point.m_TieIn.GetLength() >= 3;
    // A failed evaluation stops here: the row is not updated, the point does not count as measured
    // in this session, and the selection stays where it is.
    if (IsLocated() && !tieIn && !CompensateAndEvaluate(m_currentGroup, index))
        return;
    const int row = DMCF::FindGridRow(m_grid, m_currentGroup, index);
    if (row < 0 || ROWCOL(row) > m_grid.GetRowCount())
        return;
    ShowActuals(ROWCOL(row), point.m_ActualX, point.m_ActualY, point.m_ActualZ);
    if (!tieIn)
        ShowDeviation(ROWCOL(row), point.m_GDTMag);
    if (group.IsMagToleranceActive() && IsLocated())
        ColourDeviation(ROWCOL(row), point.m_GDTMag, group.m_ToleranceMag);
    // Set before the tie-in check below, which counts this point too.
    point.m_SessionMeasured = 1;

    if (tieIn) {
        bool all = true;
        for (INT_PTR i = 0; i < group.m_points.GetSize(); ++i)
            if (group.m_points[i]->m_TieIn.GetLength() >= 3 && !group.m_points[i]->m_SessionMeasured)
                all = false;
        // With three tie-in points, the third result locates the tracker; measuring one of them
        // again later locates it anew, since the flags stay set.
        if (all)
            LocateTracker();
    }
    // Compared before the selection advances, while m_currentOIR still belongs to the point just
    // measured. In a run from 3 to 5, the result for 5 clears m_running; the next row is then
    // selected but not measured.
    if (m_running && m_currentOIR == m_runEndOIR)
        m_running = 0;
    AdvanceToNextRow();
    if (m_running)
        OnADMMeasure();
}

void DMCFMeasPts::ShowParallelismResult(int group, bool advance)
{
    // The group's result is shown on the row of its first point, so that row must be in the grid.
    const int row = DMCF::FindGridRow(m_grid, group, 0);
    ClusterFile& cluster = m_bar->GetClusterFile();
    if (row < 0 || ROWCOL(row) > m_grid.GetRowCount() || group >= int(cluster.m_Measurements.GetSize()))
        return;
    TMeas& measurement = *cluster.m_Measurements[group];
    if (!measurement.AllPointsMeasured())
        return;
    double max = 0;
    double min = 0;
    double stddev = 0;
    double centre = 0;
    int count = 0;
    if (!measurement.ComputeParallelism(max, min, stddev, centre, count))
        return;
    CString summary;
    // The larger absolute value counts as the maximum deviation: max 0.0021 and min -0.0034 show
    // 0.0034.
    summary.Format("Samples  = %d\nMaxDev = %.4f\nStdDev = %.4f", count, std::max(std::fabs(max), std::fabs(min)),
                   stddev);
    m_grid.SetStyleRange(CGXRange(ROWCOL(row), 7), CGXStyle().SetValue(summary));
    ShowDeviation(ROWCOL(row), stddev);
    // The cell shows the standard deviation, but its colour is decided by m_parallelismRange
    // against the tolerance.
    if (measurement.IsMagToleranceActive())
        ColourDeviation(ROWCOL(row), measurement.m_parallelismRange, measurement.m_ToleranceMag);
    if (advance)
        AdvanceToNextRow();
}

// Gives the nominal of one adapter position at the current point, placed by the point's frame in
// the active collection. Here kind is the position's number counted from 1, not an adapter kind. A
// blank frame name sets the result to zero; the other early returns leave it as the caller passed
// it.
bool DMCFMeasPts::GetAdapterPointNominal(int kind, Vector& result)
{
    if (!m_bar->IsValidPoint(m_currentGroup, m_currentPoint))
        return false;
    const TMeas& group = *m_bar->GetClusterFile().m_Measurements[m_currentGroup];
    const CString frameName = group.GetPointFrameName(m_currentPoint);
    if (frameName.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Undefined frame for Adapter, contact administrator."));
        result = Vector();
        return false;
    }
    Collection* collection = m_bar->GetActiveCollection();
    BlobIndex frame;
    if (!collection || !collection->GetBlobs().FindByName(frameName, frame, RUNTIME_CLASS(Frame)))
        return false;
    const TAdapters* adapter = m_bar->GetClusterFile().FindAdapter(group.m_points[m_currentPoint]->m_Adapter);
    if (!adapter) {
        AfxMessageBox(BKWLang.Get("Unknown Adapter type, contact administrator."));
        return false;
    }
    if (!StringHelper::NameCompare(adapter->m_Type, "2POINT") && !StringHelper::NameCompare(adapter->m_Type, "3POINT")) {
        AfxMessageBox(BKWLang.Get("Adapter templating error, contact administrator."));
        return false;
    }
    return adapter->GetAdapterPoint(collection->GetBlobs().GetAt(frame)->GetTransform(), kind, result);
}

void DMCFMeasPts::OnInterfaceNext()
{
    m_bar->ClearWatchItems();
    if (!m_running)
        return;
    if (m_currentOIR >= m_runEndOIR)
        m_running = 0;
    AdvanceToNextRow();
    OnADMMeasure();
}

void DMCFMeasPts::OnCurrentData()
{
    // Cleared first, so pressing the button again does not pile up watches; this happens even when
    // the tracker is not located.
    m_bar->ClearWatchItems();
    if (!RequireLocated())
        return;
    if (m_bar->GetTracker())
        m_bar->GetDocument().AddInstrumentWatch(m_bar->m_tracker, -1);
    m_bar->GuideToCurrent();
}

void DMCFMeasPts::OnReturn()
{
    m_bar->ClearWatchItems();
    m_bar->ShowPanel(DMCF::kControlPanel);
}
