// The "Align" command of the GD&T datums: the confirmed datums, the fit, the proposed instrument, and
// the move of what the operator listed or picked.
#include "document/CTDoc.h"

#include "document/ViewHint.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "gdt/DDAConfirmAuto.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumBucket.h"
#include "gdt/GDTDatumAlignmentCheck.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWinApp.h"

namespace
{

// Aligns the job to its datums in two stages that can be separated by a selection.
// RunDatumAlignment chooses and confirms the datums, has AlignToDatums fit them, and then either
// starts a selection or calls ApplyDatumAlignment at once. After a selection, the body registered
// here makes that call and ends the selection mode. The stages share document members:
// m_datumAlignRefsA holds the objects to move, m_datumAlignRefsB the instruments, and
// m_pDatumAlignBuffer is reported from and then deleted at the end of the move.
const bool g_datumAlignmentMoveRegistered = [] {
    SelectionBodies::Register("CTDoc::OnSelectObjectsToMoveForAlignment", [](SelectionBodyCall& call) {
        call.doc.ApplyDatumAlignment();
        call.doc.EndSelectionMode();
    });
    return true;
}();

// Deletes every entry equal (as a reference of kind Ref) to an earlier one.
template <class Ref> void RemoveRepeatedReferences(BKWObArray<CollectionRef>& list)
{
    // The first of equal entries stays. After a deletion j is not advanced, because the next entry
    // has slid into its place: [P, Q, P] loses index 2 and becomes [P, Q]. Entries of another kind
    // cast to null and are left alone.
    for (unsigned long i = 0; i < list.GetSize(); ++i) {
        const auto* first = dynamic_cast<const Ref*>(list.GetAt(i));
        for (unsigned long j = i + 1; j < list.GetSize();) {
            const auto* later = dynamic_cast<const Ref*>(list.GetAt(j));
            if (first && later && *first == *later)
                list.DeleteAt(j);
            else
                ++j;
        }
    }
}

// Appends a copy of every reference of kind Ref in the picks.
template <class Ref> void AppendPicked(const BKWObArray<CollectionRef>& picks, BKWObArray<CollectionRef>& list)
{
    // Copies are needed because the caller's list outlives the picks and deletes its own entries.
    for (unsigned long i = 0; i < picks.GetSize(); ++i)
        if (const auto* reference = dynamic_cast<const Ref*>(picks.GetAt(i)))
            list.Add(new Ref(*reference));
}

} // namespace

void CTDoc::RunDatumAlignment()
{
    DatumBucket datums;
    CStringArray messages;
    // The result is not tested here: a failed choice leaves the tiers empty, which the count below
    // detects, and its message stays in the list for the failure box.
    ChooseAlignmentDatums(datums, messages);
    DDAConfirmAuto dialog(datums);
    if (datums.GetDatumCount() == 0)
        dialog.m_openManualAtOnce = 1;
    if (dialog.DoModal() != IDOK) {
        AfxMessageBox(BKWLang.Get("Datum Alignment Cancelled by User"), MB_OK);
        return;
    }
    // Both answers are kept in the document, since the move may run after a selection, when the
    // dialog no longer exists.
    m_alignmentQuickReport = dialog.m_quickReport;
    m_alignmentPromptForMoves = dialog.m_promptForObjects;
    if (!AlignToDatums(datums, messages, 0)) {
        CString lines, text;
        StringHelper::ArrayToMultiLineString(messages, lines);
        text.Format(BKWLang.Get("Unable to perform GD&T alignment.\n\n%s").GetString(), lines.GetString());
        AfxMessageBox(text, MB_OK);
        return;
    }
    // Entries from an earlier run must go before AddAlignmentInstrument adds its proposal.
    m_datumAlignRefsA.DeleteAll();
    m_datumAlignRefsB.DeleteAll();
    AddAlignmentInstrument(datums);
    // ApplyDatumAlignment appends the picks it finds in the selection, so old picks would
    // otherwise be moved too.
    m_pSelection->Clear();
    // Without the prompt, the direct route needs something already listed, and at this point that
    // can only be the one proposed instrument.
    if (m_alignmentPromptForMoves || (m_datumAlignRefsA.GetSize() == 0 && m_datumAlignRefsB.GetSize() == 0)) {
        ViewHint::SelectionStart start(SelectionMode::SelectObjectsToMoveForAlignment, nullptr, TRUE);
        UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
        return;
    }
    ApplyDatumAlignment();
}

