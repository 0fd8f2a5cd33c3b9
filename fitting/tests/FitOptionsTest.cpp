/*
 * Checks option objects and their dialogs from three sides: what they compute, the bytes they
 * store, and what a user's clicks and typing leave in them. Stored forms are compared byte for
 * byte, and records of an earlier version are loaded where the format has grown. Dialog tests run
 * on a scripted host: the answers to modal dialogs and message boxes are queued first, then the
 * call that opens the dialog is made. Expectations inside those answers therefore run while the
 * dialog is open, and the ones after the call see what was written back.
 */
#include "document/CTDoc.h"
#include "fitting/DCoordinateComponents.h"
#include "fitting/DFitDOFOpts.h"
#include "fitting/DRejector.h"
#include "fitting/FitDOFOpts.h"
#include "fitting/Rejector.h"
#include "fitting/DWeightAngleDistance.h"
#include "fitting/SubSampler.h"
#include "olmarek/OptimizationParameters.h"
#include "objects/TargetRef.h"
#include "surfacing/DSubSampler.h"

#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{

TEST(FitDOFOpts, StoredFormAndOlderRecords)
{
    FitDOFOpts options;
    options.m_flags[FitDOFOpts::allowRy] = 0;
    // The first byte is the version and the eight flags follow, one byte each. Adding or
    // reordering flags changes this record, so it would need a new version for stored data to stay
    // readable.
    RecordBytes expected = Golden().Byte(1).Byte(1).Byte(1).Byte(1).Byte(1).Byte(0).Byte(1).Byte(0).Byte(1);
    EXPECT_EQ(Store(options), expected);
    EXPECT_TRUE(EveryPrefixThrows<FitDOFOpts>(expected));

    // Version 0 has seven flags; the centroid flag keeps its default. Any nonzero byte is true.
    FitDOFOpts old;
    old.m_flags[FitDOFOpts::rotateAboutCentroid] = 1;
    // The leading 0 is the version, and the 7 among the flags must come back as exactly 1.
    Load(Golden().Byte(0).Byte(0).Byte(7).Byte(1).Byte(1).Byte(1).Byte(1).Byte(1), old);
    EXPECT_EQ(old.m_flags[FitDOFOpts::allowX], 0);
    EXPECT_EQ(old.m_flags[FitDOFOpts::allowY], 1);
    EXPECT_EQ(old.m_flags[FitDOFOpts::allowScale], 1);
    EXPECT_EQ(old.m_flags[FitDOFOpts::rotateAboutCentroid], 1);
}

TEST(Rejector, FiltersStrictlyOutsideTheSwitchedOnLimits)
{
    // With both limits off every value passes unchanged, yet each call to Filter still counts
    // towards the total.
    Rejector off;
    for (double v : {-100.0, 0.0, 100.0})
        EXPECT_EQ(off.Filter(v), v);
    int total = 0, rejected = 0;
    off.GetCounts(total, rejected);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(rejected, 0);
    EXPECT_EQ(off.GetStatusText(), CString("Outlier rejection OFF"));

    Rejector high;
    high.m_bHighOn = 1, high.m_dHigh = 0.5;
    // Filter returns the value itself when it passes and 0.0 when it is rejected, so only the
    // counts tell a rejected value from a genuine zero.
    EXPECT_EQ(high.Filter(0.5), 0.5);   // on the limit passes
    EXPECT_EQ(high.Filter(0.51), 0.0);  // outlier
    EXPECT_EQ(high.Filter(-1e6), -1e6); // no low limit
    EXPECT_EQ(high.GetStatusText(), CString("Outlier Rejection ON. Rejected 1 of 3"));
    high.ResetCounts();
    high.GetCounts(total, rejected);
    EXPECT_EQ(total + rejected, 0);

    // The high limit and its switch come before the low limit and its switch. The limit values are
    // written even when their switch is off.
    RecordBytes expected = Golden().Byte(0).Double(0.5).Int(1).Double(0).Int(0).Byte(0).Byte(0);
    EXPECT_EQ(Store(high), expected);
    EXPECT_TRUE(EveryPrefixThrows<Rejector>(expected));
}

