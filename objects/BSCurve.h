#pragma once
// A free-form curve of the job: one kernel B-spline curve in the object's own coordinates, placed
// by its transform, shown as a polyline within the job's tessellation limits.
#include "objects/BaseCurve.h"

#include <memory>

class CollectionBlobs;
class IwBSplineCurve;

class BSCurve : public BaseCurve
{
    DECLARE_SERIAL(BSCurve)
public:
    // Version of the curve's record: 100 holds our own curve record; 0 held the original kernel's
    // curve file, which cannot be read.
    static constexpr BYTE kVersion = 100;

    BSCurve();
    ~BSCurve() override;

    // Takes over the kernel curve (may be null).
    void SetCurve(IwBSplineCurve* curve);
    const IwBSplineCurve* GetCurve() const { return m_curve.get(); }
    // A copy of the kernel curve placed in job coordinates; the caller owns it. Null without one.
    IwBSplineCurve* GetWorldCurve() const;

    CString m_strSourceText;

    CString GetTypeName() override { return "B-Spline"; }
    void Serialize(CArchive& ar) override;
    int ExportToCAD(HwTSLibViaNlibExporter& exporter) override;
    // Why a stored curve could not be read ("" when it could).
    const CString& GetLoadProblem() const { return m_loadProblem; }

    // The closest point of the curve in job coordinates; the normal points from the curve to the point.
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    using BaseCurve::IntersectCurve;
    // Midway between the point of this curve nearest the other and the point of the other nearest
    // this, both placed in job coordinates; false when either curve is empty or the solve finds nothing.
    bool IntersectCurve(const BSCurve& other, Vector& point) const;
    // Most points one spacing call adds.
    static constexpr int kMaxSpacedPoints = 1000000;
    // Points "P%d", numbered on from the group's point count, along the curve in job coordinates at
    // arc lengths 0, d, 2d, ... up to its length, into the named group of the list (found or made)
    // (BSCurveSpacedPoints.cpp). False, nothing added or made, for an empty curve, a distance that
    // is not positive or more than kMaxSpacedPoints points.
    bool AddPointsAtDistance(CollectionBlobs& collection, const CString& group, double distance) const;
    // As above: count >= 2 points from end to end evenly by arc length; fewer: one at half the length.
    bool AddPointsEvenlySpaced(CollectionBlobs& collection, const CString& group, int count) const;
    Blob* Clone() override;
    // Shows the curve's polyline as the display model.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override;

private:
    std::unique_ptr<IwBSplineCurve> m_curve;
    CString m_loadProblem;
};
