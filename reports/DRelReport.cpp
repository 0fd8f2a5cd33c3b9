#include "reports/DRelReport.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/RelationshipWrapper.h"

namespace
{
const platform::DialogRegistration relReportDialog(platform::DialogTemplate(DRelReport::IDD, "Relationship Report",
                                                                            CRect(0, 0, 611, 222))
                                                       .DefButton(IDOK, "Done")
                                                       .Check(IDC_RR_IGNORE_TOLERANCES, "Ignore Tolerances"));
} // namespace

DRelReport::DRelReport(RelationshipWrapper& owner) : CDialog(IDD), m_owner(owner)
{
    MapCommand(IDC_RR_IGNORE_TOLERANCES, &DRelReport::Refresh);
}

BOOL DRelReport::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    Refresh();
    return TRUE;
}

void DRelReport::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_RR_IGNORE_TOLERANCES, m_bIgnoreTolerances);
}

void DRelReport::Refresh()
{
    if (GetSafeHwnd())
        UpdateData(TRUE);
    for (int i = 0; i < m_owner.GetCount(); ++i) {
        Relationship* relationship = m_owner.GetAt(i);
        if (relationship->IsShown())
            relationship->EvaluateIfNeeded();
    }
}

BOOL DRelReport::DestroyWindow()
{
    m_owner.ForgetReportWindow(this);
    return CDialog::DestroyWindow();
}

void DRelReport::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
