// The photogrammetry camera network: its stored parameters, its cameras' viewing volumes, the network
// groups picked for it, and the simulated measurements of the points its cameras see.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "instruments/devices/xyz/UncertXyzNetworkShot.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/packets/VXIPNetworkElementList.h"
#include "testsupport/platform/StoredRecord.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <vector>

namespace camera_network_test
{

class CameraNetwork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        camera = new CameraXYZNetworkDevice;
        camera->SetName("Cameras");
        job.ActiveCollection().GetInstruments().Add(camera);
        group = new Container;
        group->SetName("Targets");
        job.ActiveCollection().GetBlobs().Add(group);
    }
    // Two cameras 20 apart along X, both looking along +Y.
    void PlaceCameras(int count = 2)
    {
        VXIPNetworkElementList cameras;
        for (int i = 0; i < count; ++i) {
            Transform pose;
            pose.SetTranslation(-10.0 + 20.0 * i, 0, 0);
            cameras.Add(new VXIPNetworkElement(CString("Camera ") + char('1' + i), pose));
        }
        camera->SetNetworkElements(cameras);
    }
    TargetRef Point(const char* name, const Vector& at) { return TargetRef(group->GetRef(), group->AddTarget(at, name, 0.0)); }
    // The cameras that observed the point in this network's record of it, none without a record.
    int Observers(const TargetRef& point)
    {
        int found = -1;
        const InstrumentMeasurementArray& records = camera->GetMeasurements();
        for (unsigned long i = 1; i < records.GetSize(); ++i)
            if (auto* shot = dynamic_cast<const UncertXyzNetworkShot*>(records.GetAt(MeasurementIndex(int(i))));
                shot && shot->GetTargetRef() == point)
                found = int(shot->GetObservingElements().GetSize());
        return found;
    }

    InstrumentTestJob job;
    CTView view;
    CameraXYZNetworkDevice* camera = nullptr;
    Container* group = nullptr;
};

TEST_F(CameraNetwork, TheParametersAreKeptAndOldRecordsKeepTheirDefaults)
{
    camera->m_focalLength = 1.0;
    camera->m_rangeMin = 20.0;
    camera->m_incidenceAngle = 35.0;
    RecordBytes bytes = Store(*camera);
    CameraXYZNetworkDevice read;
    Load(bytes, read);
    EXPECT_EQ(read.m_focalLength, 1.0);
    EXPECT_EQ(read.m_rangeMin, 20.0);
    EXPECT_EQ(read.m_incidenceAngle, 35.0);
    EXPECT_TRUE(EveryPrefixThrows<CameraXYZNetworkDevice>(bytes));

    // Version 0 ends after the range max.
    RecordBytes old = StoreRecord([&](CArchive& ar) {
        camera->XYZNetworkDevice::Serialize(ar);
        ar << BYTE(0) << LONG(1) << 2.0 << 3.0 << 4.0 << 100.0;
    });
    CameraXYZNetworkDevice older;
    Load(old, older);
    EXPECT_EQ(older.m_focalLength, 2.0);
    EXPECT_EQ(older.m_rangeMax, 100.0);
    EXPECT_EQ(older.m_rangeMin, 12.0);
    EXPECT_EQ(older.m_incidenceAngle, 50.0);
}

TEST_F(CameraNetwork, TheFarRectangleIsTheSensorScaledToTheFarRange)
{
    PlaceCameras();
    std::vector<Vector> corners;
    ASSERT_TRUE(camera->ComputeFieldOfView(*camera->GetNetworkElements().GetAt(0ul), corners));
    ASSERT_EQ(corners.size(), 4u);
    for (const Vector& corner : corners)
        EXPECT_NEAR(corner.y, 144.0, 1e-9);
    EXPECT_NEAR(corners[0].Distance(corners[1]), 144.0 * 35.0 / 22.0, 1e-6);
    EXPECT_NEAR(corners[1].Distance(corners[2]), 144.0 * 23.0 / 22.0, 1e-6);
    // Centred on the camera's line of sight.
    EXPECT_NEAR(((corners[0] + corners[2]) * 0.5).Distance(Vector(-10, 144, 0)), 0.0, 1e-9);
}

