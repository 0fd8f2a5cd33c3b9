#include "instruments/cluster/ClusterGridPanel.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/DMCF.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/core/CTime.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/CWinApp.h"

#include <cmath>
#include <cstdlib>

namespace
{
constexpr COLORREF kWithinTolerance = RGB(255, 255, 255);
constexpr COLORREF kBeyondFourTolerances = RGB(255, 128, 128);
constexpr COLORREF kBeyondTwoTolerances = RGB(255, 255, 0);

struct PointsGridColumn {
    const char* header;
    int width; // 0: the grid's default
    bool shown;
};
constexpr PointsGridColumn kPointsGridColumns[ClusterGridPanel::kColumns + 1] = {
    {"Measurement ID", 245, true}, {"Adapter", 110, true}, {"Component", 70, false}, {"Frame", 70, false},
    {"STA", 70, false},           {"BL", 70, false},       {"WL", 70, false},         {"Actuals", 100, true},
    {"Deviation", 40, true},      {"", 0, true},           {"MGINDEX", 0, false},     {"PINDEX", 0, false},
    {"SEQUENCE", 0, false},       {"GRIDINDEX", 0, false}, {"", 0, false},            {"", 0, false},
};

CGXStyle CentredCell()
{
    return CGXStyle().SetHorizontalAlignment(CGXStyle::AlignCenter).SetVerticalAlignment(CGXStyle::AlignVCenter);
}
} // namespace

void ClusterPointsGrid::OnLButtonUp(UINT flags, CPoint point)
{
    CGXGridWnd::OnLButtonUp(flags, point);
    if (m_panel)
        m_panel->OnGridLButtonUp(0, flags);
}

void ClusterPointsGrid::SetCurrentCell(ROWCOL row, ROWCOL col)
{
    ClearSelection();
    SelectRange(CGXRange(row, col));
    OnCellsChanged();
}

bool ClusterPointsGrid::GetCurrentCell(ROWCOL& row, ROWCOL& col) const
{
    if (GetSelection().empty())
        return false;
    row = GetSelection().front().top;
    col = GetSelection().front().left;
    return true;
}

ClusterGridPanel::ClusterGridPanel(UINT templateId) : GridDialog(templateId)
{
    m_grid.m_panel = this;
    MapCommand(IDC_CLUSTER_MEASURE, &ClusterGridPanel::OnMeasure);
    MapCommand(IDC_CLUSTER_ADM_MEASURE, &ClusterGridPanel::OnADMMeasure);
    MapCommand(IDC_CLUSTER_LAST_HOME, &ClusterGridPanel::OnLastHome);
    MapCommand(IDC_CLUSTER_POINT_AT, &ClusterGridPanel::OnPointAt);
    MapCommand(IDC_CLUSTER_GUIDE_TO, &ClusterGridPanel::OnGuideTo);
    MapCommand(IDC_CLUSTER_FIND_SMR, &ClusterGridPanel::OnFindSMR);
}

BOOL ClusterGridPanel::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_grid.SubclassDlgItem(IDC_CLUSTER_POINTS_GRID, this);
    m_grid.StandardStyle().SetControl(CGXStyle::ControlStatic).SetReadOnly(true);
    m_grid.SetRowCount(3);
    m_grid.SetColCount(3);
    return TRUE;
}

void ClusterGridPanel::SetupGrid()
{
    m_grid.SetColCount(kColumns);
    for (ROWCOL col = 0; col <= kColumns; ++col) {
        const PointsGridColumn& column = kPointsGridColumns[col];
        m_grid.SetValueRange(CGXRange(0, col), BKWLang.Get(column.header));
        m_grid.SetColWidth(col, !column.shown ? 0 : column.width ? column.width : CGXGridCore::kDefaultColWidth);
    }
    m_grid.SetCoveredCellsRowCol(0, 8, 0, 9);
}

int ClusterGridPanel::CellNumber(ROWCOL row, ROWCOL col) const
{
    return std::atoi(m_grid.GetValueRowCol(row, col));
}

bool ClusterGridPanel::IsLocated() const
{
    return m_bar->m_located != 0;
}

bool ClusterGridPanel::RequireLocated()
{
    if (IsLocated())
        return true;
    AfxMessageBox(BKWLang.Get("Tracker not located yet"));
    return false;
}

