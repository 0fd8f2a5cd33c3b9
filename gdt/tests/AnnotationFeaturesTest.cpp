// GD&T features made from an annotation's CAD faces: kinds recognised, coplanar and coaxial faces
// merged, each object's placement applied.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "gdt/Annotation.h"
#include "gdt/GDTFeatureBase.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/GDTFeatureSurface.h"
#include "kernel/IwBrep.h"
#include "kernel/IwFaceForms.h"
#include "kernel/IwSurfaces.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

namespace
{

// Each test puts models with known face ids into a fresh document, builds features from chosen ids
// and inspects the shared result array. The document has to be the current one while this happens.
class AnnotationFeatures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 2; // millimetres: the merge tolerance is 0.254
        SetCurrentDoc(&doc);
    }
    // The document is a member of the fixture and dies after this call, so the global pointer to
    // it is cleared first.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Adds the model at a translation with consecutive face ids from firstId.
    void Add(std::unique_ptr<IwBrep> brep, const Vector& at, DWORD firstId)
    {
        for (int face = 0; face < brep->GetFaceCount(); ++face)
            brep->SetFaceId(face, firstId + DWORD(face));
        auto* surface = new TrimmedSurf;
        surface->SetBrep(brep.release());
        Transform placed;
        placed.SetTranslation(at);
        surface->SetTransform(placed);
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(surface);
        surface->UpdateGeometry();
    }
    // Cylinder patches of radius r and height 20 about the Z axis, one face per span.
    static std::unique_ptr<IwBrep> Patches(double bottom, double top, std::initializer_list<double> spans)
    {
        // Spans are laid end to end: {120, 120, 120} starts its patches at 0, 120 and 240 degrees.
        // Equal radii give cylinder patches, different ones give cones.
        auto model = std::make_unique<IwBrep>();
        double start = 0;
        for (double span : spans) {
            std::unique_ptr<IwConePatch> patch;
            EXPECT_EQ(IW_SUCCESS, IwConePatch::CreateCanonical(IwAxis2Placement(), bottom, top, 20, start, span, patch));
            IwBrep one;
            EXPECT_EQ(IW_SUCCESS, one.CreateFaceFromSurface(*patch));
            EXPECT_EQ(IW_SUCCESS, model->CopyFaces(one, {0}));
            start += span;
        }
        return model;
    }
    static std::unique_ptr<IwBrep> Sphere()
    {
        std::unique_ptr<IwSphere> sphere;
        EXPECT_EQ(IW_SUCCESS, IwSphere::CreateCanonical(IwAxis2Placement(), 5, sphere));
        auto model = std::make_unique<IwBrep>();
        EXPECT_EQ(IW_SUCCESS, model->CreateFaceFromSurface(*sphere));
        return model;
    }
    // The annotation is local, while the features go into the fixture's array and can be examined
    // after it has gone. A second call in one test needs the array emptied first if its size is to
    // be checked.
    bool Make(std::initializer_list<DWORD> ids)
    {
        Annotation annotation;
        for (DWORD id : ids)
            annotation.m_faceIds.Add(id);
        return annotation.CreateFeaturesFromFaces(features);
    }
    template <class Feature>
    std::vector<Feature*> All()
    {
        std::vector<Feature*> found;
        // The exact type is compared as well, so a feature of a derived class is not counted as
        // its base.
        for (unsigned long i = 0; i < features.GetSize(); ++i)
            if (auto* f = dynamic_cast<Feature*>(features.GetAt(i)); f && typeid(*f) == typeid(Feature))
                found.push_back(f);
        return found;
    }
    static std::vector<DWORD> Ids(GDTFeatureBase& feature)
    {
        // Sorted copies make the comparisons independent of the order in which faces were merged.
        std::vector<DWORD> ids(feature.GetFaceIds().GetData(), feature.GetFaceIds().GetData() + feature.GetFaceIds().GetSize());
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    CTDoc doc;
    BKWObArray<GDTFeatureBase> features;
};

