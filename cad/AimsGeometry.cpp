// The TDF's CAD geometry as job items: points, tube surfaces of holes and cylinders, and trimmed
// B-spline faces, each remembered against the library item it came from.
#include "cad/AimsLibrary.h"
#include "cad/AimsWrapper.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/HwCadReaders.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBSplineSurface.h"
#include "kernel/IwBrep.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "surfacing/SurfContextWrapper.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace
{
// The face-assembly log of the kit.
const char* const kAssemblyLog = "VX-AIMS.msg";

// Gives the library's arrays back when it goes.
struct LibraryArrays {
    // Null entries are allowed and skipped. A copy of this struct would free the same arrays a
    // second time, so keep it as a plain local of the function that received the arrays.
    std::vector<double*> arrays;
    ~LibraryArrays()
    {
        for (double* array : arrays)
            if (array)
                AIMSCadModel::freeAIMS(array, 0);
    }
};

// Takes the vector by value, so the caller's stays as it was. There is no length test here;
// MakeTube turns away zero and non-finite axes before it calls this.
Vector UnitAxis(Vector v)
{
    v.Normalize();
    return v;
}

// Whether a library count of control points and an order make a B-spline this program takes.
bool IsSaneNet(int count, int order)
{
    // Order is degree plus one, so 2 to 26 means degrees 1 to 25, and a B-spline needs at least as
    // many control points as its order. The upper limit on count also keeps later sums such as
    // count + order small enough for an int.
    return order >= 2 && order <= 26 && count >= order && count <= AimsWrapper::kMaxListCount;
}
} // namespace

// The object gets its own copy of the curve, so the caller keeps ownership of the one passed in.
// Without an active collection nothing is added and the caller is not told.
void AimsWrapper::AddCurveObject(const IwBSplineCurve& curve)
{
    Collection* active = m_doc.GetDatabase().GetActiveCollection();
    if (!active)
        return;
    auto* object = new BSCurve;
    object->SetCurve(new IwBSplineCurve(curve));
    active->GetBlobs().Add(object);
    object->UpdateGeometry();
}

// Returns 1 on every path, including a null point or a missing group, so the result does not tell
// whether a target was made. Only an entry in m_points shows that.
int AimsWrapper::ConvertPoint(AIMSCadPoint* point)
{
    Collection* active = m_doc.GetDatabase().GetActiveCollection();
    if (!point || !active)
        return 1;
    CollectionBlobs& blobs = active->GetBlobs();
    // The cast gives null when the blob found is not a Container, and the point is then skipped.
    auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("AIMS", true)));
    if (!group)
        return 1;
    double x = 0.0, y = 0.0, z = 0.0;
    point->getPoint(x, y, z);
    // m_unitFactor must already be set for the current TDF; BuildJobFromTDF does this before it
    // converts any geometry.
    const Vector position = Vector(x, y, z) * m_unitFactor;
    CString name;
    // The number is the group's size before the new target goes in: an empty group gives "AIMS
    // Pt0", and a group that already holds 12 targets gives "AIMS Pt12".
    name.Format("AIMS Pt%d", int(group->GetTargets().GetSize()));
    const TargetIndex added = group->AddTarget(position, name, 0.0);
    // The library's pointer is the key and is never followed through the map. The value pairs the
    // group's reference with the target's index inside that group.
    m_points.SetAt(point, TargetRef(group->GetRef(), added));
    return 1;
}

namespace
{
// A tube of the item's size about its axis, named uniquely among the collection's surfaces.
bool MakeTube(CTDoc& doc, const Vector& origin, const Vector& axis, double diameter, double height,
              const CString& proposed, BlobRef& added)
{
    Collection* active = doc.GetDatabase().GetActiveCollection();
    // Without a direction the tube's axis would be made up.
    if (!active || !(axis.Length() > 0.0) || !std::isfinite(axis.Length()))
        return false;
    // The axis is made unit length here, so callers pass it as the library gives it, while origin,
    // diameter and height must already be in job units.
    Transform placement;
    placement.Set(origin, UnitAxis(axis));
    Cylinder cylinder;
    cylinder.m_diameter = diameter;
    cylinder.m_length = height;
    cylinder.SetTransform(placement);
    const CString name = active->GetBlobs().MakeUniqueName(proposed, RUNTIME_CLASS(TrimmedSurf), TRUE);
    return doc.CreateTubeSurface(name, active, cylinder, false, false, added);
}
} // namespace

