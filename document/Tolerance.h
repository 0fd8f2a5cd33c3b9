#pragma once
// A tolerance: an upper and a lower limit, each switched on or off, with running statistics of the
// values evaluated against it (not stored).
#include "platform/core/CObject.h"

class Tolerance : public CObject
{
    DECLARE_SERIAL(Tolerance)
public:
    Tolerance() = default;
    Tolerance(const Tolerance& other) : CObject() { Copy(other); }
    Tolerance& operator=(const Tolerance& other)
    {
        Copy(other);
        return *this;
    }
    ~Tolerance() override = default;

    // Version byte 0 (not tested), high limit, its switch, low limit, its switch: 25 bytes.
    void Serialize(CArchive& ar) override;
    // Copies the limits and switches, not the statistics.
    virtual void Copy(const Tolerance& other);

    bool operator==(const Tolerance& other) const;
    bool IsSet() const { return m_bHighOn || m_bLowOn; }
    // Multiplies both limits (the job's length unit changed).
    void Scale(double factor)
    {
        m_dHigh *= factor;
        m_dLow *= factor;
    }

    double m_dHigh = 0.0;
    BOOL m_bHighOn = 0;
    double m_dLow = 0.0;
    BOOL m_bLowOn = 0;
    int m_nEvaluated = 0;
    int m_nOutOfTolerance = 0;
    double m_dWorstValue = 0.0;
    double m_dWorstExcess = 0.0;
};