TEST(Rejector, DialogSetsSymmetricLimitsAndRefusesInvertedOnes)
{
    platform::ScriptedUiHost host;
    Rejector rejector;
    // The symmetric button asks for one number and sets the limits to plus and minus it, here 0.5
    // and -0.5. A low limit of 0.6 over a high of 0.5 then keeps the dialog open on OK, while
    // equal limits of 0.5 are accepted.
    host.AnswerModal<DRejector>([](DRejector& dialog) {
        platform::UserActions::Click(dialog, IDC_REJECT_SYMMETRIC);
        EXPECT_EQ(dialog.m_limits.high, 0.5);
        EXPECT_EQ(dialog.m_limits.low, -0.5);
        platform::UserActions::Type(dialog, IDC_REJECT_LOW, "0.6");
        platform::UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        platform::UserActions::Type(dialog, IDC_REJECT_LOW, "0.5");
        platform::UserActions::Click(dialog, IDOK);
    });
    // Used while the rejector dialog is still open, when its symmetric button asks for the value.
    host.AnswerModal<DAskUser>([](DAskUser& ask) {
        platform::UserActions::Type(ask, olmarek::IDC_ASK_VALUE, "0.5");
        platform::UserActions::Click(ask, IDOK);
    });
    host.AnswerMessageBox(IDOK, "Low Limit exceeds High Limit.  Please Fix!");
    rejector.EditDialog();
    EXPECT_TRUE(rejector.m_bHighOn && rejector.m_bLowOn);
    EXPECT_EQ(rejector.m_dHigh, 0.5);
    EXPECT_EQ(rejector.m_dLow, 0.5);
    host.VerifyAllAnswersUsed();
}

// Numbers the targets 0 to count - 1 before thinning, so the returned indices show which ones were
// kept and in what order.
std::vector<int> Kept(SubSampler& sampler, int count)
{
    BKWObArray<TargetRef> input, output;
    for (int i = 0; i < count; ++i) {
        auto* ref = new TargetRef;
        ref->SetTargetIndex(ArrayIndex(i));
        input.Add(ref);
    }
    sampler.Thin(input, output);
    std::vector<int> kept;
    for (unsigned long i = 0; i < output.GetSize(); ++i)
        kept.push_back(output[i].GetTargetIndex().GetIndex());
    return kept;
}

TEST(SubSampler, ThinsEveryIthOrAtMostN)
{
    SubSampler every3;
    every3.Set(SubSampler::everyIth, 3, 200);
    EXPECT_EQ(Kept(every3, 10), (std::vector<int>{0, 3, 6, 9}));
    EXPECT_EQ(every3.GetDescription(), CString("Sub-sampling ON. Thinned to 4 of 10"));

    SubSampler all;
    EXPECT_EQ(Kept(all, 10).size(), 10u);
    EXPECT_EQ(all.GetDescription(), CString("Sub Sampling OFF"));

    SubSampler atMost;
    atMost.Set(SubSampler::atMostN, 1, 200);
    // 1000 targets for 200 places give a step of 5, so the last one kept is 199 * 5 = 995.
    std::vector<int> kept = Kept(atMost, 1000);
    ASSERT_EQ(kept.size(), 200u);
    EXPECT_EQ(kept[1], 5);
    EXPECT_EQ(kept.back(), 995);
    // The step may be fractional: 250 / 200 = 1.25 gives 0, 1.25, 2.5, 3.75, 5, 6.25, which
    // truncate to the indices below, with 4 skipped. A whole-number step of 1 would keep too many,
    // and 2 too few.
    kept = Kept(atMost, 250);
    EXPECT_EQ(std::vector<int>(kept.begin(), kept.begin() + 6), (std::vector<int>{0, 1, 2, 3, 5, 6}));
    EXPECT_EQ(Kept(atMost, 150).size(), 150u);
    EXPECT_TRUE(Kept(atMost, 0).empty());
    // Starting from -1 shows that GetCounts really writes both values, which are 0 after an empty
    // input.
    int total = -1, count = -1;
    atMost.GetCounts(total, count);
    EXPECT_EQ(total + count, 0);
}

TEST(SubSampler, StoredFormOlderRecordsAndDialog)
{
    SubSampler sampler;
    sampler.Set(SubSampler::atMostN, 4, 50);
    // Version, i, n, then the mode. Version 0 held only i, so an older record leaves n at 200 and
    // the mode at every i-th.
    RecordBytes expected = Golden().Byte(1).Int(4).Dword(50).Int(1);
    EXPECT_EQ(Store(sampler), expected);
    EXPECT_TRUE(EveryPrefixThrows<SubSampler>(expected));
    SubSampler old;
    Load(Golden().Byte(0).Int(7), old);
    EXPECT_EQ(old.GetI(), 7);
    EXPECT_EQ(old.GetN(), 200u);
    EXPECT_TRUE(old.IsEveryIth());

    platform::ScriptedUiHost host;
    // An n of 5 is refused and the dialog stays open, so the same script can go on to enter 6, the
    // smallest accepted value.
    host.AnswerModal<DSubSampler>([](DSubSampler& dialog) {
        platform::UserActions::Type(dialog, DSubSampler::kN, "5");
        platform::UserActions::Click(dialog, IDOK);
        platform::UserActions::Type(dialog, DSubSampler::kN, "6");
        platform::UserActions::Click(dialog, DSubSampler::kAtMostN);
        platform::UserActions::Click(dialog, IDOK);
    });
    host.AnswerMessageBox(IDOK, "n must be at least 6.  Please Fix!");
    EXPECT_TRUE(old.Edit());
    EXPECT_EQ(old.GetN(), 6u);
    EXPECT_TRUE(old.IsAtMostN());
    host.VerifyAllAnswersUsed();
}

