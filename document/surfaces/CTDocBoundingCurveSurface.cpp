// CTDoc: a surface filled inside four picked bounding curves through picked points.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "objects/BSCurve.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"

#include <memory>
#include <vector>

namespace bounding_curve_surface
{
constexpr int kBoundingCurves = 4;
constexpr int kMinPoints = 20;
constexpr double kToleranceInches = 0.001;

double Gap(const IwVector3d& a, const IwVector3d& b)
{
    return (a - b).Length();
}

IwVector3d StartOf(const IwBSplineCurve& curve)
{
    double first = 0.0, last = 0.0;
    curve.GetNaturalInterval(first, last);
    return curve.EvaluatePoint(first);
}

IwVector3d EndOf(const IwBSplineCurve& curve)
{
    double first = 0.0, last = 0.0;
    curve.GetNaturalInterval(first, last);
    return curve.EvaluatePoint(last);
}

const bool g_boundingCurveSurfaceRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructSurfaceFitFromBoundingCurvesAndInternalPoints",
                              [](SelectionBodyCall& call) { call.doc.SurfaceFromBoundingCurvesCommand(); });
    return true;
}();
} // namespace bounding_curve_surface

void CTDoc::SurfaceFromBoundingCurvesCommand()
{
    namespace here = bounding_curve_surface;
    const SelectionWrapper& selection = *m_pSelection;
    if (selection.GetSelectedCount() < here::kBoundingCurves || int(selection.pointPicks.GetSize()) < here::kMinPoints)
        return;
    std::vector<const BSCurve*> curves;
    for (int i = 0; i < here::kBoundingCurves; ++i)
        if (const BSCurve* curve = picked::ObjectOfKind<BSCurve>(*this, i))
            curves.push_back(curve);
    if (int(curves.size()) != here::kBoundingCurves)
        return;
    double tolerance = here::kToleranceInches * InchesToUnitsFactor();
    if (!AskUser(BKWLang.Get("Approximation Tolerance?"), tolerance))
        return;
    FitSurfaceToBoundingCurves(curves, selection.pointPicks, tolerance);
    EndSelectionMode();
}

int CTDoc::BuildBoundaryLoop(std::vector<std::unique_ptr<IwBSplineCurve>>& curves, double tolerance,
                             std::vector<std::unique_ptr<IwBSplineCurve>>& loop)
{
    namespace here = bounding_curve_surface;
    loop.clear();
    for (const auto& curve : curves)
        if (!curve || curve->IsEmpty())
            return 0;
    if (curves.empty())
        return 0;
    // Each curve in turn is the one whose start or end meets the loop's free end; it is turned to
    // run along the loop.
    loop.push_back(std::move(curves.front()));
    curves.erase(curves.begin());
    while (!curves.empty()) {
        const IwVector3d end = here::EndOf(*loop.back());
        auto next = curves.end();
        bool reverse = false;
        for (auto it = curves.begin(); it != curves.end() && next == curves.end(); ++it) {
            if (here::Gap(here::StartOf(**it), end) <= tolerance)
                next = it;
            else if (here::Gap(here::EndOf(**it), end) <= tolerance) {
                next = it;
                reverse = true;
            }
        }
        if (next == curves.end())
            return 0;
        if (reverse)
            (*next)->Reverse();
        loop.push_back(std::move(*next));
        curves.erase(next);
    }
    return here::Gap(here::EndOf(*loop.back()), here::StartOf(*loop.front())) <= tolerance ? 1 : 0;
}

int CTDoc::FitSurfaceToBoundingCurves(const std::vector<const BSCurve*>& curves, const BKWObArray<TargetRef>& points,
                                      double tolerance)
{
    CWaitCursor wait;
    const double closure = bounding_curve_surface::kToleranceInches * InchesToUnitsFactor();
    std::vector<std::unique_ptr<IwBSplineCurve>> copies;
    for (const BSCurve* curve : curves) {
        copies.emplace_back();
        if (curve)
            curve->GetPlacedKernelCurve(copies.back());
    }
    std::vector<std::unique_ptr<IwBSplineCurve>> loop;
    if (!BuildBoundaryLoop(copies, closure, loop)) {
        AfxMessageBox(BKWLang.Get("Closure Error in  BSpline loop"), MB_OK);
        return 0;
    }
    std::vector<const IwBSplineCurve*> boundary;
    for (const auto& curve : loop)
        boundary.push_back(curve.get());
    std::vector<IwVector3d> inside;
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        if (const Target* point = GetDatabase().GetTarget(points[i])) {
            const Vector p = *point->GetPosition();
            inside.emplace_back(p.x, p.y, p.z);
        }
    Collection* active = GetDatabase().GetActiveCollection();
    auto brep = std::make_unique<IwBrep>();
    // A surface the kernel cannot fill inside the loop is left out without a word.
    if (!active || brep->CreateFilledFace(boundary, inside, tolerance) != IW_SUCCESS)
        return 0;
    auto* surface = new TrimmedSurf;
    surface->GetColor() = m_pWorkingColor->GetNewObjectColor();
    surface->SetBrep(brep.release());
    active->GetBlobs().Add(surface);
    surface->AssignDefaultName();
    surface->UpdateGeometry();
    surface->AssignFaceIds();
    UpdateTreeAndView();
    return 1;
}
