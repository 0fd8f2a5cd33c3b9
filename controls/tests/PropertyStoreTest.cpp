/*
 * These tests drive a property store, a tree of categories and values whose rows are bound by
 * pointer to plain members of an owner object. Data moves from member to cell with UpdateFromData
 * or UpdateValues, and back from cell to member with Apply, which also rewrites the cell from what
 * was stored. The later tests put such a store into a grid window and act as the operator. There
 * the member is written during the edit, while the notice to the parent is posted and arrives once
 * the event loop is pumped.
 */
#include "controls/properties/BKWPropertyGridCtrl.h"
#include "controls/properties/CBKWPropertyStore.h"
#include "controls/properties/CBKWPropertyValue.h"
#include "controls/properties/CExtGridCellStringCustomPrompt.h"
#include "document/settings/Tolerance.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Msg.h"
#include "platform/ui/propertygrid/ExtGridCells.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <memory>
#include <string>

namespace
{

// The ids lie in the WM_APP range, so they cannot collide with system messages. The grid learns
// them through its constructor.
constexpr UINT kInputComplete = WM_APP + 1;
constexpr UINT kFocusChanged = WM_APP + 2;

// The dialog that owns a grid: counts the messages the grid posts.
class GridParent : public CWnd
{
public:
    // The handlers are mapped before any window exists, so no posted notice can arrive unmapped.
    GridParent()
    {
        MapMessage(kInputComplete, &GridParent::OnInputComplete);
        MapMessage(kFocusChanged, &GridParent::OnFocusChanged);
    }
    BOOL CreateTop() { return CreateEx(0, nullptr, "Check", WS_POPUP, CRect(0, 0, 300, 400), nullptr, 0); }
    LRESULT OnInputComplete(WPARAM, LPARAM) { return ++inputs, 0; }
    LRESULT OnFocusChanged(WPARAM, LPARAM) { return ++focusChanges, 0; }
    int inputs = 0;
    int focusChanges = 0;
};

// An owner object with one member of each bound kind.
struct Owner {
    // The start values are chosen to tell: 1.23456 needs rounding at three decimals, and the flag
    // is 2 to show that a nonzero value other than 1 also counts as ticked.
    CString name = "Plate";
    int count = 3;
    double height = 1.23456;
    int flag = 2;
    int kind = 3;
    CString faces = "12,14";
};

// The store an owner builds: "(Identifier)" with name and kind, "Misc" with the numbers, the
// flag under "Tolerance" / "Thickness".
void Fill(CBKWPropertyStore& store, Owner& owner, CBKWPropertyValueStringCustomPromptCB* picker = nullptr)
{
    // Set by hand here, since a newly made store reports itself as not filled.
    store.m_filled = TRUE;
    // The number after the value says how many of the names behind it form the path. The row keeps
    // a pointer to the member, so the owner has to outlive any use of the store; on success the
    // store takes over the value.
    CBKWPropertyStore::AddValue(store, new CBKWPropertyValueString("Name", "The name", &owner.name), 1, "(Identifier)");
    auto* kind = new CBKWPropertyValueEnumeration("Type", "The check type", &owner.kind);
    kind->AddOption("Hole", 1);
    kind->AddOption("Points to Objects", 2);
    kind->AddOption("Thickness", 3);
    CBKWPropertyStore::AddValue(store, kind, 1, "(Identifier)");
    CBKWPropertyStore::AddValue(store, new CBKWPropertyValueInteger("Count", "", &owner.count), 1, "Misc");
    CBKWPropertyStore::AddValue(store, new CBKWPropertyValueDouble("Height", "", &owner.height), 1, "Misc");
    // Two names are used, so the flag ends up one level deeper than the other rows and ValueAt
    // cannot reach it.
    CBKWPropertyStore::AddValue(store, new CBKWPropertyValueBoolean("Flag", "", &owner.flag), 2, "Tolerance", "Thickness");
    CBKWPropertyStore::AddValue(
        store, new CBKWPropertyValueStringCustomPrompt("CAD Faces", "", &owner.faces, 1, 0, picker), 1, "Features");
}

// Both indexes count from zero and must exist, as the category is dereferenced unchecked. The
// result is null when the item found is itself a category.
CBKWPropertyValue* ValueAt(CExtPropertyItem& parent, int category, int value)
{
    return dynamic_cast<CBKWPropertyValue*>(parent.ItemGetAt(category)->ItemGetAt(value));
}

// Names of the tree, categories in brackets, depth-first.
std::string Outline(const CExtPropertyItem& item)
{
    // A space follows each name and each closing bracket, so an expected text reads like "[Misc
    // Count Height ] " with the blank before the bracket.
    std::string text;
    for (int i = 0; i < item.ItemGetCount(); ++i) {
        const CExtPropertyItem* child = item.ItemGetAt(i);
        const bool category = !child->IsKindOf(RUNTIME_CLASS(CExtPropertyValue));
        // Values are told from categories by their runtime class, not by having children, so an
        // empty category would still get brackets.
        text += category ? "[" + std::string(child->NameGet().GetString()) + " " + Outline(*child) + "] "
                         : std::string(child->NameGet().GetString()) + " ";
    }
    return text;
}

TEST(PropertyStore, PathsReuseCategoriesButNotValuesOfTheSameName)
{
    Owner owner;
    CBKWPropertyStore store;
    Fill(store, owner);
    CString misc = "Misc";
    // A value named like a category does not count as one: a category of that name is made.
    CBKWPropertyStore::AddValue(store, new CBKWPropertyValueString("Misc", "", &misc), 0);
    CBKWPropertyStore::AddValue(store, new CBKWPropertyValueString("Note", "", &misc), 1, "Misc");
    // The path starts at the item passed in, not at the root: item 2 is "Tolerance", so
    // "Thickness" is looked up inside it and the existing category is reused.
    CBKWPropertyStore::AddValue(*store.ItemGetAt(2), new CBKWPropertyValueString("Deep", "", &misc), 1, "Thickness");
    EXPECT_EQ(Outline(store), "[(Identifier) Name Type ] [Misc Count Height Note ] "
                              "[Tolerance [Thickness Flag Deep ] ] [Features CAD Faces ] Misc ");
    // A count above the names given takes nothing.
    std::unique_ptr<CBKWPropertyValueString> lost(new CBKWPropertyValueString("Lost", "", &misc));
    // Two names are announced and one is given. The call fails and leaves the value with its
    // caller, which is why a unique_ptr holds it.
    EXPECT_FALSE(CBKWPropertyStore::AddValue(store, lost.get(), 2, "Misc"));
    // The outline is the same as before, so the failed call left no half-built path behind either.
    EXPECT_EQ(Outline(store), "[(Identifier) Name Type ] [Misc Count Height Note ] "
                              "[Tolerance [Thickness Flag Deep ] ] [Features CAD Faces ] Misc ");
}

TEST(PropertyStore, ValuesShowTheirVariablesAndEditsWriteThrough)
{
    Owner owner;
    CBKWPropertyStore store;
    Fill(store, owner);
    store.UpdateValues();
    // Reads the cell afresh on each call, so it shows what Apply or UpdateValues left there rather
    // than what was typed.
    auto text = [&](int c, int v) { return CString(ValueAt(store, c, v)->ValueActiveGet()->TextGet()); };
    EXPECT_EQ(text(0, 0), "Plate");
    EXPECT_EQ(text(0, 1), "Thickness");
    EXPECT_EQ(text(1, 0), "3");
    EXPECT_EQ(text(1, 1), "1.235");
    // The flag sits at Tolerance, Thickness, Flag, hence the three steps down instead of ValueAt.
    auto* flag = static_cast<CExtGridCellCheckBox*>(
        dynamic_cast<CBKWPropertyValue*>(store.ItemGetAt(2)->ItemGetAt(0)->ItemGetAt(0))->ValueActiveGet());
    EXPECT_EQ(flag->GetCheck(), 1); // 2 shows ticked

    // Each edit is stored in the variable and shown again as stored.
    struct Case {
        int category, value;
        const char* typed;
        const char* shown;
    };
    // Parsing takes the leading number and drops the rest: "12abc" gives 12, "2.5" gives 2 for an
    // integer, and "1,5" stops at the comma and gives 1.000. The long 1e60 text is the exact
    // decimal value of the nearest double.
    const Case cases[] = {
        {1, 0, "12abc", "12"}, {1, 0, "  -7", "-7"}, {1, 0, "2.5", "2"},
        // Beyond the range: the nearest end of it.
        {1, 0, "99999999999999999999", "2147483647"}, {1, 0, "-99999999999999999999", "-2147483648"},
        {1, 0, "x", "0"},
        {1, 1, "1,5", "1.000"}, {1, 1, " +2.25e1mm", "22.500"}, {1, 1, "none", "0.000"},
        // Not a finite number: 0.
        {1, 1, "inf", "0.000"}, {1, 1, "-nan", "0.000"}, {1, 1, "1e999", "0.000"},
        {1, 1, "1e60", "999999999999999949387135297074018866963645011013410073083904.000"},
        {0, 0, "Wall 2", "Wall 2"},
    };
    // The cases run in order on the same variables, so the checks after the loop see the last case
    // for each one: "x" for the count, 1e60 for the height.
    for (const Case& c : cases) {
        CBKWPropertyValue* value = ValueAt(store, c.category, c.value);
        value->ValueActiveGet()->TextSet(c.typed);
        // With null, Apply takes its input from the row's active cell, the one just given the
        // typed text.
        value->Apply(nullptr);
        EXPECT_EQ(text(c.category, c.value), c.shown) << c.typed;
    }
    EXPECT_EQ(owner.count, 0);
    EXPECT_EQ(owner.height, 1e60);
    EXPECT_EQ(owner.name, "Wall 2");
    // The largest magnitude shows all its 309 digits.
    owner.height = -1.7976931348623157e308;
    // The variable was changed behind the row's back, and the cell follows only after this call.
    store.UpdateValues();
    // One minus sign, 309 digits, the point and three decimals make 314 characters.
    EXPECT_EQ(text(1, 1).GetLength(), 314);
    EXPECT_EQ(std::string(text(1, 1).GetString()).substr(0, 6), "-17976");

    // Applying the ticked cell turns the stored 2 into 1: the cell knows just ticked and unticked,
    // so the former number is lost.
    dynamic_cast<CBKWPropertyValue*>(store.ItemGetAt(2)->ItemGetAt(0)->ItemGetAt(0))->Apply(flag);
    EXPECT_EQ(owner.flag, 1);
    flag->SetCheck(0);
    dynamic_cast<CBKWPropertyValue*>(store.ItemGetAt(2)->ItemGetAt(0)->ItemGetAt(0))->Apply(flag);
    EXPECT_EQ(owner.flag, 0);
}

// A limit typed as no finite number: read as wcstod reads "nan", the limit would let a deviation of
// any size pass; it is stored as 0, which flags it.
TEST(PropertyStore, ALimitTypedAsNoFiniteNumberLetsNoDeviationPass)
{
    Tolerance limit;
    limit.Set(-0.1, 0.1);
    Tolerance asWcstodReadsIt = limit;
    // Comparisons with a NaN are false, so a test for "greater than the limit" cannot succeed,
    // whatever the deviation.
    asWcstodReadsIt.m_dHigh = std::nan("");
    EXPECT_FALSE(asWcstodReadsIt.IsOutside(5.0)) << "5 passes a limit that is not a number";

    CBKWPropertyStore store;
    // The row is bound straight to the limit's upper bound, so Apply changes what IsOutside
    // compares with.
    CBKWPropertyStore::AddValue(store, new CBKWPropertyValueDouble("High", "", &limit.m_dHigh), 1, "Tolerance");
    CBKWPropertyValue* high = ValueAt(store, 0, 0);
    high->ValueActiveGet()->TextSet("nan");
    high->Apply(nullptr);
    EXPECT_EQ(limit.m_dHigh, 0.0);
    EXPECT_TRUE(limit.IsOutside(5.0));
}

TEST(PropertyStore, NumbersIgnoreTheProcessLocale)
{
    // Passing null asks for the current locale without changing it. The answer is copied because a
    // later setlocale call may overwrite the returned buffer.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no decimal-comma locale installed";
    double value = 0.5;
    CBKWPropertyValueDouble row("Height", "", &value);
    row.UpdateFromData();
    EXPECT_EQ(row.ValueActiveGet()->TextGet(), "0.500");
    row.ValueActiveGet()->TextSet("1,5");
    row.Apply();
    // The locale belongs to the whole process, so it is put back before the test ends. The checks
    // above are EXPECTs, which do not return, so a failure there still reaches this line.
    std::setlocale(LC_NUMERIC, saved.c_str());
    // Under the German locale the C library would read "1,5" as 1.5. Getting 1.0 shows that the
    // comma ended the number.
    EXPECT_EQ(value, 1.0);
}

TEST(PropertyStore, EnumerationsSelectTheFirstMatchingOption)
{
    int kind = 2;
    CBKWPropertyValueEnumeration row("Type", "", &kind);
    row.AddOption("A", 1);
    row.AddOption("B", 2);
    row.AddOption("B again", 2);
    row.UpdateFromData();
    auto* combo = static_cast<CExtGridCellComboBox*>(row.ValueActiveGet());
    // Options 1 and 2 both carry the value 2, and the search stops at the first.
    EXPECT_EQ(combo->GetCurSel(), 1);

    kind = 9; // no option: nothing selected, the variable kept until a choice is made
    row.UpdateFromData();
    EXPECT_EQ(combo->GetCurSel(), -1);
    row.Apply();
    EXPECT_EQ(kind, 9);
    combo->SetCurSel(0);
    row.Apply();
    EXPECT_EQ(kind, 1);
}

// Read-only restrains the operator, not the code: TextSet still changes the cell. Clone copies the
// text the cell holds now, not the one passed to the constructor, and the caller owns the copy.
TEST(PropertyStore, ConstantRowsKeepTheirTextAndCloneWhatTheyShow)
{
    CBKWPropertyValueStringConstant row("Type", "The check type", "Thickness");
    EXPECT_TRUE(row.ValueActiveGet()->IsReadOnly());
    row.ValueActiveGet()->TextSet("Edited");
    std::unique_ptr<CBKWPropertyValue> copy(row.Clone());
    EXPECT_EQ(copy->ValueActiveGet()->TextGet(), "Edited");
    EXPECT_TRUE(copy->ValueActiveGet()->IsReadOnly());
    EXPECT_EQ(copy->DescriptionGet(), "The check type");
}

TEST(PropertyStore, CopiesKeepNestingOrderAndBindings)
{
    Owner owner;
    CBKWPropertyStore first;
    Fill(first, owner);
    CBKWPropertyStore second;
    // The result counts the top-level items copied, here four categories, not the six values below
    // them.
    EXPECT_EQ(CBKWPropertyStore::AppendCopies(first, second), 4);
    EXPECT_EQ(CBKWPropertyStore::AppendCopies(first, second), 4);
    const std::string once = Outline(first);
    EXPECT_EQ(Outline(second), once + once); // categories are never merged

    // A copy edits the same member, and an enumeration copy has the same options.
    second.UpdateValues();
    // The second round of copies starts at index 4, so 4 is its "(Identifier)" and 5 its "Misc".
    CBKWPropertyValue* kind = ValueAt(second, 4, 1);
    auto* combo = static_cast<CExtGridCellComboBox*>(kind->ValueActiveGet());
    ASSERT_EQ(combo->GetCount(), 3);
    combo->SetCurSel(0);
    kind->Apply();
    EXPECT_EQ(owner.kind, 1);
    CBKWPropertyValue* count = ValueAt(second, 5, 0);
    count->ValueActiveGet()->TextSet("42");
    count->Apply();
    EXPECT_EQ(owner.count, 42);
}

TEST(PropertyStore, HolderOwnsOneStoreAtATime)
{
    CBKWPropertyStoreHolder holder;
    EXPECT_EQ(holder.Get(), nullptr);
    CBKWPropertyStore& first = holder.Recreate();
    EXPECT_FALSE(first.m_filled);
    // The holder replaces its store here, so the reference from the first call must not be used
    // any more.
    CBKWPropertyStore& second = holder.Recreate();
    EXPECT_EQ(holder.Get(), &second);
    holder.Delete();
    EXPECT_EQ(holder.Get(), nullptr);
}

// A picker that answers at once with the faces it was given.
class FacePicker : public CBKWPropertyValueStringCustomPromptCB
{
public:
    // Only remembers the cell and returns. The answer comes later, when a test calls
    // SetPromptResult on the pending cell, which allows cancelling, answering twice or answering
    // after the grid has gone.
    void OnCustomPrompt(CExtGridCellStringCustomPrompt& cell) override
    {
        ++prompts;
        pending = &cell;
    }
    int prompts = 0;
    CExtGridCellStringCustomPrompt* pending = nullptr;
};

// Members are destroyed in reverse order, so the store goes before the owner its rows point into.
// A grid local to a test goes earlier still.
class PropertyGrid : public ::testing::Test
{
protected:
    // An ASSERT in here leaves this helper but not the calling test, which then runs on with a
    // grid that is not set up.
    void Attach(BKWPropertyGridCtrl& grid)
    {
        // As a dialog's template places it: a custom control the grid object takes over.
        ASSERT_TRUE(parent.CreateTop());
        ASSERT_TRUE(placeholder.Create("ProfUIS-PropertyGridCtrl", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 90),
                                       &parent, 1000));
        ASSERT_TRUE(grid.SubclassDlgItem(1000, &parent));
        Fill(store, owner, &picker);
        // The cells are filled from the members before the grid gets the store, so its first rows
        // already show current values.
        store.UpdateValues();
        store.SetValueOwner(&grid);
        ASSERT_TRUE(grid.PropertyStoreSet(&store));
    }
    // Notices are posted, not sent, so the parent's counters are up to date only after this call.
    void Pump() { platform::EventLoop::Get().PumpWaiting(); }

