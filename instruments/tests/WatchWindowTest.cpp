// The watch window: its grid, hidden rows, right-button menu, precision, and the style it leaves
// for the next window of its kind.
#include "document/CTDoc.h"
#include "instruments/WatchConfiguration.h"
#include "instruments/WatchFrameToFrame.h"
#include "instruments/WatchPoint.h"
#include "instruments/WatchText.h"
#include "instruments/modes/DWatchWindow.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/gdi/CDC.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinMessages.h"

#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{

// Answers menus with the scripted command and keeps the state of the item commands.
class MenuHost : public platform::ScriptedUiHost
{
public:
    UINT TrackPopupMenu(const platform::PopupMenuRequest& request) override
    {
        ++menus;
        polarGrey = request.menu->GetMenuState(ID_WATCH_POLAR, MF_BYCOMMAND) & MF_GRAYED;
        toleranceGrey = request.menu->GetMenuState(ID_WATCH_DEFAULT_TOLERANCE, MF_BYCOMMAND) & MF_GRAYED;
        fontGrey = request.menu->GetMenuState(ID_WATCH_FONT, MF_BYCOMMAND) & MF_GRAYED;
        cylindricChecked = request.menu->GetMenuState(ID_WATCH_CYLINDRIC, MF_BYCOMMAND) & MF_CHECKED;
        return ScriptedUiHost::TrackPopupMenu(request);
    }
    int menus = 0;
    bool polarGrey = false;
    bool toleranceGrey = false;
    bool fontGrey = false;
    bool cylindricChecked = false;
};

DoubleArray Fractions(std::initializer_list<double> values)
{
    DoubleArray array;
    for (double value : values)
        array.Add(value);
    return array;
}

CWordArray Indices(std::initializer_list<WORD> values)
{
    CWordArray array;
    for (WORD value : values)
        array.Add(value);
    return array;
}

class WatchWindow : public ::testing::Test
{
protected:
    WatchWindow()
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        SetCurrentDoc(&doc);
    }
    ~WatchWindow() override
    {
        tracker.CloseDialog();
        SetCurrentDoc(nullptr);
        host.VerifyAllAnswersUsed();
    }
    // A window of the grid, without an item, shown.
    DWatchWindow& Open(std::initializer_list<double> heights, std::initializer_list<double> widths,
                       std::initializer_list<WORD> grouped = {})
    {
        auto* window = new DWatchWindow("Relationship", &tracker, nullptr);
        window->BuildTextBoxes(Fractions(heights), Fractions(widths), Indices(grouped));
        EXPECT_TRUE(DlgFontCode::PreModelessWithFont(window, DWatchWindow::IDD));
        window->ShowWindow(SW_SHOW);
        window->MoveWindow(0, 0, 200, 300);
        return *window;
    }
    static double Top(DWatchWindow& window, int box) { return window.GetTextBoxes()[box].m_topLeft.y; }
    static double Bottom(DWatchWindow& window, int box) { return window.GetTextBoxes()[box].m_bottomRight.y; }
    // A right-button press in the box's middle, answered with the command; then the prompts the
    // command brings are answered.
    void Command(DWatchWindow& window, int box, UINT command, const std::function<void()>& answers = {})
    {
        CRect client;
        window.GetClientRect(&client);
        const TextBox& target = window.GetTextBoxes()[box];
        const CPoint middle(int((target.m_topLeft.x + target.m_bottomRight.x) / 2 * client.Width()),
                            int((target.m_topLeft.y + target.m_bottomRight.y) / 2 * client.Height()));
        host.AnswerMenu(command);
        if (answers)
            answers();
        window.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(WORD(middle.x), WORD(middle.y)));
        platform::EventLoop::Get().PumpWaiting(); // the chosen command is posted to the window
    }

    MenuHost host;
    CTDoc doc;
    ModelessDialogTracker tracker;
};

