#include "relationships/Criteria.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(Criteria, CObject, 0)

void Criteria::CopySettings(const Criteria& other)
{
    m_strName = other.m_strName;
    m_bReport = other.m_bReport;
    m_bOptimizeDelta = other.m_bOptimizeDelta;
    m_bOptimizeAmountOut = other.m_bOptimizeAmountOut;
    m_dDeltaWeight = other.m_dDeltaWeight;
    m_dAmountWeight = other.m_dAmountWeight;
    m_bNominalSet = other.m_bNominalSet;
    m_bMeasuredSet = other.m_bMeasuredSet;
    m_bDeltaSet = other.m_bDeltaSet;
    m_bReserved = other.m_bReserved;
    m_tolerance.Copy(other.m_tolerance);
}

void Criteria::SerializeKindVersion(CArchive& ar, BYTE written)
{
    if (ar.IsStoring()) {
        ar << written;
    } else {
        BYTE version;
        ar >> version;
    }
}

void Criteria::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_strName << LONG(m_bReport) << LONG(m_bNominalSet) << LONG(m_bMeasuredSet)
           << LONG(m_bDeltaSet) << LONG(m_bReserved) << LONG(m_bOptimizeDelta) << LONG(m_bOptimizeAmountOut)
           << m_dDeltaWeight << m_dAmountWeight;
        m_tolerance.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_strName >> m_bReport >> m_bNominalSet >> m_bMeasuredSet >> m_bDeltaSet >> m_bReserved;
    if (version != 0) {
        ar >> m_bOptimizeDelta >> m_bOptimizeAmountOut >> m_dDeltaWeight >> m_dAmountWeight;
        m_tolerance.Serialize(ar);
    }
}
