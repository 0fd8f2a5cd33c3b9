// A tolerance's band size, its sign normalisation and counts, and its dialog as the tolerance's edit opens it: limits
// used with the high one below the low one are refused and the dialog stays open.
#include "document/CTDoc.h"
#include "document/settings/Tolerance.h"
#include "document/settings/DTolerance.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using platform::UserActions;

// Limits 0.1 and -0.2, each switched on or off.
Tolerance Band(bool highOn, bool lowOn)
{
    Tolerance tolerance;
    tolerance.m_dHigh = 0.1;
    tolerance.m_dLow = -0.2;
    tolerance.m_bHighOn = highOn;
    tolerance.m_bLowOn = lowOn;
    return tolerance;
}

TEST(Tolerance, TheRangeIsTheBandOfTheLimitsThatAreOn)
{
    const struct {
        bool highOn;
        bool lowOn;
        bool hasRange;
        double range;
    } cases[] = {
        {true, true, true, 0.3},
        {false, true, true, 0.2},
        {true, false, true, 0.1},
        {false, false, false, -1.0},
    };
    for (const auto& c : cases) {
        Tolerance tolerance = Band(c.highOn, c.lowOn);
        double range = -1.0;
        EXPECT_EQ(tolerance.GetRange(range), c.hasRange) << c.highOn << c.lowOn;
        EXPECT_NEAR(range, c.range, 1e-15) << c.highOn << c.lowOn;
    }
}

// Strict tests, the high limit first; the excess is the value minus the limit it passed.
TEST(Tolerance, AValueOnALimitIsInsideAndAValueBeyondItGivesItsSideAndExcess)
{
    const struct {
        bool highOn, lowOn;
        double value;
        int side;
        double excess;
    } cases[] = {
        {true, false, 0.1, 0, 0.0},  {true, false, 0.1000001, 2, 0.0000001},
        {true, false, -5.0, 0, 0.0}, {true, true, -0.25, 1, -0.05},
        {true, true, -0.2, 0, 0.0},  {false, true, 7.0, 0, 0.0},
        {false, false, 7.0, 0, 9.0}, // no limit on: the excess is not touched
    };
    for (const auto& c : cases) {
        Tolerance tolerance = Band(c.highOn, c.lowOn);
        double excess = 9.0;
        EXPECT_EQ(tolerance.Check(c.value, &excess), c.side) << c.value;
        EXPECT_NEAR(excess, c.excess, 1e-12) << c.value;
    }
}

TEST(Tolerance, NormalizedSignsPutTheHighLimitAboveZeroAndTheLowBelowAndSwitchBothOn)
{
    const struct {
        double high, low;
        bool symmetric;
        double newHigh, newLow;
        bool changed;
    } cases[] = {
        {0.5, -0.25, false, 0.5, -0.25, false}, {-0.5, 0.25, false, 0.5, -0.25, true},
        {0.5, -0.25, true, 0.5, -0.5, true},    {-0.3, 0.3, true, 0.3, -0.3, true},
        {0.3, -0.3, true, 0.3, -0.3, false},
    };
    for (const auto& c : cases) {
        Tolerance tolerance;
        tolerance.m_dHigh = c.high;
        tolerance.m_dLow = c.low;
        EXPECT_EQ(tolerance.NormalizeSigns(c.symmetric), c.changed) << c.high << " " << c.low << " " << c.symmetric;
        EXPECT_EQ(tolerance.m_dHigh, c.newHigh);
        EXPECT_EQ(tolerance.m_dLow, c.newLow);
        EXPECT_TRUE(tolerance.m_bHighOn && tolerance.m_bLowOn);
    }
}

TEST(Tolerance, TheCountsAreThoseOfTheValuesEvaluated)
{
    Tolerance tolerance;
    tolerance.SetSymmetric(1.0);
    for (double value : {0.5, 2.0, -3.0, 1.0})
        tolerance.Evaluate(value);
    int evaluated = -1, out = -1;
    EXPECT_TRUE(tolerance.GetCounts(evaluated, out));
    EXPECT_EQ(evaluated, 4);
    EXPECT_EQ(out, 2);
    tolerance.ResetStatistics();
    tolerance.GetCounts(evaluated, out);
    EXPECT_EQ(evaluated + out, 0);
}

