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
#include "reports/grid/DFancyGridReport.h"
#include "reports/grid/FitQueryReportGridHandler.h"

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

// The fit and query results go through a temporary report, or, when quick reports go to report documents,
// into the job's one grid window over them.
void CMainFrame::OnReportFitQueryResults()
{
    CTDoc* doc = GetCurrentDoc();
    ReportOptions* options = ReportOptions::Get();
    if (!doc || !options)
        return;
    if (options->m_outputMethod == ReportOutput::ReportDocument) {
        if (!doc->m_fitQueryReportTracker.IsAlreadyPopped())
            DFancyGridReport::Open(new DFancyGridReport(&doc->m_fitQueryReportTracker,
                                                        new FitQueryReportGridHandler(&doc->m_fitReportItems), nullptr,
                                                        DFancyGridReport::Generate));
        return;
    }
    VXReport report;
    report.SetOwnerList(&doc->GetDatabase().GetActiveCollection()->GetReportTemplates());
    report.AddFitQueryResults();
    report.SetName("Fit/Query Results");
    report.GetOutput().m_strItem = "Fit/Query Results";
    report.Generate(0, 0);
}
