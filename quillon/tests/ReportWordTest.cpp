// The Word report types paragraphs into a .docx that word processors read, keeps a template's content
// and styles, and never leaves a half-written file.
#include "quillon/ReportTable.h"
#include "quillon/ReportWord.h"
#include "platform/core/Arrays.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/WordDocumentReader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

class WordReport : public ::testing::Test
{
protected:
    std::string Path(const char* name) const { return folder / name; }
    ScratchFolder folder;
};

TEST_F(WordReport, TypedTextBecomesStyledParagraphs)
{
    const std::string path = Path("job.doc");
    {
        ScratchFolder::Write(path, "earlier");
        ReportWord report;
        ASSERT_TRUE(report.Initialize(path.c_str())) << report.GetLastError().GetString();
        EXPECT_EQ(ScratchFolder::Read(path), "earlier") << "the earlier file stays until the report is saved";
        EXPECT_TRUE(report.AddTitle("Veltrane Job Report\n"));
        EXPECT_TRUE(report.AddText("Date:  now,  "));
        EXPECT_TRUE(report.AddText("Version: 1\n"));
        CStringArray lines;
        lines.Add("first <line> & \"more\"");
        lines.Add("");
        lines.Add("x\ty");
        EXPECT_TRUE(report.AddText(lines));
        EXPECT_TRUE(report.AddBlankLine());
        EXPECT_TRUE(report.AddText("bell\x07 gone"));
        ASSERT_TRUE(report.Close());
        EXPECT_FALSE(report.AddText("after close")) << "a closed report takes no text";
    }
    const std::vector<ReadParagraph> expected = {{"Title", "Veltrane Job Report"},
                                                 {"", "Date:  now,  Version: 1"},
                                                 {"", "first <line> & \"more\""},
                                                 {"", ""},
                                                 {"", "x\ty"},
                                                 {"", ""},
                                                 {"", "bell gone"}};
    EXPECT_EQ(ReadWordParagraphs(path), expected);
    EXPECT_NE(ReadWordPackageEntry(path, "word/styles.xml").find("w:styleId=\"Title\""), std::string::npos);
}

TEST_F(WordReport, StylesLastUntilChangedAndTablesFollowTheText)
{
    const std::string path = Path("styles.doc");
    {
        ReportWord report;
        ASSERT_TRUE(report.Initialize(path.c_str()));
        EXPECT_TRUE(report.SetTextStyle("Heading 1"));
        EXPECT_TRUE(report.AddText("Files\nCommands\n"));
        EXPECT_TRUE(report.SetTextStyle("Normal"));
        EXPECT_TRUE(report.AddText("before the table"));
        EXPECT_FALSE(report.AddTable(ReportTable()));
        ReportTable table;
        ASSERT_TRUE(table.Create(2, 2));
        table.SetCell(0, 0, "Arg");
        table.SetCell(0, 1, "Type");
        table.SetCell(1, 0, "0");
        table.SetCell(1, 1, "<Integer> & more");
        EXPECT_TRUE(report.AddTable(table));
        EXPECT_TRUE(report.AddText("after"));
        ASSERT_TRUE(report.Close());
    }
    const std::vector<ReadParagraph> expected = {
        {"Heading1", "Files"}, {"Heading1", "Commands"}, {"", "before the table"}, {"", "after"}};
    EXPECT_EQ(ReadWordParagraphs(path), expected);
    const std::string body = ReadWordPackageEntry(path, "word/document.xml");
    const auto table = body.find("<w:tbl>");
    ASSERT_NE(table, std::string::npos);
    EXPECT_LT(body.find("before the table"), table);
    EXPECT_GT(body.find("after"), table);
    EXPECT_NE(body.find("&lt;Integer&gt; &amp; more"), std::string::npos);
    int rows = 0;
    for (auto at = body.find("<w:tr>"); at != std::string::npos; at = body.find("<w:tr>", at + 1))
        ++rows;
    EXPECT_EQ(rows, 2);
}

TEST_F(WordReport, AReportThatIsNotClosedIsSavedWhenItEnds)
{
    const std::string path = Path("ended.docx");
    {
        ReportWord report;
        ASSERT_TRUE(report.Initialize(path.c_str()));
        report.AddText("kept");
    }
    EXPECT_EQ(ReadWordParagraphs(path), (std::vector<ReadParagraph>{{"", "kept"}}));
}

