// The build points mode started from the view: the picked instrument measures the picked point group.
#include "document/CTDoc.h"

#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/BuildWrapper.h"

namespace
{
const bool g_autoMeasureBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentAutomaticMeasurementAutoMeasure",
                              [](SelectionBodyCall& call) { call.doc.StartAutoMeasure(call.view); });
    return true;
}();
} // namespace

// The automatic-measurement state keeps no view of its own: the view only finished the selection.
void CTDoc::StartAutoMeasure(CTView& /*view*/)
{
    EndSelectionMode();
    const InstrumentRef* instrument = m_pSelection->GetSelectedInstrumentRef(0);
    const BlobRef* group = m_pSelection->GetSelectedBlobRef(1);
    if (!instrument || !group)
        return;
    BuildWrapper& wrapper = *m_pBuildWrapper;
    wrapper.m_instrument = *instrument;
    wrapper.m_nominalGroup = *group;
    wrapper.m_strDataCollection.Empty();
    wrapper.m_strDataGroup = "AutoPts";
    wrapper.ShowDialog();
}
