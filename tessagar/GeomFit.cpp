/*
 * Runs a least-squares fit over named points and turns the result into residuals, statistics and
 * report lines. Callers add points, set the options and call Fit, which prepares the used points,
 * hands them to the subclass's Solve and marks the shape as fitted. Residuals are computed on
 * first need after a successful fit and then kept for the tolerance test, the summary and the
 * reports. The point arrays run in parallel, so one index means the same point in each of them.
 */
#include "tessagar/GeomFit.h"

#include "olmarek/BKWLanguageSupport.h"
#include "tessagar/FitProgress.h"
#include "tessagar/solve/PointSet.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(GeomFit, CObject)

GeomFit::GeomFit(GFitProfile* profile) : m_profile(profile)
{
}

// Defined here, where PointSet is complete; the header only declares it, and unique_ptr needs the
// full type to delete it.
GeomFit::~GeomFit() = default;

void GeomFit::SetPointOnPositiveSide(const Vector& point)
{
    m_positiveSide = point;
    m_hasPositiveSide = true;
}

void GeomFit::ScaleGuessParamsToJobUnits(const double&)
{
}

void GeomFit::SetOutputParams(const CString& frameName, const Transform& frame, const CString& unitName,
                              double unitFactor, const CString& title)
{
    m_frameName = frameName;
    m_frame = frame;
    // The inverse is kept so that the format helpers can take world positions and directions into
    // the frame without inverting it per line.
    m_frameInverse = frame.GetInverse();
    display_DistUnitName = unitName;
    display_DistUnitFactor = unitFactor;
    m_title = title;
}

// Each array must grow by one entry here, or the shared index breaks. The earlier fit no longer
// counts, since it did not see this point.
void GeomFit::AddData(const CString& name, const Vector& position, const Vector& direction, double offset1,
                      double offset2)
{
    m_names.push_back(name);
    m_positions.push_back({position.x, position.y, position.z});
    m_directions.push_back(direction);
    m_offsets.push_back(offset1 + offset2);
    m_used.push_back(1);
    m_residuals.push_back(0.0);
    // The sum of the two offsets is tested, so 0.5 and -0.5 count as no offset. The flag stays set
    // even when the point is later left out.
    m_anyOwnOffset = m_anyOwnOffset || m_offsets.back() != 0.0;
    m_fitted = false;
}

void GeomFit::AddData(const CString& name, const Vector& position, double offset1, double offset2)
{
    AddData(name, position, Vector(), offset1, offset2);
}

// At least 20 iterations are allowed: a setting of 5 gives 20, a setting of 100 stays 100.
int GeomFit::MaxIterations() const
{
    return std::max<int>(int(m_params.m_maxIterations), 20);
}

// With the reference at the origin, normal (0, 0, 1) and positive-side point (0, 0, -5), the dot
// product is -5 and the normal is reversed. A dot product of zero leaves it alone.
Vector GeomFit::Orient(const Vector& normal, const Vector& at) const
{
    if (m_hasPositiveSide && (m_positiveSide - at).Dot(normal) < 0.0)
        return -normal;
    return normal;
}

void GeomFit::PlaceKeepingX(Transform& placement, const Vector& origin, Vector z)
{
    // The old X axis has to be read before Set replaces the axes.
    Vector x = placement.GetXAxis();
    z.Normalize();
    placement.Set(origin, z);
    // Takes out the part of X along z. An old X of (0.6, 0, 0.8) with z (0, 0, 1) becomes (0.6, 0,
    // 0), then (1, 0, 0) once normalised. A remainder of 1e-9 or less has no usable direction, so
    // the axes from Set stay.
    x -= z * x.Dot(z);
    if (x.Length() > 1e-9 && x.Normalize())
        placement.SetAxes(x, z.Cross(x), z);
}

bool GeomFit::IsOutOfTolerance(int i) const
{
    return m_fitted && m_tolerance >= 0.0 && std::fabs(Residuals()[size_t(i)] * display_DistUnitFactor) > m_tolerance;
}

