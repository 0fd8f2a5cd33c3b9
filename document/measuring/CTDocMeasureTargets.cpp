// CTDoc: points computed from their measurements (direct points averaged, rays intersected), the
// rebuilding of the point-to-measurement links and the job-wide recompute and activation.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "fitting/WhereIsThePoint.h"
#include "instruments/AuxiliaryDataWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/auxiliary/AuxShot.h"
#include "instruments/devices/level/LevelShot.h"
#include "instruments/devices/theo/TheoShot.h"
#include "instruments/devices/xyz/XyzShot.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/MonitorDuration.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

namespace
{

// The record and its instrument when the record counts for point computation.
Measurement* UsableRecord(CollectionArray& database, const MeasurementRef& ref, Instrument*& instrument)
{
    if (!database.IsValidMeasurementRef(ref))
        return nullptr;
    Measurement* record = database.GetMeasurement(ref);
    instrument = database.GetInstrument(ref);
    return record->IsActive() && instrument->AreMeasurementsUsed() ? record : nullptr;
}

// Direct-point kinds and heights give no ray, nor does a bare record without an observation: their
// instruments are not asked.
bool MayGiveRay(const Measurement& record)
{
    return !record.IsKindOf(RUNTIME_CLASS(XyzShot)) && !record.IsKindOf(RUNTIME_CLASS(LevelShot)) &&
           !record.IsKindOf(RUNTIME_CLASS(AuxShot)) && typeid(record) != typeid(Measurement);
}

// The point's readings become those of its usable auxiliary records, one per name (averaged).
void CollectAuxiliaryReadings(CollectionArray& database, const TargetShotList& measurements, Target& result)
{
    AuxiliaryDataWrapper& readings = result.GetAuxiliaryData();
    readings.DeleteAll();
    for (unsigned long i = 0; i < measurements.GetSize(); ++i) {
        Instrument* instrument = nullptr;
        const auto* record = DYNAMIC_DOWNCAST(AuxShot, UsableRecord(database, *measurements.GetAt(i), instrument));
        if (!record)
            continue;
        for (unsigned long j = 0; j < record->GetReadings().GetSize(); ++j)
            readings.AddCopy(*record->GetReadings().GetAt(j));
    }
    readings.AverageDuplicates();
}

} // namespace

bool CTDoc::RecomputeTarget(const TargetRef& point)
{
    CollectionArray& database = GetDatabase();
    if (!database.IsValidTargetRef(point))
        return false;
    return ComputeTargetFromMeasurements(*database.GetTarget(point), nullptr, true);
}

