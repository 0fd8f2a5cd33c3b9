#include "gdtengine/numerics/Decompositions.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace GDTAnalysis;

namespace
{

using RowMatrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

std::vector<double> Array(const RowMatrix& m)
{
    return std::vector<double>(m.data(), m.data() + m.size());
}

TEST(QRDecomposition, SolvesLeastSquaresLikeEigen)
{
    for (int seed = 1; seed <= 4; ++seed) {
        std::srand(static_cast<unsigned>(seed));
        const int m = 12, n = 4;
        RowMatrix a = RowMatrix::Random(m, n);
        a.col(0) *= 1e3;
        RowMatrix b = RowMatrix::Random(m, 2);
        Eigen::MatrixXd expected = a.colPivHouseholderQr().solve(Eigen::MatrixXd(b));
        std::vector<double> matrix = Array(a), x = Array(b);
        CQRDecomposition qr(matrix.data(), m, n);
        ASSERT_TRUE(qr.IsFullRank());
        ASSERT_TRUE(qr.Solve(x.data(), m, 2));
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < 2; ++c)
                EXPECT_NEAR(x[static_cast<size_t>(i * 2 + c)], expected(i, c), 1e-10 * (1 + std::abs(expected(i, c))));
    }
}

TEST(QRDecomposition, RefusesRankDeficiencyAndWrongRows)
{
    std::vector<double> zeroColumn = {1, 0, 2, 0, 3, 0};
    CQRDecomposition qr(zeroColumn.data(), 3, 2);
    EXPECT_FALSE(qr.IsFullRank());
    std::vector<double> x = {1, 2, 3};
    EXPECT_FALSE(qr.Solve(x.data(), 3, 1));
    EXPECT_EQ(x, (std::vector<double>{1, 2, 3}));

    std::vector<double> wide = {1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(CQRDecomposition(wide.data(), 2, 3).IsFullRank());
    std::vector<double> good = {1, 0, 0, 1, 1, 1};
    EXPECT_FALSE(CQRDecomposition(good.data(), 3, 2).Solve(x.data(), 2, 1));
}

TEST(SingularValueDecomposition, MatchesEigenAndRebuildsTheMatrix)
{
    const int shapes[][2] = {{3, 3}, {10, 3}, {40, 6}, {5, 1}};
    for (const auto& shape : shapes) {
        const int m = shape[0], n = shape[1];
        RowMatrix a = RowMatrix::Random(m, n);
        if (n >= 3)
            a.col(2) = a.col(0) * 2.0 + a.col(1) * 1e-9;
        std::vector<double> matrix = Array(a);
        CSVD svd(matrix.data(), m, n);
        ASSERT_TRUE(svd.IsValid());
        std::vector<double> w = svd.GetSingularValues();
        Eigen::VectorXd expected = Eigen::JacobiSVD<Eigen::MatrixXd>(Eigen::MatrixXd(a)).singularValues();
        std::sort(w.begin(), w.end(), std::greater<>());
        for (int j = 0; j < n; ++j)
            EXPECT_NEAR(w[static_cast<size_t>(j)], expected[j], 1e-12 * (1 + expected[0]));

        Eigen::Map<RowMatrix> u(matrix.data(), m, n);
        RowMatrix v(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                v(i, j) = svd.GetVMatrix()[static_cast<size_t>(i)][static_cast<size_t>(j)];
        Eigen::VectorXd values = Eigen::Map<const Eigen::VectorXd>(svd.GetSingularValues().data(), n);
        EXPECT_LT((u * values.asDiagonal() * v.transpose() - a).norm(), 1e-12 * (1 + a.norm()));
        EXPECT_LT((v.transpose() * v - RowMatrix::Identity(n, n)).norm(), 1e-12);
    }
}

TEST(SingularValueDecomposition, KeepsItsOwnOrderAndRefusesWideMatrices)
{
    std::vector<double> diagonal = {1, 0, 0, 0, -3, 0, 0, 0, 2};
    CSVD svd(diagonal.data(), 3, 3);
    ASSERT_TRUE(svd.IsValid());
    EXPECT_EQ(svd.GetSingularValues(), (std::vector<double>{1, 3, 2}));
    std::vector<double> wide(6, 1.0);
    CSVD refused(wide.data(), 2, 3);
    EXPECT_FALSE(refused.IsValid());
    EXPECT_TRUE(refused.GetSingularValues().empty());
    EXPECT_TRUE(refused.GetVMatrix().empty());
}

TEST(SingularValueDecomposition, SolveCutsSmallSingularValues)
{
    // Singular values 1 and exactly the cut, then just below it.
    for (double second : {1e-6, 0.99e-6}) {
        std::vector<double> a = {1, 0, 0, second, 0, 0};
        CSVD svd(a.data(), 3, 2);
        std::vector<double> x;
        svd.Solve(a.data(), 3, {2, 3e-6, 7}, x, 1e-6);
        EXPECT_NEAR(x[0], 2, 1e-12);
        EXPECT_NEAR(x[1], second == 1e-6 ? 3 : 0, 1e-9);
    }
}

TEST(SingularValueDecomposition, PythagAvoidsOverflow)
{
    EXPECT_DOUBLE_EQ(Pythag(3e300, 4e300), 5e300);
    EXPECT_DOUBLE_EQ(Pythag(-3, 4), 5);
    EXPECT_EQ(Pythag(0, 0), 0);
}

} // namespace
