// The queries that answer with a vector group, run as their selection modes end: "whiskers" from a
// reference point, from a point to a group, and between two groups' like-named points.
#include "RelationshipJob.h"

#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "view/CTView.h"

#include <string>
#include <vector>

namespace query_vector_groups_test
{

// One vector as the test expects it: name, base, vector.
struct Whisker {
    CString name;
    // The second member is the offset from the base and not the end point: base (1, 1, 1) with
    // vector (1, 2, 3) ends at (2, 3, 4).
    Vector base, vector;
};

class QueryVectorGroups : public RelationshipJob
{
protected:
    // Runs the operation by its handler name on whatever doc.m_pSelection holds, so the picks must
    // be made first. Success does not mean that a group was made: the tests with missing picks
    // pass this check too.
    void Run(const char* operation)
    {
        CTView view;
        SelectionBodyCall call(doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run(operation, call)) << operation;
    }
    // The picks in order, each kept as its own kind of reference.
    template <class... Refs> void Pick(const Refs&... picks)
    {
        // Clearing first keeps picks of an earlier query out of this one. The comma fold runs from
        // left to right, so the first argument goes into slot 0 and the second into slot 1, which
        // is the order the queries read them in.
        doc.m_pSelection->Clear();
        int i = 0;
        (doc.m_pSelection->SetSelectedRefAt(i++, picks), ...);
    }
    std::vector<VectorContainer*> VectorGroups()
    {
        // Looks only in the first collection and keeps its order, so with two results the earlier
        // one is at index 0. The pointers still belong to the collection.
        std::vector<VectorContainer*> groups;
        for (unsigned long i = 0; i < First().GetBlobs().GetSize(); ++i)
            if (auto* group = dynamic_cast<VectorContainer*>(First().GetBlobs().GetAt(i)))
                groups.push_back(group);
        return groups;
    }
    static void ExpectVectors(VectorContainer& group, const std::vector<Whisker>& expected)
    {
        // The order of the vectors counts as well as their number. The size is asserted first,
        // because the loop indexes the group by the expected list; a failure leaves this helper
        // only, and the calling test goes on.
        ASSERT_EQ(group.GetVectors().GetCount(), int(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].name.GetString());
            const GVector& made = *group.GetVectors().GetAt(i);
            EXPECT_EQ(made.m_name, expected[i].name);
            EXPECT_LT(made.m_base.Distance(expected[i].base), 1e-12);
            EXPECT_LT(made.m_vector.Distance(expected[i].vector), 1e-12);
        }
    }
    static CString LastHistory(VectorContainer& group)
    {
        // The group must have at least one history entry, otherwise the index below would be -1.
        const LogWrapper& history = group.GetHistory();
        return history.GetEntry(history.GetCount() - 1).GetTitle();
    }
};

TEST_F(QueryVectorGroups, PointsToSinglePointRunFromTheReferenceAndAreNamedAfterThePoints)
{
    Container& reference = AddGroup("R", {{1, 1, 1}});
    Container& points = AddGroup("G", {{2, 3, 4}, {1, 1, 0}});
    // The reference point goes into the ordinary pick slot, while the points measured from it go
    // into the separate point list.
    Pick(PointOf(reference, 0));
    doc.m_pSelection->pointPicks.Add(new TargetRef(PointOf(points, 0)));
    doc.m_pSelection->pointPicks.Add(new TargetRef(PointOf(points, 1)));
    Run("CTDoc::OnQueryPointsToSinglePoint");

    const std::vector<VectorContainer*> groups = VectorGroups();
    ASSERT_EQ(groups.size(), 1u);
    const CString p1 = doc.GetTargetName(PointOf(points, 0)), p2 = doc.GetTargetName(PointOf(points, 1));
    // Each vector is the point minus the reference: (2, 3, 4) - (1, 1, 1) = (1, 2, 3) and (1, 1,
    // 0) - (1, 1, 1) = (0, 0, -1).
    ExpectVectors(*groups[0], {{p1, {1, 1, 1}, {1, 2, 3}}, {p2, {1, 1, 1}, {0, 0, -1}}});
    const LogWrapper& history = groups[0]->GetHistory();
    const LogEntry& entry = history.GetEntry(history.GetCount() - 1);
    EXPECT_EQ(entry.GetTitle(), "Points to Single Point");
    ASSERT_EQ(entry.GetLines().GetSize(), 2);
    // The history line names the point first and the reference second, the same order as in the
    // subtraction.
    EXPECT_EQ(entry.GetLines()[1], p2 + " - " + doc.GetTargetName(PointOf(reference, 0)));
    EXPECT_FALSE(groups[0]->GetName().IsEmpty()) << "the new group gets its default name";
}

