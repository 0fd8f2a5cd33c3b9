#include "surveylink/CSurveylinkDlg.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPGeomFrame.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPNetworkElementList.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/core/CTime.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/WinMessages.h"
#include "surveylink/CAboutDlg.h"
#include "surveylink/Surveylink.h"
#include "surveylink/SurveylinkResources.h"
#include "surveylink/diderire/FramePose.h"

#include <chrono>
#include <cstdint>

namespace
{

const platform::DialogRegistration surveylinkDialog([] {
    return platform::DialogTemplate(IDD_SURVEYLINK_DIALOG, "Surveylink", CRect(0, 0, 133, 367))
        .Static(IDC_SURVEYLINK_PICTURE, "", SS_BITMAP, CRect(2, 2, 28, 19))
        .Static(IDC_INSTRUMENT_INDEX, "", 0, CRect(34, 7, 64, 15))
        .DefButton(IDC_DEFAULT, "def", WS_DISABLED, CRect(94, 2, 107, 12))
        .Button(IDC_DOCKING, "Dock", 0, CRect(112, 2, 130, 16))
        .Static(-1, "Collection:", 0, CRect(2, 23, 38, 31))
        .Edit(IDC_COLLECTION, 0, CRect(41, 21, 110, 35))
        .Static(-1, "Group:", 0, CRect(2, 36, 27, 49))
        .Combo(IDC_GROUP, CBS_DROPDOWN, {}, CRect(32, 36, 107, 147))
        .Button(IDC_GROUP_INC, "+/-", 0, CRect(109, 36, 124, 48))
        .Static(-1, "Target:", 0, CRect(2, 51, 28, 63))
        .Edit(IDC_TARGET, 0, CRect(32, 49, 99, 62))
        .Button(IDC_TARGET_INC, "+/-", 0, CRect(100, 49, 115, 61))
        .Button(IDC_DELETE_LAST, "", BS_ICON, CRect(117, 49, 130, 61))
        .Group("Discrete Measurements", -1, CRect(2, 67, 130, 110))
        .Button(IDC_MEASURE_6D, "6D (All Checked)", 0, CRect(9, 77, 119, 91))
        .Button(IDC_MEASURE_3D, "3D (All Checked)", 0, CRect(9, 93, 118, 107))
        .EndGroup()
        .Group("Frames", -1, CRect(2, 111, 130, 257))
        .ListView(IDC_FRAMES, LVS_REPORT | LVS_SINGLESEL, CRect(8, 122, 123, 203))
        .Button(IDC_LISTEN_SELECTED, "Listen to Selected", 0, CRect(7, 206, 123, 220))
        .Button(IDC_STREAM_6D, "Stream 6D Updates", BS_MULTILINE, CRect(7, 222, 123, 237))
        .Button(IDC_STOP_SELECTED, "Stop Selected Listening", 0, CRect(7, 239, 123, 253))
        .EndGroup()
        .Group("Transmitters", -1, CRect(2, 257, 130, 348))
        .ListView(IDC_TRANSMITTERS, LVS_REPORT, CRect(8, 269, 123, 346))
        .EndGroup()
        .Button(IDC_UDP_STREAM, "UDP Data Stream", 0, CRect(6, 350, 126, 364));
});

const char* const kWindows = "windows";
const char* const kPlacementKey = "Surveylink_Dlg";

DWORD TickCount()
{
    using namespace std::chrono;
    return DWORD(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Inform(const char* text, UINT type = MB_ICONINFORMATION)
{
    AfxMessageBox(BKWLang.Get(text), MB_OK | type);
}

void AddColumns(CListCtrl& list)
{
    list.InsertColumn(0, "ID", LVCFMT_CENTER, 80);
    list.InsertColumn(1, "Error", LVCFMT_CENTER, 80);
}

} // namespace

CSurveylinkDlg::CSurveylinkDlg(Surveylink& instrument, diderire::IDiderirePublicInterface& software, CWnd* parent)
    : CDialog(IDD_SURVEYLINK_DIALOG, parent), m_instrument(instrument), m_software(software)
{
    MapCommand(IDC_LISTEN_SELECTED, [this] { Guarded([this] { OnListenToSelected(); }); });
    MapCommand(IDC_STOP_SELECTED, [this] { Guarded([this] { OnStopSelectedListening(); }); });
    MapCommand(IDC_STREAM_6D, [this] { ToggleStream6D(); });
    MapCommand(IDC_MEASURE_6D, [this] { Guarded([this] { Measure6D(); }); });
    MapCommand(IDC_MEASURE_3D, [this] { Guarded([this] { Measure3D(); }); });
    MapCommand(IDC_DELETE_LAST, [this] { OnDeleteLastPoint(); });
    MapCommand(IDC_GROUP_INC, [this] { OnGroupStep(); });
    MapCommand(IDC_TARGET_INC, [this] { OnTargetStep(); });
    MapCommand(IDC_UDP_STREAM, [this] { OnUdpDataStream(); });
    MapControl(CBN_DROPDOWN, IDC_GROUP, [this] { m_group.RefreshNames(); });
    MapMessage(WM_SYSCOMMAND, [this](WPARAM command, LPARAM lParam) -> LRESULT {
        if ((command & 0xFFF0) != IDM_ABOUTBOX)
            return DefWindowProc(WM_SYSCOMMAND, command, lParam);
        CAboutDlg about;
        about.DoModal();
        return 0;
    });
}

CSurveylinkDlg::~CSurveylinkDlg() = default;

BOOL CSurveylinkDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The instrument's docking takes its commands first.
    if (HIWORD(wParam) == BN_CLICKED && m_instrument.GetDockWrapper().OnCommand(LOWORD(wParam)))
        return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

void CSurveylinkDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FRAMES, m_frames);
    DDX_Control(dx, IDC_TRANSMITTERS, m_transmitters);
    DDX_Control(dx, IDC_GROUP, m_group);
    DDX_Control(dx, IDC_GROUP_INC, m_groupInc);
    DDX_Control(dx, IDC_TARGET_INC, m_targetInc);
    DDX_Control(dx, IDC_DELETE_LAST, m_deleteLast);
    DDX_Control(dx, IDC_DOCKING, m_docking);
}

