#include "olmarek/inst/VXInstBase.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/net/QuickHeader.h"
#include "olmarek/net/QuickSockListen.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPContainerList.h"
#include "olmarek/packets/VXIPRemoveMeasurement.h"
#include "olmarek/packets/VXIPUserName.h"
#include "olmarek/ui/AskUser.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/SocketAddress.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include <pwd.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(VXInstBase, CObject)

bool VXInstCommandLineInfo::Parse(const std::vector<CString>& arguments, CString& error)
{
    for (const CString& argument : arguments) {
        if (argument.CompareNoCase("/Init") == 0) {
            initialise = true;
        } else if (argument.Left(4).CompareNoCase("/IP:") == 0) {
            deviceAddress = argument.Mid(4);
        } else if (int colon = argument.ReverseFind(':'); colon > 0 && !addressGiven) {
            int port = std::atoi(argument.Mid(colon + 1).GetString());
            if (port < 1 || port > 65535 || argument.Mid(colon + 1).SpanIncluding("0123456789") != argument.Mid(colon + 1)) {
                error = "not an address and port: " + argument;
                return false;
            }
            host = argument.Left(colon);
            this->port = UINT(port);
            addressGiven = true;
        } else {
            error = "bad argument: " + argument;
            return false;
        }
    }
    return true;
}

// The packet link: batches from the main program go to the instrument object.
class VXInstBase::Link : public QuickSock
{
public:
    explicit Link(VXInstBase& owner) : QuickSock(1), m_owner(owner) {}

protected:
    void ProcessPackets(CObArray* batch) override
    {
        for (INT_PTR i = 0; i < batch->GetSize(); ++i) {
            CObject* packet = batch->GetAt(i);
            if (!packet || DYNAMIC_DOWNCAST(QuickHeader, packet))
                continue;
            if (SomeoneIsWaitingForThisPacket(packet))
                batch->SetAt(i, nullptr); // it belongs to the wait now
            else
                m_owner.OnPacket(*packet);
        }
        DeleteBatch(batch);
    }
    void OnBatchDropped(const CString& peer, const CString& reason) override
    {
        m_owner.StatusMsg("Packet batch from " + peer + " dropped: " + reason);
    }

private:
    VXInstBase& m_owner;
};

// The first connection to the main program: its closing means the main program is gone.
class VXInstBase::Heartbeat : public CSocket
{
public:
    explicit Heartbeat(VXInstBase& owner) : m_owner(owner) {}
    bool IsUp() const { return m_up; }
    void SetUp(bool up) { m_up = up; }

protected:
    // Anything the main program sends on the heartbeat is read and dropped, so that its closing is seen.
    void OnReceive(int) override
    {
        char buffer[256];
        while (CAsyncSocket::Receive(buffer, sizeof buffer) > 0) {
        }
    }
    void OnClose(int) override
    {
        Close();
        m_up = false;
        m_owner.OnHeartbeatStopped();
    }

private:
    VXInstBase& m_owner;
    bool m_up = false;
};

VXInstBase::VXInstBase()
    : m_quickSock(std::make_unique<Link>(*this)), m_heartbeat(std::make_unique<Heartbeat>(*this))
{
}

VXInstBase::~VXInstBase() = default;

void VXInstBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_host << m_pickName << DWORD(m_port);
    } else {
        BYTE version;
        DWORD port;
        ar >> version >> m_host >> m_pickName >> port;
        m_port = UINT(port);
    }
}

bool VXInstBase::LogOn() { return false; }
bool VXInstBase::ConnectToHardware() { return true; }
void VXInstBase::DisconnectFromHardware() {}
void VXInstBase::OnInstToWorkingChanged() {}
void VXInstBase::CheckSpeechSettings() { m_speech.ReadRegistry(); }
bool VXInstBase::SetMeasurementMode(const CString&) { return false; }
bool VXInstBase::ExecuteCommand(const CString&) { return false; }

Transform VXInstBase::GetInstToWorking() const { return m_working.GetInverse() * m_placement; }

void VXInstBase::OnHeartbeatStopped()
{
    DisconnectFromHardware();
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd && IsWindow(app->m_pMainWnd->m_hWnd))
        app->m_pMainWnd->PostMessage(WM_CLOSE);
    else
        platform::EventLoop::Get().PostQuit(0);
}

void VXInstBase::StatusMsg(const CString& text)
{
    std::fprintf(stderr, "%s\n", text.GetString());
}

bool VXInstBase::ConnectToMainProgram()
{
    if (!m_commandLineInfo.addressGiven)
        return false;
    m_host = m_commandLineInfo.host;
    m_port = m_commandLineInfo.port;
    return ConnectToVX() && ActivateInstQuickSock() && ConnectToHardware();
}

void VXInstBase::DoInitInstanceStuff()
{
    LoadSettings();
    CheckSpeechSettings();
}

BOOL VXInstBase::ActivateInstQuickSock()
{
    auto* listener = new QuickSockListen;
    // Batches may come only from the main program.
    if (platform::net::IsDottedAddress(m_host))
        listener->SetExpectedPeer(m_host);
    if (!m_quickSock->ListenForPackets(listener))
        return FALSE;
    m_quickSock->SetDestination(m_host, m_port);
    return TRUE;
}

