#include "gdt/GDTOrientationChecks.h"

#include "olmarek/Vector.h"

IMPLEMENT_SERIAL(GDTCheckAngularity, GDTCheckBase, 0)
IMPLEMENT_SERIAL(GDTCheckPerpendicularity, GDTCheckBase, 0)
IMPLEMENT_SERIAL(GDTCheckParallelism, GDTCheckBase, 0)

void GDTCheckAngularity::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << ArchiveVersion;
        StoreSettings(ar);
        return;
    }
    BYTE version;
    ar >> version;
    RefuseLaterVersion(ar, version, ArchiveVersion, "An angularity");
    if (version < 2) {
        LONG dropped;
        ar >> dropped;
    }
    LoadSettings(ar, version, 4, 1, 2, 3);
}

void GDTCheckPerpendicularity::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << ArchiveVersion;
        StoreSettings(ar);
        return;
    }
    BYTE version;
    ar >> version;
    RefuseLaterVersion(ar, version, ArchiveVersion, "A perpendicularity");
    if (version < 2) {
        LONG dropped;
        ar >> dropped;
    }
    LoadSettings(ar, version, 4, 1, 2, 3);
}

void GDTCheckParallelism::Serialize(CArchive& ar)
{
    GDTCheckBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << ArchiveVersion;
        StoreSettings(ar);
        return;
    }
    BYTE version;
    ar >> version;
    RefuseLaterVersion(ar, version, ArchiveVersion, "A parallelism");
    if (version == 1 || version == 2)
        for (int i = 0; i < 2; ++i) {
            Vector dropped;
            dropped.Serialize(ar);
        }
    if (version >= 2 && version <= 4) {
        LONG dropped;
        ar >> dropped;
    }
    LoadSettings(ar, version, 7, 4, 5, 6);
}
