#pragma once
// The tab page container with flat tabs.
#include "platform/ui/docking/CExtTabPageContainerWnd.h"

class CExtTabPageContainerFlatWnd : public CExtTabPageContainerWnd {
    DECLARE_DYNAMIC(CExtTabPageContainerFlatWnd)
};
