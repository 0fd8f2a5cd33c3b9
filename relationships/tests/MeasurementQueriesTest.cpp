// The queries answered as text, run as their selection modes end: the picks in the selection, the
// fit report question and the message boxes answered by the script.
#include "RelationshipJob.h"

#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/FitReportItem.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "testsupport/platform/UiTestSupport.h"
#include "uncertainty/TarvoUncertaintyField.h"
#include "view/CTView.h"

#include <cmath>
#include <vector>

namespace measurement_queries_test
{

// Fixture for queries that answer with a message box: Pick sets the selection, an answer is
// queued, Run carries out the operation by name, and the box's text and the job log are then
// compared with what is expected.
class MeasurementQuery : public RelationshipJob
{
protected:
    // The picks in order, each kept as its own kind of reference.
    template <class... Refs> void Pick(const Refs&... picks)
    {
        doc.m_pSelection->Clear();
        // The fold over the comma operator runs left to right, so the first argument gets index 0
        // and the second index 1: the order of the arguments is the order of the picks.
        int i = 0;
        (doc.m_pSelection->SetSelectedRefAt(i++, picks), ...);
    }
    void Run(const char* operation)
    {
        CTView view;
        SelectionBodyCall call(doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run(operation, call)) << operation;
    }
    Line& AddLine(const char* name, const Vector& from, const Vector& to)
    {
        Line& line = Add<Line>(name);
        // The order of the ends sets the line's direction: (1, 1, 0) to (3, 3, 0) and its reverse
        // give 45 and 135 degrees against a line along X.
        line.SetFromPoints(from, to);
        return line;
    }
    // The query's message: "<title>\n<text>" and the fit report question.
    static CString Shown(const CString& title, const CString& text)
    {
        return title + "\n" + text + "\nWould you like to add this result to the Fit Report Page?";
    }
    // Needs at least one entry in the log; with none the index would be -1.
    const LogEntry& LastLogEntry() const { return doc.GetJobLog().GetEntry(doc.GetJobLog().GetCount() - 1); }
    // Expects exactly one message in host since the test began, so it suits tests that run a
    // single query. The message is compared whole, question included, while the log entry holds
    // the text alone under the title prefixed with "Query: ".
    void ExpectReported(const CString& title, const CString& text)
    {
        ASSERT_EQ(host.MessageTexts().size(), 1u);
        EXPECT_EQ(host.MessageTexts()[0], Shown(title, text));
        const LogEntry& entry = LastLogEntry();
        EXPECT_EQ(entry.GetTitle(), "Query: " + title);
        ASSERT_EQ(entry.GetLines().GetSize(), 1);
        EXPECT_EQ(entry.GetLines()[0], text);
        EXPECT_EQ(entry.GetSignificance(), LogEntry::eOperation);
    }

