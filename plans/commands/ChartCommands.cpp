// Plan commands on the job's control charts: a chart exported as a JPEG file on disk or embedded in
// the job.
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionCharts.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "reports/Wiggle.h"

#include <cstdio>

namespace chart_commands
{
namespace
{

constexpr int kJpegQuality = 99;

// "Save Chart to JPeg file": the chart's window is opened for the export (at its own size) and closed
// again.
int SaveChartToJpeg(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 320);
    if (!name)
        return 0;
    Collection* collection = doc.GetDatabase().GetActiveCollection();
    CollectionCharts* charts = collection ? &collection->GetCharts() : nullptr;
    ChartIndex found;
    if (!charts || !charts->FindByName(name->m_value, found))
        return FailStep(doc, step, BKWLang.Get("Chart Not found"));
    auto* output = step.GetArgumentAs<MPArgReturnString>(1, 120);
    if (!output)
        return 0;
    MPWrapper& plan = *step.GetWrapper();
    const bool embedded = plan.IsEmbeddedFileValue(output->m_value, step.GetArgumentAt(1)->GetMode(), true);
    const CTempFile temporary("mp", "jpg", true);
    CString path = embedded ? temporary.GetPathName() : output->m_value;
    if (!embedded) {
        plan.ResolveRelativePath(path);
        std::remove(path);
    }
    if (!charts->GetAt(found)->SaveJPG(path, true, kJpegQuality, 0, 0))
        return FailStep(doc, step, BKWLang.Get("Error Creating JPG File"));
    return FinishOutputFile(doc, step, embedded, output->m_value, path);
}

const MPCommandRegistration saveChartToJpeg(2880, &WithDocument<&SaveChartToJpeg>);

} // namespace
} // namespace chart_commands
