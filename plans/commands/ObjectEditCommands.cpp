// Plan commands that copy, rename, mirror, move and delete objects and points through the same
// document operations as the editing commands of the desktop.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/database/items/CollectionReports.h"
#include "document/database/items/CollectionVXDocs.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace object_edit_commands
{
namespace
{

// The class that the name's type selects; any geometric object for an empty or unknown type.
const CRuntimeClass* KindOf(const MPObjectName& name)
{
    const CRuntimeClass* kind = CTDoc::RuntimeClassFromTypeName(name.m_type);
    return kind ? kind : RUNTIME_CLASS(Blob);
}

// The object that a name argument names; false after failing the step with "Unable to locate
// Object" and the names (or after the read failed it).
bool SourceObject(CTDoc& doc, MPStep& step, int argument, MPObjectName*& name, BlobRef& found)
{
    auto* value = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!value)
        return false;
    name = &value->m_value;
    if (doc.FindObject(name->m_collection, name->m_object, KindOf(*name), found))
        return true;
    CString text;
    text.Format("%s %s::%s", BKWLang.Get("Unable to locate Object"), name->m_collection, name->m_object);
    FailStep(doc, step, text);
    return false;
}

// Deletes the object of the class and name from the collection when there is one other than the
// object kept; true when one was deleted.
bool DeleteNamedObject(CTDoc& doc, Collection& collection, const CString& name, const CRuntimeClass* kind,
                       const Blob* kept)
{
    BlobIndex index;
    if (!collection.GetBlobs().FindByName(name, index, kind) || collection.GetBlobs().GetAt(index) == kept)
        return false;
    doc.GetDatabase().RemoveBlob(BlobRef(collection.GetRef(), index));
    return true;
}

// The source, the new name argument and its collection (found or made), with an object of the new
// name deleted first when the overwrite flag says so; false after the step failed.
struct ObjectAndTarget {
    Blob* object = nullptr;
    MPObjectName* newName = nullptr;
    Collection* destination = nullptr;
};
bool PrepareObjectAndTarget(CTDoc& doc, MPStep& step, ObjectAndTarget& prepared)
{
    MPObjectName* source = nullptr;
    BlobRef found;
    if (!SourceObject(doc, step, 0, source, found))
        return false;
    auto* newName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    auto* overwrite = newName ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    if (!overwrite)
        return false;
    CollectionArray& database = doc.GetDatabase();
    Blob* object = database.GetBlob(found);
    Collection* destination = database.GetCollection(database.FindOrCreateCollection(newName->m_value.m_collection));
    const CRuntimeClass* kind = object->GetRuntimeClass();
    // A deletion may move the source to another index: it is found again by its names.
    if (overwrite->m_value && DeleteNamedObject(doc, *destination, newName->m_value.m_object, kind, object)) {
        if (!doc.FindObject(source->m_collection, source->m_object, RUNTIME_CLASS(Blob), found)) {
            StepFailedWithoutText(step);
            return false;
        }
        object = database.GetBlob(found);
    }
    newName->m_value.m_object = destination->GetBlobs().MakeUniqueName(newName->m_value.m_object, kind, TRUE);
    prepared.object = object;
    prepared.newName = &newName->m_value;
    prepared.destination = destination;
    return true;
}

// "Copy Object": the copy goes into the new name's collection under the name made free there;
// copying an object onto its own name makes the copy under the next free name.
int CopyObject(CTDoc& doc, MPStep& step)
{
    ObjectAndTarget prepared;
    if (!PrepareObjectAndTarget(doc, step, prepared))
        return 0;
    BlobRef copy;
    doc.CopyObjectToCollection(copy, prepared.object->GetRef(), prepared.destination->GetRef());
    if (!doc.GetDatabase().IsValidBlobRef(copy))
        return StepFailedWithoutText(step);
    Blob& made = *doc.GetDatabase().GetBlob(copy);
    made.SetName(prepared.newName->m_object);
    made.UpdateTreeLabel();
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

// "Rename Object": the object stays in its collection; a point group is renamed with its points'
// measurements.
int RenameObject(CTDoc& doc, MPStep& step)
{
    ObjectAndTarget prepared;
    if (!PrepareObjectAndTarget(doc, step, prepared))
        return 0;
    Blob& object = *prepared.object;
    if (dynamic_cast<Container*>(&object)) {
        doc.ApplyGroupRename(prepared.newName->m_object, object.GetRef());
    } else {
        object.SetName(prepared.newName->m_object);
        object.UpdateTreeLabel();
    }
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

// "Rename Point": renamed, and moved when the new name names another group or collection.
int RenamePoint(CTDoc& doc, MPStep& step)
{
    auto* original = step.GetArgumentAs<MPArgReturnPointName>(0, 142);
    auto* renamed = original ? step.GetArgumentAs<MPArgReturnPointName>(1, 142) : nullptr;
    auto* overwrite = renamed ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    if (!overwrite)
        return 0;
    const MPPointName& from = original->m_value;
    const MPPointName& to = renamed->m_value;
    TargetRef point, existing;
    if (!doc.FindTarget(from.m_collection, from.m_group, from.m_target, nullptr, &point))
        return FailStep(doc, step, BKWLang.Get("Source point not found"));
    if (!to.IsValid())
        return FailStep(doc, step, BKWLang.Get("Invalid Point Name."));
    // The point itself is never deleted as the one in the way.
    if (overwrite->m_value && doc.FindTarget(to.m_collection, to.m_group, to.m_target, nullptr, &existing) &&
        !(existing == point)) {
        doc.DeleteTarget(existing, false);
        doc.FindTarget(from.m_collection, from.m_group, from.m_target, nullptr, &point);
    }
    if (!doc.ApplyPointRename(to.m_collection, to.m_group, to.m_target, point))
        return FailStep(doc, step, BKWLang.Get("Error renaming point."));
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

// "Delete Object": an object that is not there is not an error.
int DeleteObject(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!name)
        return 0;
    BlobRef found;
    if (doc.FindObject(name->m_value.m_collection, name->m_value.m_object, KindOf(name->m_value), found)) {
        doc.GetDatabase().RemoveBlob(found);
        doc.DeferUpdateAll();
    }
    return StepSucceeded(step);
}

// Deletes the item of the name from the list; false when there is none.
template <class Index, class List> bool DeleteNamedItem(List& list, const CString& name)
{
    Index index;
    if (!list.FindByName(name, index))
        return false;
    list.DeleteAt(index);
    return true;
}

// "Delete VX Report", "Delete VX Report Template", "Delete VX Doc": the list is chosen by the type
// in the name; another type deletes nothing.
int DeleteReportItem(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!name)
        return 0;
    CollectionArray& database = doc.GetDatabase();
    CollectionRef found;
    if (!database.FindCollection(name->m_value.m_collection, found))
        return FailStep(doc, step, BKWLang.Get("Collection not found."));
    Collection& collection = *database.GetCollection(found);
    const CString& type = name->m_value.m_type;
    const CString& item = name->m_value.m_object;
    bool deleted = true;
    if (StringHelper::NameCompare(type, "VX Doc"))
        deleted = DeleteNamedItem<VXDocIndex>(collection.GetVXDocs(), item);
    else if (StringHelper::NameCompare(type, "VX Report"))
        deleted = DeleteNamedItem<VXReportDocIndex>(collection.GetReports(), item);
    else if (StringHelper::NameCompare(type, "VX Report Template"))
        deleted = DeleteNamedItem<ReportIndex>(collection.GetReportTemplates(), item);
    if (!deleted)
        return FailStep(doc, step, BKWLang.Get("VX Doc not found."));
    doc.UpdateTree();
    return StepSucceeded(step);
}

// The objects of a list argument; false after failing the step with the reader's text or "No
// Objects Found".
bool ObjectList(CTDoc& doc, MPStep& step, int argument, const char* unreadable, BKWObArray<BlobRef>& objects,
                bool& missing)
{
    bool found = false;
    missing = false;
    if (!step.GetObjectNameList(argument, objects, found, missing)) {
        FailStep(doc, step, BKWLang.Get(unreadable));
        return false;
    }
    if (objects.GetSize() == 0) {
        FailStep(doc, step, BKWLang.Get("No Objects Found"));
        return false;
    }
    return true;
}

int SucceededUnlessMissing(MPStep& step, bool missing)
{
    if (!missing)
        return StepSucceeded(step);
    step.ReportPartialSuccess();
    return 1;
}

// "Mirror Object(s)": about the frame's XY, XZ or YZ plane (any other text); names of the list that
// are not found are passed over.
int MirrorObjects(CTDoc& doc, MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!ObjectList(doc, step, 0, "Error reading List Argument", objects, missing))
        return 0;
    auto* frameName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    auto* plane = frameName ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    auto* copy = plane ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    if (!copy)
        return 0;
    BlobRef frame;
    if (!doc.FindObject(frameName->m_value.m_collection, frameName->m_value.m_object, RUNTIME_CLASS(Frame), frame)) {
        CString text;
        text.Format("%s %s::%s %s", BKWLang.Get("Frame"), frameName->m_value.m_collection, frameName->m_value.m_object,
                    BKWLang.Get(" not found"));
        return FailStep(doc, step, text);
    }
    const int code = StringHelper::NameCompare(plane->m_value, "XY Plane")   ? 0
                     : StringHelper::NameCompare(plane->m_value, "XZ Plane") ? 1
                                                                             : 2;
    doc.MirrorObjects(*doc.GetDatabase().GetBlob(frame), copy->m_value != 0, code, objects);
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

// "Copy Objects - Point to Point Delta" (copy) and "Move Objects - Point to Point Delta": moved by
// the second point minus the first; copies go to the optional destination collection, else the
// active one.
template <bool Copy> int TranslateByPointDelta(CTDoc& doc, MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!ObjectList(doc, step, 0, "Error reading Object List Argument", objects, missing))
        return 0;
    auto* first = step.GetArgumentAs<MPArgReturnPointName>(1, 142);
    auto* second = first ? step.GetArgumentAs<MPArgReturnPointName>(2, 142) : nullptr;
    if (!second)
        return 0;
    Vector from, to;
    if (!doc.FindTarget(first->m_value.m_collection, first->m_value.m_group, first->m_value.m_target, &from) ||
        !doc.FindTarget(second->m_value.m_collection, second->m_value.m_group, second->m_value.m_target, &to))
        return FailStep(doc, step, BKWLang.Get("Delta points not found"));
    CollectionArray& database = doc.GetDatabase();
    Collection* destination = nullptr;
    if (Copy) {
        CString name;
        if (step.GetArgumentCount() > 3) {
            auto* optional = step.GetArgumentAs<MPArgReturnString>(3, 139);
            if (!optional)
                return 0;
            name = optional->m_value;
        }
        destination = database.GetCollection(database.FindOrCreateCollection(name));
    }
    Transform motion;
    motion.SetTranslation(to - from);
    if (!doc.TransformObjects(Copy, objects, motion, destination))
        return FailStep(doc, step, BKWLang.Get("Error Copying Objects"));
    return SucceededUnlessMissing(step, missing);
}

// "Copy Objects to a collection": copies named uniquely there.
int CopyObjectsToCollection(CTDoc& doc, MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!ObjectList(doc, step, 0, "Error reading List Arguement", objects, missing))
        return 0;
    auto* name = step.GetArgumentAs<MPArgReturnString>(1, 139);
    if (!name)
        return 0;
    doc.CopyObjectsToCollection(objects, name->m_value);
    doc.DeferUpdateAll();
    return SucceededUnlessMissing(step, missing);
}

