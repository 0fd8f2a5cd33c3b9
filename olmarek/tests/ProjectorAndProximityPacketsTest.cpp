// The laser projector's list crosses a batch whole and a cut record is refused; a sender's lent items
// stay the sender's. The proximity request matches readings with the nearest nominal within its
// thresholds.
#include "olmarek/ProjectorPoints.h"
#include "olmarek/net/QuickBatch.h"
#include "olmarek/packets/VXIPAutoMeasProximity.h"
#include "olmarek/packets/VXIPMeasBatchVectors.h"
#include "olmarek/packets/VXIPProjector.h"
#include "olmarek/packets/VXIPProjectorCAL.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ProjectorAndProximityPacketsTest
{

std::unique_ptr<CObArray> RoundTrip(CObject& packet, std::size_t cut = 0)
{
    CObArray packets;
    packets.Add(&packet);
    std::vector<BYTE> frame = olmarek::net::EncodeBatch(nullptr, packets);
    frame.resize(frame.size() - cut);
    const DWORD payload = DWORD(frame.size() - olmarek::net::kBatchPrefixBytes);
    for (int i = 0; i < 4; ++i)
        frame[4 + std::size_t(i)] = BYTE(payload >> (8 * i));
    olmarek::net::BatchFrameReader reader;
    EXPECT_EQ(reader.Feed(frame.data(), frame.size()), olmarek::net::BatchFrameReader::State::complete);
    return reader.Decode();
}

void SampleItems(BKWObArray<ProjectorCommandItem>& items)
{
    auto* line = new ProjectorPoints;
    line->AddPoint(Vector(1, 2, 3));
    line->AddPoint(Vector(4, 5, 6));
    items.Add(line);
    auto* label = new ProjectorTextIdentifier;
    Transform at;
    at.SetTranslation(7, 8, 9);
    label->SetTextInWorldTransform("  12.500", at, 0.5);
    items.Add(label);
}

TEST(ProjectorPacket, TheListCrossesWholeAndTheSenderKeepsItsItems)
{
    BKWObArray<ProjectorCommandItem> items;
    SampleItems(items);
    std::unique_ptr<CObArray> read;
    {
        VXIPProjector packet;
        packet.Lend(items);
        read = RoundTrip(packet);
        packet.Release();
    }
    ASSERT_EQ(items.GetSize(), 2ul); // still the sender's, and alive
    EXPECT_EQ(DYNAMIC_DOWNCAST(ProjectorPoints, items.GetAt(0ul))->m_points.GetSize(), 2ul);

    ASSERT_EQ(read->GetSize(), 1);
    std::unique_ptr<VXIPProjector> copy(DYNAMIC_DOWNCAST(VXIPProjector, read->GetAt(0)));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->m_items.GetSize(), 2ul);
    auto* line = DYNAMIC_DOWNCAST(ProjectorPoints, copy->m_items.GetAt(0ul));
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->m_points.GetSize(), 2ul);
    EXPECT_EQ(line->m_points[1].m_point.Distance(Vector(4, 5, 6)), 0.0);
    auto* label = DYNAMIC_DOWNCAST(ProjectorTextIdentifier, copy->m_items.GetAt(1ul));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->m_text, "  12.500");
    EXPECT_EQ(label->m_placement.GetTranslation().Distance(Vector(7, 8, 9)), 0.0);
    EXPECT_EQ(label->m_dHeight, 0.5);
}

TEST(ProjectorPacket, ACutRecordIsRefusedAtEveryLength)
{
    BKWObArray<ProjectorCommandItem> items;
    SampleItems(items);
    VXIPProjector packet;
    packet.Lend(items);
    CObArray packets;
    packets.Add(&packet);
    const std::size_t payload = olmarek::net::EncodeBatch(nullptr, packets).size() - olmarek::net::kBatchPrefixBytes;
    for (std::size_t cut = 1; cut < payload; ++cut) {
        try {
            std::unique_ptr<CObArray> read = RoundTrip(packet, cut);
            for (INT_PTR i = 0; read && i < read->GetSize(); ++i)
                delete read->GetAt(i);
            ADD_FAILURE() << "a record cut by " << cut << " was read";
        } catch (const CException&) {
        }
    }
    packet.Release();
}

