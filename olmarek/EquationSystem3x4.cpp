#include "olmarek/EquationSystem3x4.h"

#include <cmath>

namespace
{
constexpr double kDependent = 1e-12;

double Determinant(const double a[3], const double b[3], const double c[3])
{
    return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
}
} // namespace

void EquationSystem3x4::SetRow(int row, double a, double b, double c, double d)
{
    m_rows[row][0] = a;
    m_rows[row][1] = b;
    m_rows[row][2] = c;
    m_rows[row][3] = d;
}

bool EquationSystem3x4::Cramer(Vector& solution) const
{
    double columns[4][3];
    double scale = 1.0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            columns[c][r] = m_rows[r][c];
        scale *= std::sqrt(m_rows[r][0] * m_rows[r][0] + m_rows[r][1] * m_rows[r][1] + m_rows[r][2] * m_rows[r][2]);
    }
    const double det = Determinant(columns[0], columns[1], columns[2]);
    if (!(std::fabs(det) > kDependent * scale))
        return false;
    solution = Vector(Determinant(columns[3], columns[1], columns[2]) / det,
                      Determinant(columns[0], columns[3], columns[2]) / det,
                      Determinant(columns[0], columns[1], columns[3]) / det);
    return true;
}
