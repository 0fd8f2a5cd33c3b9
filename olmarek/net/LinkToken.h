#pragma once
// The one-time token that proves an interface program is the one its instrument started. The starting
// program puts it in the interface program's environment. The interface program sets it on its packet
// link, which writes it into the header of every batch, and presents it as the first thing its
// heartbeat connection sends (a batch holding only a header with the token); the instrument answers a
// token it takes with one byte on the heartbeat, and only then may batches follow.
#include "platform/core/CString.h"

#include <vector>

class CAsyncSocket;
class CSocket;

namespace olmarek::net
{

// The environment variable that carries the token to the interface program.
constexpr const char* kLinkTokenVariable = "VX_LINK_TOKEN";
// The most bytes a heartbeat's greeting may take.
constexpr std::size_t kMaxGreetingBytes = 1024;

// A new token: 32 hexadecimal digits from the system's random source.
CString NewLinkToken();
// The token this program was started with, or empty.
CString LinkTokenFromEnvironment();
// True when the token presented is the expected one (never for an empty one); the time taken does not
// depend on where the two differ.
bool IsLinkToken(const CString& expected, const CString& presented);
// The greeting frame a heartbeat connection sends first.
std::vector<BYTE> EncodeGreeting(const CString& token);
// The byte that tells the interface program its token was taken.
constexpr BYTE kLinkAccepted = 'A';

// Sends the greeting on a connected heartbeat; false when it could not be sent whole.
bool PresentLinkToken(CAsyncSocket& heartbeat, const CString& token);
// Waits, within the socket's time-out, for the instrument to take the token; false when it refused
// (closed the heartbeat) or did not answer.
bool AwaitLinkAcceptance(CSocket& heartbeat);

} // namespace olmarek::net
