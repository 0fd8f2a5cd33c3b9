// Bucket configuration files read against a job: layers, frames, clouds and surfaces by name, the
// keywords that end each section, and the messages of a bad surface row.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "hullbay/bucket/SKRV_Bucket.h"
#include "objects/Frame.h"
#include "olmarek/GenVec.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace bucket_configuration_test
{

class BucketFile : public ::testing::Test
{
protected:
    BucketFile()
    {
        first = AddCollection("First");
        second = AddCollection("Second");
        Transform turned; // z axis along world x
        turned.SetAxes(Vector(0, 0, -1), Vector(0, 1, 0), Vector(1, 0, 0));
        turned.SetTranslation(Vector(5, 0, 0));
        AddFrame(*second, "Cut", turned);
        AddFrame(*first, "Out", Transform());
        AddFrame(*first, "Side IB", Transform());
        AddCloud(*first, "Scan A");
        AddCloud(*second, "Scan A");
    }

    Collection* AddCollection(const char* name)
    {
        auto* collection = new Collection;
        collection->SetName(name);
        document.GetDatabase().AddCollection(collection);
        return collection;
    }
    void AddFrame(Collection& into, const char* name, const Transform& placement)
    {
        auto* frame = new Frame;
        frame->SetName(name);
        frame->SetTransform(placement);
        into.GetBlobs().Add(frame);
    }
    void AddCloud(Collection& into, const char* name)
    {
        auto* cloud = new Cloud;
        cloud->SetName(name);
        into.GetBlobs().Add(cloud);
    }

    bool Read(const std::string& text)
    {
        const std::string path = folder / "Bucket 3.csv";
        ScratchFolder::Write(path, text);
        return SKRV_BucketFileImporter().ReadBucketConfiguration(path.c_str(), bucket);
    }

    static constexpr const char* kHead = "Bay,Aft 2\r\nBucket,B3\r\nName,Offset,Elevation\r\n";

    ScratchFolder folder;
    platform::testing::ScriptedUi ui;
    CTDoc document;
    Collection* first = nullptr;
    Collection* second = nullptr;
    SKRV_Bucket bucket{&document};
};

TEST_F(BucketFile, LayersFramesCloudsAndSurfacesAreReadAndResolved)
{
    ASSERT_TRUE(Read(std::string(kHead) +
                     "L1,2,10.5,x,0.3,0.2,5,x,/out/l1.txt\r\n"
                     "L2,4,11.5\r\n"
                     "Cut Frame,cut\r\n"
                     "Output Frame,Out\r\n"
                     "Clouds\r\n"
                     "scan a\r\n"
                     "Scan B\r\n"
                     "<select>\r\n"
                     "Planes\r\n"
                     "Skin,Side IB,IB\r\n"
                     "<select>,<select>,Top\r\n"));
    EXPECT_EQ(bucket.bayName, CString("Aft 2"));
    EXPECT_EQ(bucket.name, CString("B3"));
    EXPECT_EQ(bucket.fileBaseName, CString("Bucket 3"));
    ASSERT_EQ(bucket.GetLayerCount(), 2);
    const SKRV_Layer& l1 = bucket.GetLayer(0);
    EXPECT_EQ(l1.name, CString("L1"));
    EXPECT_EQ(l1.zOffset, 2.0);
    EXPECT_EQ(l1.elevation, 10.5);
    EXPECT_EQ(l1.distanceIncrement, 0.3);
    EXPECT_EQ(l1.filterHeight, 0.2);
    EXPECT_EQ(l1.searchCubeSize, 5.0);
    EXPECT_EQ(l1.outputFile, CString("/out/l1.txt"));
    EXPECT_EQ(bucket.GetLayer(1).distanceIncrement, 0.0) << "an empty item reads as 0";

    EXPECT_EQ(bucket.cutFrameName, CString("Cut")) << "the object's own name";
    // the layers were placed along the cut frame's own z axis, which is world x
    EXPECT_NEAR(l1.frame.GetTranslation().x, 7.0, 1e-12);
    EXPECT_NEAR(bucket.GetLayer(1).frame.GetTranslation().x, 9.0, 1e-12);
    EXPECT_EQ(bucket.outputFrameName, CString("Out"));

    ASSERT_EQ(bucket.cloudNames.GetSize(), 3);
    EXPECT_EQ(bucket.cloudNames[0], CString("Scan A"));
    EXPECT_EQ(bucket.cloudNames[1], CString("Invalid"));
    EXPECT_EQ(bucket.cloudNames[2], CString("<select>"));
    ASSERT_EQ(bucket.clouds.GetSize(), 1u);
    EXPECT_EQ(bucket.clouds.GetAt(0)->GetCollectionIndex().GetIndex(), 0) << "the earlier collection wins";

    EXPECT_EQ(bucket.surfaceNames.GetSize(), 2);
    EXPECT_EQ(bucket.surfaceNames[0], CString("Invalid"));
    EXPECT_EQ(bucket.surfaces.GetSize(), 0u);
    ASSERT_EQ(bucket.surfaceFrameNames.GetSize(), 2);
    EXPECT_EQ(bucket.surfaceFrameNames[0], CString("Side IB"));
    EXPECT_EQ(bucket.surfaceFrameNames[1], CString("<select>"));
    EXPECT_EQ(bucket.surfaceFrames.GetSize(), 1u);
    ASSERT_EQ(bucket.surfaceFrameLocations.GetSize(), 2);
    EXPECT_EQ(bucket.surfaceFrameLocations[1], CString("Top"));

    GenVec offsets;
    ASSERT_TRUE(bucket.GetLayerOffsets(offsets));
    EXPECT_EQ(offsets.GetSize(), 2);
    EXPECT_EQ(offsets[1], 4.0);
}

TEST_F(BucketFile, FrameEndsTheLayersAndSurfacesMayFollowWithoutClouds)
{
    ASSERT_TRUE(Read(std::string(kHead) + "Frame,Nowhere\r\nOutput,<select>\r\nSurfaces\r\n"));
    EXPECT_EQ(bucket.GetLayerCount(), 0);
    EXPECT_EQ(bucket.cutFrameName, CString("Invalid"));
    EXPECT_EQ(bucket.outputFrameName, CString("<select>"));
    EXPECT_FALSE(bucket.PlaceLayers(Transform()));
    GenVec offsets;
    EXPECT_FALSE(bucket.GetLayerOffsets(offsets));
}

TEST_F(BucketFile, AFileThatStopsShortFailsKeepingWhatItRead)
{
    EXPECT_FALSE(Read("Bay,Aft 2\r\nBucket,B3\r\n"));
    EXPECT_EQ(bucket.name, CString("B3"));
    EXPECT_FALSE(Read(std::string(kHead) + "L1,2,3\r\n")); // no frame line
    EXPECT_EQ(bucket.cutFrameName, CString("Invalid")) << "the cut frame is still looked up";
    EXPECT_FALSE(Read(std::string(kHead) + "Cut Frame,Cut\r\nOutput,Out\r\n"));
    EXPECT_FALSE(SKRV_BucketFileImporter().ReadBucketConfiguration((folder / "none.csv").c_str(), bucket));
}

TEST_F(BucketFile, SurfaceRowsNeedTheirFrameAndLocation)
{
    const struct {
        const char* row;
        const char* message;
    } cases[] = {{"Skin\r\n", "Missing Surface Frame Identifier.\n\nBad Config file."},
                 {"Skin,Side IB\r\n", "Missing Surface Frame Location.\n\nBad Config file."}};
    for (const auto& each : cases) {
        SKRV_Bucket fresh(&document);
        const std::string path = folder / "bad.csv";
        ScratchFolder::Write(path, std::string(kHead) + "Cut Frame,Cut\r\nOutput,Out\r\nSurfaces\r\n" + each.row);
        ui.AnswerMessageBox(IDOK, each.message);
        EXPECT_FALSE(SKRV_BucketFileImporter().ReadBucketConfiguration(path.c_str(), fresh)) << each.row;
        ASSERT_FALSE(ui.Prompts().empty());
        EXPECT_EQ(ui.Prompts().back().type & MB_ICONMASK, UINT(MB_ICONERROR));
    }
}

TEST(BucketBay, CopiesKeepTheirDataButNotTheResolvedNamesAndOutsideIndicesGiveAnEmptyBucket)
{
    SKRV_Bucket bucket;
    bucket.name = "B1";
    bucket.cutFrameName = "Cut";
    bucket.cloudNames.Add("Scan");
    bucket.surfaceFrameLocations.Add("OB");
    SKRV_Layer layer;
    layer.name = "L";
    layer.zOffset = 3.0;
    bucket.AddLayer(layer);
    SKRV_Bay bay;
    EXPECT_EQ(bay.AddBucket(bucket), 0);
    EXPECT_EQ(bay.AddBucket(bucket), 1);
    SKRV_Bucket& copy = bay.GetBucket(1);
    EXPECT_EQ(copy.name, CString("B1"));
    EXPECT_EQ(copy.GetLayer(0).zOffset, 3.0);
    EXPECT_EQ(copy.surfaceFrameLocations.GetSize(), 1);
    EXPECT_TRUE(copy.cutFrameName.IsEmpty());
    EXPECT_EQ(copy.cloudNames.GetSize(), 0);
    SKRV_Bucket& outside = bay.GetBucket(-1);
    EXPECT_EQ(outside.GetLayerCount(), 0);
    EXPECT_EQ(bay.GetBucketCount(), 2);
    bay.DeleteAllBuckets();
    EXPECT_EQ(bay.GetBucketCount(), 0);
}

} // namespace bucket_configuration_test
