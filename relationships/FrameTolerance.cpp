/*
 * Judges a motion by its translation and its rotation angle, each against its own tolerance, and
 * stores and edits that pair. Check reports the single results with their excesses, while
 * IsOutOfTolerance gives a plain yes or no and skips the angle once the translation fails.
 */
#include "relationships/FrameTolerance.h"

#include "document/settings/LimitValues.h"
#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"
#include "relationships/DFrameTolerance.h"

IMPLEMENT_SERIAL(FrameTolerance, CObject, 0)

namespace
{
double RotationAngle(const Transform& motion)
{
    Vector axis;
    double angle = 0.0;
    motion.GetRotation(axis, angle);
    return angle;
}
} // namespace

void FrameTolerance::Serialize(CArchive& ar)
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

int FrameTolerance::Check(const Transform& motion, int results[5], double excesses[5]) const
{
    // The returned value is not used: the loop below goes over all five results, so the angle
    // counts too.
    m_position.Check(motion.GetTranslation(), results, excesses);
    results[4] = m_orientation.Check(RotationAngle(motion), &excesses[4]);
    for (int i = 0; i < 5; ++i) {
        if (results[i])
            return 1;
    }
    return 0;
}

bool FrameTolerance::IsOutOfTolerance(const Transform& motion) const
{
    return m_position.IsOutOfTolerance(motion.GetTranslation()) || m_orientation.IsOutside(RotationAngle(motion));
}

bool FrameTolerance::Edit()
{
    DFrameTolerance dialog(m_position);
    // The angle is edited in a copy and written back after IDOK, so Cancel leaves m_orientation as
    // it was.
    dialog.m_orientation.Load(m_orientation);
    if (dialog.DoModal() != IDOK)
        return false;
    dialog.m_orientation.Store(m_orientation);
    return true;
}
