#pragma once
// Stroke glyphs of the GD&T symbol font's characters (226 diameter, 231 to 243 the characteristic
// symbols, 245/246/249 the material modifiers, 163 the own-check mark and its kinds), as polylines
// in a glyph cell 5 units wide and 7 high with the baseline at 0.
#include <utility>
#include <vector>

namespace render
{

using GlyphStroke = std::vector<std::pair<double, double>>;

// The strokes of the code; empty when the code has no stroke glyph.
const std::vector<GlyphStroke>& GDTGlyph(int code);

} // namespace render
