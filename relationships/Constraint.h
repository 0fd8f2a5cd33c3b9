#pragma once
// How a fit pulls one scalar result: inside the switched-on limits it costs nothing, outside it costs its
// excess over the violated limit. New constraints are nominal: both limits on at 0, so the whole value is
// the cost.
#include "document/settings/Tolerance.h"

class Constraint : public Tolerance
{
    DECLARE_SERIAL(Constraint)
public:
    Constraint();
    Constraint(const Constraint& other) : Tolerance(other) {}
    Constraint& operator=(const Constraint& other)
    {
        Copy(other);
        return *this;
    }

    double Excess(double value) const;
    // The excess, and the side: 0 inside, 2 above the high limit, 1 below the low limit.
    double ExcessAndSide(double value, int& side) const;
    bool IsNominal() const { return m_bHighOn && m_bLowOn && m_dHigh == 0.0 && m_dLow == 0.0; }

    // The tolerance part, then version byte 0 (read without a test).
    void Serialize(CArchive& ar) override;
    CString GetStatusText() const override;
    // DConstraint on a copy of the limits; OK writes them back.
    void EditDialog() override;
};
