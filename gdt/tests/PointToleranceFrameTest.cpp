// A point's tolerance asked for in a reporting frame: found in its own frame and in any frame
// whose axes coincide with it up to sign, removed only there.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "gdt/PointToleranceWrapper.h"
#include "objects/Frame.h"
#include "olmarek/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Three frames with the same origin but different axes are placed in a document, and a tolerance
// stored for one of them is looked up and removed through the others. SetUp makes the document
// current before it adds the frames, and TearDown clears that pointer while the document member
// still exists. The tests hand the resulting references to a PointToleranceWrapper and compare its
// answers.
class PointToleranceFrames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        // The turn is 0.5 radians about z, so C's x axis is about (0.88, 0.48, 0), which is
        // neither an axis of A nor the negative of one.
        const double c = std::cos(0.5), s = std::sin(0.5);
        a = AddFrame("A", Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1));
        // Negating both x and y keeps the axes right-handed with z unchanged, which is a half turn
        // about z.
        flipped = AddFrame("B", Vector(-1, 0, 0), Vector(0, -1, 0), Vector(0, 0, 1));
        turned = AddFrame("C", Vector(c, s, 0), Vector(-s, c, 0), Vector(0, 0, 1));
        limits.m_tolerance[3].Set(-0.5, 0.5);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    BlobRef AddFrame(const char* name, const Vector& x, const Vector& y, const Vector& z)
    {
        auto* frame = new Frame;
        frame->SetName(name);
        Transform placement;
        placement.SetAxes(x, y, z);
        placement.SetTranslation(Vector(5, 5, 5));
        frame->SetTransform(placement);
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(frame);
        return frame->GetRef();
    }

    CTDoc doc;
    BlobRef a, flipped, turned;
    VectorTolerance limits;
};

TEST_F(PointToleranceFrames, FoundInFramesWithTheSameAxes)
{
    PointToleranceWrapper wrapper;
    VectorTolerance out;
    out.m_tolerance[0].Set(-7, 7);
    // No tolerance: every query says no and leaves the caller's tolerance alone.
    EXPECT_FALSE(wrapper.IsInFrame(a));
    EXPECT_FALSE(wrapper.GetToleranceInFrame(a, out));
    EXPECT_FALSE(wrapper.RemoveIfInFrame(a));
    EXPECT_EQ(out.m_tolerance[0].m_dHigh, 7.0);

    wrapper.SetTolerance(a, limits);
    EXPECT_TRUE(wrapper.IsInFrame(a));
    EXPECT_TRUE(wrapper.IsInFrame(flipped));
    EXPECT_FALSE(wrapper.IsInFrame(turned));
    EXPECT_FALSE(wrapper.GetToleranceInFrame(turned, out));
    // Only entry 0 of out was set by hand, so 0 here shows that the refused query did not copy the
    // stored 0.5.
    EXPECT_EQ(out.m_tolerance[3].m_dHigh, 0.0);
    ASSERT_TRUE(wrapper.GetToleranceInFrame(flipped, out));
    EXPECT_EQ(out.m_tolerance[3].m_dHigh, 0.5);

    EXPECT_FALSE(wrapper.RemoveIfInFrame(turned));
    EXPECT_EQ(wrapper.HasTolerance(), 1);
    EXPECT_TRUE(wrapper.RemoveIfInFrame(flipped));
    EXPECT_EQ(wrapper.HasTolerance(), 0);
}

TEST_F(PointToleranceFrames, AFrameThatIsGoneMatchesOnlyItsOwnReference)
{
    PointToleranceWrapper wrapper;
    BlobRef missing = a;
    // Only the index differs from A's reference; the fixture itself adds just three frames.
    missing.SetBlobIndex(BlobIndex(40));
    wrapper.SetTolerance(missing, limits);
    EXPECT_TRUE(wrapper.IsInFrame(missing));
    EXPECT_FALSE(wrapper.IsInFrame(a));
}

} // namespace
