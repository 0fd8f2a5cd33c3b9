#pragma once
// Record helpers shared by the packet classes.
#include "platform/archive/CArchive.h"

namespace olmarek::packets
{

// Writes version BYTE 0, or reads a version byte and ignores it.
inline void SerializeVersion(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

template <class... Fields> void SerializeFields(CArchive& ar, Fields&... fields)
{
    if (ar.IsStoring())
        (ar << ... << fields);
    else
        (ar >> ... >> fields);
}

} // namespace olmarek::packets
