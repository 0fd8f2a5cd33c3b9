// A check's feature control frame measured and drawn with the GD&T symbol font; no font file, no
// frame.
#include "MeasuredPlate.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/GDTSymbolFont.h"
#include "gdt/editors/DEditGDTCheck.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CFont.h"
#include "reports/ReportItem.h"
#include "reports/ReportView.h"
#include "reports/VXReport.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/SymbolFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// All three channels must be under 128, so softened edges of a black line still count. The verdict
// colours do not: both (255, 100, 100) and (100, 255, 100) have a channel at 255.
bool Dark(COLORREF colour)
{
    return GetRValue(colour) < 128 && GetGValue(colour) < 128 && GetBValue(colour) < 128;
}

// The answer of measuring a frame with the given file as the program folder's symbol font (none when
// null): 0 when the frame answered 0 and left the rectangle as it was, else 1.
int MeasuredWithFontFile(const std::string* bytes)
{
    ScratchFolder program;
    ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
    // Without bytes the folder stays empty, which is the case of a missing font file.
    if (bytes)
        ScratchFolder::Write(program / "BKW_GDT2.ttf", *bytes);
    CTDoc doc;
    // 2 is neither of the exit codes the cases expect, so a document that fails to open fails the
    // case instead of passing for a missing frame.
    if (!doc.OnNewDocument())
        return 2;
    SetCurrentDoc(&doc);
    auto* check = new BKWCheckPointsToObjects;
    doc.GetDatabase().GetActiveCollection()->GetFeatureChecks().Add(check);
    CImageDC measuring(10, 10);
    // Four different non-zero values, so a rectangle that was cleared or given a size can't pass
    // for an untouched one.
    CRect untouched(1, 2, 3, 4);
    // The third argument chooses between measuring (0) and drawing (1), the fourth whether the
    // status cell is included.
    const int answer = check->DrawControlFrame(&measuring, untouched, 0, 0);
    return answer == 0 && untouched == CRect(1, 2, 3, 4) ? 0 : 1;
}

