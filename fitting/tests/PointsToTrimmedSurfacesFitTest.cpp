// The points-to-surfaces fit onto a trimmed surface of the job: the fit carries displaced points back
// onto the model, and a projection that ends on the model's boundary is reported as an edge.
#include "SampleModels.h"
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "fitting/PointsToObjectsFit.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/GenVec.h"
#include "olmarek/StopNow.h"
#include "relationships/ObjectCluster.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace
{

class PointsToTrimmedSurfacesFit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StopNow = 0;
        doc.GetDatabase().CreateDefaultCollection();
        // The 100 x 60 x 5 plate with a hole of radius 10 about (50, 30).
        auto* plate = new TrimmedSurf;
        plate->SetBrep(sample::PlateWithHole().release());
        CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
        const BlobIndex index = blobs.Add(plate);
        plate->UpdateGeometry();
        plate->AssignFaceIds();
        surfaces.Add(new BlobRef(CollectionIndex(0), index));
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    BKWObArray<BlobRef> surfaces;
    double tolerance = 1e-7;
};

TEST_F(PointsToTrimmedSurfacesFit, CarriesDisplacedPointsBackOntoThePlate)
{
    // Points on the top face, on the faces x = 0 and y = 0, and on the hole's wall.
    const Vector onPlate[] = {{20, 10, 5},
                              {80, 15, 5},
                              {75, 50, 5},
                              {15, 45, 5},
                              {0, 20, 2.5},
                              {0, 40, 1.5},
                              {30, 0, 2.0},
                              {70, 0, 3.0},
                              {60, 30, 2.5},
                              {50, 40, 1.0},
                              {40, 30, 4.0},
                              {50, 20, 2.0},
                              {57.0710678118655, 37.0710678118655, 3.0}};
    Transform displacement;
    displacement.SetTranslationRotation(Vector(0.4, -0.3, 0.25), Vector(0.3, -0.2, 0.5));

    ObjectCluster objects(&doc, surfaces, &tolerance);
    ASSERT_EQ(1, objects.Build());
    PointsToObjectsFit fit(OptimizationParameters(), objects);
    for (const Vector& p : onPlate) {
        const Vector moved = displacement * p;
        auto* point = new FitPoint;
        point->m_x = moved.x, point->m_y = moved.y, point->m_z = moved.z;
        fit.m_points.Add(point);
    }
    double matrix[4][4];
    double scale = 0.0;
    CStringArray report;
    ASSERT_EQ(1, fit.Fit(matrix, &scale, &report, false));
    EXPECT_EQ(1.0, scale);

    GenVec deviations;
    fit.GetDeviations(deviations);
    ASSERT_EQ(int(std::size(onPlate)), deviations.GetSize());
    for (int i = 0; i < deviations.GetSize(); ++i)
        EXPECT_NEAR(0.0, deviations[i], 1e-5) << i;
    Transform motion;
    motion.Set(matrix);
    for (const Vector& p : onPlate)
        EXPECT_LT((motion * (displacement * p)).Distance(p), 1e-4);
    EXPECT_GT(report.GetSize(), 4);
    fit.DeleteFitPoints();
}