BOOL CSurveylinkDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* picture = dynamic_cast<CStatic*>(GetDlgItem(IDC_SURVEYLINK_PICTURE)))
        picture->SetBitmap(reinterpret_cast<void*>(std::uintptr_t(IDB_SURVEYLINK)));
    SetDlgItemText(IDC_COLLECTION, m_instrument.collectionName);
    m_instrument.GetDockWrapper().SetDockingBtnCtrl(&m_docking);
    m_instrument.GetDockWrapper().CheckDockability(m_instrument);
    m_group.SetInstrument(m_instrument);
    m_group.SetWindowText(m_instrument.groupName);
    SetDlgItemText(IDC_TARGET, m_instrument.targetName);
    const DWORD style = LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT | LVS_EX_FLATSB;
    m_transmitters.SetExtendedStyle(m_transmitters.GetExtendedStyle() | style);
    m_frames.SetExtendedStyle(m_transmitters.GetExtendedStyle() | style | LVS_EX_CHECKBOXES);
    AddColumns(m_transmitters);
    AddColumns(m_frames);
    SetIcon(CWinApp::LoadIcon(IDR_MAINFRAME), TRUE);
    SetIcon(CWinApp::LoadIcon(IDR_MAINFRAME), FALSE);
    m_deleteLast.SetIcon(CWinApp::LoadIcon(IDI_DELETE_LAST));
    if (CWnd* defaultButton = GetDlgItem(IDC_DEFAULT))
        defaultButton->ShowWindow(SW_HIDE);
    const CString about = BKWLang.Get("&About Surveylink...");
    if (!about.IsEmpty()) {
        CMenu* systemMenu = GetSystemMenu(FALSE);
        systemMenu->AppendMenu(MF_SEPARATOR);
        systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about);
    }
    m_software.SetConnectionLostHandler([this, alive = GetLifetime()] {
        platform::EventLoop::Get().PostTask([this, alive] {
            if (!alive.expired())
                OnSoftwareLost();
        });
    });
    Guarded([this] { ListTransmitters(); });
    ShowInstrumentIndex(m_instrument.m_instrumentIndex);
    BKWLang.Translate(this);
    PersistentWnd::RestoreWndRect(kWindows, kPlacementKey, this, 9);
    return TRUE;
}

