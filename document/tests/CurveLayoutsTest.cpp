// Points laid out along picked curves as the selection modes end: the group name and the spacing or
// count asked, then the points by position and name.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Target.h"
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

} // namespace curve_layouts_test
