// Analysis > Temperature Compensation through its selection body: the picked groups scaled about the
// picked frame's origin by the factor of the compensation dialog, in copies named with the suffix or
// in place, and nothing changed when the operator cancels.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/DScaleGroup.h"
#include "instruments/dialogs/DTempCompensation.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <vector>

namespace scale_groups_about_frame_test
{

using platform::UserActions;

// Scales a group about a frame's origin and compares every point with the position computed from
// these two constants. A run passes through two dialogs: the first gives the factor, the second
// chooses between a copy and scaling in place. Both answers are queued, in that order, before Run
// selects the frame and the group and calls the selection body. The last two tests use the same
// fixture for the dialog's saved placement and for listing all points of the document.
const Vector kOrigin(10, 0, 0);
// The first point lies on the origin and must stay put at any factor. With factor 2 the second
// goes from (20, 0, 0) to (30, 0, 0) and the third from (10, 5, 5) to (10, 10, 10).
const std::vector<Vector> kPoints = {{10, 0, 0}, {20, 0, 0}, {10, 5, 5}};

class ScaleGroupsAboutFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        Transform placement;
        // With a rotated frame, a result left in the frame's own axes would miss the expected
        // positions.
        placement.SetRotation(0, 0, 30); // only the origin counts
        placement.SetTranslation(kOrigin);
        doc.AddNamedFrame(frame, placement, "F");
        CollectionBlobs& blobs = Objects();
        auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("G", true)));
        for (size_t i = 0; i < kPoints.size(); ++i) {
            CString name;
            name.Format("P%d", int(i + 1));
            group->AddTarget(kPoints[i], name, 0.0);
            // Measured at the start, so that the tests can see the mark go from scaled points and
            // stay on untouched ones.
            group->GetTargets().GetAt(i)->SetMeasured(true);
        }
        source = group;
    }
    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // Gives null both when no group has the name and when the object found is not a Container.
    Container* Group(const char* name)
    {
        BlobIndex found;
        return Objects().FindGroup(name, found) ? dynamic_cast<Container*>(Objects().GetAt(found)) : nullptr;
    }
    // Only queues the answer; it is played when Run opens the dialog. The text is captured as a
    // pointer and must live until then, which the literals passed by the tests do.
    void ManualScale(const char* scale)
    {
        host.AnswerModal<DTempCompensation>([scale](DTempCompensation& dialog) {
            UserActions::Click(dialog, IDC_TC_MANUAL);
            UserActions::Type(dialog, IDC_TC_MANUAL_SCALE, scale);
            UserActions::Click(dialog, IDOK);
        });
    }
    void Run()
    {
        doc.m_pSelection->Clear();
        // The frame goes in slot 0 and the group to be scaled in slot 1.
        doc.m_pSelection->SetSelectedRefAt(0, frame);
        doc.m_pSelection->SetSelectedRefAt(1, source->GetRef());
        SelectionBodyCall call(doc, view, SelectionMode::AnalysisTemperatureCompensation);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnAnalysisTemperatureCompensation", call));
        host.VerifyAllAnswersUsed();
        EXPECT_TRUE(host.Failures().empty());
    }
    static void ExpectScaled(const Container& group, double scale)
    {
        ASSERT_EQ(group.GetTargets().GetSize(), kPoints.size());
        for (size_t i = 0; i < kPoints.size(); ++i) {
            const Target& point = *group.GetTargets().GetAt(i);
            // The distance from the origin is multiplied and the origin added back. With a scale
            // of 1 this gives the starting points, so the helper also proves that nothing moved.
            EXPECT_LT(point.GetPosition()->Distance(kOrigin + scale * (kPoints[i] - kOrigin)), 1e-9) << i;
        }
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    BlobRef frame;
    Container* source = nullptr;
};

TEST_F(ScaleGroupsAboutFrame, ACopyNamedWithTheScaleIsScaledAndTheSourceHidden)
{
    Objects().FindOrCreateGroup("G Scale = 2.000000", true); // taken: the copy gets "*"
    ManualScale("2");
    host.AnswerModal<DScaleGroup>([](DScaleGroup& dialog) {
        // The typed "2" appears with six decimals, and the suffix becomes part of the copy's name.
        EXPECT_EQ(dialog.m_suffix, CString(" Scale = 2.000000"));
        EXPECT_EQ(dialog.m_message,
                  CString("Scaling Origin Frame: F, Groups to be Scaled: 1\nScale Factor = 2.000000"));
        EXPECT_EQ(dialog.m_makeCopy, 1);
        // The caption text, the copy check and the suffix sit at 5231, 4109 and 4310.
        CString caption, suffix;
        dialog.GetDlgItem(5231)->GetWindowText(caption);
        dialog.GetDlgItem(4310)->GetWindowText(suffix);
        // The controls are compared with the members to show that the values really reached the
        // window.
        EXPECT_EQ(caption, dialog.m_message);
        EXPECT_EQ(suffix, CString(" Scale = 2.000000"));
        EXPECT_EQ(dialog.IsDlgButtonChecked(4109), 1u);
        UserActions::Click(dialog, IDOK);
    });
    Run();
    const Container* copy = Group("G Scale = 2.000000*");
    ASSERT_NE(copy, nullptr);
    ExpectScaled(*copy, 2.0);
    // The copy is computed, not observed, so its points are not marked as measured although those
    // of the source are.
    EXPECT_FALSE(copy->GetTargets().GetAt(1)->IsMeasured());
    ExpectScaled(*source, 1.0);
    EXPECT_FALSE(source->IsVisible());
}

