// CTDoc: asking the operator for job items of one kind in the job's tree.
#include "document/CTDoc.h"

#include "document/database/CollectionFolder.h"
#include "document/selection/DSelectCollectionFromFolder.h"
#include "document/selection/DSelectObjects.h"
#include "document/selection/DSelectTargets.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{
// Shared by the pickers whose dialog is DSelectObjects; the reference type decides which kind of
// item the array carries. The array goes to the dialog by pointer and serves as both input and
// result.
template <class Ref>
bool Pick(CTDoc& job, CollectionFolder& root, const CRuntimeClass* filter, BKWObArray<Ref>& items, bool singleChoice)
{
    DSelectObjects dialog(job.GetDatabase(), root, &items);
    dialog.SetSingleSelection(singleChoice);
    dialog.SetClassFilter(filter);
    DlgFontCode::PreModalWithFont(&dialog, DSelectObjects::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    // OK with nothing chosen fails only for a single choice. With multiple choice it returns true,
    // so callers must cope with an empty array.
    return !(singleChoice && items.GetSize() == 0);
}
} // namespace

bool CTDoc::PickObjects(const CRuntimeClass* filter, BKWObArray<BlobRef>& objects, bool singleChoice)
{
    return Pick(*this, *m_pCollectionFolders, filter, objects, singleChoice);
}

bool CTDoc::PickRelationships(const CRuntimeClass* filter, BKWObArray<RelationshipRef>& relationships,
                              bool singleChoice)
{
    return Pick(*this, *m_pCollectionFolders, filter, relationships, singleChoice);
}

bool CTDoc::PickCalloutViews(const CRuntimeClass* filter, BKWObArray<CalloutViewRef>& views, bool singleChoice)
{
    return Pick(*this, *m_pCollectionFolders, filter, views, singleChoice);
}

bool CTDoc::PickInstrumentsInTree(const CRuntimeClass* filter, BKWObArray<InstrumentRef>& instruments,
                                  bool singleChoice)
{
    return Pick(*this, *m_pCollectionFolders, filter, instruments, singleChoice);
}

// Follows the same result rule as Pick, but uses the collection dialog, which gets no class
// filter.
bool CTDoc::PickCollections(BKWObArray<CollectionRef>& collections, bool singleChoice)
{
    DSelectCollectionFromFolder dialog(&GetDatabase(), m_pCollectionFolders.get(), &collections);
    dialog.SetSingleChoice(singleChoice);
    DlgFontCode::PreModalWithFont(&dialog, DSelectCollectionFromFolder::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    return !(singleChoice && collections.GetSize() == 0);
}

// The current value is put in the array as the starting entry. A cancelled dialog leaves the
// caller's reference unchanged.
bool CTDoc::PickCollection(CollectionRef& collection)
{
    BKWObArray<CollectionRef> chosen;
    chosen.Add(collection);
    if (!PickCollections(chosen, true))
        return false;
    // Entry 0 exists here, because a single choice returns true only when the array is not empty.
    collection = *chosen.GetAt(0);
    return true;
}

bool CTDoc::SelectPointsFromTree(BKWObArray<TargetRef>& points, bool singleChoice)
{
    return PickTargets(points, singleChoice);
}

// Stricter than Pick: OK with no points counts as failure for multiple choice too, so true means
// at least one point.
bool CTDoc::PickTargets(BKWObArray<TargetRef>& points, bool singleChoice)
{
    DSelectTargets dialog(GetDatabase(), *m_pCollectionFolders, &points);
    dialog.SetSingleSelection(singleChoice);
    DlgFontCode::PreModalWithFont(&dialog, DSelectTargets::IDD);
    return dialog.DoModal() == IDOK && points.GetSize() > 0;
}

// Uses the same rule as PickTargets: true means that at least one vector is in the array.
bool CTDoc::PickVectors(BKWObArray<VectorRef>& vectors, bool singleChoice)
{
    DSelectVectors dialog(GetDatabase(), *m_pCollectionFolders, &vectors);
    dialog.SetSingleSelection(singleChoice);
    DlgFontCode::PreModalWithFont(&dialog, DSelectVectors::IDD);
    return dialog.DoModal() == IDOK && vectors.GetSize() > 0;
}
