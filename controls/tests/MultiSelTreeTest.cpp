// The multiple-selection tree: clicks, Ctrl and Shift clicks, a press on a selection kept for a drag,
// the Shift arrow keys, collapsing, and what the parent hears.
#include "controls/CMultiSelTreeCtrl.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace multi_sel_tree
{
// A parent that reflects notifications to the tree first, as the framework's windows do, and writes
// down the ones the tree leaves to it.
class Parent : public CWnd
{
public:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        const auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (CWnd* control = FromHandle(header->hwndFrom))
            if (control != this && control->OnChildNotify(WM_NOTIFY, 0, lParam, result))
                return TRUE;
        codes.push_back(header->code);
        if (header->code == TVN_SELCHANGING && reinterpret_cast<const NMTREEVIEW*>(header)->action == TVC_BYMOUSE)
            ++toggles;
        if (header->code == TVN_KEYDOWN)
            keys.push_back(reinterpret_cast<const NMTVKEYDOWN*>(header)->wVKey);
        if (header->code == TVN_BEGINDRAG)
            dragged.push_back(reinterpret_cast<const NMTREEVIEW*>(header)->itemNew.hItem);
        *result = 0;
        return TRUE;
    }
    int Count(UINT code) const { return int(std::count(codes.begin(), codes.end(), code)); }
    std::vector<UINT> codes;
    std::vector<WORD> keys;
    std::vector<HTREEITEM> dragged;
    int toggles = 0;
};

class MultiSelTree : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Parent", WS_POPUP, CRect(0, 0, 300, 400), nullptr, 0));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 300, 400), &parent, 7));
        // A (a1, a2 (x)), B, C
        a = tree.InsertItem("A");
        a1 = tree.InsertItem("a1", a);
        a2 = tree.InsertItem("a2", a);
        x = tree.InsertItem("x", a2);
        b = tree.InsertItem("B");
        c = tree.InsertItem("C");
        tree.Expand(a, TVE_EXPAND);
        tree.Expand(a2, TVE_EXPAND);
        parent.codes.clear();
    }
    void TearDown() override { parent.DestroyWindow(); }

    CPoint At(HTREEITEM item) const
    {
        CRect label;
        tree.GetItemRect(item, &label, TRUE);
        return label.CenterPoint();
    }
    std::vector<HTREEITEM> Selected() const
    {
        std::vector<HTREEITEM> out;
        for (HTREEITEM item = tree.GetFirstSelectedItem(); item; item = tree.GetNextSelectedItem(item))
            out.push_back(item);
        return out;
    }
    void Key(UINT key, bool shift)
    {
        platform::HeldKeys held(shift ? MK_SHIFT : 0);
        tree.KeyDownByOperator(key);
    }

    Parent parent;
    CMultiSelTreeCtrl tree;
    HTREEITEM a = nullptr, a1 = nullptr, a2 = nullptr, x = nullptr, b = nullptr, c = nullptr;
};

TEST_F(MultiSelTree, ClicksSelectOneToggleOneOrARange)
{
    tree.ClickByOperator(a1);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{a1}));
    EXPECT_EQ(tree.GetSelectedItem(), a1);
    EXPECT_EQ(tree.GetAnchor(), a1);

    // Ctrl on an unselected node: selected and the caret; the others stay.
    tree.ClickByOperator(b, MK_CONTROL);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{a1, b}));
    EXPECT_EQ(tree.GetSelectedItem(), b);
    // Ctrl on a selected node: deselected, the caret stays.
    tree.ClickByOperator(a1, MK_CONTROL);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{b}));
    EXPECT_EQ(tree.GetSelectedItem(), b);
    EXPECT_EQ(parent.toggles, 2) << "each Ctrl click announces its change";

    // Shift from the anchor (the first click) to the node, in display order.
    tree.ClickByOperator(c, MK_SHIFT);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{a1, a2, x, b, c}));
    EXPECT_EQ(tree.GetSelectedItem(), c);
    EXPECT_EQ(tree.GetSelectedCount(), 5u);
    EXPECT_TRUE(tree.IsSelectionComplete());

    // A plain click takes the selection down to one node.
    tree.ClickByOperator(a);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{a}));
    // Ctrl held on the keyboard while the host clicks counts as a Ctrl click.
    {
        platform::HeldKeys held(MK_CONTROL);
        tree.ClickByOperator(c);
    }
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{a, c}));
}

