#include "platform/ui/CWnd.h"

#include "platform/core/Exceptions.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/WindowList.h"
#include "platform/ui/WindowProcedures.h"

#include <utility>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <future>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

using platform::EventLoop;
using platform::UiHost;
using platform::WindowChange;

namespace {

std::unordered_map<HWND, CWnd*>& Windows()
{
    static auto* windows = new std::unordered_map<HWND, CWnd*>;
    return *windows;
}

// Handles are never reused, so a stale handle names no window.
std::uintptr_t g_lastHandle = 0;
CWnd* g_focus = nullptr;
CWnd* g_active = nullptr;
// The window whose updates are locked, and whether a repaint of it was held back meanwhile.
HWND g_updateLocked = nullptr;
HWND g_capture = nullptr;
bool g_repaintHeld = false;

// Procedures installed in place of the windows' own.
std::unordered_map<HWND, WNDPROC>& Procedures()
{
    static auto* procedures = new std::unordered_map<HWND, WNDPROC>;
    return *procedures;
}

LRESULT ObjectWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    return wnd ? wnd->WindowProc(message, wParam, lParam) : 0;
}

// The window losing activation hears of its successor first, then the new one of the old.
void Activate(CWnd* window)
{
    CWnd* old = std::exchange(g_active, window);
    if (old == window)
        return;
    if (old && IsWindow(old->m_hWnd))
        old->SendMessage(WM_ACTIVATE, WA_INACTIVE, LPARAM(window ? window->m_hWnd : nullptr));
    if (g_active == window && window && IsWindow(window->m_hWnd))
        window->SendMessage(WM_ACTIVATE, WA_ACTIVE, LPARAM(old ? old->m_hWnd : nullptr));
}

// Posted messages and timer messages: the application and the windows from the target up to its
// top-level window see them first (PreTranslateMessage).
void DispatchToWindow(const MSG& posted)
{
    MSG msg = posted;
    if (CWinApp* app = AfxGetApp()) {
        if (app->PreTranslateMessage(&msg))
            return;
    } else if (platform::WalkPreTranslateTree(&msg)) {
        return;
    }
    if (CWnd* target = CWnd::FromHandle(msg.hwnd))
        target->SendMessage(msg.message, msg.wParam, msg.lParam);
}

const bool g_dispatcherInstalled = (EventLoop::SetWindowDispatcher(&DispatchToWindow), true);

CPoint PointFromLParam(LPARAM l) { return {SHORT(LOWORD(DWORD(l))), SHORT(HIWORD(DWORD(l)))}; }

} // namespace

BOOL platform::WalkPreTranslateTree(MSG* msg)
{
    for (CWnd* wnd = CWnd::FromHandle(msg->hwnd); wnd; wnd = wnd->GetParent()) {
        const bool child = wnd->GetStyle() & WS_CHILD;
        if (wnd->PreTranslateMessage(msg))
            return TRUE;
        if (!child)
            break;
    }
    return FALSE;
}

BOOL IsWindow(HWND hwnd) { return hwnd && Windows().count(hwnd) ? TRUE : FALSE; }

LONG_PTR GetWindowLong(HWND hwnd, int index)
{
    if (index != GWL_WNDPROC || !IsWindow(hwnd))
        return 0;
    auto it = Procedures().find(hwnd);
    return reinterpret_cast<LONG_PTR>(it == Procedures().end() ? &ObjectWindowProc : it->second);
}

LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value)
{
    if (index != GWL_WNDPROC || !value || !IsWindow(hwnd))
        return 0;
    const LONG_PTR previous = GetWindowLong(hwnd, index);
    const auto proc = reinterpret_cast<WNDPROC>(value);
    if (proc == &ObjectWindowProc)
        Procedures().erase(hwnd);
    else
        Procedures()[hwnd] = proc;
    return previous;
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

LRESULT DefWindowProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_hWnd)
        DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    auto it = Windows().find(hwnd);
    return it == Windows().end() ? nullptr : it->second;
}

void CWnd::AttachHandle(CWnd* parent)
{
    m_hWnd = reinterpret_cast<HWND>(++g_lastHandle);
    Windows()[m_hWnd] = this;
    m_pParent = parent;
    if (!parent)
        return;
    if (m_dwStyle & WS_CHILD)
        parent->m_children.push_back(this);
    else
        parent->m_ownedPopups.push_back(this);
}

void CWnd::DetachFromRelations()
{
    if (m_pParent) {
        std::erase(m_pParent->m_children, this);
        std::erase(m_pParent->m_ownedPopups, this);
    }
    if (g_focus == this)
        g_focus = nullptr;
    if (g_active == this)
        g_active = nullptr;
}

