// The axis monitor from its picks: an instrument, then the axis's beginning and ending points.
#include "document/CTDoc.h"

#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "instruments/InstrumentRef.h"

namespace
{
// Ties the watch command to its pick handler during static initialization. Once the picks are in,
// the handler ends the selection, resolves them and passes them to WatchTwoPointAxis.
const bool g_axisWatchBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnViewWatchWindowWatchTwoPointAxisAlignment",
                              [](SelectionBodyCall& call) { call.doc.WatchTwoPointAxisFromSelection(); });
    return true;
}();
} // namespace

void CTDoc::WatchTwoPointAxisFromSelection()
{
    EndSelectionMode();
    const SelectionWrapper& selection = *m_pSelection;
    // The count is tested before pick 0 is read, and the cast gives null for a pick that is not an
    // instrument.
    const auto* instrument =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(0)) : nullptr;
    const TargetRef* first = picked::PointRef(*this, 1);
    const TargetRef* second = picked::PointRef(*this, 2);
    // One missing or invalid pick drops the request without a message.
    if (!instrument || !GetDatabase().IsValidInstrumentRef(*instrument) || !first || !second)
        return;
    WatchTwoPointAxis(*instrument, *first, *second, nullptr, nullptr, nullptr);
}
