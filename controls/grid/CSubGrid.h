#pragma once
// The grid window of the automatic measurement window: a standard style, row and cell colours, the four
// status pictures of column 2, export of a block of cells, and the owner told of clicks unless busy.
#include "instruments/dialogs/BuildPointGrid.h"

class CSubGrid : public BuildPointGrid
{
public:
    void SetOwner(DBuild* owner) override { m_pOwner = owner; }
    void SetStandardStyle() override;
    void SetCellBackgroundColor(ROWCOL row, ROWCOL col, COLORREF color) override;
    void SetRowBackgroundColor(ROWCOL row, COLORREF color) override;
    void SetCellTextColor(ROWCOL row, ROWCOL col, COLORREF color) override;
    void SetRowPicturePlain(ROWCOL row) override;
    void SetRowPictureAnchor(ROWCOL row) override;
    void SetRowPictureIgnored(ROWCOL row) override;
    void SetRowPictureMeasured(ROWCOL row) override;
    BOOL IsBusy() const override { return m_bBusy; }
    void SetBusy(int busy) override { m_bBusy = busy; }
    bool ExportWorkbook(const CString& path, const CGXRange& range, CString* error = nullptr) override;
    bool ExportText(const CString& path, const CGXRange& range, CString* error = nullptr) override;

    // The kit's handling first (a left press makes the cell current), then the owner's report.
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;

private:
    void SetRowPicture(ROWCOL row, UINT bitmap);

    DBuild* m_pOwner = nullptr;
    BOOL m_bBusy = FALSE;
};
