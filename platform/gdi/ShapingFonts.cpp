/*
 * Builds one HarfBuzz font per font file face and reuses it for later scaled fonts of that face.
 * ShapingFont locks the FreeType face, FontOf identifies it by names, index, glyph count and file
 * length, and the first request copies the whole file into memory. The result is borrowed from the
 * cache.
 */
#include "platform/gdi/ShapingFonts.h"

#include <cairo-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include <ft2build.h>
#include FT_TRUETYPE_TABLES_H

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace platform
{

namespace
{

// A font file's face, known without reading the file again: cairo may close a face and open its file anew.
using FaceKey = std::tuple<std::string, std::string, long, long, unsigned long>;

class ShapingFonts
{
public:
    hb_font_t* FontOf(FT_Face ft)
    {
        // Tag 0 is the whole file.
        FT_ULong length = 0;
        // With a null buffer FreeType just reports the size.
        if (FT_Load_Sfnt_Table(ft, 0, 0, nullptr, &length) != 0 || length == 0)
            return nullptr;
        const FaceKey key{ft->family_name ? ft->family_name : "", ft->style_name ? ft->style_name : "", ft->face_index,
                          ft->num_glyphs, length};
        std::lock_guard lock(m_mutex);
        const auto found = m_fonts.find(key);
        if (found != m_fonts.end())
            return found->second;
        hb_font_t* font = nullptr;
        auto* file = static_cast<FT_Byte*>(std::malloc(length));
        if (file && FT_Load_Sfnt_Table(ft, 0, 0, file, &length) == 0) {
            // The blob takes over the buffer and frees it when its last reference goes.
            hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(file), unsigned(length),
                                             HB_MEMORY_MODE_READONLY, file, std::free);
            // The low 16 bits choose the face within the file; FreeType keeps a named instance in
            // the bits above.
            hb_face_t* face = hb_face_create(blob, unsigned(ft->face_index & 0xFFFF));
            // The face holds the blob and the font holds the face, so the local references can be
            // dropped.
            hb_blob_destroy(blob);
            font = hb_font_create(face);
            hb_face_destroy(face);
            hb_ot_font_set_funcs(font);
            // Immutable, so threads can share it without the mutex.
            hb_font_make_immutable(font);
        } else {
            std::free(file);
        }
        // Null is stored too, so a file that could not be read is not tried again.
        m_fonts.emplace(key, font);
        return font;
    }

private:
    std::mutex m_mutex;
    std::map<FaceKey, hb_font_t*> m_fonts;
};

ShapingFonts& TheShapingFonts()
{
    static ShapingFonts* fonts = new ShapingFonts;
    return *fonts;
}

} // namespace

hb_font_t* ShapingFont(cairo_scaled_font_t* scaled)
{
    if (cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS ||
        cairo_scaled_font_get_type(scaled) != CAIRO_FONT_TYPE_FT)
        return nullptr;
    FT_Face ft = cairo_ft_scaled_font_lock_face(scaled);
    if (!ft)
        return nullptr;
    hb_font_t* font = TheShapingFonts().FontOf(ft);
    // The font works on its own copy of the file, so it does not need the FreeType face after
    // this.
    cairo_ft_scaled_font_unlock_face(scaled);
    return font;
}

} // namespace platform
