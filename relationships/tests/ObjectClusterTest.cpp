/*
 * Checks ObjectCluster's nearest-object search against closed-form distances, hand-placed ties and
 * a plain scan. A test fills the fixture's job with objects, gathers their references in a list,
 * wraps the list in a cluster, calls Build and then queries. Queries go through the fixture's
 * Find, or straight to FindNearest or FindNearestBlock where the outputs asked for have to vary.
 * The random tests compare each answer with BruteForce, which spells out the tie order the index
 * has to reproduce.
 */
#include "RelationshipJob.h"

#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Cone.h"
#include "objects/Cylinder.h"
#include "objects/Ellips.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/PolySurf.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWObArray.h"
#include "relationships/ObjectCluster.h"
#include "testsupport/app/TestJob.h"
#include "SampleModels.h"

#include <cmath>
#include <random>

namespace
{

// The tests share this fixture. Find runs the query under test, BruteForce gives the reference
// answer, and both fill a Query so that a test compares like with like; owners are compared by
// SameEntry, because an owner may be an object or a single point of a group.
class NearestObject : public RelationshipJob
{
protected:
    struct Query {
        int result = 0;
        double deviation = 0.0;
        Vector closest;
        // Borrowed, not owned. From BruteForce it points into the caller's list, so that list has
        // to outlive the Query.
        const BlobRef* owner = nullptr;
        int edge = -1;
    };
    // Passes the address of its own copy of the offset and asks for the owner on each call, so
    // meshes are judged one by one here; a test of the merged mesh has to call FindNearest itself.
    Query Find(const ObjectCluster& cluster, const Vector& p, double offset)
    {
        Query q;
        Vector surfaceSide, compensated, normal;
        q.result =
            cluster.FindNearest(p, &offset, q.closest, surfaceSide, compensated, normal, q.deviation, q.edge, nullptr, &q.owner);
        // The edge flag doubles as a check on the outputs: a query that answers 0 must leave the
        // -1 alone, and one that answers 1 must have written it, even when nothing projected.
        EXPECT_EQ(q.edge == -1, q.result == 0);
        return q;
    }
    // A scan of every entry in list order, objects before points, a strictly smaller |deviation|
    // replacing the best: the answer the index must give.
    Query BruteForce(const BKWObArray<BlobRef>& objects, const Vector& p, double offset)
    {
        Query q;
        q.result = 1;
        q.deviation = ObjectCluster::kNothingFound;
        double best = ObjectCluster::kNothingFound;
        CollectionArray& database = doc.GetDatabase();
        // Pass 0 takes the objects and pass 1 the points. Since a later entry must be strictly
        // nearer to win, a point at the same distance as an object loses, wherever the two stand
        // in the list.
        for (int pass = 0; pass < 2; ++pass) {
            for (unsigned long i = 0; i < objects.GetSize(); ++i) {
                const BlobRef* entry = objects.GetAt(i);
                const auto* point = dynamic_cast<const TargetRef*>(entry);
                if ((point != nullptr) != (pass == 1))
                    continue;
                double deviation;
                Vector closest;
                if (point) {
                    // The position is read from the job at each call, and the offset is left out:
                    // a point 5 away measures 5 with any offset.
                    closest = *database.GetTarget(*point)->GetPosition();
                    deviation = closest.Distance(p);
                } else {
                    Vector side, compensated, normal;
                    int face;
                    // An object that cannot project is passed over, which also keeps the unset
                    // deviation from being read.
                    if (!database.GetBlob(*entry)->ProjectPointWithOffset(p, offset, closest, side, compensated, normal,
                                                                          deviation, face))
                        continue;
                }
                // Ranked by magnitude but stored with its sign: -3 beats 4 and is returned as -3.
                if (std::abs(deviation) < best) {
                    best = std::abs(deviation);
                    q.deviation = deviation;
                    q.closest = closest;
                    q.owner = entry;
                }
            }
        }
        return q;
    }
    // The same entry: references of one kind that are equal.
    static bool SameEntry(const BlobRef* a, const BlobRef* b)
    {
        if (!a || !b)
            return a == b;
        const auto* pointA = dynamic_cast<const TargetRef*>(a);
        const auto* pointB = dynamic_cast<const TargetRef*>(b);
        // A point never equals an object. Without this step a point and its group would be
        // compared as BlobRefs, where the point's own index is lost.
        if (pointA || pointB)
            return pointA && pointB && *pointA == *pointB;
        return *a == *b;
    }
    ObjectCluster Cluster(const BKWObArray<BlobRef>& objects) { return ObjectCluster(&doc, objects, nullptr); }
};

// Each case is one object, one point and a deviation worked out by hand. The loop makes the
// object, indexes it alone and queries twice, with the offset and without, so objects left in the
// job by earlier cases cannot answer.
TEST_F(NearestObject, DeviationOfEachKindAgainstItsClosedForm)
{
    const double r = 0.5;
    const double half = 15.0 * std::acos(-1.0) / 180.0; // cone of 30 degrees included angle
    struct Case {
        const char* name;
        std::function<Blob&()> make;
        Vector point;
        double expected; // the signed deviation with probe offset r
    };
    // A unit vector, since |(1, 2, 2)| = 3; multiples of it are therefore true distances.
    const Vector tilted = Vector(1, 2, 2) / 3.0;
    const Case cases[] = {
        {"plane, normal side",
         [&]() -> Blob& {
             // The sideways step (2, -2, 1) is perpendicular to the normal (2 - 4 + 2 = 0), so
             // only the 2 along the normal counts: 2 - 0.5 = 1.5.
             return Add<Plane>("Pl", Along({1, 1, 1}, tilted));
         },
         Vector(1, 1, 1) + tilted * 2.0 + Vector(2, -2, 1) * 0.7, 2.0 - r},
        {"plane, other side",
         [&]() -> Blob& {
             // Behind the plane the distance is -2 and the offset is still subtracted, giving
             // -2.5: the magnitude grows on this side.
             return Add<Plane>("Pl", Along({1, 1, 1}, tilted));
         },
         Vector(1, 1, 1) - tilted * 2.0, -2.0 - r},
        {"plane, inside the probe radius",
         [&]() -> Blob& {
             return Add<Plane>("Pl", Along({0, 0, 0}, {0, 0, 1}));
         },
         Vector(3, 4, 0.2), 0.2 - r},
        {"sphere, outside",
         [&]() -> Blob& {
             Ball& ball = Add<Ball>("S", Along({1, 2, 3}, {0, 0, 1}));
             ball.m_radius = 4.0;
             return ball;
         },
         Vector(1, 2, 3) + Vector(2, 3, 6) / 7.0 * 9.0, 5.0 - r},
        {"sphere, inside",
         [&]() -> Blob& {
             Ball& ball = Add<Ball>("S", Along({1, 2, 3}, {0, 0, 1}));
             ball.m_radius = 4.0;
             return ball;
         },
         Vector(1, 2, 3) + Vector(2, 3, 6) / 7.0 * 1.0, -3.0 - r},
        {"cylinder, outside",
         [&]() -> Blob& {
             Cylinder& cylinder = Add<Cylinder>("C", Along({0, 0, 5}, {0, 1, 0}));
             // The axis runs along y, so the -30 drops out; across it the point is (4, 3) away,
             // that is 5, and 5 - 3 - 0.5 = 1.5.
             cylinder.m_diameter = 6.0;
             return cylinder;
         },
         Vector(4, -30, 5 + 3), 2.0 - r},
        {"cylinder, inside",
         [&]() -> Blob& {
             Cylinder& cylinder = Add<Cylinder>("C", Along({0, 0, 5}, {0, 1, 0}));
             cylinder.m_diameter = 6.0;
             return cylinder;
         },
         Vector(1, 2, 5), -2.0 - r},
        {"cone",
         [&]() -> Blob& {
             Cone& cone = Add<Cone>("K");
             // The expected value takes the apex at the origin and the axis along z. For radius 6
             // at height 10 the distance to the slanted side is 5.796 - 2.588, about 3.207, less
             // the offset of 0.5.
             cone.m_includedAngle = 30.0;
             return cone;
         },
         Vector(0, 6, 10), 6 * std::cos(half) - 10 * std::sin(half) - r},
        {"circle, outside radially",
         [&]() -> Blob& {
             Circle& circle = Add<Circle>("O", Along({0, 0, 0}, {0, 0, 1}));
             // Distance to the curve, not to its disc: 8 - 5 = 3 across and 4 along the axis make
             // 5. The sign is positive outside the radius.
             circle.m_radius = 5.0;
             return circle;
         },
         Vector(0, 8, 4), 5.0 - r},
        {"circle, inside radially",
         [&]() -> Blob& {
             Circle& circle = Add<Circle>("O", Along({0, 0, 0}, {0, 0, 1}));
             // 2 - 5 = -3 across and 4 along the axis again make 5, but inside the radius the sign
             // is negative: -5.5.
             circle.m_radius = 5.0;
             return circle;
         },
         Vector(2, 0, 4), -5.0 - r},
        {"point group",
         [&]() -> Blob& {
             // The nearer point is (10, 0, 0), 5 away. A group listed as an object has the offset
             // subtracted, unlike a single point listed through a TargetRef.
             return AddGroup("G", {{0, 0, 0}, {10, 0, 0}});
         },
         Vector(10, 3, 4), 5.0 - r},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Blob& object = c.make();
        BKWObArray<BlobRef> objects;
        objects.Add(object.GetRef());
        ObjectCluster cluster = Cluster(objects);
        ASSERT_EQ(cluster.Build(), 1);
        const Query q = Find(cluster, c.point, r);
        EXPECT_EQ(q.result, 1);
        EXPECT_NEAR(q.deviation, c.expected, 1e-9);
        ASSERT_NE(q.owner, nullptr);
        EXPECT_EQ(*q.owner, object.GetRef());
        // Without a probe offset the deviation is the signed distance itself.
        EXPECT_NEAR(Find(cluster, c.point, 0.0).deviation, c.expected + r, 1e-9);
    }
}

TEST_F(NearestObject, LineDeviationIsTheDistanceFromTheAxisLessTheOffset)
{
    Line& line = Add<Line>("L", Along({1, 0, 0}, Vector(0, 3, 4) / 5.0));
    BKWObArray<BlobRef> objects;
    objects.Add(line.GetRef());
    ObjectCluster cluster = Cluster(objects);
    cluster.Build();
    Vector begin, end;
    line.GetEndPoints(begin, end);
    Vector axis;
    line.GetAxisDirection(axis);
    const Vector p(7, -2, 9);
    // Removing the part along the axis needs a unit direction. From (1, 0, 0) the difference is
    // (6, -2, 9), 6 of it along (0, 0.6, 0.8), which leaves (6, -5.6, 4.2) with length sqrt(85),
    // about 9.22, less the offset.
    const Vector across = (p - begin) - axis * (p - begin).Dot(axis);
    EXPECT_NEAR(Find(cluster, p, 0.25).deviation, across.Length() - 0.25, 1e-9);
}

TEST_F(NearestObject, PointsAnswerTheirDistanceAndTiesGoToTheEarlierKindAndEntry)
{
    Container& group = AddGroup("G", {{0, 0, 0}, {4, 0, 0}});
    Plane& plane = Add<Plane>("Pl", Along({0, 0, -3}, {0, 0, 1}));
    BKWObArray<BlobRef> pointsOnly;
    // Listed in reverse of their order in the group, so that the list order and not the point
    // index has to break the tie.
    pointsOnly.Add(new TargetRef(PointOf(group, 1)));
    pointsOnly.Add(new TargetRef(PointOf(group, 0)));
    ObjectCluster onlyPoints = Cluster(pointsOnly);
    onlyPoints.Build();
    // Halfway between the two points: the earlier entry of the list wins; the offset plays no part.
    Query q = Find(onlyPoints, Vector(2, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(q.deviation, 2.0);
    EXPECT_TRUE(SameEntry(q.owner, pointsOnly.GetAt(0)));
    // The owner is the point's own reference: copied into a BlobRef it would name the group alone,
    // the same for both points.
    const auto* point = dynamic_cast<const TargetRef*>(q.owner);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetTargetIndex().GetIndex(), 1);
    EXPECT_EQ(BlobRef(*pointsOnly.GetAt(0)), BlobRef(*pointsOnly.GetAt(1)));

    // The plane at the same distance as a point comes first: objects before points.
    BKWObArray<BlobRef> mixed;
    mixed.Add(new TargetRef(PointOf(group, 0)));
    mixed.Add(plane.GetRef());
    ObjectCluster both = Cluster(mixed);
    both.Build();
    // 1.5 below the point at the origin and 1.5 above the plane at z = -3. The plane is second in
    // the list and wins all the same.
    q = Find(both, Vector(0, 0, -1.5), 0.0);
    EXPECT_DOUBLE_EQ(q.deviation, 1.5);
    EXPECT_EQ(*q.owner, plane.GetRef());
}

// Trimmed surfaces: the solid cylinder of radius 10 and height 30 standing on z = 0, once at the
// origin and once moved to x = 100.
TEST_F(NearestObject, TrimmedSurfacesAnswerWithTheirEdgeFlagAndOwner)
{
    auto addCylinder = [&](const char* name, const Vector& at) -> TrimmedSurf& {
        TrimmedSurf& surface = Add<TrimmedSurf>(name, Along(at, {0, 0, 1}));
        surface.SetBrep(sample::Cylinder().release());
        surface.UpdateGeometry();
        return surface;
    };
    TrimmedSurf& far = addCylinder("Far", {100, 0, 0});
    // A plane above both cylinders.
    Plane& plane = Add<Plane>("Roof", Along({0, 0, 50}, {0, 0, 1}));
    // Created last, so that taking it out further down shifts the index of neither the plane nor
    // the other cylinder.
    TrimmedSurf& near = addCylinder("Near", {0, 0, 0});
    BKWObArray<BlobRef> objects;
    objects.Add(plane.GetRef());
    objects.Add(far.GetRef());
    objects.Add(near.GetRef());
    ObjectCluster cluster = Cluster(objects);
    ASSERT_EQ(cluster.Build(), 1);
    BKWObArray<BlobRef> surfaces;
    cluster.GetTrimmedSurfaces(surfaces);
    ASSERT_EQ(surfaces.GetSize(), 2ul);
    EXPECT_TRUE(surfaces[0] == far.GetRef() && surfaces[1] == near.GetRef());

    // Worked by hand: 20 - 10 - 0.5 = 9.5 outside the side; 4 - 10 = -6 inside, where the caps are
    // 15 away; 25 - 10 = 15 at the other cylinder; 10 across and 2 up from the rim, sqrt(104); and
    // 39 - 30 = 9 at the top, against 11 to the plane.
    const struct {
        const char* what;
        Vector point;
        double offset;
        double deviation;
        Vector closest;
        int edge;
        const Blob* owner;
    } cases[] = {
        {"side, outside", {20, 0, 15}, 0.5, 9.5, {10, 0, 15}, 0, &near},
        {"side, inside", {0, 4, 15}, 0.0, -6.0, {0, 10, 15}, 0, &near},
        {"the other cylinder", {100, -25, 10}, 0.0, 15.0, {100, -10, 10}, 0, &far},
        {"top rim", {20, 0, 32}, 0.0, std::sqrt(104.0), {10, 0, 30}, 1, &near},
        {"top, nearer than the plane", {0, 0, 39}, 0.0, 9.0, {0, 0, 30}, 0, &near},
    };
    for (const auto& c : cases) {
        Vector closest, surfaceSide, compensated, normal;
        double deviation = 0.0, offset = c.offset;
        int edge = -1;
        const BlobRef* owner = nullptr;
        ASSERT_EQ(cluster.FindNearest(c.point, &offset, closest, surfaceSide, compensated, normal, deviation, edge,
                                      nullptr, &owner),
                  1)
            << c.what;
        EXPECT_NEAR(deviation, c.deviation, 1e-4) << c.what;
        EXPECT_NEAR(closest.Distance(c.closest), 0.0, 1e-4) << c.what;
        EXPECT_EQ(edge, c.edge) << c.what;
        ASSERT_NE(owner, nullptr) << c.what;
        EXPECT_TRUE(*owner == c.owner->GetRef()) << c.what;
    }

    // Nearer to the plane than to any surface: the plane answers.
    Vector closest, surfaceSide, compensated, normal;
    double deviation = 0.0, offset = 0.0;
    int edge = -1;
    const BlobRef* owner = nullptr;
    cluster.FindNearest({0, 0, 48}, &offset, closest, surfaceSide, compensated, normal, deviation, edge, nullptr, &owner);
    EXPECT_NEAR(deviation, -2.0, 1e-9);
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(*owner == plane.GetRef());

    // A surface taken out after the build is not followed: the other objects answer.
    static_cast<BKWObArray<Blob>&>(First().GetBlobs()).DeleteAt(unsigned(near.GetIndex().GetIndex()));
    // Near was 10 away. The plane 35 above now beats the other cylinder, whose side is 100 - 20 -
    // 10 = 70 away.
    EXPECT_EQ(cluster.FindNearest({20, 0, 15}, &offset, closest, surfaceSide, compensated, normal, deviation, edge,
                                  nullptr, &owner),
              1);
    EXPECT_NEAR(deviation, -35.0, 1e-9);
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(*owner == plane.GetRef());
}

TEST_F(NearestObject, NothingIndexedNothingProjectedAndStaleReferences)
{
    ObjectCluster empty;
    Vector a, b, c, d;
    double deviation = 7;
    int edge = 7;
    // A cluster without objects answers 0, and does so with a null offset and without the optional
    // outputs.
    EXPECT_EQ(empty.FindNearest(Vector(), nullptr, a, b, c, d, deviation, edge), 0);
    EXPECT_EQ(deviation, 7);

    // An object kind that cannot project answers nothing: deviation 1,000,000, no owner, result 1.
    TestPlane& cannotProject = Add<TestPlane>("T");
    BKWObArray<BlobRef> objects;
    objects.Add(cannotProject.GetRef());
    ObjectCluster cluster = Cluster(objects);
    // The build accepts the object because its reference resolves; that it cannot project shows
    // only in the query.
    ASSERT_EQ(cluster.Build(), 1);
    const Query q = Find(cluster, Vector(1, 2, 3), 0.1);
    EXPECT_EQ(q.result, 1);
    EXPECT_EQ(q.deviation, ObjectCluster::kNothingFound);
    EXPECT_EQ(q.owner, nullptr);

    // A reference that no longer resolves neither throws from building nor from a query.
    Ball& ball = Add<Ball>("S");
    objects.Add(ball.GetRef());
    ObjectCluster stale = Cluster(objects);
    ASSERT_EQ(stale.Build(), 1);
    // Taken out behind the job's back, so that nothing adjusts the references.
    static_cast<BKWObArray<Blob>&>(First().GetBlobs()).DeleteAt(unsigned(ball.GetIndex().GetIndex()));
    EXPECT_NO_THROW(Find(stale, Vector(50, 0, 0), 0.0));
    EXPECT_EQ(Find(stale, Vector(50, 0, 0), 0.0).owner, nullptr);
    // One dead reference is enough to make a new build fail, and the index from the earlier build
    // does not stay in use: the next query answers 0.
    EXPECT_EQ(stale.Build(), 0);
    EXPECT_EQ(Find(stale, Vector(50, 0, 0), 0.0).result, 0);
}

TEST_F(NearestObject, IndexAgreesWithAScanOfEveryObjectOnRandomData)
{
    // A fixed seed makes a failing query number reproducible with the same standard library. The
    // distributions may draw other numbers with another one, so nothing below depends on
    // particular values.
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> coordinate(-100.0, 100.0), size(0.5, 12.0), unit(-1.0, 1.0);
    auto direction = [&] {
        Vector v(unit(random), unit(random), unit(random));
        v.Normalize();
        return v;
    };
    BKWObArray<BlobRef> objects;
    Container& loose = AddGroup("Loose", {});
    // Each run of eight gives two spheres, an ellipse, a circle, a group, two single points and
    // one entry from the default branch; 240 rounds make 30 such runs.
    for (int i = 0; i < 240; ++i) {
        const Vector at(coordinate(random), coordinate(random), coordinate(random));
        CString name;
        name.Format("O%d", i);
        switch (i % 8) {
        case 0:
        case 1: {
            Ball& ball = Add<Ball>(name, Along(at, {0, 0, 1}));
            ball.m_radius = size(random);
            objects.Add(ball.GetRef());
            break;
        }
        case 2: {
            Ellips& ellipse = Add<Ellips>(name, Along(at, direction()));
            ellipse.m_major = size(random);
            ellipse.m_minor = ellipse.m_major * 0.6;
            objects.Add(ellipse.GetRef());
            break;
        }
        case 3: {
            Circle& circle = Add<Circle>(name, Along(at, direction()));
            circle.m_radius = size(random);
            objects.Add(circle.GetRef());
            break;
        }
        case 4:
            objects.Add(AddGroup(name, {at, at + direction() * size(random)}).GetRef());
            break;
        case 5:
        case 6:
            // The reference is made before the point exists: the current size is the index the
            // point gets from AddTarget below. Swapping the two lines would refer one past the
            // end.
            objects.Add(new TargetRef(PointOf(loose, int(loose.GetTargets().GetSize()))));
            loose.AddTarget(at, name, 0.0);
            break;
        default:
            // True for 7, 55, 103, 151 and 199, which makes five cylinders; the other 25 rounds of
            // this branch make spheres of radius 0.
            if (i % 48 == 7) { // a few unbounded objects, checked on every query
                Cylinder& cylinder = Add<Cylinder>(name, Along(at, direction()));
                cylinder.m_diameter = size(random);
                objects.Add(cylinder.GetRef());
            } else {
                Ball& ball = Add<Ball>(name, Along(at, {0, 0, 1}));
                ball.m_radius = 0.0; // a sphere shrunk to its centre
                objects.Add(ball.GetRef());
            }
        }
    }
    ObjectCluster cluster = Cluster(objects);
    ASSERT_EQ(cluster.Build(), 1);
    std::uniform_real_distribution<double> offset(-2.0, 2.0);
    for (int k = 0; k < 3000; ++k) {
        // The factor takes queries out to 120, beyond the 100 that bounds the placements, so
        // points outside the whole scene are tried too.
        const Vector p(coordinate(random) * 1.2, coordinate(random) * 1.2, coordinate(random) * 1.2);
        const double r = k % 3 == 0 ? 0.0 : offset(random);
        const Query expected = BruteForce(objects, p, r);
        const Query found = Find(cluster, p, r);
        ASSERT_EQ(found.result, 1);
        ASSERT_TRUE(SameEntry(found.owner, expected.owner)) << "query " << k;
        // DOUBLE_EQ allows only a few units in the last place, so the index has to reach its
        // deviation by practically the same arithmetic as the scan.
        ASSERT_DOUBLE_EQ(found.deviation, expected.deviation) << "query " << k;
    }
}

// A negative offset brings an object's compensated surface farther away than the object itself: a
// point 5.5 away beats a sphere whose surface lies 5 away but measures 6 with an offset of -1.
TEST_F(NearestObject, ANegativeOffsetDoesNotHideANearerPoint)
{
    BKWObArray<BlobRef> objects;
    Ball& ball = Add<Ball>("Ball", Along({6, 0, 0}, {0, 0, 1}));
    ball.m_radius = 1.0;
    objects.Add(ball.GetRef());
    Container& loose = AddGroup("Loose", {});
    loose.AddTarget({0, 5.5, 0}, "P", 0.0);
    objects.Add(new TargetRef(PointOf(loose, 0)));
    ObjectCluster cluster = Cluster(objects);
    ASSERT_EQ(cluster.Build(), 1);
    const Query found = Find(cluster, Vector(0, 0, 0), -1.0);
    // Ranked by plain distance the sphere would win, 5 against 5.5; the offset has to enter before
    // the two are compared.
    EXPECT_DOUBLE_EQ(found.deviation, 5.5);
    ASSERT_NE(found.owner, nullptr);
    EXPECT_NE(dynamic_cast<const TargetRef*>(found.owner), nullptr) << "the point answers";
}

// Objects and points are read as they stand at each query: one moved after the index was built is
// found where it is now.
TEST_F(NearestObject, ObjectsMovedAfterTheBuildAreFoundWhereTheyAre)
{
    BKWObArray<BlobRef> objects;
    Ball& near = Add<Ball>("Near", Along({3, 0, 0}, {0, 0, 1}));
    near.m_radius = 1.0;
    Ball& far = Add<Ball>("Far", Along({50, 0, 0}, {0, 0, 1}));
    far.m_radius = 1.0;
    objects.Add(near.GetRef());
    objects.Add(far.GetRef());
    Container& loose = AddGroup("Loose", {});
    loose.AddTarget({0, 40, 0}, "P", 0.0);
    objects.Add(new TargetRef(PointOf(loose, 0)));
    ObjectCluster cluster = Cluster(objects);
    ASSERT_EQ(cluster.Build(), 1);
    EXPECT_DOUBLE_EQ(Find(cluster, Vector(0, 0, 0), 0.0).deviation, 2.0);
    // The far ball comes next to the query, the near one goes away, the point comes nearest.
    far.SetTransform(Along({0, 0, 2.5}, {0, 0, 1}));
    near.SetTransform(Along({80, 0, 0}, {0, 0, 1}));
    // No Build in between: 2.5 - 1 = 1.5 to the sphere named Far, while the other is now 79 away.
    EXPECT_DOUBLE_EQ(Find(cluster, Vector(0, 0, 0), 0.0).deviation, 1.5);
    // Written straight into the point, with no call on the group or the cluster, so the query
    // itself has to pick it up.
    loose.GetTargets().GetAt(0ul)->GetPosition()->y = 1.0;
    const Query found = Find(cluster, Vector(0, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(found.deviation, 1.0);
    EXPECT_NE(dynamic_cast<const TargetRef*>(found.owner), nullptr);
}

// Mesh surfaces: boxes of random size and placement among spheres and a plane. With the owner asked
// for each mesh answers by itself; without it the merged mesh answers, alike without an offset.
TEST_F(NearestObject, MeshSurfacesAgreeWithAScanWithAndWithoutTheOwner)
{
    std::mt19937 random(20261219);
    std::uniform_real_distribution<double> coordinate(-60.0, 60.0), size(1.0, 15.0), unit(-1.0, 1.0);
    BKWObArray<BlobRef> objects;
    for (int i = 0; i < 40; ++i) {
        const Vector at(coordinate(random), coordinate(random), coordinate(random));
        CString name;
        name.Format("O%d", i);
        if (i % 2 == 0) {
            Vector z(unit(random), unit(random), unit(random));
            z.Normalize();
            PolySurf& mesh = Add<PolySurf>(name, Along(at, z));
            mesh.SetMesh(sample::BoxMesh({0, 0, 0}, {size(random), size(random), size(random)}).release());
            objects.Add(mesh.GetRef());
        } else if (i == 13) {
            // Queries reach no lower than z = -78, so the plane stays at least 122 away: an
            // unbounded object that takes part in the search without crowding out the others.
            objects.Add(Add<Plane>(name, Along({0, 0, -200}, {0, 0, 1})).GetRef());
        } else {
            Ball& ball = Add<Ball>(name, Along(at, {0, 0, 1}));
            ball.m_radius = size(random);
            objects.Add(ball.GetRef());
        }
    }
    ObjectCluster cluster = Cluster(objects);
    ASSERT_EQ(cluster.Build(), 1);
    std::uniform_real_distribution<double> offset(0.0, 2.0);
    int meshWins = 0;
    for (int k = 0; k < 600; ++k) {
        const Vector p(coordinate(random) * 1.3, coordinate(random) * 1.3, coordinate(random) * 1.3);
        const double r = k % 2 ? 0.0 : offset(random);
        const Query expected = BruteForce(objects, p, r);
        const Query found = Find(cluster, p, r);
        ASSERT_TRUE(SameEntry(found.owner, expected.owner)) << "query " << k;
        ASSERT_DOUBLE_EQ(found.deviation, expected.deviation) << "query " << k;
        const bool meshWon = dynamic_cast<PolySurf*>(doc.GetDatabase().GetBlob(*found.owner)) != nullptr;
        meshWins += meshWon;
        if (!meshWon) {
            EXPECT_EQ(found.edge, 0) << "query " << k << ": only surfaces have edges";
        }

        // The merged mesh gives its geometrically closest point, which with a probe offset may lie on
        // another mesh than the one of the smallest compensated deviation.
        if (r != 0.0)
            continue;
        // No owner is asked for, which sends the query to the merged mesh; its results are
        // compared within 1e-9 and not to the last places.
        Vector closest, side, compensated, normal;
        double deviation = 0.0;
        int edge = -1;
        ASSERT_EQ(cluster.FindNearest(p, &r, closest, side, compensated, normal, deviation, edge), 1);
        EXPECT_NEAR(deviation, expected.deviation, 1e-9) << "query " << k;
        EXPECT_NEAR(closest.Distance(expected.closest), 0.0, 1e-9) << "query " << k;
    }
    // Guards the test itself: with few mesh answers among the 600 queries the agreement would
    // mostly concern spheres.
    EXPECT_GT(meshWins, 100) << "the meshes take part";
}

// At equal distances a trimmed surface wins over a mesh, and a mesh over any other object.
TEST_F(NearestObject, MeshesTieAfterTrimmedSurfacesAndBeforeOtherObjects)
{
    // The mesh's top face and the plane both lie at z = 30, the cylinder's top too.
    PolySurf& mesh = Add<PolySurf>("Mesh");
    mesh.SetMesh(sample::BoxMesh({-20, -20, 0}, {20, 20, 30}).release());
    Plane& plane = Add<Plane>("Plane", Along({0, 0, 30}, {0, 0, 1}));
    TrimmedSurf& surface = Add<TrimmedSurf>("Surface");
    surface.SetBrep(sample::Cylinder().release());
    surface.UpdateGeometry();

    BKWObArray<BlobRef> withoutSurface;
    // The plane is listed first, so the mesh can win the tie only by its kind.
    withoutSurface.Add(plane.GetRef());
    withoutSurface.Add(mesh.GetRef());
    ObjectCluster meshAndPlane = Cluster(withoutSurface);
    ASSERT_EQ(meshAndPlane.Build(), 1);
    Query q = Find(meshAndPlane, {0, 0, 34}, 0.0);
    EXPECT_NEAR(q.deviation, 4.0, 1e-12);
    EXPECT_EQ(*q.owner, mesh.GetRef());

    BKWObArray<BlobRef> all;
    all.Add(mesh.GetRef());
    all.Add(surface.GetRef());
    ObjectCluster cluster = Cluster(all);
    ASSERT_EQ(cluster.Build(), 1);
    q = Find(cluster, {0, 0, 34}, 0.0);
    EXPECT_NEAR(q.deviation, 4.0, 1e-6);
    EXPECT_EQ(*q.owner, surface.GetRef());
    // Beside the cylinder only the mesh is near.
    q = Find(cluster, {25, 0, 10}, 0.5);
    EXPECT_NEAR(q.deviation, 4.5, 1e-12);
    EXPECT_EQ(*q.owner, mesh.GetRef());
}

// The edge flag tells a projection onto an edge or corner of a surface; other objects have none.
TEST_F(NearestObject, MeshAnswersCarryTheirEdgeFlagAndOtherObjectsNone)
{
    PolySurf& mesh = Add<PolySurf>("Mesh");
    mesh.SetMesh(sample::BoxMesh({-20, -20, 0}, {20, 20, 30}).release());
    Plane& plane = Add<Plane>("Floor", Along({0, 0, -100}, {0, 0, 1}));
    BKWObArray<BlobRef> objects;
    objects.Add(mesh.GetRef());
    objects.Add(plane.GetRef());
    ObjectCluster cluster = Cluster(objects);
    ASSERT_EQ(cluster.Build(), 1);

    // The deviations are 34 - 30 = 4 over the face; (3, 0, 4) from the edge, 5; (2, 2, 1) from the
    // corner, 3; and -96 + 100 = 4 above the plane.
    const struct {
        const char* what;
        Vector point;
        double deviation;
        int edge;
        bool mesh;
    } cases[] = {
        {"above the top face", {5, -3, 34}, 4.0, 0, true},
        {"beyond a top edge", {23, 0, 34}, 5.0, 1, true},
        {"beyond a corner", {22, 22, 31}, 3.0, 1, true},
        {"near the plane", {0, 0, -96}, 4.0, 0, false},
    };
    for (bool wantOwner : {false, true}) {
        for (const auto& c : cases) {
            Vector closest, surfaceSide, compensated, normal;
            double deviation = 0.0, offset = 0.0;
            int edge = -1;
            const BlobRef* owner = nullptr;
            ASSERT_EQ(cluster.FindNearest(c.point, &offset, closest, surfaceSide, compensated, normal, deviation,
                                          edge, nullptr, wantOwner ? &owner : nullptr),
                      1)
                << c.what;
            EXPECT_NEAR(deviation, c.deviation, 1e-9) << c.what;
            EXPECT_EQ(edge, c.edge) << c.what << (wantOwner ? ", owner asked" : "");
            if (wantOwner) {
                EXPECT_TRUE(*owner == (c.mesh ? mesh.GetRef() : plane.GetRef())) << c.what;
            }
        }
    }
}

TEST_F(NearestObject, TheBlockQueryAnswersAsFindNearestAndNotForPointsOnly)
{
    Container& group = AddGroup("G", {{0, 0, 5}});
    BKWObArray<BlobRef> pointsOnly;
    pointsOnly.Add(PointOf(group, 0));
    ObjectCluster points = Cluster(pointsOnly);
    ASSERT_EQ(points.Build(), 1);
    Vector p(0, 0, 8), closest;
    double deviation = 0.0;
    int edge = -1;
    // Holds the addresses of the point and the outputs, so results arrive in the test's variables
    // although the query is const. The face list and the owner are left out here.
    const NearestQuery ask{&p, &deviation, &closest, 0.0, &edge};
    // Build succeeded, yet a cluster of points alone answers 0 here and leaves the edge flag
    // unwritten.
    EXPECT_EQ(points.FindNearestBlock(ask), 0);
    EXPECT_EQ(edge, -1) << "no query";
    EXPECT_EQ(Find(points, p, 0.0).deviation, 3.0) << "FindNearest still answers";

    TrimmedSurf& surface = Add<TrimmedSurf>("Surface");
    surface.SetBrep(sample::Cylinder().release());
    surface.UpdateGeometry();
    Plane& plane = Add<Plane>("Floor", Along({0, 0, -2}, {0, 0, 1}));
    BKWObArray<BlobRef> objects;
    objects.Add(plane.GetRef());
    objects.Add(surface.GetRef());
    objects.Add(PointOf(group, 0));
    ObjectCluster cluster = Cluster(objects);
    ASSERT_EQ(cluster.Build(), 1);
    // Beside the cylinder's side the surface answers, with its faces; below it the floor is nearer.
    for (const Vector& at : {Vector(14, 0, 15), Vector(0, 0, -3)}) {
        FaceHitList faces;
        const BlobRef* owner = nullptr;
        // The first point is 4 - 0.25 = 3.75 from the side. The second is 3 below the surface but
        // only 1 below the floor, which measures -1.25.
        p = at;
        const NearestQuery query{&p, &deviation, &closest, 0.25, &edge, &faces, &owner};
        ASSERT_EQ(cluster.FindNearestBlock(query), 1);
        Vector side, compensated, normal, expectedClosest;
        double expected = 0.0, offset = 0.25;
        int expectedEdge = -1;
        const BlobRef* expectedOwner = nullptr;
        cluster.FindNearest(at, &offset, expectedClosest, side, compensated, normal, expected, expectedEdge,
                            nullptr, &expectedOwner);
        // Exact equality: the two entry points must agree to the last bit.
        EXPECT_EQ(deviation, expected);
        EXPECT_EQ(closest, expectedClosest);
        EXPECT_EQ(edge, expectedEdge);
        // Compares addresses: both calls must hand out the same stored reference, not equal
        // copies.
        EXPECT_EQ(owner, expectedOwner);
        EXPECT_FALSE(faces.empty()) << "the surface shape's faces, whichever kind wins";
    }
    const BlobRef* owner = nullptr;
    p = Vector(0, 0, -3);
    ASSERT_EQ(cluster.FindNearestBlock({&p, &deviation, &closest, 0.0, &edge, nullptr, &owner}), 1);
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(*owner == plane.GetRef());
    EXPECT_EQ(deviation, -1.0);
}

} // namespace
