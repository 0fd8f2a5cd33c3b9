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
#include "testsupport/platform/ScratchFolder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string CommandOutput(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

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
    const std::string text = CommandOutput("pdftotext '" + withAlternative + "' - 2>/dev/null");
    const size_t third = text.find("page three");
    ASSERT_NE(third, std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.begin() + long(third), '\f'), 2); // on the third page
    EXPECT_TRUE(window->GetView().IsWindowEnabled());

    report->CloseDesigner();
    SetCurrentDoc(nullptr);
}

} // namespace
