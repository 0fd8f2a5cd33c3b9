/*
 * Prepares and carries out the fitting of a nominal face to measured points. PrepareMorph gathers
 * the face, its model in job coordinates and the usable points into a MorphInput, which
 * FitMorphedFace then only reads. An input that ends up without points still counts as prepared,
 * and it is the fit that answers Failed for it.
 */
#include "surfacing/SurfaceMorphing.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "kernel/IwSurfaces.h"
#include "objects/CadFace.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "surfacing/SurfAnalysisShape.h"
#include "surfacing/SurfUtils.h"

namespace
{
// The approximation tolerance and the extension of the fitted surface, in inches.
constexpr double kToleranceInches = 0.01;
constexpr double kExtensionInches = 2.0;
} // namespace

bool PrepareMorph(CTDoc& doc, const CadFace& picked, const BKWObArray<TargetRef>& points, MorphInput& input)
{
    const uint32_t id = doc.PickedFaceId(picked);
    if (!doc.FindSurfaceOfFace(&picked, &input.surface) || !input.surface->GetBrep())
        return false;
    input.world.reset(input.surface->CopyBrepToWorld());
    if (!input.world)
        return false;
    // The ids are read from the surface's own model while the index is used on the world copy, so
    // both must hold their faces in the same order. Without a matching id the index stays 0.
    const IwBrep& own = *input.surface->GetBrep();
    input.face = 0;
    for (int f = 0; f < own.GetFaceCount(); ++f)
        if (own.GetFaceId(f) == id) {
            input.face = f;
            break;
        }
    if (input.face >= input.world->GetFaceCount())
        return false;
    const std::unique_ptr<IwSurface> surface = input.world->CopyFaceSurface(input.face);
    // SurfUtils keeps a reference to this variable, so it must outlive utils.
    double tolerance = doc.m_dSurfaceTolerance;
    SurfAnalysisShape shape(tolerance);
    if (!surface || !shape.BuildFromBrepFace(*input.world, input.face))
        return false;
    SurfUtils utils(tolerance);
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        // References that no longer lead to a target are skipped and do not fail the whole
        // preparation.
        const Target* point = doc.GetDatabase().GetTarget(*points.GetAt(i));
        if (!point)
            continue;
        const Vector& x = *point->GetPosition();
        double distance = 0.0;
        Vector closest;
        int onEdge = 0;
        // A point whose closest point is on the face's boundary lies outside its interior.
        if (!shape.Query(x, distance, closest, 0.0, &onEdge) || onEdge)
            continue;
        double uv[2] = {0.0, 0.0};
        if (!utils.ClosestUVOnSurface(*surface, x, uv))
            continue;
        // Points are appended and the list is not cleared first, so each preparation needs a fresh
        // MorphInput.
        input.points.push_back({IwVector3d(x.x, x.y, x.z), uv[0], uv[1]});
    }
    // In a job in millimetres, with a factor of 25.4, these become 0.254 and 50.8.
    input.tolerance = kToleranceInches * doc.InchesToUnitsFactor();
    input.extension = kExtensionInches * doc.InchesToUnitsFactor();
    return true;
}

MorphFitResult FitMorphedFace(const MorphInput& input, const std::vector<MorphFitShape>& shapes, bool approximate,
                              bool trim, IwBrep& morphed, IwMorphReport* report)
{
    if (!input.world || input.points.empty())
        return MorphFitResult::Failed;
    const IwMorphFinish finish{input.extension, trim};
    // The first shape the kernel accepts wins and later ones are not compared with it, so the
    // order of the list is the order of preference.
    for (const MorphFitShape& shape : shapes) {
        const IwMorphFit fit{shape.uControls, shape.vControls, shape.uDegree, shape.vDegree};
        if (IwFitMorphFace(*input.world, input.face, input.points, fit, finish, morphed, report) == IW_SUCCESS)
            return MorphFitResult::Fitted;
    }
    if (!approximate)
        return MorphFitResult::Failed;
    // The approximation takes positions alone; the parameters found for the points serve only the
    // fits above.
    std::vector<IwVector3d> through;
    for (const IwMorphPoint& point : input.points)
        through.push_back(point.point);
    return IwApproximateMorphFace(*input.world, input.face, through, input.tolerance, finish, morphed, report) ==
                   IW_SUCCESS
               ? MorphFitResult::Approximated
               : MorphFitResult::Failed;
}
