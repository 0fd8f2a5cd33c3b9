#include "document/settings/Tolerance.h"

#include "document/CTDoc.h"
#include "document/settings/DTolerance.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(Tolerance, CObject, 0)

void Tolerance::Copy(const Tolerance& other)
{
    m_dHigh = other.m_dHigh;
    m_bHighOn = other.m_bHighOn;
    m_dLow = other.m_dLow;
    m_bLowOn = other.m_bLowOn;
}

int Tolerance::Check(double value, double* excess) const
{
    if (!IsSet())
        return 0; // the excess is left as it was
    if (excess)
        *excess = 0.0;
    int side = 0;
    if (m_bHighOn && value > m_dHigh)
        side = 2;
    else if (m_bLowOn && value < m_dLow)
        side = 1;
    if (excess && side)
        *excess = value - (side == 2 ? m_dHigh : m_dLow);
    return side;
}

double Tolerance::Evaluate(double value)
{
    ++m_nEvaluated;
    double excess = 0.0;
    if (Check(value, &excess) != 0) {
        ++m_nOutOfTolerance;
        if (std::abs(excess) > std::abs(m_dWorstExcess)) {
            m_dWorstValue = value;
            m_dWorstExcess = excess;
        }
        return excess;
    }
    if (m_dWorstExcess == 0.0 && std::abs(value) > std::abs(m_dWorstValue))
        m_dWorstValue = value;
    return 0.0;
}

bool Tolerance::IsSymmetric() const
{
    return std::abs(m_dLow) == std::abs(m_dHigh);
}

bool Tolerance::FormatLimits(const CString& prefix, CString& out) const
{
    out.Empty();
    if (!HasValue())
        return false;
    out = prefix;
    if (!out.IsEmpty() && out[out.GetLength() - 1] != ' ')
        out += ' ';
    const CTDoc* document = GetCurrentDoc();
    auto number = [document](double value) {
        if (document)
            return document->FormatNumber(value);
        CString text;
        text.Format("%g", value);
        return text;
    };
    if (IsSymmetric())
        out += number(m_dHigh);
    else
        out += number(m_dLow) + ", " + number(m_dHigh);
    return true;
}

CString Tolerance::GetStatusText() const
{
    if (!IsSet())
        return BKWLang.Get("No Tolerance Set");
    CString text;
    text.Format(BKWLang.Get("Tolerance Active  -  %d of %d Out of Tolerance"), m_nOutOfTolerance, m_nEvaluated);
    return text;
}

void Tolerance::EditDialog()
{
    DTolerance dialog;
    dialog.m_limits.Load(*this);
    if (dialog.DoModal() == IDOK)
        dialog.m_limits.Store(*this);
}

bool Tolerance::GetRange(double& size) const
{
    if (m_bHighOn && m_bLowOn)
        size = std::abs(m_dHigh - m_dLow);
    else if (m_bHighOn)
        size = std::abs(m_dHigh);
    else if (m_bLowOn)
        size = std::abs(m_dLow);
    else
        return false;
    return true;
}

bool Tolerance::operator==(const Tolerance& other) const
{
    return m_dHigh == other.m_dHigh && m_bHighOn == other.m_bHighOn && m_dLow == other.m_dLow &&
           m_bLowOn == other.m_bLowOn;
}

void Tolerance::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_dHigh << LONG(m_bHighOn) << m_dLow << LONG(m_bLowOn);
    } else {
        BYTE version;
        ar >> version >> m_dHigh >> m_bHighOn >> m_dLow >> m_bLowOn;
    }
}

bool Tolerance::NormalizeSigns(bool symmetric)
{
    const double high = std::abs(m_dHigh);
    const double low = symmetric ? -high : -std::abs(m_dLow);
    const bool changed = high != m_dHigh || low != m_dLow;
    m_dHigh = high;
    m_dLow = low;
    m_bHighOn = m_bLowOn = 1;
    return changed;
}