bool CTDoc::ComputeTargetFromMeasurements(Target& source, Target* destination, bool update)
{
    Target& result = destination ? *destination : source;
    CollectionArray& database = GetDatabase();
    result.SetIntersectionResult(false, result.GetPointingErrorRms(), result.GetApexAngle());
    result.SetComputed(false);
    result.SetMeasured(false);
    result.SetHasElevation(false);

    const TargetShotList& measurements = source.GetMeasurementList();
    // Readings merged in from the link last until this point is computed again.
    CollectAuxiliaryReadings(database, measurements, result);
    bool anyUsable = false;
    for (unsigned long i = 0; i < measurements.GetSize() && !anyUsable; ++i) {
        Instrument* instrument = nullptr;
        anyUsable = UsableRecord(database, *measurements.GetAt(i), instrument) != nullptr;
    }
    if (anyUsable)
        result.SetOffsets(0.0, 0.0);

    Vector sum;
    int count = 0;
    for (unsigned long i = 0; i < measurements.GetSize(); ++i) {
        const MeasurementRef& ref = *measurements.GetAt(i);
        // Angle records learn their pointing errors again from this computation.
        if (update && database.IsValidMeasurementRef(ref))
            if (auto* angles = DYNAMIC_DOWNCAST(TheoShot, database.GetMeasurement(ref)))
                angles->SetPointingErrors(-1.0, -1.0);
        Instrument* instrument = nullptr;
        Measurement* record = UsableRecord(database, ref, instrument);
        if (!record)
            continue;
        result.SetOffsets(std::max(result.GetOffset1(), record->GetPlanarOffset()),
                          std::max(result.GetOffset2(), record->GetRadialOffset()));
        // A height marks the point and is asked for a direct point like an XYZ record; angle records
        // enter through the intersection; the other kinds give no direct point.
        const bool level = record->IsKindOf(RUNTIME_CLASS(LevelShot));
        if (level)
            result.SetHasElevation(true);
        if (!level && !record->IsKindOf(RUNTIME_CLASS(XyzShot)))
            continue;
        Vector position;
        if (instrument->PointAtTarget(ref.GetMeasurementIndex(), position)) {
            sum += position;
            ++count;
        }
    }

    WhereIsThePoint locator(this, &result);
    const bool intersected = IntersectTargetRays(source, update, locator);
    if (count == 0 && !intersected)
        return false;
    Vector position;
    if (intersected) {
        position = count > 0 ? (locator.GetPoint() + sum) / double(count + 1) : locator.GetPoint();
        result.SetIntersectionResult(true, result.GetPointingErrorRms(), update ? locator.m_worstApexAngle : 0.0);
    } else {
        position = sum / double(count);
        result.SetIntersectionResult(false, result.GetPointingErrorRms(), 0.0);
    }
    *result.GetPosition() = position;
    result.SetComputed(true);
    result.SetMeasured(true);
    return true;
}

bool CTDoc::IntersectTargetRays(Target& source, bool update, WhereIsThePoint& locator)
{
    CollectionArray& database = GetDatabase();
    const TargetShotList& measurements = source.GetMeasurementList();
    const Instrument* first = nullptr;
    bool severalInstruments = false;
    bool anyLength = false;
    int count = 0;
    for (unsigned long i = 0; i < measurements.GetSize(); ++i) {
        const MeasurementRef& ref = *measurements.GetAt(i);
        Instrument* instrument = nullptr;
        const Measurement* record = UsableRecord(database, ref, instrument);
        if (!record)
            continue;
        if (!first)
            first = instrument;
        else if (instrument != first)
            severalInstruments = true;
        auto ray = std::make_unique<Ray>();
        if (!MayGiveRay(*record) || !instrument->RayToTarget(ref.GetMeasurementIndex(), *ray))
            continue;
        anyLength = anyLength || ray->HasLength();
        locator.AddRay(std::move(ray));
        ++count;
    }
    if (!anyLength && (count <= 1 || !severalInstruments))
        return false;
    if (m_bIgnoreDistanceMeasurements && count > 1 && severalInstruments)
        for (auto& ray : locator.GetRays())
            ray->SetLength(-1.0);
    if (!locator.Solve())
        return false;
    if (update)
        ComputeRayResiduals(source, locator);
    return true;
}

bool CTDoc::ComputeRayResiduals(Target& point, WhereIsThePoint& locator)
{
    const auto& rays = locator.GetRays();
    double largest = 0.0;
    for (std::size_t i = 0; i < rays.size(); ++i)
        for (std::size_t j = i + 1; j < rays.size(); ++j) {
            double conditioning = 0.0;
            const double apex = rays[i]->ApexAngle(*rays[j], conditioning);
            if (conditioning > largest) {
                largest = conditioning;
                locator.m_worstApexAngle = apex;
                locator.m_worstConditioning = conditioning;
            }
        }

    CollectionArray& database = GetDatabase();
    const TargetShotList& measurements = point.GetMeasurementList();
    double sumOfSquares = 0.0;
    int count = 0;
    for (unsigned long i = 0; i < measurements.GetSize(); ++i) {
        const MeasurementRef& ref = *measurements.GetAt(i);
        if (!database.IsValidMeasurementRef(ref))
            continue;
        Measurement& record = *database.GetMeasurement(ref);
        Ray ray;
        if (!MayGiveRay(record) || !database.GetInstrument(ref)->RayToTarget(ref.GetMeasurementIndex(), ray))
            continue;
        const Vector toPoint = locator.GetPoint() - ray.GetOrigin();
        const double angular = ray.GetNormal().AngleBetween(toPoint);
        if (auto* angles = DYNAMIC_DOWNCAST(TheoShot, &record))
            angles->SetPointingErrors(angular, std::sin(angular * DTR) * toPoint.Length());
        if (record.IsActive()) {
            sumOfSquares += angular * angular;
            ++count;
        }
    }
    if (count == 0)
        return false;
    point.SetIntersectionResult(point.IsIntersectionResult(), std::sqrt(sumOfSquares / count), point.GetApexAngle());
    return true;
}

