// Frame: its node in the job tree, its context menu and the working-frame command.
#include "objects/Frame.h"

#include "controls/JobTreeCommands.h"
#include "document/BlobRef.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CTreeCtrl.h"

namespace
{
CMenu* FindPopup(const CMenu& menu, const char* title)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
        if (text == title)
            return menu.GetSubMenu(i);
    }
    return nullptr;
}
} // namespace

CString Frame::GetTreeLabel()
{
    return IsLeftHanded() ? m_name + BKWLang.Get(" (Left-Handed)") : m_name;
}

void Frame::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (m_treeItem && tree)
        tree->SetItemText(m_treeItem, GetTreeLabel());
    DatabaseItem::UpdateTreeLabel();
}

int Frame::InsertIntoTree(HTREEITEM parent)
{
    if (GetTreeCtrl() && !m_treeItem)
        m_treeItem = InsertTreeItem(parent, TVI_LAST, GetTreeLabel(), -1, this, false);
    return 0;
}

int Frame::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    CMenu menu;
    if (!screenPos || !menu.LoadMenu(kJobTreeMenu))
        return 0;
    CMenu* popup = FindPopup(menu, "Frame");
    if (!popup)
        return 0;
    BKWLang.TranslateMenu(popup);
    popup->CheckMenuItem(kIncludeInCompositeCommand, CheckFlags(IsInCompositeReport()));
    popup->CheckMenuItem(kShowCommand, CheckFlags(IsVisible()));
    popup->CheckMenuItem(kHighlightCommand, CheckFlags(IsHighlighted()));
    const int chosen = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPos->x, screenPos->y, tree);
    menu.DestroyMenu();
    return chosen;
}

void Frame::MakeActive()
{
    CTDoc* doc = GetDoc();
    if (!doc)
        return;
    doc->SetWorkingFrame(GetRef());
    doc->UpdateView();
}

bool Frame::IsHighlighted()
{
    return Blob::IsHighlighted() || IsWorkingFrame();
}
