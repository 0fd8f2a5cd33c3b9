/*
 * Connects crib sheets with the instruments that run them. A run begins by noting the sheet's
 * number and putting the view into selection mode; the pick body registered below then leads to
 * OnInstrumentPicked, which opens the window and binds the instrument. Incoming packets find their
 * sheets through FindNext, whose progress is kept in the caller's position. The bindings
 * themselves live in the sheets' wrappers, and UpdateBindings rewrites them when instruments or
 * collections are removed or moved.
 */
#include "instruments/cribsheets/CribSheetProcessHandler.h"

#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionIndex.h"
#include "document/database/CribSheetIndex.h"
#include "document/database/items/CollectionCribSheets.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/CribSheet.h"
#include "instruments/CribSheetRef.h"
#include "instruments/InstrumentRef.h"
#include "instruments/cribsheets/CribWrapper.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPCribSheet.h"
#include "olmarek/packets/VXIPOnMeasDone.h"

namespace
{

// " Select a CribSheet Instrument ": the picked instrument runs the waiting sheet.
const bool g_instrumentPickRegistered = [] {
    // Registered under a name during static initialisation. A pick that is empty or no longer
    // refers to an instrument in the database is refused, and the waiting sheet keeps waiting.
    SelectionBodies::Register("CribWrapper::OnSelectACribSheetInstrument", [](SelectionBodyCall& call) {
        const InstrumentRef* picked = call.doc.m_pSelection->GetSelectedInstrumentRef(0);
        if (!picked || !call.doc.GetDatabase().IsValidInstrumentRef(*picked)) {
            call.accepted = false;
            return;
        }
        call.doc.GetCribSheetHandler().OnInstrumentPicked(*picked);
    });
    return true;
}();

// Visits the sheets in job order and cannot be stopped early, so a visitor that wants one sheet
// must ignore the rest itself.
template <class Visit> void ForEachSheet(const CollectionArray& database, Visit visit)
{
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const CollectionCribSheets& sheets = database.GetAt(c)->GetCribSheets();
        for (unsigned long s = 0; s < sheets.GetSize(); ++s)
            visit(*sheets.BKWObArray<CribSheet>::GetAt(s));
    }
}

} // namespace

// Only one sheet can wait: a second call before the pick replaces the first sheet's number.
void CribSheetProcessHandler::BeginRun(CribSheet& sheet)
{
    m_pendingSheet = sheet.GetNumber();
    ViewHint::SelectionStart start(SelectionMode::CribSelectACribSheetInstrument, nullptr);
    m_doc.UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
}

void CribSheetProcessHandler::OnInstrumentPicked(const InstrumentRef& instrument)
{
    CribSheet* sheet = m_pendingSheet ? FindByNumber(m_pendingSheet) : nullptr;
    // Cleared before anything else happens, so one pick serves one run even if the sheet is no
    // longer found.
    m_pendingSheet = 0;
    if (!sheet)
        return;
    // The window must be open before the binding is made, because SetInstrument writes the
    // instrument's name only into an existing window.
    sheet->GetWrapper().OpenDialog(false);
    sheet->GetWrapper().SetInstrument(instrument, true);
}

void CribSheetProcessHandler::OnCribSheetPacket(const InstrumentRef& instrument, const VXIPCribSheet& packet)
{
    CribSheetRef position;
    CribSheet* sheet = nullptr;
    // Each match leaves the position behind the sheet found, so the loop reaches every matching
    // sheet once and then ends.
    while (FindNext(instrument, packet.m_sheet, sheet, position))
        sheet->GetWrapper().OnCribSheetPacket(packet);
}

void CribSheetProcessHandler::OnMeasDone(const InstrumentRef& instrument, const VXIPOnMeasDone& packet)
{
    CribSheetRef position;
    CribSheet* sheet = nullptr;
    if (FindNext(instrument, packet.m_sheet, sheet, position))
        sheet->GetWrapper().OnMeasDone(packet);
}

