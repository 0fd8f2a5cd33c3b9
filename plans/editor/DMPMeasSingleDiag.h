#pragma once
// "Measure Target": the plan's prompt for measuring one point, where the instrument points (measure
// here, or guided by hand after aiming at the existing point) or at an existing point's place.
// "Measure" measures; the prompt ends with OK only after a measurement that succeeded (status 2) or
// partly succeeded (4), and keeps the last measurement's status. "Abort" releases the instrument's
// measure button while a measurement waits; "Release Motors" shows for a guided measurement.
#include "instruments/InstrumentRef.h"
#include "plans/values/MPNames.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/WebBrowserControl.h"
#include "res/resource.h"

class Instrument;
class Vector;

class DMPMeasSingleDiag : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_MEAS_SINGLE;

    explicit DMPMeasSingleDiag(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    CString m_message;
    BOOL m_prompt = FALSE;
    CString m_pagePath;
    BOOL m_compact = FALSE;
    MPPointName m_newPoint;
    MPPointName m_existingPoint;
    InstrumentRef m_instrument;
    int m_measureHere = 1;
    int m_manualGuide = 0;
    int m_measureAtOpen = 0;
    // 3 until a measurement succeeds: the status of the last attempt.
    int m_status = 3;

    const WebBrowserControl& GetBrowser() const { return m_browser; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    Instrument* GetInstrument() const;
    // The existing point's position; false when it is not in the job.
    bool FindExistingPoint(Vector& position) const;
    void ShowIdle();
    // Releases the waiting measurement: the measure button in its release form.
    void OnAbort();
    void OnReleaseMotors();
    void Show(int control, bool show);

    WebBrowserControl m_browser;
};
