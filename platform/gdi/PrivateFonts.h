#pragma once
// Fonts that the program brings in files of its own (a private font resource): once a file is added,
// a device context whose selected font names the file's family draws with that file's glyphs.
#include "platform/core/CString.h"

#include <utility>
#include <vector>

struct _cairo_font_face;

namespace platform
{

// Adds the first face of a TrueType or OpenType file. False when the file is missing or is no font;
// the family named inside the file is then not added. A family added before keeps its first file.
bool AddPrivateFont(const CString& path);

// Whether a private font of the family was added.
bool HasPrivateFont(const CString& family);

// Those of the character codes (Unicode) for which the family's font has no glyph; every code when
// the family was not added.
std::vector<unsigned> MissingGlyphs(const CString& family, const std::vector<unsigned>& codes);

// A glyph's outline in em units (1 is the font's em), its baseline at y = 0; curves are flattened
// into short lines, and every contour is closed from its last point back to its first.
struct GlyphOutline
{
    std::vector<std::vector<std::pair<double, double>>> contours;
    double advance = 0.0;
};

// The outline of the family's glyph for a character code (Unicode); false when the family was not
// added or has no glyph for the code.
bool GetGlyphOutline(const CString& family, unsigned code, GlyphOutline& outline);

// The cairo face of the family, owned by the registry; null when it was not added.
_cairo_font_face* PrivateFontFace(const char* family);

} // namespace platform
