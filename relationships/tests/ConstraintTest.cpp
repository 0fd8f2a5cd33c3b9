/*
 * Checks how a pair of limits judges a value, how it is stored byte by byte, and how the dialogs
 * change it. A single constraint is covered first, then the axis constraint, which joins an angle
 * and a length constraint and gives residuals for the active ones. Dialog answers are queued on a
 * scripted host before the edit call that opens the dialog.
 */
#include "relationships/AxisConstraint.h"
#include "relationships/Constraint.h"
#include "relationships/DAxisConstraint.h"
#include "relationships/DConstraint.h"

#include "olmarek/GenVec.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{

// The high limit comes first in the arguments, in contrast to the usual low, high order.
Constraint Limits(int highOn, double high, int lowOn, double low)
{
    Constraint c;
    c.m_bHighOn = highOn, c.m_dHigh = high, c.m_bLowOn = lowOn, c.m_dLow = low;
    return c;
}

// The side is 0 for a pass, 1 for below the low limit and 2 for above the high limit. The excess
// is measured from the limit passed: 0.7 against a high limit of 0.5 gives 0.2. A default
// constraint has both limits at zero, so the excess equals the value, sign included.
TEST(Constraint, ExcessSideAndDescription)
{
    struct Case
    {
        const char* name;
        Constraint constraint;
        double value, excess;
        int side;
        const char* description;
    } cases[] = {
        {"nominal passes the value", Constraint(), 0.7, 0.7, 2, "Nominal Constraints."},
        {"nominal at zero", Constraint(), 0.0, 0.0, 0, "Nominal Constraints."},
        {"nominal below", Constraint(), -0.3, -0.3, 1, "Nominal Constraints."},
        {"high only, above", Limits(1, 0.5, 0, 0), 0.7, 0.2, 2,
         "Advanced Constraints: High ON = 0.500000, Low OFF"},
        {"high only, far below", Limits(1, 0.5, 0, 0), -5.0, 0.0, 0,
         "Advanced Constraints: High ON = 0.500000, Low OFF"},
        {"band edge passes", Limits(1, 0.1, 1, 0.1), 0.1, 0.0, 0,
         "Advanced Constraints: High ON = 0.100000, Low ON = 0.100000"},
        {"unconstrained", Limits(0, 1, 0, -1), 50.0, 0.0, 0, "Unconstrained!"},
    };
    for (const Case& c : cases) {
        // Starting at -1, which is no valid side, shows that the call writes the side for passing
        // values too.
        int side = -1;
        EXPECT_NEAR(c.constraint.ExcessAndSide(c.value, side), c.excess, 1e-15) << c.name;
        EXPECT_EQ(side, c.side) << c.name;
        EXPECT_NEAR(c.constraint.Excess(c.value), c.excess, 1e-15) << c.name;
        EXPECT_EQ(c.constraint.GetStatusText(), CString(c.description)) << c.name;
    }
}

TEST(Constraint, StoredFormIsTheToleranceAndAVersionByte)
{
    Constraint c = Limits(1, 0.25, 0, -0.5);
    // The record holds a version byte, the high limit and its switch, the low limit and its
    // switch, then a closing byte. The value of a limit that is switched off is stored as well.
    RecordBytes expected = Golden().Byte(0).Double(0.25).Int(1).Double(-0.5).Int(0).Byte(0);
    EXPECT_EQ(Store(c), expected);
    Constraint read;
    Load(expected, read);
    EXPECT_TRUE(read == c);
    EXPECT_TRUE(EveryPrefixThrows<Constraint>(expected));

    // The angle is left at its default, so its part of the record shows two zero limits, both
    // switched on. The length follows the angle.
    AxisConstraint axis;
    axis.GetLength() = Limits(1, 0.02, 1, -0.02);
    RecordBytes axisBytes = Golden()
                                .Byte(0)
                                .Bytes(Golden().Byte(0).Double(0).Int(1).Double(0).Int(1).Byte(0))
                                .Bytes(Golden().Byte(0).Double(0.02).Int(1).Double(-0.02).Int(1).Byte(0));
    EXPECT_EQ(Store(axis), axisBytes);
    AxisConstraint axisRead;
    Load(axisBytes, axisRead);
    EXPECT_TRUE(axisRead.GetLength() == axis.GetLength());
}

