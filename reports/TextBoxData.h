#pragma once
// What an owner hands to one text box of a read-out window: its lines, alignment, alarm and the
// two small tags in its upper-left and lower-left corners. Lists of it own their boxes.
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class TextBoxData : public CObject
{
    DECLARE_DYNCREATE(TextBoxData)
public:
    TextBoxData() = default;
    TextBoxData(const TextBoxData& other) : CObject() { *this = other; }
    TextBoxData& operator=(const TextBoxData& other);

    // Flags are read as their low byte.
    int rightAligned = 0;
    int highlighted = 0; // the alarm colour: the value is out of tolerance
    int upperTagHighlighted = 0;
    int hasUpperTag = 0;
    CString upperTag;
    int lowerTagHighlighted = 0;
    int hasLowerTag = 0;
    CString lowerTag;
    CStringArray lines;
};
