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

// The return value is 1 on both paths; missing decides just which status the step carries.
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
    // The name is first looked up as an object type, and the comparison with "Any" runs when that
    // lookup gives null. Blob stands in for every object because the searches here take it as the
    // widest class.
    kind = CTDoc::RuntimeClassFromTypeName(typeName);
    if (!kind && StringHelper::NameCompare(typeName, BKWLang.Get("Any")))
        kind = RUNTIME_CLASS(Blob);
    // On false, kind is null, so a caller has to leave before using it, as the two callers here
    // do.
    return kind != nullptr;
}

} // namespace
} // namespace view_control_commands

// "Show Labels": the flag of the view's "Show Point and Instrument Labels".
int CTDoc::MPShowLabels(MPStep& step)
{
    auto* on = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    if (!on)
        return 0;
    // The flag is stored before a view is looked for, so it takes effect in the document and the
    // step succeeds even when there is no current view to redraw.
    m_bShowPointLabels = on->m_value ? 1 : 0;
    if (CTView* view = GetCurrentView())
        view->Render();
    return StepSucceeded(step);
}

int CTDoc::MPSetRenderMode(MPStep& step)
{
    auto* shading = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    if (!shading)
        return 0;
    // Without a current view nothing is changed and the step still succeeds. The stored-view and
    // centring commands below fail in that case.
    if (CTView* view = GetCurrentView()) {
        // True selects solid shading and false wireframe; the mode is set first so that the redraw
        // that follows already uses it.
        view->SetDisplayMode(shading->m_value ? kSolid : kWireframe);
        view->Render();
    }
    return StepSucceeded(step);
}

int CTDoc::MPSetPointOfView(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 160);
    if (!name)
        return 0;
    CTView* view = GetCurrentView();
    // A missing view and a name that could not be applied end in the same failure without a text.
    // The order of the two tests keeps the call off a null view.
    if (!view || !view->ApplyPresetViewByName(name->m_value, TRUE))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

// "Save point of view": a stored view of that name is overwritten, else a new one appended.
int CTDoc::MPSavePointOfView(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 160);
    // Each argument is asked for once the one before it was obtained, so the null test on the last
    // covers the whole chain. The longer argument lists below work the same way.
    auto* restoreZoom = name ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    if (!restoreZoom)
        return 0;
    // The empty name is refused before the list is searched, so no nameless view can be appended.
    if (name->m_value.IsEmpty())
        return FailStep(*this, step, BKWLang.Get("Invalid View Name."));
    // The view is checked before the list is touched; a step that fails here leaves the stored
    // views as they were.
    CTView* view = GetCurrentView();
    if (!view)
        return StepFailedWithoutText(step);
    PresetView* stored = nullptr;
    // The loop ends at the first match, so if two stored views match the name, the earlier one is
    // overwritten.
    for (INT_PTR i = 0; i < m_presetViews.GetSize() && !stored; ++i)
        if (StringHelper::NameCompare(m_presetViews.GetAt(i)->m_strName, name->m_value))
            stored = m_presetViews.GetAt(i);
    if (!stored) {
        // This local carries just the name into the array. The pointer is then taken from the last
        // element, because the zoom flag and the captured view must land in the stored entry, and
        // the local ends with this block.
        PresetView added;
        added.m_strName = name->m_value;
        m_presetViews.AddCopy(added);
        stored = m_presetViews.GetAt(m_presetViews.GetSize() - 1);
    }
    // Old and new entries meet here, so overwriting a view replaces its zoom flag as well as its
    // captured state.
    stored->m_bRestoreZoom = restoreZoom->m_value ? TRUE : FALSE;
    view->CapturePresetView(*stored);
    return StepSucceeded(step);
}

// "Show / Hide by Object Type": succeeds also when nothing matched.
int CTDoc::MPShowHideByObjectType(MPStep& step)
{
    auto* allCollections = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    // The collection name must be readable even when all collections are chosen, although its
    // value is then not used.
    auto* collectionName = allCollections ? step.GetArgumentAs<MPArgReturnString>(1, 139) : nullptr;
    auto* typeName = collectionName ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    auto* hide = typeName ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    if (!hide)
        return 0;
    CollectionArray& database = GetDatabase();
    // With all collections chosen the lookup is skipped and this reference goes into the search as
    // constructed, next to the flag that says so.
    CollectionRef collection;
    if (!allCollections->m_value && !database.FindCollection(collectionName->m_value, collection))
        return FailStep(*this, step, BKWLang.Get("Collection Not Found"));
    const CRuntimeClass* kind = nullptr;
    if (!view_control_commands::ObjectTypeClass(typeName->m_value, kind))
        return StepFailedWithoutText(step);
    BKWObArray<BlobRef> objects;
    database.FindObjectsOfClass(collection, allCollections->m_value, kind, objects);
    // The argument says hide while the call takes visible, hence the negation: hide = true passes
    // false. An empty list skips the call, and the step succeeds.
    if (objects.GetSize() != 0)
        SetObjectsVisible(objects, !hide->m_value);
    return StepSucceeded(step);
}

