/*
 * Exercises vector references, per-component and length tolerances, and a vector that carries
 * names. The reference and named-vector tests build the expected bytes by hand, compare them with
 * what storing gives, load them back and run a check over the record's prefixes. The tolerance
 * test goes from no limits, to a single length limit, to a full set that is then scaled.
 */
#include "objects/VectorNamedColGrpTgt.h"
#include "objects/VectorRef.h"
#include "objects/VectorTolerance.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

VectorRef Vec(int collection, int group, int vector)
{
    return VectorRef(CollectionIndex(collection), BlobIndex(group), VectorIndex(ArrayIndex(vector)));
}

TEST(VectorReference, EqualityAndRemovalUpkeep)
{
    EXPECT_FALSE(Vec(0, 1, 2) == Vec(0, 1, 3));
    EXPECT_TRUE(Vec(0, 1, 2) != Vec(0, 1, 3));
    EXPECT_TRUE(VectorRef(BlobRef(CollectionIndex(0), BlobIndex(1)), VectorIndex(ArrayIndex(2))) == Vec(0, 1, 2));

    // Each case is applied to a reference to vector 4 of group 1 in collection 0. Only a removal
    // in the same group and below index 4 may shift it, so removing vector 2 turns 4 into 3.
    const struct {
        VectorRef removed;
        bool designated;
        int after;
    } cases[] = {
        {Vec(0, 1, 2), false, 3}, // an earlier vector of the group: moves down
        {Vec(0, 1, 4), true, 4},  // this very vector
        {Vec(0, 1, 6), false, 4}, // a later one
        {Vec(0, 2, 2), false, 4}, // another group
        {Vec(1, 1, 2), false, 4}, // another collection
    };
    for (const auto& c : cases) {
        // Built anew for each case, because the call may change the index.
        VectorRef reference = Vec(0, 1, 4);
        EXPECT_EQ(reference.AdjustForRemovedVector(c.removed), c.designated);
        EXPECT_EQ(reference.GetVectorIndex().GetIndex(), c.after);
    }
    // Both sides hold index -1 and would match field by field, yet a reference without a vector
    // must not count as the removed one.
    VectorRef unset = Vec(0, 1, -1);
    EXPECT_FALSE(unset.AdjustForRemovedVector(Vec(0, 1, -1)));
}

TEST(VectorReference, RecordIsEighteenBytes)
{
    VectorRef reference = Vec(2, 5, 7);
    // Each of the three indices takes two zero bytes and a four-byte integer, so 3 * 6 = 18 bytes.
    const RecordBytes expected = Golden().Byte(0).Byte(0).Int(2).Byte(0).Byte(0).Int(5).Byte(0).Byte(0).Int(7);
    EXPECT_EQ(Store(reference), expected);
    EXPECT_EQ(expected.size(), 18u);
    VectorRef read;
    Load(expected, read);
    EXPECT_TRUE(read == reference);
    EXPECT_TRUE(EveryPrefixThrows<VectorRef>(expected));
}

TEST(VectorToleranceCheck, ComponentsAndLengthAgainstTheirLimits)
{
    VectorTolerance none;
    // Filled with 9 so that the zeros expected below prove that Check writes all four entries even
    // when no limit is on.
    int results[4] = {9, 9, 9, 9};
    double excesses[4] = {};
    EXPECT_EQ(none.Check(Vector(5, -5, 5), results, excesses), 0);
    for (int r : results)
        EXPECT_EQ(r, 0);

    VectorTolerance length;
    length.m_tolerance[VectorTolerance::magnitude].m_dHigh = 1.0;
    length.m_tolerance[VectorTolerance::magnitude].m_bHighOn = 1;
    // The length is sqrt(1.08), about 1.039, which exceeds 1 although each component is only 0.6.
    // Entry 3 belongs to the length; 2 means above the high limit.
    EXPECT_EQ(length.Check(Vector(0.6, 0.6, 0.6), results, excesses), 1);
    EXPECT_EQ(results[0] + results[1] + results[2], 0);
    EXPECT_EQ(results[3], 2);
    EXPECT_NEAR(excesses[3], std::sqrt(1.08) - 1.0, 1e-12);
    EXPECT_EQ(length.IsOutOfTolerance(Vector(0.6, 0.6, 0.6)), 1);
    EXPECT_EQ(length.IsOutOfTolerance(Vector(0.5, 0.5, 0.5)), 0);

    VectorTolerance all;
    // The four closing flags switch x, y, z and length in that order, so y keeps its limits
    // switched off.
    all.SetAll(Vector(0.5, 1, 2), Vector(-0.5, -1, -2), 3.0, 0.1, 1, 0, 1, 1);
    EXPECT_EQ(all.IsActive(), 1);
    EXPECT_EQ(all.m_tolerance[VectorTolerance::y].IsSet(), false);
    // x is 0.2 below its low limit of -0.5, giving result 1 and a negative excess. The length,
    // about 5.05, is above 3.
    EXPECT_EQ(all.Check(Vector(-0.7, 5, 0), results, excesses), 1);
    EXPECT_EQ(results[0], 1);
    EXPECT_NEAR(excesses[0], -0.2, 1e-12);
    EXPECT_EQ(results[1], 0); // Y is off
    EXPECT_EQ(results[3], 2);
    EXPECT_EQ(all.IsOutOfTolerance(Vector(0, 0, 0.05)), 1); // below the low length limit
    // 0.4 and 1.9 are inside the x and z limits, and the length, about 1.94, lies between 0.1 and
    // 3.
    EXPECT_EQ(all.IsOutOfTolerance(Vector(0.4, 0, 1.9)), 0);

    // Scaling changes the limits but leaves the on/off flags alone.
    all.Scale(25.4);
    EXPECT_DOUBLE_EQ(all.m_tolerance[VectorTolerance::z].m_dLow, -2 * 25.4);
    EXPECT_DOUBLE_EQ(all.m_tolerance[VectorTolerance::magnitude].m_dHigh, 3 * 25.4);
    EXPECT_EQ(all.m_tolerance[VectorTolerance::y].m_bHighOn, 0);
}

TEST(VectorNamedRecord, VectorThenNamesInOrder)
{
    VectorNamedColGrpTgt named;
    named.Set(1, 2, 3);
    named.m_label = "L";
    named.m_collection = "C";
    named.m_group = "G";
    named.m_target = "T";
    // The label is set first but stored last, after collection, group and target; a zero byte
    // separates the coordinates from the names.
    const RecordBytes expected = Golden().Vector3(1, 2, 3).Byte(0).String("C").String("G").String("T").String("L");
    EXPECT_EQ(Store(named), expected);
    VectorNamedColGrpTgt read;
    Load(expected, read);
    const VectorNamedColGrpTgt copy(read);
    EXPECT_EQ(copy.m_label + copy.m_collection + copy.m_group + copy.m_target, CString("LCGT"));
    EXPECT_EQ(copy.y, 2.0);
    EXPECT_TRUE(EveryPrefixThrows<VectorNamedColGrpTgt>(expected));
}

} // namespace
