// The job's defaults: what a new or reset job holds, and the unit and confidence tables.
#include "document/CTDoc.h"
#include "instruments/devices/robot/VXRobotWrapper.h"

#include <cstring>

#include "document/CTDocParts.h"
#include "document/ProgramServices.h"
#include "document/files/BackupWrapper.h"
#include "document/files/JobFileVersion.h"
#include "document/settings/ProgramSensitivitySamples.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/ReportOptionsABDelta.h"
#include "reports/ReportOptionsAxis.h"
#include "reports/ReportOptionsFrame.h"
#include "reports/ReportOptionsInstrument.h"
#include "reports/ReportOptionsXYZUncert.h"

// The row number in these three tables is the job's unit code, so they must keep the same order
// and length: code 4 is "Inches", "in" and 0.0254 metres. A length times its row here is in
// metres, so 10 in code 4 is 0.254 m.
const double CTDoc::m_dMetersPerUnit[5] = {1.0, 0.01, 0.001, 0.3048, 0.0254};
const char* const CTDoc::m_strUnitNames[5] = {"Meters", "Centimeters", "Millimeters", "Feet", "Inches"};
const char* const CTDoc::m_strUnitAbbrevs[5] = {"m", "cm", "mm", "ft", "in"};

// Row n here names the sigma in row n of m_dConfidenceSigmas, so a row is added or moved in both.
// GetConfidenceFactor passes the text to BKWLang.Get as the lookup key, so rewording a label also
// changes the key.
const char* const CTDoc::m_strConfidenceLabels[m_nConfidenceRows] = {
    "50% Confidence Interval (0.6745 sigma)",  "60% Confidence Interval (0.84 sigma)",
    "68.26% Confidence Interval (1.0 sigma)",  "80% Confidence Interval (1.28 sigma)",
    "90% Confidence Interval (1.645 sigma)",   "95% Confidence Interval (1.96 sigma)",
    "95.46% Confidence Interval (2.0 sigma)",  "98% Confidence Interval (2.33 sigma)",
    "99% Confidence Interval (2.57 sigma)",    "99.74% Confidence Interval (3.0 sigma)",
    "99.9% Confidence Interval (3.30 sigma)",  "99.99% Confidence Interval (4.0) sigma",
    "99.9999% Confidence Interval (5.0 sigma)",
};
// Multipliers for a one-sigma value. Row 2, the plain 1.0, is both the default choice and the
// fallback for an index past the end.
const double CTDoc::m_dConfidenceSigmas[m_nConfidenceRows] = {0.6745, 0.84, 1.0,  1.28, 1.645, 1.96, 2.0,
                                                            2.33,   2.57, 3.0,  3.3,  4.0,   5.0};

