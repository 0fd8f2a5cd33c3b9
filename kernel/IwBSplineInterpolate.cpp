// IwBSplineCurve: the cubic curve through given points, and the cubic curve nearest them.
#include "kernel/IwBSplineCurve.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"

#include <GeomAPI_Interpolate.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <gp_Vec.hxx>

#include <cmath>
#include <utility>

namespace
{
constexpr int kDegree = 3;

// Compares only consecutive points, so a sequence may return to its start. The test is <=, so
// exact duplicates are caught even at tolerance 0; they would give a chord of no length and two
// equal parameters.
bool HasCloseNeighbours(const std::vector<IwVector3d>& points, double tolerance)
{
    for (size_t i = 1; i < points.size(); ++i)
        if ((points[i] - points[i - 1]).Length() <= tolerance)
            return true;
    return false;
}

// Shared by both CreateInterpolating overloads, which differ only in passing derivatives or null.
// Failure gives a null pointer, not an object without geometry as CreateArc does.
std::unique_ptr<IwBSplineCurve> Interpolate(const std::vector<IwVector3d>& points, double tolerance,
                                            const IwVector3d* startDerivative, const IwVector3d* endDerivative)
{
    if (points.size() < 4 || HasCloseNeighbours(points, tolerance))
        return nullptr;
    Handle(TColgp_HArray1OfPnt) through = new TColgp_HArray1OfPnt(1, int(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        through->SetValue(int(i) + 1, kernel::ToPnt(points[i]));
    try {
        // The false asks for a non-periodic curve, even when the first and last points coincide.
        GeomAPI_Interpolate interpolation(through, false, tolerance);
        // Both derivatives are needed for either to count, and they must be loaded before Perform.
        // The final false switches off the kernel's rescaling, so their lengths matter as well as
        // their directions.
        if (startDerivative && endDerivative)
            interpolation.Load(gp_Vec(startDerivative->x, startDerivative->y, startDerivative->z),
                               gp_Vec(endDerivative->x, endDerivative->y, endDerivative->z), false);
        interpolation.Perform();
        if (!interpolation.IsDone())
            return nullptr;
        auto curve = std::make_unique<IwBSplineCurve>();
        curve->Data().curve = interpolation.Curve();
        return curve;
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

// The values of the degree-3 basis functions at u over the full knot vector (clamped on [0, 1]).
std::vector<double> Basis(const std::vector<double>& knots, int poleCount, double u)
{
    // The span k with knots[k] <= u < knots[k + 1]; the last span at u = 1.
    int span = kDegree;
    // Stopping at poleCount - 1 keeps u = 1 in the last real span instead of running into the
    // repeated end knots. With five poles and knots 0, 0, 0, 0, 0.5, 1, 1, 1, 1, both u = 0.5 and
    // u = 1 give span 4.
    while (span < poleCount - 1 && u >= knots[size_t(span) + 1])
        ++span;
    std::vector<double> local(kDegree + 1, 0.0), left(kDegree + 1), right(kDegree + 1);
    local[0] = 1.0;
    // Raises the degree one step per pass, keeping just the functions that are non-zero on this
    // span. With a single span over [0, 1] and u = 0.5, local goes from 1 to 0.5, 0.5, then 0.25,
    // 0.5, 0.25, then 0.125, 0.375, 0.375, 0.125. The values add up to 1 after each pass.
    for (int j = 1; j <= kDegree; ++j) {
        left[size_t(j)] = u - knots[size_t(span + 1 - j)];
        right[size_t(j)] = knots[size_t(span + j)] - u;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            const double denominator = right[size_t(r) + 1] + left[size_t(j - r)];
            const double temp = denominator == 0.0 ? 0.0 : local[size_t(r)] / denominator;
            local[size_t(r)] = saved + right[size_t(r) + 1] * temp;
            saved = left[size_t(j - r)] * temp;
        }
        local[size_t(j)] = saved;
    }
    std::vector<double> all(size_t(poleCount), 0.0);
    // Only the four poles from span - 3 to span act at u; the others keep a basis value of 0.
    for (int j = 0; j <= kDegree; ++j)
        all[size_t(span - kDegree + j)] = local[size_t(j)];
    return all;
}

// Solves the square system in place by elimination with partial pivoting; false when singular.
bool Solve(std::vector<std::vector<double>>& a, std::vector<IwVector3d>& b)
{
    // The right side holds points, so one elimination solves x, y and z together. On success b
    // holds the solution and a is used up; on false both may be partly changed.
    const size_t n = b.size();
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t row = col + 1; row < n; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col]))
                pivot = row;
        // The limit is absolute, not relative to the size of the entries. The callers' basis
        // products are at most 1 each, and a column with no usable pivot means some pole is not
        // determined by the points.
        if (std::fabs(a[pivot][col]) < 1e-14)
            return false;
        // Matrix row and right side must move together, or the equations would be paired with the
        // wrong values.
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (size_t row = col + 1; row < n; ++row) {
            const double factor = a[row][col] / a[col][col];
            for (size_t k = col; k < n; ++k)
                a[row][k] -= factor * a[col][k];
            b[row] = b[row] - b[col] * factor;
        }
    }
    // Back substitution from the last row up, so the b[k] used are already solved. The decrement
    // inside the test lets the unsigned index reach 0 and stop.
    for (size_t row = n; row-- > 0;) {
        IwVector3d sum = b[row];
        for (size_t k = row + 1; k < n; ++k)
            sum = sum - b[k] * a[row][k];
        b[row] = sum * (1.0 / a[row][row]);
    }
    return true;
}
} // namespace

