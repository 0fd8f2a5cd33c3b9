#include "view/dialogs/DViewProp.h"

#include "document/CTDoc.h"
#include "document/display/DColorObjectOptions.h"
#include "document/display/GLBackground.h"
#include "document/display/ShotGraphicsOptions.h"
#include "instruments/WatchArrowWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFontDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/CalloutWrapper.h"
#include "surfacing/TessOptions.h"
#include "view/dialogs/DGraphicsPerformanceOpts.h"
#include "view/dialogs/DTessOptions.h"

namespace
{
const platform::DialogRegistration displayPage([] {
    return platform::DialogTemplate(DViewProp::IDD, "Display", CRect(0, 0, 330, 300))
        .Group("Targets")
        .Check(IDC_DISPLAY_TARGET_LABELS, "Display Labels")
        .Check(IDC_DISPLAY_FULL_NAMES, "Use Full Names")
        .Static(-1, "Icon radius")
        .Edit(IDC_DISPLAY_ICON_RADIUS)
        .Check(IDC_DISPLAY_FIX_SIZE, "Fix size in view")
        .Edit(IDC_DISPLAY_ICON_PIXELS)
        .Static(-1, "Pixels")
        .EndGroup()
        .Group("Coordinate Frames")
        .Check(IDC_DISPLAY_FRAME_LABELS, "Draw Labels")
        .Static(-1, "Size in Job Units:")
        .Edit(IDC_DISPLAY_FRAME_SIZE)
        .EndGroup()
        .Group("AutoScale")
        .Radio(IDC_DISPLAY_AUTOSCALE_ALWAYS, "Always", WS_DISABLED)
        .Radio(IDC_DISPLAY_AUTOSCALE_ROTATION, "On View Rotation")
        .Radio(IDC_DISPLAY_AUTOSCALE_DIRECTED, "Only When Directed")
        .Static(-1, "Window usage factor")
        .Edit(IDC_DISPLAY_WINDOW_USAGE)
        .EndGroup()
        .Group("View Rotation Mode")
        .Check(IDC_DISPLAY_FRONT_OF_SPHERE, "Front of Sphere Interpretation")
        .EndGroup()
        .Check(IDC_DISPLAY_RELATIVE_TO_WORKING, "View Relative to Working Frame")
        .Static(-1, "View animation steps")
        .Edit(IDC_DISPLAY_ANIMATION_STEPS)
        .Static(-1, "Big Window Cache Size")
        .Edit(IDC_DISPLAY_CACHE_SIZE)
        .Static(-1, "Line arrow size factor")
        .Edit(IDC_DISPLAY_ARROW_FACTOR)
        .Static(-1, "Point Display Limit")
        .Edit(IDC_DISPLAY_POINT_LIMIT)
        .Static(-1, "Decimal Precision")
        .Edit(IDC_DISPLAY_PRECISION)
        .Check(IDC_DISPLAY_BACKSIDES_DIMMED, "Surface Back-Sides Dimmed")
        .Check(IDC_DISPLAY_SILHOUETTES, "Draw Silhouettes in Hidden Line Removed Mode")
        .Check(IDC_DISPLAY_MONOCHROME_HTML, "MonoChrome HTML Reports")
        .Check(IDC_DISPLAY_CAD_IMPORT_LOG, "Write CAD Import Log")
        .Group("Shots")
        .Check(IDC_DISPLAY_PROBE_TIP, "Draw Probe Tip")
        .Button(IDC_DISPLAY_SHOT_GRAPHICS, "Shot Graphics Options")
        .EndGroup()
        .Group("Callouts")
        .Button(IDC_DISPLAY_CALLOUT_OPTIONS, "Options")
        .EndGroup()
        .Button(IDC_DISPLAY_TESSELLATION, "Surface Rendering Options")
        .Button(IDC_DISPLAY_COLORIZED, "Colorized Object Options")
        .Button(IDC_DISPLAY_PERFORMANCE, "Performance Options")
        .Button(IDC_DISPLAY_LANGUAGE, "Language Translation Settings")
        .Button(IDC_DISPLAY_FONT, "Font Settings...")
        .Button(IDC_DISPLAY_WATCH_ARROWS, "Watch Window Arrows");
});
} // namespace

DViewProp::DViewProp() : CPropertyPage(IDD)
{
    MapCommand(IDC_DISPLAY_TESSELLATION, &DViewProp::OnSurfaceRendering);
    MapCommand(IDC_DISPLAY_PERFORMANCE, &DViewProp::OnPerformanceOptions);
    MapCommand(IDC_DISPLAY_FONT, &DViewProp::OnFontSettings);
    MapCommand(IDC_DISPLAY_CALLOUT_OPTIONS, &DViewProp::OnCalloutOptions);
    MapCommand(IDC_DISPLAY_WATCH_ARROWS, &DViewProp::OnWatchArrows);
    MapCommand(IDC_DISPLAY_SHOT_GRAPHICS, &DViewProp::OnShotGraphics);
    MapCommand(IDC_DISPLAY_COLORIZED, &DViewProp::OnColorizedObjects);
    MapCommand(IDC_DISPLAY_LANGUAGE, &DViewProp::OnLanguage);
}

BOOL DViewProp::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    BKWLang.Translate(this);
    // The CAD import log keeps its value but is not offered.
    if (CWnd* importLog = GetDlgItem(IDC_DISPLAY_CAD_IMPORT_LOG))
        importLog->ShowWindow(SW_HIDE);
    return TRUE;
}

