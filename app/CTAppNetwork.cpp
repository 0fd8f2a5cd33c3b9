// The network: the browser of devices and programs, and remote viewing (the remote-monitor server and
// the job's announcement).
#include "app/CTApp.h"

#include "app/DNetworkBrowser.h"
#include "app/remote/BrowseVX.h"
#include "app/remote/ListenForSniffer.h"
#include "olmarek/ui/DlgFontCode.h"

#include <iostream>

void CTApp::OnBrowseNetwork()
{
    DNetworkBrowser browser;
    DlgFontCode::PreModalWithFont(&browser, DNetworkBrowser::IDD);
    browser.DoModal();
}

bool CTApp::SetRemoteViewable(bool on)
{
    // The announcement reads the server's port: it goes first and comes last.
    m_pNetworkAnnouncement.reset();
    m_pRemoteMonitor.reset();
    if (on) {
        m_pRemoteMonitor = std::make_unique<ListenForSniffer>(RemotePeers(m_strRemoteClients));
        if (!m_pRemoteMonitor->Start(m_nRemoteMonitorPort))
            std::cerr << "Veltrane: the remote-monitor server cannot listen.\n";
        m_pNetworkAnnouncement = std::make_unique<BrowseVX>(*m_pRemoteMonitor);
    }
    m_bRemoteViewable = on;
    return m_bRemoteViewable;
}
