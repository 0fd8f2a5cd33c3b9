// A small job reported to RTF and to a workbook through the report item, and the outputs read back.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "objects/Plane.h"
#include "olmarek/CDibSection.h"
#include "reports/GReportTable.h"
#include "reports/ReportItem.h"
#include "reports/ReportOptions.h"
#include "reports/ReportView.h"
#include "reports/VXReport.h"
#include "reports/outputs/excel/Workbook.h"
#include "reports/outputs/excel/XlsxDocument.h"
#include "reports/outputs/rtf/CVXPadDocumentElements.h"
#include "platform/ui/ScreenGrab.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/platform/RtfReader.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>
#include <zip.h>
#include <zlib.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <signal.h>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <vector>

#include <cstdint>
#include <string>

namespace
{

// The text of an RTF document: destinations (font and colour tables, pictures) skipped, escapes
// and Unicode words decoded to UTF-8, paragraphs and rows as line feeds, cells as tabs.
std::string RtfPlainText(const std::string& rtf)
{
    // The text is read in one pass with a stack holding one entry per open group. The top entry
    // says whether the current group is skipped; an opening brace copies it and a closing one
    // restores the state outside.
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
            // The bottom entry stays, so a surplus closing brace cannot leave the stack empty for
            // the calls of back() that follow.
            if (skipping.size() > 1)
                skipping.pop_back();
        } else if (c == '\\') {
            const char next = i + 1 < rtf.size() ? rtf[i + 1] : 0;
            if (next == '\\' || next == '{' || next == '}') {
                // An escaped brace or backslash is text and must not reach the group handling
                // above.
                if (!skipping.back())
                    out += next;
                ++i;
                continue;
            }
            // A control word is a run of letters, an optional signed number and at most one space
            // that ends it. In "\\cf2 a" the word is "cf", the number 2, and the space is not part
            // of the text.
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
            // The loop adds one, so this resumes right behind the control word.
            i = k - 1;
            // The mark is set on the current group alone, so skipping ends with that group's
            // closing brace. Groups nested inside inherit it.
            if (word == "fonttbl" || word == "colortbl" || word == "pict")
                skipping.back() = true;
            if (skipping.back())
                continue;
            if (word == "par" || word == "line" || word == "row")
                out += '\n';
            else if (word == "cell" || word == "tab")
                out += '\t';
            else if (word == "u") {
                // RTF writes the code as a signed 16-bit number, so codes above 32767 are negative
                // in the file. The casts undo this: -3913 becomes 61623.
                append(uint32_t(uint16_t(int16_t(parameter))));
                // The question mark is the substitute for readers without Unicode and would
                // otherwise appear as an extra character.
                if (i + 1 < rtf.size() && rtf[i + 1] == '?')
                    ++i;
            }
        } else if (c != '\n' && c != '\r' && !skipping.back()) {
            // Raw line breaks in RTF only wrap the file and are not text, which is why the
            // condition above drops them.
            out += c;
        }
    }
    return out;
}

TEST(PadDocument, NewDocumentIsTheBareHeaderAndMergingAppendsElements)
{
    CVXPadDocument pad;
    // The colour table starts with an empty entry, number 0, followed by white as number 1.
    // Colours added by elements are numbered from 2.
    const std::string header = "{\\rtf1\\ansi\\ansicpg1252\\lang1033\\deff0\n{\\fonttbl\n{\\f0 Times New Roman;}\n"
                               "{\\f1 Arial;}\n{\\f2 Courier;}\n}\n{\\colortbl\n;\n\\red255\\green255\\blue255;\n}\n"
                               "\\fs20\n}\n";
    EXPECT_EQ(pad.GetText(), header);
    pad.MergeElements();
    EXPECT_EQ(pad.GetText(), header) << "nothing pending, nothing changes";

    auto* text = new CVXPadDocumentText;
    text->SetText("a\nb");
    text->SetColor(RGB(255, 0, 0));
    // The pad takes over the element. It stays pending, without any effect on the text, until
    // MergeElements runs.
    pad.AddElement(text);
    pad.MergeElements();
    const std::string merged = pad.GetText();
    EXPECT_NE(merged.find("\\red255\\green0\\blue0;"), std::string::npos);
    // The paragraph goes in before the document's final closing brace, and the line feed within
    // the text becomes "\\line", so it stays one paragraph.
    EXPECT_NE(merged.find("{\\pard\\fs20\\cf2\\ql\na\\line\nb\\par}\n}\n"), std::string::npos)
        << "white is colour 1, the new red colour 2\n"
        << merged;
}

