// A small job reported to RTF and to a workbook through the report item, and the outputs read back.
#include "testsupport/app/TestJob.h"
#include "testsupport/platform/ScratchFolder.h"
#include "document/CollectionReportTemplates.h"
#include "olmarek/CDibSection.h"
#include "objects/Plane.h"
#include "reports/GReportTable.h"
#include "reports/ReportItem.h"
#include "reports/ReportView.h"
#include "reports/VXReport.h"
#include "reports/outputs/excel/Workbook.h"
#include "reports/outputs/excel/XlsxDocument.h"
#include "reports/outputs/rtf/CVXPadDocumentElements.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

namespace
{

// The text of an RTF document: destinations (font and colour tables, pictures) skipped, escapes
// and Unicode words decoded to UTF-8, paragraphs and rows as line feeds, cells as tabs.
std::string RtfPlainText(const std::string& rtf)
{
    std::string out;
    std::vector<bool> skipping{false};
    auto append = [&out](uint32_t code) {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    };
    for (size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            skipping.push_back(skipping.back());
        } else if (c == '}') {
            if (skipping.size() > 1)
                skipping.pop_back();
        } else if (c == '\\') {
            const char next = i + 1 < rtf.size() ? rtf[i + 1] : 0;
            if (next == '\\' || next == '{' || next == '}') {
                if (!skipping.back())
                    out += next;
                ++i;
                continue;
            }
            size_t j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
                ++j;
            const std::string word = rtf.substr(i + 1, j - i - 1);
            size_t k = j;
            if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) {
                ++k;
                while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
                    ++k;
            }
            const int parameter = k > j ? std::stoi(rtf.substr(j, k - j)) : 0;
            if (k < rtf.size() && rtf[k] == ' ')
                ++k;
            i = k - 1;
            if (word == "fonttbl" || word == "colortbl" || word == "pict")
                skipping.back() = true;
            if (skipping.back())
                continue;
            if (word == "par" || word == "line" || word == "row")
                out += '\n';
            else if (word == "cell" || word == "tab")
                out += '\t';
            else if (word == "u") {
                append(uint32_t(uint16_t(int16_t(parameter))));
                if (i + 1 < rtf.size() && rtf[i + 1] == '?')
                    ++i;
            }
        } else if (c != '\n' && c != '\r' && !skipping.back()) {
            out += c;
        }
    }
    return out;
}

TEST(PadDocument, NewDocumentIsTheBareHeaderAndMergingAppendsElements)
{
    CVXPadDocument pad;
    const std::string header = "{\\rtf1\\ansi\\ansicpg1252\\lang1033\\deff0\n{\\fonttbl\n{\\f0 Times New Roman;}\n"
                               "{\\f1 Arial;}\n{\\f2 Courier;}\n}\n{\\colortbl\n;\n\\red255\\green255\\blue255;\n}\n"
                               "\\fs20\n}\n";
    EXPECT_EQ(pad.GetText(), header);
    pad.MergeElements();
    EXPECT_EQ(pad.GetText(), header) << "nothing pending, nothing changes";

    auto* text = new CVXPadDocumentText;
    text->SetText("a\nb");
    text->SetColor(RGB(255, 0, 0));
    pad.AddElement(text);
    pad.MergeElements();
    const std::string merged = pad.GetText();
    EXPECT_NE(merged.find("\\red255\\green0\\blue0;"), std::string::npos);
    EXPECT_NE(merged.find("{\\pard\\fs20\\cf2\\ql\na\\line\nb\\par}\n}\n"), std::string::npos)
        << "white is colour 1, the new red colour 2\n"
        << merged;
}

