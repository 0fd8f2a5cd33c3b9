#pragma once
// The instance tree of an interface program's log-on: the running main programs it knows of, each with
// the host and port where its instrument listens and the pick name. It knows the last pick and the
// instances added to it; the pick is valid when one of them is selected.
#include "platform/ui/CTreeCtrl.h"

#include <vector>

class VXBrowseTree : public CTreeCtrl
{
public:
    struct Instance {
        CString host;
        UINT port = 0;
        CString pickName;
    };

    // The pick of the last log-on, selected when listed.
    void SetPickInfo(const CString& host, const CString& pickName, UINT port);
    void AddInstance(const Instance& instance);
    // Lists the instances ("pick name (host:port)"), the last pick among them.
    void RefreshAll();
    // The selected instance; false when none is selected.
    bool GetResult(CString& host, UINT& port, CString& pickName) const;

private:
    std::vector<Instance> m_instances;
    Instance m_lastPick;
};
