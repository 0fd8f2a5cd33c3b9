#include "olmarek/ProbingDirection.h"

#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ProbingDirection, CObject, 0)

void ProbingDirection::SetDirection(const Vector& direction)
{
    m_direction = direction;
    m_valid = m_direction.Normalize();
    if (!m_valid)
        m_direction = Vector();
}

void ProbingDirection::SetProbingTransform(const Transform& pose)
{
    SetDirection(pose.GetZAxis());
}

void ProbingDirection::Clear()
{
    m_valid = false;
    m_direction = Vector();
}

void ProbingDirection::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << BYTE(m_valid ? 1 : 0);
        if (m_valid)
            m_direction.Serialize(ar);
        return;
    }
    BYTE version, valid;
    ar >> version >> valid;
    Clear();
    if (valid) {
        m_direction.Serialize(ar);
        m_valid = true;
    }
}
