#include "testsupport/platform/MenuRecordingHost.h"

#include "platform/ui/CMenu.h"

#include <algorithm>

UINT MenuRecordingHost::TrackPopupMenu(const platform::PopupMenuRequest& request)
{
    entries.clear();
    checked.clear();
    greyed.clear();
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
    }
    return ScriptedUiHost::TrackPopupMenu(request);
}

bool MenuRecordingHost::Offers(const char* entry) const
{
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}