// Nominals: P1 and P2 points 0.6 apart, V1 a vector along Z; thresholds 0.5 (point), 0.25 (axis).
void SampleRequest(VXIPAutoMeasProximity& request)
{
    request.SetTolerances(0.5, 0.25, 12.0);
    request.AddPoint("P1", Vector(0, 0, 0));
    request.AddPoint("P2", Vector(0.6, 0, 0));
    request.AddVector("V1", Vector(10, 0, 0), Vector(0, 0, 1));
    request.m_project = 1;
}

TEST(ProximityRequest, AReadingMatchesTheNearestNominalWithinTheThresholds)
{
    const struct {
        Vector reading;
        double offset;
        bool project;
        const char* name; // null: no match
        Vector end;
        int flag;
    } cases[] = {
        {{0.1, 0, 0}, 0.0, true, "P1", {0.1, 0, 0}, 1},
        {{0.4, 0, 0}, 0.0, true, "P2", {0.4, 0, 0}, 1},          // both within: the nearer
        {{0.9, 0, 0}, 0.4, true, "P2", {0.9, 0, 0}, 1},          // the target's offset counts
        {{10.2, 0, 0.4}, 0.0, true, "V1", {10, 0, 0.4}, 1},      // projected onto the axis
        {{10.1, 0, -0.3}, 0.0, false, "V1", {10.1, 0, -0.3}, -1}, // behind the vector, not projected
        {{10.3, 0, 0.1}, 0.0, true, nullptr, {}, 0},             // too far off the axis
        {{10.0, 0, 0.6}, 0.0, true, nullptr, {}, 0},             // too far along it
        {{-2, 0, 0}, 0.0, true, nullptr, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "none");
        VXIPAutoMeasProximity request;
        SampleRequest(request);
        CString name = "kept";
        double distance = 0, axis = 0;
        Vector start, end, nominal, placed;
        int flag = 0;
        const bool matched = request.CheckPoint(c.reading, c.offset, true, false, c.project, name, distance, axis,
                                                start, end, flag, nominal, placed);
        EXPECT_EQ(matched, c.name != nullptr);
        if (!c.name) {
            EXPECT_EQ(name, "kept");
            for (int i = 0; i < request.GetElementCount(); ++i)
                EXPECT_FALSE(request.GetElement(i).m_measured);
            continue;
        }
        EXPECT_EQ(name, c.name);
        EXPECT_NEAR(end.Distance(c.end), 0.0, 1e-12);
        EXPECT_NEAR(placed.Distance(c.end), 0.0, 1e-12);
        EXPECT_EQ(start.Distance(nominal), 0.0);
        EXPECT_EQ(flag, c.flag);
    }
}

TEST(ProximityRequest, MeasuredNominalsArePassedOverOnlyWhenPendingOnesAreAskedFor)
{
    VXIPAutoMeasProximity request;
    SampleRequest(request);
    CString name;
    double distance = 0, axis = 0;
    Vector start, end, nominal, placed;
    int flag = 0;
    ASSERT_TRUE(request.CheckPoint({0.05, 0, 0}, 0, true, true, true, name, distance, axis, start, end, flag, nominal,
                                   placed));
    EXPECT_EQ(name, "P1");
    EXPECT_TRUE(request.GetElement(0).m_measured);
    EXPECT_NEAR(request.GetElement(0).m_error, 0.05, 1e-12);
    // P1 is measured: a pending-only check finds P2, a full one P1 again, and neither marks anything.
    ASSERT_TRUE(request.CheckPoint({0.1, 0, 0}, 0, false, true, true, name, distance, axis, start, end, flag, nominal,
                                   placed));
    EXPECT_EQ(name, "P2");
    ASSERT_TRUE(request.CheckPoint({0.1, 0, 0}, 0, false, false, true, name, distance, axis, start, end, flag, nominal,
                                   placed));
    EXPECT_EQ(name, "P1");
    EXPECT_FALSE(request.GetElement(1).m_measured);

    // The request crosses a batch with its marks.
    std::unique_ptr<CObArray> read = RoundTrip(request);
    std::unique_ptr<VXIPAutoMeasProximity> copy(DYNAMIC_DOWNCAST(VXIPAutoMeasProximity, read->GetAt(0)));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetElementCount(), 3);
    EXPECT_TRUE(copy->GetElement(0).m_measured);
    EXPECT_TRUE(copy->GetElement(2).HasDirection());
    double point = 0, axisThreshold = 0, ramp = 0;
    copy->GetTolerances(point, axisThreshold, ramp);
    EXPECT_EQ(ramp, 12.0);
}

