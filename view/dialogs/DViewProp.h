#pragma once
// "Display": the page of the user-options sheet with the view's drawing, label and navigation
// settings. The user-options command fills its values before the sheet opens and takes them back
// after OK; its buttons open sub-dialogs that act on the document at once (except "Performance
// Options", whose two values stay on the page).
#include "platform/ui/CPropertyPage.h"
#include "res/resource.h"

class CTDoc;

class DViewProp : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_VIEW_PROP;
    // The "AutoScale" radio buttons, in order; "Always" is not offered.
    enum AutoScale { autoScaleNone = -1, autoScaleAlways = 0, autoScaleOnRotation = 1, autoScaleWhenDirected = 2 };

    DViewProp();

    // The document whose sub-settings the buttons edit.
    CTDoc* m_pDoc = nullptr;

    int m_bDimBackSides = 1;
    int m_bDrawFrameLabels = 0;
    int m_nAutoScale = autoScaleNone;
    float m_fWindowUsageFactor = 0.0f;
    int m_bDisplayTargetLabels = 0;
    float m_fIconRadius = 0.0f;
    int m_bUseFullNames = 0;
    int m_nBigWindowCacheSize = 0;
    int m_bViewRelativeToWorkingFrame = 0;
    int m_nViewAnimationSteps = 0;
    int m_bFixIconSize = 0;
    int m_bMonochromeHtmlReports = 0;
    int m_bDrawProbeTip = 0;
    int m_nIconSizePixels = 0;
    double m_dLineArrowSizeFactor = 0.0;
    int m_nPointDisplayLimit = 0;
    int m_nDecimalPrecision = 0;
    int m_bFrontOfSphere = 0;
    int m_bWriteCADImportLog = 0;
    double m_dFrameSize = 0.0;
    int m_bDrawSilhouettes = 0;
    int m_bHardwareAcceleration = 0;
    int m_bShowFpsMonitor = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnSurfaceRendering();
    void OnPerformanceOptions();
    void OnFontSettings();
    void OnLanguage();
    void OnCalloutOptions();
    void OnWatchArrows();
    void OnShotGraphics();
    void OnColorizedObjects();
};
