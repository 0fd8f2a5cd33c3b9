// A curve's full description: making one from it and reading it back; boxes of parts and mirroring.
#include "kernel/IwBSplineCurve.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"

#include <BndLib_Add3dCurve.hxx>
#include <Bnd_Box.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <cmath>
#include <gp_Ax2.hxx>

namespace {
// The largest degree Open CASCADE builds B-splines of.
constexpr int kCanonicalMaxDegree = 25;

// One NaN or infinite coordinate fails the whole point, so CreateCanonical can turn it away before
// a pole is built from it.
bool Finite(const IwVector3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
} // namespace

// Checks the description by hand before Open CASCADE sees it, then builds the curve and trims it
// to the range. The curve is stored in result as the last step, so an error at any earlier point
// leaves result holding an object without geometry, not a null pointer.
IwStatus IwBSplineCurve::CreateCanonical(int dimension, int degree, const std::vector<IwVector3d>& points,
                                         const std::vector<int>& multiplicities, const std::vector<double>& knots,
                                         const std::vector<double>& weights, double rangeStart, double rangeEnd,
                                         std::unique_ptr<IwBSplineCurve>& result)
{
    result = std::make_unique<IwBSplineCurve>();
    const size_t poleCount = points.size();
    // A curve of degree d needs at least d + 1 control points, so a cubic needs four. Weights come
    // either not at all or one for each point.
    if (dimension != 3 || degree < 1 || degree > kCanonicalMaxDegree || poleCount < size_t(degree) + 1 ||
        knots.size() != multiplicities.size() || knots.empty() || (!weights.empty() && weights.size() != poleCount))
        return IW_ERR_GENERAL;
    // Repeated knots become one knot of the summed multiplicity.
    std::vector<double> distinct;
    std::vector<int> counts;
    long long total = 0;
    for (size_t k = 0; k < knots.size(); ++k) {
        if (!std::isfinite(knots[k]) || multiplicities[k] < 1 || multiplicities[k] > degree + 1)
            return IW_ERR_GENERAL;
        // Knots may repeat but not fall, since the merge below compares a knot only with the last
        // distinct one.
        if (!distinct.empty() && knots[k] < distinct.back())
            return IW_ERR_GENERAL;
        // Only exactly equal knots merge. For a cubic, the knots 0, 0, 0, 0, 1, 1, 1, 1 with
        // multiplicity 1 apiece become the distinct knots 0 and 1 with counts 4 and 4.
        if (!distinct.empty() && knots[k] == distinct.back())
            counts.back() += multiplicities[k];
        else {
            distinct.push_back(knots[k]);
            counts.push_back(multiplicities[k]);
        }
        total += multiplicities[k];
    }
    // A non-periodic B-spline has as many knots, counted with multiplicity, as poles plus degree
    // plus one: four poles of degree 3 need 4 + 3 + 1 = 8. Two distinct knots are the least that
    // span a parameter range.
    if (distinct.size() < 2 || total != (long long)poleCount + degree + 1)
        return IW_ERR_GENERAL;
    for (size_t k = 0; k < counts.size(); ++k) {
        // An end knot may reach degree + 1, which clamps the curve to its end pole. An inner knot
        // stops at degree, since one more would let the curve break apart there. This runs after
        // merging because repeated entries can exceed the limit only once summed.
        const bool end = k == 0 || k + 1 == counts.size();
        if (counts[k] > (end ? degree + 1 : degree))
            return IW_ERR_GENERAL;
    }
    TColgp_Array1OfPnt poles(1, int(poleCount));
    TColStd_Array1OfReal poleWeights(1, int(poleCount));
    for (size_t i = 0; i < poleCount; ++i) {
        const double w = weights.empty() ? 1.0 : weights[i];
        // Weights must be positive, as the curve divides by their weighted sum. Writing the test
        // as !(w > 0.0) also refuses NaN.
        if (!Finite(points[i]) || !std::isfinite(w) || !(w > 0.0))
            return IW_ERR_GENERAL;
        poles.SetValue(int(i) + 1, kernel::ToPnt(points[i]));
        poleWeights.SetValue(int(i) + 1, w);
    }
    TColStd_Array1OfReal knotArray(1, int(distinct.size()));
    TColStd_Array1OfInteger multiplicityArray(1, int(distinct.size()));
    for (size_t k = 0; k < distinct.size(); ++k) {
        knotArray.SetValue(int(k) + 1, distinct[k]);
        multiplicityArray.SetValue(int(k) + 1, counts[k]);
    }
    try {
        // Without weights the non-rational constructor is used, so GetCanonical gives back an
        // empty weight list for such a curve.
        Handle(Geom_BSplineCurve) curve =
            weights.empty() ? new Geom_BSplineCurve(poles, knotArray, multiplicityArray, degree)
                            : new Geom_BSplineCurve(poles, poleWeights, knotArray, multiplicityArray, degree);
        const double first = curve->FirstParameter(), last = curve->LastParameter();
        // The range may only narrow what the knots cover: for knots over [0, 1], a range of [0.2,
        // 0.8] is cut out, while [0.2, 1.1] is an error.
        if (!std::isfinite(rangeStart) || !std::isfinite(rangeEnd) || !(rangeStart < rangeEnd) ||
            rangeStart < first || rangeEnd > last)
            return IW_ERR_GENERAL;
        // Segment rewrites knots and poles, so it is skipped when the range is the full one and
        // the description stays as given.
        if (rangeStart > first || rangeEnd < last)
            curve->Segment(rangeStart, rangeEnd);
        result->m_data->curve = curve;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}

// Reads the curve into the form CreateCanonical takes. For an empty curve it returns before
// touching the outputs, so they keep their old contents.
bool IwBSplineCurve::GetCanonical(int& degree, std::vector<IwVector3d>& points, std::vector<int>& multiplicities,
                                  std::vector<double>& knots, std::vector<double>& weights) const
{
    if (IsEmpty())
        return false;
    const Handle(Geom_BSplineCurve)& curve = m_data->curve;
    degree = curve->Degree();
    points.clear();
    weights.clear();
    for (int i = 1; i <= curve->NbPoles(); ++i) {
        points.push_back(kernel::FromXYZ(curve->Pole(i).XYZ()));
        // The weights end up either empty or as long as points, which is the same rule
        // CreateCanonical checks.
        if (curve->IsRational())
            weights.push_back(curve->Weight(i));
    }
    multiplicities.clear();
    knots.clear();
    for (int k = 1; k <= curve->NbKnots(); ++k) {
        knots.push_back(curve->Knot(k));
        multiplicities.push_back(curve->Multiplicity(k));
    }
    return true;
}

int IwBSplineCurve::GetNaturalKnotCount() const { return IsEmpty() ? 0 : m_data->curve->NbKnots(); }

bool IwBSplineCurve::IsRational() const { return !IsEmpty() && m_data->curve->IsRational(); }

IwExtent3d IwBSplineCurve::CalculateBoundingBox(double first, double last) const
{
    IwExtent3d extent;
    // The negated comparison also catches NaN bounds. An empty or reversed range gives a default
    // extent, while first equal to last is accepted.
    if (IsEmpty() || !(first <= last))
        return extent;
    try {
        Bnd_Box box;
        BndLib_Add3dCurve::Add(GeomAdaptor_Curve(m_data->curve), first, last, 0.0, box);
        extent = kernel::ExtentOf(box);
    } catch (const Standard_Failure&) {
        return IwExtent3d();
    }
    return extent;
}

void IwBSplineCurve::Mirror(const IwAxis2Placement& plane)
{
    if (IsEmpty())
        return;
    try {
        const IwVector3d z = plane.GetZAxis();
        const IwVector3d& x = plane.GetXAxis();
        gp_Trsf mirror;
        // Given a gp_Ax2, SetMirror reflects across the plane through its origin square to its
        // main direction, here Z. With the world axes, (1, 2, 3) goes to (1, 2, -3). gp_Dir throws
        // for a zero vector and gp_Ax2 for parallel directions, which leads to the handler below
        // with the curve unchanged.
        mirror.SetMirror(gp_Ax2(kernel::ToPnt(plane.GetOrigin()), gp_Dir(z.x, z.y, z.z), gp_Dir(x.x, x.y, x.z)));
        m_data->curve->Transform(mirror);
    } catch (const Standard_Failure&) {
        // a placement without a frame mirrors nothing
    }
}
