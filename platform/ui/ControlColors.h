#pragma once
// The colours a static control is drawn in, as its parent answers WM_CTLCOLORSTATIC before the
// host draws the control. A colour the parent did not set is left to the host.
#include "platform/core/WinTypes.h"

#include <optional>

class CWnd;

namespace platform {

struct ControlColors {
    std::optional<COLORREF> text;
    std::optional<COLORREF> background;
};

ControlColors AskStaticColors(CWnd& control);

} // namespace platform
