/*
 * Turns NURBS records into bounded faces. A record's array sizes are checked first, then its flat
 * knots are split into values and multiplicities, the surface is built and finally cut to the
 * record's domain. The faces gather in a compound in the order of the records. The model receives
 * that compound after the last record has succeeded, so one bad record stops the whole job.
 */
#include "kernel/IwBrepFromSurfaces.h"

#include "kernel/BrepData.h"
#include "kernel/NurbsData.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS_Compound.hxx>

#include <algorithm>

namespace {

// Distinct knots and their multiplicities of a flat knot vector.
bool SplitKnots(const std::vector<double>& flat, TColStd_Array1OfReal*& knots, TColStd_Array1OfInteger*& mults)
{
    // The knots 0 0 0 1 2 2 2 become the values 0 1 2 with multiplicities 3 1 3. Knots are merged
    // on exact equality, and a decreasing knot rejects the vector.
    std::vector<double> values;
    std::vector<int> counts;
    for (double k : flat) {
        if (!values.empty() && k < values.back())
            return false;
        if (!values.empty() && k == values.back())
            ++counts.back();
        else {
            values.push_back(k);
            counts.push_back(1);
        }
    }
    if (values.size() < 2)
        return false;
    // Both arrays are allocated after the last check, so a false return leaves the pointers
    // untouched; on success the caller must delete them.
    knots = new TColStd_Array1OfReal(1, int(values.size()));
    mults = new TColStd_Array1OfInteger(1, int(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        knots->SetValue(int(i) + 1, values[i]);
        mults->SetValue(int(i) + 1, counts[i]);
    }
    return true;
}

// Cuts the surface down to the record's domain, as far as that lies within the knots' range.
void RestrictToDomain(Geom_BSplineSurface& surface, const IwNurbsSurfaceData& s)
{
    double u1, u2, v1, v2;
    surface.Bounds(u1, u2, v1, v2);
    const double bounds[4] = {u1, u2, v1, v2};
    if (s.uFirst < s.uLast) {
        u1 = std::max(u1, s.uFirst);
        u2 = std::min(u2, s.uLast);
    }
    if (s.vFirst < s.vLast) {
        v1 = std::max(v1, s.vFirst);
        v2 = std::min(v2, s.vLast);
    }
    // With knots from 0 to 10, a domain of 2 to 12 cuts the surface to 2 to 10. A domain of 12 to
    // 15 would leave 12 to 10, which is no range, so the surface stays whole.
    const bool narrower = u1 != bounds[0] || u2 != bounds[1] || v1 != bounds[2] || v2 != bounds[3];
    if (narrower && u1 < u2 && v1 < v2)
        surface.Segment(u1, u2, v1, v2);
}

} // namespace

Handle(Geom_BSplineSurface) kernel::MakeBSplineSurface(const IwNurbsSurfaceData& s)
{
    const size_t count = size_t(s.uCount) * size_t(s.vCount);
    // Each direction needs as many knots as poles plus degree plus one: 5 poles of degree 3 take 9
    // knots. The sizes must be settled before the loops below index the arrays.
    if (s.uCount < 2 || s.vCount < 2 || s.poles.size() != count || (!s.weights.empty() && s.weights.size() != count) ||
        s.uKnots.size() != size_t(s.uCount + s.uDegree + 1) || s.vKnots.size() != size_t(s.vCount + s.vDegree + 1))
        return nullptr;
    TColgp_Array2OfPnt poles(1, s.uCount, 1, s.vCount);
    TColStd_Array2OfReal weights(1, s.uCount, 1, s.vCount);
    for (int i = 0; i < s.uCount; ++i)
        for (int j = 0; j < s.vCount; ++j) {
            const size_t at = size_t(i) * size_t(s.vCount) + size_t(j);
            poles.SetValue(i + 1, j + 1, kernel::ToPnt(s.poles[at]));
            weights.SetValue(i + 1, j + 1, s.weights.empty() ? 1.0 : s.weights[at]);
        }
    // Starting from null lets the deletes below run whichever split failed.
    TColStd_Array1OfReal *uKnots = nullptr, *vKnots = nullptr;
    TColStd_Array1OfInteger *uMults = nullptr, *vMults = nullptr;
    Handle(Geom_BSplineSurface) surface;
    if (SplitKnots(s.uKnots, uKnots, uMults) && SplitKnots(s.vKnots, vKnots, vMults)) {
        try {
            surface = s.weights.empty()
                          ? new Geom_BSplineSurface(poles, *uKnots, *vKnots, *uMults, *vMults, s.uDegree, s.vDegree)
                          : new Geom_BSplineSurface(poles, weights, *uKnots, *vKnots, *uMults, *vMults, s.uDegree,
                                                    s.vDegree);
            RestrictToDomain(*surface, s);
        } catch (const Standard_Failure&) {
            surface = nullptr;
        }
    }
    delete uKnots;
    delete vKnots;
    delete uMults;
    delete vMults;
    return surface;
}

// An empty list succeeds and gives the model an empty compound.
IwStatus IwBrepFromNurbsSurfaces(const std::vector<IwNurbsSurfaceData>& surfaces, IwBrep& brep)
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const IwNurbsSurfaceData& data : surfaces) {
        Handle(Geom_BSplineSurface) surface = kernel::MakeBSplineSurface(data);
        if (surface.IsNull())
            return IW_ERR_GENERAL;
        // The tolerance decides when a side of the surface that shrinks to a point becomes a
        // degenerate edge.
        BRepBuilderAPI_MakeFace face(surface, 1e-7);
        if (!face.IsDone())
            return IW_ERR_GENERAL;
        builder.Add(compound, face.Face());
    }
    brep.Data().SetShape(compound);
    return IW_SUCCESS;
}
