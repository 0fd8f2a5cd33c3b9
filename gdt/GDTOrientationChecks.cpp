/*
 * Reads past the obsolete fields at the front of older orientation records.
 * GDTOrientationCheck::Serialize calls SkipDroppedFields between the version byte and the
 * settings, so an override must consume exactly what that version holds, or the reads after it are
 * shifted.
 */
#include "gdt/GDTOrientationChecks.h"

#include "olmarek/Vector.h"

IMPLEMENT_SERIAL(GDTCheckAngularity, GDTCheckBase, 0)
IMPLEMENT_SERIAL(GDTCheckPerpendicularity, GDTCheckBase, 0)
IMPLEMENT_SERIAL(GDTCheckParallelism, GDTCheckBase, 0)

namespace
{
void SkipDroppedCount(CArchive& ar)
{
    LONG dropped;
    ar >> dropped;
}
} // namespace

void GDTCheckAngularity::SkipDroppedFields(CArchive& ar, BYTE version)
{
    if (version < 2)
        SkipDroppedCount(ar);
}

void GDTCheckPerpendicularity::SkipDroppedFields(CArchive& ar, BYTE version)
{
    if (version < 2)
        SkipDroppedCount(ar);
}

void GDTCheckParallelism::SkipDroppedFields(CArchive& ar, BYTE version)
{
    // Version 2 falls in both ranges: its vectors come first and its count second, so these two
    // blocks must keep their order.
    if (version == 1 || version == 2)
        for (int i = 0; i < 2; ++i) {
            Vector dropped;
            dropped.Serialize(ar);
        }
    if (version >= 2 && version <= 4)
        SkipDroppedCount(ar);
}