// "Move Objects to a collection": the objects keep their names, and references follow them.
int MoveObjectsToCollection(CTDoc& doc, MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!ObjectList(doc, step, 0, "Error reading List Arguement", objects, missing))
        return 0;
    auto* name = step.GetArgumentAs<MPArgReturnString>(1, 139);
    if (!name)
        return 0;
    CollectionArray& database = doc.GetDatabase();
    database.MoveBlobs(objects, database.FindOrCreateCollection(name->m_value));
    doc.DeferUpdateAll();
    return SucceededUnlessMissing(step, missing);
}

const MPCommandRegistration copyObjectOld(2508, &WithDocument<CopyObject>);
const MPCommandRegistration copyObject(2522, &WithDocument<CopyObject>);
const MPCommandRegistration renameObjectOld(2509, &WithDocument<RenameObject>);
const MPCommandRegistration renameObject(2523, &WithDocument<RenameObject>);
const MPCommandRegistration renamePoint(2525, &WithDocument<RenamePoint>);
const MPCommandRegistration deleteObjectOld(2510, &WithDocument<DeleteObject>);
const MPCommandRegistration deleteObject(2524, &WithDocument<DeleteObject>);
const MPCommandRegistration deleteReport(4065, &WithDocument<DeleteReportItem>);
const MPCommandRegistration deleteReportTemplate(4066, &WithDocument<DeleteReportItem>);
const MPCommandRegistration deleteDocument(4067, &WithDocument<DeleteReportItem>);
const MPCommandRegistration mirrorObjects(2526, &WithDocument<MirrorObjects>);
const MPCommandRegistration copyByPointDeltaOld(2515, &WithDocument<TranslateByPointDelta<true>>);
const MPCommandRegistration copyByPointDelta(5504, &WithDocument<TranslateByPointDelta<true>>);
const MPCommandRegistration moveByPointDeltaOld(2516, &WithDocument<TranslateByPointDelta<false>>);
const MPCommandRegistration moveByPointDelta(5505, &WithDocument<TranslateByPointDelta<false>>);
const MPCommandRegistration copyObjectsToCollection(2518, &WithDocument<CopyObjectsToCollection>);
const MPCommandRegistration moveObjectsToCollection(2519, &WithDocument<MoveObjectsToCollection>);

} // namespace
} // namespace object_edit_commands
