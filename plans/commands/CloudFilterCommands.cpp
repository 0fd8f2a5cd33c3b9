// Plan commands that filter point clouds against a plane, a point group, B-spline curves, vector
// groups, a line segment or a surface into a new point group (or cloud); the name the new object
// received is written back into the output name argument.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

// An object name list argument: the objects and whether a name was missing.
struct NamedObjects {
    // Filled together by ObjectListArgument. An empty result fails the step there, so the filters
    // below start with at least one object, while missing records that another name in the list
    // was not found.
    BKWObArray<BlobRef> objects;
    bool missing = false;
};

// The output name as the argument holds it (a blank collection stays blank: the active one) and its
// collection, found or made; null after the read failed.
Collection* OutputCollection(CTDoc& doc, MPStep& step, int argument, MPObjectName& name)
{
    // A failed read has already failed the step, so callers only need to return 0 when this gives
    // null.
    auto* value = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!value)
        return nullptr;
    CollectionArray& database = doc.GetDatabase();
    // An unknown collection is made at this point, which is why callers resolve their clouds and
    // their plane, group, surface or line points first: a failure there leaves the job without a
    // new, empty collection.
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(value->m_value.m_collection));
    // The name is a copy of the argument. The filter can change its object part freely, and
    // nothing reaches the plan until Finish writes it back.
    name.m_collection = value->m_value.m_collection;
    name.m_object = value->m_value.m_object;
    return collection;
}

// Writes the name, with the name the object received, back into the argument, refreshes, and reports;
// 1, or 0 when the argument cannot be read again.
int Finish(CTDoc& doc, MPStep& step, int argument, const MPObjectName& name, bool partial)
{
    // The argument is looked up again, so no pointer obtained before the filter ran is relied on
    // here. The index must be the one given to OutputCollection, or the name lands in another
    // argument.
    auto* value = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!value)
        return 0;
    value->m_value.m_collection = name.m_collection;
    value->m_value.m_object = name.m_object;
    doc.DeferUpdateAll();
    if (partial)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

// Zero stands for "no proximity given" and becomes a null pointer: 0.0 gives null, 0.5 gives the
// address of that 0.5. The pointer leads into the argument itself, so it is good only while the
// argument lives; the callers pass it straight into the filter call.
const double* GivenProximity(const MPArgReturnDouble& proximity)
{
    return proximity.m_value == 0.0 ? nullptr : &proximity.m_value;
}

// "Both" (and any other text) 1, "Positive only" 2, "Negative only" 3.
int OffsetDirectionCode(const CString& text)
{
    if (text == "Positive only")
        return 2;
    // An empty or unknown text is not an error and falls through to 1, so "Negative only" gives 3
    // and "" gives 1.
    return text == "Negative only" ? 3 : 1;
}

} // namespace

int CTDoc::MPFilterToPlane(MPStep& step)
{
    NamedObjects clouds;
    if (!ObjectListArgument(*this, step, 0, "No objects found", clouds.objects, clouds.missing))
        return 0;
    // The cast rests on NamedObjectArgument being asked for RUNTIME_CLASS(Plane); the class named
    // here and the cast type must change together. A null result is not tested at once but stops
    // the chain of reads below.
    auto* plane =
        static_cast<Plane*>(NamedObjectArgument(*this, step, 1, RUNTIME_CLASS(Plane), "Unable to locate Plane"));
    MPObjectName name;
    // Each read runs only when the one before it succeeded, so the single test of output covers
    // the plane, the collection and the three remaining arguments. It also keeps a step that has
    // already failed from being failed again by a later read.
    Collection* collection = plane ? OutputCollection(*this, step, 2, name) : nullptr;
    auto* proximity = collection ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    auto* direction = proximity ? step.GetArgumentAs<MPArgReturnString>(4, 103) : nullptr;
    auto* output = direction ? step.GetArgumentAs<MPArgReturnString>(5, 103) : nullptr;
    if (!output)
        return 0;
    // The output kind is 2 for the text "Cloud Points" and 1 for any other text. With the
    // direction "Positive only" and a proximity of 0.0 the call receives 2 for the direction and a
    // null proximity.
    FilterCloudsToPlane(*plane, clouds.objects, name.m_object, OffsetDirectionCode(direction->m_value),
                        output->m_value == "Cloud Points" ? 2 : 1, GivenProximity(*proximity), collection);
    return Finish(*this, step, 2, name, false);
}

int CTDoc::MPFilterToGroup(MPStep& step)
{
    NamedObjects clouds;
    if (!ObjectListArgument(*this, step, 0, "No objects found", clouds.objects, clouds.missing))
        return 0;
    auto* group = static_cast<Container*>(
        NamedObjectArgument(*this, step, 1, RUNTIME_CLASS(Container), "Unable to locate Group"));
    MPObjectName name;
    Collection* collection = group ? OutputCollection(*this, step, 2, name) : nullptr;
    auto* proximity = collection ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    auto* maximum = proximity ? step.GetArgumentAs<MPArgReturnInt>(4, 100) : nullptr;
    if (!maximum)
        return 0;
    BKWObArray<TargetRef> points;
    // The filter works on references to the group's targets, not on the group, so they are
    // gathered here just before the call.
    group->GetTargets().GetTargetRefs(points);
    FilterCloudsToPoints(points, clouds.objects, name.m_object, GivenProximity(*proximity), maximum->m_value,
                         collection);
    // Some cloud names may be missing while others were found; the step then did its work on the
    // rest and reports partial success.
    return Finish(*this, step, 2, name, clouds.missing);
}

