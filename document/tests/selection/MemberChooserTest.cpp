// The point and vector choosers run through the document's pick operations: ticks, "All" and "None",
// the wildcard search with its inverse, the preselection and the single choice.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/selection/DSelectTargets.h"
#include "document/selection/DWildcardSel.h"
#include "objects/Container.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/TreeSearch.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using platform::UserActions;
using platform::testing::FindLabel;

// "Part": vector groups "Devs" (D1, D2, D3) and "Scan" (S1, S2), point group "Holes" (H1, H2, H3).
// "Spare": vector group "Devs" (D1).
class MemberChooser : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        Collection& part = *doc.GetDatabase().GetActiveCollection();
        part.SetName("Part");
        devs = AddVectors(part, "Devs", {"D1", "D2", "D3"});
        scan = AddVectors(part, "Scan", {"S1", "S2"});
        auto* holes = new Container;
        holes->SetName("Holes");
        for (const char* name : {"H1", "H2", "H3"})
            holes->AddTarget(Vector(), name, 0.0);
        part.GetBlobs().Add(holes);
        this->holes = holes->GetRef();
        auto* spare = new Collection;
        spare->SetName("Spare");
        doc.GetDatabase().AddCollection(spare);
        doc.GetRootFolder().AddCollectionRef(CollectionRef(spare->GetIndex()));
        spareDevs = AddVectors(*spare, "Devs", {"D1"});
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    static BlobRef AddVectors(Collection& collection, const char* name, std::vector<const char*> vectors)
    {
        auto* group = new VectorContainer;
        group->SetName(name);
        for (const char* vector : vectors)
            group->AddNamedVector(vector, Vector(), Vector(0, 0, 1));
        collection.GetBlobs().Add(group);
        return group->GetRef();
    }
    static VectorRef Vec(const BlobRef& group, int index) { return VectorRef(group, VectorIndex(ArrayIndex(index))); }

    // Answers the wildcard dialog with the patterns, and the message the search ends with.
    void SearchFor(const char* collection, const char* group, const char* member, bool inverse)
    {
        ui.AnswerModal<DWildcardSel>([=](DWildcardSel& patterns) {
            UserActions::Type(patterns, IDC_WILDCARD_COLLECTION, collection);
            UserActions::Type(patterns, IDC_WILDCARD_GROUP, group);
            UserActions::Type(patterns, IDC_WILDCARD_TARGET, member);
            if (inverse)
                UserActions::Click(patterns, IDC_WILDCARD_INVERSE);
            UserActions::Click(patterns, IDOK);
        });
        ui.AnswerMessageBox(IDOK);
    }

    // The vectors chosen in a multiple choice by the answer, or nothing when the pick says false.
    std::vector<VectorRef> PickVectors(BKWObArray<VectorRef>& list, const std::function<void(DSelectVectors&)>& answer,
                                       bool single = false)
    {
        ui.AnswerModal<DSelectVectors>([&answer](DSelectVectors& chooser) { answer(chooser); });
        std::vector<VectorRef> chosen;
        if (doc.PickVectors(list, single))
            for (unsigned long i = 0; i < list.GetSize(); ++i)
                chosen.push_back(list[i]);
        return chosen;
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    BlobRef devs, scan, holes, spareDevs;
};

TEST_F(MemberChooser, TheWildcardSearchTicksTheMatchingVectorsOfTheWholeJob)
{
    BKWObArray<VectorRef> list;
    const auto chosen = PickVectors(list, [&](DSelectVectors& chooser) {
        SearchFor("*", "Devs", "D?", false);
        UserActions::Click(chooser, IDC_SELECT_TARGETS_WILDCARD);
        UserActions::Click(chooser, IDC_SELECT_TARGETS_EXPAND); // the matches come up ticked
        EXPECT_TRUE(chooser.GetTree().GetCheck(FindLabel(chooser.GetTree(), "D2")));
        EXPECT_FALSE(chooser.GetTree().GetCheck(FindLabel(chooser.GetTree(), "S1")));
        SearchFor("Part", "*", "X*", false);
        UserActions::Click(chooser, IDC_SELECT_TARGETS_WILDCARD); // nothing matches: nothing unticked
        UserActions::Click(chooser, IDOK);
    });
    EXPECT_EQ(ui.MessageTexts(), (std::vector<CString>{"4 vectors selected from wildcard search.",
                                                       "No vectors matched your wildcard inputs."}));
    EXPECT_EQ(chosen, (std::vector<VectorRef>{Vec(devs, 0), Vec(devs, 1), Vec(devs, 2), Vec(spareDevs, 0)}));
}

