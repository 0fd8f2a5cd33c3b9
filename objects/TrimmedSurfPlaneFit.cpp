// A plane laid through a trimmed surface's display vertices, with the surface's flatness.
#include "objects/TrimmedSurf.h"

#include "objects/Plane.h"
#include "olmarek/VectorArray.h"
#include "tessagar/PlaneFit.h"

#include <algorithm>
#include <cmath>

double TrimmedSurf::FitPlane(Plane& plane)
{
    constexpr double kNoPlane = 1000.0;
    VectorArray vertices;
    for (int v = 0; v < GetVertexCount(); ++v)
        vertices.Add(m_transform.Multiply(GetVertex(v)));
    int first = 0, second = 0, third = 0;
    if (!vertices.Find3FarthestPoints(first, second, third))
        return kNoPlane;
    Vector point, normal;
    if (!PlaneFit::ThreePtPlane(vertices[first], vertices[second], vertices[third], point, normal))
        return kNoPlane;
    Transform placement;
    placement.Set(point, normal);
    // SignedDistance below needs this placement, so it is set first.
    plane.SetTransform(placement);
    double largest = 0.0;
    for (INT_PTR v = 0; v < vertices.GetSize(); ++v)
        largest = std::max(largest, std::fabs(plane.SignedDistance(vertices[v])));
    return largest;
}