TEST(AxisConstraint, ResidualsOfActiveConstraintsAngleFirst)
{
    AxisConstraint axis;
    GenVec residuals;
    axis.GetResiduals(3.0, 0.5, residuals);
    ASSERT_EQ(residuals.GetSize(), 2);
    EXPECT_EQ(residuals[0], 3.0);
    EXPECT_EQ(residuals[1], 0.5);

    // With both angle limits off, the length moves up to index 0: residual positions depend on
    // what is active.
    axis.GetAngle() = Limits(0, 0, 0, 0);
    EXPECT_EQ(axis.GetActiveCount(), 1);
    axis.GetResiduals(3.0, 0.5, residuals);
    ASSERT_EQ(residuals.GetSize(), 1);
    EXPECT_EQ(residuals[0], 0.5);

    AxisConstraint scaled;
    scaled.GetAngle() = Limits(1, 1, 1, -1);
    scaled.GetLength() = Limits(1, 0.02, 1, -0.02);
    scaled.ScaleLengths(25.4);
    EXPECT_EQ(scaled.GetAngle().m_dHigh, 1.0);
    // 0.02 times 25.4 is 0.508; the angle limits above stay at 1 because a change of length unit
    // does not affect angles.
    EXPECT_NEAR(scaled.GetLength().m_dHigh, 0.508, 1e-15);
    EXPECT_NEAR(scaled.GetLength().m_dLow, -0.508, 1e-15);
}

TEST(ConstraintDialogs, PresetsRefusalAndCancel)
{
    platform::ScriptedUiHost host;
    Constraint c;
    // "None" keeps the typed limits; "Nominal" afterwards zeroes them; an inverted pair is refused first.
    host.AnswerModal<DConstraint>([](DConstraint& dialog) {
        platform::UserActions::Type(dialog, IDC_HIGH_LIMIT, "0.5");
        platform::UserActions::Type(dialog, IDC_LOW_LIMIT, "0.7");
        platform::UserActions::Click(dialog, IDOK);
        // A refused OK leaves the dialog open, so the same script can go on with the presets.
        EXPECT_FALSE(dialog.HasEnded());
        platform::UserActions::Click(dialog, IDC_PRESET_NONE);
        EXPECT_EQ(dialog.m_limits.high, 0.5);
        EXPECT_EQ(dialog.m_limits.highOn, 0);
        platform::UserActions::Click(dialog, IDC_PRESET_NOMINAL);
        EXPECT_EQ(dialog.m_limits.high, 0.0);
        platform::UserActions::Type(dialog, IDC_HIGH_LIMIT, "2");
        platform::UserActions::Click(dialog, IDOK);
    });
    // The message box answer is queued after the dialog's answer but before EditDialog runs, so it
    // is ready when the first OK is refused.
    host.AnswerMessageBox(IDOK, "Low Limit exceeds High Limit.  Please Fix!");
    c.EditDialog();
    EXPECT_EQ(c.m_dHigh, 2.0);
    // The Nominal preset switched both limits back on after None had switched them off.
    EXPECT_TRUE(c.m_bHighOn && c.m_bLowOn);

    host.AnswerModal<DConstraint>([](DConstraint& dialog) {
        platform::UserActions::Type(dialog, IDC_HIGH_LIMIT, "9");
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    c.EditDialog();
    EXPECT_EQ(c.m_dHigh, 2.0) << "Cancel leaves the limits";

    // The constraint's edits are plain numbers: a limit finer than the display keeps all its digits.
    Constraint fine = Limits(1, 0.123456789, 1, -2.5e-7);
    host.AnswerModal<DConstraint>([](DConstraint& dialog) { platform::UserActions::Click(dialog, IDOK); });
    fine.EditDialog();
    EXPECT_EQ(fine.m_dHigh, 0.123456789);
    EXPECT_EQ(fine.m_dLow, -2.5e-7);

    AxisConstraint axis;
    // Each high limit of -1 lies below its low limit of 0. The angle is checked first, so the
    // first OK reports the angle alone and the second reports the length; the third is accepted.
    host.AnswerModal<DAxisConstraint>([](DAxisConstraint& dialog) {
        platform::UserActions::Type(dialog, IDC_HIGH_LIMIT, "-1");
        platform::UserActions::Type(dialog, IDC_LENGTH_HIGH, "-1");
        platform::UserActions::Click(dialog, IDOK);
        platform::UserActions::Type(dialog, IDC_HIGH_LIMIT, "1");
        platform::UserActions::Click(dialog, IDOK);
        platform::UserActions::Type(dialog, IDC_LENGTH_HIGH, "0.1");
        platform::UserActions::Click(dialog, IDOK);
    });
    host.AnswerMessageBox(IDOK, "Angular low limit exceeds high limit.");
    host.AnswerMessageBox(IDOK, "Length low limit exceeds high limit.");
    EXPECT_TRUE(axis.Edit());
    EXPECT_EQ(axis.GetAngle().m_dHigh, 1.0);
    EXPECT_EQ(axis.GetLength().m_dHigh, 0.1);
    host.VerifyAllAnswersUsed();
}

} // namespace
