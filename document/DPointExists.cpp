#include "document/DPointExists.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration pointExistsDialog(platform::DialogTemplate(DPointExists::IDD, "Possible Conflict!",
                                                                              CRect(0, 0, 260, 70))
                                                         .Static(IDC_POINT_EXISTS_LINE1, "")
                                                         .Static(IDC_POINT_EXISTS_LINE2, "")
                                                         .DefButton(IDOK, "Replace")
                                                         .Button(IDC_REPLACE_ALL, "Replace All")
                                                         .Button(IDC_SKIP, "Skip")
                                                         .Button(IDC_SKIP_ALL, "Skip All")
                                                         .Button(IDC_ABORT, "Abort"));
} // namespace

DPointExists::DPointExists(CWnd* parent) : CDialog(IDD, parent)
{
    MapControl(BN_CLICKED, IDC_REPLACE_ALL, [this] { Answer(kReplaceAll); });
    MapControl(BN_CLICKED, IDC_SKIP, [this] { Answer(kSkip); });
    MapControl(BN_CLICKED, IDC_SKIP_ALL, [this] { Answer(kSkipAll); });
    MapControl(BN_CLICKED, IDC_ABORT, [this] { Answer(kAbort); });
}

BOOL DPointExists::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetDlgItemText(IDC_POINT_EXISTS_LINE1, m_strLine1);
    SetDlgItemText(IDC_POINT_EXISTS_LINE2, m_strLine2);
    return TRUE;
}

void DPointExists::Answer(int answer)
{
    m_nAnswer = answer;
    EndDialog(answer == kAbort ? IDCANCEL : IDOK);
}
