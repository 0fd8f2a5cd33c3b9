#pragma once
// The cluster bar's points panel: a grid of the points to measure (the bar fills it), the current group
// and point, the tracker commands for them, and the measurements the tracker reports for the current
// group: each is taken into its cluster point, compensated and evaluated, and shown in its row. Once
// every tie-in point is measured it locates the tracker on the part. A Shift- or Ctrl-click on a later
// row sets the end of an automatic run that measures the rows up to it one after another.
#include "platform/grid/CGXGridWnd.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMCF;
class TargetRef;
class DMCFMeasPts;

// The points grid; reports the operator's left clicks to its panel.
class ClusterPointsGrid : public CGXGridWnd
{
public:
    void OnLButtonUp(UINT flags, CPoint point) override;
    void SetCurrentCell(ROWCOL row, ROWCOL col);
    // False when no cell is current.
    bool GetCurrentCell(ROWCOL& row, ROWCOL& col) const;

    DMCFMeasPts* m_panel = nullptr;
};

class DMCFMeasPts : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CLUSTER_POINTS;
    static constexpr ROWCOL kColumns = 15;
    static constexpr COLORREF kCurrentRow = RGB(0, 180, 180);
    static constexpr COLORREF kRunRow = RGB(0, 230, 230);
    static constexpr COLORREF kOtherRow = RGB(196, 196, 196);

    DMCFMeasPts();

    // The columns, headers, widths and hidden columns of the grid.
    void SetupGrid();
    // Takes the current group and point from row 1 (first) or the grid's current row; false, keeping
    // them, when the row does not name a point of the cluster file.
    bool SelectCurrentRow(bool first);
    void ColourRowHeaders(bool first);
    // SelectCurrentRow, then the row headers coloured and the names sent to the tracker.
    void SelectRow(bool first);
    void OnGridLButtonUp(UINT flags);
    void AdvanceToNextRow();
    // A measurement of the tracker; only points of the current group count.
    void OnTargetMeasured(const TargetRef& point);
    // The interface program asks for the next point of a run.
    void OnInterfaceNext();
    // Fits the tracker's pose onto the tie-in points' nominals, weighted by their tie-in axes; on the
    // operator's acceptance moves the tracker and what follows it and evaluates the tie-in points.
    void LocateTracker();

    // Colours the row's adapter, actuals and deviation cells by the magnitude against the tolerance.
    void ColourDeviation(ROWCOL row, double magnitude, double tolerance);
    // Columns 4 to 7 of the row: the actual position and its station, butt and water line text.
    void ShowActuals(ROWCOL row, double x, double y, double z);
    void ShowDeviation(ROWCOL row, const CString& text);

    ClusterPointsGrid& GetGrid() { return m_grid; }

    DMCF* m_bar = nullptr;
    int m_shown = 0;
    int m_currentGroup = 0;
    int m_currentPoint = 0;
    int m_currentOIR = 0;
    int m_runEndOIR = 0;
    int m_running = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    bool IsLocated() const;
    // False, after telling the operator, when the tracker is not located yet.
    bool RequireLocated();
    int CellNumber(ROWCOL row, ROWCOL col) const;

    void OnMeasure();
    void OnADMMeasure();
    void OnLastHome();
    void OnPointAt();
    void OnGuideTo();
    void OnFindSMR();
    void OnCurrentData();
    void OnReturn();

    ClusterPointsGrid m_grid;
};
