#pragma once
// The tab container of the GD&T annotation bar. It stays hidden until the bar first lays it out;
// clicking the selected tab changes nothing; the close button only repaints; a right click on a
// tab offers to move that tab before another one or to the end.
#include "olmarek/ui/TabMoveMenu.h"
#include "platform/ui/docking/CExtTabPageContainerFlatWnd.h"

class GDTAnnotationTabPageContainer : public CExtTabPageContainerFlatWnd {
    DECLARE_DYNCREATE(GDTAnnotationTabPageContainer)
public:
    using CManagedTabWnd = TabMoveMenu;

    GDTAnnotationTabPageContainer() : m_tabs(*this) {}
    CManagedTabWnd& GetTabWnd() { return m_tabs; }

protected:
    void OnWindowPosChanging(WINDOWPOS* pos) override;
    bool OnTabWndSelectionChange(int oldIndex, int newIndex, bool preSelection) override;
    void OnTabCloseButton(int index) override;
    void OnTabRightClick(int index, CPoint screen) override { m_tabs.OnRButtonDown(index, screen); }

private:
    CManagedTabWnd m_tabs;
    bool m_firstShow = true;
};
