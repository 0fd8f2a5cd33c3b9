/*
 * Drives the common controls as a program and as an operator would, and checks their state and
 * what they tell their parent window. The parent turns commands, notifications and scroll messages
 * into lines of text in one log, so a test can compare both content and order. Its refuse member
 * is the answer it gives to notifications that ask for permission first. A test creates its
 * control as a child of the fixture's parent with an id that the parent's handlers cover, then
 * calls setters for the program's part and the ...ByOperator or TypeText methods for the
 * operator's.
 */
#include "platform/ui/CComboBox.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CTabCtrl.h"

#include "testsupport/platform/UiTestSupport.h"

#include <string>

namespace {

// A parent that records commands, notifications and scroll messages of its controls.
class Parent : public CWnd {
public:
    Parent()
    {
        // The handlers run long after the loop, so code and id are captured by value.
        // CBN_SELCHANGE and LBN_SELCHANGE are both 1, so that pair is mapped twice for an id, yet
        // a selection is expected in the log once.
        for (UINT code : {CBN_SELCHANGE, CBN_SELENDOK, CBN_EDITCHANGE, LBN_SELCHANGE, EN_CHANGE})
            for (UINT id = 1; id <= 9; ++id)
                MapControl(code, id, [this, code, id] { log.push_back("command " + std::to_string(id) + " " + std::to_string(code)); });
        MapNotify(UDN_DELTAPOS, 5, [this](NMHDR* header, LRESULT* result) {
            // The cast holds because NMUPDOWN begins with the NMHDR that the notification passes.
            const auto* spin = reinterpret_cast<NMUPDOWN*>(header);
            log.push_back("delta " + std::to_string(spin->iPos) + " " + std::to_string(spin->iDelta));
            *result = refuse;
        });
        MapNotify(TCN_SELCHANGING, 7, [this](NMHDR*, LRESULT* result) {
            log.push_back("tab changing");
            *result = refuse;
        });
        MapNotify(TCN_SELCHANGE, 7, [this](NMHDR*, LRESULT*) { log.push_back("tab changed"); });
    }
    void OnHScroll(UINT code, UINT pos, CWnd* bar) override { Scroll("h", code, pos, bar); }
    void OnVScroll(UINT code, UINT pos, CWnd* bar) override { Scroll("v", code, pos, bar); }
    void Scroll(const char* kind, UINT code, UINT pos, CWnd* bar)
    {
        // The position is logged as a signed number, and a scroll message without a control is
        // logged as coming from 0.
        log.push_back(std::string(kind) + "scroll " + std::to_string(code) + " " + std::to_string(int(pos)) + " from " +
                      std::to_string(bar ? bar->GetDlgCtrlID() : 0));
    }
    std::vector<std::string> log;
    LRESULT refuse = FALSE;
};

class UiControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    }
    // Declared before the parent, so it is constructed first and destroyed after the parent window
    // is gone.
    platform::testing::ScriptedUi ui;
    Parent parent;
};

TEST_F(UiControls, AComboBoxTellsOnlyTheOperatorsChoicesAndShowsTheSelectedText)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, CRect(), &parent, 1));
    combo.AddString("Green");
    combo.AddString("blue");
    // Sorting ignores case, giving blue, Green, Red, and AddString returns the place in that
    // order: 2 for Red.
    const int red = combo.AddString("Red");
    combo.SetItemData(red, 0xFF);
    EXPECT_EQ(red, 2);
    CString text;
    combo.GetLBText(0, text);
    EXPECT_EQ(text, "blue");

    // A selection made by the program sends no notification, which the empty log below confirms.
    EXPECT_EQ(combo.SetCurSel(1), 1);
    combo.GetWindowText(text);
    EXPECT_EQ(text, "Green");
    EXPECT_TRUE(parent.log.empty());

    combo.SelectByOperator(2);
    // 1 is CBN_SELCHANGE and 9 is CBN_SELENDOK, in that order.
    EXPECT_EQ(parent.log, (std::vector<std::string>{"command 1 1", "command 1 9"}));
    EXPECT_EQ(combo.GetItemData(combo.GetCurSel()), 0xFFu);
    // SelectString takes a prefix in either case, so GR finds Green, while FindStringExact needs
    // the whole text and refuses gree.
    EXPECT_EQ(combo.SelectString(-1, "GR"), 1);
    EXPECT_EQ(combo.FindStringExact(-1, "gree"), CB_ERR);
    // An index past the end fails and also clears the selection, so the text becomes empty.
    EXPECT_EQ(combo.SetCurSel(9), CB_ERR);
    combo.GetWindowText(text);
    EXPECT_EQ(text, "");
    combo.TypeText("typed"); // a drop-down list has no edit field
    EXPECT_EQ(parent.log.size(), 2u);
}

TEST_F(UiControls, ADropDownComboTakesTypedText)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(), &parent, 2));
    combo.AddString("one");
    combo.SetCurSel(0);
    combo.TypeText("other");
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, "other");
    // Typed text that is no item's leaves the combo without a selection; 5 in the log is
    // CBN_EDITCHANGE.
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(parent.log, std::vector<std::string>{"command 2 5"});
}

