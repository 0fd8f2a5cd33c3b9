/*
 * Builds a table of symbol outlines on the first request and hands out references into it by
 * character code. Curved parts are sampled into short segments by Arc and Circle, straight parts
 * are written out as points. Each inner list is drawn without lifting the pen, so separate lines
 * need separate strokes.
 */
#include "view/render/GDTGlyphs.h"

#include <cmath>
#include <map>
#include <numbers>

namespace render
{

namespace
{

// Gives 25 points, both ends included, with angles running counterclockwise from the positive x
// axis. From 0 to 180 degrees the points lie 7.5 degrees apart, and i = 12 falls on 90, the top.
GlyphStroke Arc(double cx, double cy, double r, double fromDegrees, double toDegrees)
{
    GlyphStroke stroke;
    constexpr int kSegments = 24;
    for (int i = 0; i <= kSegments; ++i) {
        const double t = (fromDegrees + (toDegrees - fromDegrees) * i / kSegments) * std::numbers::pi / 180.0;
        stroke.emplace_back(cx + r * std::cos(t), cy + r * std::sin(t));
    }
    return stroke;
}

// Centred in the 5 by 7 cell, so the default radius spans the full width, x 0 to 5, and y 1 to 6.
// The sweep of 360 degrees ends where it began, which closes the outline.
GlyphStroke Circle(double r = 2.5)
{
    return Arc(2.5, 3.5, r, 0.0, 360.0);
}

std::map<int, std::vector<GlyphStroke>> MakeGlyphs()
{
    std::map<int, std::vector<GlyphStroke>> glyphs;
    glyphs[226] = {Circle(), {{0, 0}, {5, 7}}};                                         // diameter
    glyphs[227] = {{{0, 0.5}, {2, 6.5}}, {{3, 0.5}, {5, 6.5}}};                          // parallelism
    glyphs[228] = {{{0, 0.5}, {5, 0.5}}, {{2.5, 0.5}, {2.5, 6.5}}};                      // perpendicularity
    glyphs[229] = {{{5, 0.5}, {0, 0.5}, {4, 6}}};                                        // angularity
    glyphs[231] = {{{0, 3.5}, {5, 3.5}}};                                                // straightness
    // Runs from (5, 1.5) over (2.5, 4) to (0, 1.5); the next glyph adds the chord between those
    // ends.
    glyphs[232] = {Arc(2.5, 1.5, 2.5, 0.0, 180.0)};                                      // line profile
    glyphs[233] = {Arc(2.5, 1.5, 2.5, 0.0, 180.0), {{0, 1.5}, {5, 1.5}}};               // surface profile
    // The first point is repeated at the end because a polyline does not close itself.
    glyphs[234] = {{{0, 1.5}, {4, 1.5}, {5, 5.5}, {1, 5.5}, {0, 1.5}}};                  // flatness
    glyphs[235] = {{{1, 2}, {4, 2}}, {{0, 3.5}, {5, 3.5}}, {{1, 5}, {4, 5}}};            // symmetry
    glyphs[236] = {Circle(2.0), {{0, 0.5}, {1.5, 6.5}}, {{3.5, 0.5}, {5, 6.5}}};         // cylindricity
    glyphs[237] = {Circle()};                                                            // circularity
    // Each arrow takes three strokes: the shaft up to its tip, then two barbs that start at the
    // tip.
    glyphs[238] = {{{0, 0.5}, {3, 6.5}}, {{3, 6.5}, {1.6, 5.8}}, {{3, 6.5}, {3, 5}},     // total runout
                   {{2, 0.5}, {5, 6.5}}, {{5, 6.5}, {3.6, 5.8}}, {{5, 6.5}, {5, 5}}};
    glyphs[239] = {{{0.5, 0.5}, {4, 6.5}}, {{4, 6.5}, {2.5, 5.8}}, {{4, 6.5}, {4, 5}}}; // circular runout
    glyphs[241] = {Circle(1.8), {{0, 3.5}, {5, 3.5}}, {{2.5, 1}, {2.5, 6}}};             // position
    glyphs[243] = {Circle(), Circle(1.2)};                                               // concentricity
    glyphs[245] = {Circle(), {{3.5, 5}, {1.5, 5}, {1.5, 3.5}, {3.5, 3.5}, {3.5, 2}, {1.5, 2}}}; // regardless
    glyphs[246] = {Circle(), {{1, 2}, {1, 5}, {2.5, 3.5}, {4, 5}, {4, 2}}};             // maximum material
    glyphs[249] = {Circle(), {{1.5, 5}, {1.5, 2}, {3.5, 2}}};                            // least material
    glyphs[163] = {{{2.5, 0.5}, {5, 3.5}, {2.5, 6.5}, {0, 3.5}, {2.5, 0.5}}};            // own check
    glyphs[165] = {Circle(1.5)};                                                         // hole
    glyphs[161] = {Circle(0.5), {{0, 0.5}, {5, 0.5}}};                                   // points to objects
    glyphs[230] = {{{0, 0.5}, {5, 0.5}}, {{0, 6.5}, {5, 6.5}}, {{2.5, 0.5}, {2.5, 6.5}}}; // thickness
    glyphs[176] = {Arc(2.5, 5.5, 1.0, 0.0, 360.0)};                                      // degree
    glyphs[177] = {{{0, 4}, {5, 4}}, {{2.5, 1.5}, {2.5, 6.5}}, {{0, 0.5}, {5, 0.5}}};    // plus-minus
    return glyphs;
}

} // namespace

const std::vector<GlyphStroke>& GDTGlyph(int code)
{
    // Both statics live until the program ends, so callers may keep the returned reference.
    // Looking up with find leaves the shared map unchanged for an unknown code.
    static const std::map<int, std::vector<GlyphStroke>> glyphs = MakeGlyphs();
    static const std::vector<GlyphStroke> none;
    const auto found = glyphs.find(code);
    return found == glyphs.end() ? none : found->second;
}

} // namespace render
