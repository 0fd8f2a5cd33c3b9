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
    // RuntimeClassFromTypeName gives null for a type it does not know; Blob as the fallback widens
    // the search instead of failing it.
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
    // The caller gets a pointer into the step's own argument, not a copy, so it must not outlive
    // that argument.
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
    // The search is limited to the given class, and the kept object is recognised by its address.
    // Renaming or copying an object onto its own name therefore never deletes the source; the
    // result is false, just as when nothing has that name.
    BlobIndex index;
    if (!collection.GetBlobs().FindByName(name, index, kind) || collection.GetBlobs().GetAt(index) == kept)
        return false;
    doc.GetDatabase().RemoveBlob(BlobRef(collection.GetRef(), index));
    return true;
}

// The source, the new name argument and its collection (found or made), with an object of the new
// name deleted first when the overwrite flag says so; false after the step failed.
struct ObjectAndTarget {
    // None of these pointers is owned: the object and the collection belong to the job's database,
    // the name to the step's argument 1. They are set only when PrepareObjectAndTarget returns
    // true.
    Blob* object = nullptr;
    // Its m_object already holds the name made unique, which can differ from the one the plan
    // gave.
    MPObjectName* newName = nullptr;
    Collection* destination = nullptr;
};
// Shared first half of copying and renaming. It reads arguments 0 to 2, clears the way for the new
// name and leaves the actual copy or rename to the caller.
bool PrepareObjectAndTarget(CTDoc& doc, MPStep& step, ObjectAndTarget& prepared)
{
    MPObjectName* source = nullptr;
    BlobRef found;
    if (!SourceObject(doc, step, 0, source, found))
        return false;
    auto* newName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    auto* overwrite = newName ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    // Nothing in the job has changed up to here. The collection is made and a namesake deleted
    // only once all three arguments have been read.
    if (!overwrite)
        return false;
    CollectionArray& database = doc.GetDatabase();
    Blob* object = database.GetBlob(found);
    Collection* destination = database.GetCollection(database.FindOrCreateCollection(newName->m_value.m_collection));
    // The class comes from the object found, not from the type text in its name, so both the
    // deletion and the unique name look at objects of the source's real class.
    const CRuntimeClass* kind = object->GetRuntimeClass();
    // A deletion may move the source to another index: it is found again by its names.
    if (overwrite->m_value && DeleteNamedObject(doc, *destination, newName->m_value.m_object, kind, object)) {
        if (!doc.FindObject(source->m_collection, source->m_object, RUNTIME_CLASS(Blob), found)) {
            StepFailedWithoutText(step);
            return false;
        }
        // The earlier pointer is replaced along with the reference, so the caller works on the
        // object as it stands after the deletion.
        object = database.GetBlob(found);
    }
    // Runs with or without the overwrite flag. When the flag is off and the name is taken, the
    // step goes on under a free name rather than failing. The result is stored in the argument
    // itself, where both callers pick it up.
    newName->m_value.m_object = destination->GetBlobs().MakeUniqueName(newName->m_value.m_object, kind, TRUE);
    prepared.object = object;
    prepared.newName = &newName->m_value;
    prepared.destination = destination;
    return true;
}

// Deletes the item of the name from the list; false when there is none.
template <class Index, class List> bool DeleteNamedItem(List& list, const CString& name)
{
    // Index cannot be deduced from the parameters, so callers spell it out and let List follow
    // from the argument.
    Index index;
    if (!list.FindByName(name, index))
        return false;
    list.DeleteAt(index);
    return true;
}

// The objects of a list argument; false after failing the step with the reader's text or "No
// Objects Found".
bool ObjectList(CTDoc& doc, MPStep& step, int argument, const char* unreadable, BKWObArray<BlobRef>& objects,
                bool& missing)
{
    bool found = false;
    missing = false;
    // The missing flag is handed on to the caller, which can then end the step with partial
    // success.
    if (!step.GetObjectNameList(argument, objects, found, missing)) {
        FailStep(doc, step, BKWLang.Get(unreadable));
        return false;
    }
    // The array's size decides here, not the reader's found flag. An empty list stops the command
    // before it touches the job.
    if (objects.GetSize() == 0) {
        FailStep(doc, step, BKWLang.Get("No Objects Found"));
        return false;
    }
    return true;
}

