#include "RelationshipJob.h"

#include "document/CTDoc.h"
#include "document/database/CollectionIndex.h"
#include "fitting/DRelationshipFitting.h"
#include "fitting/RelationshipFittingIds.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "relationships/DAutoRelationshipWeighting.h"
#include "instruments/InstrumentRef.h"
#include "objects/Plane.h"
#include "relationships/PointToPointRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"

namespace
{

class RelationshipList : public RelationshipJob
{
protected:
    void SetUp() override
    {
        RelationshipJob::SetUp();
        group = &AddGroup("G", {{0, 0, 1}, {3, 4, 0}});
        BKWObArray<TargetRef> points;
        points.Add(PointOf(*group, 0));
        BKWObArray<BlobRef> objects;
        objects.Add(Add<Plane>("Floor").GetRef());
        doc.CreatePointsToObjectsRel("", "One value", points, objects, SurfProjOpts(), &scalar);
        doc.CreatePointToPointRel("", "Three values", PointOf(*group, 0), PointOf(*group, 1), &vector);
    }
    RelationshipWrapper& List() { return First().GetRelationships(); }

    Container* group = nullptr;
    PointsToObjectsRel* scalar = nullptr;
    PointToPointRel* vector = nullptr;
};

TEST_F(RelationshipList, NormalizedWeightsGiveEveryEquationAndToleranceWidthTheSameShare)
{
    scalar->GetResultTolerance().m_bHighOn = 1;
    scalar->GetResultTolerance().m_dHigh = 0.1;
    vector->GetTolerance().m_tolerance[VectorTolerance::magnitude].m_bHighOn = 1;
    vector->GetTolerance().m_tolerance[VectorTolerance::magnitude].m_dHigh = 0.3;

    List().NormalizeFitWeights(false); // evaluates both: 1 and 3 values, mean 2
    EXPECT_DOUBLE_EQ(scalar->GetFitWeight(), 2.0);
    EXPECT_DOUBLE_EQ(vector->GetFitWeight(), 2.0 / 3.0);

    List().NormalizeFitWeights(true); // mean tolerance range 0.2
    EXPECT_DOUBLE_EQ(scalar->GetFitWeight(), 4.0);
    EXPECT_DOUBLE_EQ(vector->GetFitWeight(), 4.0 / 9.0);

    // A relationship left out of fits keeps its weight.
    vector->SetIncludedInFit(false);
    vector->SetFitWeight(5.0);
    List().NormalizeFitWeights(false);
    EXPECT_DOUBLE_EQ(scalar->GetFitWeight(), 1.0);
    EXPECT_DOUBLE_EQ(vector->GetFitWeight(), 5.0);
}

// The fitting dialog's weighting modes: the chosen mode normalises the weights; the box opens on
// the first mode every time, and Cancel leaves the weights.
TEST_F(RelationshipList, TheWeightingModesBoxOpensOnTheFirstModeAndAppliesTheChosenOne)
{
    scalar->GetResultTolerance().m_bHighOn = 1;
    scalar->GetResultTolerance().m_dHigh = 0.1;
    vector->GetTolerance().m_tolerance[VectorTolerance::magnitude].m_bHighOn = 1;
    vector->GetTolerance().m_tolerance[VectorTolerance::magnitude].m_dHigh = 0.3;
    BKWObArray<BlobRef> moved;
    moved.Add(group->GetRef());
    platform::ScriptedUiHost host;
    host.AnswerModal<DRelationshipFitting>([&](DRelationshipFitting& fitting) {
        host.AnswerModal<DAutoRelationshipWeighting>([](DAutoRelationshipWeighting& box) {
            EXPECT_EQ(box.GetCheckedRadioButton(IDC_AUTO_WEIGHT_BY_COUNT, IDC_AUTO_WEIGHT_BY_TOLERANCE),
                      int(IDC_AUTO_WEIGHT_BY_COUNT));
            platform::UserActions::Click(box, IDC_AUTO_WEIGHT_BY_TOLERANCE);
            platform::UserActions::Click(box, IDOK);
        });
        platform::UserActions::Click(fitting, IDC_RELFIT_NORMALIZE);
        EXPECT_DOUBLE_EQ(scalar->GetFitWeight(), 4.0);
        EXPECT_DOUBLE_EQ(vector->GetFitWeight(), 4.0 / 9.0);

        host.AnswerModal<DAutoRelationshipWeighting>([](DAutoRelationshipWeighting& box) {
            EXPECT_EQ(box.GetCheckedRadioButton(IDC_AUTO_WEIGHT_BY_COUNT, IDC_AUTO_WEIGHT_BY_TOLERANCE),
                      int(IDC_AUTO_WEIGHT_BY_COUNT));
            platform::UserActions::Click(box, IDCANCEL);
        });
        platform::UserActions::Click(fitting, IDC_RELFIT_NORMALIZE);
        EXPECT_DOUBLE_EQ(scalar->GetFitWeight(), 4.0);

        host.AnswerModal<DAutoRelationshipWeighting>([](DAutoRelationshipWeighting& box) {
            platform::UserActions::Click(box, IDOK);
        });
        platform::UserActions::Click(fitting, IDC_RELFIT_NORMALIZE);
        EXPECT_DOUBLE_EQ(scalar->GetFitWeight(), 2.0);
        EXPECT_DOUBLE_EQ(vector->GetFitWeight(), 2.0 / 3.0);
        platform::UserActions::Click(fitting, IDCANCEL);
    });
    EXPECT_FALSE(List().RunFitDialog(moved, BKWObArray<InstrumentRef>(), nullptr, nullptr));
    host.VerifyAllAnswersUsed();
}

TEST_F(RelationshipList, PositionsFollowRemovalAndTransfer)
{
    EXPECT_EQ(List().IndexOf(vector), 1);
    EXPECT_TRUE(List().HasShownPointToPoint());
    vector->SetShown(false);
    EXPECT_FALSE(List().HasShownPointToPoint());

    List().RemoveRelationship(scalar);
    EXPECT_EQ(List().IndexOf(vector), 0);
    EXPECT_EQ(vector->GetRef().GetRelationshipIndex().GetIndex(), 0);
    int found = -7;
    EXPECT_FALSE(List().Find(scalar, found));
    EXPECT_EQ(found, -7);

    RelationshipWrapper target;
    target.AddRelationship(new PointToPointRel);
    List().TransferAllTo(target);
    EXPECT_EQ(List().GetCount(), 0);
    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.GetAt(1), vector);
    EXPECT_EQ(vector->GetWrapper(), &target);
    target.RemoveRelationship(vector); // the target owns it now
}

