#pragma once
// "Auto Measurement Mode": the modeless grid window of the build points mode. It lists the points of the
// build group in measuring order (rows can be dragged) with nominal, actual and deviation, keeps each
// row's state in hidden columns, and starts single points, anchor runs, passes and multi-pass runs that
// the document's BuildWrapper drives. It deletes itself when its window is gone.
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
    int GetCurrentRow() const;
    void SetCurrentRow(int row, bool refresh);
    // The next row of the pass after the row, -1 when none; a multi-pass run starts the next pass.
    int NextRowInPass(int from);
    int NextAnchorRow(int from);
    // The build group index the row stands for; -1 beyond the rows.
    int TargetIndexOfRow(int row) const;
    int RowOfTargetIndex(int index) const;
    int GetStatus(int row) const { return CellInt(row, kColState); }
    void SetStatus(int row, int status, bool refresh);
    int GetError(int row) const { return CellInt(row, kColError); }
    void SetError(int row, int error, bool refresh);
    int GetMeasured(int row) const { return CellInt(row, kColMeasured); }
    void SetMeasured(int row, int measured);
    // The actual (working frame) of the point into its row; false when no row has that index.
    bool OnPointMeasured(int index, double x, double y, double z);
    // Empties the actuals and deviations of every row and clears the measured and error flags.
    bool ClearPass();
    void NewPass(bool refresh);
    void DelayBeforeNextMeasurement();
    void EnableRunButtons(bool running);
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

private:
    void InitGrid();
    void FillGrid();
    int CellInt(int row, ROWCOL col) const;
    void SetCellText(int row, ROWCOL col, const CString& text);
    bool Apply();
    // Starts a run at the row that the search finds from the current row on.
    void StartRun(int (DBuild::*next)(int), bool anchorsOnly);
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
    BYTE m_bReady = 0;
};
