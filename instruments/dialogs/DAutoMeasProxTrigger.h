#pragma once
// "Auto Correspond with Proximity Trigger": the window of an instrument's proximity mode. It lists the
// nominals still pending and those measured with their error, shows the measured share, and drives the
// mode: it resends the request, presses and releases the measure button, aims at a pending nominal,
// makes a group of the pending ones and opens the mode's watch. Closing it ends the mode.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CProgressCtrl.h"
#include "res/resource.h"

#include <vector>

class AutoCorrProxTriggerWrapper;

class DAutoMeasProxTrigger : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_AUTO_MEAS_PROX_TRIGGER;
    // The request is sent again this long after the window opens.
    static constexpr UINT kResendDelayMs = 500;

    DAutoMeasProxTrigger(ModelessDialogTracker* tracker, AutoCorrProxTriggerWrapper& wrapper);

    // The pending names, the measured names with their error (job units), the progress in percent.
    void RefreshLists();

    int m_measureOnce = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Done" and closing release the measure button and end the mode.
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR id) override;
    void PostNcDestroy() override;

private:
    void OnStart();
    void OnMeasureOnce();
    void OnMeasure();
    void OnStop();
    void OnPointAt();
    void OnMakePending();
    void OnWatchWindow();
    void Finish();

    AutoCorrProxTriggerWrapper& m_wrapper;
    CListBox m_pending;
    CListBox m_measured;
    CProgressCtrl m_progress;
    // The request's element of each row of the pending list.
    std::vector<int> m_pendingElements;
};
