// The grid window's printing fitted to the page width, long texts floated over empty cells in print,
// its print properties' standard footer and tokens, and the report grid handler base.
#include "controls/grid/CGridControl.h"
#include "controls/grid/GridCellControls.h"
#include "controls/grid/GridHandler.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/gdi/CDC.h"
#include "platform/grid/CGXPrintDevice.h"
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintInfo.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinStyles.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// A 400 x 600 device page; a grid with a 20-unit header column and row and two 90-unit columns:
// 200 grid units across, so a page is 300 grid units high.
class PrintFitting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dc.Attach(surface.GetCairo(), 400, 600, 96));
        grid.SetColCount(2);
        grid.SetColWidth(0, 20);
        grid.SetColWidth(1, 90);
        grid.SetColWidth(2, 90);
        grid.SetRowHeight(0, 20);
        grid.GetProperties().SetMargins(0, 0, 0, 0);
    }
    void TearDown() override { dc.Detach(); }
    void Rows(const std::vector<int>& heights)
    {
        grid.SetRowCount(ROWCOL(heights.size()));
        for (size_t i = 0; i < heights.size(); ++i)
            grid.SetRowHeight(ROWCOL(i + 1), heights[i]);
    }

    CImageDC surface{400, 600};
    CPrintDC dc;
    CGridControl grid;
};

TEST_F(PrintFitting, RowsArePagedByTheWidthScaleAndARowStaysWhenHalfOfItFits)
{
    struct Case {
        const char* what;
        std::vector<int> heights;
        std::vector<ROWCOL> breaks;
    } cases[] = {
        {"all on one page", {20, 20, 20, 20, 20}, {1, 6}},
        {"whole rows of 100", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, {1, 4, 7, 10, 11}},
        {"exactly half of the third row fits: it stays", {120, 120, 120, 120, 120, 120}, {1, 4, 7}},
        {"less than half fits: it starts the next page", {130, 130, 130, 130, 130, 130}, {1, 3, 5, 7}},
        {"a row taller than a page is alone", {50, 520, 50}, {1, 2, 3, 4}},
        {"no rows", {}, {1}},
    };
    for (const Case& c : cases) {
        Rows(c.heights);
        grid.ComputePrintExtents(&dc);
        EXPECT_EQ(grid.GetRowBreaks(), c.breaks) << c.what;
        EXPECT_EQ(grid.GetColBreaks(), (std::vector<ROWCOL>{1, 3})) << c.what;
        // Pages down: the whole height over the page height at the width scale.
        int total = 20;
        for (int h : c.heights)
            total += h;
        EXPECT_EQ(grid.m_nPagesDown, std::max(1, int(std::ceil(total / 300.0)))) << c.what;
        EXPECT_FALSE(grid.IsPrinting());
    }
}

// A long text prints over the empty cell beside it; where it may not float it is made smaller to
// stay in its cell.
TEST_F(PrintFitting, ALongTextPrintsOverTheEmptyCellBesideIt)
{
    struct Case {
        const char* what;
        int mode;
        const char* neighbour;
        bool inkBeside;
    } cases[] = {
        {"floats over the empty cell", CGXGridCore::FloatCellsOn, "", true},
        {"a blank beside it keeps it in its cell", CGXGridCore::FloatCellsOn, " ", false},
        {"without floats it stays in its cell", CGXGridCore::FloatCellsOff, "", false},
    };
    for (const Case& c : cases) {
        Rows({20});
        grid.SetFloatCellsMode(c.mode);
        grid.SetCellText(1, 1, CString('W', 40));
        grid.SetCellText(1, 2, c.neighbour);
        surface.FillSolidRect(0, 0, 400, 600, RGB(255, 255, 255));
        CPrintInfo info;
        grid.OnBeginPrinting(&dc, &info);
        info.m_nCurPage = 1;
        info.m_rectDraw = CRect(0, 0, 400, 600);
        grid.OnPrepareDC(&dc, &info);
        grid.OnPrint(&dc, &info);
        grid.OnEndPrinting(&dc, &info);
        // Two device units to a grid unit: row 1 lies from 40 to 80, column 2 from 220 to 400.
        const unsigned char* data = surface.GetData();
        bool ink = false;
        for (int y = 42; y < 78; ++y)
            for (int x = 226; x < 396; ++x)
                ink = ink || data[y * surface.GetStride() + x * 4 + 1] < 128;
        EXPECT_EQ(ink, c.inkBeside) << c.what;
    }
}

