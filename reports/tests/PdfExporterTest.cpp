// PDF output of grids through either engine: page count and text read back with poppler's tools.
#include "reports/outputs/pdf/PDFExporter.h"
#include "controls/grid/CGridControl.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionDynamicReports.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/WinStyles.h"
#include "reports/VXDynamicReport.h"
#include "reports/outputs/designer/CReportDesignerDocument.h"
#include "reports/outputs/designer/DReportDesigner.h"
#include "reports/outputs/designer/ReportTextItem.h"
#include "testsupport/platform/CommandOutput.h"
#include "testsupport/platform/ScratchFolder.h"

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>
#include <gtest/gtest.h>
#include <string>

namespace {

int PagesOf(const std::string& path)
{
    const std::string info = CommandOutput("pdfinfo '" + path + "' 2>/dev/null");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

// A field of the file's document information as pdfinfo shows it.
std::string InfoField(const std::string& path, const std::string& field)
{
    const std::string info = "\n" + CommandOutput("pdfinfo '" + path + "' 2>/dev/null");
    const size_t at = info.find("\n" + field + ":");
    if (at == std::string::npos)
        return std::string();
    const size_t start = info.find_first_not_of(' ', at + field.size() + 2);
    return info.substr(start, info.find('\n', start) - start);
}

// A word of the file's text with its box, as pdftotext places it.
struct PlacedWord {
    std::string text;
    double xMin, yMin, xMax, yMax;
};

std::vector<PlacedWord> WordsOf(const std::string& path)
{
    const std::string html = CommandOutput("pdftotext -bbox '" + path + "' - 2>/dev/null");
    static const std::regex word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<PlacedWord> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    return words;
}

const PlacedWord* Find(const std::vector<PlacedWord>& words, const std::string& text)
{
    auto it = std::find_if(words.begin(), words.end(), [&](const PlacedWord& w) { return w.text == text; });
    return it == words.end() ? nullptr : &*it;
}

// A grid of 100 rows that the screen shows squeezed to 4 pixels each.
class PdfEngines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.SetRowCount(100);
        grid.SetColCount(2);
        for (ROWCOL r = 1; r <= 100; ++r) {
            grid.SetCellText(r, 1, ("row " + std::to_string(r)).c_str());
            grid.SetCellText(r, 2, "value");
            grid.SetRowHeight(r, 4);
        }
    }

    ScratchFolder folder;
    CGridControl grid;
};

TEST_F(PdfEngines, TheAlternativeEngineFitsTheRowsForThePagesAndGivesTheScreenItsRowsBack)
{
    const std::string asShown = folder / "shown.pdf";
    const std::string fitted = folder / "fitted.pdf";
    PDFExporter defaultEngine(false);
    ASSERT_TRUE(defaultEngine.ExportGrid(asShown.c_str(), grid));
    PDFExporter alternative(true);
    ASSERT_TRUE(alternative.ExportGrid(fitted.c_str(), grid));

    // Fitted to their text the rows need more pages than the squeezed screen rows.
    EXPECT_GE(PagesOf(asShown), 1);
    EXPECT_GT(PagesOf(fitted), PagesOf(asShown));
    const std::string text = CommandOutput("pdftotext '" + fitted + "' - 2>/dev/null");
    EXPECT_NE(text.find("row 1\n"), std::string::npos);
    EXPECT_NE(text.find("row 100"), std::string::npos);
    for (ROWCOL r = 1; r <= 100; ++r)
        ASSERT_EQ(grid.GetRowHeight(r), 4) << "row " << r;

    // Two grids into one document: both fitted, both given back.
    CGridControl second;
    second.SetRowCount(1);
    second.SetColCount(1);
    second.SetCellText(1, 1, "second grid");
    second.SetRowHeight(1, 2);
    const std::string both = folder / "both.pdf";
    PDFExporter combined(true);
    ASSERT_TRUE(combined.BeginDocument(both.c_str()));
    combined.AddGrid(grid);
    combined.AddGrid(second);
    ASSERT_TRUE(combined.EndDocument());
    EXPECT_EQ(PagesOf(both), PagesOf(fitted) + 1);
    EXPECT_EQ(grid.GetRowHeight(60), 4);
    EXPECT_EQ(second.GetRowHeight(1), 2);
}

