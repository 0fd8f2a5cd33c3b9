#pragma once
// The value of the double list argument: an ordered list of numbers.
#include "olmarek/DoubleArray.h"
#include "plans/arguments/MPArgReturn.h"

class MPArgReturnDoubleList : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnDoubleList)
public:
    // Version byte 0, then the numbers.
    void Serialize(CArchive& ar) override;
    virtual void Assign(const MPArgReturnDoubleList& other) { m_value.Copy(other.m_value); }
    bool HoldsFiniteNumbers() const override;

    DoubleArray m_value;
};
