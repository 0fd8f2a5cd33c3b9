#pragma once
// A serialisable array of doubles with the statistics of its values.
#include "platform/core/CArray.h"

class DoubleArray : public CArray<double, double>
{
    DECLARE_SERIAL(DoubleArray)
public:
    double Average() const;
    double AverageAbs() const;
    double Min() const;
    double Max() const;
    double AbsMax() const;
    double RMS() const;
    double StandardDeviation() const;
    // The spread about zero, the same as RMS.
    double StandardDeviationMeanZero() const { return RMS(); }

    // The record: the count, then the values.
    void Serialize(CArchive& ar) override;
};
