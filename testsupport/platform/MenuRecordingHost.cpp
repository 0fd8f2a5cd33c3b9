#include "testsupport/platform/MenuRecordingHost.h"

#include "platform/ui/CMenu.h"

#include <algorithm>

UINT MenuRecordingHost::TrackPopupMenu(const platform::PopupMenuRequest& request)
{
    entries.clear();
    checked.clear();
    greyed.clear();
    subEntries.clear();
    const CMenu& menu = *request.menu;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
        entries.push_back(menu.GetMenuItemID(i) == 0 ? CString("-") : text);
        const UINT state = menu.GetMenuState(UINT(i), MF_BYPOSITION);
        if (state & MF_CHECKED)
            checked.push_back(text);
        if (state & MF_GRAYED)
            greyed.push_back(text);
        if (const CMenu* sub = menu.GetSubMenu(i))
            for (int j = 0; j < sub->GetMenuItemCount(); ++j) {
                CString inner;
                sub->GetMenuString(UINT(j), inner, MF_BYPOSITION);
                subEntries.emplace_back(text, inner);
            }
    }
    return ScriptedUiHost::TrackPopupMenu(request);
}

bool MenuRecordingHost::Offers(const char* entry) const
{
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

bool MenuRecordingHost::OffersIn(const char* entry, const char* inner) const
{
    return std::find(subEntries.begin(), subEntries.end(), std::pair<CString, CString>(entry, inner)) != subEntries.end();
}
