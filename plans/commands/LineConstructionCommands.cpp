// Plan commands that construct lines: from two points, from two working-frame vectors, along an
// object's local Z axis, where two planes meet, normal to an object through a point, and projected
// onto an object's reference plane.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Blob.h"
#include "objects/Circle.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

// Named, so that the helpers cannot meet another file's in a unity batch.
namespace line_construction_commands
{

// The line's name argument: an empty name fails the step.
MPArgReturnCollectionObjectName* LineName(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (name && name->m_value.m_object.IsEmpty()) {
        StepFailedWithoutText(step); // reported failed before the text is shown
        doc.ReportMPError(BKWLang.Get("Invalid Line Name."));
        return nullptr;
    }
    return name;
}

// The named collection, found or made, with a name no line there has yet, written back into the step.
Collection* PrepareLine(CTDoc& doc, MPObjectName& name)
{
    return NewObjectCollection(doc, name, RUNTIME_CLASS(Line));
}

// The name argument, refused when empty, and its collection with the unique name; null after failing the step.
Collection* NamedLine(CTDoc& doc, MPStep& step, MPArgReturnCollectionObjectName*& name)
{
    name = LineName(doc, step);
    Collection* collection = name ? PrepareLine(doc, name->m_value) : nullptr;
    if (name && !collection)
        StepFailedWithoutText(step);
    return collection;
}

// The object a name argument names, of the class its object type gives (any class when none); null
// when there is none.
Blob* ObjectOfItsType(CTDoc& doc, const MPObjectName& name)
{
    const CRuntimeClass* kind = CTDoc::RuntimeClassFromTypeName(name.m_type);
    BlobRef found;
    if (!doc.FindObject(name.m_collection, name.m_object, kind ? kind : RUNTIME_CLASS(Blob), found))
        return nullptr;
    return doc.GetDatabase().GetBlob(found);
}

// The line from start to end; equal points make a line of length 0.
int MakeLine(CTDoc& doc, MPStep& step, const MPObjectName& name, Collection* collection, const Vector& start,
             const Vector& end)
{
    doc.CreateLine(name.m_object, start, end, true, collection);
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

} // namespace line_construction_commands

// "Construct Line 2 Points": the collection and unique name are made only once both points are found.
int CTDoc::MPLineTwoPoints(MPStep& step)
{
    auto* name = line_construction_commands::LineName(*this, step);
    auto* first = name ? step.GetArgumentAs<MPArgReturnPointName>(1, 142) : nullptr;
    auto* second = first ? step.GetArgumentAs<MPArgReturnPointName>(2, 142) : nullptr;
    if (!second)
        return 0;
    Vector ends[2];
    const MPPointName* points[2] = {&first->m_value, &second->m_value};
    for (int i = 0; i < 2; ++i)
        if (!FindTarget(points[i]->m_collection, points[i]->m_group, points[i]->m_target, &ends[i]))
            return FailStep(*this, step, BKWLang.Get("Point not found!"));
    Collection* collection = line_construction_commands::PrepareLine(*this, name->m_value);
    if (!collection)
        return StepFailedWithoutText(step);
    return line_construction_commands::MakeLine(*this, step, name->m_value, collection, ends[0], ends[1]);
}

// "Construct Line 2 Points (Vector Notation)": both vectors are working-frame positions; equal ones
// are not refused.
int CTDoc::MPLineTwoVectors(MPStep& step)
{
    MPArgReturnCollectionObjectName* name = nullptr;
    Collection* collection = line_construction_commands::NamedLine(*this, step, name);
    auto* first = collection ? step.GetArgumentAs<MPArgReturnVector>(1, 105) : nullptr;
    auto* second = first ? step.GetArgumentAs<MPArgReturnVector>(2, 105) : nullptr;
    if (!second)
        return 0;
    Vector start, end;
    FromWorking(first->m_value, start);
    FromWorking(second->m_value, end);
    return line_construction_commands::MakeLine(*this, step, name->m_value, collection, start, end);
}

// "Construct Line Normal to Object": from the object's origin along its local Z axis.
int CTDoc::MPLineNormalToObject(MPStep& step)
{
    MPArgReturnCollectionObjectName* name = nullptr;
    Collection* collection = line_construction_commands::NamedLine(*this, step, name);
    auto* length = collection ? step.GetArgumentAs<MPArgReturnDouble>(1, 101) : nullptr;
    auto* object = length ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(2, 197) : nullptr;
    if (!object)
        return 0;
    Blob* found = line_construction_commands::ObjectOfItsType(*this, object->m_value);
    if (!found)
        return FailStep(*this, step, BKWLang.Get("Object not found"));
    const Transform& placement = found->GetTransform();
    return line_construction_commands::MakeLine(*this, step, name->m_value, collection, placement.GetTranslation(),
                                                placement * Vector(0, 0, length->m_value));
}

// "Construct Line 2 Plane Intersection": the line across both planes' outlines.
int CTDoc::MPLineTwoPlaneIntersection(MPStep& step)
{
    MPArgReturnCollectionObjectName* name = nullptr;
    Collection* collection = line_construction_commands::NamedLine(*this, step, name);
    if (!collection)
        return 0;
    Plane* planes[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* plane = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1 + i, 197);
        if (!plane)
            return 0;
        BlobRef found;
        if (!FindObject(plane->m_value.m_collection, plane->m_value.m_object, RUNTIME_CLASS(Plane), found)) {
            CString text;
            text.Format("%s %s::%s", BKWLang.Get("Unable to locate Plane").GetString(),
                        plane->m_value.m_collection.GetString(), plane->m_value.m_object.GetString());
            return FailStep(*this, step, text);
        }
        planes[i] = static_cast<Plane*>(GetDatabase().GetBlob(found));
    }
    Vector start, end;
    if (!IntersectTwoPlanes(*planes[0], *planes[1], start, end))
        return StepFailedWithoutText(step);
    return line_construction_commands::MakeLine(*this, step, name->m_value, collection, start, end);
}

