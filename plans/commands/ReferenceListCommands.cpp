// Plan commands on reference lists: lists entered in the plan, lists of a collection's objects by
// type, of its point groups and of the objects matching wildcards, their entries read by index or
// one per run of an iterating step, lists joined and added to, an object's type tested, and lists
// of texts read and appended to.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/ListEntries.h"
#include "plans/commands/MPCommandBodies.h"

namespace reference_list_commands
{
namespace
{

// The class of an object type argument; false for a name that is neither "Any" nor a type (then
// kind is null for "Any").
bool TypeArgument(const CString& typeName, const CRuntimeClass*& kind)
{
    // The class lookup comes first and "Any" is compared only when it finds nothing. Callers must
    // check the return value before using kind, since null means no filter on success but an
    // unknown name on failure.
    kind = CTDoc::RuntimeClassFromTypeName(typeName);
    return kind || StringHelper::NameCompare(typeName, "Any");
}

// A new entry of the list, owned by the step and its plan, in its first mode.
template <class Entry> Entry* NewEntry(MPStep& step)
{
    return NewListEntry<Entry>(step, step.GetWrapper(), true);
}

// A new object name entry holding the object's collection, name and type name.
MPCollectionObjectNameArguement* ObjectEntry(MPStep& step, const Collection& collection, const Blob& object)
{
    // The name is filled in place through a reference to the entry's own value. The entry belongs
    // to no list until the caller adds it.
    auto* entry = NewEntry<MPCollectionObjectNameArguement>(step);
    MPObjectName& name = entry->Own().m_value;
    name.m_collection = collection.GetName();
    name.m_object = object.GetName();
    CTDoc::TypeNameFromObject(&object, name.m_type);
    return entry;
}

// The present value of an entry as an object name; null for an entry that gives none.
const MPObjectName* EntryName(MPArgReturnArgList& list, unsigned long index)
{
    // The dynamic cast also turns a null value into null, so callers need one test for both an
    // entry without a value and one of another kind. The index must already lie within the list,
    // and the pointer returned reaches into the entry's value.
    auto* value = dynamic_cast<MPArgReturnCollectionObjectName*>(list.m_entries.GetAt(index)->GetValue());
    return value ? &value->m_value : nullptr;
}

} // namespace
} // namespace reference_list_commands

// "Make a String Ref List", "Make a Point Name Ref List", "Make a Collection Object Name Ref List":
// the list is the step's own argument, entered in the plan; later steps refer to it.
int CTDoc::MPListDefinition(MPStep& step)
{
    // There is nothing to compute: running the step only reports success.
    return StepSucceeded(step);
}

// Lists A (argument 0) and B (argument 1) of one type joined into argument 2; any of the three may be
// the same list, which then holds A's entries followed by B's as they were before the step.
int CTDoc::MPAppendLists(MPStep& step, int typeCode)
{
    // The type code comes from the registration, so one body can serve lists of different entry
    // types; all three arguments must be of that one type.
    auto* first = step.GetArgumentAs<MPArgReturnArgList>(0, typeCode);
    auto* second = first ? step.GetArgumentAs<MPArgReturnArgList>(1, typeCode) : nullptr;
    auto* result = second ? step.GetArgumentAs<MPArgReturnArgList>(2, typeCode) : nullptr;
    if (!result)
        return 0;
    // Joined in a separate list because the result may be one of the inputs. With A holding a, b
    // and B holding c, and B also the result, assigning A straight to B would lose c; this way B
    // ends as a, b, c.
    MPArgReturnArgList joined;
    joined.Assign(*first);
    joined.Append(*second);
    result->Assign(joined);
    return StepSucceeded(step);
}

