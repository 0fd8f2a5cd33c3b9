#include "olmarek/net/QuickSock.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/net/QuickBatch.h"
#include "olmarek/net/QuickHeader.h"
#include "olmarek/net/QuickSockListen.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPNetworkElementList.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/CSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>

using namespace std::chrono_literals;
using olmarek::net::BatchFrameReader;

namespace
{

VXIPMeasurement* MakeMeasurement()
{
    auto* packet = new VXIPMeasurement;
    packet->m_collection = "C1";
    packet->m_group = "G";
    packet->m_target = "P7";
    packet->m_targetIncrement = 1;
    packet->m_planarOffset = 0.25;
    packet->m_radialOffset = -0.5;
    packet->m_info.Add("first line");
    packet->m_weather.SetTemperature(68.5);
    auto* data = new VXIPMeasDataUncertXYZ;
    data->m_time = 1700000000;
    data->m_point.Set(1.5, -2.25, 3.0);
    data->m_uncertainty.Set(0.001, 0.002, 0.003);
    data->m_elements.Add(2);
    data->m_elements.Add(0);
    data->m_probingDirection.SetDirection(Vector(0, 0, 2));
    packet->m_data.Add(data);
    return packet;
}

void ExpectSameMeasurement(const VXIPMeasurement& a, const VXIPMeasurement& b)
{
    EXPECT_EQ(a.m_collection, b.m_collection);
    EXPECT_EQ(a.m_group, b.m_group);
    EXPECT_EQ(a.m_target, b.m_target);
    EXPECT_EQ(a.m_targetIncrement, b.m_targetIncrement);
    EXPECT_EQ(a.m_planarOffset, b.m_planarOffset);
    EXPECT_EQ(a.m_radialOffset, b.m_radialOffset);
    ASSERT_EQ(a.m_info.GetSize(), b.m_info.GetSize());
    EXPECT_TRUE(a.m_weather == b.m_weather);
    ASSERT_EQ(a.m_data.GetSize(), b.m_data.GetSize());
    auto* da = DYNAMIC_DOWNCAST(VXIPMeasDataUncertXYZ, a.m_data.GetAt(0));
    auto* db = DYNAMIC_DOWNCAST(VXIPMeasDataUncertXYZ, b.m_data.GetAt(0));
    ASSERT_TRUE(da && db);
    EXPECT_EQ(da->m_time, db->m_time);
    EXPECT_EQ(da->m_point, db->m_point);
    EXPECT_EQ(da->m_uncertainty, db->m_uncertainty);
    ASSERT_EQ(db->m_elements.GetSize(), 2);
    EXPECT_EQ(db->m_elements[0], 2);
    EXPECT_TRUE(da->m_probingDirection == db->m_probingDirection);
}

struct Batch {
    std::unique_ptr<CObArray> objects;
    explicit Batch(std::unique_ptr<CObArray> o) : objects(std::move(o)) {}
    Batch(Batch&&) = default;
    ~Batch()
    {
        if (objects)
            for (INT_PTR i = 0; i < objects->GetSize(); ++i)
                delete objects->GetAt(i);
    }
};

std::vector<BYTE> Frame(const std::vector<BYTE>& payload)
{
    std::vector<BYTE> frame = {'V', 'X', 'Q', 'S'};
    DWORD length = DWORD(payload.size());
    for (int i = 0; i < 4; ++i)
        frame.push_back(BYTE(length >> (8 * i)));
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

// A payload of a header-less batch holding one object of any class.
std::vector<BYTE> PayloadWith(const CObject& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(nullptr);
        ar.WriteCount(1);
        ar.WriteObject(&object);
        ar.Close();
    }
    return file.Detach();
}

// A link end that keeps what it receives.
class RecordingLink : public QuickSock
{
public:
    std::vector<Batch> batches;
    std::vector<CString> dropped;

protected:
    void ProcessPackets(CObArray* batch) override
    {
        for (INT_PTR i = 0; i < batch->GetSize();) {
            if (SomeoneIsWaitingForThisPacket(batch->GetAt(i)))
                batch->RemoveAt(i);
            else
                ++i;
        }
        batches.emplace_back(std::unique_ptr<CObArray>(batch));
    }
    void OnBatchDropped(const CString& peer, const CString& reason) override
    {
        dropped.push_back(peer + ": " + reason);
    }
    void OnPacketsLost(const CString& peer, const olmarek::net::LostPackets& lost) override
    {
        dropped.push_back(peer + ": " + olmarek::net::DescribeLostPackets(lost));
    }
};

struct LinkPair {
    RecordingLink receiver;
    QuickSock sender;
    LinkPair()
    {
        auto* listener = new QuickSockListen;
        EXPECT_TRUE(receiver.ListenForPackets(listener));
        sender.SetDestination("127.0.0.1", receiver.GetListeningAddress().GetPort());
    }
    bool WaitFor(std::size_t batches)
    {
        return platform::EventLoop::Get().RunUntil([&] { return receiver.batches.size() >= batches; }, 5s);
    }
};

} // namespace

