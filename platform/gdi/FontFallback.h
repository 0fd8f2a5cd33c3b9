#pragma once
// Text in a cairo context's current font, with each character that the font's face has no glyph for
// taken from the first face the machine's font configuration gives for it (fontconfig).
#include <string>
#include <vector>

struct _cairo;
struct _cairo_font_face;

namespace platform
{

// A stretch of text drawn with one face; face is null for the context's own.
struct FaceRun
{
    _cairo_font_face* face = nullptr;
    std::string text;
};

// The UTF-8 text cut into runs by the face that draws them; bytes that are no UTF-8 become U+FFFD.
std::vector<FaceRun> FaceRuns(_cairo* cr, const std::string& text);

// How far the text moves the current point.
double TextAdvance(_cairo* cr, const std::string& text);

// Draws the text from the current point, which it leaves after the text.
void ShowText(_cairo* cr, const std::string& text);

} // namespace platform
