// The Word report's layout: heading styles, page and section breaks, orientation, tables and
// picture files, in its own package and in the RTF copy it saves.
#include "quillon/ReportTable.h"
#include "quillon/ReportWord.h"
#include "testsupport/platform/RtfReader.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/WordDocumentReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <cstdlib>
#include <cstdio>

namespace report_word_layout_test
{

// The smallest file that reads as a PNG picture of the size: signature and header chunk.
std::string PngBytes(unsigned width, unsigned height)
{
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (unsigned value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char((value >> shift) & 0xFF);
    return bytes + std::string("\x08\x02\0\0\0", 5) + "crc!";
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

class WordReportLayout : public ::testing::Test
{
protected:
    std::string Path(const char* name) const { return folder / name; }
    ScratchFolder folder;
};

TEST_F(WordReportLayout, HeadingsBreaksAndOrientationReachBothFormats)
{
    const std::string path = Path("layout.docx"), rtf = Path("layout.rtf");
    ReportWord report;
    ASSERT_TRUE(report.Initialize(path.c_str()));
    ASSERT_TRUE(report.SetTextStyle("Heading 2"));
    ASSERT_TRUE(report.AddText("Results\n"));
    ASSERT_TRUE(report.SetTextStyle("Normal"));
    ASSERT_TRUE(report.AddText("first page"));
    ASSERT_TRUE(report.AddPageBreak());
    ASSERT_TRUE(report.AddText("portrait part"));
    ASSERT_TRUE(report.AddNewSectionContinuous());
    ASSERT_TRUE(report.SetPageOrientation(1));
    ASSERT_TRUE(report.AddText("wide part\n"));
    EXPECT_FALSE(report.SetTextStyle("   ")) << "a blank style is no style";

    ASSERT_TRUE(report.SaveReport(rtf.c_str(), ReportWord::kRtf));
    ASSERT_TRUE(report.SaveReport());
    EXPECT_EQ(ReadWordParagraphs(path), (std::vector<ReadParagraph>{
                                            {"Heading2", "Results"},
                                            {"", "first page"},
                                            {"", "portrait part"},
                                            {"", "wide part"},
                                        }));
    const std::string document = ReadWordPackageEntry(path, "word/document.xml");
    EXPECT_EQ(Count(document, R"(<w:br w:type="page")"), 1u);
    EXPECT_EQ(Count(document, R"(<w:type w:val="continuous")"), 1u);
    // The ended section keeps portrait; the last one, where the orientation changed, is landscape.
    EXPECT_EQ(Count(document, R"(w:orient="landscape")"), 1u);
    EXPECT_NE(document.find(R"(<w:pgSz w:w="15840" w:h="12240" w:orient="landscape")"), std::string::npos);

    const ReadRtf read = ReadRtfFile(rtf);
    EXPECT_EQ(read.paragraphs, (std::vector<std::string>{"Results", "first page", "portrait part", "wide part"}));
    EXPECT_EQ(read.pageBreaks, 1);
    EXPECT_EQ(read.sectionBreaks, 1);
    EXPECT_EQ(read.landscapeSections, 1);
    ASSERT_TRUE(report.Close());
}

TEST_F(WordReportLayout, TablesHoldTextAndPicturesInTheirCells)
{
    const std::string picture = Path("logo.png");
    ScratchFolder::Write(picture, PngBytes(40, 20));
    ReportTable table;
    EXPECT_FALSE(table.Create(2, 0));
    EXPECT_FALSE(table.Create(-1, 3));
    EXPECT_FALSE(table.Create(100000, 100000)) << "a hostile size is refused, not allocated";
    ASSERT_TRUE(table.Create(2, 2));
    table.SetCaption("Table 1 {braces}");
    EXPECT_TRUE(table.SetColumnWidthPercentage(0, 30));
    EXPECT_FALSE(table.SetColumnWidthPercentage(2, 30));
    EXPECT_TRUE(table.SetCell(0, 0, "Name"));
    EXPECT_TRUE(table.SetCell(0, 1, "Value"));
    EXPECT_TRUE(table.SetCell(1, 0, "P1"));
    EXPECT_FALSE(table.SetCell(2, 0, "outside"));
    EXPECT_FALSE(table.SetCell(1, 1, Path("missing.png").c_str(), "", 50));
    EXPECT_TRUE(table.SetCell(1, 1, picture.c_str(), "", 50));

    const std::string path = Path("table.docx"), rtf = Path("table.rtf");
    ReportWord report;
    ASSERT_TRUE(report.Initialize(path.c_str()));
    report.SetTableType(1);
    report.AddText("before\n");
    ASSERT_TRUE(report.AddTable(table));
    report.SetTableHeaderFormatting(0);
    ASSERT_TRUE(report.AddTable(table));
    report.AddText("after\n");
    ASSERT_TRUE(report.SaveReport(rtf.c_str(), ReportWord::kRtf));
    ASSERT_TRUE(report.Close());

    const std::string document = ReadWordPackageEntry(path, "word/document.xml");
    EXPECT_EQ(Count(document, "<w:tbl>"), 2u);
    EXPECT_EQ(Count(document, "<w:tblHeader"), 1u) << "only the first table was added with a header row";
    EXPECT_EQ(Count(document, R"(<w:gridCol w:w="2808")"), 2u) << "30 % of the 9360 twips text width";
    EXPECT_EQ(ReadWordPackageEntry(path, "word/media/vx_image1.png"), PngBytes(40, 20));
    EXPECT_EQ(ReadWordPackageEntry(path, "word/media/vx_image2.png"), PngBytes(40, 20));
    const std::vector<ReadParagraph> paragraphs = ReadWordParagraphs(path);
    EXPECT_EQ(paragraphs.front(), (ReadParagraph{"", "before"}));
    EXPECT_EQ(paragraphs.back(), (ReadParagraph{"", "after"}));

    const ReadRtf read = ReadRtfFile(rtf);
    EXPECT_EQ(read.paragraphs, (std::vector<std::string>{"before", "Name | Value", "P1 | ", "Table 1 {braces}",
                                                         "Name | Value", "P1 | ", "Table 1 {braces}", "after"}));
    EXPECT_EQ(read.pictures, (std::vector<std::string>{PngBytes(40, 20), PngBytes(40, 20)}));
}

// The lines that lead up to a table stay on the page of its first rows, and its header row repeats on
// every page and stays with the row beneath it, as python-docx reads the document; the RTF copy keeps
// them alike. A line before an empty one is free to stay behind.
TEST_F(WordReportLayout, TablesKeepTheirLeadingLinesAndRepeatTheirHeaderRow)
{
    if (std::system("/usr/bin/python3 -c 'import docx' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-docx is not installed";
    ReportTable table;
    ASSERT_TRUE(table.Create(3, 2));
    table.SetCell(0, 0, "Name");
    table.SetCell(0, 1, "X");
    table.SetCell(1, 0, "P1");
    table.SetCell(2, 0, "P2");
    const std::string path = Path("kept.docx"), rtf = Path("kept.rtf");
    ReportWord report;
    ASSERT_TRUE(report.Initialize(path.c_str()));
    report.AddText("free line\n\nPoint Group:  G1\n\tNotes:\n\t\tsecond shift\n");
    ASSERT_TRUE(report.AddTable(table));
    ASSERT_TRUE(report.SaveReport(rtf.c_str(), ReportWord::kRtf));
    ASSERT_TRUE(report.Close());

    const std::string script = folder / "read.py";
    ScratchFolder::Write(script, R"(import sys, docx
d = docx.Document(sys.argv[1])
for p in d.paragraphs:
    if p.text:
        print('p', bool(p.paragraph_format.keep_with_next), p.text.strip())
for t in d.tables:
    for r in t.rows:
        print('row', bool(r._tr.xpath('./w:trPr/w:tblHeader')), bool(r.cells[0].paragraphs[0].paragraph_format.keep_with_next), r.cells[0].text)
)");
    std::string seen;
    if (FILE* pipe = popen(("/usr/bin/python3 '" + script + "' '" + path + "'").c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, pipe))
            seen += line;
        pclose(pipe);
    }
    EXPECT_EQ(seen, "p False free line\n"
                    "p True Point Group:  G1\n"
                    "p True Notes:\n"
                    "p True second shift\n"
                    "row True True Name\n"
                    "row False False P1\n"
                    "row False False P2\n");
    const std::string text = ScratchFolder::Read(rtf);
    EXPECT_EQ(Count(text, "\\keepn"), 5u) << "three lines and the two header cells: " << text;
    EXPECT_NE(text.find("\\pard\\plain \\keepn {\\fs22 Point Group:"), std::string::npos) << text;
    EXPECT_NE(text.find("\\pard\\intbl \\keepn {\\fs22 \\b Name}"), std::string::npos) << text;
    EXPECT_NE(text.find("\\trhdr"), std::string::npos) << text;
}

TEST_F(WordReportLayout, PictureFilesMustBePng)
{
    const std::string picture = Path("view.png"), text = Path("view.txt");
    ScratchFolder::Write(picture, PngBytes(200, 100));
    ScratchFolder::Write(text, "not a picture at all, but long enough");
    const std::string path = Path("pictures.docx");
    ReportWord report;
    EXPECT_FALSE(report.AddImageFromFile(picture.c_str(), "", 50)) << "no report is open";
    ASSERT_TRUE(report.Initialize(path.c_str()));
    EXPECT_FALSE(report.AddImageFromFile(text.c_str(), "", 50));
    EXPECT_FALSE(report.GetLastError().IsEmpty());
    EXPECT_FALSE(report.AddImageFromFile(Path("none.png").c_str(), "", 50));
    ASSERT_TRUE(report.AddImageFromFile(picture.c_str(), "Figure 1", 50));
    ASSERT_TRUE(report.Close());
    EXPECT_EQ(ReadWordPackageEntry(path, "word/media/vx_image1.png"), PngBytes(200, 100));
    // Half the 6.5-inch text width; the height keeps the proportions.
    EXPECT_NE(ReadWordPackageEntry(path, "word/document.xml").find(R"(cx="2971800" cy="1485900")"), std::string::npos);
    EXPECT_EQ(ReadWordParagraphs(path).back(), (ReadParagraph{"", "Figure 1"}));
}

} // namespace report_word_layout_test
