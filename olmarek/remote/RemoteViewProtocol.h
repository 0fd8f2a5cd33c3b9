#pragma once
// The remote-view wire form, shared by the server and its viewers. Every message is a frame: its type
// (DWORD), its payload's length (DWORD), then the payload; numbers are little-endian, a text is its
// byte count (DWORD) and its UTF-8 bytes. Written down in docs/remote-view-protocol.md.
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <optional>
#include <vector>

namespace remoteview
{

enum MessageType : DWORD {
    kWindowListRequest = 1, // viewer: no payload
    kWindowList = 2,        // server: title, count, then per window its id and name
    kWindowSelection = 3,   // viewer: the window's id
    kSelectionReply = 4,    // server: the id and 1 (selected) or 0 (no such window)
    kScreenShotRequest = 5, // viewer: no payload; the selected window's picture is asked for
    kImage = 6,             // server: the id, then the packed picture (CImagePacker)
    kNoImage = 7,           // server: the id; the window has no picture now
    kScreenShotAck = 8,     // viewer: no payload; the last picture arrived, the next may come
};

// What a viewer may send: small messages only.
constexpr DWORD kMaxRequestPayload = 64;
// What a viewer takes from the server: one packed picture at most.
constexpr DWORD kMaxReplyPayload = 64u << 20;

struct Frame
{
    DWORD type = 0;
    std::vector<BYTE> payload;
};

void PutDword(std::vector<BYTE>& out, DWORD value);
void PutText(std::vector<BYTE>& out, const CString& text);
void AppendFrame(std::vector<BYTE>& out, DWORD type, const std::vector<BYTE>& payload = {});

// Takes whole frames from the front of the received bytes. A frame longer than the limit makes the
// stream bad: the connection is to be dropped.
class FrameReader
{
public:
    explicit FrameReader(DWORD maxPayload) : m_maxPayload(maxPayload) {}
    void Append(const BYTE* data, std::size_t count);
    std::optional<Frame> Next();
    bool IsBad() const { return m_bad; }

private:
    DWORD m_maxPayload;
    std::vector<BYTE> m_buffer;
    bool m_bad = false;
};

// Reads a payload from the front; every read fails once the payload is shorter than asked.
class PayloadReader
{
public:
    explicit PayloadReader(const std::vector<BYTE>& payload) : m_payload(payload) {}
    bool GetDword(DWORD& value);
    bool GetText(CString& text);
    // The bytes not read yet.
    std::vector<BYTE> Rest() const;

private:
    const std::vector<BYTE>& m_payload;
    std::size_t m_at = 0;
};

} // namespace remoteview
