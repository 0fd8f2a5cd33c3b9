#include "relationships/Constraint.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "relationships/DConstraint.h"

IMPLEMENT_SERIAL(Constraint, Tolerance, 0)

Constraint::Constraint()
{
    m_bHighOn = m_bLowOn = 1;
}

double Constraint::Excess(double value) const
{
    double excess = 0.0;
    Check(value, &excess);
    return excess;
}

double Constraint::ExcessAndSide(double value, int& side) const
{
    double excess = 0.0;
    side = Check(value, &excess);
    return excess;
}

void Constraint::Serialize(CArchive& ar)
{
    Tolerance::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

CString Constraint::GetStatusText() const
{
    if (IsNominal())
        return BKWLang.Get("Nominal Constraints.");
    if (!IsSet())
        return BKWLang.Get("Unconstrained!");
    auto limit = [](BOOL on, double value) {
        CString text;
        if (on)
            text.Format(BKWLang.Get("ON = %f"), value);
        else
            text = BKWLang.Get("OFF");
        return text;
    };
    CString text;
    text.Format(BKWLang.Get("Advanced Constraints: High %s, Low %s"), limit(m_bHighOn, m_dHigh),
                limit(m_bLowOn, m_dLow));
    return text;
}

void Constraint::EditDialog()
{
    DConstraint dialog;
    dialog.m_limits.Load(*this);
    if (dialog.DoModal() == IDOK)
        dialog.m_limits.Store(*this);
}
