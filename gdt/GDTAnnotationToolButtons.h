#pragma once
// The twenty buttons of the GD&T annotation tool bar: control, caption (the tool tip), icon,
// the command it posts, the routine the command runs, and where it sits (dialog units).
#include "platform/core/WinTypes.h"

#include <vector>

class DGDTAnnotationTools;

namespace gdt_tools
{

// Which parameter mode enables a button: always, only "TOL", or only "Limit" and "+/-".
enum class ToolGroup { Always, Tolerance, Dimension };

struct ToolButton {
    UINT button;
    const char* caption;
    UINT icon;
    UINT command;
    void (DGDTAnnotationTools::*routine)();
    ToolGroup group;
    int x;
    int y;
};

// In the panel's order.
const std::vector<ToolButton>& ToolButtons();

} // namespace gdt_tools
