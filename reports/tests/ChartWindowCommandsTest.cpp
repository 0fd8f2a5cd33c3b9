// The control chart window's own commands: printing, JPG files, the clipboard, its saved place and
// the picture of the chart it keeps for the screen.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionCharts.h"
#include "platform/gdi/CDC.h"
#include "platform/print/CPrintDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UserActions.h"
#include "reports/Wiggle.h"
#include "reports/charts/ChartTracker.h"
#include "reports/charts/DWiggleJPG.h"
#include "reports/charts/DWigglePad.h"
#include "reports/charts/WiggleData.h"
#include "reports/charts/spc/ChartDeviceContext.h"
#include "reports/tests/RefusingApp.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using platform::UserActions;

namespace chart_window_commands_test
{


// Reads count bytes with the highest first, as JPEG and PNG store their numbers: 01 2C gives 300.
// The caller makes sure the bytes exist, and count may be at most 4 for the result to fit.
unsigned BigEndian(const std::string& bytes, std::size_t at, int count)
{
    unsigned value = 0;
    // The cast to unsigned char matters where char is signed: a byte such as C8 would otherwise
    // turn negative and set all the higher bits.
    for (int i = 0; i < count; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return value;
}

// The width and height a JPEG file's frame header gives; 0, 0 when it has none.
CSize JpegSize(const std::string& bytes)
{
    // Starts behind the two-byte start marker and goes from segment to segment. The bound keeps
    // the last byte read, at i + 8, inside the file.
    for (std::size_t i = 2; i + 9 < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) != 0xFF)
            return {};
        const unsigned marker = static_cast<unsigned char>(bytes[i + 1]);
        // These are the baseline, extended and progressive frame headers. Behind the marker come
        // the length, the sample precision, the height at offset 5 and the width at offset 7, so
        // the height is stored first.
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2)
            return CSize(int(BigEndian(bytes, i + 7, 2)), int(BigEndian(bytes, i + 5, 2)));
        // The stored length counts its own two bytes but not the marker's, hence the extra 2. A
        // segment of length 16 at offset 2 leads on to offset 20.
        i += 2 + BigEndian(bytes, i + 2, 2);
    }
    return {};
}

// The width and height of a PNG image's header chunk.
CSize PngSize(const std::string& bytes)
{
    // Byte 0 of the signature is not a letter, so the comparison starts at 1. Sizes stand behind 8
    // bytes of signature and 8 of chunk length and type, and need 24 bytes in all.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
        return {};
    return CSize(int(BigEndian(bytes, 16, 4)), int(BigEndian(bytes, 20, 4)));
}

bool SamePixels(const CImageDC& a, const CImageDC& b)
{
    // The dimensions are compared first, so that memcmp runs on images of equal size alone. It
    // compares whole rows at once, including any padding.
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::memcmp(a.GetData(), b.GetData(), std::size_t(a.GetStride()) * std::size_t(a.GetHeight())) == 0;
}

// Each test gets a new document with one chart of five values and its window already open. Tests
// queue their answers in ui and then click commands; the answers must come first, because a dialog
// opens and closes within the click.
class ChartWindowCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document.OnNewDocument();
        // The document is made current before the chart is created and its window opened, and
        // stays so until TearDown.
        SetCurrentDoc(&document);
        ChartIndex index;
        ASSERT_TRUE(document.GetDatabase().GetAt(0)->GetCharts().CreateChart(0, index));
        chart = document.GetDatabase().GetAt(0)->GetCharts().GetAt(index);
        chart->SetName("Chart 1");
        for (double v : {2.0, 4.0, 3.0, 7.0, 4.0}) {
            // Each point is an item with a vector of a single value.
            auto* item = new WiggleDataItem;
            item->values.Create(1);
            item->values[0] = v;
            chart->GetData().Add(item);
        }
        chart->OpenChartWindow();
        // The window exists once OpenChartWindow has run, and the tracker is where it can be
        // found. A test that closes and reopens it must fetch the pointer again.
        window = static_cast<DWigglePad*>(chart->GetTracker().GetDlg());
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        // The window is closed while its document is still current, and the global pointer is
        // cleared before the document member is destroyed.
        chart->CloseWindow();
        SetCurrentDoc(nullptr);
    }

    // Read from the control at each call, since a test may resize the window.
    CSize ChartSize() const
    {
        CRect rect;
        window->GetChart().GetClientRect(&rect);
        return rect.Size();
    }

    CTDoc document;
    platform::testing::ScriptedUi ui;
    ScratchFolder folder;
    Wiggle* chart = nullptr;
    DWigglePad* window = nullptr;
};

