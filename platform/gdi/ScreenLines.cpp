/*
 * Keeps one process-wide list of inverted lines and one listener that is called when the list
 * changes. Drawing goes through InvertScreenLine, which toggles a line by comparing it with those
 * listed.
 */
#include "platform/gdi/ScreenLines.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace
{
std::vector<ScreenLine>& Lines()
{
    static std::vector<ScreenLine> lines;
    return lines;
}

ScreenLinesListener& Listener()
{
    static ScreenLinesListener listener;
    return listener;
}

bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

// Direction does not matter: (0,0) to (0,50) matches (0,50) to (0,0) in the same colour.
bool SameLine(const ScreenLine& a, const ScreenLine& b)
{
    if (a.color != b.color)
        return false;
    return (SamePoint(a.from, b.from) && SamePoint(a.to, b.to)) || (SamePoint(a.from, b.to) && SamePoint(a.to, b.from));
}

void Tell()
{
    if (Listener())
        Listener()();
}
} // namespace

const std::vector<ScreenLine>& GetScreenLines() { return Lines(); }

void InvertScreenLine(const ScreenLine& line)
{
    auto& lines = Lines();
    auto shown = std::find_if(lines.begin(), lines.end(), [&](const ScreenLine& each) { return SameLine(each, line); });
    if (shown != lines.end())
        lines.erase(shown);
    else
        lines.push_back(line);
    // Called after the list is updated, so the listener reads the new state.
    Tell();
}

void ClearScreenLines()
{
    // An empty list causes no notification.
    if (Lines().empty())
        return;
    Lines().clear();
    Tell();
}

ScreenLinesListener SetScreenLinesListener(ScreenLinesListener listener)
{
    // Handing back the old listener lets the caller restore it; an empty function turns
    // notification off.
    return std::exchange(Listener(), std::move(listener));
}

} // namespace platform
