/*
 * Drives dialogs, controls, menus, colour scales and progress reporting the way an operator would,
 * without anyone at the screen. A ScriptedUi holds answers that must be queued before the call
 * that opens a modal box, since that call returns only after the box has closed; UserActions then
 * type and click inside the answer. List and colour tests start from fixtures that rebuild their
 * data for each test. StopNow, the loaded language and the installed progress sink are shared by
 * the program, so the tests that change them put them back.
 */
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/ColorOb.h"
#include "olmarek/ui/DColorization.h"
#include "olmarek/ui/DWarnOnce.h"
#include "olmarek/ui/FancyList.h"
#include "olmarek/ui/MultiLineEdit.h"
#include "olmarek/ui/OlmarekResources.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "olmarek/ui/SelectionTreeCtrl.h"
#include "olmarek/ui/UiProgressSink.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Arrays.h"
#include "platform/core/CMemFile.h"
#include "platform/loop/EventLoop.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/UserActions.h"

#include <cmath>
#include <vector>

using platform::UserActions;
using namespace olmarek;

namespace {

TEST(UiAskUser, TheOperatorsValueComesBackOnOkAndStaysOnCancel)
{
    platform::testing::ScriptedUi ui;
    // The answer runs inside AskUser below, while the box is open. It sees the old value offered
    // as the default.
    ui.AnswerModal<DAskUser>([](DAskUser& box) {
        CString prompt, value;
        box.GetDlgItemText(IDC_ASK_PROMPT, prompt);
        box.GetDlgItemText(IDC_ASK_VALUE, value);
        EXPECT_EQ(prompt, "Name for new group");
        EXPECT_EQ(value, "Group");
        UserActions::Type(box, IDC_ASK_VALUE, "Group2");
        UserActions::Click(box, IDOK);
    });
    CString name = "Group";
    EXPECT_TRUE(AskUser("Name for new group", name));
    EXPECT_EQ(name, "Group2");

    ui.AnswerModal<DAskUser>([](DAskUser& box) {
        UserActions::Type(box, IDC_ASK_VALUE, "12");
        UserActions::Click(box, IDCANCEL);
    });
    // An int variable selects the overload for whole numbers. Cancel must return FALSE and leave 5
    // there, although 12 was typed.
    int count = 5;
    EXPECT_FALSE(AskUser("Number of evenly spaced points?", count));
    EXPECT_EQ(count, 5);
}

// The first OK meets text that is no number, which brings up the message box queued below and
// leaves the dialog open. The second OK converts 0.5 and closes it.
TEST(UiAskUser, ANumberThatDoesNotConvertKeepsTheBoxOpen)
{
    platform::testing::ScriptedUi ui;
    ui.AnswerModal<DAskUser>([](DAskUser& box) {
        EXPECT_EQ(box.GetKind(), DAskUser::Kind::Real);
        UserActions::Type(box, IDC_ASK_VALUE, "one");
        UserActions::Click(box, IDOK);
        EXPECT_FALSE(box.HasEnded());
        UserActions::Type(box, IDC_ASK_VALUE, "0.5");
        UserActions::Click(box, IDOK);
    });
    ui.AnswerMessageBox(IDOK, "Please enter a number.");
    double distance = 1;
    EXPECT_TRUE(AskUser("Distance between points?", distance));
    EXPECT_DOUBLE_EQ(distance, 0.5);
}

TEST(UiWarnOnce, ANoticeTheOperatorDeclinedIsNotShownAgainInLaterRuns)
{
    // Declared first so that it outlives both application objects, whose settings the test stores
    // and reads again.
    ScratchFolder home(true);
    platform::testing::ScriptedUi ui;
    {
        // The block ends the first application before the next one starts, so the choice can only
        // be found again through stored settings, not through an object still in memory.
        CWinApp app("Veltrane");
        app.SetRegistryKey("Brackwater");
        DWarnOnce notice("CRIBSHEETLEARNING");
        EXPECT_FALSE(notice.IsWarnOnlyOnce());
        ui.AnswerModal<DWarnOnce>([](DWarnOnce& box) {
            CString text;
            box.GetDlgItemText(IDC_WARN_TEXT, text);
            EXPECT_EQ(text, "Learn mode will automatically take measurements.");
            UserActions::Click(box, IDOK);
        });
        notice.Warn("Learn mode will automatically take measurements.");
        ui.AnswerModal<DWarnOnce>([](DWarnOnce& box) {
            UserActions::Click(box, IDC_WARN_DONT_SHOW);
            UserActions::Click(box, IDOK);
        });
        // Called without a text this time. The answer ticks the box that stops further showings
        // before it presses OK.
        notice.Warn();
        EXPECT_TRUE(notice.IsWarnOnlyOnce());
        notice.Warn(); // shows nothing
    }
    CWinApp nextRun("Veltrane");
    nextRun.SetRegistryKey("Brackwater");
    EXPECT_TRUE(DWarnOnce("CRIBSHEETLEARNING").IsWarnOnlyOnce());
    // The choice is kept under each notice's own name, so another notice is still due.
    EXPECT_FALSE(DWarnOnce("FANCYREPORTGRIDEDIT").IsWarnOnlyOnce());
}

TEST(UiMultiLineEdit, LinesGoInAndComeBackOut)
{
    platform::testing::ScriptedUi ui;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, CRect(), nullptr, 0));
    MultiLineEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD, CRect(), &parent, 1));
    CStringArray lines;
    // The empty line in the middle must survive both ways and not be dropped or merged.
    lines.Add("one");
    lines.Add("");
    lines.Add("three");
    edit.SetTextAndStyles(lines);
    // Create was given only WS_CHILD, so the control adds this style itself; with it, Enter starts
    // a new line in the edit.
    EXPECT_TRUE(edit.GetStyle() & ES_WANTRETURN);
    CStringArray back;
    edit.GetText(back);
    ASSERT_EQ(back.GetSize(), 3);
    EXPECT_EQ(back[1], "");
    EXPECT_EQ(back[2], "three");
    // Empty text reads back as no lines, not as one empty line, and GetText clears the three lines
    // left in the array.
    edit.SetWindowText("");
    edit.GetText(back);
    EXPECT_EQ(back.GetSize(), 0);
}

