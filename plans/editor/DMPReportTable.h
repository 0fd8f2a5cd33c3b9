#pragma once
// "Define Report Table": a report table's caption, its cells (text, a reference to an earlier step's
// argument or a picture file, edited by right click) and optionally its column widths in percent.
// The caller assigns m_table before DoModal and takes it back after OK.
#include "controls/grid/CGridControl.h"
#include "platform/grid/GridDialog.h"
#include "plans/values/MPReportTableData.h"
#include "res/resource.h"

class MPWrapper;

class DMPReportTable : public GridDialog
{
public:
    static constexpr UINT IDD = IDD_MP_REPORT_TABLE;

    explicit DMPReportTable(MPWrapper* plan, CWnd* parent = nullptr);

    CGridControl& GetGrid() { return m_grid; }
    // Shows the table in the grid, with enough rows and columns for every defined cell.
    void RefreshGrid();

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

public:
    MPReportTableData m_table;

private:
    int m_columnCount = 2;
    int m_rowCount = 1;
    // The value-reference types a cell may refer to.
    CWordArray m_acceptedTypes;
    MPWrapper* m_plan;
    ROWCOL m_clickedRow = 0;
    ROWCOL m_clickedColumn = 0;
    CString m_caption;
    CString m_columnText;
    CString m_rowText;
    BOOL m_useRatios = FALSE;
    bool m_placed = false;
};
