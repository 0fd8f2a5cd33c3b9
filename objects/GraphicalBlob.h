#pragma once
// Common base of the simple solid shapes an operator places in a job (boxes, pipes, wedges ...).
// It adds nothing but a class of its own, which the job tree's shape folder tests for.
#include "objects/Blob.h"

class GraphicalBlob : public Blob
{
    DECLARE_DYNAMIC(GraphicalBlob)
public:
    // Nothing projects onto a shape by this operation; shapes that support it override it again.
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;

protected:
    GraphicalBlob() = default;

    // Shading bytes for the shapes' meshes: every face smooth, then the flat ones cleared.
    void MarkEveryFaceSmooth();
    void MarkFaceFlat(int face);
};

// Meshes address their vertices with 16-bit indices: the most vertices one shape may have. A shape
// lowers a facet count that would need more (and stores the lowered count back).
inline constexpr int kMaxShapeVertices = 65536;
