#pragma once
// What an owner hands to one text box of a read-out window: its lines, alignment, highlight and
// the two small tags in its upper-left and lower-left corners.
#include "platform/core/Arrays.h"
#include "platform/core/CString.h"

struct TextBoxData {
    bool rightAligned = true;
    bool highlighted = false;
    bool upperTagHighlighted = false;
    bool hasUpperTag = false;
    CString upperTag;
    bool lowerTagHighlighted = false;
    bool hasLowerTag = false;
    CString lowerTag;
    CStringArray lines;
};
