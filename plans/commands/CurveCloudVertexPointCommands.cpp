// Plan commands that turn dense geometry into points and back: points spaced along B-spline curves
// (by a distance or a count), points at objects' vertices, a point group from a cloud (optionally
// thinned) and a cloud from a point group.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/NamedVectorArray.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudPoint.h"

#include <vector>

namespace
{

// The objects of a list argument; false after failing the step when the list cannot be read or
// names nothing that was found.
bool ReadObjects(CTDoc& doc, MPStep& step, int argument, BKWObArray<BlobRef>& objects)
{
    bool found = false, missing = false;
    if (!step.GetObjectNameList(argument, objects, found, missing)) {
        FailStep(doc, step, BKWLang.Get("Error reading List Argument"));
        return false;
    }
    if (objects.GetSize() > 0)
        return true;
    StepFailedWithoutText(step);
    return false;
}

// The collection the name argument names (blank: the active one; missing: made), with the name made
// free there among items of the kind by raising its trailing number and written back; null after
// the read failed.
Collection* FreeNameArgument(CTDoc& doc, MPStep& step, int argument, const CRuntimeClass* kind, CString& name)
{
    auto* value = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!value)
        return nullptr;
    CollectionArray& database = doc.GetDatabase();
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(value->m_value.m_collection));
    value->m_value.m_object = collection->GetBlobs().MakeUniqueName(value->m_value.m_object, kind, TRUE);
    name = value->m_value.m_object;
    return collection;
}

// Each B-spline curve of the list adds its points to the group (found or made by the first
// curve); other objects are skipped. Fails the step when a curve asks for more points than one call
// makes.
template <class AddPoints>
int PointsOnCurves(CTDoc& doc, MPStep& step, const BKWObArray<BlobRef>& objects, Collection& collection,
                   AddPoints add)
{
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        const auto* curve = dynamic_cast<const BSCurve*>(doc.GetDatabase().GetBlob(objects[i]));
        if (!curve || !curve->GetCurve() || curve->GetCurve()->IsEmpty())
            continue;
        if (!add(*curve, collection.GetBlobs())) {
            doc.DeferUpdateAll();
            return FailStep(doc, step, BKWLang.Get("Too many points asked for along the curve"));
        }
    }
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

} // namespace

// "Construct Points Spaced at a Distance on Curves": a distance that is not positive is refused.
int CTDoc::MPPointsAtDistanceOnCurves(MPStep& step)
{
    BKWObArray<BlobRef> objects;
    if (!ReadObjects(*this, step, 0, objects))
        return 0;
    auto* distance = step.GetArgumentAs<MPArgReturnDouble>(1, 101);
    if (!distance)
        return 0;
    if (!(distance->m_value > 0.0))
        return FailStep(*this, step, BKWLang.Get("The distance between points must be greater than zero"));
    CString name;
    Collection* collection = FreeNameArgument(*this, step, 2, RUNTIME_CLASS(Container), name);
    if (!collection)
        return 0;
    const double d = distance->m_value;
    return PointsOnCurves(*this, step, objects, *collection, [&](const BSCurve& curve, CollectionBlobs& blobs) {
        return curve.MakePointsBySpacing(name, d, blobs);
    });
}

// "Construct Points N-Spaced on Curves".
int CTDoc::MPPointsEvenlySpacedOnCurves(MPStep& step)
{
    BKWObArray<BlobRef> objects;
    if (!ReadObjects(*this, step, 0, objects))
        return 0;
    auto* count = step.GetArgumentAs<MPArgReturnInt>(1, 100);
    if (!count)
        return 0;
    CString name;
    Collection* collection = FreeNameArgument(*this, step, 2, RUNTIME_CLASS(Container), name);
    if (!collection)
        return 0;
    const int n = int(count->m_value);
    return PointsOnCurves(*this, step, objects, *collection, [&](const BSCurve& curve, CollectionBlobs& blobs) {
        return curve.MakePointsByCount(name, n, blobs);
    });
}

