// The designed report's layout: item records, typing into a text item, hit tests, page counts,
// reference upkeep of the layout, and a designed report read back in its current and oldest forms.
#include "document/database/BlobRef.h"
#include "document/files/MergeHelper.h"
#include "objects/PictureRef.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "relationships/RelationshipRef.h"
#include "reports/VXDynamicReport.h"
#include "reports/outputs/designer/CReportDesignerDocument.h"
#include "reports/outputs/designer/ReportDatabaseItem.h"
#include "reports/outputs/designer/ReportTextItem.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cstring>

namespace report_designer_layout_test
{

// Takes the collection's index first and the blob's second: Blob(1, 4) is blob index 4 in
// collection index 1.
BlobRef Blob(int collection, int blob)
{
    return BlobRef(CollectionIndex(ArrayIndex(collection)), BlobIndex(ArrayIndex(blob)));
}

// The callers pass a freshly allocated reference and add the returned item straight to a
// document's m_items; the tests delete neither themselves.
ReportDatabaseItem* DatabaseItem(CollectionRef* reference, CPoint anchor, CRect extent)
{
    auto* item = new ReportDatabaseItem;
    item->SetReference(reference);
    item->SetAnchor(anchor);
    item->SetExtent(extent);
    return item;
}

// SetLines replaces the whole list. A new text item already holds one empty line, so the result
// has exactly one line, the given one, at index 0.
ReportTextItem* TextItem(const char* line, CPoint anchor, CRect extent)
{
    auto* item = new ReportTextItem;
    CStringArray lines;
    lines.Add(line);
    item->SetLines(lines);
    item->SetAnchor(anchor);
    item->SetExtent(extent);
    return item;
}

// Both reference casts throw std::bad_cast when item i is not a database item or refers to
// something other than a blob, so a wrong class fails the test instead of being read as a blob.
// The result points into the document's item, so compare it at once and do not keep it across a
// removal or replacement.
const BlobRef& BlobOf(const CReportDesignerDocument& document, unsigned long i)
{
    return dynamic_cast<const BlobRef&>(*dynamic_cast<ReportDatabaseItem&>(document.m_items[i]).GetReference());
}

TEST(ReportLayoutItemRecord, VersionZeroReadsTheExtentLeftRightTopBottomAndKeepsTheDefaultFont)
{
    ReportLayoutItem item;
    // After the version byte come the anchor (10, -20) and then left 1, right 2, top 3, bottom 4.
    // CRect takes left, top, right, bottom, which is why the expected extent is written 1, 3, 2,
    // 4.
    Load(Golden().Byte(0).Int(10).Int(-20).Int(1).Int(2).Int(3).Int(4), item);
    EXPECT_EQ(item.GetAnchor(), CPoint(10, -20));
    EXPECT_EQ(item.GetExtent(), CRect(1, 3, 2, 4));
    LOGFONT font;
    // The face name, size and color get marker values first: when GetFont returns false it must
    // leave the caller's variables as they were, so callers can fill in defaults beforehand.
    std::strcpy(font.lfFaceName, "untouched");
    int size = -1;
    COLORREF color = 7;
    EXPECT_FALSE(item.GetFont(font, size, color));
    EXPECT_STREQ(font.lfFaceName, "untouched");
    EXPECT_EQ(size, -1);
    EXPECT_EQ(color, 7u);

    // The shortened records are cut from what Store writes for this item, not from the hand-built
    // record above. A record that ends early must throw rather than leave a half-read item.
    EXPECT_TRUE(EveryPrefixThrows<ReportLayoutItem>(Store(item)));
}

TEST(ReportLayoutItemRecord, AnOwnFontReadsBack)
{
    ReportLayoutItem item;
    LOGFONT font;
    std::strcpy(font.lfFaceName, "Courier");
    font.lfWeight = FW_BOLD;
    // A COLORREF keeps red in its lowest byte, so 0x0000FF is full red.
    item.SetFont(font, 14, 0x0000FF);
    // The bottom is below the top in value because y grows upwards here. The rectangle must come
    // back in this order, without being normalized.
    item.SetExtent(CRect(5, -1, 50, -30));

    ReportLayoutItem read;
    Load(Store(item), read);
    LOGFONT readFont;
    int size = 0;
    COLORREF color = 0;
    ASSERT_TRUE(read.GetFont(readFont, size, color));
    EXPECT_STREQ(readFont.lfFaceName, "Courier");
    EXPECT_EQ(readFont.lfWeight, FW_BOLD);
    EXPECT_EQ(size, 14);
    EXPECT_EQ(color, 0x0000FFu);
    EXPECT_EQ(read.GetExtent(), CRect(5, -1, 50, -30));
}

TEST(ReportLayoutItemRecord, TextAndDatabaseItemsKeepTheirLinesAndReferenceClass)
{
    ReportTextItem fresh;
    ReportTextItem freshRead;
    Load(Store(fresh), freshRead);
    // An empty text item still has one line. Typing and measuring rely on a last line being there,
    // so the record must not turn it into an empty list.
    ASSERT_EQ(freshRead.GetLines().GetSize(), 1);
    EXPECT_TRUE(freshRead.GetLines()[0].IsEmpty());

    CReportDesignerDocument document;
    // The collection and blob numbers differ so that reading them back in swapped order would
    // show.
    document.m_items.Add(DatabaseItem(new BlobRef(Blob(1, 4)), CPoint(3, -4), CRect()));
    document.m_items.Add(TextItem("Notes", CPoint(0, -500), CRect()));
    // A second kind of reference in the same kind of item: the record has to carry the reference's
    // class, or the reader could not tell a picture from a blob.
    document.m_items.Add(DatabaseItem(new PictureRef(CollectionRef(CollectionIndex(ArrayIndex(2))),
                                                     PictureIndex(ArrayIndex(6))),
                                      CPoint(), CRect()));
    document.m_bHorizontalLines = 1;
    document.m_nTextPointSize = 12;
    document.m_textColor = 0xFF0000;
    std::strcpy(document.m_tabularFont.lfFaceName, "Tahoma");

    CReportDesignerDocument read;
    Load(Store(document), read);
    ASSERT_EQ(read.m_items.GetSize(), 3u);
    EXPECT_TRUE(BlobOf(read, 0) == Blob(1, 4));
    EXPECT_EQ(read.m_items[0].GetAnchor(), CPoint(3, -4));
    EXPECT_EQ(dynamic_cast<ReportTextItem&>(read.m_items[1]).GetLines()[0], CString("Notes"));
    // The pointer cast gives null for another reference class, which the next line reports before
    // the picture index is read.
    auto* picture = dynamic_cast<PictureRef*>(dynamic_cast<ReportDatabaseItem&>(read.m_items[2]).GetReference());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPictureIndex().GetIndex(), 6);
    EXPECT_EQ(read.m_bHorizontalLines, 1);
    EXPECT_EQ(read.m_nTextPointSize, 12);
    EXPECT_EQ(read.m_textColor, 0xFF0000u);
    EXPECT_STREQ(read.m_tabularFont.lfFaceName, "Tahoma");
}

