#pragma once
// The tab container of the MP bar.
#include "platform/ui/docking/CExtTabPageContainerFlatWnd.h"

class MPTabPageContainer : public CExtTabPageContainerFlatWnd {
    DECLARE_DYNAMIC(MPTabPageContainer)
};
