// Plan steps that write the Word job report: a whole report typed step by step and read back from
// its package and its RTF copy, the steps' failures without a report, reports and copies embedded in
// the job, the operator's notes, and RTF files loaded as documents of the job.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/database/items/CollectionVXDocs.h"
#include "document/files/EmbeddedFile.h"
#include "objects/Container.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPReportTableArguement.h"
#include "plans/arguments/MPSelectionArguements.h"
#include "plans/editor/DMPMultiLineEditDlg.h"
#include "platform/ui/UserActions.h"
#include "quillon/ReportWord.h"
#include "reports/outputs/rtf/CVXPadDocument.h"
#include "res/resource.h"
#include "testsupport/platform/RtfReader.h"
#include "testsupport/platform/WordDocumentReader.h"
#include "view/CTView.h"
#include "view/render/OffscreenGLSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace office_report_commands_test
{

namespace fs = std::filesystem;

// The smallest file that reads as a PNG picture: signature and header chunk of a 4 x 2 picture.
std::string PngBytes()
{
    // The length is given because the bytes contain zeros, at which a plain C string would end. It
    // adds up as 8 for the signature, 4 and 4 for the chunk's length and type, 13 for its data and
    // 4 for the checksum's place, 33 in all.
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x02\x08\x02\0\0\0crc!", 33);
}

// Finds the text anywhere inside a paragraph and ignores the style. Where the style matters, the
// tests compare whole ReadParagraph values instead.
bool HoldsText(const std::vector<ReadParagraph>& paragraphs, const std::string& text)
{
    return std::any_of(paragraphs.begin(), paragraphs.end(),
                       [&text](const ReadParagraph& p) { return p.text.find(text) != std::string::npos; });
}

class OfficeReportCommands : public CommandRun
{
protected:
    OfficeReportCommands()
    {
        Collection& active = *document.GetDatabase().GetActiveCollection();
        // The plans and the embedded file names use "Part::", so the active collection is given
        // that name first.
        active.SetName("Part");
        CollectionBlobs& blobs = active.GetBlobs();
        auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("G1", true)));
        // The note is there to be found again: the report test expects it under "Notes:" when the
        // group is listed.
        group->GetNoteLines().Add("checked by QA");
        ScratchFolder::Write(folder / "logo.png", PngBytes());
    }
    // The open report belongs to the application, not to the plan, so a test that stops early
    // could leave it to the next one. The destructor's body runs before the members are destroyed,
    // so the report is closed while the folder still exists.
    ~OfficeReportCommands() override { app.CloseWordReport(); }

    // Switches the argument from a path on disk to a new embedded file and then gives it the name,
    // which replaces a text set earlier.
    static void SetEmbedded(MPStep& step, int argument, const char* name)
    {
        step.GetArgumentAt(argument)->SetMode(0, 0, "New Embedded File", nullptr);
        SetText(step, argument, name);
    }

    // The embedded file's bytes written to a file of the folder, whose path is given.
    std::string EmbeddedCopy(const char* name)
    {
        EmbeddedFileIndex found;
        CollectionEmbeddedFiles& files = document.GetDatabase().GetActiveCollection()->GetEmbeddedFiles();
        // A missing file is reported but doesn't stop the test: an empty copy is written, and the
        // reader that gets the path then finds no content.
        const bool held = files.FindByName(name, found);
        EXPECT_TRUE(held) << name;
        const std::vector<BYTE> bytes = held ? files.GetAt(found)->GetContent() : std::vector<BYTE>();
        // The prefix keeps the copy apart from a file of the same name that a test may have put in
        // the folder.
        const std::string path = folder / (std::string("copy of ") + name);
        ScratchFolder::Write(path, std::string(bytes.begin(), bytes.end()));
        return path;
    }

    ScratchFolder folder;
};

