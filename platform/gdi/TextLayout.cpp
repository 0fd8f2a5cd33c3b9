#include "platform/gdi/TextLayout.h"

#include "platform/archive/TextEncoding.h"
#include "platform/gdi/FontFallback.h"
#include "platform/gdi/ShapingFonts.h"

#include <cairo.h>
#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace platform
{

namespace
{

// A stretch of the text, in logical order, of one embedding level, face and script.
struct Run {
    size_t start = 0, end = 0;
    FriBidiLevel level = 0;
    cairo_font_face_t* face = nullptr; // null for the context's own
    hb_script_t script = HB_SCRIPT_COMMON;

    bool RightToLeft() const { return FRIBIDI_LEVEL_IS_RTL(level); }
};

// A glyph of a run: the first character of its cluster and its placement in user space.
struct ShapedGlyph {
    unsigned long index = 0;
    size_t character = 0; // in the line
    double dx = 0, dy = 0, advanceX = 0, advanceY = 0;
};

// A run's glyphs placed from its left end, and the text they stand for, both in visual order.
struct GlyphRun {
    cairo_font_face_t* face = nullptr;
    std::string text;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    double dx = 0, dy = 0; // the advance
};

// The embedding level of each character of a line read left to right (rules P2 to L1).
std::vector<FriBidiLevel> Levels(const std::vector<uint32_t>& codes)
{
    const auto length = FriBidiStrIndex(codes.size());
    std::vector<FriBidiCharType> types(codes.size());
    std::vector<FriBidiBracketType> brackets(codes.size());
    std::vector<FriBidiLevel> levels(codes.size(), 0);
    fribidi_get_bidi_types(codes.data(), length, types.data());
    fribidi_get_bracket_types(codes.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_LTR;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) ||
        !fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, direction, levels.data(), nullptr,
                              nullptr))
        levels.assign(codes.size(), 0);
    return levels;
}

// The script of each character; characters common to scripts (blanks, digits, marks) take the one
// before them, or after them at the start.
std::vector<hb_script_t> Scripts(const std::vector<uint32_t>& codes)
{
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(codes.size(), HB_SCRIPT_COMMON);
    hb_script_t last = HB_SCRIPT_COMMON;
    size_t firstOwn = codes.size();
    for (size_t k = 0; k < codes.size(); ++k) {
        const hb_script_t script = hb_unicode_script(unicode, codes[k]);
        if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN) {
            last = script;
            firstOwn = std::min(firstOwn, k);
        }
        scripts[k] = last;
    }
    for (size_t k = 0; k < firstOwn && firstOwn < codes.size(); ++k)
        scripts[k] = scripts[firstOwn];
    return scripts;
}

std::vector<Run> Itemize(cairo_t* cr, const std::vector<uint32_t>& codes)
{
    const std::vector<FriBidiLevel> levels = Levels(codes);
    const std::vector<hb_script_t> scripts = Scripts(codes);
    const std::vector<cairo_font_face_t*> faces = FallbackFaces(cr, codes);
    std::vector<Run> runs;
    for (size_t k = 0; k < codes.size(); ++k) {
        if (runs.empty() || runs.back().level != levels[k] || runs.back().face != faces[k] ||
            runs.back().script != scripts[k])
            runs.push_back(Run{k, k, levels[k], faces[k], scripts[k]});
        runs.back().end = k + 1;
    }
    return runs;
}

// The runs' visual order (rule L2): from the highest level down to 1, every sequence of runs at that
// level or above turned round.
std::vector<size_t> VisualOrder(const std::vector<Run>& runs)
{
    std::vector<size_t> order(runs.size());
    std::iota(order.begin(), order.end(), size_t(0));
    FriBidiLevel highest = 0;
    for (const Run& run : runs)
        highest = std::max(highest, run.level);
    for (FriBidiLevel level = highest; level > 0; --level)
        for (size_t i = 0; i < order.size();) {
            size_t j = i;
            while (j < order.size() && runs[order[j]].level >= level)
                ++j;
            std::reverse(order.begin() + long(i), order.begin() + long(j));
            i = j == i ? i + 1 : j;
        }
    return order;
}