// Works on members held by pointer without testing them, so they must all exist before the first
// call. It also writes state outside this object: the default report options and
// g_nSensitivitySamples change for the whole program, whichever document is reset. The flag is
// only read here; true leaves the quick report page as it was. Preset views, watch windows and
// grid options are not touched and have their own methods below.
void CTDoc::SetDefaults(bool& keepQuickReportPage)
{
    if (!keepQuickReportPage)
        m_nQuickReportPage = -1;
    m_bIncomingJob = 0;
    m_nPlanDialogOption = 0;
    m_strPlanDialogText.Empty();
    m_nLoadedVersion = 0;
    m_bMeasurementsCopy = 0;
    m_nResultListener = 0;
    m_pMeasWizards->DeleteAll();
    m_pLastMeasuredTarget.reset();
    m_pPreviousMeasuredTarget.reset();

    m_pFitProfiles->MakeDefaultProfiles();
    m_pHomeView->Reset();
    m_lights = DefaultLights();
    m_pUserDefaults->SetDefaults();
    m_pCallouts->Reset();
    m_pLayerManager->Reset();
    m_pCloudDisplayProps->SetDefaults();
    m_pCloudThinner->SetDefaults();
    m_pWatchArrows->SetDefaults();
    m_pRobotWrapper->ResetRobot();
    m_pWorkingColor->Reset();
    m_pToleranceColorZones->SetDefaults();
    m_optimizationParameters.SetDefaults();
    m_pLastBestFit->Reset();
    // Only the program's job has restore points; a job read on the side leaves them as they are.
    if (ProgramServices* program = ProgramServices::Get(); program && GetCurrentDoc() == this)
        program->GetBackups().ClearRestorePoints();
    m_inspAutoFilterSettings->SetDefaults(*this);
    m_nInspAutoFilterSource = 0;
    m_selectedFaces.RemoveAll();
    GeomRelTypeBase::MakePrototypes(m_geomRelTypes);
    // Each report option type keeps its default behind GetDefault(); assigning a newly built
    // object drops whatever had been changed in it.
    ReportOptionsABDelta::GetDefault() = ReportOptionsABDelta();
    ReportOptionsAxis::GetDefault() = ReportOptionsAxis();
    ReportOptionsFrame::GetDefault() = ReportOptionsFrame();
    ReportOptionsInstrument::GetDefault() = ReportOptionsInstrument();
    ReportOptionsXYZUncert::GetDefault() = ReportOptionsXYZUncert();

    m_bOptionCC = 1;
    m_bEmbeddedPlanOption = false;
    m_bDrawSilhouettes = 0;
    m_bFitImmediately = 1;
    m_nJobOption65 = 0;
    m_bDrawProbeTip = 1;
    m_wFileReserved = 0;
    m_strFileReservedA.Empty();
    m_strFileReservedB.Empty();
    m_strFileProgramVersion = ProgramVersionText();
    m_strPickText.Empty();
    m_bJobLogging = 1;
    m_nJobOption40 = 1;
    m_objectSourceNames.RemoveAll();
    // The list is emptied first, so a repeated reset still ends with exactly this one name, in the
    // language in use at that moment.
    m_objectSourceNames.Add(BKWLang.Get("Native VX Object"));
    m_bBulkOperation = 0;
    m_nPlanarityOption = 0;
    m_bFrontOfSphereRotation = 0;
    m_bMoveObjectsWithInstrument = 1;
    m_nDecimalPlaces = 4;
    m_nViewAnimationSteps = 8;
    m_dragTransform.SetIdentity();
    m_bRemoteMonitorCopy = false;
    m_strRemoteMonitorTime.Empty();
    m_strRemoteMonitorComputer.Empty();
    m_strRemoteMonitorJob.Empty();
    m_nRemoteMonitorPort = 800;
    m_nJobTransformCoordinates = 0;
    m_nJobTransformRotation = 0;
    // This and the other default lengths, such as the target icon radius and the frame axis
    // lengths, are plain numbers in the job's unit. ScaleEntireModel multiplies them when the unit
    // changes: 0.008 inch becomes 0.2032 when the job goes to millimetres.
    m_dUncertaintyTolerance = 0.008;
    m_nPointDisplayLimit = 30;
    m_dLineArrowSizeFactor = 0.05;
    m_bFixTargetSize = 1;
    m_bMonochromeHtmlReports = 0;
    m_nTargetSizePixels = 5;
    m_bJobFlagA = 0;
    m_bDimSurfaceBackSides = 1;
    m_nBigWindowCacheSize = 50;
    m_nJobOptionC = 0;
    m_bDistanceFromReference = 0;
    m_strReferenceGroupName = "Group";
    m_strReferenceTargetName = "Target";
    // The job's count and the program-wide one are set together so that both start from the same
    // number.
    m_nSensitivitySamples = 1000;
    g_nSensitivitySamples = 1000;
    // Row 2 of the confidence tables, 68.26% or 1.0 sigma, so a new job's uncertainties are
    // multiplied by 1.0.
    m_nConfidenceIndex = 2;
    m_dUncertaintyFieldScale = 100.0;
    m_dCloudRadiusRatio = 1.0;
    m_bDrawUncertaintyLines = 0;
    m_bApplyGaussian = 1;
    m_dAngularPointingTolerance = 0.005;
    m_bIgnoreDistanceMeasurements = 0;
    *m_pWorkingFrameRef = BlobRef();
    m_strWorkingFrameName.Empty();
    // With the frame reference emptied above, the transform and its inverse both become identity;
    // they have to change as a pair to stay inverses of each other.
    m_workingTransform.SetIdentity();
    m_workingTransformInverse.SetIdentity();
    m_bWorkingLeftHanded = 0;
    m_nJobOptionWord = 3;
    m_dJobOption19 = 1.0;
    m_dTargetIconRadius = 1.0;
    m_strNameSeparator = "::";
    m_frameAxisLengths = Vector(10.0, 10.0, 10.0);
    m_strHiddenPointBarSeparator = "$";
    m_strCurrentGroupName.Empty();
    // Inches. ResetSettingsKeepUnits has to save the code before calling here and put it back
    // afterwards.
    m_nUnits = 4;
    m_bTemperatureCelsius = 0;
    m_vecAxisA = Vector(1.0, 0.0, 0.0);
    m_vecAxisB = Vector(0.0, 0.0, 1.0);
    m_vecAxisC = Vector(0.0, 1.0, 0.0);
    m_nPriorMeasurementMode = 1;
    m_bViewRelativeToWorkingFrame = 0;
    m_bUseFullNames = 1;
    m_bShowPoints = 1;
    m_bPointLabelFlag = 1;
    m_bShowInstruments = 1;
    m_bShowInstrumentShots = 1;
    m_bShowUncertaintyFields = 1;
    m_bShowPointLabels = 0;
    m_bShowObjectLabels = 0;
    m_bDrawFrameLabels = 1;
    m_bDisplayTargetLabels = 1;
    m_nJobOption12 = 0;
    m_dJobOptionTen = 10.0;
    m_nWatchPrecision = 4;
    m_dJobOption32 = 2.0;
    m_nJobOption32A = 0;
    m_bWriteCADImportLog = 0;
    const int options20[6] = {1, 1, 1, 0, 1, 1};
    // The byte count comes from the local array, so the member must hold at least six ints; the
    // fourth is 0 and the others are 1.
    std::memcpy(m_nJobOptions20, options20, sizeof options20);
    m_bEmbeddedPlansUpgraded = 0;
    m_bRemoveLegacyProps = 0;
    // Kept: the job's password (a reset of the settings is no way round it), a plan step waiting
    // for a pick (its run would wait for ever) and the next face id (the job's faces hold the ones
    // drawn so far).
}

