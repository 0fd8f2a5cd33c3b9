#pragma once
// The operator's working defaults of a job: view autoscale and zoom fill, spin-button steps and
// the view's background.
#include "document/display/GLBackground.h"

#include <memory>

class UserDefaultParameters : public CObject
{
    DECLARE_SERIAL(UserDefaultParameters)
public:
    // A new background, then the defaults.
    UserDefaultParameters() : m_pBackground(std::make_unique<GLBackground>()) { SetDefaults(); }
    UserDefaultParameters(const UserDefaultParameters&) = delete;
    UserDefaultParameters& operator=(const UserDefaultParameters&) = delete;
    ~UserDefaultParameters() override = default;

    // The five values and the background to their defaults.
    void SetDefaults();

    // Version byte 5; retired fields of older versions are read and dropped, and a record below
    // version 4 keeps the background's defaults.
    void Serialize(CArchive& ar) override;

    std::unique_ptr<GLBackground> m_pBackground; // owned
    BYTE m_bAutoscaleWhenRotating;
    float m_fWindowUsageFactor;
    float m_fLinearSpinStep;  // job length units
    float m_fAngularSpinStep; // degrees
    BYTE m_nCountSpinStep;
};
