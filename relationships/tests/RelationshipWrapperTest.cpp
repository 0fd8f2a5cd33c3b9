#include "RelationshipJob.h"

#include "document/CTDoc.h"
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

} // namespace