void DViewProp::DoDataExchange(CDataExchange* dx)
{
    CPropertyPage::DoDataExchange(dx);
    DDX_Check(dx, IDC_DISPLAY_BACKSIDES_DIMMED, m_bDimBackSides);
    DDX_Check(dx, IDC_DISPLAY_FRAME_LABELS, m_bDrawFrameLabels);
    DDX_Radio(dx, IDC_DISPLAY_AUTOSCALE_ALWAYS, m_nAutoScale);
    DDX_Text(dx, IDC_DISPLAY_WINDOW_USAGE, m_fWindowUsageFactor);
    DDV_MinMaxFloat(dx, m_fWindowUsageFactor, 0.1f, 1.0f);
    DDX_Check(dx, IDC_DISPLAY_TARGET_LABELS, m_bDisplayTargetLabels);
    DDX_Text(dx, IDC_DISPLAY_ICON_RADIUS, m_fIconRadius);
    DDX_Check(dx, IDC_DISPLAY_FULL_NAMES, m_bUseFullNames);
    DDX_Text(dx, IDC_DISPLAY_CACHE_SIZE, m_nBigWindowCacheSize);
    DDX_Check(dx, IDC_DISPLAY_RELATIVE_TO_WORKING, m_bViewRelativeToWorkingFrame);
    DDX_Text(dx, IDC_DISPLAY_ANIMATION_STEPS, m_nViewAnimationSteps);
    DDX_Check(dx, IDC_DISPLAY_FIX_SIZE, m_bFixIconSize);
    DDX_Check(dx, IDC_DISPLAY_MONOCHROME_HTML, m_bMonochromeHtmlReports);
    DDX_Check(dx, IDC_DISPLAY_PROBE_TIP, m_bDrawProbeTip);
    DDX_Text(dx, IDC_DISPLAY_ICON_PIXELS, m_nIconSizePixels);
    DDX_Text(dx, IDC_DISPLAY_ARROW_FACTOR, m_dLineArrowSizeFactor);
    DDX_Text(dx, IDC_DISPLAY_POINT_LIMIT, m_nPointDisplayLimit);
    DDX_Text(dx, IDC_DISPLAY_PRECISION, m_nDecimalPrecision);
    DDV_MinMaxInt(dx, m_nDecimalPrecision, 0, 15);
    DDX_Check(dx, IDC_DISPLAY_FRONT_OF_SPHERE, m_bFrontOfSphere);
    DDX_Check(dx, IDC_DISPLAY_CAD_IMPORT_LOG, m_bWriteCADImportLog);
    DDX_Text(dx, IDC_DISPLAY_FRAME_SIZE, m_dFrameSize);
    DDX_Check(dx, IDC_DISPLAY_SILHOUETTES, m_bDrawSilhouettes);
    if (dx->m_bSaveAndValidate && m_bDrawSilhouettes)
        AfxMessageBox(BKWLang.Get("In this mode, you will need to refresh silhouettes by hitting the Hidden Line "
                                  "Removed toolbar button after changing views."),
                      MB_OK);
}

void DViewProp::OnSurfaceRendering()
{
    DTessOptions dialog(this);
    dialog.m_options.CopyFrom(*m_pDoc->m_pTessOptions);
    if (dialog.DoModal() == IDOK)
        m_pDoc->m_pTessOptions->CopyFrom(dialog.m_options);
}

void DViewProp::OnPerformanceOptions()
{
    DGraphicsPerformanceOpts dialog(this);
    dialog.m_bHardwareAcceleration = m_bHardwareAcceleration;
    dialog.m_bShowFpsMonitor = m_bShowFpsMonitor;
    if (dialog.DoModal() != IDOK)
        return;
    m_bHardwareAcceleration = dialog.m_bHardwareAcceleration;
    m_bShowFpsMonitor = dialog.m_bShowFpsMonitor;
}

// The standard font dialog writes the font straight into the document's label font; a colour the
// background uses is refused and the dialog opens again.
void DViewProp::OnFontSettings()
{
    for (;;) {
        CFontDialog dialog(&m_pDoc->m_labelFont, CF_EFFECTS | CF_SCREENFONTS, nullptr, this);
        dialog.m_cf.lpLogFont = &m_pDoc->m_labelFont;
        dialog.m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
        dialog.m_cf.rgbColors = m_pDoc->m_labelFontColor;
        if (dialog.DoModal() != IDOK)
            return;
        if (!m_pDoc->GetBackground().UsesColor(dialog.GetColor())) {
            m_pDoc->m_labelFontColor = dialog.GetColor();
            return;
        }
        AfxMessageBox(BKWLang.Get("Font Label Color cannot be the same as the View Background Color.\n"
                                  "Please select a different color."),
                      MB_OK | MB_ICONWARNING);
    }
}

void DViewProp::OnLanguage()
{
    BKWLang.ChangeLanguage(this);
}

void DViewProp::OnCalloutOptions()
{
    m_pDoc->GetCalloutManager().GetDefaultPageView().ShowProperties();
}

void DViewProp::OnWatchArrows()
{
    m_pDoc->GetWatchArrows().EditSettings();
}

void DViewProp::OnShotGraphics()
{
    m_pDoc->m_pShotGraphics->EditDialog();
}

void DViewProp::OnColorizedObjects()
{
    DColorObjectOptions dialog(this);
    dialog.m_colorOptions = *m_pDoc->m_pColorObOpt;
    dialog.m_vectorOptions = *m_pDoc->m_pVectorGroupDisplayOpt;
    if (!DlgFontCode::PreModalWithFont(&dialog, DColorObjectOptions::IDD) || dialog.DoModal() != IDOK)
        return;
    *m_pDoc->m_pColorObOpt = dialog.m_colorOptions;
    *m_pDoc->m_pVectorGroupDisplayOpt = dialog.m_vectorOptions;
}
