/*
 * Builds, combines, inverts and repairs placements held as a 4 x 4 matrix. Whole matrices enter
 * through Set, which restores the last row, while the axis, rotation and translation setters write
 * only their own cells of the upper three rows. The rotation part need not be orthonormal:
 * GetInverse allows for scaled or skewed axes, and Normalize brings them back to unit,
 * perpendicular ones. The angle forms used here, such as GetRotation, work on the same matrix.
 */
#include "olmarek/Transform.h"

#include "olmarek/Matrix3.h"
#include "platform/archive/CArchive.h"
#include "platform/core/DebugTrace.h"

#include <Eigen/LU>
#include <Eigen/SVD>
#include <cmath>
#include <cstdio>
#include <cstring>

IMPLEMENT_SERIAL(Transform, CObject, 0)

Transform::Transform()
{
    SetIdentity();
}

Transform::Transform(const double matrix[4][4])
{
    Set(matrix);
}

bool Transform::operator==(const Transform& o) const
{
    // Compares bytes, with no tolerance: 0.0 and -0.0 count as different. Use IsSameOrientation
    // where rounding has to be allowed for.
    return std::memcmp(m_m, o.m_m, sizeof m_m) == 0;
}

void Transform::SetIdentity()
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m_m[i][j] = i == j ? 1.0 : 0.0;
}

bool Transform::IsIdentity() const
{
    return *this == Transform();
}

bool Transform::IsSameOrientation(const Transform& other, double tolerance) const
{
    // Copying only the rotations into fresh transforms keeps the translations out. The product is
    // the turn leading from one orientation to the other, and its single angle about one axis is
    // the measure: turns of 10 and 25 degrees about Z differ by 15.
    Transform own, others;
    own.SetRotation(*this);
    others.SetRotation(other);
    Vector axis;
    double angle = 0.0;
    (own.GetInverse() * others).GetRotation(axis, angle);
    return std::fabs(angle) <= tolerance;
}

void Transform::Get(double matrix[4][4]) const
{
    std::memcpy(matrix, m_m, sizeof m_m);
}

void Transform::Set(const double matrix[4][4])
{
    std::memcpy(m_m, matrix, sizeof m_m);
    // Multiply(point) and GetInverse never read the last row, they take it to be 0, 0, 0, 1, so it
    // is forced here whatever the caller passed.
    m_m[3][0] = m_m[3][1] = m_m[3][2] = 0.0;
    m_m[3][3] = 1.0;
}

void Transform::Set(const Vector& origin, const Vector& zDirection)
{
    // A direction without a usable length falls back to the world Z axis, so the result is still a
    // proper frame.
    Vector z = zDirection;
    if (!z.Normalize())
        z.Set(0, 0, 1);
    // Start X from the world axis least aligned with Z.
    Vector reference = std::fabs(z.x) < 0.9 ? Vector(1, 0, 0) : Vector(0, 1, 0);
    // Removes the part of the reference along Z, leaving a vector perpendicular to it. The 0.9
    // limit keeps that remainder well away from zero length, so it can be normalized. For Z = (0,
    // 0, 1) the reference (1, 0, 0) is kept whole, and Z x X gives Y = (0, 1, 0).
    Vector x = reference - z * reference.Dot(z);
    x.Normalize();
    SetIdentity();
    SetAxes(x, z.Cross(x), z);
    SetTranslation(origin);
}

bool Transform::Set(const Vector& p1, const Vector& p2, const Vector& p3)
{
    Vector x = p2 - p1;
    // The cross product is perpendicular to the plane of the three points and vanishes when they
    // lie in a line. Both lengths are checked before the first write to the matrix, which is what
    // leaves the transform unchanged on failure.
    Vector z = x.Cross(p3 - p1);
    if (!x.Normalize() || !z.Normalize())
        return false;
    SetIdentity();
    SetAxes(x, z.Cross(x), z);
    SetTranslation(p1);
    return true;
}

void Transform::SetTranslation(const Vector& t)
{
    m_m[0][3] = t.x;
    m_m[1][3] = t.y;
    m_m[2][3] = t.z;
}

Vector Transform::GetRTZTranslation() const
{
    Vector rtz;
    GetTranslation().XYZtoRTZ(rtz);
    return rtz;
}

