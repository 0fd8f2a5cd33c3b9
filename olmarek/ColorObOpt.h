#pragma once
// The options of a colour scale: how values map to colours (the ranging method), the saturation
// limits, the tolerance limits and the three base colours (red, green, blue in 0 to 1).
#include "olmarek/Vector.h"

class ColorObOpt : public CObject
{
    DECLARE_SERIAL(ColorObOpt)
public:
    enum RangingMethod { objectColor = 0, toleranceGoNoGo = 1, toleranceContinuous = 2, continuousOverRange = 3 };

    ColorObOpt() = default;
    ColorObOpt(const ColorObOpt& other) : CObject() { *this = other; }
    ColorObOpt& operator=(const ColorObOpt& other);
    ~ColorObOpt() override = default;
    bool operator==(const ColorObOpt& other) const;

    // Multiplies the saturation and tolerance limits (the job's length unit changed).
    void Scale(double factor);
    double GetSatRange() const { return m_dHighSaturation - m_dLowSaturation; }

    // Version byte 0, ranging method, the two saturation limits, the two tolerances, the high, mid and
    // low colours, the out-of-range marking switch.
    void Serialize(CArchive& ar) override;

    int m_nRangingMethod = objectColor;
    double m_dHighSaturation = 1.0;
    double m_dLowSaturation = -1.0;
    double m_dHighTolerance = 0.1;
    double m_dLowTolerance = -0.1;
    Vector m_highColor{1, 0, 0};
    Vector m_midColor{0, 1, 0};
    Vector m_lowColor{0, 0, 1};
    BOOL m_bMarkOutOfRange = 0;
};
