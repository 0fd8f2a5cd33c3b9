#pragma once
// A byte array that can be copied and assigned and stores itself under its own class name; its record is
// the framework byte array's (count, then the bytes).
#include "platform/core/Arrays.h"

class BKWCByteArray : public CByteArray
{
    DECLARE_SERIAL(BKWCByteArray)
public:
    BKWCByteArray() = default;
    BKWCByteArray(const CByteArray& o) : CByteArray(o) {}
    BKWCByteArray& operator=(const CByteArray& o)
    {
        Copy(o);
        return *this;
    }
};
