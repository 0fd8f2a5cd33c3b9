#pragma once
// The wire form of a packet batch: the four bytes "VXQS", the payload length (32-bit little-endian) and
// the payload, an archive of the header object (or null), the packet count and the packet objects.
// Objects are created by class name through the class registry, and only packet classes are accepted.
#include "platform/core/Arrays.h"

#include <cstddef>
#include <memory>
#include <vector>

class QuickHeader;

namespace olmarek::net
{

constexpr std::size_t kBatchPrefixBytes = 8;
constexpr DWORD kMaxBatchPayload = 64u << 20;

// The whole frame of a batch.
std::vector<BYTE> EncodeBatch(const QuickHeader* header, const CObArray& packets);

// Collects the bytes of one frame as they arrive.
// The packets at the end of a batch that could not be read, and why.
struct LostPackets {
    DWORD count = 0;
    CString reason;
};

// "N packets lost at one this program cannot read: " and the reason, which names its class.
CString DescribeLostPackets(const LostPackets& lost);

class BatchFrameReader
{
public:
    enum class State { incomplete, complete, bad };

    // Takes more bytes; bytes beyond the frame make it bad.
    State Feed(const BYTE* data, std::size_t size);
    State GetState() const { return m_state; }
    const CString& GetError() const { return m_error; }
    bool HasStarted() const { return !m_bytes.empty(); }
    // The batch of a complete frame: the header first when there is one, then the packets; the caller
    // owns the array and its objects. Throws CArchiveException when the payload does not decode. Given
    // lost, a packet that cannot be read ends the batch instead: the packets before it are returned,
    // lost tells how many were not and why.
    std::unique_ptr<CObArray> Decode(LostPackets* lost = nullptr) const;

private:
    State Fail(const char* reason);

    std::vector<BYTE> m_bytes;
    DWORD m_payloadLength = 0;
    State m_state = State::incomplete;
    CString m_error;
};

} // namespace olmarek::net