// The old result is dropped first, so a failed fit cannot leave an earlier shape behind. The fit
// then counts the used points, builds the set, solves, and fills the summary whether or not it
// succeeded.
int GeomFit::Fit(int restoreAll, FitSummary* summary)
{
    m_fitted = false;
    m_reason.Empty();
    m_iterations = 0;
    ClearShape();
    if (restoreAll)
        std::fill(m_used.begin(), m_used.end(), 1);
    if (!m_set)
        m_set = std::make_unique<tessagar::PointSet>();
    tessagar::PointSet& set = *m_set;
    // Moments are enough only when the shape says so and no offset applies; otherwise the points
    // are copied into the set.
    const bool fromMoments = SolvesFromMomentsAlone() && !AnyOffset();
    Vector sum;
    if (!fromMoments)
        FillPointSet(sum);
    const int used = fromMoments ? int(std::count(m_used.begin(), m_used.end(), 1)) : int(set.p.size());
    CString title;
    if (m_showProgress)
        title.Format(BKWLang.Get("Fitting %s...").GetString(), BKWLang.Get(GetShapeName()));
    FitProgress progress(m_showProgress != 0, title);
    // The monitor points at a local object, so it is set only while that object lives and is reset
    // below before the function returns.
    m_monitor = &progress;
    // The conditions run in order and stop at the first failure, so Solve sees only a set that was
    // built. The last KeepGoing discards a solved shape if the operator stopped the fit meanwhile.
    if (used < GetMinPoints()) {
        m_reason.Format(BKWLang.Get("A %s fit needs at least %d points; %d are used.").GetString(),
                        BKWLang.Get(GetShapeName()), GetMinPoints(), used);
    } else if (progress.KeepGoing() && (fromMoments ? BuildSetFromMoments(set) : set.Build(tessagar::ToVec3(sum))) &&
               Solve(set, m_reason) && progress.KeepGoing()) {
        m_fitted = true;
        m_residualsTaken = false;
    }
    m_monitor = nullptr;
    // Being stopped takes precedence over any reason Solve has written.
    if (progress.Stopped())
        m_reason = BKWLang.Get("Best-fit operation stopped prematurely.");
    // Solve may have filled part of the shape before failing.
    if (!m_fitted)
        ClearShape();
    if (summary)
        FillSummary(*summary);
    return m_fitted ? 1 : 0;
}

// The profile's offset replaces a point's own rather than adding to it.
double GeomFit::OffsetOf(size_t i) const
{
    return OffsetSense() * (m_profile->m_bUseProfileOffset ? m_profile->m_dOffset : m_offsets[i]);
}

// A profile offset of 0 that is switched on also turns the points' own offsets off, so the result
// is then false.
bool GeomFit::AnyOffset() const
{
    return m_profile->m_bUseProfileOffset ? m_profile->m_dOffset != 0.0 : m_anyOwnOffset;
}

tessagar::PointSet& GeomFit::FillPointSet(Vector& sum)
{
    tessagar::PointSet& set = *m_set;
    const size_t n = m_positions.size();
    // Without offsets the solvers read no directions or offsets: the set carries positions alone.
    const bool offsets = AnyOffset();
    // Sized for all points first and cut to the used ones at the end, so the loop can write by
    // index.
    set.p.resize(n);
    set.direction.resize(offsets ? n : 0);
    set.offset.resize(offsets ? n : 0);
    size_t used = 0;
    sum = Vector(0, 0, 0);
    for (size_t i = 0; i < n; ++i) {
        if (!m_used[i])
            continue;
        const Position& position = m_positions[i];
        // Used points are packed: with points 0 and 2 used and 1 left out, they land in slots 0
        // and 1. Indices in the set are therefore not point indices.
        set.p[used] = tessagar::Vec3(position.x, position.y, position.z);
        sum.x += position.x;
        sum.y += position.y;
        sum.z += position.z;
        if (offsets) {
            const Vector& direction = m_directions[i];
            set.direction[used] = tessagar::Vec3(direction.x, direction.y, direction.z);
            set.offset[used] = OffsetOf(i);
        }
        ++used;
    }
    set.p.resize(used);
    set.direction.resize(offsets ? used : 0);
    set.offset.resize(offsets ? used : 0);
    return set;
}