// "Show / Hide Callout View": hiding switches off whichever callout view is shown.
int CTDoc::MPShowHideCalloutView(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 511);
    auto* show = name ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    if (!show)
        return 0;
    CollectionArray& database = GetDatabase();
    CollectionRef collection;
    // The collection is resolved before the show flag is looked at, so hiding also fails when the
    // named collection does not exist.
    if (!database.FindCollection(name->m_value.m_collection, collection))
        return FailStep(*this, step, BKWLang.Get("Collection Not Found"));
    CalloutWrapper& callouts = GetCalloutManager();
    // Hiding returns before the callout name is looked up; a name that matches no callout view
    // does no harm here.
    if (!show->m_value) {
        callouts.LeaveCalloutView();
        return StepSucceeded(step);
    }
    CalloutViewIndex index;
    if (!database.GetCollection(collection)->GetCallouts().FindByName(name->m_value.m_object, index))
        return FailStep(*this, step, BKWLang.Get("Callout View Not Found"));
    // A callout view is addressed by its collection together with its index there, so both lookups
    // must have succeeded by now.
    callouts.ShowCalloutView(CalloutViewRef(collection, index));
    return StepSucceeded(step);
}

int CTDoc::MPCenterAboutPoint(MPStep& step)
{
    auto* point = step.GetArgumentAs<MPArgReturnPointName>(0, 142);
    if (!point)
        return 0;
    const MPPointName& name = point->m_value;
    // A blank name gets its own message before any search, so it is not reported as a target that
    // could not be located.
    if (!name.IsValid())
        return FailStep(*this, step, BKWLang.Get("Blank Group or Target Names Not Allowed! Group::Target"));
    TargetRef found;
    // The null stands where MPScaleBarCheck passes a Vector for the position; centring needs just
    // the reference to the target.
    if (!FindTarget(name.m_collection, name.m_group, name.m_target, nullptr, &found)) {
        CString text;
        // For collection A, group G and target P1 the untranslated text reads "Unable to locate
        // Target A::G::P1".
        text.Format("%s %s::%s::%s", BKWLang.Get("Unable to locate Target").GetString(), name.m_collection.GetString(),
                    name.m_group.GetString(), name.m_target.GetString());
        return FailStep(*this, step, text);
    }
    CTView* view = GetCurrentView();
    if (!view || !view->CenterOnTarget(found))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

int CTDoc::MPCenterAboutObjects(MPStep& step)
{
    auto* typeName = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* collections = typeName ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* names = collections ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    if (!names)
        return 0;
    const CRuntimeClass* kind = nullptr;
    if (!view_control_commands::ObjectTypeClass(typeName->m_value, kind))
        return StepFailedWithoutText(step);
    BKWObArray<BlobRef> objects;
    // A search that returns false and one that leaves the list empty give the same message, so
    // FitToObjects below is not called with an empty list.
    if (!GetDatabase().FindObjectsByWildcard(collections->m_value, names->m_value, kind, objects) ||
        objects.GetSize() == 0)
        return FailStep(*this, step, BKWLang.Get("No objects matched specified criteria."));
    CTView* view = GetCurrentView();
    if (!view || !view->FitToObjects(objects))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

int CTDoc::MPSetWorkingFrame(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!name)
        return 0;
    BlobRef frame;
    // The class handed over asks for a Frame, so the name alone is not enough: the object has to
    // be a frame too.
    if (!FindObject(name->m_value.m_collection, name->m_value.m_object, RUNTIME_CLASS(Frame), frame)) {
        CString text;
        text.Format("%s %s::%s", BKWLang.Get("Unable to locate Frame").GetString(),
                    name->m_value.m_collection.GetString(), name->m_value.m_object.GetString());
        return FailStep(*this, step, text);
    }
    SetWorkingFrame(frame);
    UpdateView();
    return StepSucceeded(step);
}

int CTDoc::MPGetWorkingFrameProperties(MPStep& step)
{
    // Either pointer may be null. An empty text is then written in its place, and the step
    // succeeds rather than fails.
    Blob* frame = GetWorkingFrameObject();
    Collection* collection = GetDatabase().GetCollection(GetWorkingFrameRef());
    // The order of the two calls is the order of the results: the frame's name, then its
    // collection's.
    const StepResults results = StepResults(step, 0)
                                    .Text(frame ? frame->GetName() : CString())
                                    .Text(collection ? collection->GetName() : CString());
    // If the results could not be written, 0 is returned and no success is reported.
    return results.Written() ? StepSucceeded(step) : 0;
}

// "Hide Objects" and "Show Objects".
int CTDoc::MPShowHideObjects(MPStep& step, bool show)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    // The text for an empty result goes to the helper, and missing comes back from it for the
    // status at the end.
    if (!ObjectListArgument(*this, step, 0, "No Objects Found", objects, missing))
        return 0;
    CollectionArray& database = GetDatabase();
    // A reference that gives no object is passed over without changing missing, so it does not
    // affect the reported status.
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (Blob* object = database.GetBlob(*objects.GetAt(i)))
            object->SetVisible(show, false);
    // One deferred update after the loop serves the whole list, instead of one per object.
    DeferUpdateAll();
    return view_control_commands::SucceededUnlessMissing(step, missing);
}

