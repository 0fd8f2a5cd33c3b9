// CTDoc: projection of points and of sampled cloud points onto their nearest objects, recorded as
// vector and point groups.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "platform/ui/CWinApp.h"
#include "relationships/ObjectCluster.h"
#include "relationships/PointsToObjectsRel.h"
#include "surfacing/CloudIterator.h"
#include "surfacing/SurfProjOpts.h"

#include <functional>
#include <utility>

namespace
{
// The outputs in the order of the options' switches: four vector groups, then three point groups.
constexpr int kProjectionVectorOutputs = 4;
constexpr int kProjectionOutputs = 7;
// The groups' names from the results prefix, unless the options ask for the prefix alone.
constexpr const char* kProjectionOutputNames[kProjectionOutputs] = {
    "%s-ProbeToObject", "%s-ObjectToProbe",   "%s-OffsetsurfToTarget", "%s-TargetToOffsetsurf",
    "%s-ProbePoint",    "%s-OffsetsurfPoint", "%s-ObjectPoint"};

// One point's results: measured point P, object point O, offset-surface point S, probe point B.
struct ProjectionResult {
    Vector measured, object, offsetSurface, probe, normal;
    double deviation = 0.0;
    int edge = 0;
};

bool QueryProjection(const ObjectCluster& cluster, double offset, ProjectionResult& result)
{
    const BlobRef* owner = nullptr;
    cluster.FindNearest(result.measured, &offset, result.object, result.offsetSurface, result.probe, result.normal,
                        result.deviation, result.edge, nullptr, &owner);
    return owner != nullptr;
}

// The relationship's tolerance zone: inside, the results collapse onto the probe point; outside,
// they are measured to the surface offset by the crossed limit; a zero band leaves them as they
// are. False when the rejection drops the point.
bool ApplyProjectionTolerance(PointsToObjectsRel& relationship, const ObjectCluster& cluster, double offset,
                                ProjectionResult& result)
{
    const Tolerance& tolerance = relationship.GetResultTolerance();
    int zone = 0;
    const double excess = tolerance.Classify(result.deviation, zone);
    if (relationship.GetRejector().IsOutside(excess))
        return false;
    if (tolerance.IsZeroBand())
        return true;
    if (zone == 0) {
        result.measured = result.object = result.offsetSurface = result.probe;
        result.deviation = 0.0;
        return true;
    }
    const ProjectionResult measured = result;
    if (!QueryProjection(cluster, offset + (zone == 1 ? tolerance.m_dLow : tolerance.m_dHigh), result))
        result = measured;
    return true;
}

// The groups the options choose, made in the collection; the first vector output may reuse an
// existing vector group (emptied). False when no output is chosen.
struct ProjectionOutputs {
    VectorContainer* vectors[kProjectionVectorOutputs] = {};
    Container* groups[kProjectionOutputs - kProjectionVectorOutputs] = {};
    // Point groups take unique point names (points) or running numbers as they come (clouds).
    bool uniquePointNames = true;

    bool Create(CollectionArray& database, Collection& results, const SurfProjOpts& options, BlobRef reuse)
    {
        bool anyOutput = false;
        for (int output = 0; output < kProjectionOutputs; ++output) {
            if (!options.m_bOutput[output])
                continue;
            anyOutput = true;
            CString name = options.m_strResultsPrefix;
            if (!options.m_bSingleResult)
                name.Format(kProjectionOutputNames[output], options.m_strResultsPrefix.GetString());
            if (output >= kProjectionVectorOutputs) {
                groups[output - kProjectionVectorOutputs] = static_cast<Container*>(results.GetBlobs().CreateGroup(name));
                continue;
            }
            if (reuse.IsValid() && database.IsValidBlobRef(reuse)) {
                if (auto* reused = DYNAMIC_DOWNCAST(VectorContainer, database.GetBlob(reuse))) {
                    reused->RemoveAllVectors();
                    vectors[output] = reused;
                }
                reuse.Invalidate();
            }
            if (!vectors[output])
                vectors[output] = DYNAMIC_DOWNCAST(VectorContainer, results.GetBlobs().CreateVectorGroup(name));
        }
        return anyOutput;
    }

