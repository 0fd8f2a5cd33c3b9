#pragma once
// The tab container of the report bar. A page that comes forward refills when it is stale; the
// close button closes the selected page through the main frame; a right click on a tab offers to
// move that tab before another one or to the end.
#include "olmarek/ui/TabMoveMenu.h"
#include "platform/ui/docking/CExtTabPageContainerFlatWnd.h"

class QuickReportTabPageContainer : public CExtTabPageContainerFlatWnd {
    DECLARE_DYNAMIC(QuickReportTabPageContainer)
public:
    using CManagedTabWnd = TabMoveMenu;

    QuickReportTabPageContainer() : m_tabs(*this) {}
    CManagedTabWnd& GetTabWnd() { return m_tabs; }

protected:
    bool OnTabWndSelectionChange(int oldIndex, int newIndex, bool preSelection) override;
    void OnTabCloseButton(int index) override;
    void OnTabRightClick(int index, CPoint screen) override { m_tabs.OnRButtonDown(index, screen); }

private:
    CManagedTabWnd m_tabs;
};