    GridParent parent;
    CWnd placeholder;
    Owner owner;
    CBKWPropertyStore store;
    FacePicker picker;
};

TEST_F(PropertyGrid, CompletedInputsWriteTheMemberAndNotifyTheDialog)
{
    // The arguments come in pairs, a switch and the message it controls: first for completed
    // inputs, then for focus changes.
    BKWPropertyGridCtrl grid(TRUE, kInputComplete, FALSE, 0);
    Attach(grid);
    CExtPropertyGridWnd* rows = grid.GetActiveGrid();
    ASSERT_NE(rows, nullptr);
    // Rows: (Identifier), Name, Type, Misc, Count, Height, Tolerance, Thickness, Flag, Features, CAD Faces.
    ASSERT_EQ(rows->RowCountGet(), 11);
    EXPECT_TRUE(rows->EditRowByOperator(4, "17"));
    EXPECT_TRUE(rows->EditRowByOperator(2, "Hole"));
    EXPECT_FALSE(rows->EditRowByOperator(0, "x")); // a category
    // The members are already written before the pump; just the notice waits in the queue.
    EXPECT_EQ(owner.count, 17);
    EXPECT_EQ(owner.kind, 1);
    Pump();
    // The two accepted edits are reported, the refused one on the category row is not.
    EXPECT_EQ(parent.inputs, 2);

    // The picker's answer is stored and reported like a typed input; null changes nothing.
    EXPECT_TRUE(rows->PressButtonByOperator(10));
    ASSERT_EQ(picker.prompts, 1);
    picker.pending->SetPromptResult(nullptr);
    Pump();
    EXPECT_EQ(owner.faces, "12,14");
    EXPECT_EQ(parent.inputs, 2);
    const CString picked = "7,8,9";
    picker.pending->SetPromptResult(&picked);
    Pump();
    EXPECT_EQ(owner.faces, "7,8,9");
    EXPECT_EQ(parent.inputs, 3);
}

