// The plain owning list of named points: the centroid, the strict nearness test and the checked index.
#include "instruments/NamedVectorArray.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

// The mean of the three points is (3/3, 9/3, 9/3) = (1, 3, 3). For an empty array there is no
// mean, so the caller's earlier value has to survive.
TEST(NamedVectorArray, CentroidIsTheMeanAndAnEmptyArrayLeavesTheOutputAlone)
{
    NamedVectorArray empty;
    Vector out(7, 8, 9);
    empty.GetCentroid(out);
    EXPECT_EQ(out, Vector(7, 8, 9));

    NamedVectorArray three;
    for (const Vector& point : {Vector(0, 0, 0), Vector(3, 0, 6), Vector(0, 9, 3)})
        three.Add(new NameVec(point, "P"));
    three.GetCentroid(out);
    EXPECT_LT(out.Distance(Vector(1, 3, 3)), 1e-12);
}

// The point (3, 4, 0) is exactly 5 from the origin, so a limit of 5.0 does not count as within but
// 5.000001 does.
TEST(NamedVectorArray, AnyWithinIsStrictlyNearer)
{
    NamedVectorArray array;
    array.Add(new NameVec(Vector(3, 4, 0), "A"));
    const struct {
        double distance;
        bool within;
    } cases[] = {{5.0, false}, {5.000001, true}, {4.9, false}};
    for (const auto& c : cases)
        EXPECT_EQ(array.AnyWithin(Vector(0, 0, 0), c.distance), c.within) << c.distance;
    // With no points the answer is false, however large the distance.
    EXPECT_FALSE(NamedVectorArray().AnyWithin(Vector(0, 0, 0), 1e9));
}

// Indexes are cut to 16 bits before the range check: 65537 - 65536 = 1, which is valid here.
TEST(NamedVectorArray, IndexIsCheckedAsASixteenBitNumber)
{
    NamedVectorArray array;
    array.Add(new NameVec(Vector(1, 2, 3), "A"));
    array.Add(new NameVec(Vector(4, 5, 6), "B"));
    EXPECT_EQ(array.GetAt(1), Vector(4, 5, 6));
    EXPECT_THROW(array.GetAt(2), CInvalidArgException);
    // 65537 is index 1 taken as a 16-bit number.
    EXPECT_EQ(array.GetAt(65537), Vector(4, 5, 6));
    array.RemoveAll();
    EXPECT_EQ(array.GetSize(), 0);
    EXPECT_THROW(array.GetAt(0), CInvalidArgException);
}
