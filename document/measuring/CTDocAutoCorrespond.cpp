// Auto-correspond to the closest nominal: an instrument's new measurements take the names of the
// closest points of a nominal group.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/DAutoCorrespondClosest.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{
// Files the pick handler under its command name during static initialization, so that a finished
// selection reaches AutoCorrespondClosestFromSelection. That method turns the picks into
// references and a group name; StartAutoCorrespondClosest then checks them and opens the
// instrument's modeless dialog.
const bool g_autoCorrespondBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentAutomaticMeasurementAutoCorrespondMeasured",
                              [](SelectionBodyCall& call) { call.doc.AutoCorrespondClosestFromSelection(); });
    return true;
}();
} // namespace

void CTDoc::AutoCorrespondClosestFromSelection()
{
    EndSelectionMode();
    InstrumentRef* instrument = m_pSelection->GetSelectedInstrumentRef(0);
    BlobRef* nominals = m_pSelection->GetSelectedBlobRef(1);
    Collection* active = GetDatabase().GetActiveCollection();
    // Pick 0 must be an instrument and pick 1 a point group; otherwise nothing happens and no
    // message appears.
    if (!active || !instrument || !nominals)
        return;
    const CString groupName = active->GetBlobs().MakeUniqueGroupName("AutoCorr1", FALSE);
    StartAutoCorrespondClosest(*instrument, *nominals, groupName, -1, nullptr);
}

bool CTDoc::StartAutoCorrespondClosest(const InstrumentRef& instrumentRef, const BlobRef& nominals,
                                       const CString& groupName, int resultTag, const CollectionRef* collection)
{
    CollectionArray& database = GetDatabase();
    if (!database.IsValidInstrumentRef(instrumentRef) || !database.IsValidGroupRef(nominals))
        return false;
    Instrument* instrument = database.GetInstrument(instrumentRef);
    // An instrument has one such dialog at a time. An open one is brought forward and keeps its
    // own group name and tag, so the caller gets false.
    if (DAutoCorrespondClosest* open = instrument->GetAutoCorrespondDialog()) {
        open->SetActiveWindow();
        return false;
    }
    auto* dialog = new DAutoCorrespondClosest(*this, *instrument, nominals, collection);
    dialog->m_groupName = groupName;
    dialog->m_resultTag = resultTag;
    // A dialog whose window could not be created is deleted here. The instrument is told of the
    // dialog only after this succeeds, so the check above never finds a failed one.
    if (!DlgFontCode::PreModelessWithFont(dialog, DAutoCorrespondClosest::IDD)) {
        delete dialog;
        return false;
    }
    instrument->SetAutoCorrespondDialog(dialog);
    dialog->ShowWindow(SW_SHOW);
    return true;
}
