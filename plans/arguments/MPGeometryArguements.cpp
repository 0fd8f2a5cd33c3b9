#include "plans/arguments/MPGeometryArguements.h"

#include "platform/archive/CArchive.h"

#include <cmath>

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

CString VectorText(const Vector& v)
{
    CString text;
    text.Format("%f %f %f", v.x, v.y, v.z);
    return text;
}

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

bool MPArgReturnVector::HoldsFiniteNumbers() const
{
    return IsFiniteVector(m_value);
}

bool MPArgReturnTransform::HoldsFiniteNumbers() const
{
    return IsFiniteTransform(m_value);
}

bool MPArgReturnWorldTransformOperator::HoldsFiniteNumbers() const
{
    return IsFiniteTransform(m_value);
}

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

MPVectorArguement::MPVectorArguement()
{
    Define(105, "Vector", {"Enter Values", "Reference"}, {105}, new MPArgReturnVector);
}

CString MPVectorArguement::GetDisplayText()
{
    return ModeIs("Reference") ? GetReferenceText() : VectorText(static_cast<MPArgReturnVector*>(m_value)->m_value);
}

CString MPVectorArguement::GetValueText()
{
    auto* value = ValueAs<MPArgReturnVector>(GetValue());
    return value ? VectorText(value->m_value) : CString();
}

MPArguement* MPVectorArguement::Clone()
{
    auto* copy = new MPVectorArguement;
    copy->CopyDefinition(*this);
    if (auto* value = ValueAs<MPArgReturnVector>(GetValue()))
        static_cast<MPArgReturnVector*>(copy->m_value)->m_value = value->m_value;
    return copy;
}
