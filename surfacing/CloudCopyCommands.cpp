// Clouds built from picks: the points of several picked clouds, or picked cloud points, copied into
// a cloud of the active collection named by the operator (an existing cloud of that name receives
// them in addition to its own).
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/AskUser.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudPoint.h"

#include <vector>

namespace
{
// The cloud of the name the operator gives (the proposal made unique first); null on Cancel.
Cloud* AskDestinationCloud(CTDoc& doc, const char* proposal)
{
    CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    CString name = objects.MakeUniqueName(BKWLang.Get(proposal), RUNTIME_CLASS(Cloud), TRUE);
    if (!AskUser(BKWLang.Get("Name for new cloud"), name))
        return nullptr;
    return static_cast<Cloud*>(objects.GetAt(objects.FindOrCreateCloud(name)));
}

void AppendRecord(Cloud& destination, const CloudPoint& point)
{
    destination.AddPoint(point.x, point.y, point.z, point.flags & CloudPoint::kPresent);
}

const bool g_cloudCopyBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointCloudFromExistingClouds", [](SelectionBodyCall& call) {
        BKWObArray<BlobRef> clouds;
        for (int i = 0; i < call.doc.m_pSelection->GetSelectedCount(); ++i)
            if (Cloud* cloud = picked::ObjectOfKind<Cloud>(call.doc, i))
                clouds.Add(cloud->GetRef());
        call.doc.MakeCompositeCloud(clouds);
    });
    SelectionBodies::Register("CTDoc::OnConstructPointCloudFromExistingCloudPoints", [](SelectionBodyCall& call) {
        call.doc.MakeCloudFromCloudPoints(call.doc.m_pSelection->cloudPointPicks);
    });
    return true;
}();
} // namespace

void CTDoc::MakeCompositeCloud(const BKWObArray<BlobRef>& cloudRefs)
{
    std::vector<Cloud*> clouds;
    for (unsigned long i = 0; i < cloudRefs.GetSize(); ++i)
        if (GetDatabase().IsValidBlobRef(cloudRefs[i]))
            if (auto* cloud = dynamic_cast<Cloud*>(GetDatabase().GetBlob(cloudRefs[i])))
                clouds.push_back(cloud);
    if (clouds.empty())
        return;
    Cloud* destination = AskDestinationCloud(*this, "Composite Cloud");
    if (!destination)
        return;
    BKWProgress progress(BKWLang.Get("Copying multiple clouds into new cloud..."));
    for (size_t c = 0; c < clouds.size() && !StopNow; ++c) {
        Cloud& source = *clouds[c];
        // Only the points present before the copy: the destination may be one of the picks.
        const int count = source.GetPointCount();
        for (int i = 0; i < count && !StopNow; ++i)
            AppendRecord(*destination, source.GetPoint(size_t(i)));
        progress.Update(long(c), long(clouds.size()));
        if (&source != destination)
            source.SetVisible(false, false);
    }
    UpdateTreeAndView();
}

void CTDoc::MakeCloudFromCloudPoints(const CPtrArray& points)
{
    if (points.GetSize() < 1)
        return;
    // The records, copied before the destination grows (it may be one of their clouds).
    std::vector<CloudPoint> records;
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        records.push_back(*static_cast<const CloudPoint*>(points.GetAt(i)));
    Cloud* destination = AskDestinationCloud(*this, "Cloud Point Copy");
    if (!destination)
        return;
    BKWProgress progress(BKWLang.Get("Copying multiple points into new cloud..."));
    for (size_t i = 0; i < records.size() && !StopNow; ++i) {
        AppendRecord(*destination, records[i]);
        progress.Update(long(i), long(records.size()));
    }
    UpdateTreeAndView();
}
