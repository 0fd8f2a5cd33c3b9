// Points on picked curves: laid out along them as the selection modes end (the group name and the
// spacing or count asked, then the points by position and name), clicked on them, and where two
// curves meet.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <vector>

namespace curve_layouts_test
{
using platform::UserActions;

// Two straight curves of length 10 along X, at y = 0 ("A") and y = 5 ("B").
class CurveLayouts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        for (double y : {0.0, 5.0}) {
            auto* curve = new BSCurve;
            curve->SetName(y == 0.0 ? "A" : "B");
            curve->SetCurve(IwBSplineCurve::CreateLineSegment({0, y, 0}, {10, y, 0}).release());
            Objects().Add(curve);
            curves.push_back(curve);
        }
    }
    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    void Pick(std::initializer_list<int> which)
    {
        doc.m_pSelection->Clear();
        int i = 0;
        for (int c : which)
            doc.m_pSelection->SetSelectedRefAt(i++, curves[size_t(c)]->GetRef());
    }
    void Run(const char* operation)
    {
        SelectionBodyCall call(doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run(operation, call));
    }
    void Answer(const char* text)
    {
        ui.AnswerModal<DAskUser>([this, text](DAskUser& box) {
            CString shown;
            UserActions::Control(box, olmarek::IDC_ASK_VALUE).GetWindowText(shown);
            offered.push_back(shown);
            if (text)
                UserActions::Type(box, olmarek::IDC_ASK_VALUE, text);
            UserActions::Click(box, text ? IDOK : IDCANCEL);
        });
    }
    std::vector<std::pair<CString, Vector>> Made(const char* group)
    {
        std::vector<std::pair<CString, Vector>> made;
        BlobIndex found;
        if (!Objects().FindGroup(group, found))
            return made;
        const auto& targets = static_cast<Container*>(Objects().GetAt(found))->GetTargets();
        for (unsigned long i = 0; i < targets.GetSize(); ++i)
            made.emplace_back(targets.GetAt(i)->GetName(), *targets.GetAt(i)->GetPosition());
        return made;
    }
    static void Expect(const std::vector<std::pair<CString, Vector>>& made,
                       const std::vector<std::pair<CString, Vector>>& expected)
    {
        ASSERT_EQ(made.size(), expected.size());
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].first, expected[i].first);
            EXPECT_LT(made[i].second.Distance(expected[i].second), 1e-6) << expected[i].first;
        }
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    std::vector<BSCurve*> curves;
    std::vector<CString> offered;
};

TEST_F(CurveLayouts, SpacedAtDistanceStopsAtTheCurvesLength)
{
    Pick({0});
    Answer("Spaced");
    Answer("3");
    Run("CTDoc::OnConstructPointsLayoutOnCurvesSpacedAtDistance");
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0], "APoints");
    EXPECT_DOUBLE_EQ(atof(offered[1]), 0.5 * doc.InchesToUnitsFactor());
    Expect(Made("Spaced"), {{"P0", {0, 0, 0}}, {"P1", {3, 0, 0}}, {"P2", {6, 0, 0}}, {"P3", {9, 0, 0}}});
}

TEST_F(CurveLayouts, TheDistanceIsAskedAndAppliedInTheJobsUnit)
{
    // Millimetres: 12.7 is offered; 127 mm is five of the curve's ten inches.
    doc.m_nUnits = 2;
    Pick({0});
    Answer("Metric");
    Answer("127");
    Run("CTDoc::OnConstructPointsLayoutOnCurvesSpacedAtDistance");
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_NEAR(atof(offered[1]), 12.7, 1e-9);
    Expect(Made("Metric"), {{"P0", {0, 0, 0}}, {"P1", {5, 0, 0}}, {"P2", {10, 0, 0}}});
}

