/*
 * Computes the alignment in three steps that must run in order: copy the picked faces into
 * world-placed bodies, derive from each pick the point its target should reach, then solve for the
 * motion. The same pair index runs through faces, picks, view directions, targets, surface points
 * and flip flags. The point fit supplies the start of the surface fit, and the flip flags carry
 * the chosen side of each face into it. The surface copies are working data that a successful
 * computation drops at its end.
 */
#include "fitting/QuickAlign.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "fitting/QuickAlignPtsToSurfFit.h"
#include "kernel/IwBrep.h"
#include "kernel/IwShape.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/PointBestFitMatrix.h"
#include "olmarek/StopNow.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/KernelValues.h"
#include "surfacing/SurfUtils.h"

#include <algorithm>

QuickAlign::QuickAlign(CTDoc& document) : m_document(document) {}

QuickAlign::~QuickAlign() { ClearSurfaceCopies(); }

bool QuickAlign::SetInput(const std::vector<CadFace>& faces, const BKWObArray<TargetRef>& targets,
                          const VectorArray& pickPositions, const VectorArray& viewDirections)
{
    m_faces = faces;
    m_targets.DeleteAll();
    for (unsigned long i = 0; i < targets.GetSize(); ++i)
        m_targets.Add(new TargetRef(*targets.GetAt(i)));
    m_pickPositions.RemoveAll();
    m_pickPositions.Append(pickPositions);
    m_viewDirections.RemoveAll();
    m_viewDirections.Append(viewDirections);
    return true;
}

int QuickAlign::GetPairCount() const
{
    // Surplus entries are ignored: 3 faces, 2 picks and 4 targets make 2 pairs.
    return std::min({int(m_faces.size()), int(m_pickPositions.GetSize()), int(m_targets.GetSize())});
}

bool QuickAlign::Compute(Transform& motion)
{
    // The steps stop at the first failure; the copies then stay until the next computation or the
    // destructor clears them.
    if (!CopySurfaces() || !ComputeSurfacePoints() || !ComputeTransform(motion))
        return false;
    ClearSurfaceCopies();
    return true;
}

void QuickAlign::ClearSurfaceCopies()
{
    // The shapes were built on pointers to the copies, so they go first.
    m_surfaceShapes.clear();
    m_surfaceCopies.clear();
}

// Each face into a body of its own, placed in the world; a face that faces into its body's material
// is turned to face out of it.
bool QuickAlign::CopySurfaces()
{
    ClearSurfaceCopies();
    for (const CadFace& face : m_faces) {
        const IwBrep* model = face.surface ? face.surface->GetBrep() : nullptr;
        if (!model)
            return false;
        auto copy = std::make_unique<IwBrep>();
        // The copy holds just the picked face, so a closest-point query cannot land on a
        // neighbouring face of the model.
        if (copy->CopyFaces(*model, {face.face}) != IW_SUCCESS)
            return false;
        copy->SetTolerance(model->GetTolerance());
        if (model->IsUpwardRegionBounded(face.face))
            for (int f = 0; f < copy->GetFaceCount(); ++f)
                copy->SwapUV(f);
        // The body is placed before its shape is built, so the shape's queries take world
        // coordinates like those of the picks.
        copy->Transform(ToPlacement(face.surface->GetTransform()));
        // The shape receives a plain pointer; moving the unique_ptr below leaves the body at the
        // same address, so that pointer stays valid.
        m_surfaceShapes.push_back(std::make_unique<IwShape>(std::vector<const IwBrep*>{copy.get()}));
        m_surfaceCopies.push_back(std::move(copy));
    }
    return true;
}

Vector QuickAlign::TargetPosition(int i) const
{
    const Target* target = m_document.GetDatabase().GetTarget(*m_targets.GetAt(static_cast<unsigned long>(i)));
    // A target that the database does not find reads as the origin, and its offset as 0.
    return target ? *target->GetPosition() : Vector();
}

double QuickAlign::TargetOffset(int i) const
{
    const Target* target = m_document.GetDatabase().GetTarget(*m_targets.GetAt(static_cast<unsigned long>(i)));
    return target ? target->GetOffset1() : 0.0;
}

