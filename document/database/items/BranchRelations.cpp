#include "document/database/items/BranchRelations.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/MoveToCollection.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"

IMPLEMENT_DYNAMIC(BranchRelations, DatabaseBranchItem)

BranchRelations::BranchRelations(Collection* collection)
    : DatabaseBranchItem(BKWLang.Get("Relationships"), 21, RUNTIME_CLASS(Relationship), collection)
{
}

DatabaseBranchItem::ItemWalk BranchRelations::Walk()
{
    return [this](const ItemAction& action) {
        RelationshipWrapper& relationships = m_collection->GetRelationships();
        for (int i = 0; i < relationships.GetCount(); ++i)
            action(*relationships.GetAt(i));
    };
}

int BranchRelations::InsertIntoTree(HTREEITEM parent)
{
    return InsertFolder(parent, m_collection->GetRelationships().GetCount() <= 0, Walk(),
                        [](DatabaseItem& relationship, HTREEITEM node) { relationship.InsertIntoTree(node); });
}

void BranchRelations::RemoveItemsFromTree()
{
    RemoveFolderFromTree(Walk());
}

int BranchRelations::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    return ShowFolderPopup(9, false, screenPos, tree);
}

void BranchRelations::GetChildItems(BKWObArray<DatabaseItem>& out)
{
    AppendItems(Walk(), out);
}

void BranchRelations::AddNew()
{
    AfxMessageBox(BKWLang.Get("To add new relationships, simply perform a Query between two objects\nand select "
                              "the Create Relationship option."),
                  MB_OK);
}

void BranchRelations::Delete()
{
    CTDoc* doc = GetCurrentDoc();
    CollectionArray* database = m_collection->GetCollectionArray();
    if (!doc || !database)
        return;
    if (AfxMessageBox(BKWLang.Get("Delete all Relationships?\nAre you sure?"), MB_YESNO) != IDYES)
        return;
    while (m_collection->GetRelationships().GetCount() > 0)
        database->RemoveRelationship(RelationshipRef(m_collection->GetIndex(), RelationshipIndex(0)));
    doc->UpdateTreeAndView();
}

void BranchRelations::ShowAll()
{
    SetAllShown(true);
}

void BranchRelations::HideAll()
{
    SetAllShown(false);
}

void BranchRelations::SetAllShown(bool shown)
{
    RelationshipWrapper& relationships = m_collection->GetRelationships();
    relationships.SetAllShown(shown);
    relationships.RefreshReportWindows();
}

void BranchRelations::ShowProperties()
{
    m_collection->GetRelationships().OpenReportWindow();
}

void BranchRelations::RefreshTreeChildren()
{
    Walk()([](DatabaseItem& item) { item.RefreshTreeChildren(); });
}

void BranchRelations::MoveToCollection()
{
    RelationshipWrapper& relationships = m_collection->GetRelationships();
    MoveToPickedCollection(
        GetCurrentDoc(),
        [&](CollectionArray& database, const CollectionRef& to) {
            for (int i = 0; i < relationships.GetCount();)
                if (!database.MoveRelationship(relationships.GetAt(i), to))
                    ++i;
            return true;
        },
        nullptr, false);
}