// "Construct Points on Objects Vertices": the group is made even when no object has vertices; equal
// vertex names of different objects stand side by side.
int CTDoc::MPPointsOnObjectVertices(MPStep& step)
{
    BKWObArray<BlobRef> objects;
    if (!ReadObjects(*this, step, 0, objects))
        return 0;
    CString name;
    Collection* collection = FreeNameArgument(*this, step, 1, RUNTIME_CLASS(Container), name);
    if (!collection)
        return 0;
    Container& group = *static_cast<Container*>(collection->GetBlobs().CreateGroup(name));
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        NamedVectorArray vertices;
        if (Blob* object = GetDatabase().GetBlob(objects[i]))
            object->GetNamedPoints(vertices);
        for (INT_PTR v = 0; v < vertices.GetSize(); ++v)
            group.AddTarget(*vertices[v], vertices[v]->m_name, 0.0);
    }
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct Point Group from Point Cloud": points "<prefix><number>" appended to the group (found
// or made); the starting number argument stays as it was.
int CTDoc::MPPointGroupFromCloud(MPStep& step)
{
    auto* cloudName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!cloudName)
        return 0;
    const CRuntimeClass* kind = CTDoc::RuntimeClassFromTypeName(cloudName->m_value.m_type);
    BlobRef found;
    Cloud* cloud = nullptr;
    if (FindObject(cloudName->m_value.m_collection, cloudName->m_value.m_object, kind ? kind : RUNTIME_CLASS(Cloud),
                   found))
        cloud = dynamic_cast<Cloud*>(GetDatabase().GetBlob(found));
    if (!cloud)
        return FailStep(*this, step, BKWLang.Get("Cloud not found."));
    auto* groupName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    auto* prefix = groupName ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    auto* start = prefix ? step.GetArgumentAs<MPArgReturnInt>(3, 100) : nullptr;
    auto* offset = start ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    auto* thin = offset ? step.GetArgumentAs<MPArgReturnBool>(5, 104) : nullptr;
    auto* spacing = thin ? step.GetArgumentAs<MPArgReturnDouble>(6, 101) : nullptr;
    auto* progress = spacing ? step.GetArgumentAs<MPArgReturnBool>(7, 104) : nullptr;
    if (!progress)
        return 0;
    CollectionArray& database = GetDatabase();
    CollectionBlobs& blobs =
        database.GetCollection(database.FindOrCreateCollection(groupName->m_value.m_collection))->GetBlobs();
    auto& group = *static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(groupName->m_value.m_object, true)));
    std::vector<const CloudPoint*> records;
    records.reserve(size_t(cloud->GetPointCount()));
    for (int i = 0; i < cloud->GetPointCount(); ++i)
        records.push_back(&cloud->GetPoint(size_t(i)));
    int number = int(start->m_value);
    MakePointsFromCloudPoints(records, group, prefix->m_value, number, offset->m_value, thin->m_value != 0,
                              spacing->m_value, progress->m_value != 0, false);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct Point Clouds from Existing Point Group": partial success when the points' offsets
// differ (the cloud stays, with offsets 0).
int CTDoc::MPCloudFromPointGroup(MPStep& step)
{
    auto* groupName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!groupName)
        return 0;
    BlobRef group;
    if (!FindObject(groupName->m_value.m_collection, groupName->m_value.m_object, RUNTIME_CLASS(Container), group))
        return FailStep(*this, step, BKWLang.Get("Group not found"));
    CString name;
    Collection* collection = FreeNameArgument(*this, step, 1, RUNTIME_CLASS(Cloud), name);
    if (!collection)
        return 0;
    CString text;
    MakeCloudFromGroup(group, name, true, *collection, text);
    DeferUpdateAll();
    if (text.IsEmpty())
        return StepSucceeded(step);
    ReportMPError(text);
    step.ReportPartialSuccess();
    return 1;
}

namespace
{

const MPCommandRegistration pointsAtDistanceOnCurves(3501, &DocumentMember<&CTDoc::MPPointsAtDistanceOnCurves>);
const MPCommandRegistration pointsEvenlySpacedOnCurves(3502, &DocumentMember<&CTDoc::MPPointsEvenlySpacedOnCurves>);
const MPCommandRegistration pointsOnObjectVertices(3503, &DocumentMember<&CTDoc::MPPointsOnObjectVertices>);
const MPCommandRegistration pointGroupFromCloud(2858, &DocumentMember<&CTDoc::MPPointGroupFromCloud>);
const MPCommandRegistration cloudFromPointGroup(3301, &DocumentMember<&CTDoc::MPCloudFromPointGroup>);

} // namespace
