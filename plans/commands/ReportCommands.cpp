// Plan commands that write reports: a report template of the job generated, and the full HTML job
// report written to a file on disk or embedded in the job.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "reports/DWebReport.h"
#include "reports/VXReport.h"
#include "reports/outputs/html/WebFullReport.h"
#include "reports/outputs/html/WebReportOptions.h"

// "Generate/Update Templated Report": the template must exist; the step fails when nothing was produced.
int CTDoc::MPGenerateTemplatedReport(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!name)
        return 0;
    CollectionArray& database = GetDatabase();
    CollectionRef collection;
    ReportIndex found;
    if (!database.FindCollection(name->m_value.m_collection, collection) ||
        !database.GetCollection(collection)->GetReportTemplates().FindByName(name->m_value.m_object, found)) {
        step.ReportFailure();
        return 0;
    }
    if (!database.GetCollection(collection)->GetReportTemplates().GetAt(found)->Generate(0, 0)) {
        step.ReportFailure();
        return 0;
    }
    step.ReportSuccess();
    return 1;
}

// "Generate Standard HTML Report": the full job report of the active collection from the program's
// template, with the web report's initial options and the step's decimals.
int CTDoc::MPGenerateStandardHTMLReport(MPStep& step)
{
    auto* output = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* precision = output ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    if (!precision)
        return 0;
    MPWrapper& plan = *step.GetWrapper();
    const bool embedded = plan.IsEmbeddedFileValue(output->m_value, step.GetArgumentAt(0)->GetMode(), true);
    const CTempFile temporary("mp", "htm", true);
    CString path = embedded ? temporary.GetPathName() : output->m_value;
    if (!embedded)
        plan.ResolveRelativePath(path);
    WebReportOptions options;
    options.m_nDecimals = int(precision->m_value);
    WebFullReport report(GetDatabase().GetActiveCollection());
    report.SetOptions(&options);
    if (!report.OpenTemplate(DWebReport::TemplatePath()))
        return FailStep(*this, step, BKWLang.Get("Unable to open HTML template"));
    if (!report.OpenOutput(path))
        return FailStep(*this, step, WriteFailureText("Unable to open HTML Output file", report.GetWriteError()));
    if (!report.Build())
        return FailStep(*this, step, WriteFailureText("Error writing HTML Output file", report.GetWriteError()));
    return FinishOutputFile(*this, step, embedded, output->m_value, path); // the build has closed the output
}

namespace
{

const MPCommandRegistration generateTemplatedReport(4016, &DocumentMember<&CTDoc::MPGenerateTemplatedReport>);
const MPCommandRegistration generateStandardHtmlReport(4062, &DocumentMember<&CTDoc::MPGenerateStandardHTMLReport>);

} // namespace