TEST_F(OfficeReportCommands, AReportIsTypedStepByStepAndSavedAsRtf)
{
    const std::string path = folder / "report.docx", rtf = folder / "report.rtf";
    // The older file makes the step replace something. If the old text were kept, the copy
    // wouldn't read back as the report.
    ScratchFolder::Write(rtf, "an older copy");
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 4010, {path.c_str(), "Inspection", "  "});
    AddStepWithTexts(plan, 4058, {"Results", "Heading 2"});
    MPStep& notes = AddCommandStep(plan, 4050);
    static_cast<MPArgReturnStringList*>(notes.GetArgumentAt(0)->GetOwnValue())->m_value.Add("Fixture clamped");
    MPStep& objects = AddCommandStep(plan, 4020);
    AddListEntry<MPCollectionObjectNameArguement>(objects, 0, "Part::G1");
    // The missing object makes this step partial, the 4 in the list of expected results, while G1
    // is still written to the report.
    AddListEntry<MPCollectionObjectNameArguement>(objects, 0, "Part::Missing");
    AddStepWithTexts(plan, 4061, {"0"});
    // The width is a percentage of the text width. 250 is beyond the range and is taken as 100.
    AddStepWithTexts(plan, 4064, {"Figure 1", "250", (folder / "logo.png").c_str()});
    MPStep& table = AddCommandStep(plan, 4055);
    MPReportTableData& data = static_cast<MPArgReturnReportTable*>(table.GetArgumentAt(0)->GetOwnValue())->m_value;
    data.m_title = "Table 1";
    // The table has no size of its own here: it grows to hold the highest row and column used,
    // which is why one cell at (3, 1) is enough to make it 4 by 2.
    data.m_entries[data.FindOrAddEntry(3, 1)].m_text = "corner";
    // The reference is taken after the last entry has been added. Adding another one while it is
    // held could move the entries and leave it dangling.
    MPTableEntry& title = data.m_entries[data.FindOrAddEntry(0, 0)];
    title.m_referenceFlag = 1;
    // The cell takes its text from argument 1 of step 0, the report's title, so it must read
    // "Inspection" although no text is set here.
    title.m_referenceStep = 0;
    title.m_referenceArgument = 1;
    AddCommandStep(plan, 4063);
    AddCommandStep(plan, 4059);
    // The copy has to come before the closing step, because saving needs an open report and fails
    // without one.
    AddStepWithTexts(plan, 4012, {rtf.c_str()});
    AddCommandStep(plan, 4011);
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {2, 2, 2, 4, 2, 2, 2, 2, 2, 2, 2};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << "step " << i;
    EXPECT_EQ(app.GetWordReport(false, false), nullptr) << "the report is closed";

    const std::vector<ReadParagraph> paragraphs = ReadWordParagraphs(path);
    // This is an ASSERT because the next line reads paragraphs[1], which must exist.
    ASSERT_GE(paragraphs.size(), 6u);
    EXPECT_EQ(paragraphs[1], (ReadParagraph{"Title", "Inspection"}));
    // The step is given the heading as "Heading 2", while the package stores the style under the
    // name without the space.
    EXPECT_TRUE(std::find(paragraphs.begin(), paragraphs.end(), ReadParagraph{"Heading2", "Results"}) !=
                paragraphs.end());
    EXPECT_TRUE(HoldsText(paragraphs, "Fixture clamped"));
    EXPECT_TRUE(HoldsText(paragraphs, ":  G1"));
    EXPECT_TRUE(HoldsText(paragraphs, "Notes:"));
    EXPECT_TRUE(HoldsText(paragraphs, "checked by QA"));
    EXPECT_TRUE(HoldsText(paragraphs, "Figure 1"));
    const std::string body = ReadWordPackageEntry(path, "word/document.xml");
    // Word measures pictures in units of 914400 to the inch, so 5943600 is 6.5 inches, the full
    // text width.
    EXPECT_NE(body.find(R"(cx="5943600")"), std::string::npos) << "250 % is taken as the whole text width";
    EXPECT_NE(body.find(R"(w:orient="landscape")"), std::string::npos) << "not portrait: landscape";
    // The picture's bytes are stored unchanged, so they can be compared as a whole.
    EXPECT_EQ(ReadWordPackageEntry(path, "word/media/vx_image1.png"), PngBytes());

    // The RTF copy was saved before closing: everything up to the section break.
    const ReadRtf copy = ReadRtfFile(rtf);
    EXPECT_TRUE(std::find(copy.paragraphs.begin(), copy.paragraphs.end(), "Inspection") != copy.paragraphs.end());
    // A cell at row 3, column 1 makes 4 rows of 2 columns; the referenced cell holds the step's title.
    const std::vector<std::string> rows = {"Inspection | ", " | ", " | ", " | corner"};
    // The search wants the four rows one after the other, so a missing row or one in the wrong
    // place fails, while paragraphs before and after the table don't matter.
    EXPECT_NE(std::search(copy.paragraphs.begin(), copy.paragraphs.end(), rows.begin(), rows.end()),
              copy.paragraphs.end())
        << testing::PrintToString(copy.paragraphs);
    EXPECT_EQ(copy.pictures, std::vector<std::string>{PngBytes()});
    EXPECT_EQ(copy.pageBreaks, 1);
    EXPECT_EQ(copy.sectionBreaks, 1);
}

