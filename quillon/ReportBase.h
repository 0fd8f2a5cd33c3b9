#pragma once
// What every report writer of the library offers: text, and the blank lines and line lists made of it.
#include "platform/core/CString.h"

class CStringArray;

class ReportBase
{
public:
    virtual ~ReportBase() = default;

    // Types the text at the end of the report; each "\n" ends a paragraph. False when it failed.
    virtual bool AddText(const CString& text) = 0;
    // One paragraph per line.
    bool AddText(const CStringArray& lines);
    bool AddBlankLine();
};