TEST_F(PrintFitting, HeadersPrintAsRaisedButtonsOnlyWhenThePropertiesAskForThem)
{
    // Two grid units to a device unit: the header row is 40 high, column 1 spans 40 to 220.
    Rows({40});
    for (bool buttons : {false, true}) {
        surface.FillSolidRect(0, 0, 400, 600, RGB(255, 255, 255));
        grid.GetProperties().m_display3dButtons = buttons;
        CPrintInfo info;
        ASSERT_TRUE(grid.BeginPrint(&dc, &info));
        info.m_nCurPage = 1;
        info.m_rectDraw = CRect(0, 0, 400, 600);
        grid.OnPrint(&dc, &info);
        const COLORREF face = surface.GetPixel(130, 20), lit = surface.GetPixel(130, 3),
                       shadow = surface.GetPixel(130, 37), rowHeader = surface.GetPixel(20, 80);
        EXPECT_EQ(surface.GetPixel(130, 80), RGB(255, 255, 255)) << "a body cell is never a button";
        if (!buttons) {
            EXPECT_EQ(face, RGB(255, 255, 255));
            EXPECT_EQ(rowHeader, RGB(255, 255, 255));
            continue;
        }
        EXPECT_NE(face, RGB(255, 255, 255)) << "the column header has a button face";
        EXPECT_EQ(rowHeader, face) << "so has the row header";
        EXPECT_EQ(lit, RGB(255, 255, 255)) << "lit top edge";
        EXPECT_GT(GetRValue(face), GetRValue(shadow)) << "the bottom edge is darker than the face";
        EXPECT_LT(GetRValue(face), GetRValue(lit));
    }
}

// The rows of the surface between top and bottom that hold anything but white: first and last.
std::pair<int, int> InkedRows(const CImageDC& surface, int top, int bottom)
{
    int first = -1, last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 400; ++x)
            if (surface.GetPixel(x, y) != RGB(255, 255, 255)) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

TEST_F(PrintFitting, HeaderAndFooterStandAtTheirDistancesFromThePageEdges)
{
    // Two device units to a grid unit: the body is 80 to 520, the header starts at 20 and the
    // footer ends at 580.
    Rows({20});
    CGridProperties& properties = grid.GetProperties();
    properties.SetMargins(40, 0, 40, 0);
    properties.SetDistances(10, 10);
    properties.GetHeader().SetText(1, 1, "HEAD");
    properties.GetFooter().SetText(1, 1, "FOOT");
    surface.FillSolidRect(0, 0, 400, 600, RGB(255, 255, 255));
    CPrintInfo info;
    ASSERT_TRUE(grid.BeginPrint(&dc, &info));
    info.m_nCurPage = 1;
    info.m_rectDraw = CRect(0, 0, 400, 600);
    grid.OnPrintHeaderAndFooter(&dc, &info);

    const auto [headerFirst, headerLast] = InkedRows(surface, 0, 80);
    ASSERT_GE(headerFirst, 20);
    EXPECT_LT(headerFirst, 40) << "the header hangs from its distance, not from the body";
    EXPECT_EQ(InkedRows(surface, 0, 20).first, -1);
    const auto [footerFirst, footerLast] = InkedRows(surface, 520, 600);
    ASSERT_GE(footerFirst, 520);
    EXPECT_LE(footerLast, 580);
    EXPECT_GT(footerLast, 560) << "the footer stands on its distance, not on the body";
}

TEST_F(PrintFitting, ThePageExtentKeepsTheDevicePagesProportions)
{
    // One page: the height is raised to the page's 2 : 3.
    Rows({20, 20, 20, 20, 20});
    grid.ComputePrintExtents(&dc);
    EXPECT_EQ(grid.m_nPageExtentWidth, 200);
    EXPECT_EQ(grid.m_nPageExtentHeight, 300);

    // Several pages, the tallest 360 + the header row 20: the width is widened instead.
    Rows({120, 120, 120, 120, 120, 120});
    grid.ComputePrintExtents(&dc);
    EXPECT_EQ(grid.m_nPageExtentHeight, 380);
    EXPECT_EQ(grid.m_nPageExtentWidth, int(std::ceil(380.0 / 600.0 * 400.0)));

    // The margins add to the page.
    grid.GetProperties().SetMargins(10, 5, 30, 15);
    Rows({20, 20, 20, 20, 20});
    grid.ComputePrintExtents(&dc);
    EXPECT_EQ(grid.m_nPageExtentWidth, 220);
    EXPECT_EQ(grid.m_nPageExtentHeight, 330);
}

