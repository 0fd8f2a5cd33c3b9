/*
 * The tests build a report list with two columns and four rows under a parent window and check its
 * texts, item data, check boxes, selection, sorting, deletion and label editing. Input is
 * simulated through the ByOperator methods. The list notifies its parent, whose handlers turn the
 * notifications into text lines or set a result that the list obeys. The fixture clears that log
 * after filling the list, so each test starts with an empty one.
 */
#include "platform/ui/CListCtrl.h"

#include "testsupport/platform/UiTestSupport.h"

#include <string>

namespace {

constexpr int IDC_LIST = 400;

class ListParent : public CWnd {
public:
    ListParent()
    {
        // A nonzero result refuses the change before it happens. The line is logged either way, so
        // a refused change shows up as "changing" with no "changed" after it.
        MapNotify(LVN_ITEMCHANGING, IDC_LIST, [this](NMHDR* header, LRESULT* result) {
            const auto* lv = reinterpret_cast<NMLISTVIEW*>(header);
            log.push_back("changing " + std::to_string(lv->iItem));
            *result = refuseChanges;
        });
        MapNotify(LVN_ITEMCHANGED, IDC_LIST, [this](NMHDR* header, LRESULT*) {
            const auto* lv = reinterpret_cast<NMLISTVIEW*>(header);
            // XOR leaves the bits that differ between the old and new state. The state image bits
            // hold the check box, so masking them tells a check apart from a selection.
            const bool checkChanged = (lv->uNewState ^ lv->uOldState) & LVIS_STATEIMAGEMASK;
            const bool selectionChanged = (lv->uNewState ^ lv->uOldState) & LVIS_SELECTED;
            log.push_back("changed " + std::to_string(lv->iItem) + (checkChanged ? " check" : "") +
                          (selectionChanged ? " selection" : "") + " data " + std::to_string(lv->lParam));
        });
        // The handler repeats the hit test with the point from the notification, so the log shows
        // whether the reported cell and the cell under that point agree. It needs the list
        // pointer, which SetUp fills in before any click.
        MapNotify(NM_CLICK, IDC_LIST, [this](NMHDR* header, LRESULT*) {
            const auto* click = reinterpret_cast<NMITEMACTIVATE*>(header);
            LVHITTESTINFO hit;
            hit.pt = click->ptAction;
            list->SubItemHitTest(&hit);
            log.push_back("click " + std::to_string(click->iItem) + "/" + std::to_string(click->iSubItem) + " hit " +
                          std::to_string(hit.iItem) + "/" + std::to_string(hit.iSubItem));
        });
        MapNotify(LVN_DELETEITEM, IDC_LIST, [this](NMHDR* header, LRESULT*) {
            log.push_back("deleted data " + std::to_string(reinterpret_cast<NMLISTVIEW*>(header)->lParam));
        });
        // TRUE accepts the new label; with FALSE the list would keep the old text.
        MapNotify(LVN_ENDLABELEDIT, IDC_LIST, [](NMHDR*, LRESULT* result) { *result = TRUE; });
    }
    CListCtrl* list = nullptr;
    std::vector<std::string> log;
    LRESULT refuseChanges = FALSE;
};

class UiList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        // The parent must already have a window, since the list is created as its child and sends
        // its notifications there.
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 400, 300), &parent, IDC_LIST));
        parent.list = &list;
        list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
        list.InsertColumn(0, "Point", LVCFMT_LEFT, 130);
        list.InsertColumn(1, "dX", LVCFMT_RIGHT, 60);
        for (int i = 0; i < 4; ++i) {
            const CString name = CString("P") + char('1' + i);
            list.InsertItem(i, name);
            list.SetItemText(i, 1, "0.0");
            // The data is the row number plus 10, so a mix-up of the two shows: row 3 carries 13.
            list.SetItemData(i, DWORD_PTR(10 + i));
        }
        parent.log.clear();
    }

    // Members are destroyed in reverse order: the list goes first, while its parent still exists,
    // and the scripted host goes last.
    platform::testing::ScriptedUi ui;
    ListParent parent;
    CListCtrl list;
};

