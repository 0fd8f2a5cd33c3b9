// Plan commands on the job's control charts: a chart made from the vectors of a vector group, and a
// chart exported as a JPEG file on disk or embedded in the job.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionCharts.h"
#include "objects/VectorContainer.h"
#include "objects/VectorGroupChartData.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "reports/Wiggle.h"

namespace chart_commands
{
namespace
{

constexpr int kJpegQuality = 99;

int ComponentOf(const CString& text)
{
    const char* names[] = {"X", "Y", "Z", "Magnitude"};
    for (int i = 0; i < 4; ++i) {
        if (text == names[i])
            return kComponentX + i;
    }
    return kNoComponent;
}

// 0 individual X / moving range, 1 bullseye, 2 run chart; -1 for another text.
int ChartTypeOf(const CString& text)
{
    const char* names[] = {"Individual X - Moving Range", "Bullseye Chart", "Run Chart"};
    for (int i = 0; i < 3; ++i) {
        if (text == names[i])
            return i;
    }
    return -1;
}

const MPCommandRegistration createChartFromVectorGroup(2881, &DocumentMember<&CTDoc::MPCreateChartFromVectorGroup>);
const MPCommandRegistration saveChartToJpeg(2880, &DocumentMember<&CTDoc::MPSaveChartToJpeg>);

} // namespace
} // namespace chart_commands

// "Create Chart from Vector Group": a new chart (of the type, or with a template chart's options) of
// the active collection under a free name, which goes back into "New Chart Name".
int CTDoc::MPCreateChartFromVectorGroup(MPStep& step)
{
    auto* newName = step.GetArgumentAs<MPArgReturnString>(0, 320);
    auto* groupName = newName ? step.GetArgumentAs<MPArgReturnString>(1, 138) : nullptr;
    if (!groupName)
        return 0;
    BlobRef groupRef;
    if (!FindObjectInActiveCollection(groupName->m_value, RUNTIME_CLASS(VectorContainer), groupRef))
        return FailStep(*this, step, NotFoundText("Unable to locate Vector Group", groupName->m_value));
    CString type, data, aux;
    if (!ChoiceArgument(step, 2, 300, type) || !ChoiceArgument(step, 3, 310, data) ||
        !ChoiceArgument(step, 4, 310, aux))
        return 0;
    auto* templateName = step.GetArgumentAs<MPArgReturnString>(5, 320);
    auto* show = templateName ? step.GetArgumentAs<MPArgReturnBool>(6, 104) : nullptr;
    if (!show)
        return 0;
    Collection* collection = GetDatabase().GetActiveCollection();
    auto* group = dynamic_cast<VectorContainer*>(GetDatabase().GetBlob(groupRef));
    if (!collection || !group)
        return FailStep(*this, step, NotFoundText("Unable to locate Vector Group", groupName->m_value));
    CollectionCharts& charts = collection->GetCharts();
    const CString name = charts.MakeUniqueName(newName->m_value);
    newName->m_value = name;

    CString templateText = templateName->m_value;
    ChartIndex made;
    if (!templateText.Trim().IsEmpty()) {
        ChartIndex source;
        if (!charts.FindByName(templateName->m_value, source))
            return FailStep(*this, step, BKWLang.Get("Template Chart Not found"));
        if (!charts.CreateChartWithOptions(&charts.GetAt(source)->GetOptions(), made))
            return FailStep(*this, step, BKWLang.Get("Error constructing new chart"));
    } else {
        const int kind = chart_commands::ChartTypeOf(type);
        if (kind < 0)
            return FailStep(*this, step, BKWLang.Get("Invalid chart type"));
        if (!charts.CreateChart(kind, made))
            return FailStep(*this, step, BKWLang.Get("Error constructing new chart"));
    }
    Wiggle& chart = *charts.GetAt(made);
    chart.SetName(name);
    const bool bullseye = type == "Bullseye Chart";
    group->FillChartData(chart, chart_commands::ComponentOf(data),
                         bullseye ? chart_commands::ComponentOf(aux) : kNoComponent);
    if (show->m_value)
        chart.OpenChartWindow();
    DeferTreeUpdate();
    return StepSucceeded(step);
}

// "Save Chart to JPeg file": the chart's window is opened for the export (at its own size) and closed
// again.
int CTDoc::MPSaveChartToJpeg(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 320);
    if (!name)
        return 0;
    Collection* collection = GetDatabase().GetActiveCollection();
    CollectionCharts* charts = collection ? &collection->GetCharts() : nullptr;
    ChartIndex found;
    if (!charts || !charts->FindByName(name->m_value, found))
        return FailStep(*this, step, BKWLang.Get("Chart Not found"));
    auto* output = step.GetArgumentAs<MPArgReturnString>(1, 120);
    if (!output)
        return 0;
    MPWrapper& plan = *step.GetWrapper();
    const bool embedded = plan.IsEmbeddedFileValue(output->m_value, step.GetArgumentAt(1)->GetMode(), true);
    const CTempFile temporary("", "", true);
    CString path = embedded ? temporary.GetPathName() : output->m_value;
    if (!embedded)
        plan.ResolveRelativePath(path);
    CString error;
    if (!charts->GetAt(found)->SaveJPG(path, true, chart_commands::kJpegQuality, 0, 0, &error))
        return FailStep(*this, step, WriteFailureText("Error Creating JPG File", error));
    return FinishOutputFile(*this, step, embedded, output->m_value, path);
}