// "Construct Line - Normal to Object through Point": an empty name is taken (the line's default name).
int CTDoc::MPLineNormalThroughPoint(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    Collection* collection = name ? line_construction_commands::PrepareLine(*this, name->m_value) : nullptr;
    if (name && !collection)
        return StepFailedWithoutText(step);
    auto* object = collection ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197) : nullptr;
    if (!object)
        return 0;
    Blob* found = line_construction_commands::ObjectOfItsType(*this, object->m_value);
    if (!found)
        return FailStep(*this, step, BKWLang.Get("Object not found"));
    auto* point = step.GetArgumentAs<MPArgReturnPointName>(2, 142);
    if (!point)
        return 0;
    TargetRef target;
    if (!FindTarget(point->m_value.m_collection, point->m_value.m_group, point->m_value.m_target, nullptr, &target))
        return FailStep(*this, step, BKWLang.Get("Point not found!"));
    if (!CreateLineBasedOnObject(name->m_value.m_object, *found, target, false, collection))
        return StepFailedWithoutText(step);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct Line - Project Line to Object Reference Plane" onto a plane through the goal's origin
// (2552), or onto a circle's plane (2553). The new line goes to the active collection; the named
// collection only makes the name unique.
int CTDoc::MPProjectLine(MPStep& step, bool ontoCircle)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    Collection* collection = name ? line_construction_commands::PrepareLine(*this, name->m_value) : nullptr;
    if (name && !collection)
        return StepFailedWithoutText(step);
    auto* lineName = collection ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197) : nullptr;
    if (!lineName)
        return 0;
    BlobRef lineRef;
    if (!FindObject(lineName->m_value.m_collection, lineName->m_value.m_object, RUNTIME_CLASS(Line), lineRef))
        return FailStep(*this, step, NotFoundText("Unable to locate Line", lineName->m_value.m_object));
    Line& line = *static_cast<Line*>(GetDatabase().GetBlob(lineRef));
    auto* goalName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(2, 197);
    if (!goalName)
        return 0;
    Blob* goal = line_construction_commands::ObjectOfItsType(*this, goalName->m_value);
    // The circle projection needs a circle: another kind counts as no goal.
    if (!goal || (ontoCircle && !dynamic_cast<Circle*>(goal)))
        return FailStep(*this, step, BKWLang.Get("Goal object not found"));
    const int projected = ontoCircle
                              ? ProjectLineOntoCircle(line, static_cast<Circle&>(*goal), name->m_value.m_object, false)
                              : CreateProjectedLine(line, *goal, name->m_value.m_object, false);
    if (!projected)
        return FailStep(*this, step, BKWLang.Get("Error Performing Projection"));
    DeferUpdateAll();
    return StepSucceeded(step);
}

namespace line_construction_commands
{

const MPCommandRegistration lineTwoPoints(2551, &DocumentMember<&CTDoc::MPLineTwoPoints>);
const MPCommandRegistration lineTwoPointsNew(5502, &DocumentMember<&CTDoc::MPLineTwoPoints>);
const MPCommandRegistration lineTwoVectors(5516, &DocumentMember<&CTDoc::MPLineTwoVectors>);
const MPCommandRegistration lineNormalToObject(5517, &DocumentMember<&CTDoc::MPLineNormalToObject>);
const MPCommandRegistration lineTwoPlaneIntersection(2549, &DocumentMember<&CTDoc::MPLineTwoPlaneIntersection>);
const MPCommandRegistration lineNormalThroughPoint(2554, &DocumentMember<&CTDoc::MPLineNormalThroughPoint>);
const MPCommandRegistration lineProjectedOntoPlane(2552, &DocumentMember<&CTDoc::MPProjectLine, false>);
const MPCommandRegistration lineProjectedOntoCircle(2553, &DocumentMember<&CTDoc::MPProjectLine, true>);

} // namespace line_construction_commands
