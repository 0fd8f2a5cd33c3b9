// Small document commands: the operator's note into the log and the fit report, the line-of-sight
// test against the job's surfaces, and points from vector bases.
#include "SampleModels.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/reports/DAddLogEntry.h"
#include "fitting/FitReportItem.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/LogEntry.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace notes_sight_vector_points_test
{
using platform::UserActions;

class DocumentCommands : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }
    void TearDown() override
    {
        DAddLogEntry::s_bToLogFile = 1;
        DAddLogEntry::s_bToFitReport = 0;
    }
    Collection& Active() { return *doc.GetDatabase().GetActiveCollection(); }
    // The note typed into the dialog, then OK.
    void TypeNote(const char* summary, const char* details)
    {
        ui.AnswerModal<DAddLogEntry>([summary, details](DAddLogEntry& box) {
            UserActions::Type(box, IDC_NOTE_SUMMARY, summary);
            UserActions::Type(box, IDC_NOTE_DETAILS, details);
            UserActions::Click(box, IDOK);
        });
    }
    // A solid cylinder of radius 10 about Z, 30 high.
    void AddPost()
    {
        auto* surface = new TrimmedSurf;
        surface->SetName("Post");
        Active().GetBlobs().Add(surface);
        surface->SetBrep(sample::Cylinder().release());
        surface->UpdateGeometry();
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
};

TEST_F(DocumentCommands, AUserNoteGoesToEachChosenDestination)
{
    const struct {
        int toLog, toReport;
    } cases[] = {{1, 0}, {0, 1}, {1, 1}};
    for (const auto& c : cases) {
        DAddLogEntry::s_bToLogFile = c.toLog;
        DAddLogEntry::s_bToFitReport = c.toReport;
        const int logged = doc.GetJobLog().GetCount();
        const unsigned long reported = doc.m_fitReportItems.GetSize();
        TypeNote("Fixture moved", "bolt loose\r\nretightened");
        ASSERT_TRUE(doc.AddUserNote());
        ASSERT_EQ(doc.GetJobLog().GetCount(), logged + c.toLog);
        if (c.toLog) {
            const LogEntry& entry = doc.GetJobLog().GetEntry(logged);
            EXPECT_EQ(entry.GetTitle(), "Fixture moved");
            ASSERT_EQ(entry.GetLines().GetSize(), 2);
            EXPECT_EQ(entry.GetLines()[1], "retightened");
            EXPECT_EQ(int(entry.GetSignificance()), 100);
        }
        ASSERT_EQ(doc.m_fitReportItems.GetSize(), reported + c.toReport);
        if (c.toReport) {
            const FitReportItem& item = *doc.m_fitReportItems.GetAt(reported);
            EXPECT_EQ(item.m_strName, "Fixture moved");
            ASSERT_EQ(item.m_lines.GetSize(), 2);
            EXPECT_EQ(item.m_lines[0], "bolt loose");
        }
    }
}

TEST_F(DocumentCommands, ANoteWithoutDestinationIsRefusedAndCancelAddsNothing)
{
    DAddLogEntry::s_bToLogFile = 0;
    DAddLogEntry::s_bToFitReport = 0;
    const int logged = doc.GetJobLog().GetCount();
    ui.AnswerModal<DAddLogEntry>([this](DAddLogEntry& box) {
        UserActions::Type(box, IDC_NOTE_SUMMARY, "Nowhere");
        ui.AnswerMessageBox(IDOK, "Without a destination, your notes will be lost forever!");
        UserActions::Click(box, IDOK);
        // Still open: the operator can only cancel or choose a destination.
        UserActions::Click(box, IDCANCEL);
    });
    EXPECT_FALSE(doc.AddUserNote());
    EXPECT_EQ(doc.GetJobLog().GetCount(), logged);
    EXPECT_EQ(doc.m_fitReportItems.GetSize(), 0u);
}

TEST_F(DocumentCommands, LineOfSightIsBlockedOnlyByASurfaceMoreThanAMillimetreShortOfTheTarget)
{
    const Vector from(100, 0, 15);
    // Without surfaces nothing blocks.
    EXPECT_FALSE(doc.IsLineOfSightBlocked(from, Vector(-20, 0, 15)));
    AddPost();
    // The post's near wall is at x = 10, 90 from the instrument.
    const struct {
        int units; // job unit code
        double targetX;
        bool blocked;
    } cases[] = {
        {2, 10.5, false},   {2, 9.2, false},  {2, 8.9, true},   {2, -20, true},
        {0, 9.9995, false}, {0, 9.998, true}, {4, 9.97, false}, {4, 9.95, true},
    };
    for (const auto& c : cases) {
        doc.m_nUnits = c.units;
        EXPECT_EQ(doc.IsLineOfSightBlocked(from, Vector(c.targetX, 0, 15)), c.blocked)
            << "units " << c.units << ", x " << c.targetX;
    }
    doc.m_nUnits = 2;
    // A line that passes beside the post.
    EXPECT_FALSE(doc.IsLineOfSightBlocked(from, Vector(0, 50, 15)));
}

TEST_F(DocumentCommands, VectorBasesBecomePointsWithUniqueNames)
{
    auto* first = new VectorContainer(&doc);
    first->SetName("VA");
    first->AddNamedVector("V1", {1, 2, 3}, {0, 0, 1});
    first->AddNamedVector("V2", {4, 5, 6}, {1, 0, 0});
    Active().GetBlobs().Add(first);
    auto* second = new VectorContainer(&doc);
    second->SetName("VB");
    second->AddNamedVector("V1", {7, 8, 9}, {0, 1, 0});
    Active().GetBlobs().Add(second);
    auto* group = new Container;
    group->SetName("Bases");
    Active().GetBlobs().Add(group);

    BKWObArray<VectorRef> vectors;
    vectors.Add(VectorRef(first->GetRef(), VectorIndex(0)));
    vectors.Add(VectorRef(second->GetRef(), VectorIndex(0)));
    vectors.Add(VectorRef(first->GetRef(), VectorIndex(1)));
    doc.AddVectorPointsToGroup(vectors, *group);

    ASSERT_EQ(group->GetTargets().GetSize(), 3u);
    const Vector bases[] = {{1, 2, 3}, {7, 8, 9}, {4, 5, 6}};
    std::set<CString> names;
    for (unsigned long i = 0; i < 3; ++i) {
        const Target& point = *group->GetTargets().GetAt(i);
        EXPECT_EQ(point.GetPosition()->Distance(bases[i]), 0.0) << i;
        names.insert(point.GetName());
    }
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(group->GetTargets().GetAt(0)->GetName(), "V1");
    EXPECT_EQ(group->GetTargets().GetAt(2)->GetName(), "V2");

    // An empty list adds nothing.
    doc.AddVectorPointsToGroup(BKWObArray<VectorRef>(), *group);
    EXPECT_EQ(group->GetTargets().GetSize(), 3u);
}

} // namespace notes_sight_vector_points_test