TEST(ProjectorPacket, TheAlignmentToolsCrossWholeAndStayTheSenders)
{
    BKWObArray<ProjectorToolCal> tools;
    auto* tool = new ProjectorToolCal;
    tool->AddPoint("A1", Vector(1, 2, 3));
    tool->AddPoint("A2", Vector(-4, 0, 0.5));
    tools.Add(tool);
    std::unique_ptr<CObArray> read;
    {
        VXIPProjectorCAL packet;
        packet.Lend(tools);
        read = RoundTrip(packet);
        packet.Release();
    }
    ASSERT_EQ(tools.GetSize(), 1ul);
    EXPECT_EQ(tools.GetAt(0ul)->m_points.GetSize(), 2ul);
    ASSERT_EQ(read->GetSize(), 1);
    std::unique_ptr<VXIPProjectorCAL> copy(DYNAMIC_DOWNCAST(VXIPProjectorCAL, read->GetAt(0)));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->m_tools.GetSize(), 1ul);
    const BKWObArray<ProjectorToolCalPoint>& points = copy->m_tools.GetAt(0ul)->m_points;
    ASSERT_EQ(points.GetSize(), 2ul);
    EXPECT_EQ(points[1].m_name, "A2");
    EXPECT_EQ(points[1].m_point.Distance(Vector(-4, 0, 0.5)), 0.0);
}

TEST(BatchVectorsPacket, TheItemsCrossWholeAndACutRecordIsRefused)
{
    VXIPMeasBatchVectors packet;
    for (int i = 0; i < 2; ++i) {
        auto* item = new VXIPMeasBatchVectorsItem;
        item->m_collection = "A";
        item->m_group = "Skin Measured";
        item->m_target = i ? "V2" : "V1";
        item->m_point = Vector(i, 2, 3);
        item->m_direction = Vector(0, 0, 1);
        packet.m_items.Add(item);
    }
    std::unique_ptr<CObArray> read = RoundTrip(packet);
    ASSERT_EQ(read->GetSize(), 1);
    std::unique_ptr<VXIPMeasBatchVectors> copy(DYNAMIC_DOWNCAST(VXIPMeasBatchVectors, read->GetAt(0)));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->m_items.GetSize(), 2ul);
    EXPECT_EQ(copy->m_items[1].m_target, "V2");
    EXPECT_EQ(copy->m_items[1].m_group, "Skin Measured");
    EXPECT_EQ(copy->m_items[1].m_point.Distance(Vector(1, 2, 3)), 0.0);
    EXPECT_EQ(copy->m_items[1].m_direction.Distance(Vector(0, 0, 1)), 0.0);

    CObArray packets;
    packets.Add(&packet);
    const std::size_t payload = olmarek::net::EncodeBatch(nullptr, packets).size() - olmarek::net::kBatchPrefixBytes;
    for (std::size_t cut = 1; cut < payload; ++cut) {
        try {
            std::unique_ptr<CObArray> partial = RoundTrip(packet, cut);
            for (INT_PTR i = 0; partial && i < partial->GetSize(); ++i)
                delete partial->GetAt(i);
            ADD_FAILURE() << "a record cut by " << cut << " was read";
        } catch (const CException&) {
        }
    }
}

} // namespace ProjectorAndProximityPacketsTest
