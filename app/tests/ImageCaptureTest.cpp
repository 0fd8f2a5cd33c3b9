// The AVI recorder as the operator drives it from View > Create AVI Movie: the file and options
// dialogs, the menu states, frames taken per wheel notch, per redraw and by the timer, and the file
// they make, read back.
#include "MainFrameFixture.h"
#include "MenuUpdate.h"

#include "app/ImageCaptureWrapper.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/MessageBeep.h"
#include "platform/ui/ScreenGrab.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/output/DImageCapture.h"
#include "view/render/OffscreenGLSurface.h"

#include <chrono>
#include <string>

namespace
{
// Tests the AVI recorder through menu commands sent to the main frame, and judges it by menu
// states, beeps and the bytes of the closed file. The fixture puts its own recorder, a painted
// screen and a beep counter in place of the program's globals and restores them afterwards. A test
// queues the dialog answers, sends New File, which uses them up, and then makes frames by wheel,
// render or timer. The header is read after Close File, and its frame count must match the frames
// the test caused.
uint32_t U32(const std::string& b, size_t at)
{
    // Low byte first: bytes 40 00 00 00 (hex) give 64. The inner cast stops a signed char of 0x80
    // or more from spreading ones into the higher bytes. The caller must make sure that at + 3
    // lies inside the string.
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

// This order is the order of the flags from MenuStates, so {true, false, false, false} means that
// New File alone is enabled.
constexpr UINT kAviCommands[] = {ID_VIEW_AVI_NEW_FILE, ID_VIEW_AVI_START_RECORDING, ID_VIEW_AVI_STOP_RECORDING,
                                 ID_VIEW_AVI_CLOSE_FILE};

class AviRecorder : public MainFrameCommands
{
protected:
    void SetUp() override
    {
        MainFrameCommands::SetUp();
        ASSERT_TRUE(recorder.CreateHiddenWindow());
        g_pImageCapture = &recorder;
        // SetGrabber hands back the grabber it replaces, which TearDown needs.
        previousGrabber = platform::ScreenGrab::SetGrabber([](platform::ScreenPicture& screen) {
            screen.width = 1920;
            screen.height = 1080;
            screen.pixels.assign(size_t(1920) * 1080, 0x00FF00);
            return true;
        });
        // Just the MB_ICONHAND beep is counted. The tests rely on one such beep for each frame
        // taken.
        previousBeeper = platform::SetBeepPlayer([this](UINT type) { beeps += type == MB_ICONHAND; });
    }
    void TearDown() override
    {
        // The counting player captures this fixture, so it must be replaced before the fixture is
        // destroyed.
        platform::SetBeepPlayer(previousBeeper);
        platform::ScreenGrab::SetGrabber(previousGrabber);
        // A test stopped by a failed assertion may leave its file open. It is closed here while
        // the scratch folder still exists.
        recorder.CloseFile();
        g_pImageCapture = nullptr;
        MainFrameCommands::TearDown();
    }

    // New File answered with the path and the options dialog: the source clicked, the size typed.
    void AnswerNewFile(int sourceButton, int methodButton, const char* width, const char* height, int button = IDOK)
    {
        // Both answers are used later, inside the New File command, file dialog first. The lambda
        // therefore copies its parameters, which are gone by then.
        host.AnswerFile(CString(path.c_str()));
        host.AnswerModal<DImageCapture>([=](DImageCapture& dialog) {
            // The source is clicked before the size is typed, because that click rewrites the size
            // fields.
            platform::UserActions::Click(dialog, sourceButton);
            platform::UserActions::Click(dialog, methodButton);
            platform::UserActions::Type(dialog, IDC_CAPTURE_WIDTH, width);
            platform::UserActions::Type(dialog, IDC_CAPTURE_HEIGHT, height);
            platform::UserActions::Type(dialog, IDC_CAPTURE_DELAY, "0.02");
            // Four frames a second make 1,000,000 / 4 = 250000 microseconds a frame in the header.
            platform::UserActions::Type(dialog, IDC_CAPTURE_PLAYBACK_RATE, "4");
            platform::UserActions::Click(dialog, button);
        });
    }
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }
    BOOL Wheel()
    {
        MSG msg{};
        msg.hwnd = view.m_hWnd;
        msg.message = WM_MOUSEWHEEL;
        // The high word carries the wheel distance, 120 for one notch; the low word says that no
        // key or button is held.
        msg.wParam = MAKEWPARAM(0, WORD(120));
        // TRUE means the message was consumed before it could be dispatched to the view.
        return app.PreTranslateMessage(&msg);
    }
    std::vector<bool> MenuStates()
    {
        UpdatedPopup popup(*frame, {ID_VIEW_AVI_NEW_FILE, ID_VIEW_AVI_START_RECORDING, ID_VIEW_AVI_STOP_RECORDING,
                                    ID_VIEW_AVI_CLOSE_FILE});
        std::vector<bool> states;
        for (UINT id : kAviCommands)
            states.push_back(popup.Enabled(id));
        return states;
    }
    // Frame count, width, height and microseconds a frame of the closed file.
    std::vector<uint32_t> FileHeader() const
    {
        const std::string b = ScratchFolder::Read(path);
        // A file cut short gives an empty list, which fails the comparison instead of being read
        // past its end.
        if (b.size() < 224)
            return {};
        // The main AVI header's data starts at byte 32, after 12 bytes of RIFF, 12 of LIST and 8
        // of chunk heading. Frame count, width and height lie 16, 32 and 36 bytes further on.
        return {U32(b, 48), U32(b, 64), U32(b, 68), U32(b, 32)};
    }

    ScratchFolder folder;
    // Built from folder, so it must stay declared after it.
    std::string path = folder / "movie.avi";
    ImageCaptureWrapper recorder;
    platform::ScreenGrab::Grabber previousGrabber;
    std::function<void(UINT)> previousBeeper;
    int beeps = 0;
};
} // namespace

