// Plan commands that steer the 3-D view while a plan runs: labels, render mode, stored views, object
// visibility, callout views and centring, and the working frame.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/display/PresetViewArray.h"
#include "objects/Blob.h"
#include "objects/Frame.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/commands/StepResults.h"
#include "reports/CalloutWrapper.h"
#include "view/CTView.h"
#include "view/render/ShadingModes.h"

// Named apart: the view utility commands share a unity batch with these.
namespace view_control_commands
{
namespace
{

int SucceededUnlessMissing(MPStep& step, bool missing)
{
    if (missing)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

// The class of an object type name: "Any" (translated) gives every object; false for a name that names
// no object type.
bool ObjectTypeClass(const CString& typeName, const CRuntimeClass*& kind)
{
    kind = CTDoc::RuntimeClassFromTypeName(typeName);
    if (!kind && StringHelper::NameCompare(typeName, BKWLang.Get("Any")))
        kind = RUNTIME_CLASS(Blob);
    return kind != nullptr;
}

// "Show Labels": the flag of the view's "Show Point and Instrument Labels".
int ShowLabels(CTDoc& doc, MPStep& step)
{
    auto* on = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    if (!on)
        return 0;
    doc.m_bShowPointLabels = on->m_value ? 1 : 0;
    if (CTView* view = GetCurrentView())
        view->Render();
    return StepSucceeded(step);
}

int SetRenderMode(CTDoc&, MPStep& step)
{
    auto* shading = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    if (!shading)
        return 0;
    if (CTView* view = GetCurrentView()) {
        view->SetDisplayMode(shading->m_value ? kSolid : kWireframe);
        view->Render();
    }
    return StepSucceeded(step);
}

int SetPointOfView(CTDoc&, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 160);
    if (!name)
        return 0;
    CTView* view = GetCurrentView();
    if (!view || !view->ApplyPresetViewByName(name->m_value, TRUE))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

// "Save point of view": a stored view of that name is overwritten, else a new one appended.
int SavePointOfView(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 160);
    auto* restoreZoom = name ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    if (!restoreZoom)
        return 0;
    if (name->m_value.IsEmpty())
        return FailStep(doc, step, BKWLang.Get("Invalid View Name."));
    CTView* view = GetCurrentView();
    if (!view)
        return StepFailedWithoutText(step);
    PresetView* stored = nullptr;
    for (INT_PTR i = 0; i < doc.m_presetViews.GetSize() && !stored; ++i)
        if (StringHelper::NameCompare(doc.m_presetViews.GetAt(i)->m_strName, name->m_value))
            stored = doc.m_presetViews.GetAt(i);
    if (!stored) {
        PresetView added;
        added.m_strName = name->m_value;
        doc.m_presetViews.AddCopy(added);
        stored = doc.m_presetViews.GetAt(doc.m_presetViews.GetSize() - 1);
    }
    stored->m_bRestoreZoom = restoreZoom->m_value ? TRUE : FALSE;
    view->CapturePresetView(*stored);
    return StepSucceeded(step);
}

// "Hide Objects" and "Show Objects".
template <bool Show> int ShowHideObjects(CTDoc& doc, MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!ObjectListArgument(doc, step, 0, "No Objects Found", objects, missing))
        return 0;
    CollectionArray& database = doc.GetDatabase();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (Blob* object = database.GetBlob(*objects.GetAt(i)))
            object->SetVisible(Show, false);
    doc.DeferUpdateAll();
    return SucceededUnlessMissing(step, missing);
}

// "Hide Object" and "Show Object": no refresh is asked for.
template <bool Show> int ShowHideObject(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!name)
        return 0;
    const CRuntimeClass* kind = CTDoc::RuntimeClassFromTypeName(name->m_value.m_type);
    BlobRef found;
    if (!doc.FindObject(name->m_value.m_collection, name->m_value.m_object, kind ? kind : RUNTIME_CLASS(Blob), found))
        return StepFailedWithoutText(step);
    doc.GetDatabase().GetBlob(found)->SetVisible(Show, false);
    return StepSucceeded(step);
}

// "Show / Hide by Object Type": succeeds also when nothing matched.
int ShowHideByObjectType(CTDoc& doc, MPStep& step)
{
    auto* allCollections = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    auto* collectionName = allCollections ? step.GetArgumentAs<MPArgReturnString>(1, 139) : nullptr;
    auto* typeName = collectionName ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    auto* hide = typeName ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    if (!hide)
        return 0;
    CollectionArray& database = doc.GetDatabase();
    CollectionRef collection;
    if (!allCollections->m_value && !database.FindCollection(collectionName->m_value, collection))
        return FailStep(doc, step, BKWLang.Get("Collection Not Found"));
    const CRuntimeClass* kind = nullptr;
    if (!ObjectTypeClass(typeName->m_value, kind))
        return StepFailedWithoutText(step);
    BKWObArray<BlobRef> objects;
    database.FindObjectsOfClass(collection, allCollections->m_value, kind, objects);
    if (objects.GetSize() != 0)
        doc.SetObjectsVisible(objects, !hide->m_value);
    return StepSucceeded(step);
}