// The frame's fonts live as long as the program, so each case runs in a process of its own.
TEST(FeatureControlFrameDeathTest, NoFrameWithoutAUsableSymbolFontFile)
{
    // The threadsafe style starts the test program afresh for each child, so no font loaded
    // earlier in this process is carried into a case.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // _Exit hands the answer over as the exit code at once, without running the destructors of
    // static objects or exit handlers in the child.
    EXPECT_EXIT(std::_Exit(MeasuredWithFontFile(nullptr)), ::testing::ExitedWithCode(0), "") << "no file";
    const std::string notAFont = "font";
    EXPECT_EXIT(std::_Exit(MeasuredWithFontFile(&notAFont)), ::testing::ExitedWithCode(0), "") << "not a font";
    // A font of another family under the expected file name.
    const std::string otherFamily = ScratchFolder::Read("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    // The DejaVu file belongs to the machine, not to the build; where it can't be read, this case
    // is skipped and the others still count.
    if (!otherFamily.empty()) {
        EXPECT_EXIT(std::_Exit(MeasuredWithFontFile(&otherFamily)), ::testing::ExitedWithCode(0), "")
            << "another family";
    }
    const std::string built = ScratchFolder::Read(BuiltSymbolFontPath());
    ASSERT_FALSE(built.empty()) << "the build puts the font beside the test program";
    // The counterpart to the cases above: the same steps with the real font must end in 1, which
    // shows that the zeros come from the font file and not from the setup.
    EXPECT_EXIT(std::_Exit(MeasuredWithFontFile(&built)), ::testing::ExitedWithCode(1), "") << "the symbol font";
}

TEST(FeatureControlFrame, MeasuredAndDrawnWithTheSymbolFont)
{
    ScratchFolder program;
    ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
    // The font has to be in place before the first frame is measured, because the frame's fonts,
    // once made, stay for the rest of the program.
    PlaceSymbolFont(program);
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    SetCurrentDoc(&doc);
    auto* check = new BKWCheckPointsToObjects;
    doc.GetDatabase().GetActiveCollection()->GetFeatureChecks().Add(check);
    check->GetTolerance(3).Set(-0.25, 0.25);
    CImageDC measuring(10, 10);

    // Both start empty; measuring fills them with the size of the frame, first without and then
    // with the status cell.
    CRect frame, withStatus;
    ASSERT_EQ(check->DrawControlFrame(&measuring, frame, 0, 0), 1);
    ASSERT_EQ(check->DrawControlFrame(&measuring, withStatus, 0, 1), 1);
    EXPECT_EQ(frame.left, 0);
    EXPECT_EQ(frame.top, 0);
    // Loose lower bounds: they show that text was measured without tying the test to the exact
    // metrics of the font.
    EXPECT_GT(frame.right, 20);
    EXPECT_GT(frame.bottom, 10);
    // The status cell lies 30 pixels right of the frame; an unevaluated check has no result cells.
    EXPECT_GT(withStatus.right, frame.right + 30);
    EXPECT_EQ(withStatus.bottom, frame.bottom);

    // Four pixels more than the measured size, so the frame's last borders don't fall on the edge
    // of the image.
    CImageDC image(withStatus.right + 4, withStatus.bottom + 4);
    CRect area(0, 0, withStatus.right + 4, withStatus.bottom + 4);
    ASSERT_EQ(check->DrawControlFrame(&image, area, 1, 1), 1);
    // Borders in black: the symbol cell's left edge and the frame's top edge.
    EXPECT_TRUE(Dark(image.GetPixel(0, frame.bottom / 2)));
    // Half the frame's width along row 0 meets the top border whichever cell lies there.
    EXPECT_TRUE(Dark(image.GetPixel(frame.right / 2, 0)));
    // White between the frame and the status cell, which is white too while incomplete.
    EXPECT_EQ(image.GetPixel(frame.right + 10, frame.bottom / 2), RGB(255, 255, 255));
    // The status cell's left border is at frame.right + 29, so this pixel is 6 to the right of it.
    // Row 1 lies just under the top border and above the text, so it shows the cell's fill.
    EXPECT_EQ(image.GetPixel(frame.right + 35, 1), RGB(255, 255, 255));
    // The document is local to the test; the current document must not go on pointing at it
    // afterwards.
    SetCurrentDoc(nullptr);
    ::unsetenv("VELTRANE_PROGRAM_DIR");
}

// The dark pixels inside a box, the box's edges left out.
std::vector<std::pair<int, int>> InkInside(const CImageDC& image, int left, int top, int right, int bottom)
{
    std::vector<std::pair<int, int>> ink;
    // Two pixels are left out on each side, so the borders don't count as ink: a box from 0 to 20
    // is searched from 2 to 17.
    for (int y = top + 2; y < bottom - 2; ++y)
        for (int x = left + 2; x < right - 2; ++x)
            if (Dark(image.GetPixel(x, y)))
                ink.emplace_back(x, y);
    // The pixels are listed row by row from the top, so two lists are equal exactly when the same
    // positions are dark.
    return ink;
}

// A flatness check's frame: its symbol cell holds the flatness glyph of the symbol font, not blank and
// not the letter that shares the glyph's code in an ordinary font.
TEST(FeatureControlFrame, TheSymbolCellOfAFlatnessFrameShowsTheFlatnessGlyph)
{
    ScratchFolder program;
    ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
    PlaceSymbolFont(program);
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    SetCurrentDoc(&doc);
    auto* check = new GDTCheckFlatness;
    check->SetTolerance(0.05);
    doc.GetDatabase().GetActiveCollection()->GetFeatureChecks().Add(check);

    CImageDC measuring(10, 10);
    CRect size;
    ASSERT_EQ(check->DrawControlFrame(&measuring, size, 0, 0), 1);
    CImageDC image(size.right, size.bottom);
    CRect area(0, 0, size.right, size.bottom);
    ASSERT_EQ(check->DrawControlFrame(&image, area, 1, 0), 1);

    AnnotationTextRecord record;
    check->UpdateAnnotation(record);
    // The glyph has a space on either side, and these count towards the width of the cell worked
    // out below.
    ASSERT_EQ(record.SymbolText, " " + GDTSymbolChar(234) + " ");
    LOGFONT face;
    // A negative height asks for the character height without the internal leading. In whole
    // numbers 14 * 96 / 72 is 18, so the value is -18; the cell width below is right only if this
    // matches the frame's own main font.
    face.lfHeight = -(14 * 96 / 72);
    std::strncpy(face.lfFaceName, "BKW_GDT2", sizeof face.lfFaceName - 1);
    CFont main;
    main.CreateFontIndirect(&face);
    measuring.SelectObject(&main);
    // The text width plus a margin of 5 pixels on the left and 5 on the right.
    const int symbolWidth = measuring.GetTextExtent(record.SymbolText).cx + 10;
    // The cell's right border is where the tolerance cell starts.
    ASSERT_TRUE(Dark(image.GetPixel(symbolWidth - 1, size.bottom / 2)));
    // The assertion before this has confirmed where the cell ends, so the ink collected here is
    // the symbol's and includes nothing of the tolerance text.
    const auto symbol = InkInside(image, 0, 0, symbolWidth, size.bottom);
    EXPECT_GT(symbol.size(), 20u) << "the symbol cell is not blank";

    // The same cell drawn with the glyph's code in an ordinary font.
    CImageDC plain(symbolWidth, size.bottom);
    std::strncpy(face.lfFaceName, "DejaVu Sans", sizeof face.lfFaceName - 1);
    CFont ordinary;
    // Only the face name has changed; the height is the same, so a difference in the ink comes
    // from the font and not from its size.
    ordinary.CreateFontIndirect(&face);
    plain.SelectObject(&ordinary);
    plain.SetBkMode(TRANSPARENT);
    const CSize extent = plain.GetTextExtent(record.SymbolText);
    // Centred in a box of the same size, so that the comparison is about the shape of the glyph
    // and not about where it was put.
    plain.TextOut((symbolWidth - extent.cx) / 2, (size.bottom - extent.cy) / 2, record.SymbolText);
    EXPECT_NE(InkInside(plain, 0, 0, symbolWidth, size.bottom), symbol);
    SetCurrentDoc(nullptr);
    ::unsetenv("VELTRANE_PROGRAM_DIR");
}

} // namespace

