// The watch of the auto-correspond mode with proximity trigger: in a job in millimetres, read by an
// instrument turned and away from the origin, it shows the nominal the live reading matched at its
// true job position, and the way still to go.
#include "document/Collection.h"
#include "document/CollectionBlobs.h"
#include "instruments/AutoCorrProxTriggerWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/WatchAutoCorrespondProximityTrigger.h"
#include "instruments/WatchItemList.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DAutoMeasProxTrigger.h"
#include "instruments/modes/DWatchWindow.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPUpdate.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

namespace proximity_watch_test
{

TEST(ProximityWatch, ShowsTheMatchedNominalWhereItIsInTheJob)
{
    InstrumentTestJob job;
    job.host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    job.doc.m_nUnits = 2; // millimetres
    XYZDevice& tracker = job.AddTracker();
    tracker.GetMeasurements().EnsureLiveRecord();
    Transform placement;
    placement.SetTranslationRotation(Vector(1000, 500, 0), Vector(0, 0, 90));
    tracker.SetPlacement(placement);
    auto* nominals = new Container;
    nominals->SetName("Holes");
    job.ActiveCollection().GetBlobs().Add(nominals);
    const Vector p7(1200, 650, 40), p8(1500, 650, 40);
    nominals->AddTarget(p7, "P7", 0.0);
    nominals->AddTarget(p8, "P8", 0.0);

    // Without its interface program the request cannot go, and the mode's window opens all the same.
    job.host.AnswerMessageBox(IDOK, "not connected");
    ASSERT_TRUE(job.doc.StartAutoCorrespondProximity(tracker.GetRef(), nominals->GetRef(), "Holes measured", 10.0,
                                                     5.0, false, 50.0, false, "", false, nullptr));
    AutoCorrProxTriggerWrapper& mode = tracker.GetProximityTrigger();
    DAutoMeasProxTrigger* dialog = mode.GetDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_PROX_WATCH));
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_PROX_WATCH)); // still one watch
    WatchAutoCorrespondProximityTrigger* watch = mode.FindWatchItem();
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(tracker.GetWatchItems().GetSize(), 1ul);
    EXPECT_EQ(watch->m_strName, CString("Auto Correspond w/ Proximity Trigger"));

    // A live reading 3, 4, 0 mm from P7 in the job; the interface program reports inches in the
    // instrument's frame.
    const Vector live = p7 + Vector(-3, -4, 0);
    VXIPUpdate packet;
    auto* data = new VXIPMeasDataUncertXYZ;
    data->m_point = placement.GetInverse() * live / 25.4;
    data->m_valid = 1;
    packet.m_data.Add(data);
    tracker.OnUpdatePacket(packet);

    EXPECT_LT(watch->m_nominal.Distance(p7), 1e-6);
    EXPECT_LT(watch->m_livePoint.Distance(live), 1e-6);
    EXPECT_EQ(watch->m_status, CString("P7"));
    DWatchWindow* window = watch->GetWindow().GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTextBoxes()[1].m_lines[0], CString("    3.0000"));
    EXPECT_EQ(window->GetTextBoxes()[3].m_lines[0], CString("    4.0000"));
    EXPECT_EQ(window->GetTextBoxes()[7].m_lines[0], CString("    5.0000"));
    EXPECT_EQ(window->GetTextBoxes()[9].m_lines[0], CString("P7"));

    // Closing the mode's window ends the mode and closes its watch.
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDOK));
    EXPECT_EQ(mode.GetDialog(), nullptr);
    EXPECT_FALSE(watch->GetWindow().IsOpen());
    job.host.VerifyAllAnswersUsed();
}

} // namespace proximity_watch_test
