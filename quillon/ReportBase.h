#pragma once
// What every report writer of the library offers: text, and the blank lines and line lists made of it.
#include "platform/core/CString.h"

class CStringArray;
class ReportTable;

class ReportBase
{
public:
    virtual ~ReportBase() = default;

    // Types the text at the end of the report; each "\n" ends a paragraph. False when it failed.
    virtual bool AddText(const CString& text) = 0;
    // One paragraph per line.
    bool AddText(const CStringArray& lines);
    bool AddBlankLine();
    // Adds the table after the text; false when the writer takes no tables or it failed.
    virtual bool AddTable(const ReportTable& table);

    // Whether the first row of tables added from now on is a header row (1) or not (0).
    void SetTableHeaderFormatting(int on) { m_bTableHeader = on != 0; }
    bool GetTableHeaderFormatting() const { return m_bTableHeader; }

private:
    bool m_bTableHeader = true;
};
