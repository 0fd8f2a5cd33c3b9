#include "app/MenuChainTable.h"

#include "platform/ui/CMenu.h"
#include "platform/ui/StringResources.h"
#include "platform/ui/docking/CExtToolControlBar.h"

namespace
{
// The text without "&" and without what follows a tab that is not its first character.
CString CleanMenuText(CString text)
{
    text.Remove('&');
    const int tab = text.Find('\t');
    return tab > 0 ? text.Left(tab) : text;
}
} // namespace

bool MenuChainTable::AddMenu(const CMenu* menu, bool reset)
{
    if (!menu)
        return false;
    if (reset)
        RemoveAll();
    AddMenuItems(*menu, "");
    return true;
}

void MenuChainTable::AddMenuItems(const CMenu& menu, const CString& prefix)
{
    for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
        const CMenu* submenu = menu.GetSubMenu(position);
        const UINT id = menu.GetMenuItemID(position);
        if (!submenu && id == 0)
            continue;
        CString text;
        menu.GetMenuString(UINT(position), text, MF_BYPOSITION);
        const CString chain = prefix + CleanMenuText(text);
        if (submenu)
            AddMenuItems(*submenu, chain + "->");
        else
            m_items.Add(new MenuChainItem(chain, int(id)));
    }
}

bool MenuChainTable::AddToolBar(const CExtToolControlBar* bar)
{
    if (!bar || bar->GetButtonsCount() == 0)
        return false;
    AddToolBarButtons(*bar);
    return true;
}

void MenuChainTable::AddToolBarButtons(const CExtToolControlBar& bar)
{
    for (int index = 0; index < bar.GetButtonsCount(); ++index) {
        const UINT id = bar.GetButtonID(index);
        if (id == 0)
            continue;
        CString text;
        platform::StringResources::Load(id, text);
        const int lineBreak = text.Find('\n');
        m_items.Add(new MenuChainItem(lineBreak > 0 ? text.Left(lineBreak) : text, int(id)));
    }
}

bool MenuChainTable::FindCommandText(UINT id, CString& text) const
{
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i)
        if (UINT(m_items[i]->m_nCommand) == (id & 0xFFFF)) {
            text = m_items[i]->m_strChain;
            return true;
        }
    return false;
}

void MenuChainTable::RemoveAll()
{
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i)
        delete m_items[i];
    m_items.RemoveAll();
}
