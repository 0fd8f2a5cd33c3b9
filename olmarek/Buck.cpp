#include "olmarek/Buck.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/PointBestFitMatrix.h"

Buck::Buck(const VectorArray& fixedPoints, const VectorArray& movingPoints, const OptimizationParameters& parameters)
    : m_fixed(fixedPoints), m_moving(movingPoints), m_parameters(parameters)
{
}

bool Buck::Compute(Transform& motion, VectorArray& residuals, double scale)
{
    return Fit(motion, residuals, scale, Transform(), true);
}

bool Buck::Fit(Transform& motion, VectorArray& residuals, double scale, const Transform& start, bool weighted)
{
    m_error.Empty();
    if (m_fixed.GetSize() != m_moving.GetSize()) {
        m_error = BKWLang.Get("The point lists to fit differ in length.");
        return false;
    }
    PointBestFitMatrix fit(m_parameters);
    fit.Reserve(int(m_fixed.GetSize()));
    for (INT_PTR i = 0; i < m_fixed.GetSize(); ++i)
        fit.AddPoint(m_fixed[i], start * (m_moving[i] * scale), weighted ? WeightOf(i) : Vector(1.0, 1.0, 1.0));
    if (!fit.Solve()) {
        m_error = fit.GetError();
        return false;
    }
    motion = Transform(fit.GetTransform()) * start;
    fit.GetResiduals(residuals);
    return true;
}

BuckWW::BuckWW(const VectorArray& fixedPoints, const VectorArray& movingPoints, const OptimizationParameters& parameters,
               const VectorArray& weights)
    : Buck(fixedPoints, movingPoints, parameters), m_weights(weights)
{
}

bool BuckWW::ComputeWOWeightsFirst(Transform& motion, VectorArray& residuals, double scale)
{
    Transform start;
    VectorArray alike;
    if (!Fit(start, alike, scale, Transform(), false))
        start = Transform();
    return Fit(motion, residuals, scale, start, true);
}

Vector BuckWW::WeightOf(INT_PTR index) const
{
    return index < m_weights.GetSize() ? m_weights[index] : Vector(1.0, 1.0, 1.0);
}