TEST_F(PropertyGrid, APickerAnsweringAfterTheGridIsGoneStillStoresItsAnswer)
{
    // Held by pointer so that the test can destroy the grid while the prompt is still open.
    auto grid = std::make_unique<BKWPropertyGridCtrl>(TRUE, kInputComplete, FALSE, 0);
    Attach(*grid);
    ASSERT_TRUE(grid->GetActiveGrid()->PressButtonByOperator(10));
    ASSERT_EQ(picker.prompts, 1);
    // The grid lets go of the store first. The store and its cells belong to the fixture, so the
    // pending cell stays valid after the grid is deleted.
    grid->PropertyStoreSet(nullptr);
    grid.reset(); // the dialog closed while the pick was running
    const CString picked = "3,4";
    picker.pending->SetPromptResult(&picked);
    Pump();
    EXPECT_EQ(owner.faces, "3,4");
    EXPECT_EQ(parent.inputs, 0);
}

TEST_F(PropertyGrid, WithoutInputNotificationNothingIsPosted)
{
    // The message id is given all the same; it is the FALSE before it that silences the notice.
    BKWPropertyGridCtrl grid(FALSE, kInputComplete, FALSE, 0);
    Attach(grid);
    EXPECT_FALSE(platform::EventLoop::Get().HasTimer(grid.GetSafeHwnd(), BKWPropertyGridCtrl::FocusTimer));
    EXPECT_TRUE(grid.GetActiveGrid()->EditRowByOperator(1, "Other"));
    Pump();
    EXPECT_EQ(owner.name, "Other");
    EXPECT_EQ(parent.inputs, 0);
}

