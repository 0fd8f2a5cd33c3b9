#pragma once
// A point's references to the measurements that instruments took of it.
#include "instruments/MeasurementRef.h"
#include "olmarek/BKWObArray.h"

class CollectionArray;
class MergeHelper;

class TargetShotList : public BKWObArray<MeasurementRef>
{
public:
    // Empties out, then appends a copy of each reference not held there yet, only of the active
    // measurements when activeOnly; true when out is not empty.
    bool GetMeasurementRefs(const CollectionArray& database, BKWObArray<MeasurementRef>& out, bool activeOnly) const;
    // A reference to a measurement of that instrument (an active one when activeOnly).
    bool HasMeasurementFrom(const CollectionArray& database, const InstrumentRef& instrument, bool activeOnly) const;

    // Upkeep after a removal: references behind the removed item are renumbered, references to it
    // are deleted; true when any was deleted.
    bool RemoveRefsToCollection(const CollectionRef& removed);
    bool RemoveRefsToInstrument(const InstrumentRef& removed);
    bool RemoveRefsToMeasurement(const MeasurementRef& removed);
    // Both return the element count.
    int RedirectInstrument(const InstrumentRef& from, const InstrumentRef& to);
    int RemapCollectionIndices(const MergeHelper& tables);

private:
    template <class Designated> bool DeleteDesignated(Designated designated);
};
