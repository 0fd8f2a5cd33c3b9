#pragma once
// A grid's print properties: the print header and footer (small blocks of texts printed on every
// page, which may hold tokens such as "$P" for the page number and "$N" for the page count), margins,
// the print frame, colour or black-and-white printing, horizontal centring and the grid-line switches.
#include "platform/archive/CArchive.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <map>
#include <utility>
#include <vector>

class CGXGridCore;

class CGXProperties : public CObject
{
    DECLARE_SERIAL(CGXProperties)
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
        // The count of texts that are not empty, then each as its row, column and text.
        void Serialize(CArchive& ar);

    private:
        std::map<std::pair<int, int>, CString> m_cells;
    };

    // The grid's own six tokens: "$F" (0), "$A" (1, the application's name), "$P" (2, the page),
    // "$N" (3, the page count), "$D" (4) and "$R" (5, the sheet's name), to which printing gives
    // their values.
    CGXProperties();

    // The grid whose line switches SetDisplayHorzLines and SetDisplayVertLines turn; none at first.
    void SetGrid(CGXGridCore* grid) { m_grid = grid; }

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
    // How far the header's top lies below the page's top edge and the footer's bottom above its
    // bottom edge, in points.
    void SetDistances(int header, int footer) { m_headerDistance = header, m_footerDistance = footer; }
    void GetDistances(int& header, int& footer) const { header = m_headerDistance, footer = m_footerDistance; }
    // Horizontal and vertical grid lines, shown and printed.
    void SetDisplayHorzLines(bool on);
    void SetDisplayVertLines(bool on);

    // The grid's colours by the kit's numbers; a colour not set is the display's own.
    static constexpr int kGridLinesColor = 0, kFixedLinesColor = 1, kTrackingLineColor = 2, kDraggingLineColor = 3,
                         kBackgroundColor = 4; // beyond the cells, at the grid's bottom and right
    void SetColor(int index, COLORREF color) { m_colors[index] = color; }
    // False, with the colour untouched, when it was not set.
    bool GetColor(int index, COLORREF& color) const;

    // A token a header or footer text may hold, numbered after those added before it. A token
    // without a value prints empty.
    int AddToken(const CString& name);
    void SetTokenValue(int token, const CString& value);
    CString GetTokenValue(int token) const;
    // The text with every token replaced by its value, in one pass (a value is never read again).
    virtual CString SubstTokenText(const CString& text) const;
    static constexpr int kAppNameToken = 1, kPageToken = 2, kPageCountToken = 3, kSheetNameToken = 5;
    // The number the first page shows; -1: each page shows its own number.
    int m_firstPageNumber = -1;

    bool m_printFrame = false;
    bool m_blackWhite = false;
    bool m_centerHorizontal = false;
    // The row and column headers print as raised buttons.
    bool m_display3dButtons = false;

    // The margins, the print frame, black and white, centring, then the header and the footer.
    void Serialize(CArchive& ar) override;

private:
    CGXGridCore* m_grid = nullptr;
    PrintBlock m_header;
    PrintBlock m_footer;
    int m_top = 72;
    int m_left = 72;
    int m_bottom = 72;
    int m_right = 72;
    int m_headerDistance = 36;
    int m_footerDistance = 36;
    std::vector<std::pair<CString, CString>> m_tokens; // name and value
    std::map<int, COLORREF> m_colors;
};