// Gives the set the count, the mean and the moments about that mean.
bool GeomFit::BuildSetFromMoments(tessagar::PointSet& set)
{
    const size_t n = m_positions.size();
    const Position* positions = m_positions.data();
    const char* used = m_used.data();
    size_t first = 0;
    while (first < n && !used[first])
        ++first;
    if (first == n)
        return false;
    // One pass of sums about the first used point, so that far-away data keep their digits; the
    // moments about the mean follow from them. Six sums, the moments being symmetric.
    const Vector origin = GetPointPosition(int(first));
    double x = 0.0, y = 0.0, z = 0.0, xx = 0.0, xy = 0.0, xz = 0.0, yy = 0.0, yz = 0.0, zz = 0.0;
    size_t count = 0;
    for (size_t i = first; i < n; ++i)
        if (used[i]) {
            const double dx = positions[i].x - origin.x, dy = positions[i].y - origin.y, dz = positions[i].z - origin.z;
            x += dx;
            y += dy;
            z += dz;
            xx += dx * dx;
            xy += dx * dy;
            xz += dx * dz;
            yy += dy * dy;
            yz += dy * dz;
            zz += dz * dz;
            ++count;
        }
    // At least 1, because the loop starts at a used point.
    const double k = double(count);
    const Vector shift(x / k, y / k, z / k);
    // Moves the sums from the first point to the mean. For x values 10, 11 and 15 the differences
    // are 0, 1 and 5, so x = 6, xx = 26 and the shift is 2; 26 - 6 * 2 = 14, which equals 4 + 1 +
    // 9 about the mean 12.
    xx -= x * shift.x;
    xy -= x * shift.y;
    xz -= x * shift.z;
    yy -= y * shift.y;
    yz -= y * shift.z;
    zz -= z * shift.z;
    Eigen::Matrix3d moments;
    moments << xx, xy, xz, xy, yy, yz, xz, yz, zz;
    return set.BuildFromMoments(count, tessagar::ToVec3(origin + shift), moments);
}

// The used points' residuals in the output unit, as a fit's summary gives them; the largest size is
// that of the least or the greatest.
struct GeomFit::ResidualFigures {
    explicit ResidualFigures(double unitFactor) : factor(unitFactor) {}
    void Add(double residual)
    {
        const double r = residual * factor;
        sum += r;
        squares += r * r;
        min = std::min(min, r);
        max = std::max(max, r);
    }

    double factor;
    // The infinite start values let the first residual set both limits; they remain if nothing is
    // added.
    double sum = 0.0, squares = 0.0, min = HUGE_VAL, max = -HUGE_VAL;
};

// Left-out points have residuals too, so changing which points are used does not require a new
// pass.
const std::vector<double>& GeomFit::Residuals() const
{
    if (m_fitted && !m_residualsTaken) {
        ComputeResiduals(nullptr);
        m_residualsTaken = true;
    }
    return m_residuals;
}

// A plane without offsets takes the short loop. Other cases go point by point, with the plane
// distance or the subclass's projection and Residual. Residuals are stored in the points' unit;
// only the figures are scaled.
void GeomFit::ComputeResiduals(ResidualFigures* figures) const
{
    const size_t n = m_positions.size();
    const Position* positions = m_positions.data();
    const char* used = m_used.data();
    double* residuals = m_residuals.data();
    Vector point, normal;
    const bool plane = GetResidualPlane(point, normal);
    if (plane && !AnyOffset()) {
        // Summed in a local, which the residuals' stores cannot alias.
        ResidualFigures sums(figures ? figures->factor : 1.0);
        const bool summing = figures != nullptr;
        for (size_t i = 0; i < n; ++i) {
            const Position& p = positions[i];
            const double r = (p.x - point.x) * normal.x + (p.y - point.y) * normal.y + (p.z - point.z) * normal.z;
            residuals[i] = r;
            if (summing && used[i])
                sums.Add(r);
        }
        if (summing)
            *figures = sums;
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        const Vector p = GetPointPosition(int(i));
        Vector foot;
        if (!plane && !Project(p, foot, normal)) {
            residuals[i] = 0.0;
        } else {
            double target = OffsetOf(i);
            // The offset counts towards the side the probe came from. On a sphere of radius 10
            // with offset 1, a probe moving inwards stands at 11, distance 1 and target 1. One
            // moving outwards from inside stands at 9, distance -1 and target -1. Both residuals
            // are 0.
            if (target != 0.0 && m_directions[i].Dot(normal) > 0.0)
                target = -target;
            residuals[i] = plane ? (p.x - point.x) * normal.x + (p.y - point.y) * normal.y +
                                       (p.z - point.z) * normal.z - target
                                 : Residual(p, foot, normal, target);
        }
        if (figures && used[i])
            figures->Add(residuals[i]);
    }
}

