// CTDoc: named points made from cloud records (optionally thinned to a spacing), and clouds made
// from the points of a group, also from a picked group under a name the operator gives.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudPoint.h"
#include "surfacing/CloudRecordThinning.h"

#include <algorithm>
#include <memory>

namespace
{

const bool g_cloudPointBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointCloudFromExistingPointGroup", [](SelectionBodyCall& call) {
        const SelectionWrapper& selection = *call.doc.m_pSelection;
        // The count is tested before item 0 is asked for. Only the first selected item is used,
        // and a pick that is not a BlobRef does nothing.
        if (const auto* group =
                selection.GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0)) : nullptr)
            call.doc.MakeCloudFromGroupCommand(*group);
    });
    return true;
}();

} // namespace

// Thinning changes the caller's records in place, leaving null where a record was dropped. The
// number is taken by reference and moves on with each point made, so a later call with the same
// variable continues the numbering. False means only that the operator declined the question.
bool CTDoc::MakePointsFromCloudPoints(std::vector<const CloudPoint*>& records, Container& group, const CString& prefix,
                                      int& number, double offset, bool thin, double spacing, bool showProgress,
                                      bool ask)
{
    std::unique_ptr<BKWProgress> progress;
    if (thin) {
        // Cleared before thinning because the creation loop below tests the same flag: a stop
        // still set after thinning means no points are made.
        StopNow = 0;
        if (showProgress)
            progress = std::make_unique<BKWProgress>(BKWLang.Get("Thinning Cloud...").GetString());
        ThinCloudRecords(records, spacing, progress.get());
        if (ask) {
            const int total = int(records.size());
            // The vector keeps its length through thinning, so the survivors are the non-null
            // entries. With 2000 records and 500 left the question shows 25.00%; the test on total
            // avoids dividing by zero for an empty list.
            const int left = int(std::count_if(records.begin(), records.end(), [](const CloudPoint* r) { return r; }));
            CString question;
            question.Format(
                BKWLang.Get("Subsampled %d selected cloud points to %d (%.2f%%), spaced by %f.\nCreate points?"), total,
                left, total > 0 ? 100.0 * left / total : 0.0, spacing);
            // Declining leaves before any point is added or number is advanced, but the records
            // stay thinned.
            if (AfxMessageBox(question, MB_YESNO) != IDYES) {
                if (progress)
                    progress->Kill();
                return false;
            }
        }
        if (progress)
            progress->Kill();
    }
    if (showProgress) {
        // The progress object from thinning is started again if there is one; without thinning it
        // is made here.
        if (!progress)
            progress = std::make_unique<BKWProgress>();
        progress->Start(BKWLang.Get("Building Points from Cloud...").GetString());
    }
    const long total = long(records.size());
    for (long k = 0; k < total && !StopNow; ++k) {
        // A dropped record uses up no number, so the names run on without gaps.
        if (const CloudPoint* record = records[size_t(k)]) {
            CString name;
            // Padded to at least three digits: prefix "P" with number 7 gives "P007" and leaves
            // number at 8, while 1000 gives "P1000".
            name.Format("%s%03d", prefix.GetString(), number++);
            group.AddTarget(Vector(record->x, record->y, record->z), name, offset);
        }
        if (progress)
            progress->Update(k, total);
    }
    if (progress)
        progress->Kill();
    // Also reached when the loop was stopped; the points made up to then stay in the group.
    return true;
}

void CTDoc::MakeCloudFromGroupCommand(const BlobRef& groupRef)
{
    const Container* group = m_pCollections->IsValidBlobRef(groupRef) ? m_pCollections->GetTargetGroup(groupRef) : nullptr;
    if (!group)
        return;
    Collection& active = *m_pCollections->GetActiveCollection();
    CString name;
    name.Format(BKWLang.Get("From Group: %s").GetString(), group->GetName().GetString());
    // Made unique among the clouds of the active collection, then offered as the default the
    // operator can change.
    name = active.GetBlobs().MakeUniqueName(name, RUNTIME_CLASS(Cloud), TRUE);
    if (!AskUser(BKWLang.Get("Name for new cloud"), name))
        return;
    CString text;
    // The result is not needed here: any message for the operator comes back in text. Passing
    // false for quiet lets the properties dialog open when the offsets differ.
    MakeCloudFromGroup(groupRef, name, false, active, text);
    UpdateTreeAndView();
    if (!text.IsEmpty())
        AfxMessageBox(text, MB_OK);
}

// True means the cloud was made and carries the group's common offsets. False has two meanings:
// without a valid group nothing is made and text is untouched, while with differing offsets the
// cloud stays in the collection and text says why its offsets are zero.
bool CTDoc::MakeCloudFromGroup(const BlobRef& groupRef, const CString& name, bool quiet, Collection& collection,
                               CString& text)
{
    Container* group = m_pCollections->IsValidBlobRef(groupRef) ? m_pCollections->GetTargetGroup(groupRef) : nullptr;
    if (!group)
        return false;
    auto* cloud = new Cloud;
    cloud->SetName(name);
    cloud->GetColor() = m_pWorkingColor->GetNewObjectColor();
    cloud->SetVisible(true, true);
    // Added before it has points; from here on the collection holds the cloud, and no later exit
    // removes or deletes it.
    collection.GetBlobs().Add(cloud);
    CWaitCursor wait;
    BKWObArray<TargetRef> points;
    group->GetTargets().GetTargetRefs(points);
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        cloud->AddPoint(*m_pCollections->GetTarget(points[i])->GetPosition());
    // Run once after the last point, and ahead of the offset check so that both exits leave a
    // cloud with updated geometry.
    cloud->UpdateGeometry();
    double planar = 0.0, radial = 0.0;
    // A cloud has one planar and one radial offset for all its points, so they can be taken over
    // only when the group agrees: points at 0.5 and 0.75 have no common value.
    if (!GetCommonTargetOffsets(points, planar, radial)) {
        if (!quiet)
            cloud->OpenPropertiesDialog();
        text = BKWLang.Get("Point offsets varied across the group, so the cloud offsets were left at zero.");
        return false;
    }
    cloud->SetTargetingOffsets(planar, radial);
    return true;
}
