#include "olmarek/net/CBrowseableDevice.h"

#include "olmarek/net/GetMyIP.h"
#include "platform/net/CAsyncSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace
{

// Where the port is taken when it is not open to other machines: loopback's broadcast address, which
// the queries of this machine reach and no other machine's can.
constexpr const char* kLoopbackBroadcast = "127.255.255.255";

// Answers the queries that reach the browse port. Several programs on one machine share the port:
// each takes it with address reuse, and a broadcast query reaches them all.
class BrowseResponder : public CAsyncSocket
{
public:
    explicit BrowseResponder(std::vector<CBrowseableDevice*>& devices) : m_devices(devices) {}

    bool Open(UINT port, bool openToOtherMachines)
    {
        const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (handle < 0)
            return false;
        int on = 1;
        setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_port = htons(uint16_t(port));
        if (openToOtherMachines)
            local.sin_addr.s_addr = htonl(INADDR_ANY);
        else
            inet_pton(AF_INET, kLoopbackBroadcast, &local.sin_addr);
        if (bind(handle, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            std::fprintf(stderr, "Network browse: port %u cannot be taken: %s\n", port, std::strerror(errno));
            close(handle);
            return false;
        }
        return Attach(handle, FD_READ);
    }

protected:
    void OnReceive(int) override
    {
        char data[browse_message::kMaxDatagram];
        CString host;
        UINT port = 0;
        const int length = ReceiveFrom(data, sizeof data, host, port);
        const std::optional<unsigned> query = browse_message::ParseQuery(data, length);
        if (!query)
            return;
        if (!IsAllowed(host))
            return;
        // A device's description may call back into the program; work on a copy of the list.
        const std::vector<CBrowseableDevice*> devices = m_devices;
        for (CBrowseableDevice* device : devices) {
            if (std::find(m_devices.begin(), m_devices.end(), device) == m_devices.end())
                continue;
            BrowseInfo info;
            device->GetBrowseInfo(info.category, info.code, info.kind, info.port, info.flag, info.description);
            const CString answer = browse_message::Answer(info, *query);
            SendTo(answer.GetString(), answer.GetLength(), port, host);
        }
    }

private:
    static bool IsAllowed(const CString& host);

    std::vector<CBrowseableDevice*>& m_devices;
};

struct BrowseRegistry {
    std::vector<CBrowseableDevice*> devices;
    std::unique_ptr<BrowseResponder> responder;
    UINT port = CBrowseableDevice::kDefaultBrowsePort;
    bool openToOtherMachines = false;
    std::function<bool(const CString&)> allowed;

    void Start()
    {
        responder = std::make_unique<BrowseResponder>(devices);
        if (!responder->Open(port, openToOtherMachines))
            responder.reset();
    }
    void Restart()
    {
        responder.reset();
        if (!devices.empty())
            Start();
    }
};

BrowseRegistry& Registry()
{
    static BrowseRegistry state;
    return state;
}

bool BrowseResponder::IsAllowed(const CString& host)
{
    const auto& allowed = Registry().allowed;
    return allowed ? allowed(host) : IsMyAddress(host);
}

} // namespace

CBrowseableDevice::CBrowseableDevice()
{
    BrowseRegistry& state = Registry();
    state.devices.push_back(this);
    if (state.devices.size() == 1)
        state.Start();
}

CBrowseableDevice::~CBrowseableDevice()
{
    BrowseRegistry& state = Registry();
    std::erase(state.devices, this);
    if (state.devices.empty())
        state.responder.reset();
}

void CBrowseableDevice::SetBrowsePort(UINT port)
{
    BrowseRegistry& state = Registry();
    if (port == state.port)
        return;
    state.port = port;
    state.Restart();
}

void CBrowseableDevice::SetOpenToOtherMachines(bool open)
{
    BrowseRegistry& state = Registry();
    if (open == state.openToOtherMachines)
        return;
    state.openToOtherMachines = open;
    state.Restart();
}

UINT CBrowseableDevice::GetBrowsePort()
{
    return Registry().port;
}

void CBrowseableDevice::SetPeerFilter(std::function<bool(const CString& address)> allowed)
{
    Registry().allowed = std::move(allowed);
}

bool CBrowseableDevice::IsAnswering()
{
    return Registry().responder != nullptr;
}
