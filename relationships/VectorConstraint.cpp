/*
 * Holds four limits for a vector result, one per component and one for its length, and turns a
 * measured vector into fit residuals. Storing, editing and residuals go through the members in the
 * same order, so dialog rows and residual positions agree.
 */
#include "relationships/VectorConstraint.h"

#include "olmarek/GenVec.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "relationships/DVectorConstraints.h"

IMPLEMENT_SERIAL(VectorConstraint, CObject, 0)

VectorConstraint::VectorConstraint()
{
    // The components keep Constraint's default of both limits on at zero, so a new object yields
    // three residuals.
    magnitude.m_bHighOn = magnitude.m_bLowOn = 0;
}

void VectorConstraint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    x.Serialize(ar);
    y.Serialize(ar);
    z.Serialize(ar);
    magnitude.Serialize(ar);
}

void VectorConstraint::Edit()
{
    DVectorConstraints dialog;
    Constraint* members[4] = {&x, &y, &z, &magnitude};
    for (int i = 0; i < 4; ++i)
        dialog.m_rows[i].Load(*members[i]);
    // A failed font preparation counts as Cancel.
    if (!DlgFontCode::PreModalWithFont(&dialog, DVectorConstraints::IDD) || dialog.DoModal() != IDOK)
        return;
    for (int i = 0; i < 4; ++i)
        dialog.m_rows[i].Store(*members[i]);
}

int VectorConstraint::CountActive() const
{
    return int(x.IsSet()) + int(y.IsSet()) + int(z.IsSet()) + int(magnitude.IsSet());
}

void VectorConstraint::CopyFrom(const VectorConstraint& other)
{
    x.Copy(other.x);
    y.Copy(other.y);
    z.Copy(other.z);
    magnitude.Copy(other.magnitude);
}

void VectorConstraint::Scale(double factor)
{
    for (Constraint* member : {&x, &y, &z, &magnitude})
        member->Scale(factor);
}

void VectorConstraint::ComputeResiduals(const Vector& vector, GenVec& residuals) const
{
    // CountActive is virtual: an override that returns fewer than the loop writes would let next
    // run past the end.
    residuals.Create(CountActive());
    int next = 0;
    const std::pair<const Constraint*, double> members[] = {
        {&x, vector.x}, {&y, vector.y}, {&z, vector.z}, {&magnitude, vector.Length()}};
    for (const auto& [member, value] : members) {
        if (member->IsSet())
            residuals[next++] = member->Excess(value);
    }
}
