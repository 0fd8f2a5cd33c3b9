// Construct > Point(s) > "Hidden Point Bar": the two picks in the view, the bar chosen in "Pick Hidden
// Point Bar" and the point offered in "Construct New Point". Expected positions and uncertainty
// samples are worked out here from the bar's geometry.
#include "document/constructions/DConstructTarget.h"
#include "document/measuring/DPickHiddenPoint.h"
#include "instruments/HiddenPointBar.h"
#include "objects/Target.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "uncertainty/TarvoUncertaintyField.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
using platform::UserActions;

const Vector kA(10, 20, 0);
const Vector kB(40, 60, 0); // 50 from A

// The bar's tip: the distance to C along A to B, from A or from B.
Vector Tip(const Vector& a, const Vector& b, double toC, bool fromA)
{
    Vector u = b - a;
    u.Normalize();
    return (fromA ? a : b) + u * toC;
}

class HiddenPointConstruction : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        group = &job.AddGroup("Bars", {kA, kB});
        AddBar(50.0, 15.0, true, 0.0);
        AddBar(48.0, 5.0, false, 0.5); // its A-to-B distance is 2 off: beyond its tolerance
        job.view.OnInitialUpdate();
        job.view.ForceUpdate(0);
    }
    void TearDown() override { host.VerifyAllAnswersUsed(); }

    void AddBar(double ab, double toC, bool fromA, double tolerance)
    {
        auto* bar = new HiddenPointBar;
        bar->m_dDistanceAB = ab;
        bar->m_dDistanceToC = toC;
        bar->m_bMeasureFromA = fromA ? 1 : 0;
        bar->m_dToleranceAB = tolerance;
        job.document.m_hiddenPointBars.Add(bar);
    }
    Target& Point(int i) { return *group->GetTargets().GetAt(TargetIndex(i)); }

    // Runs the command with A and B picked; the script answers the bar list, then come the answers
    // that follow it.
    void Construct(std::function<void(DPickHiddenPoint&)> pick, std::function<void()> then = {})
    {
        host.AnswerModal<DPickHiddenPoint>(std::move(pick));
        if (then)
            then();
        job.view.SendMessage(WM_COMMAND, ID_POINTS_HIDDEN_POINT_BAR, 0);
        ASSERT_EQ(job.Selection().mode, SelectionMode::ConstructPointsHiddenPointBar);
        job.view.OnLButtonDblClk(0, job.Screen(kA));
        job.view.OnLButtonDblClk(0, job.Screen(kB));
    }
    void AcceptNewPoint(const char* name)
    {
        host.AnswerModal<DConstructTarget>([this, name](DConstructTarget& dialog) {
            offered = Vector(dialog.m_x, dialog.m_y, dialog.m_z);
            UserActions::Type(dialog, IDC_CONSTRUCT_GROUP, "Bars");
            UserActions::Type(dialog, IDC_CONSTRUCT_POINT_NAME, name);
            UserActions::Click(dialog, IDOK);
        });
    }
    static std::function<void(DPickHiddenPoint&)> ChooseBar(int line, int* preselected = nullptr)
    {
        return [line, preselected](DPickHiddenPoint& dialog) {
            auto& list = static_cast<CListBox&>(UserActions::Control(dialog, IDC_PICK_HIDDEN_POINT_LIST));
            EXPECT_EQ(list.GetCount(), 2);
            if (preselected)
                *preselected = list.GetCurSel();
            if (line >= 0)
                UserActions::Select(dialog, IDC_PICK_HIDDEN_POINT_LIST, line);
            else
                list.SetCurSel(-1);
            UserActions::Click(dialog, IDOK);
        };
    }

    platform::testing::ScriptedUi host;
    ViewTestJob job;
    Container* group = nullptr;
    Vector offered;
};

TEST_F(HiddenPointConstruction, OffersTheBarsTipAndGivesItTheSamplesOfTheMeasuredEnd)
{
    // A alone is uncertain: 1000 samples on a small helix; B stays fixed.
    TarvoUncertaintyField& field = Point(0).GetUncertaintyField();
    for (int i = 0; i < 1000; ++i)
        field.AddSample(Vector(0.01 * std::cos(0.1 * i), 0.01 * std::sin(0.1 * i), 0.0001 * i));
    const int pointsBefore = int(group->GetTargets().GetSize());

    Construct(ChooseBar(0), [this] { AcceptNewPoint("C"); });

    const Vector tip = Tip(kA, kB, 15.0, true);
    EXPECT_LT(offered.Distance(tip), 1e-9);
    ASSERT_EQ(int(group->GetTargets().GetSize()), pointsBefore + 1);
    Target& made = Point(pointsBefore);
    EXPECT_EQ(made.GetName(), "C");
    EXPECT_LT(made.GetPosition()->Distance(tip), 1e-9);
    const TarvoUncertaintyField& samples = made.GetUncertaintyField();
    ASSERT_EQ(samples.GetSampleCount(), 1000);
    for (int i : {0, 1, 499, 999}) {
        const Vector expected = Tip(kA + field.GetSample(i), kB, 15.0, true) - tip;
        // Samples are kept in single precision.
        EXPECT_LT(samples.GetSample(i).Distance(expected), 1e-8) << "sample " << i;
    }
}

TEST_F(HiddenPointConstruction, RefusesABarWhoseToleranceTheEndsExceed)
{
    const int pointsBefore = int(group->GetTargets().GetSize());
    Construct(ChooseBar(1), [this] { host.AnswerMessageBox(IDOK, "Unable to compute hidden point.\nTolerance exceeded."); });
    // Nothing is offered and nothing placed.
    EXPECT_EQ(int(group->GetTargets().GetSize()), pointsBefore);
}

TEST_F(HiddenPointConstruction, RemembersTheLastBarAndDoesNothingWithoutAChoice)
{
    Construct(ChooseBar(1), [this] { host.AnswerMessageBox(IDOK, "Tolerance exceeded."); });
    host.VerifyAllAnswersUsed();

    // The next opening preselects bar 1; OK without a line places nothing and asks nothing more.
    int preselected = -2;
    const int pointsBefore = int(group->GetTargets().GetSize());
    Construct(ChooseBar(-1, &preselected));
    EXPECT_EQ(preselected, 1);
    EXPECT_EQ(int(group->GetTargets().GetSize()), pointsBefore);
}

} // namespace
