// The watch of the frame that three instruments' live points make, started from its picks: it lives
// in the origin instrument's watch list and shows the frame with each of its readings.
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Watch3PtFrame.h"
#include "instruments/WatchItemList.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/modes/DWatchWindow.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPUpdate.h"
#include "platform/ui/UserActions.h"
#include "relationships/DFrameOfReferenceWrapper.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace three_point_watch_test
{

class ThreePointWatch : public ::testing::Test
{
protected:
    ThreePointWatch()
    {
        for (XYZDevice*& tracker : trackers)
            tracker = &job.AddTracker();
    }
    ~ThreePointWatch() override
    {
        job.doc.ClearAllWatchWindows();
    }
    void Run()
    {
        SelectionBodyCall call(job.doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnViewWatchWindowAddThreePointFrame", call));
    }
    // A reading of the world point, in the tracker's own frame.
    static void Live(XYZDevice& tracker, const Vector& world)
    {
        VXIPUpdate packet;
        auto* data = new VXIPMeasDataUncertXYZ;
        data->m_point = tracker.GetPlacement().GetInverse() * world;
        data->m_valid = 1;
        packet.m_data.Add(data);
        tracker.OnUpdatePacket(packet);
    }
    static CString Box(WatchItem& item, int index)
    {
        DWatchWindow* window = item.GetWindow().GetWindow();
        if (!window || window->GetTextBoxes()[index].m_lines.GetSize() == 0)
            return CString();
        return window->GetTextBoxes()[index].m_lines[0];
    }

    // The watch of the three trackers, fed the readings of a quarter turn about Z with origin (3, 4, 0).
    Watch3PtFrame* WatchTheQuarterTurn()
    {
        for (int i = 0; i < 3; ++i)
            job.doc.m_pSelection->SetSelectedRefAt(i, trackers[i]->GetRef());
        Run();
        auto* watch = dynamic_cast<Watch3PtFrame*>(&trackers[0]->GetWatchItems()[0]);
        if (!watch)
            return nullptr;
        Live(*trackers[1], {3, 9, 0});
        Live(*trackers[2], {1, 4, 0});
        Live(*trackers[0], {3, 4, 0});
        return watch;
    }

    InstrumentTestJob job;
    CTView view;
    XYZDevice* trackers[3] = {};
};

TEST_F(ThreePointWatch, TheOriginInstrumentsReadingsShowTheFrameOfTheThreeLivePoints)
{
    for (int i = 0; i < 3; ++i)
        job.doc.m_pSelection->SetSelectedRefAt(i, trackers[i]->GetRef());
    Run();
    ASSERT_EQ(trackers[0]->GetWatchItems().GetSize(), 1ul);
    EXPECT_EQ(trackers[1]->GetWatchItems().GetSize(), 0ul);
    auto* watch = dynamic_cast<Watch3PtFrame*>(&trackers[0]->GetWatchItems()[0]);
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->m_strName, "Watch Coordinate Frame");

    // Origin (3, 4, 0), X axis along world Y, XY plane through a point on world -X: a quarter turn about Z.
    Live(*trackers[1], {3, 9, 0});
    Live(*trackers[2], {1, 4, 0});
    Live(*trackers[0], {3, 4, 0});
    EXPECT_LT(watch->GetFrame().GetTranslation().Distance({3, 4, 0}), 1e-12);
    EXPECT_LT(watch->GetFrame().GetXAxis().Distance({0, 1, 0}), 1e-12);
    EXPECT_EQ(Box(*watch, 0), CString("X"));
    EXPECT_EQ(Box(*watch, 1), CString("    3.0000"));
    EXPECT_EQ(Box(*watch, 7), CString("    5.0000")) << "d, the origin's distance";
    EXPECT_EQ(Box(*watch, 14), CString("Theta"));
    EXPECT_EQ(Box(*watch, 15), CString("   90.0000"));
}

TEST_F(ThreePointWatch, TheWindowsFrameOfReferenceCommandShowsTheFrameInTheChosenOne)
{
    using platform::UserActions;
    Watch3PtFrame* watch = WatchTheQuarterTurn();
    ASSERT_NE(watch, nullptr);
    // A frame object placed where the watched frame lies: seen from it, the watched frame is the identity.
    BlobRef same;
    job.doc.AddNamedFrame(same, watch->GetFrame(), "Same");
    watch->m_reportingFrame->SetFrameRef(same);
    DWatchWindow* window = watch->GetWindow().GetWindow();
    ASSERT_NE(window, nullptr);
    platform::testing::ScriptedUi ui;

    // Cancel keeps the read-out as it was, in the working frame.
    ui.AnswerModal<DFrameOfReferenceWrapper>([](DFrameOfReferenceWrapper& dialog) {
        EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_FOR_WORKING_FRAME, IDC_FOR_OTHER_FRAME), int(IDC_FOR_OTHER_FRAME));
        UserActions::Click(dialog, IDCANCEL);
    });
    window->SendMessage(WM_COMMAND, ID_WATCH_FRAME_OF_REFERENCE);
    EXPECT_EQ(Box(*watch, 1), CString("    3.0000"));
    EXPECT_EQ(Box(*watch, 15), CString("   90.0000"));

    ui.AnswerModal<DFrameOfReferenceWrapper>([](DFrameOfReferenceWrapper& dialog) { UserActions::Click(dialog, IDOK); });
    window->SendMessage(WM_COMMAND, ID_WATCH_FRAME_OF_REFERENCE);
    EXPECT_EQ(Box(*watch, 1), CString("    0.0000"));
    EXPECT_EQ(Box(*watch, 7), CString("    0.0000"));
    EXPECT_EQ(Box(*watch, 15), CString("    0.0000"));

    ui.AnswerModal<DFrameOfReferenceWrapper>([](DFrameOfReferenceWrapper& dialog) {
        UserActions::Click(dialog, IDC_FOR_WORKING_FRAME);
        UserActions::Click(dialog, IDOK);
    });
    window->SendMessage(WM_COMMAND, ID_WATCH_FRAME_OF_REFERENCE);
    EXPECT_TRUE(watch->m_reportingFrame->UsesWorkingFrame());
    EXPECT_EQ(Box(*watch, 1), CString("    3.0000"));
}

TEST_F(ThreePointWatch, AnInstrumentRemovedFromTheJobLeavesTheReadOutAsItWas)
{
    Watch3PtFrame* watch = WatchTheQuarterTurn();
    ASSERT_NE(watch, nullptr);
    ASSERT_EQ(Box(*watch, 1), CString("    3.0000"));

    const int doNotAsk = 1;
    job.doc.RemoveInstrument(trackers[2]->GetRef(), &doNotAsk);
    trackers[2] = nullptr;
    Live(*trackers[0], {5, 4, 0});
    EXPECT_EQ(Box(*watch, 1), CString("    3.0000")) << "a missing instrument shows nothing new";
}

TEST_F(ThreePointWatch, APickThatIsNoInstrumentMakesNoWatch)
{
    job.doc.m_pSelection->SetSelectedRefAt(0, trackers[0]->GetRef());
    job.doc.m_pSelection->SetSelectedRefAt(1, trackers[1]->GetRef());
    Run();
    EXPECT_EQ(trackers[0]->GetWatchItems().GetSize(), 0ul);
}

} // namespace three_point_watch_test
