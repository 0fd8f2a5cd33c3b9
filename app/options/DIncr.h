#pragma once
// "Units": the job's units of length and temperature, the steps of the transformation dialogs, the
// idle counts between deferred refreshes and the solvers' settings. The user-options command fills
// the values and takes them back after OK; the tolerances travel as texts.
#include "platform/ui/CPropertyPage.h"
#include "res/resource.h"

class CTDoc;

class DIncr : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_UNITS_PAGE;

    DIncr();

    CTDoc* m_pDoc = nullptr;
    // 0 metres, 1 centimetres, 2 millimetres, 3 feet, 4 inches.
    int m_nLengthUnit = 4;
    // 0 Fahrenheit, 1 Celsius.
    int m_nTemperatureUnit = 0;
    float m_fPositionStep = 0.0f;
    float m_fRotationStep = 0.0f;
    int m_nIdleCounts = 0;
    CString m_strLengthTolerance;
    CString m_strAngularTolerance;
    CString m_strLengthPerturbation;
    CString m_strAngularPerturbation;
    double m_dDamping = 1.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnEditWeights();
};
