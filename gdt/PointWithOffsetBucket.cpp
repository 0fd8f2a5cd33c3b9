/*
 * Supplies the runtime class support through which a PointWithOffsetBucket can be created
 * dynamically.
 */
#include "gdt/PointWithOffsetBucket.h"

IMPLEMENT_DYNCREATE(PointWithOffsetBucket, CObject)
