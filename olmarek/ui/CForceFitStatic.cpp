#include "olmarek/ui/CForceFitStatic.h"

#include <algorithm>

namespace {
// The width of an average character, in pixels per point of font size.
constexpr double CharWidthPerPoint = 0.75;
} // namespace

int CForceFitStatic::GetFittedPointSize(int basePointSize) const
{
    CRect client;
    GetClientRect(&client);
    const int length = GetWindowTextLength();
    if (length == 0 || client.Width() <= 0)
        return basePointSize;
    const int fitting = int(client.Width() / (length * CharWidthPerPoint));
    return std::clamp(fitting, 1, basePointSize);
}
