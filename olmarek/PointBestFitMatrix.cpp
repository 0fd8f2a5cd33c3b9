#include "olmarek/PointBestFitMatrix.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/SystemSolver.h"
#include "olmarek/VectorArray.h"
#include "platform/core/DebugTrace.h"

#include <Eigen/Eigenvalues>
#include <Eigen/Geometry>
#include <Eigen/LU>
#include <Eigen/SVD>
#include <cmath>
#include <cstdio>

namespace
{
// Below this ratio of the second to the largest spread of the moving points they count as collinear.
constexpr double kCollinearRatio = 1e-6;
// Below this ratio of the smallest to the largest eigenvalue of the column-scaled normal matrix a
// restricted fit counts as undetermined.
constexpr double kConditionLimit = 1e-12;
constexpr double kScalePerturbation = 1e-6;
constexpr int kPolishSteps = 20;

Eigen::Vector3d ToEigen(const Vector& v)
{
    return {v.x, v.y, v.z};
}

Transform FromRotationTranslation(const Eigen::Matrix3d& r, const Eigen::Vector3d& t)
{
    double m[4][4] = {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            m[i][j] = r(i, j);
        m[i][3] = t(i);
    }
    m[3][3] = 1.0;
    return Transform(m);
}

Eigen::Matrix3d RotationOf(const Transform& t)
{
    Eigen::Matrix3d r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r(i, j) = t.Get(i, j);
    return r;
}

// The fixed XYZ turn (degrees) as Transform builds it: Rz(c) Ry(b) Rx(a).
Eigen::Matrix3d Turn(const double* p)
{
    constexpr double k = 3.14159265358979323846 / 180.0;
    return (Eigen::AngleAxisd(p[5] * k, Eigen::Vector3d::UnitZ()) * Eigen::AngleAxisd(p[4] * k, Eigen::Vector3d::UnitY()) *
            Eigen::AngleAxisd(p[3] * k, Eigen::Vector3d::UnitX()))
        .toRotationMatrix();
}

// The derivatives of Turn by its three angles, per degree.
void TurnDerivatives(const double* p, Eigen::Matrix3d partial[3])
{
    constexpr double k = 3.14159265358979323846 / 180.0;
    const Eigen::Matrix3d rx = Eigen::AngleAxisd(p[3] * k, Eigen::Vector3d::UnitX()).toRotationMatrix();
    const Eigen::Matrix3d ry = Eigen::AngleAxisd(p[4] * k, Eigen::Vector3d::UnitY()).toRotationMatrix();
    const Eigen::Matrix3d rz = Eigen::AngleAxisd(p[5] * k, Eigen::Vector3d::UnitZ()).toRotationMatrix();
    auto generator = [](int axis) {
        Eigen::Matrix3d g = Eigen::Matrix3d::Zero();
        const int a = (axis + 1) % 3, b = (axis + 2) % 3;
        g(b, a) = k;
        g(a, b) = -k;
        return g;
    };
    partial[0] = rz * ry * rx * generator(0);
    partial[1] = rz * ry * generator(1) * rx;
    partial[2] = generator(2) * rz * ry * rx;
}

// Residuals w * (goal - (s R(angles) R0 q + t)) per axis; parameters t (3), angles (3, degrees), scale.
class PairSystem : public SystemSolver
{
public:
    PairSystem(const std::vector<Vector>& goals, const std::vector<Vector>& moving, const std::vector<Vector>& weights,
               const Eigen::Matrix3d& pivot)
        : m_goals(goals), m_moving(moving), m_weights(weights), m_pivot(pivot)
    {
        m_showProgress = 0;
    }

    ScalingTransform Motion(const double* p) const
    {
        ScalingTransform motion(FromRotationTranslation(Turn(p) * m_pivot, {p[0], p[1], p[2]}));
        if (m_parameters.size() > 6)
            motion.InsertScale(p[6]);
        return motion;
    }

