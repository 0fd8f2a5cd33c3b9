#include "plans/editor/DMPMeasSingleDiag.h"

#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "instruments/Instrument.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/MPResult.h"
#include "plans/editor/DMPPointAtDiag.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <chrono>

namespace
{
constexpr double kGuideTimeout = 15.0;
constexpr double kMeasureTimeout = 60.0;
// A measurement at opening waits without limit.
constexpr double kNoTimeout = 0.0;

const platform::DialogRegistration measSingleDialog(platform::DialogTemplate(DMPMeasSingleDiag::IDD,
                                                                             "Measure Single Point",
                                                                             CRect(0, 0, 260, 160))
                                                        .Static(int(IDC_MP_PROMPT_MESSAGE), "")
                                                        .Static(int(IDC_MP_MEAS_SINGLE_PAGE), "")
                                                        .DefButton(IDOK, "OK")
                                                        .Button(IDCANCEL, "Cancel"));

Instrument* InstrumentOf(const InstrumentRef& instrument)
{
    CTDoc* document = GetCurrentDoc();
    CollectionArray* database = document ? &document->GetDatabase() : nullptr;
    return database && database->IsValidInstrumentRef(instrument) ? database->GetInstrument(instrument) : nullptr;
}
} // namespace

BOOL DMPMeasSingleDiag::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetUpPlanPrompt(*this, m_message, m_prompt, m_pagePath, m_compact, int(IDC_MP_MEAS_SINGLE_PAGE));
    if (m_manualGuide) {
        Vector position;
        Instrument* instrument = InstrumentOf(m_instrument);
        if (instrument && FindExistingPoint(position))
            instrument->AimAtAndWait(position, &kGuideTimeout);
    }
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

void DMPMeasSingleDiag::ShowButtons(bool show)
{
    for (int button : {IDOK, IDCANCEL})
        if (CWnd* control = GetDlgItem(button))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void DMPMeasSingleDiag::OnOK()
{
    // A moment for the operator's hand to leave the target.
    platform::EventLoop::Get().RunUntil([] { return false; }, std::chrono::milliseconds(100));
    ShowButtons(false);
    const double timeout = m_measureAtOpen ? kNoTimeout : kMeasureTimeout;
    Instrument* instrument = InstrumentOf(m_instrument);
    int status = MPResult::kFailure;
    Vector position;
    if (instrument && (m_measureHere || m_manualGuide))
        status = instrument->MeasureHereAndWait(m_newPoint.m_collection, m_newPoint.m_group, m_newPoint.m_target,
                                                &timeout);
    else if (instrument && FindExistingPoint(position))
        status = instrument->MeasureThereAndWait(m_newPoint.m_collection, m_newPoint.m_group, m_newPoint.m_target,
                                                 position, &timeout);
    m_status = status;
    ShowButtons(true);
    if (status != MPResult::kSuccessful && status != MPResult::kPartialSuccess) {
        AfxMessageBox(BKWLang.Get("Error performing measurement.\n   Try again or Cancel."), MB_OK);
        return;
    }
    EndDialog(IDOK);
}
