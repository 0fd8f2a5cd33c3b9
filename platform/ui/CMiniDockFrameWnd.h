#pragma once
// The small frame that holds a floating docking bar: a popup owned by the bar's frame. Its enabled
// state is its own, so a modal state may leave it usable while the frame is disabled; it follows
// the frame's FS_ENABLE and FS_DISABLE notices; its activation keeps the frame's caption active, and
// the frame hears when it loses the activation.
#include "platform/ui/CFrameWnd.h"

class CMiniDockFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMiniDockFrameWnd)
public:
    // Makes the hidden mini frame of the bar, owned by the frame.
    BOOL Create(CFrameWnd& dockingFrame, CWnd& bar);
    CWnd* GetBar() const { return m_pBar; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CWnd* m_pBar = nullptr;
};
