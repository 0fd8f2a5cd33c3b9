// Instrument: the link to the interface program: listening socket, heartbeat, launch.
#include "document/CTDoc.h"
#include "document/ProgramServices.h"
#include "instruments/InstConnectionListeningSocket.h"
#include "instruments/InstHeartbeatSocket.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/InstrumentResponseWrapper.h"
#include "instruments/InterfaceProgramSetting.h"
#include "instruments/TrapMeasurementsWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CAppLauncher.h"
#include "olmarek/net/GetMyIP.h"
#include "platform/net/SocketAddress.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/CWinApp.h"

#include <memory>

namespace
{

// How long an interface program that is asked to end may take before it is killed.
constexpr int kInterfaceEndGraceMs = 2000;

struct ProgramRange {
    WORD first;
    WORD last;
    const char* program;
};

// The interface program of each family of type codes.
const ProgramRange kPrograms[] = {
    {5, 5, "VX Arms.exe"},
    {10, 14, "VX Arms.exe"},
    {22, 22, "VX Arms.exe"},
    {25, 27, "VX Arms.exe"},
    {31, 35, "VX Arms.exe"},
    {38, 38, "VX Arms.exe"},
    {40, 41, "VX Arms.exe"},
    {46, 56, "VX Arms.exe"},
    {58, 58, "VX Arms.exe"},
    {76, 76, "VX Arms.exe"},
    {79, 84, "VX Arms.exe"},
    {86, 86, "VX Arms.exe"},
    {92, 106, "VX Arms.exe"},
    {6, 6, "VX Laser Trackers.exe"},
    {8, 8, "VX Laser Trackers.exe"},
    {19, 19, "VX Laser Trackers.exe"},
    {42, 43, "VX Laser Trackers.exe"},
    {68, 69, "VX Laser Trackers.exe"},
    {89, 89, "VX Laser Trackers.exe"},
    {2, 2, "VX Photogrammetry.exe"},
    {21, 21, "VX Link V.exe"},
    {36, 36, "VX Link V.exe"},
    {28, 28, "VX Transmitter Net.exe"},
    {29, 29, "VX Scanner M.exe"},
    {30, 30, "VX Digitizer 7.exe"},
    {37, 37, "VX Digitizer 9.exe"},
    {45, 45, "VX Radar Link.exe"},
    {57, 57, "VX Transmitter Link.exe"},
    {59, 63, "VX Aux Data.exe"},
    {65, 65, "VX Camera Probe.exe"},
    {66, 66, "VX Optical Probe.exe"},
    {67, 67, "VX Probe Link.exe"},
    {71, 71, "VX Projector Link.exe"},
    {73, 73, "VX File Scanner.exe"},
    {75, 75, "VX Alert.exe"},
    {77, 77, "VX Rail Link.exe"},
    {85, 85, "VX Track Link.exe"},
    {87, 87, "Surveylink.exe"},
    {88, 88, "VX Handheld Scanner.exe"},
    {91, 91, "VX Multi Probe.exe"},
};

// The program file to start for the type code: its own, or for every instrument the program of the
// program folder that the developer option INTERFACEPROGRAM names (a simulator, say).
CString ProgramToStart(WORD typeCode)
{
    CString standIn;
    if (const ProgramServices* program = ProgramServices::Get();
        program && program->GetDevOption("INTERFACEPROGRAM", standIn) && !standIn.IsEmpty())
        return standIn;
    return Instrument::InterfaceProgramOf(typeCode);
}

} // namespace

CString Instrument::InterfaceProgramOf(WORD typeCode)
{
    for (const ProgramRange& range : kPrograms)
        if (typeCode >= range.first && typeCode <= range.last)
            return range.program;
    return CString();
}

bool Instrument::IsInterfaceConnected() const
{
    return m_heartbeat->IsConnected();
}

UINT Instrument::GetListeningPort() const
{
    CString address;
    UINT port = 0;
    m_listeningSocket->GetSockName(address, port);
    return port;
}

void Instrument::SetExpectedInterfaceAddress(const CString& address)
{
    m_listeningSocket->SetExpectedPeer(address);
}

LPCTSTR Instrument::ListeningAddress()
{
    const ProgramServices* program = ProgramServices::Get();
    return program ? program->GetServerAddress() : "127.0.0.1";
}

CString Instrument::GetListeningHost() const
{
    CString address;
    UINT port = 0;
    m_listeningSocket->GetSockName(address, port);
    return address == "0.0.0.0" ? CString(GetMyIP()) : address;
}