TEST_F(UiControls, AListBoxOfSeveralSelectionsKeepsEachRowsState)
{
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_EXTENDEDSEL, CRect(), &parent, 3));
    for (const char* text : {"a", "b", "c"})
        list.AddString(text);
    list.SelectByOperator(0);
    // With true the row is added to the selection, giving rows 0 and 2; the later call without it
    // drops both and leaves row 1 alone.
    list.SelectByOperator(2, true);
    int selected[3] = {};
    EXPECT_EQ(list.GetSelCount(), 2);
    EXPECT_EQ(list.GetSelItems(3, selected), 2);
    EXPECT_EQ(selected[1], 2);
    list.SelectByOperator(1);
    EXPECT_EQ(list.GetSelCount(), 1);
    EXPECT_EQ(parent.log.size(), 3u);
    EXPECT_EQ(list.SetCurSel(0), LB_ERR); // not for lists of several selections
}

TEST_F(UiControls, AMultiLineEditGivesItsLines)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(), &parent, 4));
    edit.SetWindowText("first\r\nsecond\r\n\r\nlast");
    EXPECT_EQ(edit.GetLineCount(), 4);
    EXPECT_EQ(edit.GetLineText(1), "second");
    EXPECT_EQ(edit.GetLineText(2), "");
    EXPECT_EQ(edit.LineIndex(3), 17);
    EXPECT_EQ(edit.LineFromChar(9), 1);
    // An empty selection at 5, just before the first line break, makes ReplaceSel insert without
    // removing text.
    edit.SetSel(5, 5);
    edit.ReplaceSel("!");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "first!\r\nsecond\r\n\r\nlast");
    EXPECT_EQ(parent.log.size(), 2u); // EN_CHANGE for each change of the text
}

TEST_F(UiControls, ASpinStepIsAskedForFirstThenMovesItsBuddyAndScrollsTheParent)
{
    CEdit buddy;
    ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE, CRect(), &parent, 4));
    CSpinButtonCtrl spin;
    // UDS_AUTOBUDDY takes the control before this one in the window order, so the edit has to be
    // created first.
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT, CRect(), &parent, 5));
    EXPECT_EQ(spin.GetBuddy(), &buddy);
    spin.SetRange32(0, 10);
    spin.SetPos(9);
    CString text;
    buddy.GetWindowText(text);
    EXPECT_EQ(text, "9");
    // Emptied so that the indexes below count from the first step.
    parent.log.clear();

    spin.SpinByOperator(1);
    spin.SpinByOperator(1); // at the end of the range
    EXPECT_EQ(spin.GetPos(), 10);
    // The log holds the position before the step and the change asked for. Then come the buddy's
    // new text, a scroll with code 4 (SB_THUMBPOSITION) and one with code 8 (SB_ENDSCROLL).
    EXPECT_EQ(parent.log[0], "delta 9 1");
    EXPECT_EQ(parent.log[1], "command 4 768"); // the buddy's EN_CHANGE
    EXPECT_EQ(parent.log[2], "vscroll 4 10 from 5");
    EXPECT_EQ(parent.log[3], "vscroll 8 10 from 5");

    parent.refuse = TRUE;
    spin.SpinByOperator(-1);
    EXPECT_EQ(spin.GetPos(), 10);

    // The operator's text in the buddy is the position the next step starts from.
    parent.refuse = FALSE;
    buddy.TypeText("3");
    spin.SpinByOperator(-1);
    EXPECT_EQ(spin.GetPos(), 2);
}

TEST_F(UiControls, ASliderReportsTheOperatorsDragWithinItsRange)
{
    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE, CRect(), &parent, 6));
    slider.SetRange(0, 50);
    slider.MoveByOperator(80);
    EXPECT_EQ(slider.GetPos(), 50);
    // 80 is cut to 50. The codes are 5 for tracking, 4 for the final position and 8 for the end of
    // the drag, which carries position 0.
    EXPECT_EQ(parent.log, (std::vector<std::string>{"hscroll 5 50 from 6", "hscroll 4 50 from 6", "hscroll 8 0 from 6"}));
}

TEST_F(UiControls, ATabChangeByTheOperatorCanBeRefused)
{
    CTabCtrl tab;
    ASSERT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE, CRect(), &parent, 7));
    tab.InsertItem(0, "General");
    tab.InsertItem(1, "Display");
    // The first tab inserted becomes the current one without a call to SetCurSel.
    EXPECT_EQ(tab.GetCurSel(), 0);
    parent.refuse = TRUE;
    tab.SelectByOperator(1);
    EXPECT_EQ(tab.GetCurSel(), 0);
    parent.refuse = FALSE;
    tab.SelectByOperator(1);
    EXPECT_EQ(tab.GetCurSel(), 1);
    // The refused attempt leaves one entry, the accepted one two.
    EXPECT_EQ(parent.log, (std::vector<std::string>{"tab changing", "tab changing", "tab changed"}));
    EXPECT_EQ(tab.GetItemText(1), "Display");
}

TEST_F(UiControls, AProgressBarStaysInItsRange)
{
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(), &parent, 8));
    progress.SetRange32(0, 20);
    progress.SetStep(15);
    progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 15);
    progress.StepIt();
    // 15 + 15 passes 20, so the step goes back to the lower limit, whereas SetPos stops at the
    // upper one.
    EXPECT_EQ(progress.GetPos(), 0);
    progress.SetPos(99);
    EXPECT_EQ(progress.GetPos(), 20);
}

} // namespace
