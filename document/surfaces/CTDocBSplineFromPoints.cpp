// CTDoc: a B-spline curve through or nearest picked points, by the fit options kept between runs.
#include "document/CTDoc.h"

#include "document/ProgramServices.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwTypes.h"
#include "objects/BSCurve.h"
#include "objects/BSFitOptions.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWSerialize.h"
#include "platform/ui/CWinApp.h"

#include <memory>
#include <vector>

namespace bspline_from_points
{
// Neighbouring points closer than this (inches) are taken for one by the kernel.
constexpr double kDuplicatePointInches = 0.001;
constexpr int kMinControlPoints = 4;

// The options file in the program's persistence folder; empty without one.
CString OptionsPath()
{
    const ProgramServices* services = ProgramServices::Get();
    if (!services || services->GetPersistenceDir().IsEmpty())
        return CString();
    CString path;
    path.Format("%s%s", services->GetPersistenceDir().GetString(), "BSFromPtsFitOptions.bin");
    return path;
}

// The kernel curve of the points: open, or closed by the first point appended and made again with
// the mean of its end derivatives at both ends so that it joins smoothly.
template <class Make> std::unique_ptr<IwBSplineCurve> MakeCurve(std::vector<IwVector3d> points, bool open, Make make)
{
    if (open || points.empty())
        return make(points, nullptr);
    points.push_back(points.front());
    std::unique_ptr<IwBSplineCurve> first = make(points, nullptr);
    if (!first)
        return nullptr;
    double start = 0.0, end = 0.0;
    first->GetNaturalInterval(start, end);
    const IwVector3d tangent = (first->EvaluateDerivative(start) + first->EvaluateDerivative(end)) * 0.5;
    return make(points, &tangent);
}

const bool g_bsplineFromPointsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructBSplineFromPoints",
                              [](SelectionBodyCall& call) { call.doc.ConstructBSplineFromPoints(); });
    return true;
}();
} // namespace bspline_from_points

int CTDoc::ConstructBSplineFromPoints()
{
    namespace here = bspline_from_points;
    BSFitOptions options;
    const CString path = here::OptionsPath();
    if (!path.IsEmpty() && BKWSerialize::ReadUsingSerialize(path, &options)) {
        options.maxGap *= InchesToUnitsFactor();
        options.ignoreDistance *= InchesToUnitsFactor();
    } else {
        // A missing or unreadable file leaves nothing of itself behind.
        options.CopyFrom(BSFitOptions());
        options.maxGap = 1.0 * InchesToUnitsFactor();
        options.ignoreDistance = 0.01 * InchesToUnitsFactor();
    }
    if (!options.EditOptions())
        return 0;
    BSFitOptions stored;
    stored.CopyFrom(options);
    stored.maxGap *= UnitsToInchesFactor();
    stored.ignoreDistance *= UnitsToInchesFactor();
    if (!path.IsEmpty())
        BKWSerialize::WriteUsingSerialize(path, &stored);

    BKWObArray<TargetRef> picked;
    picked.Copy(m_pSelection->pointPicks);
    BKWObArray<TargetRef> ordered;
    int removed = 0;
    BSFitUtility utility(picked, options);
    if (!utility.OrderPoints(ordered, removed))
        return 0;
    if (removed > 0) {
        CString message;
        message.Format(BKWLang.Get("skipped %d points"), removed);
        AfxMessageBox(message, MB_OK);
    }
    std::vector<IwVector3d> positions;
    for (unsigned long i = 0; i < ordered.GetSize(); ++i)
        if (const Target* point = GetDatabase().GetTarget(ordered[i])) {
            const Vector& position = *point->GetPosition();
            positions.emplace_back(position.x, position.y, position.z);
        }

    const bool open = options.openCurve != 0;
    BSCurve* curve = nullptr;
    if (!options.fitWithControlPoints) {
        curve = CreateInterpolatedBSpline(positions, open, nullptr);
    } else {
        int n = options.fitControlPoints;
        if (n < here::kMinControlPoints) {
            n = here::kMinControlPoints;
            AfxMessageBox(BKWLang.Get("Number of Control Points set to 4"), MB_OK);
        }
        if (int(positions.size()) - 2 < n) {
            n = int(positions.size()) - 2;
            CString message;
            message.Format("%s %d %s", (const char*)BKWLang.Get("Number of Control Points set to "), n,
                           (const char*)BKWLang.Get(" < Number of selected points - 2 > "));
            AfxMessageBox(message, MB_OK);
        }
        curve = CreateApproximatedBSpline(positions, open, n);
    }
    return curve ? 1 : 0;
}

BSCurve* CTDoc::CreateInterpolatedBSpline(const std::vector<IwVector3d>& points, bool open, Collection* collection)
{
    const double tolerance = bspline_from_points::kDuplicatePointInches * InchesToUnitsFactor();
    auto curve = bspline_from_points::MakeCurve(
        points, open,
        [tolerance](const std::vector<IwVector3d>& through, const IwVector3d* tangent) {
            return tangent ? IwBSplineCurve::CreateInterpolating(through, tolerance, *tangent, *tangent)
                           : IwBSplineCurve::CreateInterpolating(through, tolerance);
        });
    return AddFittedCurve(std::move(curve), collection);
}

BSCurve* CTDoc::CreateApproximatedBSpline(const std::vector<IwVector3d>& points, bool open, int controlPoints)
{
    const double tolerance = bspline_from_points::kDuplicatePointInches * InchesToUnitsFactor();
    auto curve = bspline_from_points::MakeCurve(
        points, open,
        [tolerance, controlPoints](const std::vector<IwVector3d>& near, const IwVector3d* tangent) {
            return IwBSplineCurve::CreateApproximating(near, controlPoints, tolerance, tangent, tangent);
        });
    return AddFittedCurve(std::move(curve), nullptr);
}

BSCurve* CTDoc::AddFittedCurve(std::unique_ptr<IwBSplineCurve> curve, Collection* collection)
{
    if (!collection)
        collection = GetDatabase().GetActiveCollection();
    if (!curve || !collection) {
        AfxMessageBox(BKWLang.Get("Curve failed to generate -possible duplicate points"), MB_OK);
        return nullptr;
    }
    auto* object = new BSCurve;
    object->SetCurve(curve.release());
    object->GetColor() = m_pWorkingColor->GetNewObjectColor();
    collection->GetBlobs().Add(object);
    object->AssignDefaultName();
    object->UpdateGeometry();
    UpdateTreeAndView();
    return object;
}
