#pragma once
// "Inter-Point Distance": the matrix of the picked points' mutual distances, or of the differences of
// one of their working-frame coordinates; cell (row r, column c) holds point r - 1 minus point c - 1.
// The matrix can be printed and exported to a workbook, each with a title and the frame below it.
#include "controls/grid/CGridControl.h"
#include "reports/print/CGXPrintSupportDialog.h"
#include "res/resource.h"

class CTDoc;

class DInterPointDist : public CGXPrintSupportDialog
{
public:
    static constexpr UINT IDD = IDD_INTER_POINT_DIST;
    static constexpr COLORREF kStripe = 0x40FFFF;
    static constexpr COLORREF kDiagonal = 0x0000FF;

    explicit DInterPointDist(CWnd* parent = nullptr);

    // Builds the grid from the document's picked points; with the export rows, the title cell and
    // the component and frame line below the matrix.
    void Fill(bool exportRows);
    CGridControl& GetGrid() { return m_grid; }

    CString m_componentLabel;
    // Decimals of every value, 0 to 12.
    int m_precision = 4;
    // 0 magnitude, 1 X, 2 Y, 3 Z.
    int m_component = 0;
    CString m_frameText;
    CTDoc* m_pDoc = nullptr;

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

private:
    void OnComponent();
    void OnPrintGrid();
    void OnExcel();

    CGridControl m_grid;
};