// A list of the test's own whose rows stand for entries of a model list.
class PointList : public FancyList {
public:
    void OnCheckChange(int item, BOOL checked) override { checks.push_back({item, checked}); }
    void OnLabelEdited(int item, const CString& text) override
    {
        edits.push_back(item);
        // item is the row's data value, not its position, so it has to be turned into a row first.
        // The added mark shows that the text set here outlasts the operator's.
        SetItemText(GetItemFromRow(DWORD_PTR(item)), 0, text + "!");
    }
    void OnRClick(CPoint, int item, int column) override { rightClicks.push_back({item, column}); }
    // Only the dX cells have tips of their own, naming the row's data value.
    int GetToolTip(int item, int column, CString& tip) override
    {
        // Returning 0 leaves the tip to the list, which falls back to the cell's own text.
        if (column != 1)
            return 0;
        tip.Format("point %d", item);
        return 1;
    }
    // The recorded item numbers are data values such as 101, which tells them apart from row
    // positions 0 to 2.
    std::vector<std::pair<int, BOOL>> checks;
    std::vector<int> edits;
    std::vector<std::pair<int, int>> rightClicks;
};

// Sets up a visible three-row list with check boxes inside a parent window. Data values 100 to 102
// differ from the row positions, so a test notices when the two are mixed up.
class UiFancyList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 400, 300), &parent, 10));
        list.SetExtendedStyle(LVS_EX_CHECKBOXES);
        list.InsertColumn(0, "Point", LVCFMT_LEFT, 100);
        list.InsertColumn(1, "dX", LVCFMT_RIGHT, 60);
        // The cells are picked for the tests: 9.5 and 10 sort differently as text than as numbers,
        // and the comma in the last name needs quoting in the comma-separated format.
        const char* rows[][2] = {{"P1", "10"}, {"P2", "9.5"}, {"P, 3", "-2"}};
        for (int i = 0; i < 3; ++i) {
            list.InsertItem(i, rows[i][0]);
            list.SetItemText(i, 1, rows[i][1]);
            list.SetItemData(i, DWORD_PTR(100 + i)); // the index in the model list
        }
        // Connected after the rows are in, so the count covers only what a test does. 10 is the
        // list's control id.
        parent.MapNotify(LVN_ITEMCHANGED, 10, [this](NMHDR*, LRESULT*) { ++parentSawItemChanged; });
    }
    // Members are destroyed in reverse order, so the list goes before its parent and the scripted
    // UI goes last.
    platform::testing::ScriptedUi ui;
    CWnd parent;
    PointList list;
    int parentSawItemChanged = 0;
};

