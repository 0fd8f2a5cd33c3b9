// The job file: the document's settings and sub-objects in one fixed order, each later field read
// only from the format version that added it, each dropped field still read for the versions that had it.
#include "document/CTDoc.h"
#include "document/ProgramServices.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "document/CTDocParts.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/files/BackupWrapper.h"
#include "document/files/JobFileVersion.h"
#include "document/files/Layer.h"
#include "document/files/MergeHelper.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/settings/JobPassword.h"
#include "document/settings/ProgramSensitivitySamples.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/ScaleBar.h"
#include "instruments/ScaleBarType.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/ObjectColor.h"
#include "objects/OneD.h"
#include "plans/QuickMPAssignments.h"
#include "platform/archive/OwnedObjects.h"
#include "platform/ui/CWinApp.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/CalloutPageView.h"
#include "reports/ReportOptionsABDelta.h"
#include "reports/ReportOptionsAxis.h"
#include "reports/ReportOptionsFrame.h"
#include "reports/ReportOptionsInstrument.h"
#include "reports/ReportOptionsXYZUncert.h"

namespace {

// The points of all groups: nearly all the objects of a large job, so the archive's reference map is
// sized for them before the first is written.
std::size_t PointCount(const CollectionArray& collections)
{
    std::size_t points = 0;
    for (unsigned long c = 0; c < collections.GetSize(); ++c) {
        const CollectionBlobs& blobs = collections.GetAt(c)->GetBlobs();
        for (BlobIndex b(0); b < BlobIndex(int(blobs.GetSize())); b++)
            if (const Blob* object = blobs.GetAt(b); object->IsKindOf(RUNTIME_CLASS(Container)))
                points += static_cast<const Container*>(object)->GetTargets().GetSize();
    }
    return points;
}

void SkipStringList(CArchive& ar)
{
    CStringArray dropped;
    dropped.Serialize(ar);
}

template <class T>
T ReadValue(CArchive& ar)
{
    T value{};
    ar >> value;
    return value;
}

template <class... Blocks>
void SerializeReportOptions(CArchive& ar, bool dropOnRead, Blocks&... blocks)
{
    if (!dropOnRead) {
        (blocks.Serialize(ar), ...);
        return;
    }
    auto readScratch = [&ar](auto& block) {
        std::remove_reference_t<decltype(block)> scratch;
        scratch.Serialize(ar);
    };
    (readScratch(blocks), ...);
}

// Hands each element of the list to take, emptying the list as it goes.
template <class T, class Take>
void TakeEach(BKWObArray<T>& list, Take take)
{
    for (unsigned long i = 0; i < list.GetSize(); ++i) {
        T* element = list.GetAt(i);
        list.SetAt(i, nullptr);
        take(element);
    }
    list.RemoveAll();
}

} // namespace

// The lists an old file keeps at document level for the conversion into collections.
struct CTDoc::LegacyLists {
    BKWObArray<OneD> dataItems;
    BKWObArray<Blob> objects;
    BKWObArray<Instrument> instruments;
    BKWObArray<CalloutPageView> calloutViews;
    RelationshipWrapper relationships;
    // The callout view shown when the job was stored: its index in the converted collection, -1 for none.
    DWORD calloutViewShown = 0;
    LONG shownCalloutView = -1;
};

void CTDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.ReserveObjects(PointCount(*m_pCollections));
        m_nLoadedVersion = 0;
        ar << kJobFileVersion;
        ar << m_strJobPassword;
        ar << LONG(1);
        ar << m_nUnits << m_dTargetIconRadius;
        m_pWorkingFrameRef->Serialize(ar);
        ar << m_strWorkingFrameName << m_nJobOptionWord;
        m_pWorkingColor->Serialize(ar);
        ar << m_strCurrentGroupName << m_bUseFullNames << DWORD(m_nSensitivitySamples) << m_nConfidenceIndex;
        ar << m_dUncertaintyFieldScale << m_bIgnoreDistanceMeasurements << DWORD(m_nPriorMeasurementMode);
        ar << m_bShowPoints << m_bPointLabelFlag << BYTE(0) << m_bShowInstruments << m_bShowInstrumentShots
           << m_bShowPointLabels;
        ar << BYTE(0) << m_dAngularPointingTolerance;
        ar << m_nBigWindowCacheSize << m_bDistanceFromReference << m_strReferenceGroupName << m_strReferenceTargetName;
        ar << m_bViewRelativeToWorkingFrame << m_dCloudRadiusRatio << m_bDrawUncertaintyLines;
        ar << DWORD(m_nJobOption12) << DWORD(m_bApplyGaussian);
        ar << m_dLineArrowSizeFactor << m_bFixTargetSize << DWORD(m_nTargetSizePixels);
        m_gridOptions.SerializeObArray(ar);
        ar << m_dJobOption19;
        for (int option : m_nJobOptions20)
            ar << DWORD(option);
        ar << DWORD(m_nWatchPrecision) << m_bDimSurfaceBackSides << DWORD(m_bMoveObjectsWithInstrument);
        ar << DWORD(m_nDecimalPlaces) << DWORD(m_bFrontOfSphereRotation);
        ar << m_dJobOption32 << DWORD(m_nJobOption32A) << DWORD(m_bWriteCADImportLog);
        m_userInteractionMode.Serialize(ar);
        ar << DWORD(m_nJobOption40) << m_bShowUncertaintyFields;
        m_strFileProgramVersion = ProgramVersionText();
        ar << m_strFileProgramVersion << m_wFileReserved << m_strFileReservedB << m_strFileReservedA;
        m_pHomeView->Serialize(ar);
        m_pFitProfiles->Serialize(ar);
        ar << DWORD(m_bDrawSilhouettes);
        m_pCollections->Serialize(ar);
        m_pCallouts->Serialize(ar);
        ar << m_bMonochromeHtmlReports;
        m_pLayerManager->Serialize(ar);
        m_pCloudDisplayProps->Serialize(ar);
        ar << DWORD(m_nJobOption65);
        m_pToleranceColorZones->Serialize(ar);
        m_pStrakelModule->Serialize(ar);
        ar << LONG(m_nNextFaceId) << DWORD(m_bFitImmediately) << m_bMeasurementsCopy;
        SerializeReportOptions(ar, false, ReportOptionsABDelta::GetDefault(), ReportOptionsAxis::GetDefault(),
                               ReportOptionsFrame::GetDefault(), ReportOptionsInstrument::GetDefault(),
                               ReportOptionsXYZUncert::GetDefault());
        CaptureQuickReportPages();
        m_quickReportItems.SerializeObArray(ar);
        ar << DWORD(m_nQuickReportPage);
        m_pCTESettings->Serialize(ar);
        ar << BYTE(m_bEmbeddedPlanOption ? 1 : 0); // the embedded plans' option: Hide All Subroutines
        m_frameAxisLengths.Serialize(ar);
        for (Light& light : m_lights)
            light.Serialize(ar);
        ar.WriteCount(0);
        m_pUserDefaults->Serialize(ar);
        m_presetViews.Serialize(ar);
        m_pScaleBars->Serialize(ar);
        m_textBoxes.SerializeObArray(ar);
        m_hiddenPointBars.SerializeObArray(ar);
        ar << m_nViewAnimationSteps << m_nPointDisplayLimit << m_dUncertaintyTolerance << m_nJobTransformCoordinates
           << m_nJobTransformRotation;
        m_fitReportItems.SerializeObArray(ar);
        m_optimizationParameters.Serialize(ar);
        m_objectSourceNames.Serialize(ar);
        m_pSurfProjOpts->Serialize(ar);
        m_pColorObOpt->Serialize(ar);
        m_pTessOptions->Serialize(ar);
        m_pJobLog->Serialize(ar);
        m_pVectorGroupDisplayOpt->Serialize(ar);
        ar << m_bShowObjectLabels;
        m_watchConfigurations.SerializeObArray(ar);
        ar << m_bTemperatureCelsius;
        m_pShotGraphics->Serialize(ar);
        ar << DWORD(m_labelFont.lfHeight) << DWORD(m_labelFont.lfWidth) << DWORD(m_labelFont.lfEscapement)
           << DWORD(m_labelFont.lfOrientation) << DWORD(m_labelFont.lfWeight);
        ar << m_labelFont.lfItalic << m_labelFont.lfUnderline << m_labelFont.lfStrikeOut << m_labelFont.lfCharSet
           << m_labelFont.lfOutPrecision << m_labelFont.lfClipPrecision << m_labelFont.lfQuality
           << m_labelFont.lfPitchAndFamily;
        ar << CString(m_labelFont.lfFaceName) << LONG(m_labelFontColor);
        ar << DWORD(m_bEmbeddedPlansUpgraded ? 1 : 0);
        m_pCollectionFolders->Serialize(ar);
        m_pCloudThinner->Serialize(ar);
        m_inspAutoFilterSettings->Serialize(ar);
        m_geomRelTypes.SerializeObArray(ar);
        return;
    }
    ReadJobFile(ar);
}