namespace control_frame_layout
{
// A check whose frame shows the texts the test gives it, with the status text of the base.
class FrameCheck : public FeatureCheckBase
{
public:
    void UpdateAnnotation(AnnotationTextRecord& record) override
    {
        // The base fills in the status text. It is saved before the whole record is replaced by
        // the test's texts and then put back; without that, the status cell would show whatever
        // the test's record holds.
        FeatureCheckBase::UpdateAnnotation(record);
        const CString status = record.StatusText;
        record = texts;
        record.StatusText = status;
    }
    // Sets the status directly, so a test can go through the verdicts without measured points or
    // an evaluation.
    void SetStatus(FeatureCheckStatus status) { m_status = status; }
    // Copied into the record on each update, so a change made between two measurements shows in
    // the next one.
    AnnotationTextRecord texts;
};

// The frame's three fonts as the layout is specified: 14, 12 and 24 points at 96 pixels per inch.
struct FrameFonts {
    FrameFonts() : main(Make(14)), small(Make(12)), large(Make(24)) {}
    static std::unique_ptr<CFont> Make(int points)
    {
        LOGFONT face;
        // Whole-number division gives -18 for 14 points, -16 for 12 and -32 for 24.
        face.lfHeight = -(points * 96 / 72);
        std::strncpy(face.lfFaceName, "BKW_GDT2", sizeof face.lfFaceName - 1);
        auto font = std::make_unique<CFont>();
        font->CreateFontIndirect(&face);
        return font;
    }
    std::unique_ptr<CFont> main, small, large;
};

// Works out the expected layout from text extents and compares it with what the check measures and
// draws. Tests change check.texts, then call Measure for the size or Draw for the pixels. The
// starting texts make a frame of one row with a symbol, a tolerance and two datum cells.
class ControlFrameLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
        PlaceSymbolFont(program);
        check.texts.SymbolText = "S";
        check.texts.ToleranceTexts = {"T1"};
        check.texts.PrimaryDatumText = "A";
        check.texts.SecondaryDatumText = "B";
    }
    // The variable belongs to the whole process and would otherwise still name this test's folder
    // in the tests that follow.
    void TearDown() override { ::unsetenv("VELTRANE_PROGRAM_DIR"); }

    // Selects the font on each call, because the same device context is also handed to the check
    // for measuring and can't be relied on to hold a particular font.
    CSize Extent(CFont& font, const CString& text)
    {
        measuring.SelectObject(&font);
        return measuring.GetTextExtent(text);
    }
    CRect Measure(int withStatus = 0)
    {
        CRect rect;
        // EXPECT and not ASSERT: a fatal assertion returns without a value and doesn't compile in
        // a function that returns one.
        EXPECT_EQ(check.DrawControlFrame(&measuring, rect, 0, withStatus), 1);
        return rect;
    }
    std::unique_ptr<CImageDC> Draw(int withStatus = 0)
    {
        // Measured first, as the size of the image depends on it. The 10 extra pixels let a test
        // read the background just beyond the last border.
        const CRect size = Measure(withStatus);
        auto image = std::make_unique<CImageDC>(size.right + 10, size.bottom + 10);
        CRect area(0, 0, size.right + 10, size.bottom + 10);
        EXPECT_EQ(check.DrawControlFrame(image.get(), area, 1, withStatus), 1);
        return image;
    }

    ScratchFolder program;
    CImageDC measuring{10, 10};
    FrameFonts fonts;
    FrameCheck check;
};

