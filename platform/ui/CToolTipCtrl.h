#pragma once
// The tool tip control: a popup owned by a window that holds tools (a window, or a rectangle of
// it, with a number) and their texts. While the control is active and has a tool for a window,
// that tool's text is the window's tip, which the host shows when the pointer rests on the window
// (platform::AskToolTip). The windows hand it their mouse messages (RelayEvent); the host shows and
// hides the tip itself, so the relayed messages change nothing here.
#include "platform/ui/CWnd.h"

#include <vector>

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    ~CToolTipCtrl() override;

    // The control for the window (its owner); not shown, and destroyed with it.
    BOOL Create(CWnd* parent, DWORD style = 0);
    // A tool for the window's rectangle (the whole client area when null); false without a
    // control or window.
    BOOL AddTool(CWnd* wnd, LPCTSTR text, LPCRECT toolRect = nullptr, UINT_PTR toolId = 0);
    void DelTool(CWnd* wnd, UINT_PTR toolId = 0);
    void UpdateTipText(LPCTSTR text, CWnd* wnd, UINT_PTR toolId = 0);
    // The text of the window's tool; empty when there is no such tool.
    CString GetText(const CWnd* wnd, UINT_PTR toolId = 0) const;
    int GetToolCount() const { return int(m_tools.size()); }
    void Activate(BOOL activate);
    bool IsActive() const { return m_active; }
    // A mouse message of a tool's window.
    void RelayEvent(const MSG* msg);

    // The tip of the window from the active controls that have a tool for it; empty when none.
    static CString TipFor(const CWnd& wnd);
    static bool HasToolFor(const CWnd& wnd);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Tool {
        HWND window = nullptr;
        UINT_PTR id = 0;
        CRect rect;
        bool wholeClient = true;
        CString text;
    };
    Tool* Find(const CWnd* wnd, UINT_PTR id);
    const Tool* Find(const CWnd* wnd, UINT_PTR id) const;
    // The tools' windows show the new text.
    void TellHost();

    std::vector<Tool> m_tools;
    bool m_active = true;
};
