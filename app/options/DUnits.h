#pragma once
// "Define Units of Measure": the units of length and temperature that a new job gets when no
// default template exists. The window keeps its place between openings.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DUnits : public CDialog
{
public:
    static constexpr UINT IDD = IDD_DEFINE_UNITS;

    explicit DUnits(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    // 0 metres, 1 centimetres, 2 millimetres, 3 feet, 4 inches.
    int m_nLengthUnit = 4;
    // 0 Fahrenheit, 1 Celsius.
    int m_nTemperatureUnit = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
};
