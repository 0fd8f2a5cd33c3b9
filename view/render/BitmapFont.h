#pragma once
// The overlay's one font: 5 by 7 pixel glyphs of printable ASCII in cells of 6 by 9 pixels; other
// characters show as "?". Integer magnification scales the glyphs for larger or printed texts.
#include "platform/core/WinTypes.h"

namespace render
{

class BitmapFont
{
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kCellWidth = 6;
    static constexpr int kCellHeight = 9;

    // Seven rows, top first; bit 4 is the leftmost column.
    static const BYTE* Glyph(unsigned char c);
    // Number of glyphs a UTF-8 text shows (one per code point).
    static int GlyphCount(const char* text);
};

} // namespace render
