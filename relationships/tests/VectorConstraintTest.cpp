/*
 * Checks how a vector constraint turns a deviation into residuals, and how its limits are scaled,
 * copied and stored. It has four members, x, y, z and magnitude, each with a high and a low limit
 * that are switched on separately. A member with no limit on yields no residual, while one inside
 * its limits yields zero, so the residual count depends on the switches and not on the deviation.
 */
#include "relationships/VectorConstraint.h"

#include "olmarek/GenVec.h"
#include "olmarek/Vector.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Sets all four fields, so a case never depends on a member's defaults. Passing 0 for both flags
// makes the member inactive.
void SetLimits(Constraint& c, int highOn, double high, int lowOn, double low)
{
    c.m_bHighOn = highOn, c.m_dHigh = high, c.m_bLowOn = lowOn, c.m_dLow = low;
}

TEST(VectorConstraint, ResidualsOnePerActiveMemberInMemberOrder)
{
    struct Case {
        const char* name;
        void (*setup)(VectorConstraint&);
        Vector delta;
        std::vector<double> residuals;
    };
    // A residual is the distance past the violated limit, with sign. For (3, 4, 0) the length 5
    // against a high of 1 gives 4. An x of -1.5 against a low of -0.5 gives -1, and the length
    // 3.354 against a high of 2 gives 1.354.
    const Case cases[] = {
        {"default pulls x, y, z to zero, length free", [](VectorConstraint&) {}, {0.1, -0.2, 0.3}, {0.1, -0.2, 0.3}},
        {"magnitude only, high 1",
         [](VectorConstraint& v) {
             for (Constraint* c : {&v.x, &v.y, &v.z})
                 SetLimits(*c, 0, 0, 0, 0);
             SetLimits(v.magnitude, 1, 1.0, 0, 0);
         },
         {3, 4, 0},
         {4.0}},
        {"x inside its band",
         [](VectorConstraint& v) {
             SetLimits(v.x, 1, 0.5, 1, -0.5);
             SetLimits(v.y, 0, 0, 0, 0);
             SetLimits(v.z, 0, 0, 0, 0);
         },
         {0.2, 7, 7},
         {0.0}},
        {"below a low limit and above a high one",
         [](VectorConstraint& v) {
             SetLimits(v.x, 1, 0.5, 1, -0.5);
             SetLimits(v.magnitude, 1, 2.0, 0, 0);
         },
         {-1.5, 0, 3},
         {-1.0, 0.0, 3.0, 1.3541019662496845}},
        {"all off",
         [](VectorConstraint& v) {
             for (Constraint* c : {&v.x, &v.y, &v.z})
                 SetLimits(*c, 0, 0, 0, 0);
         },
         {1, 2, 3},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VectorConstraint constraint;
        c.setup(constraint);
        GenVec residuals;
        // Deliberately larger than any case needs: ComputeResiduals has to set the size to the
        // active count, down to 0 when all is off.
        residuals.Create(9);
        constraint.ComputeResiduals(c.delta, residuals);
        EXPECT_EQ(constraint.CountActive(), int(c.residuals.size()));
        ASSERT_EQ(residuals.GetSize(), int(c.residuals.size()));
        for (int i = 0; i < residuals.GetSize(); ++i)
            EXPECT_NEAR(residuals[i], c.residuals[std::size_t(i)], 1e-12);
    }
}

TEST(VectorConstraint, ScaleAndCopyCarryAllEightLimits)
{
    VectorConstraint source;
    SetLimits(source.y, 1, 2.0, 1, -1.0);
    SetLimits(source.magnitude, 1, 4.0, 0, 0);
    // Multiplies the limits and leaves the switches: 2 becomes 50.8, -1 becomes -25.4 and 4
    // becomes 101.6.
    source.Scale(25.4);
    VectorConstraint copy;
    copy.CopyFrom(source);
    EXPECT_DOUBLE_EQ(copy.y.m_dHigh, 50.8);
    EXPECT_DOUBLE_EQ(copy.y.m_dLow, -25.4);
    EXPECT_DOUBLE_EQ(copy.magnitude.m_dHigh, 101.6);
    EXPECT_TRUE(copy.magnitude.m_bHighOn);
    EXPECT_FALSE(copy.magnitude.m_bLowOn);
}

TEST(VectorConstraint, RecordIsFourConstraintsAfterAVersionByte)
{
    VectorConstraint constraint;
    SetLimits(constraint.magnitude, 1, 0.25, 0, 0);
    auto constraintBytes = [](double high, LONG highOn, double low, LONG lowOn) {
        return Golden().Byte(0).Double(high).Int(highOn).Double(low).Int(lowOn).Byte(0);
    };
    // The members follow in the order x, y, z, magnitude. The first three show the defaults, both
    // limits on at zero; magnitude has just its high limit on.
    const RecordBytes expected = Golden()
                                     .Byte(0)
                                     .Bytes(constraintBytes(0, 1, 0, 1))
                                     .Bytes(constraintBytes(0, 1, 0, 1))
                                     .Bytes(constraintBytes(0, 1, 0, 1))
                                     .Bytes(constraintBytes(0.25, 1, 0, 0));
    EXPECT_EQ(Store(constraint), expected);

    // A later version byte is read like version 0.
    RecordBytes later = expected;
    later[0] = 1;
    VectorConstraint read;
    Load(later, read);
    EXPECT_DOUBLE_EQ(read.magnitude.m_dHigh, 0.25);
    // The three default members plus magnitude, so the switches were read back as well as the
    // values.
    EXPECT_EQ(read.CountActive(), 4);
    // A record cut short at any length must throw, not load with part of its limits.
    EXPECT_TRUE(EveryPrefixThrows<VectorConstraint>(expected));
}

} // namespace
