#pragma once
// Measures a report table with the fonts of a device context and draws it in a box with rounded
// corners: centred title lines, cells with their alignment and colours, separator lines. Draw
// uses the measurements of the last ComputeRect, made with the same table and device context.
#include "olmarek/Vector2D.h"
#include "platform/core/Arrays.h"
#include "platform/core/CArray.h"

class CDC;
class GReportTable;
class ReportLayoutItem;
class RenderContext2D;

class CalloutTableGenerator : public CObject
{
public:
    CalloutTableGenerator() = default;
    // Copies the settings, not the measurements.
    CalloutTableGenerator(const CalloutTableGenerator& other) : CObject() { CopyFrom(other); }
    CalloutTableGenerator& operator=(const CalloutTableGenerator&) = delete;
    ~CalloutTableGenerator() override = default;

    virtual void CopyFrom(const CalloutTableGenerator& other);
    // The box of the table. In MM_TEXT the position is a normalised callout position and the box
    // is kept inside the context's area; otherwise it is a point in logical units.
    virtual void ComputeRect(CRect& rect, CDC* dc, const GReportTable& table, const Vector2D& position,
                             const RenderContext2D& context);
    // Draws a layout item's table on designer pages (0.01 inch, y up): the item's extent is split
    // into frames clear of the margins and the header and footer bands, the frames go to the item,
    // and the rows run on across them with the title in the first only.
    virtual void DrawInFrames(CDC* dc, const GReportTable& table, ReportLayoutItem& item, const CRect& printable,
                              int pageHeight, int upperLimit, int lowerLimit);
    // Draws the box and the table in it; a selected box is light grey.
    virtual void Draw(CDC* dc, const GReportTable& table, const CRect& box, const RenderContext2D& context,
                      bool selected);
    // Appends the frames of the rectangle: the part that fits above the bottom band of its page,
    // then the rest from below the next page's top band. The printable rectangle's top and bottom
    // are the top and bottom margins; the larger of each and its limit counts.
    virtual void SplitIntoFrames(const CRect& rect, const CRect& printable, int pageHeight, int upperLimit,
                                 int lowerLimit, CArray<CRect>& frames);

    // The title cut at line feeds, or at minus signs when it has none; empty pieces skipped.
    static CStringArray SplitTitle(const CString& title);

    BOOL m_rowLines = 0;
    // Heights of the title lines, then of the rows; widths of the columns. Sizes are computed wide
    // and kept as 16-bit values, saturating at 65535.
    CWordArray m_rowHeights;
    CWordArray m_columnWidths;
    int m_titleWidth = 0;
    int m_titleLineCount = 0;
    int m_rowGap = 2;
    int m_columnGap = 6;
    int m_marginX = 3;
    int m_marginY = 3;

private:
    // Where rows go: the box or frame, the left of the text, the scale, and whether the box is
    // selected (cells then keep the context's background).
    struct RowBand {
        CRect box;
        int x0;
        double scale;
        bool selected;
    };
    void DrawTitle(CDC* dc, const GReportTable& table, const RowBand& band, int& y) const;
    void DrawRow(CDC* dc, const GReportTable& table, int r, const RowBand& band, int& y) const;
    void DrawSeparator(CDC* dc, const RowBand& band, int& y) const;
    int RowHeight(int row) const { return m_rowHeights[m_titleLineCount + row]; }
    // The width of the columns a cell of this span covers from column c (columns past the last
    // ignored).
    long long CoveredWidth(int c, int span) const;
};
