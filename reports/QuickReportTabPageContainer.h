#pragma once
// The tab container of the report bar. A page that comes forward refills when it is stale; the
// close button closes the selected page through the main frame; a right click on a tab offers to
// move that tab before another one or to the end.
#include "platform/ui/docking/CExtTabPageContainerFlatWnd.h"

class QuickReportTabPageContainer : public CExtTabPageContainerFlatWnd {
    DECLARE_DYNAMIC(QuickReportTabPageContainer)
public:
    // The tab strip: its right-click menu and the moves it chooses.
    class CManagedTabWnd {
    public:
        static constexpr UINT kFirstMoveCommand = 3072;
        static constexpr UINT kLastMoveCommand = 3327;

        explicit CManagedTabWnd(QuickReportTabPageContainer& container) : m_container(container) {}
        // With two tabs or more, the tab under the cursor becomes the moving tab and is selected,
        // and the "Move Before" menu opens at the screen point.
        void OnRButtonDown(int tab, CPoint screen);
        // A command of the menu: the moving tab goes before tab (id - first), or to the end.
        void OnMoveCommand(UINT id);
        int GetMovingIndex() const { return m_moving; }

    private:
        QuickReportTabPageContainer& m_container;
        int m_moving = -1;
    };

    QuickReportTabPageContainer() : m_tabs(*this) {}
    CManagedTabWnd& GetTabWnd() { return m_tabs; }

protected:
    bool OnTabSelectionChange(int oldIndex, int newIndex, bool preSelection) override;
    void OnTabCloseButton(int index) override;
    void OnTabRightClick(int index, CPoint screen) override { m_tabs.OnRButtonDown(index, screen); }

private:
    CManagedTabWnd m_tabs;
};
