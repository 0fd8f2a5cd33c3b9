/*
 * Carries one point measurement from setup to result. OnInitDialog prepares the window and, for a
 * guided point, aims the instrument first; OnOK then measures, started by the button or called
 * directly at opening. The dialog holds a reference to the instrument, not a pointer, so each
 * action looks it up again in the current document through GetInstrument. The visible buttons
 * reflect the state: Abort during a measurement, the others when idle. Window setup and layout
 * come from helpers shared with DMPPointAtDiag.
 */
#include "plans/editor/DMPMeasSingleDiag.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/editor/DMPPointAtDiag.h"
#include "plans/editor/PlanPromptStyle.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

#include <chrono>

namespace
{
constexpr double kGuideTimeout = 15.0;
constexpr double kMeasureTimeout = 60.0;
// A measurement at opening waits without limit.
constexpr double kNoTimeout = 0.0;
const char* const kMeasSinglePlacement = "MeasSingle";
// The prompt's "Abort" and "Release Motors" buttons.
constexpr int kAbortButton = int(IDC_MP_MEAS_SINGLE_ABORT);
constexpr int kReleaseMotorsButton = int(IDC_BUILD_RELEASE_MOTORS);

// The page static is an empty placeholder: SetUpPlanPrompt attaches m_browser to it. The sizing
// border given here is removed again for a compact prompt.
const platform::DialogRegistration measSingleDialog([] {
    return platform::DialogTemplate(DMPMeasSingleDiag::IDD, "Measure Target", CRect(0, 0, 260, 160))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .Static(int(IDC_MP_PROMPT_MESSAGE), "", 0, CRect(7, 7, 253, 20))
        .Static(int(IDC_MP_MEAS_SINGLE_PAGE), "", 0, CRect(7, 24, 253, 134))
        .DefButton(IDOK, "Measure", 0, CRect(7, 140, 62, 154))
        .Button(kAbortButton, "Abort", 0, CRect(67, 140, 122, 154))
        .Button(kReleaseMotorsButton, "Release Motors", 0, CRect(127, 140, 192, 154))
        .Button(IDCANCEL, "Cancel", 0, CRect(197, 140, 252, 154));
});
} // namespace

// Gives null when there is no current document or the reference is no longer valid there, so
// callers must test the result. The reference is checked before it is used for the lookup.
Instrument* DMPMeasSingleDiag::GetInstrument() const
{
    CTDoc* document = GetCurrentDoc();
    CollectionArray* database = document ? &document->GetDatabase() : nullptr;
    return database && database->IsValidInstrumentRef(m_instrument) ? database->GetInstrument(m_instrument) : nullptr;
}

BOOL DMPMeasSingleDiag::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetUpPlanPrompt(*this, m_browser, int(IDC_MP_MEAS_SINGLE_PAGE), m_message, m_prompt, m_pagePath, m_compact);
    Show(kAbortButton, false);
    Show(kReleaseMotorsButton, false);
    const CTDoc* document = GetCurrentDoc();
    if (document && IsQolaMode(*document))
        ModifyStyleEx(0, WS_EX_TOPMOST);
    if (m_manualGuide) {
        // The operator guides and measures as usual when the aiming fails.
        Vector position;
        Instrument* instrument = GetInstrument();
        // FindExistingPoint fills position only when it returns true, so the aiming must stay
        // behind this test. The result of the aiming is not examined.
        if (instrument && FindExistingPoint(position))
            instrument->AimAtAndWait(position, &kGuideTimeout);
        Show(kReleaseMotorsButton, true);
    }
    // This comes last because OnOK switches the buttons and may end the dialog before OnInitDialog
    // returns.
    if (m_measureAtOpen)
        OnOK();
    return TRUE;
}

bool DMPMeasSingleDiag::FindExistingPoint(Vector& position) const
{
    CTDoc* document = GetCurrentDoc();
    return document && document->FindTarget(m_existingPoint.m_collection, m_existingPoint.m_group,
                                             m_existingPoint.m_target, &position);
}

void DMPMeasSingleDiag::Show(int control, bool show)
{
    if (CWnd* window = GetDlgItem(control))
        window->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void DMPMeasSingleDiag::ShowIdle()
{
    Show(kAbortButton, false);
    for (int button : {IDOK, kReleaseMotorsButton, IDCANCEL})
        Show(button, true);
}

BOOL DMPMeasSingleDiag::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The two extra buttons are handled here and reported as done; other commands, OK and Cancel
    // among them, go on to the base class.
    if (HIWORD(wParam) == BN_CLICKED && int(LOWORD(wParam)) == kAbortButton) {
        OnAbort();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && int(LOWORD(wParam)) == kReleaseMotorsButton) {
        OnReleaseMotors();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Runs while OnOK may still be waiting inside the instrument call. It only releases the button and
// brings Measure back; the status is still set by OnOK when that call returns.
void DMPMeasSingleDiag::OnAbort()
{
    if (Instrument* instrument = GetInstrument())
        instrument->HitMeasureButton(true);
    Show(kAbortButton, false);
    Show(IDOK, true);
}

void DMPMeasSingleDiag::OnReleaseMotors()
{
    if (Instrument* instrument = GetInstrument())
        SendMotorsOff(*instrument);
}

void DMPMeasSingleDiag::OnOK()
{
    // A moment for the operator's hand to leave the target.
    platform::EventLoop::Get().RunUntil([] { return false; }, std::chrono::milliseconds(100));
    // With these hidden, Abort is the one button offered while the instrument call waits.
    for (int button : {IDOK, kReleaseMotorsButton, IDCANCEL})
        Show(button, false);
    Show(kAbortButton, true);
    const double timeout = m_measureAtOpen ? kNoTimeout : kMeasureTimeout;
    Instrument* instrument = GetInstrument();
    int status = MPResult::kFailure;
    Vector position;
    // A guided point is measured where the target is now, even with m_measureHere at 0, because
    // the aiming was already done at opening. Only when both flags are 0 is the existing point's
    // position needed. Without an instrument, or without that point, status stays kFailure and the
    // message below appears.
    if (instrument && (m_measureHere || m_manualGuide))
        status = instrument->MeasureHereAndWait(m_newPoint.m_collection, m_newPoint.m_group, m_newPoint.m_target,
                                                &timeout);
    else if (instrument && FindExistingPoint(position))
        status = instrument->MeasureThereAndWait(m_newPoint.m_collection, m_newPoint.m_group, m_newPoint.m_target,
                                                 position, &timeout);
    m_status = status;
    // A failed attempt leaves the prompt open with its idle buttons, so the operator can try
    // again; m_status already holds that attempt's status if Cancel follows.
    if (status != MPResult::kSuccessful && status != MPResult::kPartialSuccess) {
        AfxMessageBox(BKWLang.Get("Error performing measurement.\n   Try again or Cancel."), MB_OK);
        ShowIdle();
        return;
    }
    ShowIdle();
    EndDialog(IDOK);
}

void DMPMeasSingleDiag::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    LayOutPlanPrompt(*this, m_browser, cx, cy, {IDOK, kAbortButton, kReleaseMotorsButton, IDCANCEL});
}

void DMPMeasSingleDiag::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    // A compact prompt neither restores nor saves its placement, so its fixed small size does not
    // replace the one stored for the full prompt.
    if (show && !m_compact)
        PersistentWnd::RestoreWndRect("windows", kMeasSinglePlacement, this, 15);
}

void DMPMeasSingleDiag::OnDestroy()
{
    if (!m_compact)
        PersistentWnd::SaveWndRect("windows", kMeasSinglePlacement, this, 15);
    CDialog::OnDestroy();
}
