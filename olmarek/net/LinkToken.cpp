#include "olmarek/net/LinkToken.h"

#include "olmarek/net/QuickBatch.h"
#include "olmarek/net/QuickHeader.h"
#include "platform/core/Sha256.h"
#include "platform/net/CSocket.h"

#include <cstdlib>

namespace olmarek::net
{

CString NewLinkToken()
{
    uint8_t bytes[16];
    platform::CryptoRandomBytes(bytes, sizeof bytes);
    return CString(platform::ToHex(bytes, sizeof bytes));
}

CString LinkTokenFromEnvironment()
{
    const char* token = std::getenv(kLinkTokenVariable);
    return token ? CString(token) : CString();
}

bool IsLinkToken(const CString& expected, const CString& presented)
{
    if (expected.IsEmpty() || expected.GetLength() != presented.GetLength())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < expected.GetLength(); ++i)
        difference |= static_cast<unsigned char>(expected.GetString()[i] ^ presented.GetString()[i]);
    return difference == 0;
}

std::vector<BYTE> EncodeGreeting(const CString& token)
{
    QuickHeader header(SockAddress(), token);
    return EncodeBatch(&header, CObArray());
}

bool PresentLinkToken(CAsyncSocket& heartbeat, const CString& token)
{
    std::vector<BYTE> greeting = EncodeGreeting(token);
    return heartbeat.Send(greeting.data(), int(greeting.size())) == int(greeting.size());
}

bool AwaitLinkAcceptance(CSocket& heartbeat)
{
    BYTE answer = 0;
    return heartbeat.Receive(&answer, 1) == 1 && answer == kLinkAccepted;
}

} // namespace olmarek::net
