#pragma once
// A probe bar with two measured points A and B whose hidden tip C lies on their line.
#include "platform/core/CObject.h"

class Vector;

class HiddenPointBar : public CObject
{
    DECLARE_SERIAL(HiddenPointBar)
public:
    HiddenPointBar() = default;
    HiddenPointBar(const HiddenPointBar& other) : CObject() { *this = other; }
    HiddenPointBar& operator=(const HiddenPointBar& other);
    ~HiddenPointBar() override = default;
    bool operator==(const HiddenPointBar& other) const;

    // Version byte 1, the A-B distance, the distance to C, the measure-from-A byte, the A-B
    // tolerance from version 1.
    void Serialize(CArchive& ar) override;

    // C from the measured A and B; true when the A-to-B tolerance is set and exceeded.
    bool ComputeHiddenPoint(const Vector& a, const Vector& b, Vector& c) const;

    // The three lengths follow a change of the job's unit.
    void ScaleLengths(double factor)
    {
        m_dDistanceAB *= factor;
        m_dDistanceToC *= factor;
        m_dToleranceAB *= factor;
    }

    double m_dDistanceAB = 10.0;
    double m_dDistanceToC = 15.0;
    BYTE m_bMeasureFromA = 1;    // else C is measured from B
    double m_dToleranceAB = 0.0; // 0: no tolerance test
};
