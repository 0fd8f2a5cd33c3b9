#pragma once
// Builds a trimmed B-rep topology element by element, as translators describe bodies: shells of
// faces, each face a surface bounded by loops of edges; edges carry a 3-D curve and, per face, a
// curve in the face's parameter plane. Vertices and edges are named by the handles this class gives.
#include "kernel/IwBrep.h"
#include "kernel/IwBrepFromSurfaces.h"

#include <memory>
#include <vector>

// A B-spline curve in space (dimension 3) or in a surface's parameter plane (dimension 2, z unused).
struct IwNurbsCurveData
{
    int dimension = 3;
    int degree = 1;
    std::vector<IwVector3d> poles;
    std::vector<double> weights; // empty for a polynomial curve
    std::vector<double> knots;   // every knot, repeated by its multiplicity
    double first = 0.0, last = 0.0; // the domain; the knots' whole range when first >= last
};

class IwBSplineCurve;

// The space curve of the record; empty when the record is malformed.
std::unique_ptr<IwBSplineCurve> IwCreateBSplineCurve(const IwNurbsCurveData& curve);
// The range over which the curve is defined: its domain, within its knots' range.
void IwNaturalInterval(const IwNurbsCurveData& curve, double& first, double& last);
// The curve moved onto [first, last], its knots mapped linearly; IW_ERR_GENERAL (curve unchanged) for a
// malformed curve, one without range or an interval that does not increase.
IwStatus IwEditParameterization(IwNurbsCurveData& curve, double first, double last);
// The curve run the other way over its range; IW_ERR_GENERAL (curve unchanged) for a malformed curve.
IwStatus IwReverseParameterization(IwNurbsCurveData& curve);

class IwBrepConstructor
{
public:
    IwBrepConstructor();
    ~IwBrepConstructor();
    IwBrepConstructor(const IwBrepConstructor&) = delete;
    IwBrepConstructor& operator=(const IwBrepConstructor&) = delete;

    IwStatus StartBrep(double tolerance);
    // A closed shell of an outer region becomes a solid; an inner region's shells are its voids.
    IwStatus StartRegion(bool outer);
    IwStatus EndRegion();
    IwStatus StartShell();
    IwStatus EndShell();
    // reversed: the face's normal points against its surface's.
    IwStatus StartFace(bool reversed, uint32_t id, double tolerance);
    IwStatus SetFaceSurface(const IwNurbsSurfaceData& surface);
    IwStatus StartLoop();
    IwStatus EndLoop();
    // A loop that is only a vertex (the apex of a cone, the pole of a sphere): nothing bounds the face there.
    IwStatus StartAndEndSingleVertexLoop(const IwVector3d& point);
    // A vertex handle, or -1.
    int MakeVertex(const IwVector3d& point, double tolerance);
    // The next coedge of the loop: a new edge between the vertices (existingEdge -1), or an edge made
    // earlier; forward: the coedge runs along the edge. The edge's handle, or -1.
    int StartEdge(bool forward, int existingEdge, int startVertex, int endVertex);
    // The new edge's 3-D curve over [first, last] (swapped when given the wrong way round), or over the
    // curve's whole range.
    IwStatus SetEdgeCurve(const IwNurbsCurveData& curve, double first, double last, double tolerance);
    IwStatus SetEdgeCurve(const IwNurbsCurveData& curve, double tolerance);
    // Bounds the new edge at [first, last] of its 3-D curve; IW_ERR_GENERAL unless first < last within
    // the curve's range.
    IwStatus SetEdgeLimits(double first, double last);
    // The parameter range of an edge made earlier; false for an edge without curve.
    bool GetEdgeInterval(int edge, double& first, double& last) const;
    // The coedge's curve in the face's parameter plane; reversed: it runs against the edge. It is moved
    // onto the edge's range; an edge without 3-D curve takes its range from it.
    IwStatus SetEdgeUVCurve(const IwNurbsCurveData& curve, bool reversed);
    // The open coedge's edge, once it has a curve, keeps at least the tolerance in the finished model.
    IwStatus SetEdgeTolerance(double tolerance);
    IwStatus EndEdge();
    IwStatus EndFace();
    // The finished model; IW_ERR_GENERAL when nothing was built or its edges cannot be completed.
    IwStatus EndBrep(IwBrep& brep);

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};