// HarfBuzz's glyphs of the run in visual order, from font units by the font matrix; the codes around
// the run are its context (letters join across a change of face).
std::vector<ShapedGlyph> ShapeWithHarfBuzz(hb_font_t* font, const cairo_matrix_t& matrix,
                                           const std::vector<uint32_t>& codes, const Run& run)
{
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_codepoints(buffer, codes.data(), int(codes.size()), unsigned(run.start), int(run.end - run.start));
    hb_buffer_set_direction(buffer, run.RightToLeft() ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, run.script);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const double unit = 1.0 / hb_face_get_upem(hb_font_get_face(font));
    // Font units upwards become user space through the matrix, which takes ems downwards.
    const auto user = [&](hb_position_t x, hb_position_t y, double& ux, double& uy) {
        ux = x * unit, uy = -y * unit;
        cairo_matrix_transform_distance(&matrix, &ux, &uy);
    };
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph& glyph = glyphs[i];
        glyph.index = infos[i].codepoint;
        glyph.character = infos[i].cluster;
        user(positions[i].x_offset, positions[i].y_offset, glyph.dx, glyph.dy);
        user(positions[i].x_advance, positions[i].y_advance, glyph.advanceX, glyph.advanceY);
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

// A face HarfBuzz cannot read draws each character's own glyph, at its advance.
std::vector<ShapedGlyph> ShapeWithCairo(cairo_scaled_font_t* scaled, const std::vector<uint32_t>& codes, const Run& run)
{
    std::vector<ShapedGlyph> glyphs;
    for (size_t k = run.start; k < run.end; ++k) {
        std::string character;
        AppendUtf8(character, codes[k]);
        cairo_glyph_t* found = nullptr;
        int count = 0;
        if (cairo_scaled_font_text_to_glyphs(scaled, 0, 0, character.data(), int(character.size()), &found, &count,
                                             nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
            continue;
        for (int n = 0; n < count; ++n) {
            cairo_text_extents_t extents;
            cairo_scaled_font_glyph_extents(scaled, &found[n], 1, &extents);
            glyphs.push_back(ShapedGlyph{found[n].index, k, 0, 0, extents.x_advance, extents.y_advance});
        }
        cairo_glyph_free(found);
    }
    if (run.RightToLeft())
        std::reverse(glyphs.begin(), glyphs.end());
    return glyphs;
}

// The glyphs placed one after the other, each cluster (the glyphs of one first character, standing for
// the characters up to the next cluster's first) with its text, right to left in a right-to-left run:
// PDF readers put a line they read in visual order back into logical order, characters and all.
GlyphRun Placed(const std::vector<ShapedGlyph>& glyphs, const std::vector<uint32_t>& codes, const Run& run)
{
    std::vector<size_t> firsts;
    for (const ShapedGlyph& glyph : glyphs)
        firsts.push_back(glyph.character);
    std::sort(firsts.begin(), firsts.end());
    firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
    GlyphRun placed;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const ShapedGlyph& glyph = glyphs[i];
        placed.glyphs.push_back(cairo_glyph_t{glyph.index, placed.dx + glyph.dx, placed.dy + glyph.dy});
        placed.dx += glyph.advanceX;
        placed.dy += glyph.advanceY;
        if (i > 0 && glyph.character == glyphs[i - 1].character) {
            ++placed.clusters.back().num_glyphs;
            continue;
        }
        const auto first = std::lower_bound(firsts.begin(), firsts.end(), glyph.character);
        const size_t from = first == firsts.begin() ? run.start : *first;
        const size_t to = first + 1 == firsts.end() ? run.end : *(first + 1);
        const size_t before = placed.text.size();
        for (size_t k = from; k < to; ++k)
            AppendUtf8(placed.text, codes[run.RightToLeft() ? from + to - 1 - k : k]);
        placed.clusters.push_back(cairo_text_cluster_t{int(placed.text.size() - before), 1});
    }
    return placed;
}

GlyphRun Shape(cairo_t* cr, const std::vector<uint32_t>& codes, const Run& run)
{
    cairo_save(cr);
    if (run.face)
        cairo_set_font_face(cr, run.face);
    cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
    cairo_matrix_t matrix;
    cairo_get_font_matrix(cr, &matrix);
    hb_font_t* font = ShapingFont(scaled);
    GlyphRun shaped =
        Placed(font ? ShapeWithHarfBuzz(font, matrix, codes, run) : ShapeWithCairo(scaled, codes, run), codes, run);
    cairo_restore(cr);
    shaped.face = run.face;
    return shaped;
}

// The line's runs shaped, left to right.
std::vector<GlyphRun> Layout(cairo_t* cr, const std::string& text)
{
    const std::vector<uint32_t> codes = CodePoints(text);
    const std::vector<Run> runs = Itemize(cr, codes);
    std::vector<GlyphRun> shaped;
    for (size_t index : VisualOrder(runs))
        shaped.push_back(Shape(cr, codes, runs[index]));
    return shaped;
}

} // namespace

double TextAdvance(cairo_t* cr, const std::string& text)
{
    double advance = 0;
    for (const GlyphRun& run : Layout(cr, text))
        advance += run.dx;
    return advance;
}

void ShowText(cairo_t* cr, const std::string& text)
{
    double x = 0, y = 0;
    cairo_get_current_point(cr, &x, &y);
    for (GlyphRun& run : Layout(cr, text)) {
        if (!run.glyphs.empty()) {
            for (cairo_glyph_t& glyph : run.glyphs)
                glyph.x += x, glyph.y += y;
            cairo_save(cr);
            if (run.face)
                cairo_set_font_face(cr, run.face);
            cairo_show_text_glyphs(cr, run.text.data(), int(run.text.size()), run.glyphs.data(), int(run.glyphs.size()),
                                   run.clusters.data(), int(run.clusters.size()), cairo_text_cluster_flags_t(0));
            cairo_restore(cr);
        }
        x += run.dx, y += run.dy;
    }
    cairo_move_to(cr, x, y);
}

} // namespace platform
