/*
 * Turns a relationship's two report flags into one of three radio buttons at start-up and back
 * into two flags on OK. It works on the relationship itself through a reference, so that object
 * must outlive the dialog; Cancel leaves it untouched.
 */
#include "reports/DReportOptionsPtsToObjs.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/PointsToObjectsRel.h"

namespace
{
const platform::DialogRegistration reportOptionsPtsToObjsDialog([] {
    return platform::DialogTemplate(DReportOptionsPtsToObjs::IDD, "Points to Objects Relationship Report Options",
                                    CRect(0, 0, 200, 90))
        .Group("Format")
        .Radio(IDC_PTO_REPORT_SUMMARY, "Summary")
        .Radio(IDC_PTO_REPORT_COMPLETE, "Complete")
        .Radio(IDC_PTO_REPORT_COMPLETE_WITH_SUMMARY, "Complete with Summary")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DReportOptionsPtsToObjs::DReportOptionsPtsToObjs(PointsToObjectsRel& relationship, CWnd* parent)
    : CDialog(IDD, parent), m_relationship(relationship)
{
}

BOOL DReportOptionsPtsToObjs::OnInitDialog()
{
    // If neither flag is set, the choice falls to complete, and OK then turns the point rows on.
    if (m_relationship.HasSummaryRows() && m_relationship.HasPointRows())
        m_nFormat = completeWithSummary;
    else
        m_nFormat = m_relationship.HasSummaryRows() ? summary : complete;
    // Needs m_nFormat already chosen, because the base call loads the radio buttons from it.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DReportOptionsPtsToObjs::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_PTO_REPORT_SUMMARY, m_nFormat);
}

void DReportOptionsPtsToObjs::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Summary gives (true, false), complete (false, true) and both (true, true), so OK never
    // switches off both parts.
    m_relationship.SetReportRows(m_nFormat != complete, m_nFormat != summary);
    EndDialog(IDOK);
}
