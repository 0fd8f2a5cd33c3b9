// B-spline curves from picked points: the fit options dialog and its settings file, the point
// orderings, interpolation and approximation, open and closed, run through the mode's body.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/tests/PickedObjectsJob.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/BSFitOptions.h"
#include "objects/Container.h"
#include "olmarek/BKWSerialize.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "surfacing/DBSFitOptions.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace BSplineFromPointsTest
{
using platform::UserActions;

class BSplineFromPoints : public PickedObjectsJob
{
protected:
    void SetUp() override
    {
        PickedObjectsJob::SetUp();
        app.SetDataDirectories(home.path().c_str());
        app.EnsureDirectories();
        // The job is the program's: the main window's.
        frame.SetCreationDocument(&doc);
        app.m_pMainWnd = &frame;
    }

    void TearDown() override
    {
        host.VerifyAllAnswersUsed();
        for (const std::string& failure : host.Failures())
            ADD_FAILURE() << failure;
        app.m_pMainWnd = nullptr;
        PickedObjectsJob::TearDown();
    }

    // Points "P0", "P1", ... of a new group, picked in the order given.
    void PickPoints(const std::vector<Vector>& positions, const std::vector<int>& order)
    {
        auto* group = new Container;
        group->SetName("G");
        Objects().Add(group);
        for (size_t i = 0; i < positions.size(); ++i) {
            CString name;
            name.Format("P%d", int(i));
            group->AddTarget(positions[i], name, 0.0);
        }
        doc.m_pSelection->Clear();
        for (int i : order)
            doc.m_pSelection->pointPicks.Add(TargetRef(group->GetRef(), TargetIndex(i)));
    }

    // Answers the options dialog: the script sets the fields, then OK; remembers what was offered.
    void AnswerOptions(std::function<void(DBSFitOptions&)> script)
    {
        host.AnswerModal<DBSFitOptions>([this, script](DBSFitOptions& box) {
            UserActions::Control(box, int(DBSFitOptions::kGap)).GetWindowText(offeredGap);
            UserActions::Control(box, int(DBSFitOptions::kIgnoreDistance)).GetWindowText(offeredIgnore);
            if (script)
                script(box);
            UserActions::Click(box, IDOK);
        });
    }

    bool Construct()
    {
        SelectionBodyCall call(doc, view, SelectionMode::None);
        return SelectionBodies::Run("CTDoc::OnConstructBSplineFromPoints", call);
    }

    std::string OptionsFile() const
    {
        return std::string(app.GetPersistenceDir().GetString()) + "BSFromPtsFitOptions.bin";
    }

    // The curve parameters of the points' feet, which must lie on the curve.
    std::vector<double> ParametersOf(const IwBSplineCurve& curve, const std::vector<Vector>& points)
    {
        std::vector<double> parameters;
        for (const Vector& p : points) {
            double t = 0.0;
            IwVector3d foot;
            EXPECT_EQ(curve.ClosestPoint({p.x, p.y, p.z}, t, foot), IW_SUCCESS);
            EXPECT_NEAR((foot - IwVector3d(p.x, p.y, p.z)).Length(), 0.0, 1e-6);
            parameters.push_back(t);
        }
        return parameters;
    }

    ScratchFolder home{true};
    CTApp app;
    CFrameWnd frame;
    CString offeredGap, offeredIgnore;
};

const std::vector<Vector> kZigzag = {{0, 0, 0}, {10, 5, 0}, {20, 0, 0}, {30, 5, 0}, {40, 0, 0}};

TEST_F(BSplineFromPoints, TheCurvePassesThroughThePointsInTheChosenOrder)
{
    // Picked out of order: by selection order the curve visits them as picked, by closest neighbours
    // from the first pick it walks the zigzag from end to end.
    const struct {
        int ordering;
        std::vector<int> expectedOrder;
    } cases[] = {{0, {0, 2, 1, 3, 4}}, {1, {0, 1, 2, 3, 4}}, {2, {0, 1, 2, 3, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ordering);
        PickPoints(kZigzag, {0, 2, 1, 3, 4});
        const int radio[] = {int(DBSFitOptions::kSelectionOrder), int(DBSFitOptions::kClosestNeighbours),
                             int(DBSFitOptions::kClosestAhead)};
        AnswerOptions([&](DBSFitOptions& box) { UserActions::Click(box, radio[c.ordering]); });
        const size_t before = All<BSCurve>().size();
        ASSERT_TRUE(Construct());
        ASSERT_EQ(All<BSCurve>().size(), before + 1);
        std::vector<Vector> visited;
        for (int i : c.expectedOrder)
            visited.push_back(kZigzag[size_t(i)]);
        const std::vector<double> t = ParametersOf(*Last<BSCurve>()->GetCurve(), visited);
        for (size_t i = 1; i < t.size(); ++i)
            EXPECT_LT(t[i - 1], t[i]) << i;
    }
}

TEST_F(BSplineFromPoints, TheControlPointCountIsKeptWithinFourAndThePointsLessTwo)
{
    const struct {
        const char* asked;
        int points;
        int made;
        const char* message;
    } cases[] = {{"2", 8, 4, "Number of Control Points set to 4"},
                 {"10", 6, 4, "Number of Control Points set to  4  < Number of selected points - 2 > "},
                 {"5", 9, 5, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        std::vector<Vector> arc;
        std::vector<int> order;
        for (int i = 0; i < c.points; ++i) {
            const double a = 0.3 * i;
            arc.emplace_back(10 * std::cos(a), 10 * std::sin(a), i);
            order.push_back(i);
        }
        PickPoints(arc, order);
        AnswerOptions([&](DBSFitOptions& box) {
            UserActions::Click(box, int(DBSFitOptions::kFitWith));
            UserActions::Type(box, int(DBSFitOptions::kControlPoints), c.asked);
        });
        if (c.message)
            host.AnswerMessageBox(IDOK, c.message);
        ASSERT_TRUE(Construct());
        const IwBSplineCurve& curve = *Last<BSCurve>()->GetCurve();
        EXPECT_EQ(curve.GetControlPointCount(), c.made);
        // Through the first and the last point, near the others.
        double first = 0.0, last = 0.0;
        curve.GetNaturalInterval(first, last);
        const IwVector3d start = curve.EvaluatePoint(first), end = curve.EvaluatePoint(last);
        EXPECT_NEAR((start - IwVector3d(arc.front().x, arc.front().y, arc.front().z)).Length(), 0.0, 1e-9);
        EXPECT_NEAR((end - IwVector3d(arc.back().x, arc.back().y, arc.back().z)).Length(), 0.0, 1e-9);
    }
}

TEST_F(BSplineFromPoints, AClosedCurveStartsAndEndsAtTheFirstPointWithOneTangent)
{
    // Interpolated through the corners of a square; approximated with 4 control points over a hexagon.
    std::vector<Vector> hexagon;
    for (int i = 0; i < 6; ++i)
        hexagon.emplace_back(10 + 10 * std::cos(i * M_PI / 3), 10 * std::sin(i * M_PI / 3), 0);
    const struct {
        int fit;
        std::vector<Vector> points;
    } cases[] = {{0, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}}, {1, hexagon}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fit);
        std::vector<int> order;
        for (size_t i = 0; i < c.points.size(); ++i)
            order.push_back(int(i));
        PickPoints(c.points, order);
        AnswerOptions([&c](DBSFitOptions& box) {
            UserActions::Click(box, int(DBSFitOptions::kClosed));
            if (c.fit) {
                UserActions::Click(box, int(DBSFitOptions::kFitWith));
                UserActions::Type(box, int(DBSFitOptions::kControlPoints), "4");
            }
        });
        ASSERT_TRUE(Construct());
        const IwBSplineCurve& curve = *Last<BSCurve>()->GetCurve();
        double first = 0.0, last = 0.0;
        curve.GetNaturalInterval(first, last);
        const IwVector3d start(c.points[0].x, c.points[0].y, c.points[0].z);
        EXPECT_NEAR((curve.EvaluatePoint(first) - start).Length(), 0.0, 1e-9);
        EXPECT_NEAR((curve.EvaluatePoint(last) - start).Length(), 0.0, 1e-9);
        const IwVector3d d0 = curve.EvaluateDerivative(first), d1 = curve.EvaluateDerivative(last);
        EXPECT_GT(d0.Length(), 1e-3);
        EXPECT_NEAR((d0 - d1).Length(), 0.0, 1e-6 * d0.Length()) << "the ends join smoothly";
    }
}

TEST_F(BSplineFromPoints, TheOptionsFileKeepsInchesAndTheDialogShowsTheJobsUnit)
{
    doc.m_nUnits = 2; // millimetres
    const double inches = doc.InchesToUnitsFactor();
    ASSERT_NEAR(inches, 25.4, 1e-12);
    // Without a file: a gap of 1 inch and an ignore distance of 0.01 inch.
    PickPoints(kZigzag, {0, 1, 2, 3, 4});
    CString gap;
    gap.Format("%g", 2.0 * inches);
    AnswerOptions([&](DBSFitOptions& box) { UserActions::Type(box, int(DBSFitOptions::kGap), gap); });
    ASSERT_TRUE(Construct());
    EXPECT_NEAR(std::atof(offeredGap), 1.0 * inches, 1e-6 * inches);
    EXPECT_NEAR(std::atof(offeredIgnore), 0.01 * inches, 1e-6 * inches);

    BSFitOptions stored;
    ASSERT_TRUE(BKWSerialize::ReadUsingSerialize(OptionsFile().c_str(), &stored));
    EXPECT_EQ(stored.terminationMode, 0);
    EXPECT_NEAR(stored.maxGap, 2.0, 1e-9) << "stored in inches";
    EXPECT_NEAR(stored.ignoreDistance, 0.01, 1e-9);

    // The next run offers the stored values in the job's unit; Cancel makes nothing.
    host.AnswerModal<DBSFitOptions>([this](DBSFitOptions& box) {
        UserActions::Control(box, int(DBSFitOptions::kGap)).GetWindowText(offeredGap);
        UserActions::Click(box, IDCANCEL);
    });
    const size_t curves = All<BSCurve>().size();
    ASSERT_TRUE(Construct());
    EXPECT_NEAR(std::atof(offeredGap), 2.0 * inches, 1e-6 * inches);
    EXPECT_EQ(All<BSCurve>().size(), curves);

    // A damaged file counts as none.
    ScratchFolder::Write(OptionsFile(), "xy");
    AnswerOptions(nullptr);
    ASSERT_TRUE(Construct());
    EXPECT_NEAR(std::atof(offeredGap), 1.0 * inches, 1e-6 * inches);
}

TEST_F(BSplineFromPoints, DroppedPointsAreReportedAndDuplicatesFailWithTheKernelMessage)
{
    // The gap after the fifth point ends the list.
    std::vector<Vector> points = kZigzag;
    points.emplace_back(400, 0, 0);
    PickPoints(points, {0, 1, 2, 3, 4, 5});
    AnswerOptions([](DBSFitOptions& box) {
        UserActions::Click(box, int(DBSFitOptions::kTerminateAtGap));
        UserActions::Type(box, int(DBSFitOptions::kGap), "100");
    });
    host.AnswerMessageBox(IDOK, "skipped 1 points");
    ASSERT_TRUE(Construct());
    double first = 0.0, last = 0.0;
    const IwBSplineCurve& curve = *Last<BSCurve>()->GetCurve();
    curve.GetNaturalInterval(first, last);
    EXPECT_NEAR(curve.EvaluatePoint(last).x, 40.0, 1e-9);

    // The same point picked twice in a row: no curve, and the operator is told.
    PickPoints(kZigzag, {0, 1, 1, 2, 3});
    AnswerOptions(nullptr);
    host.AnswerMessageBox(IDOK, "Curve failed to generate -possible duplicate points");
    const size_t curves = All<BSCurve>().size();
    ASSERT_TRUE(Construct());
    EXPECT_EQ(All<BSCurve>().size(), curves);
}
} // namespace BSplineFromPointsTest
