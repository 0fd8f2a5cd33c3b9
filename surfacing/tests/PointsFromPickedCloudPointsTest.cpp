// Points made from picked cloud points as the selection mode ends: the settings of "Make Points from
// Clouds", the thinning question, and the points by name and position.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "platform/ui/UserActions.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudPoint.h"
#include "surfacing/DMakePointsFromCloud.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace points_from_picked_cloud_points_test
{
using platform::UserActions;

// Three picked cloud points on a line 0.3 apart.
class PointsFromPickedCloudPoints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        auto* cloud = new Cloud;
        cloud->SetName("C");
        for (float x : {0.0f, 0.3f, 0.6f})
            cloud->AddPoint(x, 0.0f, 0.0f, 1);
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(cloud);
        // The list takes non-const pointers to the cloud's own records, hence the cast.
        for (size_t i = 0; i < 3; ++i)
            doc.m_pSelection->cloudPointPicks.Add(const_cast<CloudPoint*>(&cloud->GetPoint(i)));
    }
    void Run()
    {
        // Mode None, because this body runs as the picking mode ends.
        SelectionBodyCall call(doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructPointsFromCloudPointsPickCloudPoints", call));
    }
    // Fills the dialog; a negative spacing leaves thinning off.
    void Answer(const char* start, double spacing)
    {
        // The handler runs later, inside Run, so start and spacing are captured by value; Answer
        // has returned by then.
        ui.AnswerModal<DMakePointsFromCloud>([this, start, spacing](DMakePointsFromCloud& dialog) {
            // Taken before anything is typed, so shown and info hold what the dialog offered on
            // opening.
            shown = dialog;
            UserActions::Control(dialog, DMakePointsFromCloud::kInfo).GetWindowText(info);
            UserActions::Type(dialog, DMakePointsFromCloud::kStart, start);
            if (spacing >= 0.0) {
                UserActions::Click(dialog, DMakePointsFromCloud::kSubSample);
                CString text;
                text.Format("%g", spacing);
                UserActions::Type(dialog, DMakePointsFromCloud::kSpacing, text);
            }
            UserActions::Click(dialog, IDOK);
        });
    }
    // Gives name and x of each point in "cloudpts", the group the dialog offers. The result is
    // empty both when the group is missing and when it has no points.
    std::vector<std::pair<CString, double>> Made()
    {
        std::vector<std::pair<CString, double>> made;
        CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        BlobIndex found;
        if (!objects.FindGroup("cloudpts", found))
            return made;
        const auto& targets = static_cast<Container*>(objects.GetAt(found))->GetTargets();
        for (unsigned long i = 0; i < targets.GetSize(); ++i)
            made.emplace_back(targets.GetAt(i)->GetName(), targets.GetAt(i)->GetPosition()->x);
        return made;
    }

    // Keeps the dialog's settings for checks made after the command has returned. subSample starts
    // at -1 so that a 0 can only have come from the dialog.
    struct Shown {
        CString group, prefix;
        int start = 0, subSample = -1;
        double spacing = 0.0;
        Shown& operator=(const DMakePointsFromCloud& dialog)
        {
            group = dialog.m_strGroup, prefix = dialog.m_strPrefix, start = dialog.m_start;
            subSample = dialog.m_subSample, spacing = dialog.m_spacing;
            return *this;
        }
    };

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    Shown shown;
    CString info;
};

TEST_F(PointsFromPickedCloudPoints, ThinningKeepsTheFirstOfEachClusterAfterAskingAndNumbersOn)
{
    // With spacing 0.5 the point at 0 is kept, 0.3 is too close to it and is dropped, and 0.6 is
    // far enough from 0 to stay: 2 of 3, or 66.67%.
    Answer("1", 0.5);
    ui.AnswerMessageBox(IDYES, "Subsampled 3 selected cloud points to 2 (66.67%), spaced by 0.500000.\nCreate points?");
    Run();

    EXPECT_EQ(info, "3 cloud points selected");
    EXPECT_EQ(shown.group, "cloudpts");
    EXPECT_EQ(shown.prefix, "pt");
    EXPECT_EQ(shown.subSample, 0);
    // The offered spacing is half an inch, expressed in the job's units.
    EXPECT_DOUBLE_EQ(shown.spacing, 0.5 * doc.InchesToUnitsFactor());
    const auto made = Made();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].first, "pt001");
    // Numbers run over the points made, not the points picked: the third pick becomes 002.
    EXPECT_EQ(made[1].first, "pt002");
    // The cloud stores x as float, so 0.6 comes back only approximately.
    EXPECT_NEAR(made[1].second, 0.6, 1e-6);
    EXPECT_EQ(doc.m_pSelection->cloudPointPicks.GetSize(), 0) << "the selection is cleared";
}

