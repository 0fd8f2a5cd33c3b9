#pragma once
// A tolerance: an upper and a lower limit, each switched on or off, with running statistics of the
// values evaluated against it (not stored).
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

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
    // "Tolerance Active  -  %d of %d Out of Tolerance" with the last pass's counts, or "No Tolerance Set".
    virtual CString GetStatusText() const;
    // The tolerance dialog on the four values; OK copies them back, Cancel leaves them.
    virtual void EditDialog();

    bool operator==(const Tolerance& other) const;
    bool IsSet() const { return m_bHighOn || m_bLowOn; }
    // 0 inside (or no limit on), 2 above the switched-on high limit, 1 below the switched-on low limit;
    // excess (when given) the value minus the violated limit, else 0. Strict tests, the high one first.
    int Check(double value, double* excess = nullptr) const;
    bool IsOutside(double value) const { return Check(value) != 0; }
    // The zone of Check in zone; the excess as the result.
    double Classify(double value, int& zone) const
    {
        double excess = 0.0;
        zone = Check(value, &excess);
        return excess;
    }
    // Both limits switched on and both 0.
    bool IsZeroBand() const { return m_bHighOn && m_bLowOn && m_dHigh == 0.0 && m_dLow == 0.0; }
    // Counts the value; out of tolerance it becomes the worst when its excess is the largest so
    // far (the excess is returned); in tolerance it becomes the worst value while nothing was out.
    double Evaluate(double value);
    void ResetStatistics()
    {
        m_nEvaluated = m_nOutOfTolerance = 0;
        m_dWorstValue = m_dWorstExcess = 0.0;
    }
    void GetWorst(double& value, double& excess) const
    {
        value = m_dWorstValue;
        excess = m_dWorstExcess;
    }
    bool GetCounts(int& evaluated, int& outOfTolerance) const
    {
        evaluated = m_nEvaluated;
        outOfTolerance = m_nOutOfTolerance;
        return true;
    }
    // Equal magnitudes of the two limits.
    bool IsSymmetric() const;
    // False for limits both 0; the switches are not looked at.
    bool HasValue() const { return !(IsSymmetric() && m_dHigh == 0.0); }
    // The prefix and the limits in the current job's decimal places: the high limit alone when
    // symmetric, else "low, high". False (and an empty text) without a value.
    bool FormatLimits(const CString& prefix, CString& out) const;
    // Both limits, both switched on.
    void Set(double low, double high)
    {
        m_dLow = low, m_dHigh = high;
        m_bLowOn = m_bHighOn = 1;
    }
    // Both limits on, high v and low -v.
    void SetSymmetric(double v) { Set(-v, v); }
    // The band's size: |high - low| with both limits on, the magnitude of the one that is on, else false.
    bool GetRange(double& size) const;
    // High +|high| and low -|low|, or with symmetric both from the high limit (+|high|, -|high|);
    // both switched on. True when a limit's value changed.
    bool NormalizeSigns(bool symmetric);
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