BOOL CWnd::Create(LPCTSTR, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, nullptr, windowName, style, rect, parent, id);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id)
{
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT cs;
    cs.hwndParent = parent ? parent->m_hWnd : nullptr;
    // A position left to the system (CFrameWnd::rectDefault) starts the window at 0, 0 without a size,
    // as the system starts a child window; its parent's layout or the host places it.
    if (rect.left == CW_USEDEFAULT)
        cs.x = cs.y = cs.cx = cs.cy = 0;
    else
        cs.x = rect.left, cs.y = rect.top, cs.cx = rect.right - rect.left, cs.cy = rect.bottom - rect.top;
    cs.style = LONG(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    if (!PreCreateWindow(cs))
        return FALSE;
    style = DWORD(cs.style);
    if ((style & WS_CHILD) && !(parent && parent->m_hWnd))
        return FALSE;
    m_strText = cs.lpszName ? cs.lpszName : "";
    m_strClass = cs.lpszClass ? cs.lpszClass : "";
    m_dwStyle = style;
    m_dwExStyle = cs.dwExStyle;
    m_nID = (style & WS_CHILD) ? int(id) : 0;
    m_rect = CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    AttachHandle(parent);
    cs.lpszName = m_strText;
    if (SendMessage(WM_CREATE, 0, LPARAM(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    NotifyHost(int(WindowChange::Created));
    if (m_hWnd) {
        SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(m_rect.Width()), WORD(m_rect.Height())));
        SendMessage(WM_MOVE, 0, MAKELPARAM(WORD(m_rect.left), WORD(m_rect.top)));
    }
    return m_hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd || m_bDestroying)
        return FALSE;
    m_bDestroying = true;
    SendMessage(WM_DESTROY);
    for (CWnd* popup : std::vector<CWnd*>(m_ownedPopups))
        if (IsWindow(popup->m_hWnd))
            popup->DestroyWindow();
    for (CWnd* child : std::vector<CWnd*>(m_children))
        if (IsWindow(child->m_hWnd))
            child->DestroyWindow();
    EventLoop::Get().KillTimers(m_hWnd);
    if (g_updateLocked == m_hWnd)
        UnlockWindowUpdate();
    if (g_capture == m_hWnd)
        g_capture = nullptr;
    SendMessage(WM_NCDESTROY);
    NotifyHost(int(WindowChange::Destroyed));
    DetachFromRelations();
    Windows().erase(m_hWnd);
    Procedures().erase(m_hWnd);
    m_hWnd = nullptr;
    m_children.clear();
    m_ownedPopups.clear();
    m_bDestroying = false;
    PostNcDestroy();
    return TRUE;
}

void CWnd::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

void CWnd::PreSubclassWindow() {}

void CWnd::TakeOver(CWnd& placeholder)
{
    m_strText = placeholder.m_strText;
    m_dwStyle = placeholder.m_dwStyle;
    m_dwExStyle = placeholder.m_dwExStyle;
    m_nID = placeholder.m_nID;
    m_rect = placeholder.m_rect;
    m_pFont = placeholder.m_pFont;
    m_bRedraw = placeholder.m_bRedraw;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    CWnd* placeholder = parent ? parent->GetDlgItem(int(id)) : nullptr;
    if (placeholder == this)
        return TRUE;
    if (!placeholder || m_hWnd)
        return FALSE;
    TakeOver(*placeholder);
    // The control keeps its handle and its place among its siblings.
    m_hWnd = placeholder->m_hWnd;
    Windows()[m_hWnd] = this;
    m_pParent = parent;
    std::replace(parent->m_children.begin(), parent->m_children.end(), placeholder, this);
    if (g_focus == placeholder)
        g_focus = this;
    placeholder->m_hWnd = nullptr;
    placeholder->m_pParent = nullptr;
    if (placeholder->m_bAutoDelete)
        delete placeholder;
    PreSubclassWindow();
    NotifyHost(int(WindowChange::Subclassed));
    return TRUE;
}

CWnd* CWnd::SetParent(CWnd* newParent)
{
    CWnd* old = m_pParent;
    if (!m_hWnd || newParent == old)
        return old;
    if (old) {
        std::erase(old->m_children, this);
        std::erase(old->m_ownedPopups, this);
    }
    m_pParent = newParent;
    if (newParent)
        ((m_dwStyle & WS_CHILD) ? newParent->m_children : newParent->m_ownedPopups).push_back(this);
    NotifyHost(int(WindowChange::Geometry));
    return old;
}

CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* wnd = this;
    while ((wnd->m_dwStyle & WS_CHILD) && wnd->m_pParent)
        wnd = wnd->m_pParent;
    return const_cast<CWnd*>(wnd);
}

CWnd* CWnd::GetDlgItem(int id) const
{
    for (CWnd* child : m_children)
        if (child->m_nID == id)
            return child;
    return nullptr;
}

