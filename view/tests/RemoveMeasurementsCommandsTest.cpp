// The commands that take measurements and instruments out of the job, as the operator runs them:
// Analysis > Measurement Simulation > "Remove All Measurements" and "Remove All Measurements AND
// Associated Points", and Instrument > "Remove" with the operator's rights respected.
#include "document/ProgramRights.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "objects/Target.h"
#include "olmarek/LogEntry.h"
#include "olmarek/LogWrapper.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace remove_measurements_commands_test
{

// Group G: P1 and P2 measured by the tracker, P3 not.
class RemoveMeasurementsCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        group = &job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 0)});
        tracker = new XYZDevice;
        tracker->SetName("T");
        Transform placement;
        placement.SetTranslation(Vector(70, 70, 0));
        tracker->SetPlacement(placement);
        job.collection->GetInstruments().Add(tracker);
        tracker->GetMeasurements().EnsureLiveRecord();
        for (int i : {0, 1})
            tracker->FabricateMeasurement(TargetRef(group->GetRef(), TargetIndex(i)));
        job.view.OnInitialUpdate();
        job.view.ForceUpdate(0);
    }
    void TearDown() override { host.VerifyAllAnswersUsed(); }

    bool Run(UINT command) { return job.view.OnCmdMsg(command, 0, nullptr, nullptr) != FALSE; }
    const LogWrapper& Log() const { return job.document.GetJobLog(); }
    bool Logged(const CString& text, int from) const
    {
        for (int i = from; i < Log().GetCount(); ++i)
            if (Log().GetEntry(i).GetTitle().Find(text) != -1)
                return true;
        return false;
    }
    Target& Point(int i) { return *group->GetTargets().GetTarget(TargetIndex(i)); }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    Container* group = nullptr;
    XYZDevice* tracker = nullptr;
};

TEST_F(RemoveMeasurementsCommands, RemoveAllMeasurementsIsRecordedEvenWhenRefused)
{
    int before = Log().GetCount();
    host.AnswerMessageBox(IDNO, "Remove All Measurements?");
    ASSERT_TRUE(Run(ID_ANALYSIS_REMOVE_ALL_MEASUREMENTS));
    EXPECT_TRUE(Logged("Command: ", before));
    EXPECT_EQ(tracker->GetMeasurements().GetSize(), 3ul);
    EXPECT_TRUE(Point(0).IsMeasured());

    before = Log().GetCount();
    host.AnswerMessageBox(IDYES, "Remove All Measurements?");
    ASSERT_TRUE(Run(ID_ANALYSIS_REMOVE_ALL_MEASUREMENTS));
    EXPECT_TRUE(Logged("Command: ", before));
    EXPECT_EQ(tracker->GetMeasurements().GetSize(), 1ul);
    ASSERT_EQ(group->GetTargets().GetSize(), 3ul);
    EXPECT_FALSE(Point(1).IsMeasured());
    EXPECT_EQ(*Point(1).GetPosition(), Vector(100, 0, 0));
}

TEST_F(RemoveMeasurementsCommands, RemoveAllMeasurementsAndPointsLogsAndTakesTheMeasuredPoints)
{
    const CString question = "Remove All Measurements AND the points that were measured?";
    int before = Log().GetCount();
    host.AnswerMessageBox(IDNO, question);
    ASSERT_TRUE(Run(ID_ANALYSIS_REMOVE_ALL_MEASUREMENTS_AND_POINTS));
    EXPECT_EQ(Log().GetCount(), before); // not recorded, nothing logged
    EXPECT_EQ(group->GetTargets().GetSize(), 3ul);

    host.AnswerMessageBox(IDYES, question);
    ASSERT_TRUE(Run(ID_ANALYSIS_REMOVE_ALL_MEASUREMENTS_AND_POINTS));
    ASSERT_GT(Log().GetCount(), before);
    const LogEntry& entry = Log().GetEntry(before);
    EXPECT_EQ(entry.GetTitle(), CString("Removing all measurements in file and associated points."));
    EXPECT_EQ(entry.GetSignificance(), LogEntry::eFileEvent);
    EXPECT_FALSE(Logged("Command: ", before));
    ASSERT_EQ(group->GetTargets().GetSize(), 1ul);
    EXPECT_EQ(Point(0).GetName(), CString("P3"));
    EXPECT_EQ(tracker->GetMeasurements().GetSize(), 1ul);
}

TEST_F(RemoveMeasurementsCommands, InstrumentRemoveTakesThePickedInstrumentAfterTheQuestion)
{
    // The job's only instrument fills the pick: the question comes at once.
    host.AnswerMessageBox(IDYES, "Remove Instrument A::0 - T and all\nassociated measurements.\nARE YOU SURE?");
    ASSERT_TRUE(Run(ID_INSTRUMENT_REMOVE));
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    EXPECT_EQ(job.collection->GetInstruments().GetSize(), 0ul);
    EXPECT_EQ(Point(0).GetMeasurementList().GetSize(), 0ul);
}

// A program whose operator may not change instruments.
class NoInstrumentRightsApp : public CWinApp, public ProgramRights
{
public:
    bool IsGranted(SecurityRight right) const override { return right != SecurityRight::InstrumentProperties; }
    void ShowAccessDenied() const override { ++denials; }
    mutable int denials = 0;
};

TEST_F(RemoveMeasurementsCommands, WithoutTheInstrumentRightNothingIsAskedOrLogged)
{
    NoInstrumentRightsApp app;
    const int before = Log().GetCount();
    const int ask = 0, doNotAsk = 1;
    job.document.RemoveInstrument(tracker->GetRef(), &ask);
    tracker->Delete(); // the job tree's delete: the same refusal
    job.document.RemoveInstrument(tracker->GetRef(), &doNotAsk);
    EXPECT_EQ(app.denials, 3);
    EXPECT_EQ(Log().GetCount(), before);
    EXPECT_EQ(job.collection->GetInstruments().GetSize(), 1ul);
    EXPECT_EQ(Point(0).GetMeasurementList().GetSize(), 1ul);
}

} // namespace remove_measurements_commands_test
