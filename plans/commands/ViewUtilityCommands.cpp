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

// "Set Working Frame": the frame is looked for in the active collection only.
int CTDoc::MPSetWorkingFrameInActiveCollection(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!name)
        return 0;
    BlobRef frame;
    if (!FindObjectInActiveCollection(name->m_value, RUNTIME_CLASS(Frame), frame) || !SetWorkingFrame(frame))
        return StepFailedWithoutText(step);
    DeferViewUpdate();
    return StepSucceeded(step);
}

// "Hide Objects" and "Show Objects": fails without a text when none of the objects is found.
int CTDoc::MPShowObjects(MPStep& step, bool show)
{
    BKWObArray<BlobRef> objects;
    bool found = false;
    bool missing = false;
    if (!step.GetObjectNameList(0, objects, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    CollectionArray& database = GetDatabase();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (Blob* object = database.GetBlob(*objects.GetAt(i)))
            object->SetVisible(show, false);
    DeferViewUpdate();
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
int CTDoc::MPShowObjectsOfType(MPStep& step, bool show)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    auto* allCollections = name ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    if (!allCollections)
        return 0;
    BlobRef found;
    if (!FindObject(name->m_value.m_collection, name->m_value.m_object, RUNTIME_CLASS(Blob), found))
        return FailStep(*this, step, NotFoundText("Unable to locate Object", name->m_value.m_object));
    int ownCollection = allCollections->m_value ? 0 : 1;
    int visible = show ? 1 : 0;
    GetDatabase().GetBlob(found)->ShowHideAllOfType(ownCollection, visible);
    return StepSucceeded(step);
}

// "Set Logging State": the change itself is logged, even when logging was off.
int CTDoc::MPSetLoggingState(MPStep& step)
{
    auto* active = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    if (!active)
        return 0;
    SetJobLogging(active->m_value != 0);
    return StepSucceeded(step);
}

int CTDoc::MPRefreshViews(MPStep& step)
{
    UpdateTreeAndView();
    return StepSucceeded(step);
}

int CTDoc::MPCloseAllWatchWindows(MPStep& step)
{
    ClearAllWatchWindows();
    return StepSucceeded(step);
}

// "Generate Template Report": the template's own output kind produces the report; its outcome is not
// the step's.
int CTDoc::MPGenerateTemplateReport(MPStep& step)
{
    auto* collectionName = step.GetArgumentAs<MPArgReturnString>(0, 139);
    auto* templateName = collectionName ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!templateName)
        return 0;
    CollectionRef collection;
    if (!GetDatabase().FindCollection(collectionName->m_value, collection))
        return StepFailedWithoutText(step);
    CollectionReportTemplates& templates = GetDatabase().GetCollection(collection)->GetReportTemplates();
    ReportIndex found;
    if (!templates.FindByName(templateName->m_value, found))
        return StepFailedWithoutText(step);
    templates.GetAt(found)->Generate(0, 0);
    return StepSucceeded(step);
}

int CTDoc::MPSetWorkingColor(MPStep& step)
{
    auto* color = step.GetArgumentAs<MPArgReturnColor>(0, 149);
    if (!color)
        return 0;
    m_pWorkingColor->SetColor(color->m_value);
    RefreshMainFrameCaption(true);
    return StepSucceeded(step);
}

// "Set Object(s) Color": the working colour stays.
int CTDoc::MPSetObjectsColor(MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool found = false;
    bool missing = false;
    if (!step.GetObjectNameList(0, objects, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    if (!found)
        return StepFailedWithoutText(step);
    auto* color = step.GetArgumentAs<MPArgReturnColor>(1, 149);
    if (!color)
        return 0;
    SetObjectsColor(objects, color->m_value);
    DeferViewUpdate();
    if (missing)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

int CTDoc::MPSetWorkingColorAutoIncrement(MPStep& step)
{
    auto* automatic = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    if (!automatic)
        return 0;
    m_pWorkingColor->SetAutoAdvance(automatic->m_value);
    return StepSucceeded(step);
}

namespace
{

const MPCommandRegistration setWorkingFrame(2301, &DocumentMember<&CTDoc::MPSetWorkingFrameInActiveCollection>);
const MPCommandRegistration hideObjects(2411, &DocumentMember<&CTDoc::MPShowObjects, false>);
const MPCommandRegistration showObjects(2412, &DocumentMember<&CTDoc::MPShowObjects, true>);
const MPCommandRegistration hideByObjectType(2418, &DocumentMember<&CTDoc::MPShowObjectsOfType, false>);
const MPCommandRegistration showByObjectType(2419, &DocumentMember<&CTDoc::MPShowObjectsOfType, true>);
const MPCommandRegistration setLoggingState(2752, &DocumentMember<&CTDoc::MPSetLoggingState>);
const MPCommandRegistration refreshViews(2751, &DocumentMember<&CTDoc::MPRefreshViews>);
const MPCommandRegistration closeAllWatchWindows(5507, &DocumentMember<&CTDoc::MPCloseAllWatchWindows>);
const MPCommandRegistration generateTemplateReport(4015, &DocumentMember<&CTDoc::MPGenerateTemplateReport>);
const MPCommandRegistration setWorkingColor(2302, &DocumentMember<&CTDoc::MPSetWorkingColor>);
const MPCommandRegistration setObjectsColor(2316, &DocumentMember<&CTDoc::MPSetObjectsColor>);
const MPCommandRegistration setWorkingColorAutoIncrement(2315, &DocumentMember<&CTDoc::MPSetWorkingColorAutoIncrement>);

} // namespace
