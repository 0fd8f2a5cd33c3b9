/*
 * Evaluates the residuals and derivatives for fitting points to surfaces. The parameters become a
 * motion about the centroid, Project finds each moved point's foot on the surfaces, and
 * ComputeResiduals turns the distances into weighted terms. Projections are kept with the
 * parameters they belong to in m_projected, so Jacobian can reuse them instead of projecting
 * again. ComputeCentroid has to run first, because MotionOf relies on its rotation frame. A stop
 * request leaves m_projected empty, which tells the callers that the projections are incomplete.
 */
#include "fitting/FitSystem.h"

#include "fitting/Pt2SurfFit.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "surfacing/PointBlocks.h"

#include <algorithm>

namespace
{
// The step of the parameters (length units, degrees, scale) that differentiates the motion.
constexpr double kMotionStep = 1e-3;
} // namespace

FitSystem::FitSystem(Pt2SurfFit& problem) : m_problem(problem)
{
    m_title = BKWLang.Get("Best-Fitting Points to Surfaces...");
}

FitSystem::~FitSystem() = default;

// Averages the points as placed by the start transform, unweighted. Without points the centroid is
// the zero vector, which avoids a division by zero.
void FitSystem::ComputeCentroid(const Transform& start)
{
    Vector sum;
    const unsigned long count = m_problem.m_points.GetSize();
    for (unsigned long i = 0; i < count; ++i) {
        const FitPoint& p = m_problem.m_points[i];
        sum += start * Vector(p.m_x, p.m_y, p.m_z);
    }
    m_centroid = count ? sum / double(count) : Vector();
    m_centroidFrame.SetIdentity();
    m_centroidFrame.SetTranslation(m_centroid);
    m_rotationFrame = m_centroidFrame.GetInverse();
}

// Parameters 0 to 2 are the translation and 3 to 5 the rotation, taken about the centroid.
// Parameter 6, the scale, is left to Moved because this motion is rigid.
Transform FitSystem::MotionOf(const std::vector<double>& parameters) const
{
    Transform p;
    p.SetTranslationRotation(Vector(parameters[0], parameters[1], parameters[2]),
                             Vector(parameters[3], parameters[4], parameters[5]));
    return p.GetMotionInAltFrame(m_rotationFrame);
}

Vector FitSystem::Moved(const std::vector<double>& parameters, const Transform& motion, unsigned long i) const
{
    const FitPoint& point = m_problem.m_points[i];
    Vector q(point.m_x, point.m_y, point.m_z);
    // Scaling comes before the motion, so it acts about the origin of the points' own coordinates:
    // with scale 2, (1, 0, 0) becomes (2, 0, 0) and is then moved.
    if (m_fitScale)
        q *= parameters[6];
    return motion * q;
}

bool FitSystem::Stopped() const
{
    return StopNow || m_problem.StopRequested();
}

bool FitSystem::Project()
{
    // Cleared first so that an interrupted run cannot pass for a finished one; the parameters are
    // recorded only at the end.
    m_projected.clear();
    const unsigned long count = m_problem.m_points.GetSize();
    // Sized before any work starts: each call of the lambda then writes only its own slot, so
    // points can be handled on several threads without reallocation.
    m_projections.assign(count, Projection());
    const Transform motion = MotionOf();
    auto project = [&](unsigned long i) {
        const Vector m = Moved(m_parameters, motion, i);
        Vector s, normal;
        Projection& projection = m_projections[i];
        // A copy, because the address is passed on and the loop's index must not change through
        // it.
        int index = int(i);
        m_problem.Project(m.x, m.y, m.z, s.x, s.y, s.z, projection.side, projection.edge, normal, &index);
        const Vector away = m - s;
        projection.distance = away.Length();
        // Inside a face the distance grows along the normal; from a boundary along the way from the foot.
        if (projection.edge && projection.distance > 0.0)
            projection.gradient = away * ((projection.side ? 1.0 : -1.0) / projection.distance);
        else if (normal.Normalize())
            projection.gradient = normal;
    };
    if (m_problem.ProjectsConcurrently()) {
        // Shared over the threads block by block; the messages and the stop request are looked at between.
        const std::size_t done = RunPointBlocks(count, true, [this](std::size_t) {
            ProcessWaitingMessages();
            return !Stopped();
        }, project);
        if (done != count || Stopped())
            return false;
    } else {
        for (unsigned long i = 0; i < count; ++i) {
            ProcessWaitingMessages();
            if (Stopped())
                return false;
            project(i);
            // Checked again after the projection, so a stop raised during it does not let the
            // point count as done.
            if (Stopped())
                return false;
        }
    }
    m_projected = m_parameters;
    return true;
}