int CTDoc::MPFilterToBSplines(MPStep& step)
{
    NamedObjects clouds, curves;
    // The curve list is read only after the cloud list succeeded, so one step reports one of the
    // two errors, never both.
    if (!ObjectListArgument(*this, step, 0, "No Cloud objects found", clouds.objects, clouds.missing) ||
        !ObjectListArgument(*this, step, 1, "No BSplines found", curves.objects, curves.missing))
        return 0;
    MPObjectName name;
    Collection* collection = OutputCollection(*this, step, 2, name);
    auto* minimum = collection ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    auto* maximum = minimum ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    if (!maximum)
        return 0;
    // Both limits go through as plain numbers. A 0.0 here is a real limit of zero, unlike the
    // proximity of the plane and group filters, where zero means none.
    FilterCloudsToBSplines(curves.objects, clouds.objects, name.m_object, minimum->m_value, maximum->m_value,
                           collection);
    return Finish(*this, step, 2, name, clouds.missing || curves.missing);
}

int CTDoc::MPFilterToVectorGroups(MPStep& step)
{
    NamedObjects clouds, groups;
    if (!ObjectListArgument(*this, step, 0, "No Clouds Found", clouds.objects, clouds.missing) ||
        !ObjectListArgument(*this, step, 1, "No Vector Groups Found", groups.objects, groups.missing))
        return 0;
    MPObjectName name;
    // Only the null test matters here, because this filter takes the whole name instead of a
    // collection pointer. The call is still needed: it fills the name and makes the collection
    // when there is none.
    if (!OutputCollection(*this, step, 2, name))
        return 0;
    MPArgReturnDouble* figures[3] = {};
    // Arguments 3, 4 and 5 land in figures 0, 1 and 2, so i = 1 reads argument 4. The loop leaves
    // at the first failed read, so past it all three pointers are set.
    for (int i = 0; i < 3; ++i)
        if (!(figures[i] = step.GetArgumentAs<MPArgReturnDouble>(3 + i, 101)))
            return 0;
    auto* minimumCount = step.GetArgumentAs<MPArgReturnInt>(6, 100);
    if (!minimumCount)
        return 0;
    FilterCloudsToVectorGroups(groups.objects, clouds.objects, name, figures[0]->m_value, figures[1]->m_value,
                               figures[2]->m_value, minimumCount->m_value);
    return Finish(*this, step, 2, name, clouds.missing);
}

int CTDoc::MPFilterToLineSegment(MPStep& step)
{
    NamedObjects clouds;
    if (!ObjectListArgument(*this, step, 0, "No Cloud objects found", clouds.objects, clouds.missing))
        return 0;
    auto* first = step.GetArgumentAs<MPArgReturnPointName>(1, 142);
    auto* second = first ? step.GetArgumentAs<MPArgReturnPointName>(2, 142) : nullptr;
    if (!second)
        return 0;
    Vector ends[2];
    const MPPointName* points[2] = {&first->m_value, &second->m_value};
    // Argument 1 gives ends[0] and argument 2 gives ends[1]. Both points must exist before the
    // output collection is touched, and the text is the same whichever of them is missing.
    for (int i = 0; i < 2; ++i)
        if (!FindTarget(points[i]->m_collection, points[i]->m_group, points[i]->m_target, &ends[i]))
            return FailStep(*this, step, BKWLang.Get("Line points not found"));
    MPObjectName name;
    // The two point names take arguments 1 and 2, so the output name sits at 3 here instead of 2,
    // and Finish below must be given the same 3.
    Collection* collection = OutputCollection(*this, step, 3, name);
    auto* minimum = collection ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    auto* maximum = minimum ? step.GetArgumentAs<MPArgReturnDouble>(5, 101) : nullptr;
    if (!maximum)
        return 0;
    FilterCloudsToLineSegment(ends[0], ends[1], clouds.objects, name.m_object, minimum->m_value, maximum->m_value,
                              collection);
    return Finish(*this, step, 3, name, false);
}

int CTDoc::MPFilterToSurface(MPStep& step)
{
    NamedObjects clouds;
    if (!ObjectListArgument(*this, step, 0, "No objects found", clouds.objects, clouds.missing))
        return 0;
    auto* surface = static_cast<TrimmedSurf*>(
        NamedObjectArgument(*this, step, 1, RUNTIME_CLASS(TrimmedSurf), "Unable to locate Surface"));
    MPObjectName name;
    Collection* collection = surface ? OutputCollection(*this, step, 2, name) : nullptr;
    auto* low = collection ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    auto* high = low ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    // As the last link of the chain, skip is null when the surface, the collection or either limit
    // could not be had, so testing it alone is enough before the surface is dereferenced.
    auto* skip = high ? step.GetArgumentAs<MPArgReturnInt>(5, 100) : nullptr;
    if (!skip)
        return 0;
    FilterCloudsToSurface(*surface, clouds.objects, name.m_object, low->m_value, high->m_value, skip->m_value,
                          collection);
    return Finish(*this, step, 2, name, clouds.missing);
}

namespace
{

// These objects are built during static initialisation, each tying a command number to its body.
// DocumentMember fails the step when there is no document, so the bodies can use their document
// without a test.
const MPCommandRegistration filterToPlane(2830, &DocumentMember<&CTDoc::MPFilterToPlane>);
const MPCommandRegistration filterToGroup(2840, &DocumentMember<&CTDoc::MPFilterToGroup>);
const MPCommandRegistration filterToBSplines(2845, &DocumentMember<&CTDoc::MPFilterToBSplines>);
const MPCommandRegistration filterToVectorGroups(2848, &DocumentMember<&CTDoc::MPFilterToVectorGroups>);
const MPCommandRegistration filterToLineSegment(2846, &DocumentMember<&CTDoc::MPFilterToLineSegment>);
const MPCommandRegistration filterToSurface(2835, &DocumentMember<&CTDoc::MPFilterToSurface>);

} // namespace