void ClusterGridPanel::FillRowHead(ROWCOL row, int group, int point, const CString& name)
{
    const ClusterFile& cluster = m_bar->GetClusterFile();
    const TMeas& measurement = *cluster.m_Measurements[group];
    const TPoint& target = *measurement.m_points[point];
    m_grid.SetValueRange(CGXRange(row, 0), name);
    m_grid.SetValueRange(CGXRange(row, DMCF::kGroupColumn), long(group));
    m_grid.SetValueRange(CGXRange(row, DMCF::kPointColumn), long(point));
    m_grid.SetValueRange(CGXRange(row, DMCF::kOIRColumn), long(target.m_OIR));
    m_grid.SetValueRange(CGXRange(row, DMCF::kRowColumn), long(row));
    const TAdapters* adapter = cluster.FindAdapter(target.m_Adapter);
    CString adapterText = "\n none \n";
    if (adapter)
        adapterText.Format("Type = %s\nName = %s\n", adapter->m_Type.GetString(), target.m_Adapter.GetString());
    m_grid.SetStyleRange(CGXRange(row, 1), CentredCell().SetValue(adapterText));
    m_grid.SetStyleRange(CGXRange(row, 2), CentredCell().SetValue(measurement.GetPointComponentID(point)));
    m_grid.SetStyleRange(CGXRange(row, 3), CentredCell().SetValue(measurement.GetPointFrameName(point)));
    ShowCheckIcon(row, measurement);
}

void ClusterGridPanel::ShowCheckIcon(ROWCOL row, const TMeas& measurement)
{
    const int icon = measurement.GetToleranceIconID();
    CString iconValue;
    if (icon >= 0)
        iconValue.Format("#ICO(%d)", icon);
    m_grid.SetStyleRange(CGXRange(row, 8),
                         CentredCell().SetValue(iconValue).SetBorders(CGXStyle::BorderRight, CGXPen{PS_NULL, 0, 0}));
    m_grid.SetStyleRange(CGXRange(row, 9), CGXStyle().SetBorders(CGXStyle::BorderLeft, CGXPen{PS_NULL, 0, 0}));
}

bool ClusterGridPanel::SelectCurrentRow(bool first)
{
    if (m_running)
        return true;
    ROWCOL row = 1;
    ROWCOL col = 0;
    if (!first && !m_grid.GetCurrentCell(row, col))
        return false;
    const int group = CellNumber(row, DMCF::kGroupColumn);
    const int point = CellNumber(row, DMCF::kPointColumn);
    if (row < 1 || row > m_grid.GetRowCount() || !m_bar->IsValidPoint(group, point))
        return false;
    m_currentGroup = group;
    m_currentPoint = point;
    return true;
}

void ClusterGridPanel::ColourRowHeaders(bool first)
{
    const ROWCOL rows = m_grid.GetRowCount();
    auto colour = [&](ROWCOL row, COLORREF c) { m_grid.SetStyleRange(CGXRange(row, 0), CGXStyle().SetInterior(c)); };
    if (m_running) {
        // Rows compare unsigned: a row that is not found marks nothing.
        const auto current = ROWCOL(DMCF::FindGridRow(m_grid, m_currentGroup, m_currentPoint));
        const auto end = ROWCOL(RunEndRow());
        for (ROWCOL row = 0; row <= rows; ++row)
            colour(row, row == current ? kCurrentRow : row > current && row <= end ? kRunRow : kOtherRow);
        return;
    }
    ROWCOL selected = 1;
    ROWCOL col = 0;
    if (!first && !m_grid.GetCurrentCell(selected, col))
        return;
    for (ROWCOL row = 0; row <= rows; ++row)
        colour(row, row == selected ? kCurrentRow : kOtherRow);
}

void ClusterGridPanel::SelectRow(bool first)
{
    if (!SelectCurrentRow(first))
        return;
    ColourRowHeaders(first);
    m_bar->SendGroupTarget(m_currentGroup, m_currentPoint);
    m_bar->ClearWatchItems();
}

void ClusterGridPanel::ReadRowKeys(ROWCOL row)
{
    m_currentPoint = CellNumber(row, DMCF::kPointColumn);
    m_currentGroup = CellNumber(row, DMCF::kGroupColumn);
}

void ClusterGridPanel::AdvanceToNextRow()
{
    const int found = DMCF::FindGridRow(m_grid, m_currentGroup, m_currentPoint);
    if (found < 0)
        return;
    const ROWCOL row = ROWCOL(found) + 1 <= m_grid.GetRowCount() ? ROWCOL(found) + 1 : ROWCOL(found);
    ReadRowKeys(row);
    m_grid.SetCurrentCell(row, 4);
    SelectRow(false);
}

void ClusterGridPanel::ShowActuals(ROWCOL row, double x, double y, double z, const char* format)
{
    const double values[3] = {x, y, z};
    for (ROWCOL col = 4; col <= 6; ++col) {
        CString text;
        text.Format("%.4f", values[col - 4]);
        m_grid.SetStyleRange(CGXRange(row, col), CGXStyle().SetValue(text).SetHorizontalAlignment(CGXStyle::AlignRight));
    }
    CString actuals;
    actuals.Format(format, x, y, z);
    m_grid.SetStyleRange(CGXRange(row, 7), CGXStyle().SetValue(actuals).SetHorizontalAlignment(CGXStyle::AlignLeft));
}

void ClusterGridPanel::ShowDeviation(ROWCOL row, double magnitude)
{
    CString text;
    text.Format("%.4f", magnitude);
    ShowDeviationText(row, text);
}

