#pragma once
// The operator's working defaults of a job: view autoscale and zoom fill, spin-button steps and
// the view's background.
#include "document/display/GLBackground.h"

class UserDefaultParameters : public CObject
{
    DECLARE_SERIAL(UserDefaultParameters)
public:
    UserDefaultParameters() { SetDefaults(); }
    UserDefaultParameters(const UserDefaultParameters&) = delete;
    UserDefaultParameters& operator=(const UserDefaultParameters&) = delete;
    ~UserDefaultParameters() override = default;

    // The five values and the background to their defaults.
    void SetDefaults();

    // Version byte 5; retired fields of older versions are read and dropped, and a record below
    // version 4 keeps the background's defaults.
    void Serialize(CArchive& ar) override;

    GLBackground m_background;
    BYTE m_bAutoscaleWhenRotating;
    float m_fWindowUsageFactor;
    float m_fLinearSpinStep;  // job length units
    float m_fAngularSpinStep; // degrees
    BYTE m_nCountSpinStep;
};