// A pending paragraph, table and picture keep their keep-with-next and heading rows through the job
// file (a stored document item holds its pending elements); elements without them keep the stored form
// of version 0.
TEST(PadDocument, KeptParagraphsAndHeadingRowsSurviveTheJobFile)
{
    // Builds the same three elements with the flags on or off, so the two rounds below differ in
    // nothing else.
    auto fill = [](CVXPadDocument& pad, bool kept) {
        auto* text = new CVXPadDocumentText;
        text->SetText("Plane - A::Top");
        text->SetKeepWithNext(kept);
        pad.AddElement(text);
        auto* table = new CVXPadDocumentTable;
        table->SetSize(3, 2);
        table->SetCellText(0, 0, "Name");
        table->SetCellText(1, 0, "P1");
        table->SetHeaderRows(kept ? 1 : 0);
        pad.AddElement(table);
        CDibSection image;
        image.Create(2, 2);
        auto* picture = new CVXPadDocumentImage;
        picture->CopyFromImage(image);
        picture->SetKeepWithNext(kept);
        pad.AddElement(picture);
    };
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept);
        CVXPadDocument original;
        fill(original, kept);
        CVXPadDocument loaded;
        // The elements are stored while still pending. Both pads are merged afterwards, so a flag
        // lost in the record shows up as a difference between the two texts.
        Load(Store(original), loaded);
        original.MergeElements();
        loaded.MergeElements();
        EXPECT_EQ(loaded.GetText(), original.GetText());
        const ReadRtf read = ParseRtf(loaded.GetText());
        EXPECT_EQ(read.headerRows, kept ? 1 : 0);
        // The heading row is listed too, its two cells joined by " | ". The row with "P1" is not,
        // since one heading row was asked for.
        const std::vector<std::string> expected = {"Plane - A::Top", "Name | ", "", " "};
        EXPECT_EQ(read.keptWithNext, kept ? expected : std::vector<std::string>());
    }
    CVXPadDocumentText plain;
    plain.SetText("x");
    const RecordBytes bytes = Store(plain);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[1], 0) << "a paragraph without keep-with-next is stored as version 0";
}

