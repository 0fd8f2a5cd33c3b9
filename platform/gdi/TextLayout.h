#pragma once
// A line of text in a cairo context's current font, laid out as browsers and word processors lay it:
// its characters put in visual order by the Unicode bidirectional algorithm (FriBidi, the line read
// left to right), each stretch of one direction, script and face shaped by HarfBuzz (Arabic letters
// joined, marks placed), each character the font lacks drawn from a fallback face (FontFallback.h).
// The PDF text layer keeps the characters in their logical order.
#include <string>

struct _cairo;

namespace platform
{

// How far the text moves the current point: the advance of what ShowText draws.
double TextAdvance(_cairo* cr, const std::string& text);

// Draws the text from the current point, which it leaves after the text.
void ShowText(_cairo* cr, const std::string& text);

} // namespace platform
