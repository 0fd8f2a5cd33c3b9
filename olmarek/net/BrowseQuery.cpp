#include "olmarek/net/BrowseQuery.h"

#include "olmarek/net/GetMyIP.h"
#include "platform/net/CAsyncSocket.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <set>
#include <string>
#include <sys/socket.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace
{
// The broadcast addresses of the interfaces that are up; loopback's own first.
std::vector<CString> BroadcastAddresses()
{
    std::vector<CString> addresses{"127.255.255.255"};
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return addresses;
    for (const ifaddrs* item = list; item; item = item->ifa_next) {
        if (!item->ifa_addr || item->ifa_addr->sa_family != AF_INET || !(item->ifa_flags & IFF_UP) ||
            !(item->ifa_flags & IFF_BROADCAST) || !item->ifa_broadaddr)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* broadcast = reinterpret_cast<const sockaddr_in*>(item->ifa_broadaddr);
        if (inet_ntop(AF_INET, &broadcast->sin_addr, text, sizeof text))
            addresses.emplace_back(text);
    }
    freeifaddrs(list);
    return addresses;
}

// The most devices one query reports; further answers are dropped.
constexpr std::size_t kMaxBrowsedDevices = 1000;
} // namespace

class BrowseQuery::Socket : public CAsyncSocket
{
public:
    explicit Socket(Found found) : m_found(std::move(found)) {}

    bool Open()
    {
        const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (handle < 0)
            return false;
        int on = 1;
        setsockopt(handle, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        if (bind(handle, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            close(handle);
            return false;
        }
        return Attach(handle, FD_READ);
    }

    // Starts a new query; its number.
    unsigned Next()
    {
        m_seen.clear();
        m_myIP = GetMyIP();
        return ++m_number;
    }

protected:
    void OnReceive(int) override
    {
        char data[browse_message::kMaxDatagram];
        CString host;
        UINT port = 0;
        const int length = ReceiveFrom(data, sizeof data, host, port);
        const std::optional<BrowseInfo> info = browse_message::ParseAnswer(data, length, m_number);
        if (!info || m_seen.size() >= kMaxBrowsedDevices)
            return;
        if (IsMyAddress(host))
            host = m_myIP;
        const auto key = std::make_tuple(host.str(), info->port, info->category, info->code, info->kind.str(),
                                         info->description.str());
        if (m_seen.insert(key).second)
            m_found(BrowseEntry{host, *info});
    }

private:
    Found m_found;
    CString m_myIP;
    unsigned m_number = 0;
    std::set<std::tuple<std::string, UINT, short, short, std::string, std::string>> m_seen;
};

BrowseQuery::BrowseQuery(Found found) : m_socket(std::make_unique<Socket>(std::move(found))) {}

BrowseQuery::~BrowseQuery() = default;

bool BrowseQuery::Send(UINT port)
{
    if (m_socket->m_hSocket == INVALID_SOCKET && !m_socket->Open())
        return false;
    const CString query = browse_message::Query(m_socket->Next());
    bool sent = false;
    for (const CString& address : BroadcastAddresses())
        sent |= m_socket->SendTo(query.GetString(), query.GetLength(), port, address) == query.GetLength();
    return sent;
}