// Returns 1 only when the surface was made and recorded in m_holes. The number n serves the
// proposed name alone; MakeTube may change that name to keep it unique.
int AimsWrapper::ConvertHole(AIMSCadHoleACR* hole, int n)
{
    if (!hole)
        return 0;
    // The factor goes on the centre, diameter and height but not on the axis, which is a direction
    // and is normalised later.
    const double k = m_unitFactor;
    CString name;
    name.Format("AIMS Hole%d", n);
    BlobRef added;
    if (!MakeTube(m_doc, Vector(hole->getCenterX(), hole->getCenterY(), hole->getCenterZ()) * k,
                  Vector(hole->getAxisX(), hole->getAxisY(), hole->getAxisZ()), hole->getDiameter() * k,
                  hole->getHeight() * k, name, added))
        return 0;
    m_holes.SetAt(hole, added);
    return 1;
}

// Works as ConvertHole does, except that the tube starts from the cylinder's bottom point and the
// word in its name goes through the language table.
int AimsWrapper::ConvertCylinder(AIMSCadCylinder* cylinder, int n)
{
    if (!cylinder)
        return 0;
    const double k = m_unitFactor;
    CString name;
    name.Format("AIMS %s%d", BKWLang.Get("Cylinder").GetString(), n);
    BlobRef added;
    if (!MakeTube(m_doc, Vector(cylinder->getBottomX(), cylinder->getBottomY(), cylinder->getBottomZ()) * k,
                  Vector(cylinder->getAxisX(), cylinder->getAxisY(), cylinder->getAxisZ()),
                  cylinder->getDiameter() * k, cylinder->getHeight() * k, name, added))
        return 0;
    m_cylinders.SetAt(cylinder, added);
    return 1;
}

// Empty output vectors are the only sign of failure, so callers must test them. Repeated knots
// stay as separate entries, each with multiplicity 1: 4 control points of order 4 give 8 knots and
// 8 ones.
void AimsWrapper::GetSurfaceKnots(AIMSBsplineSurface* surface, std::vector<unsigned long>& uMultiplicities,
                                  std::vector<unsigned long>& vMultiplicities, std::vector<double>& uKnots,
                                  std::vector<double>& vKnots)
{
    uMultiplicities.clear(), vMultiplicities.clear(), uKnots.clear(), vKnots.clear();
    if (!surface)
        return;
    auto take = [](double* knots, int count, int order, std::vector<unsigned long>& multiplicities,
                   std::vector<double>& values) {
        // The limits are checked before count + order is used as the length to copy, so a bad
        // count never sets how far the array is read.
        if (knots && IsSaneNet(count, order)) {
            values.assign(knots, knots + count + order);
            multiplicities.assign(values.size(), 1);
        }
        // The array is given back even when its counts were refused; the caller gets copies and
        // has nothing to free.
        if (knots)
            AIMSCadModel::freeAIMS(knots, 0);
    };
    take(surface->getKnotU(), surface->getNumVertU(), surface->getOrderU(), uMultiplicities, uKnots);
    take(surface->getKnotV(), surface->getNumVertV(), surface->getOrderV(), vMultiplicities, vKnots);
}

void AimsWrapper::GetCurveKnots(AIMSBsplineCurve* curve, std::vector<unsigned long>& multiplicities,
                                std::vector<double>& knots)
{
    multiplicities.clear(), knots.clear();
    if (!curve)
        return;
    double* values = curve->getKnotVector();
    const int count = curve->getNumVert(), order = curve->getOrder();
    if (values && IsSaneNet(count, order)) {
        knots.assign(values, values + count + order);
        multiplicities.assign(knots.size(), 1);
    }
    if (values)
        AIMSCadModel::freeAIMS(values, 0);
}

