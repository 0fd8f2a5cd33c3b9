#include "reports/print/CGXPrintingDialog.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/print/PrintStatusTemplate.h"
#include "platform/ui/CWinApp.h"

CGXPrintingDialog::CGXPrintingDialog() : CDialog(platform::kPrintStatusDialog)
{
}

BOOL CGXPrintingDialog::Open(CWnd* parent, const CString& document, const CString& printer, const CString& port)
{
    if (!CDialog::Create(platform::kPrintStatusDialog, parent))
        return FALSE;
    SetDlgItemText(platform::kPrintStatusDocument, document);
    SetDlgItemText(platform::kPrintStatusPrinter, printer);
    SetDlgItemText(platform::kPrintStatusPort, port);
    ShowWindow(SW_SHOW);
    UpdateWindow();
    return TRUE;
}

void CGXPrintingDialog::ShowPage(UINT page)
{
    CString text;
    text.Format(platform::kPrintPageFormat, page);
    SetDlgItemText(platform::kPrintStatusPage, text);
}

BOOL CGXPrintingDialog::OnInitDialog()
{
    if (const CWinApp* app = AfxGetApp(); app && app->m_pszAppName)
        SetWindowText(app->m_pszAppName);
    CenterWindow();
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}