double GeomFit::Residual(const Vector& point, const Vector& foot, const Vector& normal, double target) const
{
    return (point - foot).Dot(normal) - target;
}

// The residuals still belong to the last fit while points are dropped, so the order of the points
// does not matter. The shape changes only with the next Fit; without a fit or a tolerance the
// count is 0.
int GeomFit::IgnoreOutOfTolerance()
{
    int count = 0;
    for (int i = 0; i < GetNumPoints(); ++i)
        if (IsPointUsed(i) && IsOutOfTolerance(i)) {
            SetPointUsed(i, false);
            ++count;
        }
    return count;
}

bool GeomFit::GetTrashedIndices(CDWordArray& indices) const
{
    indices.RemoveAll();
    for (size_t i = 0; i < m_used.size(); ++i)
        if (!m_used[i])
            indices.Add(DWORD(i));
    return indices.GetSize() > 0;
}

// Counts, iterations and reason are filled for a failed fit too; the figures and the status set
// below need a fitted shape.
void GeomFit::FillSummary(FitSummary& summary) const
{
    summary = FitSummary();
    summary.m_numPoints = GetNumPoints();
    summary.m_iterations = m_iterations;
    summary.m_reason = m_reason;
    summary.m_numUsed = int(std::count(m_used.begin(), m_used.end(), 1));
    if (!m_fitted)
        return;
    ResidualFigures figures(display_DistUnitFactor);
    // When the residuals are still to be taken, one pass stores them and sums the figures.
    // Otherwise the stored ones are summed with the present used flags, which may have changed
    // since the fit.
    if (!m_residualsTaken) {
        ComputeResiduals(&figures);
        m_residualsTaken = true;
    } else {
        for (size_t i = 0; i < m_used.size(); ++i)
            if (m_used[i])
                figures.Add(m_residuals[i]);
    }
    if (summary.m_numUsed > 0) {
        summary.m_min = figures.min;
        summary.m_max = figures.max;
        // With a minimum of -0.3 and a maximum of 0.2 this gives 0.3.
        summary.m_maxAbs = std::max(-figures.min, figures.max);
    }
    const double n = summary.m_numUsed;
    // The RMS is taken about zero, the standard deviation about the mean with n - 1. Residuals 1
    // and 3 give sqrt(10 / 2) = 2.236 and sqrt((10 - 16 / 2) / 1) = 1.414. The max with 0.0 keeps
    // rounding from putting a negative number under the root.
    summary.m_rms = std::sqrt(figures.squares / n);
    summary.m_stdDev =
        n > 1 ? std::sqrt(std::max(0.0, (figures.squares - figures.sum * figures.sum / n) / (n - 1))) : 0.0;
    summary.m_status = summary.m_numUsed < summary.m_numPoints ? FitSummary::pointsExcluded : FitSummary::ok;
}

void GeomFit::Stats(FitSummary* summary) const
{
    if (summary)
        FillSummary(*summary);
}

// Uses the same sign rule as ComputeResiduals. A probe position at 11 with offset 1, taken from
// outside a sphere of radius 10, is carried back to 10. Points left out or without a projection
// are skipped, so the result must be matched by name, not by index.
int GeomFit::MakeOffsetPts(VectorNamedArray& points) const
{
    points.RemoveAll();
    if (!m_fitted)
        return 0;
    for (size_t i = 0; i < m_positions.size(); ++i) {
        const Vector p = GetPointPosition(int(i));
        Vector foot, normal;
        if (!m_used[i] || !Project(p, foot, normal))
            continue;
        double offset = OffsetOf(i);
        if (m_directions[i].Dot(normal) > 0.0)
            offset = -offset;
        points.Add(m_names[i], p - normal * offset);
    }
    return points.GetSize();
}

int GeomFit::GetCardinalPts(VectorNamedArray& points) const
{
    points.RemoveAll();
    if (m_fitted)
        AddCardinalPoints(points);
    return points.GetSize();
}

CString GeomFit::FormatPosition(const char* label, const Vector& world) const
{
    // The frame is applied before the unit factor, because its origin is in the points' unit. With
    // an unrotated frame at (1, 0, 0) and factor 25.4, the point (3, 0, 0) is reported as 50.8, 0,
    // 0.
    const Vector v = m_frameInverse * world * display_DistUnitFactor;
    CString line;
    line.Format("%s %.6f, %.6f, %.6f", BKWLang.Get(label), v.x, v.y, v.z);
    return line;
}

