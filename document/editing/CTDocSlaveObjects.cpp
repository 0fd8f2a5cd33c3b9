// Edit > Move Objects > Translate Using Instrument Updates and Transform in 6D using Instrument Updates:
// the picked objects follow the picked instrument's live updates in its mover window.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/modes/DSlaveObjsToInst.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

namespace
{
const bool g_slaveObjectsBodyRegistered = [] {
    // Mode 174 translates, mode 177 moves in 6D.
    SelectionBodies::Register("CTDoc::OnEditMoveObjectsTranslateUsingInstrumentUpdates", [](SelectionBodyCall& call) {
        call.doc.MoveObjectsUsingInstrumentUpdates(
            call.mode == SelectionMode::EditMoveObjectsTranslateUsingInstrumentUpdates177 ? 1 : 0);
    });
    return true;
}();
} // namespace

void CTDoc::MoveObjectsUsingInstrumentUpdates(int sixD)
{
    SelectionWrapper& picks = *m_pSelection;
    if (picks.GetSelectedCount() < 2)
        return;
    CollectionArray& database = GetDatabase();
    const auto* instrumentRef = dynamic_cast<InstrumentRef*>(picks.GetSelectedRef(0));
    Instrument* instrument =
        instrumentRef && database.IsValidInstrumentRef(*instrumentRef) ? database.GetInstrument(*instrumentRef) : nullptr;
    if (!instrument)
        return;
    if (DSlaveObjsToInst* open = instrument->GetSlaveObjectsDialog()) {
        AfxMessageBox(BKWLang.Get("This instrument is already moving objects!"));
        open->SetForegroundWindow();
        return;
    }
    auto* dialog = new DSlaveObjsToInst;
    dialog->m_instrument = instrument;
    dialog->m_sixD = sixD;
    for (int i = 1; i < picks.GetSelectedCount(); ++i)
        if (const auto* object = dynamic_cast<BlobRef*>(picks.GetSelectedRef(i)))
            dialog->m_objects.Add(*object);
    EndSelectionMode();
    instrument->SetSlaveObjectsDialog(dialog);
    if (DlgFontCode::PreModelessWithFont(dialog, DSlaveObjsToInst::IDD)) {
        dialog->ShowWindow(SW_SHOW);
    } else {
        instrument->SetSlaveObjectsDialog(nullptr);
        delete dialog;
    }
}
