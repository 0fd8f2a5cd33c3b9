#pragma once
// The quick alignment to CAD: the rigid motion that carries measured points onto locations picked on
// CAD faces. Each pair is a measured point and a pick (face, position, view direction); the point is
// expected off the surface by its target offset, on the side the pick was seen from. One pair gives a
// translation, two to five a fit of points to points, six or more that fit refined by a fit of the
// points to the surfaces. Nothing in the job moves: the caller applies the motion.
#include "objects/CadFace.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/GenVec.h"
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"

#include <memory>
#include <vector>

class CTDoc;
class IwBrep;
class IwShape;

class QuickAlign : public CObject
{
public:
    explicit QuickAlign(CTDoc& document);
    ~QuickAlign() override;
    QuickAlign(const QuickAlign&) = delete;
    QuickAlign& operator=(const QuickAlign&) = delete;

    // Replaces the inputs (the targets are copied); the residuals stay until the next computation.
    bool SetInput(const std::vector<CadFace>& faces, const BKWObArray<TargetRef>& targets,
                  const VectorArray& pickPositions, const VectorArray& viewDirections);
    // The motion of the pairs; false when a face cannot be copied, a pick has no closest point or the
    // surface fit was stopped (the motion is then not to be used).
    bool Compute(Transform& motion);
    // The smallest of the numbers of faces, pick positions and targets.
    int GetPairCount() const;

    // After a computation: one per pair (the residual lengths, or the surface fit's deviations).
    GenVec m_residuals;
    // The offset surface point each measured point must reach, and where a normal was turned round.
    const VectorArray& GetSurfacePoints() const { return m_surfacePoints; }
    const std::vector<short>& GetFlipFlags() const { return m_flipFlags; }

private:
    bool CopySurfaces();
    void ClearSurfaceCopies();
    bool ComputeSurfacePoints();
    bool ComputeTransform(Transform& motion);
    void FitPointsToPoints(Transform& motion);
    bool FitPointsToSurfaces(Transform& motion);
    Vector TargetPosition(int i) const;
    double TargetOffset(int i) const;

    CTDoc& m_document;
    BKWObArray<TargetRef> m_targets;
    // One single-face body per pair, placed in the world, with the shape that answers its queries.
    std::vector<std::unique_ptr<IwBrep>> m_surfaceCopies;
    std::vector<std::unique_ptr<IwShape>> m_surfaceShapes;
    std::vector<CadFace> m_faces;
    VectorArray m_surfacePoints;
    VectorArray m_pickPositions;
    VectorArray m_viewDirections;
    std::vector<short> m_flipFlags;
};