TEST(DesignedReportRecord, ReadsBackItsLayoutAndReadsTheOldestFormWithoutALayoutHeader)
{
    VXDynamicReport report;
    report.SetName("Layout");
    report.GetDesignerDocument().m_items.Add(TextItem("Hello", CPoint(20, -30), CRect()));
    report.GetDesignerDocument().m_bHorizontalLines = 1;
    // The bytes are kept because they are used twice: once whole and once cut short at each
    // length.
    RecordBytes stored = Store(report);
    VXDynamicReport read;
    Load(stored, read);
    EXPECT_EQ(read.GetName(), CString("Layout"));
    ASSERT_EQ(read.GetDesignerDocument().m_items.GetSize(), 1u);
    EXPECT_EQ(read.GetDesignerDocument().m_bHorizontalLines, 1);
    EXPECT_TRUE(EveryPrefixThrows<VXDynamicReport>(stored));

    VXDynamicReport copy(read);
    EXPECT_EQ(copy.GetName(), CString("Layout"));
    ASSERT_EQ(copy.GetDesignerDocument().m_items.GetSize(), 1u);
    // The cast throws if copying kept only the base part of the item, so this checks the item's
    // class as well as its text.
    EXPECT_EQ(dynamic_cast<ReportTextItem&>(copy.GetDesignerDocument().m_items[0]).GetLines()[0], CString("Hello"));

    // Version 0: the name, then straight away the item list (an empty one: its 16-bit count).
    VXDynamicReport oldest;
    Load(Golden().Byte(0).String("Old").Word(0), oldest);
    EXPECT_EQ(oldest.GetName(), CString("Old"));
    EXPECT_EQ(oldest.GetDesignerDocument().m_items.GetSize(), 0u);
    // The oldest form carries no text size, so the document keeps the 9 points it starts with.
    EXPECT_EQ(oldest.GetDesignerDocument().m_nTextPointSize, 9);
}