void CTDoc::AddAlignmentInstrument(const DatumBucket& datums)
{
    BKWObArray<InstrumentRef> instruments;
    for (int tier = 0; tier < 3; ++tier) {
        const BKWObArray<DatumMaterialPair>& pairs = datums.GetTier(tier).GetPairs();
        for (unsigned long i = 0; i < pairs.GetSize(); ++i)
            if (DatumBase* datum = pairs.GetAt(i)->GetDatum())
                datum->GetMeasuredPoints().CollectInstruments(instruments);
    }
    // One instrument may have measured several datums; left in twice, it would fail the test for a
    // single instrument.
    instruments.RemoveDuplicates();
    // An instrument is proposed only when it is the sole one. If two datums were measured by X and
    // the third by Y, two remain and nothing is added, so the operator is asked.
    if (instruments.GetSize() == 1)
        m_datumAlignRefsB.Add(new InstrumentRef(*instruments.GetAt(0)));
}

void CTDoc::ApplyDatumAlignment()
{
    // The objects come from the first step of the selection, the instruments from the second.
    AppendPicked<BlobRef>(m_pSelection->firstStagePicks, m_datumAlignRefsA);
    AppendPicked<InstrumentRef>(m_pSelection->picks, m_datumAlignRefsB);
    if (m_datumAlignRefsA.GetSize() == 0 && m_datumAlignRefsB.GetSize() == 0) {
        AfxMessageBox(BKWLang.Get("Nothing was selected to move; no alignment performed."), MB_OK);
        return;
    }
    // An instrument that was both proposed and picked would otherwise be recorded and moved twice.
    RemoveRepeatedReferences<BlobRef>(m_datumAlignRefsA);
    RemoveRepeatedReferences<InstrumentRef>(m_datumAlignRefsB);

    const Transform motion = GetDatumAlignmentTransform();
    BestFitOperationWrapper& record = GetBestFitOperation();
    record.Reset();
    record.m_transform = motion;
    CollectionArray& database = GetDatabase();
    // The static_cast relies on this list being filled through AppendPicked<BlobRef>; the
    // instrument list likewise holds InstrumentRef entries alone.
    for (unsigned long i = 0; i < m_datumAlignRefsA.GetSize(); ++i) {
        const auto& reference = static_cast<const BlobRef&>(*m_datumAlignRefsA.GetAt(i));
        Blob* object = database.GetBlob(reference);
        // An object that can't be looked up is neither recorded nor moved, and the moved flag is
        // set only once one is found.
        if (!object)
            continue;
        record.m_objects.Add(new BlobRef(reference));
        record.m_objectsMoved = 1;
        object->BeginMove();
        object->SetMoveReference(GetWorkingTransform());
        object->GetHistory().AddEntry(BKWLang.Get("Object Moved by GD&T Datum Alignment"), LogEntry::eHistory);
        object->MoveFromOriginal(motion);
    }
    for (unsigned long i = 0; i < m_datumAlignRefsB.GetSize(); ++i) {
        const auto& reference = static_cast<const InstrumentRef&>(*m_datumAlignRefsB.GetAt(i));
        Instrument* instrument = database.GetInstrument(reference);
        if (!instrument)
            continue;
        record.m_instruments.Add(new InstrumentRef(reference));
        record.m_instrumentsMoved = 1;
        instrument->BeginMove();
        instrument->GetLog().AddEntry(BKWLang.Get("Instrument Moved by GD&T Datum Alignment"), LogEntry::eHistory);
        instrument->ApplyMove(motion);
    }
    UpdateTreeAndView();
    // The report and the log entry both use the buffer, so they come before its deletion.
    if (m_alignmentQuickReport)
        QuickReportItem(m_pDatumAlignBuffer, 0, 0);
    if (m_pDatumAlignBuffer)
        m_pDatumAlignBuffer->LogAlignment();

    delete m_pDatumAlignBuffer;
    // Nulling the pointer keeps the next run from reporting on or deleting a freed buffer.
    m_pDatumAlignBuffer = nullptr;
    m_datumAlignRefsA.DeleteAll();
    m_datumAlignRefsB.DeleteAll();
    m_pSelection->Clear();
}
