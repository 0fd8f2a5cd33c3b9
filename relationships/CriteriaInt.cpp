#include "relationships/CriteriaInt.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CriteriaInt, Criteria, 0)

void CriteriaInt::Serialize(CArchive& ar)
{
    Criteria::Serialize(ar);
    SerializeKindVersion(ar, 0);
    if (ar.IsStoring())
        ar << LONG(m_nNominal) << LONG(m_nMeasured) << LONG(m_nDelta);
    else
        ar >> m_nNominal >> m_nMeasured >> m_nDelta;
}

void CriteriaInt::CopyValues(const Criteria& other)
{
    const auto* values = DYNAMIC_DOWNCAST(CriteriaInt, &other);
    if (!values)
        return;
    m_nNominal = values->m_nNominal;
    m_nMeasured = values->m_nMeasured;
    m_nDelta = values->m_nDelta;
    m_bNominalSet = values->m_bNominalSet;
    m_bMeasuredSet = values->m_bMeasuredSet;
    m_bDeltaSet = values->m_bDeltaSet;
}

namespace
{
bool FormatInt(BOOL set, int value, CString& out)
{
    if (!set)
        return false;
    out.Format("%d", value);
    return true;
}
} // namespace

void CriteriaInt::SetNominalInt(int value)
{
    m_nNominal = value;
    m_bNominalSet = 1;
}

bool CriteriaInt::FormatNominal(CString& out, int) const
{
    return FormatInt(m_bNominalSet, m_nNominal, out);
}

void CriteriaInt::SetMeasuredInt(int value)
{
    m_nMeasured = value;
    m_bMeasuredSet = 1;
}

bool CriteriaInt::FormatMeasured(CString& out, int) const
{
    return FormatInt(m_bMeasuredSet, m_nMeasured, out);
}

void CriteriaInt::SetDeltaInt(int value)
{
    m_nDelta = value;
    m_bDeltaSet = 1;
}

bool CriteriaInt::FormatDelta(CString& out, int) const
{
    return FormatInt(m_bDeltaSet, m_nDelta, out);
}