// On success out receives a new surface in job units. On any failure the result is 0 and out keeps
// what it held.
int AimsWrapper::ConvertBSplineSurface(AIMSBsplineSurface* surface, std::unique_ptr<IwBSplineSurface>& out)
{
    if (!surface)
        return 0;
    std::vector<unsigned long> uMultiplicities, vMultiplicities;
    std::vector<double> uKnots, vKnots;
    GetSurfaceKnots(surface, uMultiplicities, vMultiplicities, uKnots, vKnots);

    int orderU = 0, orderV = 0, nU = 0, nV = 0, rational = 0, dimension = 0, unusedA = 0, unusedB = 0;
    double *unusedU = nullptr, *unusedV = nullptr, *cartesian = nullptr, *homogeneous = nullptr;
    surface->getBsplineSurfData(orderU, orderV, nU, nV, unusedU, unusedV, cartesian, homogeneous, rational, dimension,
                                unusedA, unusedB);
    // Set up before the first check, so every return below gives back all four arrays, including
    // the two knot arrays this function does not read.
    LibraryArrays handedOut{{unusedU, unusedV, cartesian, homogeneous}};
    // The knots were sized from the separate count and order getters, so those must agree with the
    // values returned here or the knots would not fit the net. The product is taken in size_t to
    // avoid int overflow.
    if (dimension != 3 || uKnots.empty() || vKnots.empty() || !IsSaneNet(nU, orderU) || !IsSaneNet(nV, orderV) ||
        size_t(nU) * size_t(nV) > size_t(kMaxListCount) || nU != surface->getNumVertU() ||
        nV != surface->getNumVertV() || orderU != surface->getOrderU() || orderV != surface->getOrderV())
        return 0;
    // A value of 1 selects plain points of three numbers, 2 selects points of four numbers with
    // the weight last, and any other value ends in failure.
    const double* source = rational == 1 ? cartesian : rational == 2 ? homogeneous : nullptr;
    if (!source)
        return 0;
    std::vector<IwVector3d> points;
    std::vector<double> weights;
    points.reserve(size_t(nU) * size_t(nV));
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j) {
            // The library's net runs fastest along u, while points is filled fastest along v. With
            // nU = 4 and nV = 3, the point i = 1, j = 2 is read from k = 4 * 2 + 1 = 9 and becomes
            // entry 1 * 3 + 2 = 5.
            const size_t k = size_t(nU) * size_t(j) + size_t(i);
            if (rational == 1) {
                points.emplace_back(source[3 * k] * m_unitFactor, source[3 * k + 1] * m_unitFactor,
                                    source[3 * k + 2] * m_unitFactor);
                weights.push_back(1.0);
            } else {
                // Homogeneous coordinates are stored multiplied by their weight: x = 6 with w = 2
                // is the position 3, which is then scaled to job units. The negated test below
                // also refuses a weight that is not a number.
                const double w = source[4 * k + 3];
                if (!(w > 0.0))
                    return 0;
                points.emplace_back(source[4 * k] / w * m_unitFactor, source[4 * k + 1] / w * m_unitFactor,
                                    source[4 * k + 2] / w * m_unitFactor);
                weights.push_back(w);
            }
        }
    auto made = std::make_unique<IwBSplineSurface>();
    // The kernel takes degrees, hence order - 1. The surface stays in a local until this succeeds.
    if (made->SetCanonical(orderU - 1, orderV - 1, points, 9, uMultiplicities, vMultiplicities, uKnots, vKnots, 1,
                           weights) != IW_SUCCESS)
        return 0;
    out = std::move(made);
    return 1;
}

// Control points are not multiplied by m_unitFactor as the surface's are. Those of a
// two-dimensional curve are parameters, and the surface's knots are not scaled either, so the two
// stay matched.
int AimsWrapper::ConvertBSplineCurve(AIMSCadCurve* curve, std::unique_ptr<IwBSplineCurve>& out)
{
    AIMSBsplineCurve* spline = curve ? curve->getBsplineCurve() : nullptr;
    if (!spline)
        return 0;
    std::vector<unsigned long> multiplicities;
    std::vector<double> knots;
    GetCurveKnots(spline, multiplicities, knots);

    int order = 0, unused = 0, rational = 0, dimension = 0, closed = 0;
    double *unusedArray = nullptr, *cartesian = nullptr, *homogeneous = nullptr;
    spline->getBsplineCurveData(order, unused, unusedArray, cartesian, homogeneous, rational, dimension, closed);
    LibraryArrays handedOut{{unusedArray, cartesian, homogeneous}};
    const int count = spline->getNumVert();
    if ((dimension != 2 && dimension != 3) || knots.empty() || !IsSaneNet(count, order) ||
        order != spline->getOrder())
        return 0;
    double* source = rational == 1 ? cartesian : rational == 2 ? homogeneous : nullptr;
    if (!source)
        return 0;
    std::vector<IwVector3d> points;
    std::vector<double> weights;
    for (int i = 0; i < count; ++i) {
        double c[3] = {0.0, 0.0, 0.0};
        double w = 1.0;
        if (rational == 1) {
            // The pointer is not const because the snapping below writes into the handed-out array
            // before the values are copied. With dimension 2, -0.0004 becomes 0 and 1.0007 becomes
            // 1, but -0.002 is left alone.
            double* p = source + size_t(dimension) * size_t(i);
            if (dimension == 2)
                for (int d = 0; d < 2; ++d) {
                    // Parameters just outside [0, 1] are taken as its ends.
                    if (p[d] < 0.0 && p[d] > -0.001)
                        p[d] = 0.0;
                    if (p[d] > 1.0 && p[d] < 1.001)
                        p[d] = 1.0;
                }
            for (int d = 0; d < dimension; ++d)
                c[d] = p[d];
        } else {
            // Each homogeneous point takes dimension + 1 numbers, so the weight sits at index 2
            // for a flat curve and at index 3 for a spatial one.
            const double* p = source + size_t(dimension + 1) * size_t(i);
            w = p[dimension];
            if (!(w > 0.0))
                return 0;
            for (int d = 0; d < dimension; ++d)
                c[d] = p[d] / w;
        }
        points.emplace_back(c[0], c[1], c[2]);
        weights.push_back(w);
    }
    if (closed == 0) {
        // An open curve returns to its first control point; the knot vector gets one more knot,
        // halfway along its last span, so that it still ends where the library's does.
        points.push_back(points.front());
        weights.push_back(weights.front());
        const size_t last = size_t(count);
        // With 4 points of order 4 and knots 0 0 0 0 1 1 1 1, last is 4 and 0.5 goes in at index
        // 4. That gives 9 knots, which matches 5 points plus order 4.
        knots.insert(knots.begin() + std::ptrdiff_t(last), 0.5 * (knots[last - 1] + knots[last]));
        // Every multiplicity is 1, so adding one at the end is right wherever the knot itself went
        // in.
        multiplicities.push_back(1);
    }
    const size_t pointCount = points.size();
    std::vector<int> counts(multiplicities.begin(), multiplicities.end());
    std::unique_ptr<IwBSplineCurve> made;
    // The curve's range runs from the knot at index order - 1 to the one at index pointCount. In
    // the closing example above these are knots[3] = 0 and knots[5] = 1, the same range as before
    // the extra knot.
    if (IwBSplineCurve::CreateCanonical(3, order - 1, points, counts, knots, weights, knots[size_t(order) - 1],
                                        knots[pointCount], made) != IW_SUCCESS)
        return 0;
    out = std::make_unique<IwBSplineCurve>(*made);
    return 1;
}