// Resets the settings of a job that already has contents. What has to survive is copied first,
// SetDefaults runs, and the copies are put back; the quick report page survives through the flag
// instead.
void CTDoc::ResetSettingsKeepUnits()
{
    const BYTE units = m_nUnits;
    // A copy and not a reference, because SetDefaults assigns an empty BlobRef to the very object
    // the pointer leads to.
    const BlobRef workingFrame = *m_pWorkingFrameRef;
    // SetDefaults takes a bool&, which a literal true could not bind to, hence the named variable.
    bool keepQuickReportPage = true;
    SetDefaults(keepQuickReportPage);
    m_nUnits = units;
    CreatePresetViews();
    // The job's frame stays the working frame, or the saved job would name none (no log: the frame
    // is the same).
    *m_pWorkingFrameRef = workingFrame;
    // SetDefaults also cleared the working frame's name and made its transforms identity, so
    // putting the reference back is not enough; the frame has to be applied again.
    ApplyWorkingFrame(workingFrame);
}

// Replaces the whole list, including views added by the user. The names match those of
// CreateStandardPresetViews but the angles differ: "Top" is turned by -90 in the third angle here
// and by 0 there.
void CTDoc::CreatePresetViews()
{
    m_presetViews.RemoveAll();
    AddPresetView("Top", Vector(0, 0, -90));
    AddPresetView("Front", Vector(-90, -90, 0));
    AddPresetView("Side", Vector(-90, -180, 0));
    AddPresetView("Oblique", Vector(-120, -135, 20));
}

// Like CreatePresetViews this empties the list first, so whichever of the two ran last decides the
// four views.
void CTDoc::CreateStandardPresetViews()
{
    m_presetViews.RemoveAll();
    // The view's rotation angles: Top looks down Z, Front along +Y, Side along -X.
    AddPresetView("Top", Vector(0, 0, 0));
    AddPresetView("Front", Vector(-90, 0, 0));
    AddPresetView("Side", Vector(-90, -90, 0));
    AddPresetView("Oblique", Vector(-70, -45, -15));
}

// The name is an English lookup key and is translated before it is stored, so a view keeps the
// language that was in use when it was made.
void CTDoc::AddPresetView(const char* name, const Vector& rotation)
{
    PresetView view;
    view.m_strName = BKWLang.Get(name);
    view.m_rotation = rotation;
    m_presetViews.AddCopy(view);
}

