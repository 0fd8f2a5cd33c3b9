#include "controls/DPrecision.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration precisionDialog([] {
    return platform::DialogTemplate(DPrecision::IDD, "Precision", CRect(0, 0, 180, 80))
        .Static(-1, "Angular Precision")
        .Edit(IDC_PRECISION_ANGULAR)
        .Static(-1, "Linear Precision")
        .Edit(IDC_PRECISION_LINEAR)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DPrecision::DPrecision(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DPrecision::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DPrecision::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextInt(dx, IDC_PRECISION_ANGULAR, m_nAngularPrecision);
    DDV_MinMaxInt(dx, m_nAngularPrecision, 0, 12);
    DDX_TextInt(dx, IDC_PRECISION_LINEAR, m_nLinearPrecision);
    DDV_MinMaxInt(dx, m_nLinearPrecision, 0, 12);
}
