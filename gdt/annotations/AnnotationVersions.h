#pragma once
// The class version byte that annotation kinds keep behind the base record: written as 0, read
// (and not used) only behind a base record of version 3 or later. The version read, or -1.
#include "platform/archive/CArchive.h"

inline int SerializeClassVersion(CArchive& ar, BYTE baseVersion, BYTE written = 0)
{
    if (ar.IsStoring()) {
        ar << written;
        return written;
    }
    if (baseVersion < 3)
        return -1;
    BYTE version = 0;
    ar >> version;
    return version;
}
