// Vector groups built from picks as their selection modes end: copies of picked vectors under the
// name the operator gives, a point group measured along a vector group's directions, and the
// probing directions of points.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace vector_groups_from_picks_test
{
using platform::UserActions;

// Tests fill doc.m_pSelection directly and then start an operation through Run, so no mouse
// picking is involved. The scripted UI is declared before the document and the view, so it is
// there before them and is destroyed after them.
class VectorGroupsFromPicks : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // The new group is handed to the active collection and never deleted here. The returned
    // reference stays usable only while the group remains in that collection.
    VectorContainer& AddVectors(const char* name)
    {
        auto* group = new VectorContainer(&doc);
        group->SetName(name);
        Objects().Add(group);
        return *group;
    }
    Container& AddPoints(const char* name)
    {
        auto* group = new Container;
        group->SetName(name);
        Objects().Add(group);
        return *group;
    }
    // Looks through the active collection in index order and returns the first vector group with
    // exactly this name. The cast passes over point groups and other objects, so a point group of
    // the same name is not mistaken for a result. Null means there is none.
    VectorContainer* Vectors(const char* name)
    {
        for (unsigned long i = 0; i < Objects().GetSize(); ++i)
            if (auto* group = dynamic_cast<VectorContainer*>(Objects().GetAt(i)); group && group->GetName() == name)
                return group;
        return nullptr;
    }
    // The call carries SelectionMode::None, so the operation is chosen by its name alone. A failed
    // ASSERT_TRUE here leaves only Run, not the test that called it.
    void Run(const char* operation)
    {
        SelectionBodyCall call(doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run(operation, call));
    }
    // Answers the name prompt with the name (null: Cancel), noting the name offered.
    void AnswerName(const char* name)
    {
        // This only prepares the answer, so it must come before the Run that opens the prompt. The
        // lambda keeps the bare name pointer, which is fine for the string literals used here.
        ui.AnswerModal<DAskUser>([this, name](DAskUser& box) {
            // The offered name has to be read before Type replaces it.
            UserActions::Control(box, olmarek::IDC_ASK_VALUE).GetWindowText(offered);
            if (name)
                UserActions::Type(box, olmarek::IDC_ASK_VALUE, name);
            UserActions::Click(box, name ? IDOK : IDCANCEL);
        });
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    CString offered;
};

TEST_F(VectorGroupsFromPicks, PickedVectorsAreCopiedInPickOrderUnderTheGivenName)
{
    VectorContainer& source = AddVectors("V");
    source.AddNamedVector("a", {1, 0, 0}, {0, 0, 2});
    source.AddNamedVector("b", {2, 0, 0}, {0, 1, 0});
    // A note on "b" shows whether the copy carries more than name, base and direction.
    source.GetVectors().GetAt(1)->m_notes.Add("kept");
    BKWObArray<VectorRef>& picks = doc.m_pSelection->vectorPicks;
    // The picks run against the list order, index 1 and then 0, so "b" must come out first. A copy
    // made in source order would put "a" there.
    picks.Add(new VectorRef(source.GetRef(), VectorIndex(1)));
    picks.Add(new VectorRef(source.GetRef(), VectorIndex(0)));
    AnswerName("Mine");
    Run("CTDoc::OnConstructVectorGroupFromExistingVectors");

    EXPECT_EQ(offered, "Selected Vectors");
    VectorContainer* made = Vectors("Mine");
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->GetVectors().GetCount(), 2);
    const GVector& first = *made->GetVectors().GetAt(0);
    EXPECT_EQ(first.m_name, "b");
    EXPECT_EQ(first.m_base, Vector(2, 0, 0));
    EXPECT_EQ(first.m_vector, Vector(0, 1, 0));
    ASSERT_EQ(first.m_notes.GetSize(), 1);
    EXPECT_EQ(made->GetVectors().GetAt(1)->m_name, "a");
    EXPECT_EQ(source.GetVectors().GetCount(), 2) << "the source keeps its vectors";
}

