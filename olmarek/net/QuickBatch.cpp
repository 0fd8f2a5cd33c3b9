#include "olmarek/net/QuickBatch.h"

#include "olmarek/net/QuickHeader.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"

#include <algorithm>
#include <cstring>

namespace olmarek::net
{
namespace
{

const BYTE kMagic[4] = {'V', 'X', 'Q', 'S'};

// Owns the objects of a batch until it is handed out.
struct BatchHolder {
    std::unique_ptr<CObArray> batch = std::make_unique<CObArray>();
    ~BatchHolder()
    {
        if (batch)
            for (INT_PTR i = 0; i < batch->GetSize(); ++i)
                delete batch->GetAt(i);
    }
};

} // namespace

std::vector<BYTE> EncodeBatch(const QuickHeader* header, const CObArray& packets)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(header);
        ar.WriteCount(DWORD(packets.GetSize()));
        for (INT_PTR i = 0; i < packets.GetSize(); ++i)
            ar.WriteObject(packets.GetAt(i));
        ar.Close();
    }
    std::vector<BYTE> payload = file.Detach();
    if (payload.size() > kMaxBatchPayload)
        throw CInvalidArgException("The packet batch is too large to send.");
    std::vector<BYTE> frame(kBatchPrefixBytes + payload.size());
    std::memcpy(frame.data(), kMagic, 4);
    DWORD length = DWORD(payload.size());
    for (int i = 0; i < 4; ++i)
        frame[4 + std::size_t(i)] = BYTE(length >> (8 * i));
    std::copy(payload.begin(), payload.end(), frame.begin() + std::ptrdiff_t(kBatchPrefixBytes));
    return frame;
}

CString DescribeLostPackets(const LostPackets& lost)
{
    CString text;
    text.Format("%lu %s lost at one this program cannot read: %s", static_cast<unsigned long>(lost.count),
                lost.count == 1 ? "packet" : "packets", lost.reason);
    return text;
}

BatchFrameReader::State BatchFrameReader::Fail(const char* reason)
{
    m_state = State::bad;
    m_error = reason;
    m_bytes.clear();
    return m_state;
}

BatchFrameReader::State BatchFrameReader::Feed(const BYTE* data, std::size_t size)
{
    if (m_state == State::bad)
        return m_state;
    if (m_state == State::complete)
        return size ? Fail("Bytes follow the end of the packet batch.") : m_state;
    // Never hold more than the prefix and the longest payload allowed.
    std::size_t room = kBatchPrefixBytes + (m_bytes.size() >= kBatchPrefixBytes ? m_payloadLength : kMaxBatchPayload);
    if (size > room - m_bytes.size())
        return Fail("The packet batch is longer than it announced.");
    std::size_t before = m_bytes.size();
    m_bytes.insert(m_bytes.end(), data, data + size);
    if (before < 4 && m_bytes.size() >= 4 && std::memcmp(m_bytes.data(), kMagic, 4) != 0)
        return Fail("The connection does not carry a packet batch.");
    if (before < kBatchPrefixBytes && m_bytes.size() >= kBatchPrefixBytes) {
        m_payloadLength =
            DWORD(m_bytes[4]) | DWORD(m_bytes[5]) << 8 | DWORD(m_bytes[6]) << 16 | DWORD(m_bytes[7]) << 24;
        if (m_payloadLength > kMaxBatchPayload)
            return Fail("The packet batch announces more bytes than a batch may hold.");
        if (m_bytes.size() > kBatchPrefixBytes + m_payloadLength)
            return Fail("The packet batch is longer than it announced.");
    }
    if (m_bytes.size() >= kBatchPrefixBytes && m_bytes.size() == kBatchPrefixBytes + m_payloadLength)
        m_state = State::complete;
    return m_state;
}

std::unique_ptr<CObArray> BatchFrameReader::Decode(LostPackets* lost) const
{
    if (m_state != State::complete)
        throw CArchiveException(CArchiveException::endOfFile, "The packet batch is incomplete.");
    CMemFile file(m_bytes.data() + kBatchPrefixBytes, UINT(m_payloadLength));
    CArchive ar(&file, CArchive::load);
    BatchHolder holder;
    if (CObject* header = ar.ReadOwnedObject(RUNTIME_CLASS(QuickHeader), CArchive::Empty::allowed))
        holder.batch->Add(header);
    DWORD count = ar.ReadCount(2);
    for (DWORD i = 0; i < count; ++i) {
        try {
            holder.batch->Add(ReadOwned<VXPacket>(ar).release());
        } catch (const CException& e) {
            if (!lost)
                throw;
            *lost = LostPackets{count - i, e.GetErrorMessage()};
            return std::move(holder.batch);
        }
    }
    BYTE extra;
    if (ar.Read(&extra, 1) != 0)
        ar.ThrowError(CArchiveException::genericException, "Bytes follow the last packet of the batch.");
    return std::move(holder.batch);
}

} // namespace olmarek::net