// "Hide Object" and "Show Object": no refresh is asked for.
int CTDoc::MPShowHideObject(MPStep& step, bool show)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!name)
        return 0;
    // A type text that names no class gives null, and the search then falls back to Blob, which
    // accepts an object of whatever type under that name.
    const CRuntimeClass* kind = CTDoc::RuntimeClassFromTypeName(name->m_value.m_type);
    BlobRef found;
    if (!FindObject(name->m_value.m_collection, name->m_value.m_object, kind ? kind : RUNTIME_CLASS(Blob), found))
        return StepFailedWithoutText(step);
    // The object is used without a null test, relying on the search just above having filled the
    // reference.
    GetDatabase().GetBlob(found)->SetVisible(show, false);
    return StepSucceeded(step);
}

namespace view_control_commands
{
namespace
{

// These constants are built during static initialisation and tie a command number to the member
// that runs it. Nothing refers to them by name, so the number is what a plan's command depends on.
const MPCommandRegistration showLabels(2401, &DocumentMember<&CTDoc::MPShowLabels>);
const MPCommandRegistration setRenderMode(2425, &DocumentMember<&CTDoc::MPSetRenderMode>);
const MPCommandRegistration setPointOfView(2415, &DocumentMember<&CTDoc::MPSetPointOfView>);
const MPCommandRegistration savePointOfView(2427, &DocumentMember<&CTDoc::MPSavePointOfView>);
// The bool template argument becomes the show parameter, so one body serves a hide and a show
// command. Commands 2411 and 2412 do similar work through MPShowObjects, which reports
// differently.
const MPCommandRegistration hideObjects(2421, &DocumentMember<&CTDoc::MPShowHideObjects, false>);
const MPCommandRegistration showObjects(2422, &DocumentMember<&CTDoc::MPShowHideObjects, true>);
const MPCommandRegistration hideObject(2416, &DocumentMember<&CTDoc::MPShowHideObject, false>);
const MPCommandRegistration showObject(2417, &DocumentMember<&CTDoc::MPShowHideObject, true>);
const MPCommandRegistration showHideByObjectType(5513, &DocumentMember<&CTDoc::MPShowHideByObjectType>);
const MPCommandRegistration showHideCalloutView(2423, &DocumentMember<&CTDoc::MPShowHideCalloutView>);
const MPCommandRegistration centerAboutPoint(2424, &DocumentMember<&CTDoc::MPCenterAboutPoint>);
const MPCommandRegistration centerAboutObjects(2426, &DocumentMember<&CTDoc::MPCenterAboutObjects>);
// This command takes a collection with the frame name, while 2301 takes a bare name and looks in
// the active collection.
const MPCommandRegistration setNamedWorkingFrame(2317, &DocumentMember<&CTDoc::MPSetWorkingFrame>);
const MPCommandRegistration getWorkingFrameProperties(2318, &DocumentMember<&CTDoc::MPGetWorkingFrameProperties>);

} // namespace
} // namespace view_control_commands
