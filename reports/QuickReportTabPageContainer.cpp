/*
 * Handles a tab switch in two passes: the one before it posts a refill to a stale grid, the one
 * after it shows the page's window without activating it.
 */
#include "reports/QuickReportTabPageContainer.h"

#include "app/CMainFrame.h"
#include "reports/DQuickReportGrid.h"

IMPLEMENT_DYNAMIC(QuickReportTabPageContainer, CExtTabPageContainerFlatWnd)

bool QuickReportTabPageContainer::OnTabWndSelectionChange(int oldIndex, int newIndex, bool preSelection)
{
    if (preSelection) {
        // Choosing the tab that is already selected answers false before any refill is posted.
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