bool Instrument::CreateListeningSocket()
{
    m_listeningSocket->Close();
    const char* detail = nullptr;
    if (!m_listeningSocket->Create(0, SOCK_STREAM, FD_ALL_EVENTS, ListeningAddress()))
        detail = "\nFailed to create";
    else if (!m_listeningSocket->Listen(SOMAXCONN))
        detail = "\nFailed to activate listening";
    if (!detail)
        return true;
    CString message;
    message.Format("%s%d%s", BKWLang.Get("Socket initialization failed.\nError code = "), CAsyncSocket::GetLastError(),
                   BKWLang.Get(detail));
    AfxMessageBox(message);
    return false;
}

void Instrument::ConnectInterface()
{
    CString peer;
    CSocket connection;
    if (!m_listeningSocket->Accept(connection, &peer))
        return;
    if (!m_listeningSocket->IsExpectedPeer(peer)) {
        connection.Close();
        m_quickSock->ReportRefusal("Refused a connection from " + peer + ".");
        return;
    }
    // A program that lost its link and connects again: its heartbeat closed before this connection came.
    m_heartbeat->HandleArrivedClose();
    if (IsInterfaceConnected()) {
        m_quickSock->ReadAcceptedSocket(connection);
        connection.Close();
        return;
    }
    // Otherwise it is the heartbeat, whoever started the program (the operator may have).
    if (m_heartbeat->TakeOver(connection))
        OnInterfaceConnected();
}

void Instrument::OnInterfaceConnected()
{
    m_quickSock->SetListeningAddress(SockAddress(GetListeningHost(), GetListeningPort()));
    // Where an earlier program listened is no longer of use; the new one's first batch will tell.
    m_quickSock->SetDestinationAddress(SockAddress());
    m_heartbeat->SetConnected(true);
    m_quickSock->ExpectHeader();
    m_log->AddEntry(BKWLang.Get("Interface connected."), LogEntry::eHistory);
    UpdateTreeLabel();
}

void Instrument::CloseInterfaceLink()
{
    m_heartbeat->Close();
    m_heartbeat->SetConnected(false);
}

void Instrument::OnInterfaceDisconnected()
{
    m_readingArrived = 0;
    GetResponseWrapper().OnLinkDropped();
    m_trap->StopTrapping();
    UpdateTreeLabel();
    if (CTDoc* document = GetDocument())
        document->OnInstrumentDisconnected(GetRef());
}

CString Instrument::GetInterfaceCommandLine(bool initialise, const CString& addressText) const
{
    CString commandLine;
    commandLine.Format("%s:%d", GetListeningHost(), int(GetListeningPort()));
    if (initialise)
        commandLine += CString(" ") + "/Init";
    CString address = addressText;
    address.Trim();
    // Only a dotted address goes on, so that the text cannot add arguments of its own.
    if (platform::net::IsDottedAddress(address))
        commandLine.AppendFormat(" %s:%s", "/IP", address);
    return commandLine;
}

int Instrument::LaunchInterface(bool connect, bool initialise, const CString& addressText)
{
    if (IsInterfaceConnected()) {
        AfxMessageBox(BKWLang.Get("This instrument is already connected to an interface."));
        return 0;
    }
    CString programDirectory = platform::AppFolderPath(platform::AppFolder::Program);
    CString workingDirectory = programDirectory;
    workingDirectory.TrimRight("/");
    CString program = ProgramToStart(m_typeCode);
    if (program.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("The interface for this instrument is not capable of being run directly from "
                                  "VX.\nYou will need to run it from the Start bar."));
        return 0;
    }
    CString commandLine = connect ? GetInterfaceCommandLine(initialise, addressText) : CString();
    // The program the operator named for the type's program file, or the file itself; a stand-in
    // given with its full path is started from there.
    const CString path = InterfaceProgramSetting::PathOf(program, programDirectory);
    // The program ends when the last instrument that may connect to it goes (a jump hands it on).
    std::shared_ptr<CAppLauncher> launcher(new CAppLauncher(0), [](CAppLauncher* started) {
        started->End(kInterfaceEndGraceMs);
        delete started;
    });
    if (!launcher->Launch(path, commandLine, workingDirectory, 5, 1, 0)) {
        AfxMessageBox(BKWLang.Get("Could not run Instrument Interface."));
        return 0;
    }
    const auto programRuns = [launcher] { return launcher->IsRunning(); };
    ExpectInterface(programRuns);
    if (!connect)
        return 1;
    if (m_responseWrapper->WaitForReady(MPResult(), programRuns))
        return 1;
    if (!launcher->IsRunning())
        AfxMessageBox(BKWLang.Get("The instrument interface ended before it was ready.") + "\n" + path);
    return 0;
}
