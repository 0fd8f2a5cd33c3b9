/*
 * Keeps the tools of each tip control and answers, for a given window, which tip text applies.
 * Create enters the control in one shared set, and the static lookups TipFor and HasToolFor search
 * that set, so a caller needs no pointer to the control. Changes to tools or to the active state
 * end in TellHost, which invalidates the tools' windows.
 */
#include "platform/ui/CToolTipCtrl.h"

#include <algorithm>
#include <set>

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace
{
std::set<CToolTipCtrl*>& Controls()
{
    // Built on first use, so it exists whenever the first control is created.
    static std::set<CToolTipCtrl*> controls;
    return controls;
}
} // namespace

CToolTipCtrl::~CToolTipCtrl()
{
    // Without this the static lookups would follow a dangling pointer. Erasing a control that was
    // never created does nothing.
    Controls().erase(this);
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    if (!CWnd::Create("tooltips_class32", "", WS_POPUP | style, CRect(0, 0, 0, 0), parent, 0))
        return FALSE;
    Controls().insert(this);
    return TRUE;
}

CToolTipCtrl::Tool* CToolTipCtrl::Find(const CWnd* wnd, UINT_PTR id)
{
    // A null window matches no tool. A tool is identified by window handle and number together.
    auto found = std::find_if(m_tools.begin(), m_tools.end(),
                              [&](const Tool& tool) { return wnd && tool.window == wnd->m_hWnd && tool.id == id; });
    return found == m_tools.end() ? nullptr : &*found;
}

const CToolTipCtrl::Tool* CToolTipCtrl::Find(const CWnd* wnd, UINT_PTR id) const
{
    return const_cast<CToolTipCtrl*>(this)->Find(wnd, id);
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCTSTR text, LPCRECT toolRect, UINT_PTR toolId)
{
    if (!m_hWnd || !wnd || !IsWindow(wnd->m_hWnd))
        return FALSE;
    Tool tool;
    tool.window = wnd->m_hWnd;
    tool.id = toolId;
    tool.wholeClient = toolRect == nullptr;
    if (toolRect)
        tool.rect = *toolRect;
    tool.text = text ? CString(text) : CString();
    // Adding the same window and number again replaces the tool, so the pair stays unique.
    if (Tool* existing = Find(wnd, toolId))
        *existing = tool;
    else
        m_tools.push_back(tool);
    TellHost();
    return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR toolId)
{
    std::erase_if(m_tools, [&](const Tool& tool) { return wnd && tool.window == wnd->m_hWnd && tool.id == toolId; });
    TellHost();
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* wnd, UINT_PTR toolId)
{
    if (Tool* tool = Find(wnd, toolId)) {
        tool->text = text ? CString(text) : CString();
        TellHost();
    }
}

CString CToolTipCtrl::GetText(const CWnd* wnd, UINT_PTR toolId) const
{
    const Tool* tool = Find(wnd, toolId);
    return tool ? tool->text : CString();
}

void CToolTipCtrl::Activate(BOOL activate)
{
    // bool() folds any nonzero BOOL to true before comparing, so repeated activation causes no
    // redraw.
    if (m_active == bool(activate))
        return;
    m_active = activate;
    TellHost();
}

void CToolTipCtrl::RelayEvent(const MSG*) {}

LRESULT CToolTipCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == TTM_ACTIVATE) {
        Activate(BOOL(wParam));
        return 0;
    }
    if (message == TTM_RELAYEVENT) {
        RelayEvent(reinterpret_cast<const MSG*>(lParam));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CToolTipCtrl::TellHost()
{
    // Tools store handles, and a window may be destroyed before its tool is removed.
    for (const Tool& tool : m_tools)
        if (CWnd* wnd = IsWindow(tool.window) ? CWnd::FromHandle(tool.window) : nullptr)
            wnd->Invalidate(FALSE);
}

CString CToolTipCtrl::TipFor(const CWnd& wnd)
{
    for (const CToolTipCtrl* control : Controls())
        if (IsWindow(control->m_hWnd) && control->m_active)
            for (const Tool& tool : control->m_tools)
                if (tool.window == wnd.m_hWnd)
                    return tool.text;
    return CString();
}

// Unlike TipFor, this also counts tools of inactive controls.
bool CToolTipCtrl::HasToolFor(const CWnd& wnd)
{
    for (const CToolTipCtrl* control : Controls())
        if (IsWindow(control->m_hWnd))
            for (const Tool& tool : control->m_tools)
                if (tool.window == wnd.m_hWnd)
                    return true;
    return false;
}
