// The cloud filters from their picks: the clouds filtered to a picked plane or to picked points,
// with the result group's name, the proximity (and the number of points) asked of the operator.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "surfacing/Cloud.h"
#include "surfacing/DFilterCloudsToPlaneSettings.h"

namespace
{
// The picked clouds from the position on.
BKWObArray<BlobRef> PickedClouds(const CTDoc& doc, int first)
{
    // Picks that are not clouds are passed over, so the result may be empty; the callers test for
    // that. The plane command starts at 1 because pick 0 is its plane.
    BKWObArray<BlobRef> clouds;
    for (int i = first; i < doc.m_pSelection->GetSelectedCount(); ++i)
        if (const Cloud* cloud = picked::ObjectOfKind<Cloud>(doc, i))
            clouds.Add(new BlobRef(cloud->GetRef()));
    return clouds;
}

// The proposal made unique among the active collection's point groups, then the operator's name.
bool AskResultName(CTDoc& doc, const char* proposal, CString& name)
{
    // The proposal is looked up in the language table before it is made unique, so the check is on
    // the text shown; a name typed in its place is not checked here.
    name = doc.GetDatabase().GetActiveCollection()->GetBlobs().MakeUniqueGroupName(BKWLang.Get(proposal), FALSE);
    return AskUser(BKWLang.Get("Enter groupname for results"), name) != 0;
}

// The flag exists so that its initializer runs and registers the two commands under their names; a
// call then reaches the document through call.doc.
const bool g_cloudFilterBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsFromCloudPointsFilterCloudsToPlane",
                              [](SelectionBodyCall& call) { call.doc.FilterCloudsToPlaneCommand(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsFromCloudPointsFilterCloudsToPoints",
                              [](SelectionBodyCall& call) { call.doc.FilterCloudsToPointsCommand(); });
    return true;
}();
} // namespace

// The first pick must be a plane and the later ones must include a cloud, else the command ends
// silently. All questions come before the filter runs, so cancelling one leaves no result object
// behind.
void CTDoc::FilterCloudsToPlaneCommand()
{
    Plane* plane = picked::ObjectOfKind<Plane>(*this, 0);
    const BKWObArray<BlobRef> clouds = PickedClouds(*this, 1);
    if (!plane || clouds.GetSize() == 0)
        return;
    CString name;
    double proximity = 0.0;
    if (!AskResultName(*this, "Plane Filtered Cloud Pts", name) ||
        !AskUser(BKWLang.Get("Enter filter proximity (0 for none)"), proximity))
        return;
    DFilterCloudsToPlaneSettings settings;
    if (settings.DoModal() != IDOK)
        return;
    // A proximity of 0 is passed as null, which switches the distance test off instead of keeping
    // only points exactly on the plane.
    FilterCloudsToPlane(*plane, clouds, name, settings.m_offsetDirection, settings.m_outputType,
                        proximity != 0.0 ? &proximity : nullptr, GetDatabase().GetActiveCollection());
}

void CTDoc::FilterCloudsToPointsCommand()
{
    const BKWObArray<TargetRef>& points = m_pSelection->pointPicks;
    const BKWObArray<BlobRef> clouds = PickedClouds(*this, 0);
    if (points.GetSize() == 0 || clouds.GetSize() == 0)
        return;
    CString name;
    double proximity = 0.0;
    int maximum = 0;
    if (!AskResultName(*this, "Point Filtered Cloud Pts", name) ||
        !AskUser(BKWLang.Get("Enter filter proximity (0 for closest point only)"), proximity) ||
        !AskUser(BKWLang.Get("Enter Max Number of Points (0 for unlimited)"), maximum))
        return;
    // A proximity of 0 becomes null and selects the closest-point search, where the maximum plays
    // no part. Entering 0.5 and 100 gives up to 100 points within 0.5 of each picked point.
    FilterCloudsToPoints(points, clouds, name, proximity != 0.0 ? &proximity : nullptr, maximum,
                         GetDatabase().GetActiveCollection());
}
