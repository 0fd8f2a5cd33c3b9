#pragma once
// "Remote Monitor Options": the running job to monitor, chosen from those that announce themselves
// on the network or typed by hand (computer and port); this program's own job is refused.
#include "olmarek/ui/VXBrowseTree.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DSniff : public CDialog
{
public:
    static constexpr UINT IDD = IDD_REMOTE_MONITOR_OPTIONS;

    explicit DSniff(CWnd* parent = nullptr);

    // Filled by the caller before DoModal and read back after OK.
    CString m_strComputer;
    CString m_strJobName;
    UINT m_nPort = 800;
    int m_bShowOnlyValid = 1;

    // The manual entry, program-wide: kept from one opening to the next.
    static int s_bManualEntry;
    static CString s_strManualComputer;
    static UINT s_nManualPort;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void OnShowOnlyValid();
    void OnTreeDoubleClick(NMHDR*, LRESULT* result);

    VXBrowseTree m_tree;
};
