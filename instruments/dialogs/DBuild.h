#pragma once
// "Auto Measurement Mode": the modeless grid window of the build points mode. It lists the points of the
// build group in measuring order (rows can be dragged) with nominal, actual and deviation, keeps each
// row's state in hidden columns, and starts single points, anchor runs, passes and multi-pass runs that
// the document's BuildWrapper drives. It deletes itself when its window is gone.
#include "olmarek/Vector.h"
#include "platform/grid/CGXRange.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <memory>

class BuildPointGrid;
class BuildWrapper;

class DBuild : public CDialog
{
public:
    static constexpr UINT IDD = IDD_BUILD;

    // Grid columns.
    enum Column : ROWCOL {
        kColName = 1,
        kColStatus = 2,
        kColNominal = 3,
        kColActual = 6,
        kColDelta = 9,
        kColMagnitude = 12,
        kColIndex = 20,
        kColState = 21,
        kColError = 22,
        kColCurrent = 23,
        kColMeasured = 25,
        kColCount = 31,
    };
    // Row states.
    enum Status { kNormal = 0, kAnchor = 1, kIgnored = 2, kMeasured = 3 };

    explicit DBuild(BuildWrapper& wrapper);
    ~DBuild() override;

    // Row operations of the wrapper and the grid; rows are 1 .. row count.
    // The row marked current, -1 when none.
    int GetCurrentRow() const;
    // Makes the row the only current one and moves the grid's current cell to it.
    void SetCurrentRow(int row, bool repaint);
    // The first later row neither ignored nor measured. At the grid's end: 0 when the walk began above
    // row 1, else -1 outside a multi-pass run; a multi-pass run waits the pass delay, starts the next
    // pass and searches again from row 1 (-1 when none).
    int NextRowInPass(int from);
    // The same among the anchor rows not yet measured.
    int NextAnchorRow(int from);
    // The nominal point index the row holds; -1 for a row outside the grid.
    int TargetIndexOfRow(int row) const;
    // The row that holds the nominal point index; -1 when none.
    int RowOfTargetIndex(int index) const;
    int GetStatus(int row) const { return CellInt(row, kColState); }
    void SetStatus(int row, int state, bool repaint);
    int GetError(int row) const { return CellInt(row, kColError); }
    void SetError(int row, int error, bool refresh);
    int GetMeasured(int row) const { return CellInt(row, kColMeasured); }
    void SetMeasured(int row, int measured);
    // The measured point (working frame) into the row of the nominal point index: actuals, deviations,
    // tolerance test and state; false when no row holds the index.
    bool OnPointMeasured(int index, double x, double y, double z);
    // Empties the actuals and deviations of every row and clears the measured and error flags; true.
    bool ClearPass();
    void NewPass(bool refresh);
    // With auto-continue set, waits the delay between measurements.
    void DelayBeforeNextMeasurement();
    // Disables the run buttons (not "Stop") and makes the grid read-only while running, or the reverse.
    void EnableRunButtons(bool running);
    // Colours every row by its state and refreshes the current-row marks.
    void RefreshRowLooks();
    void ShowRowMenu(UINT flags, CPoint point);
    // Empties the actual and deviation cells of the row.
    void ClearRowValues(int row);
    // A numeric cell rounded to the job's decimals; false outside the grid.
    bool SetCellNumber(int row, ROWCOL col, double value);

    // Posts the pending plan result and lets the wrapper go.
    BOOL DestroyWindow() override;

    BuildPointGrid& GetGrid() { return *m_grid; }
    bool IsMarkFailedTargets() const { return m_bMarkFailedTargets != 0; }
    bool IsHaltOnFailedTarget() const { return m_bHaltOnFailedTarget != 0; }
    bool IsMultiPass() const { return m_bMultiPass != 0; }

    CString m_strDataGroup = "AutoPts";
    double m_dTolerance = 0.0;
    int m_bAutoIncrementGroup = 1;
    int m_bHaltOnFailedTarget = 0;
    int m_bHaltOnToleranceError = 0;
    int m_bMarkFailedTargets = 1;
    int m_bMeasureManually = 0;
    double m_dMeasurementDelay = 0.0;
    double m_dPassDelay = 10.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override { Apply(); }
    void OnCancel() override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    // The window is never made smaller than at start.
    LRESULT OnGetMinMaxInfo(WPARAM, LPARAM info);

private:
    void InitGrid();
    void FillGrid();
    int CellInt(int row, ROWCOL col) const;
    void SetCellText(int row, ROWCOL col, const CString& text);
    bool Apply();
    // Starts a run at the row that the search finds from the current row on.
    // The first row by next (a new pass when none is left), made current; then the multi-pass flag
    // (unless kMultiPassUnchanged) and the run.
    static constexpr int kMultiPassUnchanged = -1;
    void StartRun(int (DBuild::*next)(int), bool anchorsOnly, int multiPass);
    void MeasureCurrentRow();

    void OnMeasureAnchors();
    void OnLocateInstrument();
    void OnStop();
    void OnSinglePoint();
    void OnNextPass() { NewPass(true); }
    void OnEntirePass();
    void OnMultiPass();
    void OnAppendToReport();
    void OnExport();
    void OnWatchWindow();
    void OnToggleStatus(int status);
    void ExportFile(bool workbook);

    BuildWrapper& m_wrapper;
    std::unique_ptr<BuildPointGrid> m_grid;
    int m_bMultiPass = 0;
    double m_dAppliedTolerance = 0.0;
    // The grid's left and top position and its right and bottom distance to the client edge.
    CRect m_gridMargins;
    CSize m_minimumSize;
    BYTE m_bReady = 0;
};