void CSurveylinkDlg::OnDestroy()
{
    PersistentWnd::SaveWndRect(kWindows, kPlacementKey, this, 9);
    for (unsigned long i = 0; i < GetFrames().GetSize(); ++i)
        StopListening(GetFrames()[i].name);
    m_handlers.clear();
    m_software.SetConnectionLostHandler({});
    m_instrument.GetDockWrapper().SetDockingBtnCtrl(nullptr);
    CDialog::OnDestroy();
}

void CSurveylinkDlg::Guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const diderire::DiderireError& error) {
        m_instrument.StatusMsg(CString("Surveying software: ") + error.what());
        if (!HasEnded())
            EndDialog(kCommunicationFailed);
    }
}

void CSurveylinkDlg::OnSoftwareLost()
{
    m_instrument.StatusMsg("The connection to the surveying software was lost.");
    GetFrames().StopAll();
    if (!HasEnded())
        EndDialog(kCommunicationFailed);
}

// ---- frames and network ----

void CSurveylinkDlg::ListTransmitters()
{
    struct BusyFlag {
        bool& busy;
        explicit BusyFlag(bool& flag) : busy(flag) { busy = true; }
        ~BusyFlag() { busy = false; }
    } busy(m_busy);
    diderire::IDiderireNetwork network = m_software.ReadNetwork();

    m_transmitters.SetRedraw(FALSE);
    m_transmitters.DeleteAllItems();
    VXIPNetworkElementList elements;
    for (std::size_t i = 0; i < network.transmitters.size(); ++i) {
        const diderire::ITransmitter& transmitter = network.transmitters[i];
        int row = m_transmitters.InsertItem(int(i), transmitter.name);
        CString error;
        error.Format("%f", transmitter.error * 12.0);
        m_transmitters.SetItemText(row, 1, error);
        m_transmitters.SetItemData(row, DWORD_PTR(i));
        elements.Add(new VXIPNetworkElement(transmitter.name, diderire::PoseToTransform(transmitter.pose)));
    }
    m_transmitters.SetRedraw(TRUE);
    if (m_instrument.IsConnectedToVX())
        m_instrument.SendPacket(elements);

    DiraziFrameSet& frames = GetFrames();
    for (unsigned long i = 0; i < frames.GetSize(); ++i)
        frames[i].present = false;
    for (const diderire::IFrame& item : network.frames) {
        frames.AddIfAbsent(item.name);
        DiraziFrame& frame = *frames.Get(item.name);
        frame.present = true;
        frame.error = item.error * 12.0;
        if (!FindHandler(item.name))
            m_handlers.push_back(std::make_unique<CIGPSFrameEventHandler>(item.name, *this));
    }
    // A frame that left stops listening: when it comes back it is listed as not listening, and listening
    // to it again must not leave a second registration delivering every event twice.
    for (unsigned long i = 0; i < frames.GetSize(); ++i)
        if (!frames[i].present && frames[i].listening)
            StopListening(frames[i].name);
    frames.RemoveAbsent();
    m_frames.Fill();
}

CIGPSFrameEventHandler* CSurveylinkDlg::FindHandler(const CString& name) const
{
    for (const auto& handler : m_handlers)
        if (handler->frameName == name)
            return handler.get();
    return nullptr;
}

