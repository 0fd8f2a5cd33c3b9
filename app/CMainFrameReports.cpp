// CMainFrame: the Reports menu commands that the frame handles itself.
#include "app/CMainFrame.h"

#include "document/CTDoc.h"
#include "olmarek/ui/DlgFontCode.h"
#include "reports/DWebReport.h"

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
