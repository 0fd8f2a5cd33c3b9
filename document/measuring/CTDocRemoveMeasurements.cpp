// Taking measurements out of the job: all of them, all of them with the points they measured, and
// those of one instrument. The points are recomputed from what is left.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/MeasurementRef.h"
#include "objects/Container.h"
#include "objects/Target.h"

namespace
{
template <class Visit> void ForEachGroup(CollectionArray& database, Visit visit)
{
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (auto* group = DYNAMIC_DOWNCAST(Container, objects.GetAt(BlobIndex(int(i)))))
                visit(*group);
    }
}
} // namespace

void CTDoc::RemoveAllMeasurements()
{
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        Collection& collection = *database.GetAt(c);
        CollectionBlobs& objects = collection.GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (auto* group = DYNAMIC_DOWNCAST(Container, objects.GetAt(BlobIndex(int(i)))))
                group->ClearMeasurementLinks();
        CollectionInstruments& instruments = collection.GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
            InstrumentMeasurementArray& records = instruments.GetAt(i)->GetMeasurements();
            // The live record stays.
            while (records.GetSize() > 1)
                records.DeleteAt(records.GetSize() - 1);
        }
    }
    SetMeasurementsChanged(true);
    RecomputeAllTargets();
}

void CTDoc::RemoveAllMeasurementsAndPoints()
{
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        database.GetAt(c)->GetInstruments().RemoveMeasuredTargets();
}

void CTDoc::RemoveInstrumentMeasurements(const InstrumentRef& instrument)
{
    CollectionArray& database = GetDatabase();
    if (!database.IsValidInstrumentRef(instrument))
        return;
    ForEachGroup(database, [&](Container& group) {
        ContainerTargetArray& points = group.GetTargets();
        for (unsigned long t = 0; t < points.GetSize(); ++t) {
            TargetShotList& list = points.GetTarget(TargetIndex(int(t)))->GetMeasurementList();
            for (unsigned long m = 0; m < list.GetSize();) {
                if (list[m].InstrumentRef::operator==(instrument))
                    list.DeleteAt(m);
                else
                    ++m;
            }
        }
    });
    InstrumentMeasurementArray& records = database.GetInstrument(instrument)->GetMeasurements();
    records.DeleteAll();
    records.EnsureLiveRecord();
    SetMeasurementsChanged(true);
    RecomputeAllTargets();
}
