// Plan commands that measure the points of a nominal group one after another with an instrument.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "instruments/BuildWrapper.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/packets/MPResult.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

// "Auto Measure Points": the streamlined walk through the nominal group posts the step's outcome when it
// closes (by itself after the last point in a plan run that is not manual); with "Show Dialog?" the
// automatic measurement window opens instead and the step succeeds when the operator closes it.
int AutoMeasurePoints(CTDoc& doc, MPStep& step)
{
    InstrumentRef instrument;
    if (!InstrumentFromIndexArgument(doc, step, 0, &instrument))
        return 0;
    BlobRef nominals;
    if (!NominalGroupArgument(doc, step, 1, nominals))
        return 0;
    CString actuals;
    Collection* collection = ActualsGroupArgument(doc, step, 2, TRUE, actuals);
    auto* showDialog = collection ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    if (!showDialog)
        return 0;
    if (showDialog->m_value) {
        MPResult pending;
        pending.SetCode(2604);
        pending.SetStepIndex(int(step.m_stepIndex));
        doc.SetMPResult(pending);
        BuildWrapper& wrapper = doc.GetBuildWrapper();
        wrapper.m_instrument = instrument;
        wrapper.m_nominalGroup = nominals;
        wrapper.m_strDataCollection = collection->GetName();
        wrapper.m_strDataGroup = actuals;
        wrapper.ShowDialog();
        return 1;
    }
    if (!doc.StartStreamAutoMeasure(instrument, nominals, actuals, int(step.m_stepIndex), collection)) {
        step.ReportFailure();
        return 0;
    }
    return 1;
}

const MPCommandRegistration autoMeasurePoints(2604, &WithDocument<AutoMeasurePoints>);

} // namespace