TEST(FitDOFOpts, DialogCouplesTheCentroidToTheTurns)
{
    platform::ScriptedUiHost host;
    FitDOFOpts options;
    // Switching the Y turn off clears the centroid box and switching it on again sets it, whereas
    // switching off Z leaves the box alone.
    host.AnswerModal<DFitDOFOpts>([](DFitDOFOpts& dialog) {
        platform::UserActions::Click(dialog, IDC_ALLOW_RY);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ROTATE_ABOUT_CENTROID), 0u);
        platform::UserActions::Click(dialog, IDC_ALLOW_RY);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ROTATE_ABOUT_CENTROID), 1u);
        platform::UserActions::Click(dialog, IDC_ALLOW_Z);
        platform::UserActions::Click(dialog, IDOK);
    });
    ASSERT_EQ(DFitDOFOpts(options).DoModal(), IDOK);
    EXPECT_EQ(options.m_flags[FitDOFOpts::allowZ], 0);
    EXPECT_EQ(options.m_flags[FitDOFOpts::rotateAboutCentroid], 1);
}

TEST(WeightAngleDistance, TheTrackBarTradesOneWeightForTheOtherAndOkTakesTheJobsWeights)
{
    platform::ScriptedUiHost host;
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.m_optimizationParameters.m_angleWeight = 0.3;
    doc.m_optimizationParameters.m_distanceWeight = 0.7;
    host.AnswerModal<DWeightAngleDistance>([](DWeightAngleDistance& dialog) {
        EXPECT_EQ(dialog.m_angleWeight, 0.3);
        EXPECT_EQ(dialog.m_distanceWeight, 0.7);
        struct Case {
            int position;
            double angle, distance;
        };
        // Both weights are 1 at the middle, and moving away lowers just one of them: angle =
        // min(1, (100 - position) / 50), distance = min(1, position / 50). Position 80 gives 20 /
        // 50 = 0.4 and 1.
        for (const Case& c : {Case{0, 1.0, 0.0}, Case{25, 1.0, 0.5}, Case{50, 1.0, 1.0}, Case{80, 0.4, 1.0},
                              Case{100, 0.0, 1.0}}) {
            platform::UserActions::Slide(dialog, IDC_WEIGHT_BALANCE, c.position);
            EXPECT_DOUBLE_EQ(dialog.m_angleWeight, c.angle) << c.position;
            EXPECT_DOUBLE_EQ(dialog.m_distanceWeight, c.distance) << c.position;
        }
        // The last slide left the distance weight at 1.0, so OK stores 0.25 and 1.0 in the
        // document.
        platform::UserActions::Type(dialog, IDC_ANGLE_WEIGHT, "0.25");
        platform::UserActions::Click(dialog, IDOK);
    });
    // Answers the second call: Cancel makes it return false, and the typed 5 never reaches the
    // document.
    host.AnswerModal<DWeightAngleDistance>([](DWeightAngleDistance& dialog) {
        platform::UserActions::Type(dialog, IDC_ANGLE_WEIGHT, "5");
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_TRUE(doc.EditOptimizationWeights());
    EXPECT_EQ(doc.m_optimizationParameters.m_angleWeight, 0.25);
    EXPECT_EQ(doc.m_optimizationParameters.m_distanceWeight, 1.0);
    EXPECT_FALSE(doc.EditOptimizationWeights());
    EXPECT_EQ(doc.m_optimizationParameters.m_angleWeight, 0.25);
    host.VerifyAllAnswersUsed();
}

TEST(CoordinateComponents, TheThreeKnownValuesStartAtZeroAndComeBackOnOk)
{
    platform::ScriptedUiHost host;
    host.AnswerModal<DCoordinateComponents>([](DCoordinateComponents& dialog) {
        for (int id : {IDC_KNOWN_X, IDC_KNOWN_Y, IDC_KNOWN_Z}) {
            CString text;
            dialog.GetDlgItemText(id, text);
            EXPECT_EQ(text, CString("0.0")) << id; // the program's number format
        }
        // Signs and exponents are accepted, so 1e3 reads back as 1000. The results stay in the
        // dialog's members after DoModal returns.
        platform::UserActions::Type(dialog, IDC_KNOWN_X, "10");
        platform::UserActions::Type(dialog, IDC_KNOWN_Y, "-2.5");
        platform::UserActions::Type(dialog, IDC_KNOWN_Z, "1e3");
        platform::UserActions::Click(dialog, IDOK);
    });
    DCoordinateComponents dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_knownX, 10.0);
    EXPECT_EQ(dialog.m_knownY, -2.5);
    EXPECT_EQ(dialog.m_knownZ, 1000.0);
    host.VerifyAllAnswersUsed();
}

} // namespace
