#pragma once
// "Decision" under an HTML page: a running plan's page with up to three answer buttons side by side
// under it. The caller sets the page's path, the captions and a number per button (a negative number
// hides the button); after DoModal the result is the pressed button (1 to 3), or -1 when the window
// was closed otherwise. In the job's "QOLA" mode the window has no caption or sizing border and stays
// on top.
#include "platform/ui/CDialog.h"
#include "platform/ui/WebBrowserControl.h"
#include "res/resource.h"

class DMPUserDecisionHTML : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_USER_DECISION_HTML;

    explicit DMPUserDecisionHTML(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    int m_jump[3] = {0, 0, 0};
    CString m_buttonText[3];
    CString m_page;
    int m_result = -1;

    const WebBrowserControl& GetBrowser() const { return m_browser; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    WebBrowserControl m_browser;
};
