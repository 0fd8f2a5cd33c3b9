// "User Options": the options sheet filled from the job and the program, and on OK its settings
// written back in a fixed order, followed by what a changed setting needs.
#include "app/CMonsterPropSheet.h"
#include "app/CTApp.h"
#include "app/security/Security.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/settings/UserDefaultParameters.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/ReportOptions.h"
#include "reports/outputs/UserSummaryReportOptions.h"
#include "view/CTView.h"
#include "view/commands/UserOptionsPages.h"

namespace
{
void LoadDisplayPage(DViewProp& page, CTDoc& document, const CTApp* app)
{
    page.m_pDoc = &document;
    page.m_bDrawFrameLabels = document.m_bDrawFrameLabels;
    page.m_bDisplayTargetLabels = document.m_bDisplayTargetLabels;
    page.m_bUseFullNames = document.m_bUseFullNames;
    page.m_fIconRadius = float(document.m_dTargetIconRadius);
    page.m_nBigWindowCacheSize = document.m_nBigWindowCacheSize;
    page.m_nViewAnimationSteps = document.m_nViewAnimationSteps;
    page.m_nAutoScale = document.GetAutoscaleOnRotation() ? DViewProp::autoScaleOnRotation
                                                          : DViewProp::autoScaleWhenDirected;
    page.m_fWindowUsageFactor = document.GetWindowUsageFactor();
    page.m_bViewRelativeToWorkingFrame = document.m_bViewRelativeToWorkingFrame;
    page.m_bWriteCADImportLog = document.m_bWriteCADImportLog;
    page.m_dFrameSize = document.m_frameAxisLengths.x;
    page.m_bFixIconSize = document.m_bFixTargetSize;
    page.m_nIconSizePixels = document.m_nTargetSizePixels;
    page.m_bMonochromeHtmlReports = document.m_bMonochromeHtmlReports;
    page.m_dLineArrowSizeFactor = document.m_dLineArrowSizeFactor;
    page.m_nPointDisplayLimit = document.m_nPointDisplayLimit;
    page.m_bDimBackSides = document.m_bDimSurfaceBackSides;
    page.m_nDecimalPrecision = document.m_nDecimalPlaces;
    page.m_bFrontOfSphere = document.m_bFrontOfSphereRotation;
    page.m_bDrawSilhouettes = document.m_bDrawSilhouettes;
    page.m_bDrawProbeTip = document.m_bDrawProbeTip;
    if (app) {
        page.m_bHardwareAcceleration = app->GetHardwareAcceleration();
        page.m_bShowFpsMonitor = app->GetShowFpsMonitor();
    }
}

void StoreDisplayPage(const DViewProp& page, CTDoc& document, CTApp* app)
{
    document.m_bDrawFrameLabels = BYTE(page.m_bDrawFrameLabels);
    document.m_bDisplayTargetLabels = BYTE(page.m_bDisplayTargetLabels);
    document.m_bUseFullNames = BYTE(page.m_bUseFullNames);
    document.m_dTargetIconRadius = page.m_fIconRadius;
    document.m_nBigWindowCacheSize = WORD(page.m_nBigWindowCacheSize);
    document.m_nViewAnimationSteps = WORD(page.m_nViewAnimationSteps);
    document.m_pUserDefaults->m_bAutoscaleWhenRotating = page.m_nAutoScale == DViewProp::autoScaleOnRotation;
    document.m_pUserDefaults->m_fWindowUsageFactor = page.m_fWindowUsageFactor;
    document.m_bViewRelativeToWorkingFrame = BYTE(page.m_bViewRelativeToWorkingFrame);
    document.m_bWriteCADImportLog = page.m_bWriteCADImportLog;
    document.m_frameAxisLengths = Vector(page.m_dFrameSize, page.m_dFrameSize, page.m_dFrameSize);
    document.m_bFixTargetSize = BYTE(page.m_bFixIconSize);
    document.m_nTargetSizePixels = page.m_nIconSizePixels;
    document.m_bMonochromeHtmlReports = BYTE(page.m_bMonochromeHtmlReports);
    document.m_dLineArrowSizeFactor = page.m_dLineArrowSizeFactor;
    document.m_nPointDisplayLimit = WORD(page.m_nPointDisplayLimit);
    document.m_bDimSurfaceBackSides = BYTE(page.m_bDimBackSides);
    document.m_nDecimalPlaces = page.m_nDecimalPrecision;
    document.m_bFrontOfSphereRotation = page.m_bFrontOfSphere;
    document.m_bDrawSilhouettes = page.m_bDrawSilhouettes;
    document.m_bDrawProbeTip = page.m_bDrawProbeTip;
    if (app) {
        app->SetHardwareAcceleration(page.m_bHardwareAcceleration != 0);
        app->SetShowFpsMonitor(page.m_bShowFpsMonitor != 0);
    }
}

void LoadReportingPage(DReportOptions& page, const ReportOptions& options)
{
    page.m_strLogoFilename = options.m_logoFilename;
    page.m_strCompanyByline = options.m_companyByline;
    page.m_nMaxTableRows = options.m_maxTableRows;
    page.m_strLeftSummaryFile = options.m_userSummary->m_leftFile;
    page.m_strRightSummaryFile = options.m_userSummary->m_rightFile;
    page.m_nOutputMethod = options.m_outputMethod;
    page.m_bIncludeViewImage = options.m_includeViewImage;
    page.m_bIncludeObjectNotes = options.m_includeObjectNotes;
}

// The row limit is taken only when it is positive; then the options go to the settings store.
void StoreReportingPage(const DReportOptions& page, ReportOptions& options)
{
    options.m_logoFilename = page.m_strLogoFilename;
    options.m_companyByline = page.m_strCompanyByline;
    if (page.m_nMaxTableRows > 0)
        options.m_maxTableRows = page.m_nMaxTableRows;
    options.m_userSummary->m_leftFile = page.m_strLeftSummaryFile;
    options.m_userSummary->m_rightFile = page.m_strRightSummaryFile;
    options.m_outputMethod = page.m_nOutputMethod;
    options.m_includeViewImage = page.m_bIncludeViewImage;
    options.m_includeObjectNotes = page.m_bIncludeObjectNotes;
    options.WriteToRegistry();
}

// Every object of the class in every collection rebuilds its display.
void UpdateGeometryOf(CTDoc& document, const CRuntimeClass* kind)
{
    CollectionArray& database = document.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (objects.GetAt(i)->IsKindOf(kind))
                objects.GetAt(i)->UpdateGeometry();
    }
}
int CountAnnotations(CTDoc& document)
{
    CollectionArray& database = document.GetDatabase();
    int count = 0;
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        count += int(database.GetAt(c)->GetAnnotations().GetSize());
    return count;
}