TEST_F(PropertyGrid, FocusChangesArePostedOncePerTickThatSeesThem)
{
    BKWPropertyGridCtrl grid(TRUE, kInputComplete, TRUE, kFocusChanged);
    Attach(grid);
    EXPECT_TRUE(platform::EventLoop::Get().HasTimer(grid.GetSafeHwnd(), BKWPropertyGridCtrl::FocusTimer))
        << "taking over the template's control starts the focus timer";
    grid.FocusFirstRow();
    // The first row that takes the focus is "Name", not the category heading above it.
    EXPECT_EQ(grid.GetSelectedValue(), ValueAt(store, 0, 0));
    // The tick is sent by hand, so the test does not depend on real time.
    grid.SendMessage(WM_TIMER, BKWPropertyGridCtrl::FocusTimer);
    // Away and back within one period: the next tick sees no change.
    grid.FocusItem(ValueAt(store, 1, 0));
    grid.FocusFirstRow();
    grid.SendMessage(WM_TIMER, BKWPropertyGridCtrl::FocusTimer);
    Pump();
    EXPECT_EQ(parent.focusChanges, 1);

    grid.GetActiveGrid()->RowFocusSet(3, false); // the "Misc" category
    // A category has no value to return, yet moving onto it counts as a focus change at the next
    // tick.
    EXPECT_EQ(grid.GetSelectedValue(), nullptr);
    grid.SendMessage(WM_TIMER, BKWPropertyGridCtrl::FocusTimer);
    Pump();
    EXPECT_EQ(parent.focusChanges, 2);
    grid.FocusItem(nullptr);
    // Focusing null leaves the focus where it was.
    EXPECT_EQ(grid.GetActiveGrid()->FocusedRowGet(), 3);
    grid.DestroyWindow();
    EXPECT_EQ(grid.GetSelectedValue(), nullptr);
}