TEST_F(MemberChooser, TheInverseSearchTicksEveryOtherVector)
{
    BKWObArray<VectorRef> list;
    const auto chosen = PickVectors(list, [&](DSelectVectors& chooser) {
        SearchFor("Part", "*", "D*", true);
        UserActions::Click(chooser, IDC_SELECT_TARGETS_WILDCARD);
        UserActions::Click(chooser, IDOK);
    });
    EXPECT_EQ(ui.MessageTexts(), (std::vector<CString>{"3 vectors selected from wildcard search."}));
    EXPECT_EQ(chosen, (std::vector<VectorRef>{Vec(scan, 0), Vec(scan, 1), Vec(spareDevs, 0)}));
}

TEST_F(MemberChooser, AllAndNoneTickEveryGroupAndItsMembers)
{
    BKWObArray<VectorRef> list;
    auto all = PickVectors(list, [](DSelectVectors& chooser) {
        UserActions::Click(chooser, IDC_SELECT_TARGETS_ALL);
        EXPECT_TRUE(chooser.GetTree().GetCheck(FindLabel(chooser.GetTree(), "Scan")));
        UserActions::Click(chooser, IDOK);
    });
    EXPECT_EQ(all.size(), 6u);
    // "None" changes ticks only: the preselected members of a group never expanded would stay chosen.
    list.DeleteAll();
    auto none = PickVectors(list, [](DSelectVectors& chooser) {
        UserActions::Click(chooser, IDC_SELECT_TARGETS_ALL);
        UserActions::Click(chooser, IDC_SELECT_TARGETS_NONE);
        UserActions::Click(chooser, IDOK);
    });
    EXPECT_TRUE(none.empty()) << "nothing chosen: the pick says false";
    EXPECT_EQ(list.GetSize(), 0u);
}

TEST_F(MemberChooser, ThePreselectionKeepsItsOrderAndLosesWhatIsUnticked)
{
    BKWObArray<VectorRef> list;
    for (const VectorRef& reference : {Vec(scan, 1), Vec(devs, 2), Vec(devs, 0)})
        list.Add(new VectorRef(reference));
    const auto chosen = PickVectors(list, [](DSelectVectors& chooser) {
        UserActions::Click(chooser, IDC_SELECT_TARGETS_EXPAND);
        SelectionTreeCtrl& tree = chooser.GetTree();
        EXPECT_TRUE(tree.GetCheck(FindLabel(tree, "S2")));
        tree.ToggleCheckByOperator(FindLabel(tree, "D3")); // off
        tree.ToggleCheckByOperator(FindLabel(tree, "S1")); // on
        UserActions::Click(chooser, IDOK);
    });
    EXPECT_EQ(chosen, (std::vector<VectorRef>{Vec(scan, 1), Vec(devs, 0), Vec(scan, 0)}));
}

TEST_F(MemberChooser, ASingleChoiceHidesTheSelectionButtonsAndEndsOnADoubleClick)
{
    BKWObArray<VectorRef> list;
    list.Add(new VectorRef(Vec(devs, 1)));
    const auto chosen = PickVectors(
        list,
        [](DSelectVectors& chooser) {
            for (UINT id : {IDC_SELECT_TARGETS_ALL, IDC_SELECT_TARGETS_NONE, IDC_SELECT_TARGETS_WILDCARD,
                            IDC_SELECT_TARGETS_GROUP})
                EXPECT_EQ(chooser.GetDlgItem(id)->GetStyle() & WS_VISIBLE, 0u) << id;
            UserActions::Click(chooser, IDC_SELECT_TARGETS_EXPAND);
            SelectionTreeCtrl& tree = chooser.GetTree();
            EXPECT_EQ(tree.GetSelectedItem(), FindLabel(tree, "D2")) << "the preselection is the current node";
            tree.SelectItem(FindLabel(tree, "Scan"));
            UserActions::Click(chooser, IDOK); // a group is no choice: the dialog stays open
            tree.DoubleClickByOperator(FindLabel(tree, "S2"));
        },
        true);
    EXPECT_EQ(chosen, (std::vector<VectorRef>{Vec(scan, 1)}));
}