TEST_F(MultiSelTree, ShiftClickWithoutAnchorStartsAtTheCaret)
{
    tree.SelectItem(a2);
    tree.ClickByOperator(c, MK_SHIFT);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{a2, x, b, c}));
    EXPECT_TRUE(tree.SelectItems(b, a));
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{a, a1, a2, x, b}));
    EXPECT_EQ(tree.GetSelectedItem(), a);
}

TEST_F(MultiSelTree, APressOnTheSelectionKeepsItForADrag)
{
    tree.ClickByOperator(a1);
    tree.ClickByOperator(b, MK_SHIFT);
    ASSERT_EQ(tree.GetSelectedCount(), 4u);
    const CPoint press = At(a2);
    tree.OnLButtonDown(0, press);
    EXPECT_EQ(tree.GetSelectedCount(), 4u) << "kept while the button is down";
    // Less than the drag distance: no drag.
    tree.OnMouseMove(MK_LBUTTON, press + CPoint(GetSystemMetrics(SM_CXDRAG), 0));
    EXPECT_TRUE(parent.dragged.empty());
    tree.OnLButtonUp(0, press);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{a2})) << "reduced at the release";

    tree.ClickByOperator(a1);
    tree.ClickByOperator(b, MK_SHIFT);
    tree.OnLButtonDown(0, press);
    tree.OnMouseMove(MK_LBUTTON, press + CPoint(0, GetSystemMetrics(SM_CYDRAG) + 1));
    EXPECT_EQ(parent.dragged, (std::vector<HTREEITEM>{a2}));
    tree.OnLButtonUp(0, press);
    EXPECT_EQ(tree.GetSelectedCount(), 4u) << "a drag leaves the selection";
}

TEST_F(MultiSelTree, ShiftArrowsExtendTheRangeAndAlwaysReportTheKey)
{
    tree.ClickByOperator(a2);
    Key(VK_DOWN, true);
    Key(VK_DOWN, true);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{a2, x, b}));
    EXPECT_EQ(tree.GetAnchor(), a2);
    Key(VK_UP, true);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{a2, x}));
    EXPECT_EQ(parent.keys, (std::vector<WORD>{WORD(VK_DOWN), WORD(VK_DOWN), WORD(VK_UP)}));

    // At the last visible node Shift+Down changes nothing but is still reported.
    tree.ClickByOperator(c);
    parent.keys.clear();
    Key(VK_DOWN, true);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{c}));
    EXPECT_EQ(parent.keys, (std::vector<WORD>{WORD(VK_DOWN)}));

    // Without Shift an arrow moves the caret, drops a multiple selection and sets the anchor.
    tree.ClickByOperator(a1);
    tree.ClickByOperator(x, MK_SHIFT);
    Key(VK_DOWN, false);
    EXPECT_EQ(tree.GetSelectedItem(), b);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{b}));
    EXPECT_EQ(tree.GetAnchor(), b);
}

TEST_F(MultiSelTree, PageKeysMoveTheCaretAndOnlyWithoutShiftReportTheKey)
{
    // The whole tree fits the window, so a page reaches the first or the last node.
    tree.ClickByOperator(a1);
    Key(VK_NEXT, true);
    EXPECT_EQ(tree.GetSelectedItem(), c);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{a1, a2, x, b, c}));
    EXPECT_EQ(tree.GetAnchor(), a1);
    Key(VK_PRIOR, true);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{a, a1}));
    EXPECT_TRUE(parent.keys.empty()) << "Shift+Page keys are not reported";

    Key(VK_NEXT, false);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{c}));
    EXPECT_EQ(tree.GetAnchor(), c);
    EXPECT_EQ(parent.keys, (std::vector<WORD>{WORD(VK_NEXT)}));
}

TEST_F(MultiSelTree, CollapsingDeselectsTheHiddenNodes)
{
    tree.ClickByOperator(a1);
    tree.ClickByOperator(b, MK_SHIFT);
    ASSERT_EQ(tree.GetSelectedCount(), 4u);
    tree.ExpandByOperator(a, false);
    EXPECT_EQ(Selected(), (std::vector<HTREEITEM>{b}));
    for (HTREEITEM hidden : {a1, a2, x})
        EXPECT_FALSE(tree.GetItemState(hidden, TVIS_SELECTED) & TVIS_SELECTED);
}

TEST_F(MultiSelTree, TheParentHearsOnlyTheCompletedSelection)
{
    tree.ClickByOperator(a1);
    parent.codes.clear();
    tree.ClickByOperator(c, MK_SHIFT);
    // The caret moves natively on the way; only the final change reaches the parent.
    EXPECT_EQ(parent.Count(TVN_SELCHANGED), 1);
}
} // namespace multi_sel_tree
