// What a new document holds and what resetting a job's settings restores.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/PresetView.h"
#include "document/settings/JobPassword.h"
#include "document/settings/PasswordDialogs.h"
#include "document/settings/ProgramSensitivitySamples.h"
#include "kernel/IwBrep.h"
#include "objects/Blob.h"
#include "objects/Cylinder.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/HashGen.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// The job options a new document and a reset of its settings start from; the reset sets the
// program's sensitivity count too.
void ExpectOptionDefaults(const CTDoc& doc)
{
    EXPECT_EQ(doc.m_bOptionCC, 1);
    EXPECT_TRUE(doc.m_strPickText.IsEmpty());
    EXPECT_EQ(doc.m_bJobFlagA, 0);
    EXPECT_EQ(doc.m_nJobOptionC, 0);
    EXPECT_EQ(doc.m_vecAxisA, Vector(1, 0, 0));
    EXPECT_EQ(doc.m_vecAxisB, Vector(0, 0, 1));
    EXPECT_EQ(doc.m_vecAxisC, Vector(0, 1, 0));
    EXPECT_DOUBLE_EQ(doc.m_dJobOptionTen, 10.0);
    EXPECT_EQ(doc.m_nSensitivitySamples, 1000);
    EXPECT_EQ(g_nSensitivitySamples, 1000);
    EXPECT_EQ(doc.m_bDrawProbeTip, 1);
    EXPECT_EQ(doc.m_wFileReserved, 0);
    EXPECT_TRUE(doc.m_strFileReservedA.IsEmpty());
    EXPECT_TRUE(doc.m_strFileReservedB.IsEmpty());
    EXPECT_TRUE(doc.m_strPlanDialogText.IsEmpty());
    EXPECT_TRUE(doc.GetRemoteHost().IsEmpty());
    EXPECT_TRUE(doc.GetRemoteJobName().IsEmpty());
    EXPECT_EQ(doc.GetRemotePort(), 800u);
    EXPECT_FALSE(doc.IsRemoteMonitored());
}

TEST(JobDefaults, ANewDocumentHasItsLabelFontAndMemberDefaults)
{
    g_nSensitivitySamples = 17;
    CTDoc doc;
    EXPECT_STREQ(doc.m_labelFont.lfFaceName, "Lucida Sans Unicode");
    EXPECT_EQ(doc.m_labelFont.lfHeight, -11);
    EXPECT_EQ(doc.m_labelFont.lfWidth, 0);
    EXPECT_EQ(doc.m_labelFont.lfWeight, 400);
    EXPECT_EQ(doc.m_labelFont.lfItalic, 0);
    EXPECT_EQ(doc.m_labelFont.lfOutPrecision, 1);
    EXPECT_EQ(doc.m_labelFont.lfClipPrecision, 2);
    EXPECT_EQ(doc.m_labelFont.lfQuality, 1);
    EXPECT_EQ(doc.m_labelFont.lfPitchAndFamily, 34);
    EXPECT_TRUE(doc.GetMeasurementsChanged());

    ExpectOptionDefaults(doc);
}

TEST(JobDefaults, ResettingTheSettingsKeepsTheUnitsAndLeavesTheFourPresetViews)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.m_nUnits = 2;
    doc.m_nDecimalPlaces = 9;
    doc.m_bOptionCC = 0;
    doc.m_strPickText = "picked";
    doc.m_bJobFlagA = 1;
    doc.m_nJobOptionC = 7;
    doc.m_vecAxisA = Vector(0, 1, 0);
    doc.m_vecAxisB = Vector(1, 0, 0);
    doc.m_vecAxisC = Vector(0, 0, 1);
    doc.m_dJobOptionTen = 3.5;
    doc.m_nSensitivitySamples = 250;
    g_nSensitivitySamples = 250;
    doc.m_bDrawProbeTip = 0;
    doc.m_wFileReserved = 5;
    doc.m_strFileReservedA = "kept A";
    doc.m_strFileReservedB = "kept B";
    doc.m_strPlanDialogText = "keyword";
    doc.SetRemoteSource("station", "Hull.dov", 900);
    doc.m_presetViews.AddCopy(PresetView());

    doc.ResetSettingsKeepUnits();

    EXPECT_EQ(doc.m_nUnits, 2) << "millimetres stay";
    EXPECT_EQ(doc.m_nDecimalPlaces, 4);
    ExpectOptionDefaults(doc);
    ASSERT_EQ(doc.m_presetViews.GetSize(), 4);
    const char* names[] = {"Top", "Front", "Side", "Oblique"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(doc.m_presetViews.GetAt(i)->m_strName, names[i]);
}

// The working frame and the password are the job's, not settings: a reset keeps both, and the saved
// job opens with its frame and asks for its password. Cleared, the job would open with "Working frame
// reference invalid!" and a second WORLD frame, and without its password.
TEST(JobDefaults, ResettingTheSettingsKeepsTheWorkingFrameAndThePasswordOfTheSavedJob)
{
    platform::ScriptedUiHost host;
    ScratchFolder folder;
    const CString path = (folder / "reset.dov").c_str();
    {
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        Transform placement;
        placement.SetTranslation(Vector(1, 2, 3));
        BlobRef datum;
        doc.AddNamedFrame(datum, placement, "Datum");
        ASSERT_TRUE(doc.SetWorkingFrame(datum));
        doc.m_strJobPassword = MakeJobPasswordRecord(HashGen::Execute("pw"));

        doc.ResetSettingsKeepUnits();

        EXPECT_TRUE(doc.GetWorkingFrameRef() == datum);
        EXPECT_EQ(doc.GetWorkingTransform().GetTranslation(), Vector(1, 2, 3));
        EXPECT_NE(doc.m_strJobPassword.Find("#"), -1) << "the record stays";
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    CTDoc open;
    ASSERT_TRUE(open.OnNewDocument());
    host.AnswerModal<DPassword>([](DPassword& dialog) {
        platform::UserActions::Type(dialog, IDC_ENTER_PASSWORD_ENTRY, "pw");
        platform::UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(open.OnOpenDocument(path));
    EXPECT_EQ(host.PendingAnswers(), 0);
    const Blob* frame = open.GetDatabase().GetBlob(open.GetWorkingFrameRef());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetName(), "Datum");
    EXPECT_EQ(open.GetWorkingTransform().GetTranslation(), Vector(1, 2, 3));
}

// Face ids name a job's faces: a reset of the settings draws none that a face already holds.
TEST(JobDefaults, FacesMadeAfterAResetOfTheSettingsTakeIdsOfTheirOwn)
{
    platform::ScriptedUiHost host;
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    SetCurrentDoc(&doc);
    Collection& active = *doc.GetDatabase().GetActiveCollection();
    std::multiset<uint32_t> ids;
    for (int round = 0; round < 2; ++round) {
        auto* cylinder = new Cylinder;
        active.GetBlobs().Add(cylinder);
        BlobRef surface;
        ASSERT_TRUE(doc.CreateTubeSurface("", &active, *cylinder, true, false, surface));
        const IwBrep& brep = *static_cast<TrimmedSurf*>(doc.GetDatabase().GetBlob(surface))->GetBrep();
        ASSERT_GT(brep.GetFaceCount(), 0);
        for (int f = 0; f < brep.GetFaceCount(); ++f)
            ids.insert(brep.GetFaceId(f));
        doc.ResetSettingsKeepUnits();
    }
    for (uint32_t id : ids)
        EXPECT_EQ(ids.count(id), 1u) << "face id " << id << " twice";
    SetCurrentDoc(nullptr);
}

} // namespace
