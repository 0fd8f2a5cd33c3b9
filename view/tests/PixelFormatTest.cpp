// Choosing the view's pixel format from the formats a surface lists, the palette of a palette
// format and the display report in the job log.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/CTApp.h"
#include "olmarek/LogEntry.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/tests/ViewTestJob.h"

namespace
{
// ORs in PFD_SUPPORT_OPENGL, so a format made here counts as an OpenGL one; a test that needs the
// opposite clears the bit afterwards. An accum of 0 gives a format without an accumulation buffer.
PIXELFORMATDESCRIPTOR Format(DWORD flags, BYTE colorBits, BYTE depthBits, BYTE accum = 0)
{
    PIXELFORMATDESCRIPTOR format;
    format.dwFlags = flags | PFD_SUPPORT_OPENGL;
    format.cColorBits = colorBits;
    format.cRedBits = format.cGreenBits = format.cBlueBits = 8;
    format.cDepthBits = depthBits;
    format.cAccumRedBits = format.cAccumGreenBits = format.cAccumBlueBits = accum;
    return format;
}

// Without PFD_GENERIC_FORMAT this stands for a hardware format. Tests OR in kSoftware for a
// software one, while kBitmap already carries that flag.
constexpr DWORD kWindow = PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER;
constexpr DWORD kSoftware = PFD_GENERIC_FORMAT;
constexpr DWORD kBitmap = PFD_DRAW_TO_BITMAP | PFD_GENERIC_FORMAT;

// A surface with a given list of formats that records what it is asked for.
class ListedSurface : public render::GLSurface
{
public:
    explicit ListedSurface(std::vector<PIXELFORMATDESCRIPTOR> formats, int systemChoice = 0, bool settable = true)
        : m_formats(std::move(formats)), m_systemChoice(systemChoice), m_settable(settable)
    {
    }
    bool MakeCurrent() override { return false; }
    CSize GetSize() const override { return {200, 150}; }
    void Resize(CSize) override {}
    void KeepScene() override {}
    void RestoreScene() override {}
    void Present() override {}
    std::vector<PIXELFORMATDESCRIPTOR> DescribePixelFormats() const override { return m_formats; }
    // The request is kept in a mutable member because the call is const. As long as asked is
    // empty, the selection has not fallen back on the system.
    int ChoosePixelFormat(const PIXELFORMATDESCRIPTOR& wanted) const override
    {
        asked = wanted;
        return m_systemChoice;
    }
    // A surface that is not settable refuses before the base class is reached, so the base class
    // never sees the number.
    bool SetPixelFormat(int number) override { return m_settable && GLSurface::SetPixelFormat(number); }

    mutable std::optional<PIXELFORMATDESCRIPTOR> asked;

private:
    std::vector<PIXELFORMATDESCRIPTOR> m_formats;
    int m_systemChoice;
    bool m_settable;
};

// An offscreen surface shown on a screen of another colour depth.
class LowDepthSurface : public render::OffscreenGLSurface
{
public:
    LowDepthSurface() : OffscreenGLSurface(CSize(200, 150)) {}
    int GetDisplayBitsPerPixel() const override { return 16; }
};

class PixelFormats : public ::testing::Test
{
protected:
    // Runs the view's selection on one surface and returns the one-based format number. The start
    // value of -1 is no valid number, so a successful call that left it untouched would fail the
    // check below.
    int Choose(ListedSurface& surface, bool forWindow, bool preferSoftware = false)
    {
        int format = -1;
        PIXELFORMATDESCRIPTOR descriptor;
        const bool found =
            job.view.SelectBestOpenGLPixelFormat(surface, forWindow, format, descriptor, preferSoftware, "test");
        // The returned flag and the number must agree: a system choice of 7 goes with true, a
        // choice of 0 with false.
        EXPECT_EQ(found, format > 0);
        return format;
    }

    const LogEntry* DisplayReport() const
    {
        const LogWrapper& log = job.document.GetJobLog();
        // Searched from the newest entry back, so that a later report hides an earlier one.
        for (int i = log.GetCount() - 1; i >= 0; --i)
            if (log.GetEntry(i).GetTitle() == "Graphics Engine (Display Formats)")
                return &log.GetEntry(i);
        return nullptr;
    }

    // Declared before the job, so the host is in place while the job's view is built and is
    // destroyed after it.
    platform::ScriptedUiHost host;
    ViewTestJob job;
};

} // namespace

