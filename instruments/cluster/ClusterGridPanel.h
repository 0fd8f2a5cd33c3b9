#pragma once
// What the cluster bar's two grid panels share: the measurement grid with its columns (one row per
// point, columns 10 to 13 the keys back to the cluster file), the current group and point taken from a
// row, the row headers coloured for the current row and a run, and the tracker commands for the current
// point. A measurement of a point of the current group is taken into its cluster point and, once the
// tracker is located, compensated and evaluated.
#include "platform/grid/CGXGridWnd.h"
#include "platform/grid/GridDialog.h"

class ClusterGridPanel;
class DMCF;
class TargetRef;
class TMeas;
class TPoint;

// The panels' grid on the template's grid window; reports the operator's left clicks to its panel.
class ClusterPointsGrid : public CGXGridWnd
{
public:
    void OnLButtonUp(UINT flags, CPoint point) override;
    void SetCurrentCell(ROWCOL row, ROWCOL col);
    // False when no cell is current.
    bool GetCurrentCell(ROWCOL& row, ROWCOL& col) const;

    GridDialog* m_panel = nullptr;
};

class ClusterGridPanel : public GridDialog
{
public:
    static constexpr ROWCOL kColumns = 15;
    static constexpr COLORREF kCurrentRow = RGB(0, 180, 180);
    static constexpr COLORREF kRunRow = RGB(0, 230, 230);
    static constexpr COLORREF kOtherRow = RGB(196, 196, 196);
    static constexpr UINT kShiftFlag = 4;
    static constexpr UINT kControlFlag = 8;

    explicit ClusterGridPanel(UINT templateId);

    // The columns, headers, widths and hidden columns of the grid.
    void SetupGrid();
    // Takes the current group and point from row 1 (first) or the grid's current row; true without a
    // change while a run is active; false, keeping them, when the row names no point of the cluster file.
    bool SelectCurrentRow(bool first);
    // SelectCurrentRow, then the row headers coloured and the names sent to the tracker.
    void SelectRow(bool first);
    // The row after the current point's (the same when it is the last) becomes current.
    void AdvanceToNextRow();

    // Columns 4 to 7 of the row: the actual position and its station, butt and water line text in the
    // format given (the measured row's by default).
    static constexpr const char* kMeasuredActuals = " S  = %10.4f\n B  = %10.4f\nW  = %10.4f";
    // The form of a row listed with a measured point (the bar's fill, the parallelism panel's list).
    static constexpr const char* kListedActuals = " S = %10.4f\n B = %10.4f\nW  = %10.4f";
    void ShowActuals(ROWCOL row, double x, double y, double z, const char* format = kMeasuredActuals);
    // Column 9: a deviation.
    void ShowDeviation(ROWCOL row, double magnitude);
    void ShowDeviationText(ROWCOL row, const CString& text);
    // Columns 1, 7 and 9 of the row coloured by the size of the deviation against the tolerance.
    void ColourDeviation(ROWCOL row, double magnitude, double tolerance);
    // The row's first cell, the rows' adapter, component, frame and check-kind cells, and the keys.
    void FillRowHead(ROWCOL row, int group, int point, const CString& name);
    // Column 8: the icon of the group's check kind, without a line between it and column 9.
    void ShowCheckIcon(ROWCOL row, const TMeas& measurement);

    ClusterPointsGrid& GetGrid() { return m_grid; }

    DMCF* m_bar = nullptr;
    int m_shown = 0;
    int m_currentGroup = 0;
    int m_currentPoint = 0;
    int m_running = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    bool IsLocated() const;
    // False, after telling the operator, when the tracker is not located yet.
    bool RequireLocated();
    int CellNumber(ROWCOL row, ROWCOL col) const;
    // The run's last row, -1 when not found.
    virtual int RunEndRow() const = 0;
    // Takes the keys of a row that became current by moving on.
    virtual void ReadRowKeys(ROWCOL row);
    void ColourRowHeaders(bool first);
    // The cluster point of the measured job point when it belongs to the group: its record takes the
    // measurement; -1 otherwise.
    int TakeMeasurement(const TargetRef& reference, int group);
    // Compensation at the starting temperature and evaluation, each failure shown; false then.
    bool CompensateAndEvaluate(int group, int point);

    void OnMeasure();
    void OnADMMeasure();
    void OnLastHome();
    void OnPointAt();
    void OnGuideTo();
    void OnFindSMR();

    ClusterPointsGrid m_grid;
};