// Printing maps the page extent onto the page; drawing for the screen maps it onto the printer's page,
// whose metrics the screen then answers with, only while the grid draws WYSIWYG with a printer.
TEST_F(PrintFitting, ThePageExtentIsMappedOntoThePageOrForTheScreenOntoThePrintersPage)
{
    Rows({20, 20, 20, 20, 20});
    CPrintInfo info;
    ASSERT_TRUE(grid.BeginPrint(&dc, &info));
    EXPECT_EQ(dc.GetMapMode(), int(CPrintDC::MM_ANISOTROPIC));
    EXPECT_EQ(dc.GetWindowExt(), CSize(200, 300));
    EXPECT_EQ(dc.GetViewportExt(), CSize(400, 600));

    CGXPrintDevice device;
    struct Case {
        const char* what;
        bool wysiwyg;
        bool printer;
        bool mapped;
    } cases[] = {
        {"not WYSIWYG", false, true, false},
        {"no printer", true, false, false},
        {"WYSIWYG with a printer", true, true, true},
    };
    for (const Case& c : cases) {
        CPrintDC screen;
        screen.Attach(nullptr, 800, 500, 96);
        grid.m_drawWYSIWYG = c.wysiwyg;
        device.CreateDeviceHandles(c.printer ? AvailablePrinters().front() : CPrinterNames());
        grid.SetPrintDevice(&device);
        grid.PreparePrintDC(&screen, nullptr);
        if (!c.mapped) {
            EXPECT_EQ(screen.GetMapMode(), int(CPrintDC::MM_TEXT)) << c.what;
            EXPECT_EQ(screen.GetAttribDC(), nullptr) << c.what;
            EXPECT_EQ(screen.GetDeviceCaps(CPrintDC::HORZRES), 800) << c.what;
            continue;
        }
        ASSERT_NE(screen.GetAttribDC(), nullptr);
        EXPECT_EQ(screen.GetAttribDC(), device.GetPrintDC());
        EXPECT_EQ(screen.GetMapMode(), int(CPrintDC::MM_ANISOTROPIC));
        EXPECT_EQ(screen.GetWindowExt(), CSize(200, 300));
        // A letter page at 600 dots an inch.
        EXPECT_EQ(screen.GetViewportExt(), CSize(5100, 6600));
        EXPECT_EQ(screen.GetDeviceCaps(CPrintDC::LOGPIXELSX), 600);
    }
}

TEST_F(PrintFitting, APageOfNeitherRowsNorHeaderIsNoPageDown)
{
    grid.SetRowHeight(0, 0);
    Rows({});
    grid.ComputePrintExtents(&dc);
    EXPECT_EQ(grid.m_nPagesDown, 0);
    EXPECT_EQ(grid.GetRowBreaks(), (std::vector<ROWCOL>{1}));
}

TEST_F(PrintFitting, BeginPrintSetsThePageCountAndGrowsThePageDescription)
{
    Rows({130, 130, 130, 130, 130, 130});
    CPrintInfo info;
    info.m_strPageDesc = "Page %u";
    EXPECT_TRUE(grid.BeginPrint(&dc, &info));
    EXPECT_EQ(info.GetMaxPage(), 3u);
    EXPECT_EQ(info.m_strPageDesc, "Page %u / 3");
    EXPECT_TRUE(grid.BeginPrint(&dc, &info));
    EXPECT_EQ(info.m_strPageDesc, "Page %u / 3 / 3");

    Rows({});
    EXPECT_TRUE(grid.BeginPrint(&dc, &info));
    EXPECT_EQ(info.GetMaxPage(), 0u) << "no rows after the frozen ones: no pages";

    // A print device without a printer takes the application's; one with a printer keeps it.
    const CPrinterNames application = ApplicationPrinter();
    ASSERT_FALSE(application.IsEmpty());
    CGXPrintDevice device;
    grid.SetPrintDevice(&device);
    EXPECT_TRUE(grid.BeginPrint(&dc, &info));
    EXPECT_TRUE(device.CompareDeviceHandles(application));
    const CPrinterNames other{"driver", "Other Printer", "port"};
    device.CreateDeviceHandles(other);
    EXPECT_TRUE(grid.BeginPrint(&dc, &info));
    EXPECT_TRUE(device.CompareDeviceHandles(other));
    grid.SetPrintDevice(nullptr);
}

