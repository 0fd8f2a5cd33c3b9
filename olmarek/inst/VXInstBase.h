#pragma once
// The base of an interface program: it connects back to the main program that started it (a heartbeat
// connection, then packet batches both ways), keeps its settings file, and turns the main program's
// packets into calls of its virtual operations, which the program's instrument class overrides.
#include "olmarek/Transform.h"
#include "olmarek/inst/DockWrapper.h"
#include "olmarek/net/QuickSock.h"
#include "platform/core/Arrays.h"
#include "platform/net/CAsyncSocket.h"
#include "platform/net/CSocket.h"

#include <memory>
#include <vector>

class VXIPGroupTarget;
class VXIPHitMeasureButton;
class VXIPSignOn;
class VXIPWindowPos;
class VXIPWindowState;

// What the command line tells an interface program: "host:port" [/Init] [/IP:address].
struct VXInstCommandLineInfo {
    bool addressGiven = false;
    CString host;
    UINT port = 0;
    bool initialise = false;
    CString deviceAddress;

    // False with the reason for an argument it does not know.
    bool Parse(const std::vector<CString>& arguments, CString& error);
};

class VXInstBase : public CObject
{
    DECLARE_DYNAMIC(VXInstBase)
public:
    // Request code of the measure-button answer.
    static constexpr LONG kMeasureButtonCode = 8005;

    VXInstBase();
    ~VXInstBase() override;
    VXInstBase(const VXInstBase&) = delete;
    VXInstBase& operator=(const VXInstBase&) = delete;

    // The base record of the settings file: version byte 0, host, pick name, port.
    void Serialize(CArchive& ar) override;

    // ---- operations a program overrides ----
    // Asks the operator for the main program to connect to; base: false.
    virtual bool LogOn();
    // Takes the measurement mode; base: false, nothing changes.
    virtual bool SetMeasurementMode(const CString& mode);
    // Carries out a command of the main program; base: false.
    virtual bool ExecuteCommand(const CString& command);
    virtual void OnVXIPGroupTarget(VXIPGroupTarget& packet);
    virtual void OnVXIPHitMeasureButton(VXIPHitMeasureButton& packet);
    // Base: the instrument index.
    virtual void OnVXIPSignOn(VXIPSignOn& packet);
    // Base: the main window follows the main program's placement and show state while docked.
    virtual void OnVXIPWindowPos(VXIPWindowPos& packet);
    virtual void OnVXIPWindowState(VXIPWindowState& packet);
    // The main program went away. Base: the main window closes, or the loop ends when there is none.
    virtual void OnHeartbeatStopped();
    // Base: the text goes to standard error.
    virtual void StatusMsg(const CString& text);
    // Base: the address of the command line, ConnectToVX and ActivateInstQuickSock.
    virtual bool ConnectToMainProgram();
    // Common start-up: reads the settings file.
    virtual void DoInitInstanceStuff();
    // Listens for batches and points the link at the main program; nonzero when active.
    virtual BOOL ActivateInstQuickSock();
    // The settings file (settings file name in the persistence directory); nonzero on success. A file
    // that does not read is reported and leaves the settings as they were.
    virtual BOOL LoadSettings();
    virtual BOOL SaveSettings();
    // ---- end of overridable operations ----

    // The heartbeat connection to the current host and port; nonzero on success.
    BOOL ConnectToVX();
    bool IsConnectedToVX() const;
    // The ready report to the main program, then the operator's name, which the main program answers
    // with its sign-on (OnVXIPSignOn).
    void SignalInterfaceReady();
    // One packet to the main program; nonzero when delivered.
    int SendPacket(VXPacket& packet);
    // The answer to the measure button, with its status.
    void OnMeasurementDone(LONG status);
    // The names of the point groups of the main program's active collection; false when it did not
    // answer within the time-out (seconds).
    bool RequestPointGroupNames(CStringArray& names, double timeoutSeconds = 2.0);
    // Asks the main program to remove the last measurement; true when the request was delivered.
    bool RemoveLastMeasurementInVX();
    // Datagrams for listeners of the instrument's stream, while a UDP destination is set.
    void Blast6dUDPData(const Transform& pose);
    void Blast3dUDPData(const Vector& point);
    // Asks for the UDP destination ("host:port", empty for none).
    void BlastUDPProperties();

    // Folders: the folder of the name (Data Files, Persistence) ending with "/"; false when unknown.
    static bool FindVXDir(const CString& name, CString& directory);
    // The main program's executable beside this program; false when it is not there.
    static bool FindVXExe(CString& path);
    // Runs the event loop for the time (seconds); with pump zero it only sleeps.
    static void Delay(double seconds, int pump);
    // This program's own folder, ending with "/".
    static CString ExecutableDirectory();

    CString m_programDirectory;
    CString m_dataDirectory;
    CString m_persistenceDirectory;
    CString m_settingsFileName;
    VXInstCommandLineInfo m_commandLineInfo;
    CString m_host;
    CString m_pickName;
    UINT m_port = 0;
    WORD m_instrumentIndex = 0;
    CString m_udpDestination;

    DockWrapper& GetDockWrapper() { return m_dockWrapper; }

private:
    class Link;
    class Heartbeat;
    void OnPacket(CObject& packet);
    void SendDatagram(const CString& text);

    std::unique_ptr<Link> m_quickSock;
    std::unique_ptr<Heartbeat> m_heartbeat;
    std::unique_ptr<CAsyncSocket> m_udp;
    DockWrapper m_dockWrapper;
    DWORD m_pendingRequestId = 0;
};