// The background of the image as well as the fill of cells without a verdict.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kFailed = RGB(255, 100, 100);
const COLORREF kPassed = RGB(100, 255, 100);

TEST_F(ControlFrameLayout, OneRowCellsShareBordersAndTheSizeIsOnePastTheLastBorder)
{
    const CSize tolerance = Extent(*fonts.main, "T1"), a = Extent(*fonts.main, "A"), b = Extent(*fonts.main, "B");
    // The tallest text sets the height, with 3 pixels above and 3 below.
    const int rowHeight = std::max<int>({tolerance.cy, a.cy, b.cy}) + 6;
    const int symbolWidth = Extent(*fonts.main, "S").cx + 10;
    // A cell begins on the last column of the one before it, so that the two share one border
    // line. With a symbol text 12 wide, the symbol cell is 22 wide and covers columns 0 to 21, and
    // the tolerance cell starts at 21.
    const int x0 = symbolWidth - 1, toleranceWidth = tolerance.cx + 10;
    // bRight is the first column after the last cell, so its right border is drawn at bRight - 1.
    const int aLeft = x0 + toleranceWidth - 1, bLeft = aLeft + a.cx + 10 - 1, bRight = bLeft + b.cx + 10;
    EXPECT_EQ(Measure(), CRect(0, 0, bRight + 1, std::max<int>(rowHeight, b.cy + 6) + 1));

    std::unique_ptr<CImageDC> image = Draw();
    const int middle = rowHeight / 2;
    // The five vertical lines of a frame with four cells: the outer left edge, three shared
    // borders and the outer right edge.
    for (int x : {0, x0, aLeft, bLeft, bRight - 1})
        EXPECT_TRUE(Dark(image->GetPixel(x, middle))) << x;
    EXPECT_EQ(image->GetPixel(bRight, middle), kWhite);
    EXPECT_EQ(image->GetPixel(x0 + 2, middle), kWhite);

    // Unframed: no margins, no borders, no extra pixel.
    check.texts.FrameFlag = 0;
    // The texts still overlap by one column although no border is drawn. Widths of 8, 12, 8 and 8
    // give 7 + 11 + 7 + 8 = 33.
    const int plainRight = (Extent(*fonts.main, "S").cx - 1) + tolerance.cx - 1 + a.cx - 1 + b.cx;
    EXPECT_EQ(Measure(), CRect(0, 0, plainRight, std::max<int>({tolerance.cy, a.cy, b.cy})));
}

