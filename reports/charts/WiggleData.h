#pragma once
// The subgroups of a control chart: each a label and its samples (one value, or x then y for a
// bullseye chart), in the order the chart control receives them.
#include "olmarek/BKWObArray.h"
#include "olmarek/GenVec.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class WiggleDataItem : public CObject
{
    DECLARE_SERIAL(WiggleDataItem)
public:
    void Serialize(CArchive& ar) override;

    CString label;
    GenVec values;
};

class WiggleData : public CObject, public BKWObArray<WiggleDataItem>
{
    DECLARE_SERIAL(WiggleData)
public:
    void Serialize(CArchive& ar) override;
    // n subgroups "Rand 1" ... "Rand n" of m Gaussian values with a sigma of 3.
    void MakeRandom(int n, int m);
};
