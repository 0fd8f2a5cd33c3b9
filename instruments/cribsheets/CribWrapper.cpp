/*
 * Ties one crib sheet to its window, its instrument and its place in a measurement plan. The
 * instrument is held as a reference and looked up in the current document at each use, so a stale
 * one counts as no instrument. Items go out through SendItem; packets come back from the process
 * handler, which asks Matches first, and are passed to the window.
 */
#include "instruments/cribsheets/CribWrapper.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/CribSheet.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/cribsheets/CribSheetProcessHandler.h"
#include "instruments/cribsheets/DCribSheet.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

namespace
{
// The code of a crib sheet run's plan result.
constexpr LONG kCribSheetResultCode = 789;
} // namespace

// Starts without an instrument: the reference is invalid until SetInstrument stores one.
CribWrapper::CribWrapper(CribSheet& sheet)
    : m_sheet(sheet), m_planResult(kCribSheetResultCode), m_instrument(std::make_unique<InstrumentRef>())
{
    m_instrument->Invalidate();
}

CribWrapper::~CribWrapper()
{
    // The window goes at once: it still reaches this wrapper while it closes.
    m_tracker.CloseDialog();
}

BKWObArray<CribItem>& CribWrapper::GetItems() const
{
    return m_sheet.GetItems();
}

// The cast holds because OpenDialog creates a DCribSheet for this tracker. Null means that no
// window is open.
DCribSheet* CribWrapper::GetDialog() const
{
    return m_tracker.IsPopped() ? static_cast<DCribSheet*>(m_tracker.GetDlg()) : nullptr;
}

void CribWrapper::OpenDialog(bool bringToFront)
{
    if (m_tracker.IsAlreadyPopped(bringToFront))
        return;
    auto* dialog = new DCribSheet(&m_tracker, *this);
    if (!DlgFontCode::PreModelessWithFont(dialog, DCribSheet::IDD, AfxGetMainWnd())) {
        // A window that could not be created has to be deleted here; one that opened is left alive
        // and reached through the tracker.
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}

void CribWrapper::SetInstrument(const InstrumentRef& instrument, bool update)
{
    *m_instrument = instrument;
    // The reference is already stored at this point, as HasInstrument below reads it. Without
    // update, an open window keeps its old text.
    DCribSheet* dialog = update ? GetDialog() : nullptr;
    if (!dialog)
        return;
    CTDoc* doc = GetCurrentDoc();
    const Instrument* bound = doc && HasInstrument() ? doc->GetDatabase().GetInstrument(*m_instrument) : nullptr;
    dialog->SetInstrumentText(bound ? bound->GetFullName() : BKWLang.Get("None Specified"));
}

void CribWrapper::ClearInstrument(bool update)
{
    InstrumentRef none;
    none.Invalidate();
    SetInstrument(none, update);
}

bool CribWrapper::HasInstrument() const
{
    const CTDoc* doc = GetCurrentDoc();
    return doc && m_instrument->IsValid() && doc->GetDatabase().IsValidInstrumentRef(*m_instrument);
}

void CribWrapper::SetPlanStep(int step)
{
    m_planResult.SetStepIndex(step);
}

void CribWrapper::PostPlanResult(LONG status)
{
    // A step index of -1 means that no plan step awaits a result. After SetPlanStep(4) the first
    // call posts for step 4 and resets the index, so a second call posts nothing.
    if (m_planResult.GetStepIndex() == -1)
        return;
    m_planResult.SetStatus(status);
    if (CTDoc* doc = GetCurrentDoc())
        doc->PostMPResult(m_planResult);
    m_planResult.SetStepIndex(-1);
}

void CribWrapper::BeginRun()
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->GetCribSheetHandler().BeginRun(m_sheet);
}

// The window must be open as well, so a bound sheet with a closed window gets no packets. A
// sheetNumber of 7 matches sheet 7 alone, -1 any sheet.
bool CribWrapper::Matches(const InstrumentRef& instrument, LONG sheetNumber) const
{
    return HasInstrument() && *m_instrument == instrument &&
           (sheetNumber == -1 || sheetNumber == m_sheet.GetNumber()) && GetDialog();
}

bool CribWrapper::SendItem(const CribItem& item, int index, bool measureNow) const
{
    CTDoc* doc = GetCurrentDoc();
    Instrument* instrument = doc && HasInstrument() ? doc->GetDatabase().GetInstrument(*m_instrument) : nullptr;
    // The sheet number travels with the item; Matches compares the number in incoming packets with
    // it.
    return instrument && instrument->SendCribSheet(item, index, m_sheet.GetNumber(), measureNow);
}

void CribWrapper::OnCribSheetPacket(const VXIPCribSheet& packet)
{
    if (DCribSheet* dialog = GetDialog())
        dialog->OnLearnItem(packet);
}

void CribWrapper::OnMeasDone(const VXIPOnMeasDone& packet)
{
    if (DCribSheet* dialog = GetDialog())
        dialog->OnMeasDone(packet);
}