TEST_F(PropertyGrid, CellSizeFallsBackToTheSizeSeenLast)
{
    BKWPropertyGridCtrl grid(TRUE, kInputComplete, FALSE, 0);
    ASSERT_TRUE(parent.CreateTop());
    EXPECT_EQ(grid.GetCellSize(0, 0), CSize(0, 0)); // no grid yet
    parent.DestroyWindow();
    parent.m_hWnd = nullptr;
    GridParent other;
    ASSERT_TRUE(other.CreateTop());
    ASSERT_TRUE(grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 90), &other, 1000));
    Fill(store, owner);
    grid.PropertyStoreSet(&store);
    EXPECT_EQ(grid.GetCellSize(0, 9), CSize(0, 0)); // below the window, nothing seen yet
    // The 200 wide window is split evenly, which makes each column 100 wide.
    EXPECT_EQ(grid.GetCellSize(1, 0), CSize(100, CExtPropertyGridWnd::RowHeight));
    grid.SetGridScrollPos(0, 5 * CExtPropertyGridWnd::RowHeight);
    EXPECT_EQ(grid.GetGridScrollPos(), CPoint(0, 5 * CExtPropertyGridWnd::RowHeight));
    // Row 0 now lies above the visible part, so the size measured by the previous call is
    // returned.
    EXPECT_EQ(grid.GetCellSize(0, 0), CSize(100, CExtPropertyGridWnd::RowHeight)); // scrolled away
    grid.PropertyStoreSet(nullptr);
    EXPECT_EQ(grid.GetActiveGrid()->RowCountGet(), 0);
}