struct TypingCase {
    const char* name;
    std::vector<UINT> keys;
    std::vector<const char*> lines;
    int line;
    int column;
};

TEST(ReportTextItemTyping, KeysEditTheEndOfTheLastLine)
{
    const TypingCase cases[] = {
        {"backspace takes back the last character", {'a', 'b', 8, 'c'}, {"ac"}, 1, 2},
        {"enter on an empty item gives two empty lines", {13}, {"", ""}, 2, 0},
        {"escape starts a line like enter", {'x', 27, 'y'}, {"x", "y"}, 2, 1},
        {"backspace at the start of a line removes it", {'a', 13, 8}, {"a"}, 1, 1},
        {"backspace at the start of the first line does nothing", {8, 8}, {""}, 1, 0},
        {"other control characters change nothing", {1, 9, 10, 31, 'q'}, {"q"}, 1, 1},
    };
    for (const TypingCase& c : cases) {
        CImageDC dc(200, 200);
        ReportTextItem item;
        item.BeginEdit(CPoint(10, 10));
        for (UINT key : c.keys)
            item.OnChar(nullptr, &dc, key);
        // Stops here on a wrong count, since the loop below indexes the item's lines by the
        // expected number.
        ASSERT_EQ(item.GetLines().GetSize(), INT_PTR(c.lines.size())) << c.name;
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(item.GetLines()[INT_PTR(i)], CString(c.lines[i])) << c.name;
        EXPECT_EQ(item.GetCurrentLine(), c.line) << c.name;
        EXPECT_EQ(item.GetCaretColumn(), c.column) << c.name;
    }
    CImageDC dc(200, 200);
    ReportTextItem item;
    // The return value tells whether the character changed the text: 0 for an ignored control
    // character, 1 for a typed letter. This item had no BeginEdit call before.
    EXPECT_EQ(item.OnChar(nullptr, &dc, 2), 0);
    EXPECT_EQ(item.OnChar(nullptr, &dc, 'z'), 1);
}

TEST(ReportTextItemTyping, TheCaretFollowsTheLineAndNewLinesGoOneCharacterHeightDown)
{
    CImageDC dc(400, 400);
    // Has to come before the measuring, because GetTextExtent answers in logical units of the
    // current mode. In this mode y grows upwards, so a line further down has a smaller y.
    dc.SetMapMode(MM_LOENGLISH);
    CSize w = dc.GetTextExtent("W");
    ReportTextItem item;
    item.BeginEdit(CPoint(100, -50));
    for (UINT key : {UINT('a'), UINT('b'), UINT(13), UINT('c')})
        item.OnChar(nullptr, &dc, key);
    // The lines are now "ab" and "c". The caret stands behind the "c", so its x uses only that
    // line's width, and its y is one "W" height under the anchor.
    EXPECT_EQ(item.GetCaret(), CPoint(100 + dc.GetTextExtent("c").cx, -50 - w.cy));

    // Drawn, the item measures its widest line and the sum of the line heights.
    EXPECT_EQ(item.Draw(&dc), 1);
    EXPECT_EQ(item.GetExtent(), CRect(100, -50, 100 + dc.GetTextExtent("ab").cx, -50 - 2 * w.cy));
    EXPECT_EQ(item.Draw(nullptr), 0);

    ReportTextItem empty;
    CRect rect;
    empty.Measure(&dc, rect);
    // An item without text measures as one "W", so its rectangle is never empty. The bottom is
    // negative because the height runs downwards from the anchor at 0.
    EXPECT_EQ(rect, CRect(0, 0, w.cx, -w.cy));
}

