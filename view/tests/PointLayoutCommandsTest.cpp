// Construct > Point(s) > Layout (Grid, Circle, Random Points) and Construct > Point Cloud > Random
// Data, run through the view: which of them become the command that Repeat Command runs again.
#include "app/LastCommandWrapper.h"
#include "document/constructions/DGridOfPoints.h"
#include "document/constructions/DLayoutCircle.h"
#include "document/constructions/DRandomPoints.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/LogEntry.h"
#include "olmarek/LogWrapper.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace
{

using platform::UserActions;

class PointLayoutCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        SetCurrentDoc(&job.document);
        job.view.OnInitialUpdate();
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    bool Run(UINT command) { return job.view.OnCmdMsg(command, 0, nullptr, nullptr) != FALSE; }
    UINT Recorded() const { return job.view.GetLastCommandWrapper().GetLastCommand(); }
    // Whether "Command: " was written to the job log since entry `from`.
    bool Logged(int from) const
    {
        const LogWrapper& log = job.document.GetJobLog();
        for (int i = from; i < log.GetCount(); ++i)
            if (log.GetEntry(i).GetTitle().Find("Command: ") != -1)
                return true;
        return false;
    }
    INT_PTR Objects() const { return job.collection->GetBlobs().GetSize(); }

    platform::ScriptedUiHost host;
    ViewTestJob job;
};

const auto Cancel = [](auto& dialog) { dialog.EndDialog(IDCANCEL); };

// Grid and circle are recorded before their dialog, so a cancelled dialog is still the command to
// repeat; their OK makes points.
TEST_F(PointLayoutCommands, GridAndCircleAreRecordedBeforeTheirDialog)
{
    for (UINT command : {ID_POINTS_LAYOUT_GRID, ID_POINTS_LAYOUT_CIRCLE}) {
        job.view.GetLastCommandWrapper().SetLastCommand(ID_VIEW_USER_OPTIONS);
        const int logged = job.document.GetJobLog().GetCount();
        if (command == ID_POINTS_LAYOUT_GRID)
            host.AnswerModal<DGridOfPoints>(Cancel);
        else
            host.AnswerModal<DLayoutCircle>(Cancel);
        ASSERT_TRUE(Run(command)) << command;
        host.VerifyAllAnswersUsed();
        EXPECT_EQ(Recorded(), command);
        EXPECT_TRUE(Logged(logged)) << command;
    }

    job.view.GetLastCommandWrapper().SetLastCommand(ID_VIEW_USER_OPTIONS);
    const INT_PTR before = Objects();
    host.AnswerModal<DLayoutCircle>([](DLayoutCircle& dialog) { UserActions::Click(dialog, IDOK); });
    ASSERT_TRUE(Run(ID_POINTS_LAYOUT_CIRCLE));
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(Recorded(), ID_POINTS_LAYOUT_CIRCLE);
    EXPECT_EQ(Objects(), before + 1); // the "circle" group
}

// Random points and random cloud data are recorded only once they made points: Cancel and a count
// of 0 leave the previous command in place.
TEST_F(PointLayoutCommands, RandomPointsAndDataAreRecordedOnlyWhenTheyMadePoints)
{
    for (UINT command : {ID_POINTS_LAYOUT_RANDOM, ID_CLOUDS_RANDOM_DATA}) {
        job.view.GetLastCommandWrapper().SetLastCommand(ID_VIEW_USER_OPTIONS);
        const int logged = job.document.GetJobLog().GetCount();
        const INT_PTR before = Objects();

        host.AnswerModal<DRandomPoints>(Cancel);
        ASSERT_TRUE(Run(command)) << command;
        host.AnswerModal<DRandomPoints>([](DRandomPoints& dialog) {
            UserActions::Type(dialog, IDC_RANDOM_POINTS_COUNT, "0");
            UserActions::Click(dialog, IDOK);
        });
        ASSERT_TRUE(Run(command)) << command;
        host.VerifyAllAnswersUsed();
        EXPECT_EQ(Recorded(), ID_VIEW_USER_OPTIONS) << command;
        EXPECT_FALSE(Logged(logged)) << command;
        EXPECT_EQ(Objects(), before) << command;

        host.AnswerModal<DRandomPoints>([](DRandomPoints& dialog) {
            UserActions::Type(dialog, IDC_RANDOM_POINTS_COUNT, "5");
            UserActions::Click(dialog, IDOK);
        });
        ASSERT_TRUE(Run(command)) << command;
        host.VerifyAllAnswersUsed();
        EXPECT_EQ(Recorded(), command);
        EXPECT_TRUE(Logged(logged)) << command;
        EXPECT_EQ(Objects(), before + 1) << command;
    }
}

TEST_F(PointLayoutCommands, AJobWithoutCollectionsOffersNoPointLayouts)
{
    // A job file may hold no collection at all: there is no active one to put the points into, and
    // no dialog asks for them.
    job.document.GetDatabase().DeleteAll();
    for (UINT command : {ID_POINTS_LAYOUT_RANDOM, ID_CLOUDS_RANDOM_DATA, ID_POINTS_LAYOUT_GRID, ID_POINTS_LAYOUT_CIRCLE})
        EXPECT_TRUE(Run(command)) << command;
    host.VerifyAllAnswersUsed();
}

// A taken name counts up: a second "Random" group is proposed as "Random1", not "Random*"; a
// circle laid out into a group that holds its first point name already keeps the group's names
// distinct.
TEST_F(PointLayoutCommands, ProposalsCountUpAndCirclePointsKeepTheirGroupsNamesDistinct)
{
    job.AddGroup("Random", {Vector(0, 0, 0)});
    CString proposed;
    host.AnswerModal<DRandomPoints>([&proposed](DRandomPoints& dialog) {
        UserActions::Control(dialog, IDC_RANDOM_POINTS_GROUP).GetWindowText(proposed);
        Cancel(dialog);
    });
    ASSERT_TRUE(Run(ID_POINTS_LAYOUT_RANDOM));
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(proposed, CString("Random1"));

    Container& ring = job.AddGroup("Ring", {Vector(0, 0, 0)}); // its point is "P1"
    host.AnswerModal<DLayoutCircle>([](DLayoutCircle& dialog) {
        UserActions::Type(dialog, IDC_LAYOUT_CIRCLE_GROUP, "Ring");
        UserActions::Type(dialog, IDC_LAYOUT_CIRCLE_FIRST_NAME, "P1");
        UserActions::Type(dialog, IDC_LAYOUT_CIRCLE_COUNT, "3");
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(Run(ID_POINTS_LAYOUT_CIRCLE));
    host.VerifyAllAnswersUsed();
    ContainerTargetArray& points = ring.GetTargets();
    ASSERT_EQ(points.GetSize(), 4u);
    EXPECT_EQ(points.GetAt(1ul)->GetName(), CString("P1*"));
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        for (unsigned long j = i + 1; j < points.GetSize(); ++j)
            EXPECT_NE(points.GetAt(i)->GetName(), points.GetAt(j)->GetName()) << i << ", " << j;
}

} // namespace
