#include "app/remote/VXSdkInterface.h"

#include "app/CTApp.h"
#include "app/remote/RemoteFileCommands.h"
#include "app/remote/ServerLog.h"
#include "app/remote/VXSdkSockets.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/net/GetMyIP.h"
#include "olmarek/net/QuickBatch.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPRemoteMPCommand.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/VXSdkRemoteMPCommandHelper.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "platform/ui/CWinApp.h"

#include <sys/socket.h>

IMPLEMENT_DYNAMIC(VXSdkInterface, CObject)

VXSdkInterface::VXSdkInterface()
    : m_pListener(new VXSdkListeningSocket(*this)), m_pHeartBeat(new VXSdkHeartBeat(*this)),
      m_pPortal(new VXSdkPortal(*this)),
      m_operator([this] { return IsStepRunning(); }, [this](const CString& text) { SetMessage(text); })
{
}

VXSdkInterface::~VXSdkInterface()
{
    delete m_pListener;
    delete m_pHeartBeat;
    delete m_pPortal;
    delete m_pPlan;
}

void VXSdkInterface::SetPeers(const RemotePeers& clients, const RemotePeers& fileClients)
{
    m_clients = clients;
    m_fileClients = fileClients;
}

bool VXSdkInterface::StartListening(UINT port, LPCTSTR localAddress)
{
    const char* failure = nullptr;
    if (!m_pListener->Create(port, SOCK_STREAM, FD_ALL_EVENTS, localAddress))
        failure = "\nFailed to create";
    else if (!m_pListener->Listen(SOMAXCONN))
        failure = "\nFailed to activate listening";
    if (!failure)
        return true;
    CString message;
    message.Format("%s%d%s", BKWLang.Get("Socket initialization failed.\nError code = ").GetString(),
                   CAsyncSocket::GetLastError(), BKWLang.Get(failure).GetString());
    m_pListener->Close();
    AfxMessageBox(message, MB_OK);
    return false;
}

UINT VXSdkInterface::GetListeningPort() const
{
    CString address;
    UINT port = 0;
    if (m_pListener->m_hSocket == INVALID_SOCKET || !m_pListener->GetSockName(address, port))
        return 0;
    return port;
}

void VXSdkInterface::OnAccept()
{
    CString peer;
    // A client that detached and attaches again at once: its new heartbeat may come before the old one's
    // end is seen.
    if (IsClientConnected() && !m_pHeartBeat->IsHeld()) {
        m_pHeartBeat->SetConnected(false);
        OnHeartBeatClosed();
    }
    if (IsClientConnected()) {
        CSocket connection;
        if (!m_pListener->Accept(connection, &peer))
            return;
        if (!m_clients.IsAllowed(peer)) {
            connection.Close();
            LogRemoteRefusal("SDK server", "refused a connection from " + peer + ".");
            return;
        }
        m_pPortal->ReadAcceptedSocket(connection);
        connection.Close();
        return;
    }
    m_pHeartBeat->Close();
    if (!m_pListener->Accept(*m_pHeartBeat, &peer))
        return;
    if (!m_clients.IsAllowed(peer)) {
        m_pHeartBeat->Close();
        LogRemoteRefusal("SDK server", "refused a connection from " + peer + ".");
        return;
    }
    m_pPortal->SetListeningAddress(SockAddress(GetMyIP(), GetListeningPort()));
    m_pHeartBeat->SetConnected(true);
}

void VXSdkInterface::OnHeartBeatClosed()
{
    m_pHeartBeat->Close();
}

bool VXSdkInterface::IsClientConnected() const
{
    return m_pHeartBeat->IsConnected();
}

bool VXSdkInterface::IsStepRunning() const
{
    const CTApp* app = GetTheApp();
    const MPWrapper* plan = app ? app->GetActiveMP() : nullptr;
    for (int depth = 0; plan && m_pPlan && depth < 1000; ++depth) {
        if (plan == m_pPlan)
            return true;
        if (plan->m_parent == plan)
            break;
        plan = plan->m_parent;
    }
    return false;
}

bool VXSdkInterface::MayRun(const CString& stepName, const CString& sender) const
{
    int node = -1;
    if (!m_pPlan->FindCommandByName(stepName, node) || !IsFileOrProgramCommand(*m_pPlan, node))
        return true;
    return m_fileClients.IsAllowed(sender);
}

bool VXSdkInterface::EndRunsOfRunningStep(const CString& stepName)
{
    constexpr LONG exitPlanCommand = 2010;
    int node = -1;
    const CTApp* app = GetTheApp();
    if (!app || !m_pPlan->GetStepAt(0) || !m_pPlan->FindCommandByName(stepName, node) ||
        m_pPlan->GetCatalogNode(node).m_id != exitPlanCommand || app->GetActiveMP() == m_pPlan)
        return false;
    EndStepRuns();
    return true;
}

