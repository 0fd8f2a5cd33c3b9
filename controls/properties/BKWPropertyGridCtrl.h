#pragma once
// The property grid window of the check, datum and filter editors: posts a message to its parent
// when an input is complete and, when asked, when the focused row changes (polled every 200 ms);
// offers row focus, scroll position, redraw and row-size services on its active grid.
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"

class CBKWPropertyValue;

class BKWPropertyGridCtrl : public CExtPropertyGridCtrl
{
    DECLARE_DYNAMIC(BKWPropertyGridCtrl)
public:
    static constexpr UINT_PTR FocusTimer = 101;

    BKWPropertyGridCtrl(BOOL notifyInputComplete, UINT inputCompleteMessage, BOOL trackFocus,
                        UINT focusChangedMessage);

    void OnPgcInputComplete(CExtPropertyGridWnd& grid, CExtPropertyItem* item) override;
    BOOL DestroyWindow() override;

    // The value of the focused row; null without a grid, without focus or on a category row.
    CBKWPropertyValue* GetSelectedValue() const;
    void FocusItem(const CExtPropertyItem* item);
    void FocusFirstRow();
    CPoint GetGridScrollPos() const;
    void SetGridScrollPos(int x, int y);
    void SetGridRedraw(BOOL on);
    // The size of the cell when it is on show, else the size seen last ((0, 0) before any).
    CSize GetCellSize(int column, int row);

protected:
    void PreSubclassWindow() override;
    void OnTimer(UINT_PTR id) override;

private:
    BOOL m_notifyInputComplete;
    UINT m_inputCompleteMessage;
    BOOL m_trackFocus;
    UINT m_focusChangedMessage;
    LONG m_lastFocusedRow = -1;
    CSize m_lastCellSize{0, 0};
};