CString GeomFit::FormatDirection(const char* label, const Vector& world) const
{
    // A direction is only rotated; the frame's origin and the unit factor do not apply to it.
    const Vector v = m_frameInverse.MultiplyRot(world);
    CString line;
    line.Format("%s %.9f, %.9f, %.9f", BKWLang.Get(label), v.x, v.y, v.z);
    return line;
}

CString GeomFit::FormatLength(const char* label, double length) const
{
    CString line;
    line.Format("%s %.6f %s", BKWLang.Get(label), length * display_DistUnitFactor, display_DistUnitName);
    return line;
}

void GeomFit::ReportWorkingFrameAndUnits(CString* line) const
{
    if (line)
        line->Format("%s %s, %s %s", BKWLang.Get("Frame:"), m_frameName, BKWLang.Get("Units:"), display_DistUnitName);
}

// A failed fit gives two lines, the shape with the failure text and then the reason, without the
// title.
void GeomFit::ReportGeom(CStringArray* lines) const
{
    if (!lines)
        return;
    CString line;
    if (!m_fitted) {
        line.Format("%s %s", BKWLang.Get(GetShapeName()), BKWLang.Get("fit failed:"));
        lines->Add(line);
        lines->Add(m_reason);
        return;
    }
    if (!m_title.IsEmpty())
        lines->Add(m_title);
    lines->Add(BKWLang.Get(GetShapeName()));
    ReportShape(*lines);
}

void GeomFit::ReportStats(CStringArray* lines) const
{
    if (!lines)
        return;
    FitSummary s;
    // Computed anew, so the report follows points left out or restored since the fit.
    FillSummary(s);
    CString line;
    line.Format("%s %d %s %d", BKWLang.Get("Points used:"), s.m_numUsed, BKWLang.Get("of"), s.m_numPoints);
    lines->Add(line);
    if (!m_fitted)
        return;
    line.Format("%s %.6f  %s %.6f  %s %.6f  %s %.6f %s", BKWLang.Get("RMS:"), s.m_rms, BKWLang.Get("Max:"), s.m_max,
                BKWLang.Get("Min:"), s.m_min, BKWLang.Get("Std dev:"), s.m_stdDev, display_DistUnitName);
    lines->Add(line);
    line.Format("%s %d", BKWLang.Get("Iterations:"), m_iterations);
    lines->Add(line);
}

// With A and C used and B left out, the lines are "Used: A C" and "Left out: B"; the second
// appears only when a point is left out.
void GeomFit::ReportPtsUsed(CStringArray* lines) const
{
    if (!lines)
        return;
    CString used = BKWLang.Get("Used:"), left = BKWLang.Get("Left out:");
    bool anyLeft = false;
    for (size_t i = 0; i < m_names.size(); ++i) {
        (m_used[i] ? used : left) += " " + m_names[i];
        anyLeft = anyLeft || !m_used[i];
    }
    lines->Add(used);
    if (anyLeft)
        lines->Add(left);
}

// The tolerance is printed without conversion, as it is already in the report unit.
void GeomFit::ReportInputParams(CStringArray* lines) const
{
    if (!lines)
        return;
    CString line;
    if (m_tolerance >= 0.0)
        line.Format("%s %.6f", BKWLang.Get("Tolerance:"), m_tolerance);
    else
        line = BKWLang.Get("Tolerance: none");
    lines->Add(line);
    line.Format("%s %s", BKWLang.Get("Start:"),
                BKWLang.Get(m_refitting ? "from the existing object" : "computed from the points"));
    lines->Add(line);
}

// Left-out points are listed as well and can carry both marks.
void GeomFit::ReportPointResults(CStringArray* lines) const
{
    if (!lines || !m_fitted)
        return;
    for (size_t i = 0; i < m_names.size(); ++i) {
        CString line;
        line.Format("%s  %.6f%s%s", m_names[i], Residuals()[i] * display_DistUnitFactor,
                    m_used[i] ? "" : BKWLang.Get("  (left out)").GetString(),
                    IsOutOfTolerance(int(i)) ? BKWLang.Get("  (out of tolerance)").GetString() : "");
        lines->Add(line);
    }
}
