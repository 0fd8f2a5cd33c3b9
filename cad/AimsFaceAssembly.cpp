// A TDF face as a one-face model: its B-spline surface bounded by one loop per trim curve, through
// the translator layer's face tools.
#include "cad/AimsWrapper.h"
#include "kernel/HwCadReaders.h"
#include "kernel/HwFaceTools.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBSplineSurface.h"
#include "kernel/IwBrep.h"
#include "kernel/IwError.h"

namespace
{
const char* const kAssemblySource = "Cad\\AimsWrapper";

// Reports a failure and passes its status on.
IwStatus AssemblyFailed(IwStatus status, int line)
{
    iwos_ErrorMessage(status, kAssemblySource, line);
    return status;
}
} // namespace

// Returns from the enclosing function on the first failure, so it fits only functions that return
// IwStatus. The call is evaluated once, and the do-while makes the whole a single statement that
// can stand as a loop body without braces.
#define AIMS_CHECK(call)                                                                                               \
    do {                                                                                                               \
        const IwStatus status_ = (call);                                                                               \
        if (status_ != IW_SUCCESS)                                                                                     \
            return AssemblyFailed(status_, __LINE__);                                                                          \
    } while (0)

// The order of the curves matters: the first one decides both the huge plane's extent and the
// narrow-strip cut. A step that fails before the brep is taken leaves out as it was.
IwStatus AimsWrapper::MakeTrimmedFace(IwContext& context, HwMessageLogger& logger, double tolerance,
                                      const IwBSplineSurface& surface, const std::vector<const IwBSplineCurve*>& curves,
                                      std::unique_ptr<IwBrep>& out)
{
    HwTSLibSettings settings;
    settings.context = &context;
    settings.logger = &logger;
    settings.tolerance = tolerance;
    settings.angleTolerance = 1e-6;
    settings.flags = 0;
    // The loops are built on a reference to this object. It lives on the heap, so handing the
    // pointer to the assembler later doesn't move it and those references stay valid.
    auto holder = std::make_unique<HwTSLibSurface>(settings);
    AIMS_CHECK(holder->SetupSurface(surface));

    std::vector<std::unique_ptr<HwTSLibTrimLoop2d>> loops;
    if (curves.empty()) {
        auto natural = std::make_unique<HwTSLibTrimLoop2d>(*holder);
        AIMS_CHECK(natural->SetupNaturalOuterTrimLoop());
        AIMS_CHECK(natural->CleanUp());
        loops.push_back(std::move(natural));
    }

    // A large planar patch is bounded in space by its first trim curve instead (without trim curves
    // its natural outer loop serves).
    if (!curves.empty() && surface.GetControlPointCountU() == 2 && surface.GetControlPointCountV() == 2 && !surface.IsRational()) {
        const IwExtent3d box = surface.CalculateBoundingBox();
        const IwVector3d size = box.max - box.min;
        // One long side is enough, and the comparison is strict: a box of exactly 100000 stays on
        // the ordinary path. The surface holder made above is then dropped, as the huge plane gets
        // its own.
        if (!box.IsEmpty() && (size.x > 100000.0 || size.y > 100000.0 || size.z > 100000.0)) {
            logger.Log("Switching to huge plane handling code");
            return MakeHugePlaneFace(settings, tolerance, surface, curves, out);
        }
    }

    for (const IwBSplineCurve* curve : curves) {
        auto loop = std::make_unique<HwTSLibTrimLoop2d>(*holder);
        AIMS_CHECK(loop->SetupTrimLoop({curve}));
        loops.push_back(std::move(loop));
    }
    if (loops.empty())
        return AssemblyFailed(IW_ERR_GENERAL, __LINE__);

    // A first loop on a very narrow strip of the domain: the surface is cut down to it.
    IwExtent2d bounds = loops.front()->Bounds();
    if (bounds.Width() < 0.001 || bounds.Height() < 0.001) {
        // The margin is added before the cut so that the new surface edge doesn't run along the
        // loop itself.
        bounds.ExpandAbsolute(0.0001);
        AIMS_CHECK(holder->Trim(bounds));
        // The cut leaves a tiny parameter domain, so surface and loops are scaled up together
        // before the loops are split and cleaned.
        AIMS_CHECK(ReparameterizeToUnitSquare(*holder, loops));
    }
    for (auto& loop : loops) {
        AIMS_CHECK(loop->SplitAtDiscontinuities());
        AIMS_CHECK(loop->CleanUp());
    }

    HwTSLibIwFaceAssembler assembler(context);
    // The holder is null after this move, and the loops are given away next, so all work on either
    // through these variables has to come before.
    AIMS_CHECK(assembler.SetSurface(std::move(holder)));
    AIMS_CHECK(assembler.SetLoops(std::move(loops), false, true));
    AIMS_CHECK(assembler.AdjustSurface());
    AIMS_CHECK(assembler.MakeFace());
    AIMS_CHECK(assembler.CheckFace());
    // The brep is taken only after the check has passed, so the caller never receives a face that
    // failed it.
    out = assembler.TakeBrep();
    return out ? IW_SUCCESS : AssemblyFailed(IW_ERR_GENERAL, __LINE__);
}