TEST_F(PointsFromPickedCloudPoints, WithoutThinningEveryPointIsMadeWithoutAQuestion)
{
    // The number is padded to at least three digits, as in pt001, and a longer one is written in
    // full: 1234 to 1236. No message box is scripted, since none may appear.
    Answer("1234", -1.0);
    Run();
    const auto made = Made();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].first, "pt1234");
    EXPECT_EQ(made[2].first, "pt1236");
}

TEST_F(PointsFromPickedCloudPoints, NoToTheQuestionMakesNoPointAndKeepsTheSelection)
{
    Answer("1", 0.5);
    // Only the closing words of the question are given here; the thinning test has the whole text.
    ui.AnswerMessageBox(IDNO, "Create points?");
    Run();
    EXPECT_TRUE(Made().empty());
    // Unlike after Yes, the picks stay in the selection.
    EXPECT_EQ(doc.m_pSelection->cloudPointPicks.GetSize(), 3);
}

TEST_F(PointsFromPickedCloudPoints, OnlyAnEmptyGroupNameIsRefused)
{
    ui.AnswerModal<DMakePointsFromCloud>([this](DMakePointsFromCloud& dialog) {
        UserActions::Type(dialog, DMakePointsFromCloud::kGroup, "");
        // Queued inside the handler, just before the click that brings up the refusal; the pending
        // count of 0 below shows that it did appear.
        ui.AnswerMessageBox(IDOK, "Blank group names are not allowed!");
        UserActions::Click(dialog, IDOK);
        EXPECT_EQ(ui.PendingAnswers(), 0);
        EXPECT_TRUE(dialog.IsWindowVisible()) << "the dialog stays open";
        // Blanks are a name like any other.
        UserActions::Type(dialog, DMakePointsFromCloud::kGroup, "  ");
        UserActions::Click(dialog, IDOK);
    });
    Run();
    CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    BlobIndex found;
    // Finding the group by its two blanks shows that the name was not trimmed.
    ASSERT_TRUE(objects.FindGroup("  ", found));
    EXPECT_EQ(static_cast<Container*>(objects.GetAt(found))->GetTargets().GetSize(), 3u);
}

// With the job's active collection slot emptied there is no group to fill: the command makes nothing
// and keeps the picks.
TEST_F(PointsFromPickedCloudPoints, WithoutAnActiveCollectionNothingIsMade)
{
    CollectionArray& database = doc.GetDatabase();
    // Kept so that the collection can be put back into its slot and its contents examined after
    // the run.
    Collection* active = database.GetActiveCollection();
    database.SetAt(0, nullptr);
    Answer("1", -1.0);
    Run();
    // Restored before the checks, so the document is whole again when the fixture is destroyed.
    database.SetAt(0, active);
    EXPECT_EQ(ui.PendingAnswers(), 0) << "the settings were asked for";
    EXPECT_FALSE(active->GetBlobs().HasGroup("cloudpts"));
    EXPECT_EQ(doc.m_pSelection->cloudPointPicks.GetSize(), 3);
}

TEST(MakePointsFromCloudSettings, LengthsAreStoredInInchesAndACutRecordChangesNothing)
{
    CTDoc millimetres;
    millimetres.m_nUnits = 2;
    DMakePointsFromCloud written(millimetres);
    written.m_strGroup = "G";
    written.m_strPrefix = "q";
    written.m_start = 7;
    // 25.4 and 12.7 are lengths in the writing job's millimetres; a job in inches reads them back
    // as 1.0 and 0.5.
    written.m_offset = 25.4;
    written.m_subSample = 1;
    written.m_spacing = 12.7;
    const RecordBytes bytes = Store(written);
    const RecordBytes head = Golden().Byte(0).String("G").String("q").Int(7).bytes();
    // After the head come the offset (8 bytes), the thinning switch (4) and the spacing (8).
    ASSERT_EQ(bytes.size(), head.size() + 8 + 4 + 8);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));

    // Reading in a job with other units exposes the conversion; with the same units on both sides
    // a missing one would cancel out.
    CTDoc inches;
    DMakePointsFromCloud read(inches);
    Load(bytes, read);
    EXPECT_EQ(read.m_strGroup, "G");
    EXPECT_EQ(read.m_start, 7);
    EXPECT_NEAR(read.m_offset, 1.0, 1e-12);
    EXPECT_EQ(read.m_subSample, 1);
    EXPECT_NEAR(read.m_spacing, 0.5, 1e-12);

    DMakePointsFromCloud untouched(inches);
    // The cut falls halfway through the spacing, the last field, so every earlier field can still
    // be read in full before the exception.
    const RecordBytes cut(bytes.begin(), bytes.end() - 4);
    EXPECT_THROW(LoadRecord(cut, [&](CArchive& ar) { untouched.Serialize(ar); }), CArchiveException);
    // Group and start keep their defaults although their bytes were intact: loading must take over
    // nothing until the whole record has been read.
    EXPECT_EQ(untouched.m_strGroup, "cloudpts");
    EXPECT_EQ(untouched.m_start, 1);
}

} // namespace points_from_picked_cloud_points_test
