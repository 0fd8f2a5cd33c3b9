#pragma once
// A least-squares geometry fit: the points with their names, probing directions and offsets go in;
// the shape that minimises the sum of squared orthogonal distances (less each point's offset) comes
// out with its residuals, report lines and derived points. Subclasses fit one kind of shape each.
#include "olmarek/OptimizationParameters.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "tessagar/FitShapes.h"
#include "tessagar/FitSummary.h"
#include "tessagar/GFitProfile.h"
#include "tessagar/VectorNamedArray.h"

#include <memory>
#include <vector>

namespace tessagar
{
struct PointSet;
class SolveMonitor;
} // namespace tessagar

class GeomFit : public CObject
{
    DECLARE_DYNAMIC(GeomFit)
public:
    ~GeomFit() override;
    GeomFit(const GeomFit&) = delete;
    GeomFit& operator=(const GeomFit&) = delete;

    virtual int GetMinPoints() const = 0;
    int GetNumPoints() const { return int(m_positions.size()); }
    // The shape's name for reports ("Sphere").
    virtual CString GetShapeName() const = 0;
    // The fitted shape; null until a fit succeeded.
    virtual const GFShape* GetGeometry() const = 0;
    GFitProfile* Getfp() const { return m_profile.get(); }

    // Normals and axes are turned towards this point where the shape leaves their sense open.
    void SetPointOnPositiveSide(const Vector& point);
    void SetOptParams(const OptimizationParameters& params) { m_params = params; }
    // Inches to the job's unit, for start values held in inches. A fit starts from its points or
    // from the shape it refits, both in the caller's unit, so nothing is rescaled.
    void ScaleGuessParamsToJobUnits(const double& factor);
    // Reports give positions in the frame (its placement), lengths times the unit factor: the
    // factor from the unit of the points to the unit named, 1.0 when the points are in it.
    void SetOutputParams(const CString& frameName, const Transform& frame, const CString& unitName, double unitFactor,
                         const CString& title);
    // A refit starts from the shape it was created with.
    void SetRefittingMode(bool refitting) { m_refitting = refitting; }
    bool IsRefitting() const { return m_refitting; }
    // Show a progress display while fitting (on by default).
    void ShowProgress(int show) { m_showProgress = show; }

    void AddData(const CString& name, const Vector& position, const Vector& direction, double offset1, double offset2);
    void AddData(const CString& name, const Vector& position, double offset1, double offset2);
    const CString& GetPointName(int i) const { return m_names[size_t(i)]; }
    Vector GetPointPosition(int i) const
    {
        const Position& p = m_positions[size_t(i)];
        return Vector(p.x, p.y, p.z);
    }
    void SetPointPosition(int i, const Vector& position) { m_positions[size_t(i)] = {position.x, position.y, position.z}; }

    // Residuals larger than this (in the reports' unit) are out of tolerance; negative: no tolerance.
    void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    double GetTolerance() const { return m_tolerance; }
    bool IsOutOfTolerance(int i) const;

    // Fits the used points; restoreAll first lets every point take part again. Returns 1 on
    // success, 0 with the reason (GetFailureReason) otherwise; the summary is filled either way.
    // StopNow, polled between iterations, ends the fit as a failure without a shape.
    int Fit(int restoreAll, FitSummary* summary);
    const CString& GetFailureReason() const { return m_reason; }
    int GetIterations() const { return m_iterations; }

    bool IsPointUsed(int i) const { return m_used[size_t(i)] != 0; }
    void SetPointUsed(int i, bool used) { m_used[size_t(i)] = used; }
    // Leaves out every point outside tolerance; the number left out.
    int IgnoreOutOfTolerance();
    // The indices of the points left out; true when there are any.
    bool GetTrashedIndices(CDWordArray& indices) const;
    // The signed residual of a point (internal unit): its distance from the shape less its offset.
    double GetResidual(int i) const { return Residuals()[size_t(i)]; }

    void ReportWorkingFrameAndUnits(CString* line) const;
    void ReportGeom(CStringArray* lines) const;
    void ReportStats(CStringArray* lines) const;
    void ReportPtsUsed(CStringArray* lines) const;
    void ReportInputParams(CStringArray* lines) const;
    void ReportPointResults(CStringArray* lines) const;
    // Each used point carried along the shape's normal by its offset; nonzero when any.
    int MakeOffsetPts(VectorNamedArray& points) const;
    // The shape's characteristic points (centre, apex, axis ends); nonzero when any.
    int GetCardinalPts(VectorNamedArray& points) const;
    void Stats(FitSummary* summary) const;

