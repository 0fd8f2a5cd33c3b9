#pragma once
// A notes editor: a multi-line edit that takes Return as a new line and scrolls both ways, filled
// from and read into lines of text.
#include "platform/ui/CEdit.h"

class CStringArray;

class MultiLineEdit : public CEdit {
public:
    // The editor's styles, then its text from the lines.
    void SetTextAndStyles(const CStringArray& lines);
    void SetStyles();
    void SetText(const CStringArray& lines);
    // The lines of the text, one entry each; an empty text has none.
    void GetText(CStringArray& lines) const;
};
