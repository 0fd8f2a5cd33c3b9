// The plane, line and point (3-2-1) frame: the computation against frames whose points are made in them,
// its refusals, and the frame construction through its selection body and dialog.
#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/constructions/DPlaneLinePoint.h"
#include "document/constructions/FrameConstructionLog.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/GenVec.h"
#include "olmarek/StopNow.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace
{
using platform::UserActions;

double Gap(const Transform& a, const Transform& b)
{
    double gap = 0.0;
    for (const Vector& p : {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 0), Vector(0, 0, 100)})
        gap = std::max(gap, (a * p - b * p).Length());
    return gap;
}

// A point given by its coordinates along the plane axis, the line axis and the third axis.
Vector InFrame(int planeAxis, int lineAxis, double alongPlane, double alongLine, double alongThird)
{
    std::array<double, 3> c{};
    c[size_t(planeAxis)] = alongPlane;
    c[size_t(lineAxis)] = alongLine;
    c[size_t(3 - planeAxis - lineAxis)] = alongThird;
    return {c[0], c[1], c[2]};
}

// Plane, line and locator points made in a known frame, far from the origin. The values are taken
// along the fitted normal, which a reversed plane turns round: then the points lie at minus their value.
struct MeasuredFrame {
    MeasuredFrame(const Transform& frame_, int planeAxis_, int lineAxis_, int planeReverse_ = 0)
        : frame(frame_), planeAxis(planeAxis_), lineAxis(lineAxis_), planeReverse(planeReverse_)
    {
        const double sense = planeReverse ? -1.0 : 1.0;
        const double values[] = {0.0, 0.5, -0.25, 1.0};
        const double spots[][2] = {{0, 0}, {40, 5}, {10, 50}, {-30, 20}};
        values_.Create(4, 1);
        for (int i = 0; i < 4; ++i) {
            plane.Add(frame * InFrame(planeAxis, lineAxis, sense * values[i], spots[i][0], spots[i][1]));
            values_[i] = values[i];
        }
        for (double t : {-20.0, 5.0, 60.0})
            line.Add(frame * InFrame(planeAxis, lineAxis, 12.0, t, -7.0));
        locatorInFrame = InFrame(planeAxis, lineAxis, 3.0, 8.0, -4.0);
        locator = frame * locatorInFrame;
    }
    bool Compute(const CTDoc& doc, int lineReverse, const Vector& locatorValues, Transform& result,
                 CStringArray& report) const
    {
        return doc.ComputePlaneLinePointTransform(planeAxis, plane, values_, planeReverse, lineAxis, line, lineReverse,
                                                  locator, locatorValues, result, report);
    }
    Transform frame;
    int planeAxis, lineAxis, planeReverse;
    VectorArray plane, line;
    GenVec values_;
    Vector locatorInFrame, locator;
};

class PlaneLinePoint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StopNow = 0; // an earlier test's stopped operation
        ASSERT_TRUE(doc.OnNewDocument());
    }

    // A point of the group "G" of the active collection, the group made with the first point.
    TargetRef AddPoint(const char* name, const Vector& position)
    {
        Collection& active = *doc.GetDatabase().GetActiveCollection();
        if (!group) {
            group = new Container;
            group->SetName("G");
            groupRef = BlobRef(active.GetRef(), active.GetBlobs().Add(group));
        }
        return TargetRef(groupRef, group->AddTarget(position, name, 0.0));
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    Container* group = nullptr;
    BlobRef groupRef;
};

TEST_F(PlaneLinePoint, EveryAxisPairGivesBackTheFrameThePointsWereMadeIn)
{
    Transform frame;
    frame.SetTranslationRotation({1200, -800, 450}, {17, -33, 121});
    for (int planeAxis = 0; planeAxis < 3; ++planeAxis)
        for (int lineAxis = 0; lineAxis < 3; ++lineAxis) {
            if (planeAxis == lineAxis)
                continue;
            SCOPED_TRACE(testing::Message() << "plane " << planeAxis << " line " << lineAxis);
            // The fit turns the normal towards the working origin; reversing it undoes that.
            const Vector origin = frame.GetInverse() * Vector();
            const double originAlongPlane = planeAxis == 0 ? origin.x : planeAxis == 1 ? origin.y : origin.z;
            const MeasuredFrame setup(frame, planeAxis, lineAxis, originAlongPlane > 0 ? 0 : 1);
            const Vector values = setup.locatorInFrame;
            // The line's sense is the fit's: exactly one of the two senses gives the frame back.
            int matches = 0;
            for (int lineReverse : {0, 1}) {
                Transform result;
                CStringArray report;
                ASSERT_TRUE(setup.Compute(doc, lineReverse, values, result, report));
                EXPECT_FALSE(result.IsLeftHanded());
                if (Gap(result, frame) < 1e-8)
                    ++matches;
            }
            EXPECT_EQ(matches, 1);
        }
}