TEST_F(WatchWindow, GridFromRowHeightsAndColumnWidths)
{
    DWatchWindow& rows = Open({0.333, 0.333}, {});
    ASSERT_EQ(rows.GetTextBoxes().GetSize(), 3ul);
    EXPECT_DOUBLE_EQ(Top(rows, 2), 0.666);
    EXPECT_DOUBLE_EQ(Bottom(rows, 2) - Top(rows, 2), 0.334);
    tracker.CloseDialog();

    DWatchWindow& columns = Open({0.333, 0.333}, {0.5});
    ASSERT_EQ(columns.GetTextBoxes().GetSize(), 6ul);
    EXPECT_DOUBLE_EQ(columns.GetTextBoxes()[2].m_topLeft.x, 0.0);
    EXPECT_DOUBLE_EQ(columns.GetTextBoxes()[2].m_bottomRight.x, 0.5);
    EXPECT_DOUBLE_EQ(columns.GetTextBoxes()[3].m_topLeft.x, 0.5);
    EXPECT_DOUBLE_EQ(columns.GetTextBoxes()[3].m_bottomRight.x, 1.0);
    EXPECT_EQ(columns.GetTextBoxes()[3].m_fillColor, RGB(200, 200, 200));
}

TEST_F(WatchWindow, FontGroupsNeedTwoBoxes)
{
    DWatchWindow& single = Open({0.5}, {0.1}, {1});
    for (unsigned long i = 0; i < single.GetTextBoxes().GetSize(); ++i)
        EXPECT_FALSE(single.GetTextBoxes()[i].m_useFixedHeight) << i;
    tracker.CloseDialog();

    DWatchWindow& pair = Open({0.5}, {0.1}, {1, 3, 9});
    EXPECT_TRUE(pair.GetTextBoxes()[1].m_useFixedHeight);
    EXPECT_TRUE(pair.GetTextBoxes()[3].m_useFixedHeight);
    EXPECT_FALSE(pair.GetTextBoxes()[0].m_useFixedHeight);
    pair.GetTextBoxes()[1].m_lines.Add("1.0");
    pair.GetTextBoxes()[3].m_lines.Add("-12345.6789");
    pair.Redraw();
    ASSERT_TRUE(pair.GetPicture());
    // Each box's own fit (negative heights: the larger value is the smaller font).
    const CSize size(pair.GetPicture()->GetWidth(), pair.GetPicture()->GetHeight());
    CImageDC dc(size.cx, size.cy);
    TextBox shortText(pair.GetTextBoxes()[1]), longText(pair.GetTextBoxes()[3]);
    shortText.m_useFixedHeight = longText.m_useFixedHeight = 0;
    int shortFit = 0, longFit = 0;
    ASSERT_TRUE(shortText.FitFont(&dc, size, shortFit));
    ASSERT_TRUE(longText.FitFont(&dc, size, longFit));
    ASSERT_NE(shortFit, longFit);
    EXPECT_EQ(pair.GetTextBoxes()[1].m_fixedHeight, std::max(shortFit, longFit));
    EXPECT_EQ(pair.GetTextBoxes()[3].m_fixedHeight, std::max(shortFit, longFit));
}

TEST_F(WatchWindow, HiddenRowsShareTheirHeightAndShowAllRestores)
{
    DWatchWindow& window = Open({0.2, 0.3}, {});
    Command(window, 0, ID_WATCH_HIDE_ROW_ITEMS);
    EXPECT_FALSE(window.GetTextBoxes()[0].m_bVisible);
    EXPECT_NEAR(Bottom(window, 1) - Top(window, 1), 0.4, 1e-12);
    EXPECT_NEAR(Bottom(window, 2) - Top(window, 2), 0.6, 1e-12);

    Command(window, 1, ID_WATCH_HIDE_ROW_ITEMS);
    EXPECT_FALSE(window.GetTextBoxes()[1].m_bVisible);
    EXPECT_NEAR(Top(window, 2), 0.0, 1e-12);
    EXPECT_NEAR(Bottom(window, 2), 1.0, 1e-12);
    Command(window, 2, ID_WATCH_HIDE_ROW_ITEMS); // the last visible row stays
    EXPECT_TRUE(window.GetTextBoxes()[2].m_bVisible);

    Command(window, 2, ID_WATCH_SHOW_ALL_ITEMS);
    for (int box = 0; box < 3; ++box)
        EXPECT_TRUE(window.GetTextBoxes()[box].m_bVisible);
    EXPECT_NEAR(Bottom(window, 0), 0.2, 1e-12);
    EXPECT_NEAR(Top(window, 2), 0.5, 1e-12);
}

