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
    : BranchItemList(BKWLang.Get("GD&T Datums"), 23, RUNTIME_CLASS(DatumBase), collection)
{
}

void BranchGDTDatums::GetChildItems(BKWObArray<DatabaseItem>& out)
{
    AppendItems(Walk(), out);
}

void BranchGDTDatums::Delete()
{
    if (DeleteAllAfterAsking(
            GetDeleteQuestion(int(Items().GetSize())), [this] { DeleteItems(); }, false))
        UpdateQuickReports();
}

void BranchGDTDatums::Align()
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->RunDatumAlignment();
}

BKWObArray<DatumBase>& BranchGDTDatums::Items() const
{
    return m_collection->GetDatums();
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
        Items().DeleteAll();
        return;
    }
    while (Items().GetSize() > 0)
        database->RemoveDatum(DatumRef(m_collection->GetIndex(), DatumIndex(0)));
}

void BranchGDTDatums::ClearAssociations()
{
    ClearAssociationsAfterAsking(BKWLang.Get("Are you sure you want to clear all point associations for all Datums?"),
                                 Walk(), [](DatabaseItem& item) {
                                     if (auto* datum = dynamic_cast<DatumBase*>(&item))
                                         datum->GetMeasuredPoints().DeleteAll();
                                 });
}
