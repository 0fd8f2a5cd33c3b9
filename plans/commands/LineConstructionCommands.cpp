// Plan commands that construct lines: from two points, from two working-frame vectors, and along an
// object's local Z axis.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "objects/Blob.h"
#include "objects/Line.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

// The line's name argument: an empty name fails the step.
MPArgReturnCollectionObjectName* LineName(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (name && name->m_value.m_object.IsEmpty()) {
        FailStep(doc, step, BKWLang.Get("Invalid Line Name."));
        return nullptr;
    }
    return name;
}

// The named collection, found or made, with a name no line there has yet, written back into the step.
Collection* PrepareLine(CTDoc& doc, MPObjectName& name)
{
    CollectionArray& database = doc.GetDatabase();
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(name.m_collection));
    if (!collection)
        return nullptr;
    name.m_collection = collection->GetName();
    name.m_object = collection->GetBlobs().MakeUniqueName(name.m_object, RUNTIME_CLASS(Line), TRUE);
    return collection;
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

int MakeLine(CTDoc& doc, MPStep& step, const MPObjectName& name, Collection* collection, const Vector& start,
             const Vector& end)
{
    doc.CreateLine(name.m_object, start, end, true, collection);
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct Line 2 Points": the collection and unique name are made only once both points are found.
int LineTwoPoints(CTDoc& doc, MPStep& step)
{
    auto* name = LineName(doc, step);
    auto* first = name ? step.GetArgumentAs<MPArgReturnPointName>(1, 142) : nullptr;
    auto* second = first ? step.GetArgumentAs<MPArgReturnPointName>(2, 142) : nullptr;
    if (!second)
        return 0;
    Vector ends[2];
    const MPPointName* points[2] = {&first->m_value, &second->m_value};
    for (int i = 0; i < 2; ++i)
        if (!doc.FindTarget(points[i]->m_collection, points[i]->m_group, points[i]->m_target, &ends[i]))
            return FailStep(doc, step, BKWLang.Get("Point not found!"));
    Collection* collection = PrepareLine(doc, name->m_value);
    if (!collection)
        return StepFailedWithoutText(step);
    return MakeLine(doc, step, name->m_value, collection, ends[0], ends[1]);
}

// "Construct Line 2 Points (Vector Notation)": both vectors are working-frame positions; equal ones
// are not refused.
int LineTwoVectors(CTDoc& doc, MPStep& step)
{
    MPArgReturnCollectionObjectName* name = nullptr;
    Collection* collection = NamedLine(doc, step, name);
    auto* first = collection ? step.GetArgumentAs<MPArgReturnVector>(1, 105) : nullptr;
    auto* second = first ? step.GetArgumentAs<MPArgReturnVector>(2, 105) : nullptr;
    if (!second)
        return 0;
    Vector start, end;
    doc.FromWorking(first->m_value, start);
    doc.FromWorking(second->m_value, end);
    return MakeLine(doc, step, name->m_value, collection, start, end);
}

// "Construct Line Normal to Object": from the object's origin along its local Z axis.
int LineNormalToObject(CTDoc& doc, MPStep& step)
{
    MPArgReturnCollectionObjectName* name = nullptr;
    Collection* collection = NamedLine(doc, step, name);
    auto* length = collection ? step.GetArgumentAs<MPArgReturnDouble>(1, 101) : nullptr;
    auto* object = length ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(2, 197) : nullptr;
    if (!object)
        return 0;
    const CRuntimeClass* kind = CTDoc::RuntimeClassFromTypeName(object->m_value.m_type);
    BlobRef found;
    if (!doc.FindObject(object->m_value.m_collection, object->m_value.m_object, kind ? kind : RUNTIME_CLASS(Blob),
                        found))
        return FailStep(doc, step, BKWLang.Get("Object not found"));
    const Transform& placement = doc.GetDatabase().GetBlob(found)->GetTransform();
    return MakeLine(doc, step, name->m_value, collection, placement.GetTranslation(),
                    placement * Vector(0, 0, length->m_value));
}

const MPCommandRegistration lineTwoPoints(2551, &WithDocument<LineTwoPoints>);
const MPCommandRegistration lineTwoPointsNew(5502, &WithDocument<LineTwoPoints>);
const MPCommandRegistration lineTwoVectors(5516, &WithDocument<LineTwoVectors>);
const MPCommandRegistration lineNormalToObject(5517, &WithDocument<LineNormalToObject>);

} // namespace
