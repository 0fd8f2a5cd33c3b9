#pragma once
// A directed straight segment. The placement's origin is the begin point and its Z axis the line's
// axis; the end point lies at origin + Z x length, so a negative length reverses the direction.
#include "objects/BaseCurve.h"
#include "olmarek/VectorArray.h"
#include "reports/ReportOptionsAxis.h"

class Line : public BaseCurve
{
    DECLARE_SERIAL(Line)
public:
    // Version of the line's record in the job file.
    static constexpr BYTE kVersion = 2;

    Line() = default;

    void Serialize(CArchive& ar) override;
    int ExportToCAD(HwTSLibViaNlibExporter& exporter) override;

    CString GetTypeName() override { return "Line"; }
    GeomFit* CreateGeomFit() override;
    bool ApplyGeomFit(GeomFit* fit) override;
    bool GetDirection(Vector& direction) override;
    // The begin point.
    bool GetCenter(Vector& centre) override;
    // The foot of the perpendicular on the unbounded line; the normal points from it to the point.
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    Blob* Clone() override;
    // The segment and, when asked for and in a job, a square-pyramid arrowhead at the end.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override { m_length *= factor; }
    // The line's property dialog (LineDialog.cpp).
    void OpenPropertiesDialog() override;
    // Reflects both end points through the XY plane of the frame.
    void Mirror(const Transform& frame) override;
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;
    // Clamped to the segment: beyond an end the distance is to that end.
    bool DistanceFromPoint(const Vector& point, double& distance, Vector& projected, double offset) override;
    // Closest approach to the line through start and end, clamped to this segment.
    bool IntersectCurve(const Vector& start, const Vector& end, Vector& point, double& distance) override;

    // The line's own operations.
    virtual double GetLength() const { return m_length; }
    virtual void GetEndPoints(Vector& begin, Vector& end) const;
    // The Z axis, reversed when the length is negative.
    virtual void GetAxisDirection(Vector& direction) const;
    virtual void GetMidPoint(Vector& middle) const;
    // From the point to its foot on the unbounded line.
    virtual void GetOffsetToLine(const Vector& point, Vector& offset) const;
    // The placement from the two points; the display is not rebuilt.
    virtual void SetFromPoints(const Vector& begin, const Vector& end);

    // The end moves along the axis; a negative length points the line the other way.
    void SetLength(double length) { m_length = length; }
    Vector GetFootPoint(const Vector& point) const;
    void Reverse();
    // n points from begin to end, evenly spaced: none for n <= 0, the begin point alone for n = 1.
    void GetPointsByCount(int count, VectorArray& points) const;
    // Points every distance from the begin point while within the length; none for a distance that
    // is not positive or a line without direction.
    void GetPointsBySpacing(double distance, VectorArray& points) const;
    // Most points one layout along a line gives.
    static constexpr int kMaxLayoutPoints = 1000000;

    bool IsArrowDrawn() const { return m_drawArrow != 0; }
    void SetArrowDrawn(bool drawn) { m_drawArrow = drawn ? 1 : 0; }
    ReportOptionsAxis& GetReportOptions() { return m_reportOptions; }
    // The tree command "Report Options": the options' dialog on this item's options.
    void ShowReportOptions() override { m_reportOptions.ShowDialog(); }

private:
    BYTE m_drawArrow = 0;
    double m_length = 1.0;
    ReportOptionsAxis m_reportOptions;

public:
    // Which end the last pick in the view lay nearer to: 0 begin, 1 end; neither stored nor copied.
    BYTE m_pickedEnd = 0;
};