CString ProgramIdentificationText()
{
    const CString name = AfxGetAppName();
    return (name.IsEmpty() ? CString("Veltrane") : name) + " " + ProgramVersionText();
}

bool IsLaterThanProgramRelease(const CString& versionText)
{
    CString text = versionText;
    if (text.Left(3) == "VX ")
        text = text.Mid(3);
    int year = 0, month = 0, day = 0;
    if (std::sscanf(text, "%d.%d.%d", &year, &month, &day) != 3)
        return false;
    long stored = (long(year) * 100 + month) * 100 + day;
    long release = (long(kProgramReleaseYear) * 100 + kProgramReleaseMonth) * 100 + kProgramReleaseDay;
    return stored > release;
}

void CTDoc::CheckWriterVersion()
{
    if (!IsLaterThanProgramRelease(m_strFileProgramVersion))
        return;
    CString question;
    question.Format("Job file was saved with a newer version of VX and may not load properly with this version.\n"
                    "   Job file version: %s\nJob file loading may fail.  Do you wish to proceed anyway?",
                    m_strFileProgramVersion);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        throw CArchiveException(CArchiveException::genericException, "The job file was written by a newer program.");
}

void CTDoc::ReadJobFile(CArchive& ar)
{
    m_nLoadedVersion = 0;
    ar >> m_nLoadedVersion;
    const BYTE v = m_nLoadedVersion;
    if (v < 4)
        m_bRemoveLegacyProps = 1;
    m_strJobPassword.Empty();
    if (v >= 69) {
        ar >> m_strJobPassword;
        // Text and other files land here with the bytes of their beginning as the record.
        if (!IsJobPasswordRecordForm(m_strJobPassword))
            throw CArchiveException(CArchiveException::genericException,
                                    v <= kJobFileVersion ? "It is not a job file, or it is damaged."
                                                         : "It is not a job file, or a newer program wrote it "
                                                           "with a password that this program cannot check.");
        if (!VerifyJobPassword())
            throw CArchiveException(CArchiveException::genericException, "Valid password was not provided.");
    }
    if (v >= 51)
        ReadValue<LONG>(ar);
    // The unit code indexes the unit tables: anything but the five units is damage.
    const BYTE units = ReadValue<BYTE>(ar);
    if (units >= std::size(m_strUnitNames)) {
        CString message;
        message.Format("It is not a job file, or it is damaged: its unit of length %u is none of the %d units.",
                       unsigned(units), int(std::size(m_strUnitNames)));
        throw CArchiveException(CArchiveException::genericException, message);
    }
    m_nUnits = units;
    ar >> m_dTargetIconRadius;
    if (v < 71)
        m_pShotGraphics->m_dDefaultLength = ReadValue<double>(ar);
    if (v >= 55) {
        m_pWorkingFrameRef->Serialize(ar);
    } else {
        WORD objectIndex = ReadValue<WORD>(ar);
        *m_pWorkingFrameRef = BlobRef(CollectionRef(CollectionIndex(0)), BlobIndex(objectIndex));
    }
    ar >> m_strWorkingFrameName >> m_nJobOptionWord;
    if (v >= 62) {
        m_pWorkingColor->Serialize(ar);
    } else if (v >= 42) {
        ObjectColor color;
        color.Serialize(ar);
        m_pWorkingColor->SetColor(color);
    } else {
        ReadValue<WORD>(ar);
    }
    ar >> m_strCurrentGroupName >> m_bUseFullNames;
    const DWORD samples = v >= 48 ? ReadValue<DWORD>(ar) : ReadValue<WORD>(ar);
    if (samples > DWORD(kMaxSensitivitySamples)) {
        CString message;
        message.Format("It is not a job file, or it is damaged: its sensitivity sample count %lu is more than %d.",
                       static_cast<unsigned long>(samples), kMaxSensitivitySamples);
        throw CArchiveException(CArchiveException::genericException, message);
    }
    m_nSensitivitySamples = int(samples);
    if (v >= 2) {
        ar >> m_nConfidenceIndex;
    } else {
        ReadValue<double>(ar);
        m_nConfidenceIndex = 5;
        m_nSensitivitySamples = 100;
    }
    ar >> m_dUncertaintyFieldScale >> m_bIgnoreDistanceMeasurements;
    if (v >= 6 && v <= 85)
        ReadValue<DWORD>(ar);
    if (v >= 33)
        m_nPriorMeasurementMode = int(ReadValue<DWORD>(ar));
    else if (v >= 6)
        m_nPriorMeasurementMode = ReadValue<BYTE>(ar) ? 1 : 2;
    if (v >= 6) {
        BYTE reserved = 0;
        ar >> m_bShowPoints >> m_bPointLabelFlag >> reserved >> m_bShowInstruments >> m_bShowInstrumentShots >>
            m_bShowPointLabels;
        ar >> reserved >> m_dAngularPointingTolerance;
    }
    m_bPointLabelFlag = 1;
    if (v >= 7)
        ar >> m_nBigWindowCacheSize >> m_bDistanceFromReference >> m_strReferenceGroupName >> m_strReferenceTargetName;
    if (v >= 8)
        ar >> m_bViewRelativeToWorkingFrame;
    if (v >= 10)
        ar >> m_dCloudRadiusRatio >> m_bDrawUncertaintyLines;
    if (v >= 12)
        m_nJobOption12 = int(ReadValue<DWORD>(ar));
    if (v >= 13)
        m_bApplyGaussian = int(ReadValue<DWORD>(ar));
    if (v >= 17) {
        ar >> m_dLineArrowSizeFactor >> m_bFixTargetSize;
        m_nTargetSizePixels = int(ReadValue<DWORD>(ar));
    }
    if (v >= 18)
        m_gridOptions.SerializeObArray(ar);
    if (v >= 19)
        ar >> m_dJobOption19;
    if (v >= 19 && v <= 70)
        m_pShotGraphics->m_nMode = ReadValue<BYTE>(ar) == 0 ? ShotGraphicsOptions::allShots : ShotGraphicsOptions::lastShotOnly;
    if (v >= 20)
        for (int& option : m_nJobOptions20)
            option = int(ReadValue<DWORD>(ar));
    if (v >= 21)
        m_nWatchPrecision = int(ReadValue<DWORD>(ar));
    if (v >= 22 && v <= 62) {
        ReadValue<DWORD>(ar);
        ReadValue<DWORD>(ar);
    }
    if (v >= 24)
        ar >> m_bDimSurfaceBackSides;
    if (v >= 26 && v <= 65)
        ReadValue<DWORD>(ar);
    if (v >= 27)
        m_bMoveObjectsWithInstrument = int(ReadValue<DWORD>(ar));
    LegacyLists legacy;
    if (v >= 28 && v <= 54)
        legacy.dataItems.SerializeObArray(ar);
    if (v >= 29)
        m_nDecimalPlaces = int(ReadValue<DWORD>(ar));
    if (v >= 30)
        m_bFrontOfSphereRotation = int(ReadValue<DWORD>(ar));
    if (v >= 32) {
        ar >> m_dJobOption32;
        m_nJobOption32A = int(ReadValue<DWORD>(ar));
        m_bWriteCADImportLog = int(ReadValue<DWORD>(ar));
    }
    if (v >= 39)
        m_userInteractionMode.Serialize(ar);
    if (v >= 40)
        m_nJobOption40 = int(ReadValue<DWORD>(ar));
    if (v >= 41 && v <= 60)
        ReadValue<double>(ar);
    if (v >= 45)
        ar >> m_bShowUncertaintyFields;
    if (v >= 46) {
        ar >> m_strFileProgramVersion >> m_wFileReserved >> m_strFileReservedB >> m_strFileReservedA;
        CheckWriterVersion();
    }
    if (v >= 47 && v <= 70)
        ReadValue<LONG>(ar);
    if (v >= 49)
        m_pHomeView->Serialize(ar);
    else
        m_pHomeView->Reset();
    if (v >= 50)
        m_pFitProfiles->Serialize(ar);
    if (v >= 52 && v <= 54)
        legacy.calloutViewShown = ReadValue<DWORD>(ar);
    if (v >= 53)
        m_bDrawSilhouettes = int(ReadValue<DWORD>(ar));
    if (v >= 55) {
        m_pCollections->Serialize(ar);
        m_pCallouts->Serialize(ar);
    }
    if (v >= 56)
        ar >> m_bMonochromeHtmlReports;
    if (v >= 58)
        m_pLayerManager->Serialize(ar);
    if (v >= 63)
        m_pCloudDisplayProps->Serialize(ar);
    if (v >= 65)
        m_nJobOption65 = int(ReadValue<DWORD>(ar));
    if (v >= 75 && v <= 80)
        m_pToleranceColorZones->SetFromZone1(ReadValue<double>(ar));
    if (v >= 81)
        m_pToleranceColorZones->Serialize(ar);
    if (v >= 76)
        m_pStrakelModule->Serialize(ar);
    if (v >= 77)
        m_nNextFaceId = int(ReadValue<LONG>(ar));
    if (v >= 83)
        m_bFitImmediately = int(ReadValue<DWORD>(ar));
    if (v >= 85)
        ar >> m_bMeasurementsCopy;
    if (v >= 87)
        SerializeReportOptions(ar, IsIncomingJob(), ReportOptionsABDelta::GetDefault(),
                               ReportOptionsAxis::GetDefault(), ReportOptionsFrame::GetDefault(),
                               ReportOptionsInstrument::GetDefault(), ReportOptionsXYZUncert::GetDefault());
    if (v >= 88) {
        m_quickReportItems.SerializeObArray(ar);
        m_nQuickReportPage = int(ReadValue<DWORD>(ar));
    }
    if (v >= 89)
        m_pCTESettings->Serialize(ar);
    if (v >= 91)
        m_bEmbeddedPlanOption = ReadValue<BYTE>(ar) != 0;
    m_frameAxisLengths.Serialize(ar);
    if (v < 42)
        DropOwnedObjects(ar); // materials
    for (Light& light : m_lights)
        light.Serialize(ar);
    DropOwnedObjects(ar);
    if (v < 55)
        legacy.objects.SerializeObArray(ar);
    m_pUserDefaults->Serialize(ar);
    if (v < 55)
        legacy.instruments.SerializeObArray(ar);
    m_presetViews.Serialize(ar);
    if (v >= 73) {
        m_pScaleBars->Serialize(ar);
    } else {
        m_pScaleBars->m_bars.SerializeObArray(ar);
    }
    if (v >= 3 && v <= 59)
        DropOwnedObjects(ar);
    if (v >= 5)
        m_textBoxes.SerializeObArray(ar);
    if (v >= 9 && v <= 72)
        m_pScaleBars->m_types.SerializeObArray(ar);
    if (v >= 9)
        m_hiddenPointBars.SerializeObArray(ar);
    if (v >= 11) {
        ar >> m_nViewAnimationSteps >> m_nPointDisplayLimit >> m_dUncertaintyTolerance >> m_nJobTransformCoordinates >>
            m_nJobTransformRotation;
    }
    if (v >= 11 && v <= 54) {
        DropOwnedObjects(ar); // point lists
        if (v < 23)
            SkipStringList(ar);
        SkipStringList(ar);
        DropOwnedObjects(ar); // named vectors
        DropOwnedObjects(ar);
        DropOwnedObjects(ar); // named values
    }
    if (v >= 14)
        m_fitReportItems.SerializeObArray(ar);
    if (v >= 15 && v <= 53)
        DropOwnedObjects(ar, RUNTIME_CLASS(Layer)); // the obsolete layers
    if (v >= 16)
        m_optimizationParameters.Serialize(ar);
    if (v >= 25 && v <= 54) {
        legacy.calloutViews.SerializeObArray(ar);
        legacy.shownCalloutView = ReadValue<LONG>(ar);
    }
    if (v >= 31 && v <= 54)
        legacy.relationships.Serialize(ar);
    if (v >= 34)
        m_objectSourceNames.Serialize(ar);
    if (v >= 37) {
        m_pSurfProjOpts->Serialize(ar);
        m_pColorObOpt->Serialize(ar);
    }
    if (v >= 38)
        m_pTessOptions->Serialize(ar);
    if (v >= 43)
        m_pJobLog->Serialize(ar);
    if (v >= 44)
        m_pVectorGroupDisplayOpt->Serialize(ar);
    if (v < 55)
        ConvertLegacyJob(legacy);
    if (v >= 59)
        ar >> m_bShowObjectLabels;
    if (v >= 64)
        m_watchConfigurations.SerializeObArray(ar);
    if (v >= 67 && v <= 78) {
        // The restore points listed there join the program's list; its settings stay as they are.
        ProgramServices* program = ProgramServices::Get();
        BackupWrapper scratch;
        (program ? program->GetBackups() : scratch).SkipStoredSettings(ar);
    }
    if (v >= 68)
        ar >> m_bTemperatureCelsius;
    if (v >= 70 && v <= 79) {
        QuickMPAssignments dropped;
        dropped.Serialize(ar);
    }
    if (v >= 71)
        m_pShotGraphics->Serialize(ar);
    if (v < 72)
        m_pCollections->UpgradeCalloutViews();
    if (v >= 74) {
        m_labelFont = LOGFONT();
        DWORD height, width, escapement, orientation, weight;
        ar >> height >> width >> escapement >> orientation >> weight;
        m_labelFont.lfHeight = LONG(height);
        m_labelFont.lfWidth = LONG(width);
        m_labelFont.lfEscapement = LONG(escapement);
        m_labelFont.lfOrientation = LONG(orientation);
        m_labelFont.lfWeight = LONG(weight);
        ar >> m_labelFont.lfItalic >> m_labelFont.lfUnderline >> m_labelFont.lfStrikeOut >> m_labelFont.lfCharSet >>
            m_labelFont.lfOutPrecision >> m_labelFont.lfClipPrecision >> m_labelFont.lfQuality >>
            m_labelFont.lfPitchAndFamily;
        CString face = ReadValue<CString>(ar);
        std::strncpy(m_labelFont.lfFaceName, face, LF_FACESIZE - 1);
        m_labelFontColor = COLORREF(ReadValue<LONG>(ar));
    }
    // Before 77 the job kept no face-id counter: every face gets an id from this job's counter.
    if (v < 77)
        RenumberSurfaceFaces(nullptr);
    if (v >= 78)
        m_bEmbeddedPlansUpgraded = ReadValue<DWORD>(ar) != 0 ? 1 : 0;
    if (v >= 82)
        m_pCollectionFolders->Serialize(ar);
    if (v >= 90)
        m_pCloudThinner->Serialize(ar);
    if (v >= 92)
        m_inspAutoFilterSettings->Serialize(ar);
    if (v >= 93) {
        m_geomRelTypes.DeleteAll();
        m_geomRelTypes.SerializeObArray(ar);
    }
}

