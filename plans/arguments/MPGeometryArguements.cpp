#include "plans/arguments/MPGeometryArguements.h"

#include "platform/archive/CArchive.h"

#include <vector>

IMPLEMENT_SERIAL(MPArgReturnVector, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnTransform, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnWorldTransformOperator, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPVectorArguement, MPArguement, 0)

namespace
{

template <class Value> void Record(CArchive& ar, Value& value)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    value.Serialize(ar);
}

} // namespace

void MPArgReturnVector::Serialize(CArchive& ar)
{
    Record(ar, m_value);
}

void MPArgReturnTransform::Serialize(CArchive& ar)
{
    Record(ar, m_value);
}

void MPArgReturnWorldTransformOperator::Serialize(CArchive& ar)
{
    Record(ar, m_value);
}

CString MPNumbersArguement::GetDisplayText()
{
    return ModeIs("Reference") ? GetReferenceText() : NumbersText(*m_value);
}

CString MPNumbersArguement::GetValueText()
{
    MPArgReturn* value = GetValue();
    if (!value || !value->IsKindOf(m_value->GetRuntimeClass()))
        return CString();
    return NumbersText(*value);
}

CString MPNumbersArguement::NumbersText(MPArgReturn& value) const
{
    std::vector<double> numbers;
    GetNumbers(value, numbers);
    CString text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        CString item;
        item.Format(i ? " %f" : "%f", numbers[i]);
        text += item;
    }
    return text;
}

MPArguement* MPNumbersArguement::Clone()
{
    MPNumbersArguement* copy = MakeEmpty();
    copy->CopyDefinition(*this);
    MPArgReturn* value = GetValue();
    std::vector<double> numbers;
    if (value && value->IsKindOf(m_value->GetRuntimeClass())) {
        GetNumbers(*value, numbers);
        SetNumbers(*copy->m_value, numbers);
    }
    return copy;
}

MPVectorArguement::MPVectorArguement()
{
    Define(105, "Vector", {"Enter Values", "Reference"}, {105}, new MPArgReturnVector);
}

void MPVectorArguement::Serialize(CArchive& ar)
{
    MPArguement::Serialize(ar);
    if (!ar.IsStoring())
        RenameStoredMode("Enter Value", "Enter Values");
}

void MPVectorArguement::GetNumbers(MPArgReturn& value, std::vector<double>& numbers) const
{
    const Vector& v = static_cast<MPArgReturnVector&>(value).m_value;
    numbers = {v.x, v.y, v.z};
}

bool MPVectorArguement::SetNumbers(MPArgReturn& value, const std::vector<double>& numbers) const
{
    if (numbers.size() != 3)
        return false;
    static_cast<MPArgReturnVector&>(value).m_value = Vector(numbers[0], numbers[1], numbers[2]);
    return true;
}
