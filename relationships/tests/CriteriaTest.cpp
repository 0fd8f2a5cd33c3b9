/*
 * Exercises criteria, the named values of a comparison with nominal, measured and delta parts,
 * first singly and then as a group. A criterion formats its values, judges them against its
 * tolerance and says what it adds to the optimisation; the group orders, scales and counts its
 * criteria. The properties dialog is driven last, with its answers queued before the edit call.
 */
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/UserActions.h"
#include "relationships/CriteriaDouble.h"
#include "relationships/CriteriaGroup.h"
#include "relationships/CriteriaInt.h"
#include "relationships/DCriteriaProps.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using platform::UserActions;

// Sets each limit together with its own switch, so a test can leave a limit's value in place while
// it is off.
void SetTolerance(Criteria& criterion, double low, int lowOn, double high, int highOn)
{
    criterion.m_tolerance.m_dLow = low;
    criterion.m_tolerance.m_bLowOn = lowOn;
    criterion.m_tolerance.m_dHigh = high;
    criterion.m_tolerance.m_bHighOn = highOn;
}

// The amount is the distance past the limit that was crossed: 0.501 against 0.5 gives 0.001, and
// -0.7 against -0.5 gives -0.200 with its sign. A value exactly on a limit passes.
TEST(Criteria, ToleranceJudgesTheDeltaElseTheMeasuredValue)
{
    struct Case {
        const char* what;
        bool delta, measured;
        double value;
        bool judged;
        int side;
        const char* text;
    };
    const Case cases[] = {
        {"on the high limit", true, false, 0.5, true, 0, "Pass"},
        {"just above", true, false, 0.501, true, 2, "0.001"},
        {"below the low limit", true, false, -0.7, true, 1, "-0.200"},
        {"measured only", false, true, 0.8, true, 2, "0.300"},
        {"no value", false, false, 9.0, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CriteriaDouble criterion("X");
        SetTolerance(criterion, -0.5, 1, 0.5, 1);
        if (c.delta)
            criterion.SetDelta(c.value);
        if (c.measured)
            criterion.SetMeasured(c.value);
        CString text;
        // The side starts at -1 and is expected to be 0 even when nothing is judged, so the call
        // sets it in that case too.
        int side = -1;
        double amount = -1.0;
        EXPECT_EQ(criterion.EvaluateTolerance(text, side, amount, 3), c.judged);
        EXPECT_EQ(side, c.side);
        EXPECT_EQ(text, c.text);
    }
    // Without a switched-on limit nothing is judged.
    CriteriaDouble open("X");
    SetTolerance(open, -0.5, 0, 0.5, 0);
    open.SetDelta(7.0);
    CString text;
    int side = 0;
    double amount = 0.0;
    EXPECT_FALSE(open.EvaluateTolerance(text, side, amount, 3));
}

TEST(Criteria, ValuesFormatOnlyWhenSetAndDeltaNeedsBoth)
{
    CriteriaDouble criterion("D");
    CString text;
    EXPECT_FALSE(criterion.FormatNominal(text, 2));
    criterion.SetNominal(1.0);
    // A nominal alone gives no delta; once the measured value is set, 1.25 - 1.0 gives 0.25.
    EXPECT_FALSE(criterion.ComputeDelta());
    criterion.SetMeasured(1.25);
    EXPECT_TRUE(criterion.ComputeDelta());
    EXPECT_TRUE(criterion.FormatDelta(text, 2));
    EXPECT_EQ(text, "0.25");
    CString low, high;
    SetTolerance(criterion, -0.1, 1, 0.2, 0);
    EXPECT_TRUE(criterion.FormatTolerances(low, high, 2));
    EXPECT_EQ(low, "-0.10");
    // A limit that is switched off gives an empty text, although its value of 0.2 is still held.
    EXPECT_EQ(high, "");

    CriteriaInt count;
    count.SetMeasuredInt(7);
    // The three decimals asked for have no effect on an integer criterion.
    EXPECT_TRUE(count.FormatMeasured(text, 3));
    EXPECT_EQ(text, "7");
}

TEST(Criteria, OptimizeTextNamesWhatTakesPart)
{
    CriteriaDouble criterion("D");
    EXPECT_EQ(criterion.GetOptimizeText(), "");
    criterion.m_bOptimizeAmountOut = 1;
    EXPECT_EQ(criterion.GetOptimizeText(), "Amt Out");
    criterion.m_bOptimizeDelta = 1;
    // The texts follow a fixed order, delta first, whichever switch was set first.
    EXPECT_EQ(criterion.GetOptimizeText(), "Delta + Amt Out");
}

TEST(Criteria, UnitChangeScalesLengthsButNotAnglesOrPlaneNormals)
{
    CriteriaGroup group;
    for (const char* name : {"Diameter", "Angle Between", "Included Angle", "Directrix A", "Directrix D"}) {
        Criteria& criterion = group.Declare(name, false);
        criterion.SetMeasured(2.0);
        criterion.m_tolerance.Set(-1.0, 1.0);
    }
    // The result counts the criteria visited, not those changed: three of the five keep their
    // values.
    EXPECT_EQ(group.Scale(25.4), 5);
    // Lengths go from 2.0 to 50.8. The angles and Directrix A stay, while Directrix D is a
    // distance and is scaled.
    const double expected[] = {50.8, 2.0, 2.0, 2.0, 50.8};
    for (unsigned long i = 0; i < group.GetSize(); ++i) {
        SCOPED_TRACE(group[i].m_strName.GetString());
        EXPECT_DOUBLE_EQ(static_cast<CriteriaDouble&>(group[i]).m_dMeasured, expected[i]);
        // Each limit began at half the measured value, so it must still be half of it afterwards,
        // scaled or not.
        EXPECT_DOUBLE_EQ(group[i].m_tolerance.m_dHigh, expected[i] / 2.0);
    }
}

TEST(CriteriaGroup, MoveSetValuesAndResiduals)
{
    CriteriaGroup group;
    group.Declare("A", false);
    // The second argument hides the criterion from the report: B, declared with true, has
    // m_bReport at 0.
    group.Declare("B", true);
    // The first item cannot go up, the last cannot go down, and an index past the end is refused.
    EXPECT_FALSE(group.Move(0, true));
    EXPECT_FALSE(group.Move(1, false));
    EXPECT_FALSE(group.Move(5, true));
    ASSERT_TRUE(group.Move(1, true));
    EXPECT_EQ(group[0].m_strName, "B");
    EXPECT_EQ(group[0].m_bReport, 0);

    // A stored integer criterion of a computed name gives way to a real-valued one.
    auto* old = new CriteriaInt;
    old->m_strName = "C";
    group.Add(old);
    CriteriaDouble source("C");
    source.SetMeasured(4.0);
    group.SetValues("C", source);
    // The replacement takes the old criterion's place at index 2, so the size stays at three.
    ASSERT_EQ(group.GetSize(), 3u);
    ASSERT_TRUE(group[2].IsKindOf(RUNTIME_CLASS(CriteriaDouble)));
    EXPECT_EQ(static_cast<CriteriaDouble&>(group[2]).m_dMeasured, 4.0);
    group.SetValues("New", source);
    // A name not yet in the group is appended together with its values.
    EXPECT_EQ(group.GetSize(), 4u);
    EXPECT_TRUE(group[3].m_bMeasuredSet);

    group[0].m_bOptimizeDelta = 1;
    group[0].m_bOptimizeAmountOut = 1;
    group[3].m_bOptimizeAmountOut = 1;
    // B adds two residuals, one for its delta and one for its amount out, and the last criterion
    // adds one.
    EXPECT_EQ(group.CountResiduals(), 3);
}

TEST(CriteriaProperties, SetSymmetricAndCancel)
{
    platform::testing::ScriptedUi ui;
    CriteriaDouble criterion("Diameter");
    // This weight is not touched in the dialog, so it must come back as 2.0 after OK.
    criterion.m_dDeltaWeight = 2.0;
    ui.AnswerModal<DCriteriaProps>([](DCriteriaProps& dialog) {
        CString name;
        dialog.GetDlgItemText(IDC_CRITERIA_NAME, name);
        EXPECT_EQ(name, "Diameter");
        UserActions::Click(dialog, IDC_CRITERIA_SYMMETRIC);
        UserActions::Click(dialog, IDC_CRITERIA_OPTIMIZE_AMOUNT);
        UserActions::Type(dialog, IDC_CRITERIA_AMOUNT_WEIGHT, "3");
        UserActions::Click(dialog, IDOK);
    });
    // Clicking Symmetric opens this second box from inside the properties dialog, so its answer
    // has to be queued beforehand. The 0.5 entered becomes limits of -0.5 and 0.5, both switched
    // on.
    ui.AnswerModal<DAskUser>([](DAskUser& box) {
        UserActions::Type(box, olmarek::IDC_ASK_VALUE, "0.5");
        UserActions::Click(box, IDOK);
    });
    ASSERT_TRUE(criterion.EditProperties());
    EXPECT_TRUE(criterion.m_tolerance.m_bHighOn && criterion.m_tolerance.m_bLowOn);
    EXPECT_EQ(criterion.m_tolerance.m_dHigh, 0.5);
    EXPECT_EQ(criterion.m_tolerance.m_dLow, -0.5);
    EXPECT_EQ(criterion.m_bOptimizeAmountOut, 1);
    EXPECT_EQ(criterion.m_dAmountWeight, 3.0);
    EXPECT_EQ(criterion.m_dDeltaWeight, 2.0);

    ui.AnswerModal<DCriteriaProps>([](DCriteriaProps& dialog) {
        UserActions::Type(dialog, IDC_HIGH_LIMIT, "9");
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(criterion.EditProperties());
    EXPECT_EQ(criterion.m_tolerance.m_dHigh, 0.5);
    ui.VerifyAllAnswersUsed();
}

} // namespace
