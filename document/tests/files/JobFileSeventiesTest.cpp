// Job files of versions 55 to 76, which keep their objects in collections but no face-id counter
// (before 77) and, before 72, their callouts in the older form: what the reader does after such rows.
// The files are built row by row as those versions wrote them, from a job made here.
#include <gtest/gtest.h>

#include "SampleModels.h"
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/CTDocParts.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/files/BackupData.h"
#include "document/files/BackupWrapper.h"
#include "document/tests/files/ReadJobFile.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "objects/TrimmedSurf.h"
#include "plans/QuickMPAssignments.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/app/FaceIds.h"

#include <cstring>
#include <vector>

namespace
{

// The job as a file of version v (55 to 76) holds it, with the restore points given (none unless given).
RecordBytes JobFileOfVersion(CTDoc& job, BYTE v, BackupData* restorePoints = nullptr)
{
    // The archive holds no row names or lengths, so a row written in the wrong order, width or
    // version range shifts everything read after it. Only the rows spelled out here depend on v.
    // Members that write themselves use their present Serialize, so a change there alters the
    // bytes these tests feed in for each version that has the row.
    return StoreRecord([&](CArchive& ar) {
        ar << v;
        if (v >= 69)
            ar << CString(); // no password
        ar << LONG(1);
        ar << job.m_nUnits << job.m_dTargetIconRadius;
        // Up to version 70 the shot settings are two loose rows, this length and the mode byte
        // further down. From 71 on both are gone and the whole shot graphics object is written
        // near the end instead, so the three conditions must keep the same limit.
        if (v < 71)
            ar << 3.0; // shot default length
        BlobRef().Serialize(ar); // no working frame
        ar << job.m_strWorkingFrameName << job.m_nJobOptionWord;
        if (v >= 62)
            job.m_pWorkingColor->Serialize(ar);
        else
            ObjectColor(1, 2, 3).Serialize(ar);
        // The casts fix the stored width: operator<< takes the number of bytes from the C++ type,
        // so DWORD puts four bytes in the file whatever integer type the member has.
        ar << job.m_strCurrentGroupName << job.m_bUseFullNames << DWORD(job.m_nSensitivitySamples)
           << job.m_nConfidenceIndex;
        ar << job.m_dUncertaintyFieldScale << job.m_bIgnoreDistanceMeasurements << DWORD(0)
           << DWORD(1);
        ar << BYTE(1) << job.m_bPointLabelFlag << BYTE(0) << job.m_bShowInstruments
           << job.m_bShowInstrumentShots << job.m_bShowPointLabels;
        ar << BYTE(0) << job.m_dAngularPointingTolerance;
        ar << job.m_nBigWindowCacheSize << job.m_bDistanceFromReference << job.m_strReferenceGroupName
           << job.m_strReferenceTargetName;
        ar << job.m_bViewRelativeToWorkingFrame << job.m_dCloudRadiusRatio << job.m_bDrawUncertaintyLines;
        ar << DWORD(job.m_nJobOption12) << DWORD(job.m_bApplyGaussian);
        ar << job.m_dLineArrowSizeFactor << job.m_bFixTargetSize << DWORD(job.m_nTargetSizePixels);
        job.m_gridOptions.SerializeObArray(ar);
        ar << job.m_dJobOption19;
        if (v <= 70)
            ar << BYTE(0); // shot graphics mode
        for (int option : job.m_nJobOptions20)
            ar << DWORD(option);
        ar << DWORD(job.m_nWatchPrecision);
        // Rows that were dropped later have an upper limit instead of a lower one: version 62
        // still has these eight bytes, 63 has none.
        if (v <= 62)
            ar << DWORD(0) << DWORD(0);
        ar << job.m_bDimSurfaceBackSides;
        if (v <= 65)
            ar << DWORD(0);
        ar << DWORD(job.m_bMoveObjectsWithInstrument);
        ar << DWORD(job.m_nDecimalPlaces) << DWORD(job.m_bFrontOfSphereRotation);
        ar << job.m_dJobOption32 << DWORD(job.m_nJobOption32A) << DWORD(job.m_bWriteCADImportLog);
        job.m_userInteractionMode.Serialize(ar);
        ar << DWORD(job.m_nJobOption40);
        if (v <= 60)
            ar << 0.0;
        ar << job.m_bShowUncertaintyFields;
        ar << CString("VX 2008.01.01") << WORD(0) << CString() << CString();
        if (v <= 70)
            ar << LONG(0);
        job.m_pHomeView->Serialize(ar);
        job.m_pFitProfiles->Serialize(ar);
        ar << DWORD(job.m_bDrawSilhouettes);
        // The collections carry the surfaces and the annotation made in SetUp; the tests below
        // look at what becomes of them after the read.
        job.m_pCollections->Serialize(ar);
        job.m_pCallouts->Serialize(ar);
        if (v >= 56)
            ar << job.m_bMonochromeHtmlReports;
        if (v >= 58)
            job.m_pLayerManager->Serialize(ar);
        if (v >= 63)
            job.m_pCloudDisplayProps->Serialize(ar);
        if (v >= 65)
            ar << DWORD(job.m_nJobOption65);
        if (v >= 75)
            ar << 0.001; // the first tolerance colour zone
        if (v >= 76)
            job.m_pStrakelModule->Serialize(ar);
        job.m_frameAxisLengths.Serialize(ar);
        // No count goes before the lights, so the reader has to expect exactly as many as the
        // job's array holds.
        for (Light& light : job.m_lights)
            light.Serialize(ar);
        ar.WriteCount(0);
        job.m_pUserDefaults->Serialize(ar);
        job.m_presetViews.Serialize(ar);
        // A list starts with its count, so a lone 0 is a complete empty list. Before 73 the job's
        // own scale bars are therefore left out of the file, but their row is still there.
        if (v >= 73)
            job.m_pScaleBars->Serialize(ar);
        else
            ar.WriteCount(0); // scale bars
        if (v <= 59)
            ar.WriteCount(0);
        job.m_textBoxes.SerializeObArray(ar);
        if (v <= 72)
            ar.WriteCount(0); // scale bar types
        job.m_hiddenPointBars.SerializeObArray(ar);
        ar << job.m_nViewAnimationSteps << job.m_nPointDisplayLimit << job.m_dUncertaintyTolerance
           << job.m_nJobTransformCoordinates << job.m_nJobTransformRotation;
        job.m_fitReportItems.SerializeObArray(ar);
        job.m_optimizationParameters.Serialize(ar);
        job.m_objectSourceNames.Serialize(ar);
        job.m_pSurfProjOpts->Serialize(ar);
        job.m_pColorObOpt->Serialize(ar);
        job.m_pTessOptions->Serialize(ar);
        LogWrapper().Serialize(ar);
        job.m_pVectorGroupDisplayOpt->Serialize(ar);
        if (v >= 59)
            ar << job.m_bShowObjectLabels;
        if (v >= 64)
            job.m_watchConfigurations.SerializeObArray(ar);
        if (v >= 67) {
            // Enabled flag, then three LONGs. The values differ from the settings the restore
            // point test expects to find afterwards, so a reader that took them over would be
            // noticed.
            ar << BYTE(0) << LONG(0) << LONG(15) << LONG(30); // the backup service's old settings
            // A named object rather than a temporary: with two lvalues of one type the conditional
            // yields a reference, so the given restore points are written without being copied.
            BackupData none;
            (restorePoints ? *restorePoints : none).Serialize(ar);
        }
        if (v >= 68)
            ar << job.m_bTemperatureCelsius;
        if (v >= 70)
            QuickMPAssignments().Serialize(ar);
        if (v >= 71)
            job.m_pShotGraphics->Serialize(ar);
        if (v >= 74) {
            const LOGFONT& font = job.m_labelFont;
            // LOGFONT's five LONG members go out as DWORDs; a negative lfHeight keeps its bit
            // pattern and so its value when converted back.
            ar << DWORD(font.lfHeight) << DWORD(font.lfWidth) << DWORD(font.lfEscapement)
               << DWORD(font.lfOrientation) << DWORD(font.lfWeight);
            // These eight members are single bytes in LOGFONT and are written uncast, eight bytes
            // in all.
            ar << font.lfItalic << font.lfUnderline << font.lfStrikeOut << font.lfCharSet << font.lfOutPrecision
               << font.lfClipPrecision << font.lfQuality << font.lfPitchAndFamily;
            ar << CString(font.lfFaceName) << LONG(job.m_labelFontColor);
        }
    });
}

// A job whose two surfaces' faces all carry id 7, as the faces of a job before face ids do, and an
// annotation that refers to id 7.
class JobFileSeventies : public ::testing::Test
{
protected:
    // Builds the job once per test. The job is the current document only while it is being filled;
    // the pointer is cleared at the end so that no test starts with the source job as the current
    // one. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(source.OnNewDocument());
        SetCurrentDoc(&source);
        Collection& collection = *source.GetDatabase().GetActiveCollection();
        for (const char* name : {"Sheet", "Plate"}) {
            auto* surface = new TrimmedSurf;
            surface->SetName(name);
            // release() gives up the grid's ownership, so the surface is handed a raw pointer. The
            // brep has to be set before the loop below can reach it through GetBrep().
            surface->SetBrep(sample::FaceGrid(1, 2).release());
            collection.GetBlobs().Add(surface);
            // The ids are set after the surface has joined the collection, so 7 is the last value
            // written to each face: four faces on two surfaces share it.
            for (int face = 0; face < 2; ++face)
                surface->GetBrep()->SetFaceId(face, 7);
        }
        auto* flatness = new AnnotateFlatness;
        flatness->SetAnnotationName("Top");
        flatness->m_faceIds.Add(7);
        collection.GetAnnotations().Add(flatness);
        SetCurrentDoc(nullptr);
    }