TEST_F(AviRecorder, CancellingTheOptionsKeepsThePathAndTheClickedSourceButOpensNoFile)
{
    host.AnswerFile(CString(path.c_str()));
    host.AnswerModal<DImageCapture>([](DImageCapture& dialog) {
        platform::UserActions::Click(dialog, IDC_CAPTURE_ENTIRE_SCREEN);
        // The size follows the source at once.
        CString width, height;
        platform::UserActions::Control(dialog, IDC_CAPTURE_WIDTH).GetWindowText(width);
        platform::UserActions::Control(dialog, IDC_CAPTURE_HEIGHT).GetWindowText(height);
        EXPECT_EQ(width, "1920");
        EXPECT_EQ(height, "1080");
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    Command(ID_VIEW_AVI_NEW_FILE);
    EXPECT_FALSE(recorder.IsFileOpen());
    EXPECT_EQ(recorder.m_strFilePath, CString(path.c_str()));
    EXPECT_EQ(recorder.m_nSource, int(ImageCaptureWrapper::entireScreen));
    EXPECT_EQ(MenuStates(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(AviRecorder, WithTheWheelMethodEveryNotchIsAFrameAndTheViewDoesNotSeeIt)
{
    AnswerNewFile(IDC_CAPTURE_ENTIRE_SCREEN, IDC_CAPTURE_MOUSE_WHEEL, "64", "36");
    Command(ID_VIEW_AVI_NEW_FILE);
    ASSERT_TRUE(recorder.IsFileOpen());
    EXPECT_TRUE(recorder.IsRecording()); // the wheel method records at once
    EXPECT_EQ(MenuStates(), (std::vector<bool>{false, false, true, true}));
    for (int notch = 0; notch < 3; ++notch)
        EXPECT_TRUE(Wheel());
    EXPECT_EQ(beeps, 3);
    Command(ID_VIEW_AVI_STOP_RECORDING);
    EXPECT_EQ(MenuStates(), (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(Wheel()); // the view zooms again
    Command(ID_VIEW_AVI_CLOSE_FILE);
    EXPECT_EQ(MenuStates(), (std::vector<bool>{true, false, false, false}));
    // The typed frame size is the file's, whatever the window's size.
    EXPECT_EQ(FileHeader(), (std::vector<uint32_t>{3, 64, 36, 250000}));
}

TEST_F(AviRecorder, TheRedrawMethodTakesAFrameAfterEachRenderOfTheView)
{
    // The view gets a surface of its own to render into, ten times the typed frame size each way.
    view.SetSurface(std::make_unique<render::OffscreenGLSurface>(CSize(200, 100)));
    AnswerNewFile(IDC_CAPTURE_GRAPHICS_WINDOW, IDC_CAPTURE_EVERY_REDRAW, "20", "10");
    Command(ID_VIEW_AVI_NEW_FILE);
    ASSERT_TRUE(recorder.IsFileOpen());
    EXPECT_FALSE(recorder.IsRecording());
    view.Render(); // not recording yet
    Command(ID_VIEW_AVI_START_RECORDING);
    view.Render();
    view.Render();
    // Even while recording, this method leaves the wheel to the view, and the notch adds no frame
    // to the count below.
    EXPECT_FALSE(Wheel());
    Command(ID_VIEW_AVI_CLOSE_FILE); // stops, then closes
    EXPECT_FALSE(recorder.IsRecording());
    // Three renders but two frames, since the first came before Start Recording.
    EXPECT_EQ(FileHeader(), (std::vector<uint32_t>{2, 20, 10, 250000}));
}

TEST_F(AviRecorder, TheContinuousMethodTakesFramesByTimerUntilStopped)
{
    AnswerNewFile(IDC_CAPTURE_VX_WINDOW, IDC_CAPTURE_CONTINUOUS, "16", "8");
    Command(ID_VIEW_AVI_NEW_FILE);
    Command(ID_VIEW_AVI_START_RECORDING);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([this] { return beeps >= 3; }, std::chrono::seconds(10)));
    Command(ID_VIEW_AVI_STOP_RECORDING);
    // More than three frames may have arrived by the time of the stop, so the real number is kept.
    const int frames = beeps;
    // The condition is never true, so the loop runs its full 80 milliseconds and a timer still
    // alive would add a beep.
    platform::EventLoop::Get().RunUntil([] { return false; }, std::chrono::milliseconds(80));
    EXPECT_EQ(beeps, frames);
    Command(ID_VIEW_AVI_CLOSE_FILE);
    EXPECT_EQ(FileHeader(), (std::vector<uint32_t>{uint32_t(frames), 16, 8, 250000}));
}

TEST_F(AviRecorder, AFileThatCannotBeMadeIsReportedAndLeavesNoFileOpen)
{
    // The folder "missing" does not exist. The path must change before AnswerNewFile, which reads
    // it.
    path = folder / "missing/movie.avi";
    AnswerNewFile(IDC_CAPTURE_ENTIRE_SCREEN, IDC_CAPTURE_MOUSE_WHEEL, "64", "36");
    host.AnswerMessageBox(IDOK, "initialize the AVI file");
    Command(ID_VIEW_AVI_NEW_FILE);
    EXPECT_FALSE(recorder.IsFileOpen());
    // The wheel method starts recording with New File, so a failed start must leave that off too.
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_FALSE(Wheel());
}