// Entries keep the order in which the collection holds its objects, and each one is a name, not a
// link to the object itself.
int CTDoc::MPObjectListByType(MPStep& step)
{
    auto* collectionName = step.GetArgumentAs<MPArgReturnString>(0, 139);
    auto* typeName = collectionName ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* list = typeName ? step.GetArgumentAs<MPArgReturnArgList>(2, 198) : nullptr;
    if (!list)
        return 0;
    CollectionArray& database = GetDatabase();
    CollectionRef found;
    // The collection is only looked up, never made: a wrong name fails the step with a text.
    if (!database.FindCollection(collectionName->m_value, found))
        return FailStep(*this, step, BKWLang.Get("Collection Not Found"));
    const CRuntimeClass* kind = nullptr;
    if (!reference_list_commands::TypeArgument(typeName->m_value, kind))
        return StepFailedWithoutText(step);
    const Collection& collection = *database.GetCollection(found);
    const CollectionBlobs& objects = collection.GetBlobs();
    // Emptied only after the collection and the type have been accepted, so a step that fails
    // earlier leaves the list as it was. On success the old entries are replaced, not added to.
    list->m_entries.DeleteAll();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        // The qualified call picks the array's GetAt by position, whatever GetAt CollectionBlobs
        // may declare itself.
        const Blob& object = *objects.BKWObArray<Blob>::GetAt(i);
        // IsKindOf also accepts derived classes, so asking for a base type lists its derived
        // objects too. A null kind, from "Any", lets every object through.
        if (!kind || object.IsKindOf(kind))
            list->m_entries.Add(reference_list_commands::ObjectEntry(step, collection, object));
    }
    return StepSucceeded(step);
}

// Works like MPObjectListByType with the class fixed to Container, so no type name is read. The
// collection is looked up before the list argument is fetched, and a missing collection is
// therefore reported first.
int CTDoc::MPPointGroupsOfCollection(MPStep& step)
{
    auto* collectionName = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!collectionName)
        return 0;
    CollectionArray& database = GetDatabase();
    CollectionRef found;
    if (!database.FindCollection(collectionName->m_value, found))
        return FailStep(*this, step, BKWLang.Get("Collection Not Found"));
    auto* list = step.GetArgumentAs<MPArgReturnArgList>(1, 198);
    if (!list)
        return 0;
    // A collection without point groups gives an empty list and still succeeds.
    list->m_entries.DeleteAll();
    const Collection& collection = *database.GetCollection(found);
    const CollectionBlobs& objects = collection.GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        const Blob& object = *objects.BKWObArray<Blob>::GetAt(i);
        if (object.IsKindOf(RUNTIME_CLASS(Container)))
            list->m_entries.Add(reference_list_commands::ObjectEntry(step, collection, object));
    }
    return StepSucceeded(step);
}

int CTDoc::MPObjectsByWildcard(MPStep& step)
{
    auto* collections = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* objects = collections ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!objects)
        return 0;
    CollectionArray& database = GetDatabase();
    BKWObArray<BlobRef> found;
    // A search without a match fails the step instead of giving an empty list, and the list keeps
    // its earlier entries.
    if (!database.FindObjectsByWildcard(collections->m_value, objects->m_value, nullptr, found))
        return FailStep(*this, step, BKWLang.Get("No objects matched specified criteria."));
    auto* list = step.GetArgumentAs<MPArgReturnArgList>(2, 198);
    if (!list)
        return 0;
    list->m_entries.DeleteAll();
    for (unsigned long i = 0; i < found.GetSize(); ++i) {
        const BlobRef& match = found[i];
        // Matches can come from several collections, so the collection name is taken from each
        // match's own reference.
        list->m_entries.Add(
            reference_list_commands::ObjectEntry(step, *database.GetCollection(match), *database.GetBlob(match)));
    }
    return StepSucceeded(step);
}

// Adds to the end of the list and keeps what is there. Nothing looks for duplicates: running the
// step twice with one name gives two entries.
int CTDoc::MPAddObjectName(MPStep& step)
{
    auto* list = step.GetArgumentAs<MPArgReturnArgList>(0, 198);
    if (!list)
        return 0;
    MPObjectName name;
    Blob* object = nullptr;
    // The name must resolve to an object of the job before an entry is made, so a failed lookup
    // leaves the list unchanged. Blob as the class admits any type of object.
    if (!ResolveObjectNameArgument(step, 1, name, object, RUNTIME_CLASS(Blob)))
        return StepFailedWithoutText(step);
    auto* entry = reference_list_commands::NewEntry<MPCollectionObjectNameArguement>(step);
    entry->Own().m_value.CopyFrom(name);
    list->m_entries.Add(entry);
    return StepSucceeded(step);
}

int CTDoc::MPObjectOfList(MPStep& step)
{
    MPArgReturnArgList* list = ListArgument(*this, step, 198, "No Objects Found");
    auto* index = list ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    if (!index)
        return 0;
    // Indexes count from zero: with three entries 0 to 2 are accepted, while -1 and 3 fail. The
    // sign is tested before the conversion to unsigned, and EntryName relies on this check.
    if (index->m_value < 0 || (unsigned long)index->m_value >= list->m_entries.GetSize())
        return FailStep(*this, step, BKWLang.Get("Invalid index"));
    const MPObjectName* name = reference_list_commands::EntryName(*list, (unsigned long)index->m_value);
    if (!name)
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    auto* result = step.GetArgumentAs<MPArgReturnCollectionObjectName>(2, 197);
    if (!result)
        return 0;
    result->m_value.CopyFrom(*name);
    return StepSucceeded(step);
}

