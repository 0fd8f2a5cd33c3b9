// The job's GD&T datums as a whole: the gathered-point caches and the alignment to datums.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionFeatureChecks.h"
#include "document/CollectionGDTDatums.h"
#include "gdt/DatumBucket.h"
#include "gdt/FeatureCheckBase.h"
#include "olmarek/BKWLanguageSupport.h"

// Walks every collection and empties the gathered points of its datums, then those of its feature
// checks. The two lists keep separate caches, so clearing one does not touch the other.
void CTDoc::ClearDatumPointCaches()
{
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
        const Collection& collection = *m_pCollections->GetAt(c);
        CollectionGDTDatums& datums = collection.GetDatums();
        for (unsigned long d = 0; d < datums.GetSize(); ++d)
            datums.BKWObArray<DatumBase>::GetAt(d)->ClearGatheredPoints();
        CollectionFeatureChecks& checks = collection.GetFeatureChecks();
        for (unsigned long f = 0; f < checks.GetSize(); ++f)
            checks.BKWObArray<FeatureCheckBase>::GetAt(f)->GetGatheredPoints().DeleteAll();
    }
}

// Rebuilds the message list on each call and reports false on every path. A nonzero keepCaches
// leaves the points gathered earlier in place.
bool CTDoc::AlignToDatums(DatumBucket& datums, CStringArray& messages, int keepCaches)
{
    messages.RemoveAll();
    if (keepCaches == 0)
        ClearDatumPointCaches();
    CArray<DatumBase*> found;
    datums.CollectDatums(found);
    // Kept as a flag instead of returning at once, so each datum without measurements gets its own
    // line: two unmeasured datums out of three give two messages.
    bool usable = true;
    for (INT_PTR i = 0; i < found.GetSize(); ++i)
        if (found[i]->GetMeasuredPoints().GetPointCount() == 0) {
            CString message;
            message.Format("%s %s", BKWLang.Get("No measurements for datum"), found[i]->GetName());
            messages.Add(message);
            usable = false;
        }
    if (found.GetSize() == 0) {
        messages.Add(BKWLang.Get("No datum features available for alignment"));
        return false;
    }
    // Comes after the measurement check, so a gap is reported in addition to any unmeasured
    // datums.
    if (datums.HasGap()) {
        messages.Add(BKWLang.Get("Unable to use the provided datums.  Secondary Datums require Primary Datums and "
                                 "Tertiary Datums require both Primary and Secondary Datums."));
        return false;
    }
    // The reasons are already in the messages, so the closing message below is added only for
    // datums that passed all the checks.
    if (!usable)
        return false;
    // The alignment evaluates a datum alignment check, which this program does not have yet.
    messages.Add(BKWLang.Get("The GD&T datum alignment is not available in this version."));
    return false;
}

GDTCheckBase* CTDoc::GetDatumAlignmentCheck() const
{
    // No alignment succeeds until the datum alignment check exists.
    return nullptr;
}