// Partial success still returns 1, because the command did its work on the objects that were
// found.
int SucceededUnlessMissing(MPStep& step, bool missing)
{
    if (!missing)
        return StepSucceeded(step);
    step.ReportPartialSuccess();
    return 1;
}

} // namespace
} // namespace object_edit_commands

// Copies the object of argument 0 into the collection named by argument 1, then gives the copy its
// name.
int CTDoc::MPCopyObject(MPStep& step)
{
    object_edit_commands::ObjectAndTarget prepared;
    if (!object_edit_commands::PrepareObjectAndTarget(*this, step, prepared))
        return 0;
    BlobRef copy;
    CopyObjectToCollection(copy, prepared.object->GetRef(), prepared.destination->GetRef());
    // The reference is checked before it is followed; an invalid one means no copy was made, and
    // the step fails without a text.
    if (!GetDatabase().IsValidBlobRef(copy))
        return StepFailedWithoutText(step);
    Blob& made = *GetDatabase().GetBlob(copy);
    // The copy operation takes no name, so the prepared unique name is set afterwards and the tree
    // label brought in line with it.
    made.SetName(prepared.newName->m_object);
    made.UpdateTreeLabel();
    DeferUpdateAll();
    return StepSucceeded(step);
}

int CTDoc::MPRenameObject(MPStep& step)
{
    object_edit_commands::ObjectAndTarget prepared;
    if (!object_edit_commands::PrepareObjectAndTarget(*this, step, prepared))
        return 0;
    Blob& object = *prepared.object;
    // Point groups are renamed through ApplyGroupRename, the document's own operation for them.
    // Other objects just take the name, and their tree label has to be refreshed by hand.
    if (dynamic_cast<Container*>(&object)) {
        ApplyGroupRename(prepared.newName->m_object, object.GetRef());
    } else {
        object.SetName(prepared.newName->m_object);
        object.UpdateTreeLabel();
    }
    DeferUpdateAll();
    return StepSucceeded(step);
}

// Checks run in a fixed order: the source point must exist, then the new name must be complete.
// Only after both may a point in the way be deleted, so a refused step has removed nothing.
int CTDoc::MPRenamePoint(MPStep& step)
{
    auto* original = step.GetArgumentAs<MPArgReturnPointName>(0, 142);
    auto* renamed = original ? step.GetArgumentAs<MPArgReturnPointName>(1, 142) : nullptr;
    auto* overwrite = renamed ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    if (!overwrite)
        return 0;
    const MPPointName& from = original->m_value;
    const MPPointName& to = renamed->m_value;
    TargetRef point, existing;
    if (!FindTarget(from.m_collection, from.m_group, from.m_target, nullptr, &point))
        return FailStep(*this, step, BKWLang.Get("Source point not found"));
    if (!to.IsValid())
        return FailStep(*this, step, BKWLang.Get("Invalid Point Name."));
    // The point itself is never deleted as the one in the way.
    if (overwrite->m_value && FindTarget(to.m_collection, to.m_group, to.m_target, nullptr, &existing) &&
        !(existing == point)) {
        DeleteTarget(existing, false);
        // The deletion may have moved the source point, so its reference is looked up afresh
        // before the rename uses it.
        FindTarget(from.m_collection, from.m_group, from.m_target, nullptr, &point);
    }
    // With the overwrite flag off, a name already in use is not tested here; ApplyPointRename
    // decides, and a false from it fails the step.
    if (!ApplyPointRename(to.m_collection, to.m_group, to.m_target, point))
        return FailStep(*this, step, BKWLang.Get("Error renaming point."));
    DeferUpdateAll();
    return StepSucceeded(step);
}

// An object that is not there counts as already deleted: the step succeeds and no update is
// requested. A plan can therefore run this to clear up without first testing for the object.
int CTDoc::MPDeleteObject(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!name)
        return 0;
    BlobRef found;
    if (FindObject(name->m_value.m_collection, name->m_value.m_object, object_edit_commands::KindOf(name->m_value),
                   found)) {
        GetDatabase().RemoveBlob(found);
        DeferUpdateAll();
    }
    return StepSucceeded(step);
}

