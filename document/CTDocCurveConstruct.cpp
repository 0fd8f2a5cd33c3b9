// CTDoc: B-spline curves through points and along lines.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Line.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

namespace
{
// Neighbouring points closer than this (inches) are taken for one.
constexpr double kDuplicatePointInches = 0.001;

IwVector3d ToKernel(const Vector& v)
{
    return {v.x, v.y, v.z};
}
} // namespace

// Common last step of the curve builders. The kernel curve passes to the new object and the object
// to the collection, so the returned reference is for use, not for deletion. Colour and name are
// set before the object is added, its geometry updated after.
BSCurve& CTDoc::AddCurve(std::unique_ptr<IwBSplineCurve> curve, const CString& name, const ObjectColor& color,
                         Collection& collection)
{
    auto* object = new BSCurve;
    object->SetCurve(curve.release());
    object->GetColor() = color;
    object->SetName(name);
    collection.GetBlobs().Add(object);
    object->UpdateGeometry();
    return *object;
}

BSCurve* CTDoc::CreateInterpolatingBSpline(const std::vector<Vector>& points, const CString& name,
                                           Collection& collection)
{
    // Too few points return null without a message, unlike a failure in the kernel below.
    if (points.size() < 4)
        return nullptr;
    std::vector<IwVector3d> through;
    for (const Vector& point : points)
        through.push_back(ToKernel(point));
    // The tolerance is scaled from inches to the units of the job: a factor of 25.4 makes it
    // 0.0254.
    auto curve = IwBSplineCurve::CreateInterpolating(through, kDuplicatePointInches * InchesToUnitsFactor());
    if (!curve) {
        AfxMessageBox(BKWLang.Get("Curve failed to generate -possible duplicate points"), MB_OK);
        return nullptr;
    }
    // The name is used as given; making it unique is left to the caller.
    return &AddCurve(std::move(curve), name, m_pWorkingColor->GetNewObjectColor(), collection);
}

// The curve keeps the line's own colour instead of the working colour, and its name is the prefix
// plus the line's name, made unique among the collection's curves.
BSCurve& CTDoc::CreateCurveFromLine(const Line& line, const CString& prefix, Collection& collection)
{
    Vector begin, end;
    line.GetEndPoints(begin, end);
    const CString name = collection.GetBlobs().MakeUniqueName(prefix + line.GetName(), RUNTIME_CLASS(BSCurve), TRUE);
    return AddCurve(IwBSplineCurve::CreateLineSegment(ToKernel(begin), ToKernel(end)), name, line.GetColor(),
                    collection);
}
