// Plan commands on lists of point and vector names: the names of a group's points or a vector
// group's vectors, counted, read by index or one per run of an iterating step, and joined.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "objects/VectorContainerGVectorArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/ListEntries.h"
#include "plans/commands/MPCommandBodies.h"

namespace point_name_list_commands
{
namespace
{

// The present value of an entry as a point name; null for an entry that gives none.
const MPPointName* EntryName(MPArgReturnArgList& list, unsigned long index)
{
    // The caller checks the index against the list size first. The cast gives null both for a
    // missing value and for a value of another type, so one test covers the two. The returned
    // pointer reaches into the entry, so it is good only as long as that entry is.
    auto* value = dynamic_cast<MPArgReturnPointName*>(list.m_entries.GetAt(index)->GetValue());
    return value ? &value->m_value : nullptr;
}

// The group of a kind that argument 0 names (whatever type the name gives); false after failing
// the step with the text.
bool GroupOfName(CTDoc& doc, MPStep& step, const CRuntimeClass* kind, const char* notFound, MPObjectName& name,
                 BlobRef& group)
{
    auto* argument = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!argument)
        return false;
    // The name is kept as the argument spells it, because the callers stamp its collection and
    // object into each entry they build.
    name.CopyFrom(argument->m_value);
    // The kind limits the lookup, and the callers rely on that when they treat the found blob as
    // that class without a further check.
    if (doc.FindObject(name.m_collection, name.m_object, kind, group))
        return true;
    FailStep(doc, step, BKWLang.Get(notFound));
    return false;
}

// The list that a step builds goes into its result argument whole.
int WriteList(MPStep& step, int argument, int typeCode, const MPArgReturnArgList& list)
{
    auto* result = step.GetArgumentAs<MPArgReturnArgList>(argument, typeCode);
    if (!result)
        return 0;
    result->Assign(list);
    return StepSucceeded(step);
}

} // namespace
} // namespace point_name_list_commands

int CTDoc::MPPointNameCount(MPStep& step)
{
    MPArgReturnArgList* list = ListArgument(*this, step, 143, nullptr);
    // Arguments are fetched in a chain: a list that could not be read leaves this null as well, so
    // the single test below covers both.
    auto* count = list ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    if (!count)
        return 0;
    count->m_value = LONG(list->m_entries.GetSize());
    return StepSucceeded(step);
}

int CTDoc::MPPointNameOfList(MPStep& step)
{
    MPArgReturnArgList* list = ListArgument(*this, step, 143, "No Points Found");
    auto* index = list ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    if (!index)
        return 0;
    // Indexes count from zero: with three entries 0, 1 and 2 pass, while -1 and 3 fail the step.
    if (index->m_value < 0 || (unsigned long)index->m_value >= list->m_entries.GetSize())
        return FailStep(*this, step, BKWLang.Get("Invalid index"));
    const MPPointName* name = point_name_list_commands::EntryName(*list, (unsigned long)index->m_value);
    if (!name)
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    // A copy is taken so that the name no longer depends on the list entry while the result
    // argument is fetched and written.
    const MPPointName entry = *name;
    auto* result = step.GetArgumentAs<MPArgReturnPointName>(2, 142);
    if (!result)
        return 0;
    result->m_value.CopyFrom(entry);
    return StepSucceeded(step);
}

