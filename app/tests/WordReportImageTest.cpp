// Reports > MS Office XP Automation > Add graphics window: the view's picture as an inline picture
// of the Word job report, its media part, relationship and content type.
#include "MainFrameFixture.h"

#include "olmarek/CDibSection.h"
#include "quillon/ReportWord.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/WordDocumentReader.h"
#include "view/render/OffscreenGLSurface.h"

#include <string>

namespace
{
class WordReportImage : public MainFrameCommands
{
protected:
    void SetUp() override
    {
        MainFrameCommands::SetUp();
        view.SetSurface(std::make_unique<render::OffscreenGLSurface>(CSize(200, 100)));
        view.OnInitialUpdate();
    }
    ScratchFolder folder;
    std::string path = folder / "report.docx";
};

std::string Between(const std::string& text, const std::string& open, const std::string& close)
{
    const size_t start = text.find(open);
    if (start == std::string::npos)
        return {};
    const size_t end = text.find(close, start + open.size());
    return end == std::string::npos ? std::string() : text.substr(start + open.size(), end - start - open.size());
}
} // namespace

TEST_F(WordReportImage, TheViewsPictureIsEmbeddedAtItsSizeAfterTheText)
{
    ASSERT_TRUE(app.OpenWordReport(CString(path.c_str()), false));
    app.GetWordReport(false, false)->AddText("Before the picture");
    frame->SendMessage(WM_COMMAND, ID_REPORT_WORD_ADD_GRAPHICS, 0);
    ASSERT_EQ(view.AddViewImageToWordReport("Front view", 50), 1);
    app.CloseWordReport();

    CDibSection expected;
    ASSERT_TRUE(view.RenderToDibSection(expected, 0));
    EXPECT_EQ(ReadWordPackageEntry(path, "word/media/vx_image1.png"), expected.EncodePng());
    EXPECT_FALSE(ReadWordPackageEntry(path, "word/media/vx_image2.png").empty());
    const std::string relations = ReadWordPackageEntry(path, "word/_rels/document.xml.rels");
    EXPECT_NE(relations.find(R"(Id="rIdVxImage1")"), std::string::npos);
    EXPECT_NE(relations.find(R"(Target="media/vx_image2.png")"), std::string::npos);
    EXPECT_NE(ReadWordPackageEntry(path, "[Content_Types].xml").find(R"(Extension="png")"), std::string::npos);
    // The command's picture is as wide as the text (6.5 inches of 914400 EMU), the second half as wide;
    // both keep the view's proportions.
    const std::string document = ReadWordPackageEntry(path, "word/document.xml");
    EXPECT_NE(Between(document, "<wp:extent ", ">").find(R"(cx="5943600" cy="2971800")"), std::string::npos);
    const std::string second = document.substr(document.find("rIdVxImage2"));
    EXPECT_NE(second.find(R"(cx="2971800" cy="1485900")"), std::string::npos);
    const std::vector<ReadParagraph> paragraphs = ReadWordParagraphs(path);
    ASSERT_GE(paragraphs.size(), 4u);
    EXPECT_EQ(paragraphs.front().text, "Before the picture");
    EXPECT_EQ(paragraphs.back().text, "Front view");
}

TEST_F(WordReportImage, WithoutAReportNothingIsAdded)
{
    EXPECT_EQ(view.AddViewImageToWordReport("", 100), 0);
    // The command asks for the report first; cancelling it adds nothing.
    host.AnswerFile(std::vector<CString>{});
    frame->SendMessage(WM_COMMAND, ID_REPORT_WORD_ADD_GRAPHICS, 0);
    EXPECT_EQ(app.GetWordReport(false, false), nullptr);
}
