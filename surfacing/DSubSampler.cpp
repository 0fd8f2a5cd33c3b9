/*
 * Lets the user choose between two ways of thinning points and enter a limit for each. The layout
 * is registered during static initialization under the dialog's IDD, and DoDataExchange carries
 * the three members to the controls on opening and back on OK.
 */
#include "surfacing/DSubSampler.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration subSamplerDialog([] {
    return platform::DialogTemplate(DSubSampler::IDD, "SubSampling Options", CRect(0, 0, 200, 90))
        .Radio(DSubSampler::kEveryIth, "Fit using every i-th point")
        .Radio(DSubSampler::kAtMostN, "Fit using no more than n points")
        .Static(IDC_STATIC, "i = ")
        .Edit(DSubSampler::kI)
        .Static(IDC_STATIC, "n = ")
        .Edit(DSubSampler::kN)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DSubSampler::DSubSampler(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DSubSampler::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DSubSampler::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, DSubSampler::kEveryIth, m_choice);
    DDX_Text(dx, DSubSampler::kI, m_i);
    DDX_Text(dx, DSubSampler::kN, m_n);
}

void DSubSampler::OnOK()
{
    // A field that cannot be read as a number makes the exchange fail, and the dialog stays open.
    if (!UpdateData(TRUE))
        return;
    // Both limits hold whichever radio button is chosen: n = 5 is refused even when m_choice is 0.
    if (m_i < 1)
        AfxMessageBox(BKWLang.Get("i must be at least 1.  Please Fix!"), MB_OK);
    else if (m_n < 6)
        AfxMessageBox(BKWLang.Get("n must be at least 6.  Please Fix!"), MB_OK);
    else
        EndDialog(IDOK);
}