// One run hands out one entry, and the plan has to come back to this step for the next. The
// counter in argument 1 is both input and output. With two entries and a counter of 0, the first
// runs give entries 0 and 1 and leave 1 and 2; the third run jumps to the step in argument 2 and
// leaves the counter at 2, so a second pass needs it set back.
int CTDoc::MPIteratePointNames(MPStep& step)
{
    MPArgReturnArgList* list = ListArgument(*this, step, 143, "No Objects Found");
    auto* counter = list ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    auto* end = counter ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    if (!end)
        return 0;
    MPWrapper& plan = *step.GetWrapper();
    // The jump target is tested on every run, not just the last, so a bad one halts the plan
    // before any entry is handed out.
    if (!plan.IsValidJumpTarget(int(end->m_value))) {
        ReportMPError(BKWLang.Get("Invalid step index specified."));
        plan.HaltOnStep(step);
        return 0;
    }
    // A negative counter lies before the list.
    if (counter->m_value < 0)
        return FailStep(*this, step, BKWLang.Get("Invalid index"));
    const auto position = (unsigned long)counter->m_value;
    // Any counter at or past the size means the list is finished, not that the index is wrong: 5
    // in a list of three also jumps. Arguments 3 to 6 keep their earlier values.
    if (position >= list->m_entries.GetSize()) {
        step.ReportSuccess();
        plan.ContinueRunAt(int(end->m_value));
        return 1;
    }
    const MPPointName* name = point_name_list_commands::EntryName(*list, position);
    if (!name)
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    const MPPointName entry = *name;
    // The three parts go out as separate texts, then the complete name goes to argument 6.
    if (!WriteTexts(step, {{3, &entry.m_collection}, {4, &entry.m_group}, {5, &entry.m_target}}))
        return 0;
    auto* whole = step.GetArgumentAs<MPArgReturnPointName>(6, 142);
    if (!whole)
        return 0;
    whole->m_value.CopyFrom(entry);
    // The counter moves last, so a run that fails while writing results leaves it on the same
    // entry.
    counter->m_value = LONG(position + 1);
    return StepSucceeded(step);
}

int CTDoc::MPPointNamesOfGroup(MPStep& step)
{
    MPObjectName name;
    BlobRef found;
    if (!point_name_list_commands::GroupOfName(*this, step, RUNTIME_CLASS(Container), "Group not found", name, found))
        return 0;
    MPArgReturnArgList list;
    const ContainerTargetArray& targets = GetDatabase().GetTargetGroup(found)->GetTargets();
    // Entries follow the group's order and nothing is filtered: a target name held twice is listed
    // twice, and a group without targets gives an empty list and still succeeds.
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        auto* entry = NewListEntry<MPPointNameArguement>(step, ActivePlanOf(step), false);
        MPPointName& point = entry->Own().m_value;
        point.m_collection = name.m_collection;
        point.m_group = name.m_object;
        point.m_target = targets.GetAt(i)->GetName();
        list.m_entries.Add(entry);
    }
    // 143 is the type code the commands above ask for when they read a list, so this result can
    // feed them.
    return point_name_list_commands::WriteList(step, 1, 143, list);
}

int CTDoc::MPVectorNamesOfGroup(MPStep& step)
{
    MPObjectName name;
    BlobRef found;
    if (!point_name_list_commands::GroupOfName(*this, step, RUNTIME_CLASS(VectorContainer), "Vector Group not found",
                                               name, found))
        return 0;
    // The static cast holds only because the lookup above asked for VectorContainer; a change of
    // that kind must change the cast too.
    const auto& group = *static_cast<const VectorContainer*>(GetDatabase().GetBlob(found));
    MPArgReturnArgList list;
    const VectorContainerGVectorArray& vectors = group.GetVectors();
    for (unsigned long i = 0; i < vectors.GetSize(); ++i) {
        auto* entry = NewListEntry<MPVectorNameArguement>(step, ActivePlanOf(step), false);
        MPVectorName& vector = entry->Own().m_value;
        vector.m_collection = name.m_collection;
        vector.m_group = name.m_object;
        vector.m_vector = vectors.GetAt(i)->m_name;
        list.m_entries.Add(entry);
    }
    // Vector names go out under their own list code, 371, not the 143 of the point name lists.
    return point_name_list_commands::WriteList(step, 1, 371, list);
}

namespace point_name_list_commands
{
namespace
{

// These constants work through their constructors, which run during static initialisation and pair
// a command number with the method that carries it out.
const MPCommandRegistration pointNameCount(1201, &DocumentMember<&CTDoc::MPPointNameCount>);
const MPCommandRegistration pointNameOfList(1200, &DocumentMember<&CTDoc::MPPointNameOfList>);
const MPCommandRegistration iteratePointNames(1203, &DocumentMember<&CTDoc::MPIteratePointNames>);
const MPCommandRegistration pointNamesOfGroup(1032, &DocumentMember<&CTDoc::MPPointNamesOfGroup>);
const MPCommandRegistration vectorNamesOfGroup(1037, &DocumentMember<&CTDoc::MPVectorNamesOfGroup>);
// Joining uses the shared MPAppendLists, with the list code 143 bound as a template argument.
const MPCommandRegistration appendPointNameLists(1039, &DocumentMember<&CTDoc::MPAppendLists, 143>);

} // namespace
} // namespace point_name_list_commands