TEST_F(PlaneLinePoint, TheLocatorReadsItsValuesOnTheTwoOtherAxesAndKeepsItsHeight)
{
    // The plane 50 below the working origin, which lies on its positive side.
    Transform below;
    below.SetTranslation({0, 0, -50});
    const MeasuredFrame setup(below, 2, 0);
    Transform result;
    CStringArray report;
    int lineReverse = 0;
    ASSERT_TRUE(setup.Compute(doc, lineReverse, Vector(), result, report));
    if (result.GetXAxis().x < 0) {
        lineReverse = 1;
        ASSERT_TRUE(setup.Compute(doc, lineReverse, Vector(), result, report));
    }
    // All values 0: the origin is the foot of the locator on the plane, X along the line, Z the normal.
    EXPECT_LT((result.GetTranslation() - Vector(8.0, -4.0, -50.0)).Length(), 1e-9);
    EXPECT_LT((result.GetXAxis() - Vector(1, 0, 0)).Length(), 1e-12);
    EXPECT_LT((result.GetZAxis() - Vector(0, 0, 1)).Length(), 1e-12);

    ASSERT_TRUE(setup.Compute(doc, lineReverse, Vector(10, 20, 99), result, report));
    const Vector reading = result.GetInverse() * setup.locator;
    EXPECT_LT((reading - Vector(10, 20, 3.0)).Length(), 1e-9);

    // The report: its heading, the fits, the transformation and the points in the new frame.
    ASSERT_GT(report.GetSize(), 20);
    EXPECT_EQ(report[0], CString("Plane, Line, Point Transformation"));
    EXPECT_EQ(report[2], CString("Plane Fitted to define the Z Axis Direction and Z value for the Origin."));
    EXPECT_EQ(report[report.GetSize() - 2], CString("  Locator Point:"));
    EXPECT_EQ(report[report.GetSize() - 1], CString("    10.000000, 20.000000, 3.000000"));
}

TEST_F(PlaneLinePoint, RefusesEqualAxesAndPointsThatDetermineNoFrame)
{
    Transform below;
    below.SetTranslation({0, 0, -50});
    const MeasuredFrame good(below, 2, 0);
    Transform result;
    result.SetTranslation({1, 2, 3});
    const Transform untouched = result;
    CStringArray report;
    report.Add("kept");
    EXPECT_FALSE(doc.ComputePlaneLinePointTransform(1, good.plane, good.values_, 0, 1, good.line, 0, good.locator,
                                                    Vector(), result, report));

    VectorArray collinear;
    for (double t : {0.0, 1.0, 2.0, 3.0})
        collinear.Add(Vector(t, 2 * t, 0));
    EXPECT_FALSE(doc.ComputePlaneLinePointTransform(2, collinear, good.values_, 0, 0, good.line, 0, good.locator,
                                                    Vector(), result, report));

    VectorArray alongNormal;
    alongNormal.Add(Vector(1, 1, -50));
    alongNormal.Add(Vector(1, 1, -45));
    EXPECT_FALSE(doc.ComputePlaneLinePointTransform(2, good.plane, good.values_, 0, 0, alongNormal, 0, good.locator,
                                                    Vector(), result, report));
    EXPECT_EQ(result, untouched);
    ASSERT_EQ(report.GetSize(), 1);
    EXPECT_EQ(report[0], CString("kept"));
}

