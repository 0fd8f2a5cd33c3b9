/*
 * Turns paragraphs, tables, pictures and page breaks into RTF fragments and stores them in
 * archives. Each fragment opens and closes its own groups or ends with a paragraph reset, so its
 * formatting does not run on into what follows. Sizes and styles an element does not set itself
 * come from the document's properties, read when GetRTF runs. CollectColors and GetRTF both number
 * colours through the document's GetColorIndex, which appends new ones, so a number written into a
 * fragment holds only while the colour list keeps its order. In archives an optional field goes
 * behind the older ones and is announced by the leading version byte.
 */
#include "reports/outputs/rtf/CVXPadDocumentElements.h"

#include "platform/archive/CArchive.h"
#include "platform/ui/UiHost.h"
#include "reports/outputs/rtf/RtfText.h"
#include "view/output/ImageCapture.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

// The schema number is 0 for all four classes; changes in the stored layout are told apart by the
// version byte each Serialize handles itself.
IMPLEMENT_SERIAL(CVXPadDocumentText, CVXPadDocumentElement, 0)
IMPLEMENT_SERIAL(CVXPadDocumentTable, CVXPadDocumentElement, 0)
IMPLEMENT_SERIAL(CVXPadDocumentImage, CVXPadDocumentElement, 0)
IMPLEMENT_SERIAL(CVXPadDocumentPageBreak, CVXPadDocumentElement, 0)

namespace
{
constexpr int kTwipsPerInch = 1440;

// The format must take exactly one int. Output beyond 47 characters is cut, so this suits short
// control words and not document text.
std::string Format(const char* format, int value)
{
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string StyleWords(int flags)
{
    std::string words;
    if (flags & PadBold)
        words += "\\b";
    if (flags & PadItalic)
        words += "\\i";
    if (flags & PadUnderline)
        words += "\\ul";
    return words;
}

// Handles both directions: a version byte, the count, then key and value pairs in ascending key
// order. Loading replaces the map's contents, and a key stored twice keeps its last value.
void SerializeMap(CArchive& ar, std::map<int, int>& map)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(map.size());
        for (const auto& [key, value] : map)
            ar << LONG(key) << LONG(value);
        return;
    }
    map.clear();
    BYTE version;
    LONG count;
    ar >> version >> count;
    if (count < 0)
        ar.ThrowError(CArchiveException::badIndex, "A negative map size.");
    for (LONG i = 0; i < count; ++i) {
        LONG key, value;
        ar >> key >> value;
        map[int(key)] = int(value);
    }
}

// Looks up without inserting, as operator[] would; a stray entry would end up in the archive.
int FindOr(const std::map<int, int>& map, int key, int fallback)
{
    auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}
} // namespace

// ---- Text ----

void CVXPadDocumentText::Serialize(CArchive& ar)
{
    CVXPadDocumentElement::Serialize(ar);
    // Version 1 adds the keep-with-next flag; a paragraph without it is stored as version 0.
    if (ar.IsStoring()) {
        ar << BYTE(m_bKeepWithNext ? 1 : 0) << m_text << BYTE(m_bHasSize ? 1 : 0) << LONG(m_nFontSize)
           << BYTE(m_bHasStyle ? 1 : 0) << LONG(m_nStyle) << LONG(m_nAlignment) << BYTE(m_bHasColor ? 1 : 0)
           << DWORD(m_color);
        // Stands behind all version 0 fields, so their layout is the same in both versions.
        if (m_bKeepWithNext)
            ar << BYTE(1);
        return;
    }
    // keep starts at 0 so that loading a version 0 paragraph clears a flag the object already had.
    BYTE version, hasSize, hasStyle, hasColor, keep = 0;
    LONG size, style, alignment;
    DWORD color;
    ar >> version >> m_text >> hasSize >> size >> hasStyle >> style >> alignment >> hasColor >> color;
    if (version >= 1)
        ar >> keep;
    m_bKeepWithNext = keep != 0;
    m_bHasSize = hasSize != 0;
    m_nFontSize = int(size);
    m_bHasStyle = hasStyle != 0;
    m_nStyle = int(style);
    m_nAlignment = int(alignment);
    m_bHasColor = hasColor != 0;
    m_color = color;
}