void CTDoc::RecomputeAllTargets()
{
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (auto* group = DYNAMIC_DOWNCAST(Container, objects.GetAt(BlobIndex(int(i)))))
                for (unsigned long t = 0; t < group->GetTargets().GetSize(); ++t)
                    ComputeTargetFromMeasurements(*group->GetTargets().GetTarget(TargetIndex(int(t))), nullptr, true);
    }
}

void CTDoc::ActivateAllMeasurements()
{
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionInstruments& instruments = database.GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
            InstrumentMeasurementArray& records = instruments.GetAt(i)->GetMeasurements();
            for (unsigned long m = 1; m < records.GetSize(); ++m)
                records.GetAt(m)->SetActive(true);
        }
    }
    RecomputeAllTargets();
    UpdateTreeAndView();
}

void CTDoc::ThermalScalePoint(const Vector& centre, const Vector& point, double firstTemperature,
                              double secondTemperature, double expansion, Vector& result)
{
    const double change = secondTemperature - firstTemperature;
    const double factor = change > 0.0 ? 1.0 + change * expansion : 1.0 / (1.0 + std::fabs(change) * expansion);
    result = centre + (point - centre) * factor;
}

void CTDoc::SyncTargetsAndMeasurements()
{
    MonitorDuration monitor("CTDoc::SyncTargetsAndMeasurements");
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (auto* group = DYNAMIC_DOWNCAST(Container, objects.GetAt(BlobIndex(int(i)))))
                group->ClearMeasurementLinks();
    }
    std::vector<TargetRef> created;
    // Collections may be added on the way; those hold no instruments.
    const unsigned long collections = database.GetSize();
    for (unsigned long c = 0; c < collections; ++c) {
        CollectionInstruments& instruments = database.GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
            Instrument& instrument = *instruments.GetAt(i);
            const InstrumentRef owner = instrument.GetRef();
            InstrumentMeasurementArray& records = instrument.GetMeasurements();
            for (unsigned long m = 1; m < records.GetSize(); ++m) {
                Measurement& record = *records.GetAt(m);
                const CollectionRef collection = database.FindOrCreateCollection(record.GetCollectionName());
                const BlobIndex groupIndex =
                    database.GetCollection(collection)->GetBlobs().FindOrCreateGroup(record.GetGroupName(), false);
                const BlobRef groupRef(collection, groupIndex);
                ContainerTargetArray& points = database.GetTargetGroup(groupRef)->GetTargets();
                TargetIndex index;
                if (!points.FindTarget(record.GetTargetName(), index)) {
                    // Added quietly: this job may not be the one on screen, and it is refreshed as a whole.
                    auto* target = new Target;
                    target->SetName(record.GetTargetName());
                    index.SetIndex(int(points.Add(target)));
                    // A point is created once: later records of its name find it.
                    created.emplace_back(groupRef, index);
                }
                points.GetTarget(index)->GetMeasurementList().Add(new MeasurementRef(owner, MeasurementIndex(int(m))));
                record.SetTargetRef(TargetRef(groupRef, index));
            }
        }
    }
    for (const TargetRef& point : created)
        RecomputeTarget(point);
}