// Files before format 55 keep their objects in document-level lists: they all go into the default
// collection, and the callout views' references are moved to it.
bool CTDoc::ConvertLegacyJob(LegacyLists& lists)
{
    m_pCollections->CreateDefaultCollection();
    Collection& collection = *m_pCollections->GetActiveCollection();
    TakeEach(lists.objects, [&collection](Blob* object) { collection.GetBlobs().Add(object); });
    TakeEach(lists.instruments, [&collection](Instrument* instrument) {
        InstrumentMeasurementArray& measurements = instrument->GetMeasurements();
        for (unsigned long m = 0; m < measurements.GetSize(); ++m)
            if (Measurement* measurement = measurements.GetAt(m))
                measurement->SetCollectionName(collection.GetName());
        collection.GetInstruments().Add(instrument);
    });
    TakeEach(lists.dataItems, [&collection](OneD* item) { collection.GetOneDs().Add(item); });
    lists.relationships.TransferAllTo(collection.GetRelationships());

    MergeHelper tables;
    auto* conversion = new ColConv;
    conversion->m_newName = collection.GetName();
    tables.m_collections.Add(conversion);
    TakeEach(lists.calloutViews, [&collection, &tables](CalloutPageView* view) {
        collection.GetCallouts().Add(view);
        view->ConvertCollectionRefs(tables);
    });
    CalloutViewRef shown;
    shown.Invalidate();
    if (lists.shownCalloutView >= 0)
        shown = CalloutViewRef(collection.GetRef(), CalloutViewIndex(lists.shownCalloutView));
    m_pCallouts->SetStoredState(lists.calloutViewShown != 0, shown);
    return true;
}
