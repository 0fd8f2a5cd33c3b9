// Cloud points compared with a surface: the deviation vectors of the points near it.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "platform/ui/CWinApp.h"
#include "relationships/ObjectCluster.h"
#include "surfacing/Cloud.h"
#include "surfacing/SurfProjOpts.h"

#include <cmath>
#include <utility>

namespace
{

// The options' switches: four vector kinds (probe to object, object to probe, measured point to offset
// surface, offset surface to measured point), then three point kinds.
constexpr int kVectorKinds = 4;
constexpr int kKinds = 7;

} // namespace

int CTDoc::QueryCloudsToSurface(const BKWObArray<BlobRef>& clouds, const BlobRef& surface, double proximity,
                                const SurfProjOpts& options, int skip, Collection* collection)
{
    for (int kind = kVectorKinds; kind < kKinds; ++kind) {
        if (options.m_bOutput[kind]) {
            AfxMessageBox(BKWLang.Get("Invalid Projection option"));
            return 0;
        }
    }
    int kind = 0;
    while (kind < kVectorKinds && !options.m_bOutput[kind])
        ++kind;
    CollectionArray& database = GetDatabase();
    Collection* results = collection ? collection : database.GetActiveCollection();
    if (kind == kVectorKinds || skip < 0 || !results || !database.IsValidBlobRef(surface))
        return 0;
    BKWObArray<BlobRef> surfaces;
    surfaces.Add(new BlobRef(surface));
    ObjectCluster cluster(this, surfaces, &m_dSurfaceTolerance);
    if (!cluster.Build())
        return 0;

    CString name = options.m_strResultsPrefix;
    auto* deviations = static_cast<VectorContainer*>(results->GetBlobs().CreateVectorGroup(name));
    BKWProgress progress(BKWLang.Get("Querying Clouds to Surface..."), 0);
    const double offset = options.m_bOverrideTargetValue ? options.m_dOverrideValue : 0.0;
    int made = 0;
    for (unsigned long c = 0; c < clouds.GetSize() && !StopNow; ++c) {
        auto* cloud = database.IsValidBlobRef(*clouds.GetAt(c)) ? dynamic_cast<Cloud*>(database.GetBlob(*clouds.GetAt(c)))
                                                                 : nullptr;
        if (!cloud)
            continue;
        const int count = cloud->GetPointCount();
        for (int i = 0; i < count && !StopNow; i += skip + 1) {
            const CloudPoint& record = cloud->GetPoint(std::size_t(i));
            const Vector measured(record.x, record.y, record.z);
            Vector object, offsetSurface, probe, normal;
            double deviation = 0.0;
            int edge = 0;
            cluster.FindNearest(measured, &offset, object, offsetSurface, probe, normal, deviation, edge);
            if (!(std::fabs(deviation) <= proximity))
                continue;
            const std::pair<Vector, Vector> segments[kVectorKinds] = {
                {probe, object}, {object, probe}, {measured, offsetSurface}, {offsetSurface, measured}};
            CString label;
            label.Format("%d", ++made);
            deviations->AddVectorBetweenPoints(label, segments[kind].first, segments[kind].second,
                                               deviation >= 0.0 ? 1 : 0);
            if ((made & 1023) == 0)
                progress.Update(long(c), long(clouds.GetSize()));
        }
    }
    progress.Kill();
    UpdateTreeAndView();
    return made;
}
