#pragma once
// One cell of a report table: a text, a number or an integer, with its column span, alignment,
// border lines, colours and the tolerance that marks a number as out of tolerance.
#include "document/settings/Tolerance.h"
#include "platform/core/CString.h"

class CStringArray;
class GReportTable;

class GReportTableCell : public CObject
{
    DECLARE_DYNAMIC(GReportTableCell)
public:
    enum ValueKind { Text = 0, Number = 1, Integer = 2 };

    explicit GReportTableCell(const GReportTable* owner) : m_owner(owner) {}

    void SetPosition(UINT row, UINT column) { m_row = row, m_column = column; }
    void GetPosition(UINT& row, UINT& column) const { row = m_row, column = m_column; }
    UINT GetRow() const { return m_row; }
    UINT GetColumn() const { return m_column; }
    void SetAlignment(int alignment) { m_alignment = alignment; }
    int GetAlignment() const { return m_alignment; }
    void SetColumnSpan(int span) { m_columnSpan = span; }
    int GetColumnSpan() const { return m_columnSpan; }
    void SetBorders(int borders) { m_borders = borders; }
    int GetBorders() const { return m_borders; }
    void SetBackgroundColor(COLORREF color) { m_backgroundColor = color, m_hasBackgroundColor = true; }
    bool GetBackgroundColor(COLORREF& color) const;
    void SetTextColor(COLORREF color) { m_textColor = color, m_hasTextColor = true; }
    bool GetTextColor(COLORREF& color) const;
    void SetText(const CString& text) { m_valueKind = Text, m_text = text; }
    void SetInt(int value) { m_valueKind = Integer, m_intValue = value; }
    void SetDouble(double value) { m_valueKind = Number, m_doubleValue = value; }
    // The number a number cell holds, unrounded; false for a text or an integer.
    bool GetDouble(double& value) const { return value = m_doubleValue, m_valueKind == Number; }
    void SetTolerance(const Tolerance& tolerance) { m_tolerance = tolerance; }
    void SetForceHighlight(bool force) { m_forceHighlight = force; }
    const Tolerance& GetTolerance() const { return m_tolerance; }
    // Every member but the owner.
    void CopyFrom(const GReportTableCell& other);

    // The cell's text, its span and whether it shows out of tolerance.
    CString FormatText(int& span, bool& outOfTolerance) const;
    // Appends the cell's HTML, entry by entry; the text is escaped.
    void AppendHtml(CStringArray& lines) const;

private:
    bool IsOutOfTolerance() const;

    const GReportTable* m_owner;
    UINT m_row = 0;
    UINT m_column = 0;
    int m_columnSpan = 1;
    int m_alignment = 2;
    int m_valueKind = Text;
    CString m_text;
    int m_intValue = 0;
    double m_doubleValue = 0.0;
    Tolerance m_tolerance;
    bool m_forceHighlight = false;
    int m_borders = 0;
    bool m_hasBackgroundColor = false;
    COLORREF m_backgroundColor = 0xFFFFFF;
    bool m_hasTextColor = false;
    COLORREF m_textColor = 0;
};
