/*
 * Averages placements by summing their rotation matrices and projecting the sum onto the nearest
 * proper rotation, while the translations take a plain mean.
 */
#include "olmarek/TransformArray.h"

#include <Eigen/LU>
#include <Eigen/SVD>

Transform TransformArray::Average() const
{
    // Also keeps the division by the count below from dividing by zero.
    if (GetSize() == 0)
        return {};
    Eigen::Matrix3d rotation = Eigen::Matrix3d::Zero();
    Vector translation;
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        const Transform& t = GetAt(i);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                rotation(r, c) += t.Get(r, c);
        translation += t.GetTranslation();
    }
    // The sum needs no division by the count: scaling a matrix changes its singular values, not U
    // and V.
    Eigen::JacobiSVD<Eigen::Matrix3d> svd(rotation, Eigen::ComputeFullU | Eigen::ComputeFullV);
    Eigen::Matrix3d d = Eigen::Matrix3d::Identity();
    // If U V^T would mirror, the direction of the smallest singular value is reversed, giving
    // determinant +1.
    if ((svd.matrixU() * svd.matrixV().transpose()).determinant() < 0.0)
        d(2, 2) = -1.0;
    const Eigen::Matrix3d nearest = svd.matrixU() * d * svd.matrixV().transpose();
    double m[4][4] = {};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            m[r][c] = nearest(r, c);
    }
    const Vector mean = translation / double(GetSize());
    m[0][3] = mean.x, m[1][3] = mean.y, m[2][3] = mean.z;
    m[3][3] = 1.0;
    return Transform(m);
}
