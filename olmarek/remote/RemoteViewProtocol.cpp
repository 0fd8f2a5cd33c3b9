/*
 * Writes and reads the byte form of messages. The Put functions build a payload that AppendFrame
 * wraps with type and length; on the other side FrameReader gathers bytes until a whole frame is
 * there, and PayloadReader then takes its values in the order they were put.
 */
#include "olmarek/remote/RemoteViewProtocol.h"


namespace remoteview
{

namespace
{
constexpr std::size_t kHeaderBytes = 8;

DWORD ReadDword(const BYTE* at)
{
    // Built byte by byte, so it does not depend on the host's byte order: 01 02 00 00 reads as
    // 513.
    return DWORD(at[0]) | DWORD(at[1]) << 8 | DWORD(at[2]) << 16 | DWORD(at[3]) << 24;
}
} // namespace

void PutDword(std::vector<BYTE>& out, DWORD value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(BYTE(value >> shift));
}

void PutText(std::vector<BYTE>& out, const CString& text)
{
    const DWORD length = DWORD(text.GetLength());
    PutDword(out, length);
    const BYTE* bytes = reinterpret_cast<const BYTE*>(text.GetString());
    out.insert(out.end(), bytes, bytes + length);
}

void AppendFrame(std::vector<BYTE>& out, DWORD type, const std::vector<BYTE>& payload)
{
    PutDword(out, type);
    PutDword(out, DWORD(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
}

void FrameReader::Append(const BYTE* data, std::size_t count)
{
    m_buffer.insert(m_buffer.end(), data, data + count);
}

// Returns one frame per call, or nothing when more bytes are needed or the stream is bad; call it
// until it returns nothing.
std::optional<Frame> FrameReader::Next()
{
    if (m_bad || m_buffer.size() < kHeaderBytes)
        return std::nullopt;
    const DWORD length = ReadDword(m_buffer.data() + 4);
    // Checked as soon as the header is in, so an overlong payload is never waited for. With a
    // limit of 64, a length of 65 is refused at once.
    if (length > m_maxPayload) {
        // Stays set for good: with the payload skipped, there is no telling where the next frame
        // would start.
        m_bad = true;
        m_buffer.clear();
        return std::nullopt;
    }
    if (m_buffer.size() < kHeaderBytes + length)
        return std::nullopt;
    Frame frame;
    frame.type = ReadDword(m_buffer.data());
    frame.payload.assign(m_buffer.begin() + kHeaderBytes, m_buffer.begin() + kHeaderBytes + length);
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + kHeaderBytes + length);
    return frame;
}

bool PayloadReader::GetDword(DWORD& value)
{
    // m_at never passes the end, so the subtraction cannot wrap.
    if (m_payload.size() - m_at < 4)
        return false;
    value = ReadDword(m_payload.data() + m_at);
    m_at += 4;
    return true;
}

bool PayloadReader::GetText(CString& text)
{
    DWORD length = 0;
    // On a failure here text is unchanged, but the four length bytes may already have been
    // consumed.
    if (!GetDword(length) || m_payload.size() - m_at < length)
        return false;
    text = CString(reinterpret_cast<const char*>(m_payload.data() + m_at), int(length));
    m_at += length;
    return true;
}

std::vector<BYTE> PayloadReader::Rest() const
{
    return std::vector<BYTE>(m_payload.begin() + std::ptrdiff_t(m_at), m_payload.end());
}

} // namespace remoteview