TEST_F(PointsToTrimmedSurfacesFit, ThreadsSharingTheProjectionsEndWhereOneThreadEnds)
{
    // Points on the top and bottom faces, the hole's wall and the sides x = 0 and y = 0, moved by a
    // small rotation and shift.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> x(2.0, 98.0), y(2.0, 58.0), turn(0.0, 6.283185307179586);
    std::vector<Vector> onPlate;
    while (onPlate.size() < 400) {
        const Vector top(x(random), y(random), onPlate.size() % 2 ? 5.0 : 0.0);
        if (Vector(top.x - 50, top.y - 30, 0).Length() > 11.0)
            onPlate.push_back(top);
        const double a = turn(random);
        const double z = 0.5 + 4.0 * double(onPlate.size() % 9) / 9;
        onPlate.emplace_back(50 + 10 * std::cos(a), 30 + 10 * std::sin(a), z);
        onPlate.emplace_back(0.0, y(random), z);
        onPlate.emplace_back(x(random), 0.0, z);
    }
    Transform displacement;
    displacement.SetTranslationRotation(Vector(0.3, -0.2, 0.1), Vector(0.4, -0.3, 1.5));
    auto fitOnce = [&](Transform& motion) {
        ObjectCluster objects(&doc, surfaces, &tolerance);
        ASSERT_EQ(1, objects.Build());
        PointsToObjectsFit fit(OptimizationParameters(), objects);
        ASSERT_TRUE(fit.ProjectsConcurrently());
        for (const Vector& p : onPlate) {
            const Vector moved = displacement * p;
            auto* point = new FitPoint;
            point->m_x = moved.x, point->m_y = moved.y, point->m_z = moved.z;
            fit.m_points.Add(point);
        }
        double matrix[4][4];
        ASSERT_EQ(1, fit.Fit(matrix, nullptr, nullptr, false));
        motion.Set(matrix);
        fit.DeleteFitPoints();
    };
    Transform alone, shared;
    double a[4][4], b[4][4];
    fitOnce(alone); // no application: one thread
    {
        auto app = std::make_unique<CTApp>(); // parallel processing is on unless switched off
        app->GetParallelProcessing().ReadSettings();
        fitOnce(shared);
    }
    alone.Get(a);
    shared.Get(b);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(a[r][c], b[r][c]) << r << c;
    for (const Vector& p : onPlate)
        EXPECT_LT((shared * (displacement * p)).Distance(p), 1e-5);
}

TEST_F(PointsToTrimmedSurfacesFit, ProjectionOntoTheBoundaryCountsAsAnEdge)
{
    ObjectCluster objects(&doc, surfaces, &tolerance);
    ASSERT_EQ(1, objects.Build());
    PointsToObjectsFit fit(OptimizationParameters(), objects);
    struct Case {
        Vector point;
        Vector nearest;
        int side;
        int edge;
    };
    const Case cases[] = {
        {{20, 20, 8}, {20, 20, 5}, 1, 0}, // above the top face
        {{-3, -4, 10}, {0, 0, 5}, 1, 1},  // beyond the corner: the corner vertex
        {{40, -6, 9}, {40, 0, 5}, 1, 1},  // beyond the edge between the top and the face y = 0
        {{20, 20, 4}, {20, 20, 5}, 0, 0}, // inside the plate, nearest the top face
    };
    for (const Case& c : cases) {
        double x, y, z;
        int side = -1, edge = -1, index = 0;
        Vector normal;
        fit.Project(c.point.x, c.point.y, c.point.z, x, y, z, side, edge, normal, &index);
        EXPECT_LT(Vector(x, y, z).Distance(c.nearest), 1e-6) << c.point.x << " " << c.point.y;
        EXPECT_EQ(c.side, side) << c.point.x << " " << c.point.y;
        EXPECT_EQ(c.edge, edge) << c.point.x << " " << c.point.y;
        if (!c.edge) {
            EXPECT_LT(normal.Distance(Vector(0, 0, 1)), 1e-12) << "the top face's outward normal";
        }
    }
}

// The same fit with every projection searched afresh, the point's last face unused.
class FreshSearchFit : public Pt2SurfFit
{
public:
    FreshSearchFit(const ObjectCluster& objects) : Pt2SurfFit(OptimizationParameters()), m_objects(objects) {}
    void Project(double x, double y, double z, double& px, double& py, double& pz, int& side, int& edge,
                 Vector& normal, int*) override
    {
        Vector closest, surfaceSide, compensated;
        double deviation = 0.0;
        const double noOffset = 0.0;
        m_objects.FindNearest(Vector(x, y, z), &noOffset, closest, surfaceSide, compensated, normal, deviation, edge);
        px = closest.x, py = closest.y, pz = closest.z;
        side = deviation >= 0.0 ? 1 : 0;
    }
    bool ProjectsConcurrently() const override { return true; }

private:
    const ObjectCluster& m_objects;
};

