/*
 * Splits UTF-8 text into code points and finds a substitute face for those the current cairo font
 * cannot draw. FallbackFaces first asks the locked FreeType face which codes it lacks and takes
 * its style, then unlocks it and looks up the missing ones in a process-wide cache. The cache
 * tries an exact earlier answer, then faces already found for that style, and finally a fontconfig
 * search. One mutex guards its maps, and the faces it hands out stay its own: a caller that keeps
 * one beyond the cache's reference takes a reference and does not destroy the borrowed one.
 */
#include "platform/gdi/FontFallback.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace platform
{

namespace
{

constexpr uint32_t kReplacement = 0xFFFD;

// The code point at text[i], moving i past it; a byte that starts no well-formed sequence is U+FFFD.
uint32_t NextCode(const std::string& text, size_t& i)
{
    const auto byte = [&](size_t k) { return (unsigned char)text[k]; };
    const unsigned lead = byte(i);
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
    // impossible lead.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        // Failures step over one byte, not the supposed length, so a valid character right after a
        // broken lead is still read. A text ending in E2 82 yields two U+FFFD.
        ++i;
        return kReplacement;
    }
    // The mask strips the length bits and each further byte adds six. For E2 82 AC the lead leaves
    // 2, then 0x82, then 0x20AC.
    unsigned code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // The smallest code that needs each length, indexed by length. It rejects overlong forms: C0
    // 80 decodes to 0, below the 0x80 that two bytes require. Surrogates and codes above 0x10FFFF
    // are refused too.
    static constexpr unsigned kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return code;
}

// The family, weight and slant that a fallback face is asked to be like.
struct Style
{
    std::string family;
    bool bold = false;
    bool italic = false;
};

// A toy face states the family, weight and slant that were asked for. For other face types just
// the FreeType family name is used, and bold and italic stay false. The family name belongs to the
// FreeType face, so the caller must still hold its lock.
Style StyleOf(cairo_t* cr, FT_Face ft)
{
    Style style;
    cairo_font_face_t* face = cairo_get_font_face(cr);
    if (cairo_font_face_get_type(face) == CAIRO_FONT_TYPE_TOY) {
        style.family = cairo_toy_font_face_get_family(face);
        style.bold = cairo_toy_font_face_get_weight(face) == CAIRO_FONT_WEIGHT_BOLD;
        style.italic = cairo_toy_font_face_get_slant(face) != CAIRO_FONT_SLANT_NORMAL;
    } else if (ft && ft->family_name) {
        style.family = ft->family_name;
    }
    return style;
}

// The faces found for code points, by style; they live as long as the program, as cairo's caches
// hold on to them.
class Fallbacks
{
public:
    // Returns a borrowed face, or null when no font has the code. The lock is held through the
    // search, so Find and FaceOfFile rely on it and must not take it again.
    cairo_font_face_t* FaceFor(const Style& style, unsigned code)
    {
        std::lock_guard lock(m_mutex);
        const auto key = std::make_tuple(style.family, style.bold, style.italic, code);
        const auto found = m_byCode.find(key);
        if (found != m_byCode.end())
            return found->second;
        // A face found before for the style serves every code point it has, without a new search.
        std::vector<Found>& foundBefore = m_found[std::make_tuple(style.family, style.bold, style.italic)];
        cairo_font_face_t* face = nullptr;
        for (const Found& before : foundBefore)
            if (FcCharSetHasChar(before.chars, code)) {
                face = before.face;
                break;
            }
        if (!face) {
            FcCharSet* chars = nullptr;
            face = Find(style, code, chars);
            if (face)
                foundBefore.push_back(Found{chars, face});
        }
        // A null result is stored as well, so a character that no font has costs one search per
        // style, not one per drawing.
        m_byCode.emplace(key, face);
        return face;
    }

private:
    // The character set is a reference of the cache's own, kept so that later codes can be tested
    // without fontconfig.
    struct Found
    {
        FcCharSet* chars;
        cairo_font_face_t* face;
    };

    // The first face of the configuration's order for the style that has the code point, with a copy
    // of its character set; null when none has.
    cairo_font_face_t* Find(const Style& style, unsigned code, FcCharSet*& found)
    {
        FcPattern* pattern = FcPatternCreate();
        if (!style.family.empty())
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(style.family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcCharSet* wanted = FcCharSetCreate();
        FcCharSetAddChar(wanted, code);
        // The pattern holds its own reference to the set, so the local one can be dropped at once.
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
        FcCharSetDestroy(wanted);
        // Configuration rules and defaults must be applied before sorting, as FcFontSort expects a
        // completed pattern.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
        cairo_font_face_t* face = nullptr;
        // The character set in the pattern is a preference for sorting, not a filter, so each
        // candidate is checked for the code. A candidate whose face cannot be made is passed over
        // and the loop goes on.
        for (int i = 0; sorted && i < sorted->nfont && !face; ++i) {
            FcCharSet* chars = nullptr;
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &chars) != FcResultMatch ||
                !FcCharSetHasChar(chars, code) ||
                FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
                continue;
            FcPatternGetInteger(sorted->fonts[i], FC_INDEX, 0, &index);
            face = FaceOfFile(pattern, sorted->fonts[i], reinterpret_cast<const char*>(file), index);
            // The set read from the pattern belongs to the sorted list, which is destroyed below;
            // the copy outlives it.
            if (face)
                found = FcCharSetCopy(chars);
        }
        if (sorted)
            FcFontSetDestroy(sorted);
        FcPatternDestroy(pattern);
        return face;
    }

    // Faces are shared by file and index, so styles that lead to the same file get one face,
    // prepared with the pattern of the first search to reach it. Failures are not stored in this
    // map.
    cairo_font_face_t* FaceOfFile(FcPattern* pattern, FcPattern* font, const std::string& file, int index)
    {
        const auto key = std::make_pair(file, index);
        const auto found = m_byFile.find(key);
        if (found != m_byFile.end())
            return found->second;
        FcPattern* prepared = FcFontRenderPrepare(nullptr, pattern, font);
        if (!prepared)
            return nullptr;
        cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(prepared);
        FcPatternDestroy(prepared);
        if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(face);
            return nullptr;
        }
        m_byFile.emplace(key, face);
        return face;
    }

    std::mutex m_mutex;
    std::map<std::tuple<std::string, bool, bool, unsigned>, cairo_font_face_t*> m_byCode;
    std::map<std::pair<std::string, int>, cairo_font_face_t*> m_byFile;
    std::map<std::tuple<std::string, bool, bool>, std::vector<Found>> m_found;
};

