// The job's gathered point entries cleared before an evaluation: every datum's, and every feature
// check's until the operator stops.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/PointBucketPoint.h"
#include "objects/Container.h"
#include "olmarek/StopNow.h"

#include <gtest/gtest.h>

namespace
{
class PointEntries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        Collection& collection = *doc.GetDatabase().GetActiveCollection();
        const BlobIndex group = collection.GetBlobs().FindOrCreateGroup("Points", false);
        const BlobRef groupRef(collection.GetRef(), group);
        doc.GetDatabase().GetTargetGroup(groupRef)->AddTarget({1, 2, 3}, "P1", 0.0);
        for (const char* name : {"A", "B"}) {
            auto* datum = new DatumBase;
            datum->SetName(name);
            collection.GetDatums().Add(datum);
            datum->GetMeasuredPoints().AddGroup(groupRef);
            datum->GatherPoints();
            datums.push_back(datum);
        }
        for (const char* name : {"Flatness", "Position"}) {
            auto* check = new FeatureCheckBase;
            check->SetName(name);
            collection.GetFeatureChecks().Add(check);
            check->GetGatheredPoints().Add(new PointBucketPoint("P1", Vector(1, 2, 3), 0.0));
            checks.push_back(check);
        }
    }
    void TearDown() override
    {
        StopNow = 0;
        SetCurrentDoc(nullptr);
    }

    CTDoc doc;
    std::vector<DatumBase*> datums;
    std::vector<FeatureCheckBase*> checks;
};

TEST_F(PointEntries, EveryDatumAndFeatureCheckLosesItsGatheredPoints)
{
    ASSERT_EQ(datums[0]->GetGatheredPoints().GetSize(), 1u);
    doc.ClearPointEntries();
    for (DatumBase* datum : datums)
        EXPECT_EQ(datum->GetGatheredPoints().GetSize(), 0u) << datum->GetName();
    for (FeatureCheckBase* check : checks)
        EXPECT_EQ(check->GetGatheredPoints().GetSize(), 0u) << check->GetName();
}

TEST_F(PointEntries, AStopEndsTheFeatureChecksWalk)
{
    StopNow = 1;
    doc.ClearPointEntries();
    for (DatumBase* datum : datums)
        EXPECT_EQ(datum->GetGatheredPoints().GetSize(), 0u) << datum->GetName();
    for (FeatureCheckBase* check : checks)
        EXPECT_EQ(check->GetGatheredPoints().GetSize(), 1u) << check->GetName();
}
} // namespace