bool QuickAlign::ComputeSurfacePoints()
{
    m_surfacePoints.RemoveAll();
    m_flipFlags.clear();
    const SurfUtils utilities(m_document.m_dSurfaceTolerance);
    for (int i = 0; i < GetPairCount(); ++i) {
        Vector closest, normal;
        if (!utilities.ClosestPointOnShape(*m_surfaceShapes[size_t(i)], m_pickPositions[i], closest, &normal,
                                           nullptr, nullptr))
            return false;
        // Too few view directions for the pairs: nothing says which side the pick was seen from.
        if (i >= int(m_viewDirections.GetSize()))
            return false;
        normal.Normalize();
        Vector view = m_viewDirections[i];
        view.Normalize();
        // The view vector counts as pointing from the surface towards the viewer. With normal (0,
        // 0, 1) and view (0, 0, -1) the product is -1, so the normal turns to (0, 0, -1); a
        // closest point (0, 0, 10) with offset 2 then gives the surface point (0, 0, 8). A view at
        // right angles to the normal leaves it as it is.
        const bool flip = normal.Dot(view) < 0.0;
        if (flip)
            normal = normal * -1.0;
        // Kept so that the surface fit measures from the same side of the face.
        m_flipFlags.push_back(flip ? 1 : 0);
        m_surfacePoints.Add(closest + normal * TargetOffset(i));
    }
    return true;
}

bool QuickAlign::ComputeTransform(Transform& motion)
{
    m_residuals.Create(0);
    motion = Transform();
    const int pairs = GetPairCount();
    // No pairs count as success, with the identity motion and no residuals.
    if (pairs == 0)
        return true;
    if (pairs == 1) {
        // One pair cannot fix a rotation, and the translation meets it exactly: surface point (10,
        // 0, 0) and target (4, 0, 0) give (6, 0, 0), hence the zero residual.
        motion.SetTranslation(m_surfacePoints[0] - TargetPosition(0));
        m_residuals.Create(1);
        m_residuals[0] = 0.0;
        return true;
    }
    FitPointsToPoints(motion);
    // The surface fit has six unknowns and gets one distance per point, so fewer than six pairs
    // could not determine the motion.
    if (pairs < 6)
        return true;
    if (!FitPointsToSurfaces(motion))
        return false;
    m_document.EndSelectionMode();
    return true;
}

void QuickAlign::FitPointsToPoints(Transform& motion)
{
    const int pairs = GetPairCount();
    PointBestFitMatrix matrix(m_document.m_optimizationParameters);
    for (int i = 0; i < pairs; ++i)
        matrix.AddPoint(m_surfacePoints[i], TargetPosition(i), Vector(1, 1, 1));
    // Two pairs leave the turn about their line free: their mid-points hold it, heavily weighted.
    if (pairs == 2)
        matrix.AddPoint((m_surfacePoints[0] + m_surfacePoints[1]) * 0.5, (TargetPosition(0) + TargetPosition(1)) * 0.5,
                        Vector(5, 5, 5));
    matrix.Solve();
    motion = matrix.GetTransform();
    VectorArray residuals;
    matrix.GetResiduals(residuals);
    m_residuals.Create(pairs);
    // With two pairs the solver also holds the mid-point, which was added last; stopping at the
    // pair count leaves its residual out.
    for (int i = 0; i < pairs && i < int(residuals.GetSize()); ++i)
        m_residuals[i] = residuals[i].Length();
}

bool QuickAlign::FitPointsToSurfaces(Transform& motion)
{
    std::vector<const IwShape*> surfaces;
    for (const auto& shape : m_surfaceShapes)
        surfaces.push_back(shape.get());
    QuickAlignPtsToSurfFit fit(m_document.m_optimizationParameters, surfaces, m_flipFlags,
                               m_document.m_dSurfaceTolerance);
    // The point fit already brings the points near their faces, so the closest-point searches
    // begin close to the picked places.
    fit.m_start = motion;
    fit.m_rotateAboutCentroid = 0;
    // The order of adding matters: the projection uses a point's index to choose its surface and
    // flip flag.
    for (int i = 0; i < int(m_targets.GetSize()); ++i) {
        const Target* target = m_document.GetDatabase().GetTarget(*m_targets.GetAt(static_cast<unsigned long>(i)));
        auto* point = new FitPoint;
        const Vector position = TargetPosition(i);
        point->m_name = target ? target->GetName() : CString();
        point->m_x = position.x;
        point->m_y = position.y;
        point->m_z = position.z;
        // The offset travels with the point, since the projection returns the bare surface point
        // and not the offset one.
        point->m_offset = TargetOffset(i);
        fit.m_points.Add(point);
    }
    // Cleared before the fit, because a stop left from an earlier operation would make the test
    // below fail.
    StopNow = 0;
    double matrix[4][4];
    double scale = 1.0;
    // Fit returns 1 even when it was stopped, so StopNow has to be tested as well.
    if (!fit.Fit(matrix, &scale, nullptr, false) || StopNow) {
        AfxMessageBox(BKWLang.Get("Best-fit operation stopped prematurely."), MB_OK);
        return false;
    }
    motion.Set(matrix);
    // These deviations from the surfaces replace the residual lengths of the point fit.
    fit.GetDeviations(m_residuals);
    fit.DeleteFitPoints();
    return true;
}
