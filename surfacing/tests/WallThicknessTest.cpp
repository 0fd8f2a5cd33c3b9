// The thickness ray: the material behind a point of a CAD face, the point projected against its
// normal onto every other face of the job.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBrep.h"
#include "objects/CadFace.h"
#include "objects/TrimmedSurf.h"
#include "surfacing/ThicknessRay.h"

#include <gtest/gtest.h>

#include <functional>

namespace wall_thickness_test
{

// CTDoc::ThicknessAlongRay with its record filled from the arguments.
bool Thickness(CTDoc& doc, const CadFace& face, const Vector& origin, const Vector& direction, double& distance,
               Vector* hit = nullptr, Vector* normal = nullptr)
{
    ThicknessRay ray;
    ray.startFace = &face;
    ray.origin = origin;
    ray.direction = direction;
    ray.distance = distance;
    ray.hitPoint = hit;
    ray.hitNormal = normal;
    const int answer = doc.ThicknessAlongRay(ray);
    distance = ray.distance;
    return answer == 1;
}

class WallThickness : public ::testing::Test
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
TEST_F(WallThickness, FromTheTopFaceTheRayMeetsTheBottomFace)
{
    TrimmedSurf& plate = Add(sample::PlateWithHole(), Vector(0, 0, 10));
    Add(sample::PlateWithHole(), Vector(0, 0, 35));
    const int top = FaceWhere(plate, [](const IwExtent3d& box) { return Flat(box, 5.0); });
    ASSERT_GE(top, 0);

    const CadFace face{&plate, top};
    Vector hit, normal;
    double distance = 0.0;
    ASSERT_TRUE(Thickness(doc, face, Vector(20, 10, 15), Vector(0, 0, 3), distance, &hit, &normal))
        << "a normal of any length";
    EXPECT_NEAR(distance, 5.0, 1e-6);
    EXPECT_LT(hit.Distance(Vector(20, 10, 10)), 1e-6);
    EXPECT_LT(normal.Distance(Vector(0, 0, -1)), 1e-6) << "the bottom face's outward normal";

    // Without the far point asked only the distance comes back.
    ASSERT_TRUE(Thickness(doc, face, Vector(80, 50, 15), Vector(0, 0, 1), distance));
    EXPECT_NEAR(distance, 5.0, 1e-6);

    // Turned round the projection runs up and meets the upper plate's bottom face, 20 away, though the
    // lower plate's bottom face lies nearer on the other side.
    ASSERT_TRUE(Thickness(doc, face, Vector(80, 50, 15), Vector(0, 0, -1), distance));
    EXPECT_NEAR(distance, 20.0, 1e-6);
}

// A cube of side 20 with a void of side 10 in its middle: from the top the material ends at the
// void's ceiling 5 below.
TEST_F(WallThickness, AVoidEndsTheMaterial)
{
    TrimmedSurf& cube = Add(sample::CubeWithVoid(), Vector(0, 0, 0));
    const int top = FaceWhere(cube, [](const IwExtent3d& box) { return Flat(box, 20.0); });
    ASSERT_GE(top, 0);
    double distance = 0.0;
    ASSERT_TRUE(Thickness(doc, CadFace{&cube, top}, Vector(10, 10, 20), Vector(0, 0, 1), distance));
    EXPECT_NEAR(distance, 5.0, 1e-6);
}

TEST_F(WallThickness, WithoutAnotherFaceOrAHitThereIsNone)
{
    Vector hit(7, 7, 7);
    double distance = 3.0;
    EXPECT_FALSE(Thickness(doc, CadFace{}, Vector(20, 10, 15), Vector(0, 0, 1), distance)) << "no face";
    EXPECT_EQ(distance, 0.0);

    TrimmedSurf& plate = Add(sample::PlateWithHole(), Vector(0, 0, 10));
    const int top = FaceWhere(plate, [](const IwExtent3d& box) { return Flat(box, 5.0); });
    ASSERT_GE(top, 0);
    const CadFace face{&plate, top};
    // Over the hole the projection goes down through nothing.
    distance = 3.0;
    EXPECT_FALSE(Thickness(doc, face, Vector(50, 30, 15), Vector(0, 0, 1), distance, &hit));
    EXPECT_EQ(distance, 0.0);
    EXPECT_EQ(hit, Vector(7, 7, 7)) << "no far point handed out";
    // A normal into the material runs up, away from the plate.
    EXPECT_FALSE(Thickness(doc, face, Vector(20, 10, 15), Vector(0, 0, -1), distance));

    // A job of one single face has no other face to meet.
    CTDoc lone;
    lone.GetDatabase().CreateDefaultCollection();
    auto* sheet = new TrimmedSurf;
    sheet->SetBrep(sample::BSplineFace().release());
    lone.GetDatabase().GetAt(0)->GetBlobs().Add(sheet);
    sheet->UpdateGeometry();
    sheet->AssignFaceIds();
    EXPECT_FALSE(Thickness(lone, CadFace{sheet, 0}, Vector(10, 10, 0), Vector(0, 0, 1), distance));
}

} // namespace wall_thickness_test
