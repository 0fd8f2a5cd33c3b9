/*
 * Keeps an instrument's measurement records in step with the job as collections, objects and
 * points are removed, moved or renumbered. Each notice is passed to the stored records, which
 * adjust their own references. For removals a record's answer also decides whether it is deleted,
 * and DeleteDesignated then tells the database. The live record at index 0 is left out of these
 * walks, so they start at 1 and do nothing on an empty list.
 */
#include "instruments/InstrumentMeasurementArray.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/MeasurementRef.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(InstrumentMeasurementArray, CObject, 0)

void InstrumentMeasurementArray::EnsureLiveRecord()
{
    // Without an owner there is nothing to make the record, and the list stays empty.
    if (GetSize() != 0 || !m_owner)
        return;
    if (Measurement* live = m_owner->NewMeasurement())
        Add(live);
}

bool InstrumentMeasurementArray::HasActiveMeasurement() const
{
    for (unsigned long i = 1; i < GetSize(); ++i)
        if (GetAt(i)->IsActive())
            return true;
    return false;
}

template <class Designated> void InstrumentMeasurementArray::DeleteDesignated(Designated designated)
{
    CTDoc* document = m_owner ? m_owner->GetDocument() : nullptr;
    // The index advances only past a record that stays. After a deletion the next record is
    // expected in the same slot: with record 2 of 3 deleted, the former record 3 is tested at
    // index 2.
    for (unsigned long i = 1; i < GetSize();) {
        if (!designated(*GetAt(i))) {
            ++i;
            continue;
        }
        DeleteAt(i);
        // Sent after the deletion, with the index the record had, so receivers already find the
        // shortened list.
        if (document)
            document->GetDatabase().OnMeasurementRemoved(MeasurementRef(m_owner->GetRef(), MeasurementIndex(int(i))));
    }
}

void InstrumentMeasurementArray::OnCollectionRemoved(const CollectionRef& removed)
{
    DeleteDesignated([&](Measurement& record) { return record.OnCollectionRemoved(removed); });
}

void InstrumentMeasurementArray::OnObjectRemoved(const BlobRef& removed)
{
    DeleteDesignated([&](Measurement& record) { return record.OnObjectRemoved(removed); });
}

void InstrumentMeasurementArray::OnTargetRemoved(const TargetRemoval& removed)
{
    DeleteDesignated([&](Measurement& record) { return record.OnTargetRemoved(removed); });
}

void InstrumentMeasurementArray::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    CString newCollectionName;
    CTDoc* document = m_owner ? m_owner->GetDocument() : nullptr;
    // Looked up once for all records; the name stays empty when there is no document or the
    // destination collection is not valid.
    if (document && document->GetDatabase().IsValidCollection(to))
        newCollectionName = document->GetDatabase().GetCollection(to)->GetName();
    for (unsigned long i = 1; i < GetSize(); ++i)
        GetAt(i)->OnObjectMoved(from, to, newCollectionName);
}

void InstrumentMeasurementArray::OnTargetIndexChanged(const TargetRef& target, const TargetIndex& other)
{
    for (unsigned long i = 1; i < GetSize(); ++i)
        GetAt(i)->OnTargetIndexChanged(target, other);
}

void InstrumentMeasurementArray::OnCollectionOrderChanged(MergeHelper& tables)
{
    for (unsigned long i = 1; i < GetSize(); ++i)
        GetAt(i)->OnCollectionOrderChanged(tables);
}

void InstrumentMeasurementArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        // Read to get past the byte; its value does not affect how the records are read.
        ar >> version;
    }
    SerializeObArray(ar);
}
