#pragma once
// A window that scrolls the one child window it holds when the child is larger than itself.
#include "platform/ui/CWnd.h"

class CExtScrollContainerWnd : public CWnd {
    DECLARE_DYNAMIC(CExtScrollContainerWnd)
public:
    BOOL Create(CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE);
    // The scrolled window: the first child.
    CWnd* GetScrolledWindow() const;
};