bool CribSheetProcessHandler::DetachInstrument(const InstrumentRef& instrument)
{
    CribSheetRef position;
    CribSheet* sheet = nullptr;
    bool detached = false;
    // The number -1 accepts every sheet number. Clearing a binding during the walk is harmless to
    // it, since the search resumes after that sheet.
    while (FindNext(instrument, -1, sheet, position)) {
        sheet->GetWrapper().ClearInstrument(true);
        detached = true;
    }
    return detached;
}

bool CribSheetProcessHandler::FindNext(const InstrumentRef& instrument, LONG sheetNumber, CribSheet*& sheet,
                                       CribSheetRef& position) const
{
    const CollectionArray& database = m_doc.GetDatabase();
    int first = position.GetCribSheetIndex().GetIndex();
    // The starting sheet index applies to the first collection alone; first is reset to 0 for
    // those after it.
    for (int c = position.GetCollectionIndex().GetIndex(); c >= 0 && c < int(database.GetSize()); ++c, first = 0) {
        const CollectionCribSheets& sheets = database.GetAt(c)->GetCribSheets();
        for (int s = first < 0 ? 0 : first; s < int(sheets.GetSize()); ++s) {
            CribSheet* candidate = sheets.BKWObArray<CribSheet>::GetAt(s);
            if (candidate->GetWrapper().Matches(instrument, sheetNumber)) {
                sheet = candidate;
                // The index may lie one past the last sheet. After a match on sheet 1 of a
                // collection with two sheets the position holds 2, so the next call finds nothing
                // left there and goes on to the following collection.
                position = CribSheetRef(CollectionIndex(c), CribSheetIndex(s + 1));
                return true;
            }
        }
    }
    return false;
}

template <class Change> bool CribSheetProcessHandler::UpdateBindings(Change change)
{
    bool unbound = false;
    ForEachSheet(m_doc.GetDatabase(), [&](CribSheet& sheet) {
        CribWrapper& wrapper = sheet.GetWrapper();
        // A copy, so the change can edit it freely; the wrapper sees the result only through
        // SetInstrument.
        InstrumentRef bound = wrapper.GetInstrument();
        // Tests the reference alone and not the database, so a binding to an instrument that has
        // already been removed still reaches the change.
        if (!bound.IsValid())
            return;
        if (change(bound)) {
            wrapper.ClearInstrument(true);
            unbound = true;
        } else {
            // The binding is stored without refreshing the window's text.
            wrapper.SetInstrument(bound, false);
        }
    });
    return unbound;
}

bool CribSheetProcessHandler::OnInstrumentRemoved(const InstrumentRef& removed)
{
    return UpdateBindings([&](InstrumentRef& bound) { return bound.AdjustForRemoval(removed); });
}

void CribSheetProcessHandler::OnCollectionRemoved(const CollectionRef& removed)
{
    UpdateBindings([&](InstrumentRef& bound) { return bound.AdjustForRemovedCollection(removed); });
}

void CribSheetProcessHandler::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    UpdateBindings([&](InstrumentRef& bound) {
        bound.Redirect(from, to);
        // A move never unbinds a sheet; it only redirects the reference.
        return false;
    });
}

bool CribSheetProcessHandler::FindByName(const Collection& collection, const CString& name, CribSheet*& sheet)
{
    const CollectionCribSheets& sheets = collection.GetCribSheets();
    for (unsigned long s = 0; s < sheets.GetSize(); ++s) {
        CribSheet* candidate = sheets.BKWObArray<CribSheet>::GetAt(s);
        if (StringHelper::NameCompare(candidate->GetName(), name)) {
            sheet = candidate;
            return true;
        }
    }
    return false;
}

CribSheet* CribSheetProcessHandler::FindByNumber(LONG number) const
{
    CribSheet* found = nullptr;
    ForEachSheet(m_doc.GetDatabase(), [&](CribSheet& sheet) {
        // Keeps the first match in job order should several sheets share the number.
        if (!found && sheet.GetNumber() == number)
            found = &sheet;
    });
    return found;
}
