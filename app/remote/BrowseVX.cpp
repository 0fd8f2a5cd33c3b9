#include "app/remote/BrowseVX.h"

#include "app/CTApp.h"
#include "app/remote/ListenForSniffer.h"
#include "document/CTDoc.h"

void BrowseVX::GetBrowseInfo(short& category, short& code, CString& kind, UINT& port, BYTE& flag, CString& description)
{
    category = 2;
    code = 801;
    kind = "Remote Monitor";
    // Without a listening socket the caller's port stays.
    const CTApp* app = GetTheApp();
    const ListenForSniffer* server = app ? app->GetRemoteMonitor() : nullptr;
    CString address;
    UINT listening = 0;
    if (server && server->GetSockName(address, listening))
        port = listening;
    flag = 0;
    const CTDoc* job = GetCurrentDoc();
    description = job ? job->GetTitle() : CString("Loading...");
}