TEST_F(PlaneLinePoint, TheConstructCommandMakesAFrameFromTheDialogsChoices)
{
    Collection& active = *doc.GetDatabase().GetActiveCollection();
    // A plane at Y = 2, a line along Z and a locator point.
    const TargetRef locator = AddPoint("L", {5, 7, 9});
    SelectionWrapper& selection = *doc.m_pSelection;
    selection.Clear();
    selection.SetSelectedRefAt(0, locator);
    for (auto [name, position] : {std::pair{"A1", Vector(0, 4, 0)}, std::pair{"A2", Vector(0, 4, 10)}})
        selection.firstStagePicks.Add(new TargetRef(AddPoint(name, position)));
    for (auto [name, position] :
         {std::pair{"P1", Vector(0, 2, 0)}, std::pair{"P2", Vector(10, 2, 0)}, std::pair{"P3", Vector(0, 2, 10)}})
        selection.pointPicks.Add(new TargetRef(AddPoint(name, position)));

    host.AnswerModal<DPlaneLinePoint>([](DPlaneLinePoint& dialog) {
        // The plane taking the line's axis moves the line on to the next one.
        UserActions::Click(dialog, IDC_PLP_PLANE_X);
        EXPECT_EQ(dialog.m_lineAxis, 1);
        UserActions::Click(dialog, IDC_PLP_PLANE_Y);
        EXPECT_EQ(dialog.m_lineAxis, 2);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PLP_LINE_Z), 1u);
        EXPECT_FALSE(dialog.GetDlgItem(IDC_PLP_LOCATOR_Y)->IsWindowEnabled());
        EXPECT_TRUE(dialog.GetDlgItem(IDC_PLP_LOCATOR_Z)->IsWindowEnabled());
        // Every plane point lies 1.5 along Y in the new frame.
        for (int row = 0; row < 3; ++row) {
            static_cast<CListBox&>(UserActions::Control(dialog, IDC_PLP_PLANE_POINTS)).DoubleClickByOperator(row);
        }
        UserActions::Type(dialog, IDC_PLP_LOCATOR_X, "100");
        UserActions::Click(dialog, IDC_PLP_SHOW_RESULTS);
        UserActions::Click(dialog, IDOK);
    });
    for (int row = 0; row < 3; ++row)
        host.AnswerModal<DAskUser>([](DAskUser& ask) {
            UserActions::Type(ask, olmarek::IDC_ASK_VALUE, "1.5");
            UserActions::Click(ask, IDOK);
        });
    host.AnswerModal<DResiduals>([](DResiduals& results) {
        EXPECT_EQ((*results.m_pLines)[0], CString("Plane, Line, Point Transformation"));
        UserActions::Click(results, IDOK);
    });
    CTView view;
    SelectionBodyCall call(doc, view, SelectionMode::ConstructFramePlaneLinePoint321);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructFramePlaneLinePoint321", call));
    host.VerifyAllAnswersUsed();

    CollectionBlobs& objects = active.GetBlobs();
    auto* frame = dynamic_cast<Frame*>(objects.GetAt(BlobIndex(int(objects.GetSize()) - 1)));
    ASSERT_NE(frame, nullptr);
    const Transform placement = frame->GetTransform();
    for (auto [position, y] : {std::pair{Vector(0, 2, 0), 1.5}, std::pair{Vector(10, 2, 10), 1.5}}) {
        const Vector reading = placement.GetInverse() * position;
        EXPECT_NEAR(reading.y, y, 1e-9);
    }
    const Vector locatorReading = placement.GetInverse() * Vector(5, 7, 9);
    EXPECT_NEAR(locatorReading.x, 100.0, 1e-9);
    EXPECT_NEAR(locatorReading.z, 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(placement.GetZAxis().z), 1.0, 1e-12) << "Z along the line";
    const LogEntry& history = frame->GetHistory().GetEntry(frame->GetHistory().GetCount() - 1);
    EXPECT_EQ(history.GetTitle(), CString("Constructed From Plane, Line, Point (3-2-1)"));
    ASSERT_EQ(history.GetLines().GetSize(), 3 + 3 + 2 + 1);
    EXPECT_EQ(history.GetLines()[0], CString("Plane:"));
    EXPECT_EQ(history.GetLines()[4], CString("Line:"));
    EXPECT_EQ(history.GetLines()[7], CString("Point:"));
}

// Plane points on one line fit no plane: "Show Results" still shows the report lines and "Done"
// closes the dialog without a frame and without a message of its own.
TEST_F(PlaneLinePoint, PointsThatFitNoPlaneMakeNoFrameAndNoMessage)
{
    Collection& active = *doc.GetDatabase().GetActiveCollection();
    SelectionWrapper& selection = *doc.m_pSelection;
    selection.Clear();
    selection.SetSelectedRefAt(0, AddPoint("L", {5, 7, 9}));
    for (auto [name, position] : {std::pair{"A1", Vector(0, 4, 0)}, std::pair{"A2", Vector(0, 4, 10)}})
        selection.firstStagePicks.Add(new TargetRef(AddPoint(name, position)));
    for (auto [name, position] :
         {std::pair{"P1", Vector(0, 2, 0)}, std::pair{"P2", Vector(10, 2, 0)}, std::pair{"P3", Vector(20, 2, 0)}})
        selection.pointPicks.Add(new TargetRef(AddPoint(name, position)));
    const unsigned long objects = active.GetBlobs().GetSize();

    host.AnswerModal<DPlaneLinePoint>([](DPlaneLinePoint& dialog) {
        UserActions::Click(dialog, IDC_PLP_SHOW_RESULTS);
        EXPECT_FALSE(dialog.m_computed);
        UserActions::Click(dialog, IDOK);
    });
    host.AnswerModal<DResiduals>([](DResiduals& results) {
        EXPECT_EQ((*results.m_pLines).GetSize(), 0);
        UserActions::Click(results, IDOK);
    });
    CTView view;
    SelectionBodyCall call(doc, view, SelectionMode::ConstructFramePlaneLinePoint321);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructFramePlaneLinePoint321", call));
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(active.GetBlobs().GetSize(), objects);
}

} // namespace

// A job whose active collection is gone (as a job read without one) takes no frame: the construction
// makes none and records none, where it would otherwise end on the missing collection.
TEST_F(PlaneLinePoint, WithoutAnActiveCollectionNoFrameIsMadeOrRecorded)
{
    const int logged = doc.GetJobLog().GetCount();
    doc.GetDatabase().SetActiveCollection(CollectionRef(CollectionIndex(99)));
    const BlobRef added = doc.AddNumberedFrame(Transform(), 0, nullptr);
    EXPECT_FALSE(doc.GetDatabase().IsValidBlobRef(added));
    RecordFrameConstruction(doc, added, "Constructed From Plane, Line, Point (3-2-1)", CStringArray());
    EXPECT_EQ(doc.GetJobLog().GetCount(), logged);
}
