#pragma once
// The job's announcement on the network while remote viewing is on: a running job that other copies
// of the program can monitor through the remote-monitor server.
#include "olmarek/net/CBrowseableDevice.h"

class BrowseVX : public CBrowseableDevice
{
public:
    ~BrowseVX() override = default;

    // Kind 2, code 801, "Remote Monitor", the current job's title ("Loading..." without a job), the
    // port of the program's remote-monitor server (the caller's while there is none), flag 0.
    void GetBrowseInfo(short& category, short& code, CString& kind, UINT& port, BYTE& flag,
                       CString& description) override;
};
