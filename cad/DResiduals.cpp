#include "cad/DResiduals.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace {
const platform::DialogRegistration
    residualsDialog(platform::DialogTemplate(DResiduals::IDD, "", CRect(0, 0, 300, 200))
                        .List(IDC_RESIDUALS_LIST, 0)
                        .DefButton(IDOK, "OK")
                        .Button(IDCANCEL, "Cancel"));
} // namespace

DResiduals::DResiduals(const CString& heading, const CStringArray& lines, CWnd* parent)
    : CDialog(IDD, parent), m_strHeading(heading)
{
    m_lines.Copy(lines);
}

BOOL DResiduals::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strHeading);
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_RESIDUALS_LIST)))
        for (const CString& line : m_lines)
            list->AddString(line);
    if (!acceptMode) {
        if (CWnd* accept = GetDlgItem(IDOK))
            accept->ShowWindow(SW_HIDE);
        SetDlgItemText(IDCANCEL, BKWLang.Get("OK"));
    }
    return TRUE;
}