TEST_F(QueryVectorGroups, MissingPicksOrAnEmptyGroupMakeNothing)
{
    Container& group = AddGroup("G", {{2, 3, 4}});
    Container& empty = AddGroup("E", {});
    Pick(PointOf(group, 0));
    Run("CTDoc::OnQueryPointsToSinglePoint"); // no point list
    // The group is picked but has no points, so there is nothing to draw a vector to.
    Pick(empty.GetRef(), PointOf(group, 0));
    Run("CTDoc::OnQueryGroupToPoint");
    // Only the first of the two groups is picked. The check at the end covers all three runs,
    // since a group made by any of them would still be in the collection.
    Pick(group.GetRef());
    Run("CTDoc::OnQueryGroupToGroupMakeVectorGroupWhiskers");
    EXPECT_TRUE(VectorGroups().empty());
}

TEST_F(QueryVectorGroups, GroupToPointRunsFromThePointToEachOfTheGroup)
{
    Container& group = AddGroup("G", {{2, 3, 4}, {5, 5, 5}});
    Container& other = AddGroup("O", {{1, 0, 0}});
    Pick(group.GetRef(), PointOf(other, 0));
    Run("CTDoc::OnQueryGroupToPoint");

    const std::vector<VectorContainer*> groups = VectorGroups();
    ASSERT_EQ(groups.size(), 1u);
    // The base is the picked point, so the vectors are (2, 3, 4) - (1, 0, 0) = (1, 3, 4) and (5,
    // 5, 5) - (1, 0, 0) = (4, 5, 5).
    ExpectVectors(*groups[0], {{"P1", {1, 0, 0}, {1, 3, 4}}, {"P2", {1, 0, 0}, {4, 5, 5}}});
    EXPECT_EQ(LastHistory(*groups[0]),
              "Group to Point: " + group.GetFullName() + " - " + doc.GetTargetName(PointOf(other, 0)));
}

TEST_F(QueryVectorGroups, GroupToGroupPairsLikeNamedPointsAndNamesTheGroupAfterBoth)
{
    Container& a = AddGroup("A", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    Container& b = AddGroup("B", {});
    b.AddTarget({0, 1, 0}, "P1", 0.0);
    b.AddTarget({0, 2, 0}, "p1", 0.0); // names compare without case
    b.AddTarget({1, 3, 0}, "P2", 0.0);
    Pick(a.GetRef(), b.GetRef());
    Run("CTDoc::OnQueryGroupToGroupMakeVectorGroupWhiskers");
    // Run twice with the same picks to force a name clash: the second group must get a name of its
    // own, A-B*, and the first must stay as it is.
    Run("CTDoc::OnQueryGroupToGroupMakeVectorGroupWhiskers");

    // The vectors take their names from the points of A, so the pair with p1 is also expected as
    // P1. For P2 the vector is (1, 3, 0) - (1, 0, 0) = (0, 3, 0).
    const std::vector<VectorContainer*> groups = VectorGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->GetName(), "A-B");
    EXPECT_EQ(groups[1]->GetName(), "A-B*");
    // P1 of A meets two like-named points of B; P3 of A has none.
    ExpectVectors(*groups[0], {{"P1", {0, 0, 0}, {0, 1, 0}}, {"P1", {0, 0, 0}, {0, 2, 0}}, {"P2", {1, 0, 0}, {0, 3, 0}}});
    EXPECT_EQ(LastHistory(*groups[0]), "Group to Group: " + a.GetFullName() + " - " + b.GetFullName());
}

// A plan step may name a group since deleted: no vector group is made from it.
TEST_F(QueryVectorGroups, AGroupThatNoLongerExistsMakesNoVectorGroup)
{
    Container& a = AddGroup("A", {{0, 0, 0}});
    Container& b = AddGroup("B", {{0, 1, 0}});
    // Both references are taken before the removal, because b must not be used once its group has
    // left the database.
    const BlobRef first = a.GetRef(), second = b.GetRef();
    doc.GetDatabase().RemoveBlob(second);
    EXPECT_FALSE(doc.MakeGroupToGroupVectors(first, second, "A-B", false));
    EXPECT_TRUE(VectorGroups().empty());
}

} // namespace query_vector_groups_test
