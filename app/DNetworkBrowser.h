#pragma once
// "VX Network Browser": every device and program that answers on the network, listed by kind; it can
// start the Orbilon program.
#include "olmarek/ui/VXBrowseTree.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DNetworkBrowser : public CDialog
{
public:
    static constexpr UINT IDD = IDD_NETWORK_BROWSER;

    explicit DNetworkBrowser(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnRefresh();
    // Starts "Orbilon.exe"; tells the operator when it is not there.
    void OnOrbilon();

    VXBrowseTree m_tree;
};