TEST_F(UiFancyList, HooksGetTheRowsDataValue)
{
    // Row 1 carries 101, and that is what the hook receives. The parent's count stays at 0 because
    // the notification ends at the list.
    list.ToggleCheckByOperator(1);
    EXPECT_EQ(list.checks, (std::vector<std::pair<int, BOOL>>{{101, TRUE}}));
    EXPECT_EQ(parentSawItemChanged, 0); // the list handles it

    list.EndLabelEditByOperator(2, "Q3");
    EXPECT_EQ(list.edits, std::vector<int>{102});
    EXPECT_EQ(list.GetItemText(2, 0), "Q3!");

    list.RightClickByOperator(0, 1);
    EXPECT_EQ(list.rightClicks, (std::vector<std::pair<int, int>>{{100, 1}}));
}

TEST_F(UiFancyList, TheHostShowsTheHooksTipsOrElseTheCellsText)
{
    EXPECT_EQ(list.GetToolTipText(0, 1), "") << "tool tips are off";
    list.EnableToolTips(TRUE);
    list.ColumnClickByOperator(1); // rows now in the order 102, 101, 100
    EXPECT_EQ(list.GetToolTipText(0, 1), "point 102");
    // The hook declines column 0, so the cell's text shows; after the sort, row 0 is the one that
    // began as the third.
    EXPECT_EQ(list.GetToolTipText(0, 0), "P, 3");
    EXPECT_EQ(list.GetToolTipText(3, 1), "") << "no such row";
}

TEST_F(UiFancyList, AColumnHeadingSortsByItsNumbersAndAgainTheOtherWay)
{
    list.ColumnClickByOperator(1);
    EXPECT_EQ(list.GetItemData(0), 102u); // -2, 9.5, 10 as numbers, not as texts
    EXPECT_EQ(list.GetItemData(2), 100u);
    // The lookup from data value to row follows the sort: 100, with the largest dX, now stands
    // last.
    EXPECT_EQ(list.GetItemFromRow(100), 2);
    list.ColumnClickByOperator(1);
    EXPECT_EQ(list.GetItemData(0), 100u);
}

TEST_F(UiFancyList, SelectionsAreReadAsDataValues)
{
    list.ClickByOperator(0);
    EXPECT_EQ(list.GetSingleSelection(), 100);
    list.ClickByOperator(2, 0, MK_CONTROL);
    // With two rows selected there is no single selection, and -1 says so.
    EXPECT_EQ(list.GetSingleSelection(), -1);
    CDWordArray selected;
    list.GetSelectedRows(selected);
    ASSERT_EQ(selected.GetSize(), 2);
    EXPECT_EQ(selected[1], 102u);

    int row = -1, column = -1;
    CRect cell;
    list.GetSubItemRect(2, 1, 0, cell);
    // Unlike the selection calls, this one answers with the row's position, 2, not its data value,
    // 102.
    EXPECT_TRUE(list.GetSelectedRowCol(cell.CenterPoint(), row, column));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 1);

    list.CopySelectionsToClipboard();
    // The heading comes first, then only the selected rows, split by tabs with CR LF endings. The
    // comma in the last name needs no quotes here.
    EXPECT_EQ(platform::UiHost::Get().GetClipboardText(), "Point\tdX\r\nP1\t10\r\nP, 3\t-2\r\n");
}

