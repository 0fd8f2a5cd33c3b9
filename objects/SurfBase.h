#pragma once
// The base of the older surfaces defined over a rectangular (u, v) domain and drawn as a grid of
// (divisions u + 1) x (divisions v + 1) nodes.
#include "objects/Blob.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector2D.h"

class SurfBase : public Blob
{
    DECLARE_SERIAL(SurfBase)
public:
    // Version byte, the division counts, the domain's minimum and maximum.
    void Serialize(CArchive& ar) override;
    CString GetTypeName() override { return "Surface"; }
    // The Blob part, the division counts and the domain corners.
    void CopyBaseTo(Blob& target) override;
    // Rebuilds the grid from the nodes' points and normals.
    void UpdateGeometry() override;
    // Older surfaces answer no closest points.
    bool ProjectPoint(const Vector&, Vector&, Vector&) override { return false; }

    // Size and steps from the corners, each division count raised to at least 3.
    virtual void UpdateDomain();
    // The point and normal of node (i, j); the base leaves them as they are.
    virtual void EvaluateNode(int i, int j, Vector& point, Vector& normal);
    // A slot of six arguments after EvaluateNode that no surface uses; it does nothing.
    virtual void ReservedNodeHook(void*, void*, void*, void*, void*, void*) {}

    // Node (i, j) counted row by row, i outer and j inner; -1 outside the grid.
    int GridIndex(int i, int j) const;
    // (i, j) of a node's position; false outside the grid.
    bool GridNode(int position, int& i, int& j) const;

    unsigned short divisionsU = 10;
    unsigned short divisionsV = 10;
    Vector2D domainMin{0.0, 0.0};
    Vector2D domainMax{1.0, 1.0};
    Vector2D domainSize{1.0, 1.0};
    double stepU = 0.1;
    double stepV = 0.1;
    // The placement at the last update.
    Transform placement;
};
