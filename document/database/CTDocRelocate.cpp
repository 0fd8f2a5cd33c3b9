// CTDoc: Edit > Relocate Objects (Instruments) to another Collection.
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"

namespace
{
// The picks of the kind, copied; the selection's mode is over and its highlights cleared.
template <class Ref> BKWObArray<Ref> TakePicksOfKind(CTDoc& doc)
{
    BKWObArray<Ref> picked;
    SelectionWrapper& selection = *doc.m_pSelection;
    // Picks of other kinds fail the cast and are left out. The rest are copied before the
    // selection mode ends, so the command that follows does not depend on what the selection still
    // holds.
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        if (const auto* ref = dynamic_cast<const Ref*>(selection.GetSelectedRef(i)))
            picked.Add(*ref);
    doc.EndSelectionMode();
    return picked;
}

// Initialising this constant is what performs the registrations; its value carries no information.
// The bodies are registered under the strings given here, so a changed string changes the name
// they are found by.
const bool g_relocateBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditRelocateObjectsToAnotherCollection", [](SelectionBodyCall& call) {
        call.doc.RelocateObjectsCommand(TakePicksOfKind<BlobRef>(call.doc));
    });
    SelectionBodies::Register("CTDoc::OnEditRelocateInstrumentsToAnotherCollection", [](SelectionBodyCall& call) {
        call.doc.RelocateInstrumentsCommand(TakePicksOfKind<InstrumentRef>(call.doc));
    });
    return true;
}();
} // namespace

// The active collection is only the starting choice in the dialog. Cancelling returns false before
// anything has been moved or the tree updated.
bool CTDoc::RelocateObjectsCommand(const BKWObArray<BlobRef>& objects)
{
    CollectionRef destination = m_pCollections->GetActiveCollectionRef();
    if (!PickCollection(destination))
        return false;
    m_pCollections->MoveBlobs(objects, destination);
    UpdateTree();
    return true;
}

bool CTDoc::RelocateInstrumentsCommand(const BKWObArray<InstrumentRef>& instruments)
{
    CollectionRef destination = m_pCollections->GetActiveCollectionRef();
    if (!PickCollection(destination))
        return false;
    // The move goes through the job's collection array because source and destination may be
    // different collections.
    m_pCollections->MoveInstruments(instruments, destination);
    UpdateTree();
    return true;
}
