#include "view/commands/UserOptionsPages.h"

#include "app/CTApp.h"
#include "app/options/DAnalysis.h"
#include "app/options/DDirectories.h"
#include "app/options/DIncr.h"
#include "app/options/DPropAutomation.h"
#include "document/CTDoc.h"
#include "document/files/BackupWrapper.h"
#include "document/settings/ProgramSensitivitySamples.h"
#include "document/settings/UserDefaultParameters.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "surfacing/CloudThinner.h"

#include <cstdio>

namespace
{
CString ToleranceText(double value)
{
    CString text;
    text.Format("%.4e", value);
    return text;
}

// A text that does not read as a number leaves the value as it was.
void ReadTolerance(const CString& text, double& value)
{
    double read = 0.0;
    if (std::sscanf(text.GetString(), "%lf", &read) == 1)
        value = read;
}
} // namespace

namespace UserOptionsPages
{
void LoadUnits(DIncr& page, CTDoc& document, const CTApp* app)
{
    const OptimizationParameters& solver = document.m_optimizationParameters;
    page.m_pDoc = &document;
    page.m_fPositionStep = document.m_pUserDefaults->m_fLinearSpinStep;
    page.m_fRotationStep = document.m_pUserDefaults->m_fAngularSpinStep;
    page.m_nLengthUnit = document.m_nUnits;
    page.m_nTemperatureUnit = document.m_bTemperatureCelsius;
    if (app)
        page.m_nIdleCounts = app->GetDeferredUpdatePeriod();
    page.m_strLengthTolerance = ToleranceText(solver.m_lengthTolerance);
    page.m_strAngularTolerance = ToleranceText(solver.m_angularTolerance);
    page.m_strLengthPerturbation = ToleranceText(solver.m_lengthPerturbation);
    page.m_strAngularPerturbation = ToleranceText(solver.m_angularPerturbation);
    page.m_dDamping = solver.m_damping;
}

void StoreUnits(const DIncr& page, CTDoc& document, CTApp* app)
{
    OptimizationParameters& solver = document.m_optimizationParameters;
    document.m_pUserDefaults->m_fLinearSpinStep = page.m_fPositionStep;
    document.m_pUserDefaults->m_fAngularSpinStep = page.m_fRotationStep;
    document.m_bTemperatureCelsius = BYTE(page.m_nTemperatureUnit);
    if (app)
        app->SetDeferredUpdatePeriod(page.m_nIdleCounts);
    ReadTolerance(page.m_strLengthTolerance, solver.m_lengthTolerance);
    ReadTolerance(page.m_strAngularTolerance, solver.m_angularTolerance);
    ReadTolerance(page.m_strLengthPerturbation, solver.m_lengthPerturbation);
    ReadTolerance(page.m_strAngularPerturbation, solver.m_angularPerturbation);
    solver.m_damping = page.m_dDamping;
}

void LoadAnalysis(DAnalysis& page, CTDoc& document)
{
    page.m_pDoc = &document;
    page.m_bIgnoreDistances = document.m_bIgnoreDistanceMeasurements;
    page.m_nConfidenceIndex = document.m_nConfidenceIndex;
    g_nSensitivitySamples = document.m_nSensitivitySamples;
    page.m_bApplyGaussian = document.m_bApplyGaussian;
    page.m_dCloudRadiusRatio = document.m_dCloudRadiusRatio;
    page.m_bDrawUncertaintyLines = document.m_bDrawUncertaintyLines;
    page.m_nPriorShots = document.GetMeasurementUseMode();
    page.m_dPointingError = document.m_dAngularPointingTolerance;
    page.m_dUncertaintyTolerance = document.m_dUncertaintyTolerance;
    page.m_bMoveWithInstrument = document.m_bMoveObjectsWithInstrument;
    page.m_bFitImmediately = document.m_bFitImmediately;
    *page.m_pCloudThinner = *document.m_pCloudThinner;
}

void StoreAnalysis(const DAnalysis& page, CTDoc& document)
{
    document.m_bIgnoreDistanceMeasurements = BYTE(page.m_bIgnoreDistances);
    if (page.m_nConfidenceIndex >= 0)
        document.m_nConfidenceIndex = BYTE(page.m_nConfidenceIndex);
    document.m_nSensitivitySamples = g_nSensitivitySamples;
    document.m_bApplyGaussian = page.m_bApplyGaussian;
    document.m_dCloudRadiusRatio = page.m_dCloudRadiusRatio;
    document.m_bDrawUncertaintyLines = BYTE(page.m_bDrawUncertaintyLines);
    document.SetMeasurementUseMode(page.m_nPriorShots);
    document.m_dAngularPointingTolerance = page.m_dPointingError;
    document.m_dUncertaintyTolerance = page.m_dUncertaintyTolerance;
    document.m_bMoveObjectsWithInstrument = page.m_bMoveWithInstrument;
    document.m_bFitImmediately = page.m_bFitImmediately;
    *document.m_pCloudThinner = *page.m_pCloudThinner;
}

void LoadMachineConfiguration(DDirectories& page, CTApp& app)
{
    const ParallelProcessingWrapper& parallel = app.GetParallelProcessing();
    page.m_pApp = &app;
    page.m_bParallel = parallel.IsEnabled();
    page.m_nProcessors = parallel.GetProcessLimit();
    const BackupWrapper& backups = app.GetBackups();
    backups.GetRestorePointOptions(page.m_bRestorePoints, page.m_bRestorePointOnOpen, page.m_nRestorePointMinutes,
                                   page.m_nRemoveBackupDays);
    backups.GetMeasurementBackupOptions(page.m_bMeasurementBackups, page.m_nMeasurementBackupMinutes);
    page.m_bRemoteViewable = app.GetRemoteViewable();
}

void StoreMachineConfiguration(const DDirectories& page, CTApp& app)
{
    app.GetParallelProcessing().SetEnabled(page.m_bParallel != 0);
    if ((page.m_bRemoteViewable != 0) != app.GetRemoteViewable())
        app.SetRemoteViewable(page.m_bRemoteViewable != 0);
    BackupWrapper& backups = app.GetBackups();
    int enabled = page.m_bRestorePoints, onOpen = page.m_bRestorePointOnOpen, minutes = page.m_nRestorePointMinutes,
        days = page.m_nRemoveBackupDays;
    backups.SetRestorePointOptions(enabled, onOpen, minutes, days);
    int measurements = page.m_bMeasurementBackups, measurementMinutes = page.m_nMeasurementBackupMinutes;
    backups.SetMeasurementBackupOptions(measurements, measurementMinutes);
}

void LoadAutomation(DPropAutomation& page, const CTDoc& document, const CTApp* app)
{
    page.m_nInteractionLevel = int(document.m_userInteractionMode.m_mode);
    if (app)
        page.m_bDialogsDoNotBlock = app->GetEntireAppModalOverride();
}

void StoreAutomation(const DPropAutomation& page, CTDoc& document, CTApp* app)
{
    if (page.m_nInteractionLevel >= 0)
        document.m_userInteractionMode.m_mode = LONG(page.m_nInteractionLevel);
    if (app)
        app->SetEntireAppModalOverride(page.m_bDialogsDoNotBlock != 0);
}
} // namespace UserOptionsPages