// One body for three command ids. The type text in the name argument picks the list to delete
// from, not the id the step was registered under.
int CTDoc::MPDeleteReportItem(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!name)
        return 0;
    CollectionArray& database = GetDatabase();
    CollectionRef found;
    // The collection is only looked up, never made, since there would be nothing to delete in a
    // new one.
    if (!database.FindCollection(name->m_value.m_collection, found))
        return FailStep(*this, step, BKWLang.Get("Collection not found."));
    Collection& collection = *database.GetCollection(found);
    const CString& type = name->m_value.m_type;
    const CString& item = name->m_value.m_object;
    // Starts true, so a type matching none of the three texts below deletes nothing and the step
    // still succeeds.
    bool deleted = true;
    if (StringHelper::NameCompare(type, "VX Doc"))
        deleted = object_edit_commands::DeleteNamedItem<VXDocIndex>(collection.GetVXDocs(), item);
    else if (StringHelper::NameCompare(type, "VX Report"))
        deleted = object_edit_commands::DeleteNamedItem<VXReportDocIndex>(collection.GetReports(), item);
    else if (StringHelper::NameCompare(type, "VX Report Template"))
        deleted = object_edit_commands::DeleteNamedItem<ReportIndex>(collection.GetReportTemplates(), item);
    if (!deleted)
        return FailStep(*this, step, BKWLang.Get("VX Doc not found."));
    UpdateTree();
    return StepSucceeded(step);
}

// Mirrors the listed objects about a plane of the frame in argument 1; the flag in argument 3 is
// passed on as the choice between mirroring copies and the objects themselves.
int CTDoc::MPMirrorObjects(MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!object_edit_commands::ObjectList(*this, step, 0, "Error reading List Argument", objects, missing))
        return 0;
    auto* frameName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    auto* plane = frameName ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    auto* copy = plane ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    if (!copy)
        return 0;
    BlobRef frame;
    if (!FindObject(frameName->m_value.m_collection, frameName->m_value.m_object, RUNTIME_CLASS(Frame), frame)) {
        CString text;
        text.Format("%s %s::%s %s", BKWLang.Get("Frame"), frameName->m_value.m_collection, frameName->m_value.m_object,
                    BKWLang.Get(" not found"));
        return FailStep(*this, step, text);
    }
    // "XY Plane" gives 0 and "XZ Plane" gives 1. Every other text gives 2, so "YZ Plane" needs no
    // test of its own, but a misspelt "XY Plane" ends up there too.
    const int code = StringHelper::NameCompare(plane->m_value, "XY Plane")   ? 0
                     : StringHelper::NameCompare(plane->m_value, "XZ Plane") ? 1
                                                                             : 2;
    MirrorObjects(*GetDatabase().GetBlob(frame), copy->m_value != 0, code, objects);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// Serves both copying and moving; the copy flag is fixed by the registration, not read from the
// step. The objects shift by the vector from the first named point to the second.
int CTDoc::MPTranslateByPointDelta(MPStep& step, bool copy)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!object_edit_commands::ObjectList(*this, step, 0, "Error reading Object List Argument", objects, missing))
        return 0;
    auto* first = step.GetArgumentAs<MPArgReturnPointName>(1, 142);
    auto* second = first ? step.GetArgumentAs<MPArgReturnPointName>(2, 142) : nullptr;
    if (!second)
        return 0;
    // Both points are resolved before a collection is made, so a step that fails for a missing
    // point leaves no new collection behind.
    Vector from, to;
    if (!FindTarget(first->m_value.m_collection, first->m_value.m_group, first->m_value.m_target, &from) ||
        !FindTarget(second->m_value.m_collection, second->m_value.m_group, second->m_value.m_target, &to))
        return FailStep(*this, step, BKWLang.Get("Delta points not found"));
    CollectionArray& database = GetDatabase();
    // Stays null for a move, which needs no collection to put copies in.
    Collection* destination = nullptr;
    if (copy) {
        CString name;
        // The collection argument is optional: a step with only arguments 0 to 2 skips the read,
        // which would otherwise fail it, and the name stays empty.
        if (step.GetArgumentCount() > 3) {
            auto* optional = step.GetArgumentAs<MPArgReturnString>(3, 139);
            if (!optional)
                return 0;
            name = optional->m_value;
        }
        destination = database.GetCollection(database.FindOrCreateCollection(name));
    }
    Transform motion;
    // Second minus first: with the first point at x = 10 and the second at x = 25, the objects
    // move by +15 in x. Reversing the operands would send them the other way.
    motion.SetTranslation(to - from);
    if (!TransformObjects(copy, objects, motion, destination))
        return FailStep(*this, step, BKWLang.Get("Error Copying Objects"));
    return object_edit_commands::SucceededUnlessMissing(step, missing);
}

