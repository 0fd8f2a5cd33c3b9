#include "app/remote/VXSdkSockets.h"

#include "app/remote/RemotePeers.h"
#include "app/remote/ServerLog.h"
#include "app/remote/VXSdkInterface.h"
#include "olmarek/net/QuickBatch.h"
#include "olmarek/net/QuickHeader.h"
#include "olmarek/packets/VXIPRemoteMPCommand.h"

#include <cerrno>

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

bool VXSdkHeartBeat::IsHeld()
{
    char buffer[512];
    for (;;) {
        const int got = CAsyncSocket::Receive(buffer, sizeof buffer);
        if (got == 0)
            return false;
        if (got < 0)
            return CAsyncSocket::GetLastError() == EWOULDBLOCK;
    }
}

void VXSdkHeartBeat::OnClose(int)
{
    m_connected = 0;
    m_owner.OnHeartBeatClosed();
}

VXSdkPortal::VXSdkPortal(VXSdkInterface& owner)
    : QuickSock(1), m_owner(owner),
      m_turns([this](std::unique_ptr<CObject> packet, const QuickHeader* header) {
          HandlePacket(std::move(packet), header);
      })
{
}

void VXSdkPortal::ProcessPackets(CObArray* batch)
{
    const QuickHeader* header = ProcessPacketHeader(batch);
    const CString sender = header ? header->GetAddress().GetHost() : CString("an unnamed sender");
    if (!m_turns.Add(batch))
        LogRemoteRefusal("SDK server", "batch from " + sender + " dropped: too many packets wait to be handled.");
}

void VXSdkPortal::HandlePacket(std::unique_ptr<CObject> packet, const QuickHeader* header)
{
    if (SomeoneIsWaitingForThisPacket(packet.get())) {
        packet.release(); // the wait has it
        return;
    }
    auto* command = DYNAMIC_DOWNCAST(VXIPRemoteMPCommand, packet.get());
    if (!command) {
        LogRemoteRefusal("SDK server", CString("a ") + (packet ? packet->GetRuntimeClass()->m_lpszClassName : "null") +
                                           " from " + (header ? header->GetAddress().GetHost() : CString("an unnamed sender")) +
                                           " is no command and is dropped.");
        return;
    }
    if (header)
        SetDestination(header->GetAddress().GetHost(), header->GetAddress().GetPort());
    m_owner.ExecuteRemoteCommand(*command, header ? header->GetAddress().GetHost() : CString());
}

void VXSdkPortal::OnBatchDropped(const CString& peer, const CString& reason)
{
    LogRemoteRefusal("SDK server", "batch from " + peer + " dropped: " + reason);
}

void VXSdkPortal::OnPacketsLost(const CString& peer, const olmarek::net::LostPackets& lost)
{
    LogRemoteRefusal("SDK server", "batch from " + peer + ": " + olmarek::net::DescribeLostPackets(lost));
}