TEST(ReportDesignerDocument, HitTestFindsTheTopmostItemEdgesIncludedAndPiecesWinOverTheExtent)
{
    CReportDesignerDocument document;
    document.m_items.Add(TextItem("below", CPoint(0, 0), CRect(0, 0, 100, -100)));
    document.m_items.Add(TextItem("above", CPoint(50, -50), CRect(50, -50, 150, -150)));
    // The pieces set below cover 0 to -900 and -1100 to -1500, while the extent runs down to
    // -2000. That leaves areas inside the extent that belong to no piece.
    ReportDatabaseItem* table = DatabaseItem(new BlobRef(Blob(0, 0)), CPoint(300, 0), CRect(300, 0, 400, -2000));
    CArray<CRect> pieces;
    pieces.Add(CRect(300, 0, 400, -900));
    pieces.Add(CRect(300, -1100, 400, -1500));
    table->SetPieceRects(pieces);
    document.m_items.Add(table);

    // The point (75, -75) lies in both text items and gives 1, the one added later. The corner
    // (150, -150) still hits, but (151, -150) misses. CRect::PtInRect leaves out the right and
    // bottom edges, so it would not give these results. The point (350, -1000) is inside the
    // table's extent but between its pieces, so nothing is hit.
    const struct {
        CPoint point;
        int index;
    } cases[] = {
        {{75, -75}, 1},    {{10, -10}, 0},     {{100, -100}, 1}, {{0, -100}, 0}, {{150, -150}, 1},
        {{151, -150}, -1}, {{350, -1000}, -1}, {{350, -900}, 2}, {{400, -1500}, 2},
    };
    for (const auto& c : cases) {
        unsigned long index = 99;
        // Neither marker is a real result and the pointer is not dereferenced. A miss must set the
        // item to null; the index is not checked then.
        ReportLayoutItem* item = reinterpret_cast<ReportLayoutItem*>(1);
        bool hit = document.HitTest(c.point, index, item);
        EXPECT_EQ(hit, c.index >= 0) << c.point.x << "," << c.point.y;
        if (c.index >= 0) {
            EXPECT_EQ(int(index), c.index);
            EXPECT_EQ(item, document.m_items.GetAt(index));
        } else {
            EXPECT_EQ(item, nullptr);
        }
    }
}

TEST(ReportDesignerDocument, PageCountFollowsTheLowestBottomAndRemoveItemChecksTheIndex)
{
    // The cases fit one page plus one for each full 1000 units below zero: -999 stays on page one,
    // -1000 already opens the second, and -3500 gives 3 + 1 = 4. A bottom above zero does not
    // lower the count under 1.
    const struct {
        LONG bottom;
        int pages;
    } cases[] = {{0, 1}, {-999, 1}, {-1000, 2}, {-1001, 2}, {-3500, 4}, {250, 1}};
    for (const auto& c : cases) {
        CReportDesignerDocument document;
        document.m_items.Add(TextItem("t", CPoint(0, 0), CRect(0, 0, 10, c.bottom)));
        EXPECT_EQ(document.GetPageCount(), c.pages) << c.bottom;
    }
    CReportDesignerDocument document;
    EXPECT_EQ(document.GetPageCount(), 1);
    EXPECT_EQ(document.RemoveItem(0), 0);
    document.m_items.Add(TextItem("a", CPoint(), CRect()));
    document.m_items.Add(TextItem("b", CPoint(), CRect()));
    // With two items, index 2 is the first one past the end.
    EXPECT_EQ(document.RemoveItem(2), 0);
    // Converted to unsigned long, -1 is the largest value. A bounds check that added one to the
    // index would wrap to 0 and let it through.
    EXPECT_EQ(document.RemoveItem(static_cast<unsigned long>(-1)), 0);
    EXPECT_EQ(document.RemoveItem(0), 1);
    ASSERT_EQ(document.m_items.GetSize(), 1u);
    EXPECT_EQ(dynamic_cast<ReportTextItem&>(document.m_items[0]).GetLines()[0], CString("b"));
}

// The height is the points in the device's pixels (rounded), then those pixels in its logical units:
// the screen's 96 per inch drawn one pixel a unit, a printer's page at 0.01 inch a unit.
TEST(ReportDesignerDocument, MakeFontSizesThePointsInTheDevicesPixelsThenInItsLogicalUnits)
{
    // At 600 pixels per inch, 9 points are 9 * 600 / 72 = 75 pixels, and 75 * 100 / 600 = 12.5
    // units, rounded to 13. At 300, 10 points are 41.67, rounded to 42 pixels, which make 14
    // units. The heights are negative because a LOGFONT then means the character height, not the
    // cell height.
    const struct {
        int pixelsPerInch; // 0: the screen
        int points;
        LONG height;
    } cases[] = {
        {0, 9, -12}, {0, 8, -11}, {600, 9, -13}, {600, 8, -11}, {300, 10, -14}, {72, 9, -13},
    };
    CReportDesignerDocument document;
    // Only the weight is changed, so the face name expected below is the one a new document gives
    // its tabular font.
    LOGFONT description = document.m_tabularFont;
    description.lfWeight = 700;
    // One font object serves all cases, so from the second case on MakeFont is given a CFont that
    // already holds a font.
    CFont font;
    for (const auto& c : cases) {
        CImageDC dc(1, 1);
        if (c.pixelsPerInch == 0) {
            dc.SetMapMode(MM_LOENGLISH);
        } else {
            dc.SetPixelsPerInch(c.pixelsPerInch);
            // The mode must be set before the two extents, which the fixed mapping modes ignore. A
            // hundred units then span one inch of pixels, and the negative height turns y upwards.
            dc.SetMapMode(MM_ANISOTROPIC);
            dc.SetWindowExt(100, 100);
            dc.SetViewportExt(c.pixelsPerInch, -c.pixelsPerInch);
        }
        document.MakeFont(dc, description, c.points, font);
        LOGFONT made{};
        font.GetLogFont(&made);
        EXPECT_EQ(made.lfHeight, c.height) << c.pixelsPerInch << " " << c.points;
        EXPECT_STREQ(made.lfFaceName, "Arial Unicode MS");
        EXPECT_EQ(made.lfWeight, 700);
    }
}