// Called for its side effect: the colour joins the document's list, and the number is asked for
// again in GetRTF.
void CVXPadDocumentText::CollectColors(CVXPadDocument& document)
{
    if (m_bHasColor)
        document.Properties().GetColorIndex(m_color);
}

std::string CVXPadDocumentText::GetRTF(CVXPadDocument& document)
{
    CVXPadDocumentProps& props = document.Properties();
    std::string rtf = m_bKeepWithNext ? "{\\pard\\keepn" : "{\\pard";
    // \fs counts half points, so 12 points become \fs24.
    rtf += Format("\\fs%d", 2 * (m_bHasSize ? m_nFontSize : props.m_nFontSize));
    if (m_bHasColor)
        rtf += Format("\\cf%d", props.GetColorIndex(m_color));
    // A style set to 0 still counts as set: it makes the paragraph plain even where the document's
    // default is bold.
    const int style = m_bHasStyle ? m_nStyle
                                  : (props.m_bBold ? PadBold : 0) | (props.m_bItalic ? PadItalic : 0) |
                                        (props.m_bUnderline ? PadUnderline : 0);
    rtf += StyleWords(style);
    rtf += m_nAlignment == 1 ? "\\qc" : m_nAlignment == 2 ? "\\qr" : "\\ql";
    // The line break ends the alignment word; without it "\qc" and "Total" would merge into one
    // unknown word. A centred bold 12-point paragraph starts "{\pard\fs24\b\qc", then a new line
    // and its text.
    rtf += "\n" + rtf::Escape(static_cast<const char*>(m_text)) + "\\par}\n";
    return rtf;
}

// ---- Table ----

void CVXPadDocumentTable::SetSize(int rows, int columns)
{
    // Cells lie row by row in one array, and resizing does not move them. Going from 2x3 to 2x2,
    // the text at index 3 changes from row 1, column 0 to row 1, column 1, so set the size before
    // filling the table.
    m_nRows = rows > 0 ? rows : 0;
    m_nColumns = columns > 0 ? columns : 0;
    m_cells.SetSize(INT_PTR(m_nRows) * m_nColumns);
}

void CVXPadDocumentTable::SetCellText(int row, int column, const CString& text)
{
    const int index = CellIndex(row, column);
    // The column needs its own check: in a table of 3 columns, row 0, column 3 has index 3, which
    // is the first cell of row 1. The index check covers rows past the end. Text for a cell
    // outside the table is dropped.
    if (row >= 0 && column >= 0 && column < m_nColumns && index < m_cells.GetSize())
        m_cells[index] = text;
}

CString CVXPadDocumentTable::GetCellText(int row, int column) const
{
    const int index = CellIndex(row, column);
    if (row < 0 || column < 0 || column >= m_nColumns || index >= m_cells.GetSize())
        return CString();
    return m_cells[index];
}

void CVXPadDocumentTable::SetColumnWidth(int column, float inches)
{
    // The bits are copied, not converted, so widths fit the int maps that SerializeMap stores; a
    // cast would turn 1.5 inches into 1. GetRTF must reverse this with the same copy.
    int bits;
    std::memcpy(&bits, &inches, sizeof bits);
    m_columnWidth[column] = bits;
}

