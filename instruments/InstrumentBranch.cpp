#include "instruments/InstrumentBranch.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/MoveToCollection.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/tree/JobTreePopup.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(InstrumentBranch, DatabaseBranchItem)

InstrumentBranch::InstrumentBranch(Collection* collection)
    : DatabaseBranchItem(BKWLang.Get("Instruments"), 1, RUNTIME_CLASS(Instrument), collection)
{
}

DatabaseBranchItem::ItemWalk InstrumentBranch::Walk()
{
    return [this](const ItemAction& action) {
        CollectionInstruments& instruments = m_collection->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            action(*instruments.GetAt(i));
    };
}

int InstrumentBranch::InsertIntoTree(HTREEITEM parent)
{
    CTDoc* document = GetCurrentDoc();
    const bool empty = m_collection->GetInstruments().GetSize() == 0;
    const bool hidden = document && document->GetHideEmptyCategories() && empty;
    if (!m_treeItem && !hidden)
        m_treeItem = InsertTreeItem(parent, TVI_FIRST, m_label, m_image, this, false);
    // Each instrument makes or refreshes its own node.
    return InsertFolder(parent, empty, Walk(), [](DatabaseItem& instrument, HTREEITEM node) {
        static_cast<Instrument&>(instrument).UpdateTreeItem(node);
    });
}

void InstrumentBranch::RemoveItemsFromTree()
{
    RemoveFolderFromTree(Walk());
}

int InstrumentBranch::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    return ShowFolderPopup(4, true, screenPos, tree, [](CMenu& popup) {
        CTDoc* document = GetCurrentDoc();
        const bool shown = document && document->m_bShowInstruments;
        popup.CheckMenuItem(ID_SHOW, MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
    });
}

void InstrumentBranch::GetChildItems(BKWObArray<DatabaseItem>& out)
{
    AppendItems(Walk(), out);
}

void InstrumentBranch::ToggleShow()
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    document->m_bShowInstruments = document->m_bShowInstruments ? 0 : 1;
    document->RepaintTreeAndUpdateView();
}

void InstrumentBranch::ShowAll()
{
    SetAllShown(true);
}

void InstrumentBranch::HideAll()
{
    SetAllShown(false);
}

void InstrumentBranch::SetAllShown(bool shown)
{
    m_collection->GetInstruments().ShowAll(shown);
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    document->m_bShowInstruments = 1;
    document->RepaintTreeAndUpdateView();
}

void InstrumentBranch::MoveToCollection()
{
    BKWObArray<InstrumentRef> instruments;
    m_collection->GetInstruments().GetAllRefs(instruments);
    MoveToPickedCollection(
        GetCurrentDoc(),
        [&](CollectionArray& database, const CollectionRef& to) { return database.MoveInstruments(instruments, to); },
        nullptr, true);
}
