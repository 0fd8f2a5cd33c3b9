#pragma once
// The faces that draw the characters a cairo context's font has no glyph for: for each, the first face
// the machine's font configuration gives that has it (fontconfig).
#include <cstdint>
#include <string>
#include <vector>

struct _cairo;
struct _cairo_font_face;

namespace platform
{

// The UTF-8 text's code points; bytes that are no UTF-8 become U+FFFD.
std::vector<uint32_t> CodePoints(const std::string& text);

// The face that draws each code point: null where the context's own face has it (or where no face has).
std::vector<_cairo_font_face*> FallbackFaces(_cairo* cr, const std::vector<uint32_t>& codes);

} // namespace platform
