#pragma once
// The lines that windows draw on the screen itself (a CWindowDC of no window) with an inverting
// mix mode, such as the drag line of a splitter bar. Inverting the same pixels twice restores
// them, so drawing a line that is shown takes it away again. A host shows the lines above its
// windows and hears of every change.
#include "platform/core/WinTypes.h"

#include <functional>
#include <vector>

namespace platform {

struct ScreenLine {
    POINT from{};
    POINT to{};
    COLORREF color = 0;
};

// The inverted lines on the screen now, in the order they were drawn.
const std::vector<ScreenLine>& GetScreenLines();
// Shows the line, or takes it away when the same line (either way round, same colour) is shown.
void InvertScreenLine(const ScreenLine& line);
// Takes every line away (a host whose screen was redrawn).
void ClearScreenLines();

// Called after each change; returns the previous listener.
using ScreenLinesListener = std::function<void()>;
ScreenLinesListener SetScreenLinesListener(ScreenLinesListener listener);

} // namespace platform
