/*
 * Keeps one kernel B-spline curve, builds a polyline display from it, answers distance and
 * projection queries, and stores and reads it. The queries either bring a job point into the
 * curve's own coordinates or place a copy of the curve in job coordinates; GetLocation reads the
 * display points instead. A change to the curve either rebuilds the display through UpdateGeometry
 * or clears graphicsBuilt, and Draw then rebuilds it before painting. Description fields such as
 * the degree are refreshed in UpdateGeometry, so they can lag behind the curve until it runs.
 */
#include "objects/BSCurve.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwError.h"
#include "objects/Container.h"
#include "objects/KernelRecord.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "surfacing/FileChunk.h"
#include "surfacing/KernelValues.h"
#include "surfacing/TessOptions.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

// The record's layout is versioned by the byte Serialize writes, not by the schema number here.
IMPLEMENT_SERIAL(BSCurve, BaseCurve, 1)

namespace {
constexpr const char* kBSCurveSource = "Surfacing\\BSCurve";
// The arrow's head is this share of the job's arrow size factor times the curve's length.
constexpr double kArrowShare = 0.25;
constexpr double kDefaultArrowFactor = 0.05;
}

BSCurve::BSCurve() = default;

// The array holds bare pointers and does not delete what they point to, so the points are freed by
// hand.
BSCurve::~BSCurve() { ClearSegmentEnds(); }

// Deletes the former curve, so pointers got earlier from GetCurve become invalid. The old display
// points stay until the next UpdateGeometry.
void BSCurve::SetCurve(IwBSplineCurve* curve)
{
    kernelCurve.reset(curve);
    graphicsBuilt = false;
}

bool BSCurve::GetPlacedKernelCurve(std::unique_ptr<IwBSplineCurve>& curve) const
{
    // Emptied first, so a caller that ignores the answer, as IntersectCurve does, can test the
    // pointer instead.
    curve.reset();
    if (!kernelCurve)
        return false;
    // Transform changes a curve in place, so it works on a copy and the stored curve keeps its own
    // coordinates.
    curve = std::make_unique<IwBSplineCurve>(*kernelCurve);
    curve->Transform(ToPlacement(m_transform));
    return true;
}

bool BSCurve::GetClosestPointToCurve(const BSCurve& other, Vector& point) const
{
    std::unique_ptr<IwBSplineCurve> mine, theirs;
    IwVector3d onMine, onTheirs;
    if (!GetPlacedKernelCurve(mine) || !other.GetPlacedKernelCurve(theirs))
        return false;
    if (IwStatus status = mine->ClosestPoints(*theirs, onMine, onTheirs); status != IW_SUCCESS) {
        iwos_ErrorMessage(status, kBSCurveSource, __LINE__);
        return false;
    }
    point = FromIw(onMine);
    return true;
}

bool BSCurve::GetMidpointBetweenCurves(const BSCurve& other, Vector& point) const
{
    Vector mine, theirs;
    if (!GetClosestPointToCurve(other, mine) || !other.GetClosestPointToCurve(*this, theirs))
        return false;
    point = (mine + theirs) * 0.5;
    return true;
}

bool BSCurve::GetTessellationPoints(std::vector<Vector>& points) const
{
    if (!kernelCurve || kernelCurve->IsEmpty())
        return false;
    // Fixed limits make the result independent of the job's tessellation options and of whether
    // the display has been built.
    for (const IwVector3d& p : kernelCurve->Tessellate(0.0, 5.0))
        points.push_back(FromIw(p));
    return true;
}

