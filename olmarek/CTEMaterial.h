#pragma once
// A thermal-expansion material: a name and its coefficient of expansion per degree Fahrenheit.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CTEMaterial : public CObject
{
    DECLARE_SERIAL(CTEMaterial)
public:
    CTEMaterial() = default;
    CTEMaterial(const CString& name, double coefficient) : m_strName(name), m_dCoefficient(coefficient) {}
    CTEMaterial(const CTEMaterial& other) = default;
    CTEMaterial& operator=(const CTEMaterial& other) = default;
    ~CTEMaterial() override = default;
    bool operator==(const CTEMaterial& other) const
    {
        return m_strName == other.m_strName && m_dCoefficient == other.m_dCoefficient;
    }

    // Version byte 0 (ignored), name, coefficient.
    void Serialize(CArchive& ar) override;

    // The factor that brings a length from the initial to the final temperature by linear expansion:
    // 1 + coefficient x the change in degrees Fahrenheit. The temperatures are in degrees Fahrenheit
    // when fahrenheit is set, else Celsius; the coefficient is per degree Fahrenheit.
    static double CalculateScaleFactor(double initialTemperature, double finalTemperature, double coefficient,
                                       bool fahrenheit);

    CString m_strName;
    double m_dCoefficient = 0.0; // per degree Fahrenheit
};