// Symmetry and value ignore the switches; the limits' text is the high limit alone for symmetric
// limits, else low then high, after the label and one blank, in the job's decimal places.
TEST(Tolerance, SymmetryValueAndTheLimitsText)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.m_nDecimalPlaces = 3;
    SetCurrentDoc(&doc);
    const struct {
        double low, high;
        BOOL on;
        const char* label;
        bool symmetric, hasValue;
        const char* text;
    } cases[] = {
        {0.0, 0.0, FALSE, "Tol", true, false, ""},
        {0.0, 0.0, TRUE, "Tol", true, false, ""},
        {-0.05, 0.05, TRUE, "Tol", true, true, "Tol 0.050"},
        {-0.05, 0.05, FALSE, "Tol", true, true, "Tol 0.050"},
        {-0.1, 0.2, TRUE, "Tol", false, true, "Tol -0.100, 0.200"},
        {-0.1, 0.2, TRUE, "Tol ", false, true, "Tol -0.100, 0.200"},
        {-0.1, 0.2, TRUE, "", false, true, "-0.100, 0.200"},
    };
    for (const auto& c : cases) {
        Tolerance tolerance;
        tolerance.m_dLow = c.low;
        tolerance.m_dHigh = c.high;
        tolerance.m_bLowOn = tolerance.m_bHighOn = c.on;
        EXPECT_EQ(tolerance.IsSymmetric(), c.symmetric) << c.low << " " << c.high;
        EXPECT_EQ(tolerance.HasValue(), c.hasValue) << c.low << " " << c.high;
        CString text = "stale";
        EXPECT_EQ(tolerance.FormatLimits(c.label, text), c.hasValue) << c.low << " " << c.high;
        EXPECT_EQ(text, c.text) << c.low << " " << c.high;
    }
    SetCurrentDoc(nullptr);
}

TEST(ToleranceDialog, OkTakesTheLimitsBackUnlessBothUsedLimitsAreInverted)
{
    const struct {
        const char* high;
        const char* low;
        bool highOn;
        bool lowOn;
        bool accepted;
    } cases[] = {
        {"1.0", "1.0", true, true, true},   {"-1.0", "2.0", true, true, false}, {"-1.0", "2.0", true, false, true},
        {"-1.0", "2.0", false, true, true}, {"0.5", "-0.25", true, true, true},
    };
    for (const auto& c : cases) {
        platform::ScriptedUiHost host;
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        Tolerance tolerance;
        tolerance.m_dHigh = 7.0;
        tolerance.m_dLow = -7.0;
        host.AnswerModal<DTolerance>([&](DTolerance& dialog) {
            if (c.highOn)
                UserActions::Click(dialog, IDC_HIGH_LIMIT_ON);
            if (c.lowOn)
                UserActions::Click(dialog, IDC_LOW_LIMIT_ON);
            UserActions::Type(dialog, IDC_HIGH_LIMIT, c.high);
            UserActions::Type(dialog, IDC_LOW_LIMIT, c.low);
            if (!c.accepted)
                host.AnswerMessageBox(IDOK, "Low Tolerance exceeds High Tolerance.  Please Fix!");
            UserActions::Click(dialog, IDOK);
            if (!c.accepted)
                UserActions::Click(dialog, IDCANCEL); // still open after the refusal
        });
        tolerance.EditDialog();
        host.VerifyAllAnswersUsed();
        if (c.accepted) {
            EXPECT_EQ(tolerance.m_dHigh, atof(c.high));
            EXPECT_EQ(tolerance.m_dLow, atof(c.low));
            EXPECT_EQ(bool(tolerance.m_bHighOn), c.highOn);
            EXPECT_EQ(bool(tolerance.m_bLowOn), c.lowOn);
        } else {
            EXPECT_EQ(tolerance.m_dHigh, 7.0);
            EXPECT_EQ(tolerance.m_dLow, -7.0);
            EXPECT_FALSE(tolerance.IsSet());
        }
    }
}

// The limits open at the program's display precision, not with every digit of a double.
TEST(ToleranceDialog, TheLimitsShowTheProgramsDisplayPrecision)
{
    platform::ScriptedUiHost host;
    Tolerance tolerance;
    tolerance.m_dHigh = 0.1 + 0.2;
    tolerance.m_dLow = -7.0;
    host.AnswerModal<DTolerance>([](DTolerance& dialog) {
        CString high, low;
        dialog.GetDlgItemText(IDC_HIGH_LIMIT, high);
        dialog.GetDlgItemText(IDC_LOW_LIMIT, low);
        EXPECT_EQ(high, "0.3");
        EXPECT_EQ(low, "-7.0");
        UserActions::Click(dialog, IDCANCEL);
    });
    tolerance.EditDialog();
    EXPECT_EQ(tolerance.m_dHigh, 0.1 + 0.2) << "Cancel leaves the limits as they were";
}

} // namespace
