#pragma once
// Plain text lines and the text size of the short RTF texts that CAD notes carry: paragraph groups
// that begin with "{\ql". A scanner for that one shape of RTF, not a general reader; control words
// after a group's first blank (Unicode escapes among them) stay in the text.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CStringArray;

class RTFExtractor : public CObject
{
public:
    explicit RTFExtractor(const CString& rtf) : m_rtf(rtf) {}
    ~RTFExtractor() override = default;

    void SetText(const CString& rtf) { m_rtf = rtf; }

    // The number after the first "\fs", up to the next backslash, divided by 35; false when there is
    // no such number.
    bool GetTextSize(double& size) const;
    // The text of the "{\ql" groups split into lines at "\par"; without a "\par" inside (or with one
    // only at its start) the whole text is one line.
    bool GetLines(CStringArray& lines) const;
    // The text of the "\ql" groups as one string, trimmed.
    bool GetText(CString& text) const;

    // The same operations under the names the note importers use.
    bool ExtractLines(CStringArray& lines) const { return GetLines(lines); }
    bool ExtractText(CString& text) const { return GetText(text); }
    bool GetFontSize(double& size) const { return GetTextSize(size); }

private:
    // Each group's text from its first blank on, blank included, appended in order.
    CString CollectGroups(const char* open) const;

    CString m_rtf;
};
