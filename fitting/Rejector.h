#pragma once
// Outlier rejection: residuals outside the switched-on limits count as outliers and are replaced by 0.
// Off by default; the counts describe the last pass only and are not stored.
#include "relationships/Constraint.h"

class Rejector : public Constraint
{
    DECLARE_SERIAL(Rejector)
public:
    Rejector();
    Rejector(const Rejector& other) : Constraint(other) {}
    Rejector& operator=(const Rejector& other)
    {
        Copy(other);
        return *this;
    }

    void ResetCounts() { m_total = m_rejected = 0; }
    // The residual, or 0 for an outlier; counts both.
    double Filter(double residual);
    bool GetCounts(int& total, int& rejected) const
    {
        total = m_total, rejected = m_rejected;
        return true;
    }

    // The constraint part, then version byte 0 (read without a test).
    void Serialize(CArchive& ar) override;
    CString GetStatusText() const override;
    // "Outlier Rejection" on a copy of the limits; OK writes them back.
    void EditDialog() override;

private:
    int m_total = 0;
    int m_rejected = 0;
};