void ClusterGridPanel::ShowDeviationText(ROWCOL row, const CString& text)
{
    m_grid.SetStyleRange(CGXRange(row, 9), CGXStyle()
                                               .SetValue(text)
                                               .SetHorizontalAlignment(CGXStyle::AlignRight)
                                               .SetVerticalAlignment(CGXStyle::AlignVCenter));
}

void ClusterGridPanel::ColourDeviation(ROWCOL row, double magnitude, double tolerance)
{
    const double size = std::fabs(magnitude);
    const COLORREF colour = size > 4 * tolerance ? kBeyondFourTolerances : size > 2 * tolerance ? kBeyondTwoTolerances : kWithinTolerance;
    for (ROWCOL col : {ROWCOL(1), ROWCOL(7), ROWCOL(9)})
        m_grid.SetStyleRange(CGXRange(row, col), CGXStyle().SetInterior(colour));
}

int ClusterGridPanel::TakeMeasurement(const TargetRef& reference, int group)
{
    CollectionArray& database = m_bar->GetDocument().GetDatabase();
    ClusterFile& cluster = m_bar->GetClusterFile();
    if (!database.IsValidTargetRef(reference) || group < 0 || group >= int(cluster.m_Measurements.GetSize()))
        return -1;
    TMeas& measurement = *cluster.m_Measurements[group];
    const Container* jobGroup = database.GetTargetGroup(reference);
    if (!jobGroup || !StringHelper::NameCompare(jobGroup->GetName(), measurement.m_MeasurementID))
        return -1;
    const Target& measured = *database.GetTarget(reference);
    const int index = m_bar->FindPointByName(group, measured.GetName());
    if (index < 0)
        return -1;
    TPoint& point = *measurement.m_points[index];
    point.m_measuredPosition = *measured.GetPosition();
    point.m_ActualX = point.m_measuredPosition.x;
    point.m_ActualY = point.m_measuredPosition.y;
    point.m_ActualZ = point.m_measuredPosition.z;
    point.m_TargetOffset = measured.GetOffset1();
    point.m_IsMeasured = 1;
    point.m_TimeStamp = CTime::GetCurrentTime();
    return index;
}

bool ClusterGridPanel::CompensateAndEvaluate(int group, int point)
{
    const TMeas& measurement = *m_bar->GetClusterFile().m_Measurements[group];
    if (!m_bar->CompensateTemperature(m_bar->m_startTemperature, m_bar->m_expansionCoefficient, group, point)) {
        CString message;
        message.Format(BKWLang.Get("Error compensating for temperature, See Administrator(%s::%s)"),
                       measurement.m_MeasurementID.GetString(), measurement.m_points[point]->m_Description.GetString());
        AfxMessageBox(message);
        return false;
    }
    CString error;
    if (!m_bar->EvaluatePoint(group, point, error)) {
        AfxMessageBox(error);
        return false;
    }
    return true;
}

void ClusterGridPanel::OnMeasure()
{
    m_bar->ClearWatchItems();
    // The current indices go on also when the row cannot be read.
    SelectCurrentRow(false);
    m_bar->MeasurePoint(m_currentGroup, m_currentPoint, false);
}

void ClusterGridPanel::OnADMMeasure()
{
    m_bar->ClearWatchItems();
    if (!RequireLocated())
        return;
    SelectCurrentRow(false);
    m_bar->MeasurePoint(m_currentGroup, m_currentPoint, true);
}

void ClusterGridPanel::OnLastHome()
{
    m_bar->ClearWatchItems();
    m_bar->GoLastHome();
}

void ClusterGridPanel::OnPointAt()
{
    m_bar->ClearWatchItems();
    if (RequireLocated())
        m_bar->PointAtNominal(m_currentGroup, m_currentPoint);
}

void ClusterGridPanel::OnGuideTo()
{
    m_bar->ClearWatchItems();
    if (!RequireLocated() || !m_bar->IsValidPoint(m_currentGroup, m_currentPoint))
        return;
    const TMeas& group = *m_bar->GetClusterFile().m_Measurements[m_currentGroup];
    const TPoint& point = *group.m_points[m_currentPoint];
    CTDoc& document = m_bar->GetDocument();
    Collection* collection = m_bar->GetActiveCollection();
    TargetRef nominal;
    document.AddTargetByName(nominal, collection ? collection->GetName() : CString(), group.m_MeasurementID + "Nom",
                             point.GetDisplayName(), Vector(point.m_NominalX, point.m_NominalY, point.m_NominalZ));
    if (m_bar->GetTracker())
        document.AddGuidePointWatch(m_bar->m_tracker, nominal, group.m_DriveTolerance);
    m_bar->GuideToCurrent();
}

void ClusterGridPanel::OnFindSMR()
{
    m_bar->ClearWatchItems();
    m_bar->FindReflector();
}