    // The relationship's result lines become every group's notes; the groups made are handed back.
    void HandOut(PointsToObjectsRel* relationship, BKWObArray<BlobRef>* vectorGroups, BKWObArray<BlobRef>* pointGroups)
    {
        auto handOut = [&](Blob* group, BKWObArray<BlobRef>* list) {
            if (!group)
                return;
            if (relationship)
                group->GetNoteLines().Copy(relationship->GetResultLines());
            if (list)
                list->Add(group->GetRef());
        };
        for (VectorContainer* group : vectors)
            handOut(group, vectorGroups);
        for (Container* group : groups)
            handOut(group, pointGroups);
    }

    void Record(const CString& name, const ProjectionResult& result)
    {
        const int side = result.deviation >= 0.0 ? 1 : 0;
        const std::pair<Vector, Vector> segments[kProjectionVectorOutputs] = {{result.probe, result.object},
                                                                     {result.object, result.probe},
                                                                     {result.measured, result.offsetSurface},
                                                                     {result.offsetSurface, result.measured}};
        for (int v = 0; v < kProjectionVectorOutputs; ++v) {
            if (vectors[v])
                vectors[v]->AddVectorBetweenPoints(name, segments[v].first, segments[v].second, side);
        }
        const Vector positions[kProjectionOutputs - kProjectionVectorOutputs] = {result.probe, result.offsetSurface,
                                                                                 result.object};
        for (int g = 0; g < kProjectionOutputs - kProjectionVectorOutputs; ++g) {
            if (!groups[g])
                continue;
            if (uniquePointNames)
                groups[g]->AddTargetWithUniqueName(positions[g], name);
            else
                groups[g]->AddTarget(positions[g], name, 0.0);
        }
    }

    void OpenProperties()
    {
        for (VectorContainer* group : vectors) {
            if (group)
                group->OpenPropertiesDialog();
        }
    }
};

// The next point to project: false at the end; a point that is not to be projected comes with
// skip set.
using ProjectionSource = std::function<bool(Vector& position, double& ownOffset, CString& name, bool& skip)>;

// Projects every point of the source and records it; the number of points on edges ignored.
int ProjectFromSource(const ObjectCluster& cluster, const SurfProjOpts& options, PointsToObjectsRel* relationship,
                      const ProjectionSource& next, long count, BKWProgress& progress, ProjectionOutputs& outputs)
{
    int ignored = 0;
    Vector position;
    double ownOffset = 0.0;
    CString name;
    bool skip = false;
    for (long k = 0; !StopNow && next(position, ownOffset, name, skip); ++k) {
        if (skip)
            continue;
        ProjectionResult result;
        result.measured = position;
        double offset = options.m_bOverrideTargetValue ? options.m_dOverrideValue : ownOffset;
        if (options.m_bAddExtraThickness)
            offset += options.m_dExtraThickness;
        if (!QueryProjection(cluster, offset, result))
            continue;
        progress.Update(k, count);
        if (options.m_bIgnoreEdgeProjections && result.edge) {
            ++ignored;
            continue;
        }
        if (relationship && !ApplyProjectionTolerance(*relationship, cluster, offset, result))
            continue;
        outputs.Record(name, result);
    }
    return ignored;
}
} // namespace