TEST_F(UiFancyList, RowsComeOutInTheListFormats)
{
    CStringArray lines;
    // Format 1 is comma-separated, 2 pads with spaces and 3 is HTML. Each call replaces the
    // array's contents, and the heading makes four lines out of three rows.
    list.GetAsStringArray(lines, 1);
    ASSERT_EQ(lines.GetSize(), 4);
    EXPECT_EQ(lines[0], "Point,dX");
    EXPECT_EQ(lines[3], "\"P, 3\",-2");
    list.GetAsStringArray(lines, 2);
    EXPECT_EQ(lines[0], "Point  dX");
    // The first column is as wide as its longest text, "Point", plus two spaces, so P2 is followed
    // by five.
    EXPECT_EQ(lines[2], "P2     9.5");
    list.GetAsStringArray(lines, 3);
    EXPECT_EQ(lines[0], "<tr><th>Point</th><th>dX</th></tr>");
}

TEST(UiSelectionTree, CheckingAnItemChecksEverythingBelowIt)
{
    platform::testing::ScriptedUi ui;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
    SelectionTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 300, 300), &parent, 1));
    const HTREEITEM group = tree.InsertItem("Group");
    const HTREEITEM point = tree.InsertItem("P1", group);
    const HTREEITEM deeper = tree.InsertItem("P1a", point);
    // Only the group is expanded. The deepest item sits under a closed one and must still be
    // checked along with it.
    tree.Expand(group, TVE_EXPAND);
    tree.ToggleCheckByOperator(group);
    EXPECT_TRUE(tree.GetCheck(group));
    EXPECT_TRUE(tree.GetCheck(point));
    EXPECT_TRUE(tree.GetCheck(deeper));
    // Clearing works downwards only, so the group above keeps its check.
    tree.SetTreeCheckBoxes(point, FALSE);
    EXPECT_TRUE(tree.GetCheck(group));
    EXPECT_FALSE(tree.GetCheck(deeper));
}

// Gives each test a scale with saturation limits at -1 and 1, tolerances at -0.1 and 0.1, and five
// values of which only -0.05 and 0.0 are in tolerance.
class UiColorOb : public ::testing::Test {
protected:
    UiColorOb()
    {
        ColorObOpt& o = scale.GetOptions();
        o.m_dHighSaturation = 1.0;
        o.m_dLowSaturation = -1.0;
        o.m_dHighTolerance = 0.1;
        o.m_dLowTolerance = -0.1;
        for (double v : {-2.0, -0.05, 0.0, 0.5, 1.0})
            scale.GetValues().Add(v);
    }
    ColorOb scale;
};

TEST_F(UiColorOb, ValuesMapToColoursByTheRangingMethod)
{
    BOOL out = FALSE;
    scale.GetOptions().m_nRangingMethod = ColorObOpt::toleranceGoNoGo;
    // Colours are red, green and blue parts: green within tolerance, red above it, blue below. The
    // out flag depends on the saturation limits, so 0.5 is red but not out, while -3 is both blue
    // and out.
    EXPECT_EQ(scale.GetColor(0.05, out), Vector(0, 1, 0));
    EXPECT_EQ(scale.GetColor(0.5, out), Vector(1, 0, 0));
    EXPECT_FALSE(out);
    EXPECT_EQ(scale.GetColor(-3, out), Vector(0, 0, 1));
    EXPECT_TRUE(out);

    scale.GetOptions().m_nRangingMethod = ColorObOpt::toleranceContinuous;
    // 0.55 is halfway from the tolerance 0.1 to the saturation 1.0, since 0.45 / 0.9 is 0.5, so
    // the colour is half green and half red. Values past saturation keep the end colour.
    const Vector half = scale.GetColor(0.55);
    EXPECT_NEAR(half.x, 0.5, 1e-12);
    EXPECT_NEAR(half.y, 0.5, 1e-12);
    EXPECT_EQ(scale.GetColor(5.0), Vector(1, 0, 0));

    scale.GetOptions().m_nRangingMethod = ColorObOpt::continuousOverRange;
    EXPECT_EQ(scale.GetColor(0.0), Vector(0, 1, 0));
    EXPECT_EQ(scale.GetColor(-1.0), Vector(0, 0, 1));
    // 0.0 is the middle of -1 to 1, which puts it at half of the 200 high scale.
    EXPECT_EQ(scale.GetScaleHeight(0.0, 200), 100);
}

