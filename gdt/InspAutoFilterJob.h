#pragma once
// One face's share of an inspection auto-filter run: walks the picked single points, point groups
// and clouds, tests each point against the face with the run's settings and keeps those that lie
// on it (single points as references, cloud points in a cloud of its own). Runs once under the
// run's job aggregator; ends at the next point when StopNow is set.
#include "kernel/IwTypes.h"
#include "objects/CadFace.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/JobAggregator.h"
#include "olmarek/Transform.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Cloud;
class CloudSpatialQuery;
class CollectionArray;
class CollectionRef;
class ContainerTargetArray;
class CTDoc;
class GDTFeatureSurface;
class InspAutoFilter;
class Target;

// The spatial index of every input cloud of a run.
using CloudQueryMap = std::map<const Cloud*, std::unique_ptr<CloudSpatialQuery>>;

// An edge of a CAD model: the surface whose model holds it and its index among the model's edges.
struct CadEdge {
    const TrimmedSurf* surface = nullptr;
    int edge = -1;
    bool operator<(const CadEdge& other) const
    {
        return surface != other.surface ? surface < other.surface : edge < other.edge;
    }
};

// The program's table of edges that two or more faces of one datum or feature check share: the
// points near them are not refused. A run empties it first and fills it in feature inspection.
void ClearSharedEdgeCounts();
// Adds the count to the edge's entry (an absent entry counting 0).
void AddSharedEdgeCount(const CadEdge& edge, int count);
// 0 for an edge not in the table.
int GetSharedEdgeCount(const CadEdge& edge);

class InspAutoFilterJob : public JobTrackedByAggregator
{
public:
    // The face's box, edges and surface feature, and its owner's placement (identity without one).
    InspAutoFilterJob(const CadFace& face, const BKWObArray<CollectionRef>& picks, const InspAutoFilter& filter);
    ~InspAutoFilterJob() override;

    CString getJobName() const override { return m_name; }
    void Execute() override;
    // Whether a point (job coordinates) with its first offset lies on the face; the second offset
    // is not used.
    bool PassesFilter(const Vector& point, double offset1, double offset2) const;

    void SetCloudQueries(const CloudQueryMap* queries) { m_cloudQueries = queries; }
    int GetFaceId() const { return m_faceId; }
    BKWObArray<TargetRef>& GetPassedTargets() { return m_passedTargets; }
    // The point the i-th passed reference was made for, looked up again by its name where points of
    // its group were removed or reordered since (the reference then follows it); null once it is gone.
    const Target* FindPassedTarget(const CollectionArray& database, unsigned long i);
    // The cloud points that passed; null once taken.
    Cloud* GetOutput() const { return m_output.get(); }
    std::unique_ptr<Cloud> TakeOutput() { return std::move(m_output); }
    void DeleteOutput() { m_output.reset(); }

private:
    // The face box in job coordinates, grown by the surface offset and the cloud's planar offset.
    void SearchBox(double planarOffset, Vector& low, Vector& high) const;

    const CloudQueryMap* m_cloudQueries = nullptr;
    BKWObArray<TargetRef> m_passedTargets;
    CStringArray m_passedNames; // the names the passed points had
    std::map<const ContainerTargetArray*, std::map<std::string, unsigned long>> m_indicesByName;
    std::unique_ptr<Cloud> m_output;
    CadFace m_face;
    const BKWObArray<CollectionRef>& m_picks;
    const InspAutoFilter& m_filter;
    int m_faceId = 0;
    CString m_name;
    Transform m_placement;
    Transform m_inversePlacement;
    IwExtent3d m_faceBox;
    std::vector<int> m_edges;
    std::unique_ptr<GDTFeatureSurface> m_surface;
    bool m_surfaceBuilt = false;
    CTDoc* m_document = nullptr;
};
