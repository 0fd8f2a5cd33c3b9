#pragma once
// The tab strip of a docking bar's tab container: a right click on a tab offers, in a "Move Before"
// menu, to move that tab before another one or to the end.
#include "platform/ui/docking/CExtTabPageContainerFlatWnd.h"

class TabMoveMenu
{
public:
    static constexpr UINT kFirstMoveCommand = 3072;
    static constexpr UINT kLastMoveCommand = 3327;

    explicit TabMoveMenu(CExtTabPageContainerFlatWnd& container) : m_container(container) {}
    // With two tabs or more, the tab under the cursor becomes the moving tab and is selected without
    // telling the container's selection hooks, and the menu opens at the screen point.
    void OnRButtonDown(int tab, CPoint screen);
    // A command of the menu: the moving tab goes before tab (id - first), or to the end.
    void OnMoveCommand(UINT id);
    int GetMovingIndex() const { return m_moving; }

private:
    CExtTabPageContainerFlatWnd& m_container;
    int m_moving = -1;
};