// An OK that finds no member empties the caller's list before the dialog stays open, so a Cancel then
// hands back nothing.
TEST_F(MemberChooser, AnOkWithoutAMemberEmptiesTheListAndACancelKeepsItEmpty)
{
    BKWObArray<VectorRef> list;
    list.Add(new VectorRef(Vec(devs, 1)));
    ui.AnswerModal<DSelectVectors>([](DSelectVectors& chooser) {
        SelectionTreeCtrl& tree = chooser.GetTree();
        tree.SelectItem(FindLabel(tree, "Scan"));
        UserActions::Click(chooser, IDOK);
        UserActions::Click(chooser, IDCANCEL);
    });
    EXPECT_FALSE(doc.PickVectors(list, true));
    EXPECT_EQ(list.GetSize(), 0u);
}

// A group's points come when it is first expanded; a ticked group never expanded stands for all of them.
TEST_F(MemberChooser, AGroupIsFilledWhenFirstExpandedAndATickedOneGivesEveryPoint)
{
    auto chosen = [](const BKWObArray<TargetRef>& list) {
        std::vector<TargetRef> refs;
        for (unsigned long i = 0; i < list.GetSize(); ++i)
            refs.push_back(list[i]);
        return refs;
    };
    auto childCount = [](SelectionTreeCtrl& tree, HTREEITEM node) {
        int count = 0;
        for (HTREEITEM child = tree.GetChildItem(node); child; child = tree.GetNextSiblingItem(child))
            ++count;
        return count;
    };
    const std::vector<TargetRef> every = {TargetRef(holes, TargetIndex(0)), TargetRef(holes, TargetIndex(1)),
                                          TargetRef(holes, TargetIndex(2))};
    BKWObArray<TargetRef> list;
    ui.AnswerModal<DSelectTargets>([&](DSelectTargets& chooser) {
        SelectionTreeCtrl& tree = chooser.GetTree();
        HTREEITEM group = FindLabel(tree, "Holes");
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(tree.ItemHasChildren(group)) << "an expand button before its points exist";
        EXPECT_EQ(childCount(tree, group), 0);
        tree.ToggleCheckByOperator(group);
        UserActions::Click(chooser, IDOK);
    });
    ASSERT_TRUE(doc.PickTargets(list, false));
    EXPECT_EQ(chosen(list), every);

    list.DeleteAll();
    ui.AnswerModal<DSelectTargets>([&](DSelectTargets& chooser) {
        SelectionTreeCtrl& tree = chooser.GetTree();
        HTREEITEM group = FindLabel(tree, "Holes");
        tree.ToggleCheckByOperator(group);
        tree.ExpandByOperator(group, true);
        tree.ExpandByOperator(group, false);
        tree.ExpandByOperator(group, true);
        EXPECT_EQ(childCount(tree, group), 3) << "filled once";
        EXPECT_TRUE(tree.GetCheck(FindLabel(tree, "H2"))) << "the points of a ticked group come up ticked";
        tree.ToggleCheckByOperator(FindLabel(tree, "H2"));
        UserActions::Click(chooser, IDOK);
    });
    ASSERT_TRUE(doc.PickTargets(list, false));
    EXPECT_EQ(chosen(list), (std::vector<TargetRef>{every[0], every[2]}));
}

TEST_F(MemberChooser, ASearchTicksOnlyThePointsTheChooserOffers)
{
    BKWObArray<TargetRef> allowed;
    allowed.Add(new TargetRef(holes, TargetIndex(0)));
    allowed.Add(new TargetRef(holes, TargetIndex(2)));
    BKWObArray<TargetRef> list;
    DSelectTargets chooser(doc.GetDatabase(), doc.GetRootFolder(), &list);
    chooser.SetAllowedTargets(allowed);
    ui.AnswerModal<DSelectTargets>([&](DSelectTargets& dialog) {
        UserActions::Click(dialog, IDC_SELECT_TARGETS_EXPAND);
        EXPECT_EQ(FindLabel(dialog.GetTree(), "H2"), nullptr);
        SearchFor("*", "*", "H*", false);
        UserActions::Click(dialog, IDC_SELECT_TARGETS_WILDCARD);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(ui.MessageTexts(), (std::vector<CString>{"2 targets selected from wildcard search."}));
    ASSERT_EQ(list.GetSize(), 2u);
    EXPECT_EQ(list[0], TargetRef(holes, TargetIndex(0)));
    EXPECT_EQ(list[1], TargetRef(holes, TargetIndex(2)));
}

} // namespace
