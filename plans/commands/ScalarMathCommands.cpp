// Plan commands that compute a number or a text from their inputs and write it into their result
// argument: integer and double arithmetic, absolute values, the square root, trigonometric functions
// in degrees and the removal of characters from a text.
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace
{

// The result of "+", "-", "*" and "/" in 32-bit signed arithmetic: the first three wrap around, the
// quotient truncates toward zero. None for another operator, for a division by zero and for the one
// quotient that does not fit (the smallest integer by -1).
std::optional<int> IntegerOperation(int a, const CString& op, int b, bool& knownOperator)
{
    knownOperator = true;
    const auto wrap = [](std::uint32_t bits) { return int(std::int32_t(bits)); };
    if (op == "+")
        return wrap(std::uint32_t(a) + std::uint32_t(b));
    if (op == "-")
        return wrap(std::uint32_t(a) - std::uint32_t(b));
    if (op == "*")
        return wrap(std::uint32_t(a) * std::uint32_t(b));
    if (op == "/") {
        if (b == 0 || (a == INT_MIN && b == -1))
            return std::nullopt;
        return a / b;
    }
    knownOperator = false;
    return std::nullopt;
}

std::optional<double> DoubleOperation(double a, const CString& op, double b)
{
    if (op == "+")
        return a + b;
    if (op == "-")
        return a - b;
    if (op == "*")
        return a * b;
    if (op == "/")
        return a / b;
    return std::nullopt;
}

// What halts a math operation whose operator is none of the four.
CString UnknownOperatorText(const CString& op)
{
    CString text;
    text.Format(BKWLang.Get("\"%s\" is no math operator: it is one of +, -, * and /.").GetString(), op.GetString());
    return text;
}

// "Integer Math Operation": an unknown operator halts the step, saying so, without reading the result
// argument; a quotient that has no integer value fails it.
int IntegerMath(CTDoc* doc, MPStep& step)
{
    auto* a = step.GetArgumentAs<MPArgReturnInt>(0, 100);
    auto* op = a ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* b = op ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    if (!b)
        return 0;
    bool knownOperator = false;
    const std::optional<int> value = IntegerOperation(int(a->m_value), op->m_value, int(b->m_value), knownOperator);
    if (!knownOperator)
        return HaltStep(doc, step, UnknownOperatorText(op->m_value));
    auto* result = step.GetArgumentAs<MPArgReturnInt>(3, 100);
    if (!result)
        return 0;
    if (!value) {
        step.ReportFailure();
        return 0;
    }
    result->m_value = *value;
    step.ReportSuccess();
    return 1;
}

// "Double Math Operation": a division by zero stores the infinity or NaN it gives; an unknown operator
// halts the step as in the integer operation.
int DoubleMath(CTDoc* doc, MPStep& step)
{
    auto* a = step.GetArgumentAs<MPArgReturnDouble>(0, 101);
    auto* op = a ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* b = op ? step.GetArgumentAs<MPArgReturnDouble>(2, 101) : nullptr;
    if (!b)
        return 0;
    const std::optional<double> value = DoubleOperation(a->m_value, op->m_value, b->m_value);
    if (!value)
        return HaltStep(doc, step, UnknownOperatorText(op->m_value));
    auto* result = step.GetArgumentAs<MPArgReturnDouble>(3, 101);
    if (!result)
        return 0;
    result->m_value = *value;
    step.ReportSuccess();
    return 1;
}

// A function of argument 0 written into argument 1; Value is the value class, Code its type code.
template <class Value, int Code, auto Function> int UnaryFunction(CTDoc*, MPStep& step)
{
    auto* in = step.GetArgumentAs<Value>(0, Code);
    auto* out = in ? step.GetArgumentAs<Value>(1, Code) : nullptr;
    if (!out)
        return 0;
    out->m_value = Function(in->m_value);
    step.ReportSuccess();
    return 1;
}

// The smallest integer has no positive counterpart and stays as it is.
LONG IntegerAbsolute(LONG value)
{
    return value == INT_MIN ? value : (value < 0 ? -value : value);
}

double DoubleAbsolute(double value)
{
    return std::fabs(value);
}

// "Double Square Root": the library's safe root (0 for a negative value); a value that is no finite
// number fails the step.
int SquareRoot(CTDoc* doc, MPStep& step)
{
    auto* in = step.GetArgumentAs<MPArgReturnDouble>(0, 101);
    auto* out = in ? step.GetArgumentAs<MPArgReturnDouble>(1, 101) : nullptr;
    if (!out)
        return 0;
    if (!std::isfinite(in->m_value)) {
        CString text;
        text.Format(BKWLang.Get("%g is no finite number.").GetString(), in->m_value);
        return FailStep(doc, step, text);
    }
    out->m_value = SafeSqrt(in->m_value);
    step.ReportSuccess();
    return 1;
}

// The trigonometric function of the choice (matched as names), angles in degrees; none for a text
// that is no choice.
std::optional<double> Trigonometry(const CString& function, double x, double y)
{
    const auto is = [&function](const char* name) { return StringHelper::NameCompare(function, name) != FALSE; };
    if (is("sin(X)"))
        return std::sin(x * DTR);
    if (is("cos(X)"))
        return std::cos(x * DTR);
    if (is("tan(X)"))
        return std::tan(x * DTR);
    if (is("asin(X)"))
        return std::asin(x) / DTR;
    if (is("acos(X)"))
        return SafeACos(x) / DTR;
    if (is("atan(X)"))
        return std::atan(x) / DTR;
    if (is("atan2(Y,X)"))
        return std::atan2(y, x) / DTR;
    if (is("Pi"))
        return 3.141592653589793;
    return std::nullopt;
}

// "Trig Function": X and Y are read whatever the function.
int TrigFunction(CTDoc*, MPStep& step)
{
    auto* function = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* x = function ? step.GetArgumentAs<MPArgReturnDouble>(1, 101) : nullptr;
    auto* y = x ? step.GetArgumentAs<MPArgReturnDouble>(2, 101) : nullptr;
    if (!y)
        return 0;
    const std::optional<double> value = Trigonometry(function->m_value, x->m_value, y->m_value);
    if (!value) {
        step.ReportFailure();
        return 0;
    }
    auto* result = step.GetArgumentAs<MPArgReturnDouble>(3, 101);
    if (!result)
        return 0;
    result->m_value = *value;
    step.ReportSuccess();
    return 1;
}

// The length of the UTF-8 character that begins at text[i] (1 for a stray byte).
size_t CharacterLength(std::string_view text, size_t i)
{
    size_t length = 1;
    while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// "Remove Specified Characters From String": every character of the text that is among the characters
// to remove goes, in any number; case counts.
int RemoveCharacters(CTDoc*, MPStep& step)
{
    auto* remove = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* text = remove ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!text)
        return 0;
    const std::string_view removed(remove->m_value.GetString(), size_t(remove->m_value.GetLength()));
    const std::string_view source(text->m_value.GetString(), size_t(text->m_value.GetLength()));
    auto isRemoved = [removed](std::string_view character) {
        for (size_t i = 0; i < removed.size(); i += CharacterLength(removed, i))
            if (removed.substr(i, CharacterLength(removed, i)) == character)
                return true;
        return false;
    };
    CString kept;
    for (size_t i = 0; i < source.size();) {
        const size_t length = CharacterLength(source, i);
        const std::string_view character = source.substr(i, length);
        if (!isRemoved(character))
            kept += CString(character.data(), int(length));
        i += length;
    }
    auto* result = step.GetArgumentAs<MPArgReturnString>(2, 103);
    if (!result)
        return 0;
    result->m_value = kept;
    step.ReportSuccess();
    return 1;
}

const MPCommandRegistration integerMath(2925, &IntegerMath);
// The double computations take IEEE numbers as they come; the square root refuses what is not finite itself.
const MPCommandRegistration doubleMath(2926, &DoubleMath, MPNumbers::kIeee);
const MPCommandRegistration integerAbsolute(2927, &UnaryFunction<MPArgReturnInt, 100, &IntegerAbsolute>);
const MPCommandRegistration doubleAbsolute(2928, &UnaryFunction<MPArgReturnDouble, 101, &DoubleAbsolute>,
                                           MPNumbers::kIeee);
const MPCommandRegistration doubleSquareRoot(2929, &SquareRoot, MPNumbers::kIeee);
const MPCommandRegistration trigFunction(2934, &TrigFunction, MPNumbers::kIeee);
const MPCommandRegistration removeCharacters(5506, &RemoveCharacters);

} // namespace