TEST_F(VectorGroupsFromPicks, CancelOrNoPickMakesNoGroup)
{
    VectorContainer& source = AddVectors("V");
    source.AddNamedVector("a", {1, 0, 0}, {0, 0, 2});
    // Counted after the source group is added, so one more object could only be a group made by
    // the runs below.
    const unsigned long objects = Objects().GetSize();
    Run("CTDoc::OnConstructVectorGroupFromExistingVectors"); // nothing picked: no prompt
    doc.m_pSelection->vectorPicks.Add(new VectorRef(source.GetRef(), VectorIndex(0)));
    AnswerName(nullptr);
    Run("CTDoc::OnConstructVectorGroupFromExistingVectors");
    EXPECT_EQ(Objects().GetSize(), objects);
}

TEST_F(VectorGroupsFromPicks, GroupPointsAreMeasuredAlongTheLikeNamedVectors)
{
    Container& points = AddPoints("G");
    points.AddTarget({0, 0, 5}, "P1", 0.0);
    points.AddTarget({3, 4, -2}, "P2", 0.0);
    VectorContainer& directions = AddVectors("V");
    // P1 lies at z = 5 and the base at z = 1. The vector's length of 10 plays no part: only its
    // direction is used, which gives 5 - 1 = 4.
    directions.AddNamedVector("P1", {0, 0, 1}, {0, 0, 10}); // 4 ahead of the base
    directions.AddNamedVector("P2", {3, 0, 0}, {0, 2, 0});  // 4 ahead, sideways offset ignored
    directions.AddNamedVector("P3", {0, 0, 0}, {1, 0, 0});  // no such point
    // The name differs from P1 only in case and still matches. The point at z = 5 is 4 behind the
    // base at z = 9.
    directions.AddNamedVector("p1", {0, 0, 9}, {0, 0, 1});  // behind the base
    // Slot 0 takes the points and slot 1 the vector group; the offered name "G to V" follows the
    // same order.
    doc.m_pSelection->SetSelectedRefAt(0, points.GetRef());
    doc.m_pSelection->SetSelectedRefAt(1, directions.GetRef());
    // The first run is cancelled just to read the offered name, and the second one makes the
    // group.
    AnswerName(nullptr);
    Run("CTDoc::OnQueryGroupToVectorGroupOriginsAlongVectorDirections");
    EXPECT_EQ(offered, "G to V");
    AnswerName("R");
    Run("CTDoc::OnQueryGroupToVectorGroupOriginsAlongVectorDirections");

    VectorContainer* results = Vectors("R");
    ASSERT_NE(results, nullptr);
    EXPECT_DOUBLE_EQ(results->m_dMagnification, 1.0);
    const struct {
        const char* name;
        Vector base, vector;
        int direction;
    } expected[] = {{"P1", {0, 0, 1}, {0, 0, 4}, 1}, {"P2", {3, 0, 0}, {0, 4, 0}, 1}, {"P1", {0, 0, 9}, {0, 0, -4}, 0}};
    // Four directions give three results, because P3 has no point to measure.
    ASSERT_EQ(results->GetVectors().GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const GVector& v = *results->GetVectors().GetAt(i);
        EXPECT_EQ(v.m_name, expected[i].name);
        EXPECT_LT(v.m_base.Distance(expected[i].base), 1e-12);
        EXPECT_LT(v.m_vector.Distance(expected[i].vector), 1e-12);
        EXPECT_EQ(v.m_direction, expected[i].direction);
    }
}

TEST_F(VectorGroupsFromPicks, ProbingDirectionsSkipPointsWithoutMeasurementsButKeepTheGroup)
{
    Container& points = AddPoints("G");
    points.AddTarget({0, 0, 5}, "P1", 0.0);
    doc.m_pSelection->pointPicks.Add(new TargetRef(points.GetRef(), TargetIndex(0)));
    // No answer is prepared, as this operation takes a fixed name without asking. The second run
    // finds that name in use and adds an asterisk.
    Run("CTDoc::OnConstructVectorGroupFromPointMeasurementProbing");
    Run("CTDoc::OnConstructVectorGroupFromPointMeasurementProbing");
    VectorContainer* first = Vectors("ProbingDirections");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetVectors().GetCount(), 0);
    EXPECT_NE(Vectors("ProbingDirections*"), nullptr) << "every run makes a new group";
}

} // namespace vector_groups_from_picks_test
