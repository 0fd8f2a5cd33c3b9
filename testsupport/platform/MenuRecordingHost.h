#pragma once
// A scripted UI host that keeps what the last popup it was asked to show offered: its entries in
// order ("-" for a separator), the entries that carried a tick and those that were greyed, and the
// entries of its sub-menus.
#include "platform/core/CString.h"
#include "platform/ui/ScriptedUiHost.h"

#include <utility>
#include <vector>

class MenuRecordingHost : public platform::ScriptedUiHost
{
public:
    UINT TrackPopupMenu(const platform::PopupMenuRequest& request) override;
    bool Offers(const char* entry) const;
    // Whether the entry of the popup is a sub-menu that offers the inner entry.
    bool OffersIn(const char* entry, const char* inner) const;

    std::vector<CString> entries;
    std::vector<CString> checked;
    std::vector<CString> greyed;
    std::vector<std::pair<CString, CString>> subEntries;
};
