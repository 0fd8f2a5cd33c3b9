// Scaled copies of vector groups about a frame as the selection mode ends: the frame handed over by
// the completion, the groups picked, the factors and options from "Scale Vector Groups".
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DScaleVectorGroups.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/dialogs/DTempCompensation.h"
#include "objects/Frame.h"
#include "objects/VectorContainer.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace scale_vector_groups_test
{
using platform::UserActions;

// A frame at (10, 0, 0) whose X axis is the world's Y axis, and a vector group V.
class ScaleVectorGroups : public ::testing::Test
{
protected:
    // A fatal ASSERT in here makes GoogleTest skip the test body, so the tests can use frame and
    // source without null checks.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        frame = new Frame;
        frame->SetName("F");
        Transform placement;
        // The frame is turned and moved so that scaling along world axes or about the world origin
        // gives other numbers. World point (10, 3, 0) less the origin is (0, 3, 0), which is (3,
        // 0, 0) in the frame's axes. Doubling the world's X would give (20, 3, 0) instead of (10,
        // 6, 0).
        placement.SetAxes({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
        placement.SetTranslation(10, 0, 0);
        frame->SetTransform(placement);
        Objects().Add(frame);
        source = new VectorContainer(&doc);
        source->SetName("V");
        // The base lies on the frame's X axis, so the X factor alone moves it. The direction has
        // parts along both X and Y of the frame, so a stretch along one of them turns it.
        source->AddNamedVector("a", {10, 3, 0}, {1, 1, 0});
        Objects().Add(source);
    }
    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // Looks through the active collection and returns the first vector group whose name matches
    // exactly. Objects of other classes, such as the frame, fail the cast and are passed over;
    // null means no such group.
    VectorContainer* Find(const char* name)
    {
        for (unsigned long i = 0; i < Objects().GetSize(); ++i)
            if (auto* group = dynamic_cast<VectorContainer*>(Objects().GetAt(i)); group && group->GetName() == name)
                return group;
        return nullptr;
    }
    // The dialog's answer must be queued with Answer before this call, because the operation opens
    // the dialog while it runs. The group goes in as the pick, the frame as the completion's
    // reference. A failed ASSERT leaves just this helper, and the calling test goes on.
    void Run()
    {
        doc.m_pSelection->SetSelectedRefAt(0, source->GetRef());
        // A named local, because call.references holds its address until the operation has
        // returned.
        const BlobRef frameRef = frame->GetRef();
        SelectionBodyCall call(doc, view, SelectionMode::ConstructVectorGroupScaleExistingVectorGroups);
        call.references = {&frameRef};
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructVectorGroupScaleExistingVectorGroups", call));
    }
    // X factor 2; the direction options as given (null: Cancel).
    void Answer(const bool* directions, bool normalize = false)
    {
        // The callback runs later, inside Run, so it captures its arguments by value. Of
        // directions just the pointer is copied: the caller's bool must still be alive when the
        // dialog opens.
        ui.AnswerModal<DScaleVectorGroups>([this, directions, normalize](DScaleVectorGroups& dialog) {
            shownFrame = dialog.m_strFrameName;
            EXPECT_EQ(dialog.m_strSuffix, "(scaled)");
            // A click flips the check box, so the clicks below mean "on" only if the box starts
            // unchecked.
            EXPECT_EQ(dialog.IsDlgButtonChecked(DScaleVectorGroups::kScaleDirections), 0u);
            if (!directions) {
                UserActions::Click(dialog, IDCANCEL);
                return;
            }
            // Y and Z are left as the dialog offers them.
            UserActions::Type(dialog, DScaleVectorGroups::kFactors[0], "2");
            if (*directions)
                UserActions::Click(dialog, DScaleVectorGroups::kScaleDirections);
            if (normalize)
                UserActions::Click(dialog, DScaleVectorGroups::kNormalize);
            UserActions::Click(dialog, IDOK);
        });
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    Frame* frame = nullptr;
    VectorContainer* source = nullptr;
    // Filled by the dialog callback. It stays empty if the dialog never opens, so comparing it
    // with the frame's name also proves that it did.
    CString shownFrame;
};

TEST_F(ScaleVectorGroups, BasePointsStretchAlongTheFramesXAxisAndDirectionsStay)
{
    // False leaves the box alone and accepts the dialog; a null pointer would cancel it.
    const bool directions = false;
    Answer(&directions);
    Run();

    EXPECT_EQ(shownFrame, frame->GetFullName());
    // The copy's name is the source's name followed by the suffix the dialog offers.
    VectorContainer* copy = Find("V(scaled)");
    ASSERT_NE(copy, nullptr);
    // An accepted dialog hides the source, while a cancelled one leaves it shown.
    EXPECT_FALSE(source->IsVisible());
    const GVector& scaled = *copy->GetVectors().GetAt(0);
    // 3 along the frame's X axis (world Y) from its origin becomes 6.
    EXPECT_LT(scaled.m_base.Distance({10, 6, 0}), 1e-12);
    EXPECT_LT(scaled.m_vector.Distance({1, 1, 0}), 1e-12);
    EXPECT_LT(source->GetVectors().GetAt(0)->m_base.Distance({10, 3, 0}), 1e-12) << "the source is untouched";
}

// Both runs start from the same source, which the first has already hidden. Normalising comes
// after scaling: (1, 2, 0) has length sqrt(5), so the unit copy is (1, 2, 0) / sqrt(5).
// Normalising first would leave a length of sqrt(2.5).
TEST_F(ScaleVectorGroups, DirectionsScaleAsTheFramesAxesSayAndCanBeNormalised)
{
    const bool directions = true;
    Answer(&directions);
    Run();
    Answer(&directions, true);
    Run();

    // (1, 1, 0) is (1, -1, 0) in the frame; doubled along its X: (2, -1, 0), that is (1, 2, 0) in the world.
    VectorContainer* plain = Find("V(scaled)");
    ASSERT_NE(plain, nullptr);
    EXPECT_LT(plain->GetVectors().GetAt(0)->m_vector.Distance({1, 2, 0}), 1e-12);
    VectorContainer* unit = Find("V(scaled)1");
    ASSERT_NE(unit, nullptr) << "the second copy's name has a number";
    EXPECT_LT(unit->GetVectors().GetAt(0)->m_vector.Distance(Vector(1, 2, 0) * (1.0 / std::sqrt(5.0))), 1e-12);
}

// "CTE" replaces one axis's factor by the compensation's and logs it; a field that does not read is told
// of, and the compensation then starts from the factor read before.
TEST_F(ScaleVectorGroups, CteReplacesOneFactorAndLogsItsComputation)
{
    // The count before the run is also the zero-based index of the first new entry, which is how
    // it is used at the end.
    const int logged = doc.GetJobLog().GetCount();
    CString y;
    // The answers are queued in the order the dialogs open. The compensations and the message box
    // come up while this callback is still clicking, so they too must be queued before Run.
    ui.AnswerModal<DScaleVectorGroups>([&y](DScaleVectorGroups& dialog) {
        UserActions::Type(dialog, DScaleVectorGroups::kFactors[0], "1.0002");
        UserActions::Click(dialog, DScaleVectorGroups::kCteButtons[0]);
        CString x;
        dialog.GetDlgItemText(DScaleVectorGroups::kFactors[0], x);
        EXPECT_EQ(x, "1.5");
        // This field cannot be read as a number, so the next click brings the message box first
        // and then a compensation that offers 1.5.
        UserActions::Type(dialog, DScaleVectorGroups::kFactors[0], "abc");
        UserActions::Click(dialog, DScaleVectorGroups::kCteButtons[0]);
        dialog.GetDlgItemText(DScaleVectorGroups::kFactors[1], y);
        UserActions::Click(dialog, IDCANCEL);
    });
    ui.AnswerModal<DTempCompensation>([](DTempCompensation& compensation) {
        CString offered;
        compensation.GetDlgItemText(IDC_TC_MANUAL_SCALE, offered);
        EXPECT_EQ(offered, "1.0002");
        UserActions::Type(compensation, IDC_TC_MANUAL_SCALE, "1.5");
        UserActions::Click(compensation, IDOK);
    });
    ui.AnswerMessageBox(IDOK);
    ui.AnswerModal<DTempCompensation>([](DTempCompensation& compensation) {
        CString offered;
        compensation.GetDlgItemText(IDC_TC_MANUAL_SCALE, offered);
        EXPECT_EQ(offered, "1.5") << "the factor read before";
        UserActions::Click(compensation, IDCANCEL);
    });
    Run();
    // The checks inside the callbacks count only if their dialogs opened; an answer left over
    // would mean one did not.
    ui.VerifyAllAnswersUsed();
    EXPECT_EQ(y, "1.0") << "the other axes keep theirs";
    // The entry stays although the scale dialog itself is cancelled afterwards; the cancelled
    // second compensation adds none.
    ASSERT_EQ(doc.GetJobLog().GetCount(), logged + 1) << "only the accepted computation is logged";
    EXPECT_EQ(doc.GetJobLog().GetEntry(logged).GetTitle(), "Scale Vector Groups: CTE computation for X");
}

TEST_F(ScaleVectorGroups, CancelMakesNoCopyAndKeepsTheSourceShown)
{
    Answer(nullptr);
    // Counted before Run, so a copy made in spite of the cancel would show as one object more.
    const unsigned long objects = Objects().GetSize();
    Run();
    EXPECT_EQ(Objects().GetSize(), objects);
    EXPECT_TRUE(source->IsVisible());
}

} // namespace scale_vector_groups_test
