#include "app/remote/BrowseVX.h"

#include "document/CTDoc.h"
#include "platform/net/CAsyncSocket.h"

void BrowseVX::GetBrowseInfo(short& category, short& code, CString& kind, UINT& port, BYTE& flag, CString& description)
{
    category = 2;
    code = 801;
    kind = "Remote Monitor";
    CString address;
    port = 0;
    m_server.GetSockName(address, port);
    flag = 0;
    const CTDoc* job = GetCurrentDoc();
    description = job ? job->GetTitle() : CString("Loading...");
}
