#include "document/editing/DPointExists.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration pointExistsDialog([] {
    return platform::DialogTemplate(DPointExists::IDD, "Possible Conflict!", CRect(0, 0, 285, 61))
        .Static(IDC_POINT_EXISTS_LINE1, "")
        .Static(IDC_POINT_EXISTS_LINE2, "")
        .Button(IDC_POINT_REPLACE, "Replace")
        .Button(IDC_POINT_REPLACE_ALL, "Replace All")
        .Button(IDC_POINT_SKIP, "Skip")
        .Button(IDC_POINT_SKIP_ALL, "Skip All")
        .Button(IDC_POINT_ABORT, "Abort");
});
} // namespace

DPointExists::DPointExists(CWnd* parent) : CDialog(IDD, parent)
{
    MapControl(BN_CLICKED, IDC_POINT_REPLACE, [this] { Choose(kReplace); });
    MapControl(BN_CLICKED, IDC_POINT_REPLACE_ALL, [this] { Choose(kReplaceAll); });
    MapControl(BN_CLICKED, IDC_POINT_SKIP, [this] { Choose(kSkip); });
    MapControl(BN_CLICKED, IDC_POINT_SKIP_ALL, [this] { Choose(kSkipAll); });
    MapControl(BN_CLICKED, IDC_POINT_ABORT, [this] { Choose(kAbort); });
}

BOOL DPointExists::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetDlgItemText(IDC_POINT_EXISTS_LINE1, m_strLine1);
    SetDlgItemText(IDC_POINT_EXISTS_LINE2, m_strLine2);
    return TRUE;
}

void DPointExists::OnCancel()
{
    m_nChoice = kAbort;
    CDialog::OnCancel();
}

void DPointExists::Choose(int choice)
{
    m_nChoice = choice;
    EndDialog(IDOK);
}
