#pragma once
// The sockets of the SDK server: the listener, the client's heartbeat and the packet reader.
#include "olmarek/net/PacketTurns.h"
#include "olmarek/net/QuickSock.h"
#include "platform/net/CSocket.h"

class VXSdkInterface;

class VXSdkListeningSocket : public CSocket
{
    DECLARE_DYNAMIC(VXSdkListeningSocket)
public:
    explicit VXSdkListeningSocket(VXSdkInterface& owner) : m_owner(owner) {}

protected:
    void OnAccept(int errorCode) override;

private:
    VXSdkInterface& m_owner;
};

// While it is up, a client is attached.
class VXSdkHeartBeat : public CSocket
{
    DECLARE_DYNAMIC(VXSdkHeartBeat)
public:
    explicit VXSdkHeartBeat(VXSdkInterface& owner) : m_owner(owner) {}

    bool IsConnected() const { return m_connected != 0; }
    void SetConnected(bool connected) { m_connected = connected ? 1 : 0; }
    // Reads what waits on it: false once the client has closed it, though its closing was not yet seen.
    bool IsHeld();

protected:
    // Anything the client sends on it is read and dropped, so that its closing is seen.
    void OnReceive(int errorCode) override;
    void OnClose(int errorCode) override;

private:
    VXSdkInterface& m_owner;
    int m_connected = 0;
};

// Reads the one batch of each further connection and hands its commands to the interface, a few at a
// time on turns of the event loop.
class VXSdkPortal : public QuickSock
{
    DECLARE_DYNAMIC(VXSdkPortal)
public:
    explicit VXSdkPortal(VXSdkInterface& owner);

protected:
    void ProcessPackets(CObArray* batch) override;
    void OnBatchDropped(const CString& peer, const CString& reason) override;
    void OnPacketsLost(const CString& peer, const olmarek::net::LostPackets& lost) override;

private:
    void HandlePacket(std::unique_ptr<CObject> packet, const QuickHeader* header);

    VXSdkInterface& m_owner;
    olmarek::net::PacketTurns m_turns;
};