TEST_F(OfficeReportCommands, WithoutAReportTheStepsFailAndClosingSucceeds)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 4058, {"Results", "Heading 1"});
    AddCommandStep(plan, 4059);
    AddCommandStep(plan, 4063);
    AddStepWithTexts(plan, 4061, {"1"});
    AddCommandStep(plan, 4055);
    AddStepWithTexts(plan, 4012, {(folder / "none.rtf").c_str()});
    // The picture is looked for before the report: a missing file gives its own message even
    // though no report is open either. The embedded one in the next step does the same.
    AddStepWithTexts(plan, 4064, {"", "50", (folder / "missing.png").c_str()});
    MPStep& embedded = AddCommandStep(plan, 4064);
    SetEmbedded(embedded, 2, "Part::missing.png");
    // This picture does exist, so the missing report is what makes the step fail, and no message
    // is logged for it.
    AddStepWithTexts(plan, 4064, {"", "50", (folder / "logo.png").c_str()});
    AddCommandStep(plan, 4011);
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Status(plan, i), 3) << "step " << i;
    // Closing is not an error when nothing is open, so a plan can end with this step whatever
    // happened before it.
    EXPECT_EQ(Status(plan, 9), 2);
    // Nine steps fail but four messages are logged, from the table, the RTF copy and the two
    // missing pictures. The others fail silently.
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Problem creating MP report table - Word Doc not found",
                                                  "No report to save", "Graphic File not found",
                                                  "Part::missing.png file not found!"}));
    EXPECT_FALSE(fs::exists(folder / "none.rtf"));
}

// An RTF copy over something already there that cannot be replaced (a folder) fails before anything is
// written, naming it and why; the report stays open and a later copy to a file is written whole.
TEST_F(OfficeReportCommands, AnRtfCopyOverWhatCannotBeReplacedFailsNamingIt)
{
    const std::string path = folder / "report.docx", taken = folder / "taken.rtf", rtf = folder / "copy.rtf";
    // The folder carries the name of an RTF file, so the name alone doesn't give away that it
    // can't be replaced.
    fs::create_directory(taken);
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 4010, {path.c_str(), "Inspection", ""});
    AddStepWithTexts(plan, 4012, {taken.c_str()});
    AddStepWithTexts(plan, 4012, {rtf.c_str()});
    AddCommandStep(plan, 4011);
    ASSERT_TRUE(RunPlan(plan));
    // The failed copy in step 1 doesn't close or spoil the report, as steps 2 and 3 still succeed
    // with it.
    const LONG expected[] = {2, 3, 2, 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << "step " << i;
    EXPECT_EQ(Log(150), std::vector<std::string>{"Unable to overwrite existing file  " + taken +
                                                 ": it is a folder, not a regular file"});
    EXPECT_TRUE(fs::is_directory(taken));
    EXPECT_TRUE(fs::is_empty(taken)) << "nothing was written into it";
    const ReadRtf copy = ReadRtfFile(rtf);
    EXPECT_TRUE(std::find(copy.paragraphs.begin(), copy.paragraphs.end(), "Inspection") != copy.paragraphs.end());
    EXPECT_EQ(ReadWordParagraphs(path)[1], (ReadParagraph{"Title", "Inspection"}));
}

