#include "reports/TextBoxData.h"

IMPLEMENT_DYNCREATE(TextBoxData, CObject)

TextBoxData& TextBoxData::operator=(const TextBoxData& other)
{
    rightAligned = other.rightAligned;
    highlighted = other.highlighted;
    upperTagHighlighted = other.upperTagHighlighted;
    hasUpperTag = other.hasUpperTag;
    upperTag = other.upperTag;
    lowerTagHighlighted = other.lowerTagHighlighted;
    hasLowerTag = other.hasLowerTag;
    lowerTag = other.lowerTag;
    lines.Copy(other.lines);
    return *this;
}
