/*
 * Packs a grid's layout (styles, sizes, covered blocks, line flags, print properties, frozen
 * panes) into a compressed block of bytes and rebuilds a grid from it. Capturing writes the layout
 * into a memory file and compresses that into m_layout; serializing moves only this finished block
 * to or from an archive; applying decompresses it, reads it whole into a StoredLayout and only
 * then changes the grid. The store and load functions mirror each other field by field, so a
 * change to one needs the same change, in the same place, in the other.
 */
#include "controls/grid/CGridControlArchiver.h"

#include "controls/grid/CGridControl.h"
#include "controls/grid/CGridImageCtrlUserAttribute.h"
#include "olmarek/CFileCompressor.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"

#include <vector>

// Schema 0 is the runtime class's own number; the stored form has its own version bytes, one in
// Serialize and one at the head of the layout.
IMPLEMENT_SERIAL(CGridControlArchiver, CObject, 0)

namespace
{
// The attributes a style sets, one bit each.
enum StyleBits : DWORD {
    // These bit positions are part of the stored form: renumbering one makes existing layouts read
    // wrongly. HasImage and HasImageMargin are tested only when loading.
    HasValue = 1u << 0,
    HasValueType = 1u << 1,
    HasFormat = 1u << 2,
    HasPlaces = 1u << 3,
    HasInterior = 1u << 4,
    HasTextColor = 1u << 5,
    HasBold = 1u << 6,
    HasItalic = 1u << 7,
    HasFontSize = 1u << 8,
    HasHorizontal = 1u << 9,
    HasVertical = 1u << 10,
    HasWrap = 1u << 11,
    HasReadOnly = 1u << 12,
    HasControl = 1u << 13,
    HasAutoSize = 1u << 14,
    HasAllowEnter = 1u << 15,
    HasChoiceList = 1u << 16,
    HasImage = 1u << 17,
    HasImageMargin = 1u << 18,
    // Shifted left by the side's index 0 to 3, so the sides take bits 19 to 22 and the next free
    // bit after them is 23.
    HasBorder = 1u << 19, // four bits, one a side
    HasPicture = 1u << 23, // the picture and margin of an image cell as its attribute record
};

// Writes a value only when its bit is set, which is also what makes dereferencing the optional
// valid. Text goes out as a CString, a bool as one byte, and numbers, colours and enumerations
// alike as a LONG.
template <class T> void StoreIf(CArchive& ar, DWORD bits, DWORD bit, const std::optional<T>& value)
{
    if (!(bits & bit))
        return;
    if constexpr (std::is_same_v<T, CString>)
        ar << *value;
    else if constexpr (std::is_same_v<T, bool>)
        ar << BYTE(*value ? 1 : 0);
    else
        ar << LONG(*value);
}

// Counterpart of StoreIf. A clear bit consumes no bytes and leaves the optional empty, so an
// attribute that was unset when stored is unset again after loading, not zero or false.
template <class T> void LoadIf(CArchive& ar, DWORD bits, DWORD bit, std::optional<T>& value)
{
    if (!(bits & bit))
        return;
    if constexpr (std::is_same_v<T, CString>) {
        CString text;
        ar >> text;
        value = text;
    } else if constexpr (std::is_same_v<T, bool>) {
        BYTE flag;
        ar >> flag;
        value = flag != 0;
    } else {
        LONG number;
        ar >> number;
        // The cast turns the LONG back into the attribute's own type, such as an enumeration or a
        // colour.
        value = T(number);
    }
}

// Writes the attribute bits first, then only the attributes present, in a fixed order. A style
// with just bold and a font size of 12 has the bits 0x140 and takes 13 bytes: 4 for the bits, 1
// for bold, 4 for the size and 4 for a user attribute count of 0.
void StoreStyle(CArchive& ar, const CGXStyle& s)
{
    DWORD bits = 0;
    auto mark = [&bits](bool present, DWORD bit) { bits |= present ? bit : 0; };
    mark(s.value.has_value(), HasValue);
    mark(s.valueType.has_value(), HasValueType);
    mark(s.format.has_value(), HasFormat);
    mark(s.places.has_value(), HasPlaces);
    mark(s.interior.has_value(), HasInterior);
    mark(s.textColor.has_value(), HasTextColor);
    mark(s.bold.has_value(), HasBold);
    mark(s.italic.has_value(), HasItalic);
    mark(s.fontSize.has_value(), HasFontSize);
    mark(s.horizontalAlignment.has_value(), HasHorizontal);
    mark(s.verticalAlignment.has_value(), HasVertical);
    mark(s.wrapText.has_value(), HasWrap);
    mark(s.readOnly.has_value(), HasReadOnly);
    mark(s.control.has_value(), HasControl);
    mark(s.autoSize.has_value(), HasAutoSize);
    mark(s.allowEnter.has_value(), HasAllowEnter);
    mark(s.choiceList.has_value(), HasChoiceList);
    // Pictures are written as their attribute record; older layouts hold them as plain pixels and
    // a margin of their own.
    const CGridImageCtrlUserAttribute* picture = CGridImageCtrlUserAttribute::Of(s);
    mark(picture != nullptr, HasPicture);
    for (int side = 0; side < 4; ++side)
        mark(s.borders[size_t(side)].has_value(), HasBorder << side);
    // The bits have to be complete here: the reader decides from them alone which fields follow.
    ar << bits;
    StoreIf(ar, bits, HasValue, s.value);
    StoreIf(ar, bits, HasValueType, s.valueType);
    StoreIf(ar, bits, HasFormat, s.format);
    StoreIf(ar, bits, HasPlaces, s.places);
    StoreIf(ar, bits, HasInterior, s.interior);
    StoreIf(ar, bits, HasTextColor, s.textColor);
    StoreIf(ar, bits, HasBold, s.bold);
    StoreIf(ar, bits, HasItalic, s.italic);
    StoreIf(ar, bits, HasFontSize, s.fontSize);
    StoreIf(ar, bits, HasHorizontal, s.horizontalAlignment);
    StoreIf(ar, bits, HasVertical, s.verticalAlignment);
    StoreIf(ar, bits, HasWrap, s.wrapText);
    StoreIf(ar, bits, HasReadOnly, s.readOnly);
    StoreIf(ar, bits, HasControl, s.control);
    StoreIf(ar, bits, HasAutoSize, s.autoSize);
    StoreIf(ar, bits, HasAllowEnter, s.allowEnter);
    StoreIf(ar, bits, HasChoiceList, s.choiceList);
    // Storing only reads the attribute.
    if (picture)
        const_cast<CGridImageCtrlUserAttribute*>(picture)->Serialize(ar);
    for (int side = 0; side < 4; ++side)
        if (const auto& pen = s.borders[size_t(side)])
            ar << LONG(pen->style) << LONG(pen->width) << DWORD(pen->color);
    // Written even when it is 0, since no bit announces it; the reader always expects a count
    // here.
    ar << DWORD(s.userAttributes.size());
    for (const auto& [id, text] : s.userAttributes)
        ar << LONG(id) << text;
}

// Reads fields in the order StoreStyle writes them. The two older picture fields have places of
// their own in that order: plain pixels before the picture record, the margin after it.
CGXStyle LoadStyle(CArchive& ar)
{
    CGXStyle s;
    DWORD bits;
    ar >> bits;
    LoadIf(ar, bits, HasValue, s.value);
    LoadIf(ar, bits, HasValueType, s.valueType);
    LoadIf(ar, bits, HasFormat, s.format);
    LoadIf(ar, bits, HasPlaces, s.places);
    LoadIf(ar, bits, HasInterior, s.interior);
    LoadIf(ar, bits, HasTextColor, s.textColor);
    LoadIf(ar, bits, HasBold, s.bold);
    LoadIf(ar, bits, HasItalic, s.italic);
    LoadIf(ar, bits, HasFontSize, s.fontSize);
    LoadIf(ar, bits, HasHorizontal, s.horizontalAlignment);
    LoadIf(ar, bits, HasVertical, s.verticalAlignment);
    LoadIf(ar, bits, HasWrap, s.wrapText);
    LoadIf(ar, bits, HasReadOnly, s.readOnly);
    LoadIf(ar, bits, HasControl, s.control);
    LoadIf(ar, bits, HasAutoSize, s.autoSize);
    LoadIf(ar, bits, HasAllowEnter, s.allowEnter);
    LoadIf(ar, bits, HasChoiceList, s.choiceList);
    std::shared_ptr<CGXImage> pixels;
    std::unique_ptr<CGridImageCtrlUserAttribute> picture;
    if (bits & HasImage) {
        LONG width, height;
        ar >> width >> height;
        // With both sides held to 32768, the byte count below is at most 4 GiB, which fits the
        // 64-bit product but would overflow a 32-bit one.
        if (width <= 0 || height <= 0 || width > 1 << 15 || height > 1 << 15)
            throw CArchiveException(CArchiveException::badIndex, "Bad grid image size");
        // The pixels must be there before room is made for them.
        ar.EnsureAvailable(ULONGLONG(width) * ULONGLONG(height) * 4, "grid image");
        auto image = std::make_shared<CGXImage>();
        image->width = width;
        image->height = height;
        image->pixels.resize(size_t(width) * size_t(height));
        ar.ReadArray(image->pixels.data(), image->pixels.size());
        pixels = std::move(image);
    }
    if (bits & HasPicture) {
        picture = std::make_unique<CGridImageCtrlUserAttribute>();
        picture->Serialize(ar);
    }
    // Kept apart until the picture is settled, as a margin can be stored with or without pixels.
    std::optional<int> margin;
    LoadIf(ar, bits, HasImageMargin, margin);
    // Plain pixels and a separate margin are moved into an attribute record, so a style ends up
    // with the same kind of picture whichever form it was read from. If a record was read as well,
    // the pixels and margin replace its own.
    if (pixels || margin) {
        if (!picture)
            picture = std::make_unique<CGridImageCtrlUserAttribute>();
        if (pixels)
            picture->CopyImage(*pixels);
        if (margin)
            picture->SetMargin(*margin);
    }
    // release() hands the record over to the style; the unique_ptr frees it only if an exception
    // comes before this line.
    if (picture)
        s.SetUserAttributePtr(CGridImageCtrlUserAttribute::kAttribute, picture.release());
    for (int side = 0; side < 4; ++side)
        if (bits & (HasBorder << side)) {
            LONG style, width;
            DWORD color;
            ar >> style >> width >> color;
            s.borders[size_t(side)] = CGXPen{int(style), int(width), COLORREF(color)};
        }
    DWORD attributes;
    ar >> attributes;
    for (DWORD i = 0; i < attributes; ++i) {
        LONG id;
        CString text;
        ar >> id >> text;
        s.userAttributes[int(id)] = text;
    }
    return s;
}

// The fewest bytes a stored style takes.
constexpr ULONGLONG kLeastStyleBytes = 2 * sizeof(DWORD);
// Each cell's style is read whole before the grid takes any: some 350 bytes a cell, so a layout of
// more cells than a report sheet of 100,000 rows of 40 columns is refused rather than exhaust memory.
constexpr ULONGLONG kMaxLayoutCells = ULONGLONG(1) << 22;

// The layout's version byte is written 0 and any value is read. Layouts written with 1 hold the
// frozen rows and columns after the grid lines; the others hold them last, when at all.
constexpr BYTE kLayoutVersion = 0;
constexpr BYTE kFrozenAfterLines = 1;

// Writes the layout in the order ReadLayout expects. Row 0 and column 0 are the headers and are
// stored too, hence the loops up to and including the counts: 3 rows and 4 columns give 4 heights,
// 5 widths and 20 cell styles.
void StoreLayout(CArchive& ar, CGridControl& grid)
{
    ar << kLayoutVersion;
    const ROWCOL rows = grid.GetRowCount();
    const ROWCOL cols = grid.GetColCount();
    ar << DWORD(rows) << DWORD(cols);
    StoreStyle(ar, grid.StandardStyle());
    for (ROWCOL row = 0; row <= rows; ++row)
        ar << LONG(grid.GetRowHeight(row));
    for (ROWCOL col = 0; col <= cols; ++col)
        ar << LONG(grid.GetColWidth(col));
    for (ROWCOL row = 0; row <= rows; ++row)
        for (ROWCOL col = 0; col <= cols; ++col)
            StoreStyle(ar, grid.GetStyleRowCol(row, col));
    ar << DWORD(grid.GetCoveredCells().size());
    for (const CGXRange& block : grid.GetCoveredCells())
        ar << DWORD(block.top) << DWORD(block.left) << DWORD(block.bottom) << DWORD(block.right);
    ar << BYTE(grid.m_displayHorzLines) << BYTE(grid.m_displayVertLines) << BYTE(grid.m_printHorzLines)
       << BYTE(grid.m_printVertLines);

    grid.GetProperties().Serialize(ar);
    // Last because the version byte is 0; ReadLayout looks for these counts before the properties
    // only in layouts of version 1.
    ar << DWORD(grid.GetFrozenRows()) << DWORD(grid.GetFrozenCols());
}

// A layout read whole before any of it reaches the grid.
struct StoredLayout {
    DWORD rows = 0, cols = 0;
    CGXStyle standard;
    std::vector<LONG> heights, widths;
    std::vector<CGXStyle> styles; // row by row, headers included
    std::vector<CGXRange> covered;
    BYTE lines[4] = {};
    DWORD frozenRows = 0, frozenCols = 0;
    // Every layout restored gets print properties of the program's own class.
    CGridProperties properties;
};

// Returns count + 1 sizes, index 0 being the header's, so the result can be indexed directly by
// row or column number.
std::vector<LONG> ReadSizes(CArchive& ar, DWORD count)
{
    std::vector<LONG> sizes;
    for (DWORD i = 0; i <= count; ++i) {
        LONG size;
        ar >> size;
        sizes.push_back(size);
    }
    return sizes;
}

// Checks sizes before making room and throws CArchiveException on bad ones. The grid is not
// touched here, so a failed read costs it nothing.
StoredLayout ReadLayout(CArchive& ar)
{
    StoredLayout layout;
    BYTE version;
    ar >> version >> layout.rows >> layout.cols;
    // The separate limits come first so that adding 1 cannot wrap a DWORD to 0 and slip past the
    // product test. A sheet of 100,000 rows and 40 columns has 100,001 * 41 = 4,100,041 cells,
    // just under the limit of 4,194,304.
    if (layout.rows > 10000000 || layout.cols > 100000 ||
        ULONGLONG(layout.rows + 1) * ULONGLONG(layout.cols + 1) > kMaxLayoutCells)
        throw CArchiveException(CArchiveException::badIndex, "Bad grid size");
    // Every cell's style is stored, each at least its attribute bits and its user attribute count:
    // a layout of more cells than its bytes can describe is refused before room is made for them.
    ar.EnsureAvailable(ULONGLONG(layout.rows + 1) * ULONGLONG(layout.cols + 1) * kLeastStyleBytes, "grid cells");
    layout.standard = LoadStyle(ar);
    layout.heights = ReadSizes(ar, layout.rows);
    layout.widths = ReadSizes(ar, layout.cols);
    for (DWORD row = 0; row <= layout.rows; ++row)
        for (DWORD col = 0; col <= layout.cols; ++col)
            layout.styles.push_back(LoadStyle(ar));
    DWORD blocks;
    ar >> blocks;
    for (DWORD i = 0; i < blocks; ++i) {
        DWORD top, left, bottom, right;
        ar >> top >> left >> bottom >> right;
        layout.covered.emplace_back(top, left, bottom, right);
    }
    ar >> layout.lines[0] >> layout.lines[1] >> layout.lines[2] >> layout.lines[3];
    if (version == kFrozenAfterLines)
        ar >> layout.frozenRows >> layout.frozenCols;
    layout.properties.Serialize(ar);
    // Layouts that end with the print properties are accepted too: with fewer than 8 bytes left
    // the frozen counts stay 0. This relies on the archive holding nothing after the layout, which
    // Apply ensures by giving each layout a memory file of its own.
    if (version != kFrozenAfterLines && ar.BytesLeft() >= 2 * sizeof(DWORD))
        ar >> layout.frozenRows >> layout.frozenCols;
    // Freezing all rows or columns is still accepted; only counts beyond the grid are refused.
    if (layout.frozenRows > layout.rows || layout.frozenCols > layout.cols)
        throw CArchiveException(CArchiveException::badIndex, "Bad frozen rows or columns");
    return layout;
}

// Replaces the grid's content with a layout that ReadLayout has already checked. The counts are
// set first, because styles, sizes, covered blocks and frozen panes all refer to rows and columns
// that must exist.
void PutLayout(const StoredLayout& layout, CGridControl& grid)
{
    const bool locked = grid.LockUpdate(true);
    grid.ClearGrid();
    grid.SetRowCount(0);
    grid.SetColCount(0);
    grid.SetRowCount(layout.rows);
    grid.SetColCount(layout.cols);
    grid.StandardStyle() = layout.standard;
    // Runs through the styles in the row-by-row order they were read in: with 4 columns, row 2 and
    // column 1 is entry 2 * 5 + 1 = 11.
    std::size_t next = 0;
    for (ROWCOL row = 0; row <= layout.rows; ++row) {
        for (ROWCOL col = 0; col <= layout.cols; ++col) {
            const CGXStyle& style = layout.styles[next++];
            grid.SetStyleRange(CGXRange(row, col), style);
            // Only a style that carries a value has it stored in the cell; the others are not
            // given an empty one.
            if (style.value)
                grid.StoreValueRowCol(row, col, *style.value);
        }
    }
    for (ROWCOL row = 0; row <= layout.rows; ++row)
        grid.SetRowHeight(row, int(layout.heights[row]));
    for (ROWCOL col = 0; col <= layout.cols; ++col)
        grid.SetColWidth(col, int(layout.widths[col]));
    for (const CGXRange& block : layout.covered)
        grid.SetCoveredCellsRowCol(block.top, block.left, block.bottom, block.right);
    grid.m_displayHorzLines = layout.lines[0] != 0;
    grid.m_displayVertLines = layout.lines[1] != 0;
    grid.m_printHorzLines = layout.lines[2] != 0;
    grid.m_printVertLines = layout.lines[3] != 0;
    grid.SetFrozenRows(layout.frozenRows);
    grid.SetFrozenCols(layout.frozenCols);

    // The settings are copied one by one into the grid's existing properties object, which the
    // grid's constructor tied to it with SetGrid. A new print setting has to be added here as
    // well, or it is read from the layout and then dropped.
    CGridProperties& properties = grid.GetProperties();
    const CGridProperties& stored = layout.properties;
    int top, left, bottom, right;
    stored.GetMargins(top, left, bottom, right);
    properties.SetMargins(top, left, bottom, right);
    properties.m_printFrame = stored.m_printFrame;
    properties.m_blackWhite = stored.m_blackWhite;
    properties.m_centerHorizontal = stored.m_centerHorizontal;
    properties.GetHeader() = stored.GetHeader();
    properties.GetFooter() = stored.GetFooter();
    // Puts back the lock state found on entry, so a caller that had already locked the grid keeps
    // its lock; the update and redraw come after all changes are in.
    grid.LockUpdate(locked);
    grid.OnInitialUpdate();
    grid.RedrawCells();
}
} // namespace