TEST(PropertyStore, PromptCellsKeepTheirDataThroughAnArchive)
{
    CString faces = "3";
    CBKWPropertyValueStringCustomPrompt row("CAD Faces", "", &faces, 1, 0, nullptr);
    auto* cell = static_cast<CExtGridCellStringCustomPrompt*>(row.ValueActiveGet());
    CMemFile file;
    {
        // The archive has to be closed before the file is read back, since closing writes out what
        // it still buffers. The inner scope sees to that.
        CArchive ar(&file, CArchive::store);
        cell->Serialize(ar);
    }
    file.SeekToBegin();
    CExtGridCellStringCustomPrompt read;
    {
        CArchive ar(&file, CArchive::load);
        read.Serialize(ar);
    }
    EXPECT_EQ(read.TextGet(), "3");
    std::unique_ptr<CExtGridCell> copy(cell->Clone());
    // A clone still points to the row of its original, so its answer can reach the same variable.
    EXPECT_EQ(static_cast<CExtGridCellStringCustomPrompt*>(copy.get())->GetOwningValue(), &row);
}

TEST(PropertyStore, ACopiedPromptCellOutlivingItsRowKeepsItsAnswerToItself)
{
    CString faces = "3";
    std::unique_ptr<CExtGridCell> copy;
    {
        CBKWPropertyValueStringCustomPrompt row("CAD Faces", "", &faces, 1, 0, nullptr);
        copy.reset(row.ValueActiveGet()->Clone());
    }
    auto& cell = static_cast<CExtGridCellStringCustomPrompt&>(*copy);
    // The row's end clears the pointer in the clone as well, so the late answer below changes the
    // cell's own text and leaves the variable alone.
    EXPECT_EQ(cell.GetOwningValue(), nullptr);
    const CString picked = "5,6";
    cell.SetPromptResult(&picked);
    EXPECT_EQ(cell.TextGet(), "5,6");
    EXPECT_EQ(faces, "3");
}

} // namespace
