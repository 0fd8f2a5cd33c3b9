// "Evaluate Feature Check" on the program's own thickness check: the step evaluates it and reports
// its status.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/BKWCheckThickness.h"
#include "gdt/GDTFeaturePlane.h"
#include "objects/Container.h"
#include "plans/arguments/MPArgReturn.h"

#include <gtest/gtest.h>

namespace
{

// Builds a job with two one-target containers that lie 2.3 apart along z, gives them to a
// thickness check as its two buckets, with a plane through the origin and a nominal of 2.0, and
// runs a plan step that names the check. The fixture sets up the geometry once, and the test
// changes only the tolerance between runs, so the same measured thickness leads to both verdicts.
class ThicknessCheckCommand : public CommandRun
{
protected:
    ThicknessCheckCommand()
    {
        Collection* collection = document.GetDatabase().GetActiveCollection();
        auto* top = new Container;
        top->SetName("Top");
        collection->GetBlobs().Add(top);
        top->AddTarget(Vector(0, 0, 0), "T1", 0.0);
        auto* bottom = new Container;
        bottom->SetName("Bottom");
        collection->GetBlobs().Add(bottom);
        bottom->AddTarget(Vector(0, 0, -2.3), "B1", 0.0);
        check = new BKWCheckThickness;
        check->SetName("Wall");
        collection->GetFeatureChecks().Add(check);
        check->GetMeasuredPoints().GetBucket(0)->AddGroup(top->GetRef());
        check->GetMeasuredPoints().GetBucket(1)->AddGroup(bottom->GetRef());
        auto* plane = new GDTFeaturePlane;
        plane->SetPlane(Vector(0, 0, 0), Vector(0, 0, 1));
        check->GetFeatures().Add(plane);
        check->SetNominalThickness(2.0);
    }
    BKWCheckThickness* check = nullptr;
};

TEST_F(ThicknessCheckCommand, APlanEvaluatesTheThicknessCheck)
{
    struct Case {
        double limit;
        const char* status;
    };
    // The deviation is 2.3 - 2.0 = 0.3, so a limit of 0.2 leaves it outside and 0.5 takes it in.
    for (const Case c : {Case{0.2, "FAILED"}, Case{0.5, "PASSED"}}) {
        check->GetTolerance(BKWCheckThickness::Max).Set(-c.limit, c.limit);
        MPWrapper& plan = NewCurrentPlan();
        SetText(AddCommandStep(plan, 2876), 0, "::Wall");
        ASSERT_TRUE(RunPlan(plan));
        // Expected for both limits: a check out of tolerance is a reported value, not a failed
        // step.
        EXPECT_EQ(Status(plan, 0), 2);
        EXPECT_EQ(OwnValue<MPArgReturnBool>(plan, 0, 1).m_value, 1);
        EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 0, 2).m_value, CString(c.status)) << c.limit;
        // Still one result on the second pass, so an evaluation replaces the earlier results
        // instead of adding to them.
        ASSERT_EQ(check->GetResults().GetSize(), 1u);
        EXPECT_NEAR(check->GetResults()[0].Thickness, 2.3, 1e-12);
    }
}

} // namespace
