#pragma once
// The base of an interface program: it connects back to the main program that started it (a heartbeat
// connection, then packet batches both ways), keeps its settings file, and turns the main program's
// packets into calls of its virtual operations, which the program's instrument class overrides.
#include "olmarek/TTS_Client.h"
#include "olmarek/Transform.h"
#include "olmarek/inst/DockWrapper.h"
#include "olmarek/net/QuickSock.h"
#include "platform/core/Arrays.h"
#include "platform/net/CAsyncSocket.h"
#include "platform/net/CSocket.h"

#include <memory>
#include <vector>

class MPResult;
class VXIPAlignmentProjector;
class VXIPBeamRecovery;
class VXIPCloudViewControl;
class VXIPContainerList;
class VXIPContextSensitiveMeasurement;
class VXIPCribSheet;
class VXIPFlags;
class VXIPGeom;
class VXIPGroupTarget;
class VXIPHitMeasureButton;
class VXIPInfo;
class VXIPInstBaseAndWorking;
class VXIPInstConfigurationControl;
class VXIPKLXMeasure;
class VXIPMeasBatchVectors;
class VXIPMeasData;
class VXIPMeasGroup;
class VXIPMeasRequest;
class VXIPMeasureCompositeCore;
class VXIPMeasureSinglePointHere;
class VXIPMeasureSinglePointThere;
class VXIPMeasurement;
class VXIPOffsetAzimuthMeasurements;
class VXIPOpCheck;
class VXIPPointGroup;
class VXIPProjector;
class VXIPProjectorCAL;
class VXIPRequestPoint;
class VXIPScanPerimeter;
class VXIPSetMeasMode;
class VXIPSignOn;
class VXIPWeatherWrap;
class VXIPWindowPos;
class VXIPWindowState;
class VXPPMachineCommand;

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
    // The instrument itself, once the main program's link is up (the base's ConnectToMainProgram);
    // base: nothing to connect, true.
    virtual bool ConnectToHardware();
    // Lets the instrument go when the main program has gone; base: nothing.
    virtual void DisconnectFromHardware();
    // The job's working frame or the instrument's placement changed (GetInstToWorking); base: nothing.
    virtual void OnInstToWorkingChanged();
    // Takes the measurement mode; base: false, nothing changes.
    virtual bool SetMeasurementMode(const CString& mode);
    // Carries out a command of the main program; base: false.
    virtual bool ExecuteCommand(const CString& command);
    // A crib sheet step to guide the operator to. Base: a step to measure now is refused (whatever
    // waits on it fails); one that only becomes current is dropped.
    virtual void ApplyCribSheet(VXIPCribSheet& packet);

    // ---- the main program's packets, one operation per kind ----
    // The base refuses what asks for work it cannot do: a request or plan step that waits on it is
    // answered as failed (ReportOutcome), so the main program never waits in vain. Notices and answers
    // that no wait took are dropped.
    virtual void OnVXIPMeasurement(VXIPMeasurement& packet);
    // An aim at a position.
    virtual void OnVXIPMeasData(VXIPMeasData& packet);
    virtual void OnVXIPFlags(VXIPFlags& packet);
    virtual void OnVXIPGroupTarget(VXIPGroupTarget& packet);
    virtual void OnVXIPInstConfigurationControl(VXIPInstConfigurationControl& packet);
    virtual void OnVXIPKLXMeasure(VXIPKLXMeasure& packet);
    // Base: the main window follows the main program's placement and show state while docked; a plan
    // step that waits on the show state succeeds.
    virtual void OnVXIPWindowPos(VXIPWindowPos& packet);
    virtual void OnVXIPWindowState(VXIPWindowState& packet);
    virtual void OnVXIPMeasRequest(VXIPMeasRequest& packet);
    virtual void OnVXIPGeom(VXIPGeom& packet);
    virtual void OnVXIPScanPerimeter(VXIPScanPerimeter& packet);
    virtual void OnVXIPRequestPoint(VXIPRequestPoint& packet);
    virtual void OnVXIPMeasGroup(VXIPMeasGroup& packet);
    virtual void OnVXIPCloudViewControl(VXIPCloudViewControl& packet);
    // Base: ExecuteCommand, answered with its success; a waiting plan step gets the same outcome.
    virtual void OnVXPPMachineCommand(VXPPMachineCommand& packet);
    virtual void OnVXIPAlignmentProjector(VXIPAlignmentProjector& packet);
    virtual void OnVXIPMeasureCompositeCore(VXIPMeasureCompositeCore& packet);
    virtual void OnVXIPBeamRecovery(VXIPBeamRecovery& packet);
    virtual void OnVXIPHitMeasureButton(VXIPHitMeasureButton& packet);
    virtual void OnVXIPMeasureSinglePointHere(VXIPMeasureSinglePointHere& packet);
    virtual void OnVXIPMeasureSinglePointThere(VXIPMeasureSinglePointThere& packet);
    // A temperature packet; the link has no class of its own for it, so it comes as it is. Base: refused.
    virtual void OnVXIPTemperature(CObject& packet);
    // Weather readings asked for or given; base: neither can be done.
    virtual void OnVXIPWeatherWrap(VXIPWeatherWrap& packet);
    virtual void OnVXIPPointGroup(VXIPPointGroup& packet);
    virtual void OnVXIPMeasBatchVectors(VXIPMeasBatchVectors& packet);
    virtual void OnVXIPProjector(VXIPProjector& packet);
    virtual void OnVXIPProjectorCAL(VXIPProjectorCAL& packet);
    virtual void OnVXIPInfo(VXIPInfo& packet);
    virtual void OnVXIPContextSensitiveMeasurement(VXIPContextSensitiveMeasurement& packet);
    virtual void OnVXIPOffsetAzimuthMeasurements(VXIPOffsetAzimuthMeasurements& packet);
    // A packet of a kind without an operation of its own.
    virtual void OnNonStandardPacket(CObject& packet);
    // Base: keeps the working frame and the placement, then OnInstToWorkingChanged.
    virtual void OnVXIPInstBaseAndWorking(VXIPInstBaseAndWorking& packet);
    // Base: the instrument index.
    virtual void OnVXIPSignOn(VXIPSignOn& packet);
    virtual void OnVXIPContainerList(VXIPContainerList& packet);
    // Base: SetMeasurementMode, answered with its success and a message.
    virtual void OnVXIPSetMeasMode(VXIPSetMeasMode& packet);
    // Base: a request announcement (code and id) or a plan step marker is kept for the answer.
    virtual void OnMPResult(MPResult& packet);
    virtual void OnVXIPOpCheck(VXIPOpCheck& packet);

    // The main program went away. Base: DisconnectFromHardware, then the main window closes, or the
    // loop ends when there is none.
    virtual void OnHeartbeatStopped();
    // Base: the text goes to standard error.
    virtual void StatusMsg(const CString& text);
    // Takes the speech settings (the "Speech" section) into the speech client.
    virtual void CheckSpeechSettings();
    // Base: the address of the command line, ConnectToVX, ActivateInstQuickSock and ConnectToHardware.
    virtual bool ConnectToMainProgram();
    // Common start-up: reads the settings file and the speech settings.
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
    // The answer to the measure button, with its status; it also ends a waiting plan step.
    void OnMeasurementDone(LONG status);
    // Answers what waits on the packet just handled: the announced request (its code and id) and the
    // plan step (its index), each once. Nothing is sent when nothing waits.
    void ReportOutcome(bool success);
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
    TTS_Client& GetSpeech() { return m_speech; }
    // The instrument's placement in the job's working frame, as the main program last told it.
    Transform GetInstToWorking() const;
    const CString& GetWorkingFrameName() const { return m_workingFrameName; }

private:
    class Link;
    class Heartbeat;
    void OnPacket(CObject& packet);
    void SendDatagram(const CString& text);

    std::unique_ptr<Link> m_quickSock;
    std::unique_ptr<Heartbeat> m_heartbeat;
    std::unique_ptr<CAsyncSocket> m_udp;
    DockWrapper m_dockWrapper;
    TTS_Client m_speech;
    CString m_workingFrameName;
    Transform m_working;
    Transform m_placement;
    LONG m_pendingRequestCode = 0;
    DWORD m_pendingRequestId = 0;
    LONG m_pendingStep = -1;
};