TEST_F(OfficeReportCommands, ReportsAndCopiesEmbeddedInTheJobAreStoredThere)
{
    // The file has a picture's name but no picture's content. It is found, so the step gets past
    // the search and fails when the graphic is added.
    ScratchFolder::Write(folder / "other.png", "no picture");
    MPWrapper& plan = NewCurrentPlan();
    MPStep& start = AddStepWithTexts(plan, 4010, {"", "Embedded", ""});
    SetEmbedded(start, 0, "Part::report.docx");
    AddStepWithTexts(plan, 4064, {"", "5", (folder / "other.png").c_str()});
    MPStep& copy = AddCommandStep(plan, 4012);
    SetEmbedded(copy, 0, "Part::report.rtf");
    // Closing comes before the checks, which then read the embedded files from the job and not
    // from the open report.
    AddCommandStep(plan, 4011);
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(Status(plan, 1), 3);
    EXPECT_EQ(Status(plan, 2), 2);
    EXPECT_EQ(Status(plan, 3), 2);
    EXPECT_EQ(Log(150), std::vector<std::string>{"Error Adding Graphic File"});
    // The lookup is made inside the active collection, so the name is given without the "Part::"
    // that the step needed.
    EXPECT_EQ(ReadWordParagraphs(EmbeddedCopy("report.docx"))[1], (ReadParagraph{"Title", "Embedded"}));
    const ReadRtf rtf = ReadRtfFile(EmbeddedCopy("report.rtf"));
    EXPECT_TRUE(std::find(rtf.paragraphs.begin(), rtf.paragraphs.end(), "Embedded") != rtf.paragraphs.end());
}

TEST_F(OfficeReportCommands, TheOperatorsNotesGoInOnOkOnly)
{
    const std::string path = folder / "notes.docx";
    const auto answer = [this](const char* text, int button) {
        // The text and the button are captured by value: the dialog comes up during the run, when
        // this call has long returned and its parameters are gone.
        ui.AnswerModal<DMPMultiLineEditDlg>([text, button](DMPMultiLineEditDlg& dialog) {
            platform::UserActions::Type(dialog, IDC_MP_MULTILINE_TEXT, text);
            platform::UserActions::Click(dialog, button);
        });
    };
    // Both answers are queued before the run, the first for step 1 and the second for step 2. The
    // line break in the text separates two lines of notes.
    answer("first\r\nsecond", IDOK);
    answer("dropped", IDCANCEL);
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 4010, {path.c_str(), "Notes", ""});
    AddCommandStep(plan, 4040);
    AddCommandStep(plan, 4040);
    AddCommandStep(plan, 4011);
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 1), 2);
    // Cancel makes the step fail, and the text typed before it doesn't reach the report.
    EXPECT_EQ(Status(plan, 2), 3);
    const std::vector<ReadParagraph> paragraphs = ReadWordParagraphs(path);
    EXPECT_TRUE(HoldsText(paragraphs, "first"));
    EXPECT_TRUE(HoldsText(paragraphs, "second"));
    EXPECT_FALSE(HoldsText(paragraphs, "dropped"));
}

// The step only adds the document: no editor is started, so later steps may append to it at once.
TEST_F(OfficeReportCommands, AnRtfFileLoadedTwiceMakesTwoDocumentsOfTheJob)
{
    const std::string path = folder / "notes.rtf";
    ScratchFolder::Write(path, "{\\rtf1 Loaded}");
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 4013, {path.c_str()});
    // Loading the same path again doesn't replace the first document. The second one gets the path
    // with "*" appended as its name, so both can be found.
    AddStepWithTexts(plan, 4013, {path.c_str()});
    AddStepWithTexts(plan, 4013, {(folder / "missing.rtf").c_str()});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(Status(plan, 1), 2);
    EXPECT_EQ(Status(plan, 2), 3);
    CollectionVXDocs& documents = document.GetDatabase().GetActiveCollection()->GetVXDocs();
    // Two documents for three steps: the missing file adds none. The check also guards the loop
    // below, which reads the indexes 0 and 1.
    ASSERT_EQ(documents.GetSize(), 2u);
    // The step writes the name it really used back into its own argument, so a later step that
    // refers to it reaches the second document and not the first.
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 1, 0).m_value, CString(path + "*"));
    VXDocIndex second;
    ASSERT_TRUE(documents.FindByName(CString(path + "*"), second));
    EXPECT_NE(documents.GetAt(second)->GetPadDocument().GetText().find("Loaded"), std::string::npos);
    for (int i = 0; i < 2; ++i) {
        VXDoc& added = *documents.GetAt(VXDocIndex(i));
        EXPECT_FALSE(added.IsOpen()) << i;
        CStringArray lines;
        lines.Add("appended");
        // The appending is done while the document isn't open in an editor, which is what the
        // steps of a plan rely on.
        EXPECT_TRUE(added.AppendTextLines(lines)) << i;
    }
}