// Hands the collection over by name and leaves finding it to the document operation, unlike the
// move below, which resolves the collection itself.
int CTDoc::MPCopyObjectsToCollection(MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!object_edit_commands::ObjectList(*this, step, 0, "Error reading List Arguement", objects, missing))
        return 0;
    auto* name = step.GetArgumentAs<MPArgReturnString>(1, 139);
    if (!name)
        return 0;
    CopyObjectsToCollection(objects, name->m_value);
    DeferUpdateAll();
    return object_edit_commands::SucceededUnlessMissing(step, missing);
}

int CTDoc::MPMoveObjectsToCollection(MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!object_edit_commands::ObjectList(*this, step, 0, "Error reading List Arguement", objects, missing))
        return 0;
    auto* name = step.GetArgumentAs<MPArgReturnString>(1, 139);
    if (!name)
        return 0;
    CollectionArray& database = GetDatabase();
    // A collection that does not exist yet is made here. Both arguments have been read by then, so
    // a failed read creates nothing.
    database.MoveBlobs(objects, database.FindOrCreateCollection(name->m_value));
    DeferUpdateAll();
    return object_edit_commands::SucceededUnlessMissing(step, missing);
}

namespace object_edit_commands
{
namespace
{

// Bodies are found by id alone, so a command known under two ids needs a registration for each. An
// id used twice, here or elsewhere, aborts the program while it starts.
const MPCommandRegistration copyObjectOld(2508, &DocumentMember<&CTDoc::MPCopyObject>);
const MPCommandRegistration copyObject(2522, &DocumentMember<&CTDoc::MPCopyObject>);
const MPCommandRegistration renameObjectOld(2509, &DocumentMember<&CTDoc::MPRenameObject>);
const MPCommandRegistration renameObject(2523, &DocumentMember<&CTDoc::MPRenameObject>);
const MPCommandRegistration renamePoint(2525, &DocumentMember<&CTDoc::MPRenamePoint>);
const MPCommandRegistration deleteObjectOld(2510, &DocumentMember<&CTDoc::MPDeleteObject>);
const MPCommandRegistration deleteObject(2524, &DocumentMember<&CTDoc::MPDeleteObject>);
// These three ids behave alike; the type text in the step's argument tells them apart.
const MPCommandRegistration deleteReport(4065, &DocumentMember<&CTDoc::MPDeleteReportItem>);
const MPCommandRegistration deleteReportTemplate(4066, &DocumentMember<&CTDoc::MPDeleteReportItem>);
const MPCommandRegistration deleteDocument(4067, &DocumentMember<&CTDoc::MPDeleteReportItem>);
const MPCommandRegistration mirrorObjects(2526, &DocumentMember<&CTDoc::MPMirrorObjects>);
// The trailing true or false is bound as the copy parameter of MPTranslateByPointDelta: true for
// the copying ids 2515 and 5504, false for the moving ids 2516 and 5505.
const MPCommandRegistration copyByPointDeltaOld(2515, &DocumentMember<&CTDoc::MPTranslateByPointDelta, true>);
const MPCommandRegistration copyByPointDelta(5504, &DocumentMember<&CTDoc::MPTranslateByPointDelta, true>);
const MPCommandRegistration moveByPointDeltaOld(2516, &DocumentMember<&CTDoc::MPTranslateByPointDelta, false>);
const MPCommandRegistration moveByPointDelta(5505, &DocumentMember<&CTDoc::MPTranslateByPointDelta, false>);
const MPCommandRegistration copyObjectsToCollection(2518, &DocumentMember<&CTDoc::MPCopyObjectsToCollection>);
const MPCommandRegistration moveObjectsToCollection(2519, &DocumentMember<&CTDoc::MPMoveObjectsToCollection>);

} // namespace
} // namespace object_edit_commands
