#pragma once
// A scripted UI host that keeps what the last popup it was asked to show offered: its entries in
// order ("-" for a separator) and the entries that carried a tick.
#include "platform/ui/CMenu.h"
#include "platform/ui/ScriptedUiHost.h"

#include <algorithm>
#include <vector>

class MenuRecordingHost : public platform::ScriptedUiHost
{
public:
    UINT TrackPopupMenu(const platform::PopupMenuRequest& request) override
    {
        entries.clear();
        checked.clear();
        const CMenu& menu = *request.menu;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            CString text;
            menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
            entries.push_back(menu.GetMenuItemID(i) == 0 ? CString("-") : text);
            if (menu.GetMenuState(UINT(i), MF_BYPOSITION) & MF_CHECKED)
                checked.push_back(text);
        }
        return ScriptedUiHost::TrackPopupMenu(request);
    }
    bool Offers(const char* entry) const { return std::find(entries.begin(), entries.end(), entry) != entries.end(); }

    std::vector<CString> entries;
    std::vector<CString> checked;
};
