#pragma once
// A viewable window: its picture is the window as the desktop shows it (none when the window is not
// shown, or the host shows no pixels).
#include "olmarek/remote/RemoteViewable.h"

class CWnd;

class RemoteWndViewable : public RemoteViewable
{
public:
    std::unique_ptr<CImagePacker> GetImage() override;
    virtual void SetWindowHandle(CWnd* window) { m_window = window; }
    CWnd* GetWindowHandle() const { return m_window; }

private:
    CWnd* m_window = nullptr;
};
