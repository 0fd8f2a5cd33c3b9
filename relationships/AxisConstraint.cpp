/*
 * Holds an angle and a length constraint as one unit that can be copied, stored, evaluated and
 * edited. The two are allocated in the constructors and stay in place for the object's life.
 */
#include "relationships/AxisConstraint.h"

#include "olmarek/GenVec.h"
#include "platform/archive/CArchive.h"
#include "relationships/DAxisConstraint.h"

IMPLEMENT_SERIAL(AxisConstraint, CObject, 0)

AxisConstraint::AxisConstraint() : m_angle(std::make_unique<Constraint>()), m_length(std::make_unique<Constraint>())
{
}

// Clones both constraints, so the copy shares nothing with its source.
AxisConstraint::AxisConstraint(const AxisConstraint& other)
    : CObject(), m_angle(std::make_unique<Constraint>(*other.m_angle)),
      m_length(std::make_unique<Constraint>(*other.m_length))
{
}

// Copies values into the existing constraints, so references from GetAngle and GetLength remain
// usable.
AxisConstraint& AxisConstraint::operator=(const AxisConstraint& other)
{
    *m_angle = *other.m_angle;
    *m_length = *other.m_length;
    return *this;
}

AxisConstraint::~AxisConstraint() = default;

void AxisConstraint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_angle->Serialize(ar);
    m_length->Serialize(ar);
}

int AxisConstraint::GetActiveCount() const
{
    return (m_angle->IsSet() ? 1 : 0) + (m_length->IsSet() ? 1 : 0);
}

void AxisConstraint::GetResiduals(double angle, double length, GenVec& residuals) const
{
    // The vector is sized to the active constraints, without gaps. With the length alone active it
    // has one element, and the length's excess is at index 0.
    residuals.Create(GetActiveCount());
    int i = 0;
    if (m_angle->IsSet())
        residuals[i++] = m_angle->Excess(angle);
    if (m_length->IsSet())
        residuals[i] = m_length->Excess(length);
}

bool AxisConstraint::Edit()
{
    DAxisConstraint dialog;
    dialog.m_angle.Load(*m_angle);
    dialog.m_length.Load(*m_length);
    if (dialog.DoModal() != IDOK)
        return false;
    dialog.m_angle.Store(*m_angle);
    dialog.m_length.Store(*m_length);
    return true;
}
