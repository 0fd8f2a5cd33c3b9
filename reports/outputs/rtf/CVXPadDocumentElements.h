#pragma once
// The elements of an RTF document: a paragraph of text, a table, a picture and a page break.
#include "olmarek/CDibSection.h"
#include "reports/outputs/rtf/CVXPadDocument.h"

#include <map>
#include <memory>

class CWnd;

// Style flags of texts, rows and columns.
enum PadStyle { PadBold = 1, PadItalic = 2, PadUnderline = 4 };

class CVXPadDocumentText : public CVXPadDocumentElement
{
    DECLARE_SERIAL(CVXPadDocumentText)
public:
    void Serialize(CArchive& ar) override;
    void CollectColors(CVXPadDocument& document) override;
    std::string GetRTF(CVXPadDocument& document) override;

    void SetText(const CString& text) { m_text = text; }
    CString GetText() const { return m_text; }
    void SetFontSize(int points) { m_nFontSize = points, m_bHasSize = TRUE; }
    void SetStyle(int flags) { m_nStyle = flags, m_bHasStyle = TRUE; }
    // 0 left, 1 centre, 2 right.
    void SetAlignment(int alignment) { m_nAlignment = alignment; }
    void SetColor(COLORREF color) { m_color = color, m_bHasColor = TRUE; }
    // In print the paragraph stays on the page of the one after it.
    void SetKeepWithNext(bool keep) { m_bKeepWithNext = keep; }

private:
    CString m_text;
    bool m_bKeepWithNext = false;
    BOOL m_bHasSize = FALSE;
    int m_nFontSize = 10;
    BOOL m_bHasStyle = FALSE;
    int m_nStyle = 0;
    int m_nAlignment = 0;
    BOOL m_bHasColor = FALSE;
    COLORREF m_color = 0;
};

class CVXPadDocumentTable : public CVXPadDocumentElement
{
    DECLARE_SERIAL(CVXPadDocumentTable)
public:
    void Serialize(CArchive& ar) override;
    void CollectColors(CVXPadDocument& document) override;
    std::string GetRTF(CVXPadDocument& document) override;

    void SetSize(int rows, int columns);
    int CellIndex(int row, int column) const { return row * m_nColumns + column; }
    void SetCellText(int row, int column, const CString& text);
    CString GetCellText(int row, int column) const;
    // Half the space between cells, inches.
    void SetGap(float inches) { m_gap = inches; }
    void SetColumnWidth(int column, float inches);
    void SetColumnAlignment(int column, int alignment) { m_columnAlignment[column] = alignment; }
    void SetColumnStyle(int column, int flags) { m_columnStyle[column] = flags; }
    void SetRowStyle(int row, int flags) { m_rowStyle[row] = flags; }
    void SetCellColor(int row, int column, COLORREF color) { m_cellColor[CellKey(row, column)] = int(color); }
    void SetFontSize(int points) { m_nFontSize = points, m_bHasSize = TRUE; }
    // The first rows head the table: in print they repeat on every page it runs onto and stay on the
    // page of the row after them.
    void SetHeaderRows(int rows) { m_nHeaderRows = rows > 0 ? rows : 0; }

private:
    static int CellKey(int row, int column) { return (row << 16) | (column & 0xFFFF); }

    int m_nRows = 0;
    int m_nColumns = 0;
    CStringArray m_cells;
    float m_gap = 0.0f;
    // Widths hold a float's bit pattern.
    std::map<int, int> m_columnWidth;
    std::map<int, int> m_columnAlignment;
    std::map<int, int> m_columnStyle;
    std::map<int, int> m_rowStyle;
    std::map<int, int> m_cellColor;
    BOOL m_bHasSize = FALSE;
    int m_nFontSize = 10;
    int m_nHeaderRows = 0;
};

class CVXPadDocumentImage : public CVXPadDocumentElement
{
    DECLARE_SERIAL(CVXPadDocumentImage)
public:
    void Serialize(CArchive& ar) override;
    std::string GetRTF(CVXPadDocument& document) override;

    // The printed width in inches; 0 prints the natural size.
    void SetWidth(double inches) { m_width = inches; }
    // The whole screen, scaled to the percentage; false when no screen can be read.
    bool CaptureScreen(int percent);
    // Copies the image, scaled to the percentage.
    void CaptureImage(const CDibSection& image, int percent = 100);
    // The window's picture as the desktop shows it (the whole window or its client area, both the
    // host's picture of it), scaled unless the percentage is 100; false when the host shows none.
    bool CaptureWindow(const CWnd& window, bool wholeWindow, int percent);
    // Copies the image as it is.
    void CopyFromImage(const CDibSection& image) { m_image = image; }
    // A copy of the bitmap; the caller owns it.
    std::unique_ptr<CDibSection> CopyToImage() const { return std::make_unique<CDibSection>(m_image); }
    const CDibSection& GetImage() const { return m_image; }
    // In print the picture stays on the page of the paragraph after it.
    void SetKeepWithNext(bool keep) { m_bKeepWithNext = keep; }

private:
    // Scales the bitmap to the percentage, sizes truncated.
    void Resize(int percent);

    CDibSection m_image;
    double m_width = 0.0;
    bool m_bKeepWithNext = false;
};

class CVXPadDocumentPageBreak : public CVXPadDocumentElement
{
    DECLARE_SERIAL(CVXPadDocumentPageBreak)
public:
    void Serialize(CArchive& ar) override;
    std::string GetRTF(CVXPadDocument&) override { return "{\\pard \\par\\page}\n"; }
};