// Annotation tolerances were written in the old unit: the operator is told, and the job log keeps it.
void WarnOfAnnotationsAfterUnitChange(CTDoc& document, BYTE oldUnits)
{
    if (CountAnnotations(document) == 0)
        return;
    CString warning;
    warning.Format(BKWLang.Get("Job units have been changed and there are Annotations in the job.  Annotation "
                               "tolerances may no longer be correct.\n\n\tOrig. Units:\t%s\n\tNew Units:\t%s"),
                   CTDoc::m_strUnitNames[oldUnits], CTDoc::m_strUnitNames[document.m_nUnits]);
    document.AddLogEntry(warning, LogEntry::eFileEvent);
    AfxMessageBox(warning, MB_OK | MB_ICONWARNING);
}
} // namespace

void CTView::OpenUserOptions(int page)
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    CTApp* app = GetTheApp();
    ReportOptions* reportOptions = ReportOptions::Get();
    CStringArray log;
    log.Add(BKWLang.Get("Entering User Options Property Sheet!"));
    const BYTE units = document->m_nUnits;
    const int decimals = document->m_nDecimalPlaces;
    const BYTE celsius = document->m_bTemperatureCelsius;
    const double arrowFactor = document->m_dLineArrowSizeFactor;
    const Vector frameSize = document->m_frameAxisLengths;

    CMonsterPropSheet sheet(this);
    sheet.SetActivePlace(page);
    LoadDisplayPage(sheet.m_viewProp, *document, app);
    UserOptionsPages::LoadUnits(sheet.m_incr, *document, app);
    sheet.m_lightData.m_pDoc = document;
    UserOptionsPages::LoadAnalysis(sheet.m_analysis, *document);
    if (reportOptions)
        LoadReportingPage(sheet.m_reportOptions, *reportOptions);
    sheet.m_scaleBars.m_pDoc = document;
    sheet.m_hiddenPoint.m_pDoc = document;
    if (app) {
        UserOptionsPages::LoadMachineConfiguration(sheet.m_directories, *app);
        sheet.m_security.m_pSecurity = &app->GetSecurity();
        sheet.m_security.m_bAutoLogin = app->GetSecurity().m_bAutoLogin;
    }
    UserOptionsPages::LoadAutomation(sheet.m_automation, *document, app);
    if (sheet.DoModal() != IDOK)
        return;

    StoreDisplayPage(sheet.m_viewProp, *document, app);
    UserOptionsPages::StoreUnits(sheet.m_incr, *document, app);
    if (reportOptions)
        StoreReportingPage(sheet.m_reportOptions, *reportOptions);
    UserOptionsPages::StoreAnalysis(sheet.m_analysis, *document);
    if (app)
        app->GetSecurity().m_bAutoLogin = sheet.m_security.m_bAutoLogin;
    UserOptionsPages::StoreAutomation(sheet.m_automation, *document, app);
    if (sheet.m_incr.m_nLengthUnit != document->m_nUnits)
        document->ConvertModelUnits(sheet.m_incr.m_nLengthUnit);
    if (app)
        UserOptionsPages::StoreMachineConfiguration(sheet.m_directories, *app);
    log.Add(BKWLang.Get("Options Applied"));
    document->AddLogLines(log, LogEntry::eOperation);

    if (document->m_dLineArrowSizeFactor != arrowFactor)
        UpdateGeometryOf(*document, RUNTIME_CLASS(Line));
    if (!(document->m_frameAxisLengths == frameSize))
        UpdateGeometryOf(*document, RUNTIME_CLASS(Frame));
    if (app)
        app->WriteSettings();
    document->ComputeUncertaintyFieldScale();
    document->UpdateTreeAndView();
    if (app && !app->WriteSecurityFile())
        AfxMessageBox(BKWLang.Get("The users file could not be written: ") + app->GetSecurityFilePath(),
                      MB_OK | MB_ICONERROR);
    if (document->m_nUnits != units || document->m_nDecimalPlaces != decimals ||
        document->m_bTemperatureCelsius != celsius)
        document->BroadcastInfoToInstruments();
    if (document->m_nUnits != units)
        WarnOfAnnotationsAfterUnitChange(*document, units);
}
