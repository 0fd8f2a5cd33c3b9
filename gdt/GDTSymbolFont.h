#pragma once
// Characters of the GD&T symbol font (226 diameter, 241 position, 246 MMC ...): the font's code
// taken as a Unicode code point, as text.
#include "platform/core/CString.h"

inline CString GDTSymbolChar(int code)
{
    CString text;
    if (code < 0x80) {
        text.AppendChar(char(code));
    } else {
        text.AppendChar(char(0xC0 | (code >> 6)));
        text.AppendChar(char(0x80 | (code & 0x3F)));
    }
    return text;
}