    void ComputeResiduals(double* residuals) override
    {
        ScalingTransform motion = Motion(m_parameters.data());
        for (std::size_t i = 0; i < m_goals.size(); ++i) {
            Vector d = m_goals[i] - motion * m_moving[i];
            residuals[3 * i] = m_weights[i].x * d.x;
            residuals[3 * i + 1] = m_weights[i].y * d.y;
            residuals[3 * i + 2] = m_weights[i].z * d.z;
        }
    }

    // Analytic derivatives of w * (g - (s R(a) R0 q + t)); held parameters (perturbation 0) get none.
    void Jacobian() override
    {
        const double* p = m_parameters.data();
        const double s = m_parameters.size() > 6 ? p[6] : 1.0;
        Eigen::Matrix3d partial[3];
        TurnDerivatives(p, partial);
        const Eigen::Matrix3d turn = Turn(p) * m_pivot;
        for (std::size_t i = 0; i < m_goals.size(); ++i) {
            const Eigen::Vector3d q = m_pivot * ToEigen(m_moving[i]);
            Eigen::Matrix<double, 3, 7> d = Eigen::Matrix<double, 3, 7>::Zero();
            d.block<3, 3>(0, 0).setIdentity();
            for (int k = 0; k < 3; ++k)
                d.col(3 + k) = s * partial[k] * q;
            d.col(6) = turn * ToEigen(m_moving[i]);
            const double w[3] = {m_weights[i].x, m_weights[i].y, m_weights[i].z};
            for (int axis = 0; axis < 3; ++axis)
                for (std::size_t j = 0; j < m_parameters.size(); ++j)
                    m_jacobian[3 * i + std::size_t(axis)][j] =
                        m_perturbations[j] != 0.0 ? -w[axis] * d(axis, Eigen::Index(j)) : 0.0;
        }
    }

    // True when the moving parameters are determined by the residuals at the current point.
    bool IsDetermined()
    {
        SumRhs(1);
        Jacobian();
        std::vector<std::size_t> active;
        for (std::size_t j = 0; j < m_parameters.size(); ++j)
            if (m_perturbations[j] != 0.0)
                active.push_back(j);
        const auto k = Eigen::Index(active.size());
        Eigen::MatrixXd normal = Eigen::MatrixXd::Zero(k, k);
        for (const auto& row : m_jacobian)
            for (Eigen::Index a = 0; a < k; ++a)
                for (Eigen::Index b = 0; b <= a; ++b)
                    normal(a, b) += row[active[std::size_t(a)]] * row[active[std::size_t(b)]];
        for (Eigen::Index a = 0; a < k; ++a) {
            if (!(normal(a, a) > 0.0))
                return false;
            for (Eigen::Index b = 0; b < a; ++b)
                normal(b, a) = normal(a, b);
        }
        Eigen::VectorXd scale = normal.diagonal().cwiseSqrt().cwiseInverse();
        Eigen::MatrixXd correlation = scale.asDiagonal() * normal * scale.asDiagonal();
        Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(correlation);
        return eigen.eigenvalues()(0) > kConditionLimit * eigen.eigenvalues()(k - 1);
    }

private:
    const std::vector<Vector>& m_goals;
    const std::vector<Vector>& m_moving;
    const std::vector<Vector>& m_weights;
    Eigen::Matrix3d m_pivot;
};
} // namespace

PointBestFitMatrix::PointBestFitMatrix(const OptimizationParameters& parameters) : m_parameters(parameters) {}

void PointBestFitMatrix::SetFreedoms(int x, int y, int z, int rx, int ry, int rz)
{
    const int flags[6] = {x, y, z, rx, ry, rz};
    for (int i = 0; i < 6; ++i)
        m_free[i] = flags[i] != 0;
}

void PointBestFitMatrix::Reserve(int pairCount)
{
    m_goals.reserve(std::size_t(pairCount));
    m_moving.reserve(std::size_t(pairCount));
    m_weights.reserve(std::size_t(pairCount));
    m_names.reserve(std::size_t(pairCount));
}

void PointBestFitMatrix::AddPoint(const Vector& goal, const Vector& moving, const Vector& weights)
{
    AddPoint(CString(), goal, moving, weights);
}