TEST(PadDocument, TablesGetTheirCellBoundariesAndTextIsEscaped)
{
    CVXPadDocument pad;
    auto* table = new CVXPadDocumentTable;
    table->SetSize(2, 2);
    table->SetGap(0.1f);
    table->SetColumnWidth(1, 1.5f);
    table->SetRowStyle(0, PadBold);
    table->SetCellText(0, 0, "{x}");
    table->SetCellText(5, 5, "outside");
    EXPECT_EQ(table->GetCellText(5, 5), CString());
    pad.AddElement(table);
    pad.MergeElements();
    const std::string rtf = pad.GetText();
    EXPECT_NE(rtf.find("\\trowd\n\\trgaph144\n\\cellx2880\n\\cellx5040\n"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\pard\\intbl\\ql {\\b\\fs20 \\{x\\}}\\cell"), std::string::npos) << rtf;
}

class ReportToFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Collection& collection = job.AddCollection("Job");
        plane = &job.AddObject<Plane>(collection, "Top {1} \\ Über");
        report.SetOwnerList(&collection.GetReportTemplates());
        report.SetName("Report {A}");
        auto* title = new CStringArray;
        title->Add("Ünïcode \\ title");
        report.GetInstructions().Add(title);
        auto* reference = new ReportItem(plane);
        reference->m_strCollection = "Job";
        reference->m_strItem = plane->GetName();
        report.GetInstructions().Add(reference);
        auto* view = new ReportView;
        view->m_nKind = ReportView::PictureImage;
        CDibSection image;
        image.Create(4, 3);
        view->SetImage(image);
        report.GetInstructions().Add(view);
        report.GetInstructions().Add(new ReportSetOutputMode);
    }

    TestJob job;
    Plane* plane = nullptr;
    VXReport report;
    ScratchFolder folder;
};

TEST_F(ReportToFiles, RtfFileReadsBackWithItsTexts)
{
    report.GetOutput().m_nKind = ReportOutput::RtfFile;
    report.GetOutput().m_strFile = (folder / "report.rtf").c_str();
    ASSERT_TRUE(report.Generate(1, 0));
    const std::string rtf = ScratchFolder::Read(folder / "report.rtf");
    const std::string text = RtfPlainText(rtf);
    EXPECT_NE(text.find("Report {A}\nÜnïcode \\ title"), std::string::npos) << text;
    EXPECT_NE(text.find(": Job::Top {1} \\ Über"), std::string::npos) << "the reference's description\n" << text;
    EXPECT_NE(rtf.find("{\\pict\\pngblip\\picw4\\pich3"), std::string::npos);
    // The braces of the document balance: no job text opened or closed a group.
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);

    report.GetOutput().m_strFile = (folder / "no-such-folder/report.rtf").c_str();
    EXPECT_FALSE(report.Generate(1, 0));
}

TEST_F(ReportToFiles, ExcelFileReadsBackWithItsTitleAndPicture)
{
    report.GetOutput().m_nKind = ReportOutput::ExcelFile;
    report.GetOutput().m_strFile = (folder / "report.xlsx").c_str();
    ASSERT_TRUE(report.Generate(1, 0));
    Excel::Workbook workbook;
    CString error;
    ASSERT_TRUE(workbook.OpenWorkbook(report.GetOutput().m_strFile, error)) << error;
    workbook.SetWriteMode(Excel::Workbook::Replace);
    CString text;
    ASSERT_TRUE(workbook.ReadText(text, error));
    EXPECT_EQ(text, CString("Report {A}\nÜnïcode \\ title\n"));
    Excel::XlsxDocument document;
    std::string reason;
    ASSERT_TRUE(document.Open(folder / "report.xlsx", reason)) << reason;
    // The plane's table follows the title and the picture: its headings A to D in one row.
    bool headings = false;
    for (auto& [row, cells] : document.GetSheet(0).rows)
        headings = headings || (cells.count(0) && cells.at(0).text == "A" && cells.count(3) && cells.at(3).text == "D");
    EXPECT_TRUE(headings);
}

TEST(DibSection, PngHasItsSignatureSizeAndChecksums)
{
    CDibSection image;
    ASSERT_TRUE(image.Create(5, 2));
    image.SetPixel(4, 1, RGB(1, 2, 3));
    EXPECT_EQ(image.GetPixel(4, 1), RGB(1, 2, 3));
    const std::string png = image.EncodePng();
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(uint8_t(png[19]), 5u) << "width";
    EXPECT_EQ(uint8_t(png[23]), 2u) << "height";
    const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
    const uint32_t stored = uint32_t(uint8_t(png[29])) << 24 | uint32_t(uint8_t(png[30])) << 16 |
                            uint32_t(uint8_t(png[31])) << 8 | uint32_t(uint8_t(png[32]));
    EXPECT_EQ(crc, stored);
    EXPECT_TRUE(CDibSection().EncodePng().empty());
}

} // namespace
