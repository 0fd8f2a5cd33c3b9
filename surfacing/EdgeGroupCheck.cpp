// The check of a point group scanned across an edge: its points above and below the surface, each
// moved to the nearest of the edge curves, must lie densely enough along the edge.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr int kNoLowGroup = 1000000;

// The point of the curves closest to the point; false when no curve gives one.
bool ClosestOnCurves(const std::vector<BSCurve*>& curves, const Vector& point, Vector& closest)
{
    bool found = false;
    double best = 0.0;
    for (BSCurve* curve : curves) {
        Vector projected, normal;
        if (!curve->ProjectPoint(point, projected, normal))
            continue;
        const double distance = projected.Distance(point);
        if (!found || distance < best) {
            found = true;
            best = distance;
            closest = projected;
        }
    }
    return found;
}

// A new group "<name>-<side>" in the active collection with each point of the part moved onto the curves,
// under its own name.
Container& OnEdgeGroup(CollectionBlobs& active, const CString& name, const char* side, const Container& part,
                       const std::vector<BSCurve*>& curves)
{
    CString groupName;
    groupName.Format("%s-%s", name.GetString(), BKWLang.Get(side).GetString());
    Container& group = *static_cast<Container*>(active.CreateGroup(groupName));
    const ContainerTargetArray& points = part.GetTargets();
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        Vector closest;
        if (ClosestOnCurves(curves, *points.GetAt(i)->GetPosition(), closest))
            group.AddTarget(closest, points.GetAt(i)->GetName(), 0.0);
    }
    return group;
}

} // namespace

bool CTDoc::CheckEdgeGroupAgainstSurface(const Container& group, TrimmedSurf& surface,
                                         const BKWObArray<BlobRef>& curves, const CString& name, double threshold,
                                         double spacing, int highLimit, int lowLimit)
{
    CollectionArray& database = GetDatabase();
    std::vector<BSCurve*> edge;
    for (unsigned long i = 0; i < curves.GetSize(); ++i)
        if (auto* curve = dynamic_cast<BSCurve*>(database.GetBlob(*curves.GetAt(i))))
            edge.push_back(curve);
    BlobRef high, low;
    surface.AnalyseEdgePoints(group, name, threshold, high, low);
    CollectionBlobs& active = database.GetActiveCollection()->GetBlobs();
    // Each point's neighbours within half the spacing: the largest count of the high group, the
    // smallest of the low group.
    int largestHigh = 0;
    if (const Container* above = database.IsValidGroupRef(high) ? database.GetTargetGroup(high) : nullptr) {
        int smallest = 0;
        OnEdgeGroup(active, name, "On Edge High", *above, edge).CountNeighbours(spacing, largestHigh, smallest);
    }
    int smallestLow = kNoLowGroup;
    const Container* below = database.IsValidGroupRef(low) ? database.GetTargetGroup(low) : nullptr;
    if (below) {
        int largest = 0;
        OnEdgeGroup(active, name, "On Edge Low", *below, edge).CountNeighbours(spacing, largest, smallestLow);
    }
    if (largestHigh > highLimit)
        return false;
    if (smallestLow > lowLimit)
        return true;
    return lowLimit == 0 && !below;
}