int CTDoc::ProjectPointsToObjects(const BKWObArray<TargetRef>& points, const BKWObArray<BlobRef>& objects,
                                  const SurfProjOpts& options, bool openProperties, const CString& collection,
                                  BKWObArray<BlobRef>* vectorGroups, BKWObArray<BlobRef>* pointGroups,
                                  PointsToObjectsRel* relationship)
{
    CollectionArray& database = GetDatabase();
    Collection* results = database.GetCollection(database.FindOrCreateCollection(collection));
    if (!results)
        return 0;

    BlobRef reuse;
    reuse.Invalidate();
    const bool reusing = vectorGroups && vectorGroups->GetSize() > 0;
    if (reusing) {
        reuse = *vectorGroups->GetAt(0);
        vectorGroups->DeleteAll();
    }
    ProjectionOutputs outputs;
    if (!outputs.Create(database, *results, options, reuse))
        return 1;
    outputs.HandOut(relationship, vectorGroups, pointGroups);

    BKWProgress progress;
    if (!reusing)
        progress.Start(BKWLang.Get("Projecting Points to Objects"));
    ObjectCluster cluster(this, objects, &m_dSurfaceTolerance);
    cluster.Build();

    const long count = long(points.GetSize());
    long k = 0;
    auto next = [&](Vector& position, double& ownOffset, CString& name, bool& skip) {
        if (k >= count)
            return false;
        const TargetRef& ref = *points.GetAt(unsigned(k++));
        skip = !database.IsValidTargetRef(ref);
        if (skip)
            return true;
        const Target& point = *database.GetTarget(ref);
        position = *point.GetPosition();
        ownOffset = point.GetOffset1();
        name = point.GetName();
        return true;
    };
    const int ignored = ProjectFromSource(cluster, options, relationship, next, count, progress, outputs);

    if (openProperties)
        outputs.OpenProperties();
    if (ignored && m_userInteractionMode.m_mode == VXIPUserInteractionMode::manual) {
        CString message;
        message.Format("%d %s %ld %s", ignored, BKWLang.Get("of").GetString(), count,
                       BKWLang.Get("points projected to edges and ignored").GetString());
        if (options.m_bSingleResult)
            AfxMessageBox(message);
    }
    progress.Kill();
    if (StopNow)
        return 0;
    if (!reusing)
        UpdateTreeAndView();
    return 1;
}

int CTDoc::ProjectCloudsToObjects(const BKWObArray<BlobRef>& clouds, const SubSampler& sampling,
                                  const BKWObArray<BlobRef>& objects, const SurfProjOpts& options, bool openProperties,
                                  PointsToObjectsRel* relationship, const BlobRef* reuseGroup)
{
    CollectionArray& database = GetDatabase();
    const bool reusing = reuseGroup && reuseGroup->IsValid() && database.IsValidBlobRef(*reuseGroup);
    Collection* results = reusing ? database.GetCollection(*reuseGroup) : database.GetActiveCollection();
    if (!results)
        return 0;
    BlobRef reuse;
    reuse.Invalidate();
    if (reusing)
        reuse = *reuseGroup;
    ProjectionOutputs outputs;
    outputs.uniquePointNames = false;
    if (!outputs.Create(database, *results, options, reuse))
        return 1;
    outputs.HandOut(relationship, nullptr, nullptr);

    BKWProgress progress;
    if (!reusing)
        progress.Start(BKWLang.Get("Projecting Point Clouds to Objects"));
    ObjectCluster cluster(this, objects, &m_dSurfaceTolerance);
    cluster.Build();

    // Stale cloud references are left out before the iterator resolves them.
    BKWObArray<BlobRef> valid;
    for (unsigned long i = 0; i < clouds.GetSize(); ++i) {
        if (database.IsValidBlobRef(*clouds.GetAt(i)))
            valid.Add(*clouds.GetAt(i));
    }
    SubSampler settings(sampling);
    CloudIterator iterator;
    iterator.Setup(valid, settings, *this);
    const long count = long(iterator.GetExpectedCount());
    long visited = 0;
    auto next = [&](Vector& position, double& ownOffset, CString& name, bool& skip) {
        CloudPoint* point = nullptr;
        double radialOffset = 0.0;
        if (!iterator.Next(point, ownOffset, radialOffset))
            return false;
        skip = false;
        position = Vector(point->x, point->y, point->z);
        name.Format("%ld", ++visited);
        return true;
    };
    const int ignored = ProjectFromSource(cluster, options, relationship, next, count, progress, outputs);

    if (StopNow)
        AfxMessageBox(BKWLang.Get("Query stopped prematurely"));
    if (openProperties)
        outputs.OpenProperties();
    if (ignored) {
        CString message;
        message.Format("%d %s %ld %s", ignored, BKWLang.Get("of").GetString(), visited,
                       BKWLang.Get("cloud points projected to edges and ignored").GetString());
        if (options.m_bSingleResult)
            AfxMessageBox(message);
    }
    progress.Kill();
    if (StopNow)
        return 0;
    if (!reusing)
        UpdateTreeAndView();
    return 1;
}

bool CTDoc::AnyObjectIsSurface(const BKWObArray<BlobRef>& objects)
{
    CollectionArray& database = GetDatabase();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        const BlobRef& ref = *objects.GetAt(i);
        if (database.IsValidBlobRef(ref) && database.GetBlob(ref)->IsSurface())
            return true;
    }
    return false;
}