// An editor program for the pad document: it records its file argument, its process id and the
// document title it was given, then runs the given shell commands.
class PadEditor
{
public:
    explicit PadEditor(const std::string& commands)
    {
        // The script is written into the scratch folder, made executable and named in the
        // environment variable from which the pad document learns its editor.
        const std::string script = folder / "editor.sh";
        // The title's variable has hyphens in its name, so the shell cannot read it as "$name".
        // The script takes it from its own environment under /proc, where entries are separated by
        // NUL bytes that tr turns into lines.
        ScratchFolder::Write(script, "#!/bin/sh\ntr '\\0' '\\n' </proc/$$/environ | sed -n 's/^VARoz-Doc-Title=//p' >'" +
                                         folder / "title" + "'\necho \"$1\" >'" +
                                         folder / "path" + "'\necho $$ >'" + folder / "pid" + "'\n" + commands + "\n");
        ::chmod(script.c_str(), 0755);
        ::setenv("VELTRANE_RTF_EDITOR", script.c_str(), 1);
    }
    // The variable belongs to the whole process, so it is removed here to keep later tests from
    // starting this script.
    ~PadEditor() { ::unsetenv("VELTRANE_RTF_EDITOR"); }
    // The line the editor wrote into the file of that name, once it has written it.
    std::string Recorded(const char* name) const
    {
        // Allow the script a generous while to be scheduled.
        for (int attempt = 0; attempt < 2000; ++attempt) {
            // The program's own events are served while waiting; otherwise the end of an editor
            // would go unnoticed in the meantime.
            platform::EventLoop::Get().PumpWaiting();
            const std::string text = ScratchFolder::Read(folder / name);
            // The shell creates the file empty before it writes into it. The closing line feed
            // shows that the line is complete, and it is cut off from the result.
            if (!text.empty() && text.back() == '\n')
                return text.substr(0, text.size() - 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // After 2000 rounds of 10 ms, at least 20 seconds, the result is empty, which the caller's
        // checks then report.
        return {};
    }
    // Signal 0 delivers nothing and merely asks whether the process exists. A process that has
    // ended but has not been waited for still counts as existing.
    static bool Runs(const std::string& pid) { return ::kill(pid_t(std::atol(pid.c_str())), 0) == 0; }

    // Holds the script and the files "title", "path" and "pid" it writes. A second run overwrites
    // them.
    ScratchFolder folder;
};

TEST(PadDocument, TheEditedFileComesBackWhenTheEditorEndsAndBothTemporaryFilesGo)
{
    // The script replaces the file's content and ends, as an editor does after saving and
    // quitting.
    PadEditor editor("printf 'edited' >\"$1\"");
    CVXPadDocument pad;
    pad.SetTitle("Notes");
    pad.Open();
    const std::string path = editor.Recorded("path");
    EXPECT_EQ(editor.Recorded("title"), "Notes");
    EXPECT_EQ(std::filesystem::path(path).extension(), ".rtf");
    // The read-back happens in the event loop after the editor has ended, so the text is awaited
    // there for up to 20 seconds rather than checked at once.
    EXPECT_TRUE(platform::EventLoop::Get().RunUntil([&] { return pad.GetText() == "edited"; }, std::chrono::seconds(20)))
        << pad.GetText();
    EXPECT_FALSE(pad.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A launcher that hands the file to an editor already running and ends at once, as a desktop word
// processor's does: the edits saved after its end still become the text.
TEST(PadDocument, AnEditorThatHandsTheFileOnHasItsLaterSavesReadBack)
{
    // The part in the background waits for a file named "go", at most 1500 times 20 ms or 30
    // seconds, and then saves. Its streams are redirected so that it does not hold on to those of
    // the launcher, which ends straight away.
    PadEditor editor("dir=$(dirname \"$0\")\n"
                     "( i=0; while [ ! -e \"$dir/go\" ] && [ $i -lt 1500 ]; do sleep 0.02; i=$((i+1)); done;"
                     " [ -e \"$dir/go\" ] && printf 'later' >\"$1\" )"
                     " </dev/null >/dev/null 2>&1 &");
    CVXPadDocument pad;
    const std::string before = pad.GetText();
    pad.Open();
    const std::string path = editor.Recorded("path");
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return !pad.IsOpen(); }, std::chrono::seconds(20)));
    platform::EventLoop::Get().PumpWaiting(); // the launcher's end is told
    // Nothing has been saved yet, so the launcher's end alone must leave the text as it was.
    EXPECT_EQ(pad.GetText(), before);
    // The signal is given only now, so the save certainly falls after the launcher's end and must
    // be noticed by some other means than that end.
    ScratchFolder::Write(editor.folder / "go", "");
    EXPECT_TRUE(platform::EventLoop::Get().RunUntil([&] { return pad.GetText() == "later"; }, std::chrono::seconds(20)))
        << pad.GetText();
    // The temporary file outlives the launcher because someone may still be saving to it, so the
    // test removes it.
    std::filesystem::remove(path);
}

TEST(PadDocument, CloseEndsTheEditorWithoutReadingBackAndKeepsItsFile)
{
    // exec puts sleep in the place of the shell under the same process id, so the recorded id is
    // that of the program which Close has to end.
    PadEditor editor("printf 'edited' >\"$1\"\nexec sleep 60");
    CVXPadDocument pad;
    const std::string before = pad.GetText();
    pad.Open();
    const std::string path = editor.Recorded("path");
    const std::string pid = editor.Recorded("pid");
    ASSERT_TRUE(PadEditor::Runs(pid));
    EXPECT_TRUE(pad.IsOpen());
    pad.Close();
    EXPECT_FALSE(pad.IsOpen());
    // This is checked without any waiting. As an ended process counts as running until it has been
    // waited for, Close must do both before it returns.
    EXPECT_FALSE(PadEditor::Runs(pid));
    EXPECT_TRUE(std::filesystem::exists(path)) << "the temporary file stays";
    // The condition is never true, so the loop runs for the full 50 ms and gives a late read-back
    // the chance to show itself.
    platform::EventLoop::Get().RunUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(pad.GetText(), before) << "the edits are not read back";
    std::filesystem::remove(path);

    // A document that goes away ends its editor.
    std::filesystem::remove(editor.folder / "pid");
    // Without removing both records, Recorded would at once return the values of the first editor
    // instead of waiting for the second one.
    std::filesystem::remove(editor.folder / "path");
    std::string running;
    {
        // Close is not called here: the destructor at the end of the block has to end the editor.
        CVXPadDocument other;
        other.Open();
        running = editor.Recorded("pid");
        ASSERT_TRUE(PadEditor::Runs(running));
    }
    EXPECT_FALSE(PadEditor::Runs(running));
    // The second editor's file stays behind as well, and its name is still in the record.
    std::filesystem::remove(editor.Recorded("path"));
}

TEST(PadDocument, WithoutAnEditorNothingStartsAndNothingIsSaid)
{
    ::setenv("VELTRANE_RTF_EDITOR", "/nonexistent/editor", 1);
    platform::ScriptedUiHost host; // any message box would be unexpected
    CVXPadDocument pad;
    pad.Open();
    EXPECT_FALSE(pad.IsOpen());
    ::unsetenv("VELTRANE_RTF_EDITOR");
}

TEST(PadDocument, TablesGetTheirCellBoundariesAndTextIsEscaped)
{
    CVXPadDocument pad;
    auto* table = new CVXPadDocumentTable;
    table->SetSize(2, 2);
    // Widths are given in inches and written in twips, 1440 to the inch: the gap of 0.1 becomes
    // 144.
    table->SetGap(0.1f);
    table->SetColumnWidth(1, 1.5f);
    table->SetRowStyle(0, PadBold);
    table->SetCellText(0, 0, "{x}");
    // A cell outside the 2 by 2 table is ignored when written and empty when read, so callers need
    // no range check.
    table->SetCellText(5, 5, "outside");
    EXPECT_EQ(table->GetCellText(5, 5), CString());
    pad.AddElement(table);
    pad.MergeElements();
    const std::string rtf = pad.GetText();
    // "\\cellx" gives the right edge of a cell counted from the left, not its width. The first
    // column has the default of 2880, and the second ends at 2880 + 1.5 x 1440 = 5040.
    EXPECT_NE(rtf.find("\\trowd\n\\trgaph144\n\\cellx2880\n\\cellx5040\n"), std::string::npos) << rtf;
    // The style was set for the row and shows up in the cell. The braces of the text are escaped,
    // or they would open a group of their own.
    EXPECT_NE(rtf.find("\\pard\\intbl\\ql {\\b\\fs20 \\{x\\}}\\cell"), std::string::npos) << rtf;
}

TEST(PadDocument, PicturesAreDeviceIndependentBitmapsInHexLinesOf82Digits)
{
    CVXPadDocument pad;
    CDibSection image;
    ASSERT_TRUE(image.Create(2, 2));
    image.SetPixel(0, 0, RGB(1, 2, 3)); // the top row is the last in the bitmap
    image.SetPixel(1, 1, RGB(4, 5, 6));
    CVXPadDocumentImage picture;
    picture.CopyFromImage(image);
    // The values are little-endian, and the header together with the one colour-table entry takes
    // 44 bytes.
    const std::string header = "28000000"            // header size
                               "0200000002000000"    // width, height
                               "01002000"            // planes, bits per pixel
                               "0000000010000000"    // no compression, image size
                               "00000000000000000000000000000000"
                               "00000000";           // the first colour-table entry
    // Rows run from the bottom up and each pixel is stored as blue, green, red and 255. The bottom
    // row comes first: a white pixel, then RGB(4, 5, 6) as 060504ff.
    const std::string pixels = "ffffffff060504ff" "030201ffffffffff";
    const std::string hex = header + pixels;
    // The 44 + 16 = 60 bytes make 120 digits, so the first line takes 82 and the second the
    // remaining 38.
    EXPECT_EQ(picture.GetRTF(pad), "{\\pard\\plain{\\pict\\dibitmap0\\wbmbitspixel32\\wbmplanes1\\wbmwidthbytes8"
                                   "\\picw2\\pich2\n" +
                                       hex.substr(0, 82) + "\n" + hex.substr(82) + "\n}\\par}{\\pard\\ \\par}\n");

    ASSERT_TRUE(image.Create(800, 600));
    picture.CopyFromImage(image);
    // A width of 6 inches is 8640 twips, and the height follows the shape of the picture: 8640 x
    // 600 / 800 = 6480.
    picture.SetWidth(6);
    const std::string wide = picture.GetRTF(pad);
    EXPECT_EQ(wide.rfind("{\\pard\\plain{\\pict\\dibitmap0\\wbmbitspixel32\\wbmplanes1\\wbmwidthbytes3200"
                         "\\picwgoal8640\\pichgoal6480\n",
                         0),
              0u);
    const std::size_t digits = wide.find('\n') + 1;
    EXPECT_EQ(wide.find('\n', digits), digits + 82) << "a line feed after every 41st byte";
    const std::size_t bytes = 44 + 800 * 600 * 4;
    const std::string end = "\n}\\par}{\\pard\\ \\par}\n";
    // Each byte takes two digits, and each full group of 41 bytes adds a line feed. The 1920044
    // bytes hold 46830 such groups, and the last 14 bytes end with the line feed that starts the
    // closing text.
    EXPECT_EQ(wide.size() - digits, bytes * 2 + bytes / 41 + end.size());
}

// A picture element takes its bitmap from the screen or from an image, scaled to a percentage with
// the sizes truncated, and hands out copies of it.
TEST(PadDocument, PicturesAreTakenFromTheScreenOrAnImageScaledToAPercentage)
{
    // The grabber is shared by the whole process, so the previous one is kept and put back when
    // the screen part is done.
    const platform::ScreenGrab::Grabber previous =
        platform::ScreenGrab::SetGrabber([](platform::ScreenPicture& screen) {
            screen.width = 10;
            screen.height = 5;
            // Screen pixels have red in the upper byte, unlike a COLORREF, where it is the lowest.
            // The value must therefore arrive as RGB(255, 0, 0), or red and blue were swapped.
            screen.pixels.assign(50, 0x00FF0000);
            return true;
        });
    CVXPadDocumentImage picture;
    // 55 percent of 10 by 5 is 5.5 by 2.75. Truncating gives 5 by 2, where rounding would give a
    // height of 3.
    ASSERT_TRUE(picture.CaptureScreen(55));
    EXPECT_EQ(picture.GetImage().GetWidth(), 5) << "10 x 0.55 truncated";
    EXPECT_EQ(picture.GetImage().GetHeight(), 2);
    EXPECT_EQ(picture.GetImage().GetPixel(0, 0), RGB(255, 0, 0));
    platform::ScreenGrab::SetGrabber({});
    EXPECT_FALSE(picture.CaptureScreen(100)) << "no screen to read";
    platform::ScreenGrab::SetGrabber(previous);

    CDibSection image;
    ASSERT_TRUE(image.Create(8, 6));
    image.SetPixel(7, 5, RGB(1, 2, 3));
    picture.CopyFromImage(image);
    std::unique_ptr<CDibSection> copy = picture.CopyToImage();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetWidth(), 8);
    EXPECT_EQ(copy->GetPixel(7, 5), RGB(1, 2, 3));
    // This replaces the element's bitmap with one of half the size, while the copy handed out
    // before must keep its 8 by 6 pixels.
    picture.CaptureImage(image, 50);
    EXPECT_EQ(picture.GetImage().GetWidth(), 4);
    EXPECT_EQ(picture.GetImage().GetHeight(), 3);
    EXPECT_EQ(copy->GetWidth(), 8) << "the copy is the caller's own";
}

