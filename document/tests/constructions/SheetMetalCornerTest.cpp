// Frames from an anchor point and two directions, and the sheet-metal corner frame built on them
// through its selection body.
#include "document/CTDoc.h"
#include "document/constructions/DPickAxis.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/FramesByPointsAndVectors.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace
{
void ExpectNearVector(const Vector& actual, const Vector& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

struct PlacementCase {
    const char* note;
    Vector anchor, values, primary;
    int primaryAxis;
    Vector secondary;
    int secondaryAxis;
    Vector origin, x, y, z;
};

TEST(FramesByPointsAndVectors, PlacementPutsEachDirectionOnItsSignedAxisAndTheAnchorAtItsValues)
{
    using F = FramesByPointsAndVectors;
    const PlacementCase cases[] = {
        {"job axes at the anchor",
         {1, 2, 3},
         {0, 0, 0},
         {10, 0, 0},
         F::PlusX,
         {0, 10, 0},
         F::PlusY,
         {1, 2, 3},
         {1, 0, 0},
         {0, 1, 0},
         {0, 0, 1}},
        {"anchor values shift the origin",
         {1, 2, 3},
         {5, 0, 0},
         {10, 0, 0},
         F::PlusX,
         {0, 10, 0},
         F::PlusY,
         {-4, 2, 3},
         {1, 0, 0},
         {0, 1, 0},
         {0, 0, 1}},
        {"Y is the third axis, right-handed",
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 2},
         F::PlusZ,
         {3, 0, 0},
         F::PlusX,
         {0, 0, 0},
         {1, 0, 0},
         {0, 1, 0},
         {0, 0, 1}},
        {"-X reverses the direction",
         {0, 0, 0},
         {0, 0, 0},
         {1, 0, 0},
         F::MinusX,
         {0, 1, 0},
         F::PlusY,
         {0, 0, 0},
         {-1, 0, 0},
         {0, 1, 0},
         {0, 0, -1}},
        {"a slanted secondary keeps only its part normal to the primary",
         {0, 0, 0},
         {0, 0, 0},
         {1, 0, 0},
         F::PlusX,
         {1, 1, 0},
         F::MinusZ,
         {0, 0, 0},
         {1, 0, 0},
         {0, 0, 1},
         {0, -1, 0}},
    };
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.note);
        F construction;
        construction.m_anchorPoint = c.anchor;
        construction.m_anchorValues = c.values;
        construction.m_primaryDirection = c.primary;
        construction.m_nPrimaryAxis = c.primaryAxis;
        construction.m_secondaryDirection = c.secondary;
        construction.m_nSecondaryAxis = c.secondaryAxis;
        const CString name = c.note;
        const BlobRef made = construction.Construct(doc, &name);
        ASSERT_TRUE(doc.GetDatabase().IsValidBlobRef(made));
        const Transform placement = doc.GetDatabase().GetBlob(made)->GetTransform();
        ExpectNearVector(placement.GetTranslation(), c.origin);
        ExpectNearVector(placement.GetXAxis(), c.x);
        ExpectNearVector(placement.GetYAxis(), c.y);
        ExpectNearVector(placement.GetZAxis(), c.z);
        // The anchor point has the chosen coordinates in the new frame.
        ExpectNearVector(placement.GetInverse() * c.anchor, c.values);
    }
}

TEST(FramesByPointsAndVectors, ParallelDirectionsOrOneAxisForBothMakeNoFrame)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const unsigned long objects = doc.GetDatabase().GetActiveCollection()->GetBlobs().GetSize();
    FramesByPointsAndVectors construction;
    construction.m_primaryDirection = Vector(1, 0, 0);
    construction.m_secondaryDirection = Vector(-2, 0, 0);
    construction.m_nSecondaryAxis = FramesByPointsAndVectors::PlusY;
    const CString name = "F";
    EXPECT_FALSE(construction.Construct(doc, &name).IsValid());

    construction.m_secondaryDirection = Vector(0, 1, 0);
    construction.m_nSecondaryAxis = FramesByPointsAndVectors::MinusX;
    EXPECT_FALSE(construction.Construct(doc, &name).IsValid());
    EXPECT_EQ(doc.GetDatabase().GetActiveCollection()->GetBlobs().GetSize(), objects) << "no frame was added";
    EXPECT_STREQ(FramesByPointsAndVectors::GetAxisLabel(5), "-Z");
    EXPECT_STREQ(FramesByPointsAndVectors::GetAxisLabel(6), "?");
}

