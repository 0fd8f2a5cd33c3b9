// The network: the browser of devices and programs, and remote viewing (the remote-monitor server,
// the job's announcement and the remote-view server's listener).
#include "app/CTApp.h"

#include "app/DNetworkBrowser.h"
#include "app/remote/BrowseVX.h"
#include "app/remote/DSniff.h"
#include "app/remote/ListenForSniffer.h"
#include "app/remote/RemoteVXDialogServerWrapper.h"
#include "app/remote/ServerLog.h"
#include "olmarek/ui/DlgFontCode.h"

#include <iostream>

void CTApp::OnBrowseNetwork()
{
    DNetworkBrowser browser;
    DlgFontCode::PreModalWithFont(&browser, DNetworkBrowser::IDD);
    browser.DoModal();
}

LPCTSTR CTApp::GetServerAddress() const
{
    return RemotePeers(m_strRemoteClients).NamesOtherMachines() ? nullptr : "127.0.0.1";
}

bool CTApp::SetRemoteViewable(bool on)
{
    m_pNetworkAnnouncement.reset();
    m_pRemoteMonitor.reset();
    m_pRemoteDialogServer->DeactivateListener();
    if (on) {
        const RemotePeers clients(m_strRemoteClients);
        m_pRemoteDialogServer->SetPort(m_nRemoteViewPort);
        m_pRemoteDialogServer->SetIdleTimeout(std::chrono::seconds(m_nRemoteViewIdleSeconds));
        m_pRemoteDialogServer->SetLocalAddress(GetServerAddress() ? GetServerAddress() : "");
        m_pRemoteDialogServer->SetPeerFilter([clients](const CString& viewer) {
            if (clients.IsAllowed(viewer))
                return true;
            LogRemoteRefusal("Remote view", "refused a viewer from " + viewer + ".");
            return false;
        });
        if (!m_pRemoteDialogServer->SetupListener(0))
            std::cerr << "Veltrane: the remote-view server cannot listen on port " << m_nRemoteViewPort << ".\n";
        // Without a port to listen on no server runs, and the job is not announced.
        m_pRemoteMonitor = std::make_unique<ListenForSniffer>(clients);
        if (m_pRemoteMonitor->Start(m_nRemoteMonitorPort, GetServerAddress())) {
            m_pNetworkAnnouncement = std::make_unique<BrowseVX>();
        } else {
            m_pRemoteMonitor.reset();
            std::cerr << "Veltrane: the remote-monitor server cannot listen.\n";
        }
    }
    m_bRemoteViewable = on;
    return m_bRemoteViewable;
}

bool CTApp::ChooseRemoteMonitorSource(CString& computer, CString& jobName, UINT& port)
{
    DSniff sniff;
    DlgFontCode::PreModalWithFont(&sniff, DSniff::IDD);
    sniff.m_strComputer = computer;
    sniff.m_strJobName = jobName;
    sniff.m_nPort = port;
    if (sniff.DoModal() != IDOK)
        return false;
    computer = sniff.m_strComputer;
    jobName = sniff.m_strJobName;
    port = sniff.m_nPort;
    return true;
}

RemoteDialogServerWrapper& CTApp::GetRemoteViewServer() const
{
    return *m_pRemoteDialogServer;
}
