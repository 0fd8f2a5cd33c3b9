#pragma once
// "Define Report Table": a report table's caption, its cells (text, a reference to an earlier step's
// argument or a picture file, edited by right click) and optionally its column widths in percent.
// The caller assigns m_table before DoModal and takes it back after OK.
#include "controls/grid/CGridControl.h"
#include "controls/grid/GridDialog.h"
#include "plans/values/MPReportTableData.h"
#include "res/resource.h"

// The dialog's resource, control, menu and command ids.
inline constexpr UINT IDD_MP_REPORT_TABLE = 544;
inline constexpr UINT IDC_REPORT_TABLE_CAPTION = 4099;
inline constexpr UINT IDC_REPORT_TABLE_USE_RATIOS = 4109;
inline constexpr UINT IDC_REPORT_TABLE_ROWS = 4943;
inline constexpr UINT IDC_REPORT_TABLE_ROWS_SPIN = 4942;
inline constexpr UINT IDC_REPORT_TABLE_COLUMNS = 4216;
inline constexpr UINT IDC_REPORT_TABLE_COLUMNS_SPIN = 4215;
inline constexpr UINT IDC_REPORT_TABLE_GRID = 4945;
inline constexpr UINT IDR_MP_REPORT_TABLE_MENU = 845;
inline constexpr UINT ID_REPORT_TABLE_CLEAR = 32787;
inline constexpr UINT ID_REPORT_TABLE_ADD_TEXT = 32786;
inline constexpr UINT ID_REPORT_TABLE_ADD_REFERENCE = 32785;
inline constexpr UINT ID_REPORT_TABLE_ADD_GRAPHICS = 32784;

class MPWrapper;

class DMPReportTable : public GridDialog
{
public:
    static constexpr UINT IDD = IDD_MP_REPORT_TABLE;

    explicit DMPReportTable(MPWrapper* plan, CWnd* parent = nullptr);

    CGridControl& GetGrid() { return m_grid; }
    // Shows the table in the grid, with enough rows and columns for every defined cell.
    void RefreshGrid();

    MPReportTableData m_table;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void OnGridRButtonClicked(ROWCOL row, ROWCOL col, int x, int y) override;

private:
    void OnAddText();
    void OnAddReference();
    void OnAddGraphicsFile();
    void OnClear();
    void OnColumnsSpin(NMHDR* header, LRESULT* result);
    void OnRowsSpin(NMHDR* header, LRESULT* result);
    // The caption field into the table.
    void TakeCaption();
    // The entry of the right-clicked cell, appended when the cell had none; null on the header row
    // or column.
    MPTableEntry* ClickedEntry();

    CGridControl m_grid;
    int m_columnCount = 2;
    int m_rowCount = 1;
    MPWrapper* m_plan;
    ROWCOL m_clickedRow = 0;
    ROWCOL m_clickedColumn = 0;
    CString m_caption;
    CString m_columnText;
    CString m_rowText;
    BOOL m_useRatios = FALSE;
    bool m_placed = false;
};