bool BSCurve::CountProjectionNeighbours(const BlobRef& group, double spacing, int& most, int& fewest)
{
    const CTDoc* doc = GetDoc();
    const auto* points = doc ? dynamic_cast<const Container*>(doc->GetDatabase().GetBlob(group)) : nullptr;
    if (!points)
        return false;
    const ContainerTargetArray& targets = points->GetTargets();
    std::vector<Vector> projected;
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        Vector foot, normal;
        // One failed projection ends the count before most and fewest are written, so the caller's
        // values stay untouched.
        if (!ProjectPoint(*targets.GetAt(i)->GetPosition(), foot, normal))
            return false;
        projected.push_back(foot);
    }
    most = 0;
    fewest = projected.empty() ? 0 : 1000000;
    for (const Vector& p : projected) {
        // The inner loop also compares each point with itself at distance 0, which for a positive
        // spacing adds one, so the count starts one low. With spacing 10 the limit is 5:
        // projections at 0, 4 and 12 on a straight line get 1, 1 and 0 neighbours, giving most 1
        // and fewest 0.
        int neighbours = -1; // itself
        for (const Vector& q : projected)
            neighbours += p.Distance(q) < spacing / 2 ? 1 : 0;
        most = std::max(most, neighbours);
        fewest = std::min(fewest, neighbours);
    }
    return true;
}

// Answers true however far the curve passes from the segment: no tolerance is applied, so the
// caller has to judge the hit by the distance.
bool BSCurve::IntersectCurve(const Vector& start, const Vector& end, Vector& point, double& distance)
{
    std::unique_ptr<IwBSplineCurve> world;
    GetPlacedKernelCurve(world);
    if (!world || world->IsEmpty())
        return false;
    const std::unique_ptr<IwBSplineCurve> segment = IwBSplineCurve::CreateLineSegment(ToIw(start), ToIw(end));
    IwVector3d onCurve, onSegment;
    if (IwStatus status = world->ClosestPoints(*segment, onCurve, onSegment); status != IW_SUCCESS) {
        iwos_ErrorMessage(status, kBSCurveSource, __LINE__);
        return false;
    }
    point = FromIw(onCurve);
    distance = (onCurve - onSegment).Length();
    return true;
}

// The point is taken into the curve's own coordinates for the solve, which spares copying the
// curve. The foot is then placed back, so the distance is measured in job coordinates.
bool BSCurve::GetClosestParameter(const Vector& point, double& distance, double& parameter)
{
    if (!kernelCurve || kernelCurve->IsEmpty())
        return false;
    Transform toLocal = m_transform;
    toLocal.Invert();
    IwVector3d foot;
    if (IwStatus status = kernelCurve->ClosestPoint(ToIw(toLocal.Multiply(point)), parameter, foot);
        status != IW_SUCCESS) {
        iwos_ErrorMessage(status, kBSCurveSource, __LINE__);
        return false;
    }
    distance = point.Distance(m_transform.Multiply(FromIw(foot)));
    return true;
}

bool BSCurve::ProjectPoint(const Vector& point, Vector& projected, Vector& normal)
{
    if (!kernelCurve || kernelCurve->IsEmpty())
        return false;
    Transform toLocal = m_transform;
    toLocal.Invert();
    double t;
    IwVector3d foot;
    if (IwStatus status = kernelCurve->ClosestPoint(ToIw(toLocal.Multiply(point)), t, foot); status != IW_SUCCESS) {
        iwos_ErrorMessage(status, kBSCurveSource, __LINE__);
        return false;
    }
    projected = m_transform.Multiply(FromIw(foot));
    normal = point - projected;
    normal.Normalize();
    return true;
}

bool BSCurve::IsWithinDistance(const Vector& point, double maximum)
{
    Vector projected;
    double distance = 0.0;
    return DistanceFromPoint(point, distance, projected, 0.0) && distance <= maximum;
}

bool BSCurve::IsNearPieceBounds(const Vector& point, double tolerance, bool keepLocal, int pieceCount) const
{
    if (!kernelCurve || kernelCurve->IsEmpty() || pieceCount < 1)
        return false;
    Vector local = point;
    if (!keepLocal) {
        Transform toLocal = m_transform;
        toLocal.Invert();
        local = toLocal.Multiply(point);
    }
    double first = 0.0, last = 0.0;
    kernelCurve->GetNaturalInterval(first, last);
    const double step = (last - first) / pieceCount;
    // One box grows over the pieces, so each test covers the curve from its start.
    IwExtent3d box;
    for (int piece = 0; piece < pieceCount; ++piece) {
        // The last piece ends at the exact end of the range, because first + step * pieceCount can
        // miss it by rounding. A range of 0 to 2 in 4 pieces ends them at 0.5, 1, 1.5 and 2.
        const double to = piece + 1 == pieceCount ? last : first + step * (piece + 1);
        box.Add(kernelCurve->CalculateBoundingBox(first + step * piece, to));
        if (box.IsEmpty())
            continue;
        if (local.x >= box.min.x - tolerance && local.x <= box.max.x + tolerance && local.y >= box.min.y - tolerance &&
            local.y <= box.max.y + tolerance && local.z >= box.min.z - tolerance && local.z <= box.max.z + tolerance)
            return true;
    }
    return false;
}