// One report is shared by the tests below: a title, a plane, a picture and an output mode. The
// names contain braces, a backslash and letters outside ASCII, so each output has to escape or
// encode them properly.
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
        // A reference by pointer finds its object without a lookup by name. The two names set next
        // are what its description shows.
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

    // The job is declared before the report and so outlives it. The report's instructions point to
    // the plane and its owner list belongs to a collection of the job.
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
    // The report's name comes first and the title lines follow in a paragraph of their own.
    EXPECT_NE(text.find("Report {A}\nÜnïcode \\ title"), std::string::npos) << text;
    EXPECT_NE(text.find(": Job::Top {1} \\ Über"), std::string::npos) << "the reference's description\n" << text;
    // A row of 4 pixels takes 16 bytes. The picture is set 8640 twips wide, and its 4 to 3 shape
    // gives the height of 6480.
    EXPECT_NE(rtf.find("{\\pict\\dibitmap0\\wbmbitspixel32\\wbmplanes1\\wbmwidthbytes16\\picwgoal8640\\pichgoal6480\n"),
              std::string::npos);
    // The braces of the document balance: no job text opened or closed a group.
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            // Skips the character behind a backslash, so that an escaped brace is not counted as
            // one that opens or closes a group.
            ++i;
            continue;
        }
        depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
        // Checked at every step, because a group closed too early could be balanced again later
        // and leave the final depth at 0.
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);

    // The folder is missing, so the file cannot be written, and Generate must return false instead
    // of reporting success.
    report.GetOutput().m_strFile = (folder / "no-such-folder/report.rtf").c_str();
    EXPECT_FALSE(report.Generate(1, 0));
}

