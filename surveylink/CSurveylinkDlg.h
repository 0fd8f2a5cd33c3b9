#pragma once
// The bridge's main window: the names under which measurements are stored, the surveying software's
// frames and transmitters, discrete measurements and streaming. Frame events reach it on the event
// loop and become packets and datagrams for the main program.
#include <optional>

#include "olmarek/Transform.h"
#include "olmarek/ui/CDockingBtnCtrl.h"
#include "olmarek/ui/FancyList.h"
#include "olmarek/ui/GroupNamePicker.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "surveylink/CDialogFrameEventOwnerBase.h"
#include "surveylink/CIGPSFrameEventHandler.h"
#include "surveylink/FramesList.h"
#include "surveylink/StepButtons.h"

#include <memory>
#include <vector>

class CStringArray;
class Surveylink;

class CSurveylinkDlg : public CDialog, public CDialogFrameEventOwnerBase
{
public:
    // The dialog's end when the surveying software failed or went away.
    static constexpr int kCommunicationFailed = 3;

    CSurveylinkDlg(Surveylink& instrument, diderire::IDiderirePublicInterface& software, CWnd* parent = nullptr);
    ~CSurveylinkDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnDestroy() override;

    // ---- frames and network ----
    // Reads the network: the transmitters to their list and to the main program, the frames to the set.
    void ListTransmitters();
    void StartListening(const CString& name);
    void StopListening(const CString& name);
    // False when the set has no such frame; listens to it unless it listens already.
    bool ListenByName(const CString& name);
    bool StopListeningByName(const CString& name);
    DiraziFrameSet& GetFrames() { return m_frames.GetSet(); }
    FramesList& GetFramesList() { return m_frames; }
    bool IsAnyFrameActive() const;

    // ---- commands ----
    void Measure3D();
    void Measure6D();
    void ToggleStream6D();
    void OnListenToSelected();
    void OnStopSelectedListening();
    void OnDeleteLastPoint();
    // The name buttons step by one; the UDP button asks where datagrams go.
    void OnGroupStep();
    void OnTargetStep();
    void OnUdpDataStream();
    void StepGroupName(int step);
    void StepTargetName(int step);

    // ---- frame events ----
    void OnFrameUpdate(const diderire::IFrame& frame) override;
    void OnFrameButton(const CString& frameName, LONG button) override;
    void OnEventError(const CString& message) override;
    void MeasureFrame3D(const CString& name);

    // The pose of the named frame; false when no frame of the name has a valid pose.
    bool ReadFramePose(const CString& name, Transform& transform, double& uncertainty);
    void ShowInstrumentIndex(int index);
    void ShowNames(const CString& collection, const CString& group, const CString& target);

    // ---- packets to the main program ----
    void SendFrame6D(double uncertainty, const Transform& transform);
    void SendMeasurement6D(const Transform& transform, double uncertainty, const CString& frameName,
                           const CStringArray& names);
    void SendPoint3D(const Transform& transform, double uncertainty, const CStringArray& names);

    // Runs a command; a failure of the surveying software ends the dialog.
    void Guarded(const std::function<void()>& command);

    // Periods (seconds) of the 6-D stream and of the network refresh from frame events.
    double m_streamPeriod = 0.3;
    double m_refreshPeriod = 15.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnSoftwareLost();
    // The record of the frame name (one per name ever seen); none when the name is new.
    CIGPSFrameEventHandler* FindHandler(const CString& name) const;
    void StoreNames();
    CString FieldText(int id) const;
    void SetStreamButtonText(const CString& text);

    Surveylink& m_instrument;
    diderire::IDiderirePublicInterface& m_software;
    FramesList m_frames;
    FancyList m_transmitters;
    GroupNamePicker m_group;
    GroupInc m_groupInc{*this};
    TargInc m_targetInc{*this};
    DeleteLastPtButton m_deleteLast;
    CDockingBtnCtrl m_docking;
    std::vector<std::unique_ptr<CIGPSFrameEventHandler>> m_handlers;
    bool m_busy = false;
    std::optional<DWORD> m_lastRefreshTime; // unset: refresh at the next event
    std::optional<DWORD> m_lastStreamTime;  // unset: the next update goes out at once
    Vector m_lastAutoPoint;
};
