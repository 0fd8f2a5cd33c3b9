// The axis monitor from its picks: an instrument, then the axis's beginning and ending points.
#include "document/CTDoc.h"

#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "instruments/InstrumentRef.h"

namespace
{
// Runs on the selection as it stands: pick 0 must be the instrument, picks 1 and 2 the axis's
// beginning and ending points.
void WatchTwoPointAxisFromSelection(CTDoc& doc)
{
    doc.EndSelectionMode();
    const SelectionWrapper& selection = *doc.m_pSelection;
    // The count check keeps index 0 from being read on an empty selection; a pick of another kind
    // casts to null.
    const auto* instrument =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(0)) : nullptr;
    const TargetRef* first = picked::PointRef(doc, 1);
    const TargetRef* second = picked::PointRef(doc, 2);
    // An unusable pick ends the command silently, with no message.
    if (!instrument || !doc.GetDatabase().IsValidInstrumentRef(*instrument) || !first || !second)
        return;
    doc.MonitorTwoPointAxis(*instrument, *first, *second, nullptr, nullptr, nullptr);
}

// The initializer does the registering at static initialization; the bool only gives it somewhere
// to run.
const bool g_axisWatchBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnViewWatchWindowWatchTwoPointAxisAlignment",
                              [](SelectionBodyCall& call) { WatchTwoPointAxisFromSelection(call.doc); });
    return true;
}();
} // namespace
