// CMainFrame: the Reports menu commands that the frame handles itself.
#include "app/CMainFrame.h"

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionReportTemplates.h"
#include "olmarek/ui/DlgFontCode.h"
#include "reports/DWebReport.h"
#include "reports/ReportOptions.h"
#include "reports/VXReport.h"

void CMainFrame::OnReportHtml()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    DWebReport dialog(doc);
    DlgFontCode::PreModalWithFont(&dialog, DWebReport::IDD);
    dialog.DoModal();
}

void CMainFrame::OnReportAddTemplate()
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->NewReportTemplate();
}

// The fit and query results go through a temporary report unless quick reports go to report documents,
// which have a grid window of their own (waiting: the fit and query results grid window).
void CMainFrame::OnReportFitQueryResults()
{
    CTDoc* doc = GetCurrentDoc();
    ReportOptions* options = ReportOptions::Get();
    if (!doc || !options || options->m_outputMethod == ReportOutput::ReportDocument)
        return;
    VXReport report;
    report.SetOwnerList(&doc->GetDatabase().GetActiveCollection()->GetReportTemplates());
    report.AddFitQueryResults();
    report.SetName("Fit/Query Results");
    report.GetOutput().m_strItem = "Fit/Query Results";
    report.Generate(0, 0);
}
