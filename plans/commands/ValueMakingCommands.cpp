// Plan commands that make a value from the values of their arguments.
#include "controls/DegMinSec.h"
#include "olmarek/MathHelpers.h"
#include "plans/MPStep.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

int MakeString(CTDoc*, MPStep& step)
{
    auto* base = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* append = base ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* result = append ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    if (!result)
        return 0;
    result->m_value = base->m_value + append->m_value;
    step.ReportSuccess();
    return 1;
}

// Copies argument 0, read as InCode, into argument 1, read as OutCode.
template <class In, int InCode, class Out, int OutCode, class Convert> int MakeFrom(MPStep& step, Convert convert)
{
    auto* input = step.GetArgumentAs<In>(0, InCode);
    auto* result = input ? step.GetArgumentAs<Out>(1, OutCode) : nullptr;
    if (!result)
        return 0;
    result->m_value = convert(input->m_value);
    step.ReportSuccess();
    return 1;
}

const auto same = [](auto value) { return value; };

// An angle in decimal degrees as text in the units named (exactly) by argument 1; other units give
// the empty text.
int MakeAngleText(CTDoc*, MPStep& step)
{
    auto* angle = step.GetArgumentAs<MPArgReturnDouble>(0, 101);
    auto* units = angle ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* precision = units ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    auto* result = precision ? step.GetArgumentAs<MPArgReturnString>(3, 103) : nullptr;
    if (!result)
        return 0;
    const int p = int(precision->m_value);
    double degrees = angle->m_value;
    CString text;
    if (units->m_value == "Decimal Degrees") {
        text.Format("%.*f", p, AdjustDoubleForRounding(degrees));
    } else if (units->m_value == "Radians") {
        text.Format("%.*f Rads", p, AdjustDoubleForRounding(degrees * DTR));
    } else if (units->m_value == "Gons") {
        text.Format("%.*f Gons", p, AdjustDoubleForRounding(degrees * 400.0 / 360.0));
    } else if (units->m_value == "Degrees:Minutes:Seconds" || units->m_value == "Degrees:Minutes") {
        DegMinSec value;
        value.FromDecimal(degrees);
        text = units->m_value == "Degrees:Minutes" ? value.FormatDegMin(p) : value.FormatDegMinSec(p);
    }
    result->m_value = text;
    step.ReportSuccess();
    return 1;
}

const MPCommandRegistration makeString(1000, &MakeString);
const MPCommandRegistration makeBoolean(1001, [](CTDoc*, MPStep& step) {
    return MakeFrom<MPArgReturnBool, 104, MPArgReturnBool, 104>(step, same);
});
const MPCommandRegistration makeInteger(1002, [](CTDoc*, MPStep& step) {
    return MakeFrom<MPArgReturnInt, 100, MPArgReturnInt, 100>(step, same);
});
const MPCommandRegistration makeDouble(1003, [](CTDoc*, MPStep& step) {
    return MakeFrom<MPArgReturnDouble, 101, MPArgReturnDouble, 101>(step, same);
});
const MPCommandRegistration makeDoubleFromInteger(1008, [](CTDoc*, MPStep& step) {
    return MakeFrom<MPArgReturnInt, 100, MPArgReturnDouble, 101>(step, [](LONG v) { return double(v); });
});
const MPCommandRegistration makeBooleanFromInteger(1009, [](CTDoc*, MPStep& step) {
    return MakeFrom<MPArgReturnInt, 100, MPArgReturnBool, 104>(step, [](LONG v) { return LONG(v != 0); });
});

const MPCommandRegistration makeAngleText(1007, &MakeAngleText);

} // namespace
