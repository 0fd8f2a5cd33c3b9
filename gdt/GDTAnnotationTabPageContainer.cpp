#include "gdt/GDTAnnotationTabPageContainer.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"

IMPLEMENT_DYNCREATE(GDTAnnotationTabPageContainer, CExtTabPageContainerFlatWnd)

void GDTAnnotationTabPageContainer::OnWindowPosChanging(WINDOWPOS* pos)
{
    if (m_firstShow) {
        pos->flags &= ~SWP_SHOWWINDOW;
        m_firstShow = false;
    }
    CExtTabPageContainerFlatWnd::OnWindowPosChanging(pos);
}

bool GDTAnnotationTabPageContainer::OnTabSelectionChange(int oldIndex, int newIndex, bool preSelection)
{
    const bool allowed = CExtTabPageContainerFlatWnd::OnTabSelectionChange(oldIndex, newIndex, preSelection);
    if (allowed && preSelection && oldIndex == newIndex)
        return false;
    return allowed;
}

void GDTAnnotationTabPageContainer::OnTabCloseButton(int)
{
    Invalidate();
}

void GDTAnnotationTabPageContainer::CManagedTabWnd::OnRButtonDown(int tab, CPoint screen)
{
    const int count = m_container.PageGetCount();
    if (count <= 1)
        return;
    if (tab < 0 || tab >= count)
        return;
    m_rightClicked = tab;
    m_container.PageSelectionSet(tab);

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
        OnMoveTab(chosen);
}

void GDTAnnotationTabPageContainer::CManagedTabWnd::OnMoveTab(UINT id)
{
    if (m_rightClicked < 0)
        return;
    const int target = int(id - kFirstMoveCommand);
    m_container.PageMove(m_rightClicked, m_rightClicked < target ? target - 1 : target);
    m_rightClicked = -1;
}
