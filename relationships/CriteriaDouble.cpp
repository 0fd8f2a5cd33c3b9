#include "relationships/CriteriaDouble.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CriteriaDouble, Criteria, 0)

void CriteriaDouble::Serialize(CArchive& ar)
{
    Criteria::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(2) << m_dNominal << m_dMeasured << m_dDelta;
        return;
    }
    BYTE version;
    ar >> version >> m_dNominal >> m_dMeasured >> m_dDelta;
    if (version == 1)
        m_tolerance.Serialize(ar);
}

void CriteriaDouble::Scale(double factor)
{
    m_dNominal *= factor;
    m_dMeasured *= factor;
    m_dDelta *= factor;
    m_tolerance.Scale(factor);
}

void CriteriaDouble::CopyValues(const Criteria& other)
{
    const auto* values = DYNAMIC_DOWNCAST(CriteriaDouble, &other);
    if (!values)
        return;
    m_dNominal = values->m_dNominal;
    m_dMeasured = values->m_dMeasured;
    m_dDelta = values->m_dDelta;
    m_bNominalSet = values->m_bNominalSet;
    m_bMeasuredSet = values->m_bMeasuredSet;
    m_bDeltaSet = values->m_bDeltaSet;
}