IwStatus AimsWrapper::ReparameterizeToUnitSquare(HwTSLibSurface& holder,
                                                 std::vector<std::unique_ptr<HwTSLibTrimLoop2d>>& loops)
{
    IwBSplineSurface* surface = holder.GetSurface();
    if (!surface)
        return AssemblyFailed(IW_ERR_GENERAL, __LINE__);
    // The old domain must be read before the surface changes, because the loops are mapped from it
    // to the new one. If u ran from 0.2 to 0.2005, a loop point at 0.20025 lands at 0.5.
    const IwExtent2d from = holder.GetDomain();
    AIMS_CHECK(surface->Reparametrize(0.0, 1.0, 0.0, 1.0));
    const IwExtent2d to = holder.GetDomain();
    for (auto& loop : loops)
        AIMS_CHECK(loop->ReparameterizeUVSpace(from, to));
    return IW_SUCCESS;
}

// Replaces each control point, read as (u, v), by the surface point there and keeps its weight.
// This carries the whole curve over exactly where the surface maps its parameters affinely, as a
// plane with evenly spread parameters does; on a curved surface only the control points would lie
// on it.
IwStatus AimsWrapper::MapTrimCurveTo3D(const IwBSplineSurface& surface, IwBSplineCurve& curve)
{
    if (curve.IsEmpty() || surface.IsEmpty())
        return AssemblyFailed(IW_ERR_GENERAL, __LINE__);
    for (int i = 0; i < curve.GetControlPointCount(); ++i) {
        IwVector3d uv;
        double weight = 1.0;
        curve.GetControlPoint(i, uv, weight);
        curve.SetControlPoint(i, surface.EvaluatePoint(uv.x, uv.y), weight);
    }
    return IW_SUCCESS;
}

// Rebuilds the face on a smaller plane. The new surface has other parameters than the given one,
// so the trim curves no longer fit it as (u, v) curves; they are first mapped into space through
// the old surface and then trimmed as 3-D loops.
IwStatus AimsWrapper::MakeHugePlaneFace(const HwTSLibSettings& settings, double tolerance,
                                        const IwBSplineSurface& surface,
                                        const std::vector<const IwBSplineCurve*>& curves, std::unique_ptr<IwBrep>& out)
{
    // The plane is bounded by the first trim curve: without one there is nothing to bound it by.
    if (curves.empty())
        return AssemblyFailed(IW_ERR_GENERAL, __LINE__);
    std::vector<std::unique_ptr<IwBSplineCurve>> spatial;
    for (const IwBSplineCurve* curve : curves) {
        if (!curve)
            return AssemblyFailed(IW_ERR_GENERAL, __LINE__);
        // The mapping overwrites control points, so it works on a copy and the caller's curves
        // stay in parameter space.
        auto copy = std::make_unique<IwBSplineCurve>(*curve);
        AIMS_CHECK(MapTrimCurveTo3D(surface, *copy));
        spatial.push_back(std::move(copy));
    }
    IwVector3d p00, p10, p01;
    double w = 1.0;
    // Three corners set the plane. The weights are read only because the call returns them; the
    // caller sends only non-rational surfaces here.
    surface.GetControlPoint(0, 0, p00, w);
    surface.GetControlPoint(1, 0, p10, w);
    surface.GetControlPoint(0, 1, p01, w);
    HwNlibPlane plane;
    AIMS_CHECK(plane.SetPlaneFromPoints(p00, p10, p01));
    // Only the first curve's box sets the extent, so that curve has to be the outer boundary and
    // the others have to lie within it.
    AIMS_CHECK(plane.BoundInfinite(spatial.front()->CalculateBoundingBox()));
    std::unique_ptr<IwBSplineSurface> bounded;
    AIMS_CHECK(plane.MakeNurbs(tolerance, bounded));
    AIMS_CHECK(bounded->Reparametrize(0.0, 1.0, 0.0, 1.0));
    auto holder = std::make_unique<HwTSLibSurface>(settings);
    AIMS_CHECK(holder->SetupSurface(*bounded));

    std::vector<std::unique_ptr<HwTSLibTrimLoop3d>> loops;
    for (size_t i = 0; i < spatial.size(); ++i) {
        auto loop = std::make_unique<HwTSLibTrimLoop3d>(*holder);
        // The loop gets a plain pointer; spatial keeps ownership and, being declared before the
        // loops and the assembler, outlives both.
        AIMS_CHECK(loop->SetupTrimLoop({spatial[i].get()}));
        AIMS_CHECK(loop->SplitAtDiscontinuities());
        // The flag is false for the first loop, the outer one, and true for each loop after it.
        AIMS_CHECK(loop->CleanUp(i != 0));
        loops.push_back(std::move(loop));
    }
    HwTSLibIwFaceAssembler assembler(*settings.context);
    AIMS_CHECK(assembler.SetSurface(std::move(holder)));
    AIMS_CHECK(assembler.SetLoops(std::move(loops), true, false));
    AIMS_CHECK(assembler.MakeFace());
    AIMS_CHECK(assembler.CheckFace());
    out = assembler.TakeBrep();
    return out ? IW_SUCCESS : AssemblyFailed(IW_ERR_GENERAL, __LINE__);
}
