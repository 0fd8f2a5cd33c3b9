#pragma once
// The value of the integer and instrument id list arguments: an ordered list of integers.
#include "olmarek/IntArray.h"
#include "plans/arguments/MPArgReturn.h"

class MPArgReturnIntList : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnIntList)
public:
    // Version byte 0, then the integers.
    void Serialize(CArchive& ar) override;
    virtual void Assign(const MPArgReturnIntList& other) { m_value = other.m_value; }

    IntArray m_value;
};
