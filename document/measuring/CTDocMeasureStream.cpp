// The document's streamlined automatic measurement: one modeless walk through a group's points or a
// list of points.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/DStreamAutoMeas.h"
#include "instruments/dialogs/DStreamAutoMeasListPts.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{
const bool g_streamAutoMeasureBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentAutomaticMeasurementAutoMeasureStreamlined",
                              [](SelectionBodyCall& call) { call.doc.StreamAutoMeasureFromSelection(); });
    return true;
}();
} // namespace

void CTDoc::StreamAutoMeasureFromSelection()
{
    const SelectionWrapper& selection = *m_pSelection;
    const auto* instrument =
        selection.GetSelectedCount() > 1 ? dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(0)) : nullptr;
    const auto* group = instrument ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(1)) : nullptr;
    CollectionArray& database = GetDatabase();
    Collection* active = database.GetActiveCollection();
    if (!group || !active || !database.IsValidInstrumentRef(*instrument) || !database.IsValidGroupRef(*group))
        return;
    CString name = active->GetBlobs().MakeUniqueGroupName(database.GetTargetGroup(*group)->GetName() + "_meas", FALSE);
    if (!AskUser(BKWLang.Get("Name for Group to contain measurements:"), name))
        return;
    StartStreamAutoMeasure(InstrumentRef(*instrument), BlobRef(*group), name);
}

DStreamAutoMeas* CTDoc::StartStreamAutoMeasure(const InstrumentRef& instrument, const BlobRef& group,
                                               const CString& measuredGroup, int stepIndex, Collection* collection)
{
    auto* dialog = new DStreamAutoMeas(*this, instrument, group, measuredGroup, stepIndex, collection);
    if (!DlgFontCode::PreModelessWithFont(dialog, DStreamAutoMeas::IDD)) {
        delete dialog;
        return nullptr;
    }
    dialog->ShowWindow(SW_SHOW);
    m_pStreamAutoMeasDialog = dialog;
    return dialog;
}

DStreamAutoMeasListPts* CTDoc::StartStreamAutoMeasurePoints(const InstrumentRef& instrument,
                                                            const BKWObArray<TargetRef>& points,
                                                            const CString& measuredGroup, int stepIndex)
{
    auto* dialog = new DStreamAutoMeasListPts(*this, instrument, points, measuredGroup, stepIndex);
    if (!DlgFontCode::PreModelessWithFont(dialog, DStreamAutoMeasListPts::IDD)) {
        delete dialog;
        return nullptr;
    }
    dialog->ShowWindow(SW_SHOW);
    m_pStreamAutoMeasDialog = dialog;
    return dialog;
}