TEST_F(WordReport, ATemplateGivesItsContent)
{
    const std::string templatePath = Path("letterhead.dotx");
    {
        ReportWord maker;
        ASSERT_TRUE(maker.Initialize(templatePath.c_str()));
        maker.AddTitle("Letterhead\n");
        ASSERT_TRUE(maker.Close());
    }
    const std::string path = Path("from-template.docx");
    ReportWord report;
    ASSERT_TRUE(report.Initialize(path.c_str(), templatePath.c_str())) << report.GetLastError().GetString();
    report.AddText("body\n");
    ASSERT_TRUE(report.Close());
    EXPECT_EQ(ReadWordParagraphs(path), (std::vector<ReadParagraph>{{"Title", "Letterhead"}, {"", "body"}}));
    EXPECT_EQ(report.GetTemplatePath(), CString(templatePath));
}

// A report made on a template that holds a picture numbers its own pictures after the template's.
TEST_F(WordReport, PicturesAreAddedBesideATemplatesOwn)
{
    const std::string templatePath = Path("with-logo.dotx");
    {
        ReportWord maker;
        ASSERT_TRUE(maker.Initialize(templatePath.c_str()));
        ASSERT_TRUE(maker.AddImage("logo bytes", 96, 48, "", 100));
        ASSERT_TRUE(maker.Close());
    }
    const std::string path = Path("with-view.docx");
    ReportWord report;
    ASSERT_TRUE(report.Initialize(path.c_str(), templatePath.c_str())) << report.GetLastError().GetString();
    EXPECT_FALSE(report.AddImage("", 10, 10, "", 100));
    // 100 % is the 6.5-inch text width; the height keeps the picture's proportions.
    ASSERT_TRUE(report.AddImage("view bytes", 1920, 960, "The view", 100));
    ASSERT_TRUE(report.Close());
    EXPECT_EQ(ReadWordPackageEntry(path, "word/media/vx_image1.png"), "logo bytes");
    EXPECT_EQ(ReadWordPackageEntry(path, "word/media/vx_image2.png"), "view bytes");
    const std::string relations = ReadWordPackageEntry(path, "word/_rels/document.xml.rels");
    EXPECT_NE(relations.find(R"(Id="rIdVxImage1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/vx_image1.png")"),
              std::string::npos);
    EXPECT_NE(relations.find(R"(Target="media/vx_image2.png")"), std::string::npos);
    EXPECT_NE(relations.find("styles.xml"), std::string::npos);
    const std::string document = ReadWordPackageEntry(path, "word/document.xml");
    EXPECT_NE(document.find(R"(r:embed="rIdVxImage2")"), std::string::npos);
    EXPECT_NE(document.find(R"(cx="5943600" cy="2971800")"), std::string::npos);
    EXPECT_EQ(ReadWordParagraphs(path).back(), (ReadParagraph{"", "The view"}));
}

TEST_F(WordReport, FilesThatCannotBeWrittenOrReadFailWithTheReason)
{
    ReportWord report;
    EXPECT_FALSE(report.Initialize(Path("no-such-folder/job.doc").c_str()));
    EXPECT_FALSE(report.GetLastError().IsEmpty());
    EXPECT_FALSE(report.AddText("nothing")) << "a report that did not start takes no text";

    ScratchFolder::Write(Path("plain.txt"), "not a package");
    EXPECT_FALSE(report.Initialize(Path("job.doc").c_str(), Path("plain.txt").c_str()));
    EXPECT_NE(report.GetLastError().Find("template"), -1);
    EXPECT_FALSE(std::filesystem::exists(Path("job.doc"))) << "nothing is written from a bad template";
}

TEST_F(WordReport, AFailedSaveLeavesTheEarlierFileWhole)
{
    const std::string sub = Path("sub");
    std::filesystem::create_directory(sub);
    const std::string path = sub + "/job.docx";
    ReportWord report;
    ASSERT_TRUE(report.Initialize(path.c_str()));
    report.AddText("lost\n");
    std::filesystem::permissions(sub, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool closed = report.Close();
    std::filesystem::permissions(sub, std::filesystem::perms::owner_all);
    if (closed)
        GTEST_SKIP() << "the folder stays writable (running as root)";
    EXPECT_FALSE(report.GetLastError().IsEmpty());
    EXPECT_EQ(ReadWordParagraphs(path), std::vector<ReadParagraph>{}) << "the first, empty document is intact";
}

} // namespace
