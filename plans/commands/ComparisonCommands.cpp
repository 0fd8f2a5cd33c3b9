// Plan commands that compare two values and move the run to the step of the outcome. The targets are
// not checked first: a target outside the plan is refused by the jump and the run stands on the step.
#include "document/CTDoc.h"
#include "olmarek/packets/MPResult.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/MPCommandBodies.h"

#include <string_view>

namespace
{

// Reads the targets of TRUE and FALSE at the two arguments and jumps by the outcome; 0 after a read
// failed the step.
int JumpOnOutcome(MPStep& step, int ifTrue, int ifFalse, bool outcome)
{
    auto* trueTarget = step.GetArgumentAs<MPArgReturnInt>(ifTrue, 100);
    auto* falseTarget = trueTarget ? step.GetArgumentAs<MPArgReturnInt>(ifFalse, 100) : nullptr;
    if (!falseTarget)
        return 0;
    step.GetWrapper()->JumpFromStep(step, MPResult::kSuccessful, int(outcome ? trueTarget->m_value : falseTarget->m_value));
    return 1;
}

// "Double Comparison", "Integer Comparison" and "String Comparison": A, the comparison type, B, then
// the targets of TRUE and FALSE.
template <class Value, int Code, auto Compare> int CompareValues(CTDoc*, MPStep& step)
{
    auto* a = step.GetArgumentAs<Value>(0, Code);
    auto* op = a ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* b = op ? step.GetArgumentAs<Value>(2, Code) : nullptr;
    if (!b)
        return 0;
    return JumpOnOutcome(step, 3, 4, Compare(a->m_value, b->m_value, op->m_value));
}

bool CompareDoubles(double a, double b, const CString& op)
{
    return CTDoc::CompareDoubles(a, b, op);
}

bool CompareIntegers(LONG a, LONG b, const CString& op)
{
    return CTDoc::CompareIntegers(int(a), int(b), op);
}

bool CompareStrings(const CString& a, const CString& b, const CString& op)
{
    return CTDoc::CompareStrings(a, b, op);
}

// The number of UTF-16 code units that the UTF-8 text holds: positions in texts count those.
size_t Utf16Length(std::string_view text)
{
    size_t units = 0;
    for (const char byte : text) {
        const auto bits = static_cast<unsigned char>(byte);
        if ((bits & 0xC0) != 0x80)
            units += bits >= 0xF0 ? 2 : 1;
    }
    return units;
}

// "Does String Contain Sub-String": the first position of the sub-string (case counts), or -1, goes
// into "First Character index".
int ContainsSubString(CTDoc*, MPStep& step)
{
    auto* text = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* part = text ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!part)
        return 0;
    const std::string_view haystack(text->m_value.GetString(), size_t(text->m_value.GetLength()));
    const size_t found = haystack.find(std::string_view(part->m_value.GetString(), size_t(part->m_value.GetLength())));
    auto* position = step.GetArgumentAs<MPArgReturnInt>(4, 100);
    if (!position)
        return 0;
    position->m_value = found == std::string_view::npos ? -1 : LONG(Utf16Length(haystack.substr(0, found)));
    return JumpOnOutcome(step, 2, 3, found != std::string_view::npos);
}

// "Boolean Comparison": the stored values themselves are compared, so 1 and 2 differ.
int CompareBooleans(CTDoc*, MPStep& step)
{
    auto* a = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    auto* b = a ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    if (!b)
        return 0;
    return JumpOnOutcome(step, 2, 3, a->m_value == b->m_value);
}

// NaN operands compare false but for "!=".
const MPCommandRegistration doubleComparison(2920, &CompareValues<MPArgReturnDouble, 101, &CompareDoubles>,
                                             MPNumbers::kIeee);
const MPCommandRegistration integerComparison(2921, &CompareValues<MPArgReturnInt, 100, &CompareIntegers>);
const MPCommandRegistration stringComparison(2922, &CompareValues<MPArgReturnString, 103, &CompareStrings>);
const MPCommandRegistration containsSubString(2924, &ContainsSubString);
const MPCommandRegistration booleanComparison(2923, &CompareBooleans);

} // namespace