// For each picture of the RTF text, whether it stands in a table: "\\intbl" puts the paragraph in a
// table, "\\pard" takes it out, and a group restores what held before it.
std::vector<bool> PicturesInTables(const std::string& rtf)
{
    // Pictures are listed in document order, one entry each, so the result also tells how many
    // there are.
    std::vector<bool> pictures;
    // One entry per open group with the bottom one kept, as in RtfPlainText, so a surplus closing
    // brace does no harm.
    std::vector<bool> inTable{false};
    for (size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '{') {
            inTable.push_back(inTable.back());
        } else if (rtf[i] == '}') {
            if (inTable.size() > 1)
                inTable.pop_back();
        } else if (rtf[i] == '\\') {
            size_t end = i + 1;
            while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end])))
                ++end;
            const std::string word = rtf.substr(i + 1, end - i - 1);
            if (word == "pard")
                inTable.back() = false;
            else if (word == "intbl")
                inTable.back() = true;
            else if (word == "pict")
                pictures.push_back(inTable.back());
            // With no letters after the backslash, as in "\\{", the character behind it is skipped
            // so that it does not change the stack. Otherwise the position moves to the last
            // letter and the loop goes on after it.
            i = word.empty() ? i + 1 : end - 1;
        }
    }
    return pictures;
}

TEST_F(ReportToFiles, RtfPicturesStandOutsideTheTables)
{
    // One picture before the plane's table, one after it.
    auto* first = new ReportView;
    first->m_nKind = ReportView::PictureImage;
    CDibSection image;
    image.Create(4, 3);
    first->SetImage(image);
    // Position 1 lies between the title and the plane's reference. The picture already in the list
    // follows the reference, so the table stands between the two.
    report.GetInstructions().InsertAt(1, first);
    report.GetOutput().m_nKind = ReportOutput::RtfFile;
    report.GetOutput().m_strFile = (folder / "report.rtf").c_str();
    ASSERT_TRUE(report.Generate(1, 0));
    const std::string rtf = ScratchFolder::Read(folder / "report.rtf");
    // Without a table in the text the next check would hold trivially.
    ASSERT_NE(rtf.find("\\intbl"), std::string::npos) << "the plane's table";
    EXPECT_EQ(PicturesInTables(rtf), std::vector<bool>({false, false}));
    EXPECT_EQ(ReadRtfFile(folder / "report.rtf").pictures.size(), 2u);
}

// Width and height of every PNG picture in a workbook's package.
std::multiset<std::pair<int, int>> WorkbookPictureSizes(const std::string& path)
{
    // A workbook is a zip archive with its pictures under "xl/media/". The multiset makes the
    // result independent of their order there and still counts two pictures of the same size
    // twice.
    std::multiset<std::pair<int, int>> sizes;
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    // An archive that cannot be opened gives an empty result, which then differs from the expected
    // pictures.
    if (!archive)
        return sizes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        const std::string name = zip_get_name(archive, zip_uint64_t(i), 0);
        if (name.rfind("xl/media/", 0) != 0)
            continue;
        // A PNG starts with an 8-byte signature, a 4-byte length and the name IHDR. Width and
        // height follow at bytes 16 and 20 with the highest byte first, so 24 bytes are enough.
        unsigned char header[24] = {};
        if (zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0)) {
            // A shorter entry is left out, so no size is made from bytes that were not read.
            if (zip_fread(file, header, sizeof header) == zip_int64_t(sizeof header))
                sizes.insert({int(header[16]) << 24 | int(header[17]) << 16 | int(header[18]) << 8 | int(header[19]),
                              int(header[20]) << 24 | int(header[21]) << 16 | int(header[22]) << 8 | int(header[23])});
            zip_fclose(file);
        }
    }
    zip_close(archive);
    return sizes;
}

