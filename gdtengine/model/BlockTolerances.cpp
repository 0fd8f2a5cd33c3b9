#include "gdtengine/model/BlockTolerances.h"

#include "gdtengine/model/Vector.h"

#include <array>
#include <cstddef>
#include <utility>

namespace GDTAnalysis
{

namespace
{
struct Row
{
    double upper;
    double tolerance;
};

constexpr double Degree = 0.0174532925199433;

// ISO 2768-1 linear dimensions, by class.
constexpr std::array<std::array<Row, 9>, 4> Linear{{
    {{{3, 0.05}, {6, 0.05}, {30, 0.1}, {120, 0.15}, {400, 0.2}, {1000, 0.3}, {2000, 0.5}, {4000, 0.5}, {HugeValue, 0.5}}},
    {{{3, 0.1}, {6, 0.1}, {30, 0.2}, {120, 0.3}, {400, 0.5}, {1000, 0.8}, {2000, 1.2}, {4000, 2.0}, {HugeValue, 2.0}}},
    {{{3, 0.2}, {6, 0.3}, {30, 0.5}, {120, 0.8}, {400, 1.2}, {1000, 2.0}, {2000, 3.0}, {4000, 4.0}, {HugeValue, 4.0}}},
    {{{3, 0.5}, {6, 0.5}, {30, 1.0}, {120, 1.5}, {400, 2.5}, {1000, 4.0}, {2000, 6.0}, {4000, 8.0}, {HugeValue, 8.0}}},
}};

// ISO 2768-1 broken edges (external radii and chamfer heights).
constexpr std::array<std::array<Row, 3>, 4> Edges{{
    {{{3, 0.2}, {6, 0.5}, {HugeValue, 1.0}}},
    {{{3, 0.2}, {6, 0.5}, {HugeValue, 1.0}}},
    {{{3, 0.4}, {6, 1.0}, {HugeValue, 2.0}}},
    {{{3, 0.4}, {6, 1.0}, {HugeValue, 2.0}}},
}};

// ISO 2768-1 angles, by the length of the shorter leg.
constexpr std::array<std::array<Row, 5>, 4> Angles{{
    {{{10, Degree}, {50, Degree / 2}, {120, Degree / 3}, {400, Degree / 6}, {HugeValue, Degree / 12}}},
    {{{10, Degree}, {50, Degree / 2}, {120, Degree / 3}, {400, Degree / 6}, {HugeValue, Degree / 12}}},
    {{{10, Degree * 3 / 2}, {50, Degree}, {120, Degree / 2}, {400, Degree / 4}, {HugeValue, Degree / 6}}},
    {{{10, Degree * 3}, {50, Degree * 2}, {120, Degree}, {400, Degree / 2}, {HugeValue, Degree / 3}}},
}};

// The first row of the class whose upper bound is at least `value`; 0 for an unknown class.
template <std::size_t N>
double LookUp(const std::array<std::array<Row, N>, 4>& table, int toleranceClass, double value)
{
    if (toleranceClass < 0 || toleranceClass >= 4)
        return 0.0;
    for (const Row& row : table[static_cast<std::size_t>(toleranceClass)])
        if (row.upper >= value)
            return row.tolerance;
    return 0.0;
}
} // namespace

double CGDTBlockTolerances::LookUpLinearTolerance(int precision, double size, bool edge) const
{
    if (m_mode == 0)
    {
        for (auto [p, t] : {std::pair{m_precision1, m_tolerance1}, std::pair{m_precision2, m_tolerance2},
                            std::pair{m_precision3, m_tolerance3}})
            if (p == precision)
                return t;
        return 0.0;
    }
    if (m_mode == 1)
        return edge ? LookUp(Edges, m_class, size) : LookUp(Linear, m_class, size);
    return 0.0;
}

double CGDTBlockTolerances::LookUpAngularTolerance(int precision, double length) const
{
    (void)precision; // explicit angular tolerances do not depend on the decimal places
    if (m_mode == 0)
        return m_angularTolerance;
    if (m_mode == 1)
        return LookUp(Angles, m_class, length);
    return 0.0;
}

void CGDTBlockTolerances::CopyTo(CGDTBlockTolerances& target) const
{
    target.m_tolerance1 = m_tolerance1;
    target.m_precision1 = m_precision1;
    target.m_tolerance2 = m_tolerance2;
    target.m_precision2 = m_precision2;
    target.m_tolerance3 = m_tolerance3;
    target.m_precision3 = m_precision3;
    target.m_angularTolerance = m_angularTolerance;
    target.m_mode = m_mode;
    target.m_class = m_class;
}
} // namespace GDTAnalysis
