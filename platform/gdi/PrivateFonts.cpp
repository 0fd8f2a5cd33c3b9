/*
 * Loads font files into a process-wide registry keyed by family name and answers questions about
 * their glyphs. AddPrivateFont opens a file with FreeType and stores that face beside a cairo face
 * built on it; the other functions look the family up. Outlines are read in font units, scaled to
 * the em and flattened to points by the collector's callbacks. One mutex guards the registry and
 * its FreeType faces, and entries are not removed, so a cairo face stays valid after the lock is
 * released.
 */
#include "platform/gdi/PrivateFonts.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <map>
#include <mutex>
#include <string>

namespace platform
{

namespace
{

// The cairo face uses the FreeType face without owning it, so the two are kept together and the
// FreeType one must outlive the other.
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

    // Call with the mutex held. Initialisation is tried once; after a failure this keeps returning
    // null and no font can be added.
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

// Collects the contours of an outline, curves cut into straight pieces.
struct OutlineCollector
{
    GlyphOutline& outline;
    double scale;
    // The current point in unscaled font units, because the curve callbacks receive their control
    // points in those units.
    double x = 0, y = 0;

    // Needs an open contour: FreeType calls MoveTo at the start of each one, which adds the empty
    // list that back() refers to.
    void Point(double px, double py)
    {
        outline.contours.back().emplace_back(px * scale, py * scale);
        x = px;
        y = py;
    }
    static int MoveTo(const FT_Vector* to, void* user)
    {
        auto& self = *static_cast<OutlineCollector*>(user);
        self.outline.contours.emplace_back();
        self.Point(double(to->x), double(to->y));
        return 0;
    }
    static int LineTo(const FT_Vector* to, void* user)
    {
        static_cast<OutlineCollector*>(user)->Point(double(to->x), double(to->y));
        return 0;
    }
    // Evaluates the quadratic curve at t = 1/6 to 1; the start is left out because it is already
    // in the contour. From (0,0) with control (60,120) to (120,0), the third piece ends at
    // (60,60). Returning 0 tells FreeType to go on.
    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
    {
        auto& self = *static_cast<OutlineCollector*>(user);
        // Copied first, since Point moves the current point while the curve still needs its start.
        const double x0 = self.x, y0 = self.y;
        constexpr int kPieces = 6;
        for (int i = 1; i <= kPieces; ++i) {
            const double t = double(i) / kPieces, u = 1 - t;
            self.Point(u * u * x0 + 2 * u * t * double(control->x) + t * t * double(to->x),
                       u * u * y0 + 2 * u * t * double(control->y) + t * t * double(to->y));
        }
        return 0;
    }
    // The same scheme for a cubic curve in eight pieces. With heights 0, 80, 80, 0 the fourth
    // piece, at t = 1/2, ends at 60.
    static int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
    {
        auto& self = *static_cast<OutlineCollector*>(user);
        const double x0 = self.x, y0 = self.y;
        constexpr int kPieces = 8;
        for (int i = 1; i <= kPieces; ++i) {
            const double t = double(i) / kPieces, u = 1 - t;
            self.Point(u * u * u * x0 + 3 * u * u * t * double(c1->x) + 3 * u * t * t * double(c2->x) + t * t * t * double(to->x),
                       u * u * u * y0 + 3 * u * u * t * double(c1->y) + 3 * u * t * t * double(c2->y) + t * t * t * double(to->y));
        }
        return 0;
    }
};

} // namespace

bool AddPrivateFont(const CString& path)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    FT_Library library = registry.Library();
    FT_Face face = nullptr;
    if (!library || path.IsEmpty() || FT_New_Face(library, path.GetString(), 0, &face) != 0)
        return false;
    // A font without a family name could not be looked up, and a bitmap-only font has no outlines.
    if (!face->family_name || !*face->family_name || !FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return false;
    }
    const std::string family = face->family_name;
    // A family already present counts as success; the newly opened face is closed and the stored
    // one is untouched.
    if (registry.families.count(family)) {
        FT_Done_Face(face);
        return true;
    }
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_status(cairoFace) != CAIRO_STATUS_SUCCESS) {
        // The cairo face goes first because it refers to the FreeType face.
        cairo_font_face_destroy(cairoFace);
        FT_Done_Face(face);
        return false;
    }
    registry.families[family] = Face{face, cairoFace};
    return true;
}

// Takes no lock itself: PrivateFontFace locks the same non-recursive mutex, so locking here as
// well would deadlock.
bool HasPrivateFont(const CString& family)
{
    return PrivateFontFace(family.GetString()) != nullptr;
}

// Keeps the order of the codes and any duplicates among them.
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

bool GetGlyphOutline(const CString& family, unsigned code, GlyphOutline& outline)
{
    // Cleared before any check, so a failed call leaves no outline from an earlier one.
    outline = GlyphOutline();
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.families.find(family.GetString());
    if (found == registry.families.end())
        return false;
    FT_Face face = found->second.ft;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    // Glyph 0 is the font's missing-character glyph, and a zero em size would make the scale below
    // a division by zero. Unscaled loading keeps the coordinates in font units.
    if (index == 0 || face->units_per_EM == 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;
    // With 2048 units to the em, an advance of 1024 becomes 0.5.
    const double scale = 1.0 / face->units_per_EM;
    OutlineCollector collector{outline, scale};
    // Zeroed so that shift and delta leave the coordinates unchanged.
    FT_Outline_Funcs funcs = {};
    funcs.move_to = &OutlineCollector::MoveTo;
    funcs.line_to = &OutlineCollector::LineTo;
    funcs.conic_to = &OutlineCollector::ConicTo;
    funcs.cubic_to = &OutlineCollector::CubicTo;
    if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &collector) != 0) {
        // Decomposition may stop midway, so the contours gathered so far are dropped.
        outline = GlyphOutline();
        return false;
    }
    // Read under the lock, as the glyph slot is reused by the next load on this face. A blank
    // glyph such as a space gives no contours but still has its advance.
    outline.advance = double(face->glyph->metrics.horiAdvance) * scale;
    return true;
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
