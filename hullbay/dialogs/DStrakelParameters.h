#pragma once
// "Strakel Analysis Parameters": the hull-bay module's analysis parameters (inches). Flags are ints 0
// or 1; the expansion-gap patterns are 8 or 6; the stagger radios are 0 "Automate", 1 "Set".
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DStrakelParameters : public CDialog
{
public:
    static constexpr UINT IDD = IDD_STRAKEL_PARAMETERS;

    explicit DStrakelParameters(CWnd* parent = nullptr);

    double m_dPerimeterGap[8] = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}; // Quad 1-4 X, then Quad 1-4 Y
    int m_nPrintFullText = 1;
    double m_dSpatialIncrement = 0.25;
    double m_dFilterHeight = 0.1;
    double m_dSearchCubeSize = 4.0;
    double m_dSpatialMultiplier = 0.25;
    int m_nUseAdaptiveFilter = 1;
    double m_dAdaptiveFilterMinAngle = 2.0;
    double m_dBackingBarVerticalClearance = 0.125;
    double m_dBackingBarLateralClearance = 0.125;
    double m_dWeldBevelClearance = 0.125;
    double m_dSpacerPerimeterGap = 0.75;
    int m_nXExpansionGapPattern = 8;
    int m_nYExpansionGapPattern = 8;
    double m_dXExpansionGapDistance = 1.5;
    double m_dYExpansionGapDistance = 1.5;
    int m_nXStaggerStartSet = 0;
    int m_nYStaggerStartSet = 0;
    double m_dXStaggerStart = 0.0;
    double m_dYStaggerStart = 0.0;
    int m_nCalculateExpansionGaps = 1;
    int m_nCalculatePerimeterGaps = 1;
    int m_nPromptForExtentsOverrides = 0;
    int m_nUpdateGraphicsDuringFilter = 0;
    int m_nGraphicsUpdatePoints = 50;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    void ApplyEnabling();
    void OnPatternRadio(int& pattern, int value);
    void OnDistanceChanged(double& distance);

    int m_nXPatternRadio = 0; // 0 "8", 1 "6"
    int m_nYPatternRadio = 0;
    bool m_bExchanging = false;
};