// The index argument carries the loop's state between runs: each run hands out the entry at the
// index and stores the index plus one. With two entries and a start at 0, the first two runs give
// entries 0 and 1, and the third finds index 2 past the end and continues the plan at the jump
// target.
int CTDoc::MPIterateObjectList(MPStep& step)
{
    MPArgReturnArgList* list = ListArgument(*this, step, 198, "No Objects Found");
    auto* index = list ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    auto* jump = index ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    if (!jump)
        return 0;
    MPWrapper* plan = step.GetWrapper();
    // Checked on every run, not only at the end of the list, so a bad jump target already fails
    // the first pass. The test also ensures there is a plan for ContinueRunAt below.
    if (!plan || !plan->IsValidJumpTarget(int(jump->m_value)))
        return FailStep(*this, step, BKWLang.Get("Invalid step index specified."));
    // A negative index lies before the list: it fails as an index outside the list.
    if (index->m_value < 0)
        return FailStep(*this, step, BKWLang.Get("Invalid index"));
    const auto position = (unsigned long)index->m_value;
    // Running past the end is the normal way out and counts as success. The results and the index
    // stay as they are, so another run over the list needs the index set back first.
    if (position >= list->m_entries.GetSize()) {
        step.ReportSuccess();
        plan->ContinueRunAt(int(jump->m_value));
        return 1;
    }
    const MPObjectName* name = reference_list_commands::EntryName(*list, position);
    if (!name)
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    // A copy, because name points into the list's entry; the texts then stay the same while the
    // four results are fetched and written.
    const MPObjectName entry = *name;
    auto* collection = step.GetArgumentAs<MPArgReturnString>(3, 103);
    auto* object = collection ? step.GetArgumentAs<MPArgReturnString>(4, 103) : nullptr;
    auto* type = object ? step.GetArgumentAs<MPArgReturnString>(5, 103) : nullptr;
    auto* whole = type ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(6, 197) : nullptr;
    if (!whole)
        return 0;
    // Nothing is written until all four result arguments have been read, so a failed read changes
    // neither the results nor the index.
    collection->m_value = entry.m_collection;
    object->m_value = entry.m_object;
    type->m_value = entry.m_type;
    whole->m_value.CopyFrom(entry);
    // Advanced only when an entry has been handed out; a step that failed above would read the
    // same entry again.
    index->m_value = LONG(position + 1);
    return StepSucceeded(step);
}

int CTDoc::MPObjectListCount(MPStep& step)
{
    MPArgReturnArgList* list = ListArgument(*this, step, 198, nullptr);
    auto* count = list ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    if (!count)
        return 0;
    // The count is one more than the highest index that MPObjectOfList accepts.
    count->m_value = LONG(list->m_entries.GetSize());
    return StepSucceeded(step);
}

int CTDoc::MPIsObjectOfType(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    auto* typeName = name ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!typeName)
        return 0;
    // The type stored in the name narrows the search, so that an object of the named type is
    // looked for. If that type name gives no class, any object with the collection and name will
    // do.
    const CRuntimeClass* ownKind = CTDoc::RuntimeClassFromTypeName(name->m_value.m_type);
    BlobRef found;
    if (!FindObject(name->m_value.m_collection, name->m_value.m_object, ownKind ? ownKind : RUNTIME_CLASS(Blob),
                    found)) {
        CString text;
        text.Format("%s %s::%s", BKWLang.Get("Unable to locate object"), name->m_value.m_collection,
                    name->m_value.m_object);
        return FailStep(*this, step, text);
    }
    const CRuntimeClass* kind = nullptr;
    // The type name is judged only after the object has been found, so when both are wrong the
    // missing object is the one reported.
    if (!reference_list_commands::TypeArgument(typeName->m_value, kind))
        return StepFailedWithoutText(step);
    auto* result = step.GetArgumentAs<MPArgReturnBool>(2, 104);
    if (!result)
        return 0;
    // The conditional applies to the whole "or": "Any" gives 1 without looking at the object, and
    // otherwise an object of the class or of a class derived from it gives 1. An object of another
    // type is a result of 0, not a failed step.
    result->m_value = !kind || GetDatabase().GetBlob(found)->IsKindOf(kind) ? 1 : 0;
    return StepSucceeded(step);
}

