#pragma once
// The instance tree of an interface program's log-on: the running main programs it knows of, each with
// the host and port where its instrument listens and the pick name. It knows the last pick; the pick is
// valid when it is selected.
#include "platform/ui/CTreeCtrl.h"

class VXBrowseTree : public CTreeCtrl
{
public:
    // The pick of the last log-on.
    void SetPickInfo(const CString& host, const CString& pickName, UINT port);
    // Lists the known instances ("pick name (host:port)"), the last pick selected.
    void RefreshAll();
    // The selected instance; false when none is selected.
    bool GetResult(CString& host, UINT& port, CString& pickName) const;

private:
    CString m_host;
    CString m_pickName;
    UINT m_port = 0;
};
