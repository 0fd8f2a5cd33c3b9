#pragma once
// Names commands by their place in the menus: the texts of the menu items that lead to a command,
// joined by "->"; a command found only on a tool bar is named by its status-bar prompt.
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CMenu;
class CExtToolControlBar;

class MenuChainTable : public CObject
{
public:
    MenuChainTable() = default;
    ~MenuChainTable() override { RemoveAll(); }
    MenuChainTable(const MenuChainTable&) = delete;
    MenuChainTable& operator=(const MenuChainTable&) = delete;

    // Every command of the menu and its submenus; with reset the table is emptied first.
    bool AddMenu(const CMenu* menu, bool reset);
    // Every button of the bar with a non-zero id.
    bool AddToolBar(const CExtToolControlBar* bar);
    // The text of the first entry with the command id's low 16 bits; false when none.
    bool FindCommandText(UINT id, CString& text) const;
    // Deletes every entry.
    void RemoveAll();

    // One command and the text that names it; ids may repeat, the first entry wins.
    class MenuChainItem : public CObject
    {
    public:
        MenuChainItem(const CString& chain, int command) : m_strChain(chain), m_nCommand(command) {}
        CString m_strChain;
        int m_nCommand = 0;
    };

private:
    void AddMenuItems(const CMenu& menu, const CString& prefix);
    void AddToolBarButtons(const CExtToolControlBar& bar);

    // Owned, in the order they were added.
    CTypedPtrArray<CObArray, MenuChainItem*> m_items;
};