bool BSCurve::GetLocation(Vector& location)
{
    if (segmentEnds.IsEmpty())
        return false;
    // The ends are stored in pairs: 3 segments make 6 entries, and index 3 is the end of the
    // second segment.
    location = m_transform.Multiply(segmentEnds[segmentEnds.GetSize() / 2]->GetPosition());
    return true;
}

Blob* BSCurve::Clone()
{
    auto* copy = new BSCurve;
    if (kernelCurve)
        copy->SetCurve(new IwBSplineCurve(*kernelCurve));
    CopyBaseTo(*copy);
    // Comes last, once the curve and the common data are in place.
    copy->UpdateGeometry();
    return copy;
}

void BSCurve::ClearSegmentEnds()
{
    for (INT_PTR i = 0; i < segmentEnds.GetSize(); ++i)
        delete segmentEnds[i];
    segmentEnds.RemoveAll();
}

void BSCurve::UpdateGeometry()
{
    if (!kernelCurve)
        return;
    // Set before the outcome is known, so a failed tessellation is not tried again at every Draw.
    graphicsBuilt = true;
    TessOptions defaults;
    const CTDoc* document = GetDoc();
    const TessOptions& options = document && document->m_pTessOptions ? *document->m_pTessOptions : defaults;
    const std::vector<IwVector3d> points = kernelCurve->Tessellate(options.m_dChordalDeviation, options.m_dEdgeAngle);
    // The kernel answers no points only when it fails; the display is built from what there is.
    if (points.empty())
        iwos_ErrorMessage(IW_ERR_GENERAL, kBSCurveSource, __LINE__);

    ClearSegmentEnds();
    // Inner points are stored twice, as the end of one segment and the start of the next: A, B, C
    // become A, B, B, C. Writing the test as i + 1 < size keeps an empty list from wrapping below
    // zero.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        segmentEnds.Add(new Bpoint(FromIw(points[i])));
        segmentEnds.Add(new Bpoint(FromIw(points[i + 1])));
    }
    // One edge per link between neighbouring segment ends: the segments themselves and the
    // zero-length joints between one segment's end and the next one's start.
    ClearGraphics();
    double length = 0.0;
    // A, B, B, C gives the edges AB, BB and BC; the joint BB adds nothing to the length.
    for (INT_PTR k = 0; k + 1 < segmentEnds.GetSize(); ++k) {
        const Vector& from = segmentEnds[k]->GetPosition();
        const Vector& to = segmentEnds[k + 1]->GetPosition();
        const int a = AddVertex(from);
        const int b = AddVertex(to);
        AddEdge(a, b);
        length += from.Distance(to);
    }
    // Has to run before other vertices are added, as AddArrow takes the newest vertex for the
    // curve's end.
    if (drawArrow && segmentEnds.GetSize() >= 2)
        AddArrow(length);
    BaseCurve::UpdateGeometry();

    curveDegree = kernelCurve->GetDegree();
    knotCount = kernelCurve->GetNaturalKnotCount();
    controlPointCount = kernelCurve->GetControlPointCount();
    kernelCurve->GetNaturalInterval(naturalStart, naturalEnd);
    isRational = kernelCurve->IsRational() ? 1 : 0;
}