TEST_F(ScaleGroupsAboutFrame, WithoutACopyTheGroupItselfIsScaled)
{
    // Counted before the run, so that a copy created by mistake would show.
    const unsigned long objects = Objects().GetSize();
    ManualScale("0.5");
    host.AnswerModal<DScaleGroup>([](DScaleGroup& dialog) {
        // The copy box opens checked, so one click clears it.
        UserActions::Click(dialog, IDC_SCALE_GROUP_COPY);
        UserActions::Click(dialog, IDOK);
    });
    Run();
    EXPECT_EQ(Objects().GetSize(), objects);
    ExpectScaled(*source, 0.5);
    // Scaling in place removes the mark from the group's own points too.
    EXPECT_FALSE(source->GetTargets().GetAt(0)->IsMeasured());
    EXPECT_TRUE(source->IsVisible());
}

TEST_F(ScaleGroupsAboutFrame, CancelInEitherDialogChangesNothing)
{
    const unsigned long objects = Objects().GetSize();
    host.AnswerModal<DTempCompensation>([](DTempCompensation& dialog) { UserActions::Click(dialog, IDCANCEL); });
    // Only the first dialog has an answer: cancelling there must end the run before the scale
    // dialog opens.
    Run();
    ManualScale("2");
    host.AnswerModal<DScaleGroup>([](DScaleGroup& dialog) { UserActions::Click(dialog, IDCANCEL); });
    Run();
    EXPECT_EQ(Objects().GetSize(), objects);
    ExpectScaled(*source, 1.0);
    // Still measured, so the cancelled runs did not touch the points' marks either.
    EXPECT_TRUE(source->GetTargets().GetAt(0)->IsMeasured());
}

// "Scale Group" keeps its window's placement in the settings from one run to the next.
TEST_F(ScaleGroupsAboutFrame, TheDialogsPlacementComesBackFromTheSettings)
{
    ScratchFolder home{true};
    CWinApp application{"Veltrane"};
    application.SetRegistryKey("Brackwater");
    ManualScale("2");
    host.AnswerModal<DScaleGroup>([](DScaleGroup& dialog) {
        // Given as left, top, width and height, but stored as edges: 150 + 300 = 450 on the right
        // and 60 + 200 = 260 at the bottom. The dialog is then cancelled, so the placement is
        // saved without OK as well.
        dialog.MoveWindow(150, 60, 300, 200);
        UserActions::Click(dialog, IDCANCEL);
    });
    Run();
    EXPECT_EQ(application.GetProfileString("windows", "DScaleGroup", ""), "150,60,450,260,0");
    CRect shown;
    ManualScale("2");
    host.AnswerModal<DScaleGroup>([&shown](DScaleGroup& dialog) {
        // Read as soon as the dialog is open and before anything moves it, so the position can
        // only come from the settings.
        dialog.GetWindowRect(&shown);
        UserActions::Click(dialog, IDCANCEL);
    });
    Run();
    EXPECT_EQ(shown.TopLeft(), CPoint(150, 60));
}

// Every point of every group in every collection, in order; the list is emptied first and objects that
// are no point groups give nothing.
TEST_F(ScaleGroupsAboutFrame, AllTargetReferencesRunThroughCollectionsGroupsAndPoints)
{
    auto* second = new Collection;
    second->SetName("Second");
    doc.GetDatabase().AddCollection(second);
    auto* other = new Container;
    other->SetName("H");
    other->AddTarget(Vector(1, 1, 1), "Q1", 0.0);
    second->GetBlobs().Add(other);

    BKWObArray<TargetRef> refs;
    // An entry already in the list; if it were kept, the result would have more than the four
    // expected points.
    refs.Add(new TargetRef);
    doc.CollectAllTargetRefs(refs);
    std::vector<CString> names;
    for (unsigned long i = 0; i < refs.GetSize(); ++i) {
        const Target* point = doc.GetDatabase().GetTarget(refs[i]);
        ASSERT_NE(point, nullptr) << i;
        names.push_back(point->GetName());
    }
    // G in the first collection gives three names and H in the second gives one; the frame F adds
    // none.
    EXPECT_EQ(names, (std::vector<CString>{"P1", "P2", "P3", "Q1"}));
}

} // namespace scale_groups_about_frame_test