// Appends to m_textBoxes without emptying it, so a second call adds a second set of eight boxes.
void CTDoc::CreateDefaultWatchWindows()
{
    struct Box {
        const char* title;
        double x1, y1, x2, y2;
        int lines;
    };
    // Corners lie between 0 and 1, top left first, with y growing downwards. "Pointing Error" and
    // "Apex Angle" share the band from 0.595238 to 0.670635 and sit side by side, the first ending
    // at x 0.447217 and the second starting at 0.452975.
    static const Box boxes[] = {
        {"Target Name", 0.003839, 0.448413, 0.364683, 0.56746, 1},
        {"Target Coordinates", 0, 0.010135, 0.3659, 0.432325, 1},
        {"Pointing Error", 0.001919, 0.595238, 0.447217, 0.670635, 1},
        {"Apex Angle", 0.452975, 0.595238, 0.988484, 0.670635, 1},
        {"Group Comparison", 0.704271, 0.010587, 0.992322, 0.568601, 5},
        {"Theodolite Data Observer", 0.003839, 0.768254, 0.986564, 0.980159, 1},
        {"Error Sensitivity", 0.370339, 0.0102, 0.696586, 0.568601, 4},
        {"Distance Bet. Last 2 Points", 0.002364, 0.681481, 0.985816, 0.759259, 1},
    };
    for (const Box& box : boxes)
        AddWatchTextBox(box.title, Vector2D{box.x1, box.y1}, Vector2D{box.x2, box.y2}, box.lines);
}

// The new box is handed to m_textBoxes as a pointer and no other pointer to it is kept here. The
// title is translated on the way in.
void CTDoc::AddWatchTextBox(const char* title, const Vector2D& topLeft, const Vector2D& bottomRight, int lines)
{
    auto* textBox = new TextBox;
    textBox->m_strName = BKWLang.Get(title);
    textBox->m_topLeft = topLeft;
    textBox->m_bottomRight = bottomRight;
    textBox->SetLineCount(lines);
    m_textBoxes.Add(textBox);
}

CGXPrintDevice& CTDoc::GetGridPrintDevice()
{
    return *m_pPrintDevice;
}

// Appends five separate objects and does not look at what the list already holds.
void CTDoc::AddDefaultGridOptions()
{
    for (int i = 0; i < 5; ++i)
        m_gridOptions.Add(new GridOptions);
}

// An empty face name or a size of zero or less leaves the present font as it is.
void CTDoc::SetLabelFont(const CString& faceName, int size)
{
    if (faceName.IsEmpty() || size <= 0)
        return;
    // Zeroes the whole structure, so the face name stays terminated even when strncpy fills all
    // LF_FACESIZE - 1 characters, and fields not set below are 0.
    m_labelFont = LOGFONT();
    std::strncpy(m_labelFont.lfFaceName, faceName, LF_FACESIZE - 1);
    // A negative lfHeight asks Windows for the character height, a positive one for the cell
    // height: size 12 is stored as -12.
    m_labelFont.lfHeight = -size;
    m_labelFont.lfWeight = FW_NORMAL;
    m_labelFont.lfOutPrecision = 1;
    m_labelFont.lfClipPrecision = 2;
    m_labelFont.lfQuality = 1;
    m_labelFont.lfPitchAndFamily = 34;
}

// The one-letter forms are returned as they are; only the full names go through translation.
CString CTDoc::GetTemperatureUnitName(bool abbreviated) const
{
    if (abbreviated)
        return m_bTemperatureCelsius ? "C" : "F";
    return BKWLang.Get(m_bTemperatureCelsius ? "Celsius" : "Fahrenheit");
}

// Index 5 gives 1.96 and the 95% label. An index past the table gives row 2, factor 1.0, and its
// label, so number and text stay matched. The label is optional; null skips it.
double CTDoc::GetConfidenceFactor(CString* label) const
{
    int row = m_nConfidenceIndex < m_nConfidenceRows ? m_nConfidenceIndex : 2;
    if (label)
        *label = BKWLang.Get(m_strConfidenceLabels[row]);
    return m_dConfidenceSigmas[row];
}