BOOL VXInstBase::LoadSettings()
{
    CString path = m_persistenceDirectory + m_settingsFileName;
    if (m_settingsFileName.IsEmpty() || !std::filesystem::exists(path.GetString()))
        return FALSE;
    try {
        CFile file(path, CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
        return TRUE;
    } catch (CException& error) {
        StatusMsg("The settings file " + path + " could not be read: " + error.GetErrorMessage());
        return FALSE;
    }
}

BOOL VXInstBase::SaveSettings()
{
    if (m_settingsFileName.IsEmpty())
        return FALSE;
    CString path = m_persistenceDirectory + m_settingsFileName;
    try {
        std::filesystem::create_directories(m_persistenceDirectory.GetString());
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        Serialize(ar);
        ar.Close();
        return TRUE;
    } catch (CException& error) {
        StatusMsg("The settings file " + path + " could not be written: " + error.GetErrorMessage());
        return FALSE;
    } catch (std::filesystem::filesystem_error& error) {
        StatusMsg("The settings file " + path + " could not be written: " + error.what());
        return FALSE;
    }
}

BOOL VXInstBase::ConnectToVX()
{
    m_heartbeat->Close();
    m_heartbeat->SetTimeout(5000);
    if (!m_heartbeat->Create(0, SOCK_STREAM, FD_READ | FD_CLOSE) || !m_heartbeat->Connect(m_host, m_port)) {
        m_heartbeat->Close();
        return FALSE;
    }
    m_heartbeat->SetUp(true);
    return TRUE;
}

bool VXInstBase::IsConnectedToVX() const
{
    return m_heartbeat->IsUp();
}

void VXInstBase::SignalInterfaceReady()
{
    MPResult ready(0, MPResult::kSuccessful);
    SendPacket(ready);
    // The operator's name signs the program on; the main program answers with the instrument's sign-on.
    VXIPUserName user;
    if (const passwd* account = ::getpwuid(::getuid()))
        user.m_userName = account->pw_name;
    SendPacket(user);
}

int VXInstBase::SendPacket(VXPacket& packet)
{
    return m_quickSock->SendPacket(packet);
}

bool VXInstBase::RequestPointGroupNames(CStringArray& names, double timeoutSeconds)
{
    VXIPContainerList request;
    if (!m_quickSock || !SendPacket(request))
        return false;
    std::unique_ptr<CObject> answer(
        m_quickSock->WaitForQuickSockPacket(RUNTIME_CLASS(VXIPContainerList), timeoutSeconds, 0));
    auto* list = DYNAMIC_DOWNCAST(VXIPContainerList, answer.get());
    if (!list)
        return false;
    names.RemoveAll();
    names.Append(list->m_names);
    return true;
}

bool VXInstBase::RemoveLastMeasurementInVX()
{
    VXIPRemoveMeasurement request;
    return SendPacket(request) != 0;
}

void VXInstBase::Blast6dUDPData(const Transform& pose)
{
    Vector angles;
    pose.GetRotation(angles);
    Vector origin = pose.GetTranslation();
    CString text;
    text.Format("6D %.6f %.6f %.6f %.6f %.6f %.6f", origin.x, origin.y, origin.z, angles.x, angles.y, angles.z);
    SendDatagram(text);
}

void VXInstBase::Blast3dUDPData(const Vector& point)
{
    CString text;
    text.Format("3D %.6f %.6f %.6f", point.x, point.y, point.z);
    SendDatagram(text);
}

void VXInstBase::BlastUDPProperties()
{
    CString destination = m_udpDestination;
    if (!AskUser(BKWLang.Get("UDP destination (host:port, empty for none):"), destination))
        return;
    destination.Trim();
    m_udpDestination = destination;
}

void VXInstBase::SendDatagram(const CString& text)
{
    int colon = m_udpDestination.ReverseFind(':');
    if (colon <= 0)
        return;
    int port = std::atoi(m_udpDestination.Mid(colon + 1).GetString());
    if (port < 1 || port > 65535)
        return;
    if (!m_udp) {
        m_udp = std::make_unique<CAsyncSocket>();
        if (!m_udp->Create(0, SOCK_DGRAM, 0)) {
            m_udp.reset();
            return;
        }
    }
    m_udp->SendTo(text.GetString(), text.GetLength(), UINT(port), m_udpDestination.Left(colon));
}

bool VXInstBase::FindVXDir(const CString& name, CString& directory)
{
    if (name.CompareNoCase("Persistence") == 0)
        directory = platform::AppFolderPath(platform::AppFolder::Persistence);
    else if (name.CompareNoCase("Data Files") == 0)
        directory = platform::AppFolderPath(platform::AppFolder::Data);
    else
        return false;
    return true;
}

bool VXInstBase::FindVXExe(CString& path)
{
    CString candidate = platform::AppFolderPath(platform::AppFolder::Program) + "veltrane";
    if (!std::filesystem::exists(candidate.GetString()))
        return false;
    path = candidate;
    return true;
}

void VXInstBase::Delay(double seconds, int pump)
{
    auto duration = std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0));
    if (pump)
        platform::EventLoop::Get().RunUntil([] { return false; }, duration);
    else
        std::this_thread::sleep_for(duration);
}

CString VXInstBase::ExecutableDirectory()
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return platform::AppFolderPath(platform::AppFolder::Program);
    return CString(self.parent_path().string().c_str()) + "/";
}
