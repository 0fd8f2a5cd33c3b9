// Data an interface program sends besides measurements, dispatched over the real link to its handlers.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "fitting/FitReportItem.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/InterfaceProgram.h"
#include "instruments/tests/RunUntil.h"
#include "objects/Frame.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "olmarek/packets/VXIPCloud.h"
#include "olmarek/packets/VXIPFitQueryBlock.h"
#include "olmarek/packets/VXIPInfo.h"
#include "olmarek/packets/VXIPInstBaseAndWorking.h"
#include "olmarek/packets/VXIPScaleBar.h"
#include "olmarek/packets/VXIPSignOn.h"
#include "olmarek/packets/VXIPUserName.h"
#include "olmarek/packets/VXIPVectorContainerEntry.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace
{

// Lengths travel in inches, so a millimetre job must store 40 as 1016 and 0.001 as 0.0254. The two
// ends differ in collection, group and point, so that swapped fields would show.
VXIPScaleBar ScaleBarPacket(bool asType, bool asBar)
{
    VXIPScaleBar bar;
    bar.m_beginCollection = "C1";
    bar.m_beginGroup = "Bars";
    bar.m_beginPoint = "A";
    bar.m_endCollection = "C2";
    bar.m_endGroup = "Ends";
    bar.m_endPoint = "B";
    bar.m_length = 40.0;
    bar.m_uncertainty = 0.001;
    bar.m_addAsType = asType ? 1 : 0;
    bar.m_addAsBar = asBar ? 1 : 0;
    return bar;
}

// Builds one block per inner list, and an empty list still gives a block. Coordinates are narrowed
// to float, which is why positions taken from a cloud are compared more loosely than computed
// ones.
VXIPCloud CloudPacket(const char* name, std::vector<std::vector<Vector>> blocks)
{
    VXIPCloud cloud;
    cloud.m_name = name;
    cloud.m_planarOffset = 0.5;
    cloud.m_radialOffset = 0.25;
    for (const auto& points : blocks) {
        VXIPCloud::Block block;
        for (const Vector& point : points)
            block.push_back({float(point.x), float(point.y), float(point.z), 1});
        cloud.m_blocks.push_back(block);
    }
    return cloud;
}

// A linked tracker in a millimetre job, placed at (100, 0, 0) turned 90 degrees about Z, scale factor 2.
class ProgramDataTracker : public testing::Test
{
protected:
    void SetUp() override
    {
        job.doc.m_nUnits = 2;
        tracker = &job.AddTracker(true);
        Transform placement;
        // The vectors are the images of the instrument's X, Y and Z axes: local +X becomes world
        // +Y and local +Y becomes world -X.
        placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
        placement.SetTranslation(100, 0, 0);
        tracker->SetPlacement(placement);
        tracker->SetScaleFactor(2.0);
        // The link is made last, when units, placement and scale are already set. A fatal failure
        // here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(LinkProgram(program, *tracker));
    }
    // Sends the packets in one batch and runs until the condition holds.
    bool SendAndWait(std::initializer_list<VXPacket*> packets, const std::function<bool()>& done)
    {
        // The batch holds pointers to packets that are locals of the test, so they must live until
        // this call returns. If sending fails, the result is false without any waiting.
        CObArray batch;
        for (VXPacket* packet : packets)
            batch.Add(packet);
        return program.SendPackets(batch) && RunUntil(done);
    }
    Cloud* FindCloud(const char* name)
    {
        BlobIndex found;
        CollectionBlobs& objects = job.ActiveCollection().GetBlobs();
        // The search is limited to clouds, so an object of another class with this name is not
        // returned and the static cast is valid.
        return objects.FindByName(name, found, RUNTIME_CLASS(Cloud)) ? static_cast<Cloud*>(objects.GetAt(found))
                                                                      : nullptr;
    }
    // Instrument frame, inches, to world millimetres.
    Vector World(const Vector& local) const { return tracker->GetPlacement() * (local * 25.4 * 2.0); }

    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
    // Declared after the job, so it is destroyed first and the program's end of the link goes
    // before the tracker's.
    InterfaceProgram program;
};

// The tolerance applies to each coordinate by itself, not to the distance between the points.
void ExpectNearPoint(const Vector& a, const Vector& b, double tolerance, const char* what)
{
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

} // namespace

TEST_F(ProgramDataTracker, CloudsGoToTheInstrumentsOwnCloudOfTheName)
{
    // Three points in two blocks must arrive as one run of three, in the order sent.
    VXIPCloud first = CloudPacket("Scan", {{Vector(1, 0, 0), Vector(0, 1, 0)}, {Vector(0, 0, 1)}});
    ASSERT_TRUE(SendAndWait({&first}, [&] { return FindCloud("Scan") != nullptr; }));
    Cloud& scan = *FindCloud("Scan");
    EXPECT_TRUE(scan.GetInstrumentAssociation() == tracker->GetRef());
    ASSERT_EQ(scan.GetPointCount(), 3);
    // Expected positions worked by hand: the 90 degree turn takes +X to +Y.
    const Vector expected[] = {Vector(100, 50.8, 0), Vector(100 - 50.8, 0, 0), Vector(100, 0, 50.8)};
    for (int i = 0; i < 3; ++i) {
        const CloudPoint& point = scan.GetPoint(i);
        // A local (1, 0, 0) is 25.4 * 2 = 50.8 millimetres long, turns to (0, 50.8, 0) and is
        // moved to (100, 50.8, 0). The tolerance is 1e-3 because the coordinates travelled as
        // floats.
        ExpectNearPoint(Vector(point.x, point.y, point.z), expected[i], 1e-3, "placed and scaled");
        // Checks the World helper against the hand-worked values, in doubles throughout and
        // therefore to 1e-9.
        ExpectNearPoint(World(i == 0 ? Vector(1, 0, 0) : i == 1 ? Vector(0, 1, 0) : Vector(0, 0, 1)), expected[i], 1e-9,
                   "the hand-worked positions");
    }
    // The offsets are converted to millimetres but not multiplied by the instrument's scale
    // factor: 0.5 becomes 12.7, not 25.4.
    EXPECT_DOUBLE_EQ(scan.GetPlanarOffset(), 0.5 * 25.4);
    EXPECT_DOUBLE_EQ(scan.GetRadialOffset(), 0.25 * 25.4);

    // The same instrument adds to its cloud; another instrument's cloud of the name gets "*".
    VXIPCloud more = CloudPacket("Scan", {{Vector(2, 0, 0)}});
    // Waiting for a count of 4 in the existing cloud shows that the point was appended there and
    // did not start a second cloud.
    ASSERT_TRUE(SendAndWait({&more}, [&] { return scan.GetPointCount() == 4; }));
    XYZDevice& other = job.AddTracker();
    VXIPCloud elsewhere = CloudPacket("Scan", {{Vector(3, 0, 0)}});
    // This tracker has no link, so its handler is called directly and the result can be checked at
    // once.
    other.OnCloudPacket(elsewhere);
    Cloud* starred = FindCloud("Scan*");
    ASSERT_TRUE(starred);
    EXPECT_TRUE(starred->GetInstrumentAssociation() == other.GetRef());
    EXPECT_EQ(starred->GetPointCount(), 1);
    // The first instrument's cloud must be untouched by a packet that named it but came from
    // elsewhere.
    EXPECT_EQ(scan.GetPointCount(), 4);
    other.OnCloudPacket(elsewhere);
    EXPECT_EQ(starred->GetPointCount(), 2) << "the other instrument finds its own cloud past the first";

    // A cloud for a collection that does not exist makes it.
    VXIPCloud named = CloudPacket("Far", {{Vector(1, 1, 1)}});
    named.m_collection = "Remote";
    // Called directly as well, so the new collection can be looked up without running the event
    // loop.
    tracker->OnCloudPacket(named);
    CollectionRef remote;
    ASSERT_TRUE(job.doc.GetDatabase().FindCollection("Remote", remote));
    BlobIndex found;
    EXPECT_TRUE(job.doc.GetDatabase().GetCollection(remote)->GetBlobs().FindByName("Far", found, RUNTIME_CLASS(Cloud)));
}

TEST(ProgramDataPacketsRecords, CloudCountsAreCheckedAgainstTheRecord)
{
    // The empty block in the middle has to survive the record, or the third block would move up to
    // index 1.
    VXIPCloud sent = CloudPacket("Scan", {{Vector(1, 2, 3), Vector(4, 5, 6)}, {}, {Vector(7, 8, 9)}});
    VXIPCloud read;
    ASSERT_EQ(LoadRecord(Store(sent), [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    ASSERT_EQ(read.m_blocks.size(), 3u);
    ASSERT_EQ(read.m_blocks[0].size(), 2u);
    EXPECT_EQ(read.m_blocks[0][1].y, 5.0f);
    EXPECT_TRUE(read.m_blocks[1].empty());
    EXPECT_EQ(read.m_blocks[2][0].z, 9.0f);
    // A record cut short at any length must throw instead of yielding a partly filled packet.
    EXPECT_TRUE(EveryPrefixThrows<VXIPCloud>(Store(sent)));

    // A block that claims more points than the record holds is refused before anything is made.
    RecordBytes claim = StoreRecord([](CArchive& ar) {
        // One block is announced with 2147483647 points, but the data of a single point follows:
        // three floats and a byte, 13 bytes in all.
        ar << BYTE(0) << CString("C") << CString("Scan") << 0.0 << 0.0;
        ar.WriteCount(1);
        ar.WriteCount(0x7FFFFFFF);
        ar << 1.0f << 2.0f << 3.0f << BYTE(1);
    });
    VXIPCloud hostile;
    EXPECT_THROW(LoadRecord(claim, [&](CArchive& ar) { hostile.Serialize(ar); }), CArchiveException);
    // The block list is still empty after the exception, so no block was added before its count
    // had been checked.
    EXPECT_TRUE(hostile.m_blocks.empty());
}

TEST_F(ProgramDataTracker, FitReportsJoinTheJobsFitAndQueryResults)
{
    // The job may already hold report items, so the new ones are found relative to this count.
    const unsigned long before = job.doc.m_fitReportItems.GetSize();
    VXIPFitQueryBlock report, unnamed;
    report.m_lines.Add("Plane fit");
    report.m_lines.Add("RMS 0.01");
    report.m_lines.Add("Max 0.03");
    // The packet without lines is expected to make an item too, hence + 2 for the two packets.
    ASSERT_TRUE(SendAndWait({&report, &unnamed}, [&] { return job.doc.m_fitReportItems.GetSize() == before + 2; }));
    const FitReportItem& item = *job.doc.m_fitReportItems.GetAt(before);
    // The first line becomes the item's name and the others its lines, so three lines sent leave
    // two here.
    EXPECT_EQ(item.m_strName, "Plane fit");
    ASSERT_EQ(item.m_lines.GetSize(), 2);
    EXPECT_EQ(item.m_lines[0], "RMS 0.01");
    EXPECT_EQ(item.m_lines[1], "Max 0.03");
    // With no first line to take a name from, the item keeps the name that a newly made
    // FitReportItem has.
    EXPECT_EQ(job.doc.m_fitReportItems.GetAt(before + 1)->m_strName, FitReportItem().m_strName);
}

TEST_F(ProgramDataTracker, VectorEntriesArePlacedIntoTheNamedVectorGroup)
{
    VXIPVectorContainerEntry first, second;
    // Both entries name the same group, so they must end up in one vector group and not in two.
    first.m_group = second.m_group = "Probe Vectors";
    first.m_name = "V1";
    first.m_point = Vector(1, 0, 0);
    first.m_direction = Vector(0, 0, 1);
    second.m_name = "V2";
    second.m_point = Vector(0, 1, 0);
    second.m_direction = Vector(1, 0, 0);
    BlobIndex found;
    CollectionBlobs& objects = job.ActiveCollection().GetBlobs();
    // The condition captures the index by reference, so it stays set for the lines after the wait.
    // The cast is reached only once the group has been found.
    ASSERT_TRUE(SendAndWait({&first, &second}, [&] {
        return objects.FindVectorGroup("Probe Vectors", found) &&
               static_cast<VectorContainer*>(objects.GetAt(found))->GetVectors().GetSize() == 2;
    }));
    const auto& vectors = static_cast<VectorContainer*>(objects.GetAt(found))->GetVectors();
    EXPECT_EQ(vectors.GetAt(0ul)->m_name, "V1");
    ExpectNearPoint(vectors.GetAt(0ul)->m_base, Vector(100, 50.8, 0), 1e-9, "first point");
    // A direction is turned and scaled but not moved: (0, 0, 1) becomes (0, 0, 50.8) without the
    // 100 along X that the base points receive.
    ExpectNearPoint(vectors.GetAt(0ul)->m_vector, Vector(0, 0, 50.8), 1e-9, "first direction, turned and scaled");
    EXPECT_EQ(vectors.GetAt(1ul)->m_name, "V2");
    ExpectNearPoint(vectors.GetAt(1ul)->m_base, Vector(100 - 50.8, 0, 0), 1e-9, "second point");
    ExpectNearPoint(vectors.GetAt(1ul)->m_vector, Vector(0, 50.8, 0), 1e-9, "second direction");
}

TEST(ProgramDataPackets, ScaleBarsAreAddedAsTheirFlagsSayInJobUnits)
{
    InstrumentTestJob job;
    job.doc.m_nUnits = 2; // millimetres
    XYZDevice& tracker = job.AddTracker(true);
    InterfaceProgram program;
    ASSERT_TRUE(LinkProgram(program, tracker));
    ScaleBarWrapper& bars = *job.doc.m_pScaleBars;
    // The counts are taken before sending, because the job may already have bar types and bars of
    // its own.
    const unsigned long types = bars.m_types.GetSize();
    const unsigned long existing = bars.m_bars.GetSize();

    // The four packets cover each combination of the two flags. Two of them ask for a type and two
    // for a bar, so both lists must grow by exactly 2.
    VXIPScaleBar both = ScaleBarPacket(true, true), typeOnly = ScaleBarPacket(true, false), barOnly = ScaleBarPacket(false, true),
                 neither = ScaleBarPacket(false, false);
    for (VXIPScaleBar* packet : {&both, &typeOnly, &barOnly, &neither})
        ASSERT_TRUE(program.Send(*packet));
    ASSERT_TRUE(RunUntil([&] { return bars.m_bars.GetSize() == existing + 2; }));
    // The packet with neither flag is sent last and leaves nothing to wait for. The loop runs on
    // for 100 ms so that a wrongly added entry would have time to appear before the counts are
    // checked.
    RunUntil([] { return false; }, std::chrono::milliseconds(100));
    ASSERT_EQ(bars.m_types.GetSize(), types + 2);
    ASSERT_EQ(bars.m_bars.GetSize(), existing + 2);

    const ScaleBarType& type = *bars.m_types.GetAt(types);
    // The type has no name of its own in the packet; it is composed from the two end points.
    EXPECT_EQ(type.m_strName, "C1::Bars::A to C2::Ends::B");
    EXPECT_DOUBLE_EQ(type.m_dLength, 40.0 * 25.4);
    EXPECT_DOUBLE_EQ(type.m_dUncertainty, 0.001 * 25.4);
    const ScaleBar& bar = *bars.m_bars.GetAt(existing);
    EXPECT_EQ(bar.m_strBeginCollection, "C1");
    EXPECT_EQ(bar.m_strBeginGroup, "Bars");
    EXPECT_EQ(bar.m_strBeginPoint, "A");
    EXPECT_EQ(bar.m_strEndCollection, "C2");
    EXPECT_EQ(bar.m_strEndGroup, "Ends");
    EXPECT_EQ(bar.m_strEndPoint, "B");
    EXPECT_DOUBLE_EQ(bar.m_dLength, 40.0 * 25.4);
    EXPECT_DOUBLE_EQ(bar.m_dUncertainty, 0.001 * 25.4);
    // The bar sent without a type must equal the one sent with it, so the type flag has no effect
    // on the stored bar.
    EXPECT_TRUE(*bars.m_bars.GetAt(existing + 1) == bar);
}

TEST(ProgramDataPackets, ScaleBarPacketSurvivesItsRecord)
{
    // The flags differ, so a record that swapped them would be noticed. The doubles are stored in
    // full and can be compared exactly.
    VXIPScaleBar sent = ScaleBarPacket(true, false);
    VXIPScaleBar read;
    ASSERT_EQ(LoadRecord(Store(sent), [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_endPoint, "B");
    EXPECT_EQ(read.m_length, 40.0);
    EXPECT_EQ(read.m_uncertainty, 0.001);
    EXPECT_EQ(read.m_addAsType, 1);
    EXPECT_EQ(read.m_addAsBar, 0);
    EXPECT_TRUE(EveryPrefixThrows<VXIPScaleBar>(Store(sent)));
}

// A new working frame goes to every linked instrument with the instrument's placement.
TEST_F(ProgramDataTracker, ANewWorkingFrameIsSentToTheProgram)
{
    auto* frame = new Frame;
    frame->SetName("Part Frame");
    Transform placement;
    // The translation is in job millimetres, so 25.4 must reach the program as 1 inch.
    placement.SetTranslation(25.4, 0, 0);
    frame->SetTransform(placement);
    CollectionBlobs& objects = job.ActiveCollection().GetBlobs();
    objects.Add(frame);
    BlobIndex found;
    ASSERT_TRUE(objects.FindByName("Part Frame", found, RUNTIME_CLASS(Frame)));
    ASSERT_TRUE(job.doc.SetWorkingFrame(frame->GetRef()));
    ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPInstBaseAndWorking>().size() == 1; }));
    const VXIPInstBaseAndWorking& sent = *program.Received<VXIPInstBaseAndWorking>()[0];
    // The name may hold more than the frame's own name, so the check looks for it within the text.
    EXPECT_NE(sent.m_workingFrameName.Find("Part Frame"), -1) << sent.m_workingFrameName.GetString();
    EXPECT_NEAR(sent.m_working.GetTranslation().x, 1.0, 1e-12) << "in inches";
    EXPECT_NEAR(sent.m_placement.GetTranslation().x, 100 / 25.4, 1e-12);
}

TEST_F(ProgramDataTracker, TheOperatorsNameIsAnsweredWithSignOnPlacementAndJobInformation)
{
    VXIPUserName user;
    user.m_userName = "Ann";
    // One packet from the program sets off three answers. The wait ends only when each kind has
    // arrived, with exactly one placement among them.
    ASSERT_TRUE(SendAndWait({&user}, [&] {
        return !program.Received<VXIPSignOn>().empty() && program.Received<VXIPInstBaseAndWorking>().size() == 1 &&
               !program.Received<VXIPInfo>().empty();
    }));
    EXPECT_EQ(tracker->GetInterfaceUserName(), "Ann");
    const VXIPInstBaseAndWorking& placement = *program.Received<VXIPInstBaseAndWorking>()[0];
    EXPECT_NEAR(placement.m_placement.GetTranslation().x, 100 / 25.4, 1e-12) << "in inches";
    // The scale factor is a plain ratio and is sent as it is, while the lengths beside it are
    // converted to inches.
    EXPECT_EQ(placement.m_scaleFactor, 2.0);
}
