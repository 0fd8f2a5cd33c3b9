#include "objects/VectorTolerance.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(VectorTolerance, CObject, 0)

void VectorTolerance::Copy(const VectorTolerance& other)
{
    for (int i = 0; i < 4; ++i)
        m_tolerance[i].Copy(other.m_tolerance[i]);
}

bool VectorTolerance::operator==(const VectorTolerance& other) const
{
    for (int i = 0; i < 4; ++i)
        if (!(m_tolerance[i] == other.m_tolerance[i]))
            return false;
    return true;
}

int VectorTolerance::IsActive() const
{
    for (const Tolerance& tolerance : m_tolerance)
        if (tolerance.IsSet())
            return 1;
    return 0;
}

void VectorTolerance::Scale(double factor)
{
    for (Tolerance& tolerance : m_tolerance) {
        tolerance.m_dHigh *= factor;
        tolerance.m_dLow *= factor;
    }
}

void VectorTolerance::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    for (Tolerance& tolerance : m_tolerance)
        tolerance.Serialize(ar);
}