// Only the captured layout is carried over; the CObject base is built afresh.
CGridControlArchiver::CGridControlArchiver(const CGridControlArchiver& other) : CObject()
{
    m_layout.Attach(other.m_layout.Data());
}

// Stores the grid into a plain memory file first and compresses that in a second pass. m_layout is
// emptied only after the first pass has succeeded, so an exception while storing leaves an earlier
// capture intact.
bool CGridControlArchiver::Capture(CGridControl& grid)
{
    CMemFileSer inner;
    {
        const bool locked = grid.LockUpdate(true);
        CArchive ar(&inner, CArchive::store, 4096);
        StoreLayout(ar, grid);
        // Closing flushes the archive's 4096-byte buffer; without it the end of the layout could
        // be missing from the memory file when it is compressed.
        ar.Close();
        grid.LockUpdate(locked);
    }
    // Cut to nothing and rewound, so that a second capture replaces the first and no tail of a
    // longer one remains.
    m_layout.SetLength(0);
    m_layout.Seek(0, CFile::begin);
    CFileCompressor compressor(&m_layout);
    {
        CArchive ar(&compressor, CArchive::store, 4096);
        inner.Seek(0, CFile::begin);
        ar << inner;
        ar.Close();
    }
    // Closed after the archive, whose last buffered bytes still have to pass through the
    // compressor.
    compressor.Close();
    return true;
}

