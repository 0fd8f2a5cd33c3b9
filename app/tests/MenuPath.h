#pragma once
// Finding a main-menu item by the texts of its path.
#include "platform/ui/CMenu.h"

#include <string>
#include <vector>

namespace menu_path
{
// The item text without its ampersands, split at the tab into label and accelerator.
inline std::string Label(CMenu& menu, int position, std::string* accelerator)
{
    CString text;
    menu.GetMenuString(UINT(position), text, MF_BYPOSITION);
    text.Remove('&');
    std::string label = text.GetString();
    const size_t tab = label.find('\t');
    *accelerator = tab == std::string::npos ? std::string() : label.substr(tab + 1);
    return label.substr(0, tab);
}

// The command of the item (one that opens no submenu) at the end of the path; 0 when absent. The
// accelerator its text shows goes to `accelerator`.
inline UINT CommandAt(CMenu& main, const std::vector<std::string>& path, std::string& accelerator)
{
    CMenu* level = &main;
    for (size_t step = 0; step < path.size(); ++step) {
        const bool last = step + 1 == path.size();
        CMenu* next = nullptr;
        for (int i = 0; i < level->GetMenuItemCount() && !next; ++i) {
            std::string shown;
            if (Label(*level, i, &shown) != path[step])
                continue;
            CMenu* sub = level->GetSubMenu(i);
            if (last && !sub) {
                accelerator = shown;
                return level->GetMenuItemID(i);
            }
            if (!last && sub)
                next = sub;
        }
        if (!next)
            return 0;
        level = next;
    }
    return 0;
}

inline std::string Where(const std::vector<std::string>& path)
{
    std::string where;
    for (const std::string& step : path)
        where += (where.empty() ? "" : " > ") + step;
    return where;
}
} // namespace menu_path
