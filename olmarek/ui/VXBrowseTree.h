#pragma once
// The network browse tree. For an interface program's log-on: the running main programs it knows of,
// each with the host and port where its instrument listens and the pick name; it knows the last pick,
// which is valid when it is selected. For the speech options: the machines that run a speech server.
#include "platform/ui/CTreeCtrl.h"

class TTS_Client;

class VXBrowseTree : public CTreeCtrl
{
public:
    // The pick of the last log-on.
    void SetPickInfo(const CString& host, const CString& pickName, UINT port);
    // Lists the known instances ("pick name (host:port)"), the last pick selected.
    void RefreshAll();
    // The selected instance; false when none is selected.
    bool GetResult(CString& host, UINT& port, CString& pickName) const;

    // Lists the speech servers under an item with the label: this machine, which speaks through the
    // client's program, when that program is installed. The client's current server is selected.
    void Initialize(const TTS_Client& speech, const CString& label);
    // Writes the selected speech server's name and port into the client; false when none is selected.
    bool GetResult(TTS_Client& speech) const;

private:
    CString m_host;
    CString m_pickName;
    UINT m_port = 0;
};
