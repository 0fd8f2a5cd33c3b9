#include "gdt/PointToleranceBundle.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(PointToleranceBundle, CObject, 0)

void PointToleranceBundle::Set(const BlobRef& frame, const VectorTolerance& tolerance)
{
    m_frame = frame;
    m_tolerance.Copy(tolerance);
}

void PointToleranceBundle::Get(BlobRef& frame, VectorTolerance& tolerance) const
{
    frame = m_frame;
    tolerance.Copy(m_tolerance);
}

void PointToleranceBundle::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_frame.Serialize(ar);
    m_tolerance.Serialize(ar);
}