TEST_F(PixelFormats, TheBestScoredFormatWinsAndAcceleratedOnesNeedTheOption)
{
    struct Case {
        const char* what;
        std::vector<PIXELFORMATDESCRIPTOR> formats;
        bool forWindow;
        int expected;
    };
    // The expected value is the one-based place in the list. In the third case formats 2 and 3 are
    // both 32/24 and both beat the 16/16 one; only the accumulation buffer puts 2 ahead of 3. In
    // the second case the richer 32/32 format loses to a 16/16 one because of its accelerated
    // flag.
    const Case cases[] = {
        {"hardware passed over while the option is off",
         {Format(kWindow, 32, 24), Format(kWindow | kSoftware, 32, 24)}, true, 2},
        {"accelerated generic format is not pure software",
         {Format(kWindow | kSoftware | PFD_GENERIC_ACCELERATED, 32, 32), Format(kWindow | kSoftware, 16, 16)}, true, 2},
        {"deeper colour, depth and an accumulation buffer score",
         {Format(kWindow | kSoftware, 16, 16), Format(kWindow | kSoftware, 32, 24, 16), Format(kWindow | kSoftware, 32, 24)},
         true, 2},
        {"a tie goes to the lower number", {Format(kWindow | kSoftware, 32, 24), Format(kWindow | kSoftware, 32, 24)}, true, 1},
        // The view's own format has 32 colour bits: the bitmap format of equal depth takes 10 points.
        {"a bitmap prefers the view's colour depth", {Format(kBitmap, 16, 32), Format(kBitmap, 32, 16)}, false, 2},
    };
    // Gives the view its own format first, since the bitmap case is scored against that format's
    // colour depth.
    job.view.OnInitialUpdate();
    for (const Case& c : cases) {
        ListedSurface surface(c.formats);
        EXPECT_EQ(Choose(surface, c.forWindow), c.expected) << c.what;
        // The list holds a usable OpenGL format in each case, so the system must not be consulted.
        EXPECT_FALSE(surface.asked) << c.what;
    }
}

TEST_F(PixelFormats, WithTheOptionOnAHardwareFormatWinsUnlessSoftwareIsPreferred)
{
    // Declared before the app, so the folder exists when the app is constructed and goes only
    // after the app is destroyed.
    ScratchFolder home{true};
    CTApp app;
    app.SetHardwareAcceleration(true);
    // Both formats have the same depths, and a tie would go to number 1. A result of 2 can
    // therefore come only from acceleration, and the second call shows that preferring software
    // overrides the option.
    ListedSurface surface({Format(kWindow | kSoftware, 32, 24), Format(kWindow, 32, 24)});
    EXPECT_EQ(Choose(surface, true), 2);
    EXPECT_EQ(Choose(surface, true, true), 1);
}

TEST_F(PixelFormats, WithoutAnOpenGLFormatTheSystemsChoiceIsAsked)
{
    PIXELFORMATDESCRIPTOR noOpenGL = Format(kWindow | kSoftware, 32, 24);
    noOpenGL.dwFlags &= ~PFD_SUPPORT_OPENGL;
    // The system answers 7 although the list has one entry, which shows that its number is passed
    // on without being limited to the list.
    ListedSurface window({noOpenGL}, 7);
    EXPECT_EQ(Choose(window, true), 7);
    ASSERT_TRUE(window.asked);
    EXPECT_EQ(window.asked->dwFlags, PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER | PFD_DRAW_TO_WINDOW);
    EXPECT_EQ(window.asked->cColorBits, 24);
    EXPECT_EQ(window.asked->cDepthBits, 32);
    EXPECT_EQ(window.asked->iPixelType, PFD_TYPE_RGBA);

    // Needed before the bitmap request: that one takes its colour bits from the view's format, 32
    // here, where the window request above asked for 24.
    job.view.OnInitialUpdate(); // the view's own format: 32 colour bits
    ListedSurface bitmap({}, 0);
    // A system choice of 0 means that no format was found, and Choose also checks that the
    // selection then returns false.
    EXPECT_EQ(Choose(bitmap, false), 0);
    ASSERT_TRUE(bitmap.asked);
    EXPECT_EQ(bitmap.asked->dwFlags, PFD_SUPPORT_OPENGL | PFD_DRAW_TO_BITMAP | PFD_SUPPORT_GDI);
    EXPECT_EQ(bitmap.asked->cColorBits, 32);
}