// Adds a 3-D view that draws into an offscreen surface of 200 by 150, the same size as its window,
// so a picture can be taken without a screen.
class OfficeReportWithView : public OfficeReportCommands
{
protected:
    OfficeReportWithView()
    {
        view.SetSurface(std::make_unique<render::OffscreenGLSurface>(CSize(200, 150)));
        document.AddView(&view);
        view.Create(nullptr, "3-D view", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 150), nullptr, 0);
    }
    // The window is destroyed here, while the view object is still whole. The base class
    // destructor runs afterwards and closes the report.
    ~OfficeReportWithView() override { view.DestroyWindow(); }

    CTView view;
    // It must stay declared after the view it refers to: members are built in this order and
    // destroyed in reverse, so it is gone before the view is.
    ActiveView shown{window, view};
};

TEST_F(OfficeReportWithView, TheViewsPictureGoesInAtTheClampedWidth)
{
    const std::string path = folder / "view.docx";
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 4010, {path.c_str(), "Views", ""});
    AddStepWithTexts(plan, 4030, {"The part", "5"});
    AddCommandStep(plan, 4011);
    // The report was closed by the step before, so this step has a view to draw but nowhere to put
    // the picture.
    AddStepWithTexts(plan, 4030, {"No report", "50"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 1), 2);
    EXPECT_EQ(Status(plan, 3), 3) << "no report is open";
    // The view's pixels aren't compared. It is enough that the stored file begins with the PNG
    // signature, as the search from position 0 gives 0 only for a match at the start.
    EXPECT_EQ(ReadWordPackageEntry(path, "word/media/vx_image1.png").rfind("\x89PNG", 0), 0u);
    // A tenth of the full text width of 5943600 is 594360. The requested 5 % would have given
    // 297180.
    EXPECT_NE(ReadWordPackageEntry(path, "word/document.xml").find(R"(cx="594360")"), std::string::npos)
        << "5 % is taken as 10 % of the text width";
    EXPECT_TRUE(HoldsText(ReadWordParagraphs(path), "The part"));
}

// Needs no document or plan, so it is a plain test without the fixture. Each case makes an
// argument from its type code and checks its class, the code it reports and its choices in order.
TEST(OfficeReportChoices, HeadingLevelsAndTimeUnitsAreTheirOwnArguments)
{
    const struct {
        int typeCode;
        const char* className;
        std::vector<const char*> choices;
    } cases[] = {{225, "MPReportHeadingLevelArguement", {"Heading 1", "Heading 2", "Heading 3", "Heading 4"}},
                 {205, "MPTimeUnitsArguement", {"Seconds", "Minutes"}}};
    for (const auto& c : cases) {
        std::unique_ptr<MPArguement> argument(MakeArgument(c.typeCode));
        EXPECT_STREQ(argument->GetRuntimeClass()->m_lpszClassName, c.className);
        EXPECT_EQ(argument->GetTypeCode(), c.typeCode);
        // The cast is unchecked, so a case added to the table must have a type code that makes a
        // selection argument.
        const CStringArray& choices = static_cast<MPSelectionArguement&>(*argument).GetChoices();
        // The sizes must agree before the loop indexes the choices by the expected count. An
        // ASSERT stops the test here if they don't.
        ASSERT_EQ(choices.GetSize(), c.choices.size());
        for (size_t i = 0; i < c.choices.size(); ++i)
            EXPECT_EQ(choices[i], CString(c.choices[i]));
    }
}

} // namespace office_report_commands_test
