#pragma once
// A grid's print properties: the print header and footer (small blocks of texts printed on every
// page; "$P" prints as the page number and "$N" as the page count; the tokens "$WORKFRAME" and
// "$UNITS" may be used and print empty, nothing gives them a value), margins, the print frame,
// colour or black-and-white printing, horizontal centring and the grid-line switches.
#include "platform/grid/CGXGridCore.h"

#include <map>
#include <utility>

class CGridProperties
{
public:
    // Rows and columns count from 1.
    class PrintBlock
    {
    public:
        void Empty() { m_cells.clear(); }
        void SetText(int row, int col, const CString& text) { m_cells[{row, col}] = text; }
        CString GetText(int row, int col) const;
        int GetRowCount() const { return m_cells.empty() ? 0 : m_cells.rbegin()->first.first; }
        int GetColCount() const;

    private:
        std::map<std::pair<int, int>, CString> m_cells;
    };

    explicit CGridProperties(CGXGridCore& grid) : m_grid(grid) {}

    PrintBlock& GetHeader() { return m_header; }
    PrintBlock& GetFooter() { return m_footer; }
    const PrintBlock& GetHeader() const { return m_header; }
    const PrintBlock& GetFooter() const { return m_footer; }
    // In points (1/72 inch).
    void SetMargins(int top, int left, int bottom, int right) { m_top = top, m_left = left, m_bottom = bottom, m_right = right; }
    void GetMargins(int& top, int& left, int& bottom, int& right) const
    {
        top = m_top, left = m_left, bottom = m_bottom, right = m_right;
    }
    // Horizontal and vertical grid lines, shown and printed.
    void SetDisplayHorzLines(bool on) { m_grid.m_displayHorzLines = m_grid.m_printHorzLines = on; }
    void SetDisplayVertLines(bool on) { m_grid.m_displayVertLines = m_grid.m_printVertLines = on; }

    // The header or footer text with "$P" and "$N" replaced.
    static CString ExpandPageTokens(const CString& text, UINT page, UINT pages);
    // The same, with the properties' own tokens replaced by their values (none: empty).
    CString SubstTokenText(const CString& text, UINT page, UINT pages) const;
    static constexpr const char* kWorkFrameToken = "$WORKFRAME";
    static constexpr const char* kUnitsToken = "$UNITS";

    // The standard footer: time, working frame and "$P/$N" on its first line, the product's name with
    // the text and the job's length unit on its second; no header; margins 54, 36, 54, 36, colour,
    // centred, no grid lines, a print frame.
    void SetupFooter(const CString& text);

    bool m_printFrame = false;
    bool m_blackWhite = false;
    bool m_centerHorizontal = false;
    // The row and column headers print as raised buttons.
    bool m_display3dButtons = false;

private:
    CGXGridCore& m_grid;
    PrintBlock m_header;
    PrintBlock m_footer;
    int m_top = 72;
    int m_left = 72;
    int m_bottom = 72;
    int m_right = 72;
};
