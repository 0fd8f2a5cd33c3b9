#pragma once
// Three linear equations in three unknowns, each row (a, b, c | d) meaning a x + b y + c z = d.
#include "olmarek/Vector.h"

class EquationSystem3x4
{
public:
    void SetRow(int row, double a, double b, double c, double d);
    // The solution by Cramer's rule; false, solution untouched, when the rows are (nearly) dependent:
    // the determinant is below 1e-12 of the product of the coefficient rows' lengths.
    bool Cramer(Vector& solution) const;

private:
    double m_rows[3][4] = {};
};