TEST(QuickBatch, PacketsSurviveTheFrameWhateverTheChunks)
{
    QuickHeader header(SockAddress("10.0.0.5", 1432));
    std::unique_ptr<VXIPMeasurement> measurement(MakeMeasurement());
    MPResult result(8002, MPResult::kSuccessful);
    result.SetStepIndex(4);
    VXIPNetworkElementList elements;
    Transform pose;
    pose.SetTranslation(1, 2, 3);
    elements.Add(new VXIPNetworkElement("Cam1", pose));
    CObArray packets;
    packets.Add(measurement.get());
    packets.Add(&result);
    packets.Add(&elements);
    std::vector<BYTE> frame = olmarek::net::EncodeBatch(&header, packets);

    for (std::size_t chunk : {frame.size(), std::size_t(1), std::size_t(7)}) {
        BatchFrameReader reader;
        for (std::size_t at = 0; at < frame.size(); at += chunk) {
            EXPECT_NE(reader.GetState(), BatchFrameReader::State::complete);
            reader.Feed(frame.data() + at, std::min(chunk, frame.size() - at));
        }
        ASSERT_EQ(reader.GetState(), BatchFrameReader::State::complete);
        Batch batch{reader.Decode()};
        ASSERT_EQ(batch.objects->GetSize(), 4);
        auto* readHeader = DYNAMIC_DOWNCAST(QuickHeader, batch.objects->GetAt(0));
        ASSERT_TRUE(readHeader);
        EXPECT_EQ(readHeader->GetAddress(), SockAddress("10.0.0.5", 1432));
        auto* readMeasurement = DYNAMIC_DOWNCAST(VXIPMeasurement, batch.objects->GetAt(1));
        ASSERT_TRUE(readMeasurement);
        ExpectSameMeasurement(*measurement, *readMeasurement);
        auto* readResult = DYNAMIC_DOWNCAST(MPResult, batch.objects->GetAt(2));
        ASSERT_TRUE(readResult);
        EXPECT_EQ(readResult->GetCode(), 8002);
        EXPECT_EQ(readResult->GetStatus(), 2);
        EXPECT_EQ(readResult->GetStepIndex(), 4);
        auto* readElements = DYNAMIC_DOWNCAST(VXIPNetworkElementList, batch.objects->GetAt(3));
        ASSERT_TRUE(readElements);
        ASSERT_EQ(readElements->GetSize(), 1u);
        EXPECT_TRUE(*readElements->GetAt(0) == *elements.GetAt(0));
    }
}

TEST(QuickBatch, CopiesKeepTheClassOfEachObservation)
{
    std::unique_ptr<VXIPMeasurement> measurement(MakeMeasurement());
    VXIPMeasurement copy(*measurement);
    ExpectSameMeasurement(*measurement, copy);
}