TEST(ReportDesignerDocument, MarginsAreInDesignerUnitsInsideThePrintableArea)
{
    CReportDesignerDocument document;
    document.m_margins = CRect(1000, 754, 5, 20);
    document.m_printableOffset = CPoint(25, 30);
    CRect margins;
    document.GetMargins(margins);
    // The numbers fit a tenth of each margin less the printable offset: left 1000 / 10 - 25 = 75,
    // top 75 - 30 = 45. The right and bottom margins are smaller than that offset and stop at 0
    // instead of going negative.
    EXPECT_EQ(margins, CRect(75, 45, 0, 0));
}

TEST(ReportDesignerDocument, ReferenceUpkeepRemovesRenumbersAndReplacesOnlyItsOwnKind)
{
    CReportDesignerDocument document;
    document.m_items.Add(DatabaseItem(new BlobRef(Blob(0, 1)), CPoint(), CRect()));
    document.m_items.Add(DatabaseItem(new BlobRef(Blob(0, 3)), CPoint(), CRect()));
    document.m_items.Add(TextItem("text", CPoint(), CRect()));
    document.m_items.Add(DatabaseItem(
        new RelationshipRef(CollectionIndex(ArrayIndex(0)), RelationshipIndex(ArrayIndex(1))), CPoint(), CRect()));
    document.m_items.Add(DatabaseItem(new BlobRef(Blob(1, 0)), CPoint(), CRect()));

    // A relationship removal at the blob's index touches only the relationship item.
    EXPECT_FALSE(document.OnRelationshipRemoved(
        RelationshipRef(CollectionIndex(ArrayIndex(0)), RelationshipIndex(ArrayIndex(0)))));
    EXPECT_EQ(document.m_items.GetSize(), 5u);
    EXPECT_TRUE(BlobOf(document, 0) == Blob(0, 1));

    // Blob 1 of collection 0 goes and its item with it. The next item, on blob 3 of that
    // collection, becomes the first and now has to say blob 2.
    EXPECT_TRUE(document.OnBlobRemoved(Blob(0, 1)));
    ASSERT_EQ(document.m_items.GetSize(), 4u);
    EXPECT_TRUE(BlobOf(document, 0) == Blob(0, 2));

    // The item keeps its place in the list; only its reference changes, here even to another
    // collection.
    document.OnBlobReplaced(Blob(0, 2), Blob(1, 7));
    EXPECT_TRUE(BlobOf(document, 0) == Blob(1, 7));

    MergeHelper tables;
    // The helper has been given no entries. The references must come through unchanged, since the
    // checks after the collection removal count on blob (1, 7) still being there.
    EXPECT_NO_THROW(document.RemapCollectionIndices(tables));

    // Collection 1 moves down to 0, so (1, 7) becomes (0, 7) and (1, 0) becomes (0, 0). The text
    // item has no reference and stays between them at index 1.
    EXPECT_TRUE(document.OnCollectionRemoved(CollectionRef(CollectionIndex(ArrayIndex(0)))));
    ASSERT_EQ(document.m_items.GetSize(), 3u); // the relationship in collection 0 went
    EXPECT_TRUE(BlobOf(document, 0) == Blob(0, 7));
    EXPECT_TRUE(BlobOf(document, 2) == Blob(0, 0));
    // A blob item now has these same two numbers, collection 0 and index 0. It must not be taken
    // for the picture, because the kind of reference counts too.
    EXPECT_FALSE(document.OnPictureRemoved(PictureRef(CollectionRef(CollectionIndex(ArrayIndex(0))),
                                                      PictureIndex(ArrayIndex(0)))));
}

} // namespace report_designer_layout_test
