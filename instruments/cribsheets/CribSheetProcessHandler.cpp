#include "instruments/cribsheets/CribSheetProcessHandler.h"

#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionCribSheets.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/CribSheet.h"
#include "instruments/InstrumentRef.h"
#include "instruments/cribsheets/CribWrapper.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPCribSheet.h"
#include "olmarek/packets/VXIPOnMeasDone.h"

namespace
{

// " Select a CribSheet Instrument ": the picked instrument runs the waiting sheet.
const bool g_instrumentPickRegistered = [] {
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

template <class Visit> void ForEachSheet(const CollectionArray& database, Visit visit)
{
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const CollectionCribSheets& sheets = database.GetAt(c)->GetCribSheets();
        for (unsigned long s = 0; s < sheets.GetSize(); ++s)
            visit(*sheets.BKWObArray<CribSheet>::GetAt(s));
    }
}

} // namespace

void CribSheetProcessHandler::BeginRun(CribSheet& sheet)
{
    m_pendingSheet = sheet.GetNumber();
    ViewHint::SelectionStart start(SelectionMode::CribSelectACribSheetInstrument, nullptr);
    m_doc.UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
}

void CribSheetProcessHandler::OnInstrumentPicked(const InstrumentRef& instrument)
{
    CribSheet* sheet = m_pendingSheet ? FindByNumber(m_pendingSheet) : nullptr;
    m_pendingSheet = 0;
    if (!sheet)
        return;
    sheet->GetWrapper().OpenDialog(false);
    sheet->GetWrapper().SetInstrument(instrument, true);
}

void CribSheetProcessHandler::OnCribSheetPacket(const InstrumentRef& instrument, const VXIPCribSheet& packet)
{
    for (CribSheet* sheet : Matching(instrument, packet.m_sheet))
        sheet->GetWrapper().OnCribSheetPacket(packet);
}

void CribSheetProcessHandler::OnMeasDone(const InstrumentRef& instrument, const VXIPOnMeasDone& packet)
{
    const std::vector<CribSheet*> sheets = Matching(instrument, packet.m_sheet);
    if (!sheets.empty())
        sheets.front()->GetWrapper().OnMeasDone(packet);
}

bool CribSheetProcessHandler::DetachInstrument(const InstrumentRef& instrument)
{
    const std::vector<CribSheet*> sheets = Matching(instrument, -1);
    for (CribSheet* sheet : sheets)
        sheet->GetWrapper().ClearInstrument(true);
    return !sheets.empty();
}

template <class Change> bool CribSheetProcessHandler::UpdateBindings(Change change)
{
    bool unbound = false;
    ForEachSheet(m_doc.GetDatabase(), [&](CribSheet& sheet) {
        CribWrapper& wrapper = sheet.GetWrapper();
        InstrumentRef bound = wrapper.GetInstrument();
        if (!bound.IsValid())
            return;
        if (change(bound)) {
            wrapper.ClearInstrument(true);
            unbound = true;
        } else {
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
        return false;
    });
}

CribSheet* CribSheetProcessHandler::FindByName(const Collection& collection, const CString& name)
{
    const CollectionCribSheets& sheets = collection.GetCribSheets();
    for (unsigned long s = 0; s < sheets.GetSize(); ++s) {
        CribSheet* sheet = sheets.BKWObArray<CribSheet>::GetAt(s);
        if (StringHelper::NameCompare(sheet->GetName(), name))
            return sheet;
    }
    return nullptr;
}

std::vector<CribSheet*> CribSheetProcessHandler::Matching(const InstrumentRef& instrument, LONG sheetNumber) const
{
    std::vector<CribSheet*> found;
    ForEachSheet(m_doc.GetDatabase(), [&](CribSheet& sheet) {
        if (sheet.GetWrapper().Matches(instrument, sheetNumber))
            found.push_back(&sheet);
    });
    return found;
}

CribSheet* CribSheetProcessHandler::FindByNumber(LONG number) const
{
    CribSheet* found = nullptr;
    ForEachSheet(m_doc.GetDatabase(), [&](CribSheet& sheet) {
        if (!found && sheet.GetNumber() == number)
            found = &sheet;
    });
    return found;
}
