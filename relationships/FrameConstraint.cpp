/*
 * Pairs a translation constraint with a rotation constraint and joins their residuals into one
 * list for the fit. Editing works on the live object and is undone from a copy.
 */
#include "relationships/FrameConstraint.h"

#include "olmarek/GenVec.h"
#include "platform/archive/CArchive.h"
#include "relationships/DFrameConstraint.h"

IMPLEMENT_SERIAL(FrameConstraint, CObject, 0)

void FrameConstraint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_position.Serialize(ar);
    m_orientation.Serialize(ar);
}

bool FrameConstraint::Edit()
{
    // The dialog receives this object itself, so the copy must be taken before it opens.
    const FrameConstraint before(*this);
    DFrameConstraint dialog(*this);
    if (dialog.DoModal() == IDOK)
        return true;
    CopyFrom(before);
    return false;
}

void FrameConstraint::GetResiduals(const Vector& translation, const Vector& rotation, double totalAngle,
                                   GenVec& residuals) const
{
    GenVec position, orientation;
    m_position.ComputeResiduals(translation, position);
    m_orientation.ComputeResiduals(rotation, orientation);
    // The total angle is passed in separately, so the last entry is recomputed from it instead of
    // from the rotation components. The size test keeps an empty list from being indexed at -1.
    if (m_orientation.magnitude.IsSet() && orientation.GetSize() > 0)
        orientation[orientation.GetSize() - 1] = m_orientation.magnitude.Excess(totalAngle);
    residuals.Create(position.GetSize() + orientation.GetSize());
    for (int i = 0; i < position.GetSize(); ++i)
        residuals[i] = position[i];
    // Orientation entries start where position ends: with 2 and 3 entries, they land at indices 2
    // to 4.
    for (int i = 0; i < orientation.GetSize(); ++i)
        residuals[position.GetSize() + i] = orientation[i];
}
