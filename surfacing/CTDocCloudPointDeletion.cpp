// CTDoc: Edit > Delete Cloud Points, the cloud points picked in the view removed from their clouds.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudPoint.h"

namespace
{
const bool g_cloudPointDeletionBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditDeleteCloudPoints",
                              [](SelectionBodyCall& call) { call.doc.DeleteSelectedCloudPoints(); });
    return true;
}();
} // namespace

void CTDoc::DeleteSelectedCloudPoints()
{
    CPtrArray& picked = m_pSelection->cloudPointPicks;
    if (picked.GetSize() == 0)
        return;
    BKWProgress progress(BKWLang.Get("Removing points from clouds..."));
    for (INT_PTR i = 0; i < picked.GetSize(); ++i)
        static_cast<CloudPoint*>(picked.GetAt(i))->flags &= BYTE(~CloudPoint::kPresent);
    // The records are repacked by their clouds: the picks would point into freed blocks.
    picked.RemoveAll();
    const long total = m_pCollections->CountBlobs();
    long done = 0;
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
        CollectionBlobs& objects = m_pCollections->GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            progress.Update(++done, total);
            if (auto* cloud = DYNAMIC_DOWNCAST(Cloud, objects.GetAt(i)))
                cloud->RemoveUnflaggedPoints();
        }
    }
    UpdateTreeAndView();
}
