#include "platform/gdi/PrivateFonts.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>
#include <string>

namespace platform
{

namespace
{

struct Face
{
    FT_Face ft = nullptr;
    cairo_font_face_t* cairo = nullptr;
};

// The faces live as long as the program: the device contexts and cairo's caches hold on to them.
struct Registry
{
    std::mutex mutex;
    FT_Library library = nullptr;
    bool initialised = false;
    std::map<std::string, Face> families;

    FT_Library Library()
    {
        if (!initialised) {
            initialised = true;
            if (FT_Init_FreeType(&library) != 0)
                library = nullptr;
        }
        return library;
    }
};

Registry& TheRegistry()
{
    static Registry* registry = new Registry;
    return *registry;
}

} // namespace

bool AddPrivateFont(const CString& path)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    FT_Library library = registry.Library();
    FT_Face face = nullptr;
    if (!library || path.IsEmpty() || FT_New_Face(library, path.GetString(), 0, &face) != 0)
        return false;
    if (!face->family_name || !*face->family_name || !FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return false;
    }
    const std::string family = face->family_name;
    if (registry.families.count(family)) {
        FT_Done_Face(face);
        return true;
    }
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_status(cairoFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cairoFace);
        FT_Done_Face(face);
        return false;
    }
    registry.families[family] = Face{face, cairoFace};
    return true;
}

bool HasPrivateFont(const CString& family)
{
    return PrivateFontFace(family.GetString()) != nullptr;
}

std::vector<unsigned> MissingGlyphs(const CString& family, const std::vector<unsigned>& codes)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.families.find(family.GetString());
    std::vector<unsigned> missing;
    for (unsigned code : codes)
        if (found == registry.families.end() || FT_Get_Char_Index(found->second.ft, code) == 0)
            missing.push_back(code);
    return missing;
}

cairo_font_face_t* PrivateFontFace(const char* family)
{
    if (!family || !*family)
        return nullptr;
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.families.find(family);
    return found == registry.families.end() ? nullptr : found->second.cairo;
}

} // namespace platform
