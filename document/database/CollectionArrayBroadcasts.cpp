// CollectionArray: removing items and broadcasting removals, relocations and changes to every
// collection in index order and then to the document, so that every reference in the job stays
// right. A removal works on its own copy of the reference: the broadcast sees the reference as it
// was, even when the caller's reference is among those the broadcast adjusts. The fixed order is:
// the notice before deletion while the item exists, the deletion, then the broadcast.
#include "document/database/CollectionArray.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/database/items/CollectionPictures.h"
#include "document/files/MergeHelper.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumRef.h"
#include "gdt/FeatureCheckRef.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/MeasurementRef.h"
#include "objects/Container.h"
#include "objects/PictureRef.h"
#include "objects/TargetRef.h"
#include "objects/TargetRemoval.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/CalloutViewRef.h"
#include "reports/CalloutWrapper.h"

namespace
{
unsigned long Slot(const ArrayIndex& index)
{
    return static_cast<unsigned long>(index.GetIndex());
}

// Calls fn on every collection in index order, reading the count anew on each step.
template <class Fn> void ForEachCollection(const CollectionArray& database, Fn fn)
{
    for (unsigned long i = 0; i < database.GetSize(); ++i)
        fn(*database.GetAt(i));
}
} // namespace

// Removal

void CollectionArray::OnItemDeleting(DatabaseItem* item)
{
    if (m_document)
        m_document->OnItemDeleting(item);
    ForEachCollection(*this, [&](Collection& c) { c.OnItemDeleting(item); });
}

void CollectionArray::RemoveBlob(const BlobRef& blob)
{
    const BlobRef removed(blob);
    OnItemDeleting(GetBlob(removed));
    GetCollection(removed)->GetBlobs().DeleteAt(Slot(removed.GetBlobIndex()));
    OnBlobRemoved(removed);
}

void CollectionArray::RemoveInstrument(const InstrumentRef& instrument)
{
    const InstrumentRef removed(instrument);
    OnItemDeleting(GetInstrument(removed));
    GetCollection(removed)->GetInstruments().DeleteAt(Slot(removed.GetInstrumentIndex()));
    OnInstrumentRemoved(removed);
}

void CollectionArray::RemoveRelationship(const RelationshipRef& relationship)
{
    const RelationshipRef removed(relationship);
    Relationship* item = GetRelationship(removed);
    OnItemDeleting(item);
    GetCollection(removed)->GetRelationships().RemoveRelationship(item);
    OnRelationshipRemoved(removed);
}

void CollectionArray::RemoveAnnotation(const AnnotationRef& annotation)
{
    const AnnotationRef removed(annotation);
    OnItemDeleting(GetAnnotation(removed));
    GetCollection(removed)->GetAnnotations().DeleteAt(Slot(removed.GetAnnotationIndex()));
    OnAnnotationRemoved(removed);
    if (m_document)
        m_document->UpdateTreeAndView();
}

void CollectionArray::RemoveCalloutView(const CalloutViewRef& view)
{
    const CalloutViewRef removed(view);
    OnItemDeleting(GetCalloutView(removed));
    GetCollection(removed)->GetCallouts().DeleteAt(Slot(removed.GetCalloutViewIndex()));
    OnCalloutViewRemoved(removed);
}

void CollectionArray::RemoveDatum(const DatumRef& datum)
{
    const DatumRef removed(datum);
    OnItemDeleting(GetDatum(removed));
    GetCollection(removed)->GetDatums().DeleteAt(Slot(removed.GetDatumIndex()));
    OnDatumRemoved(removed);
}

void CollectionArray::RemoveFeatureCheck(const FeatureCheckRef& check)
{
    const FeatureCheckRef removed(check);
    OnItemDeleting(GetFeatureCheck(removed));
    GetCollection(removed)->GetFeatureChecks().BKWObArray<FeatureCheckBase>::DeleteAt(
        Slot(removed.GetFeatureCheckIndex()));
    OnFeatureCheckRemoved(removed);
}

void CollectionArray::RemovePicture(const PictureRef& picture)
{
    const PictureRef removed(picture);
    OnItemDeleting(GetPicture(removed));
    GetCollection(removed)->GetPictures().DeleteAt(Slot(removed.GetPictureIndex()));
    OnPictureRemoved(removed);
}

void CollectionArray::RemoveMeasurement(const MeasurementRef& measurement)
{
    const MeasurementRef removed(measurement);
    GetInstrument(removed)->GetMeasurements().DeleteAt(Slot(removed.GetMeasurementIndex()));
    OnMeasurementRemoved(removed);
}

void CollectionArray::RemoveVector(const VectorRef& vector)
{
    const VectorRef removed(vector);
    GetVector(removed);
    GetVectorGroup(removed)->RemoveVector(removed.GetVectorIndex());
    OnVectorRemoved(removed);
}

void CollectionArray::RemoveTarget(const TargetRef& target)
{
    BKWObArray<TargetRef> one;
    one.Add(target);
    RemoveTargets(one);
}

void CollectionArray::RemoveTargets(const BKWObArray<TargetRef>& targets)
{
    for (unsigned long i = 0; i < targets.GetSize(); ++i)
        GetTarget(targets[i]);
    const TargetRemoval removed(targets);
    const unsigned long count = removed.GetCount();
    for (unsigned long i = 0; i < count; ++i)
        RemoveMeasurementsOf(*GetTarget(removed.GetAt(i)));
    for (unsigned long i = 0; i < count; ++i)
        OnItemDeleting(GetTarget(removed.GetAt(i)));

    // The removed points come ordered by group and position: each group is swept once.
    for (unsigned long next = 0; next < count;) {
        const TargetRef group = removed.GetAt(next);
        ContainerTargetArray& points = GetTargetGroup(group)->GetTargets();
        unsigned long kept = 0;
        for (unsigned long i = 0; i < points.GetSize(); ++i) {
            const TargetRef candidate = next < count ? removed.GetAt(next) : TargetRef();
            if (candidate.BlobRef::operator==(group) && Slot(candidate.GetTargetIndex()) == i) {
                delete points.GetAt(i);
                ++next;
            } else {
                points.SetAt(kept++, points.GetAt(i));
            }
        }
        if (kept < points.GetSize())
            points.RemoveAt(kept, points.GetSize() - kept);
    }
    OnTargetRemoved(removed);
}