// The method is called through the control's dispatch interface with a device context, a width and
// a height. Its answer is a number, nonzero on success, and its picture must equal a direct Draw
// of the same size pixel by pixel.
TEST_F(ChartWindowCommands, ThePrintMethodDrawsTheChartOverTheGivenAreaAndRefusesBadArguments)
{
    ChartDispatch& control = window->GetChart().GetControl();
    CImageDC printed(300, 200);
    CImageDC expected(300, 200);
    window->GetChart().GetChartControl().Draw(expected, CRect(0, 0, 300, 200));
    double answer = 0.0;
    ASSERT_TRUE(ChartVariantNumber(
        control.Invoke(42, {std::make_shared<ChartDeviceContext>(printed), std::int32_t(300), std::int32_t(200)}),
        answer));
    EXPECT_NE(answer, 0.0);
    EXPECT_TRUE(SamePixels(printed, expected));

    CImageDC untouched(300, 200);
    const CImageDC blank(300, 200);
    // In turn: a number where the device context belongs, a width of 0, a missing height, and a
    // height given as text. Even text that reads as a number is refused.
    const std::vector<std::vector<ChartVariant>> refused = {
        {std::int32_t(0), std::int32_t(300), std::int32_t(200)},
        {std::make_shared<ChartDeviceContext>(untouched), std::int32_t(0), std::int32_t(200)},
        {std::make_shared<ChartDeviceContext>(untouched), std::int32_t(300)},
        {std::make_shared<ChartDeviceContext>(untouched), std::int32_t(300), CString("200")},
    };
    for (const auto& args : refused) {
        ASSERT_TRUE(ChartVariantNumber(control.Invoke(42, args), answer));
        EXPECT_EQ(answer, 0.0);
    }
    // One comparison after the loop covers all refused calls, as they share the same canvas.
    EXPECT_TRUE(SamePixels(untouched, blank));
}

// The answers are consumed in the order of the command: first the print dialog, then the output
// file. The result is checked by the PDF signature and the document name inside it.
TEST_F(ChartWindowCommands, PrintWritesOnePageAfterThePrintDialogAndTheOutputFile)
{
    const auto path = folder / "chart.pdf";
    ui.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) { UserActions::Click(dialog, IDOK); });
    ui.AnswerFile(CString(path.c_str()));
    UserActions::Click(*window, ID_WIGGLE_PRINT);
    const std::string pdf = ScratchFolder::Read(path);
    ASSERT_GT(pdf.size(), 5u);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("Veltrane Chart"), std::string::npos) << "the document's name";

    // A cancelled print dialog asks for no file and prints nothing.
    std::filesystem::remove(path);
    ui.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) { UserActions::Click(dialog, IDCANCEL); });
    UserActions::Click(*window, ID_WIGGLE_PRINT);
    EXPECT_FALSE(std::filesystem::exists(path));
    // No file answer was queued for the cancelled run. Zero pending answers shows that the print
    // dialog did appear and used up its one.
    EXPECT_EQ(ui.PendingAnswers(), 0);
}

TEST_F(ChartWindowCommands, PrintNeedsThePrintJobsRight)
{
    // The refusing application is in place for the rest of this test, and the message box is the
    // one answer queued.
    RefusingApp app(SecurityRight::PrintJobs);
    ui.AnswerMessageBox(IDOK, "Access denied.");
    UserActions::Click(*window, ID_WIGGLE_PRINT);
    EXPECT_EQ(ui.PendingAnswers(), 0) << "no print dialog after the refusal";
}