void CVXPadDocumentTable::Serialize(CArchive& ar)
{
    CVXPadDocumentElement::Serialize(ar);
    // Version 1 adds the count of heading rows after the maps; a table without them is stored as version 0.
    BYTE version = m_nHeaderRows > 0 ? 1 : 0;
    if (ar.IsStoring()) {
        ar << version << LONG(m_nRows) << LONG(m_nColumns) << m_gap << BYTE(m_bHasSize ? 1 : 0) << LONG(m_nFontSize);
    } else {
        BYTE hasSize;
        LONG rows, columns, size;
        ar >> version >> rows >> columns >> m_gap >> hasSize >> size;
        m_nRows = int(rows);
        m_nColumns = int(columns);
        m_bHasSize = hasSize != 0;
        m_nFontSize = int(size);
    }
    m_cells.Serialize(ar);
    // SetSize keeps the cell count equal to rows times columns; a loaded table must meet the same
    // rule. The product is taken in INT_PTR so that large stored sizes do not overflow an int.
    if (!ar.IsStoring() && (m_nRows < 0 || m_nColumns < 0 || INT_PTR(m_nRows) * m_nColumns != m_cells.GetSize()))
        ar.ThrowError(CArchiveException::badIndex, "A table's size does not match its cells.");
    // The maps carry no names in the archive, so this order is part of the stored format.
    SerializeMap(ar, m_columnWidth);
    SerializeMap(ar, m_columnAlignment);
    SerializeMap(ar, m_columnStyle);
    SerializeMap(ar, m_rowStyle);
    SerializeMap(ar, m_cellColor);
    if (ar.IsStoring() && version >= 1) {
        ar << LONG(m_nHeaderRows);
    } else if (!ar.IsStoring()) {
        LONG headerRows = 0;
        if (version >= 1)
            ar >> headerRows;
        // Going through the setter turns a negative stored count into 0, and a version 0 table
        // gets no heading rows.
        SetHeaderRows(int(headerRows));
    }
}

void CVXPadDocumentTable::CollectColors(CVXPadDocument& document)
{
    for (const auto& [key, color] : m_cellColor)
        document.Properties().GetColorIndex(COLORREF(color));
}

std::string CVXPadDocumentTable::GetRTF(CVXPadDocument& document)
{
    CVXPadDocumentProps& props = document.Properties();
    const int gap = int(m_gap * kTwipsPerInch);
    const int size = 2 * (m_bHasSize ? m_nFontSize : props.m_nFontSize);
    std::string rtf;
    // Heading rows repeat on every page only above rows of the table's body.
    const int headerRows = m_nHeaderRows < m_nRows ? m_nHeaderRows : 0;
    for (int r = 0; r < m_nRows; ++r) {
        const bool heading = r < headerRows;
        rtf += heading ? "\\trowd\\trhdr" : "\\trowd";
        rtf += Format("\n\\trgaph%d", gap);
        rtf += "\n";
        // \cellx takes a cell's right edge, not its width, so the widths are summed. A 1-inch
        // column followed by one with no set width (2 inches) gives 1440 and 4320.
        int x = 0;
        for (int c = 0; c < m_nColumns; ++c) {
            auto width = m_columnWidth.find(c);
            int w = 2 * kTwipsPerInch;
            if (width != m_columnWidth.end()) {
                float inches;
                std::memcpy(&inches, &width->second, sizeof inches);
                w = int(inches * kTwipsPerInch);
            }
            x += w;
            rtf += Format("\\cellx%d\n", x);
        }
        for (int c = 0; c < m_nColumns; ++c) {
            const int alignment = FindOr(m_columnAlignment, c, 0);
            const char* word = alignment == 1 ? "\\qc" : alignment == 2 ? "\\qr" : "\\ql";
            // Column and row styles add up: a bold column crossing an italic row gives a bold
            // italic cell, and a row cannot switch off its column's style.
            std::string format = StyleWords(FindOr(m_columnStyle, c, 0) | FindOr(m_rowStyle, r, 0));
            format += Format("\\fs%d", size);
            auto color = m_cellColor.find(CellKey(r, c));
            if (color != m_cellColor.end())
                format += Format("\\cf%d", props.GetColorIndex(COLORREF(color->second)));
            // The space ends the last control word; RTF readers swallow it, so it does not show in
            // the cell.
            format += " ";
            // A heading row keeps with the row after it.
            const std::string words = std::string(heading ? "\\keepn" : "") + word;
            const std::string text = rtf::Escape(static_cast<const char*>(GetCellText(r, c)), "\\line ");
            CString cell;
            // CString::Format grows with the text, where the helper above would cut it. The inner
            // braces confine size, style and colour to this cell, while the paragraph words stay
            // outside them.
            cell.Format("\\pard\\intbl%s {%s%s}\\cell\n", words.c_str(), format.c_str(), text.c_str());
            rtf += static_cast<const char*>(cell);
        }
        rtf += "\\row\n\n";
    }
    // What follows the table is a paragraph of its own, not a cell of it.
    rtf += "\\lastrow\n\\pard\n\n";
    return rtf;
}

