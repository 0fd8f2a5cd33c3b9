#include "olmarek/OptimizationParameters.h"

#include "platform/archive/CArchive.h"
#include "platform/core/DebugTrace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

IMPLEMENT_SERIAL(OptimizationParameters, CObject, 0)

void OptimizationParameters::SetDefaults()
{
    m_lengthTolerance = 1e-7;
    m_angularTolerance = 1e-7;
    m_lengthPerturbation = 1e-3;
    m_angularPerturbation = 1e-3;
    m_damping = 1.0;
    m_distanceWeight = 1.0;
    m_angleWeight = 1.0;
    m_maxIterations = 100;
}

void OptimizationParameters::Scale(double factor)
{
    m_lengthTolerance *= factor;
    m_lengthPerturbation *= factor;
}

double OptimizationParameters::GetTolerance(int kind) const
{
    return kind == angularTolerance ? m_angularTolerance : m_lengthTolerance;
}

void OptimizationParameters::Debug(const char* label) const
{
    if (!platform::IsDebugTraceOn())
        return;
    std::fprintf(stderr,
                 "%s\n  tolerances %g %g, perturbations %g %g, damping %g, weights %g %g, iterations %ld\n",
                 label ? label : "OptimizationParameters", m_lengthTolerance, m_angularTolerance, m_lengthPerturbation,
                 m_angularPerturbation, m_damping, m_distanceWeight, m_angleWeight, long(m_maxIterations));
}

void OptimizationParameters::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_lengthTolerance << m_angularTolerance << m_lengthPerturbation << m_angularPerturbation
           << m_damping << m_distanceWeight << m_angleWeight << m_maxIterations;
        return;
    }
    BYTE version;
    ar >> version >> m_lengthTolerance >> m_angularTolerance >> m_lengthPerturbation >> m_angularPerturbation >>
        m_damping >> m_distanceWeight >> m_angleWeight >> m_maxIterations;
    m_damping = std::isnan(m_damping) ? 1.0 : std::clamp(m_damping, kMinDamping, kMaxDamping);
    m_maxIterations = std::clamp<LONG>(m_maxIterations, 1, kIterationLimit);
}
