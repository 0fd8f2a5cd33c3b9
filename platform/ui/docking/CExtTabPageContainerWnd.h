#pragma once
// A tab page container: page windows (its children) with a title and an optional icon each, one of
// them selected and shown. Options say how the tabs look: bold selection, inclined tab items, the
// side the tabs sit at, a close button, a tab-list button, tab dragging and self-hiding scroll
// buttons.
#include "platform/ui/CWnd.h"

#include <vector>

class CExtTabPageContainerWnd : public CWnd {
    DECLARE_DYNAMIC(CExtTabPageContainerWnd)
public:
    enum Orientation { OrientTop = 0, OrientBottom = 1, OrientLeft = 2, OrientRight = 3 };

    CExtTabPageContainerWnd();
    ~CExtTabPageContainerWnd() override;

    BOOL Create(CWnd* parent, const RECT& rect = CRect(0, 0, 0, 0), UINT id = 0xE900,
                DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);

    // Appends (or inserts at position) a page; its window becomes a child of the container.
    bool PageInsert(CWnd* page, LPCTSTR title, UINT iconResourceId = 0, int position = -1, bool select = false);
    // Takes a page out; with destroy its window is destroyed too.
    bool PageRemove(int index, bool destroy = false);
    int PageGetCount() const { return int(m_pages.size()); }
    int PageFind(const CWnd* page) const;
    CWnd* PageHwndGet(int index) const;
    CString PageTextGet(int index) const;
    void PageTextSet(int index, LPCTSTR title);
    UINT PageIconGet(int index) const;
    int PageSelectionGet() const { return m_selected; }
    // Shows that page and hides the others; -1 selects none. The selection hooks are asked first
    // and told afterwards (unless notify is false); false when the hook refused.
    bool PageSelectionSet(int index, bool notify = true);
    // Moves a tab to another position; the selected page stays selected.
    bool PageMove(int from, int to);

    void SetSelectionBold(bool bold) { m_selectionBold = bold; }
    bool IsSelectionBold() const { return m_selectionBold; }
    void SetItemsInclined(bool inclined) { m_inclined = inclined; }
    bool AreItemsInclined() const { return m_inclined; }
    void OrientationSet(Orientation orientation);
    Orientation OrientationGet() const { return m_orientation; }
    void ShowBtnClose(bool show, bool enable) { m_closeShown = show, m_closeEnabled = enable; }
    bool IsBtnCloseShown() const { return m_closeShown; }
    bool IsBtnCloseEnabled() const { return m_closeEnabled; }
    void ShowBtnTabList(bool show, bool enable) { m_tabListShown = show, m_tabListEnabled = enable; }
    bool IsBtnTabListShown() const { return m_tabListShown; }
    void EnableTabDrag(bool enable) { m_tabDrag = enable; }
    bool IsTabDragEnabled() const { return m_tabDrag; }
    void AutoHideScrollButtons(bool autoHide) { m_autoHideScroll = autoHide; }

    // The operator picks a tab, or presses the close button of the selected one.
    bool SelectPageByOperator(int index);
    void CloseButtonByOperator();
    // The operator presses the right button over a tab (-1: over no tab) at the screen point.
    void RightClickTabByOperator(int index, CPoint screen);

protected:
    // The close button was pressed with that page selected; the base removes and destroys it.
    virtual void OnTabCloseButton(int index);
    // Asked before a selection change (preSelection true; false refuses it) and told after it.
    virtual bool OnTabWndSelectionChange(int /*oldIndex*/, int /*newIndex*/, bool /*preSelection*/) { return true; }
    // The right button went down over a tab (-1: over none).
    virtual void OnTabRightClick(int /*index*/, CPoint /*screen*/) {}
    // A resized container fits its pages to its client area.
    void OnWindowPosChanged(WINDOWPOS* pos) override;

private:
    struct Page {
        CWnd* wnd;
        CString title;
        UINT icon;
    };
    void Changed();

    std::vector<Page> m_pages;
    int m_selected = -1;
    bool m_selectionBold = false;
    bool m_inclined = true;
    Orientation m_orientation = OrientTop;
    bool m_closeShown = false;
    bool m_closeEnabled = false;
    bool m_tabListShown = false;
    bool m_tabListEnabled = false;
    bool m_tabDrag = false;
    bool m_autoHideScroll = false;
};