// On a stop it returns with the residuals unwritten, so callers compare m_parameters with
// m_projected before relying on them.
void FitSystem::ComputeResiduals(double* residuals)
{
    if (Stopped())
        return;
    if (m_fitScale)
        m_scale = m_parameters[6];
    const Transform motion = MotionOf();
    if (m_report) {
        Vector translation, rotation;
        motion.GetTranslationRotation(translation, rotation);
        CString line;
        m_report->Add(BKWLang.Get("Results of Best-Fit of Points to Surfaces:"));
        line.Format("%s %f, %f, %f", BKWLang.Get("Translation:"), translation.x, translation.y, translation.z);
        m_report->Add(line);
        line.Format("%s    %f, %f, %f  %s", BKWLang.Get("Rotation:"), rotation.x, rotation.y, rotation.z,
                    BKWLang.Get("(Fixed XYZ, deg.)"));
        m_report->Add(line);
        if (m_fitScale) {
            line.Format("%s %f", BKWLang.Get("Scale ADJUSTED during fit.  Resulting scale = "), m_scale);
            m_report->Add(line);
        }
    }
    // Unchanged parameters reuse the stored projections, which makes a repeated call, such as one
    // for the report, cheap.
    if (m_parameters != m_projected && !Project())
        return;
    double squares = 0.0;
    const unsigned long count = m_problem.m_points.GetSize();
    for (unsigned long i = 0; i < count; ++i) {
        FitPoint& point = m_problem.m_points[i];
        const Projection& projection = m_projections[i];
        double d = projection.distance;
        if (!projection.side)
            d = -d;
        d -= point.m_offset;
        point.m_deviation = d;
        residuals[i] = point.Residual(d, projection.edge != 0);
        if (m_report) {
            CString name = point.m_name, line;
            if (name.IsEmpty())
                name.Format("%s %d", BKWLang.Get("Pt"), int(i + 1));
            line.Format("%s %s %f%s %f", name, BKWLang.Get("Dist ="), d, BKWLang.Get(", Obj ="), residuals[i]);
            m_report->Add(line);
            // The RMS uses the plain deviation d, without weights or penalties, so it can differ
            // from what the solver minimizes.
            squares += d * d;
        }
    }
    if (m_report && count) {
        CString line;
        line.Format("%s %f", BKWLang.Get("RMS Error ="), SafeSqrt(squares / double(count)));
        // Index 3 puts the RMS after the heading, translation and rotation when the report started
        // empty; a scale line moves down behind it.
        m_report->InsertAt(3, line);
    }
}

// Fills the derivatives by the chain rule: the point's slope, times the distance gradient, dotted
// with the movement per unit of the parameter.
void FitSystem::Jacobian()
{
    for (auto& row : m_jacobian)
        std::fill(row.begin(), row.end(), 0.0);
    if (m_parameters != m_projected)
        ComputeResiduals(m_residuals.data());
    // Still different means the projection was stopped; the matrix is left at zero.
    if (m_parameters != m_projected)
        return;
    // The moved points' derivatives by central differences of the motion alone, exact up to rounding
    // for the translation and the scale and to the step's square for the angles.
    const unsigned long count = m_problem.m_points.GetSize();
    for (std::size_t j = 0; j < m_parameters.size(); ++j) {
        // A parameter with no perturbation is held fixed, and its column stays zero.
        if (m_perturbations[j] == 0.0)
            continue;
        std::vector<double> up = m_parameters, down = m_parameters;
        up[j] += kMotionStep;
        down[j] -= kMotionStep;
        const Transform upMotion = MotionOf(up), downMotion = MotionOf(down);
        for (unsigned long i = 0; i < count; ++i) {
            const FitPoint& point = m_problem.m_points[i];
            const Projection& projection = m_projections[i];
            const double d = (projection.side ? projection.distance : -projection.distance) - point.m_offset;
            // The difference spans two steps, hence the division by 0.002. For the x translation
            // the change is (1, 0, 0), so the entry becomes the slope times the gradient's x
            // component.
            const Vector change = (Moved(up, upMotion, i) - Moved(down, downMotion, i)) / (2.0 * kMotionStep);
            m_jacobian[i][j] = point.Slope(d) * projection.gradient.Dot(change);
        }
    }
}
