// Printing the view and the screen through the PDF printer: the page size fitted to the view, the
// resolution chosen in "Choose Printing Resolution", the picture's pixel size in the PDF file, and
// the cancelled and failed runs. Screen captures read a screen the test provides.
#include <gtest/gtest.h>

#include "olmarek/CDibSection.h"
#include "platform/print/CPrintDialog.h"
#include "platform/ui/ScreenGrab.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/print/DChoosePrintSize.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/TestPrintService.h"
#include "view/output/ImageCapture.h"
#include "view/output/OnePagePrint.h"
#include "view/tests/ViewTestJob.h"

#include <cerrno>
#include <filesystem>
#include <string>

namespace
{
int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

CString DialogText(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

class ViewPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        job.AddGroup("G", {Vector(40, 30, 0), Vector(80, 0, 0)});
        job.view.OnInitialUpdate();
        job.view.Render();
        SetCurrentDoc(&job.document);
    }
    void TearDown() override
    {
        SetCurrentDoc(nullptr);
        host.VerifyAllAnswersUsed();
    }
    void AnswerPrinter(const std::string& pdf)
    {
        host.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) {
            EXPECT_EQ(dialog.m_nMaxPage, 1u);
            platform::UserActions::Click(dialog, IDOK);
        });
        host.AnswerFile(CString(pdf.c_str()));
    }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    ScratchFolder folder;
};

// A 1920 x 1080 screen of one colour, in place of the desktop's.
class TestScreen
{
public:
    TestScreen()
        : m_previous(platform::ScreenGrab::SetGrabber([](platform::ScreenPicture& screen) {
              screen.width = 1920;
              screen.height = 1080;
              screen.pixels.assign(size_t(1920) * 1080, 0x3366CC);
              return true;
          }))
    {
    }
    ~TestScreen() { platform::ScreenGrab::SetGrabber(m_previous); }

private:
    platform::ScreenGrab::Grabber m_previous;
};
} // namespace

TEST(PrintSize, TextsFollowThePercentage)
{
    const struct {
        int width, height, percent;
        const char* spool;
    } cases[] = {{1024, 768, 50, "562 k"}, {2000, 1500, 100, "8.58 MB"}, {2000, 1500, 0, "  0 bytes"},
                 {10, 10, 100, "286 bytes"}};
    for (const auto& c : cases) {
        const int w = int(c.width * c.percent / 100.0), h = int(c.height * c.percent / 100.0);
        EXPECT_EQ(DChoosePrintSize::SpoolSizeText(w, h), c.spool) << c.width << " at " << c.percent;
    }
}