// Files may hold only a few bytes while it lives: the first page's output is refused.
class FullDevice
{
public:
    FullDevice()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = m_old;
        small.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDevice()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    struct rlimit m_old {};
    void (*m_handler)(int) = nullptr;
};

// The pages after the first cannot be added once the output failed: the export fails with the
// reason, leaves no file, and the screen still gets back the rows fitted on the first page, which
// the last page would have given back.
TEST_F(PdfEngines, AnExportWhoseOutputFailsGivesTheScreenItsRowsBack)
{
    const std::string path = folder / "limited.pdf";
    platform::ScriptedUiHost host;
    CString error;
    bool written = true;
    {
        FullDevice full;
        written = PDFExporter(true).ExportGrid(path.c_str(), grid, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(error.Find("limited.pdf"), -1) << error.GetString();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(host.MessageTexts().empty()) << "the file could be created";
    for (ROWCOL r = 1; r <= 100; ++r)
        ASSERT_EQ(grid.GetRowHeight(r), 4) << "row " << r;
}

TEST_F(PdfEngines, TheFileCarriesTheEnginesDocumentProperties)
{
    const std::string single = folder / "single.pdf";
    PDFExporter alternative(true);
    ASSERT_TRUE(alternative.ExportGrid(single.c_str(), grid));
    const std::string combined = folder / "combined.pdf";
    PDFExporter several(true);
    ASSERT_TRUE(several.BeginDocument(combined.c_str()));
    several.AddGrid(grid);
    ASSERT_TRUE(several.EndDocument());
    for (const std::string& path : {single, combined}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(InfoField(path, "Title"), "Veltrane Report");
        EXPECT_EQ(InfoField(path, "Subject"), "PDF");
        EXPECT_EQ(InfoField(path, "Author"), "Brackwater");
        EXPECT_EQ(InfoField(path, "Creator"), "Brackwater");
    }

    const std::string plain = folder / "plain.pdf";
    PDFExporter defaultEngine(false);
    ASSERT_TRUE(defaultEngine.ExportGrid(plain.c_str(), grid));
    EXPECT_EQ(InfoField(plain, "Creator"), "Veltrane");
}

TEST_F(PdfEngines, OnlyTheAlternativeEngineSaysWhenItCannotCreateTheDocument)
{
    const std::string unwritable = folder / "missing/report.pdf";
    platform::ScriptedUiHost host;
    CString error;
    PDFExporter defaultEngine(false);
    EXPECT_FALSE(defaultEngine.ExportGrid(unwritable.c_str(), grid, &error));
    EXPECT_TRUE(host.MessageTexts().empty());

    host.AnswerMessageBox(IDOK, "Error creating document");
    PDFExporter alternative(true);
    EXPECT_FALSE(alternative.ExportGrid(unwritable.c_str(), grid, &error));
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(grid.GetRowHeight(1), 4);
}

TEST(PdfTableLayout, HeadersWrapWithinTheirRowLongTextsShrinkToTheirCellAndTabsBecomeBlanks)
{
    // Narrow columns under bold headers that wrap, as the report grids make them.
    CGridControl grid;
    grid.SetRowCount(3);
    grid.SetColCount(4);
    for (ROWCOL c = 1; c <= 4; ++c)
        grid.SetColWidth(c, 70);
    for (ROWCOL c = 1; c <= 3; ++c) {
        grid.SetCellText(1, c, "XY from +X");
        grid.SetStyleRange(CGXRange(1, c), CGXStyle().SetBold(true).SetWrapText(true));
        grid.SetCellText(2, c, "12.345");
    }
    grid.SetCellText(3, 1, "Flatness of the sealing face beside the second bore");
    grid.SetCellText(3, 2, "after");
    grid.SetCellText(3, 3, "Name\tValue");
    for (ROWCOL r = 1; r <= 3; ++r)
        grid.SetRowHeight(r, 20);

    ScratchFolder folder;
    const std::string path = folder / "table.pdf";
    ASSERT_TRUE(PDFExporter(true).ExportGrid(path.c_str(), grid));
    const std::vector<PlacedWord> words = WordsOf(path);

    // Every header line lies above the values of its column.
    const PlacedWord* value = Find(words, "12.345");
    ASSERT_NE(value, nullptr);
    for (const char* part : {"XY", "from", "+X"}) {
        const PlacedWord* header = Find(words, part);
        ASSERT_NE(header, nullptr) << part;
        EXPECT_LE(header->yMax, value->yMin) << part;
    }
    // The long text keeps to its own cell, whole.
    const PlacedWord* last = Find(words, "bore");
    const PlacedWord* next = Find(words, "after");
    ASSERT_TRUE(last && next);
    EXPECT_LE(last->xMax, next->xMin);
    // A tab separates its words like blanks.
    const PlacedWord* name = Find(words, "Name");
    const PlacedWord* tabbed = Find(words, "Value");
    ASSERT_TRUE(name && tabbed);
    EXPECT_GT(tabbed->xMin, name->xMax);
    EXPECT_EQ(CommandOutput("pdftotext '" + path + "' - 2>/dev/null").find('\t'), std::string::npos);
    // The screen keeps its rows.
    EXPECT_EQ(grid.GetRowHeight(1), 20);
}

TEST(PdfTableLayout, ChineseTextIsDrawnFromAFaceThatHasItsCharacters)
{
    CGridControl grid;
    grid.SetRowCount(1);
    grid.SetColCount(2);
    grid.SetColWidth(1, 160);
    grid.SetColWidth(2, 90);
    grid.SetCellText(1, 1, "\xE5\xAD\x94 H1 \xE4\xBD\x8D\xE7\xBD\xAE"); // 孔 H1 位置 (hole H1 position)
    grid.SetCellText(1, 2, "0.1118");
    ScratchFolder folder;
    const std::string path = folder / "chinese.pdf";
    ASSERT_TRUE(PDFExporter(true).ExportGrid(path.c_str(), grid));

    const std::string text = CommandOutput("pdftotext '" + path + "' - 2>/dev/null");
    EXPECT_NE(text.find("\xE5\xAD\x94 H1 \xE4\xBD\x8D\xE7\xBD\xAE"), std::string::npos) << text;
    EXPECT_NE(text.find("0.1118"), std::string::npos) << text;
    // The Latin text keeps its face; the Chinese characters come from another one, embedded beside it.
    const std::string fonts = CommandOutput("pdffonts '" + path + "' 2>/dev/null");
    std::vector<std::string> embedded;
    std::istringstream lines(fonts);
    for (std::string line; std::getline(lines, line);)
        if (line.find(" yes ") != std::string::npos)
            embedded.push_back(line.substr(0, line.find(' ')));
    EXPECT_GE(embedded.size(), 2u) << fonts;
    EXPECT_TRUE(std::any_of(embedded.begin(), embedded.end(),
                            [](const std::string& name) { return name.find("DejaVu") == std::string::npos; }))
        << "no face but the sans-serif one was embedded for the Chinese characters\n" << fonts;
}

TEST(PdfTableLayout, ATitleKeptWithItsTableNeverEndsAPage)
{
    // Runs of nine title and header rows, each kept with the row below it, before a row of values.
    CGridControl grid;
    constexpr ROWCOL kRows = 150;
    grid.SetRowCount(kRows);
    grid.SetColCount(2);
    for (ROWCOL r = 1; r <= kRows; ++r) {
        grid.SetCellText(r, 1, ((r % 10 != 0 ? "T" : "D") + std::to_string(r)).c_str());
        grid.SetRowHeight(r, 20);
        if (r % 10 != 0)
            grid.KeepWithNext(r, r);
    }
    ScratchFolder folder;
    const std::string path = folder / "kept.pdf";
    ASSERT_TRUE(PDFExporter(true).ExportGrid(path.c_str(), grid));
    const int pages = PagesOf(path);
    ASSERT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page) {
        const std::string text = CommandOutput("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                               " '" + path + "' - 2>/dev/null");
        const size_t end = text.find_last_not_of(" \n\f");
        ASSERT_NE(end, std::string::npos);
        const size_t start = text.find_last_of(" \n", end) + 1;
        EXPECT_EQ(text[start], 'D') << "page " << page << " ends on " << text.substr(start, end - start + 1);
    }
}

TEST(PdfDesignedPages, OnlyTheAlternativeEngineWritesTheDesignersPages)
{
    CTDoc job;
    ASSERT_TRUE(job.OnNewDocument());
    SetCurrentDoc(&job);
    auto* report = new VXDynamicReport;
    report->SetName("Layout");
    job.GetDatabase().GetAt(0)->GetDynamicReports().Add(report);
    ASSERT_TRUE(report->OpenDesigner());
    auto* window = dynamic_cast<DReportDesigner*>(report->GetWindowTracker().GetDlg());
    ASSERT_NE(window, nullptr);
    // An item far down the layout makes three pages.
    auto* far = new ReportTextItem;
    far->SetAnchor(CPoint(50, -2500));
    CStringArray lines;
    lines.Add("page three");
    far->SetLines(lines);
    report->GetDesignerDocument().m_items.Add(far);
    window->GetView().OnUpdate(nullptr, 0, nullptr);
    ASSERT_EQ(window->GetView().GetPageCount(), 3);

    ScratchFolder folder;
    const std::string withDefault = folder / "default.pdf";
    const std::string withAlternative = folder / "alternative.pdf";
    EXPECT_FALSE(PDFExporter(false).ExportView(withDefault.c_str(), window->GetView()));
    EXPECT_FALSE(std::filesystem::exists(withDefault));
    CString error;
    EXPECT_TRUE(PDFExporter(true).ExportView(withAlternative.c_str(), window->GetView(), &error)) << error.GetString();
    EXPECT_EQ(PagesOf(withAlternative), 3);
    EXPECT_EQ(InfoField(withAlternative, "Title"), "Veltrane Report");
    EXPECT_EQ(InfoField(withAlternative, "Author"), "Brackwater");
    const std::string text = CommandOutput("pdftotext '" + withAlternative + "' - 2>/dev/null");
    const size_t third = text.find("page three");
    ASSERT_NE(third, std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.begin() + long(third), '\f'), 2); // on the third page
    EXPECT_TRUE(window->GetView().IsWindowEnabled());

    // Only a file that cannot be created is "Error creating document"; one that cannot be written
    // fails with its reason.
    const std::string limited = folder / "limited.pdf";
    {
        platform::ScriptedUiHost quiet;
        FullDevice full;
        error.Empty();
        EXPECT_FALSE(PDFExporter(true).ExportView(limited.c_str(), window->GetView(), &error));
        EXPECT_TRUE(quiet.MessageTexts().empty());
    }
    EXPECT_NE(error.Find("limited.pdf"), -1) << error.GetString();
    EXPECT_FALSE(std::filesystem::exists(limited));
    EXPECT_TRUE(window->GetView().IsWindowEnabled());
    {
        platform::ScriptedUiHost host;
        host.AnswerMessageBox(IDOK, "Error creating document");
        EXPECT_FALSE(PDFExporter(true).ExportView((folder / "missing/layout.pdf").c_str(), window->GetView()));
        EXPECT_EQ(host.PendingAnswers(), 0);
    }

    report->CloseDesigner();
    SetCurrentDoc(nullptr);
}

} // namespace
