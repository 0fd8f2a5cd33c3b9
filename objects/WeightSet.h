#pragma once
// The fit weights of one point, by point name: weights along the X, Y and Z axes of the owning
// wrapper's frame (the Vector part) and an overall weight.
#include "olmarek/Vector.h"

class WeightSet : public Vector
{
    DECLARE_SERIAL(WeightSet)
public:
    // The weights, version byte 0 (read and not tested), the overall weight, the name.
    void Serialize(CArchive& ar) override;

    double m_weight = 1.0;
    CString m_name;
};