void CSurveylinkDlg::StartListening(const CString& name)
{
    for (auto& handler : m_handlers) {
        if (handler->frameName != name)
            continue;
        try {
            handler->Register(m_software, m_software.GetFrame(name));
            GetFrames().AddIfAbsent(name);
            DiraziFrame& frame = *GetFrames().Get(name);
            frame.present = true;
            frame.listening = true;
        } catch (const CException& error) {
            m_instrument.StatusMsg(CString("Listening to ") + name + ": " + error.GetErrorMessage());
        } catch (const diderire::DiderireError& error) {
            m_instrument.StatusMsg(CString("Listening to ") + name + ": " + error.what());
        }
    }
}

void CSurveylinkDlg::StopListening(const CString& name)
{
    for (auto& handler : m_handlers) {
        if (handler->frameName != name)
            continue;
        try {
            handler->Unregister();
            if (DiraziFrame* frame = GetFrames().Get(name))
                frame->listening = frame->auto3D = frame->streaming = false;
        } catch (const diderire::DiderireError&) {
            AfxMessageBox(BKWLang.Get("Error register frame."));
        }
    }
}

bool CSurveylinkDlg::ListenByName(const CString& name)
{
    DiraziFrame* frame = GetFrames().Get(name);
    if (!frame)
        return false;
    if (frame->listening)
        return true;
    Guarded([&] {
        StartListening(frame->name);
        ListTransmitters();
    });
    return true;
}

bool CSurveylinkDlg::StopListeningByName(const CString& name)
{
    DiraziFrame* frame = GetFrames().Get(name);
    if (!frame)
        return false;
    if (frame->listening) {
        StopListening(frame->name);
        Guarded([this] { ListTransmitters(); });
    }
    return true;
}

bool CSurveylinkDlg::IsAnyFrameActive() const
{
    return const_cast<CSurveylinkDlg*>(this)->GetFrames().IsAnyFrameActive();
}

// ---- commands ----

void CSurveylinkDlg::Measure3D()
{
    // One names list for the run: each point carries the names of the checked frames up to its own.
    DiraziFrameSet& frames = GetFrames();
    CStringArray names;
    for (unsigned long i = 0; i < frames.GetSize(); ++i) {
        if (!frames[i].checked)
            continue;
        const CString name = m_frames.GetItemText(int(i), 0);
        names.Add(name);
        Transform pose;
        double uncertainty = 0;
        if (ReadFramePose(name, pose, uncertainty))
            SendPoint3D(pose, uncertainty, names);
    }
}

void CSurveylinkDlg::Measure6D()
{
    DiraziFrameSet& frames = GetFrames();
    for (unsigned long i = 0; i < frames.GetSize(); ++i) {
        if (!frames[i].checked)
            continue;
        CString name = m_frames.GetItemText(int(i), 0);
        Transform pose;
        double uncertainty = 0;
        if (ReadFramePose(name, pose, uncertainty))
            SendMeasurement6D(pose, uncertainty, name, CStringArray());
    }
}

void CSurveylinkDlg::SetStreamButtonText(const CString& text)
{
    SetDlgItemText(IDC_STREAM_6D, text);
}

void CSurveylinkDlg::ToggleStream6D()
{
    DiraziFrameSet& frames = GetFrames();
    bool streaming = false;
    for (unsigned long i = 0; i < frames.GetSize(); ++i)
        streaming = streaming || frames[i].streaming;
    if (streaming) {
        for (unsigned long i = 0; i < frames.GetSize(); ++i)
            frames[i].streaming = false;
        SetStreamButtonText(BKWLang.Get("Send 6D Updates"));
        m_lastStreamTime.reset();
        return;
    }
    DiraziFrame* frame = m_frames.GetSelectedFrame();
    if (!frame) {
        Inform("No frame selected.");
        m_lastStreamTime.reset();
        return;
    }
    if (!frame->listening) {
        Inform("Selected Frame is not set to listen.", 0);
        return;
    }
    frame->streaming = true;
    CString text;
    text.Format(BKWLang.Get("Stop 6D Updates %s"), frame->name);
    SetStreamButtonText(text);
    m_lastStreamTime.reset();
}