void CWnd::GetDlgItem(int id, HWND* hwnd) const
{
    CWnd* item = GetDlgItem(id);
    *hwnd = item ? item->m_hWnd : nullptr;
}

CWnd* CWnd::GetWindow(UINT command) const
{
    if (command == GW_CHILD)
        return m_children.empty() ? nullptr : m_children.front();
    if (command == GW_OWNER)
        return (m_dwStyle & WS_CHILD) ? nullptr : m_pParent;
    if (!m_pParent || !(m_dwStyle & WS_CHILD))
        return nullptr;
    const std::vector<CWnd*>& siblings = m_pParent->m_children;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    switch (command) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return it + 1 < siblings.end() ? *(it + 1) : nullptr;
    case GW_HWNDPREV:
        return it > siblings.begin() ? *(it - 1) : nullptr;
    default:
        return nullptr;
    }
}

int CWnd::SetDlgCtrlID(int id)
{
    const int old = m_nID;
    m_nID = id;
    return old;
}

void CWnd::SetWindowText(LPCTSTR text)
{
    m_strText = text ? text : "";
    if (!m_hWnd)
        return;
    OnWindowTextChanged();
    NotifyHost(int(WindowChange::Text));
}

void CWnd::OnWindowTextChanged() {}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    HICON& slot = bigIcon ? m_hIconBig : m_hIconSmall;
    HICON previous = std::exchange(slot, icon);
    if (m_hWnd && previous != icon)
        NotifyHost(int(WindowChange::State));
    return previous;
}

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const
{
    if (!buffer || maxCount <= 0)
        return 0;
    const int n = std::min(maxCount - 1, m_strText.GetLength());
    std::memcpy(buffer, m_strText.GetString(), std::size_t(n));
    buffer[n] = '\0';
    return n;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    CWnd* item = GetDlgItem(id);
    text = item ? item->m_strText : CString();
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    CString text;
    if (isSigned)
        text.Format("%d", int(value));
    else
        text.Format("%u", value);
    SetDlgItemText(id, text);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    CString text;
    GetDlgItemText(id, text);
    text.Trim();
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    const bool ok = !text.IsEmpty() && end && *end == '\0' && (isSigned || text[0] != '-') &&
                    value >= (isSigned ? -2147483648LL : 0) && value <= (isSigned ? 2147483647LL : 4294967295LL);
    if (translated)
        *translated = ok;
    return ok ? UINT(value) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    if (auto* button = dynamic_cast<CButton*>(GetDlgItem(id)))
        button->SetCheck(int(check));
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    auto* button = dynamic_cast<CButton*>(GetDlgItem(id));
    return button ? UINT(button->GetCheck()) : 0;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (CWnd* child : m_children)
        if (child->m_nID >= firstId && child->m_nID <= lastId)
            if (auto* button = dynamic_cast<CButton*>(child))
                button->SetCheck(child->m_nID == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const
{
    for (CWnd* child : m_children)
        if (child->m_nID >= firstId && child->m_nID <= lastId)
            if (auto* button = dynamic_cast<CButton*>(child); button && button->GetCheck() == BST_CHECKED)
                return child->m_nID;
    return 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    const DWORD style = (m_dwStyle & ~remove) | add;
    if (style == m_dwStyle)
        return FALSE;
    m_dwStyle = style;
    NotifyHost(int(WindowChange::State));
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT)
{
    const DWORD style = (m_dwExStyle & ~remove) | add;
    if (style == m_dwExStyle)
        return FALSE;
    m_dwExStyle = style;
    NotifyHost(int(WindowChange::State));
    return TRUE;
}

BOOL CWnd::ShowWindow(int command)
{
    const bool wasVisible = m_dwStyle & WS_VISIBLE;
    if (!m_hWnd)
        return wasVisible;
    switch (command) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        m_dwStyle = (m_dwStyle & ~WS_MAXIMIZE) | WS_MINIMIZE;
        break;
    case SW_SHOWMAXIMIZED:
        m_dwStyle = (m_dwStyle & ~WS_MINIMIZE) | WS_MAXIMIZE;
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        m_dwStyle &= ~(WS_MINIMIZE | WS_MAXIMIZE);
        break;
    default:
        break;
    }
    const bool show = command != SW_HIDE;
    const HWND handle = m_hWnd;
    if (show != wasVisible)
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    // A window may destroy itself (and its object) while it is told it shows.
    if (!IsWindow(handle))
        return wasVisible;
    if (show && (m_dwStyle & WS_VISIBLE) && !(m_dwStyle & WS_CHILD) && command != SW_SHOWNA &&
        command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE)
        Activate(this);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    if (!m_hWnd)
        return FALSE;
    for (const CWnd* wnd = this; wnd; wnd = (wnd->m_dwStyle & WS_CHILD) ? wnd->m_pParent : nullptr)
        if (!(wnd->m_dwStyle & WS_VISIBLE))
            return FALSE;
    return TRUE;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    const bool wasDisabled = m_dwStyle & WS_DISABLED;
    if (m_hWnd && wasDisabled == bool(enable)) {
        m_dwStyle ^= WS_DISABLED;
        SendMessage(WM_ENABLE, enable ? TRUE : FALSE);
        NotifyHost(int(WindowChange::State));
    }
    return wasDisabled;
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    CRect r = m_rect;
    if ((m_dwStyle & WS_CHILD) && m_pParent) {
        CRect parent;
        m_pParent->GetWindowRect(&parent);
        r.OffsetRect(parent.left, parent.top);
    }
    *rect = r;
}

void CWnd::GetClientRect(LPRECT rect) const { *rect = CRect(0, 0, m_rect.Width(), m_rect.Height()); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL)
{
    if (!m_hWnd) {
        m_rect = CRect(x, y, x + width, y + height);
        return;
    }
    SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!m_hWnd)
        return FALSE;
    WINDOWPOS pos;
    pos.hwnd = m_hWnd;
    pos.x = (flags & SWP_NOMOVE) ? m_rect.left : x;
    pos.y = (flags & SWP_NOMOVE) ? m_rect.top : y;
    pos.cx = (flags & SWP_NOSIZE) ? m_rect.Width() : cx;
    pos.cy = (flags & SWP_NOSIZE) ? m_rect.Height() : cy;
    pos.flags = flags;
    if (!(flags & SWP_NOSIZE) && !(m_dwStyle & WS_CHILD)) {
        const MINMAXINFO sizes = GetTrackingSizes(*this);
        if (!IsWindow(pos.hwnd))
            return FALSE;
        pos.cx =
            std::clamp(pos.cx, int(sizes.ptMinTrackSize.x), std::max(sizes.ptMinTrackSize.x, sizes.ptMaxTrackSize.x));
        pos.cy =
            std::clamp(pos.cy, int(sizes.ptMinTrackSize.y), std::max(sizes.ptMinTrackSize.y, sizes.ptMaxTrackSize.y));
    }
    const bool wasVisible = m_dwStyle & WS_VISIBLE;
    SendMessage(WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    if (!IsWindow(pos.hwnd))
        return FALSE;
    // The children list runs from the top of the z-order to its bottom.
    if (!(pos.flags & SWP_NOZORDER) && (insertAfter == &wndTop || insertAfter == &wndBottom) && m_pParent &&
        (m_dwStyle & WS_CHILD)) {
        std::vector<CWnd*>& siblings = m_pParent->m_children;
        std::erase(siblings, this);
        siblings.insert(insertAfter == &wndTop ? siblings.begin() : siblings.end(), this);
    }
    if (!(pos.flags & SWP_NOZORDER) && !(m_dwStyle & WS_CHILD) &&
        (insertAfter == &wndTopMost || insertAfter == &wndNoTopMost || insertAfter == &wndBottom)) {
        m_dwExStyle = insertAfter == &wndTopMost ? m_dwExStyle | WS_EX_TOPMOST : m_dwExStyle & ~WS_EX_TOPMOST;
        m_bLowerRequested = insertAfter == &wndBottom;
        NotifyHost(int(WindowChange::State));
    }
    ApplyWindowPos(pos);
    if (!IsWindow(pos.hwnd))
        return TRUE;
    if (!wasVisible && (m_dwStyle & WS_VISIBLE) && !(m_dwStyle & WS_CHILD) && !(flags & SWP_NOACTIVATE))
        Activate(this);
    return TRUE;
}

MINMAXINFO GetTrackingSizes(CWnd& wnd)
{
    constexpr LONG unlimited = 1 << 20;
    MINMAXINFO sizes{};
    sizes.ptMaxSize = sizes.ptMaxTrackSize = POINT{unlimited, unlimited};
    wnd.SendMessage(WM_GETMINMAXINFO, 0, LPARAM(&sizes));
    return sizes;
}

void CWnd::ApplyWindowPos(WINDOWPOS& pos)
{
    const CRect old = m_rect;
    if (!(pos.flags & SWP_NOMOVE))
        m_rect = CRect(CPoint(pos.x, pos.y), old.Size());
    if (!(pos.flags & SWP_NOSIZE))
        m_rect = CRect(m_rect.TopLeft(), CSize(pos.cx, pos.cy));
    const bool moved = m_rect.TopLeft() != old.TopLeft();
    const bool sized = m_rect.Size() != old.Size();
    const bool visible = m_dwStyle & WS_VISIBLE;
    const bool show = (pos.flags & SWP_SHOWWINDOW) && !visible;
    const bool hide = (pos.flags & SWP_HIDEWINDOW) && visible && !show;
    if (show || hide) {
        m_dwStyle ^= WS_VISIBLE;
        SendMessage(WM_SHOWWINDOW, show, 0);
        if (!IsWindow(pos.hwnd))
            return;
        NotifyHost(int(WindowChange::Visibility));
    }
    if (!moved && !sized && !show && !hide)
        return;
    pos.flags = (pos.flags & ~(SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_HIDEWINDOW)) | (moved ? 0 : SWP_NOMOVE) |
                (sized ? 0 : SWP_NOSIZE) | (show ? SWP_SHOWWINDOW : 0) | (hide ? SWP_HIDEWINDOW : 0);
    pos.x = m_rect.left, pos.y = m_rect.top, pos.cx = m_rect.Width(), pos.cy = m_rect.Height();
    SendMessage(WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
    if ((moved || sized) && IsWindow(pos.hwnd))
        NotifyHost(int(WindowChange::Geometry));
}

BOOL CWnd::EnableToolTips(BOOL enable)
{
    m_bToolTips = enable != FALSE;
    return TRUE;
}

// The client origin on the screen: the host's when it shows the window, else the model's rectangle.
static CPoint ClientOrigin(const CWnd& wnd)
{
    CPoint origin;
    if (platform::UiHost::Get().GetClientOrigin(wnd, origin))
        return origin;
    CRect r;
    wnd.GetWindowRect(&r);
    return r.TopLeft();
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    const CPoint origin = ClientOrigin(*this);
    point->x += origin.x, point->y += origin.y;
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    const CPoint origin = ClientOrigin(*this);
    static_cast<CRect*>(rect)->OffsetRect(origin.x, origin.y);
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    const CPoint origin = ClientOrigin(*this);
    point->x -= origin.x, point->y -= origin.y;
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    const CPoint origin = ClientOrigin(*this);
    static_cast<CRect*>(rect)->OffsetRect(-origin.x, -origin.y);
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    CWnd* owner = alternateOwner ? alternateOwner : GetOwner();
    CRect area;
    if (owner && owner->m_hWnd && !(m_dwStyle & WS_CHILD)) {
        owner->GetWindowRect(&area);
    } else if (m_dwStyle & WS_CHILD && m_pParent) {
        m_pParent->GetClientRect(&area);
    } else {
        const CSize screen = UiHost::Get().GetScreenSize();
        area = CRect(0, 0, screen.cx, screen.cy);
    }
    const CPoint centre = area.CenterPoint();
    MoveWindow(centre.x - m_rect.Width() / 2, centre.y - m_rect.Height() / 2, m_rect.Width(), m_rect.Height());
}

CWnd* CWnd::SetFocus()
{
    CWnd* old = g_focus;
    if (!m_hWnd || old == this)
        return old;
    g_focus = this;
    if (old && IsWindow(old->m_hWnd))
        old->SendMessage(WM_KILLFOCUS, WPARAM(m_hWnd));
    if (m_hWnd)
        SendMessage(WM_SETFOCUS, WPARAM(old ? old->m_hWnd : nullptr));
    return old;
}

CWnd* CWnd::GetFocus() { return g_focus; }

void CWnd::ClearFocus()
{
    if (CWnd* old = std::exchange(g_focus, nullptr); old && IsWindow(old->m_hWnd))
        old->SendMessage(WM_KILLFOCUS, 0);
}

BOOL CWnd::SetForegroundWindow()
{
    if (!m_hWnd)
        return FALSE;
    Activate(GetTopLevelParent());
    NotifyHost(int(WindowChange::Activate));
    return TRUE;
}

void CWnd::BringWindowToTop() { SetForegroundWindow(); }

CWnd* CWnd::SetActiveWindow()
{
    CWnd* old = g_active;
    SetForegroundWindow();
    return old;
}

CWnd* CWnd::GetActiveWindow() { return g_active; }

void CWnd::Invalidate(BOOL)
{
    if (!m_bRedraw)
        return;
    if (IsUpdateLocked()) {
        g_repaintHeld = true;
        return;
    }
    NotifyHost(int(WindowChange::Repaint));
}

BOOL CWnd::LockWindowUpdate()
{
    if (!m_hWnd || g_updateLocked)
        return FALSE;
    g_updateLocked = m_hWnd;
    g_repaintHeld = false;
    return TRUE;
}

void CWnd::UnlockWindowUpdate()
{
    CWnd* locked = g_updateLocked ? FromHandle(g_updateLocked) : nullptr;
    const bool repaint = g_repaintHeld;
    g_updateLocked = nullptr;
    g_repaintHeld = false;
    if (locked && repaint)
        locked->Invalidate();
}

bool CWnd::IsUpdateLocked() const
{
    if (!g_updateLocked)
        return false;
    for (const CWnd* wnd = this; wnd; wnd = (wnd->m_dwStyle & WS_CHILD) ? wnd->m_pParent : nullptr)
        if (wnd->m_hWnd == g_updateLocked)
            return true;
    return false;
}

CWnd* CWnd::SetCapture()
{
    CWnd* previous = GetCapture();
    if (!m_hWnd)
        return previous;
    g_capture = m_hWnd;
    if (previous && previous != this)
        previous->SendMessage(WM_CAPTURECHANGED, 0, LPARAM(m_hWnd));
    return previous;
}

CWnd* CWnd::GetCapture() { return IsWindow(g_capture) ? FromHandle(g_capture) : nullptr; }

BOOL ReleaseCapture()
{
    CWnd* previous = CWnd::GetCapture();
    g_capture = nullptr;
    if (!previous)
        return FALSE;
    previous->SendMessage(WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

void CWnd::InvalidateRect(LPCRECT, BOOL erase) { Invalidate(erase); }

void CWnd::UpdateWindow() {}

BOOL CWnd::RedrawWindow(LPCRECT, void*, UINT)
{
    Invalidate();
    return m_hWnd != nullptr;
}

void CWnd::SetRedraw(BOOL redraw)
{
    m_bRedraw = redraw;
    if (redraw)
        Invalidate();
}

void CWnd::SetFont(CFont* font, BOOL)
{
    m_pFont = font;
    NotifyHost(int(WindowChange::State));
}

CFont* CWnd::GetFont() const
{
    for (const CWnd* wnd = this; wnd; wnd = (wnd->m_dwStyle & WS_CHILD) ? wnd->m_pParent : nullptr)
        if (wnd->m_pFont)
            return wnd->m_pFont;
    return nullptr;
}

BOOL CWnd::SetMenu(CMenu* menu)
{
    m_pMenu = menu;
    NotifyHost(int(WindowChange::Content));
    return TRUE;
}

void CWnd::DrawMenuBar() { NotifyHost(int(WindowChange::Content)); }

CMenu* CWnd::GetSystemMenu(BOOL revert)
{
    if (revert) {
        m_pSystemMenu.reset();
        return nullptr;
    }
    if (!m_pSystemMenu) {
        m_pSystemMenu = std::make_unique<CMenu>();
        m_pSystemMenu->CreatePopupMenu();
    }
    return m_pSystemMenu.get();
}

bool CWnd::HasSystemMenu() const
{
    return m_pSystemMenu && m_pSystemMenu->GetMenuItemCount() > 0;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    EventLoop& loop = EventLoop::Get();
    if (!loop.IsLoopThread()) {
        std::promise<LRESULT> answer;
        const HWND hwnd = m_hWnd;
        loop.PostTask([&answer, hwnd, message, wParam, lParam] {
            CWnd* wnd = FromHandle(hwnd);
            answer.set_value(wnd ? wnd->SendMessage(message, wParam, lParam) : 0);
        });
        return answer.get_future().get();
    }
    if (!m_hWnd)
        return 0;
    if (!Procedures().empty())
        if (auto it = Procedures().find(m_hWnd); it != Procedures().end())
            return it->second(m_hWnd, message, wParam, lParam);
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd)
        return FALSE;
    EventLoop::Get().Post(m_hWnd, message, wParam, lParam);
    return TRUE;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* item = GetDlgItem(id);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep)
{
    for (CWnd* child : std::vector<CWnd*>(m_children)) {
        if (!IsWindow(child->m_hWnd))
            continue;
        child->SendMessage(message, wParam, lParam);
        if (deep && IsWindow(child->m_hWnd))
            child->SendMessageToDescendants(message, wParam, lParam, deep);
    }
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, TIMERPROC proc)
{
    if (!m_hWnd)
        return 0;
    EventLoop::Task callback;
    if (proc)
        callback = [hwnd = m_hWnd, id, proc] { proc(hwnd, WM_TIMER, id, 0); };
    EventLoop::Get().SetTimer(m_hWnd, id, elapseMs, std::move(callback));
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) { return m_hWnd && EventLoop::Get().KillTimer(m_hWnd, id); }

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    platform::MessageBoxRequest request;
    request.text = text;
    request.caption = caption ? CString(caption) : CString(AfxGetAppName());
    request.type = type;
    request.owner = this;
    return UiHost::Get().MessageBox(request);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void CWnd::UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler)
{
    for (CWnd* child : std::vector<CWnd*>(m_children)) {
        if (child->m_nID <= 0 || !IsWindow(child->m_hWnd))
            continue;
        CCmdUI state;
        state.m_nID = UINT(child->m_nID);
        state.m_pOther = child;
        state.DoUpdate(target, disableIfNoHandler);
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const platform::MessageMap* handlers = FindHandlers())
        if (const auto* handler = handlers->FindMessage(message))
            return (*handler)(wParam, lParam);
    LRESULT result = 0;
    switch (message) {
    case WM_CREATE:
        return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_COMMAND:
        if (OnCommand(wParam, lParam))
            return 0;
        break;
    case WM_NOTIFY:
        if (OnNotify(wParam, lParam, &result))
            return result;
        break;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_SIZE:
        OnSize(UINT(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
        return 0;
    case WM_MOVE:
        OnMove(SHORT(LOWORD(DWORD(lParam))), SHORT(HIWORD(DWORD(lParam))));
        return 0;
    case WM_SHOWWINDOW:
        OnShowWindow(BOOL(wParam), UINT(lParam));
        return 0;
    case WM_ENABLE:
        OnEnable(BOOL(wParam));
        return 0;
    case WM_HSCROLL:
        OnHScroll(LOWORD(DWORD(wParam)), SHORT(HIWORD(DWORD(wParam))), FromHandle(reinterpret_cast<HWND>(lParam)));
        return 0;
    case WM_VSCROLL:
        OnVScroll(LOWORD(DWORD(wParam)), SHORT(HIWORD(DWORD(wParam))), FromHandle(reinterpret_cast<HWND>(lParam)));
        return 0;
    case WM_CONTEXTMENU:
        OnContextMenu(FromHandle(reinterpret_cast<HWND>(wParam)), PointFromLParam(lParam));
        return 0;
    case WM_SETFOCUS:
        OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
        return 0;
    case WM_KILLFOCUS:
        OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(UINT(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
        return 0;
    case WM_KEYUP:
        OnKeyUp(UINT(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
        return 0;
    case WM_CHAR:
        OnChar(UINT(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(UINT(wParam), PointFromLParam(lParam));
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(UINT(wParam), PointFromLParam(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(UINT(wParam), PointFromLParam(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(UINT(wParam), PointFromLParam(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        OnRButtonDown(UINT(wParam), PointFromLParam(lParam));
        return 0;
    case WM_RBUTTONUP:
        OnRButtonUp(UINT(wParam), PointFromLParam(lParam));
        return 0;
    case WM_RBUTTONDBLCLK:
        OnRButtonDblClk(UINT(wParam), PointFromLParam(lParam));
        return 0;
    case WM_MBUTTONDOWN:
        OnMButtonDown(UINT(wParam), PointFromLParam(lParam));
        return 0;
    case WM_MOUSEWHEEL:
        return OnMouseWheel(LOWORD(DWORD(wParam)), SHORT(HIWORD(DWORD(wParam))), PointFromLParam(lParam));
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_WINDOWPOSCHANGING:
        OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
        return 0;
    case WM_WINDOWPOSCHANGED:
        OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam));
        return 0;
    case WM_DRAWITEM:
        // An owner-drawn control draws itself with the record it sent (reflection).
        if (const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))
            if (CWnd* control = FromHandle(item->hwndItem); control && control != this)
                return control->OnChildNotify(WM_DRAWITEM, wParam, lParam, nullptr);
        return 0;
    case WM_CTLCOLORSTATIC: {
        // A static control that answers the request itself gives its own brush (reflection).
        CWnd* control = FromHandle(reinterpret_cast<HWND>(lParam));
        LRESULT reflected = 0;
        if (control && control != this && control->OnChildNotify(WM_CTLCOLORSTATIC, wParam, lParam, &reflected))
            return reflected;
        return LRESULT(OnCtlColor(reinterpret_cast<CDC*>(wParam), control, CTLCOLOR_STATIC));
    }
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT:
        SetWindowText(reinterpret_cast<LPCTSTR>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return GetWindowText(reinterpret_cast<LPTSTR>(lParam), int(wParam));
    case WM_SETREDRAW:
        SetRedraw(BOOL(wParam));
        return 0;
    case WM_WINDOWPOSCHANGED:
        if (const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam)) {
            if (!(pos->flags & SWP_NOMOVE))
                SendMessage(WM_MOVE, 0, MAKELPARAM(WORD(pos->x), WORD(pos->y)));
            if (!(pos->flags & SWP_NOSIZE) && IsWindow(pos->hwnd))
                SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(pos->cx), WORD(pos->cy)));
        }
        return 0;
    default:
        return 0;
    }
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(DWORD(wParam));
    // Menus and accelerators (no control) give commands; controls their notification codes.
    const int code = lParam ? int(HIWORD(DWORD(wParam))) : CN_COMMAND;
    if (CWnd* control = FromHandle(reinterpret_cast<HWND>(lParam)))
        if (control != this && control->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    if (CWnd* control = FromHandle(header->hwndFrom))
        if (control != this && control->OnChildNotify(WM_NOTIFY, 0, lParam, result))
            return TRUE;
    UINT id = UINT(header->idFrom);
    // A tip asked for a tool given by its handle reaches the handlers of the tool's control id.
    if (header->code == TTN_NEEDTEXT && (reinterpret_cast<const TOOLTIPTEXT*>(header)->uFlags & TTF_IDISHWND)) {
        const CWnd* tool = FromHandle(reinterpret_cast<HWND>(header->idFrom));
        if (!tool)
            return FALSE;
        id = UINT(tool->GetDlgCtrlID());
    }
    return OnNotifyMsg(id, header->code, header, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const platform::MessageMap* handlers = FindHandlers();
    if (!handlers)
        return FALSE;
    if (message == WM_COMMAND) {
        const auto* handler = handlers->FindReflectedCommand(HIWORD(DWORD(wParam)));
        return handler && (*handler)(UINT(m_nID));
    }
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        const auto* handler = handlers->FindReflectedNotify(header->code);
        LRESULT ignored = 0;
        return handler && (*handler)(UINT(m_nID), header, result ? result : &ignored);
    }
    return FALSE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

LRESULT CWnd::NotifyParent(UINT code)
{
    if (!m_pParent || !m_hWnd)
        return 0;
    return m_pParent->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(m_nID), WORD(code)), LPARAM(m_hWnd));
}

LRESULT CWnd::NotifyParent(NMHDR& header)
{
    if (!m_pParent || !m_hWnd)
        return 0;
    header.hwndFrom = m_hWnd;
    header.idFrom = UINT_PTR(m_nID);
    return m_pParent->SendMessage(WM_NOTIFY, WPARAM(m_nID), LPARAM(&header));
}

void CWnd::NotifyHost(int change)
{
    if (m_hWnd)
        UiHost::Get().OnWindowChanged(*this, WindowChange(change));
}

int CWnd::OnCreate(LPCREATESTRUCT) { return 0; }
void CWnd::OnDestroy() {}
void CWnd::OnClose() { DestroyWindow(); }
void CWnd::OnTimer(UINT_PTR) {}
void CWnd::OnSize(UINT, int, int) {}
void CWnd::OnWindowPosChanging(WINDOWPOS*) {}
void CWnd::OnWindowPosChanged(WINDOWPOS* pos) { DefWindowProc(WM_WINDOWPOSCHANGED, 0, LPARAM(pos)); }
CBrush* CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return nullptr; }
void CWnd::OnMove(int, int) {}
void CWnd::OnShowWindow(BOOL, UINT) {}
void CWnd::OnEnable(BOOL) {}
void CWnd::OnHScroll(UINT, UINT, CWnd*) {}
void CWnd::OnVScroll(UINT, UINT, CWnd*) {}

void CWnd::OnContextMenu(CWnd*, CPoint point)
{
    // An unhandled context menu request goes up to the parent.
    if ((m_dwStyle & WS_CHILD) && m_pParent)
        m_pParent->SendMessage(WM_CONTEXTMENU, WPARAM(m_hWnd), MAKELPARAM(WORD(point.x), WORD(point.y)));
}

void CWnd::OnSetFocus(CWnd*) {}
void CWnd::OnKillFocus(CWnd*) {}
void CWnd::OnKeyDown(UINT, UINT, UINT) {}
void CWnd::OnKeyUp(UINT, UINT, UINT) {}
void CWnd::OnChar(UINT, UINT, UINT) {}
void CWnd::OnMouseMove(UINT, CPoint) {}
void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnLButtonUp(UINT, CPoint) {}
void CWnd::OnLButtonDblClk(UINT, CPoint) {}
void CWnd::OnRButtonDown(UINT, CPoint) {}
void CWnd::OnRButtonUp(UINT, CPoint) {}
void CWnd::OnRButtonDblClk(UINT, CPoint) {}
void CWnd::OnMButtonDown(UINT, CPoint) {}
BOOL CWnd::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    // An unhandled wheel turn goes up to the parent.
    if ((m_dwStyle & WS_CHILD) && m_pParent)
        return BOOL(m_pParent->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(WORD(flags), WORD(delta)),
                                           MAKELPARAM(WORD(point.x), WORD(point.y))));
    return FALSE;
}
void CWnd::OnPaint() {}

std::vector<CWnd*> platform::AllWindows()
{
    std::vector<CWnd*> windows;
    windows.reserve(Windows().size());
    for (const auto& entry : Windows())
        windows.push_back(entry.second);
    return windows;
}

bool platform::IsDescendant(const CWnd& ancestor, const CWnd& window)
{
    for (const CWnd* wnd = &window; wnd; wnd = wnd->GetOwner())
        if (wnd == &ancestor)
            return true;
    return false;
}