// A grid window 200 high whose rows hold texts of known heights: a line of 8 points is 18 high.
class PrintRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Parent", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(grid.Create(WS_CHILD, CRect(0, 0, 300, 200), &parent, 1));
        ASSERT_TRUE(dc.Attach(surface.GetCairo(), 400, 600, 96));
        grid.SetRowCount(4);
        grid.SetColCount(2);
        for (ROWCOL r = 0; r <= 4; ++r)
            grid.SetRowHeight(r, 10);
        grid.SetCellText(1, 1, "one line");
    }
    void TearDown() override { dc.Detach(); }
    std::vector<int> Heights() const
    {
        std::vector<int> heights;
        for (ROWCOL r = 0; r <= grid.GetRowCount(); ++r)
            heights.push_back(grid.GetRowHeight(r));
        return heights;
    }
    // Wrapped text of n lines in a narrow cell.
    void Lines(ROWCOL row, ROWCOL col, int n)
    {
        CString text;
        for (int i = 0; i < n; ++i)
            text += i ? "\nx" : "x";
        grid.SetCellText(row, col, text);
        grid.SetCellWrap(row, col, true);
    }

    CWnd parent;
    CGridControl grid;
    CImageDC surface{400, 600};
    CPrintDC dc;
    CPrintInfo info;
};

TEST_F(PrintRows, RowsTakeWhatTheirCellsNeedUpToTheWindowsHeight)
{
    Lines(2, 2, 3);   // 54
    Lines(3, 1, 40);  // 720: cut to the window's 200 less the header row and one
    grid.SetRowHeight(4, 50); // more than an empty row needs
    EXPECT_TRUE(grid.ResizeRowsForPrint(&dc, &info, CGXRange(1, 0, 4, 2), TRUE, CGridControl::kOnlyGrow));
    EXPECT_EQ(Heights(), (std::vector<int>{10, 18, 54, 200 - 10 - 1, 50})) << "only growing";
    EXPECT_TRUE(grid.ResizeRowsForPrint(&dc, &info, CGXRange(4, 0, 4, 2), TRUE, 0));
    EXPECT_EQ(grid.GetRowHeight(4), 18) << "without the flag a row shrinks to its need";
}

// A text far wider than its cell is made no smaller than half its size: it wraps, a word longer
// than the cell broken between characters, and its row grows to the lines.
TEST_F(PrintRows, ALongUnbrokenTextWrapsAtHalfItsSizeAndItsRowGrows)
{
    struct Case {
        const char* what;
        CString text;
    } cases[] = {
        {"one word of 300 letters", CString('W', 300)},
        {"300 Chinese characters", [] {
             CString text;
             for (int i = 0; i < 300; ++i)
                 text += "\xe4\xb8\xad";
             return text;
         }()},
    };
    for (const Case& c : cases) {
        grid.SetCellText(2, 1, c.text);
        EXPECT_TRUE(grid.ResizeRowsForPrint(&dc, &info, CGXRange(2, 0, 2, 2), TRUE, 0));
        // A line of 8 points is 18 high, of 4 points about 9: 300 letters need many of them.
        EXPECT_GT(grid.GetRowHeight(2), 5 * 9) << c.what;
    }
}

