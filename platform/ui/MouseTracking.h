#pragma once
// Hover and leave reports: a window asks (TrackMouseEvent) to hear WM_MOUSEHOVER once the pointer
// has rested over it for the hover time, and WM_MOUSELEAVE once the pointer leaves it. Each
// request is answered once: the hover report ends the hover request, the leave report ends both.
// The host tells the platform where the pointer rests and when it leaves a window's widget.
#include "platform/core/WinTypes.h"
#include "platform/loop/Msg.h"

class CWnd;

constexpr DWORD TME_HOVER = 0x00000001;
constexpr DWORD TME_LEAVE = 0x00000002;
constexpr DWORD TME_QUERY = 0x40000000;
constexpr DWORD TME_CANCEL = 0x80000000;
// The system's hover time, in milliseconds.
constexpr DWORD HOVER_DEFAULT = 0xFFFFFFFF;

struct TRACKMOUSEEVENT {
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    DWORD dwHoverTime = HOVER_DEFAULT;
};
using LPTRACKMOUSEEVENT = TRACKMOUSEEVENT*;

// Starts (or with TME_CANCEL ends) the reports the flags name for the window; TME_QUERY fills in
// the window's present requests. False for a window that does not exist.
BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track);

namespace platform {

// The hover time the window asked for, in milliseconds; 0 when it asked for no hover report.
UINT HoverTimeRequested(const CWnd& wnd);
bool LeaveRequested(const CWnd& wnd);
// The pointer has rested at the client point: WM_MOUSEHOVER when the window asked for it.
void ReportPointerRest(CWnd& wnd, POINT client);
// The pointer has left the window: WM_MOUSELEAVE when the window asked for it.
void ReportPointerLeave(CWnd& wnd);

} // namespace platform
