#include "document/settings/DTolerance.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration toleranceDialog([] {
    return platform::DialogTemplate(DTolerance::IDD, "Tolerance", CRect(0, 0, 180, 80))
        .Check(IDC_HIGH_LIMIT_ON, "High Tolerance")
        .Edit(IDC_HIGH_LIMIT)
        .Check(IDC_LOW_LIMIT_ON, "Low Tolerance")
        .Edit(IDC_LOW_LIMIT)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DTolerance::DTolerance(CWnd* parent, UINT templateId) : CDialog(templateId, parent) {}

BOOL DTolerance::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DTolerance::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    m_limits.Exchange(dx, IDC_HIGH_LIMIT_ON, IDC_HIGH_LIMIT, IDC_LOW_LIMIT_ON, IDC_LOW_LIMIT);
}

void DTolerance::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_limits.IsInverted()) {
        AfxMessageBox(BKWLang.Get("Low Tolerance exceeds High Tolerance.  Please Fix!"), MB_OK);
        return;
    }
    EndDialog(IDOK);
}
