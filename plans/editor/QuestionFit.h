#pragma once
// Fits a decision window to its question in the caller's font. The question's static control
// grows to the text (measured without word wrap); when it then reaches into the controls below it
// or past the window, the window grows around it and those controls move under it, centred, in
// their order and spacing. The controls below are given top down; the first two set the spacing.
#include "platform/core/CString.h"

#include <vector>

class CFont;
class CWnd;

namespace questionfit {

// How far above the first control the text's bottom must stay for the window to keep its size.
enum class Clearance {
    Gap,        // the spacing of the controls below
    RoomUnder,  // the room under the first control, the frame excluded
};

struct Below {
    std::vector<CWnd*> controls; // top down, at least two
    Clearance clearance = Clearance::Gap;
};
void FitToText(CWnd& dialog, CWnd& question, CFont& font, const CString& text, const Below& below);

} // namespace questionfit