TEST(QuickBatch, MalformedFramesAreRefused)
{
    MPResult result(1);
    std::vector<BYTE> good = Frame(PayloadWith(result));

    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
    };
    std::vector<BYTE> wrongMagic = good;
    wrongMagic[0] = 'X';
    std::vector<BYTE> huge = {'V', 'X', 'Q', 'S', 0xFF, 0xFF, 0xFF, 0x7F};
    std::vector<BYTE> longer = good;
    longer.push_back(0);
    for (const Case& c : {Case{"wrong magic", wrongMagic}, Case{"huge length", huge}, Case{"extra byte", longer}}) {
        BatchFrameReader reader;
        EXPECT_EQ(reader.Feed(c.bytes.data(), c.bytes.size()), BatchFrameReader::State::bad) << c.name;
        EXPECT_FALSE(reader.GetError().IsEmpty()) << c.name;
    }
    BatchFrameReader truncated;
    EXPECT_EQ(truncated.Feed(good.data(), good.size() - 1), BatchFrameReader::State::incomplete);
}

TEST(QuickBatch, OnlyPacketClassesAreCreated)
{
    // A registered class that is not a packet, an unknown class name and a payload cut short.
    LogWrapper notAPacket;
    std::vector<BYTE> unknown = PayloadWith(MPResult(1));
    std::size_t at = std::string(unknown.begin(), unknown.end()).find("MPResult");
    ASSERT_NE(at, std::string::npos);
    std::memcpy(unknown.data() + at, "XPResult", 8);
    std::vector<BYTE> cut = PayloadWith(MPResult(1));
    cut.resize(cut.size() - 3);
    for (const std::vector<BYTE>& payload : {PayloadWith(notAPacket), unknown, cut}) {
        std::vector<BYTE> frame = Frame(payload);
        BatchFrameReader reader;
        ASSERT_EQ(reader.Feed(frame.data(), frame.size()), BatchFrameReader::State::complete);
        EXPECT_THROW(reader.Decode(), CArchiveException);
    }
}

TEST(QuickBatch, APacketThatCannotBeReadEndsTheBatchAndThoseBeforeItAreKept)
{
    // Three packets announced: a result, an object of a class this program does not know, and the
    // third never reached.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(nullptr);
        ar.WriteCount(3);
        MPResult first(1);
        ar.WriteObject(&first);
        ar << WORD(0xFFFF) << WORD(0) << WORD(9);
        ar.Write("VXIPFancy", 9);
        ar << DWORD(7);
        ar.Close();
    }
    std::vector<BYTE> frame = Frame(file.Detach());
    BatchFrameReader reader;
    ASSERT_EQ(reader.Feed(frame.data(), frame.size()), BatchFrameReader::State::complete);
    EXPECT_THROW(reader.Decode(), CArchiveException) << "strict reading refuses the batch";
    olmarek::net::LostPackets lost;
    Batch batch{reader.Decode(&lost)};
    ASSERT_EQ(batch.objects->GetSize(), 1);
    EXPECT_EQ(static_cast<MPResult*>(batch.objects->GetAt(0))->GetCode(), 1);
    EXPECT_EQ(lost.count, 2u);
    EXPECT_NE(lost.reason.Find("VXIPFancy"), -1) << lost.reason.GetString();
    EXPECT_NE(olmarek::net::DescribeLostPackets(lost).Find("2 packets lost"), -1);
}

TEST(QuickBatch, AHeaderWithTheTextOfAnOlderPeerIsRead)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << BYTE(1);
        SockAddress("10.0.0.5", 1432).Serialize(ar);
        ar << CString("0123456789abcdef");
        ar.Close();
    }
    std::vector<BYTE> bytes = file.Detach();
    CMemFile in(bytes.data(), UINT(bytes.size()));
    CArchive ar(&in, CArchive::load);
    QuickHeader header;
    header.Serialize(ar);
    EXPECT_EQ(header.GetAddress(), SockAddress("10.0.0.5", 1432));
    BYTE extra;
    EXPECT_EQ(ar.Read(&extra, 1), 0u);
}

