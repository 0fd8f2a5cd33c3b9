/*
 * Lets the base container decide on a tab change first, then refuses the pre-selection of the tab
 * already selected; position changes bypass the base container's handler.
 */
#include "plans/MPTabPageContainer.h"

IMPLEMENT_DYNCREATE(MPTabPageContainer, CExtTabPageContainerFlatWnd)

bool MPTabPageContainer::OnTabWndSelectionChange(int oldIndex, int newIndex, bool preSelection)
{
    const bool allowed = CExtTabPageContainerFlatWnd::OnTabWndSelectionChange(oldIndex, newIndex, preSelection);
    if (allowed && preSelection && oldIndex == newIndex)
        return false;
    return allowed;
}

void MPTabPageContainer::OnWindowPosChanged(WINDOWPOS* pos) { CWnd::OnWindowPosChanged(pos); }