// A wide picture fills the printable width, a square or high one the printable height; there is no
// second fit, so a view a little wider than high comes out taller than a landscape page's printable
// height, and a square one wider than a portrait page. The screen's ratio is taken in single precision.
TEST(PrintSize, PicturesAreFittedOntoThePrintablePage)
{
    const CSize portrait(5100, 6600), landscape(6600, 5100);
    const struct {
        CSize picture, printable, printed;
    } cases[] = {
        {{200, 150}, portrait, {5100, 3825}}, {{150, 200}, portrait, {4950, 6600}},
        {{100, 100}, portrait, {6600, 6600}}, {{1000, 990}, landscape, {6600, 6534}},
        {{1920, 1080}, portrait, {5100, 2868}}, {{0, 10}, portrait, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OnePagePrint::FitPicture(c.picture, c.printable), c.printed)
            << c.picture.cx << " x " << c.picture.cy << " on " << c.printable.cx << " x " << c.printable.cy;
    // 5100 / (600 / 408) is 3468 in single precision, 3467.99... in double.
    EXPECT_EQ(OnePagePrint::FitScreenPicture(CSize(600, 408), portrait), CSize(5100, 3468));
    EXPECT_EQ(OnePagePrint::FitPicture(CSize(600, 408), portrait), CSize(5100, 3467));
    EXPECT_EQ(OnePagePrint::FitScreenPicture(CSize(100, 100), portrait), CSize(6600, 6600));
}

// The 200 x 150 view is wider than high: it fills the page's printable width (8.5 in at 600 dpi) and is
// drawn at the chosen percentage of that size.
TEST_F(ViewPrint, TheViewIsDrawnAtTheChosenResolutionOntoOnePage)
{
    const std::string pdf = folder / "view.pdf";
    const double scale = job.view.GetScale();
    AnswerPrinter(pdf);
    host.AnswerModal<DChoosePrintSize>([](DChoosePrintSize& dialog) {
        EXPECT_EQ(dialog.m_nFullWidth, 5100);
        EXPECT_EQ(dialog.m_nFullHeight, 3825);
        EXPECT_EQ(DialogText(dialog, IDC_PRINT_SIZE_PERCENT), "50%");
        EXPECT_EQ(DialogText(dialog, IDC_PRINT_SIZE_PIXELS), "2550 x 1912");
        platform::UserActions::Slide(dialog, IDC_PRINT_SIZE_SLIDER, 20);
        EXPECT_EQ(DialogText(dialog, IDC_PRINT_SIZE_PIXELS), "1020 x 765");
        EXPECT_EQ(DialogText(dialog, IDC_PRINT_SIZE_DEPTH), "24 bits per pixel");
        EXPECT_EQ(DialogText(dialog, IDC_PRINT_SIZE_SPOOL), "2.23 MB");
        platform::UserActions::Click(dialog, IDOK);
    });
    job.view.SendMessage(WM_COMMAND, ID_FILE_CAPTURE_GRAPHICS_TO_PRINTER, 0);
    const std::string bytes = ScratchFolder::Read(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(Count(bytes, "/Type /Page\n") + Count(bytes, "/Type /Page "), 1);
    EXPECT_NE(bytes.find("/Width 1020"), std::string::npos);
    EXPECT_NE(bytes.find("/Height 765"), std::string::npos);
    // The view's own drawing goes on at its own scale.
    EXPECT_EQ(job.view.GetScale(), scale);
    job.view.Render();
    EXPECT_TRUE(ColorNear(*job.surface, job.Screen(Vector(80, 0, 0)), RGB(255, 0, 0), 2));
}

TEST_F(ViewPrint, CancellingTheResolutionPrintsNothing)
{
    const std::string pdf = folder / "cancelled.pdf";
    AnswerPrinter(pdf);
    host.AnswerModal<DChoosePrintSize>([](DChoosePrintSize& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    host.AnswerMessageBox(IDOK, "Print Cancelled.");
    job.view.SendMessage(WM_COMMAND, ID_FILE_CAPTURE_GRAPHICS_TO_PRINTER, 0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(ViewPrint, AResolutionOfNothingReportsTheSurfaceThatCannotBeMade)
{
    AnswerPrinter(folder / "empty.pdf");
    host.AnswerModal<DChoosePrintSize>([](DChoosePrintSize& dialog) {
        platform::UserActions::Slide(dialog, IDC_PRINT_SIZE_SLIDER, 0);
        EXPECT_EQ(DialogText(dialog, IDC_PRINT_SIZE_PIXELS), "0 x 0");
        platform::UserActions::Click(dialog, IDOK);
    });
    host.AnswerMessageBox(IDOK, "Unable to prepare offscreen (in-memory) drawing surface.\n\nError ");
    job.view.SendMessage(WM_COMMAND, ID_FILE_CAPTURE_GRAPHICS_TO_PRINTER, 0);
}

TEST_F(ViewPrint, AnUnwritablePrintFileIsReported)
{
    AnswerPrinter(folder / "missing/view.pdf");
    host.AnswerMessageBox(IDOK, "Unable to start print job.");
    job.view.SendMessage(WM_COMMAND, ID_FILE_CAPTURE_GRAPHICS_TO_PRINTER, 0);
}

// A printer this desktop does not have gives no device context: nothing is asked or written after.
TEST_F(ViewPrint, APrinterWithoutADeviceContextIsReportedAndNothingIsPrinted)
{
    const CPrinterNames before = ApplicationPrinter();
    ApplicationPrinter() = CPrinterNames{"gone", "Plotter on the third floor", "LPT9:"};
    host.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) { platform::UserActions::Click(dialog, IDOK); });
    host.AnswerMessageBox(IDOK, "Printing Error:  Unable to get printer device context.\n\nError ");
    job.view.SendMessage(WM_COMMAND, ID_FILE_CAPTURE_GRAPHICS_TO_PRINTER, 0);
    ApplicationPrinter() = before;
}

TEST_F(ViewPrint, WithoutAScreenTheScreenCapturesSayWhy)
{
    const platform::ScreenGrab::Grabber previous = platform::ScreenGrab::SetGrabber({});
    host.AnswerMessageBox(IDOK, "Unable to capture screen.");
    job.view.SendMessage(WM_COMMAND, ID_FILE_CAPTURE_SCREEN_TO_PRINTER, 0);
    host.AnswerFile(CString((folder / "screen.png").c_str()));
    host.AnswerMessageBox(IDOK, "Unable to save the screen contents to a file.\n\nSystem Error = 19");
    job.view.SendMessage(WM_COMMAND, ID_FILE_CAPTURE_SCREEN_TO_FILE, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "screen.png"));
    platform::ScreenGrab::SetGrabber(previous);
}

// A screen that is read but too wide for an offscreen copy is told apart from one that cannot be read.
TEST_F(ViewPrint, AScreenThatCannotBeCopiedIsReportedBeforeThePrinterIsAsked)
{
    const platform::ScreenGrab::Grabber previous = platform::ScreenGrab::SetGrabber([](platform::ScreenPicture& screen) {
        screen.width = 40000;
        screen.height = 1;
        screen.pixels.assign(40000, 0);
        return true;
    });
    host.AnswerMessageBox(IDOK, "Unable to create offscreen copy of the screen.");
    job.view.SendMessage(WM_COMMAND, ID_FILE_CAPTURE_SCREEN_TO_PRINTER, 0);
    platform::ScreenGrab::SetGrabber(previous);
}

TEST_F(ViewPrint, TheScreenGoesToAFileAndToAPageAsTheDesktopShowsIt)
{
    TestScreen screen;
    host.AnswerFile(CString((folder / "screen.bmp").c_str()));
    job.view.SendMessage(WM_COMMAND, ID_FILE_CAPTURE_SCREEN_TO_FILE, 0);
    const std::string bmp = ScratchFolder::Read(folder / "screen.bmp");
    ASSERT_EQ(bmp.size(), 54u + 1920u * 3u * 1080u);
    EXPECT_EQ(bmp.substr(54, 3), "\xCC\x66\x33");

    const std::string pdf = folder / "screen.pdf";
    AnswerPrinter(pdf);
    job.view.SendMessage(WM_COMMAND, ID_FILE_CAPTURE_SCREEN_TO_PRINTER, 0);
    const std::string bytes = ScratchFolder::Read(pdf);
    EXPECT_NE(bytes.find("/Width 1920"), std::string::npos);
    EXPECT_NE(bytes.find("/Height 1080"), std::string::npos);
}

// Command 57607 runs the framework's print preview: the print dialog, then the output file; the view
// sets no page count, so one page is written.
// The framework's preview asks no print dialog: every page goes into the file asked for, on the
// application's printer, even when that printer is a queue.
TEST_F(ViewPrint, ThePrintPreviewCommandWritesOnePageIntoTheFileAskedFor)
{
    NoPrintService none;
    const std::string pdf = folder / "preview.pdf";
    host.AnswerFile(CString(pdf.c_str()));
    job.view.SendMessage(WM_COMMAND, 57607, 0);
    const std::string bytes = ScratchFolder::Read(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(Count(bytes, "/Type /Page\n") + Count(bytes, "/Type /Page "), 1);

    // Cancelling the file writes nothing.
    const std::string cancelled = folder / "cancelled-preview.pdf";
    host.AnswerFile(std::vector<CString>{});
    job.view.SendMessage(WM_COMMAND, 57607, 0);
    EXPECT_FALSE(std::filesystem::exists(cancelled));
    EXPECT_EQ(host.PendingAnswers(), 0);
}
