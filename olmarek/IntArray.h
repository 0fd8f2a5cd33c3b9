#pragma once
// A serialisable array of 32-bit integers.
#include "platform/core/CArray.h"

class IntArray : public CArray<int, int>
{
    DECLARE_SERIAL(IntArray)
public:
    // The record: the count, then the values.
    void Serialize(CArchive& ar) override;
};
