#include "document/display/LegacyColors.h"

COLORREF ColorFromLegacyIndex(WORD number)
{
    static constexpr COLORREF kColors[] = {
        0x0000FF, // red
        0x00FF00, // green
        0xFF0000, // blue
        0x00FFFF, // yellow
        0xFF00FF, // magenta
        0xFFFF00, // cyan
        0xC0C0C0, // light grey
        0x808080, // grey
        0x0080FF, // orange
        0x000080, // dark red
        0xFF8000, // azure
        0xC080FF, // pink
        0x800080, // purple
    };
    return number < sizeof kColors / sizeof kColors[0] ? kColors[number] : 0xFF0000;
}