TEST_F(ReportToFiles, ExcelFileHoldsTheTitleBannerTheViewPictureAndTheTable)
{
    report.GetOutput().m_nKind = ReportOutput::ExcelFile;
    report.GetOutput().m_strFile = (folder / "report.xlsx").c_str();
    ASSERT_TRUE(report.Generate(1, 0));
    // The banner is 640 by 100, and the view keeps the 4 by 3 pixels of its image.
    const std::multiset<std::pair<int, int>> pictures{{640, 100}, {4, 3}};
    EXPECT_EQ(WorkbookPictureSizes(folder / "report.xlsx"), pictures) << "the title goes as its banner picture";
    Excel::XlsxDocument document;
    std::string reason;
    ASSERT_TRUE(document.Open(folder / "report.xlsx", reason)) << reason;
    // The plane's table follows the banner and the picture: its headings A to D in one row.
    bool headings = false, titleText = false;
    for (auto& [row, cells] : document.GetSheet(0).rows) {
        // Columns count from 0, so A and D are at 0 and 3. Empty cells are missing from the map,
        // and at() would throw for them, hence the counts first.
        headings = headings || (cells.count(0) && cells.at(0).text == "A" && cells.count(3) && cells.at(3).text == "D");
        for (auto& [column, cell] : cells)
            titleText = titleText || cell.text.find("title") != std::string::npos;
    }
    EXPECT_TRUE(headings);
    // The title must not appear a second time as text, since its banner already shows it.
    EXPECT_FALSE(titleText);
}

// An item's notes go to the workbook under "Notes - " and the reference's description, their lines
// joined by line feeds and without a line break after the last one (a direct reference has no kind
// text).
TEST_F(ReportToFiles, ExcelNotesEndWithTheirLastLine)
{
    plane->GetNoteLines().Add("first");
    plane->GetNoteLines().Add("second");
    report.GetOutput().m_nKind = ReportOutput::ExcelFile;
    report.GetOutput().m_strFile = (folder / "report.xlsx").c_str();
    ASSERT_TRUE(report.Generate(1, 0));
    Excel::XlsxDocument document;
    std::string reason;
    ASSERT_TRUE(document.Open(folder / "report.xlsx", reason)) << reason;
    std::vector<std::string> notes;
    for (auto& [row, cells] : document.GetSheet(0).rows)
        for (auto& [column, cell] : cells)
            if (cell.text.rfind("Notes - ", 0) == 0)
                notes.push_back(cell.text);
    // Exactly one entry is expected, so both note lines must share a cell instead of taking one
    // each.
    EXPECT_EQ(notes, std::vector<std::string>{"Notes -  : Job::Top {1} \\ \u00dcber:\nfirst\nsecond"});
}

// The bytes of every PNG picture in a workbook's package.
std::multiset<std::string> WorkbookPictures(const std::string& path)
{
    // Like WorkbookPictureSizes, but it keeps the whole content, so pictures can be compared byte
    // by byte.
    std::multiset<std::string> pictures;
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive)
        return pictures;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t status;
        // The status gives the unpacked size needed for the buffer. Entries without one are passed
        // over.
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &status) != 0 ||
            std::string(status.name).rfind("xl/media/", 0) != 0)
            continue;
        std::string bytes(size_t(status.size), '\0');
        if (zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0)) {
            // A partly read picture is dropped instead of being compared with its tail left as
            // zeros.
            if (zip_fread(file, bytes.data(), status.size) == zip_int64_t(status.size))
                pictures.insert(bytes);
            zip_fclose(file);
        }
    }
    zip_close(archive);
    return pictures;
}

// A title without lines draws its banner from its lines: boxes and logos, no text in place of the
// report's name.
TEST(ReportTitleBanner, ATitleWithoutLinesDrawsTheBannerOfNoLines)
{
    CTApp app;
    CTDoc doc;
    doc.GetDatabase().CreateDefaultCollection();
    VXReport report;
    report.SetOwnerList(&doc.GetDatabase().GetActiveCollection()->GetReportTemplates());
    report.SetName("Named Report");
    // A title with no lines is still an instruction and so still produces a banner. The report has
    // a name to make sure that it is not drawn instead.
    report.GetInstructions().Add(new CStringArray);
    ScratchFolder folder;
    report.GetOutput().m_nKind = ReportOutput::ExcelFile;
    report.GetOutput().m_strFile = (folder / "report.xlsx").c_str();
    ASSERT_TRUE(report.Generate(1, 0));

    const CStringArray none;
    CStringArray named;
    named.Add("Named Report");
    CDibSection empty, withName;
    ASSERT_TRUE(VXReport::MakeTitleBanner(none, empty));
    ASSERT_TRUE(VXReport::MakeTitleBanner(named, withName));
    auto png = [](const CDibSection& image) { return image.EncodePng(); };
    // If both banners came out alike, the comparison after this could not tell which of them the
    // workbook holds.
    ASSERT_NE(png(empty), png(withName));
    // The set must hold just this one picture. Comparing encoded bytes works because the same
    // pixels are encoded by the same function.
    EXPECT_EQ(WorkbookPictures(folder / "report.xlsx"), std::multiset<std::string>{png(empty)});
}

