#pragma once
// The plan's prompt while an instrument points at a point: a message, the plan's prompt page when it
// has one (a small fixed window without), OK and Cancel. It stays on top of other windows.
#include "platform/ui/CDialog.h"
#include "platform/ui/WebBrowserControl.h"
#include "res/resource.h"

#include <initializer_list>

class DMPPointAtDiag : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_POINT_AT;

    explicit DMPPointAtDiag(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    CString m_message;
    BOOL m_prompt = FALSE;
    CString m_pagePath;
    BOOL m_compact = FALSE;
    // Whether the caller's aiming at the point worked; the dialog does not read it.
    BOOL m_aimed = FALSE;

    const WebBrowserControl& GetBrowser() const { return m_browser; }

protected:
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    WebBrowserControl m_browser;
};

// Shared by the plan's single-point prompts: translation, the compact size without sizing border, the
// "QOLA" mode's frame, the page (or an empty address) in the browser and the message.
void SetUpPlanPrompt(CDialog& prompt, WebBrowserControl& browser, int pageControl, const CString& message,
                     BOOL showPage, const CString& pagePath, BOOL compact);
// The page takes the rest of the client area above the buttons, which keep their x at cy - 24.
void LayOutPlanPrompt(CDialog& prompt, WebBrowserControl& browser, int cx, int cy, std::initializer_list<int> buttons);
