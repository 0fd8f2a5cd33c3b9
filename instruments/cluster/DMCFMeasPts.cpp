#include "instruments/cluster/DMCFMeasPts.h"

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/DMCF.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/core/CTime.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <cmath>
#include <cstdlib>

namespace
{
const platform::DialogRegistration pointsPanel(
    platform::DialogTemplate(DMCFMeasPts::IDD, "", CRect(0, 0, 330, 260))
        .WithStyle(WS_POPUP)
        .Button(IDC_CLUSTER_MEASURE, "Measure")
        .Button(IDC_CLUSTER_ADM_MEASURE, "ADM Measure")
        .Button(IDC_CLUSTER_LAST_HOME, "Last Home")
        .Button(IDC_CLUSTER_POINT_AT, "Point At")
        .Button(IDC_CLUSTER_GUIDE_TO, "Guide To")
        .Button(IDC_CLUSTER_FIND_SMR, "Find SMR")
        .Button(IDC_CLUSTER_CURRENT_DATA, "Current Data")
        .Button(IDC_CLUSTER_RETURN, "Return"));

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightRed = RGB(255, 128, 128);
constexpr COLORREF kYellow = RGB(255, 255, 0);

struct Column {
    const char* header;
    int width; // 0: the grid's default
    bool shown;
};
constexpr Column kGridColumns[DMCFMeasPts::kColumns + 1] = {
    {"Measurement ID", 245, true}, {"Adapter", 110, true}, {"Component", 70, false}, {"Frame", 70, false},
    {"STA", 70, false},           {"BL", 70, false},       {"WL", 70, false},         {"Actuals", 100, true},
    {"Deviation", 40, true},      {"", 0, true},           {"MGINDEX", 0, false},     {"PINDEX", 0, false},
    {"SEQUENCE", 0, false},       {"GRIDINDEX", 0, false}, {"", 0, false},            {"", 0, false},
};
} // namespace

void ClusterPointsGrid::OnLButtonUp(UINT flags, CPoint point)
{
    CGXGridWnd::OnLButtonUp(flags, point);
    if (m_panel)
        m_panel->OnGridLButtonUp(flags);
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

DMCFMeasPts::DMCFMeasPts() : CDialog(IDD)
{
    m_grid.m_panel = this;
    MapCommand(IDC_CLUSTER_MEASURE, &DMCFMeasPts::OnMeasure);
    MapCommand(IDC_CLUSTER_ADM_MEASURE, &DMCFMeasPts::OnADMMeasure);
    MapCommand(IDC_CLUSTER_LAST_HOME, &DMCFMeasPts::OnLastHome);
    MapCommand(IDC_CLUSTER_POINT_AT, &DMCFMeasPts::OnPointAt);
    MapCommand(IDC_CLUSTER_GUIDE_TO, &DMCFMeasPts::OnGuideTo);
    MapCommand(IDC_CLUSTER_FIND_SMR, &DMCFMeasPts::OnFindSMR);
    MapCommand(IDC_CLUSTER_CURRENT_DATA, &DMCFMeasPts::OnCurrentData);
    MapCommand(IDC_CLUSTER_RETURN, &DMCFMeasPts::OnReturn);
}

BOOL DMCFMeasPts::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(7, 30, 323, 253), this, IDC_CLUSTER_POINTS_GRID);
    m_grid.StandardStyle().SetControl(CGXStyle::ControlStatic).SetReadOnly(true);
    m_grid.SetRowCount(3);
    m_grid.SetColCount(3);
    return TRUE;
}

void DMCFMeasPts::SetupGrid()
{
    m_grid.SetColCount(kColumns);
    for (ROWCOL col = 0; col <= kColumns; ++col) {
        const Column& column = kGridColumns[col];
        m_grid.SetValueRange(CGXRange(0, col), BKWLang.Get(column.header));
        m_grid.SetColWidth(col, !column.shown ? 0 : column.width ? column.width : CGXGridCore::kDefaultColWidth);
    }
    m_grid.SetCoveredCellsRowCol(0, 8, 0, 9);
}

int DMCFMeasPts::CellNumber(ROWCOL row, ROWCOL col) const
{
    return std::atoi(m_grid.GetValueRowCol(row, col));
}

bool DMCFMeasPts::IsLocated() const
{
    return m_bar->m_located != 0;
}

bool DMCFMeasPts::RequireLocated()
{
    if (IsLocated())
        return true;
    AfxMessageBox(BKWLang.Get("Tracker not located yet"));
    return false;
}