// The RTF and the workbook say beneath the title, or at their start without one, which of the job's units
// the numbers are in.
TEST(ReportUnitsLine, RtfAndWorkbookNameTheJobsUnitBelowTheTitle)
{
    CTApp app;
    struct Case {
        BYTE unit;
        const char* line;
        bool titled;
    } cases[] = {{4, "UNITS: Inches", true}, {2, "UNITS: Millimeters", true}, {4, "UNITS: Inches", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + std::string(c.titled ? " titled" : " untitled"));
        // Each case gets a document of its own, so the unit and the reports of one case cannot
        // reach the next.
        CTDoc doc;
        doc.GetDatabase().CreateDefaultCollection();
        doc.m_nUnits = c.unit;
        Collection& collection = *doc.GetDatabase().GetActiveCollection();
        VXReport report;
        report.SetOwnerList(&collection.GetReportTemplates());
        report.SetName("Units");
        if (c.titled) {
            auto* title = new CStringArray;
            title->Add("Part 7");
            report.GetInstructions().Add(title);
        }
        ScratchFolder folder;

        report.GetOutput().m_nKind = ReportOutput::RtfFile;
        report.GetOutput().m_strFile = (folder / "report.rtf").c_str();
        ASSERT_TRUE(report.Generate(1, 0));
        const std::string text = RtfPlainText(ScratchFolder::Read(folder / "report.rtf"));
        if (c.titled) {
            // The report's name, the title and a blank line come before the units.
            EXPECT_NE(text.find(std::string("Units\nPart 7\n\n") + c.line), std::string::npos) << text;
        } else {
            // Without a title the first character that is not a line feed must begin the units
            // line, so not even the report's name may come before it.
            EXPECT_EQ(text.find(c.line), text.find_first_not_of("\n")) << text;
        }

        report.GetOutput().m_nKind = ReportOutput::ExcelFile;
        report.GetOutput().m_strFile = (folder / "report.xlsx").c_str();
        ASSERT_TRUE(report.Generate(1, 0));
        Excel::XlsxDocument workbook;
        std::string reason;
        ASSERT_TRUE(workbook.Open(folder / "report.xlsx", reason)) << reason;
        std::vector<std::string> texts;
        for (auto& [row, cells] : workbook.GetSheet(0).rows)
            for (auto& [column, cell] : cells)
                texts.push_back(cell.text);
        // The units line is the single text in the sheet, with or without a title, because the
        // title goes in as a picture.
        EXPECT_EQ(texts, std::vector<std::string>{c.line});
    }
}

using namespace std::chrono_literals;

// A headless run saves the workbook and opens no viewer; at the desktop the saved file is opened.
TEST_F(ReportToFiles, OnlyTheDesktopOpensTheSavedWorkbook)
{
    // A script named xdg-open notes what it is asked to open. Its folder is put at the front of
    // PATH, so it is found before the desktop's own program and no viewer starts.
    const std::string opened = folder / "opened.txt";
    ScratchFolder::Write(folder / "xdg-open", "#!/bin/sh\necho \"$1\" >>'" + opened + "'\n");
    ::chmod((folder / "xdg-open").c_str(), 0755);
    const char* path = std::getenv("PATH");
    // The value is copied because changing the variable may invalidate the pointer that getenv
    // returned.
    const std::string keptPath = path ? path : "";
    ::setenv("PATH", (folder.path() + ":" + keptPath).c_str(), 1);
    ScratchFolder home{true};
    CTApp app;
    report.GetOutput().m_nKind = ReportOutput::ExcelFile;

    // The headless run goes first. Had it opened its file, that name would normally stand in the
    // record before the desktop one by the time the wait ends.
    app.SetHeadless(true);
    report.GetOutput().m_strFile = (folder / "headless.xlsx").c_str();
    EXPECT_TRUE(report.Generate(0, 0));
    app.SetHeadless(false);
    report.GetOutput().m_strFile = (folder / "desktop.xlsx").c_str();
    EXPECT_TRUE(report.Generate(0, 0));
    // The script runs as a separate process, so its line is awaited for up to 10 seconds. The
    // result is kept and asserted after PATH has been restored, so a failure does not leave the
    // changed PATH to later tests.
    const bool desktopOpened = platform::EventLoop::Get().RunUntil(
        [&] { return ScratchFolder::Read(opened).find("desktop.xlsx") != std::string::npos; }, 10s);
    ::setenv("PATH", keptPath.c_str(), 1);
    ASSERT_TRUE(desktopOpened);
    EXPECT_TRUE(std::filesystem::exists(folder / "headless.xlsx"));
    // The whole record is compared, so a line for the headless file or a second opening would fail
    // here.
    EXPECT_EQ(ScratchFolder::Read(opened), folder / "desktop.xlsx" + "\n");
}

// The banner with the program's report settings.
class TitleBanner : public ::testing::Test
{
protected:
    // All three channels must be low, so black lines and text count while the red logo at RGB(220,
    // 0, 0) does not.
    static bool Dark(COLORREF c) { return GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100; }
    // Counts the dark pixels of a box whose right and bottom edges are excluded, so neighbouring
    // boxes do not share a column.
    int DarkIn(const CDibSection& image, const CRect& box) const
    {
        int count = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                count += Dark(image.GetPixel(x, y)) ? 1 : 0;
        return count;
    }

    // Declared before the application, so this folder exists when the application is constructed
    // and until after it is destroyed.
    ScratchFolder home{true};
    CTApp app;
};