    // The closest point of the fitted shape and the shape's outward normal there.
    virtual bool Project(const Vector& point, Vector& foot, Vector& normal) const = 0;

    double display_DistUnitFactor = 1.0;
    CString display_DistUnitName;

protected:
    explicit GeomFit(GFitProfile* profile);

    // Fits the shape to the used points; false with the reason when the points do not determine it.
    virtual bool Solve(const tessagar::PointSet& points, CString& reason) = 0;
    // The signed residual of a point from its projection, with its offset signed to the side the
    // probe came from: the distance along the normal less that offset.
    virtual double Residual(const Vector& point, const Vector& foot, const Vector& normal, double target) const;
    // A shape whose residuals are signed distances from one plane gives that plane (a point on it and
    // its unit normal), so that the residuals are taken in one plain pass; false for any other shape.
    virtual bool GetResidualPlane(Vector&, Vector&) const { return false; }
    // Whether Solve, for points without offsets, reads only the set's centre, scale and axes: the set
    // is then built from the points' moments, without a copy of the points.
    virtual bool SolvesFromMomentsAlone() const { return false; }
    // The side of the shape the offsets carry the points to: 1 along the shape's normal, -1 against it.
    virtual double OffsetSense() const { return 1.0; }
    virtual void ClearShape() = 0;
    virtual void ReportShape(CStringArray& lines) const = 0;
    virtual void AddCardinalPoints(VectorNamedArray& points) const = 0;

    // Report helpers: a position or a direction in the output frame, a length in the output unit.
    CString FormatPosition(const char* label, const Vector& world) const;
    CString FormatDirection(const char* label, const Vector& world) const;
    CString FormatLength(const char* label, double length) const;
    // Turns a normal towards the positive-side point (about the reference position).
    Vector Orient(const Vector& normal, const Vector& at) const;
    // Moves the placement to the origin with its Z axis along z and its own X axis laid perpendicular
    // to it, or the axis Transform::Set chooses when that X axis is along z.
    static void PlaceKeepingX(Transform& placement, const Vector& origin, Vector z);
    int MaxIterations() const;
    void SetIterations(int iterations) { m_iterations = iterations; }
    // Watches the running Solve: hand it to the solver, which stops when it says so.
    tessagar::SolveMonitor* Monitor() const { return m_monitor; }

private:
    struct ResidualFigures;
    // Every point's residual from the fitted shape, taken at the first call after a fit.
    const std::vector<double>& Residuals() const;
    // Every point's residual; the used ones' also into `figures` when given, in the same pass.
    void ComputeResiduals(ResidualFigures* figures) const;
    // Point i's offset from the shape: the profile's own when it says so, else its two offsets.
    double OffsetOf(size_t i) const;
    // Whether any point lies off the shape by an offset.
    bool AnyOffset() const;
    // The used points into the solvers' set, which keeps its buffers from one fit to the next; with
    // their sum.
    tessagar::PointSet& FillPointSet(Vector& sum);
    // The set's centre, scale and axes from the used points' sum and moments about their mean, the
    // points left in place; false without used points.
    bool BuildSetFromMoments(tessagar::PointSet& set);
    void FillSummary(FitSummary& summary) const;

    std::unique_ptr<GFitProfile> m_profile;
    // The points, one array a field, so that a fit sweeps through positions alone, packed.
    struct Position {
        double x, y, z;
    };
    std::vector<CString> m_names;
    std::vector<Position> m_positions;
    std::vector<Vector> m_directions;
    std::vector<double> m_offsets; // first plus second offset
    std::vector<char> m_used;
    mutable std::vector<double> m_residuals;
    mutable bool m_residualsTaken = false;
    bool m_anyOwnOffset = false;
    std::unique_ptr<tessagar::PointSet> m_set;
    OptimizationParameters m_params;
    Vector m_positiveSide;
    bool m_hasPositiveSide = false;
    CString m_frameName = "WORLD";
    Transform m_frame;
    Transform m_frameInverse;
    CString m_title;
    bool m_refitting = false;
    int m_showProgress = 1;
    double m_tolerance = -1.0;
    CString m_reason;
    int m_iterations = 0;
    bool m_fitted = false;
    tessagar::SolveMonitor* m_monitor = nullptr;
};