// ---- Picture ----

void CVXPadDocumentImage::Serialize(CArchive& ar)
{
    CVXPadDocumentElement::Serialize(ar);
    // Version 1 adds the keep-with-next flag after the bitmap; a picture without it is stored as version 0.
    BYTE version = m_bKeepWithNext ? 1 : 0;
    if (ar.IsStoring())
        ar << version << m_width;
    else
        ar >> version >> m_width;
    // The bitmap's Serialize serves both directions. The keep flag has to come after it, as
    // version 0 pictures end here.
    m_image.Serialize(ar);
    if (ar.IsStoring() && version >= 1) {
        ar << BYTE(1);
    } else if (!ar.IsStoring()) {
        BYTE keep = 0;
        if (version >= 1)
            ar >> keep;
        m_bKeepWithNext = keep != 0;
    }
}

// Takes the nearest source pixel without blending: at 50 percent a width of 101 becomes 50, and
// target column 49 reads source column 98. The picture stays as it was for 100, for zero or
// negative percentages, or when the scaled bitmap cannot be created.
void CVXPadDocumentImage::Resize(int percent)
{
    if (percent == 100 || percent <= 0 || m_image.IsEmpty())
        return;
    const float scale = float(percent) / 100.0f;
    CDibSection scaled;
    if (!scaled.Create(int(float(m_image.GetWidth()) * scale), int(float(m_image.GetHeight()) * scale)))
        return;
    for (int y = 0; y < scaled.GetHeight(); ++y) {
        for (int x = 0; x < scaled.GetWidth(); ++x)
            scaled.SetPixel(x, y, m_image.GetPixel(int(float(x) / scale), int(float(y) / scale)));
    }
    m_image = scaled;
}

bool CVXPadDocumentImage::CaptureScreen(int percent)
{
    CDibSection screen;
    if (!GrabScreenPicture(screen))
        return false;
    m_image = screen;
    Resize(percent);
    return true;
}

void CVXPadDocumentImage::CaptureImage(const CDibSection& image, int percent)
{
    m_image = image;
    Resize(percent);
}

bool CVXPadDocumentImage::CaptureWindow(const CWnd& window, bool, int percent)
{
    int width = 0, height = 0;
    std::vector<DWORD> pixels;
    CDibSection picture;
    // The pixel count is checked before the loops index by width and height. On failure the
    // element keeps its earlier picture.
    if (!platform::UiHost::Get().CaptureWindow(window, width, height, pixels) ||
        pixels.size() < size_t(width) * size_t(height) || !picture.Create(width, height))
        return false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const DWORD p = pixels[size_t(y) * size_t(width) + size_t(x)];
            // The host's pixels have red in bits 16 to 23, while a COLORREF has it in the lowest
            // byte, hence the reordering: 0xFF8000 becomes red 255, green 128, blue 0. The top
            // byte is dropped.
            picture.SetPixel(x, y, RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
        }
    m_image = picture;
    Resize(percent);
    return true;
}

