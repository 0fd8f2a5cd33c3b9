// The "Big Text" window over the read-out boxes: opened from the view's command, refreshed and logged
// by every measured point, its ring of snapshots browsed with <Back>, <Forward> and <Last>, the
// boxes moved with the mouse and copied to the clipboard.
#include "document/measuring/BigEntry.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DBig.h"
#include "instruments/dialogs/DCustomizeBig.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CButton.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinMessages.h"
#include "reports/TextBox.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class BigTextWindow : public ::testing::Test
{
protected:
    BigTextWindow()
    {
        job.doc.CreateDefaultWatchWindows();
        job.doc.m_nDecimalPlaces = 2;
        tracker = &job.AddTracker();
    }
    ~BigTextWindow() override
    {
        if (DBig* open = job.doc.GetBigWindow())
            open->DestroyWindow();
    }

    void Measure(const char* name, const Vector& reading)
    {
        VXIPMeasurement packet;
        packet.m_group = "G";
        packet.m_target = name;
        auto* data = new VXIPMeasDataUncertXYZ;
        data->m_point = reading;
        data->m_valid = 1;
        packet.m_data.Add(data);
        tracker->OnMeasurementPacket(packet);
    }
    void Command(DBig& window, UINT id) { window.SendMessage(WM_COMMAND, id); }
    TextBox& Box(unsigned long index) { return job.doc.m_textBoxes[index]; }
    CString Caption(DBig& window)
    {
        CString caption;
        window.GetWindowText(caption);
        return caption;
    }
    const BigEntry& Entry(unsigned long index) { return job.doc.GetReadoutBuffer()[index]; }

    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
};

TEST_F(BigTextWindow, OpensOnceFromTheViewCommandAndClearsTheDocumentWhenClosed)
{
    CTView view;
    job.doc.AddView(&view);
    view.OnCmdMsg(ID_VIEW_BIG_DATA_WINDOW, 0, nullptr, nullptr);
    DBig* window = job.doc.GetBigWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(Caption(*window), CString("Buffered Data."));
    EXPECT_TRUE(window->GetMenu());
    view.OnCmdMsg(ID_VIEW_BIG_DATA_WINDOW, 0, nullptr, nullptr);
    EXPECT_EQ(job.doc.GetBigWindow(), window);
    job.doc.RemoveView(&view);

    platform::UserActions::PressKey(*window, VK_ESCAPE);
    EXPECT_EQ(job.doc.GetBigWindow(), nullptr);
}

TEST_F(BigTextWindow, EveryMeasuredPointIsShownKeptAndLogged)
{
    Measure("A", Vector(1, 2, 3)); // no window: nothing kept
    EXPECT_EQ(job.doc.GetReadoutBuffer().GetSize(), 0ul);

    DBig& window = *job.doc.ShowBigTextWindow();
    Box(5).m_bVisible = 0;                                  // the theodolite box is not logged
    Box(5).m_lines[0] = "hidden";
    const int logged = job.doc.GetJobLog().GetCount();
    Measure("B", Vector(4, 6, 3));

    ASSERT_EQ(job.doc.GetReadoutBuffer().GetSize(), 1ul);
    EXPECT_EQ(Entry(0).m_lines[0], CString("G::B"));
    EXPECT_EQ(Entry(0).m_lines.GetSize(), 17); // every line of every box, visible or not
    EXPECT_EQ(Caption(window).Find("Live Data:  Serial # 0, "), 0) << Caption(window);
    EXPECT_TRUE(window.GetPicture());

    // The error sensitivity is worked out while the window is open.
    EXPECT_EQ(Box(6).m_lines[3].Find("Mag "), 0) << Box(6).m_lines[3];

    ASSERT_EQ(job.doc.GetJobLog().GetCount(), logged + 1);
    const LogEntry& entry = job.doc.GetJobLog().GetEntry(logged);
    EXPECT_EQ(entry.GetTitle(), Caption(window));
    const CStringArray& lines = entry.GetLines();
    ASSERT_GE(lines.GetSize(), 1);
    EXPECT_EQ(lines[0], CString("G::B"));
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        EXPECT_NE(lines[i], CString("hidden"));
        EXPECT_NE(lines[i], CString(" "));
        EXPECT_FALSE(lines[i].IsEmpty());
    }
}

