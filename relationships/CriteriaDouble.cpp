#include "relationships/CriteriaDouble.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"

#include <array>
#include <string_view>

namespace
{
bool FormatIfSet(BOOL set, double value, CString& out, int decimals)
{
    if (!set)
        return false;
    out.Format("%.*f", decimals, value);
    return true;
}
} // namespace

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

bool CriteriaDouble::IsUnitless(const CString& name)
{
    static constexpr std::array<std::string_view, 8> names = {"Angle Between", "Rx from Y",   "Ry from Z",
                                                              "Rz from X",     "Included Angle", "Directrix A",
                                                              "Directrix B",   "Directrix C"};
    for (std::string_view each : names)
        if (name == CString(each))
            return true;
    return false;
}

void CriteriaDouble::Scale(double factor)
{
    if (IsUnitless(m_strName))
        return;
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

void CriteriaDouble::SetNominal(double value)
{
    m_dNominal = value;
    m_bNominalSet = 1;
}

bool CriteriaDouble::FormatNominal(CString& out, int decimals) const
{
    return FormatIfSet(m_bNominalSet, m_dNominal, out, decimals);
}

void CriteriaDouble::SetMeasured(double value)
{
    m_dMeasured = value;
    m_bMeasuredSet = 1;
}

bool CriteriaDouble::FormatMeasured(CString& out, int decimals) const
{
    return FormatIfSet(m_bMeasuredSet, m_dMeasured, out, decimals);
}

void CriteriaDouble::SetDelta(double value)
{
    m_dDelta = value;
    m_bDeltaSet = 1;
}

bool CriteriaDouble::FormatDelta(CString& out, int decimals) const
{
    return FormatIfSet(m_bDeltaSet, m_dDelta, out, decimals);
}

bool CriteriaDouble::ComputeDelta()
{
    m_bDeltaSet = 0;
    if (!m_bNominalSet || !m_bMeasuredSet)
        return false;
    SetDelta(m_dMeasured - m_dNominal);
    return true;
}

bool CriteriaDouble::FormatTolerances(CString& low, CString& high, int decimals) const
{
    if (m_tolerance.m_bLowOn)
        low.Format("%.*f", decimals, m_tolerance.m_dLow);
    if (m_tolerance.m_bHighOn)
        high.Format("%.*f", decimals, m_tolerance.m_dHigh);
    return true;
}

bool CriteriaDouble::EvaluateTolerance(CString& text, int& side, double& amount, int decimals) const
{
    amount = 0.0;
    side = 0;
    if (!m_tolerance.IsSet() || (!m_bDeltaSet && !m_bMeasuredSet))
        return false;
    side = m_tolerance.Check(m_bDeltaSet ? m_dDelta : m_dMeasured, &amount);
    if (side != 0)
        text.Format("%.*f", decimals, amount);
    else
        text = BKWLang.Get("Pass");
    return true;
}