TEST_F(AnnotationFeatures, PlateFacesGiveOutwardPlanesAndTheBoreAtTheObjectsPlace)
{
    const Vector at(1000, 2000, 3000);
    Add(sample::PlateWithHole(), at, 1);
    std::vector<DWORD> all;
    for (DWORD id = 1; id <= 7; ++id)
        all.push_back(id);
    Annotation annotation;
    for (DWORD id : all)
        annotation.m_faceIds.Add(id);
    ASSERT_TRUE(annotation.CreateFeaturesFromFaces(features));

    const auto planes = All<GDTFeaturePlane>();
    const auto cylinders = All<GDTFeatureCylinder>();
    ASSERT_EQ(planes.size(), 6u);
    ASSERT_EQ(cylinders.size(), 1u);
    EXPECT_EQ(features.GetSize(), 7u);
    // Every plane's normal points out of the plate (its centre is at (50, 30, 2.5) + at).
    const Vector centre = at + Vector(50, 30, 2.5);
    // The projection onto the normal does not depend on which point of the plane is its location.
    // The top face lies 2.5 above the centre, so an outward normal gives 2.5 and an inward one
    // -2.5; the limit of 2.0 tells them apart.
    for (GDTFeaturePlane* plane : planes) {
        EXPECT_NEAR(plane->GetDirection().Length(), 1.0, 1e-9);
        EXPECT_GT((plane->GetLocation() - centre).Dot(plane->GetDirection()), 2.0);
    }
    GDTFeatureCylinder& bore = *cylinders.front();
    EXPECT_NEAR(bore.GetRadius(), 10.0, 1e-9);
    EXPECT_NEAR(bore.GetLength(), 5.0, 1e-6);
    // The axis may point either way and its location may be anywhere along it, so the angle
    // ignores the sign and the position is checked as a distance from the axis.
    EXPECT_NEAR(bore.GetDirection().AngleBetweenIgnoreSign(Vector(0, 0, 1)), 0.0, 1e-9);
    EXPECT_NEAR(Vector::DistanceFromAxisToPoint(bore.GetLocation(), bore.GetDirection(), at + Vector(50, 30, 0)), 0.0,
                1e-9);
    EXPECT_NEAR(bore.GetDirection().Length(), 1.0, 1e-12);
}

TEST_F(AnnotationFeatures, CoaxialPatchesBecomeOneCylinderWithEveryFace)
{
    // Both cylinders have radius 10 and length 20, so their axes, 100 apart, are what must keep
    // them separate.
    Add(Patches(10, 10, {180, 180}), Vector(0, 0, 0), 31);
    Add(Patches(10, 10, {120, 120, 120}), Vector(100, 0, 0), 41);
    ASSERT_TRUE(Make({31, 32, 41, 42, 43}));
    const auto cylinders = All<GDTFeatureCylinder>();
    ASSERT_EQ(cylinders.size(), 2u);
    EXPECT_EQ(features.GetSize(), 2u);
    std::vector<std::vector<DWORD>> ids = {Ids(*cylinders[0]), Ids(*cylinders[1])};
    // Cylinders may come in either order; sorting the id lists puts the one starting with 31
    // first.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids[0], (std::vector<DWORD>{31, 32}));
    EXPECT_EQ(ids[1], (std::vector<DWORD>{41, 42, 43}));
    for (GDTFeatureCylinder* cylinder : cylinders) {
        EXPECT_NEAR(cylinder->GetRadius(), 10.0, 1e-9);
        EXPECT_NEAR(cylinder->GetLength(), 20.0, 1e-9);
    }
}

TEST_F(AnnotationFeatures, ConesJoinTheSurfaceFeatureAndSpheresGiveNothing)
{
    Add(Patches(10, 5, {360}), Vector(0, 0, 0), 51);
    Add(Sphere(), Vector(50, 0, 0), 61);
    Add(sample::BSplineFace(), Vector(0, 100, 0), 71);
    // The cone and the B-spline face share one surface feature although they lie apart, and the
    // sphere between them in the list is left out without making the call fail.
    ASSERT_TRUE(Make({51, 61, 71}));
    ASSERT_EQ(features.GetSize(), 1u);
    auto* surface = dynamic_cast<GDTFeatureSurface*>(features.GetAt(0));
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(Ids(*surface), (std::vector<DWORD>{51, 71}));

    // Emptied so that the size check below sees the second call alone: a sphere by itself yields
    // no feature and the result is false.
    features.DeleteAll();
    EXPECT_FALSE(Make({61}));
    EXPECT_EQ(features.GetSize(), 0u);
}