namespace
{
// Shifting out single bytes gives the same order on every processor: 40 in 4 bytes becomes 28 00
// 00 00 in hex.
void AppendLittleEndian(std::vector<BYTE>& bytes, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.push_back(BYTE(value >> (8 * i)));
}

// The bitmap information of a 32-bit bottom-up bitmap (the 40-byte header and the first, empty entry
// of its colour table), then its pixel rows from the bottom up.
std::vector<BYTE> DeviceIndependentBitmap(const CDibSection& image, uint32_t imageSize)
{
    const int width = image.GetWidth(), height = image.GetHeight();
    std::vector<BYTE> bytes;
    bytes.reserve(44 + imageSize);
    AppendLittleEndian(bytes, 40, 4);
    AppendLittleEndian(bytes, uint32_t(width), 4);
    AppendLittleEndian(bytes, uint32_t(height), 4);
    AppendLittleEndian(bytes, 1, 2);  // planes
    AppendLittleEndian(bytes, 32, 2); // bits per pixel
    AppendLittleEndian(bytes, 0, 4);  // no compression
    AppendLittleEndian(bytes, imageSize, 4);
    for (int field = 0; field < 4; ++field) // resolutions and colour counts
        AppendLittleEndian(bytes, 0, 4);
    AppendLittleEndian(bytes, 0, 4); // the first colour-table entry
    const std::vector<BYTE>& pixels = image.GetBits();
    const size_t rowBytes = size_t(width) * 4;
    // GetBits is read as top-down rows of 4 bytes per pixel without padding; a positive height in
    // the header means bottom-up, so the last row goes first.
    for (int y = height - 1; y >= 0; --y)
        bytes.insert(bytes.end(), pixels.begin() + std::ptrdiff_t(size_t(y) * rowBytes),
                     pixels.begin() + std::ptrdiff_t(size_t(y + 1) * rowBytes));
    return bytes;
}
} // namespace

std::string CVXPadDocumentImage::GetRTF(CVXPadDocument&)
{
    // An empty picture adds nothing to the text, and the aspect ratio below never divides by a
    // zero height.
    if (m_image.IsEmpty())
        return {};
    const int width = m_image.GetWidth(), height = m_image.GetHeight();
    const int bitsPerPixel = m_image.GetDepth(), planes = 1;
    const uint32_t widthBytes = (uint32_t(bitsPerPixel) * uint32_t(width)) >> 3;
    const std::vector<BYTE> bitmap = DeviceIndependentBitmap(m_image, widthBytes * uint32_t(height));
    // The picture stands in a paragraph of its own, whatever came before it.
    const char* keep = m_bKeepWithNext ? "\\keepn" : "";
    char header[160];
    if (m_width <= 0) {
        std::snprintf(header, sizeof header, "{\\pict\\dibitmap0\\wbmbitspixel%d\\wbmplanes%d\\wbmwidthbytes%d\\picw%d\\pich%d\n",
                      bitsPerPixel, planes, int(widthBytes), width, height);
    } else {
        // With a width set, the height follows from the pixel proportions: 200 by 100 pixels at 5
        // inches give \picwgoal7200 and \pichgoal3600. The line break closing the header keeps the
        // first hex digits from being read as part of that last number.
        const double aspect = double(width) / double(height);
        std::snprintf(header, sizeof header,
                      "{\\pict\\dibitmap0\\wbmbitspixel%d\\wbmplanes%d\\wbmwidthbytes%d\\picwgoal%d\\pichgoal%d\n", bitsPerPixel,
                      planes, int(widthBytes), int(m_width * kTwipsPerInch), int(m_width / aspect * kTwipsPerInch));
    }
    std::string rtf = "{\\pard\\plain" + std::string(keep) + header;
    static const char digits[] = "0123456789abcdef";
    rtf.reserve(rtf.size() + bitmap.size() * 2 + bitmap.size() / 41 + 32);
    int column = 0;
    for (BYTE byte : bitmap) {
        rtf += digits[byte >> 4];
        rtf += digits[byte & 0xF];
        // The column is tested before it is advanced, so a line holds 41 bytes, or 82 digits; the
        // reserve above counts one line break per 41 bytes accordingly.
        if (column >= 80) {
            rtf += '\n';
            column = 0;
        } else {
            column += 2;
        }
    }
    // Closes the picture and its paragraph, then adds a blank one. That one repeats \keepn, since
    // otherwise the picture would be held only to the blank paragraph and not to the text after
    // it.
    rtf += "\n}\\par}{\\pard" + std::string(keep) + "\\ \\par}\n";
    return rtf;
}

void CVXPadDocumentPageBreak::Serialize(CArchive& ar)
{
    CVXPadDocumentElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        // The byte has to be consumed although nothing depends on it, or the next object in the
        // archive would be read one byte off.
        ar >> version;
    }
}