// The system may choose a format that no description covers: the view is not taken for accelerated.
TEST_F(PixelFormats, ASystemsChoiceWithoutADescriptionIsNoAcceleratedFormat)
{
    PIXELFORMATDESCRIPTOR noOpenGL = Format(kWindow | kSoftware, 32, 24);
    noOpenGL.dwFlags &= ~PFD_SUPPORT_OPENGL;
    // In the first two cases number 2 has a description whose flags decide the answer. In the
    // third, 7 lies beyond a list of one, so there are no flags to read and the view must report
    // no acceleration.
    const struct {
        const char* what;
        std::vector<PIXELFORMATDESCRIPTOR> formats;
        int systemChoice;
        bool accelerated;
    } cases[] = {{"described hardware format", {noOpenGL, Format(kWindow, 32, 24)}, 2, true},
                 {"described software format", {noOpenGL, Format(kWindow | kSoftware, 32, 24)}, 2, false},
                 {"format beyond the descriptions", {noOpenGL}, 7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The job is shared by the rounds, so the former surface's set-up is taken down before
        // another surface is put in.
        job.view.TearDownOpenGL();
        // The surface refuses to take the format: the flag is decided from the choice alone.
        host.AnswerMessageBox(IDOK, "SetPixelFormat failed");
        job.view.SetSurface(std::make_unique<ListedSurface>(c.formats, c.systemChoice, false));
        job.view.SetUpOpenGL();
        EXPECT_EQ(job.view.IsHardwareAccelerated(), c.accelerated);
        // Proves in each round that the message box was shown, so the set-up did get as far as
        // setting the format.
        host.VerifyAllAnswersUsed();
    }
}

TEST_F(PixelFormats, AViewWithoutAUsableFormatIsSetUpWithoutAContext)
{
    struct Case {
        std::vector<PIXELFORMATDESCRIPTOR> formats;
        bool settable;
        const char* message;
    };
    // The two cases stop at different steps. With no formats and a system choice of 0 the
    // selection itself fails; with a good format that the surface refuses, number 1 is selected
    // but cannot be set.
    const Case cases[] = {{{}, true, "SelectBestOpenGLPixelFormat failed"},
                          {{Format(kWindow | kSoftware, 32, 24)}, false, "SetPixelFormat failed"}};
    for (const Case& c : cases) {
        host.AnswerMessageBox(IDOK, c.message);
        job.view.TearDownOpenGL();
        job.view.SetSurface(std::make_unique<ListedSurface>(c.formats, 0, c.settable));
        job.view.SetUpOpenGL();
        EXPECT_EQ(job.view.GetSurface(), nullptr) << c.message;
        host.VerifyAllAnswersUsed();
    }
}

TEST_F(PixelFormats, TheViewTakesMesasFormatWithTheAccumulationBuffer)
{
    job.view.OnInitialUpdate();
    // The display report further down lists formats 1 and 2 alike except for the four 16s of the
    // accumulation buffer, which is what makes 2 win over the lower number.
    EXPECT_EQ(job.view.GetPixelFormat(), 2);
    EXPECT_EQ(job.surface->GetPixelFormat(), 2);
    EXPECT_TRUE(job.view.GetPalette().empty()); // true colour needs no palette
    job.view.Render();
    EXPECT_EQ(job.surface->GetPixel(100, 75), ViewTestJob::kBackground);
}

TEST(PixelFormatPalette, ComponentsSpreadOverTheFullRange)
{
    struct Case {
        int index;
        UINT bits, shift;
        BYTE expected;
    };
    // The component is the bit field at the shift, scaled to 0..255. For 0x28 with 3 bits at shift
    // 3 the field is 5, and 5 * 255 / 7 gives 182. Bits outside the field are ignored, so index 2
    // with 1 bit gives 0. A width of 4 bits yields 0.
    const Case cases[] = {{1, 1, 0, 255}, {2, 1, 0, 0}, {2, 2, 0, 170}, {0x1C, 2, 2, 255}, {0x28, 3, 3, 182},
                          {0x07, 3, 0, 255}, {0x03, 3, 0, 109}, {0xFF, 4, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CTView::ComponentFromIndex(c.index, c.bits, c.shift), c.expected) << c.index << "/" << c.bits;
}

TEST_F(PixelFormats, AnEightBitFormatGetsThePaletteWithTheSystemColours)
{
    PIXELFORMATDESCRIPTOR format;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_GENERIC_FORMAT | PFD_NEED_PALETTE;
    format.cColorBits = 8;
    // A 3-3-2 layout: red in bits 0 to 2, green in bits 3 to 5, blue in bits 6 and 7.
    format.cRedBits = 3, format.cRedShift = 0, format.cGreenBits = 3, format.cGreenShift = 3;
    format.cBlueBits = 2, format.cBlueShift = 6;
    job.view.SetSurface(std::make_unique<ListedSurface>(std::vector<PIXELFORMATDESCRIPTOR>{format}));
    ASSERT_TRUE(job.view.SetupPixelFormat());
    const std::vector<COLORREF>& palette = job.view.GetPalette();
    ASSERT_EQ(palette.size(), 256u);
    // Index 7 fills the red field alone, 8 is green 1 of 7, which is 36, and 192 fills the blue
    // field.
    EXPECT_EQ(palette[7], RGB(255, 0, 0));
    EXPECT_EQ(palette[8], RGB(0, 36, 0));
    EXPECT_EQ(palette[192], RGB(0, 0, 255));
    EXPECT_EQ(palette[255], RGB(255, 255, 255));
    EXPECT_EQ(palette[3], RGB(128, 0, 0)); // 3-3-2 would give (109, 0, 0)
    // Index 91 is red 3, green 3, blue 1, so 3-3-2 would give (109, 109, 85); a system colour
    // takes its place. The same goes for 247, whose green field is 6 of 7 and not full.
    EXPECT_EQ(palette[91], RGB(128, 128, 128));
    EXPECT_EQ(palette[247], RGB(255, 251, 240));
}

TEST_F(PixelFormats, TheDisplayReportListsTheFormatsAndTheContextsStrings)
{
    job.view.OnInitialUpdate();
    const LogEntry* entry = DisplayReport();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetSignificance(), LogEntry::eSignificance(50));
    const CStringArray& lines = entry->GetLines();
    // In order: three summary lines, three heading lines ending in the rule at index 5, the
    // formats at 6 to 8, four more lines, and the context's strings at 13 to 15.
    ASSERT_EQ(lines.GetSize(), 3 + 3 + 3 + 4 + 3); // no warning on a 32-bit display
    EXPECT_EQ(lines[0], "Display Bits per Pixel = 32");
    EXPECT_EQ(lines[1], "Selected Engine Format = 0x02");
    EXPECT_EQ(lines[2], "Use HW Accelerated Rendering if Available: NO");
    EXPECT_EQ(lines[5], CString('-', 67));
    EXPECT_EQ(lines[6], "g 0x01 32 bm  . 32  .  .  r .  .  8  8  8  8  . 24  8  .  .  .  .  . .");
    EXPECT_EQ(lines[7], "g 0x02 32 bm  . 32  .  .  r .  .  8  8  8  8  . 24  8 16 16 16 16  . .");
    EXPECT_EQ(lines[8], "g 0x03 32 bm  . 32  .  .  r .  .  8  8  8  8  . 16  .  .  .  .  .  . .");
    EXPECT_EQ(lines[13], "GL_VENDOR = \"" + job.view.GetGLVendor() + "\"");
    EXPECT_EQ(lines[15], "GL_RENDERER = \"" + job.view.GetGLRenderer() + "\"");
}

TEST_F(PixelFormats, ALowColourDepthIsWarnedInTheLogAndOnlyWhileTheFlagIsSet)
{
    ViewTestJob low;
    low.view.TearDownOpenGL();
    low.view.SetSurface(std::make_unique<LowDepthSurface>());
    low.view.SetUpOpenGL();
    // Counts over the whole log the lines that begin with the warning: Find must return position
    // 0, not just any match.
    const auto warnings = [&] {
        int count = 0;
        const LogWrapper& log = low.document.GetJobLog();
        for (int i = 0; i < log.GetCount(); ++i)
            for (INT_PTR k = 0; k < log.GetEntry(i).GetLines().GetSize(); ++k)
                count += log.GetEntry(i).GetLines()[k].Find("WARNING: Current Display Properties (Color quality) set "
                                                            "to 16 bit.") == 0;
        return count;
    };
    host.AnswerMessageBox(IDOK, "16 bit");
    low.view.LogDisplayFormats(1);
    host.VerifyAllAnswersUsed();
    low.view.LogDisplayFormats(0); // no box: an unanswered one would fail the host
    // Both calls log the warning, but only the one with the flag set also shows a box.
    EXPECT_EQ(warnings(), 2);
    EXPECT_EQ(host.MessageTexts().size(), 1u);
}
