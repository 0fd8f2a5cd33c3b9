// "Configure and Measure": one crib sheet step (the point's names and a measurement mode) sent to an
// instrument's interface program, measured at once or made its current step, optionally holding the plan
// until the interface program reports it.
#include "document/CTDoc.h"
#include "instruments/CribItem.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace ConfiguredMeasurementCommands
{

// The index and sheet number the step goes with: it belongs to no crib sheet of the job.
constexpr LONG kPlanItemIndex = 1234;
constexpr LONG kPlanSheetNumber = 12345;

} // namespace ConfiguredMeasurementCommands

int CTDoc::MPConfigureAndMeasure(MPStep& step)
{
    auto* point = step.GetArgumentAs<MPArgReturnPointName>(1, 142);
    if (!point)
        return 0;
    CribItem item;
    item.collection = point->m_value.m_collection;
    item.group = point->m_value.m_group;
    item.target = point->m_value.m_target;
    Instrument* instrument = InstrumentFromIndexArgumentQuietly(*this, step, 0);
    auto* mode = instrument ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    auto* now = mode ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    auto* wait = now ? step.GetArgumentAs<MPArgReturnBool>(4, 104) : nullptr;
    if (!wait)
        return 0;
    item.mode = mode->m_value;
    // Without the link nothing would report a waiting step: it fails here.
    if (wait->m_value && (!instrument->IsInterfaceConnected() ||
                          !instrument->GetQuickSock().SendPendingStep(step.m_stepIndex)))
        return StepFailedWithoutText(step);
    if (!instrument->SendCribSheet(item, ConfiguredMeasurementCommands::kPlanItemIndex,
                                   ConfiguredMeasurementCommands::kPlanSheetNumber, now->m_value != 0))
        return StepFailedWithoutText(step);
    return wait->m_value ? 1 : StepSucceeded(step);
}

namespace ConfiguredMeasurementCommands
{

const MPCommandRegistration configureAndMeasure(6101, &DocumentMember<&CTDoc::MPConfigureAndMeasure>);

} // namespace ConfiguredMeasurementCommands