    // Loops that answer a box in each case create a ScriptedUi of their own per case, so that the
    // message list starts empty and a count of 1 can be asserted.
    platform::testing::ScriptedUi host;
};

TEST_F(MeasurementQuery, LineLengthIsInTheWorkingFramesAxesAndYesKeepsItInTheFitReport)
{
    // Working X along world Y, working Y along world -X.
    Frame& frame = Add<Frame>("W");
    Transform axes;
    // The line's ends differ by (3, 0, 4) in the world. Working X reads world Y, 0; working Y
    // reads minus world X, -3; Z stays 4 and the magnitude is 5. The translation cancels out of
    // the difference.
    axes.SetAxes({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    axes.SetTranslation(50, 60, 70);
    frame.SetTransform(axes);
    ASSERT_TRUE(doc.SetWorkingFrame(frame.GetRef()));
    Pick(AddLine("L", {1, 2, 3}, {4, 2, 7}).GetRef());
    host.AnswerMessageBox(IDYES);
    // Taken before the query, since the old count is also the index at which the new item is
    // expected.
    const INT_PTR reportItems = doc.m_fitReportItems.GetSize();
    Run("CTDoc::OnQueryLineLengthOfLine");

    const CString text = "X = 0.000000  Y = -3.000000  Z = 4.000000  Mag = 5.000000";
    ExpectReported("Length of Line: L", text);
    ASSERT_EQ(doc.m_fitReportItems.GetSize(), reportItems + 1);
    const FitReportItem& item = *doc.m_fitReportItems.GetAt(reportItems);
    EXPECT_EQ(item.m_strName, "Length of Line: L");
    EXPECT_EQ(item.m_strKind, "Query");
    ASSERT_EQ(item.m_lines.GetSize(), 1);
    EXPECT_EQ(item.m_lines[0], text);
}

TEST_F(MeasurementQuery, NoSkipsTheFitReportButStillLogs)
{
    Pick(AddLine("L", {0, 0, 0}, {0, 0, 2}).GetRef());
    // The answer decides only about the fit report; the log entry is expected either way.
    host.AnswerMessageBox(IDNO);
    const INT_PTR reportItems = doc.m_fitReportItems.GetSize();
    Run("CTDoc::OnQueryLineLengthOfLine");
    ExpectReported("Length of Line: L", "X = 0.000000  Y = 0.000000  Z = 2.000000  Mag = 2.000000");
    EXPECT_EQ(doc.m_fitReportItems.GetSize(), reportItems);
}

TEST_F(MeasurementQuery, PicksOfAnotherKindAreIgnoredSilently)
{
    const struct {
        const char* operation;
        // One flag is enough to give each query a pick it cannot use: two planes for the queries
        // that need a line, a line and a plane for the others.
        bool linePlane; // line then plane, else two planes
    } cases[] = {{"CTDoc::OnQueryLineLengthOfLine", false},
                 {"CTDoc::OnQueryLineToLineAngle", false},
                 {"CTDoc::OnQueryLineToPlaneAngle", false},
                 {"CTDoc::OnQueryPlaneToPlaneAngleBetweenNormals", true},
                 {"CTDoc::OnQueryPointToCircleIgnoreOffsets", true},
                 {"CTDoc::OnQuerySensitivityCloudToSensitivityCloud", true}};
    Plane& plane = Add<Plane>("P");
    Line& line = AddLine("L", {0, 0, 0}, {1, 0, 0});
    // Messages and log entries are checked once after the loop, so one from any of the cases fails
    // the test.
    const int logged = doc.GetJobLog().GetCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        if (c.linePlane)
            Pick(line.GetRef(), plane.GetRef());
        else
            Pick(plane.GetRef(), plane.GetRef());
        Run(c.operation);
    }
    EXPECT_TRUE(host.MessageTexts().empty());
    EXPECT_EQ(doc.GetJobLog().GetCount(), logged);
}

TEST_F(MeasurementQuery, AnglesBetweenLinesAndPlanes)
{
    const double root3 = std::sqrt(3.0);
    Plane& floor = Add<Plane>("Floor", Along({0, 0, 0}, {0, 0, 1}));
    // The normal (0, 1, 1) leans 45 degrees from the floor's (0, 0, 1). Neither its length, which
    // is not 1, nor the position (5, 5, 5) plays a part in the angle.
    Plane& slope = Add<Plane>("Slope", Along({5, 5, 5}, {0, 1, 1}));
    Line& x = AddLine("X", {0, 0, 0}, {2, 0, 0});
    Line& diagonal = AddLine("D", {1, 1, 0}, {3, 3, 0});
    Line& back = AddLine("B", {3, 3, 0}, {1, 1, 0});
    // 60 degrees above the floor, rising or falling.
    Line& rising = AddLine("R", {0, 0, 0}, {1, 0, root3});
    // This is R with its ends swapped. A line against a plane gives 60 both ways, whereas a line
    // against a line depends on direction, as 45 for D and 135 for B show.
    Line& falling = AddLine("F", {1, 0, root3}, {0, 0, 0});
    const struct {
        const char* operation;
        BlobRef first, second;
        CString title;
        double angle;
    } cases[] = {
        {"CTDoc::OnQueryLineToLineAngle", x.GetRef(), diagonal.GetRef(), "Angle between lines: X and D", 45.0},
        {"CTDoc::OnQueryLineToLineAngle", x.GetRef(), back.GetRef(), "Angle between lines: X and B", 135.0},
        {"CTDoc::OnQueryLineToPlaneAngle", rising.GetRef(), floor.GetRef(), "Angle between line R and plane Floor",
         60.0},
        {"CTDoc::OnQueryLineToPlaneAngle", falling.GetRef(), floor.GetRef(), "Angle between line F and plane Floor",
         60.0},
        {"CTDoc::OnQueryLineToPlaneAngle", x.GetRef(), floor.GetRef(), "Angle between line X and plane Floor", 0.0},
        {"CTDoc::OnQueryPlaneToPlaneAngleBetweenNormals", floor.GetRef(), slope.GetRef(),
         "Plane Floor  to  Plane Slope", 45.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.GetString());
        platform::testing::ScriptedUi script;
        script.AnswerMessageBox(IDNO);
        Pick(c.first, c.second);
        Run(c.operation);
        CString text;
        // The expected angle goes through the same six-decimal form as the message, so a result
        // matches when it prints alike.
        text.Format("Angle = %f deg.", c.angle);
        ASSERT_EQ(script.MessageTexts().size(), 1u);
        EXPECT_EQ(script.MessageTexts()[0], Shown(c.title, text));
        EXPECT_EQ(LastLogEntry().GetLines()[0], text);
    }
}

// The feature comparison's angle queries: the angle between the directions less 0 or 90 degrees,
// a line with a plane in either order answered as the line-to-plane angle.
TEST_F(MeasurementQuery, FeatureAnglesAndNonPerpendicularity)
{
    Plane& floor = Add<Plane>("Floor", Along({0, 0, 0}, {0, 0, 1}));
    Plane& wall = Add<Plane>("Wall", Along({0, 0, 0}, {1, 0, 0}));
    Line& x = AddLine("X", {0, 0, 0}, {2, 0, 0});
    Line& back = AddLine("B", {3, 3, 0}, {1, 1, 0});
    // 60 degrees above the floor.
    Line& rising = AddLine("R", {0, 0, 0}, {1, 0, std::sqrt(3.0)});
    // OnFirstFeature gives the angle itself and OnFirstFeature143 the angle less 90: X and B at
    // 135 become 45, floor and wall at 90 become 0, and R with the floor at 60 becomes -30, sign
    // kept. A line and a plane are titled line first whatever the pick order.
    const struct {
        const char* operation;
        BlobRef first, second;
        CString title;
        double angle;
    } cases[] = {
        {"CTDoc::OnFirstFeature", x.GetRef(), back.GetRef(), "Angle between features: X (Line) and B (Line)", 135.0},
        {"CTDoc::OnFirstFeature", floor.GetRef(), wall.GetRef(), "Angle between features: Floor (Plane) and Wall (Plane)",
         90.0},
        {"CTDoc::OnFirstFeature143", floor.GetRef(), wall.GetRef(),
         "Non-Perpendicularity of features: Floor (Plane) and Wall (Plane)", 0.0},
        {"CTDoc::OnFirstFeature143", x.GetRef(), back.GetRef(),
         "Non-Perpendicularity of features: X (Line) and B (Line)", 45.0},
        {"CTDoc::OnFirstFeature", rising.GetRef(), floor.GetRef(), "Angle between line R and plane Floor", 60.0},
        {"CTDoc::OnFirstFeature", floor.GetRef(), rising.GetRef(), "Angle between line R and plane Floor", 60.0},
        {"CTDoc::OnFirstFeature143", floor.GetRef(), rising.GetRef(),
         "Angle between line R and plane Floor, Nominally: 90.000000", -30.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.GetString());
        platform::testing::ScriptedUi script;
        script.AnswerMessageBox(IDNO);
        Pick(c.first, c.second);
        Run(c.operation);
        CString text;
        text.Format("Angle = %f deg.", c.angle);
        ASSERT_EQ(script.MessageTexts().size(), 1u);
        EXPECT_EQ(script.MessageTexts()[0], Shown(c.title, text));
    }

    // A feature without a direction is named in a refusal, first or second.
    Ball& ball = Add<Ball>("S");
    // Both orders are tried because the refusal must name the ball, not simply the first or the
    // second pick. The line is acceptable in itself, as the cases above show.
    for (bool ballFirst : {true, false}) {
        platform::testing::ScriptedUi script;
        script.AnswerMessageBox(IDOK);
        const int logged = doc.GetJobLog().GetCount();
        if (ballFirst)
            Pick(ball.GetRef(), x.GetRef());
        else
            Pick(x.GetRef(), ball.GetRef());
        Run("CTDoc::OnFirstFeature143");
        ASSERT_EQ(script.MessageTexts().size(), 1u);
        EXPECT_EQ(script.MessageTexts()[0], "Feature 'S' of type 'Sphere' is not valid for this query.");
        EXPECT_EQ(doc.GetJobLog().GetCount(), logged);
    }
}

TEST_F(MeasurementQuery, LineToPlaneWithANominalNamesItAndTakesItOff)
{
    Plane& floor = Add<Plane>("Floor", Along({0, 0, 0}, {0, 0, 1}));
    Pick(AddLine("R", {0, 0, 0}, {1, 0, std::sqrt(3.0)}).GetRef(), floor.GetRef());
    host.AnswerMessageBox(IDNO);
    const double nominal = 90.0;
    // Calls the document directly to pass the nominal by pointer. The line rises at atan(sqrt(3))
    // = 60 degrees, and 60 - 90 = -30; the nominal also goes into the title.
    doc.QueryLineToPlaneAngle(&nominal);
    ExpectReported("Angle between line R and plane Floor, Nominally: 90.000000", "Angle = -30.000000 deg.");
}

TEST_F(MeasurementQuery, PointToCircleSplitsRadialAndPlanarAndIgnoresTheProbeOffset)
{
    Circle& circle = Add<Circle>("C", Along({10, 0, 0}, {0, 0, 1}));
    circle.m_radius = 10.0;
    // Point 0 lies 13 from the circle's axis: 13 - 10 = 3 outside, 4 off the plane, 5 in total.
    // Point 1 is (3, 4) from the centre: 5 - 10 = -5, so inside the circle, while Mag stays
    // positive. The 0.5 shows up in neither result.
    Container& group = AddGroup("G", {{23, 0, 4}, {13, 4, 0}}, 0.5);
    const struct {
        int point;
        const char* text;
    } cases[] = {
        {0, "Radial = 3.000000  Plane = 4.000000   Mag = 5.000000"},
        // In the circle's plane: no planar part, the total is the radial deviation's size.
        {1, "Radial = -5.000000  Plane = 0.000000   Mag = 5.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        platform::testing::ScriptedUi script;
        script.AnswerMessageBox(IDNO);
        Pick(PointOf(group, c.point), circle.GetRef());
        Run("CTDoc::OnQueryPointToCircleIgnoreOffsets");
        ASSERT_EQ(script.MessageTexts().size(), 1u);
        EXPECT_EQ(script.MessageTexts()[0],
                  Shown("Point " + doc.GetTargetName(PointOf(group, c.point)) + " to Circle C", c.text));
    }
}

TEST_F(MeasurementQuery, SensitivityUsesOnlyTheSamplePairsBothPointsHave)
{
    Container& group = AddGroup("G", {{0, 0, 0}, {10, 0, 0}});
    TarvoUncertaintyField& a = group.GetTargets().GetAt(0)->GetUncertaintyField();
    TarvoUncertaintyField& b = group.GetTargets().GetAt(1)->GetUncertaintyField();
    // Pairs: distance 10, then 9; A's third sample (distance 11) has no partner.
    a.AddSample({0, 0, 0});
    // Samples are offsets from the point itself: A moved by 1 towards B, which stays at 10, gives
    // the distance 9.
    a.AddSample({1, 0, 0});
    // Were this sample used, Max would be 11 and Range 2.
    a.AddSample({-1, 0, 0});
    b.AddSample({0, 0, 0});
    b.AddSample({0, 0, 0});
    Pick(PointOf(group, 0), PointOf(group, 1));
    // This box only informs and carries no fit report question, so it is answered with OK.
    host.AnswerMessageBox(IDOK);
    const int logged = doc.GetJobLog().GetCount();
    Run("CTDoc::OnQuerySensitivityCloudToSensitivityCloud");

    // Deviations 0 and -1 from the nominal: sample standard deviation sqrt(1/2).
    CString expected;
    // The deviations 0 and -1 have the mean -0.5; their squared differences add up to 0.25 + 0.25
    // = 0.5, which is divided by 2 - 1 before the root. The confidence factor is read from the
    // document, so the test does not depend on its value.
    expected.Format("Nominal Length = 10.000000\nMin 9.000000  Max 10.000000  Range 1.000000\nUncertainty +- %f",
                    std::sqrt(0.5) * doc.GetConfidenceFactor());
    ASSERT_EQ(host.MessageTexts().size(), 1u);
    EXPECT_EQ(host.MessageTexts()[0], expected);
    EXPECT_EQ(doc.GetJobLog().GetCount(), logged) << "nothing is logged";
}

} // namespace measurement_queries_test
