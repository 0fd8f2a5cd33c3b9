#pragma once
// The tab container of the MP bar.
#include "platform/ui/docking/CExtTabPageContainerFlatWnd.h"

class MPTabPageContainer : public CExtTabPageContainerFlatWnd {
    DECLARE_DYNCREATE(MPTabPageContainer)
protected:
    // A click on the tab that is already selected is refused before it re-selects the page.
    bool OnTabWndSelectionChange(int oldIndex, int newIndex, bool preSelection) override;
    // Only the default window procedure: the pages are not fitted when the container is resized.
    void OnWindowPosChanged(WINDOWPOS* pos) override;
};
