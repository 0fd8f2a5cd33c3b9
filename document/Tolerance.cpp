#include "document/Tolerance.h"

#include "document/DTolerance.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"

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

CString Tolerance::GetDescription() const
{
    if (!IsSet())
        return BKWLang.Get("No Tolerance Set");
    CString text;
    text.Format(BKWLang.Get("Tolerance Active  -  %d of %d Out of Tolerance"), m_nOutOfTolerance, m_nEvaluated);
    return text;
}

bool Tolerance::Edit()
{
    DTolerance dialog;
    dialog.m_limits.Load(*this);
    if (dialog.DoModal() != IDOK)
        return false;
    dialog.m_limits.Store(*this);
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
