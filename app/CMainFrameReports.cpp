// CMainFrame: the Reports menu commands that the frame handles itself.
#include "app/CMainFrame.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/process/ShellOpen.h"
#include "reports/DWebReport.h"
#include "reports/ReportOptions.h"
#include "reports/VXReport.h"
#include "reports/grid/DFancyGridReport.h"
#include "reports/grid/FitQueryReportGridHandler.h"

void CMainFrame::OnHtmlWebReporting()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    DWebReport dialog(doc);
    DlgFontCode::PreModalWithFont(&dialog, DWebReport::IDD);
    if (dialog.DoModal() == IDOK)
        platform::ShellOpen(static_cast<const char*>(dialog.m_strDestination));
}

// The fit and query results go through a temporary report, or, when quick reports go to report documents,
// into the job's one grid window over them.
void CMainFrame::OnReportFitQueryResults()
{
    CTDoc* doc = GetCurrentDoc();
    ReportOptions* options = ReportOptions::Get();
    if (!doc || !options || !doc->GetDatabase().GetActiveCollection())
        return;
    if (options->m_outputMethod == ReportOutput::ReportDocument) {
        if (!doc->m_fitQueryReportTracker.IsAlreadyPopped())
            DFancyGridReport::Open(new DFancyGridReport(&doc->m_fitQueryReportTracker,
                                                        new FitQueryReportGridHandler(&doc->m_fitReportItems)));
        return;
    }
    VXReport report;
    report.SetOwnerList(&doc->GetDatabase().GetActiveCollection()->GetReportTemplates());
    report.AddFitQueryResults();
    report.SetName("Fit/Query Results");
    report.GetOutput().m_strItem = "Fit/Query Results";
    report.Generate(0, 0);
}

namespace
{
// The job's instruments lent to a report, marked to show their transforms alone until it is done.
class TransformOnlyInstruments : public BKWObArray<DatabaseItem>
{
public:
    void Lend(Instrument& instrument)
    {
        instrument.SetTransformOnly(true);
        Add(&instrument);
    }
    ~TransformOnlyInstruments() override
    {
        for (unsigned long i = 0; i < GetSize(); ++i)
            static_cast<Instrument*>(GetAt(i))->SetTransformOnly(false);
        RemoveAll(); // the job keeps its instruments
    }
};
} // namespace

void CMainFrame::OnReportInstrumentTransforms()
{
    CTDoc* doc = GetJobDocument();
    ReportOptions* options = ReportOptions::Get();
    if (!doc || !options)
        return;
    CollectionArray& database = doc->GetDatabase();
    BKWObArray<InstrumentRef> found;
    database.GetAllInstrumentRefs(found);
    TransformOnlyInstruments instruments;
    for (unsigned long i = 0; i < found.GetSize(); ++i)
        if (Instrument* instrument = database.GetInstrument(found[i]))
            instruments.Lend(*instrument);
    if (instruments.GetSize() == 0 || !database.GetActiveCollection())
        return;
    VXReport report;
    report.SetOwnerList(&database.GetActiveCollection()->GetReportTemplates());
    report.GetOutput().m_nKind = options->m_outputMethod;
    report.AddItems(instruments);
    report.SetName("Instrument Transforms");
    report.Generate(0, 0);
}