// Everything is read and the trimmed face built before the collection is touched, so a return of 0
// leaves no half-made surface in the job and no map entry for this attempt.
int AimsWrapper::ConvertFace(AIMSCadFace* face, int n)
{
    AIMSCadSurface* cadSurface = face ? face->getSurface() : nullptr;
    std::unique_ptr<IwBSplineSurface> surface;
    if (!cadSurface || !ConvertBSplineSurface(cadSurface->getBsplineSurf(), surface))
        return 0;
    std::vector<std::unique_ptr<IwBSplineCurve>> curves;
    const int trimCount = face->getNumTrimCurves();
    if (trimCount < 0 || trimCount > kMaxListCount)
        return 0;
    for (int c = 0; c < trimCount; ++c) {
        std::unique_ptr<IwBSplineCurve> curve;
        // A loop needs its whole curve: a face with a trim curve that cannot be read is left out.
        if (!ConvertBSplineCurve(face->getCurveFromTrimList(c), curve))
            return 0;
        curves.push_back(std::move(curve));
    }
    // These pointers are borrowed from curves, which must outlive the MakeTrimmedFace call. A face
    // without trim curves passes an empty list.
    std::vector<const IwBSplineCurve*> loops;
    for (const auto& curve : curves)
        loops.push_back(curve.get());
    CString name;
    name.Format("Aims Surf%d", n);
    auto made = std::make_unique<TrimmedSurf>();
    made->SetName(name);
    HwMessageLogger logger(kAssemblyLog, false);
    std::unique_ptr<IwBrep> brep;
    Collection* active = m_doc.GetDatabase().GetActiveCollection();
    if (!active || MakeTrimmedFace(SurfContextWrapper::Current(), logger, 1e-5, *surface, loops, brep) != IW_SUCCESS)
        return 0;
    made->SetBrep(brep.release());
    // The reference is taken before release() empties the unique_ptr, because the surface is still
    // needed after it has joined the collection.
    TrimmedSurf& added = *made;
    active->GetBlobs().Add(made.release());
    added.UpdateGeometry();
    // The ids must be assigned before GetFaceIds copies them into the array below.
    added.AssignFaceIds();
    auto* ids = new CDWordArray;
    added.GetFaceIds(*ids);
    // A face converted a second time replaces its id array. The map holds owning raw pointers, so
    // the earlier array has to be deleted before SetAt overwrites it.
    CDWordArray* earlier = nullptr;
    if (m_faceIds.Lookup(face, earlier))
        delete earlier;
    m_faceIds.SetAt(face, ids);
    m_faceSurfaces.SetAt(face, added.GetRef());
    return 1;
}
