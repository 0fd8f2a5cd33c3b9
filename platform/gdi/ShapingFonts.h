#pragma once
// The HarfBuzz font of a cairo scaled font's face, made once from a copy of the face's font file and
// kept for the program's life, so that shaping reads nothing through FreeType and any thread may shape
// with it. Its scale is the font's em: positions come in font units.
struct _cairo_scaled_font;
struct hb_font_t;

namespace platform
{

// Null for a face that is no TrueType or OpenType font (nor FreeType's).
hb_font_t* ShapingFont(_cairo_scaled_font* scaled);

} // namespace platform
