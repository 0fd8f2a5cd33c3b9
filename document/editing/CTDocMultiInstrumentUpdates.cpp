// Edit > Move Objects > Transform in 6D using Multiple Instrument Updates: each picked instrument follows
// the point picked in the same order; the objects move with the best fit of the points onto the readings.
#include "document/CTDoc.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/modes/DSlaveObjsToMultInstUpdates.h"
#include "objects/TargetRef.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{
const bool g_multiInstrumentBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditMoveObjectsTransformIn6DUsingMultipleInstrument",
                              [](SelectionBodyCall& call) { call.doc.MoveObjectsUsingMultipleInstrumentUpdates(); });
    return true;
}();
} // namespace

void CTDoc::MoveObjectsUsingMultipleInstrumentUpdates()
{
    SelectionWrapper& selection = *m_pSelection;
    BKWObArray<InstrumentRef> instruments;
    for (unsigned long i = 0; i < selection.firstStagePicks.GetSize(); ++i)
        if (const auto* instrument = dynamic_cast<InstrumentRef*>(selection.firstStagePicks.GetAt(i)))
            instruments.Add(*instrument);
    BKWObArray<BlobRef> objects;
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        if (const auto* object = dynamic_cast<BlobRef*>(selection.GetSelectedRef(i)))
            objects.Add(*object);
    EndSelectionMode();
    // Each instrument follows the point of its index: without one the fit would take a point never picked.
    if (selection.pointPicks.GetSize() < instruments.GetSize())
        return;
    OpenMultiInstrumentMove(instruments, selection.pointPicks, objects);
}

int CTDoc::OpenMultiInstrumentMove(const BKWObArray<InstrumentRef>& instruments, const BKWObArray<TargetRef>& points,
                                   const BKWObArray<BlobRef>& objects)
{
    if (m_multiInstrumentTracker.IsAlreadyPopped())
        return 0;
    auto* dialog = new DSlaveObjsToMultInstUpdates(*this, &m_multiInstrumentTracker, instruments, points, objects);
    if (!DlgFontCode::PreModelessWithFont(dialog, DSlaveObjsToMultInstUpdates::IDD)) {
        delete dialog;
        return 0;
    }
    dialog->ShowWindow(SW_SHOW);
    return 1;
}
