/*
 * Removes an instrument from the job, closes its interface link and tells whether that link is up.
 * These document methods first resolve the reference through one lookup, which gives null when the
 * database rejects it, so an invalid reference removes and closes nothing. Removal can also start
 * from a selection body registered during static initialisation, which passes the picked reference
 * and a do-not-ask flag to the document.
 */
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/LogEntry.h"
#include "platform/ui/CWinApp.h"

namespace
{
Instrument* Find(CTDoc& doc, const InstrumentRef& instrument)
{
    CollectionArray& database = doc.GetDatabase();
    return database.IsValidInstrumentRef(instrument) ? database.GetInstrument(instrument) : nullptr;
}

// Instrument > Remove: the picked instrument, asked about unless the completion says not to.
const bool g_removeBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentRemove", [](SelectionBodyCall& call) {
        const SelectionWrapper& selection = *call.doc.m_pSelection;
        // The count is tested before index 0 is read, and the cast gives null for another kind of
        // reference; either way nothing is removed.
        const auto* instrument = selection.GetSelectedCount() > 0
                                     ? dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(0))
                                     : nullptr;
        const int doNotAsk = !call.values.empty() && call.values[0] != 0;
        if (instrument)
            call.doc.RemoveInstrument(InstrumentRef(*instrument), &doNotAsk);
    });
    return true;
}();
} // namespace

void CTDoc::RemoveInstrument(const InstrumentRef& instrument, const int* doNotAsk)
{
    Instrument* item = Find(*this, instrument);
    if (!item || !CheckRight(SecurityRight::InstrumentProperties))
        return;
    CString question;
    question.Format("%s %s %s", BKWLang.Get("Remove Instrument"), item->GetFullName(),
                    BKWLang.Get("and all\nassociated measurements.\nARE YOU SURE?"));
    // Logged before the answer, so with logging on a declined removal still leaves its question in
    // the log.
    AddLogEntry(question, LogEntry::eOperation);
    // A null pointer or a zero means ask; a nonzero value skips the message box.
    if (!(doNotAsk && *doNotAsk) && AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    AddLogEntry(BKWLang.Get("User confirmed!"), LogEntry::eOperation);
    GetDatabase().RemoveInstrument(instrument);
    UpdateTreeAndView();
}

void CTDoc::StopInterface(const InstrumentRef& instrument)
{
    Instrument* item = Find(*this, instrument);
    if (item && item->IsInterfaceConnected())
        item->CloseInterfaceLink();
    UpdateView();
}

bool CTDoc::IsInterfaceConnected(const InstrumentRef& instrument)
{
    Instrument* item = Find(*this, instrument);
    return item && item->IsInterfaceConnected();
}