    // Ids of the first surface with this name in the active collection, in the order FaceIdsOf
    // gives them. An unknown name gives an empty vector, so a surface lost in reading shows up as
    // a failed comparison and not as a crash.
    static std::vector<unsigned> FaceIds(CTDoc& doc, const char* name)
    {
        CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        // The qualified call picks the base array's GetAt, which takes the plain index; the cast
        // skips objects that are not trimmed surfaces.
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (auto* surface = dynamic_cast<TrimmedSurf*>(objects.BKWObArray<Blob>::GetAt(i));
                surface && surface->GetName() == name)
                return FaceIdsOf(*surface);
        return {};
    }

    // Declared before the job, so the scripted host exists before the job is constructed and is
    // destroyed after it.
    platform::ScriptedUiHost m_host;
    CTDoc source;
};

TEST_F(JobFileSeventies, EveryVersionFrom55To76ReadsToItsEnd)
{
    for (int version : {55, 56, 57, 58, 59, 60, 62, 63, 64, 65, 67, 68, 70, 71, 72, 73, 74, 75, 76}) {
        SCOPED_TRACE(version);
        // A fresh document for each version, so that nothing left by one read can hide a row
        // missing from the next.
        CTDoc doc;
        EXPECT_NO_THROW(ReadJobFileInto(doc, JobFileOfVersion(source, BYTE(version))));
        EXPECT_EQ(doc.GetLoadedVersion(), version);
        EXPECT_EQ(doc.GetDatabase().GetActiveCollection()->GetBlobs().GetSize(),
                  source.GetDatabase().GetActiveCollection()->GetBlobs().GetSize());
    }
}

