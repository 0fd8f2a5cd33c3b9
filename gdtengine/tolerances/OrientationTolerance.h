#pragma once

#include "gdtengine/tolerances/WithDatums.h"

namespace GDTAnalysis
{

// Base of angularity, perpendicularity and parallelism (answers 504). So far it holds the zone
// size, which a datum feature of size adds to the shift it allows.
class IGDTOrientation : public IGDTWithDatums
{
public:
    virtual void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    virtual double GetTolerance() { return m_tolerance; }

private:
    double m_tolerance = 0.0;
};
} // namespace GDTAnalysis
