#pragma once
// The portal: a packet server through which other programs remote-control the running job. Clients
// register by name; their packets feed instruments, add instruments, move objects, create geometry,
// open and save jobs, control the view and the main window, run and stop plans and finish plan steps.
#include "app/remote/RemotePeers.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/net/PacketTurns.h"
#include "olmarek/net/QuickSock.h"

#include <map>
#include <string>

class MPResult;
class MPWrapper;
class QuickHeader;
class VXIPGeom;
class VXIPWindowPos;
class VXIPWindowState;
class VXPPAddInstrument;
class VXPPEstablishClient;
class VXPPFileOperations;
class VXPPInstPacket;
class VXPPMachineCommand;
class VXPPMoveBlob;
class VXPPRunMP;
class VXPPViewControl;

class PortalClient : public CObject
{
    DECLARE_DYNAMIC(PortalClient)
public:
    CString m_name;
    SockAddress m_address;
};

class Portal : public QuickSock
{
    DECLARE_DYNAMIC(Portal)
public:
    static constexpr UINT kDefaultPort = 901;

    Portal();
    ~Portal() override;

    // Who may connect, and who may also open and save jobs and run plan files.
    void SetPeers(const RemotePeers& clients, const RemotePeers& fileClients);
    // Listens on the port (0: any free one) of the local address (none: every address); false when it
    // cannot.
    bool Start(UINT port = kDefaultPort, LPCTSTR localAddress = nullptr);

    PortalClient* FindClient(const CString& name) const;
    int GetClientCount() const { return int(m_clients.GetSize()); }
    // Sends the packet to the named client; 0 when no client has that name. A packet sent while a
    // plan step runs makes that client the one that may finish the step.
    int SendToClient(const CString& name, CObject& packet);

protected:
    // Queues the batch; its packets are handled on turns of the event loop (HandlePacket).
    void ProcessPackets(CObArray* batch) override;
    void OnBatchDropped(const CString& peer, const CString& reason) override;
    void OnPacketsLost(const CString& peer, const olmarek::net::LostPackets& lost) override;

private:
    void HandlePacket(std::unique_ptr<CObject> packet, const QuickHeader* header);
    void OnEstablishClient(VXPPEstablishClient& packet, const QuickHeader* header);
    void OnInstPacket(VXPPInstPacket& packet);
    void OnAddInstrument(VXPPAddInstrument& packet, const QuickHeader* header);
    void OnViewControl(const VXPPViewControl& packet);
    void OnFileOperation(const VXPPFileOperations& packet, const QuickHeader* header);
    void OnMoveBlob(const VXPPMoveBlob& packet);
    void OnMachineCommand(const VXPPMachineCommand& packet);
    void OnGeom(const VXIPGeom& packet, const QuickHeader* header);
    void OnMPResult(const MPResult& packet, const QuickHeader* header);
    void OnWindowPos(const VXIPWindowPos& packet);
    void OnWindowState(const VXIPWindowState& packet);
    void OnRunMP(const VXPPRunMP& packet, const QuickHeader* header);
    void OnForceMPTermination();
    bool MayChangeFiles(const QuickHeader* header, const char* what) const;

    // The step a client was last addressed from: only that client may finish it.
    struct AddressedStep {
        const MPWrapper* plan = nullptr;
        int step = -1;
        CString client; // its address and port
    };

    // What one peer's geometry packets have made in this run: objects, points of their display
    // models, bytes of their names and notes; past the most, its geometry is refused.
    struct Made {
        std::size_t objects = 0;
        std::size_t points = 0;
        std::size_t textBytes = 0;
        bool refusalLogged = false;
    };

    olmarek::net::PacketTurns m_turns;
    std::map<std::string, Made> m_made;
    BKWObArray<PortalClient> m_clients;
    AddressedStep m_addressed;
    RemotePeers m_peers;
    RemotePeers m_fileClients;
};