TEST(QuickSockLink, BatchesArriveInOrderWithTheRealSenderAddress)
{
    LinkPair link;
    link.sender.SetListeningAddress(SockAddress("10.9.9.9", 4321));
    std::unique_ptr<VXIPMeasurement> measurement(MakeMeasurement());
    ASSERT_TRUE(link.sender.SendPacket(*measurement));
    MPResult result(8001, 2);
    ASSERT_TRUE(link.sender.SendPacket(result));
    ASSERT_TRUE(link.WaitFor(2));

    CObArray* first = link.receiver.batches[0].objects.get();
    QuickHeader* header = QuickSock::ProcessPacketHeader(first);
    ASSERT_TRUE(header);
    // The host a batch claims is replaced by the address it came from; the port is kept.
    EXPECT_EQ(header->GetAddress(), SockAddress("127.0.0.1", 4321));
    ASSERT_EQ(first->GetSize(), 2);
    ExpectSameMeasurement(*measurement, *DYNAMIC_DOWNCAST(VXIPMeasurement, first->GetAt(1)));
    EXPECT_TRUE(DYNAMIC_DOWNCAST(MPResult, link.receiver.batches[1].objects->GetAt(1)));
}

TEST(QuickSockLink, GarbageIsDroppedAndTheLinkGoesOn)
{
    LinkPair link;
    CSocket raw;
    ASSERT_TRUE(raw.Connect("127.0.0.1", link.receiver.GetListeningAddress().GetPort()));
    const char garbage[] = "GET / HTTP/1.0\r\n\r\n";
    raw.Send(garbage, sizeof garbage - 1);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return !link.receiver.dropped.empty(); }, 5s));

    CSocket badPayload;
    ASSERT_TRUE(badPayload.Connect("127.0.0.1", link.receiver.GetListeningAddress().GetPort()));
    std::vector<BYTE> frame = Frame(PayloadWith(LogWrapper()));
    badPayload.Send(frame.data(), int(frame.size()));
    badPayload.Close();
    // A batch of one packet that is not one: the packet is lost, the empty batch is handed on.
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return link.receiver.dropped.size() == 2; }, 5s));
    EXPECT_NE(link.receiver.dropped[1].Find("1 packet lost"), -1);
    ASSERT_TRUE(link.WaitFor(1));
    EXPECT_EQ(link.receiver.batches[0].objects->GetSize(), 0);

    MPResult result(8003);
    ASSERT_TRUE(link.sender.SendPacket(result));
    ASSERT_TRUE(link.WaitFor(2));
    EXPECT_EQ(link.receiver.batches.size(), 2u);
}

TEST(QuickSockLink, ConnectionsFromAnUnexpectedAddressAreRefused)
{
    LinkPair link;
    link.receiver.GetListener()->SetExpectedPeer("127.0.0.1");
    CSocket stranger;
    ASSERT_TRUE(stranger.Create(0, SOCK_STREAM, 0, "127.0.0.2"));
    ASSERT_TRUE(stranger.Connect("127.0.0.1", link.receiver.GetListeningAddress().GetPort()));
    std::vector<BYTE> frame = Frame(PayloadWith(MPResult(8001)));
    stranger.Send(frame.data(), int(frame.size()));
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return !link.receiver.dropped.empty(); }, 5s));
    EXPECT_NE(link.receiver.dropped[0].Find("127.0.0.2"), -1);

    MPResult result(8001);
    ASSERT_TRUE(link.sender.SendPacket(result));
    ASSERT_TRUE(link.WaitFor(1));
}

TEST(QuickSockLink, AWaitClaimsItsPacket)
{
    LinkPair link;
    VXIPMeasurement other;
    MPResult result(8004, 2);
    CObArray packets;
    packets.Add(&other);
    packets.Add(&result);
    ASSERT_TRUE(link.sender.SendPackets(packets));
    std::unique_ptr<CObject> claimed(link.receiver.WaitForQuickSockPacket(RUNTIME_CLASS(MPResult), 5.0, 0));
    ASSERT_TRUE(claimed);
    EXPECT_EQ(static_cast<MPResult*>(claimed.get())->GetCode(), 8004);
    ASSERT_EQ(link.receiver.batches.size(), 1u);
    ASSERT_EQ(link.receiver.batches[0].objects->GetSize(), 1); // the other packet only
}

