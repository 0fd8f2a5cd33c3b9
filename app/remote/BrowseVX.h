#pragma once
// The job's announcement on the network while remote viewing is on: a running job that other copies
// of the program can monitor through the remote-monitor server.
#include "olmarek/net/CBrowseableDevice.h"

class CAsyncSocket;

class BrowseVX : public CBrowseableDevice
{
public:
    // The server whose port is announced; it must outlive the announcement.
    explicit BrowseVX(const CAsyncSocket& server) : m_server(server) {}

    // Kind 2, code 801, "Remote Monitor", the current job's title ("Loading..." without a job), the
    // server's port (the caller's when the server is not listening), flag 0.
    void GetBrowseInfo(short& category, short& code, CString& kind, UINT& port, BYTE& flag,
                       CString& description) override;

private:
    const CAsyncSocket& m_server;
};