TEST_F(WatchWindow, ItemCommandsAreGreyWithoutAnItem)
{
    DWatchWindow& window = Open({0.5}, {0.1});
    Command(window, 1, ID_WATCH_SHOW_ALL_ITEMS);
    EXPECT_EQ(host.menus, 1);
    EXPECT_TRUE(host.polarGrey);
    EXPECT_TRUE(host.toleranceGrey);
    EXPECT_FALSE(host.fontGrey);

    // A press outside every visible box shows nothing.
    window.GetTextBoxes()[0].m_bVisible = 0;
    window.GetTextBoxes()[1].m_bVisible = 0;
    window.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(host.menus, 1);
}

TEST_F(WatchWindow, PrecisionMustLieFromZeroToNine)
{
    DWatchWindow& window = Open({0.5}, {0.1});
    auto answer = [&](const char* value) {
        host.AnswerModal<DAskUser>([value](DAskUser& box) {
            platform::UserActions::Type(box, olmarek::IDC_ASK_VALUE, value);
            platform::UserActions::Click(box, IDOK);
        });
    };
    for (const char* refused : {"10", "-1"}) {
        Command(window, 1, ID_WATCH_PRECISION, [&] {
            answer(refused);
            host.AnswerMessageBox(IDOK, "Precision must be in range 0-9 digits");
        });
        EXPECT_EQ(doc.m_nWatchPrecision, 4) << refused;
    }
    for (const auto& taken : {std::pair{"9", 9}, std::pair{"0", 0}}) {
        Command(window, 1, ID_WATCH_PRECISION, [&] { answer(taken.first); });
        EXPECT_EQ(doc.m_nWatchPrecision, taken.second);
    }
}

TEST_F(WatchWindow, EnterAndEscapeDoNotClose)
{
    DWatchWindow& window = Open({0.5}, {0.1});
    for (UINT key : {VK_RETURN, VK_ESCAPE}) {
        platform::UserActions::PressKey(window, key);
        EXPECT_TRUE(tracker.IsPopped()) << key;
    }
    platform::UserActions::Close(window); // the close box
    EXPECT_FALSE(tracker.IsPopped());
}

TEST_F(WatchWindow, ClosingLeavesTheStyleForTheNextWindowOfTheKind)
{
    WatchPoint first;
    first.SetDocument(&doc);
    first.m_strName = "P1";
    first.OpenWindow();
    DWatchWindow* window = first.GetWindow().GetWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetLayoutName(), CString("Point"));
    ASSERT_EQ(window->GetTextBoxes().GetSize(), 8ul);
    Command(*window, 1, ID_WATCH_CYLINDRIC);
    EXPECT_EQ(first.m_nCoordinateMode, int(WatchItem::cylindrical));
    window->GetTextBoxes()[3].m_fillColor = RGB(1, 2, 3);
    Command(*window, 3, ID_WATCH_HIDE_ROW_ITEMS);
    first.CloseWindow();
    EXPECT_EQ(first.m_result.GetStatus(), LONG(MPResult::kSuccessful));

    WatchConfiguration* stored = nullptr;
    ASSERT_EQ(doc.FindWatchConfiguration("Default", WatchConfiguration::point, stored), 1);
    EXPECT_EQ(stored->m_boxes[3].m_lines.GetSize(), 0);

    WatchPoint second;
    second.SetDocument(&doc);
    second.OpenWindow();
    DWatchWindow* next = second.GetWindow().GetWindow();
    ASSERT_TRUE(next);
    EXPECT_EQ(second.m_nCoordinateMode, int(WatchItem::cylindrical));
    EXPECT_EQ(next->GetTextBoxes()[3].m_fillColor, RGB(1, 2, 3));
    EXPECT_FALSE(next->GetTextBoxes()[2].m_bVisible);
    Command(*next, 1, ID_WATCH_CARTESIAN);
    EXPECT_TRUE(host.cylindricChecked);

    WatchText other; // another kind keeps its own style
    other.SetDocument(&doc);
    other.OpenWindow();
    EXPECT_EQ(other.m_nCoordinateMode, int(WatchItem::cartesian));
    EXPECT_EQ(other.GetWindow().GetWindow()->GetLayoutName(), CString("Text"));
}