bool DMCFMeasPts::SelectCurrentRow(bool first)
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

void DMCFMeasPts::ColourRowHeaders(bool first)
{
    const ROWCOL rows = m_grid.GetRowCount();
    auto colour = [&](ROWCOL row, COLORREF c) { m_grid.SetStyleRange(CGXRange(row, 0), CGXStyle().SetInterior(c)); };
    if (m_running) {
        // Rows compare unsigned: a row that is not found marks nothing.
        const auto current = ROWCOL(DMCF::FindGridRow(m_grid, m_currentGroup, m_currentPoint));
        const auto end = ROWCOL(DMCF::FindGridRowByOIR(m_grid, m_runEndOIR));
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

void DMCFMeasPts::SelectRow(bool first)
{
    if (!SelectCurrentRow(first))
        return;
    ColourRowHeaders(first);
    m_bar->SendGroupTarget(m_currentGroup, m_currentPoint);
    m_bar->ClearWatchItems();
}

void DMCFMeasPts::OnGridLButtonUp(UINT flags)
{
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!m_grid.GetCurrentCell(row, col))
        return;
    constexpr UINT kShift = 4;
    constexpr UINT kControl = 8;
    if (flags == kShift || flags == kControl) {
        m_runEndOIR = CellNumber(row, DMCF::kOIRColumn);
        if (m_currentOIR < m_runEndOIR)
            m_running = 1;
    } else {
        m_currentOIR = CellNumber(row, DMCF::kOIRColumn);
        m_currentPoint = CellNumber(row, DMCF::kPointColumn);
        m_currentGroup = CellNumber(row, DMCF::kGroupColumn);
        m_running = 0;
    }
    SelectRow(false);
}

void DMCFMeasPts::AdvanceToNextRow()
{
    const int found = DMCF::FindGridRow(m_grid, m_currentGroup, m_currentPoint);
    if (found < 0)
        return;
    const ROWCOL row = ROWCOL(found) + 1 <= m_grid.GetRowCount() ? ROWCOL(found) + 1 : ROWCOL(found);
    m_currentPoint = CellNumber(row, DMCF::kPointColumn);
    m_currentGroup = CellNumber(row, DMCF::kGroupColumn);
    m_currentOIR = CellNumber(row, DMCF::kOIRColumn);
    m_grid.SetCurrentCell(row, 4);
    SelectRow(false);
}

void DMCFMeasPts::ShowActuals(ROWCOL row, double x, double y, double z)
{
    const double values[3] = {x, y, z};
    for (ROWCOL col = 4; col <= 6; ++col) {
        CString text;
        text.Format("%.4f", values[col - 4]);
        m_grid.SetStyleRange(CGXRange(row, col), CGXStyle().SetValue(text).SetHorizontalAlignment(CGXStyle::AlignRight));
    }
    CString actuals;
    actuals.Format(" S  = %10.4f\n B  = %10.4f\nW  = %10.4f", x, y, z);
    m_grid.SetStyleRange(CGXRange(row, 7), CGXStyle().SetValue(actuals).SetHorizontalAlignment(CGXStyle::AlignLeft));
}

void DMCFMeasPts::ShowDeviation(ROWCOL row, const CString& text)
{
    m_grid.SetStyleRange(CGXRange(row, 9), CGXStyle()
                                               .SetValue(text)
                                               .SetHorizontalAlignment(CGXStyle::AlignRight)
                                               .SetVerticalAlignment(CGXStyle::AlignVCenter));
}

void DMCFMeasPts::ColourDeviation(ROWCOL row, double magnitude, double tolerance)
{
    const double size = std::fabs(magnitude);
    const COLORREF colour = size > 4 * tolerance ? kLightRed : size > 2 * tolerance ? kYellow : kWhite;
    for (ROWCOL col : {ROWCOL(1), ROWCOL(7), ROWCOL(9)})
        m_grid.SetStyleRange(CGXRange(row, col), CGXStyle().SetInterior(colour));
}

void DMCFMeasPts::OnTargetMeasured(const TargetRef& reference)
{
    CTDoc& document = m_bar->GetDocument();
    CollectionArray& database = document.GetDatabase();
    ClusterFile& cluster = m_bar->GetClusterFile();
    if (!database.IsValidTargetRef(reference) || m_currentGroup < 0 ||
        m_currentGroup >= int(cluster.m_Measurements.GetSize()))
        return;
    TMeas& group = *cluster.m_Measurements[m_currentGroup];
    const Container* jobGroup = database.GetTargetGroup(reference);
    if (!jobGroup || !StringHelper::NameCompare(jobGroup->GetName(), group.m_MeasurementID))
        return;
    const Target& measured = *database.GetTarget(reference);
    const int index = m_bar->FindPointByName(m_currentGroup, measured.GetName());
    if (index < 0)
        return;
    m_currentPoint = index;
    TPoint& point = *group.m_points[index];
    point.m_measuredPosition = *measured.GetPosition();
    point.m_ActualX = point.m_measuredPosition.x;
    point.m_ActualY = point.m_measuredPosition.y;
    point.m_ActualZ = point.m_measuredPosition.z;
    point.m_TargetOffset = measured.GetOffset1();
    point.m_IsMeasured = 1;
    point.m_TimeStamp = CTime::GetCurrentTime();

    const bool tieIn = point.m_TieIn.GetLength() >= 3;
    if (IsLocated() && !tieIn) {
        if (!m_bar->CompensateTemperature(m_bar->m_startTemperature, m_bar->m_expansionCoefficient, m_currentGroup,
                                          index)) {
            CString message;
            message.Format(BKWLang.Get("Error compensating for temperature, See Administrator(%s::%s)"),
                           group.m_MeasurementID.GetString(), point.m_Description.GetString());
            AfxMessageBox(message);
            return;
        }
        CString error;
        if (!m_bar->EvaluatePoint(m_currentGroup, index, error)) {
            AfxMessageBox(error);
            return;
        }
    }
    const int row = DMCF::FindGridRow(m_grid, m_currentGroup, index);
    if (row < 0 || ROWCOL(row) > m_grid.GetRowCount())
        return;
    ShowActuals(ROWCOL(row), point.m_ActualX, point.m_ActualY, point.m_ActualZ);
    if (!tieIn) {
        CString deviation;
        deviation.Format("%.4f", point.m_GDTMag);
        ShowDeviation(ROWCOL(row), deviation);
    }
    if (group.IsMagToleranceActive() && IsLocated())
        ColourDeviation(ROWCOL(row), point.m_GDTMag, group.m_ToleranceMag);
    point.m_tieInMeasured = 1;

    if (tieIn) {
        bool all = true;
        for (INT_PTR i = 0; i < group.m_points.GetSize(); ++i)
            if (group.m_points[i]->m_TieIn.GetLength() >= 3 && !group.m_points[i]->m_tieInMeasured)
                all = false;
        if (all)
            LocateTracker();
    }
    if (m_running && m_currentOIR == m_runEndOIR)
        m_running = 0;
    AdvanceToNextRow();
    if (m_running)
        OnADMMeasure();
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

void DMCFMeasPts::OnMeasure()
{
    m_bar->ClearWatchItems();
    SelectCurrentRow(false);
    m_bar->MeasurePoint(m_currentGroup, m_currentPoint, false);
}

void DMCFMeasPts::OnADMMeasure()
{
    m_bar->ClearWatchItems();
    if (!RequireLocated())
        return;
    SelectCurrentRow(false);
    m_bar->MeasurePoint(m_currentGroup, m_currentPoint, true);
}

void DMCFMeasPts::OnLastHome()
{
    m_bar->ClearWatchItems();
    m_bar->GoLastHome();
}

void DMCFMeasPts::OnPointAt()
{
    m_bar->ClearWatchItems();
    if (RequireLocated())
        m_bar->PointAtNominal(m_currentGroup, m_currentPoint);
}

void DMCFMeasPts::OnGuideTo()
{
    m_bar->ClearWatchItems();
    if (!RequireLocated() || !m_bar->IsValidPoint(m_currentGroup, m_currentPoint))
        return;
    const TMeas& group = *m_bar->GetClusterFile().m_Measurements[m_currentGroup];
    const TPoint& point = *group.m_points[m_currentPoint];
    CTDoc& document = m_bar->GetDocument();
    Collection* collection = m_bar->GetActiveCollection();
    const TargetRef nominal =
        document.AddTargetByName(collection ? collection->GetName() : CString(), group.m_MeasurementID + "Nom",
                                 point.GetDisplayName(), Vector(point.m_NominalX, point.m_NominalY, point.m_NominalZ));
    if (m_bar->GetTracker())
        document.AddPointWatch(m_bar->m_tracker, nominal, group.m_DriveTolerance, -1);
    m_bar->GuideToCurrent();
}

void DMCFMeasPts::OnFindSMR()
{
    m_bar->ClearWatchItems();
    m_bar->FindReflector();
}

void DMCFMeasPts::OnCurrentData()
{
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
