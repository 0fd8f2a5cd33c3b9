#pragma once
// A device or program that others on the network can find. While one exists, this process answers
// browse queries on the browse port (UDP) with each device's description. The port is taken on
// loopback (queries from this machine) unless it is opened to other machines; machines that may not
// browse this one get no answer.
#include "olmarek/net/BrowseMessage.h"

#include <functional>

class CBrowseableDevice
{
public:
    // The default browse port.
    static constexpr UINT kDefaultBrowsePort = 3800;

    CBrowseableDevice();
    virtual ~CBrowseableDevice();
    CBrowseableDevice(const CBrowseableDevice&) = delete;
    CBrowseableDevice& operator=(const CBrowseableDevice&) = delete;

    // The description a query is answered with: category, code, kind name, port, flag and text.
    virtual void GetBrowseInfo(short& category, short& code, CString& kind, UINT& port, BYTE& flag,
                               CString& description) = 0;

    // The port queries go to and are answered on; devices that exist move to it.
    static void SetBrowsePort(UINT port);
    static UINT GetBrowsePort();
    // Whether queries from other machines can arrive; devices that exist take the port again.
    static void SetOpenToOtherMachines(bool open);
    // Which querying addresses are answered; this machine's own when none is set. The filter tells of
    // the addresses it refuses itself.
    static void SetPeerFilter(std::function<bool(const CString& address)> allowed);
    // Whether this process answers queries now (false when the browse port could not be taken).
    static bool IsAnswering();
};
