// Plan commands of the view and the job's settings: the working frame, showing and hiding objects,
// job logging, refreshes, watch windows, template reports, the working colour and object colours.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/display/WorkingColorWrapper.h"
#include "objects/Blob.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPColorArgument.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "reports/VXReport.h"

namespace
{

// "Set Working Frame": the frame is looked for in the active collection only.
int SetWorkingFrame(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!name)
        return 0;
    BlobRef frame;
    if (!doc.FindObjectInActiveCollection(name->m_value, RUNTIME_CLASS(Frame), frame) || !doc.SetWorkingFrame(frame))
        return StepFailedWithoutText(step);
    doc.DeferViewUpdate();
    return StepSucceeded(step);
}

// "Hide Objects" and "Show Objects": fails without a text when none of the objects is found.
template <bool Show> int ShowObjects(CTDoc& doc, MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool found = false;
    bool missing = false;
    if (!step.GetObjectNameList(0, objects, found, missing))
        return FailStep(doc, step, BKWLang.Get("Error reading List Argument"));
    CollectionArray& database = doc.GetDatabase();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (Blob* object = database.GetBlob(*objects.GetAt(i)))
            object->SetVisible(Show, false);
    doc.DeferViewUpdate();
    if (!found)
        return StepFailedWithoutText(step);
    if (missing)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

// "Hide by Object Type" and "Show by Object Type": every object of the named object's class, in its
// collection or in all of them.
template <bool Show> int ShowObjectsOfType(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    auto* allCollections = name ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    if (!allCollections)
        return 0;
    BlobRef found;
    if (!doc.FindObject(name->m_value.m_collection, name->m_value.m_object, RUNTIME_CLASS(Blob), found))
        return FailStep(doc, step, NotFoundText("Unable to locate Object", name->m_value.m_object));
    int ownCollection = allCollections->m_value ? 0 : 1;
    int show = Show ? 1 : 0;
    doc.GetDatabase().GetBlob(found)->ShowHideAllOfType(ownCollection, show);
    return StepSucceeded(step);
}

// "Set Logging State": the change itself is logged, even when logging was off.
int SetLoggingState(CTDoc& doc, MPStep& step)
{
    auto* active = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    if (!active)
        return 0;
    doc.SetJobLogging(active->m_value != 0);
    return StepSucceeded(step);
}

int RefreshViews(CTDoc& doc, MPStep& step)
{
    doc.UpdateTreeAndView();
    return StepSucceeded(step);
}

int CloseAllWatchWindows(CTDoc& doc, MPStep& step)
{
    doc.ClearAllWatchWindows();
    return StepSucceeded(step);
}

// "Generate Template Report": the template's own output kind produces the report; its outcome is not
// the step's.
int GenerateTemplateReport(CTDoc& doc, MPStep& step)
{
    auto* collectionName = step.GetArgumentAs<MPArgReturnString>(0, 139);
    auto* templateName = collectionName ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!templateName)
        return 0;
    CollectionRef collection;
    if (!doc.GetDatabase().FindCollection(collectionName->m_value, collection))
        return StepFailedWithoutText(step);
    CollectionReportTemplates& templates = doc.GetDatabase().GetCollection(collection)->GetReportTemplates();
    ReportIndex found;
    if (!templates.FindByName(templateName->m_value, found))
        return StepFailedWithoutText(step);
    templates.GetAt(found)->Generate(0, 0);
    return StepSucceeded(step);
}

int SetWorkingColor(CTDoc& doc, MPStep& step)
{
    auto* color = step.GetArgumentAs<MPArgReturnColor>(0, 149);
    if (!color)
        return 0;
    doc.m_pWorkingColor->SetColor(color->m_value);
    doc.RefreshMainFrameCaption(true);
    return StepSucceeded(step);
}

// "Set Object(s) Color": the working colour stays.
int SetObjectsColor(CTDoc& doc, MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool found = false;
    bool missing = false;
    if (!step.GetObjectNameList(0, objects, found, missing))
        return FailStep(doc, step, BKWLang.Get("Error reading List Argument"));
    if (!found)
        return StepFailedWithoutText(step);
    auto* color = step.GetArgumentAs<MPArgReturnColor>(1, 149);
    if (!color)
        return 0;
    doc.SetObjectsColor(objects, color->m_value);
    doc.DeferViewUpdate();
    if (missing)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

int SetWorkingColorAutoIncrement(CTDoc& doc, MPStep& step)
{
    auto* automatic = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    if (!automatic)
        return 0;
    doc.m_pWorkingColor->SetAutoAdvance(automatic->m_value);
    return StepSucceeded(step);
}

const MPCommandRegistration setWorkingFrame(2301, &WithDocument<SetWorkingFrame>);
const MPCommandRegistration hideObjects(2411, &WithDocument<ShowObjects<false>>);
const MPCommandRegistration showObjects(2412, &WithDocument<ShowObjects<true>>);
const MPCommandRegistration hideByObjectType(2418, &WithDocument<ShowObjectsOfType<false>>);
const MPCommandRegistration showByObjectType(2419, &WithDocument<ShowObjectsOfType<true>>);
const MPCommandRegistration setLoggingState(2752, &WithDocument<SetLoggingState>);
const MPCommandRegistration refreshViews(2751, &WithDocument<RefreshViews>);
const MPCommandRegistration closeAllWatchWindows(5507, &WithDocument<CloseAllWatchWindows>);
const MPCommandRegistration generateTemplateReport(4015, &WithDocument<GenerateTemplateReport>);
const MPCommandRegistration setWorkingColor(2302, &WithDocument<SetWorkingColor>);
const MPCommandRegistration setObjectsColor(2316, &WithDocument<SetObjectsColor>);
const MPCommandRegistration setWorkingColorAutoIncrement(2315, &WithDocument<SetWorkingColorAutoIncrement>);

} // namespace
