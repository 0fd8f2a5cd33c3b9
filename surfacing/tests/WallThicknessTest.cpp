// The material thickness behind a point of a CAD face: a ray cast against the direction onto every
// other face of the job.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "surfacing/CTDocAxisSurfacePoints.h"

#include <gtest/gtest.h>

#include <functional>

namespace thickness_along_ray_test
{

class ThicknessAlongRay : public ::testing::Test
{
protected:
    void SetUp() override { doc.GetDatabase().CreateDefaultCollection(); }
    TrimmedSurf& Add(std::unique_ptr<IwBrep> brep, const Vector& at)
    {
        auto* surface = new TrimmedSurf;
        surface->SetBrep(brep.release());
        Transform placed;
        placed.SetTranslation(at);
        surface->SetTransform(placed);
        doc.GetDatabase().GetAt(0)->GetBlobs().Add(surface);
        surface->UpdateGeometry();
        surface->AssignFaceIds();
        return *surface;
    }
    // The face of the surface whose box (in the model's own coordinates) passes the test.
    static int FaceWhere(const TrimmedSurf& surface, const std::function<bool(const IwExtent3d&)>& test)
    {
        for (int f = 0; f < surface.GetBrep()->GetFaceCount(); ++f)
            if (test(surface.GetBrep()->CalculateFaceBoundingBox(f)))
                return f;
        return -1;
    }
    static bool Flat(const IwExtent3d& box, double z)
    {
        return std::fabs(box.min.z - z) < 1e-6 && std::fabs(box.max.z - z) < 1e-6;
    }

    CTDoc doc;
};

// The 5 thick plate lies at z 10 to 15, a second one at z 35 to 40; from the lower plate's top face
// along its outward normal the ray meets the bottom face 5 below, not the top face itself.
TEST_F(ThicknessAlongRay, FromTheTopFaceTheRayMeetsTheBottomFace)
{
    TrimmedSurf& plate = Add(sample::PlateWithHole(), Vector(0, 0, 10));
    Add(sample::PlateWithHole(), Vector(0, 0, 35));
    const int top = FaceWhere(plate, [](const IwExtent3d& box) { return Flat(box, 5.0); });
    ASSERT_GE(top, 0);

    Vector hit, normal;
    ThicknessRay ray;
    ray.startFace = CadFace{&plate, top};
    ray.origin = Vector(20, 10, 15);
    ray.direction = Vector(0, 0, 3); // any length
    ray.hitPoint = &hit;
    ray.hitNormal = &normal;
    ASSERT_EQ(doc.ThicknessAlongRay(ray), 1);
    EXPECT_NEAR(ray.distance, 5.0, 1e-6);
    EXPECT_LT(hit.Distance(Vector(20, 10, 10)), 1e-6);
    EXPECT_LT(normal.Distance(Vector(0, 0, -1)), 1e-6) << "the bottom face's outward normal";

    // Without the outputs asked only the distance comes back.
    ThicknessRay bare;
    bare.startFace = ray.startFace;
    bare.origin = Vector(80, 50, 15);
    bare.direction = Vector(0, 0, 1);
    ASSERT_EQ(doc.ThicknessAlongRay(bare), 1);
    EXPECT_NEAR(bare.distance, 5.0, 1e-6);

    // Turned round the ray runs up and meets the upper plate's bottom face, 20 away, though the lower
    // plate's bottom face lies nearer on the other side.
    bare.direction = Vector(0, 0, -1);
    ASSERT_EQ(doc.ThicknessAlongRay(bare), 1);
    EXPECT_NEAR(bare.distance, 20.0, 1e-6);
}

// A cube of side 20 with a void of side 10 in its middle: from the top the material ends at the
// void's ceiling 5 below.
TEST_F(ThicknessAlongRay, AVoidEndsTheMaterial)
{
    TrimmedSurf& cube = Add(sample::CubeWithVoid(), Vector(0, 0, 0));
    const int top = FaceWhere(cube, [](const IwExtent3d& box) { return Flat(box, 20.0); });
    ASSERT_GE(top, 0);
    ThicknessRay ray;
    ray.startFace = CadFace{&cube, top};
    ray.origin = Vector(10, 10, 20);
    ray.direction = Vector(0, 0, 1);
    ASSERT_EQ(doc.ThicknessAlongRay(ray), 1);
    EXPECT_NEAR(ray.distance, 5.0, 1e-6);
}

TEST_F(ThicknessAlongRay, WithoutAnotherFaceOrAHitTheAnswerIsZero)
{
    Vector hit(7, 7, 7);
    ThicknessRay ray;
    ray.origin = Vector(20, 10, 15);
    ray.direction = Vector(0, 0, 1);
    ray.distance = 3.0;
    EXPECT_EQ(doc.ThicknessAlongRay(ray), 0) << "no start face";

    TrimmedSurf& plate = Add(sample::PlateWithHole(), Vector(0, 0, 10));
    const int top = FaceWhere(plate, [](const IwExtent3d& box) { return Flat(box, 5.0); });
    ASSERT_GE(top, 0);
    ray.startFace = CadFace{&plate, top};
    ray.hitPoint = &hit;
    // Over the hole the ray goes down through nothing.
    ray.origin = Vector(50, 30, 15);
    EXPECT_EQ(doc.ThicknessAlongRay(ray), 0);
    EXPECT_EQ(ray.distance, 0.0);
    EXPECT_EQ(hit, Vector(7, 7, 7)) << "no hit handed out";
    // Pointing into the material the ray runs up, away from the plate.
    ray.origin = Vector(20, 10, 15);
    ray.direction = Vector(0, 0, -1);
    EXPECT_EQ(doc.ThicknessAlongRay(ray), 0);

    // A job of one single face has no other face to meet.
    CTDoc lone;
    lone.GetDatabase().CreateDefaultCollection();
    auto* sheet = new TrimmedSurf;
    sheet->SetBrep(sample::BSplineFace().release());
    lone.GetDatabase().GetAt(0)->GetBlobs().Add(sheet);
    sheet->UpdateGeometry();
    sheet->AssignFaceIds();
    ThicknessRay alone;
    alone.startFace = CadFace{sheet, 0};
    alone.origin = Vector(10, 10, 0);
    alone.direction = Vector(0, 0, 1);
    EXPECT_EQ(lone.ThicknessAlongRay(alone), 0);
}

} // namespace thickness_along_ray_test
