// Plan commands that count: "Create Counter" declares a counter (and sets it back to its first count
// when the run comes round again); the others change it through a counter reference.
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPFlowArguements.h"
#include "plans/commands/MPCommandBodies.h"

#include <cstdint>

namespace
{

// "Create Counter": the first run keeps the count as the start value, every later run resets to it.
int CreateCounter(CTDoc*, MPStep& step)
{
    auto* count = step.GetArgumentAs<MPArgReturnInt>(0, 100);
    if (!count)
        return 0;
    auto* counter = dynamic_cast<MPCounterArguement*>(step.GetArgumentAt(0));
    if (!counter) {
        step.ReportFailure();
        return 0;
    }
    int start = 0;
    if (counter->GetStartValue(start))
        count->m_value = start;
    else
        counter->RememberStartValue(int(count->m_value));
    step.ReportSuccess();
    return 1;
}

// The count of the counter that argument 0 refers to (the value object of its "Create Counter"
// step); null after failing the step when argument 0 is no bound counter reference.
MPArgReturnInt* ReferencedCount(MPStep& step)
{
    const MPArguement* reference = step.GetArgumentAt(0);
    if (!reference || reference->GetTypeCode() != 136 || !reference->IsReference() ||
        !step.GetWrapper()->IsValidArgumentReference(reference->GetReferenceStep(), reference->GetReferenceArgument())) {
        step.ReportFailure();
        return nullptr;
    }
    return step.GetArgumentAs<MPArgReturnInt>(0, 100);
}

// Adds in 32-bit two's complement: the largest count goes round to the smallest.
template <int Delta> int ChangeCounter(CTDoc*, MPStep& step)
{
    MPArgReturnInt* count = ReferencedCount(step);
    if (!count)
        return 0;
    count->m_value = LONG(std::int32_t(std::uint32_t(std::int32_t(count->m_value)) + std::uint32_t(Delta)));
    step.ReportSuccess();
    return 1;
}

// "Reset Counter": the referenced counter takes the value of argument 1.
int ResetCounter(CTDoc*, MPStep& step)
{
    MPArgReturnInt* count = ReferencedCount(step);
    auto* value = count ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    if (!value)
        return 0;
    count->m_value = value->m_value;
    step.ReportSuccess();
    return 1;
}

const MPCommandRegistration createCounter(2932, &CreateCounter);
const MPCommandRegistration incrementCounter(2930, &ChangeCounter<1>);
const MPCommandRegistration decrementCounter(2931, &ChangeCounter<-1>);
const MPCommandRegistration resetCounter(2933, &ResetCounter);

} // namespace
