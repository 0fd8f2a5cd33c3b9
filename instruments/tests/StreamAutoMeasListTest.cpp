// The streamlined auto-measure of a list of points: its rows, the requests it sends over the real
// link, the marks of measured and failed points and the outcome it reports when done.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DStreamAutoMeasListPts.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/InterfaceProgram.h"
#include "instruments/tests/RunUntil.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "olmarek/LogEntry.h"
#include "olmarek/packets/VXIPFlags.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stream_auto_meas_list_test
{
using platform::UserActions;

class StreamAutoMeasList : public testing::Test
{
protected:
    void SetUp() override
    {
        job.doc.m_userInteractionMode.m_mode = VXIPUserInteractionMode::manual;
        job.CatchPlanResults();
        tracker = &job.AddTracker(true);
        ASSERT_TRUE(LinkProgram(program, *tracker));
        auto* group = new Container;
        group->SetName("Holes");
        job.ActiveCollection().GetBlobs().Add(group);
        for (int i = 1; i <= 3; ++i)
            group->AddTarget(Vector(i, 0, 0), CString(("H" + std::to_string(i)).c_str()), 0.0);
        // The second and third hole, in that order.
        for (unsigned long i : {1ul, 2ul})
            points.Add(TargetRef(group->GetRef(), TargetIndex(int(i))));
    }
    DStreamAutoMeasListPts& Open()
    {
        DStreamAutoMeasListPts* dialog = job.doc.StartStreamAutoMeasurePoints(tracker->GetRef(), points, "Meas", 7);
        EXPECT_NE(dialog, nullptr);
        EXPECT_EQ(job.doc.GetStreamAutoMeas(), dialog);
        return *dialog;
    }
    std::vector<std::string> Rows(DStreamAutoMeasListPts& dialog)
    {
        CListBox& list = *static_cast<CListBox*>(dialog.GetDlgItem(IDC_STREAM_POINTS));
        std::vector<std::string> rows;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString text;
            list.GetText(i, text);
            rows.push_back(text.GetString());
        }
        return rows;
    }
    std::vector<VXIPMeasurement*> Requests() const { return program.Received<VXIPMeasurement>(); }
    // The job now holds the measured point; the instrument tells its windows.
    void Measured(const char* name)
    {
        TargetRef point;
        job.doc.AddTargetByName(point, job.ActiveCollection().GetName(), "Meas", name, Vector(0, 0, 0));
        tracker->NotifyTargetMeasured(point, false);
    }
    void Failed()
    {
        VXIPFlags flags;
        flags.m_code = 2;
        ASSERT_TRUE(program.Send(flags));
    }

    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
    InterfaceProgram program;
    BKWObArray<TargetRef> points;
};

TEST_F(StreamAutoMeasList, MultiplePointsWalksTheListAndMarksEachPoint)
{
    DStreamAutoMeasListPts& dialog = Open();
    CString header;
    dialog.GetDlgItemText(IDC_STREAM_HEADER, header);
    EXPECT_EQ(header, "Survey of 2 points");
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"H2", "H3"}));

    // With the group in the name the points are asked for, and looked up, as Holes-H2 and Holes-H3.
    UserActions::Click(dialog, IDC_STREAM_LIST_INCLUDE_GROUP);
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Holes-H2", "Holes-H3"}));
    UserActions::Click(dialog, IDC_STREAM_LIST_MULTIPLE_POINTS);
    ASSERT_TRUE(RunUntil([&] { return Requests().size() == 1; }));
    EXPECT_EQ(Requests()[0]->m_target, "Holes-H2");
    EXPECT_EQ(Requests()[0]->m_group, "Meas");
    EXPECT_EQ(Requests()[0]->m_collection, job.ActiveCollection().GetName());

    Measured("Holes-H2");
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Holes-H2\tMeasured", "Holes-H3"}));
    ASSERT_TRUE(RunUntil([&] { return Requests().size() == 2; }));
    EXPECT_EQ(Requests()[1]->m_target, "Holes-H3");

    // The last point fails: in a manual run the operator is told the walk is over.
    job.host.AnswerMessageBox(IDOK, "All Done!");
    Failed();
    ASSERT_TRUE(RunUntil([&] { return job.host.PendingAnswers() == 0; }));
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Holes-H2\tMeasured", "Holes-H3 \tFailed"}));
    EXPECT_FALSE(dialog.IsAutomatic());

    // Some of the points arrived: a partial success goes to the waiting step.
    UserActions::Click(dialog, IDOK);
    EXPECT_EQ(job.doc.GetStreamAutoMeas(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return job.WasPlanResultPosted(504, 4); }));
}

TEST_F(StreamAutoMeasList, RemeasuringAFailedPointClearsItsMarkFirst)
{
    DStreamAutoMeasListPts& dialog = Open();
    UserActions::Click(dialog, IDC_STREAM_LIST_SINGLE_POINT);
    ASSERT_TRUE(RunUntil([&] { return Requests().size() == 1; }));
    Failed();
    // A failure in single-point mode still moves on to the next row, without measuring it.
    ASSERT_TRUE(RunUntil([&] { return Rows(dialog)[0] == "H2 \tFailed"; }));
    CListBox& list = *static_cast<CListBox*>(dialog.GetDlgItem(IDC_STREAM_POINTS));
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(Requests().size(), 1u);

    list.SetCurSel(0);
    UserActions::Click(dialog, IDC_STREAM_LIST_MANUAL);
    ASSERT_TRUE(RunUntil([&] { return Requests().size() == 2; }));
    UserActions::Click(dialog, IDC_STREAM_LIST_APPLY);
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"H2", "H3"}));

    // "Apply" takes an edited group name; nothing measured into it is a failure when done.
    UserActions::Type(dialog, IDC_STREAM_LIST_GROUP_NAME, "Other");
    UserActions::Click(dialog, IDC_STREAM_LIST_APPLY);
    EXPECT_EQ(dialog.GetMeasuredGroup(), "Other");
    UserActions::Close(dialog);
    EXPECT_EQ(job.doc.GetStreamAutoMeas(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return job.WasPlanResultPosted(504, 3); }));
}

TEST_F(StreamAutoMeasList, EveryPointMeasuredIsASuccess)
{
    DStreamAutoMeasListPts& dialog = Open();
    Measured("H2");
    Measured("H3");
    UserActions::Click(dialog, IDC_STREAM_LIST_APPLY);
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"H2\tMeasured", "H3\tMeasured"}));
    UserActions::Click(dialog, IDOK);
    EXPECT_TRUE(RunUntil([&] { return job.WasPlanResultPosted(504, 2); }));
}
} // namespace stream_auto_meas_list_test
