#pragma once

#include <vector>

namespace GDTAnalysis
{

// Parameter kinds of an objective function.
constexpr int TranslationKind = 0;
constexpr int RotationKind = 1;

// A function of a few offset and angle parameters that the minimiser lowers.
class CObjectiveFunction
{
public:
    virtual ~CObjectiveFunction() = default;
    // The value at as many parameters as Initialise gave; 9.999999e100 for an invalid geometry.
    virtual double Evaluate(const double* parameters) = 0;
    // Returns the parameter count and appends one kind per parameter.
    virtual int Initialise(std::vector<int>& kinds) = 0;
    virtual double GetTolerance() { return 0.0; }
    virtual void SetTolerance(double) {}
};

} // namespace GDTAnalysis