void CSurveylinkDlg::OnListenToSelected()
{
    DiraziFrame* frame = m_frames.GetSelectedFrame();
    if (!frame) {
        Inform("No frame selected.");
        return;
    }
    if (frame->listening) {
        Inform("Selected frame is already listening.");
        return;
    }
    CString name = frame->name;
    StartListening(name);
    ListTransmitters();
}

void CSurveylinkDlg::OnStopSelectedListening()
{
    DiraziFrame* frame = m_frames.GetSelectedFrame();
    if (!frame) {
        Inform("No frame selected.");
        return;
    }
    if (!frame->listening) {
        Inform("Selected frame is already set to not listening state.");
        return;
    }
    if (frame->streaming) {
        frame->streaming = false;
        SetStreamButtonText(BKWLang.Get("Send 6D Updates"));
    }
    StopListeningByName(CString(frame->name));
}

void CSurveylinkDlg::OnDeleteLastPoint()
{
    if (m_instrument.RemoveLastMeasurementInVX())
        StepTargetName(-1);
}

void CSurveylinkDlg::StepGroupName(int step)
{
    CString name;
    m_group.GetWindowText(name);
    StringHelper::IncrementName(name, step);
    m_group.SetWindowText(name);
    m_group.SetFocus();
}

void CSurveylinkDlg::StepTargetName(int step)
{
    CString name = FieldText(IDC_TARGET);
    StringHelper::IncrementName(name, step);
    SetDlgItemText(IDC_TARGET, name);
    if (CWnd* field = GetDlgItem(IDC_TARGET))
        field->SetFocus();
}

// ---- frame events ----

// True when nothing was sent yet or the period has passed since the last time.
static bool PeriodElapsed(const std::optional<DWORD>& last, double seconds)
{
    return !last || TickCount() - *last >= DWORD(seconds * 1000.0);
}

void CSurveylinkDlg::OnFrameUpdate(const diderire::IFrame& item)
{
    diderire::FramePose pose = diderire::ReadFramePose(item);
    const Vector position = pose.transform.GetTranslation();
    DiraziFrame* frame = GetFrames().Get(item.name);
    if (frame && frame->auto3D && position.Distance(m_lastAutoPoint) > 0.001) {
        CStringArray names;
        names.Add(item.name);
        SendPoint3D(pose.transform, pose.uncertainty, names);
        m_lastAutoPoint = position;
    }
    if (frame && frame->streaming && PeriodElapsed(m_lastStreamTime, m_streamPeriod)) {
        SendFrame6D(pose.uncertainty, pose.transform);
        m_lastStreamTime = TickCount();
    }
    if (!m_busy && PeriodElapsed(m_lastRefreshTime, m_refreshPeriod)) {
        ListTransmitters();
        m_lastRefreshTime = TickCount();
    }
}

void CSurveylinkDlg::OnFrameButton(const CString& frameName, LONG button)
{
    switch (button) {
    case 2:
        GetFrames().StopAll();
        Surveylink::Delay(0.1, 0);
        if (m_instrument.RemoveLastMeasurementInVX())
            StepTargetName(-1);
        break;
    case 3:
        if (DiraziFrame* frame = GetFrames().Get(frameName); frame && frame->auto3D)
            GetFrames().ClearAuto3D(frameName);
        else
            GetFrames().SetAuto3D(frameName);
        break;
    case diderire::IFrameEvents::kTrigger:
        MeasureFrame3D(frameName);
        break;
    default:
        break;
    }
}

void CSurveylinkDlg::OnEventError(const CString& message)
{
    m_instrument.StatusMsg("Error while handling a frame event: " + message);
}

void CSurveylinkDlg::MeasureFrame3D(const CString& name)
{
    CStringArray names;
    names.Add(name);
    Transform pose;
    double uncertainty = 0;
    if (ReadFramePose(name, pose, uncertainty))
        SendPoint3D(pose, uncertainty, names);
}

