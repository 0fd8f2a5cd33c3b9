#pragma once
// The hull-bay module of a job: its analysis parameters and file paths (stored with the job).
// All lengths are inches.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CTDoc;

class StrakelModuleWrapper : public CObject
{
    DECLARE_DYNAMIC(StrakelModuleWrapper)
public:
    // The materials path points into the data folder.
    explicit StrakelModuleWrapper(CTDoc* document = nullptr);
    StrakelModuleWrapper(const StrakelModuleWrapper&) = delete;
    StrakelModuleWrapper& operator=(const StrakelModuleWrapper&) = delete;
    ~StrakelModuleWrapper() override = default;

    // Version byte 9; each field is read only from the stored version that introduced it.
    void Serialize(CArchive& ar) override;

    CString m_strMaterialsPath;
    CString m_strConfigurationPath;
    double m_dPerimeterGap[8] = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}; // Quad 1-4 X, then Quad 1-4 Y
    double m_dSpatialIncrement = 0.25;
    double m_dFilterHeight = 0.1;
    double m_dSearchCubeSize = 4.0;
    double m_dSpatialMultiplier = 0.25;
    bool m_bStoredFlag = false;   // stored, read by no computation
    double m_dStoredValue = 45.0; // stored, read by no computation
    double m_dBackingBarVerticalClearance = 0.125;
    double m_dBackingBarLateralClearance = 0.125;
    double m_dWeldBevelClearance = 0.125;
    bool m_bPrintFullText = true;
    double m_dSpacerPerimeterGap = 0.75;
    bool m_bXStaggerStartSet = false;
    bool m_bYStaggerStartSet = false;
    double m_dYStaggerStart = 0.0;
    double m_dXStaggerStart = 0.0;
    int m_nXExpansionGapPattern = 8; // 8 or 6
    int m_nYExpansionGapPattern = 8;
    bool m_bCalculateExpansionGaps = true;
    bool m_bCalculatePerimeterGaps = true;
    bool m_bUseAdaptiveFilter = true;
    double m_dAdaptiveFilterMinAngle = 2.0;
    double m_dXExpansionGapDistance = 1.5;
    double m_dYExpansionGapDistance = 1.5;
    bool m_bPromptForExtentsOverrides = false;
    bool m_bUpdateGraphicsDuringFilter = false;
    int m_nGraphicsUpdatePoints = 50;
    bool m_bSingleCutMode = false; // not stored
    CString m_strSingleCutCollection = "Closure Plate";

private:
    CTDoc* m_pDocument;
};
