// Callouts drawn offscreen through their page and checked by pixels: the box, the leader line to
// the anchor and its attachment, the SPC chart box, the hit test; and the vector callout's
// reference that designates no vector; an object callout merged from another job without its object.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/files/DVXImportFilter.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/CalloutObject.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutRelationship.h"
#include "reports/CalloutSPC.h"
#include "reports/CalloutVector.h"
#include "reports/callouts/CalloutCoordinates.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/render/RenderContext2D.h"

#include <gtest/gtest.h>

namespace
{

constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kFill = RGB(255, 255, 200);
const RenderContext2D kArea(1, 400, 300, 1.0);

// A text callout pointing at a fixed pixel.
class AnchoredCallout : public Callout
{
public:
    explicit AnchoredCallout(CPoint anchor) : m_anchor(anchor) {}
    bool GetAnchor(CPoint* anchor) override
    {
        *anchor = m_anchor;
        return true;
    }
    CPoint m_anchor;
};

// The page owns the callout.
void Hold(CalloutPage& page, Callout* callout)
{
    page.m_fillColour = kFill;
    page.m_callouts.Add(callout);
}

TEST(CalloutDrawing, BoxIsFilledAndTheLeaderRunsFromTheNearestEdgeToTheAnchor)
{
    auto* callout = new AnchoredCallout(CPoint(300, 250));
    callout->m_textLines.Add("Hole 12");
    callout->m_boxPosition = Vector2D(0.1, 0.1); // (30, 30) with a scale of 300
    CalloutPage page;
    Hold(page, callout);
    page.m_leaderThickness = 3;
    CImageDC dc(400, 300);
    page.Draw(&dc, &kArea);

    const CRect& box = callout->m_screenRect;
    EXPECT_EQ(box.TopLeft(), CPoint(30, 30));
    EXPECT_EQ(dc.GetPixel(box.right - 4, (box.top + box.bottom) / 2), kFill);
    CPoint from = callout->NearestEdgeMidpoint(callout->m_anchor);
    EXPECT_EQ(from, CPoint(box.right, (box.top + box.bottom) / 2)) << "the right edge faces the anchor";
    CPoint middle((from.x + 300) / 2, (from.y + 250) / 2);
    EXPECT_EQ(dc.GetPixel(middle.x, middle.y), kGrey);
    EXPECT_EQ(callout->m_leaderThickness, 3) << "the page's setting";
}

// The page's font is made again at each drawing from its size in points at the device's pixels per
// inch and the area's scale: 9 points are 12 pixels on the screen, 24 on a device of 192, and half as
// many again at a scale of 1.5.
TEST(CalloutDrawing, TheFontHeightFollowsTheDevicesPixelsPerInchAndTheScale)
{
    CalloutPage page;
    struct Row {
        int perInch;
        double scale;
        LONG height;
    } rows[] = {{96, 1.0, -12}, {192, 1.0, -24}, {96, 1.5, -18}};
    for (const Row& row : rows) {
        CImageDC dc(400, 300);
        dc.SetPixelsPerInch(row.perInch);
        const RenderContext2D area(1, 400, 300, row.scale);
        page.Draw(&dc, &area);
        LOGFONT font;
        ASSERT_TRUE(page.m_font.GetLogFont(&font)) << row.perInch;
        EXPECT_EQ(font.lfHeight, row.height) << row.perInch << " " << row.scale;
        EXPECT_STREQ(font.lfFaceName, "Arial Unicode MS");
    }
}

TEST(CalloutDrawing, TextCalloutWithoutLinesDrawsAnEmptyBoxAndNoLeader)
{
    auto* callout = new Callout;
    CalloutPage page;
    Hold(page, callout);
    CImageDC dc(400, 300);
    page.Draw(&dc, &kArea);
    EXPECT_EQ(callout->m_screenRect.Width(), 6);
    EXPECT_EQ(callout->m_screenRect.Height(), 10);
    int grey = 0;
    for (int y = 20; y < 300; ++y)
        for (int x = 20; x < 400; ++x)
            grey += dc.GetPixel(x, y) == kGrey;
    EXPECT_EQ(grey, 0);
}

TEST(CalloutDrawing, LeaderAttachment)
{
    Callout callout;
    callout.m_screenRect = CRect(100, 100, 200, 150);
    const struct {
        CPoint anchor, edge;
    } cases[] = {
        {{150, 400}, {150, 150}}, // below: the bottom edge
        {{150, 125}, {150, 100}}, // inside, top and bottom tie: the top edge
        {{500, 125}, {200, 125}}, // right
        {{3000, 3000}, {150, 100}}, // far from every midpoint: the top edge
    };
    for (const auto& c : cases)
        EXPECT_EQ(callout.NearestEdgeMidpoint(c.anchor), c.edge) << c.anchor.x << "," << c.anchor.y;
    CPoint inset;
    EXPECT_EQ(callout.NearestCorner(CPoint(210, 160), &inset), CPoint(200, 150));
    EXPECT_EQ(inset, CPoint(197, 147));
}

TEST(CalloutDrawing, HitTestPrefersTheLaterCalloutAndSkipsUndrawnOnes)
{
    CalloutPage page;
    for (int i = 0; i < 3; ++i)
        page.m_callouts.Add(new Callout);
    page.m_callouts.GetAt(0)->m_screenRect = CRect(0, 0, 50, 50);
    page.m_callouts.GetAt(1)->m_screenRect = CRect(25, 25, 75, 75);
    int index = -1;
    EXPECT_TRUE(page.HitTest(CPoint(30, 30), &index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(page.HitTest(CPoint(10, 10), &index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(page.HitTest(CPoint(75, 75), &index)) << "right and bottom are outside";
}

TEST(CalloutDrawing, TheArrangeBoxMovesByTheTrialOffsetInWholePixelsTowardZero)
{
    Callout callout;
    callout.m_screenRect = CRect(10, 20, 30, 40);
    const double s = GetCalloutScale();
    // 0.7 and -1.7 pixels: whole pixels toward zero, then a pixel more on every side.
    callout.m_arrangeOffset = Vector2D(0.7 / s, -1.7 / s);
    EXPECT_EQ(callout.GetArrangeRect(), CRect(9, 18, 31, 40));
}

TEST(CalloutDrawing, SpcRunChartFillsItsFixedBoxInsideTheArea)
{
    auto* callout = new CalloutSPC;
    callout->m_chartKind = 1;
    callout->m_values = GenVec(6);
    for (int i = 0; i < 6; ++i)
        callout->m_values[i] = i % 3;
    callout->m_boxPosition = Vector2D(5, 5); // past the corner
    CalloutPage page;
    Hold(page, callout);
    CImageDC dc(400, 300);
    page.Draw(&dc, &kArea);
    EXPECT_EQ(callout->m_screenRect, CRect(199, 174, 399, 299));
    int red = 0; // the series' markers and line
    for (int y = 174; y < 299; ++y)
        for (int x = 199; x < 399; ++x)
            red += dc.GetPixel(x, y) == RGB(255, 0, 0);
    EXPECT_GT(red, 20);
}

TEST(CalloutDrawing, SpcHistogramOfTwoValuesDrawsNothing)
{
    auto* callout = new CalloutSPC;
    callout->m_values = GenVec(2);
    CalloutPage page;
    Hold(page, callout);
    CImageDC dc(400, 300);
    page.Draw(&dc, &kArea);
    EXPECT_EQ(dc.GetPixel(100, 60), RGB(255, 255, 255));
}

TEST(CalloutTables, TextRowsAreLeftAlignedAndAnUnknownObjectSaysSo)
{
    Callout text;
    text.m_textLines.Add("first");
    text.m_textLines.Add("second");
    text.RebuildTable();
    GReportTableCell* cell = nullptr;
    ASSERT_TRUE(text.m_table.FindCell(1, 0, cell));
    EXPECT_EQ(cell->GetAlignment(), 0);

    CalloutObject object;
    object.m_textLines.Add("note");
    object.RebuildTable();
    UINT rows = 0, columns = 0;
    object.m_table.GetDimensions(rows, columns);
    EXPECT_EQ(rows, 1u) << "the notes are not added";
    int span = 0;
    bool outOfTolerance = false;
    EXPECT_EQ(object.m_table.GetCellText(0, 0, span, outOfTolerance), CString("* unknown object"));
    EXPECT_EQ(span, -1);
    CPoint anchor;
    EXPECT_FALSE(object.GetAnchor(&anchor));

    CalloutRelationship relationship;
    relationship.m_textLines.Add("note");
    relationship.RebuildTable();
    relationship.m_table.GetDimensions(rows, columns);
    EXPECT_EQ(rows, 0u) << "a rejected reference gives an empty table";
}

// A merge keeps an object callout's reference as it was stored; in the merged job it names an object
// of the open job's first collection, which has none at that place.
TEST(CalloutTables, AMergedObjectCalloutWhoseObjectThisJobLacksSaysUnknownObject)
{
    platform::ScriptedUiHost host;
    ScratchFolder folder;
    const CString path = (folder / "incoming.dov").c_str();
    {
        CTDoc incoming;
        ASSERT_TRUE(incoming.OnNewDocument());
        SetCurrentDoc(&incoming);
        Collection& collection = *incoming.GetDatabase().GetActiveCollection();
        collection.GetBlobs().FindOrCreateGroup("G1", false);
        const BlobIndex second = collection.GetBlobs().FindOrCreateGroup("G2", false);
        auto* page = new CalloutPageView;
        auto* callout = new CalloutObject;
        callout->m_object = BlobRef(collection.GetRef().GetCollectionIndex(), second);
        page->m_callouts.Add(callout);
        collection.GetCallouts().Add(page);
        ASSERT_TRUE(incoming.OnSaveDocument(path));
        SetCurrentDoc(nullptr);
    }
    CTDoc open;
    ASSERT_TRUE(open.OnNewDocument());
    SetCurrentDoc(&open);
    host.AnswerFile(path);
    host.AnswerModal<DVXImportFilter>([](DVXImportFilter& dialog) { platform::UserActions::Click(dialog, IDOK); });
    open.OnCmdMsg(ID_FILE_IMPORT_JOB, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(host.PendingAnswers(), 0);
    ASSERT_EQ(open.GetDatabase().GetSize(), 2ul);
    CollectionCallouts& pages = open.GetDatabase().GetAt(1)->GetCallouts();
    ASSERT_EQ(pages.GetSize(), 1ul);
    CalloutPageView& page = *pages.BKWObArray<CalloutPageView>::GetAt(0);
    ASSERT_EQ(page.m_callouts.GetSize(), 1ul);
    auto& callout = dynamic_cast<CalloutObject&>(*page.m_callouts.GetAt(0));
    ASSERT_FALSE(open.GetDatabase().IsValidBlobRef(callout.m_object));

    CImageDC dc(400, 300);
    page.Draw(&dc, &kArea);
    UINT rows = 0, columns = 0;
    callout.m_table.GetDimensions(rows, columns);
    EXPECT_EQ(rows, 1u);
    int span = 0;
    bool outOfTolerance = false;
    EXPECT_EQ(callout.m_table.GetCellText(0, 0, span, outOfTolerance), CString("* unknown object"));
    SetCurrentDoc(nullptr);
}

TEST(VectorCallout, AReferenceToNoVectorKeepsOnlyTheNotesAndHasNoAnchor)
{
    CalloutVector callout;
    callout.m_textLines.Add("note");
    callout.RebuildTable();
    UINT rows = 0, columns = 0;
    callout.m_table.GetDimensions(rows, columns);
    EXPECT_EQ(rows, 1u);
    EXPECT_TRUE(callout.m_table.GetTitle().IsEmpty());
    CPoint anchor;
    EXPECT_FALSE(callout.GetAnchor(&anchor));
}

} // namespace