bool CSurveylinkDlg::ReadFramePose(const CString& name, Transform& transform, double& uncertainty)
{
    struct BusyFlag {
        bool& busy;
        explicit BusyFlag(bool& flag) : busy(flag) { busy = true; }
        ~BusyFlag() { busy = false; }
    } busy(m_busy);
    bool read = false;
    for (const diderire::IFrame& frame : m_software.ReadNetwork().frames) {
        if (!StringHelper::NameCompare(frame.name, name))
            continue;
        if (frame.status != 1)
            return false;
        diderire::FramePose pose = diderire::ReadFramePose(frame);
        transform = pose.transform;
        uncertainty = pose.uncertainty;
        read = true;
    }
    return read;
}

void CSurveylinkDlg::ShowInstrumentIndex(int index)
{
    CString text;
    text.Format("%s %d", BKWLang.Get("Inst ").GetString(), index);
    SetDlgItemText(IDC_INSTRUMENT_INDEX, text);
}

void CSurveylinkDlg::ShowNames(const CString& collection, const CString& group, const CString& target)
{
    SetDlgItemText(IDC_COLLECTION, collection);
    m_group.SetWindowText(group);
    SetDlgItemText(IDC_TARGET, target);
}

// ---- packets to the main program ----

CString CSurveylinkDlg::FieldText(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return text;
}

void CSurveylinkDlg::OnGroupStep() { StepGroupName(1); }
void CSurveylinkDlg::OnTargetStep() { StepTargetName(1); }
void CSurveylinkDlg::OnUdpDataStream() { m_instrument.BlastUDPProperties(); }

void CSurveylinkDlg::StoreNames()
{
    m_instrument.targetName = FieldText(IDC_TARGET);
    m_group.GetWindowText(m_instrument.groupName);
    m_instrument.collectionName = FieldText(IDC_COLLECTION);
}

void CSurveylinkDlg::SendFrame6D(double uncertainty, const Transform& transform)
{
    if (!m_instrument.IsConnectedToVX())
        return;
    VXIPGeomFrame frame;
    frame.m_transform = transform;
    frame.m_kind = VXIPGeomFrame::kUpdate;
    frame.m_uncertainty = frame.m_radialUncertainty = uncertainty;
    m_instrument.SendPacket(frame);
    m_instrument.Blast6dUDPData(transform);
}

void CSurveylinkDlg::SendMeasurement6D(const Transform& transform, double uncertainty, const CString& frameName,
                                       const CStringArray& names)
{
    // A 6-D measurement names no group: the target and collection fields alone are stored.
    m_instrument.targetName = FieldText(IDC_TARGET);
    m_instrument.collectionName = FieldText(IDC_COLLECTION);
    if (!m_instrument.IsConnectedToVX())
        return;
    VXIPGeomFrame frame;
    frame.m_collection = m_instrument.collectionName;
    frame.m_name = frameName + "-" + m_instrument.targetName;
    frame.m_transform = transform;
    frame.m_kind = VXIPGeomFrame::kMeasurement;
    frame.m_valid = 1;
    frame.m_uncertainty = frame.m_radialUncertainty = uncertainty;
    frame.m_notes.Append(names);
    StepTargetName(1);
    m_instrument.SendPacket(frame);
    m_instrument.Blast6dUDPData(transform);
}

void CSurveylinkDlg::SendPoint3D(const Transform& transform, double uncertainty, const CStringArray& names)
{
    StoreNames();
    VXIPMeasurement measurement;
    measurement.m_collection = m_instrument.collectionName;
    measurement.m_group = m_instrument.groupName;
    measurement.m_target = m_instrument.targetName;
    measurement.m_planarOffset = measurement.m_radialOffset = uncertainty;
    auto* point = new VXIPMeasDataUncertXYZ;
    point->m_time = CTime::GetCurrentTime().GetTime();
    point->m_point = transform.GetTranslation();
    point->m_uncertainty.Set(uncertainty, uncertainty, uncertainty);
    point->m_probingDirection.SetProbingTransform(transform);
    measurement.m_data.Add(point);
    measurement.m_info.Append(names);
    StepTargetName(1);
    m_instrument.SendPacket(measurement);
    m_instrument.Blast3dUDPData(point->m_point);
}
