#pragma once
// Shows the wait cursor for the life of the object.
#include "platform/ui/UiHost.h"

class CWaitCursor {
public:
    CWaitCursor() { platform::UiHost::BeginWaitCursor(); }
    ~CWaitCursor() { platform::UiHost::EndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore() { platform::UiHost::RestoreWaitCursor(); }
};
