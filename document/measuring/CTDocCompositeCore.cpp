// Instrument > Automatic Measurement > Auto Measure Composite Core Material: the picked instrument measures
// the nominal points of a vector group on the picked surfaces in the composite core window.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/DCoreMeasurement.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{
const bool g_compositeCoreBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentAutomaticMeasurementAutoMeasureCompositeCore",
                              [](SelectionBodyCall& call) { call.doc.StartCompositeCoreMeasurement(); });
    return true;
}();
} // namespace

void CTDoc::StartCompositeCoreMeasurement()
{
    SelectionWrapper& picks = *m_pSelection;
    if (picks.GetSelectedCount() < 3)
        return;
    CollectionArray& database = GetDatabase();
    const auto* instrument = dynamic_cast<InstrumentRef*>(picks.GetSelectedRef(0));
    const auto* group = dynamic_cast<BlobRef*>(picks.GetSelectedRef(1));
    if (!instrument || !group || !database.IsValidInstrumentRef(*instrument) || !database.IsValidBlobRef(*group))
        return;
    const auto* nominals = dynamic_cast<VectorContainer*>(database.GetBlob(*group));
    if (!nominals)
        return;
    BKWObArray<BlobRef> surfaces;
    for (int i = 2; i < picks.GetSelectedCount(); ++i)
        if (const auto* pick = dynamic_cast<BlobRef*>(picks.GetSelectedRef(i));
            pick && database.IsValidBlobRef(*pick) && dynamic_cast<TrimmedSurf*>(database.GetBlob(*pick)))
            surfaces.Add(*pick);
    OpenCompositeCoreDialog(*instrument, *group, surfaces, nominals->GetName() + "_Results");
}

void CTDoc::OpenCompositeCoreDialog(const InstrumentRef& instrument, const BlobRef& vectorGroup,
                                    const BKWObArray<BlobRef>& surfaces, const CString& resultsName)
{
    if (m_compositeCoreTracker.IsAlreadyPopped())
        return;
    auto* dialog = new DCoreMeasurement(*this, &m_compositeCoreTracker, instrument, vectorGroup, surfaces, resultsName);
    if (DlgFontCode::PreModelessWithFont(dialog, DCoreMeasurement::IDD))
        dialog->ShowWindow(SW_SHOW);
    else
        delete dialog;
}
