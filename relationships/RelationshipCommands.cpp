#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/Target.h"
#include "olmarek/GenVec.h"
#include "olmarek/MonitorDuration.h"
#include "olmarek/StopNow.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "relationships/CloudsToObjectsRel.h"
#include "relationships/ObjectCluster.h"
#include "relationships/PointToObjectRel.h"
#include "relationships/PointToPointRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipWrapper.h"
#include "surfacing/CloudIterator.h"
#include "surfacing/SurfProjOpts.h"

namespace
{
template <class Kind>
int AddToCollection(CTDoc& doc, const CString& collection, const CString& name, std::unique_ptr<Kind> relationship,
                    Kind** created)
{
    CollectionArray& database = doc.GetDatabase();
    Collection* owner = StringHelper::IsBlank(collection)
                            ? database.GetActiveCollection()
                            : database.GetCollection(database.FindOrCreateCollection(collection));
    relationship->SetName(name);
    Kind* added = relationship.get();
    owner->GetRelationships().AddRelationship(relationship.release());
    if (created)
        *created = added;
    doc.UpdateTree();
    return 1;
}
} // namespace

int CTDoc::CreatePointToPointRel(const CString& collection, const CString& name, const TargetRef& pointA,
                                 const TargetRef& pointB, PointToPointRel** created)
{
    auto relationship = std::make_unique<PointToPointRel>();
    relationship->SetPoints(pointA, pointB);
    return AddToCollection(*this, collection, name, std::move(relationship), created);
}

int CTDoc::CreatePointsToObjectsRel(const CString& collection, const CString& name, const BKWObArray<TargetRef>& points,
                                    const BKWObArray<BlobRef>& objects, const SurfProjOpts& options,
                                    PointsToObjectsRel** created)
{
    auto relationship = std::make_unique<PointsToObjectsRel>();
    relationship->SetReferences(BKWObArray<BlobRef>(), points, objects);
    relationship->GetProjectionOptions().Copy(options);
    return AddToCollection(*this, collection, name, std::move(relationship), created);
}

int CTDoc::CreateGroupsToObjectsRel(const CString& collection, const CString& name, const BKWObArray<BlobRef>& groups,
                                    const BKWObArray<BlobRef>& objects, const SurfProjOpts& options,
                                    PointsToObjectsRel** created)
{
    auto relationship = std::make_unique<PointsToObjectsRel>();
    relationship->SetReferences(groups, BKWObArray<TargetRef>(), objects);
    relationship->GetProjectionOptions().Copy(options);
    return AddToCollection(*this, collection, name, std::move(relationship), created);
}

int CTDoc::CreatePointToObjectRel(const CString& collection, const CString& name, const TargetRef& point,
                                  const BlobRef& object, PointToObjectRel** created)
{
    auto relationship = std::make_unique<PointToObjectRel>();
    relationship->SetReferences(point, object);
    return AddToCollection(*this, collection, name, std::move(relationship), created);
}

int CTDoc::CreateCloudsToObjectsRel(const CString& collection, const CString& name, const BKWObArray<BlobRef>& clouds,
                                    const BKWObArray<BlobRef>& objects, const SurfProjOpts& options,
                                    CloudsToObjectsRel** created)
{
    auto relationship = std::make_unique<CloudsToObjectsRel>();
    relationship->SetPointsAndObjects(clouds, objects);
    relationship->GetProjectionOptions().Copy(options);
    return AddToCollection(*this, collection, name, std::move(relationship), created);
}

int CTDoc::ComputePointsToObjectsDeviations(const BKWObArray<TargetRef>& points, const ObjectCluster& index,
                                            const SurfProjOpts& options, GenVec& deviations, std::vector<BYTE>& states)
{
    if (StopNow)
        return 0;
    const int count = int(points.GetSize());
    deviations.Create(count);
    states.assign(std::size_t(count), PointsToObjectsRel::kNotReached);
    CollectionArray& database = GetDatabase();
    for (int k = 0; k < count && !StopNow; ++k) {
        const TargetRef& ref = *points.GetAt(unsigned(k));
        BYTE& state = states[std::size_t(k)];
        state = PointsToObjectsRel::kNotProjected;
        if (database.IsValidTargetRef(ref)) {
            const Target& point = *database.GetTarget(ref);
            double offset = options.m_bOverrideTargetValue ? options.m_dOverrideValue : point.GetOffset1();
            if (options.m_bAddExtraThickness)
                offset += options.m_dExtraThickness;
            Vector closest, surfaceSide, compensated, normal;
            double deviation = ObjectCluster::kNothingFound;
            int edge = 0;
            const BlobRef* owner = nullptr;
            index.FindNearest(*point.GetPosition(), &offset, closest, surfaceSide, compensated, normal, deviation, edge,
                              &owner);
            // Without an owner no object could project the point.
            if (owner) {
                state = PointsToObjectsRel::kMeasured;
                if (options.m_bIgnoreEdgeProjections && edge) {
                    deviation = 0.0;
                    state = PointsToObjectsRel::kOnEdgeIgnored;
                }
                deviations[k] = deviation;
            }
        }
        ProcessWaitingMessages();
    }
    return 1;
}

// Every sampled point keeps its own position in the lists, also when no object answers it.
int CTDoc::ComputeCloudsToObjectsDeviations(const BKWObArray<BlobRef>& clouds, SubSampler& sampling,
                                            const ObjectCluster& index, const SurfProjOpts& options, GenVec& deviations,
                                            std::vector<BYTE>& states)
{
    if (StopNow)
        return 0;
    const MonitorDuration timing("clouds to objects no thread..");
    CollectionArray& database = GetDatabase();
    BKWObArray<BlobRef> valid;
    for (unsigned long i = 0; i < clouds.GetSize(); ++i) {
        if (database.IsValidBlobRef(*clouds.GetAt(i)))
            valid.Add(*clouds.GetAt(i));
    }
    CloudIterator iterator;
    iterator.Setup(valid, sampling, *this);
    const int count = int(iterator.GetExpectedCount());
    deviations.Create(count);
    states.assign(std::size_t(count), PointsToObjectsRel::kNotReached);
    CloudPoint* cloudPoint = nullptr;
    double planarOffset = 0.0, radialOffset = 0.0;
    for (int k = 0; k < count && !StopNow && iterator.Next(cloudPoint, planarOffset, radialOffset); ++k) {
        double offset = options.m_bOverrideTargetValue ? options.m_dOverrideValue : planarOffset;
        if (options.m_bAddExtraThickness)
            offset += options.m_dExtraThickness;
        Vector closest, surfaceSide, compensated, normal;
        double deviation = ObjectCluster::kNothingFound;
        int edge = 0;
        const BlobRef* owner = nullptr;
        index.FindNearest(Vector(cloudPoint->x, cloudPoint->y, cloudPoint->z), &offset, closest, surfaceSide,
                          compensated, normal, deviation, edge, &owner);
        BYTE& state = states[std::size_t(k)];
        state = PointsToObjectsRel::kNotProjected;
        if (owner) {
            state = PointsToObjectsRel::kMeasured;
            if (options.m_bIgnoreEdgeProjections && edge) {
                deviation = 0.0;
                state = PointsToObjectsRel::kOnEdgeIgnored;
            }
            deviations[k] = deviation;
        }
        ProcessWaitingMessages();
    }
    return 1;
}