// Connections of this process to the receiver, from the local address given, that send only what
// they are told to.
struct Peers {
    std::vector<std::unique_ptr<CSocket>> sockets;
    bool Open(UINT port, std::size_t count, const char* from = "127.0.0.1")
    {
        for (std::size_t i = 0; i < count; ++i) {
            sockets.push_back(std::make_unique<CSocket>());
            if (!sockets.back()->Create(0, SOCK_STREAM, 0, from) || !sockets.back()->Connect("127.0.0.1", port))
                return false;
        }
        return true;
    }
    void SendToEach(const std::vector<BYTE>& bytes)
    {
        for (auto& socket : sockets)
            socket->Send(bytes.data(), int(bytes.size()));
    }
};

std::size_t CountOf(const std::vector<CString>& texts, const char* part)
{
    return std::size_t(std::count_if(texts.begin(), texts.end(), [part](const CString& t) { return t.Find(part) >= 0; }));
}

const char* const kMakingRoom = "Too many packet batches are being read at once.";

// The code of the result a batch carries.
LONG CodeIn(const Batch& batch)
{
    for (INT_PTR i = 0; i < batch.objects->GetSize(); ++i)
        if (auto* result = DYNAMIC_DOWNCAST(MPResult, batch.objects->GetAt(i)))
            return result->GetCode();
    return -1;
}

TEST(QuickSockLink, IdlePeersHoldBackNoBatchAndGiveTheirPlaceToNewOnes)
{
    LinkPair link;
    const UINT port = link.receiver.GetListeningAddress().GetPort();
    Peers idle;
    ASSERT_TRUE(idle.Open(port, 50));
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil(
        [&] { return CountOf(link.receiver.dropped, kMakingRoom) == 50 - QuickSock::kMaxConnectionsInProgress; }, 5s));

    MPResult result(8005);
    ASSERT_TRUE(link.sender.SendPacket(result));
    ASSERT_TRUE(link.WaitFor(1));
    EXPECT_EQ(CodeIn(link.receiver.batches[0]), 8005);
    // Made room for by the oldest idle one; none was dropped for being late.
    EXPECT_EQ(CountOf(link.receiver.dropped, kMakingRoom), 50 - QuickSock::kMaxConnectionsInProgress + 1);
    EXPECT_EQ(CountOf(link.receiver.dropped, "in time"), 0u);
}

// The start of a frame that announces a batch of 64 bytes.
const std::vector<BYTE> kStartOfABatch = {'V', 'X', 'Q', 'S', 0x40};

TEST(QuickSockLink, PeersThatHaveSentNothingGiveTheirPlaceBeforePeersSending)
{
    LinkPair link;
    const UINT port = link.receiver.GetListeningAddress().GetPort();
    Peers sending, idle;
    ASSERT_TRUE(sending.Open(port, 20, "127.0.0.2"));
    sending.SendToEach(kStartOfABatch);
    ASSERT_TRUE(idle.Open(port, 30));
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return CountOf(link.receiver.dropped, kMakingRoom) == 18; }, 5s));
    EXPECT_EQ(CountOf(link.receiver.dropped, "127.0.0.1: Too many"), 18u);

    // Past the idle ones, the peer sending longest gives its place.
    Peers more;
    ASSERT_TRUE(more.Open(port, 13, "127.0.0.3"));
    more.SendToEach(kStartOfABatch);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return CountOf(link.receiver.dropped, kMakingRoom) == 31; }, 5s));
    EXPECT_EQ(CountOf(link.receiver.dropped, "127.0.0.1: Too many"), 30u);
    EXPECT_EQ(CountOf(link.receiver.dropped, "127.0.0.2: Too many"), 1u);
}

