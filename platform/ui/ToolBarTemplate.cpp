#include "platform/ui/ToolBarTemplate.h"

#include <map>

namespace platform {

namespace {
std::map<UINT, std::vector<UINT>>& ToolBars()
{
    static std::map<UINT, std::vector<UINT>> toolBars;
    return toolBars;
}
} // namespace

void ToolBarTemplates::Register(UINT id, std::vector<UINT> buttons) { ToolBars()[id] = std::move(buttons); }

const std::vector<UINT>* ToolBarTemplates::Find(UINT id)
{
    auto it = ToolBars().find(id);
    return it == ToolBars().end() ? nullptr : &it->second;
}

} // namespace platform
