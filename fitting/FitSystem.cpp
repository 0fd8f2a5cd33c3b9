#include "fitting/FitSystem.h"

#include "fitting/Pt2SurfFit.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "surfacing/PointBlocks.h"

FitSystem::FitSystem(Pt2SurfFit& problem) : m_problem(problem)
{
    m_title = BKWLang.Get("Best-Fitting Points to Surfaces...");
}

FitSystem::~FitSystem() = default;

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

Transform FitSystem::MotionOf() const
{
    Transform p;
    p.SetTranslationRotation(Vector(m_parameters[0], m_parameters[1], m_parameters[2]),
                             Vector(m_parameters[3], m_parameters[4], m_parameters[5]));
    return p.GetMotionInAltFrame(m_rotationFrame);
}

bool FitSystem::Stopped() const
{
    return StopNow || m_problem.StopRequested();
}

bool FitSystem::Project(const Transform& motion, std::vector<Projection>& projections) const
{
    const unsigned long count = m_problem.m_points.GetSize();
    auto project = [&](unsigned long i) {
        const FitPoint& point = m_problem.m_points[i];
        Vector q(point.m_x, point.m_y, point.m_z);
        if (m_fitScale)
            q *= m_scale;
        const Vector m = motion * q;
        Vector s;
        Projection& projection = projections[i];
        int index = int(i);
        m_problem.Project(m.x, m.y, m.z, s.x, s.y, s.z, projection.side, projection.edge, &index);
        projection.distance = (s - m).Length();
    };
    const std::size_t done = RunPointBlocks(count, m_problem.ProjectsConcurrently(), [this](std::size_t) {
        ProcessWaitingMessages();
        return !Stopped();
    }, project);
    return done == count && !Stopped();
}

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
    const unsigned long count = m_problem.m_points.GetSize();
    std::vector<Projection> projections(count);
    if (!Project(motion, projections))
        return;
    double squares = 0.0;
    for (unsigned long i = 0; i < count; ++i) {
        FitPoint& point = m_problem.m_points[i];
        const Projection& projection = projections[i];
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
            squares += d * d;
        }
    }
    if (m_report && count) {
        CString line;
        line.Format("%s %f", BKWLang.Get("RMS Error ="), SafeSqrt(squares / double(count)));
        m_report->InsertAt(3, line);
    }
}
