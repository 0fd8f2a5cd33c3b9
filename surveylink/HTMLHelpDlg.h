#pragma once
// A page of the program's HTML help ("ButtonHelp" in the program directory) in a web browser, with
// Back, Stop, Next and Print. The page loads once the dialog is up.
#include "platform/ui/CDialog.h"
#include "surveylink/CExplorer2.h"

class HTMLHelpDlg : public CDialog
{
public:
    // The page is a path below the help folder; an empty title keeps the dialog's own caption.
    HTMLHelpDlg(const CString& title, const CString& page, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

    // Navigates to the page.
    void ShowPage();
    // The page's file.
    CString PagePath() const;

    CExplorer2& GetBrowser() { return m_browser; }

    CString title;
    CString page;
    // The instrument object's program directory, which holds the help folder; its opener sets it.
    CString programDirectory;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnBack();

    CExplorer2 m_browser;
};
