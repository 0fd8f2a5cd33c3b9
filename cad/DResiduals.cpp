#include "cad/DResiduals.h"

#include "document/CTDoc.h"
#include "fitting/FitReportItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/doc/ReplacingFile.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration residualsDialog([] {
    return platform::DialogTemplate(DResiduals::IDD, "Residuals", CRect(0, 0, 300, 220))
        .Static(IDC_RESIDUALS_HEADING, "Static")
        .List(IDC_RESIDUALS_LIST, 0)
        .Check(IDC_RESIDUALS_APPEND, "Append to Report")
        .Button(IDC_RESIDUALS_SAVE, "Save to File")
        .DefButton(IDOK, "Accept")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

BOOL DResiduals::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (m_pLines)
        for (const CString& line : *m_pLines)
            m_list.AddString(line);
    m_list.SetHorizontalExtent(1000);
    if (!acceptMode) {
        if (CWnd* accept = GetDlgItem(IDOK))
            accept->ShowWindow(SW_HIDE);
        SetDlgItemText(IDCANCEL, BKWLang.Get("OK"));
    }
    return TRUE;
}

void DResiduals::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_RESIDUALS_LIST, m_list);
    DDX_Text(dx, IDC_RESIDUALS_HEADING, m_strHeading);
    DDX_Check(dx, IDC_RESIDUALS_APPEND, m_appendToReport);
}

BOOL DResiduals::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != IDC_RESIDUALS_SAVE)
        return CDialog::OnCommand(wParam, lParam);
    OnSaveToFile();
    return TRUE;
}

void DResiduals::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_appendToReport)
        AppendToReport();
    EndDialog(IDOK);
}

void DResiduals::AppendToReport()
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    auto* item = new FitReportItem;
    item->m_strName = m_strHeading;
    if (m_pLines)
        item->m_lines.Copy(*m_pLines);
    document->m_fitReportItems.Add(item);
}

void DResiduals::OnSaveToFile()
{
    const CString title = BKWLang.Get("Write Residual Errors to File");
    CFileDialog chooser(FALSE, "err", "*.err", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                        "Residual Error File (*.err)|*.err|All Files (*.*)|*.*||", this);
    chooser.m_ofn.lpstrTitle = title;
    if (chooser.DoModal() != IDOK)
        return;
    CString text;
    if (m_pLines)
        for (const CString& line : *m_pLines)
            text += line + "\n";
    platform::ReplacingFile file(chooser.GetPathName());
    if (!file.Write(text.str()))
        AfxMessageBox(BKWLang.Get("Could not open file!"));
}