TEST_F(ControlFrameLayout, TwoRowsShareTheSymbolCellAndShowRowDatumsWhereTheListsSay)
{
    check.texts.ToleranceTexts = {"T1", "T2"};
    // The first element of these lists stands for row 1; row 0 shows its datums without being
    // listed. Here row 1 gets the primary datum and not the secondary one.
    check.texts.PrimaryDatumFlags = {1};
    check.texts.SecondaryDatumFlags = {0};
    const CSize tolerance = Extent(*fonts.main, "T1"), a = Extent(*fonts.main, "A"), b = Extent(*fonts.main, "B");
    const int rowHeight = std::max<int>({tolerance.cy, Extent(*fonts.main, "T2").cy, a.cy, b.cy}) + 6;
    // With two rows the symbol is set in the 24 point font, as its cell is two rows high.
    const int symbolWidth = Extent(*fonts.large, "S").cx + 10;
    // Both rows share one column, so the wider tolerance text decides the width for both.
    const int toleranceWidth = std::max(tolerance.cx, Extent(*fonts.main, "T2").cx) + 10;
    const int aLeft = symbolWidth - 1 + toleranceWidth - 1, aRight = aLeft + a.cx + 10;
    const int bRight = aRight - 1 + b.cx + 10;
    EXPECT_EQ(Measure(), CRect(0, 0, bRight + 1, (rowHeight - 1) * 2 + 1 + 1));

    std::unique_ptr<CImageDC> image = Draw();
    const int row0 = rowHeight / 2, row1 = rowHeight - 1 + rowHeight / 2;
    EXPECT_TRUE(Dark(image->GetPixel(0, row1))) << "the symbol cell spans both rows";
    EXPECT_TRUE(Dark(image->GetPixel(aRight - 1, row1)));
    EXPECT_TRUE(Dark(image->GetPixel(bRight - 1, row0)));
    EXPECT_EQ(image->GetPixel(bRight - 1, row1), kWhite) << "no secondary datum in row 1";

    check.texts.SecondaryDatumFlags.clear();
    EXPECT_EQ(Draw()->GetPixel(bRight - 1, row1), kWhite) << "a missing element shows nothing";
    // The same pixel turns dark once the flag is set, so the white found before was the missing
    // cell and not a wrong position.
    check.texts.SecondaryDatumFlags = {1};
    EXPECT_TRUE(Dark(Draw()->GetPixel(bRight - 1, row1)));
}

TEST_F(ControlFrameLayout, StackedTextsWidenTheToleranceCellAndMayHeightenTheRow)
{
    check.texts.UpperTexts = {"+0.1"};
    check.texts.LowerTexts = {"-0.2"};
    const CSize tolerance = Extent(*fonts.main, "T1"), a = Extent(*fonts.main, "A"), b = Extent(*fonts.main, "B");
    const CSize upper = Extent(*fonts.small, "+0.1"), lower = Extent(*fonts.small, "-0.2");
    // Both stacked texts get the height of the taller one.
    const int stackedWidth = std::max(upper.cx, lower.cx), stackedHeight = std::max(upper.cy, lower.cy);
    // The stack needs two text heights and 3 pixels between them. It raises the row only if that
    // is more than the tallest ordinary text.
    const int rowHeight = std::max<int>({tolerance.cy, a.cy, b.cy, 2 * stackedHeight + 3}) + 6;
    // The tolerance text, a gap of 5, the wider of the stacked texts and the margins of 5 on both
    // sides.
    const int toleranceWidth = tolerance.cx + 5 + stackedWidth + 10;
    const int aLeft = Extent(*fonts.main, "S").cx + 10 - 1 + toleranceWidth - 1;
    const int bRight = aLeft + a.cx + 10 - 1 + b.cx + 10;
    // The datum cells keep their own height.
    EXPECT_EQ(Measure(), CRect(0, 0, bRight + 1, std::max(rowHeight, int(b.cy) + 6) + 1));

    // Only a row with both texts shows them; the cell stays as wide.
    check.texts.LowerTexts = {""};
    EXPECT_EQ(Measure().right, bRight + 1);
}

TEST_F(ControlFrameLayout, ToleranceValuesBelowOneLoseTheirLeadingZero)
{
    // Sets the text and the flag and returns the width of the whole frame; the other cells don't
    // change, so a difference comes from the tolerance text.
    const auto width = [this](const char* text, int keep) {
        check.texts.ToleranceTexts = {text};
        check.texts.KeepLeadingZero = keep;
        return Measure().right;
    };
    // "0.05" without its zero must be exactly as wide as ".05" taken as it stands.
    EXPECT_EQ(width("0.05", 0), width(".05", 1));
    // With the flag set the zero stays and takes up room, which shows that the equality above
    // isn't met by chance.
    EXPECT_NE(width("0.05", 1), width(".05", 1));
    // The zero in "10.05" follows another digit, so the flag makes no difference.
    EXPECT_EQ(width("10.05", 0), width("10.05", 1));
}