TEST_F(CameraNetwork, ThePickedGroupsBecomeTheNetworksWithoutDuplicates)
{
    auto* vectors = new VectorContainer;
    vectors->SetName("Skin");
    job.ActiveCollection().GetBlobs().Add(vectors);
    const BlobRef groupRef = group->GetRef(), vectorsRef = vectors->GetRef();
    SelectionWrapper& selection = *job.doc.m_pSelection;
    selection.Clear();
    selection.firstStagePicks.Add(new InstrumentRef(camera->GetRef()));
    for (const BlobRef* pick : {&groupRef, &vectorsRef, &groupRef})
        selection.firstStagePicks.Add(new BlobRef(*pick));
    for (int i = 0; i < 2; ++i)
        selection.secondStagePicks.Add(new BlobRef(vectorsRef));
    SelectionBodyCall call(job.doc, view, SelectionMode::SelectInstrument);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnSelectInstrument", call));
    ASSERT_EQ(camera->GetNetworkPointGroups().GetSize(), 1ul);
    EXPECT_TRUE(camera->GetNetworkPointGroups()[0] == groupRef);
    ASSERT_EQ(camera->GetNetworkVectorGroups().GetSize(), 1ul);
    EXPECT_TRUE(camera->GetNetworkVectorGroups()[0] == vectorsRef);

    // Removing the group takes it out of the list; the vector group's reference moves down.
    job.doc.GetDatabase().RemoveBlob(groupRef);
    EXPECT_EQ(camera->GetNetworkPointGroups().GetSize(), 0ul);
    ASSERT_EQ(camera->GetNetworkVectorGroups().GetSize(), 1ul);
    EXPECT_EQ(job.doc.GetDatabase().GetBlob(camera->GetNetworkVectorGroups()[0]), vectors);

    // Another instrument is refused.
    XYZDevice& tracker = job.AddTracker();
    selection.firstStagePicks.DeleteAll();
    selection.firstStagePicks.Add(new InstrumentRef(tracker.GetRef()));
    job.host.AnswerMessageBox(IDOK, "Invalid instrument type.");
    SelectionBodies::Run("CTDoc::OnSelectInstrument", call);
    EXPECT_EQ(camera->GetNetworkVectorGroups().GetSize(), 1ul);
}

TEST_F(CameraNetwork, OnlyThePointsInsideTheViewingVolumesAreMeasured)
{
    PlaceCameras();
    const TargetRef seen = Point("Seen", {0, 50, 0});
    const TargetRef tooNear = Point("Near", {0, 5, 0});
    const TargetRef aside = Point("Aside", {100, 50, 0});
    const TargetRef onNear = Point("OnNear", {10, 12, 0}); // on the second camera's near plane
    BKWObArray<TargetRef> points;
    for (const TargetRef* point : {&seen, &tooNear, &aside, &onNear})
        points.Add(*point);
    EXPECT_TRUE(camera->SimulateMeasurementsOfTargets(points, false));
    EXPECT_EQ(Observers(seen), 2);
    EXPECT_EQ(Observers(tooNear), -1);
    EXPECT_EQ(Observers(aside), -1);
    EXPECT_EQ(Observers(onNear), 1);
    // Again: the earlier simulated records are replaced.
    EXPECT_TRUE(camera->SimulateMeasurementsOfTargets(points, false));
    EXPECT_EQ(camera->GetMeasurements().GetSize(), 3ul); // the live record and two points
    EXPECT_EQ(Observers(seen), 2);

    // A single camera simulates nothing.
    PlaceCameras(1);
    EXPECT_FALSE(camera->SimulateMeasurementsOfTargets(points, false));
}

TEST_F(CameraNetwork, TheShownViewingVolumesWidenTheExtents)
{
    PlaceCameras();
    auto extents = [&] {
        Vector minimum(1e9, 1e9, 1e9), maximum(-1e9, -1e9, -1e9);
        camera->GetExtents(Transform(), minimum, maximum, true);
        return maximum.y;
    };
    const double without = extents();
    EXPECT_LT(without, 100.0);
    camera->GetNetworkElements().GetAt(1ul)->SetFieldOfViewShown(true);
    EXPECT_NEAR(extents(), 144.0, 1e-9); // the far corners lie at range max along the line of sight
    bool shown = false;
    camera->ToggleFieldOfView();
    ASSERT_TRUE(camera->GetFieldOfViewShown(shown));
    EXPECT_FALSE(shown);
    EXPECT_EQ(extents(), without);
    // A single camera widens nothing.
    camera->ToggleFieldOfView();
    PlaceCameras(1);
    camera->GetNetworkElements().GetAt(0ul)->SetFieldOfViewShown(true);
    EXPECT_LT(extents(), 100.0);
}

