#include "platform/ui/MouseTracking.h"

#include "platform/ui/CWnd.h"

#include <algorithm>
#include <map>

namespace
{
// The system's hover time.
constexpr UINT kDefaultHoverTime = 400;

struct Request {
    UINT hoverTime = 0; // 0: no hover report asked
    bool leave = false;
};

std::map<HWND, Request>& Requests()
{
    static std::map<HWND, Request> requests;
    return requests;
}

Request Find(HWND hwnd)
{
    auto found = Requests().find(hwnd);
    return found == Requests().end() ? Request{} : found->second;
}

void Store(HWND hwnd, Request request)
{
    if (request.hoverTime == 0 && !request.leave)
        Requests().erase(hwnd);
    else
        Requests()[hwnd] = request;
}
} // namespace

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track)
{
    if (!track || !IsWindow(track->hwndTrack))
        return FALSE;
    Request request = Find(track->hwndTrack);
    if (track->dwFlags & TME_QUERY) {
        track->dwFlags = (request.hoverTime ? TME_HOVER : 0) | (request.leave ? TME_LEAVE : 0);
        track->dwHoverTime = request.hoverTime;
        return TRUE;
    }
    const bool cancel = track->dwFlags & TME_CANCEL;
    if (track->dwFlags & TME_HOVER)
        request.hoverTime = cancel ? 0
                            : track->dwHoverTime == HOVER_DEFAULT ? kDefaultHoverTime
                                                                  : std::max<UINT>(1, UINT(track->dwHoverTime));
    if (track->dwFlags & TME_LEAVE)
        request.leave = !cancel;
    Store(track->hwndTrack, request);
    return TRUE;
}

namespace platform {

UINT HoverTimeRequested(const CWnd& wnd) { return IsWindow(wnd.m_hWnd) ? Find(wnd.m_hWnd).hoverTime : 0; }

bool LeaveRequested(const CWnd& wnd) { return IsWindow(wnd.m_hWnd) && Find(wnd.m_hWnd).leave; }

void ReportPointerRest(CWnd& wnd, POINT client)
{
    if (!IsWindow(wnd.m_hWnd))
        return;
    Request request = Find(wnd.m_hWnd);
    if (!request.hoverTime)
        return;
    request.hoverTime = 0;
    Store(wnd.m_hWnd, request);
    wnd.SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(WORD(client.x), WORD(client.y)));
}

void ReportPointerLeave(CWnd& wnd)
{
    if (!IsWindow(wnd.m_hWnd))
        return;
    const Request request = Find(wnd.m_hWnd);
    Requests().erase(wnd.m_hWnd);
    if (request.leave)
        wnd.SendMessage(WM_MOUSELEAVE, 0, 0);
}

} // namespace platform
