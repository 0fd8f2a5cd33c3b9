#include "olmarek/ui/TabMoveMenu.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"

void TabMoveMenu::OnRButtonDown(int tab, CPoint screen)
{
    const int count = m_container.PageGetCount();
    if (count <= 1 || tab < 0 || tab >= count)
        return;
    m_moving = tab;
    // The clicked tab is selected; the container's selection hooks hear nothing of it.
    m_container.PageSelectionSet(tab, false);

    CMenu targets;
    targets.CreatePopupMenu();
    for (int i = 0; i < count; ++i)
        targets.AppendMenu(MF_STRING | (i == tab ? MF_GRAYED : 0), kFirstMoveCommand + UINT(i),
                           m_container.PageTextGet(i));
    targets.AppendMenu(MF_STRING, kFirstMoveCommand + UINT(count), BKWLang.Get("( Move to End )"));
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(targets.Detach()), BKWLang.Get("Move Before"));
    const UINT chosen = UINT(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, screen.x, screen.y, &m_container));
    if (chosen >= kFirstMoveCommand && chosen <= kLastMoveCommand)
        OnMoveCommand(chosen);
}

void TabMoveMenu::OnMoveCommand(UINT id)
{
    if (m_moving < 0)
        return;
    const int target = int(id - kFirstMoveCommand);
    m_container.PageMove(m_moving, m_moving < target ? target - 1 : target);
    m_moving = -1;
}