class SheetMetalCorner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.AddNamedPlane(planeRef, Transform(), "Face", 10.0); // the XY plane, normal +Z
        firstRef = AddLine("Edge1", Vector(1, 0, 0.5), Vector(5, 0, 0.5));
        secondRef = AddLine("Edge2", Vector(0, 1, -0.2), Vector(0, 6, -0.2));
        auto* group = new Container;
        group->SetName("G");
        const BlobRef groupRef(ActiveRef(), Objects().Add(group));
        const TargetIndex index = group->AddTarget(Vector(3, 3, 0), "Probe", 0.0);
        group->GetTargets().GetAt(index)->SetOffsets(0.25, 0.0);
        pointRef = TargetRef(groupRef, index);
    }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    CollectionRef ActiveRef() { return doc.GetDatabase().GetActiveCollection()->GetRef(); }

    BlobRef AddLine(const char* name, const Vector& begin, const Vector& end)
    {
        auto* line = new Line;
        line->SetName(name);
        const BlobIndex index = Objects().Add(line);
        line->SetFromPoints(begin, end);
        return BlobRef(ActiveRef(), index);
    }

    void AnswerAxis(int control, const char* prompt)
    {
        host.AnswerModal<DPickAxis>([control, prompt](DPickAxis& dialog) {
            CString shown;
            dialog.GetDlgItemText(IDC_PICK_AXIS_PROMPT, shown);
            EXPECT_EQ(shown, prompt);
            if (control == IDCANCEL) {
                platform::UserActions::Click(dialog, IDCANCEL);
                return;
            }
            if (control)
                platform::UserActions::Click(dialog, control);
            platform::UserActions::Click(dialog, IDOK);
        });
    }

    // Picks plane, both lines and the point and completes mode 279.
    void Run()
    {
        doc.m_pSelection->Clear();
        doc.m_pSelection->SetSelectedRefAt(0, planeRef);
        doc.m_pSelection->SetSelectedRefAt(1, firstRef);
        doc.m_pSelection->SetSelectedRefAt(2, secondRef);
        doc.m_pSelection->SetSelectedRefAt(3, pointRef);
        SelectionBodyCall call(doc, view, SelectionMode::ConstructFramePlaneLineLineSheetMetalCorner);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructFramePlaneLineLineSheetMetalCorner", call));
    }

    Frame* LastFrame() { return dynamic_cast<Frame*>(Objects().GetAt(BlobIndex(int(Objects().GetSize()) - 1))); }

    static constexpr const char* kPrimaryPrompt = "Plane Normal Defines Primary Axis as...";
    static constexpr const char* kSecondaryPrompt = "First Line Defines Secondary Axis as...";

    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    BlobRef planeRef, firstRef, secondRef;
    TargetRef pointRef;
};

TEST_F(SheetMetalCorner, TheFrameSitsInsideTheCornerByTheProbeOffsetWithTheChosenAxes)
{
    struct Case {
        int primaryControl; // 0 keeps the preset
        int secondaryControl;
        Vector x, y, z;
    };
    const Case cases[] = {
        {0, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},                             // Z normal, X along the first edge
        {IDC_PICK_AXIS_X, IDC_PICK_AXIS_Y, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, // X normal, Y along it
    };
    for (const Case& c : cases) {
        const unsigned long before = Objects().GetSize();
        AnswerAxis(c.primaryControl, kPrimaryPrompt);
        AnswerAxis(c.secondaryControl, kSecondaryPrompt);
        Run();
        ASSERT_EQ(Objects().GetSize(), before + 1);
        Frame* frame = LastFrame();
        ASSERT_NE(frame, nullptr);
        const Transform placement = frame->GetTransform();
        // The edges projected onto the face meet at the job origin; the offset moves in along both.
        ExpectNearVector(placement.GetTranslation(), Vector(0.25, 0.25, 0));
        ExpectNearVector(placement.GetXAxis(), c.x);
        ExpectNearVector(placement.GetYAxis(), c.y);
        ExpectNearVector(placement.GetZAxis(), c.z);
        EXPECT_EQ(frame->GetHistory().GetEntry(frame->GetHistory().GetCount() - 1).GetTitle(),
                  "Constructed with Points and Vectors");
    }
    host.VerifyAllAnswersUsed();
}

TEST_F(SheetMetalCorner, OneAxisForBothOrCancelMakesNoFrame)
{
    const unsigned long before = Objects().GetSize();
    AnswerAxis(IDC_PICK_AXIS_X, kPrimaryPrompt);
    AnswerAxis(IDC_PICK_AXIS_X, kSecondaryPrompt);
    host.AnswerMessageBox(IDOK, "Invalid Axis specification!");
    Run();
    EXPECT_EQ(Objects().GetSize(), before);

    AnswerAxis(IDCANCEL, kPrimaryPrompt); // no second question
    Run();
    EXPECT_EQ(Objects().GetSize(), before);
    host.VerifyAllAnswersUsed();
}

TEST_F(SheetMetalCorner, EdgesThatMakeNoCornerOnTheFaceAreRefusedBeforeAnyQuestion)
{
    const unsigned long before = Objects().GetSize();
    const struct {
        Vector begin, end;
    } seconds[] = {
        {{0, 2, 1}, {7, 2, 3}}, // parallel to the first edge once projected
        {{2, 2, 0}, {2, 2, 9}}, // normal to the face: projects to a single point
    };
    for (const auto& second : seconds) {
        auto* line = dynamic_cast<Line*>(doc.GetDatabase().GetBlob(secondRef));
        ASSERT_NE(line, nullptr);
        line->SetFromPoints(second.begin, second.end);
        host.AnswerMessageBox(IDOK, "do not meet at a corner");
        Run();
        EXPECT_EQ(Objects().GetSize(), before);
    }
    host.VerifyAllAnswersUsed();
}

TEST_F(SheetMetalCorner, IntersectLinesGivesTheMidpointOfClosestApproach)
{
    Line alongX, alongY;
    alongX.SetFromPoints(Vector(-1, 0, 0), Vector(4, 0, 0));
    alongY.SetFromPoints(Vector(3, 5, 2), Vector(3, 9, 2)); // skew: closest at (3, 0, 0) and (3, 0, 2)
    Vector point(7, 7, 7);
    EXPECT_EQ(doc.IntersectLines(alongX, alongY, point), 1);
    ExpectNearVector(point, Vector(3, 0, 1));

    Line parallel;
    parallel.SetFromPoints(Vector(0, 1, 0), Vector(2, 1, 0));
    EXPECT_EQ(doc.IntersectLines(alongX, parallel, point), 0);
    ExpectNearVector(point, Vector(3, 0, 1)); // unchanged
}
} // namespace