TEST_F(UiColorOb, StatisticsRangesAndScalingFollowTheValues)
{
    int in = 0, outCount = 0;
    double inPercent = 0, outPercent = 0;
    ASSERT_TRUE(scale.GetToleranceCounts(in, outCount, inPercent, outPercent));
    EXPECT_EQ(in, 2);
    EXPECT_EQ(outCount, 3);
    // Two of five values are in tolerance, so 40 percent.
    EXPECT_DOUBLE_EQ(inPercent, 40.0);
    EXPECT_DOUBLE_EQ(scale.GetMaxofAbs(), 2.0);
    EXPECT_DOUBLE_EQ(scale.GetMinofAbs(), 0.0);

    // Takes the limits from the values themselves, smallest -2 and largest 1. AutoSetRanges then
    // sets them from its argument and leaves the tolerances alone.
    scale.ResetRanges();
    EXPECT_DOUBLE_EQ(scale.GetOptions().m_dLowSaturation, -2.0);
    EXPECT_DOUBLE_EQ(scale.GetOptions().m_dHighSaturation, 1.0);
    scale.AutoSetRanges(0.3);
    EXPECT_DOUBLE_EQ(scale.GetOptions().m_dLowSaturation, -0.3);

    // Scales values and options together: the largest value goes from 1 to 10 and the high
    // tolerance from 0.1 to 1.
    scale.Scale(10);
    EXPECT_DOUBLE_EQ(scale.GetMax(), 10.0);
    EXPECT_DOUBLE_EQ(scale.GetOptions().m_dHighTolerance, 1.0);

    ColorOb empty;
    EXPECT_FALSE(empty.GetToleranceCounts(in, outCount, inPercent, outPercent));
}

TEST_F(UiColorOb, ItsRecordReadsBackWhatItWrote)
{
    scale.GetOptions().m_nRangingMethod = ColorObOpt::continuousOverRange;
    CMemFile file;
    {
        // The archive buffers what it writes and flushes when it is destroyed, so the block has to
        // end before the file is rewound and read.
        CArchive out(&file, CArchive::store);
        scale.Serialize(out);
    }
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    ColorOb back;
    back.Serialize(in);
    EXPECT_EQ(back.GetValues().GetSize(), 5);
    EXPECT_DOUBLE_EQ(back.GetValues()[3], 0.5);
    EXPECT_EQ(back.GetOptions(), scale.GetOptions());
}

