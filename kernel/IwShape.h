#pragma once
// One searchable shape over several models: closest points, projections along a direction and
// segment hits, each reported with the model and face it touched. The models are not owned and
// must outlive the shape; it is built once and answers any number of queries. Closest points may be
// asked from several threads at a time; the other queries from one thread.
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"

#include <memory>
#include <utility>
#include <vector>

// A line that meets no face of the shape: a query that ran and found nothing.
inline constexpr IwStatus IW_NO_HIT = 1003;

struct IwShapeSolution : IwPointSolution
{
    int brep = -1; // index of the model in the shape's list
    // Of a closest point on a vertex or an edge: every face it bounds, as (model, face).
    std::vector<std::pair<int, int>> faces;
};

class IwShape
{
public:
    explicit IwShape(const std::vector<const IwBrep*>& breps);
    ~IwShape();
    IwShape(const IwShape&) = delete;
    IwShape& operator=(const IwShape&) = delete;

    bool IsEmpty() const;
    // hint, when given, carries the search's start from one query of a point to its next (-1 at
    // first); the answer does not depend on it.
    IwStatus ClosestPoint(const IwVector3d& p, IwShapeSolution& solution, int* hint = nullptr) const;
    // The first hit of the ray from p along direction; IW_NO_HIT when the ray meets nothing.
    IwStatus ProjectAlongDirection(const IwVector3d& p, const IwVector3d& direction, double tolerance,
                                   IwShapeSolution& solution) const;
    // The hit of the segment from a to b nearest to a.
    IwStatus IntersectSegment(const IwVector3d& a, const IwVector3d& b, double tolerance,
                              IwShapeSolution& solution) const;
    // Where the curve meets the shape within the tolerance: the point on the shape.
    IwStatus IntersectCurve(const IwBSplineCurve& curve, double tolerance, IwShapeSolution& solution) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