TEST_F(CameraNetwork, TheGroupsOfALaterCollectionStayTheirsWhenAnEarlierCollectionGoes)
{
    PlaceCameras();
    CollectionArray& database = job.doc.GetDatabase();
    const CollectionRef before = database.FindOrCreateCollection("Before");
    const CollectionRef after = database.FindOrCreateCollection("After");
    auto* far = new Container;
    far->SetName("Far");
    database.GetCollection(after)->GetBlobs().Add(far);
    const TargetRef seen(far->GetRef(), far->AddTarget(Vector(0, 50, 0), "Seen", 0.0));
    auto* vectors = new VectorContainer;
    vectors->SetName("Skin");
    database.GetCollection(after)->GetBlobs().Add(vectors);
    camera->GetNetworkPointGroups().Add(far->GetRef());
    camera->GetNetworkVectorGroups().Add(vectors->GetRef());

    ASSERT_TRUE(database.RemoveCollection(before));
    ASSERT_EQ(camera->GetNetworkPointGroups().GetSize(), 1ul);
    EXPECT_EQ(database.GetBlob(camera->GetNetworkPointGroups()[0]), far);
    ASSERT_EQ(camera->GetNetworkVectorGroups().GetSize(), 1ul);
    EXPECT_EQ(database.GetBlob(camera->GetNetworkVectorGroups()[0]), vectors);
    EXPECT_TRUE(camera->SimulateNetworkMeasurements(false));
    EXPECT_EQ(Observers(TargetRef(far->GetRef(), seen.GetTargetIndex())), 2);

    // Removing the groups' own collection takes them out of the lists.
    ASSERT_TRUE(database.RemoveCollection(far->GetRef()));
    EXPECT_EQ(camera->GetNetworkPointGroups().GetSize(), 0ul);
    EXPECT_EQ(camera->GetNetworkVectorGroups().GetSize(), 0ul);
}

TEST_F(CameraNetwork, EachVectorGroupsSeenVectorsAreMeasuredInItsOwnNewMeasurementGroup)
{
    PlaceCameras();
    CollectionBlobs& objects = job.ActiveCollection().GetBlobs();
    // Two vector groups, each with a measurement group of an earlier simulation before them.
    const char* names[] = {"Skin", "Rib"};
    std::vector<VectorContainer*> groups;
    for (const char* name : names) {
        auto* old = new Container;
        old->SetName(CString(name) + " (Measurements)");
        old->AddTarget(Vector(0, 0, 0), "Stale", 0.0);
        objects.Add(old);
    }
    for (int g = 0; g < 2; ++g) {
        auto* vectors = new VectorContainer;
        vectors->SetName(names[g]);
        // Facing the cameras (along -Y) is seen; one turned away beyond the incidence angle is not.
        vectors->AddNamedVector(CString("V") + char('1' + g), Vector(g * 5.0, 50, 0), Vector(0, -1, 0));
        vectors->AddNamedVector("Away", Vector(g * 5.0, 60, 0), Vector(1, 0, 0));
        objects.Add(vectors);
        groups.push_back(vectors);
        camera->GetNetworkVectorGroups().Add(vectors->GetRef());
    }
    camera->SimulateNetworkMeasurements(false);

    for (int g = 0; g < 2; ++g) {
        BlobIndex found;
        ASSERT_TRUE(objects.FindGroup(CString(names[g]) + " (Measurements)", found)) << names[g];
        auto* measured = dynamic_cast<Container*>(objects.GetAt(found));
        ASSERT_NE(measured, nullptr);
        ASSERT_EQ(measured->GetTargets().GetSize(), 1ul) << names[g]; // the stale group went, "Away" is not seen
        EXPECT_EQ(measured->GetTargets().GetAt(0ul)->GetName(), CString("V") + char('1' + g));
        EXPECT_EQ(*measured->GetTargets().GetAt(0ul)->GetPosition(), Vector(g * 5.0, 50, 0));
        EXPECT_EQ(Observers(TargetRef(measured->GetRef(), TargetIndex(0))), 2) << names[g];
        EXPECT_EQ(job.doc.GetDatabase().GetBlob(camera->GetNetworkVectorGroups()[ULONG(g)]), groups[size_t(g)]);
    }
}

} // namespace camera_network_test