void Transform::SetRTZTranslation(const Vector& rtz)
{
    Vector t;
    rtz.RTZtoXYZ(t);
    SetTranslation(t);
}

Vector Transform::GetRTPTranslation() const
{
    Vector rtp;
    GetTranslation().XYZtoRTP(rtp);
    return rtp;
}

void Transform::SetRTPTranslation(const Vector& rtp)
{
    Vector t;
    rtp.RTPtoXYZ(t);
    SetTranslation(t);
}

void Transform::GetAxes(Vector& xAxis, Vector& yAxis, Vector& zAxis) const
{
    xAxis = GetXAxis();
    yAxis = GetYAxis();
    zAxis = GetZAxis();
}

void Transform::SetAxes(const Vector& xAxis, const Vector& yAxis, const Vector& zAxis)
{
    // Axes go into columns, not rows: column j is where local axis j points in the parent.
    const Vector* axes[3] = {&xAxis, &yAxis, &zAxis};
    for (int j = 0; j < 3; ++j) {
        m_m[0][j] = axes[j]->x;
        m_m[1][j] = axes[j]->y;
        m_m[2][j] = axes[j]->z;
    }
}

olmarek::Matrix3 Transform::GetRotationMatrix() const
{
    olmarek::Matrix3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m_m[i][j];
    return r;
}

void Transform::SetRotationMatrix(const olmarek::Matrix3& r)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m_m[i][j] = r.m[i][j];
}

void Transform::Multiply(const Transform& a, const Transform& b)
{
    // The product is gathered in a local array because a or b may be this transform; writing
    // straight into m_m would change factors still to be read.
    double p[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            p[i][j] = a.m_m[i][0] * b.m_m[0][j] + a.m_m[i][1] * b.m_m[1][j] + a.m_m[i][2] * b.m_m[2][j] +
                      a.m_m[i][3] * b.m_m[3][j];
    Set(p);
}

Transform Transform::operator*(const Transform& o) const
{
    Transform product;
    product.Multiply(*this, o);
    return product;
}

Vector Transform::Multiply(const Vector& point) const
{
    return MultiplyRot(point) + GetTranslation();
}

Vector Transform::MultiplyRot(const Vector& d) const
{
    // The rotation matrix times d, read in place rather than through a copy of the matrix.
    return {m_m[0][0] * d.x + m_m[0][1] * d.y + m_m[0][2] * d.z, m_m[1][0] * d.x + m_m[1][1] * d.y + m_m[1][2] * d.z,
            m_m[2][0] * d.x + m_m[2][1] * d.y + m_m[2][2] * d.z};
}

void Transform::Invert()
{
    *this = GetInverse();
}

Transform Transform::GetInverse() const
{
    // The transpose is the starting value and stays in place when the determinant is not finite or
    // too near zero to divide by.
    olmarek::Matrix3 r = GetRotationMatrix();
    olmarek::Matrix3 inverse = r.Transposed();
    double det = r.Determinant();
    // The adjugate over the determinant; a singular rotation falls back to its transpose.
    if (std::isfinite(det) && std::fabs(det) > 1e-12) {
        const auto& m = r.m;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // Row and column are swapped here, which makes this the adjugate. Taking the
                // indices cyclically also supplies the cofactor signs: for i = 0, j = 1 it gives
                // m[2][1] * m[0][2] - m[2][2] * m[0][1], already with the right sign.
                int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
                inverse.m[i][j] = (m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1]) / det;
            }
    }
    Transform result;
    result.SetRotationMatrix(inverse);
    // Solving p' = R p + t for p gives R^-1 p' - R^-1 t, so the translation has to be turned by
    // the inverse before it is negated.
    result.SetTranslation(-(inverse * GetTranslation()));
    return result;
}

