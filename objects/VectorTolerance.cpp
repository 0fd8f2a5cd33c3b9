#include "objects/VectorTolerance.h"

#include "objects/DVectorTolerance.h"
#include "olmarek/ui/DlgFontCode.h"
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

namespace
{
double AxisValue(const Vector& v, int i)
{
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}
} // namespace

int VectorTolerance::Check(const Vector& v, int results[4], double excesses[4]) const
{
    for (int i = 0; i < 3; ++i)
        results[i] = m_tolerance[i].Check(AxisValue(v, i), &excesses[i]);
    results[magnitude] = m_tolerance[magnitude].Check(v.Length(), &excesses[magnitude]);
    return results[0] || results[1] || results[2] || results[3] ? 1 : 0;
}

int VectorTolerance::IsOutOfTolerance(const Vector& v) const
{
    for (int i = 0; i < 3; ++i)
        if (m_tolerance[i].IsOutside(AxisValue(v, i)))
            return 1;
    return m_tolerance[magnitude].IsOutside(v.Length()) ? 1 : 0;
}

void VectorTolerance::SetAll(const Vector& high, const Vector& low, double highMagnitude, double lowMagnitude, int onX,
                             int onY, int onZ, int onMagnitude)
{
    const int on[3] = {onX, onY, onZ};
    for (int i = 0; i < 3; ++i) {
        m_tolerance[i].m_dHigh = AxisValue(high, i);
        m_tolerance[i].m_dLow = AxisValue(low, i);
        m_tolerance[i].m_bHighOn = m_tolerance[i].m_bLowOn = on[i];
    }
    m_tolerance[magnitude].m_dHigh = highMagnitude;
    m_tolerance[magnitude].m_dLow = lowMagnitude;
    m_tolerance[magnitude].m_bHighOn = m_tolerance[magnitude].m_bLowOn = onMagnitude;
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

void VectorTolerance::Edit()
{
    DVectorTolerance dialog;
    for (int i = 0; i < 4; ++i)
        dialog.m_rows[i].Load(m_tolerance[i]);
    if (!DlgFontCode::PreModalWithFont(&dialog, DVectorTolerance::IDD) || dialog.DoModal() != IDOK)
        return;
    for (int i = 0; i < 4; ++i)
        dialog.m_rows[i].Store(m_tolerance[i]);
}
