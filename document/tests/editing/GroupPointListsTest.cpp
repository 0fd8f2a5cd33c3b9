// "Point Lists for Groups": every picked group opens its Point List, which shows its points in the
// working frame, sorts, renames in place and follows the group.
#include "document/tests/PickedObjectsJob.h"
#include "objects/Container.h"
#include "objects/DPointList.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/UserActions.h"

#include <utility>
#include <vector>

namespace group_point_lists_test
{

class GroupPointLists : public PickedObjectsJob
{
protected:
    void SetUp() override
    {
        PickedObjectsJob::SetUp();
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }
    void TearDown() override
    {
        for (Container* group : opened)
            group->GetPointListTracker().CloseDialog();
        PickedObjectsJob::TearDown();
    }
    Container& AddGroup(const char* name, std::initializer_list<std::pair<const char*, Vector>> points)
    {
        auto* group = new Container;
        group->SetName(name);
        Objects().Add(group);
        for (const auto& [point, position] : points)
            group->AddTarget(position, point, 0.0);
        return *group;
    }
    DPointList& ListOf(Container& group)
    {
        opened.push_back(&group);
        auto* list = dynamic_cast<DPointList*>(group.GetPointListTracker().GetDlg());
        EXPECT_NE(list, nullptr);
        return *list;
    }
    static std::vector<CString> Column(DPointList& list, int column)
    {
        std::vector<CString> texts;
        for (int row = 0; row < list.GetList().GetItemCount(); ++row)
            texts.push_back(list.GetList().GetItemText(row, column));
        return texts;
    }

    std::vector<Container*> opened;
};

TEST_F(GroupPointLists, EveryPickedGroupShowsItsPointsInTheWorkingFrame)
{
    // The working frame stands at (10, 0, 0).
    auto* frame = new Frame;
    frame->SetName("Part");
    Transform placement;
    placement.SetTranslation(Vector(10, 0, 0));
    frame->SetTransform(placement);
    Objects().Add(frame);
    ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));
    doc.m_nDecimalPlaces = 2;
    Container& first = AddGroup("G1", {{"P1", {11, 2, 3}}, {"P2", {13, 0, 0}}});
    Container& second = AddGroup("G2", {{"Q1", {0, 0, 0}}});
    first.GetTargets().GetTarget(TargetIndex(0))->GetNoteLines().Add("checked");

    ASSERT_TRUE(Run("CTDoc::OnViewPointListsForGroups", SelectionMode::ViewPointListsForGroups, {&first, &second}));

    DPointList& list = ListOf(first);
    ListOf(second);
    EXPECT_TRUE(second.GetPointListTracker().IsPopped());
    EXPECT_EQ(Column(list, 0), (std::vector<CString>{"P1", "P2"}));
    EXPECT_EQ(Column(list, 1), (std::vector<CString>{"1.00", "3.00"}));
    EXPECT_EQ(Column(list, 2), (std::vector<CString>{"2.00", "0.00"}));
    EXPECT_EQ(Column(list, 4), (std::vector<CString>{"checked", ""}));
    CString title;
    list.GetWindowText(title);
    EXPECT_EQ(title, doc.GetDatabase().GetActiveCollection()->GetName() + "::G1");

    // Polar coordinates: R and Theta of the working position; the list still sorts by working X.
    list.SetCoordinateMode(3);
    EXPECT_EQ(list.GetList().GetItemText(1, 1), CString("3.00"));
    list.GetList().SetSortParameters(1, 1);
    EXPECT_EQ(Column(list, 0), (std::vector<CString>{"P2", "P1"}));
}

// Points that move to another group leave the open list of the group they left.
TEST_F(GroupPointLists, AnOpenListLosesThePointsMovedToAnotherGroup)
{
    Container& group = AddGroup("G", {{"P1", {0, 0, 0}}, {"P2", {1, 0, 0}}, {"P3", {2, 0, 0}}, {"P4", {3, 0, 0}}});
    ASSERT_TRUE(Run("CTDoc::OnViewPointListsForGroups", SelectionMode::ViewPointListsForGroups, {&group}));
    DPointList& list = ListOf(group);
    ASSERT_EQ(Column(list, 0).size(), 4u);
    group.Subdivide();
    EXPECT_EQ(Column(list, 0), (std::vector<CString>{"P1", "P2"}));
}

TEST_F(GroupPointLists, TheListFollowsItsGroupAndRefusesBlankNames)
{
    Container& group = AddGroup("G", {{"P1", {0, 0, 0}}});
    ASSERT_TRUE(Run("CTDoc::OnViewPointListsForGroups", SelectionMode::ViewPointListsForGroups, {&group}));
    DPointList& list = ListOf(group);

    host.AnswerMessageBox(IDOK, "Blank point names are not allowed.");
    list.GetList().OnLabelEdited(0, "");
    EXPECT_EQ(group.GetTargets().GetTarget(TargetIndex(0))->GetName(), CString("P1"));
    list.GetList().OnLabelEdited(0, "Renamed");
    EXPECT_EQ(group.GetTargets().GetTarget(TargetIndex(0))->GetName(), CString("Renamed"));

    // A point added to the open list's group joins as a new last row when the group says so.
    const TargetIndex added = group.AddTarget(Vector(5, 0, 0), "Late", 0.0);
    group.RefreshTargetDisplay(&added);
    EXPECT_EQ(Column(list, 0).back(), CString("Late"));

    // Exporting with nothing selected asks first; No leaves everything.
    host.AnswerMessageBox(IDNO, "Nothing selected.  Do you wish to export everything?");
    list.OnExport();
}

// The buttons and the coordinate menu carry their resource ids: 4069 to 4072 and 4085, menu 875
// with its commands 33599 to 33601.
TEST_F(GroupPointLists, ButtonsAndCoordinateMenuKeepTheirResourceIds)
{
    doc.m_nDecimalPlaces = 2;
    Container& group = AddGroup("G", {{"P1", {3, 4, 0}}});
    ASSERT_TRUE(Run("CTDoc::OnViewPointListsForGroups", SelectionMode::ViewPointListsForGroups, {&group}));
    DPointList& list = ListOf(group);
    const std::pair<int, const char*> buttons[] = {{4070, "Refresh"},
                                                   {4069, "Copy to Clipboard"},
                                                   {4085, "Export to Text File"},
                                                   {4072, "Coordinate System"},
                                                   {4071, "Edit"}};
    for (const auto& [id, text] : buttons) {
        CWnd* button = list.GetDlgItem(id);
        ASSERT_NE(button, nullptr) << id;
        CString shown;
        button->GetWindowText(shown);
        EXPECT_EQ(shown, CString(text)) << id;
    }
    EXPECT_NE(list.GetDlgItem(4587), nullptr);

    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(875));
    CMenu* systems = menu.GetSubMenu(1);
    ASSERT_NE(systems, nullptr);
    ASSERT_EQ(systems->GetMenuItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(systems->GetMenuItemID(i), UINT(33599 + i));

    // "Coordinate System", "Cylindric (R/T/Z)": the point shows its radius 5.
    host.AnswerMenu(33600);
    platform::UserActions::Click(list, 4072);
    EXPECT_EQ(list.GetCoordinateMode(), 2);
    EXPECT_EQ(list.GetList().GetItemText(0, 1), CString("5.00"));
    EXPECT_EQ(list.GetList().GetItemText(0, 3), CString("0.00"));
}

} // namespace group_point_lists_test
