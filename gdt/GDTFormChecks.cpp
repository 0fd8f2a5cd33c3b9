/*
 * Archives the form checks, the base part first and the tolerance after it. Flatness handles its
 * own version byte and still reads older layouts; the other two leave theirs to
 * SerializeTolerance.
 */
#include "gdt/GDTFormChecks.h"

#include "olmarek/Vector.h"

IMPLEMENT_SERIAL(GDTCheckFlatness, GDTCheckBase, 0)
IMPLEMENT_SERIAL(GDTCheckCircularity, GDTCheckBase, 0)
IMPLEMENT_SERIAL(GDTCheckCylindricity, GDTCheckBase, 0)

void GDTCheckFlatness::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << ArchiveVersion << m_tolerance;
        return;
    }
    BYTE version;
    ar >> version;
    if (version == 1)
        for (int i = 0; i < 2; ++i) {
            // No member takes these vectors any more; reading them into a temporary moves the
            // archive on to the data that follows.
            Vector dropped;
            dropped.Serialize(ar);
        }
    if (version >= 3)
        ar >> m_tolerance;
}

void GDTCheckCircularity::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    SerializeTolerance(ar);
}

void GDTCheckCylindricity::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    SerializeTolerance(ar);
}
