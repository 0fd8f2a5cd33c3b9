// The drift check: an instrument re-measures the points of a reference group.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/DDriftCheck.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

namespace
{
const bool g_driftCheckBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentDriftCheck",
                              [](SelectionBodyCall& call) { call.doc.DriftCheckFromSelection(); });
    return true;
}();
} // namespace

void CTDoc::DriftCheckFromSelection()
{
    EndSelectionMode();
    CollectionArray& database = GetDatabase();
    InstrumentRef* instrument = m_pSelection->GetSelectedInstrumentRef(0);
    BlobRef* reference = m_pSelection->GetSelectedBlobRef(1);
    Collection* active = database.GetActiveCollection();
    if (!active || !instrument || !reference)
        return;
    const CString groupName = active->GetBlobs().MakeUniqueGroupName("DriftCheck1", FALSE);
    StartDriftCheck(*instrument, *reference, groupName, 0.0, -1, nullptr);
}

bool CTDoc::StartDriftCheck(const InstrumentRef& instrumentRef, const BlobRef& reference, const CString& groupName,
                            double tolerance, int resultTag, const CollectionRef* collection)
{
    CollectionArray& database = GetDatabase();
    if (!database.IsValidInstrumentRef(instrumentRef) || !database.IsValidGroupRef(reference))
        return false;
    Instrument* instrument = database.GetInstrument(instrumentRef);
    if (DDriftCheck* open = instrument->GetDriftCheckDialog()) {
        AfxMessageBox(BKWLang.Get("This instrument is already being checked!"));
        open->BringWindowToTop();
        return false;
    }
    auto* dialog = new DDriftCheck(*this, *instrument, reference, collection);
    dialog->m_groupName = groupName;
    dialog->m_tolerance = tolerance;
    dialog->m_resultTag = resultTag;
    if (!DlgFontCode::PreModelessWithFont(dialog, DDriftCheck::IDD)) {
        delete dialog;
        return false;
    }
    instrument->SetDriftCheckDialog(dialog);
    dialog->ShowWindow(SW_SHOW);
    return true;
}
