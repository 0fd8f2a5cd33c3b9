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
#include "surfacing/SurfAnalysisShape.h"
#include "surfacing/SurfProjOpts.h"

#include <cmath>
#include <vector>

namespace
{

// The options' switches: four vector kinds, which are also the indicator styles, then three point kinds.
constexpr int kStyles = 4;
// Indices 0 to 3 in m_bOutput are the vector kinds and 4 to 6 the point kinds, so a loop from
// kStyles up to kKinds visits just the point kinds.
constexpr int kKinds = 7;

} // namespace

int CTDoc::QueryCloudsToSurface(const BKWObArray<BlobRef>& clouds, TrimmedSurf& surface, double proximity,
                                SurfProjOpts& options, int skip, Collection* collection)
{
    // This query makes vectors only. One point kind switched on is enough to end it with a message
    // and 0, before a group is created.
    for (int kind = kStyles; kind < kKinds; ++kind) {
        if (options.m_bOutput[kind]) {
            AfxMessageBox(BKWLang.Get("Invalid Projection option"));
            return 0;
        }
    }
    CollectionArray& database = GetDatabase();
    Collection* results = collection ? collection : database.GetActiveCollection();
    // A negative skip factor would give no stride to walk the clouds by.
    if (!results || skip < 0)
        return 0;
    CString name = options.m_strResultsPrefix;
    // The prefix passes through a local that is stored back after the call, so a change the call
    // makes to the name also reaches the options.
    auto* deviations = static_cast<VectorContainer*>(results->GetBlobs().CreateVectorGroup(name));
    options.m_strResultsPrefix = name;
    // Styles 0 and 2 point from the cloud point to the surface, 1 and 3 back.
    int style = 0;
    // The lowest switch that is set wins. With none set, style ends at 4 and the vectors run from
    // the cloud point to the surface, as for 0 and 2.
    while (style < kStyles && !options.m_bOutput[style])
        ++style;
    const bool fromSurface = style == 1 || style == 3;

    // Gives null for a reference that is no longer valid or names something other than a cloud;
    // both loops below skip those.
    auto cloudAt = [&](unsigned long c) {
        return database.IsValidBlobRef(*clouds.GetAt(c)) ? dynamic_cast<Cloud*>(database.GetBlob(*clouds.GetAt(c)))
                                                         : nullptr;
    };
    // The total counts the points before skipping, and each point read adds skip + 1 to processed,
    // so the two stay comparable. With skip 4 and 1000 points, about 200 reads of 5 each bring the
    // progress to 1000.
    long total = 0;
    for (unsigned long c = 0; c < clouds.GetSize(); ++c)
        if (Cloud* cloud = cloudAt(c))
            total += cloud->GetPointCount();
    SurfAnalysisShape shape(m_dSurfaceTolerance);
    shape.AddSurface(surface);
    shape.Build();

    BKWProgress progress(BKWLang.Get("Querying Clouds to Surface..."), 0);
    const CString surfaceName = surface.GetFullName();
    CStringArray details;
    int made = 0;
    long processed = 0;
    // A stop request ends both loops but keeps the vectors made so far, and they are counted in
    // the result.
    for (unsigned long c = 0; c < clouds.GetSize() && !StopNow; ++c) {
        Cloud* cloud = cloudAt(c);
        if (!cloud)
            continue;
        bool first = true;
        // Each cloud gets a new cursor, so its walk doesn't continue from the previous cloud's
        // position. A skip of 0 gives stride 1, which reads each point.
        CloudIndex cursor(skip + 1);
        while (const CloudPoint* record = cloud->GetNextPoint(cursor)) {
            if (StopNow)
                break;
            processed += skip + 1;
            // The record's coordinates are widened to double for the query. With the offset of 0.0
            // passed below, onSurface is the closest surface point itself and distance is signed
            // by the side of the normal.
            const Vector point(double(record->x), double(record->y), double(record->z));
            double distance = 0.0;
            Vector onSurface;
            int onEdge = 0;
            if (shape.Query(point, distance, onSurface, 0.0, &onEdge) && std::fabs(distance) <= proximity &&
                onEdge == 0) {
                CString label;
                label.Format("p%d", made++);
                // Labels run on across the clouds as p0, p1 and so on, so made is both the next
                // number and the count returned. The last argument keeps the side, 1 for a
                // distance of zero or more, since swapping the end points would otherwise hide it.
                deviations->AddVectorBetweenPoints(label, fromSurface ? onSurface : point,
                                                   fromSurface ? point : onSurface, distance >= 0.0 ? 1 : 0);
                // A cloud is named in the history details once, at its first accepted point; a
                // cloud with no point near the surface adds no line.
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
