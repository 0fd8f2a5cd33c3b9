#include "objects/TargetShotList.h"

#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "instruments/Measurement.h"

bool TargetShotList::GetMeasurementRefs(const CollectionArray& database, BKWObArray<MeasurementRef>& out,
                                        bool activeOnly) const
{
    out.DeleteAll();
    for (unsigned long i = 0; i < GetSize(); ++i) {
        const MeasurementRef& ref = (*this)[i];
        // A reference that names no measurement is passed over.
        if (!database.IsValidMeasurementRef(ref) || (activeOnly && !database.GetMeasurement(ref)->IsActive()))
            continue;
        bool held = false;
        for (unsigned long j = 0; j < out.GetSize() && !held; ++j)
            held = out[j] == ref;
        if (!held)
            out.Add(new MeasurementRef(ref));
    }
    return out.GetSize() != 0;
}

bool TargetShotList::HasMeasurementFrom(const CollectionArray& database, const InstrumentRef& instrument,
                                        bool activeOnly) const
{
    for (unsigned long i = 0; i < GetSize(); ++i) {
        const MeasurementRef& ref = (*this)[i];
        if (ref.InstrumentRef::operator==(instrument) && (!activeOnly || database.GetMeasurement(ref)->IsActive()))
            return true;
    }
    return false;
}

template <class Designated> bool TargetShotList::DeleteDesignated(Designated designated)
{
    bool deleted = false;
    for (unsigned long i = 0; i < GetSize();) {
        if (designated((*this)[i])) {
            DeleteAt(i);
            deleted = true;
        } else {
            ++i;
        }
    }
    return deleted;
}

bool TargetShotList::RemoveRefsToCollection(const CollectionRef& removed)
{
    return DeleteDesignated([&](MeasurementRef& ref) { return ref.AdjustForRemovedCollection(removed); });
}

bool TargetShotList::RemoveRefsToInstrument(const InstrumentRef& removed)
{
    return DeleteDesignated([&](MeasurementRef& ref) { return ref.AdjustForRemoval(removed); });
}

bool TargetShotList::RemoveRefsToMeasurement(const MeasurementRef& removed)
{
    return DeleteDesignated([&](MeasurementRef& ref) { return ref.AdjustForRemoval(removed); });
}

int TargetShotList::RedirectInstrument(const InstrumentRef& from, const InstrumentRef& to)
{
    for (unsigned long i = 0; i < GetSize(); ++i)
        (*this)[i].Redirect(from, to);
    return int(GetSize());
}

int TargetShotList::RemapCollectionIndices(const MergeHelper& tables)
{
    for (unsigned long i = 0; i < GetSize(); ++i)
        tables.ConvertCollectionRef((*this)[i]);
    return int(GetSize());
}
