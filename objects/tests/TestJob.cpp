#include "objects/tests/TestJob.h"

#include "document/BlobRef.h"

IMPLEMENT_SERIAL(TestPlane, Blob, 0)
IMPLEMENT_SERIAL(TestSlopedPlane, TestPlane, 0)
IMPLEMENT_SERIAL(ReferenceHolder, Blob, 0)

void ReferenceHolder::OnBlobRemoved(const BlobRef& removed)
{
    Blob::OnBlobRemoved(removed);
    if (events)
        events->push_back(std::string(GetName()) + " heard object removed");
    for (unsigned long i = 0; i < objects.GetSize();) {
        if (objects[i].AdjustForRemovedItem(removed))
            objects.DeleteAt(i);
        else
            ++i;
    }
    for (unsigned long i = 0; i < points.GetSize();) {
        if (points[i].AdjustForRemovedItem(removed))
            points.DeleteAt(i);
        else
            ++i;
    }
}

void ReferenceHolder::OnTargetRemoved(const TargetRef& removed)
{
    if (events)
        events->push_back(std::string(GetName()) + " heard point removed");
    for (unsigned long i = 0; i < points.GetSize();) {
        if (points[i].AdjustForRemovedTarget(removed))
            points.DeleteAt(i);
        else
            ++i;
    }
}

void ReferenceHolder::OnTargetsSwapped(const TargetRef& first, const TargetIndex& second)
{
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        points[i].AdjustForSwappedTargets(first, second);
}

void ReferenceHolder::OnMeasurementRemoved(const MeasurementRef&)
{
    if (events)
        events->push_back(std::string(GetName()) + " heard measurement removed");
}

Collection& TestJob::AddCollection(const char* name)
{
    auto* collection = new Collection;
    collection->SetName(name);
    database.AddCollection(collection);
    return *collection;
}

Container& TestJob::AddGroup(Collection& collection, const char* name, int points, const char* prefix)
{
    Container& group = AddObject<Container>(collection, name);
    for (int i = 1; i <= points; ++i)
        group.AddTarget(Vector(i, 0, 0), CString(prefix) + CString(std::to_string(i)), 0.0);
    return group;
}