TEST_F(AnnotationFeatures, AnExtrudedArcIsACylinderAndAnyOtherProfileIsSkipped)
{
    Add(sample::Extrusion(true), Vector(0, 0, 0), 81);
    Add(sample::Extrusion(false), Vector(0, 50, 0), 91);
    // One usable face is enough for success; the skipped profile, 91, shows up in no feature.
    ASSERT_TRUE(Make({81, 91}));
    ASSERT_EQ(features.GetSize(), 1u);
    auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(features.GetAt(0));
    ASSERT_NE(cylinder, nullptr);
    EXPECT_EQ(Ids(*cylinder), (std::vector<DWORD>{81}));
    EXPECT_NEAR(cylinder->GetRadius(), 8.0, 1e-6);
    EXPECT_NEAR(cylinder->GetLength(), 12.0, 1e-6);
    EXPECT_NEAR(Vector::DistanceFromAxisToPoint(cylinder->GetLocation(), cylinder->GetDirection(), Vector(0, 0, 0)), 0.0,
                1e-6);
}

TEST_F(AnnotationFeatures, NoFacesGiveNoFeatures)
{
    // An empty list and an id that no face carries end alike, in false and an empty array.
    EXPECT_FALSE(Make({}));
    EXPECT_FALSE(Make({12345}));
    EXPECT_EQ(features.GetSize(), 0u);
}

TEST_F(AnnotationFeatures, MergeTestsUseTheJobsTolerance)
{
    auto plane = [](const Vector& point, const Vector& normal) {
        GDTFeaturePlane p;
        p.SetPlane(point, normal);
        return p;
    };
    // Each case is compared with the plane z = 5 facing up. A shift of 0.25 is within the
    // tolerance of 0.254 and 0.26 is not; the tilts bracket an angle limit between 0.195 and 0.206
    // degrees.
    struct PlaneCase {
        Vector pointB, normalB;
        bool same;
    } planeCases[] = {
        {{7, 8, 5}, {0, 0, 1}, true},
        {{7, 8, 5.25}, {0, 0, 1}, true},
        {{7, 8, 5.26}, {0, 0, 1}, false},
        {{7, 8, 5}, {0, 0, -1}, false}, // offsets 5 and -5
        {{7, 8, 5}, {0, 0.0034, 1}, true},  // 0.195 degrees
        {{7, 8, 5}, {0, 0.0036, 1}, false}, // 0.206 degrees
    };
    const GDTFeaturePlane a = plane({0, 0, 5}, {0, 0, 1});
    for (const PlaneCase& c : planeCases)
        EXPECT_EQ(Annotation::IsSamePlane(a, plane(c.pointB, c.normalB)), c.same) << c.pointB.z << " " << c.normalB.y;
    // Opposite normals are accepted here because both planes pass through the origin and have
    // offset 0; away from it the offsets differ in sign, as in the 5 and -5 case above.
    EXPECT_TRUE(Annotation::IsSamePlane(plane({3, 4, 0}, {0, 0, 1}), plane({-3, 4, 0}, {0, 0, -1})));

    auto cylinder = [](const Vector& point, const Vector& axis, double radius, double length) {
        GDTFeatureCylinder c;
        c.SetCylinder(point, axis, radius, length);
        return c;
    };
    const GDTFeatureCylinder c = cylinder({0, 0, 0}, {0, 0, 1}, 10, 20);
    // A reversed axis and a point 7 further along it still describe the same line, and 0.25 more
    // in radius and length stays within 0.254. The next three cases each exceed it by one value
    // alone: radius, length, then distance between axes.
    EXPECT_TRUE(Annotation::IsSameCylinder(c, cylinder({0, 0, 7}, {0, 0, -1}, 10.25, 20.25)));
    EXPECT_FALSE(Annotation::IsSameCylinder(c, cylinder({0, 0, 0}, {0, 0, 1}, 10.26, 20)));
    EXPECT_FALSE(Annotation::IsSameCylinder(c, cylinder({0, 0, 0}, {0, 0, 1}, 10, 20.26)));
    EXPECT_FALSE(Annotation::IsSameCylinder(c, cylinder({0.26, 0, 0}, {0, 0, 1}, 10, 20)));
    // Axes may differ by about one degree, a wider limit than the one for plane normals.
    EXPECT_TRUE(Annotation::IsSameCylinder(c, cylinder({0, 0, 0}, {0, 0.017, 1}, 10, 20)));  // 0.97 degrees
    EXPECT_FALSE(Annotation::IsSameCylinder(c, cylinder({0, 0, 0}, {0, 0.018, 1}, 10, 20))); // 1.03 degrees
}

} // namespace
