#include "reports/QuickReportTabPageContainer.h"

#include "app/CMainFrame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"
#include "reports/DQuickReportGrid.h"

IMPLEMENT_DYNAMIC(QuickReportTabPageContainer, CExtTabPageContainerFlatWnd)

bool QuickReportTabPageContainer::OnTabSelectionChange(int oldIndex, int newIndex, bool preSelection)
{
    if (preSelection) {
        if (oldIndex == newIndex)
            return false;
        auto* page = dynamic_cast<DQuickReportGrid*>(PageHwndGet(newIndex));
        if (page && page->NeedsRefresh())
            page->PostMessage(DQuickReportGrid::WM_REFILL);
        return true;
    }
    if (newIndex >= 0 && PageGetCount() > 0)
        if (CWnd* page = PageHwndGet(newIndex))
            page->ShowWindow(SW_SHOWNOACTIVATE);
    return true;
}

void QuickReportTabPageContainer::OnTabCloseButton(int index)
{
    if (CMainFrame* frame = GetMainFrame())
        frame->CloseReportBarPage(index);
    Invalidate();
}

void QuickReportTabPageContainer::CManagedTabWnd::OnRButtonDown(int tab, CPoint screen)
{
    const int count = m_container.PageGetCount();
    if (count <= 1 || tab < 0 || tab >= count)
        return;
    m_moving = tab;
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
        OnMoveCommand(chosen);
}

void QuickReportTabPageContainer::CManagedTabWnd::OnMoveCommand(UINT id)
{
    if (m_moving < 0)
        return;
    const int target = int(id - kFirstMoveCommand);
    m_container.PageMove(m_moving, m_moving < target ? target - 1 : target);
    m_moving = -1;
}