TEST_F(UiList, RowsHoldTextsAndDataAndCheckBoxesStartUnchecked)
{
    EXPECT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetColumnCount(), 2);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(2, 0), "P3");
    EXPECT_EQ(list.GetItemText(2, 1), "0.0");
    EXPECT_EQ(list.GetItemData(3), 13u);
    EXPECT_FALSE(list.GetCheck(0));
    // A row outside the list is refused with FALSE and no row is added.
    EXPECT_FALSE(list.SetItemText(9, 0, "none"));

    LVFINDINFO find;
    // LVFI_PARAM searches by item data instead of text: 12 belongs to row 2.
    find.flags = LVFI_PARAM;
    find.lParam = 12;
    EXPECT_EQ(list.FindItem(&find), 2);
}

TEST_F(UiList, CheckingARowIsAnnouncedWithItsDataAndCanBeRefused)
{
    EXPECT_TRUE(list.SetCheck(1));
    EXPECT_TRUE(list.GetCheck(1));
    // Checking sends the pair of notifications and does not touch the selection, hence no
    // "selection" in the line. The data 11 is that of row 1.
    EXPECT_EQ(parent.log, (std::vector<std::string>{"changing 1", "changed 1 check data 11"}));

    parent.refuseChanges = TRUE;
    // The toggle would clear the check set above, but the parent now refuses, so it stays.
    list.ToggleCheckByOperator(1);
    EXPECT_TRUE(list.GetCheck(1));
}

TEST_F(UiList, ClicksSelectAsTheKeysSayAndReportTheCellUnderThem)
{
    list.ClickByOperator(1, 1);
    EXPECT_EQ(parent.log.back(), "click 1/1 hit 1/1");
    // With the control key the click adds row 3 to row 1 and also moves the mark from which a
    // later shift click extends.
    list.ClickByOperator(3, 0, MK_CONTROL);
    EXPECT_EQ(list.GetSelectedCount(), 2u);

    std::vector<int> selected;
    for (POSITION pos = list.GetFirstSelectedItemPosition(); pos;)
        selected.push_back(list.GetNextSelectedItem(pos));
    EXPECT_EQ(selected, (std::vector<int>{1, 3}));

    list.ClickByOperator(0, 0, MK_SHIFT);
    EXPECT_EQ(list.GetSelectedCount(), 4u); // from the mark (row 3) to row 0
    // A click without keys drops the other rows and moves both selection and focus to row 2.
    list.ClickByOperator(2);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 2);
}

TEST_F(UiList, ASingleSelectionListKeepsOneSelectedRow)
{
    // The style is added to an existing list, so it has to take effect on later state changes:
    // selecting row 2 then clears row 0.
    list.ModifyStyle(0, LVS_SINGLESEL);
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
}

TEST_F(UiList, SortingMovesRowsWithTheirDataTextsAndStates)
{
    list.SetCheck(0);
    // The comparison receives the item data of two rows, not their indexes. b - a sorts downwards
    // to 13, 12, 11, 10, so P1 with data 10 and its check mark moves from row 0 to row 3.
    list.SortItems([](LPARAM a, LPARAM b, LPARAM) { return int(b - a); }, 0);
    EXPECT_EQ(list.GetItemText(0, 0), "P4");
    EXPECT_EQ(list.GetItemData(3), 10u);
    EXPECT_TRUE(list.GetCheck(3));
    EXPECT_FALSE(list.GetCheck(0));
}

TEST_F(UiList, DeletingRowsTellsTheParentTheirData)
{
    EXPECT_TRUE(list.DeleteItem(1));
    EXPECT_EQ(parent.log, std::vector<std::string>{"deleted data 11"});
    // The rows below close up, so P3 moves from row 2 to row 1.
    EXPECT_EQ(list.GetItemText(1, 0), "P3");
    EXPECT_FALSE(list.DeleteItem(7));
}

TEST_F(UiList, AnEditedLabelIsKeptWhenTheParentAcceptsIt)
{
    list.EndLabelEditByOperator(0, "Renamed");
    EXPECT_EQ(list.GetItemText(0, 0), "Renamed");
    // A null text means the edit was cancelled; the label stays although the parent's handler
    // would accept a change.
    list.EndLabelEditByOperator(0, nullptr);
    EXPECT_EQ(list.GetItemText(0, 0), "Renamed");
}

} // namespace