int CTDoc::MPStringOfList(MPStep& step)
{
    CStringArray strings;
    // The texts are gathered into a local array, and the index is checked against that array, not
    // against the list argument.
    if (!step.GetStringList(0, 510, strings))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    auto* index = step.GetArgumentAs<MPArgReturnInt>(1, 100);
    if (!index)
        return 0;
    // Both sides are signed here, so a negative index is compared as such. An empty list accepts
    // no index at all.
    if (index->m_value < 0 || index->m_value >= LONG(strings.GetSize()))
        return FailStep(*this, step, BKWLang.Get("Invalid index"));
    auto* result = step.GetArgumentAs<MPArgReturnString>(2, 103);
    if (!result)
        return 0;
    result->m_value = strings[INT_PTR(index->m_value)];
    return StepSucceeded(step);
}

int CTDoc::MPStringListCount(MPStep& step)
{
    MPArgReturnArgList* list = ListArgument(*this, step, 510, nullptr);
    auto* count = list ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    if (!count)
        return 0;
    // Counts the entries without reading their texts, unlike MPStringOfList, which fetches all of
    // them.
    count->m_value = LONG(list->m_entries.GetSize());
    return StepSucceeded(step);
}

int CTDoc::MPAppendToStringList(MPStep& step)
{
    // A list that cannot be read gets a text of its own here; the two later arguments just end the
    // step with 0.
    auto* list = step.GetArgumentAs<MPArgReturnArgList>(0, 510, true);
    if (!list)
        return FailStep(*this, step, BKWLang.Get("Error getting List Argument"));
    auto* text = step.GetArgumentAs<MPArgReturnString>(1, 103);
    auto* index = text ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    if (!index)
        return 0;
    // Made only after every argument has been read, so a failed step neither creates an entry nor
    // changes the list.
    auto* entry = reference_list_commands::NewEntry<MPStringArguement>(step);
    entry->Own().m_value = text->m_value;
    // Taken before the entry is added, so the size is the new entry's zero-based index: with three
    // texts in the list it is 3, and the list then holds four. MPStringOfList can use this index
    // as it stands.
    index->m_value = LONG(list->m_entries.GetSize());
    list->m_entries.Add(entry);
    return StepSucceeded(step);
}

namespace reference_list_commands
{
namespace
{

// Three commands share one body, because a definition does the same for any type of list.
const MPCommandRegistration stringListDefinition(1038, &DocumentMember<&CTDoc::MPListDefinition>);
const MPCommandRegistration pointNameListDefinition(1030, &DocumentMember<&CTDoc::MPListDefinition>);
const MPCommandRegistration objectNameListDefinition(1031, &DocumentMember<&CTDoc::MPListDefinition>);
const MPCommandRegistration pointGroupsOfCollection(1033, &DocumentMember<&CTDoc::MPPointGroupsOfCollection>);
const MPCommandRegistration objectsByWildcard(1021, &DocumentMember<&CTDoc::MPObjectsByWildcard>);
// The 198 becomes the typeCode of MPAppendLists. A join for another list type needs only a further
// registration with its own code.
const MPCommandRegistration appendObjectNameLists(1034, &DocumentMember<&CTDoc::MPAppendLists, 198>);
const MPCommandRegistration addObjectName(1036, &DocumentMember<&CTDoc::MPAddObjectName>);
const MPCommandRegistration objectListByType(1029, &DocumentMember<&CTDoc::MPObjectListByType>);
const MPCommandRegistration objectOfList(1028, &DocumentMember<&CTDoc::MPObjectOfList>);
const MPCommandRegistration iterateObjectList(1202, &DocumentMember<&CTDoc::MPIterateObjectList>);
const MPCommandRegistration objectListCount(1027, &DocumentMember<&CTDoc::MPObjectListCount>);
const MPCommandRegistration isObjectOfType(1026, &DocumentMember<&CTDoc::MPIsObjectOfType>);
const MPCommandRegistration stringOfList(5700, &DocumentMember<&CTDoc::MPStringOfList>);
const MPCommandRegistration stringListCount(5701, &DocumentMember<&CTDoc::MPStringListCount>);
const MPCommandRegistration appendToStringList(5702, &DocumentMember<&CTDoc::MPAppendToStringList>);

} // namespace
} // namespace reference_list_commands
