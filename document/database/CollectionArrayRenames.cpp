// CollectionArray: points moved to another group and groups renamed, with the names their
// measurements keep.
#include "document/database/CollectionArray.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Measurement.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRemoval.h"
#include "olmarek/StringHelper.h"

bool CollectionArray::MoveTargets(const BKWObArray<TargetRef>& targets, const BlobRef& group)
{
    Container* destination = GetTargetGroup(group);
    for (unsigned long i = 0; i < targets.GetSize(); ++i)
        GetTarget(targets[i]);
    Collection& destinationCollection = *GetCollection(group);
    const CString collectionName = destinationCollection.GetName();

    // Each point changes owner; its measurements follow it, and the removal from its old place keeps
    // the later entries and the job's other references right.
    BKWObArray<TargetRef> pending;
    pending.Append(targets);
    while (pending.GetSize() != 0) {
        const TargetRef from(pending[0]);
        pending.DeleteAt(0);
        if (from.BlobRef::operator==(group))
            continue;
        ContainerTargetArray& source = GetTargetGroup(from)->GetTargets();
        const auto slot = static_cast<unsigned long>(from.GetTargetIndex().GetIndex());
        Target* point = source.GetAt(slot);
        point->RemoveFromTree();
        point->SetName(destination->GetTargets().MakeUniqueTargetName(point->GetName()));
        const TargetRef to(group, TargetIndex(int(destination->GetTargets().Add(point))));
        const TargetShotList& measurements = point->GetMeasurementList();
        for (unsigned long m = 0; m < measurements.GetSize(); ++m) {
            Measurement* measurement = GetMeasurement(measurements[m]);
            measurement->SetCollectionName(collectionName);
            measurement->SetGroupName(destination->GetName());
            measurement->SetTargetName(point->GetName());
            measurement->SetTargetRef(to);
        }
        source.RemoveAt(slot);
        const TargetRemoval removed(from);
        OnTargetRemoved(removed);
        // Only the destination hears of its new point.
        destinationCollection.NotifyTargetChanged(to);
        for (unsigned long i = 0; i < pending.GetSize();) {
            if (removed.Adjust(pending[i]))
                pending.DeleteAt(i);
            else
                ++i;
        }
    }
    Container::RefreshAllGroups();
    if (m_document)
        m_document->UpdateTreeAndView();
    return true;
}

bool CollectionArray::CopyTargets(const BKWObArray<TargetRef>& targets, const BlobRef& group)
{
    Container* destination = GetTargetGroup(group);
    Collection& destinationCollection = *GetCollection(group);
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        Target* copy = GetTarget(targets[i])->Clone();
        copy->SetName(destination->GetTargets().MakeUniqueTargetName(copy->GetName()));
        destinationCollection.NotifyTargetChanged(
            TargetRef(group, TargetIndex(int(destination->GetTargets().Add(copy)))));
    }
    if (targets.GetSize() != 0)
        MarkJobChanged();
    Container::RefreshAllGroups();
    if (m_document)
        m_document->UpdateTreeAndView();
    return true;
}

bool CollectionArray::RenameGroup(const BlobRef& group, const CString& name)
{
    Container* renamed = GetTargetGroup(group);
    BlobIndex holder;
    if (GetCollection(group)->GetBlobs().FindGroup(name, holder) && holder != group.GetBlobIndex())
        return false;
    renamed->SetName(name);
    const ContainerTargetArray& points = renamed->GetTargets();
    for (unsigned long p = 0; p < points.GetSize(); ++p) {
        const TargetShotList& measurements = points.GetAt(p)->GetMeasurementList();
        for (unsigned long m = 0; m < measurements.GetSize(); ++m)
            GetMeasurement(measurements[m])->SetGroupName(name);
    }
    return true;
}
