// Analysis > Coordinate Uncertainty: creating, deleting and thinning the picked points' uncertainty
// fields, each through its menu command and selection mode, and the fields' display scale that each
// of them recomputes.
#include "objects/Target.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace
{

const Vector kPositions[] = {{-40, -30, 0}, {40, 30, 0}, {0, 20, 0}};

class UncertaintyFieldCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        group = &job.AddGroup("G", {kPositions[0], kPositions[1], kPositions[2]});
        job.view.OnInitialUpdate();
        job.view.ForceUpdate(0);
        // Points drawn 1.5 units large, fields at twice the size of a point.
        job.document.m_bFixTargetSize = 0;
        job.document.m_dTargetIconRadius = 1.5;
        job.document.m_dCloudRadiusRatio = 2.0;
    }
    void TearDown() override { host.VerifyAllAnswersUsed(); }

    TarvoUncertaintyField& Field(unsigned long point)
    {
        return group->GetTargets().BKWObArray<Target>::GetAt(point)->GetUncertaintyField();
    }
    // count samples, the longest of the given length.
    void Fill(unsigned long point, int count, double longest)
    {
        for (int i = 0; i < count; ++i)
            Field(point).AddSample(Vector(0, 0, i == 0 ? longest : longest / 2));
    }
    // The command's mode, with the points picked in the view and Enter.
    void Run(UINT command, std::initializer_list<int> points)
    {
        job.view.SendMessage(WM_COMMAND, command, 0);
        ASSERT_TRUE(job.Selection().IsActive()) << command;
        for (int point : points)
            job.view.OnLButtonDblClk(0, job.Screen(kPositions[point]));
        ASSERT_EQ(job.Selection().pointPicks.GetSize(), points.size());
        job.view.FinishSelection();
        EXPECT_FALSE(job.Selection().IsActive());
    }
    // The integer box shows the prompt and the offered count; it ends with the answer or Cancel.
    void Answer(const char* prompt, int offered, std::optional<int> answer)
    {
        host.AnswerModal<DAskUser>([=](DAskUser& box) {
            EXPECT_EQ(box.m_strPrompt, CString(prompt));
            EXPECT_EQ(box.m_nValue, offered);
            if (answer)
                platform::UserActions::Type(box, olmarek::IDC_ASK_VALUE, std::to_string(*answer).c_str());
            platform::UserActions::Click(box, answer ? IDOK : IDCANCEL);
        });
    }
    double Scale() const { return job.document.m_dUncertaintyFieldScale; }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    Container* group = nullptr;
};

TEST_F(UncertaintyFieldCommands, ThinningKeepsAtMostTheAnsweredCountAndRescales)
{
    Fill(0, 250, 2.0);
    Fill(1, 80, 4.0);
    Fill(2, 30, 1.0); // not picked
    Answer("Maximum Points for each uncertainty field", 100, 100);
    Run(ID_UNCERTAINTY_THIN_FIELDS, {0, 1});
    EXPECT_EQ(Field(0).GetSampleCount(), 100);
    EXPECT_EQ(Field(1).GetSampleCount(), 80) << "a smaller field is left as it was";
    EXPECT_EQ(Field(2).GetSampleCount(), 30);
    // The average longest sample (2 + 4 + 1) / 3 is drawn twice as long as a point.
    EXPECT_DOUBLE_EQ(Scale(), 1.5 * 2.0 / (7.0 / 3.0));

    Answer("Maximum Points for each uncertainty field", 100, std::nullopt);
    Run(ID_UNCERTAINTY_THIN_FIELDS, {0});
    EXPECT_EQ(Field(0).GetSampleCount(), 100) << "Cancel thins nothing";

    Answer("Maximum Points for each uncertainty field", 100, 0);
    Run(ID_UNCERTAINTY_THIN_FIELDS, {0, 1, 2});
    EXPECT_FALSE(Field(0).HasSamples() || Field(1).HasSamples() || Field(2).HasSamples());
    EXPECT_DOUBLE_EQ(Scale(), 1.5 * 2.0 / (7.0 / 3.0)) << "without any field the scale stays";
}

TEST_F(UncertaintyFieldCommands, DeletingEmptiesThePickedFieldsAndRescalesByTheRest)
{
    Fill(0, 10, 2.0);
    Fill(1, 10, 4.0);
    Run(ID_UNCERTAINTY_DELETE_SELECTED_FIELDS, {0});
    EXPECT_FALSE(Field(0).HasSamples());
    EXPECT_EQ(Field(1).GetSampleCount(), 10);
    EXPECT_DOUBLE_EQ(Scale(), 1.5 * 2.0 / 4.0);

    // Fields whose samples are all zero count as an average of 1.
    Field(1).DeleteAll();
    Field(1).AddSample(Vector());
    Run(ID_UNCERTAINTY_DELETE_SELECTED_FIELDS, {0});
    EXPECT_DOUBLE_EQ(Scale(), 1.5 * 2.0);
}

TEST_F(UncertaintyFieldCommands, ASensitivityRunUsesItsCountOnceAndTimesItselfInTheTitle)
{
    CWnd mainWindow;
    ASSERT_TRUE(mainWindow.CreateEx(0, nullptr, "main", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    CWinApp application("Veltrane");
    application.m_pMainWnd = &mainWindow;
    Fill(0, 10, 2.0);
    Fill(1, 10, 4.0);

    Answer("Number of sensitivity samples:", 1000, std::nullopt);
    Run(ID_UNCERTAINTY_CREATE_FIELDS, {0});
    EXPECT_EQ(Field(0).GetSampleCount(), 10) << "Cancel ends the command";

    Answer("Number of sensitivity samples:", 1000, 500);
    Run(ID_UNCERTAINTY_CREATE_FIELDS, {0});
    EXPECT_FALSE(Field(0).HasSamples()) << "a point without measurements keeps an empty field";
    EXPECT_EQ(Field(1).GetSampleCount(), 10);
    EXPECT_EQ(job.document.m_nSensitivitySamples, 1000) << "the job's count is unchanged";
    EXPECT_DOUBLE_EQ(Scale(), 1.5 * 2.0 / 4.0);
    CString title;
    mainWindow.GetWindowText(title);
    double seconds = -1.0;
    char unit[8] = {};
    EXPECT_EQ(std::sscanf(title.GetString(), "Field Analysis time: %lf %7s", &seconds, unit), 2) << title.GetString();
    EXPECT_GE(seconds, 0.0);
    EXPECT_STREQ(unit, "sec");
    application.m_pMainWnd = nullptr;
    mainWindow.DestroyWindow();
}

} // namespace