void Transform::Normalize()
{
    Eigen::Matrix3d m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m(i, j) = m_m[i][j];
    // Taken before the decomposition, since U V^T alone may come out with either handedness. A
    // determinant of zero counts as right-handed.
    bool leftHanded = m.determinant() < 0;
    Eigen::JacobiSVD<Eigen::Matrix3d> svd(m, Eigen::ComputeFullU | Eigen::ComputeFullV);
    Eigen::Matrix3d u = svd.matrixU();
    // Singular values are sorted from the largest down, so a first value of zero means the whole
    // matrix is zero and has no nearest rotation. The translation is kept in either branch.
    if (!m.allFinite() || svd.singularValues()(0) == 0.0) {
        SetRotationMatrix(olmarek::Matrix3::Identity());
    } else {
        // The nearest orthogonal matrix, U V^T, turned to the handedness of the input.
        if (((u * svd.matrixV().transpose()).determinant() < 0) != leftHanded)
            u.col(2) = -u.col(2);
        // Only the last column of U may have been reversed above; it belongs to the smallest
        // singular value, so the result stays as near to the input as the handedness allows.
        Eigen::Matrix3d r = u * svd.matrixV().transpose();
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m_m[i][j] = r(i, j);
    }
    m_m[3][0] = m_m[3][1] = m_m[3][2] = 0.0;
    m_m[3][3] = 1.0;
}

bool Transform::IsLeftHanded() const
{
    return GetRotationMatrix().Determinant() < 0;
}

void Transform::MakeMatrixLeftHanded()
{
    if (IsLeftHanded())
        return;
    // Reversing one column changes the sign of the determinant, and X and Y stay as they were.
    for (int i = 0; i < 3; ++i)
        m_m[i][2] = -m_m[i][2];
}

void Transform::Scale(double factor)
{
    // Axes carry no length unit, so the rotation is left alone.
    SetTranslation(GetTranslation() * factor);
}

Transform Transform::GetMotionInAltFrame(const Transform& frame) const
{
    // Read from the right: into the parent's coordinates, through the motion, then back into the
    // frame.
    return frame.GetInverse() * *this * frame;
}

void Transform::ReportMotionComponentsInThisFrame(const Transform& start, const Transform& end, Vector& translation,
                                                  Vector& rotation, double& totalAngle) const
{
    olmarek::Matrix3 frame = GetRotationMatrix();
    olmarek::Matrix3 frameInverse = GetInverse().GetRotationMatrix();
    // The turn in parent coordinates satisfies end = turn x start for the rotations.
    olmarek::Matrix3 turn = end.GetRotationMatrix() * start.GetInverse().GetRotationMatrix();
    // The difference is a direction, so only the frame's rotation applies. In a frame turned 90
    // degrees about Z, a move of (1, 0, 0) reads as (0, -1, 0).
    translation = frameInverse * (end.GetTranslation() - start.GetTranslation());

    Transform seen;
    // Re-expresses the turn in this frame's axes before its fixed XYZ angles are read; the total
    // angle below comes from the turn itself.
    seen.SetRotationMatrix(frameInverse * turn * frame);
    seen.GetRotation(rotation);
    Transform motion;
    motion.SetRotationMatrix(turn);
    Vector axis;
    motion.GetRotation(axis, totalAngle);
}

bool Transform::IsSameAxesIgnoringSign(const Transform& other, double toleranceDegrees) const
{
    Vector mine[3], theirs[3];
    GetAxes(mine[0], mine[1], mine[2]);
    other.GetAxes(theirs[0], theirs[1], theirs[2]);
    // The test is negated so that an angle that is not a number fails it rather than passing as a
    // match.
    for (int i = 0; i < 3; ++i)
        if (!(mine[i].AngleBetweenIgnoreSign(theirs[i]) <= toleranceDegrees))
            return false;
    return true;
}

void Transform::Debug(const char* label) const
{
    if (!platform::IsDebugTraceOn())
        return;
    std::fprintf(stderr, "%s\n", label ? label : "Transform");
    for (const auto& row : m_m)
        std::fprintf(stderr, "  %14.10g %14.10g %14.10g %14.10g\n", row[0], row[1], row[2], row[3]);
}

void Transform::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        for (const auto& row : m_m)
            for (double v : row)
                ar << v;
        return;
    }
    // Read into a local array and passed through Set, so the last row holds its fixed values
    // whatever the record contains.
    double matrix[4][4];
    for (auto& row : matrix)
        for (double& v : row)
            ar >> v;
    Set(matrix);
}