// "Show / Hide Callout View": hiding switches off whichever callout view is shown.
int ShowHideCalloutView(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 511);
    auto* show = name ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    if (!show)
        return 0;
    CollectionArray& database = doc.GetDatabase();
    CollectionRef collection;
    if (!database.FindCollection(name->m_value.m_collection, collection))
        return FailStep(doc, step, BKWLang.Get("Collection Not Found"));
    CalloutWrapper& callouts = doc.GetCalloutManager();
    if (!show->m_value) {
        callouts.LeaveCalloutView();
        return StepSucceeded(step);
    }
    CalloutViewIndex index;
    if (!database.GetCollection(collection)->GetCallouts().FindByName(name->m_value.m_object, index))
        return FailStep(doc, step, BKWLang.Get("Callout View Not Found"));
    callouts.ShowCalloutView(CalloutViewRef(collection, index));
    return StepSucceeded(step);
}

int CenterAboutPoint(CTDoc& doc, MPStep& step)
{
    auto* point = step.GetArgumentAs<MPArgReturnPointName>(0, 142);
    if (!point)
        return 0;
    const MPPointName& name = point->m_value;
    if (!name.IsValid())
        return FailStep(doc, step, BKWLang.Get("Blank Group or Target Names Not Allowed! Group::Target"));
    TargetRef found;
    if (!doc.FindTarget(name.m_collection, name.m_group, name.m_target, nullptr, &found)) {
        CString text;
        text.Format("%s %s::%s::%s", BKWLang.Get("Unable to locate Target").GetString(), name.m_collection.GetString(),
                    name.m_group.GetString(), name.m_target.GetString());
        return FailStep(doc, step, text);
    }
    CTView* view = GetCurrentView();
    if (!view || !view->CenterOnTarget(found))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

int CenterAboutObjects(CTDoc& doc, MPStep& step)
{
    auto* typeName = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* collections = typeName ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* names = collections ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    if (!names)
        return 0;
    const CRuntimeClass* kind = nullptr;
    if (!ObjectTypeClass(typeName->m_value, kind))
        return StepFailedWithoutText(step);
    BKWObArray<BlobRef> objects;
    if (!doc.GetDatabase().FindObjectsByWildcard(collections->m_value, names->m_value, kind, objects) ||
        objects.GetSize() == 0)
        return FailStep(doc, step, BKWLang.Get("No objects matched specified criteria."));
    CTView* view = GetCurrentView();
    if (!view || !view->FitToObjects(objects))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

int SetNamedWorkingFrame(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!name)
        return 0;
    BlobRef frame;
    if (!doc.FindObject(name->m_value.m_collection, name->m_value.m_object, RUNTIME_CLASS(Frame), frame)) {
        CString text;
        text.Format("%s %s::%s", BKWLang.Get("Unable to locate Frame").GetString(),
                    name->m_value.m_collection.GetString(), name->m_value.m_object.GetString());
        return FailStep(doc, step, text);
    }
    doc.SetWorkingFrame(frame);
    doc.UpdateView();
    return StepSucceeded(step);
}

int GetWorkingFrameProperties(CTDoc& doc, MPStep& step)
{
    Blob* frame = doc.GetWorkingFrameObject();
    Collection* collection = doc.GetDatabase().GetCollection(doc.GetWorkingFrameRef());
    const StepResults results = StepResults(step, 0)
                                    .Text(frame ? frame->GetName() : CString())
                                    .Text(collection ? collection->GetName() : CString());
    return results.Written() ? StepSucceeded(step) : 0;
}

const MPCommandRegistration showLabels(2401, &WithDocument<ShowLabels>);
const MPCommandRegistration setRenderMode(2425, &WithDocument<SetRenderMode>);
const MPCommandRegistration setPointOfView(2415, &WithDocument<SetPointOfView>);
const MPCommandRegistration savePointOfView(2427, &WithDocument<SavePointOfView>);
const MPCommandRegistration hideObjects(2421, &WithDocument<ShowHideObjects<false>>);
const MPCommandRegistration showObjects(2422, &WithDocument<ShowHideObjects<true>>);
const MPCommandRegistration hideObject(2416, &WithDocument<ShowHideObject<false>>);
const MPCommandRegistration showObject(2417, &WithDocument<ShowHideObject<true>>);
const MPCommandRegistration showHideByObjectType(5513, &WithDocument<ShowHideByObjectType>);
const MPCommandRegistration showHideCalloutView(2423, &WithDocument<ShowHideCalloutView>);
const MPCommandRegistration centerAboutPoint(2424, &WithDocument<CenterAboutPoint>);
const MPCommandRegistration centerAboutObjects(2426, &WithDocument<CenterAboutObjects>);
const MPCommandRegistration setNamedWorkingFrame(2317, &WithDocument<SetNamedWorkingFrame>);
const MPCommandRegistration getWorkingFrameProperties(2318, &WithDocument<GetWorkingFrameProperties>);

} // namespace
} // namespace view_control_commands