TEST_F(BigTextWindow, TheRingHoldsOneMoreThanItsSizeAndIsBrowsed)
{
    job.doc.m_nBigWindowCacheSize = 2;
    DBig& window = *job.doc.ShowBigTextWindow();
    const char* const names[] = {"P1", "P2", "P3", "P4"};
    for (const char* name : names)
        Measure(name, Vector(1, 1, 1));
    ASSERT_EQ(job.doc.GetReadoutBuffer().GetSize(), 3ul);
    EXPECT_EQ(Entry(0).m_lines[0], CString("G::P4")); // the fourth overwrote slot 0
    EXPECT_EQ(Entry(0).m_nSerial, 3);
    EXPECT_EQ(window.GetWriteIndex(), 1);

    Command(window, ID_BIG_BACK); // from slot 0 to the last slot
    EXPECT_EQ(window.GetShownEntry(), 2);
    EXPECT_EQ(Box(0).m_lines[0], CString("G::P3"));
    EXPECT_EQ(Caption(window).Find("Buffered Data:  Serial # 2, "), 0) << Caption(window);
    Command(window, ID_BIG_FORWARD); // past the end to slot 0
    EXPECT_EQ(window.GetShownEntry(), 0);
    EXPECT_EQ(Box(0).m_lines[0], CString("G::P4"));
    Command(window, ID_BIG_BACK);
    Command(window, ID_BIG_BACK);
    EXPECT_EQ(Box(0).m_lines[0], CString("G::P2"));
    Command(window, ID_BIG_LAST);
    EXPECT_EQ(Box(0).m_lines[0], CString("G::P4"));

    // A new window starts over at slot 0; <Back> first shows the buffer's last slot.
    window.DestroyWindow();
    DBig& again = *job.doc.ShowBigTextWindow();
    Command(again, ID_BIG_BACK);
    EXPECT_EQ(again.GetShownEntry(), 2);
    Command(again, ID_BIG_LAST); // nothing written yet: the last slot too
    EXPECT_EQ(again.GetShownEntry(), 2);

    // A size of 0 keeps nothing.
    job.doc.m_nBigWindowCacheSize = 0;
    Measure("P5", Vector(1, 1, 1));
    EXPECT_EQ(again.GetWriteIndex(), 0);
    EXPECT_EQ(Entry(0).m_lines[0], CString("G::P4"));
}

TEST_F(BigTextWindow, BoxesMoveOnlyWhileSizingIsAllowed)
{
    DBig& window = *job.doc.ShowBigTextWindow();
    window.RedrawBoxes();
    CRect client;
    window.GetClientRect(&client);
    TextBox& box = Box(5);
    box.m_bVisible = 0; // hidden boxes can be picked too
    const CPoint corner(int(client.Width() * box.m_topLeft.x), int(client.Height() * box.m_topLeft.y));
    const Vector2D before = box.m_topLeft;

    window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(corner.x, corner.y));
    EXPECT_EQ(window.GetPickedBox(), 5);
    window.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(corner.x + 20, corner.y + 10));
    EXPECT_EQ(box.m_topLeft.x, before.x);

    Command(window, ID_BIG_ALLOW_SIZING);
    EXPECT_TRUE(window.IsSizingAllowed());
    EXPECT_EQ(window.GetMenu()->GetMenuState(ID_BIG_ALLOW_SIZING, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(corner.x, corner.y));
    window.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(corner.x + 20, corner.y + 10));
    EXPECT_NEAR((box.m_topLeft.x - before.x) * client.Width(), 20.0, 1.0);
    EXPECT_NEAR((box.m_topLeft.y - before.y) * client.Height(), 10.0, 1.0);
}