TEST_F(ControlFrameLayout, StatusCellAndResultColumnsFollowTheStatus)
{
    check.texts.MeasuredTexts = {"0.3"};
    check.texts.ExcessTexts = {"0.1"};
    check.texts.LineStatus = {FeatureCheckBase::passed};
    // Takes off the extra pixel of the size, leaving the first column after the frame, from which
    // the 30 pixels to the status cell are counted.
    const int frameRight = Measure().right - 1;
    const int statusLeft = frameRight + 30;
    const auto statusWidth = [this](const char* text) { return int(Extent(*fonts.main, text).cx) + 10; };
    const int valueWidth = statusWidth("0.3"), excessWidth = statusWidth("0.1");

    // One line for each status: the text of the cell, its fill, and whether the measured and
    // excess columns follow. An incomplete check has no results to show.
    const struct {
        FeatureCheckBase::FeatureCheckStatus status;
        const char* text;
        COLORREF colour;
        bool columns;
    } cases[] = {{FeatureCheckBase::incomplete, "INCOMPLETE", kWhite, false},
                 {FeatureCheckBase::failed, "CHECK FAILED", kFailed, true},
                 {FeatureCheckBase::passed, "CHECK PASSED", kPassed, true},
                 {FeatureCheckBase::failedOther, "CHECK FAILED", kFailed, true}};
    for (const auto& c : cases) {
        check.SetStatus(c.status);
        const int statusRight = statusLeft + statusWidth(c.text);
        // The two result cells join on with shared borders. With a status cell ending at 200 and
        // columns of 30 and 28, the end is 200 - 1 + 30 - 1 + 28 = 256.
        const int expectedRight = c.columns ? statusRight - 1 + valueWidth - 1 + excessWidth : statusRight;
        EXPECT_EQ(Measure(1).right, expectedRight + 1) << c.text;
        std::unique_ptr<CImageDC> image = Draw(1);
        EXPECT_TRUE(Dark(image->GetPixel(statusLeft, 10))) << c.text;
        // Two pixels in from the corner is past the border but still within the margin, so the
        // fill is read and not the text.
        EXPECT_EQ(image->GetPixel(statusLeft + 2, 2), c.colour) << c.text;
        // The result cells take the colour of their row's status.
        if (c.columns)
            EXPECT_EQ(image->GetPixel(statusRight + 1, 2), kPassed) << c.text;
        else
            EXPECT_EQ(image->GetPixel(statusRight + 1, 2), kWhite) << c.text;
    }
    // A row without a status of its own shows white result cells.
    check.texts.LineStatus.clear();
    check.SetStatus(FeatureCheckBase::failed);
    // The check has failed, yet the result cell is white: the colour isn't borrowed from the
    // check's own status.
    EXPECT_EQ(Draw(1)->GetPixel(statusLeft + statusWidth("CHECK FAILED") + 1, 2), kWhite);
}

TEST_F(ControlFrameLayout, WithoutDatumCellsTheStatusKeepsItsDistanceFromTheToleranceText)
{
    // An empty datum text leaves its cell out altogether, so the tolerance cell becomes the last
    // one.
    check.texts.PrimaryDatumText.Empty();
    check.texts.SecondaryDatumText.Empty();
    check.SetStatus(FeatureCheckBase::incomplete);
    const int x0 = int(Extent(*fonts.main, "S").cx) + 10 - 1;
    // The last column of the text itself, which starts 5 pixels into the cell; the right margin
    // isn't part of it.
    const int textEnd = x0 + 5 + int(Extent(*fonts.main, "T1").cx) - 1;
    const int toleranceRight = x0 + int(Extent(*fonts.main, "T1").cx) + 10;
    // The 30 pixels count from the text here and not from the border. For a text 20 wide, the cell
    // ends at x0 + 30 and the status starts at x0 + 54, so the visible gap is 24.
    const int statusLeft = textEnd + 30, statusWidth = int(Extent(*fonts.main, "INCOMPLETE").cx) + 10;
    EXPECT_EQ(Measure().right, toleranceRight + 1) << "the size reaches the tolerance cell's border";
    EXPECT_EQ(Measure(1).right, statusLeft + statusWidth + 1);
    std::unique_ptr<CImageDC> image = Draw(1);
    EXPECT_TRUE(Dark(image->GetPixel(statusLeft, 10)));
    EXPECT_EQ(image->GetPixel(statusLeft - 1, 10), kWhite);
}
} // namespace control_frame_layout