// A four-sided pyramid with its tip at the curve's end, pointing along the last segment.
void BSCurve::AddArrow(double length)
{
    const INT_PTR count = segmentEnds.GetSize();
    const Vector& before = segmentEnds[count - 2]->GetPosition();
    const Vector& end = segmentEnds[count - 1]->GetPosition();
    Vector back = before - end;
    // A last segment without length gives no direction, and the curve is then shown without an
    // arrow.
    if (!back.Normalize())
        return;
    const int tip = GetVertexCount() - 1; // the last link's end vertex is the curve's end
    Transform frame;
    frame.Set(end, back);
    const CTDoc* document = GetDoc();
    // With the default factor 0.05 and a length of 100, h is 0.05 * 0.25 * 100 = 1.25: the corners
    // sit 1.25 off the axis and 2.5 behind the tip.
    const double h = (document ? document->m_dLineArrowSizeFactor : kDefaultArrowFactor) * kArrowShare * length;
    const Vector corners[4] = {{h, 0, 2 * h}, {0, h, 2 * h}, {-h, 0, 2 * h}, {0, -h, 2 * h}};
    const int first = AddVertex(frame.Multiply(corners[0]));
    for (int i = 1; i < 4; ++i)
        AddVertex(frame.Multiply(corners[i]));
    for (int i = 0; i < 4; ++i)
        AddEdge(first + i, first + (i + 1) % 4);
    for (int i = 0; i < 4; ++i)
        AddEdge(first + i, tip);
}

void BSCurve::ScaleGeometry(double factor)
{
    if (!kernelCurve)
        return;
    // Scales about the origin of the curve's own coordinates and leaves the placement alone. The
    // display is only marked stale, so several scalings in a row cost one rebuild at the next
    // Draw.
    kernelCurve->Transform(IwAxis2Placement(), factor);
    graphicsBuilt = false;
}

void BSCurve::Mirror(const Transform& plane)
{
    if (kernelCurve) {
        std::unique_ptr<IwBSplineCurve> world;
        // The mirror plane applies to the placed curve, so the placement is worked into the curve
        // first. The transform then has to become the identity, or the placement would be applied
        // twice.
        GetPlacedKernelCurve(world);
        world->Mirror(ToPlacement(plane));
        kernelCurve = std::move(world);
        Blob::SetTransform(Transform());
        UpdateGeometry();
    }
    BaseCurve::Mirror(plane);
}

bool BSCurve::CreateFromCanonical(int dimension, int degree, const VectorArray& points, int /*form*/,
                                  const CDWordArray& multiplicities, const GenVec& knots, int /*knotType*/,
                                  const GenVec& weights, double rangeStart, double rangeEnd)
{
    if (kernelCurve)
        return false;
    std::vector<IwVector3d> poles;
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        poles.push_back(ToIw(points[i]));
    std::vector<int> counts;
    // Clamped because a larger value does not fit an int: 4294967295 would turn into -1.
    for (INT_PTR i = 0; i < multiplicities.GetSize(); ++i)
        counts.push_back(multiplicities[i] > DWORD(INT_MAX) ? INT_MAX : int(multiplicities[i]));
    std::vector<double> knotValues, weightValues;
    for (int k = 0; k < knots.GetSize(); ++k)
        knotValues.push_back(knots[k]);
    for (int k = 0; k < weights.GetSize(); ++k)
        weightValues.push_back(weights[k]);
    std::unique_ptr<IwBSplineCurve> curve;
    if (IwStatus status = IwBSplineCurve::CreateCanonical(dimension, degree, poles, counts, knotValues, weightValues,
                                                          rangeStart, rangeEnd, curve);
        status != IW_SUCCESS)
        iwos_ErrorMessage(status, kBSCurveSource, __LINE__);
    // Only a usable curve is handed over; an empty one is freed with the local pointer.
    SetCurve(curve && !curve->IsEmpty() ? curve.release() : nullptr);
    return true;
}

