// Laser projectors: the heads their interface program reports, kept in the job and placed with them,
// and projection lists that go only to a connected projector.
#include "instruments/devices/projector/LaserProjector.h"
#include "document/database/Collection.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/devices/xyz/XyzShot.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "olmarek/ProjectorPoints.h"
#include "olmarek/packets/VXIPNetworkElementList.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <memory>

namespace LaserProjectorTest
{

VXIPNetworkElementList Heads()
{
    VXIPNetworkElementList heads;
    const Vector places[] = {{0, 0, 0}, {100, 0, 0}, {0, 200, 50}};
    for (int i = 0; i < 3; ++i) {
        Transform pose;
        pose.SetTranslation(places[i]);
        heads.Add(new VXIPNetworkElement(CString("Head ") + char('1' + i), pose));
    }
    return heads;
}

LaserProjector& AddProjector(InstrumentTestJob& job)
{
    auto* projector = new LaserProjector;
    job.ActiveCollection().GetInstruments().Add(projector);
    return *projector;
}

TEST(LaserProjector, TheHeadsAreKeptInTheJobAndOldRecordsHaveNone)
{
    InstrumentTestJob job;
    LaserProjector& projector = AddProjector(job);
    projector.SetName("Projector");
    projector.SetNetworkElements(Heads());
    RecordBytes bytes = Store(projector);
    LaserProjector reread;
    Load(bytes, reread);
    ASSERT_EQ(reread.GetHeads().GetSize(), 3ul);
    EXPECT_EQ(reread.GetHeads().GetAt(2ul)->m_name, "Head 3");
    EXPECT_EQ(reread.GetHeads().GetAt(2ul)->m_transform.GetTranslation(), Vector(0, 200, 50));
    EXPECT_EQ(reread.GetName(), "Projector");
    EXPECT_TRUE(EveryPrefixThrows<LaserProjector>(bytes));

    // A record of version 0 ends after its version byte.
    LaserProjector plain;
    RecordBytes old = StoreRecord([&](CArchive& ar) {
        plain.Instrument::Serialize(ar);
        ar << BYTE(0);
    });
    Load(old, reread);
    EXPECT_EQ(reread.GetHeads().GetSize(), 0ul);
}

TEST(LaserProjector, TheHeadsFrameItAndScaleWithTheJob)
{
    InstrumentTestJob job;
    LaserProjector& projector = AddProjector(job);
    projector.SetNetworkElements(Heads());
    Vector minimum(1e9, 1e9, 1e9), maximum(-1e9, -1e9, -1e9);
    projector.GetExtents(Transform(), minimum, maximum, false);
    // One metre (in inches) about each head.
    const double metre = 1000.0 / 25.4;
    EXPECT_NEAR(minimum.Distance(Vector(-metre, -metre, -metre)), 0.0, 1e-9);
    EXPECT_NEAR(maximum.Distance(Vector(100 + metre, 200 + metre, 50 + metre)), 0.0, 1e-9);

    projector.ScaleLengths(25.4);
    EXPECT_NEAR(projector.GetHeads().GetAt(1ul)->m_transform.GetTranslation().Distance(Vector(2540, 0, 0)), 0.0,
                1e-9);
}

TEST(LaserProjector, ARecordObservesThePointInTheProjectorsFrame)
{
    InstrumentTestJob job;
    LaserProjector& projector = AddProjector(job);
    Transform placement;
    placement.SetRotation(0, 0, 90);
    placement.SetTranslation(5, 0, 0);
    projector.SetPlacement(placement);
    std::unique_ptr<Measurement> record(projector.MakeMeasurementToPoint(Vector(5, 4, 0)));
    auto* xyz = DYNAMIC_DOWNCAST(XyzShot, record.get());
    ASSERT_NE(xyz, nullptr);
    EXPECT_NEAR(xyz->GetReading().Distance(Vector(4, 0, 0)), 0.0, 1e-12);
    Vector point;
    EXPECT_EQ(projector.PointAtTarget(MeasurementIndex(0), point), 0);
}

TEST(LaserProjector, NothingIsSentOrChangedWhileTheInterfaceIsNotConnected)
{
    InstrumentTestJob job;
    LaserProjector& projector = AddProjector(job);
    BKWObArray<ProjectorCommandItem> items;
    auto* line = new ProjectorPoints;
    line->AddPoint(Vector(25.4, 0, 0));
    items.Add(line);
    EXPECT_EQ(projector.SendProjectionList(items), 0);
    EXPECT_EQ(line->m_points[0].m_point, Vector(25.4, 0, 0));
}

} // namespace LaserProjectorTest