// The point's measurements leave their instruments; the later entries of the copied list follow
// each removal, and an entry repeating a removed measurement is dropped so that it cannot delete
// another one.
void CollectionArray::RemoveMeasurementsOf(const Target& point)
{
    TargetShotList measurements;
    measurements.Append(point.GetMeasurementList());
    for (unsigned long i = 0; i < measurements.GetSize(); ++i)
        GetMeasurement(measurements[i]);
    while (measurements.GetSize() != 0) {
        const MeasurementRef measurement(measurements[0]);
        measurements.DeleteAt(0);
        GetInstrument(measurement)->GetMeasurements().DeleteAt(Slot(measurement.GetMeasurementIndex()));
        OnMeasurementRemoved(measurement);
        measurements.RemoveRefsToMeasurement(measurement);
        if (m_document)
            m_document->SetMeasurementsChanged(true);
    }
}

// Broadcasts: every one is a change to the job.

void CollectionArray::MarkJobChanged() const
{
    if (m_document)
        m_document->SetModifiedFlag(TRUE);
}

void CollectionArray::OnCollectionRemoved(const CollectionRef& removed)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnCollectionRemoved(removed); });
    if (m_activeCollection->AdjustForRemovedCollection(removed) && GetSize() != 0)
        SetActiveCollection(GetAt(0)->GetRef());
    if (m_document)
        m_document->OnCollectionRemoved(removed);
}

void CollectionArray::OnInstrumentRemoved(const InstrumentRef& removed)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnInstrumentRemoved(removed); });
    if (m_document)
        m_document->OnInstrumentRemoved(removed);
}

void CollectionArray::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnInstrumentMoved(from, to); });
    if (m_document)
        m_document->OnInstrumentMoved(from, to);
}

void CollectionArray::OnMeasurementRemoved(const MeasurementRef& removed)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnMeasurementRemoved(removed); });
    if (m_document)
        m_document->OnMeasurementRemoved(removed);
}

void CollectionArray::OnBlobRemoved(const BlobRef& removed)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnBlobRemoved(removed); });
    if (m_document)
        m_document->OnObjectRemoved(removed);
}

void CollectionArray::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnBlobMoved(from, to); });
    if (m_document)
        m_document->OnObjectMoved(from, to);
}

void CollectionArray::OnTargetRemoved(const TargetRemoval& removed)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnTargetRemoved(removed); });
    if (m_document)
        m_document->OnTargetRemoved(removed);
}

void CollectionArray::OnTargetsSwapped(const TargetRef& first, const TargetIndex& second)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnTargetsSwapped(first, second); });
    if (m_document)
        m_document->OnTargetsReordered(first, second);
}

void CollectionArray::RemapCollectionIndices(MergeHelper& tables)
{
    tables.ConvertCollectionRef(*m_activeCollection);
    ForEachCollection(*this, [&](Collection& c) { c.RemapCollectionIndices(tables); });
    if (m_document)
        m_document->OnJobMerged(tables);
}

void CollectionArray::NotifyBlobChanged(const BlobRef& changed)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.NotifyBlobChanged(changed); });
    if (m_document)
        m_document->OnObjectChanged(changed);
}

void CollectionArray::NotifyTargetChanged(const TargetRef& changed)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.NotifyTargetChanged(changed); });
}

void CollectionArray::OnAnnotationRemoved(const AnnotationRef& removed)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnAnnotationRemoved(removed); });
}

void CollectionArray::OnRelationshipRemoved(const RelationshipRef& removed)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnRelationshipRemoved(removed); });
}

void CollectionArray::OnPictureRemoved(const PictureRef& removed)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnPictureRemoved(removed); });
}

void CollectionArray::OnDatumRemoved(const DatumRef& removed)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnDatumRemoved(removed); });
}

void CollectionArray::OnDatumsSwapped(const DatumRef& a, const DatumRef& b)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnDatumsSwapped(a, b); });
}

void CollectionArray::OnFeatureCheckRemoved(const FeatureCheckRef& removed)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnFeatureCheckRemoved(removed); });
}

void CollectionArray::OnCalloutViewRemoved(const CalloutViewRef& removed)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnCalloutViewRemoved(removed); });
    if (m_document)
        m_document->OnCalloutViewRemoved(removed);
}

void CollectionArray::OnVectorRemoved(const VectorRef& removed)
{
    MarkJobChanged();
    ForEachCollection(*this, [&](Collection& c) { c.OnVectorRemoved(removed); });
}

void CollectionArray::OnCalloutViewMoved(const CalloutViewRef& from, const CalloutViewRef& to)
{
    MarkJobChanged();
    if (m_document)
        m_document->OnCalloutViewMoved(from, to);
}

void CollectionArray::RefreshRelationshipReports()
{
    ForEachCollection(*this, [](Collection& c) { c.GetRelationships().RefreshReportWindows(); });
}

void CollectionArray::CopyRelationshipSettingsToAll(Relationship* source)
{
    ForEachCollection(*this, [&](Collection& c) { c.GetRelationships().CopySettingsToAll(source); });
}
