// "Query Clouds to Surface": cloud points planted at known heights over the top face of a plate, the
// deviations of those within the proximity and their statistics, against the planted heights.
#include "CommandRunFixture.h"
#include "SampleModels.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surfacing/Cloud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace CloudSurfaceQueryCommandTest
{

constexpr LONG kSuccess = 2, kFailure = 3;

// The plate's top face is z = 5; the cloud "Scan" holds points 0.1 above, 0.2 below and 0.3 above it,
// and one 15 above. "Dev" is a taken vector group name.
class CloudSurfaceQueryCommand : public CommandRun
{
protected:
    CloudSurfaceQueryCommand()
    {
        Collection& part = *document.GetDatabase().GetActiveCollection();
        part.SetName("Part");
        auto* plate = new TrimmedSurf;
        plate->SetName("Plate");
        plate->SetBrep(sample::PlateWithHole().release());
        part.GetBlobs().Add(plate);
        plate->UpdateGeometry();
        auto* scan = new Cloud;
        scan->SetName("Scan");
        const Vector at[] = {{10, 10, 5.1}, {80, 15, 4.8}, {90, 50, 5.3}, {20, 40, 20}};
        for (const Vector& point : at)
            scan->AddPoint(point);
        part.GetBlobs().Add(scan);
        CString taken = "Dev";
        part.GetBlobs().CreateVectorGroup(taken);
    }

    MPStep& Query(MPWrapper& plan, const char* surface, const char* proximity, const char* skip, const char* rms,
                  const char* maximum, const char* cloud = "Part::Scan")
    {
        MPStep& step = AddStepWithTexts(plan, 2811, {"", surface, "Part::Dev", "", proximity, skip, rms, maximum});
        AddListEntry<MPCollectionObjectNameArguement>(step, 0, cloud);
        return step;
    }
    static double Real(MPStep& step, int argument)
    {
        return static_cast<MPArgReturnDouble*>(step.GetArgumentAt(argument)->GetOwnValue())->m_value;
    }
    static CString ResultName(MPStep& step)
    {
        return static_cast<MPArgReturnCollectionObjectName*>(step.GetArgumentAt(2)->GetOwnValue())->m_value.m_object;
    }
    int VectorCount(const char* name)
    {
        CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
        BlobIndex found;
        return blobs.FindVectorGroup(name, found) ? static_cast<VectorContainer*>(blobs.GetAt(found))->GetVectors().GetCount()
                                                  : -1;
    }
};

TEST_F(CloudSurfaceQueryCommand, PointsWithinTheProximityGiveTheStatisticsAndTolerancesDecide)
{
    const double all = std::sqrt((0.01 + 0.04 + 0.09) / 3.0), alternate = std::sqrt((0.01 + 0.09) / 2.0);
    struct Case {
        const char *proximity, *skip, *rms, *maximum;
        LONG status;
        double rmsValue, maxValue; // 0: not written
        const char* made;
        int vectors;
    };
    const std::vector<Case> cases = {
        {"1.0", "0", "0", "0", kSuccess, all, 0.3, "Dev1", 3},
        {"1.0", "1", "0.5", "0.5", kSuccess, alternate, 0.3, "Dev2", 2}, // every second point
        {"1.0", "0", "0.1", "0", kFailure, all, 0.3, "Dev3", 3},         // RMS above its tolerance
        {"1.0", "0", "0", "0.25", kFailure, all, 0.3, "Dev4", 3},        // 0.3 above the maximum's
        {"0.05", "0", "0", "0", kFailure, 0.0, 0.0, "Dev5", 0},          // nothing near enough
    };
    MPWrapper& plan = NewCurrentPlan();
    for (const Case& c : cases)
        Query(plan, "Part::Plate", c.proximity, c.skip, c.rms, c.maximum);
    ASSERT_TRUE(RunPlan(plan));

    for (size_t i = 0; i < cases.size(); ++i) {
        MPStep& step = *plan.GetStepAt(int(i));
        EXPECT_EQ(step.m_status, cases[i].status) << i;
        EXPECT_EQ(ResultName(step), CString(cases[i].made)) << i;
        EXPECT_NEAR(Real(step, 8), cases[i].rmsValue, 1e-6) << i;
        EXPECT_NEAR(Real(step, 9), cases[i].maxValue, 1e-6) << i;
        EXPECT_EQ(VectorCount(cases[i].made), cases[i].vectors) << i;
    }
    EXPECT_EQ(VectorCount("Dev"), 0);
}

TEST_F(CloudSurfaceQueryCommand, TheRmsToleranceIsInTheJobsUnitAndTheMaximumsInInches)
{
    document.m_nUnits = 2; // millimetres: the RMS of about 0.216 inches is about 5.49 mm
    MPWrapper& plan = NewCurrentPlan();
    Query(plan, "Part::Plate", "1.0", "0", "1.0", "0");  // 1 mm is below 5.49 mm
    Query(plan, "Part::Plate", "1.0", "0", "6.0", "0.5"); // 0.3 inches is below 0.5, though 7.62 mm is not
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(plan.GetStepAt(0)->m_status, kFailure);
    EXPECT_EQ(plan.GetStepAt(1)->m_status, kSuccess);
    // The results stay in inches.
    EXPECT_NEAR(Real(*plan.GetStepAt(0), 8), std::sqrt((0.01 + 0.04 + 0.09) / 3.0), 1e-6);
    EXPECT_NEAR(Real(*plan.GetStepAt(1), 9), 0.3, 1e-6);
}

TEST_F(CloudSurfaceQueryCommand, MissingInputsAndPointKindsFail)
{
    MPWrapper& plan = NewCurrentPlan();
    Query(plan, "Part::Nope", "1.0", "0", "0", "0");
    Query(plan, "Part::Plate", "1.0", "0", "0", "0", "Part::Gone");
    MPStep& points = Query(plan, "Part::Plate", "1.0", "0", "0", "0");
    static_cast<MPArgReturnProjectionOptions*>(points.GetArgumentAt(3)->GetOwnValue())->m_value.m_bOutput[6] = 1;
    ui.AnswerMessageBox(IDOK, "Invalid Projection option");
    ASSERT_TRUE(RunPlan(plan));

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(plan.GetStepAt(i)->m_status, kFailure) << i;
    // A point kind takes a name made free among point groups.
    EXPECT_EQ(ResultName(points), CString("Dev"));
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate Surface Nope", "No clouds found"}));
}

} // namespace CloudSurfaceQueryCommandTest
