// The auto-correspond mode with proximity trigger started from the picks: the properties it proposes
// and the request it fills; and its watch, which in a job in millimetres, read by an instrument turned
// and away from the origin, shows the nominal the live reading matched at its true job position and
// the way still to go.
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/AutoCorrProxTriggerWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/WatchAutoCorrespondProximityTrigger.h"
#include "instruments/WatchItemList.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DAutoMeasProxTrigger.h"
#include "instruments/dialogs/DAutoMeasProxTriggerProp.h"
#include "instruments/modes/DWatchWindow.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPUpdate.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace proximity_watch_test
{

// Runs the command the way the selection does, first with a wrong pick and then with a point
// group, and follows the values typed into the properties box through to the request. The tracker
// has no interface program here, so the request is read from the mode and not from a packet.
TEST(ProximityStart, ThePicksProposeUniqueGroupsAndFillTheRequestInInches)
{
    InstrumentTestJob job;
    job.host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    job.doc.m_nUnits = 2; // millimetres
    XYZDevice& tracker = job.AddTracker();
    Transform placement;
    // Shifted along Y without a turn, so the expected request points can be worked out by a
    // subtraction and a division by 25.4.
    placement.SetTranslation(Vector(0, 254, 0));
    tracker.SetPlacement(placement);
    CollectionBlobs& blobs = job.ActiveCollection().GetBlobs();
    auto* nominals = new Container;
    nominals->SetName("Holes");
    blobs.Add(nominals);
    nominals->AddTarget(Vector(254, 254, 0), "H1", 0.0);
    nominals->AddTarget(Vector(0, 508, 25.4), "H2", 0.0);
    // Occupies the name that would be proposed for the results, so the proposal has to move on to
    // "Holes measured1". "Holes results" is free and gets no number.
    auto* taken = new Container;
    taken->SetName("Holes measured");
    blobs.Add(taken);
    auto* frame = new Frame;
    frame->SetName("F");
    blobs.Add(frame);
    CTView view;
    // The picks are cleared first so that those of the previous run don't linger; the instrument
    // goes in slot 0 and the picked object in slot 1.
    auto run = [&](const BlobRef& picked) {
        job.doc.m_pSelection->Clear();
        job.doc.m_pSelection->SetSelectedRefAt(0, tracker.GetRef());
        job.doc.m_pSelection->SetSelectedRefAt(1, picked);
        SelectionBodyCall call(job.doc, view, SelectionMode::InstrumentAutomaticMeasurementAutoCorrespondWithPointGroup);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnInstrumentAutomaticMeasurementAutoCorrespondWith", call));
    };

    // A frame is neither of the accepted kinds, so the command stops at this message and no window
    // opens. Answers are queued before the run because the boxes come up inside it.
    job.host.AnswerMessageBox(IDOK, "Invalid object type.  Must be point group or vector group.");
    run(frame->GetRef());
    EXPECT_EQ(tracker.GetProximityTrigger().GetDialog(), nullptr);

    job.host.AnswerModal<DAutoMeasProxTriggerProp>([](DAutoMeasProxTriggerProp& box) {
        EXPECT_EQ(box.m_groupName, CString("Holes measured1"));
        EXPECT_EQ(box.m_vectorGroupName, CString("Holes results"));
        EXPECT_FALSE(box.GetDlgItem(IDC_PROXP_PROJECT)->IsWindowEnabled()); // points have no axis
        // Typed in the job's millimetres: 12.7, 2.54 and 254 must reach the request as 0.5, 0.1
        // and 10 inches.
        box.m_pointThreshold = 12.7;
        box.m_axisThreshold = 2.54;
        box.m_rampZone = 254.0;
        box.EndDialog(IDOK);
    });
    // Answers the box that comes up when the request can't be sent; the start goes on after it and
    // the window opens.
    job.host.AnswerMessageBox(IDOK, "not connected");
    run(nominals->GetRef());
    AutoCorrProxTriggerWrapper& mode = tracker.GetProximityTrigger();
    ASSERT_NE(mode.GetDialog(), nullptr);
    const VXIPAutoMeasProximity& request = mode.GetRequest();
    EXPECT_EQ(request.m_group, CString("Holes measured1"));
    EXPECT_EQ(request.m_collection, job.ActiveCollection().GetName());
    double point = 0.0, axis = 0.0, ramp = 0.0;
    request.GetTolerances(point, axis, ramp);
    EXPECT_NEAR(point, 0.5, 1e-12);
    EXPECT_NEAR(axis, 0.1, 1e-12);
    EXPECT_NEAR(ramp, 10.0, 1e-12);
    EXPECT_FALSE(mode.m_makeVectors);
    // The nominals in the instrument's frame and in inches.
    ASSERT_EQ(request.GetElementCount(), 2);
    EXPECT_EQ(request.GetElement(0).m_name, CString("H1"));
    // H1: (254, 254, 0) less the placement (0, 254, 0) is (254, 0, 0) mm, or (10, 0, 0) in. H2:
    // (0, 508, 25.4) becomes (0, 254, 25.4) mm, or (0, 10, 1) in.
    EXPECT_LT(request.GetElement(0).m_point.Distance(Vector(10, 0, 0)), 1e-9);
    EXPECT_LT(request.GetElement(1).m_point.Distance(Vector(0, 10, 1)), 1e-9);
    const LogWrapper& log = job.doc.GetJobLog();
    ASSERT_GT(log.GetCount(), 0);
    const LogEntry& started = log.GetEntry(log.GetCount() - 1);
    EXPECT_EQ(started.GetTitle(), CString("Auto Correspond by proximity Measurement Mode INITIATED"));
    EXPECT_EQ(started.GetSignificance(), LogEntry::eOperation);
    ASSERT_GT(started.GetLines().GetSize(), 0);
    // Find gives the position of the text, so 0 means that the line begins with it, while -1 below
    // would mean that it is absent.
    EXPECT_EQ(started.GetLines()[0].Find("Nominals: "), 0);
    EXPECT_NE(started.GetLines()[0].Find("Holes"), -1);
    // Ends the mode without pressing Done, which would first try to stop the unconnected
    // instrument and raise one more message.
    mode.EndOpenMode();
    job.host.VerifyAllAnswersUsed();
}

TEST(ProximityWatch, ShowsTheMatchedNominalWhereItIsInTheJob)
{
    InstrumentTestJob job;
    job.host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    job.doc.m_nUnits = 2; // millimetres
    XYZDevice& tracker = job.AddTracker();
    tracker.GetMeasurements().EnsureLiveRecord();
    Transform placement;
    // Both a shift and a quarter turn, so a reading or nominal left in the wrong frame would land
    // far from the expected position.
    placement.SetTranslationRotation(Vector(1000, 500, 0), Vector(0, 0, 90));
    tracker.SetPlacement(placement);
    auto* nominals = new Container;
    nominals->SetName("Holes");
    job.ActiveCollection().GetBlobs().Add(nominals);
    // The points are 300 mm apart: the reading used below is 5 mm from P7 and about 303 mm from
    // P8, which leaves no doubt about the match.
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
    // Undoes the placement first and converts afterwards, since the placement is in millimetres:
    // taking off (1000, 500, 0) leaves (197, 146, 40), which is then turned back and divided by
    // 25.4.
    data->m_point = placement.GetInverse() * live / 25.4;
    data->m_valid = 1;
    packet.m_data.Add(data);
    // Handed directly to the tracker, as no interface program is linked to deliver it.
    tracker.OnUpdatePacket(packet);

    // The nominal has gone to the instrument's frame in inches and back to the job in millimetres,
    // so it is compared within a tolerance and not for equality.
    EXPECT_LT(watch->m_nominal.Distance(p7), 1e-6);
    EXPECT_LT(watch->m_livePoint.Distance(live), 1e-6);
    EXPECT_EQ(watch->m_status, CString("P7"));
    DWatchWindow* window = watch->GetWindow().GetWindow();
    ASSERT_NE(window, nullptr);
    // The way to go is nominal minus reading, hence +3 and +4 where the reading lies at -3 and -4.
    // Numbers are padded to ten characters with four decimals, and the spaces are part of the
    // comparison.
    EXPECT_EQ(window->GetTextBoxes()[1].m_lines[0], CString("    3.0000"));
    EXPECT_EQ(window->GetTextBoxes()[3].m_lines[0], CString("    4.0000"));
    // The whole distance: the root of 9 + 16 + 0 is 5.
    EXPECT_EQ(window->GetTextBoxes()[7].m_lines[0], CString("    5.0000"));
    EXPECT_EQ(window->GetTextBoxes()[9].m_lines[0], CString("P7"));

    // Closing the mode's window ends the mode and closes its watch; "Done" first tries to stop the
    // instrument, whose link is down.
    job.host.AnswerMessageBox(IDOK, "not active");
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDOK));
    EXPECT_EQ(mode.GetDialog(), nullptr);
    // The watch item is still read after the mode has ended: closing shuts its window but must
    // leave the item itself alive.
    EXPECT_FALSE(watch->GetWindow().IsOpen());
    job.host.VerifyAllAnswersUsed();
}

} // namespace proximity_watch_test
