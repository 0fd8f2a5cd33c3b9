#include "olmarek/ui/WindowGlue.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/WindowProcedures.h"

#include <vector>

namespace {

struct Attachment {
    HWND child;
    int side;
    int match;
};

// One host and the dialogs glued to it.
struct CGlueLog {
    HWND host;
    WNDPROC previous;
    std::vector<Attachment> attachments;
};

// Set once the glue-log list is gone (a plain flag outlives it).
bool glueLogsEnded = false;

// The glue-log list: one entry per host in order of first use, made at the first attachment and
// destroyed at the end of the program in the reverse order; a host whose window is still there
// then gets its own window procedure back, so that nothing looks the list up any more.
class GlueLogList {
public:
    GlueLogList() = default;
    GlueLogList(const GlueLogList&) = delete;
    GlueLogList& operator=(const GlueLogList&) = delete;
    ~GlueLogList()
    {
        glueLogsEnded = true;
        for (auto it = m_logs.rbegin(); it != m_logs.rend(); ++it) {
            CGlueLog* log = *it;
            if (IsWindow(log->host) &&
                GetWindowLong(log->host, GWL_WNDPROC) == reinterpret_cast<LONG_PTR>(&WindowGlue::HostWndProc))
                SetWindowLong(log->host, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(log->previous));
            delete log;
        }
    }
    std::vector<CGlueLog*> m_logs;
};

GlueLogList& GlueLogs()
{
    static GlueLogList logs;
    return logs;
}

CGlueLog* FindHost(HWND hwnd)
{
    if (glueLogsEnded)
        return nullptr;
    for (CGlueLog* record : GlueLogs().m_logs)
        if (record->host == hwnd)
            return record;
    return nullptr;
}

// Moves the child beside the host, keeping its place in the z-order.
void PlaceChild(const CRect& host, CWnd& child, int side, int match)
{
    CRect rect;
    child.GetWindowRect(&rect);
    WindowGlue::PlaceBeside(host, rect, side, match);
    child.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void WindowGlue::PlaceBeside(const RECT& host, RECT& child, int side, int match)
{
    int w = child.right - child.left;
    int h = child.bottom - child.top;
    int left = child.left;
    int top = child.top;
    switch (side) {
    case kLeft:
        left = host.left - w, top = host.top;
        if (match)
            h = host.bottom - host.top;
        break;
    case kAbove:
        left = host.left, top = host.top - h;
        if (match)
            w = host.right - host.left;
        break;
    case kRight:
        left = host.right, top = host.top;
        if (match)
            h = host.bottom - host.top;
        break;
    case kBelow:
        left = host.left, top = host.bottom;
        if (match)
            w = host.right - host.left;
        break;
    default:
        break;
    }
    child = RECT{left, top, left + w, top + h};
}

void WindowGlue::Attach(CDialog* host, CDialog* child, UINT templateId, int side, int match)
{
    if (!host || !child || !host->GetSafeHwnd())
        return;
    const HWND hostWnd = host->GetSafeHwnd();
    CGlueLog* record = FindHost(hostWnd);
    if (!record) {
        GlueLogs().m_logs.push_back(
            new CGlueLog{hostWnd, reinterpret_cast<WNDPROC>(GetWindowLong(hostWnd, GWL_WNDPROC)), {}});
        SetWindowLong(hostWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowGlue::HostWndProc));
    }
    if (!child->GetSafeHwnd() && !child->Create(templateId, nullptr))
        return;
    CRect hostRect;
    host->GetWindowRect(&hostRect);
    PlaceChild(hostRect, *child, side, match);
    child->ShowWindow(SW_SHOW);
    // Creating the child may have run code that added hosts: look the record up again.
    FindHost(hostWnd)->attachments.push_back({child->GetSafeHwnd(), side, match});
}

LRESULT WindowGlue::HostWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const CGlueLog* record = FindHost(hwnd);
    if (!record)
        return DefWindowProc(hwnd, message, wParam, lParam);
    const WNDPROC previous = record->previous;
    if (message == WM_MOVE)
        if (CWnd* host = CWnd::FromHandle(hwnd)) {
            CRect hostRect;
            host->GetWindowRect(&hostRect);
            // Copied: a child's handlers may glue more dialogs while it moves.
            const std::vector<Attachment> attachments = record->attachments;
            for (const Attachment& attachment : attachments)
                if (CWnd* child = CWnd::FromHandle(attachment.child))
                    PlaceChild(hostRect, *child, attachment.side, attachment.match);
        }
    return CallWindowProc(previous, hwnd, message, wParam, lParam);
}