TEST_F(BigTextWindow, CopiesTheVisibleLinesAndThePicture)
{
    DBig& window = *job.doc.ShowBigTextWindow();
    for (unsigned long i = 0; i < job.doc.m_textBoxes.GetSize(); ++i)
        Box(i).m_bVisible = i == 0 || i == 6;
    Box(0).m_lines[0] = "G::A";
    Box(6).SetLineCount(2); // placeholders stay as they are
    Command(window, ID_BIG_COPY_TEXT);
    EXPECT_EQ(platform::UiHost::Get().GetClipboardText(), CString("G::A\r\n \r\n \r\n"));

    Command(window, ID_BIG_COPY_GRAPHICS);
    ASSERT_TRUE(window.GetPicture());
    const CImageDC& picture = *window.GetPicture();
    // A PNG of the client area: its header gives width and height, big-endian.
    const std::string& png = platform::UiHost::Get().GetClipboardImage();
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto word = [&](size_t at) {
        return (int(BYTE(png[at])) << 24) | (int(BYTE(png[at + 1])) << 16) | (int(BYTE(png[at + 2])) << 8) |
               int(BYTE(png[at + 3]));
    };
    EXPECT_EQ(word(16), picture.GetWidth());
    EXPECT_EQ(word(20), picture.GetHeight());
}

TEST_F(BigTextWindow, AClientAreaUnderTenPixelsDrawsNothing)
{
    DBig& window = *job.doc.ShowBigTextWindow();
    window.MoveWindow(0, 0, 300, 200);
    ASSERT_TRUE(window.GetPicture());
    CRect client;
    window.GetClientRect(&client);
    window.MoveWindow(0, 0, 300, 200 - (client.Height() - 9));
    window.GetClientRect(&client);
    ASSERT_EQ(client.Height(), 9);
    EXPECT_FALSE(window.GetPicture());
    window.MoveWindow(0, 0, 300, 200);
    EXPECT_TRUE(window.GetPicture());
}

// A clipboard that cannot be opened.
class RefusingClipboard : public platform::ScriptedUiHost
{
public:
    bool SetClipboardImage(const std::string&) override { return false; }
};

TEST_F(BigTextWindow, AClipboardThatCannotBeOpenedIsReported)
{
    DBig& window = *job.doc.ShowBigTextWindow();
    RefusingClipboard host;
    host.AnswerMessageBox(IDOK, "Cannot open the Clipboard!");
    Command(window, ID_BIG_COPY_GRAPHICS);
    host.VerifyAllAnswersUsed();
}

TEST_F(BigTextWindow, CustomizeTakesTheFlagsOnApplyOrAChangeOfBoxAndColoursAtOnce)
{
    DBig& window = *job.doc.ShowBigTextWindow();
    ASSERT_TRUE(Box(0).m_bVisible);
    ASSERT_TRUE(Box(2).m_bFilled);
    job.host.AnswerModal<DCustomizeBig>([&](DCustomizeBig& dialog) {
        platform::UserActions::Click(dialog, IDC_BIG_VISIBLE);
        EXPECT_TRUE(Box(0).m_bVisible); // not yet
        platform::UserActions::Select(dialog, IDC_BIG_BOXES, 2);
        EXPECT_FALSE(Box(0).m_bVisible);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_BIG_VISIBLE), UINT(BST_CHECKED)); // box 2's own flag

        platform::UserActions::Click(dialog, IDC_BIG_FILL);
        platform::UserActions::Click(dialog, IDC_BIG_APPLY);
        EXPECT_FALSE(Box(2).m_bFilled);

        job.host.AnswerColor(RGB(1, 2, 3));
        platform::UserActions::Click(dialog, IDC_BIG_BORDER_COLOR);
        EXPECT_EQ(Box(2).m_borderColor, RGB(1, 2, 3));

        platform::UserActions::Click(dialog, IDC_BIG_DRAW_BORDER);
        platform::UserActions::Click(dialog, IDCANCEL); // unapplied flags are dropped
    });
    Command(window, ID_BIG_CUSTOMIZE);
    EXPECT_FALSE(Box(2).m_bBordered);
    EXPECT_FALSE(Box(0).m_bVisible);
}

} // namespace