void VXSdkInterface::EndStepRuns()
{
    CTApp* app = GetTheApp();
    MPStep* step = m_pPlan ? m_pPlan->GetStepAt(0) : nullptr;
    if (!app || !step || !IsStepRunning() || app->GetActiveMP() == m_pPlan)
        return;
    // Innermost first, up the callers to the SDK plan (a caller that names itself ends the walk).
    MPWrapper* plan = app->GetActiveMP();
    while (plan && plan != m_pPlan) {
        MPWrapper* caller = plan->m_parent == plan ? nullptr : plan->m_parent;
        plan->Terminate();
        plan = caller;
    }
    step->m_status = MPResult::kFailure;
    MPResult result(0, step->m_status);
    SendStepResult(result);
}

void VXSdkInterface::ExecuteRemoteCommand(VXIPRemoteMPCommand& command, const CString& sender)
{
    if (!m_pPlan)
        m_pPlan = new MPWrapper(this);
    CTApp* app = GetTheApp();
    CStringArray lines;
    if (IsStepRunning() && !EndRunsOfRunningStep(command.GetStepName())) { // the step before stays
        lines.Add(BKWLang.Get("The previous remote command has not finished") + ": " + command.GetStepName());
        Answer(command.GetStepName(), -1, lines);
        return;
    }
    if (!MayRun(command.GetStepName(), sender)) {
        lines.Add(BKWLang.Get("Command not allowed for this client") + ": " + command.GetStepName());
        LogRemoteRefusal("SDK server", "refused \"" + command.GetStepName() + "\" from " +
                                           (sender.IsEmpty() ? CString("an unnamed sender") : sender) + ".");
        Answer(command.GetStepName(), -1, lines);
        return;
    }
    m_message.Empty();
    m_stepName = command.GetStepName();
    m_pPlan->DeleteAllSteps();
    VXSdkRemoteMPCommandHelper helper;
    if (!helper.ApplyRemoteCommand(command, *m_pPlan, lines)) {
        if (lines.GetSize())
            Answer(m_stepName, -1, lines);
        return;
    }
    if (app) {
        app->SetSdkMP(m_pPlan);
        const int first = 0;
        app->UpdateStepDebugger(*m_pPlan, &first);
    }
    m_operator.Install();
    if (!m_pPlan->GetStepAt(0)->Run()) {
        if (app)
            app->SetSdkMP(nullptr);
        m_operator.Remove();
        Answer(m_stepName, -1, lines);
    }
}

bool VXSdkInterface::SendStepResult(const MPResult&)
{
    if (CTApp* app = GetTheApp())
        app->SetSdkMP(nullptr);
    m_operator.Remove();
    if (!m_pPlan || m_pPlan->GetStepCount() == 0)
        return false;
    CStringArray lines;
    if (!m_message.IsEmpty())
        lines.Add(m_message);
    MPStep& step = *m_pPlan->GetStepAt(0);
    VXIPRemoteMPCommand reply(m_stepName);
    VXSdkRemoteMPCommandHelper helper;
    if (!helper.FillAnswer(step, lines, reply)) {
        LogRemoteRefusal("SDK server", "no reply to \"" + m_stepName + "\": an argument has no value to send.");
        return false;
    }
    if (SendPacket(reply))
        return true;
    if (!IsClientConnected())
        return false; // the client has gone: nothing to tell it
    if (FitsInBatch(reply)) {
        LogRemoteRefusal("SDK server", "the reply to \"" + m_stepName + "\" could not be sent.");
        return false;
    }
    // The step's status still goes back, without the arguments.
    lines.Add(BKWLang.Get("The reply's arguments are more than a batch may hold and are left out."));
    VXIPRemoteMPCommand status(m_stepName);
    status.SetMPResult(step.m_status);
    status.SetMPResultMessage(lines);
    LogRemoteRefusal("SDK server", "the reply to \"" + m_stepName + "\" is more than a batch may hold; it goes without its arguments.");
    return SendPacket(status);
}

bool VXSdkInterface::SetMessage(const CString& text)
{
    if (!IsClientConnected())
        return false;
    m_message = text;
    return true;
}

bool VXSdkInterface::SendPacket(CObject& packet)
{
    auto* sent = DYNAMIC_DOWNCAST(VXPacket, &packet);
    if (!IsClientConnected() || !sent)
        return false;
    return m_pPortal->SendPacketWithHeader(*sent) != 0;
}

bool VXSdkInterface::FitsInBatch(VXPacket& packet)
{
    CObArray packets;
    packets.Add(&packet);
    try {
        olmarek::net::EncodeBatch(nullptr, packets);
        return true;
    } catch (const CException&) {
        return false;
    }
}

bool VXSdkInterface::Answer(const CString& stepName, LONG result, const CStringArray& lines)
{
    VXIPRemoteMPCommand reply(stepName);
    reply.SetMPResult(result);
    reply.SetMPResultMessage(lines);
    return SendPacket(reply);
}