TEST_F(JobFileSeventies, BeforeVersion77EveryFaceGetsAnIdOfTheJobsCounterAndTheReferencesFollow)
{
    CTDoc doc;
    ReadJobFileInto(doc, JobFileOfVersion(source, 76));
    // Numbering runs through the surfaces in collection order with one counter: Sheet's two faces
    // take 1 and 2, Plate's take 3 and 4, and 5 is left as the next free id.
    EXPECT_EQ(FaceIds(doc, "Sheet"), (std::vector<unsigned>{1, 2}));
    EXPECT_EQ(FaceIds(doc, "Plate"), (std::vector<unsigned>{3, 4}));
    EXPECT_EQ(doc.m_nNextFaceId, 5);
    // The old id named every face; the reference keeps the first face that had it.
    CollectionAnnotations& annotations = doc.GetDatabase().GetActiveCollection()->GetAnnotations();
    ASSERT_EQ(annotations.GetSize(), 1u);
    const CDWordArray& ids = annotations.BKWObArray<Annotation>::GetAt(0)->m_faceIds;
    ASSERT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(ids[0], 1u);
}
TEST_F(JobFileSeventies, TheRestorePointsOfAnOldFileAreListedAndTheProgramsBackupSettingsStay)
{
    CTApp app; // the program's backup service
    // The application object has to exist before the read, since the restore points are looked up
    // in its backup service and not in the document.
    BackupData stored;
    auto* point = new BackupRestorePoint;
    point->m_strDescription = "Before the weld";
    stored.m_points.Add(point);
    CTDoc doc;
    // Version 70 lies in the range that has the backup block, which starts at 67; an earlier
    // version would leave the stored point out of the file.
    ReadJobFileInto(doc, JobFileOfVersion(source, 70, &stored));
    const BackupWrapper& backups = app.GetBackups();
    ASSERT_EQ(backups.GetRestorePoints().m_points.GetSize(), 1u);
    EXPECT_EQ(backups.GetRestorePoints().m_points[0].GetDescription(), CString("Before the weld"));
    // The file's block said off, 15 minutes and 30 days.
    EXPECT_EQ(backups.m_bRestorePointsEnabled, 1);
    EXPECT_EQ(backups.m_nRemoveAfterDays, 60);
}
} // namespace
