#pragma once

#include "gdtengine/model/Ellipse.h"
#include "gdtengine/numerics/FitSupport.h"
#include "gdtengine/numerics/LeastSquaresSolver.h"
#include "gdtengine/numerics/Statistics.h"
#include "gdtengine/numerics/Torus.h"

namespace GDTAnalysis
{

// Ellipse: centre offsets along x and y, in-plane turn of the major axis, both diameter increments.
class CEllipseLeastSquares : public ISupportLeastSquaresSolver
{
public:
    CEllipseLeastSquares(const CEllipse& start, const Points& points) : m_start(start), m_points(points) {}
    double Residual(int index, const std::vector<double>& p) override;
    bool IsConverged(const std::vector<double>& step) override;
    CEllipse BuildEllipse(const std::vector<double>& p) const;

private:
    CEllipse m_start;
    Points m_points;
};

// Torus: centre offsets, two tilts of the axis, both radius increments.
class CTorusLeastSquares : public ISupportLeastSquaresSolver
{
public:
    CTorusLeastSquares(const CTorus& start, const Points& points) : m_start(start), m_points(points) {}
    double Residual(int index, const std::vector<double>& p) override;
    bool IsConverged(const std::vector<double>& step) override;
    CTorus BuildTorus(const std::vector<double>& p) const;

private:
    CTorus m_start;
    Points m_points;
};

// Registration: the transform that maps the moving points back onto the targets.
class CPointToPointLeastSquares : public ISupportLeastSquaresSolver
{
public:
    CPointToPointLeastSquares(const CTransform& start, const Points& moving, const Points& targets);
    double Residual(int index, const std::vector<double>& p) override;
    bool IsConverged(const std::vector<double>& step) override;
    CTransform BuildTransform(const std::vector<double>& p) const;

private:
    double m_base[6];
    Points m_moving;
    Points m_targets;
};

} // namespace GDTAnalysis