void PointBestFitMatrix::AddPoint(const CString& name, const Vector& goal, const Vector& moving,
                                  const Vector& weights)
{
    m_names.push_back(name);
    m_goals.push_back(goal);
    m_moving.push_back(moving);
    m_weights.push_back(weights);
    if (weights.x != weights.y || weights.x != weights.z)
        m_equalAxisWeights = false;
}

bool PointBestFitMatrix::AllFree() const
{
    for (bool f : m_free)
        if (!f)
            return false;
    return true;
}

void PointBestFitMatrix::GetResiduals(VectorArray& residuals) const
{
    residuals.SetSize(INT_PTR(m_goals.size()));
    for (std::size_t i = 0; i < m_goals.size(); ++i)
        residuals[INT_PTR(i)] = m_goals[i] - m_transform * m_moving[i];
}

bool PointBestFitMatrix::ClosedForm(ScalingTransform& motion)
{
    // Each pair weighs with the mean of its squared axis weights (exact when the three are equal).
    // One pass of weighted sums about the first pair, which keeps the digits of far-away data; the
    // moments about the centroids follow from them.
    const std::size_t n = m_goals.size();
    const Eigen::Vector3d movingShift = ToEigen(m_moving[0]), goalShift = ToEigen(m_goals[0]);
    double total = 0.0;
    Eigen::Vector3d goalSum = Eigen::Vector3d::Zero(), movingSum = Eigen::Vector3d::Zero();
    Eigen::Matrix3d cross = Eigen::Matrix3d::Zero();
    double sxx = 0.0, sxy = 0.0, sxz = 0.0, syy = 0.0, syz = 0.0, szz = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector& a = m_weights[i];
        const double w = (a.x * a.x + a.y * a.y + a.z * a.z) / 3.0;
        const Eigen::Vector3d q = ToEigen(m_moving[i]) - movingShift, g = ToEigen(m_goals[i]) - goalShift;
        const Eigen::Vector3d wq = w * q;
        total += w;
        movingSum += wq;
        goalSum += w * g;
        cross.noalias() += wq * g.transpose();
        sxx += wq.x() * q.x();
        sxy += wq.x() * q.y();
        sxz += wq.x() * q.z();
        syy += wq.y() * q.y();
        syz += wq.y() * q.z();
        szz += wq.z() * q.z();
    }
    if (!(total > 0.0)) {
        m_error = BKWLang.Get("No point pair carries any weight.");
        return false;
    }
    const Eigen::Vector3d movingMean = movingSum / total, goalMean = goalSum / total;
    const Eigen::Vector3d goalCentre = goalShift + goalMean, movingCentre = movingShift + movingMean;
    cross.noalias() -= total * movingMean * goalMean.transpose();
    Eigen::Matrix3d scatter;
    scatter << sxx, sxy, sxz, sxy, syy, syz, sxz, syz, szz;
    scatter.noalias() -= total * movingMean * movingMean.transpose();
    Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> spread(scatter, Eigen::EigenvaluesOnly);
    const double largest = std::max(spread.eigenvalues()(2), 0.0), second = std::max(spread.eigenvalues()(1), 0.0);
    const double size = std::sqrt(largest / total);
    if (!(size > 1e-12 * std::max(1.0, movingCentre.norm()))) {
        m_error = BKWLang.Get("The points to fit coincide; their turn and scale are not determined.");
        return false;
    }
    if (std::sqrt(second / largest) < kCollinearRatio) {
        m_error = BKWLang.Get("The points to fit lie in a line; the turn about that line is not determined.");
        return false;
    }

    // cross = U S V^T; the rotation V D U^T with D flipping the weakest direction when the best orthogonal
    // map would be a reflection.
    Eigen::JacobiSVD<Eigen::Matrix3d> svd(cross, Eigen::ComputeFullU | Eigen::ComputeFullV);
    Eigen::Vector3d d(1.0, 1.0, (svd.matrixV() * svd.matrixU().transpose()).determinant() < 0.0 ? -1.0 : 1.0);
    const Eigen::Matrix3d r = svd.matrixV() * d.asDiagonal() * svd.matrixU().transpose();
    double s = 1.0;
    if (m_allowScale)
        s = svd.singularValues().dot(d) / scatter.trace();
    motion = ScalingTransform(FromRotationTranslation(r, goalCentre - s * r * movingCentre));
    if (m_allowScale)
        motion.InsertScale(s);
    return true;
}

