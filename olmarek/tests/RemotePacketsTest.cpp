// The packets of remote clients cross a batch whole, nested packets included, and a cut record is
// refused.
#include "olmarek/net/QuickBatch.h"
#include "olmarek/packets/VXIPRemoteMPCommand.h"
#include "olmarek/packets/VXPPEstablishClient.h"
#include "olmarek/packets/VXPPInstPacket.h"
#include "olmarek/packets/VXPPMoveBlob.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// The batch a frame of the packets decodes to.
std::unique_ptr<CObArray> RoundTrip(const CObArray& packets, std::size_t cut = 0)
{
    std::vector<BYTE> frame = olmarek::net::EncodeBatch(nullptr, packets);
    frame.resize(frame.size() - cut);
    const DWORD payload = DWORD(frame.size() - olmarek::net::kBatchPrefixBytes);
    for (int i = 0; i < 4; ++i)
        frame[4 + std::size_t(i)] = BYTE(payload >> (8 * i));
    olmarek::net::BatchFrameReader reader;
    EXPECT_EQ(reader.Feed(frame.data(), frame.size()), olmarek::net::BatchFrameReader::State::complete);
    return reader.Decode();
}

struct OwnedBatch {
    std::unique_ptr<CObArray> batch;
    ~OwnedBatch()
    {
        for (INT_PTR i = 0; batch && i < batch->GetSize(); ++i)
            delete batch->GetAt(i);
    }
};

TEST(RemotePackets, ACommandKeepsItsResultLinesAndArguments)
{
    VXIPRemoteMPCommand command("Make a String");
    command.SetMPResult(-1);
    CStringArray lines;
    lines.Add("Step: Make a String");
    lines.Add("Could not find argument: Bäse");
    command.SetMPResultMessage(lines);
    command.AddArgument(new VXIPRemoteMPArgument("Base String", 103, "Gauge"));
    command.AddArgument(new VXIPRemoteMPArgument("Count", 100, "12"));
    CObArray packets;
    packets.Add(&command);
    packets.Add(new VXIPRemoteMPCommand("Second"));
    OwnedBatch read{RoundTrip(packets)};
    delete packets.GetAt(1);
    ASSERT_EQ(read.batch->GetSize(), 2);
    auto* copy = DYNAMIC_DOWNCAST(VXIPRemoteMPCommand, read.batch->GetAt(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetStepName(), "Make a String");
    EXPECT_EQ(copy->GetMPResult(), -1);
    ASSERT_EQ(copy->GetMPResultMessage().GetSize(), 2);
    EXPECT_EQ(copy->GetMPResultMessage()[1], "Could not find argument: Bäse");
    ASSERT_EQ(copy->GetArgumentCount(), 2);
    EXPECT_EQ(copy->GetArgument(1).m_name, "Count");
    EXPECT_EQ(copy->GetArgument(1).m_typeCode, 100);
    EXPECT_EQ(copy->GetArgument(1).m_value, "12");
    EXPECT_EQ(DYNAMIC_DOWNCAST(VXIPRemoteMPCommand, read.batch->GetAt(1))->GetStepName(), "Second");
}

TEST(RemotePackets, AnInstrumentPacketCarriesItsPacketsAsObjects)
{
    VXPPInstPacket carrier;
    carrier.m_collection = 1;
    carrier.m_instrument = 2;
    carrier.m_packets.Add(new VXPPEstablishClient("inner"));
    auto* move = new VXPPMoveBlob;
    move->m_name = "Datum";
    move->m_transform.SetTranslation(1, 2, 3);
    carrier.m_packets.Add(move);
    CObArray packets;
    packets.Add(&carrier);
    OwnedBatch read{RoundTrip(packets)};
    auto* copy = DYNAMIC_DOWNCAST(VXPPInstPacket, read.batch->GetAt(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_instrument, 2);
    ASSERT_EQ(copy->m_packets.GetSize(), 2);
    EXPECT_EQ(DYNAMIC_DOWNCAST(VXPPEstablishClient, copy->m_packets.GetAt(0))->m_name, "inner");
    EXPECT_DOUBLE_EQ(DYNAMIC_DOWNCAST(VXPPMoveBlob, copy->m_packets.GetAt(1))->m_transform.GetTranslation().z, 3.0);
}

TEST(RemotePackets, ACutRecordIsRefused)
{
    VXIPRemoteMPCommand command("Make a String");
    command.AddArgument(new VXIPRemoteMPArgument("Base String", 103, "Gauge"));
    VXPPInstPacket carrier;
    carrier.m_packets.Add(new VXPPEstablishClient("inner"));
    for (CObject* packet : {static_cast<CObject*>(&command), static_cast<CObject*>(&carrier)}) {
        CObArray packets;
        packets.Add(packet);
        for (std::size_t cut : {1u, 3u, 9u})
            EXPECT_THROW(RoundTrip(packets, cut), CArchiveException) << cut;
    }
}

} // namespace
