#pragma once
// The SDK server: one remote client runs single plan commands in the open job. Its first connection
// is its heartbeat, held while it is attached; every further connection carries one batch whose
// commands each become the one step of the SDK plan, run as the plan engine runs any step, and are
// answered with the step's status, message lines and arguments.
#include "app/remote/RemotePeers.h"
#include "app/remote/RemoteStepUiHost.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class MPResult;
class MPWrapper;
class VXIPRemoteMPCommand;
class VXPacket;
class VXSdkHeartBeat;
class VXSdkListeningSocket;
class VXSdkPortal;

class VXSdkInterface : public CObject
{
    DECLARE_DYNAMIC(VXSdkInterface)
public:
    static constexpr UINT kDefaultPort = 902;

    VXSdkInterface();
    ~VXSdkInterface() override;
    VXSdkInterface(const VXSdkInterface&) = delete;
    VXSdkInterface& operator=(const VXSdkInterface&) = delete;

    // Who may connect, and who may also run the commands that change files or end the program.
    void SetPeers(const RemotePeers& clients, const RemotePeers& fileClients);

    // Opens the server on the port (0: one the system picks) of the local address (none: every
    // address); after a message, false when it cannot.
    bool StartListening(UINT port = kDefaultPort, LPCTSTR localAddress = nullptr);
    // The port the server listens on; 0 while it is closed.
    UINT GetListeningPort() const;

    virtual void OnHeartBeatClosed();
    virtual void OnAccept();
    // Runs one command from the client at the address (empty when its batch named none).
    virtual void ExecuteRemoteCommand(VXIPRemoteMPCommand& command, const CString& sender);

    bool IsClientConnected() const;
    // Only while a client is attached: the packet in a batch to the client's address.
    bool SendPacket(CObject& packet);
    // The reply for the finished step of the SDK plan.
    bool SendStepResult(const MPResult& result);
    // Keeps an error text of the running step for its reply, while a client is attached.
    bool SetMessage(const CString& text);

    MPWrapper* GetPlan() const { return m_pPlan; }
    // While the SDK plan's step runs: the plan is the active one or the caller of a plan that the step
    // started (a subroutine). Nothing it does waits for the operator meanwhile.
    bool IsStepRunning() const;
    // While the step runs plans it started (subroutines): those runs end, innermost first, and the
    // step is answered as failed. Nothing otherwise.
    void EndStepRuns();

private:
    // A reply that names the command as the client sent it.
    bool Answer(const CString& stepName, LONG result, const CStringArray& lines);
    bool MayRun(const CString& stepName, const CString& sender) const;
    static bool FitsInBatch(VXPacket& packet);
    // "Exit Measurement Plan" while the step before runs plans it started: those runs end and that
    // step is answered as failed. False, nothing changed, for any other command or while the step
    // runs no plan of its own (it waits for an instrument).
    bool EndRunsOfRunningStep(const CString& stepName);

    CString m_message;
    CString m_stepName; // of the step that runs or ran last, as the client sent it
    MPWrapper* m_pPlan = nullptr;
    VXSdkListeningSocket* m_pListener;
    VXSdkHeartBeat* m_pHeartBeat;
    VXSdkPortal* m_pPortal;
    RemotePeers m_clients;
    RemotePeers m_fileClients;
    RemoteStepUiHost m_operator;
};