TEST_F(PrintRows, ACoveredBlockIsSizedWholeOnItsLastRow)
{
    grid.SetCoveredCellsRowCol(2, 1, 3, 1);
    Lines(2, 1, 4); // 72 for the block, whose first row stays 10
    EXPECT_TRUE(grid.ResizeRowsForPrint(&dc, &info, CGXRange(1, 0, 4, 2), TRUE, CGridControl::kOnlyGrow));
    EXPECT_EQ(grid.GetRowHeight(2), 18) << "the block's first row: its other cells";
    EXPECT_EQ(grid.GetRowHeight(3), 72 - 18);
    grid.SetRowHeight(2, 10);
    grid.SetRowHeight(3, 10);
    EXPECT_TRUE(grid.ResizeRowsForPrint(&dc, &info, CGXRange(1, 0, 4, 2), FALSE, CGridControl::kOnlyGrow));
    EXPECT_EQ(grid.GetRowHeight(3), 18) << "covered cells are left out unless asked for";
}

// Presses the progress display's Stop button as soon as the display moves.
struct StopAtOnce : ProgressSink {
    void OnProgressOpened(const BKWProgress&) override {}
    void OnProgressChanged(const BKWProgress& progress) override
    {
        if (progress.GetPosition() > 0)
            StopNow = 1;
    }
    void OnProgressClosed(const BKWProgress&) override {}
};

TEST_F(PrintRows, StoppingLeavesEveryRowAsItWas)
{
    Lines(1, 1, 3);
    Lines(3, 1, 3);
    const std::vector<int> before = Heights();
    StopAtOnce sink;
    ProgressSink::Install(&sink);
    const BOOL done = grid.ResizeRowsForPrint(&dc, &info, CGXRange(1, 0, 4, 2), TRUE, CGridControl::kOnlyGrow);
    ProgressSink::Install(nullptr);
    StopNow = 0;
    EXPECT_FALSE(done);
    EXPECT_EQ(Heights(), before);
}

TEST_F(PrintRows, IconAndNestedGridCellsPrintAsTheirControlsDrawThem)
{
    auto red = std::make_shared<CGXImage>();
    red->width = red->height = 32;
    red->pixels.assign(32 * 32, 0xFFFF0000u);
    CGXIconControl::SetIconSource([red](int) { return red; });
    grid.RegisterCellControls();
    grid.GetProperties().SetMargins(0, 0, 0, 0);
    grid.SetRowHeight(1, 40);
    grid.SetCellText(1, 1, "");
    grid.SetIconCell(1, 1, 128);
    CGridControl* nested = grid.NestedGrid();
    ASSERT_NE(nested, nullptr);
    nested->SetColWidth(0, 10);
    nested->SetRowHeight(0, 10);
    nested->SetCellBackgroundColor(1, 1, RGB(0, 0, 255));
    grid.SetStyleRange(CGXRange(1, 2), CGXStyle().SetControl(CGridControl::kNestedGridCell));

    ASSERT_TRUE(grid.BeginPrint(&dc, &info));
    info.m_nCurPage = 1;
    info.m_rectDraw = CRect(0, 0, 400, 600);
    grid.OnPrint(&dc, &info);
    CGXIconControl::SetIconSource(nullptr);
    // Three columns of 64 across 400 device units; the header row 10 high.
    const double scale = 400.0 / (3 * 64);
    auto at = [&](double x, double y) { return surface.GetPixel(int(x * scale), int(y * scale)); };
    EXPECT_EQ(at(64 + 32, 10 + 20), RGB(255, 0, 0)) << "the icon in the middle of its cell";
    EXPECT_NE(at(64 + 4, 10 + 20), RGB(255, 0, 0)) << "beside the centred icon";
    EXPECT_EQ(at(128 + 15, 10 + 15), RGB(0, 0, 255)) << "the nested grid's first cell";
}

