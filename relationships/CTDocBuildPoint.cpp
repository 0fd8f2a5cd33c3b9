// Building a target onto a nominal point with an instrument, from a plan step or interactively.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/MPResult.h"
#include "plans/editor/DMPBuildPoint.h"
#include "plans/values/MPNames.h"

// Fills the build dialog from the arguments, runs it and returns the result it leaves in m_result,
// not DoModal's own value. A nominal that is not in the database fails before any dialog appears.
int CTDoc::BuildPointWithInstrument(const InstrumentRef& instrument, const TargetRef& nominal,
                                    const MPPointName& output, const VectorTolerance* tolerance, const CString* page,
                                    int option)
{
    if (!GetDatabase().IsValidTargetRef(nominal))
        return MPResult::kFailure;
    DMPBuildPoint prompt(*this);
    prompt.m_instrument = instrument;
    prompt.m_nominal = nominal;
    prompt.m_outputName = output;
    // A null tolerance or page leaves the dialog's own default in place.
    if (tolerance)
        prompt.m_tolerance = *tolerance;
    if (page) {
        prompt.m_page = *page;
        prompt.m_hasPage = true;
    }
    prompt.m_polar = option != 0;
    prompt.DoModal();
    return prompt.m_result;
}

void CTDoc::BuildPointInteractive()
{
    const SelectionWrapper& selection = *m_pSelection;
    // The order of picking matters: instrument first, nominal point second. The count is tested
    // before each access, and a pick of another type gives null, which ends the command quietly.
    const auto* instrument =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(0)) : nullptr;
    const auto* nominal =
        selection.GetSelectedCount() > 1 ? dynamic_cast<const TargetRef*>(selection.GetSelectedRef(1)) : nullptr;
    if (!instrument || !nominal)
        return;
    // Copied before EndSelectionMode, because the pointers refer to entries of the selection,
    // which need not outlive it.
    const InstrumentRef measuring = *instrument;
    const TargetRef point = *nominal;
    MPPointName output;
    if (!AskUserPointName(BKWLang.Get("Name for Output Point"), output))
        return;
    EndSelectionMode();
    BuildPointWithInstrument(measuring, point, output, nullptr, nullptr, false);
}
