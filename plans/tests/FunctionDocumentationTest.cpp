// "Generate Word Function List": the catalogue written as a Word document, a heading per category
// and command and a table of each command's arguments.
#include "RunFixture.h"
#include "olmarek/BKWLanguageSupport.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/WordDocumentReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace function_documentation_test
{

class FunctionDocumentation : public RunEngine
{
protected:
    std::string Path() const { return folder / "functions.doc"; }
    std::string FileText() const
    {
        std::ifstream in(Path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ScratchFolder folder;
};

TEST_F(FunctionDocumentation, CancellingTheFileDialogWritesNothing)
{
    std::ofstream(Path()) << "kept";
    ui.AnswerFile(std::vector<CString>{});
    MPWrapper plan;
    plan.WriteFunctionDocumentation();
    EXPECT_EQ(FileText(), "kept");
}

// A FIFO would hold the writer until a reader came: it is refused, told, and stays.
TEST_F(FunctionDocumentation, AFileThatCannotBeWrittenIsToldAndLeftAsItWas)
{
    ASSERT_EQ(::mkfifo(Path().c_str(), 0644), 0);
    ui.AnswerFile(CString(Path().c_str()));
    ui.AnswerMessageBox(IDOK, "it is a FIFO, not a regular file");
    MPWrapper plan;
    plan.WriteFunctionDocumentation();
    ui.VerifyAllAnswersUsed();
    EXPECT_TRUE(std::filesystem::is_fifo(Path()));
    EXPECT_EQ(plan.GetCatalogSize(), 0);
}

TEST_F(FunctionDocumentation, EveryCategoryAndCommandHasItsHeadingAndEveryCommandItsArguments)
{
    std::ofstream(Path()) << "an older file"; // replaced by the whole document
    ui.AnswerFile(CString(Path().c_str()));
    MPWrapper plan;
    plan.WriteFunctionDocumentation();
    EXPECT_EQ(plan.GetCatalogSize(), 0); // cleared afterwards

    const std::vector<ReadParagraph> paragraphs = ReadWordParagraphs(Path());
    ASSERT_FALSE(paragraphs.empty());
    EXPECT_EQ(paragraphs.front(), (ReadParagraph{"Title", "Measurement Plan Function Listing"}));
    auto find = [&](const ReadParagraph& wanted) { return std::find(paragraphs.begin(), paragraphs.end(), wanted); };
    const auto category = find({"Heading1", "File Operations..."});
    const auto command = find({"Heading2", "New VX File"});
    ASSERT_NE(category, paragraphs.end());
    ASSERT_NE(command, paragraphs.end());
    EXPECT_LT(category, command);
    // A command without arguments says so, in the normal style.
    const auto none = std::find_if(command, paragraphs.end(), [](const ReadParagraph& p) { return !p.text.empty() && p.style.empty(); });
    ASSERT_NE(none, paragraphs.end());
    EXPECT_EQ(none->text, "This Function has no arguments.");
    EXPECT_NE(find({"Heading2", "Jump To Other Measurement Plan"}), paragraphs.end());

    // Tables: the headings, then number, type name and label of each argument.
    const std::string body = ReadWordPackageEntry(Path(), "word/document.xml");
    for (const char* text : {"<w:tbl>", ">Arg<", ">Type<", ">Description<", ">VX File Name<",
                             ">File Path or Embedded File<", ">MP filename to Jump To<"})
        EXPECT_NE(body.find(text), std::string::npos) << text;
}

TEST_F(FunctionDocumentation, NamesHeadingsTypesAndLabelsAreTranslatedButNotTheTitle)
{
    const std::string language = folder / "language.txt";
    std::ofstream(language) << "File Operations...\tDateien...\n"
                               "New VX File\tNeue Datei\n"
                               "Open VX File\tDatei oeffnen\n"
                               "Arg\tArgument\n"
                               "File Path or Embedded File\tDateipfad\n"
                               "VX File Name\tDateiname\n"
                               "Measurement Plan Function Listing\tFunktionsliste\n"
                               "This Function has no arguments.\tKeine Argumente.\n";
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    ui.AnswerFile(CString(Path().c_str()));
    MPWrapper plan;
    plan.WriteFunctionDocumentation();
    BKWLang.Unload();

    const std::vector<ReadParagraph> paragraphs = ReadWordParagraphs(Path());
    ASSERT_GE(paragraphs.size(), 1u);
    EXPECT_EQ(paragraphs.front().text, "Measurement Plan Function Listing");
    for (const ReadParagraph& wanted : {ReadParagraph{"Heading1", "Dateien..."}, ReadParagraph{"Heading2", "Neue Datei"},
                                        ReadParagraph{"", "This Function has no arguments."}})
        EXPECT_NE(std::find(paragraphs.begin(), paragraphs.end(), wanted), paragraphs.end()) << wanted.text;
    const std::string body = ReadWordPackageEntry(Path(), "word/document.xml");
    for (const char* text : {">Argument<", ">Dateipfad<", ">Dateiname<"})
        EXPECT_NE(body.find(text), std::string::npos) << text;
    EXPECT_EQ(body.find(">VX File Name<"), std::string::npos);
}

} // namespace function_documentation_test
