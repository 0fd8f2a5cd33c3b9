// Cloud points compared with a surface: the deviation vectors of the points near it.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/LogEntry.h"
#include "olmarek/StopNow.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudIndex.h"
#include "surfacing/PointBlocks.h"
#include "surfacing/SurfAnalysisShape.h"
#include "surfacing/SurfProjOpts.h"

#include <cmath>
#include <vector>

namespace
{

// The options' switches: four vector kinds, which are also the indicator styles, then three point kinds.
constexpr int kStyles = 4;
constexpr int kKinds = 7;
// Visited points held at a time.
constexpr std::size_t kChunk = 1 << 16;

struct Answer {
    bool found = false;
    double distance = 0.0;
    Vector onSurface;
    int onEdge = 0;
};

} // namespace

int CTDoc::QueryCloudsToSurface(const BKWObArray<BlobRef>& clouds, const BlobRef& surface, double proximity,
                                SurfProjOpts& options, int skip, Collection* collection)
{
    for (int kind = kStyles; kind < kKinds; ++kind) {
        if (options.m_bOutput[kind]) {
            AfxMessageBox(BKWLang.Get("Invalid Projection option"));
            return 0;
        }
    }
    CollectionArray& database = GetDatabase();
    Collection* results = collection ? collection : database.GetActiveCollection();
    auto* target = database.IsValidBlobRef(surface) ? dynamic_cast<TrimmedSurf*>(database.GetBlob(surface)) : nullptr;
    if (!results || !target || skip < 0)
        return 0;
    CString name = options.m_strResultsPrefix;
    auto* deviations = static_cast<VectorContainer*>(results->GetBlobs().CreateVectorGroup(name));
    options.m_strResultsPrefix = name;
    // Styles 0 and 2 point from the cloud point to the surface, 1 and 3 back.
    int style = 0;
    while (style < kStyles && !options.m_bOutput[style])
        ++style;
    const bool fromSurface = style == 1 || style == 3;

    long total = 0;
    for (unsigned long c = 0; c < clouds.GetSize(); ++c)
        if (auto* cloud = database.IsValidBlobRef(*clouds.GetAt(c))
                              ? dynamic_cast<Cloud*>(database.GetBlob(*clouds.GetAt(c)))
                              : nullptr)
            total += cloud->GetPointCount();
    SurfAnalysisShape shape(m_dSurfaceTolerance);
    shape.AddSurface(*target);
    shape.Build();

    BKWProgress progress(BKWLang.Get("Querying Clouds to Surface..."), 0);
    const CString surfaceName = target->GetFullName();
    CStringArray details;
    int made = 0;
    long processed = 0;
    for (unsigned long c = 0; c < clouds.GetSize() && !StopNow; ++c) {
        auto* cloud = database.IsValidBlobRef(*clouds.GetAt(c))
                          ? dynamic_cast<Cloud*>(database.GetBlob(*clouds.GetAt(c)))
                          : nullptr;
        if (!cloud)
            continue;
        bool first = true;
        CloudIndex cursor(skip + 1);
        const CloudPoint* record = cloud->GetNextPoint(cursor);
        while (record && !StopNow) {
            // A chunk of the visited points, queried on the threads, then recorded in order.
            std::vector<Vector> points;
            for (; record && points.size() < kChunk; record = cloud->GetNextPoint(cursor))
                points.emplace_back(double(record->x), double(record->y), double(record->z));
            std::vector<Answer> answers(points.size());
            const std::size_t done = RunPointBlocks(
                points.size(), true,
                [&](std::size_t queried) {
                    progress.Update(processed + long(queried) * (skip + 1), total);
                    return !StopNow;
                },
                [&](std::size_t i) {
                    Answer& a = answers[i];
                    a.found = shape.Query(points[i], a.distance, a.onSurface, 0.0, &a.onEdge) != 0;
                });
            for (std::size_t i = 0; i < done; ++i) {
                processed += skip + 1;
                const Answer& a = answers[i];
                if (!a.found || std::fabs(a.distance) > proximity || a.onEdge != 0)
                    continue;
                CString label;
                label.Format("p%d", made++);
                deviations->AddVectorBetweenPoints(label, fromSurface ? a.onSurface : points[i],
                                                   fromSurface ? points[i] : a.onSurface, a.distance >= 0.0 ? 1 : 0);
                if (first) {
                    CString line;
                    line.Format("%s - %s", cloud->GetFullName().GetString(), surfaceName.GetString());
                    details.Add(line);
                    first = false;
                }
            }
            progress.Update(processed, total);
        }
        if (details.GetSize() > 0) {
            CString headline;
            headline.Format("%s [ Skip Factor = %d, Proximity = %lf ]",
                            BKWLang.Get("Constructed Using Clouds to Surface").GetString(), skip, proximity);
            deviations->GetHistory().AddEntry(headline, details, LogEntry::eHistory);
        }
    }
    progress.Kill();
    UpdateTreeAndView();
    return made;
}
