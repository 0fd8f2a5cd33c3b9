#pragma once
// The tab container of the GD&T annotation bar. It stays hidden until the bar first lays it out;
// clicking the selected tab changes nothing; the close button only repaints; a right click on a
// tab offers to move that tab before another one or to the end.
#include "platform/ui/docking/CExtTabPageContainerFlatWnd.h"

class GDTAnnotationTabPageContainer : public CExtTabPageContainerFlatWnd {
    DECLARE_DYNCREATE(GDTAnnotationTabPageContainer)
public:
    // The tab strip: its right-click menu and the moves it chooses.
    class CManagedTabWnd {
    public:
        static constexpr UINT kFirstMoveCommand = 3072;
        static constexpr UINT kLastMoveCommand = 3327;

        explicit CManagedTabWnd(GDTAnnotationTabPageContainer& container) : m_container(container) {}
        // With two tabs or more, the tab under the cursor is remembered and selected, and the
        // "Move Before" menu opens at the screen point.
        void OnRButtonDown(int tab, CPoint screen);
        // A command of the menu: the remembered tab goes before tab (id - first), or to the end.
        void OnMoveTab(UINT id);
        int GetRightClickedIndex() const { return m_rightClicked; }

    private:
        GDTAnnotationTabPageContainer& m_container;
        int m_rightClicked = -1;
    };

    GDTAnnotationTabPageContainer() : m_tabs(*this) {}
    CManagedTabWnd& GetTabWnd() { return m_tabs; }

protected:
    void OnWindowPosChanging(WINDOWPOS* pos) override;
    bool OnTabSelectionChange(int oldIndex, int newIndex, bool preSelection) override;
    void OnTabCloseButton(int index) override;
    void OnTabRightClick(int index, CPoint screen) override { m_tabs.OnRButtonDown(index, screen); }

private:
    CManagedTabWnd m_tabs;
    bool m_firstShow = true;
};
