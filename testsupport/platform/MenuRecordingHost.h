#pragma once
// A scripted UI host that keeps what the last popup it was asked to show offered: its entries in
// order ("-" for a separator), the entries that carried a tick and those that were greyed.
#include "platform/core/CString.h"
#include "platform/ui/ScriptedUiHost.h"

#include <vector>

class MenuRecordingHost : public platform::ScriptedUiHost
{
public:
    UINT TrackPopupMenu(const platform::PopupMenuRequest& request) override;
    bool Offers(const char* entry) const;

    std::vector<CString> entries;
    std::vector<CString> checked;
    std::vector<CString> greyed;
};
