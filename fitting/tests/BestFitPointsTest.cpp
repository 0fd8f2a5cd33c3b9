// The best-fit pairs engine driven without its window.
#include "fitting/tests/BestFitPairsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

class BestFitPoints : public BestFitPairsFixture
{
protected:
    // Nominals of a small solid set and actuals displaced from them by the inverse of the motion.
    void AddDisplacedPairs(const Transform& motion)
    {
        const Transform back = motion.GetInverse();
        const Vector nominals[] = {{0, 0, 0}, {10, 0, 0}, {0, 8, 0}, {0, 0, 6}, {5, 5, 5}};
        int i = 0;
        for (const Vector& n : nominals) {
            CString name;
            name.Format("P%d", ++i);
            AddPair(name, n, back * n);
        }
    }
};

Transform Motion()
{
    Transform t;
    t.SetTranslationRotation(Vector(1, -2, 0.5), Vector(3, -4, 20));
    return t;
}

TEST_F(BestFitPoints, RefitFindsTheMotionFromActualsToNominals)
{
    AddDisplacedPairs(Motion());
    dialog.OnRefit();
    EXPECT_EQ(dialog.m_refitPending, 0);
    Transform motion;
    double scale = 0;
    dialog.GetTransformAndScale(motion, scale);
    EXPECT_NEAR(scale, 1.0, 1e-12);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(motion.Get(r, c), Motion().Get(r, c), 1e-10);
    dialog.ComputeStatistics();
    EXPECT_LT(dialog.m_statistics.rmsUsedMagnitude, 1e-10);
    EXPECT_EQ(dialog.m_statistics.countMagnitude, 5);

    // Re-expressed about a frame: frame^-1 x motion x frame.
    Transform frame;
    frame.SetTranslationRotation(Vector(100, 0, 0), Vector(0, 0, 90));
    Transform inFrame;
    dialog.GetMotionInFrame(inFrame, scale, frame);
    const Vector p(1, 2, 3);
    EXPECT_LT((frame * (inFrame * p) - motion * (frame * p)).Length(), 1e-9);
}

TEST_F(BestFitPoints, SuccessiveRefitsAccumulateAndFreshOnesRestart)
{
    AddDisplacedPairs(Motion());
    dialog.m_allow[3] = dialog.m_allow[4] = dialog.m_allow[5] = 0; // translations only first
    ASSERT_TRUE(dialog.Refit());
    dialog.m_applySuccessively = 1;
    dialog.m_allow[3] = dialog.m_allow[4] = dialog.m_allow[5] = 1;
    ASSERT_TRUE(dialog.Refit());
    Transform motion;
    double scale;
    dialog.GetTransformAndScale(motion, scale);
    EXPECT_LT((motion * Vector(3, 4, 5) - Motion() * Vector(3, 4, 5)).Length(), 1e-9);

    // A fresh fit with translations only forgets what was accumulated.
    dialog.m_applySuccessively = 0;
    dialog.m_allow[3] = dialog.m_allow[4] = dialog.m_allow[5] = 0;
    ASSERT_TRUE(dialog.Refit());
    dialog.GetTransformAndScale(motion, scale);
    EXPECT_NEAR(motion.Get(0, 1), 0.0, 1e-12);
}

TEST_F(BestFitPoints, AFreshRefitDropsASetScaleUnlessTheFitChoosesItsOwn)
{
    AddDisplacedPairs(Motion());
    // As "Set Scale" leaves it: the scale in the motion, its description, the flag.
    dialog.m_motion.InsertScale(1.0002);
    dialog.m_scaleText = "Best Fit Points scale set";
    dialog.m_scaleWasSet = 1;
    ASSERT_TRUE(dialog.Refit());
    EXPECT_NEAR(dialog.m_motion.GetScale(), 1.0, 1e-12);
    EXPECT_TRUE(dialog.m_scaleText.IsEmpty());

    // A fit that chooses its own scale says so with 12 decimals.
    dialog.m_allowScale = 1;
    ASSERT_TRUE(dialog.Refit());
    EXPECT_NEAR(dialog.m_motion.GetScale(), 1.0, 1e-9);
    EXPECT_EQ(dialog.m_scaleText.Left(35), CString("Best Fit Points scale free factor: "));
    EXPECT_EQ(dialog.m_scaleText.GetLength(), 35 + 14);

    // In the successive mode a set scale stays through a rigid refit.
    dialog.m_allowScale = 0;
    dialog.m_applySuccessively = 1;
    dialog.m_motion.InsertScale(1.0002);
    dialog.ApplyTransformToActuals(dialog.m_motion);
    ASSERT_TRUE(dialog.Refit());
    EXPECT_NEAR(dialog.m_motion.GetScale(), 1.0002, 1e-9);
}

TEST_F(BestFitPoints, RefusedPairsKeepTheMotionAndLeaveTheRefitPending)
{
    AddDisplacedPairs(Motion());
    for (unsigned long i = 2; i < dialog.m_pairs.GetSize(); ++i)
        dialog.m_pairs[i].m_use = 0;
    host.AnswerMessageBox(IDOK, "Could not perform best-fit!");
    dialog.OnRefit();
    EXPECT_EQ(dialog.m_refitPending, 1);
    EXPECT_TRUE(dialog.m_motion.IsIdentity());
    host.VerifyAllAnswersUsed();
}

TEST_F(BestFitPoints, StatisticsMaskAxesWithoutWeight)
{
    AddPair("A", {0, 0, 0}, {3, 4, 0}, {0, 1, 1});
    AddPair("B", {0, 0, 0}, {1, 0, 0});
    AddPair("C", {0, 0, 0}, {0, 0, 7}, {1, 1, 1}, 0);
    dialog.UpdateDeviations();
    dialog.ComputeStatistics();
    const auto& s = dialog.m_statistics;
    EXPECT_EQ(s.countX, 1); // A's X carries no weight
    EXPECT_EQ(s.countY, 2);
    EXPECT_EQ(s.countMagnitude, 2);
    EXPECT_DOUBLE_EQ(s.maxUsed.x, 1.0);
    EXPECT_DOUBLE_EQ(s.maxUsedMagnitude, 4.0); // A masked to (0, 4, 0)
    EXPECT_DOUBLE_EQ(s.maxAllMagnitude, 7.0);
    EXPECT_DOUBLE_EQ(s.rmsUsed.x, 1.0);
    EXPECT_DOUBLE_EQ(s.rmsUsedMagnitude, std::sqrt((16.0 + 1.0) / 2.0));
    EXPECT_DOUBLE_EQ(s.rmsAll.x, std::sqrt((9.0 + 1.0) / 3.0));
    EXPECT_DOUBLE_EQ(s.stdDevUsedMagnitude, std::sqrt(17.0));
    EXPECT_DOUBLE_EQ(s.stdDevUsed.x, 1.0); // one used X: divisor 1

    for (unsigned long i = 0; i < dialog.m_pairs.GetSize(); ++i)
        dialog.m_pairs[i].m_use = 0;
    dialog.ComputeStatistics();
    EXPECT_EQ(dialog.m_statistics.rmsUsedMagnitude, 0.0);
    EXPECT_EQ(dialog.m_statistics.maxUsedMagnitude, -1000000.0);
}

} // namespace
