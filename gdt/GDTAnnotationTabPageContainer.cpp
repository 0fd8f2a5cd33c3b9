/*
 * Adjusts how the base tab container reacts to being shown, to tab selection and to its close
 * button.
 */
#include "gdt/GDTAnnotationTabPageContainer.h"

IMPLEMENT_DYNCREATE(GDTAnnotationTabPageContainer, CExtTabPageContainerFlatWnd)

void GDTAnnotationTabPageContainer::OnWindowPosChanging(WINDOWPOS* pos)
{
    // Later position changes pass through unaltered, so the window can be shown then.
    if (m_firstShow) {
        pos->flags &= ~SWP_SHOWWINDOW;
        m_firstShow = false;
    }
    CExtTabPageContainerFlatWnd::OnWindowPosChanging(pos);
}

bool GDTAnnotationTabPageContainer::OnTabWndSelectionChange(int oldIndex, int newIndex, bool preSelection)
{
    const bool allowed = CExtTabPageContainerFlatWnd::OnTabWndSelectionChange(oldIndex, newIndex, preSelection);
    // The base class is asked first, so its own refusal stands.
    if (allowed && preSelection && oldIndex == newIndex)
        return false;
    return allowed;
}

void GDTAnnotationTabPageContainer::OnTabCloseButton(int)
{
    Invalidate();
}
