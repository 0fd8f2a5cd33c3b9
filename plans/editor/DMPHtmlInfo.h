#pragma once
// A running plan's HTML page shown to the operator, with "OK" and "Cancel"; DoModal returns IDOK or
// IDCANCEL. In the job's "QOLA" mode the window has no caption or sizing border.
#include "platform/ui/CDialog.h"
#include "platform/ui/WebBrowserControl.h"
#include "res/resource.h"

class DMPHtmlInfo : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_HTML_INFO;

    explicit DMPHtmlInfo(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    CString m_page; // the page's path

    const WebBrowserControl& GetBrowser() const { return m_browser; }

protected:
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    WebBrowserControl m_browser;
};