// The text of a PDF file, page by page.
std::vector<std::string> PdfPages(const std::string& path)
{
    std::string text;
    if (FILE* pipe = popen(("pdftotext -layout '" + path + "' - 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    std::vector<std::string> pages;
    for (size_t start = 0, feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
        pages.push_back(text.substr(start, feed - start));
    return pages;
}

// The program's print properties are the grid kit's, made by their class name and stored as the kit
// stores its own; a stored cell off every page is refused.
TEST(GridPrintProperties, AreTheKitsMadeByClassNameAndStoredAsTheKitStoresThem)
{
    const CRuntimeClass* kind = CRuntimeClass::FromName("CGridProperties");
    ASSERT_NE(kind, nullptr);
    std::unique_ptr<CObject> made(kind->CreateObject());
    auto* properties = dynamic_cast<CGridProperties*>(made.get());
    ASSERT_NE(properties, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CGXProperties)));
    properties->SetTokenValue(properties->GetWorkFrameToken(), "W");
    properties->SetTokenValue(CGXProperties::kPageToken, "2");
    EXPECT_EQ(properties->SubstTokenText("$P $WORKFRAME $UNITS."), "2 W .");

    properties->SetMargins(54, 36, 50, 30);
    properties->m_printFrame = true;
    properties->GetFooter().SetText(2, 3, "$P/$N");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        properties->Serialize(ar);
    }
    file.SeekToBegin();
    CGridProperties read;
    {
        CArchive ar(&file, CArchive::load);
        read.Serialize(ar);
    }
    int top, left, bottom, right;
    read.GetMargins(top, left, bottom, right);
    EXPECT_EQ((std::vector<int>{top, left, bottom, right}), (std::vector<int>{54, 36, 50, 30}));
    EXPECT_TRUE(read.m_printFrame);
    EXPECT_EQ(read.GetFooter().GetText(2, 3), "$P/$N");

    CMemFile hostile;
    {
        CArchive ar(&hostile, CArchive::store);
        ar << LONG(0) << LONG(0) << LONG(0) << LONG(0) << BYTE(0) << BYTE(0) << BYTE(0);
        ar << DWORD(1) << LONG(2000000000) << LONG(1) << CString("far");
    }
    hostile.SeekToBegin();
    CArchive ar(&hostile, CArchive::load);
    EXPECT_THROW(read.Serialize(ar), CArchiveException);
    read.GetMargins(top, left, bottom, right);
    EXPECT_EQ(top, 54) << "nothing half-read";
    EXPECT_EQ(read.GetFooter().GetText(2, 3), "$P/$N");
}

TEST(GridPrintProperties, TheStandardFooterPrintsPageOfPagesAndItsTokensPrintEmpty)
{
    CGridControl grid;
    grid.SetColCount(2);
    grid.SetRowCount(120);
    for (ROWCOL r = 1; r <= 120; ++r)
        grid.SetCellText(r, 1, CString(("row" + std::to_string(r)).c_str()));
    grid.SetCellText(0, 1, "Name");
    CGridProperties& properties = grid.GetProperties();
    properties.SetupFooter("Report");

    // The footer's cells and the print settings.
    EXPECT_EQ(properties.GetHeader().GetRowCount(), 0);
    EXPECT_EQ(properties.GetFooter().GetText(1, 2), "WORKING FRAME: ");
    EXPECT_EQ(properties.GetFooter().GetText(1, 3), "$P/$N");
    EXPECT_EQ(properties.GetFooter().GetText(2, 1), "Veltrane Report");
    EXPECT_EQ(properties.GetFooter().GetText(2, 2), "UNITS: ");
    EXPECT_FALSE(properties.GetFooter().GetText(1, 1).IsEmpty()) << "the time";
    int top, left, bottom, right;
    properties.GetMargins(top, left, bottom, right);
    EXPECT_EQ((std::vector<int>{top, left, bottom, right}), (std::vector<int>{54, 36, 54, 36}));
    EXPECT_TRUE(properties.m_printFrame);
    EXPECT_TRUE(properties.m_centerHorizontal);
    EXPECT_FALSE(properties.m_blackWhite);
    EXPECT_FALSE(grid.m_printHorzLines || grid.m_printVertLines || grid.m_displayHorzLines || grid.m_displayVertLines);
    EXPECT_EQ(properties.SubstTokenText("[$WORKFRAME|$UNITS] $P of $N"), "[|]  of ") << "nothing printed yet";

    ScratchFolder folder;
    const std::string path = folder / "grid.pdf";
    CPdfDocument pdf;
    ASSERT_TRUE(pdf.BeginDoc(path.c_str()));
    CPrintInfo info;
    for (UINT page = 1;; ++page) {
        info.m_nCurPage = page;
        std::unique_ptr<CPrintDC> dc = pdf.StartPage();
        ASSERT_TRUE(dc);
        if (page == 1)
            grid.OnBeginPrinting(dc.get(), &info);
        grid.OnPrepareDC(dc.get(), &info);
        info.m_rectDraw = CRect(0, 0, dc->GetDeviceCaps(CPrintDC::HORZRES), dc->GetDeviceCaps(CPrintDC::VERTRES));
        grid.OnPrint(dc.get(), &info);
        pdf.EndPage(*dc);
        if (page >= info.GetMaxPage())
            break;
    }
    ASSERT_TRUE(pdf.EndDoc());
    ASSERT_GE(info.GetMaxPage(), 2u) << "120 rows do not fit one page at the width of two columns";
    const std::vector<std::string> pages = PdfPages(path);
    if (pages.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(pages.size(), size_t(info.GetMaxPage()));
    const std::string count = std::to_string(info.GetMaxPage());
    EXPECT_NE(pages[0].find("1/" + count), std::string::npos);
    EXPECT_NE(pages.back().find(count + "/" + count), std::string::npos);
    EXPECT_NE(pages.back().find("Name"), std::string::npos) << "the header row heads every page";
    // "row1" itself, not the start of "row10" and on.
    auto hasRow1 = [](const std::string& page) {
        for (size_t at = page.find("row1"); at != std::string::npos; at = page.find("row1", at + 1))
            if (at + 4 >= page.size() || !std::isdigit(static_cast<unsigned char>(page[at + 4])))
                return true;
        return false;
    };
    EXPECT_TRUE(hasRow1(pages[0]));
    EXPECT_FALSE(hasRow1(pages.back()));
    EXPECT_NE(pages.back().find("row120"), std::string::npos);
}

TEST(GridPrintProperties, PagesCountFromTheFirstPageNumberAndTokensAreReplacedOnce)
{
    CGridControl grid;
    grid.SetColCount(1);
    grid.SetRowCount(3);
    CGridProperties& properties = grid.GetProperties();
    ScratchFolder folder;
    CPdfDocument pdf;
    ASSERT_TRUE(pdf.BeginDoc((folder / "pages.pdf").c_str()));
    std::unique_ptr<CPrintDC> dc = pdf.StartPage();
    ASSERT_TRUE(dc);
    CPrintInfo info;
    grid.OnBeginPrinting(dc.get(), &info);
    info.SetMaxPage(9);
    info.SetMinPage(2);
    info.m_nCurPage = 4;
    info.m_rectDraw = CRect(0, 0, dc->GetDeviceCaps(CPrintDC::HORZRES), dc->GetDeviceCaps(CPrintDC::VERTRES));

    struct Case {
        int first;
        const char* shown;
    };
    // Without a first page number the page shows its own; with one, the lowest page shows it.
    for (const Case c : {Case{-1, "4/9"}, Case{10, "12/9"}, Case{0, "2/9"}}) {
        SCOPED_TRACE(c.first);
        properties.m_firstPageNumber = c.first;
        grid.OnPrintHeaderAndFooter(dc.get(), &info);
        EXPECT_EQ(properties.SubstTokenText("$P/$N"), c.shown);
    }
    EXPECT_EQ(properties.SubstTokenText("$A"), CString(AfxGetAppName()));
    EXPECT_EQ(properties.SubstTokenText("$F$R"), "");
    // A token's value is not read for tokens again, and "$PAGE" is the page followed by "AGE".
    const int custom = properties.AddToken("$COST");
    properties.SetTokenValue(custom, "$N");
    EXPECT_EQ(properties.SubstTokenText("$COST $PAGE $"), "$N 2AGE $");
    EXPECT_EQ(properties.GetTokenValue(properties.GetWorkFrameToken()), "");
    EXPECT_EQ(properties.GetTokenValue(properties.GetUnitsToken()), "");
    pdf.EndPage(*dc);
    ASSERT_TRUE(pdf.EndDoc());
}

TEST(GridHandlerBase, FillsNothingAndLeavesRightClicksToTheWindow)
{
    GridHandler handler;
    CGridControl grid;
    grid.SetRowCount(2);
    grid.SetColCount(2);
    handler.FillGrid(&grid);
    handler.AdjustRows(&grid);
    EXPECT_EQ(grid.GetRowCount(), 2u);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), "");
    CPoint point(4, 4);
    EXPECT_FALSE(handler.OnContextMenu(1, 1, point, &grid));
    EXPECT_EQ(handler.GetName(), "");
    EXPECT_TRUE(handler.IsKindOf(RUNTIME_CLASS(GridHandler)));
}

} // namespace
