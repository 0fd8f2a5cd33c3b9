#pragma once
// The result of one feature (for profile checks one point) of a GD&T check, in job units.
#include "platform/core/CObject.h"

class GDTResult : public CObject
{
    DECLARE_SERIAL(GDTResult)
public:
    GDTResult() = default;
    GDTResult(const GDTResult& other) = default;
    GDTResult& operator=(const GDTResult& other) = default;
    ~GDTResult() override = default;

    // Version 2: value, status, out-of-tolerance flag and amount, deviation flag and distance.
    void Serialize(CArchive& ar) override;

    double m_value = 0.0;
    // FeatureCheckBase::FeatureCheckStatus: 2 passed, 1 failed.
    int m_status = 0;
    int m_hasOutOfTolerance = 0;
    // Not above zero within tolerance.
    double m_outOfTolerance = 0.0;
    int m_hasDeviation = 0;
    double m_distanceFromNominal = 0.0;
};