TEST_F(ChartWindowCommands, JpgAsksSizeAndQualityThenTheFileAndReportsAFailedExport)
{
    // The size is taken before the dialog opens, because the dialog must offer it as the default
    // width and height.
    const CSize shown = ChartSize();
    const auto path = folder / "chart.jpg";
    ui.AnswerModal<DWiggleJPG>([&](DWiggleJPG& dialog) {
        CString width, height;
        dialog.GetDlgItemText(IDC_WIGGLE_JPG_WIDTH, width);
        dialog.GetDlgItemText(IDC_WIGGLE_JPG_HEIGHT, height);
        EXPECT_EQ(width, CString(std::to_string(shown.cx).c_str()));
        EXPECT_EQ(height, CString(std::to_string(shown.cy).c_str()));
        auto* slider = static_cast<CSliderCtrl*>(dialog.GetDlgItem(IDC_WIGGLE_JPG_QUALITY));
        EXPECT_EQ(slider->GetPos(), 99);
        EXPECT_EQ(slider->GetRangeMin(), 1);
        EXPECT_EQ(slider->GetRangeMax(), 99);
        UserActions::Type(dialog, IDC_WIGGLE_JPG_WIDTH, "200");
        UserActions::Type(dialog, IDC_WIGGLE_JPG_HEIGHT, "120");
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerFile(CString(path.c_str()));
    UserActions::Click(*window, ID_WIGGLE_JPG);
    // The size is read from the written file's own header, so it shows what was really encoded and
    // not what the dialog held.
    EXPECT_EQ(JpegSize(ScratchFolder::Read(path)), CSize(200, 120));

    // Width 0 takes the chart's own size.
    ui.AnswerModal<DWiggleJPG>([](DWiggleJPG& dialog) {
        UserActions::Type(dialog, IDC_WIGGLE_JPG_WIDTH, "0");
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerFile(CString(path.c_str()));
    UserActions::Click(*window, ID_WIGGLE_JPG);
    EXPECT_EQ(JpegSize(ScratchFolder::Read(path)), shown);

    // A file that cannot be written, and a size no picture can take, are reported.
    for (const char* width : {"200", "99999999999"}) {
        ui.AnswerModal<DWiggleJPG>([width](DWiggleJPG& dialog) {
            UserActions::Type(dialog, IDC_WIGGLE_JPG_WIDTH, width);
            UserActions::Click(dialog, IDOK);
        });
        ui.AnswerFile(CString((std::string(width) == "200" ? folder / "missing/chart.jpg" : path).c_str()));
        ui.AnswerMessageBox(IDOK, "Failed to create JPG file.");
        UserActions::Click(*window, ID_WIGGLE_JPG);
        // The whole text is compared with the last message shown, so a prefix or an added reason
        // would fail here.
        EXPECT_EQ(ui.MessageTexts().back(), CString("Failed to create JPG file.")) << "the bare sentence";
    }

    // Cancelling the options asks for no file.
    ui.AnswerModal<DWiggleJPG>([](DWiggleJPG& dialog) { UserActions::Click(dialog, IDCANCEL); });
    UserActions::Click(*window, ID_WIGGLE_JPG);
    EXPECT_EQ(ui.PendingAnswers(), 0);
}

// The clipboard image is PNG data, and its header must give the size of the chart control, not of
// the whole window.
TEST_F(ChartWindowCommands, CopyPutsThePictureOfTheChartOnTheClipboard)
{
    UserActions::Click(*window, ID_WIGGLE_COPY);
    EXPECT_EQ(PngSize(ui.GetClipboardImage()), ChartSize());
}

TEST_F(ChartWindowCommands, TheWindowKeepsAPictureOfTheChartAtItsSizeAndRedrawsItWithTheOptions)
{
    window->MoveWindow(0, 0, 700, 500);
    const CSize size = ChartSize();
    // That is 696 by 476 pixels for a window of 700 by 500.
    EXPECT_EQ(size, CSize(700 - 3 - 1, 500 - 3 - 21)) << "the chart fills the window but the margin";
    const CImageDC* picture = window->GetChart().GetPicture();
    ASSERT_NE(picture, nullptr);
    CImageDC expected(size.cx, size.cy);
    // The expected picture is drawn afresh by the same control at the same size, so any difference
    // comes from the stored copy.
    window->GetChart().GetChartControl().Draw(expected, CRect(CPoint(0, 0), size));
    EXPECT_TRUE(SamePixels(*picture, expected));

    chart->GetOptions().highLimitOn = 1;
    chart->GetOptions().highLimit = 9.0;
    // Setting the options does not by itself renew the stored picture; Redraw does. The limit of 9
    // lies above the highest value, 7.
    chart->Redraw();
    // The picture is fetched again, because the earlier pointer need not be valid after a redraw.
    ASSERT_NE(window->GetChart().GetPicture(), nullptr);
    EXPECT_FALSE(SamePixels(*window->GetChart().GetPicture(), expected)) << "the tolerance line is drawn";
}

TEST_F(ChartWindowCommands, TheWindowComesBackWhereItWasClosed)
{
    ScratchFolder home{true};
    CWinApp app{"Veltrane"};
    MainWindowOnDocument shown(app, document);
    app.SetRegistryKey("Brackwater");
    // The window from SetUp was opened before this application existed, so it is closed and opened
    // again under it.
    chart->CloseWindow();
    chart->OpenChartWindow();
    window = static_cast<DWigglePad*>(chart->GetTracker().GetDlg());
    window->MoveWindow(120, 80, 640, 480);
    UserActions::Click(*window, IDCANCEL);
    EXPECT_FALSE(chart->GetTracker().IsPopped());
    // The place is saved on closing as left, top, right and bottom, not as a size: 120 + 640 = 760
    // and 80 + 480 = 560.
    EXPECT_EQ(app.GetProfileString("windows", "DWigglePad", ""), "120,80,760,560,0");

    // The new window gets no MoveWindow call, so its rectangle can come from the saved place
    // alone.
    chart->OpenChartWindow();
    window = static_cast<DWigglePad*>(chart->GetTracker().GetDlg());
    CRect rect;
    window->GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(120, 80, 760, 560));
}

} // namespace chart_window_commands_test
