// The point group's Point List window.
#include "objects/Container.h"

#include "objects/DPointList.h"
#include "olmarek/ui/DlgFontCode.h"

void Container::ShowPointList(int keepPlacement)
{
    // The tracker keeps this to one list window per group.
    if (m_pointListTracker.IsAlreadyPopped())
        return;
    auto* list = new DPointList(&m_pointListTracker, this);
    list->m_keepPlacement = keepPlacement;
    // If creation fails, the object still belongs to this method and must be deleted here; after
    // success nothing here frees it.
    if (!DlgFontCode::PreModelessWithFont(list, DPointList::IDD)) {
        delete list;
        return;
    }
    list->ShowWindow(SW_SHOW);
}