TEST_F(UiColorOb, ItsDialogEditsTheOptionsOnlyOnOk)
{
    platform::testing::ScriptedUi ui;
    ui.AnswerModal<DColorization>([](DColorization& dialog) {
        // Entry 3 of the method list stands for continuousOverRange, so reordering the list breaks
        // this mapping.
        UserActions::Select(dialog, IDC_COLOR_METHOD, 3);
        UserActions::Type(dialog, IDC_COLOR_HIGH_TOLERANCE, "0.25");
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(scale.PopDialog(), 1);
    EXPECT_EQ(scale.GetOptions().m_nRangingMethod, ColorObOpt::continuousOverRange);
    EXPECT_DOUBLE_EQ(scale.GetOptions().m_dHighTolerance, 0.25);

    ui.AnswerModal<DColorization>([](DColorization& dialog) {
        UserActions::Type(dialog, IDC_COLOR_HIGH_TOLERANCE, "9");
        UserActions::Click(dialog, IDCANCEL);
    });
    // The 9 typed before Cancel must not reach the options, which keep the 0.25 accepted earlier.
    EXPECT_EQ(scale.PopDialog(), 0);
    EXPECT_DOUBLE_EQ(scale.GetOptions().m_dHighTolerance, 0.25);
}

TEST(UiLanguage, DialogsAndMenusShowTheLanguagesTexts)
{
    ScratchFolder folder;
    const std::string file = folder / "german.txt";
    // Each line pairs a program text with its translation, split by a tab; the line starting with
    // @font names a font instead.
    ScratchFolder::Write(file, "@font\tArial\t9\nCircle\tKreis\nUpdate\tAktualisieren\nShow\tAnzeigen\n"
                               "Object Type\tObjekttyp\n");
    ASSERT_TRUE(BKWLang.LoadLanguage(file.c_str()));

    platform::testing::ScriptedUi ui;
    // Static, so the template is registered once per process even when the test is repeated.
    static const platform::DialogRegistration dialog([] {
        return platform::DialogTemplate(9301, "Circle").Static(11, "Radius:").Edit(12).DefButton(IDOK, "Update");
    });
    CDialog window;
    ASSERT_TRUE(window.Create(9301));
    // The edit holds a text that has a translation, so it would change if Translate did not skip
    // what the operator can type.
    window.SetDlgItemText(12, "Circle");
    BKWLang.Translate(&window);
    CString text;
    window.GetWindowText(text);
    EXPECT_EQ(text, "Kreis");
    window.GetDlgItemText(IDOK, text);
    EXPECT_EQ(text, "Aktualisieren");
    window.GetDlgItemText(12, text);
    EXPECT_EQ(text, "Circle"); // what the operator typed is no text of the program's

    static const platform::MenuRegistration menu(
        9302, {platform::MenuPopup("Frame", {platform::MenuItem(1, "Show", MF_CHECKED),
                                             platform::MenuPopup("Object Type", {platform::MenuItem(2, "Show")})})});
    CMenu loaded;
    ASSERT_TRUE(loaded.LoadMenu(9302));
    CMenu* popup = loaded.GetSubMenu(0);
    BKWLang.TranslateMenu(popup);
    popup->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Anzeigen");
    // Changing an item's text must not lose its check mark.
    EXPECT_TRUE(popup->GetMenuState(1, MF_BYCOMMAND) & MF_CHECKED);
    popup->GetMenuString(1, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Objekttyp");
    popup->GetSubMenu(1)->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Anzeigen");

    // A submenu of eight items: its state's item count sets the bit a separator has.
    std::vector<platform::MenuEntry> eight;
    for (UINT id = 20; id < 28; ++id)
        eight.push_back(platform::MenuItem(id, "Show"));
    static const platform::MenuRegistration bigger(9303, {platform::MenuPopup("Object Type", eight)});
    CMenu big;
    ASSERT_TRUE(big.LoadMenu(9303));
    // For a submenu the state carries the item count in its high byte: 8 there is 0x800, the value
    // of MF_SEPARATOR. Taking that bit at its word would leave this submenu untranslated.
    ASSERT_TRUE(big.GetMenuState(0, MF_BYPOSITION) & MF_SEPARATOR);
    BKWLang.TranslateMenu(&big);
    big.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Objekttyp");
    big.GetSubMenu(0)->GetMenuString(7, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Anzeigen");
    // The language is shared by the program, so later tests would otherwise see German texts.
    BKWLang.Unload();
}

TEST(UiProgress, TheHostsStopButtonStopsTheOperation)
{
    platform::testing::ScriptedUi ui;
    UiProgressSink sink;
    ProgressSink::Install(&sink);
    ui.StopProgressAfter(4);
    int done = 0;
    {
        // The progress object lives in its own block, so it is gone before the sink is removed.
        // Creating it is expected to leave StopNow at 0.
        BKWProgress progress("Copying Objects");
        EXPECT_EQ(StopNow, 0);
        for (; done < 100 && !StopNow; ++done)
            progress.Update(done, 100);
    }
    // The sink is a local object; removing it here keeps the program from holding a pointer to it
    // after the test ends.
    ProgressSink::Install(nullptr);
    EXPECT_NE(StopNow, 0);
    EXPECT_LT(done, 10);
    EXPECT_EQ(ui.Prompts().back().text, "Copying Objects");
    StopNow = 0;
}

TEST(UiWaiting, ALongOperationLetsWaitingMessagesRunAndADelayEndsOnStop)
{
    bool delivered = false;
    // Posting only queues the task. It runs when ProcessWaitingMessages works through the queue on
    // this same thread.
    platform::EventLoop::Get().PostTask([&] { delivered = true; });
    ProcessWaitingMessages();
    EXPECT_TRUE(delivered);

    const UINT_PTR timer = platform::EventLoop::Get().SetTimer(nullptr, 0, 1, [] { StopNow = 1; });
    // Delay has to keep the event loop running while it waits, or the timer could never fire and
    // raise StopNow.
    Delay(60000); // the stop ends it long before
    // Killed before StopNow is cleared, so that another firing cannot set it again.
    platform::EventLoop::Get().KillTimer(nullptr, timer);
    EXPECT_EQ(StopNow, 1);
    StopNow = 0;
}

} // namespace