// Undoes Capture's two passes, then reads and puts the layout. Returns false with the grid
// unchanged when nothing was captured or loaded; unreadable data ends in an exception, not in
// false.
bool CGridControlArchiver::Apply(CGridControl& grid) const
{
    if (IsEmpty())
        return false;
    // Decompression reads through a file object of its own, so this const method does not move the
    // position of m_layout.
    CMemFile copy(m_layout.Data());
    CFileCompressor compressor(&copy);
    CMemFileSer inner;
    {
        CArchive ar(&compressor, CArchive::load, 4096);
        ar >> inner;
        ar.Close();
    }
    compressor.Close();
    inner.Seek(0, CFile::begin);
    CArchive ar(&inner, CArchive::load, 4096);
    // Must finish before PutLayout starts: an exception from a damaged layout then leaves the grid
    // as it was.
    const StoredLayout layout = ReadLayout(ar);
    ar.Close();
    PutLayout(layout, grid);
    return true;
}

// Moves the compressed block as it stands, without looking into it or at any grid. Call Capture
// before storing and Apply after loading. The leading byte is written as 0 and its value is
// ignored on reading.
void CGridControlArchiver::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_layout.Serialize(ar);
}

// Captures the grid's present state into the archiver, replacing what it held, and writes that to
// the file. The archiver keeps the capture afterwards, even when writing fails.
bool CGridControl::SaveLayout(const CString& path, CGridControlArchiver& archiver)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return false;
    // A layout that cannot be written out is not reported as saved.
    try {
        CArchive ar(&file, CArchive::store, 4096);
        archiver.Capture(*this);
        archiver.Serialize(ar);
        // Both closes stay inside the try block, since buffered bytes may be written only now and
        // a failure here must count as not saved.
        ar.Close();
        file.Close();
    } catch (const CException&) {
        return false;
    }
    return true;
}

// Leaves the loaded layout in the archiver, so it can be applied again without the file.
bool CGridControl::LoadLayout(const CString& path, CGridControlArchiver& archiver)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return false;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        archiver.Serialize(ar);
        // The result is deliberately not passed on: false only means that the file held an empty
        // layout, which counts as loaded.
        archiver.Apply(*this);
        ar.Close();
    } catch (...) {
        return false;
    }
    return true;
}
