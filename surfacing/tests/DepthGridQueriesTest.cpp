// The faceted-surface builder's own queries on a planted sphere of radius 10 seen from its centre:
// records near a direction, the point of a near set, grid normals and the grid's vertex cloud.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "surfacing/BackwardsEngineering.h"
#include "surfacing/Cloud.h"

#include <gtest/gtest.h>

#include <cmath>

namespace depth_grid_queries_test
{

// Radius of the planted sphere; it also turns the tests' linear resolution into an angle,
// asin(0.25 / 10), about 1.43 degrees a step.
constexpr double kSphere = 10.0;

// Points of the sphere every half degree over theta 10..20 and phi 60..70.
void AddSpherePatch(BackwardsEngineering& be)
{
    // With the identity frame, directions are taken about the origin, the sphere's centre, so each
    // record has radius 10 whatever its angles.
    be.SetFrame(Transform());
    // Both loops reach their end value, 21 steps each, which gives 441 points.
    for (double theta = 10; theta <= 20.0001; theta += 0.5)
        for (double phi = 60; phi <= 70.0001; phi += 0.5) {
            const Vector p = Vector::RTPtoXYZ(kSphere, theta, phi);
            be.AddPoint(float(p.x), float(p.y), float(p.z));
        }
}

TEST(DepthGridQueries, NearRecordsAreCollectedOnceAndGiveTheirMeanPoint)
{
    BackwardsEngineering be;
    be.m_resolutionA = be.m_resolutionB = 0.25;
    AddSpherePatch(be);
    ASSERT_TRUE(be.Define());
    // Half a step is about 0.72 degrees: around (15, 65) the records at 14.5, 15, 15.5 in both angles.
    std::vector<Vector> near;
    ASSERT_TRUE(be.CollectNear(15, 65, near));
    EXPECT_EQ(near.size(), 9u);
    for (const Vector& record : near) {
        // A record is packed as (radius, theta, phi) in x, y and z; the radius went through float
        // coordinates, hence the loose 1e-4.
        EXPECT_NEAR(record.x, kSphere, 1e-4);
        EXPECT_LT(std::fabs(record.y - 15), 0.72);
        EXPECT_LT(std::fabs(record.z - 65), 0.72);
    }
    std::vector<Vector> again;
    EXPECT_FALSE(be.CollectNear(15, 65, again)) << "collected records are unflagged";
    be.SetAllFlags(1);
    EXPECT_TRUE(be.CollectNear(15, 65, again));

    Vector point;
    EXPECT_FALSE(be.PointFromNearSet(15, 65, {}, point));
    // The radii 9 and 11 average to 10. The zero angles in the set play no part: the direction
    // comes from the arguments 15 and 65.
    ASSERT_TRUE(be.PointFromNearSet(15, 65, {Vector(9, 0, 0), Vector(11, 0, 0)}, point));
    EXPECT_LT(point.Distance(Vector::RTPtoXYZ(10, 15, 65)), 1e-12);
}

TEST(DepthGridQueries, GridNormalsAreRadialAndTheVertexCloudHoldsTheValidPoints)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    BackwardsEngineering be;
    be.m_resolutionA = be.m_resolutionB = 0.25;
    AddSpherePatch(be);
    ASSERT_TRUE(be.Define());
    be.BuildGrid();
    ASSERT_TRUE(be.BuildMesh());
    int valid = 0;
    for (int row = 0; row < be.GetRowCount(); ++row)
        for (int column = 0; column < be.GetColumnCount(); ++column) {
            const auto* point = be.GetValidGridPoint(row, column);
            if (!point)
                continue;
            ++valid;
            Vector normal = be.GridNormal(row, column);
            // A valid point may have no pair of valid neighbours to span a normal; the zero vector
            // has no direction, so it is skipped before Normalize.
            if (normal.Length() == 0)
                continue;
            normal.Normalize();
            // The centre is the origin, so a grid point's own position is its radial direction.
            Vector radial = point->point;
            radial.Normalize();
            // The absolute value accepts a normal facing inwards or outwards; 1e-3 on the cosine
            // allows about 2.6 degrees.
            EXPECT_NEAR(std::fabs(normal.Dot(radial)), 1.0, 1e-3) << row << ", " << column;
        }
    // Without a valid point the loop above would pass having checked nothing.
    ASSERT_GT(valid, 0);
    EXPECT_EQ(be.GridNormal(-1, 0).Length(), 0.0);

    ASSERT_TRUE(be.MakeVertexCloud(doc));
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    Cloud* cloud = nullptr;
    for (unsigned long b = 0; b < blobs.GetSize(); ++b)
        if (auto* c = dynamic_cast<Cloud*>(blobs.BKWObArray<Blob>::GetAt(b)))
            cloud = c;
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->GetName(), "Polygon Vertices");
    // Points with a zero normal count too, since valid is raised before that skip.
    EXPECT_EQ(cloud->GetPointCount(), valid);
}

} // namespace depth_grid_queries_test
