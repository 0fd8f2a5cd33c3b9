/*
 * Presents a collection's datums as a tree folder, with commands to delete them, to align by them
 * and to clear their measured points. Deletion goes through the object database when the
 * collection has one; clearing leaves the datums in place and refreshes what shows them.
 */
#include "document/BranchGDTDatums.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionGDTDatums.h"
#include "document/CTDoc.h"
#include "gdt/DatumRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "gdt/DatumBase.h"
#include "platform/ui/CWinApp.h"

BranchGDTDatums::BranchGDTDatums(Collection* collection)
    : BranchItemList(BKWLang.Get("GD&T Datums"), 23, RUNTIME_CLASS(DatumBase), collection, collection->GetDatums())
{
}

// Fills the list with pointers to items that the collection goes on owning.
void BranchGDTDatums::GetChildItems(BKWObArray<DatabaseItem>& out)
{
    ForEachItem([&out](DatabaseItem& item) { out.Add(&item); });
}

void BranchGDTDatums::Delete()
{
    if (DeleteAllAfterAsking(
            GetDeleteQuestion(int(m_items.GetSize())), [this] { DeleteItems(); }, false))
        UpdateQuickReports();
}

void BranchGDTDatums::Align()
{
    // The alignment is run by the document, so without a current one the command does nothing.
    if (CTDoc* doc = GetCurrentDoc())
        doc->RunDatumAlignment();
}

CString BranchGDTDatums::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("%s %d %s?", BKWLang.Get("Remove"), count, BKWLang.Get("Datums"));
    return question;
}

void BranchGDTDatums::DeleteItems()
{
    // A collection outside a database has no one to notify, so its list is emptied directly.
    CollectionArray* database = m_collection->GetCollectionArray();
    if (!database) {
        m_items.DeleteAll();
        return;
    }
    // Index 0 is removed until the list is empty, since the remaining datums move down each time.
    while (m_items.GetSize() > 0)
        database->RemoveDatum(DatumRef(m_collection->GetIndex(), DatumIndex(0)));
}

void BranchGDTDatums::ClearAssociations()
{
    // Any answer but Yes leaves every association as it was.
    if (AfxMessageBox(BKWLang.Get("Are you sure you want to clear all point associations for all Datums?"), MB_YESNO) != IDYES)
        return;
    BKWObArray<DatabaseItem> children;
    GetChildItems(children);
    for (unsigned long i = 0; i < children.GetSize(); ++i) {
        // The list is typed for general items, so the cast picks out the datums and skips anything
        // else.
        if (auto* check = dynamic_cast<DatumBase*>(children.GetAt(i))) {
            // The points go first, so that the reports and the label are renewed from the emptied
            // datum.
            check->GetMeasuredPoints().DeleteAll();
            check->UpdateQuickReports();
            check->UpdateTreeLabel();
        }
    }
    children.RemoveAll(); // the list does not own the items
    UpdateQuickReports();
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTree();
}