// A frame-to-frame watch lays out eight rows of its frame's read-out and, while its frame inputs are
// not set, shows nothing, not the live point.
TEST_F(WatchWindow, AFrameToFrameWatchShowsNothingUntilBothFramesAreSet)
{
    WatchFrameToFrame item;
    item.SetDocument(&doc);
    item.m_livePoint = Vector(1, 2, 3);
    item.OpenWindow();
    DWatchWindow* window = item.GetWindow().GetWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetLayoutName(), CString("Frame_to_Frame"));
    ASSERT_EQ(window->GetTextBoxes().GetSize(), 16ul);
    item.Refresh();
    for (unsigned long i = 0; i < window->GetTextBoxes().GetSize(); ++i)
        EXPECT_EQ(window->GetTextBoxes()[i].m_lines.GetSize(), 0) << i;
    item.CloseWindow();
}

// The window opens titled with the name and the suffix; a title update puts "[FoR] " before them while a
// frame other than the working frame is chosen.
TEST_F(WatchWindow, TitleNamesTheItemAndMarksAChosenFrame)
{
    const struct {
        const char* suffix;
        const char* opened;
        const char* updated;
    } cases[] = {{"", "P1", "[FoR] P1"}, {"(Pt. Tol)", "P1 (Pt. Tol)", "[FoR] P1 (Pt. Tol)"}};
    for (const auto& c : cases) {
        WatchPoint item;
        item.SetDocument(&doc);
        item.m_strName = "P1";
        item.SetTitleSuffix(c.suffix);
        item.m_reportingFrame->SetFrameRef(BlobRef(CollectionIndex(0), BlobIndex(0)));
        item.OpenWindow();
        DWatchWindow* window = item.GetWindow().GetWindow();
        ASSERT_TRUE(window);
        CString title;
        window->GetWindowText(title);
        EXPECT_EQ(title, CString(c.opened));
        item.UpdateTitle();
        window->GetWindowText(title);
        EXPECT_EQ(title, CString(c.updated));
        item.m_reportingFrame->SetFrameRef(BlobRef(CollectionIndex(-1), BlobIndex(-1)));
        item.UpdateTitle();
        window->GetWindowText(title);
        EXPECT_EQ(title, CString(c.opened)) << "the working frame again";
        item.CloseWindow();
    }
}

// Each kind of watch reopens where the last window of its kind was; windows without an item share one key.
TEST_F(WatchWindow, EachKindKeepsItsOwnPlacement)
{
    ScratchFolder home{true};
    CWinApp application{"Veltrane"};
    MainWindowOnDocument shown(application, doc);
    application.SetRegistryKey("Brackwater");
    WatchPoint point;
    point.SetDocument(&doc);
    point.OpenWindow();
    ASSERT_TRUE(point.GetWindow().GetWindow());
    point.GetWindow().GetWindow()->MoveWindow(100, 60, 300, 200);
    point.CloseWindow();
    EXPECT_EQ(application.GetProfileString("windows", "DWatchWindow_Point", ""), "100,60,400,260,0");

    WatchText text;
    text.SetDocument(&doc);
    text.OpenWindow();
    ASSERT_TRUE(text.GetWindow().GetWindow());
    text.GetWindow().GetWindow()->MoveWindow(30, 40, 250, 150);
    text.CloseWindow();
    EXPECT_EQ(application.GetProfileString("windows", "DWatchWindow_Text", ""), "30,40,280,190,0");
    EXPECT_EQ(application.GetProfileString("windows", "DWatchWindow_Point", ""), "100,60,400,260,0");

    Open({0.5}, {}).MoveWindow(5, 6, 200, 150);
    tracker.CloseDialog();
    EXPECT_EQ(application.GetProfileString("windows", "DWatchWindow", ""), "5,6,205,156,0");
}

} // namespace