TEST_F(CurveLayouts, EvenlySpacedPointsOfTwoCurvesNumberOnInOneGroupAndTheCountIsRemembered)
{
    Pick({0, 1});
    Answer("Ends");
    Answer("2");
    Run("CTDoc::OnConstructPointsLayoutOnCurvesNSpacedPoints");
    Expect(Made("Ends"), {{"P0", {0, 0, 0}}, {"P1", {10, 0, 0}}, {"P2", {0, 5, 0}}, {"P3", {10, 5, 0}}});

    Pick({1});
    Answer("Middle");
    Answer("1");
    Run("CTDoc::OnConstructPointsLayoutOnCurvesNSpacedPoints");
    EXPECT_EQ(offered[3], "2") << "the last count is offered again";
    Expect(Made("Middle"), {{"P0", {5, 5, 0}}});
}

TEST_F(CurveLayouts, ANonPositiveDistanceIsRefusedAndCancelMakesNothing)
{
    Pick({0});
    Answer("Spaced");
    Answer("0");
    ui.AnswerMessageBox(IDOK, "The distance between points must be greater than zero");
    Run("CTDoc::OnConstructPointsLayoutOnCurvesSpacedAtDistance");
    Answer(nullptr);
    Run("CTDoc::OnConstructPointsLayoutOnCurvesNSpacedPoints");
    EXPECT_TRUE(Made("Spaced").empty());
}

TEST_F(CurveLayouts, ClickedPointsTakeTheNearestPickedCurvePointAndKeepTheUniqueName)
{
    CString name = "Clicked";
    Container& group = *static_cast<Container*>(Objects().CreateGroup(name));
    group.AddTarget({50, 50, 50}, "p1", 0.0);
    doc.m_strNextPointName = "p0";
    Vector added;
    // No curve picked yet: nothing.
    doc.m_pSelection->Clear();
    doc.m_pSelection->firstStagePicks.Add(new BlobRef(group.GetRef()));
    EXPECT_EQ(doc.AddPointOnCurveAtCursor({3, 1, 10}, {3, 1, -10}, added), 0);

    Pick({0, 1});
    doc.m_pSelection->firstStagePicks.Add(new BlobRef(group.GetRef()));
    // Rays straight down at (3, 1) and (7, 4.5) and (2, 4): nearest to A, B and B in turn.
    const struct {
        Vector from, to, onCurve;
        const char* name;
    } clicks[] = {{{3, 1, 10}, {3, 1, -10}, {3, 0, 0}, "p0"},
                  {{7, 4.5, 10}, {7, 4.5, -10}, {7, 5, 0}, "p1*"},
                  {{2, 4, 10}, {2, 4, -10}, {2, 5, 0}, "p2"}};
    for (const auto& click : clicks) {
        ASSERT_EQ(doc.AddPointOnCurveAtCursor(click.from, click.to, added), 1) << click.name;
        EXPECT_LT(added.Distance(click.onCurve), 1e-6) << click.name;
    }
    Expect(Made("Clicked"),
           {{"p1", {50, 50, 50}}, {"p0", {3, 0, 0}}, {"p1*", {7, 5, 0}}, {"p2", {2, 5, 0}}});
    // A taken name gets "*" for that point alone; the current name counts on from itself.
    EXPECT_EQ(doc.m_strNextPointName, "p3");
}

TEST_F(CurveLayouts, CurvesThatCannotBeIntersectedAreReported)
{
    auto* empty = new BSCurve;
    empty->SetName("Empty");
    Objects().Add(empty);
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, curves[0]->GetRef());
    doc.m_pSelection->SetSelectedRefAt(1, empty->GetRef());
    const unsigned long before = Objects().GetSize();
    ui.AnswerMessageBox(IDOK, "Unable to intersect the curves.");
    Run("CTDoc::OnConstructPointsIntersection2BSplines");
    EXPECT_EQ(Objects().GetSize(), before);
    EXPECT_EQ(ui.PendingAnswers(), 0);
}
} // namespace curve_layouts_test
