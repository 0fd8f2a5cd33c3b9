#pragma once
// A colour scale: data values, the options that map a value to a colour (ColorObOpt) and the
// statistics of the values. Ranging methods: 0 no colouring (the mid colour), 1 tolerance go/no-go
// (mid inside the tolerance, high or low colour outside), 2 tolerance continuous (mid inside, then
// shading to the high or low colour at the saturation limits), 3 continuous from the low colour at
// the low saturation limit through the mid colour to the high colour at the high limit.
#include "olmarek/ColorObOpt.h"
#include "olmarek/DoubleArray.h"

class ColorOb : public CObject {
    DECLARE_SERIAL(ColorOb)
public:
    ColorOb() = default;
    ColorOb(const ColorOb& other);
    ColorOb& operator=(const ColorOb& other);
    ~ColorOb() override = default;

    DoubleArray& GetValues() { return m_values; }
    const DoubleArray& GetValues() const { return m_values; }
    ColorObOpt& GetOptions() { return m_options; }
    const ColorObOpt& GetOptions() const { return m_options; }
    void SetOptions(const ColorObOpt& options) { m_options = options; }
    bool IsColorizing() const { return m_options.m_nRangingMethod != ColorObOpt::objectColor; }

    // The colour of a value (red, green, blue in 0 to 1); outOfRange tells whether the value lies
    // outside the saturation limits.
    Vector GetColor(double value, BOOL& outOfRange) const;
    Vector GetColor(double value) const;
    // Height of the value on a bar of the given height, from its base at the low saturation limit.
    int GetScaleHeight(double value, int barHeight) const;
    // Count and fraction of the values between low and high (inclusive).
    void GetRangeHitCount(double low, double high, int& count, double& fraction) const;
    // Counts and percentages of the values inside and outside the tolerance; false without values.
    bool GetToleranceCounts(int& inCount, int& outCount, double& inPercent, double& outPercent) const;

    double GetMax() const { return m_values.Max(); }
    double GetMin() const { return m_values.Min(); }
    double GetMaxofAbs() const { return m_values.AbsMax(); }
    double GetMinofAbs() const;
    double GetAvg() const { return m_values.Average(); }
    double GetAvgofAbs() const { return m_values.AverageAbs(); }
    double GetStdDev() const { return m_values.StandardDeviation(); }
    double GetStdDevMeanZero() const { return m_values.StandardDeviationMeanZero(); }

    // The scale's own settings dialog on the options; 1 on OK (the options changed), else 0.
    int PopDialog();

    // In this order the scale's own operations: the operator asked to edit it; it asked for an
    // update of what shows it; its ranges from its values; ranges chosen by the argument (negative:
    // the saturation limits become the smallest and largest value; otherwise symmetric limits of
    // plus and minus the argument); the length unit changed by a factor.
    virtual void OnEdit();
    virtual void OnUpdate();
    virtual void ResetRanges();
    virtual void AutoSetRanges(double range);
    virtual void Scale(double factor);

    // Version byte 0, the options record, the values record.
    void Serialize(CArchive& ar) override;

private:
    DoubleArray m_values;
    ColorObOpt m_options;
};
