#pragma once
// One snapshot of the read-out boxes: the lines of every box, box after box, with the serial
// number and the time it was taken.
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"

#include <cstdint>

class BigEntry : public CObject
{
public:
    CStringArray m_lines;
    int m_nSerial = 0;
    std::int64_t m_time = 0; // seconds since 1970
};