TEST_F(TitleBanner, BoxesBothLogosAtSixtyHighAndCentresTheTitleBetweenThem)
{
    // The logo is already 60 high and is drawn unscaled, which lets exact positions be checked.
    CDibSection logo;
    ASSERT_TRUE(logo.Create(120, 60));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            logo.SetPixel(x, y, RGB(220, 0, 0));
    const std::string file = home / "logo.png";
    ASSERT_TRUE(logo.SavePng(file.c_str()));
    // The settings are reached through a pointer that is written to next, so it is checked first.
    ASSERT_NE(ReportOptions::Get(), nullptr);
    ReportOptions::Get()->m_logoFilename = file.c_str();

    CStringArray lines;
    lines.Add("Flange inspection");
    CDibSection banner;
    ASSERT_TRUE(VXReport::MakeTitleBanner(lines, banner));
    ASSERT_EQ(banner.GetWidth(), 640);
    ASSERT_EQ(banner.GetHeight(), 100);
    // The logo 120 x 60 at (20, 20), its box to 120 + 40; the program's logo 200 x 128 scaled to
    // 94 x 60 with its right edge at 620, its box from 640 - 94 - 40.
    EXPECT_EQ(banner.GetPixel(80, 50), RGB(220, 0, 0));
    // Column 19 lies just left of the logo. The box line is at 159, the last of its 160 columns,
    // and at 160 the white of the title area begins.
    EXPECT_EQ(banner.GetPixel(19, 50), RGB(255, 255, 255));
    EXPECT_EQ(banner.GetPixel(159, 50), RGB(0, 0, 0));
    EXPECT_EQ(banner.GetPixel(160, 50), RGB(255, 255, 255));
    // The right box starts at 640 - 94 - 40 = 506, where 94 is 200 x 60 / 128 = 93.75 rounded.
    EXPECT_EQ(banner.GetPixel(506, 50), RGB(0, 0, 0));
    // The program's logo begins at 620 - 94 = 526, so this point lies five pixels inside its upper
    // left corner, where a clearly blue colour is expected.
    const COLORREF plate = banner.GetPixel(531, 25);
    EXPECT_GT(GetBValue(plate), 2 * GetRValue(plate));
    EXPECT_EQ(banner.GetPixel(621, 50), RGB(255, 255, 255));
    for (const CPoint edge : {CPoint(0, 50), CPoint(639, 50), CPoint(300, 0), CPoint(300, 99)})
        EXPECT_EQ(banner.GetPixel(edge.x, edge.y), RGB(0, 0, 0)) << edge.x << "," << edge.y;
    // The title between the boxes, none of it outside its rectangle.
    EXPECT_GT(DarkIn(banner, CRect(170, 10, 496, 90)), 20);
    // The two strips between the boxes and the title's rectangle must stay free. A title that is
    // too wide or off centre would put dark pixels into one of them.
    EXPECT_EQ(DarkIn(banner, CRect(161, 1, 170, 99)), 0);
    EXPECT_EQ(DarkIn(banner, CRect(496, 1, 506, 99)), 0);

    // Without a readable logo the left box is 40 wide and the title has no text drawn for no lines.
    ReportOptions::Get()->m_logoFilename = (home / "missing.png").c_str();
    ASSERT_TRUE(VXReport::MakeTitleBanner(CStringArray(), banner));
    // With a logo width of 0 the box is 0 + 40 wide, so its line moves from 159 to 39.
    EXPECT_EQ(banner.GetPixel(39, 50), RGB(0, 0, 0));
    // This point was red in the first banner. The same image object is used again, so white shows
    // that nothing of the earlier drawing is left.
    EXPECT_EQ(banner.GetPixel(80, 50), RGB(255, 255, 255));
    EXPECT_EQ(DarkIn(banner, CRect(41, 1, 506, 99)), 0);
}

TEST(DibSection, PngHasItsSignatureSizeAndChecksums)
{
    CDibSection image;
    ASSERT_TRUE(image.Create(5, 2));
    image.SetPixel(4, 1, RGB(1, 2, 3));
    EXPECT_EQ(image.GetPixel(4, 1), RGB(1, 2, 3));
    const std::string png = image.EncodePng();
    // The signature takes 8 bytes, and the first chunk 4 for its length, 4 for its name, 13 of
    // data and 4 for its checksum: 33 in all.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // The sizes are stored with the highest byte first, so small values show in the last byte of
    // each, at 19 and 23.
    EXPECT_EQ(uint8_t(png[19]), 5u) << "width";
    EXPECT_EQ(uint8_t(png[23]), 2u) << "height";
    // The checksum covers the chunk's name and its 13 data bytes, 17 from offset 12, but not the
    // length before them. It is stored at 29 to 32.
    const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
    const uint32_t stored = uint32_t(uint8_t(png[29])) << 24 | uint32_t(uint8_t(png[30])) << 16 |
                            uint32_t(uint8_t(png[31])) << 8 | uint32_t(uint8_t(png[32]));
    EXPECT_EQ(crc, stored);
    // An image that was never created encodes to an empty string, which callers can test for.
    EXPECT_TRUE(CDibSection().EncodePng().empty());
}

} // namespace
