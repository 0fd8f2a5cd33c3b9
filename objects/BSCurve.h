#pragma once
// A free-form curve of the job: one kernel B-spline curve in the object's own coordinates, placed
// by its transform, shown as a polyline within the job's tessellation limits, optionally with a
// direction arrow at its end.
#include "objects/BaseCurve.h"
#include "objects/Bpoint.h"
#include "olmarek/GenVec.h"
#include "olmarek/VectorArray.h"

#include <memory>
#include <vector>

class BlobRef;

class CollectionBlobs;
class IwBSplineCurve;

class BSCurve : public BaseCurve
{
    DECLARE_SERIAL(BSCurve)
public:
    // Version of the curve's record. 3 holds the tags, the kernel format number, the curve record
    // and the arrow switch; 2 has no arrow switch; 1 has no kernel format number either (30 is
    // taken). 0 held the original kernel's curve file, which is stepped over and reported. 101
    // (the tags, the curve record and the arrow switch) and 100 (one text and the curve record)
    // are older forms of this program, still read.
    static constexpr BYTE kVersion = 3;
    static constexpr LONG kKernelFormat = 43;
    static constexpr LONG kFirstKernelFormat = 30;
    static constexpr BYTE kOwnArrowVersion = 101;
    static constexpr BYTE kFirstOwnVersion = 100;

    BSCurve();
    ~BSCurve() override;

    // Takes over the kernel curve (may be null).
    void SetCurve(IwBSplineCurve* curve);
    const IwBSplineCurve* GetCurve() const { return kernelCurve.get(); }
    // A copy of the kernel curve placed in job coordinates, for the caller to keep; false, and no
    // curve, without one.
    bool GetPlacedKernelCurve(std::unique_ptr<IwBSplineCurve>& curve) const;

    CString GetTypeName() override { return "B-Spline"; }
    void Serialize(CArchive& ar) override;
    int ExportToCAD(HwTSLibViaNlibExporter& exporter) override;
    // Why a stored curve could not be read ("" when it could).
    const CString& GetLoadProblem() const { return m_loadProblem; }

    // The middle segment end of the display polyline, placed; false before the display is built.
    bool GetLocation(Vector& location) override;
    // The closest point of the curve in job coordinates; the normal points from the curve to the point.
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    // The distance of a job point from the curve and the curve parameter of the closest point.
    virtual bool GetClosestParameter(const Vector& point, double& distance, double& parameter);
    // The closest approach of the placed curve to the segment from start to end (a pick ray): the
    // curve point and its distance from the segment.
    bool IntersectCurve(const Vector& start, const Vector& end, Vector& point, double& distance) override;
    using BaseCurve::IntersectCurve;
    // The point of this curve nearest the other, both placed in job coordinates; false when either
    // curve is empty or the solve finds nothing.
    bool GetClosestPointToCurve(const BSCurve& other, Vector& point) const;
    // Midway between the point of this curve nearest the other and the point of the other nearest
    // this (GetClosestPointToCurve both ways).
    bool GetMidpointBetweenCurves(const BSCurve& other, Vector& point) const;
    // The kernel's tessellation of the whole curve (angle 5 degrees), in the curve's own
    // coordinates, appended; false without a kernel curve.
    bool GetTessellationPoints(std::vector<Vector>& points) const;
    // The points of the group projected onto the curve: for each, how many other projections lie
    // closer than half the spacing; the most and fewest of these (0 and 0 for an empty group).
    // False for a reference that is no point group or a failed projection.
    bool CountProjectionNeighbours(const BlobRef& group, double spacing, int& most, int& fewest);
    // Whether the point lies at most the distance from the curve.
    bool IsWithinDistance(const Vector& point, double maximum);
    // Quick rejection: whether the point lies in the box, grown by the tolerance, of one of
    // pieceCount equal parameter pieces of the curve. The boxes are in the curve's own coordinates;
    // unless keepLocal, the point is taken in job coordinates and brought into the curve's.
    bool IsNearPieceBounds(const Vector& point, double tolerance, bool keepLocal, int pieceCount) const;

    // Most points one spacing call adds.
    static constexpr int kMaxSpacedPoints = 1000000;
    // Points "P%d", numbered on from the group's point count, along the curve in job coordinates at
    // arc lengths 0, d, 2d, ... up to its length, into the named group of the list (found or made)
    // (BSCurveSpacedPoints.cpp). False, nothing added or made, for an empty curve, a distance that
    // is not positive or more than kMaxSpacedPoints points.
    bool MakePointsBySpacing(const CString& group, double distance, CollectionBlobs& collection) const;
    // As above: count >= 2 points from end to end evenly by arc length; fewer: one at half the length.
    bool MakePointsByCount(const CString& group, int count, CollectionBlobs& collection) const;
    // A copy of the curve and the common object data; the tags and the arrow switch are not copied.
    Blob* Clone() override;
    // Rebuilds the display polyline (and the arrow) and the cached description.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override;
    // Mirrors the placed curve across the plane's XY plane; the curve then lies in job coordinates
    // under an identity placement.
    void Mirror(const Transform& plane) override;
    void OpenPropertiesDialog() override;
    // Builds the display first when it is out of date.
    void Draw(CTView* view) override;

    // Makes the kernel curve from its description when the object has none yet (false, nothing
    // changed, when it has one): degree, control points, multiplicities and knots, weights (empty:
    // non-rational) and the parameter range. A description the kernel refuses leaves the object
    // without a curve; the answer is true all the same. The form and knot type are tags the kernel
    // does not need.
    bool CreateFromCanonical(int dimension, int degree, const VectorArray& points, int form,
                             const CDWordArray& multiplicities, const GenVec& knots, int knotType,
                             const GenVec& weights, double rangeStart, double rangeEnd);
    // The kernel curve's description: control points (the array refilled), multiplicities appended,
    // distinct knots and weights (none for a non-rational curve) and the parameter range; false
    // without a curve.
    bool GetCanonical(int& dimension, int& degree, VectorArray& points, int& form, CDWordArray& multiplicities,
                      GenVec& knots, int& knotType, GenVec& weights, double& rangeStart, double& rangeEnd) const;

    // Runs the curve the other way; the display and cache are rebuilt.
    void ReverseDirection();
    bool IsGraphicsBuilt() const { return graphicsBuilt; }
    int GetSegmentEndCount() const { return int(segmentEnds.GetSize()); }
    const Vector& GetSegmentEnd(int index) const { return segmentEnds[index]->GetPosition(); }

private:
    void ClearSegmentEnds();
    void AddArrow(double length);

    std::unique_ptr<IwBSplineCurve> kernelCurve;
    bool graphicsBuilt = false;
    // Two points per tessellation segment, its start and its end, in the curve's own coordinates.
    CTypedPtrArray<CObArray, Bpoint*> segmentEnds;

public:
    // Draw the direction arrow at the curve's end.
    int drawArrow = 0;
    // Kept and stored with the curve; nothing here interprets them. Curves from older jobs' B-spline
    // objects carry the label "BKWMap" and the type 126.
    int curveFormCode = 0;
    int curveTypeCode = 0;
    CString curveLabel;

    // The kernel curve's description as of the last UpdateGeometry.
    int curveDegree = 0;
    int knotCount = 0;
    int controlPointCount = 0;
    double naturalStart = 0.0;
    double naturalEnd = 0.0;
    int isRational = 0;

private:
    CString m_loadProblem;
};
