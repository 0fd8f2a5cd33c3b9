#pragma once
// The short-lived helper through which scaling commands get a thermal scale factor: it runs the "Scaling"
// dialog, keeps the factor, its description and the temperatures of the last accepted run, and updates
// a CTESettings record with the operator's choice.
#include "platform/core/CString.h"

class CTESettings;

class TemperatureCompensationHelper
{
public:
    TemperatureCompensationHelper() = default;
    TemperatureCompensationHelper(const TemperatureCompensationHelper&) = delete;
    TemperatureCompensationHelper& operator=(const TemperatureCompensationHelper&) = delete;
    virtual ~TemperatureCompensationHelper() = default;

    // Runs the dialog; on OK writes the factor and its description and returns true.
    virtual bool GetScaleFactor(double* factor, CString* description, CTESettings* settings);
    // The same with the dialog opened in manual mode on the factor to compensate.
    virtual bool GetScaleFactorFor(const double* toCompensate, double* factor, CString* description,
                                   CTESettings* settings);
    // The temperatures of the last accepted dialog, in the job's unit of that moment.
    virtual void GetTemperatures(double* initial, double* final) const;
    // Whether the last factor was entered by hand.
    virtual bool GetOverrideFlag() const { return m_manual; }
    virtual bool RunDialog(CTESettings* settings);

    double GetCoefficient() const { return m_coefficient; }
    bool IsFahrenheit() const { return m_fahrenheit; }

private:
    double m_initialTemperature = 0.0;
    double m_finalTemperature = 0.0;
    double m_coefficient = 0.0;
    double m_scaleFactor = 1.0;
    double m_presetFactor = 1.0;
    bool m_manual = false;
    bool m_preset = false;
    bool m_fahrenheit = false;
    CString m_description;
};
