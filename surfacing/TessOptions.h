#pragma once
// The limits by which trimmed surfaces are tessellated for display; 0 switches a limit off.
#include "platform/core/CObject.h"

class TessOptions : public CObject
{
    DECLARE_SERIAL(TessOptions)
public:
    TessOptions() = default;
    ~TessOptions() override = default;

    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const TessOptions& other);

    // Multiplies the two lengths (chordal deviation, edge length).
    void Scale(double factor);

    double m_dEdgeAngle = 15.0; // degrees
    double m_dChordalDeviation = 0.05;
    double m_dMaxEdgeLength = 0.0;
    double m_dMaxAspectRatio = 0.0;
};
