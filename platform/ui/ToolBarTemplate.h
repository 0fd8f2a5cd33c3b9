#pragma once
// Tool bar resources: the command ids of a tool bar's buttons in order, 0 for a separator. A
// translation unit registers its tool bars once, for example
//     static const platform::ToolBarRegistration mainBar(99, {33165, 0, 57600, 57601});
// and a tool bar loads its buttons from it. A button's tool tip is the part of the command's
// string resource after its line break.
#include "platform/core/WinTypes.h"

#include <vector>

namespace platform {

class ToolBarTemplates {
public:
    static void Register(UINT id, std::vector<UINT> buttons);
    // Null when no tool bar of that id is registered.
    static const std::vector<UINT>* Find(UINT id);
};

struct ToolBarRegistration {
    ToolBarRegistration(UINT id, std::vector<UINT> buttons) { ToolBarTemplates::Register(id, std::move(buttons)); }
};

} // namespace platform