TEST_F(PointsToTrimmedSurfacesFit, StartingFromTheLastFaceEndsWhereAFreshSearchEnds)
{
    // Points close to the edges of the top face, the hole's wall and the sides, moved by 2 degrees and a
    // shift so that the first iterations carry many of them across an edge onto another face.
    std::vector<Vector> onPlate;
    for (int i = 0; i < 24; ++i) {
        const double a = 0.26 * i, along = 4.0 + 3.8 * i;
        onPlate.emplace_back(50 + 10.4 * std::cos(a), 30 + 10.4 * std::sin(a), 5.0); // top, by the rim
        onPlate.emplace_back(50 + 10 * std::cos(a + 0.1), 30 + 10 * std::sin(a + 0.1), 4.6); // wall, by the rim
        onPlate.emplace_back(along, 0.0, 4.7);                                              // side y = 0
        onPlate.emplace_back(0.0, 2.0 + 2.3 * i, 0.4);                                      // side x = 0
    }
    Transform displacement;
    displacement.SetTranslationRotation(Vector(0.3, -0.4, 0.2), Vector(0.8, -1.2, 2.0));
    ObjectCluster objects(&doc, surfaces, &tolerance);
    ASSERT_EQ(1, objects.Build());
    auto app = std::make_unique<CTApp>();
    app->GetParallelProcessing().ReadSettings();
    PointsToObjectsFit reusing(OptimizationParameters(), objects);
    FreshSearchFit fresh(objects);
    for (Pt2SurfFit* fit : {static_cast<Pt2SurfFit*>(&reusing), static_cast<Pt2SurfFit*>(&fresh)})
        for (const Vector& p : onPlate) {
            const Vector moved = displacement * p;
            auto* point = new FitPoint;
            point->m_x = moved.x, point->m_y = moved.y, point->m_z = moved.z;
            fit->m_points.Add(point);
        }
    double a[4][4], b[4][4];
    CStringArray reportA, reportB;
    ASSERT_EQ(1, reusing.Fit(a, nullptr, &reportA, false));
    ASSERT_EQ(1, fresh.Fit(b, nullptr, &reportB, false));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(a[r][c], b[r][c]) << r << c;
    GenVec deviationsA, deviationsB;
    reusing.GetDeviations(deviationsA);
    fresh.GetDeviations(deviationsB);
    for (int i = 0; i < deviationsA.GetSize(); ++i)
        EXPECT_EQ(deviationsA[i], deviationsB[i]) << i;
    ASSERT_EQ(reportA.GetSize(), reportB.GetSize());
    for (int i = 0; i < reportA.GetSize(); ++i)
        EXPECT_EQ(reportA[i], reportB[i]);
    Transform motion;
    motion.Set(a);
    for (const Vector& p : onPlate)
        EXPECT_LT((motion * (displacement * p)).Distance(p), 1e-6);
    reusing.DeleteFitPoints();
    fresh.DeleteFitPoints();
}

TEST_F(PointsToTrimmedSurfacesFit, EdgePenaltyWeighsOnlyPointsThatEndOnTheBoundary)
{
    ObjectCluster objects(&doc, surfaces, &tolerance);
    ASSERT_EQ(1, objects.Build());
    PointsToObjectsFit fit(OptimizationParameters(), objects);
    // One point 3 above the top face, one sqrt(18) beyond the edge between the top and y = 0.
    for (const Vector& p : {Vector(20, 20, 8), Vector(40, -3, 8)}) {
        auto* point = new FitPoint;
        point->m_x = p.x, point->m_y = p.y, point->m_z = p.z;
        point->m_edgePenalty = 2.0;
        fit.m_points.Add(point);
    }
    // Nothing may move: the report of the start evaluates both points where they are.
    fit.m_parameters.m_lengthPerturbation = 0.0;
    fit.m_parameters.m_angularPerturbation = 0.0;
    double matrix[4][4];
    CStringArray report;
    ASSERT_EQ(1, fit.Fit(matrix, nullptr, &report, false));
    ASSERT_EQ(6, report.GetSize());
    EXPECT_NE(-1, report[4].Find("Obj = 3.000000")) << report[4].GetString();
    EXPECT_NE(-1, report[5].Find("Obj = 6.242641")) << report[5].GetString();
    fit.DeleteFitPoints();
}

} // namespace
