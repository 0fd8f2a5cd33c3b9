#include "document/database/items/BranchGDTDatums.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

BranchGDTDatums::BranchGDTDatums(Collection* collection)
    : BranchItemList(BKWLang.Get("GD&T Datums"), 23, RUNTIME_CLASS(DatumBase), collection, collection->GetDatums())
{
}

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
    CollectionArray* database = m_collection->GetCollectionArray();
    if (!database) {
        m_items.DeleteAll();
        return;
    }
    while (m_items.GetSize() > 0)
        database->RemoveDatum(DatumRef(m_collection->GetIndex(), DatumIndex(0)));
}

void BranchGDTDatums::ClearAssociations()
{
    ClearAssociationsAfterAsking(BKWLang.Get("Are you sure you want to clear all point associations for all Datums?"),
                                 [](DatabaseItem& item) {
                                     if (auto* datum = dynamic_cast<DatumBase*>(&item))
                                         datum->GetMeasuredPoints().DeleteAll();
                                 });
}
