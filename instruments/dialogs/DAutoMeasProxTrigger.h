#pragma once
// "Auto Correspond with Proximity Trigger": the window of an instrument's proximity mode. It lists the
// nominals still pending and those measured with their error, shows the measured share, and drives the
// mode: it resends the request, presses and releases the measure button, aims at a listed nominal,
// makes a group of the pending ones and opens the mode's watch. Closing it ends the mode.
#include "olmarek/ui/FancyList.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CProgressCtrl.h"
#include "res/resource.h"

class AutoCorrProxTriggerWrapper;

class DAutoMeasProxTrigger : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_AUTO_MEAS_PROX_TRIGGER;
    // The one-shot timer that sends the request again after the window opened.
    static constexpr UINT_PTR kResendTimer = 456;
    static constexpr UINT kResendDelayMs = 500;

    DAutoMeasProxTrigger(ModelessDialogTracker* tracker, AutoCorrProxTriggerWrapper& wrapper);

    // Both lists and the progress rebuilt from the request: pending elements in element order, measured
    // ones newest element first with their error in job units. Each row carries its element's index.
    void Refresh();

    // The list that last had the focus: 0 pending, 1 measured.
    BYTE m_focusedList = 0;
    int m_measureOnce = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Done": the measure button released, then the window goes.
    void OnOK() override;
    // Escape: the window goes, the instrument is left as it is.
    void OnCancel() override;
    void OnClose() override;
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

    AutoCorrProxTriggerWrapper& m_wrapper;
    FancyList m_pending;
    FancyList m_measured;
    CProgressCtrl m_progress;
};
