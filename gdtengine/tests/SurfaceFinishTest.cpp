/*
 * Judges a surface finish, a figure supplied by the caller, against its maximum on five kinds of
 * feature and on a pattern. Each pass sets up a new tolerance, evaluates it, reads the verdict and
 * its single result, and then resets it.
 */
#include "ReportedErrors.h"

#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/features/SurfaceFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/SurfaceFinishTolerance.h"

#include <gtest/gtest.h>

using namespace GDTAnalysis;

namespace SurfaceFinishCases
{

// The finish found on the part against the maximum: 1.6 passes 1.6, 1.6000001 does not.
TEST(SurfaceFinish, TheActualFinishAgainstTheMaximum)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    // The features are deliberately given unequal geometry, from a nominal and an actual plane
    // down to a point and a surface with only a name. The same verdicts on all of them show that
    // the finish does not depend on it.
    CGDTPlane face;
    face.SetName("FACE");
    face.SetNominalPlane(CPlane(CPoint(), CVector(0, 0, 1)));
    face.SetActualPlane(CPlane(CPoint(), CVector(0, 0, 1)));
    CGDTCylinder bore;
    bore.SetName("BORE");
    bore.SetActualCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 5.0));
    CGDTCircle circle;
    circle.SetName("CIRCLE");
    circle.SetActualCircle(CCircle(CPoint(), CVector(0, 0, 1), 5.0));
    CGDTPoint point;
    point.SetName("POINT");
    CGDTSurface surface;
    surface.SetName("SURF");
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it.
    for (IGDTFeature* feature : {static_cast<IGDTFeature*>(&face), static_cast<IGDTFeature*>(&bore),
                                 static_cast<IGDTFeature*>(&circle), static_cast<IGDTFeature*>(&point),
                                 static_cast<IGDTFeature*>(&surface)}) {
        SCOPED_TRACE(feature->GetName().GetBuffer());
        for (auto [measured, status] : {std::pair{1.6, 1}, std::pair{1.6000001, 2}, std::pair{0.8, 1}}) {
            CGDTSurfaceFinish finish;
            finish.SetName("RA1");
            finish.SetMaximum(1.6);
            finish.SetActual(measured);
            finish.SetFeature(feature);
            ASSERT_TRUE(finish.Evaluate()) << testing::PrintToString(Codes());
            EXPECT_EQ(finish.GetStatus(), status);
            EXPECT_DOUBLE_EQ(finish.GetMeasuredValue(), measured);
            const std::vector<CSurfaceFinishResult> results = finish.GetResults();
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0].GetFeature(), feature);
            EXPECT_DOUBLE_EQ(results[0].GetValue(), measured);
            // The excess is signed: a finish of 0.8 gives 0.8 - 1.6 = -0.8, and a finish equal to
            // the maximum gives 0 and passes.
            EXPECT_NEAR(results[0].GetExcess(), measured - 1.6, 1e-15);
            // Reset drops the results and returns the status to 0, but the actual finish is input
            // and has to survive for another evaluation.
            finish.Reset();
            EXPECT_TRUE(finish.GetResults().empty());
            EXPECT_EQ(finish.GetStatus(), 0);
            EXPECT_DOUBLE_EQ(finish.GetActual(), measured) << "the caller's finish is kept";
        }
    }

    // A pattern judges a copy on each member.
    CGDTPattern pattern;
    pattern.SetName("Pattern");
    ASSERT_TRUE(pattern.SetSubFeatures({&face, &bore}));
    CGDTSurfaceFinish onPattern;
    onPattern.SetMaximum(1.6);
    onPattern.SetActual(1.7);
    onPattern.SetFeature(&pattern);
    ASSERT_TRUE(onPattern.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(onPattern.GetStatus(), 2);
    EXPECT_DOUBLE_EQ(onPattern.GetMeasuredValue(), 1.7);
    // One result for each member, in the order given to SetSubFeatures, and each names the member
    // and not the pattern.
    ASSERT_EQ(onPattern.GetResults().size(), 2u);
    EXPECT_EQ(onPattern.GetResults()[1].GetFeature(), &bore);
}
} // namespace SurfaceFinishCases