bool PointBestFitMatrix::Refine(const ScalingTransform& start)
{
    const bool allTurnsFree = m_free[3] && m_free[4] && m_free[5];
    ScalingTransform rigid(start);
    const double startScale = rigid.RemoveScale();
    PairSystem system(m_goals, m_moving, m_weights, allTurnsFree ? RotationOf(rigid) : Eigen::Matrix3d::Identity());
    if (!system.Prepare(int(3 * m_goals.size()), m_allowScale ? 7 : 6)) {
        m_error = BKWLang.Get("Too many point pairs to fit.");
        return false;
    }
    system.SetParameters(m_parameters, OptimizationParameters::lengthTolerance);
    Vector translation = rigid.GetTranslation(), angles;
    if (!allTurnsFree)
        rigid.GetRotation(angles);
    const double start6[6] = {translation.x, translation.y, translation.z, angles.x, angles.y, angles.z};
    for (int j = 0; j < 6; ++j) {
        system.m_parameters[std::size_t(j)] = m_free[j] ? start6[j] : 0.0;
        const double step = j < 3 ? m_parameters.m_lengthPerturbation : m_parameters.m_angularPerturbation;
        system.m_perturbations[std::size_t(j)] = m_free[j] ? step : 0.0;
    }
    if (m_allowScale) {
        system.m_parameters[6] = startScale;
        system.m_perturbations[6] = kScalePerturbation;
    }
    if (!system.IsDetermined()) {
        m_error = BKWLang.Get("The point pairs do not determine the allowed motion.");
        return false;
    }
    system.Solve();
    m_iterations = system.GetIterationCount();
    // The solver stops on the change of the RMS, which flattens near the minimum; polish the parameters
    // with further steps while they still lower the sum.
    for (int step = 0; step < kPolishSteps; ++step, ++m_iterations) {
        const double before = system.SumRhs(1);
        if (system.Move() < 0.0 || !(system.SumRhs(1) < before))
            break;
    }
    m_transform = system.Motion(system.m_parameters.data());
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            if (!std::isfinite(m_transform.Get(r, c))) {
                m_error = BKWLang.Get("The best fit did not converge.");
                return false;
            }
    return true;
}

int PointBestFitMatrix::Solve()
{
    const int solved = SolveMotion();
    if (solved)
        TraceResiduals();
    return solved;
}

void PointBestFitMatrix::TraceResiduals() const
{
    if (!platform::IsDebugTraceOn())
        return;
    std::fprintf(stderr, "best fit %s of %d pairs\n", m_successive ? "increment" : "motion", int(m_goals.size()));
    for (std::size_t i = 0; i < m_goals.size(); ++i) {
        const Vector residual = m_goals[i] - m_transform * m_moving[i];
        std::fprintf(stderr, "best fit pair %s: residual %f %f %f\n", m_names[i].GetString(), residual.x,
                     residual.y, residual.z);
    }
}

int PointBestFitMatrix::SolveMotion()
{
    m_error.Empty();
    m_iterations = 0;
    m_transform = ScalingTransform();
    const bool anyTurn = m_free[3] || m_free[4] || m_free[5];
    if (m_goals.empty() || (anyTurn && m_goals.size() < 3)) {
        m_error = BKWLang.Get("At least 3 point pairs are needed for a best fit.");
        return 0;
    }
    ScalingTransform start;
    const bool closed = ClosedForm(start);
    if (AllFree() && m_equalAxisWeights) {
        if (closed)
            m_transform = start;
        return closed ? 1 : 0;
    }
    // A restricted fit may be determined where the free closed form is not (translations alone, say).
    m_error.Empty();
    return Refine(closed ? start : ScalingTransform()) ? 1 : 0;
}
