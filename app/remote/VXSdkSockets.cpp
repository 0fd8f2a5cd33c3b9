#include "app/remote/VXSdkSockets.h"

#include "app/remote/RemotePeers.h"
#include "app/remote/VXSdkInterface.h"
#include "olmarek/net/QuickHeader.h"
#include "olmarek/packets/VXIPRemoteMPCommand.h"

IMPLEMENT_DYNAMIC(VXSdkListeningSocket, CSocket)
IMPLEMENT_DYNAMIC(VXSdkHeartBeat, CSocket)
IMPLEMENT_DYNAMIC(VXSdkPortal, QuickSock)

void VXSdkListeningSocket::OnAccept(int errorCode)
{
    CSocket::OnAccept(errorCode);
    m_owner.OnAccept();
}

void VXSdkHeartBeat::OnReceive(int)
{
    char buffer[512];
    while (CAsyncSocket::Receive(buffer, sizeof buffer) > 0) {
    }
}

void VXSdkHeartBeat::OnClose(int)
{
    m_connected = 0;
    m_owner.OnHeartBeatClosed();
}

void VXSdkPortal::ProcessPackets(CObArray* batch)
{
    QuickHeader* header = ProcessPacketHeader(batch);
    for (INT_PTR i = 0; i < batch->GetSize(); ++i) {
        CObject* packet = batch->GetAt(i);
        if (packet == header)
            continue;
        batch->SetAt(i, nullptr);
        if (SomeoneIsWaitingForThisPacket(packet))
            continue;
        if (auto* command = DYNAMIC_DOWNCAST(VXIPRemoteMPCommand, packet)) {
            if (header)
                SetDestination(header->GetAddress().GetHost(), header->GetAddress().GetPort());
            m_owner.ExecuteRemoteCommand(*command, header ? header->GetAddress().GetHost() : CString());
        }
        delete packet;
    }
    DeleteBatch(batch);
}

void VXSdkPortal::OnBatchDropped(const CString& peer, const CString& reason)
{
    LogRemoteRefusal("SDK server", "batch from " + peer + " dropped: " + reason);
}