bool BSCurve::GetCanonical(int& dimension, int& degree, VectorArray& points, int& form, CDWordArray& multiplicities,
                           GenVec& knots, int& knotType, GenVec& weights, double& rangeStart, double& rangeEnd) const
{
    std::vector<IwVector3d> poles;
    std::vector<int> counts;
    std::vector<double> knotValues, weightValues;
    if (!kernelCurve || !kernelCurve->GetCanonical(degree, poles, counts, knotValues, weightValues))
        return false;
    dimension = 3;
    form = 0;
    knotType = 0;
    points.RemoveAll();
    for (const IwVector3d& p : poles)
        points.Add(FromIw(p));
    for (int count : counts)
        multiplicities.Add(DWORD(count));
    knots.Create(int(knotValues.size()));
    for (size_t k = 0; k < knotValues.size(); ++k)
        knots[int(k)] = knotValues[k];
    weights.Create(int(weightValues.size()));
    for (size_t k = 0; k < weightValues.size(); ++k)
        weights[int(k)] = weightValues[k];
    kernelCurve->GetNaturalInterval(rangeStart, rangeEnd);
    return true;
}

void BSCurve::ReverseDirection()
{
    if (!kernelCurve)
        return;
    kernelCurve->Reverse();
    // Also moves the arrow to the other end, as AddArrow goes by the last display segment.
    UpdateGeometry();
}

void BSCurve::Draw(CTView* view)
{
    if (!graphicsBuilt)
        UpdateGeometry();
    BaseCurve::Draw(view);
}

void BSCurve::Serialize(CArchive& ar)
{
    BaseCurve::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << curveLabel << LONG(curveTypeCode) << LONG(curveFormCode) << kKernelFormat;
        // Without a curve the record of an empty one is written, so the fields keep the same order
        // and the arrow switch can still be found.
        KernelRecord::Write(ar, kernelCurve ? kernelCurve->WriteRecord() : IwBSplineCurve().WriteRecord());
        ar << LONG(drawArrow);
        return;
    }

    BYTE version;
    ar >> version;
    m_loadProblem.Empty();
    graphicsBuilt = false;
    const auto cannotReadPast = [&] {
        CString message;
        message.Format(BKWLang
                           .Get("The curve \"%s\" is stored in a form this program cannot read; the job cannot "
                                "be read past it.")
                           .GetString(),
                       m_name.GetString());
        ar.ThrowError(CArchiveException::badSchema, message);
    };
    // Accepts 0 to 3, 100 and 101. Another number means an unknown layout of unknown length, so
    // what follows in the archive cannot be located.
    if (version > kVersion && version != kFirstOwnVersion && version != kOwnArrowVersion)
        cannotReadPast();
    ar >> curveLabel;
    if (version != kFirstOwnVersion) {
        LONG type, form;
        ar >> type >> form;
        curveTypeCode = type;
        curveFormCode = form;
    }
    // The chunk is read only to get past it; the object stays without a curve and the rest of the
    // job can still load.
    if (version == 0) {
        FileChunk chunk;
        chunk.Serialize(ar);
        m_loadProblem = BKWLang.Get("it is stored in the original geometry kernel's file form, which cannot be read");
        SetCurve(nullptr);
        return;
    }
    // Our curve record reads the same whatever kernel format number it was stored with.
    LONG kernelFormat = kFirstKernelFormat;
    if (version >= 2 && version <= kVersion)
        ar >> kernelFormat;
    // In versions 1 to 3 a record that is not ours is the original kernel's stream, whose end
    // cannot be found.
    const bool ownForm = version >= kFirstOwnVersion;
    std::string record;
    try {
        record = KernelRecord::Read(ar, "curve record");
    } catch (const CArchiveException&) {
        if (ownForm)
            throw;
        cannotReadPast();
    }
    auto curve = std::make_unique<IwBSplineCurve>();
    // The record has already been taken from the archive whole, so in versions 100 and 101 bad
    // content costs this curve alone and reading goes on behind it. For versions 1 to 3 the load
    // stops here.
    if (IwStatus status = curve->ReadRecord(record); status != IW_SUCCESS) {
        iwos_ErrorMessage(status, kBSCurveSource, __LINE__);
        if (!ownForm)
            cannotReadPast();
        m_loadProblem = BKWLang.Get("its stored curve is damaged");
        curve.reset();
    }
    // The other versions store no switch, so drawArrow keeps the value it had.
    if (version == kVersion || version == kOwnArrowVersion) {
        LONG arrow;
        ar >> arrow;
        drawArrow = arrow != 0 ? 1 : 0;
    }
    SetCurve(curve.release());
}