// The batch from 127.0.0.1 waits for the peer of its address that is still sending, but only a
// moment: it arrives although that peer never finishes (and is far from its own time).
TEST(QuickSockLink, APeerStillSendingHoldsBackOnlyLaterBatchesOfItsAddressAndOnlyBriefly)
{
    LinkPair link;
    const UINT port = link.receiver.GetListeningAddress().GetPort();
    Peers sending;
    ASSERT_TRUE(sending.Open(port, 1));
    sending.SendToEach(kStartOfABatch);
    platform::EventLoop::Get().RunUntil([] { return false; }, 100ms);

    MPResult fromHere(1), fromElsewhere(2);
    ASSERT_TRUE(link.sender.SendPacket(fromHere));
    CObArray packets;
    packets.Add(&fromElsewhere);
    const std::vector<BYTE> frame = olmarek::net::EncodeBatch(nullptr, packets);
    Peers elsewhere;
    ASSERT_TRUE(elsewhere.Open(port, 1, "127.0.0.2"));
    elsewhere.SendToEach(frame);
    elsewhere.sockets.clear();

    ASSERT_TRUE(link.WaitFor(2));
    EXPECT_EQ(CodeIn(link.receiver.batches[0]), 2);
    EXPECT_EQ(CodeIn(link.receiver.batches[1]), 1);
    EXPECT_TRUE(link.receiver.dropped.empty()) << "the sending peer is still being read";
}

// Finished batches that wait for a peer still sending are bounded in number: past it, the next
// connection is refused, and those held arrive in their order all the same.
TEST(QuickSockLink, BatchesHeldBackAreBoundedInNumber)
{
    LinkPair link;
    const UINT port = link.receiver.GetListeningAddress().GetPort();
    Peers sending;
    ASSERT_TRUE(sending.Open(port, 1));
    sending.SendToEach(kStartOfABatch);
    platform::EventLoop::Get().RunUntil([] { return false; }, 50ms);
    const std::size_t count = QuickSock::kMaxBatchesWaiting + 1;
    for (std::size_t i = 0; i < count; ++i) {
        MPResult result{LONG(i)};
        ASSERT_TRUE(link.sender.SendPacket(result));
    }
    ASSERT_TRUE(link.WaitFor(QuickSock::kMaxBatchesWaiting));
    platform::EventLoop::Get().RunUntil([] { return false; }, 100ms);
    ASSERT_EQ(link.receiver.batches.size(), QuickSock::kMaxBatchesWaiting);
    for (std::size_t i = 0; i < link.receiver.batches.size(); ++i)
        EXPECT_EQ(CodeIn(link.receiver.batches[i]), LONG(i));
    EXPECT_EQ(CountOf(link.receiver.dropped, "Too many packet batches are waiting to be handled."), 1u);
}

// Twenty peers that send a byte every half second: each is dropped when its time is up, and a batch
// from another address meanwhile arrives at once.
TEST(QuickSockLink, PeersTricklingBytesAreDroppedWhenTheirTimeIsUp)
{
    LinkPair link;
    const UINT port = link.receiver.GetListeningAddress().GetPort();
    Peers trickling;
    ASSERT_TRUE(trickling.Open(port, 20, "127.0.0.2"));
    const auto start = std::chrono::steady_clock::now();
    std::size_t sent = 0;
    auto trickle = [&] {
        const auto due = std::size_t((std::chrono::steady_clock::now() - start) / 500ms) + 1;
        for (; sent < std::min<std::size_t>(due, kStartOfABatch.size()); ++sent)
            trickling.SendToEach({kStartOfABatch[sent]});
    };
    platform::EventLoop& loop = platform::EventLoop::Get();
    loop.RunUntil([&] { return trickle(), false; }, 1s);

    MPResult result(8006);
    ASSERT_TRUE(link.sender.SendPacket(result));
    ASSERT_TRUE(loop.RunUntil([&] { return trickle(), !link.receiver.batches.empty(); }, 5s));
    EXPECT_TRUE(link.receiver.dropped.empty());

    const auto limit = std::chrono::milliseconds(QuickSock::kReadTimeoutMs) + 5s;
    ASSERT_TRUE(loop.RunUntil([&] { return trickle(), link.receiver.dropped.size() == 20; }, limit));
    EXPECT_EQ(CountOf(link.receiver.dropped, "No complete packet batch arrived in time."), 20u);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(QuickSock::kReadTimeoutMs));
}

TEST(QuickSockLink, SendingWithoutAPeerFails)
{
    QuickSock lonely;
    MPResult result;
    EXPECT_EQ(lonely.SendPacket(result), 0);
    lonely.SetDestination("127.0.0.1", 1); // nothing listens there
    EXPECT_EQ(lonely.SendPacket(result), 0);
}
