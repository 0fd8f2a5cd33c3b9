// A point projected onto the nearest of a list of surfaces, by the absolute signed distance.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/TrimmedSurf.h"

#include <gtest/gtest.h>

namespace
{
class NearestSurface : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // A 100 x 60 x 5 plate standing at the height.
    BlobRef Plate(const char* name, double height)
    {
        auto* surface = new TrimmedSurf;
        surface->SetName(name);
        surface->SetBrep(sample::PlateWithHole().release());
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(surface);
        Transform placement;
        placement.SetTranslation(Vector(0, 0, height));
        surface->SetTransform(placement);
        return surface->GetRef();
    }
    BlobRef Group()
    {
        Collection& collection = *doc.GetDatabase().GetActiveCollection();
        return BlobRef(collection.GetRef(), collection.GetBlobs().FindOrCreateGroup("G", false));
    }

    CTDoc doc;
};

TEST_F(NearestSurface, TheSurfaceOfTheSmallestAbsoluteDistanceIsKept)
{
    // The point is 2 above the lower plate's top and 1 inside the upper plate, below its top.
    BKWObArray<BlobRef> surfaces;
    surfaces.Add(new BlobRef(Group()));
    surfaces.Add(new BlobRef(Plate("Low", 0.0)));
    surfaces.Add(new BlobRef(Plate("High", 3.0)));
    double distance = 0.0;
    Vector foot;
    ASSERT_TRUE(doc.ProjectToNearestSurface(Vector(10, 10, 7), distance, foot, surfaces, 1e-4));
    EXPECT_NEAR(distance, -1.0, 1e-6);
    EXPECT_NEAR((foot - Vector(10, 10, 8)).Length(), 0.0, 1e-6);

    // Above a plate's top the distance is positive.
    BKWObArray<BlobRef> single;
    single.Add(new BlobRef(Plate("Single", 10.0)));
    ASSERT_TRUE(doc.ProjectToNearestSurface(Vector(10, 10, 16), distance, foot, single, 1e-4));
    EXPECT_NEAR(distance, 1.0, 1e-6);
    EXPECT_NEAR((foot - Vector(10, 10, 15)).Length(), 0.0, 1e-6);
}

TEST_F(NearestSurface, WithoutASurfaceTheOutputsStayAsTheyWere)
{
    BKWObArray<BlobRef> none;
    none.Add(new BlobRef(Group()));
    double distance = 42.0;
    Vector foot(1, 2, 3);
    EXPECT_FALSE(doc.ProjectToNearestSurface(Vector(10, 10, 7), distance, foot, none, 1e-4));
    EXPECT_EQ(distance, 42.0);
    EXPECT_EQ(foot, Vector(1, 2, 3));
}
} // namespace
