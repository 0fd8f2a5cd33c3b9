#pragma once
// "Vector Container Report": the vectors of one vector group, one row each, in the working frame:
// base point, end point, delta (or direction cosines) and signed magnitude, the magnitude cell in
// the colour of the group's colour scale and marked "+" or "-" beyond its limits. Rows sort by any
// column on a double click; the grid prints and exports to a workbook.
#include "controls/grid/CGridControl.h"
#include "reports/print/CGXPrintSupportDialog.h"
#include "res/resource.h"

class DVCDiag;
class VectorContainer;

class DVCReport : public CGXPrintSupportDialog
{
public:
    static constexpr UINT IDD = IDD_VECTOR_GROUP_REPORT;
    static constexpr ROWCOL kFirstVectorRow = 4;
    static constexpr ROWCOL kMarkColumn = 12;
    enum DisplayMode { deltaAndMagnitude = 0, cosinesAndMagnitude = 1 };

    explicit DVCReport(CWnd* parent = nullptr);

    // Empties the grid and fills it again, read-only.
    void Rebuild();
    // The heading rows, then one row for each reported vector.
    void Fill();
    CGridControl& GetGrid() { return m_grid; }

    // Column-group headings of base points, end points and vectors.
    CString m_beginLabel;
    CString m_endLabel;
    CString m_deltaLabel;
    int m_displayMode = deltaAndMagnitude;
    // The vector group's dialog that opened the report; the group is read through it.
    DVCDiag* m_pOwner = nullptr;
    VectorContainer* GetVectorGroup() const;

    void OnPrint(CPrintDC* dc, CPrintInfo* info) override;
    void OnPrepareDC(CPrintDC* dc, CPrintInfo* info) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CPrintDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CPrintDC* dc, CPrintInfo* info) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    void OnPrintGrid();
    void OnExcel();

    CGridControl m_grid;
    bool m_placed = false;
};
