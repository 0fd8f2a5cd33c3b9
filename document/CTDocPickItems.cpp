// CTDoc: asking the operator for job items of one kind in the job's tree.
#include "document/CTDoc.h"

#include "document/CollectionFolder.h"
#include "document/selection/DSelectCollectionFromFolder.h"
#include "document/selection/DSelectObjects.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{
// Shared by the four pickers below, which differ only in the kind of reference. The dialog is
// given the address of items and works on the caller's list directly.
template <class Ref>
bool Pick(CTDoc& job, CollectionFolder& root, const CRuntimeClass* filter, BKWObArray<Ref>& items, bool singleChoice)
{
    DSelectObjects dialog(job.GetDatabase(), root, &items);
    dialog.SetSingleSelection(singleChoice);
    dialog.SetClassFilter(filter);
    DlgFontCode::PreModalWithFont(&dialog, DSelectObjects::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    // OK with nothing chosen counts as failure only for a single choice. When several are allowed
    // it returns true with an empty list, so those callers must check the size themselves.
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

// The reference passed in goes to the dialog at the start, and the choice is copied back only
// after OK.
bool CTDoc::PickCollection(CollectionRef& collection)
{
    DSelectCollectionFromFolder dialog(GetDatabase(), collection);
    // The font has to be set up before DoModal, which creates the window.
    DlgFontCode::PreModalWithFont(&dialog, DSelectCollectionFromFolder::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    collection = dialog.GetChoice();
    return true;
}
