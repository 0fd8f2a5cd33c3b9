// CTDoc: B-spline curves from kernel curves and along lines.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Line.h"

namespace
{
// Makes BSCurve objects and puts them in a collection. CreateCurveFromLine takes a line's end
// points through ToKernel into a kernel line segment and hands that to AddCurve, the shared last
// step, which sets curve, colour and name before it adds the object and updates its geometry.
IwVector3d ToKernel(const Vector& v)
{
    return {v.x, v.y, v.z};
}
} // namespace

BSCurve& CTDoc::AddCurve(std::unique_ptr<IwBSplineCurve> curve, const CString& name, const ObjectColor& color,
                         Collection& collection)
{
    auto* object = new BSCurve;
    // The unique_ptr gives up ownership here, so the caller has no curve left after the call.
    object->SetCurve(curve.release());
    object->GetColor() = color;
    object->SetName(name);
    collection.GetBlobs().Add(object);
    object->UpdateGeometry();
    return *object;
}

BSCurve& CTDoc::CreateCurveFromLine(const Line& line, const CString& prefix, Collection& collection)
{
    Vector begin, end;
    line.GetEndPoints(begin, end);
    const CString name = collection.GetBlobs().MakeUniqueName(prefix + line.GetName(), RUNTIME_CLASS(BSCurve), TRUE);
    return AddCurve(IwBSplineCurve::CreateLineSegment(ToKernel(begin), ToKernel(end)), name, line.GetColor(),
                    collection);
}
