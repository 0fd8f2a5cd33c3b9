#pragma once
// The network browse tree. Browsing: the devices and programs that answer on the network, grouped
// by kind. For an interface program's log-on: the running main programs it knows of, each with the
// host and port where its instrument listens and the pick name; it knows the last pick, which is valid
// when it is selected. For the speech options: the machines that run a speech server.
#include "olmarek/net/BrowseQuery.h"
#include "platform/ui/CTreeCtrl.h"

#include <memory>
#include <utility>
#include <vector>

class TTS_Client;

class VXBrowseTree : public CTreeCtrl
{
public:
    // Value of Initialize that takes any category or any code.
    static constexpr int kAnyCategory = 0;
    static constexpr UINT kAnyCode = 65535;

    VXBrowseTree();
    ~VXBrowseTree() override;

    // Starts browsing and lists the valid devices as they answer. A device is valid when it is of the
    // category and its code is in the code's hundred (800 takes 800 to 899). The device that the
    // computer and name describe is selected when it answers.
    void Initialize(int category, UINT code, const CString& computer = CString(), const CString& name = CString());
    // Browsing: asks again and lists every device that answers ("name (computer:port)" under its kind,
    // both in alphabetical order).
    // Otherwise lists the known instances ("pick name (host:port)"), the last pick selected.
    void RefreshAll();
    // Browsing: asks again and lists only the valid devices.
    void RefreshFiltered();
    // Browsing set up without asking yet: every category and code, until the filters below narrow it.
    void InitializeNoRefresh();
    // The devices a result may be: each of the set's category and code exactly. An empty set takes
    // Initialize's category and code.
    void ClearReturnFilterSet();
    void AddItemToReturnFilterSet(int category, UINT code);
    // What RefreshAll lists: devices of the category (0: any) and code (0: any).
    void SetBroadcastFilters(int category, UINT code);
    // The pick of the last log-on.
    void SetPickInfo(const CString& host, const CString& pickName, UINT port);
    // The selected device or instance; false when nothing valid is selected.
    bool GetResult(CString& host, UINT& port, CString& pickName) const;

    // Lists the speech servers under an item with the label: this machine, which speaks through the
    // client's program, when that program is installed. The client's current server is selected.
    void Initialize(const TTS_Client& speech, const CString& label);
    // Writes the selected speech server's name and port into the client; false when none is selected.
    bool GetResult(TTS_Client& speech) const;

private:
    void Browse(bool onlyValid);
    void Add(const BrowseEntry& entry);
    bool IsValid(const BrowseInfo& info) const;
    bool IsBroadcast(const BrowseInfo& info) const;

    std::unique_ptr<BrowseQuery> m_query;
    std::vector<BrowseEntry> m_entries;
    bool m_onlyValid = true;
    int m_category = kAnyCategory;
    UINT m_code = kAnyCode;
    std::vector<std::pair<int, UINT>> m_returnFilters;
    int m_broadcastCategory = kAnyCategory;
    UINT m_broadcastCode = 0;
    CString m_host;
    CString m_pickName;
    UINT m_port = 0;
};
