#pragma once
// Asks the network which devices can be browsed: a query broadcast to the browse port on every
// network this machine is on (this machine included); each answer arrives on the event loop. A device
// on this machine is reported under this machine's address (GetMyIP), whichever way it answered.
#include "olmarek/net/BrowseMessage.h"

#include <functional>
#include <memory>

// A device found: where it answered from, and what it told.
struct BrowseEntry {
    CString host;
    BrowseInfo info;
};

class BrowseQuery
{
public:
    using Found = std::function<void(const BrowseEntry&)>;

    // Each device found is reported once per query.
    explicit BrowseQuery(Found found);
    ~BrowseQuery();
    BrowseQuery(const BrowseQuery&) = delete;
    BrowseQuery& operator=(const BrowseQuery&) = delete;

    // Sends a new query to the port; every device is reported again as it answers. False when the
    // query could not be sent anywhere.
    bool Send(UINT port);

private:
    class Socket;
    std::unique_ptr<Socket> m_socket;
};
