#pragma once
// String resources by id, as the resource script's string table listed them. A command's string is
// its status-bar prompt, a line break, and its tool tip ("Open an existing job\nOpen").
#include "platform/core/CString.h"

#include <vector>

namespace platform {

class StringResources {
public:
    static void Register(UINT id, const CString& text);
    // False, the text emptied, when no string of that id is registered.
    static bool Load(UINT id, CString& text);
    // The part after the first line break; empty when there is none.
    static CString ToolTip(UINT id);
};

struct StringRegistration {
    StringRegistration(std::vector<std::pair<UINT, CString>> strings)
    {
        for (auto& [id, text] : strings)
            StringResources::Register(id, text);
    }
};

} // namespace platform