TEST(RelationshipReference, RemovalAndReplacementFollowTheCollectionAndPosition)
{
    auto ref = [](int collection, int index) {
        return RelationshipRef(CollectionIndex(collection), RelationshipIndex(index));
    };
    const RelationshipRef removed = ref(1, 2);
    struct Case
    {
        RelationshipRef held;
        bool designated;
        RelationshipRef after;
    };
    for (const Case& c : {Case{ref(1, 2), true, ref(1, 2)}, Case{ref(1, 5), false, ref(1, 4)},
                          Case{ref(1, 1), false, ref(1, 1)}, Case{ref(0, 5), false, ref(0, 5)}}) {
        RelationshipRef held = c.held;
        EXPECT_EQ(held.AdjustForRemovedRelationship(removed), c.designated);
        if (!c.designated) {
            EXPECT_TRUE(held == c.after);
        }
    }

    RelationshipRef held = ref(1, 3);
    held.Replace(ref(1, 4), ref(2, 0));
    EXPECT_TRUE(held == ref(1, 3)) << "another relationship stays";
    held.Replace(ref(0, 3), ref(2, 0));
    EXPECT_TRUE(held == ref(1, 3)) << "the same position in another collection stays";
    held.Replace(ref(1, 3), ref(2, 0));
    EXPECT_TRUE(held == ref(2, 0));
}

// A relationship answers to the job that holds it, whichever job is current.
TEST_F(RelationshipList, DeletingARelationshipOfAnotherJobLeavesTheCurrentJobsList)
{
    CTDoc other;
    ASSERT_TRUE(other.OnNewDocument());
    SetCurrentDoc(&doc);
    Collection& otherFirst = *other.GetDatabase().GetAt(0);
    auto* group = new Container;
    group->SetName("H");
    group->AddTarget(Vector(0, 0, 0), "A", 0.0);
    group->AddTarget(Vector(1, 0, 0), "B", 0.0);
    otherFirst.GetBlobs().Add(group);
    PointToPointRel* distance = nullptr;
    other.CreatePointToPointRel("", "Other job's", PointOf(*group, 0), PointOf(*group, 1), &distance);
    ASSERT_NE(distance, nullptr);
    ASSERT_EQ(otherFirst.GetRelationships().GetCount(), 1);

    platform::ScriptedUiHost host;
    host.AnswerMessageBox(IDYES, "Delete relationship: Other job's");
    distance->Delete();
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(otherFirst.GetRelationships().GetCount(), 0);
    EXPECT_EQ(List().GetCount(), 2);
}

} // namespace