Fallbacks& TheFallbacks()
{
    // Allocated with new and not deleted, so no destructor runs at exit while cairo may still use
    // the faces.
    static Fallbacks* fallbacks = new Fallbacks;
    return *fallbacks;
}

} // namespace

std::vector<uint32_t> CodePoints(const std::string& text)
{
    std::vector<uint32_t> codes;
    for (size_t i = 0; i < text.size();)
        codes.push_back(NextCode(text, i));
    return codes;
}

// The result runs parallel to the codes. If the font is in error or not a FreeType one, nothing
// counts as missing and every entry is null.
std::vector<cairo_font_face_t*> FallbackFaces(cairo_t* cr, const std::vector<uint32_t>& codes)
{
    // Which codes the context's own face lacks, asked while its face is locked.
    std::vector<bool> missing(codes.size(), false);
    cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
    FT_Face ft = nullptr;
    if (cairo_scaled_font_status(scaled) == CAIRO_STATUS_SUCCESS &&
        cairo_scaled_font_get_type(scaled) == CAIRO_FONT_TYPE_FT)
        ft = cairo_ft_scaled_font_lock_face(scaled);
    // Control characters below 0x20 are not looked up, so a tab or newline without a glyph starts
    // no font search. Glyph index 0 means the font lacks the character.
    if (ft)
        for (size_t k = 0; k < codes.size(); ++k)
            missing[k] = codes[k] >= 0x20 && FT_Get_Char_Index(ft, codes[k]) == 0;
    // This has to come before the unlock, since it may read the family name from the locked face.
    const Style style = StyleOf(cr, ft);
    if (ft)
        cairo_ft_scaled_font_unlock_face(scaled);

    std::vector<cairo_font_face_t*> faces(codes.size(), nullptr);
    for (size_t k = 0; k < codes.size(); ++k)
        if (missing[k])
            faces[k] = TheFallbacks().FaceFor(style, codes[k]);
    return faces;
}

} // namespace platform