std::unique_ptr<IwBSplineCurve> IwBSplineCurve::CreateInterpolating(const std::vector<IwVector3d>& points,
                                                                    double tolerance)
{
    return Interpolate(points, tolerance, nullptr, nullptr);
}

std::unique_ptr<IwBSplineCurve> IwBSplineCurve::CreateInterpolating(const std::vector<IwVector3d>& points,
                                                                    double tolerance, const IwVector3d& startDerivative,
                                                                    const IwVector3d& endDerivative)
{
    return Interpolate(points, tolerance, &startDerivative, &endDerivative);
}

// Fixes the end poles, and with both derivatives their neighbours, then finds the remaining poles
// by least squares at chord-length parameters. The steps depend on their order: parameters give
// the knots, knots place the neighbour poles, and the fixed poles enter the right side of the
// system.
std::unique_ptr<IwBSplineCurve> IwBSplineCurve::CreateApproximating(const std::vector<IwVector3d>& points,
                                                                    int controlPoints, double tolerance,
                                                                    const IwVector3d* startDerivative,
                                                                    const IwVector3d* endDerivative)
{
    const int count = int(points.size());
    // Together the first two tests also ensure at least four points, so the front and back used
    // below exist.
    if (controlPoints < kDegree + 1 || controlPoints > count || HasCloseNeighbours(points, tolerance))
        return nullptr;
    // Chord-length parameters over [0, 1].
    std::vector<double> parameters(size_t(count), 0.0);
    // Points at x = 0, 1, 3 and 4 give running lengths 0, 1, 3, 4, and after the division the
    // parameters 0, 0.25, 0.75, 1.
    for (int k = 1; k < count; ++k)
        parameters[size_t(k)] = parameters[size_t(k) - 1] + (points[size_t(k)] - points[size_t(k) - 1]).Length();
    const double total = parameters.back();
    if (total <= 0.0)
        return nullptr;
    for (double& u : parameters)
        u /= total;
    parameters.back() = 1.0;

    // Clamped knots whose inner values average the parameters, so that every span holds points.
    const int n = controlPoints - 1;
    std::vector<double> knots(size_t(controlPoints + kDegree + 1), 0.0);
    // The first four knots stay at their initial 0 and the last four become 1, which makes the
    // curve start and end on its end poles.
    for (int j = 0; j <= kDegree; ++j)
        knots[size_t(n + 1 + j)] = 1.0;
    // Points per span, where n - kDegree + 1 is the number of spans. It is above 1 because there
    // are at least as many points as poles, so i below is at least 1 and i - 1 is a valid index.
    const double d = double(count) / double(n - kDegree + 1);
    for (int j = 1; j <= n - kDegree; ++j) {
        const int i = int(j * d);
        const double alpha = j * d - i;
        // With 9 evenly spaced points and 5 poles, d is 4.5, i is 4 and alpha 0.5, so the one
        // inner knot lies halfway between 3/8 and 4/8, at 0.4375.
        knots[size_t(kDegree + j)] = (1.0 - alpha) * parameters[size_t(i - 1)] + alpha * parameters[size_t(i)];
    }
    // The inner knots are handed over with multiplicity 1, so they must rise strictly.
    for (int j = kDegree + 1; j <= n; ++j)
        if (knots[size_t(j)] <= knots[size_t(j) - 1])
            return nullptr;

    // The ends are fixed, and with derivatives the poles beside them too.
    std::vector<IwVector3d> poles(static_cast<size_t>(controlPoints));
    std::vector<bool> fixed(static_cast<size_t>(controlPoints), false);
    poles.front() = points.front();
    poles.back() = points.back();
    fixed.front() = fixed.back() = true;
    if (startDerivative && endDerivative) {
        // A clamped cubic leaves its start with derivative 3 (P1 - P0) / h, h being the width of
        // the first span; solved for P1 this gives the line below. With h = 0.5 and a derivative
        // of (6, 0, 0), P1 lies 1 unit along X from P0. The end mirrors this, hence the minus
        // sign.
        poles[1] = points.front() + *startDerivative * (knots[kDegree + 1] / kDegree);
        poles[size_t(n) - 1] = points.back() - *endDerivative * ((1.0 - knots[size_t(n)]) / kDegree);
        fixed[1] = fixed[size_t(n) - 1] = true;
    }
    std::vector<int> free;
    for (int i = 0; i < controlPoints; ++i)
        if (!fixed[size_t(i)])
            free.push_back(i);
    // With four poles and both derivatives nothing is free, and the inner points then have no
    // influence on the curve.
    if (!free.empty()) {
        std::vector<std::vector<double>> normal(free.size(), std::vector<double>(free.size(), 0.0));
        std::vector<IwVector3d> right(free.size());
        // Builds the normal equations over the inner points; the end points are met exactly by the
        // fixed end poles. What fixed poles contribute at a parameter is known, so it is taken off
        // the point first and the free poles fit only the rest.
        for (int k = 1; k < count - 1; ++k) {
            const std::vector<double> basis = Basis(knots, controlPoints, parameters[size_t(k)]);
            IwVector3d residual = points[size_t(k)];
            for (int i = 0; i < controlPoints; ++i)
                if (fixed[size_t(i)])
                    residual = residual - poles[size_t(i)] * basis[size_t(i)];
            for (size_t r = 0; r < free.size(); ++r) {
                const double br = basis[size_t(free[r])];
                right[r] = right[r] + residual * br;
                for (size_t c = 0; c < free.size(); ++c)
                    normal[r][c] += br * basis[size_t(free[c])];
            }
        }
        if (!Solve(normal, right))
            return nullptr;
        // Unknown r belongs to pole free[r], so the solution is put back through the same index
        // list.
        for (size_t r = 0; r < free.size(); ++r)
            poles[size_t(free[r])] = right[r];
    }

    TColgp_Array1OfPnt occPoles(1, controlPoints);
    for (int i = 0; i < controlPoints; ++i)
        occPoles.SetValue(i + 1, kernel::ToPnt(poles[size_t(i)]));
    // Open CASCADE takes distinct knots with multiplicities, so the repeated ends are folded
    // together. Five poles give 3 distinct knots with multiplicities 4, 1, 4, whose sum 9 is 5
    // poles + degree 3 + 1.
    const int distinct = n - kDegree + 2;
    TColStd_Array1OfReal occKnots(1, distinct);
    TColStd_Array1OfInteger multiplicities(1, distinct);
    for (int j = 0; j < distinct; ++j) {
        occKnots.SetValue(j + 1, knots[size_t(kDegree + j)]);
        multiplicities.SetValue(j + 1, j == 0 || j == distinct - 1 ? kDegree + 1 : 1);
    }
    try {
        auto curve = std::make_unique<IwBSplineCurve>();
        curve->Data().curve = new Geom_BSplineCurve(occPoles, occKnots, multiplicities, kDegree);
        return curve;
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}