namespace control_frame_layout
{
TEST_F(ControlFrameLayout, TheCheckEditorShowsTheFrameDrawnToItsMeasuredSize)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    SetCurrentDoc(&doc);
    auto* flatness = new GDTCheckFlatness;
    GDTEditorMgr& editors = *doc.m_pGDTEditorMgr;
    // The editor takes the check over through the unique_ptr; the plain pointer is kept for
    // measuring and may be used only while the editor is open.
    editors.OpenCheckEditor(1, std::unique_ptr<FeatureCheckBase>(flatness), nullptr, nullptr, 0);
    // Must hold before element 0 is used below.
    ASSERT_EQ(editors.GetTrackers().size(), 1u);
    auto& editor = dynamic_cast<DEditGDTCheck&>(*editors.GetTrackers()[0]->GetDlg());
    const CImageDC* picture = editor.GetFramePicture();
    ASSERT_NE(picture, nullptr);
    CRect size;
    // Measured without the status cell; equal sizes below therefore show that the editor's picture
    // leaves it out as well.
    ASSERT_EQ(flatness->DrawControlFrame(&measuring, size, 0, 0), 1);
    EXPECT_EQ(picture->GetWidth(), size.Width());
    EXPECT_EQ(picture->GetHeight(), size.Height());
    EXPECT_TRUE(Dark(picture->GetPixel(0, size.Height() / 2))) << "the symbol cell's border";
    // Closed after the last use of the check and the picture, and while the document is still the
    // current one.
    editors.CloseAllEditors();
    SetCurrentDoc(nullptr);
}
} // namespace control_frame_layout

namespace control_frame_layout
{
// A quick report of a check carries, before the check's tables, its frame with the status and results
// of the evaluation the report runs, coloured by the verdict.
TEST_F(ControlFrameLayout, AQuickReportCarriesTheEvaluatedChecksResultBox)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    SetCurrentDoc(&doc);
    MeasuredPlate plate(doc);
    // Both checks in the loop refer to the same three datums.
    std::vector<DatumBase*> datums = {plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C")};
    // The worst bore lies 0.3 off its position.
    for (const auto& [tolerance, verdict] : {std::pair{0.35, kPassed}, std::pair{0.25, kFailed}}) {
        // The deviation of 0.3 lies between the two tolerances, so the same plate passes with 0.35
        // and fails with 0.25.
        GDTCheckTruePosition* check = plate.AddPositionCheck("Bores", tolerance, datums);
        VXReport report;
        report.SetOwnerList(&plate.collection->GetReportTemplates());
        ASSERT_TRUE(report.AddItem(check));
        BKWObArray<CObject>& instructions = report.GetInstructions();
        // The box and the item are found by counting back from the end, so there must be enough
        // instructions first.
        ASSERT_GE(instructions.GetSize(), 4u);
        EXPECT_NE(dynamic_cast<ReportItem*>(instructions.GetAt(instructions.GetSize() - 1)), nullptr);
        // The last instruction is the check's item, and the one just before it has to be the
        // picture of the frame.
        auto* box = dynamic_cast<ReportView*>(instructions.GetAt(instructions.GetSize() - 2));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->m_nKind, ReportView::CheckImage);
        const CDibSection& image = box->GetImage();
        ASSERT_FALSE(image.IsEmpty());
        // The frame drawn as the check draws it once evaluated: same size, the verdict's colour in it.
        CImageDC measuring(1, 1);
        CRect size;
        // Measured after the report has been built, when the check has its verdict; before that it
        // would lack the result columns and the sizes would differ.
        ASSERT_EQ(check->DrawControlFrame(&measuring, size, 0, 1), 1);
        EXPECT_EQ(image.GetWidth(), size.Width());
        EXPECT_EQ(image.GetHeight(), size.Height());
        bool coloured = false;
        // Stops at the first pixel of exactly the verdict's colour. Since the other verdict's
        // colour doesn't match, a box coloured the wrong way fails.
        for (int y = 0; y < image.GetHeight() && !coloured; ++y)
            for (int x = 0; x < image.GetWidth() && !coloured; ++x)
                coloured = image.GetPixel(x, y) == verdict;
        EXPECT_TRUE(coloured) << tolerance;
    }
    SetCurrentDoc(nullptr);
}
} // namespace control_frame_layout
