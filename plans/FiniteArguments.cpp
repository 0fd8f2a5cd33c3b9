#include "plans/FiniteArguments.h"

#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturnDoubleList.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Instruments moved, scaled or timed; objects constructed, moved and shifted.
constexpr int kFiniteNumberCommands[] = {
    331,  341,  352,  354,  1070, 1071, 2499, 2520, 2571, 2673, 2725, 2726, 2727, 2728,
    2729, 2730, 2737, 2738, 2739, 2829, 2831, 2832, 2870, 2871, 5020, 5023,
};

} // namespace

bool IsFiniteVector(const Vector& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFiniteTransform(const Transform& transform)
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (!std::isfinite(transform.Get(row, col)))
                return false;
    return true;
}

int FailOverflow(CTDoc& doc, MPStep& step, int argument)
{
    const MPArguement* named = step.GetArgumentAt(argument);
    const CString label = named ? named->GetLabel() : CString();
    return FailStep(doc, step, label + ": " + BKWLang.Get("The result overflows"));
}

bool TakesFiniteNumbersOnly(int commandId)
{
    return std::find(std::begin(kFiniteNumberCommands), std::end(kFiniteNumberCommands), commandId) !=
           std::end(kFiniteNumberCommands);
}

bool IsFiniteValue(const MPArgReturn& value)
{
    auto* any = const_cast<MPArgReturn*>(&value);
    if (const auto* number = ValueAs<MPArgReturnDouble>(any))
        return std::isfinite(number->m_value);
    if (const auto* vector = ValueAs<MPArgReturnVector>(any))
        return IsFiniteVector(vector->m_value);
    if (const auto* transform = ValueAs<MPArgReturnTransform>(any))
        return IsFiniteTransform(transform->m_value);
    if (const auto* op = ValueAs<MPArgReturnWorldTransformOperator>(any))
        return IsFiniteTransform(op->m_value);
    if (const auto* list = ValueAs<MPArgReturnDoubleList>(any)) {
        for (INT_PTR i = 0; i < list->m_value.GetSize(); ++i)
            if (!std::isfinite(list->m_value[i]))
                return false;
    }
    return true;
}

bool CheckFiniteArguments(CTDoc* doc, MPStep& step)
{
    if (!TakesFiniteNumbersOnly(step.m_commandId))
        return true;
    for (int index = 0; index < step.GetArgumentCount(); ++index) {
        MPArguement* argument = step.GetArgumentAt(index);
        if (!argument || argument->GetResultFlag())
            continue;
        const MPArgReturn* value = argument->GetValue();
        if (value && !IsFiniteValue(*value)) {
            FailStep(doc, step, argument->GetLabel() + ": " + BKWLang.Get("Not a finite number"));
            return false;
        }
    }
    return true;
}
