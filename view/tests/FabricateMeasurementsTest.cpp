// "Fabricate measurements" driven as the operator drives it: the command starts the pick, the
// instrument and the points are double-clicked, Enter ends each step, and the instrument measures
// every picked point.
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "objects/Target.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace
{

TEST(FabricateMeasurements, PickedInstrumentMeasuresPickedPoints)
{
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    ViewTestJob job;
    Container& group = job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 0)});
    auto* tracker = new XYZDevice;
    Transform placement;
    placement.SetTranslation(Vector(70, 70, 0));
    tracker->SetPlacement(placement);
    job.collection->GetInstruments().Add(tracker);
    tracker->GetMeasurements().EnsureLiveRecord();
    job.collection->GetInstruments().Add(new XYZDevice); // two instruments: the step is not filled
    job.view.OnInitialUpdate();
    auto doubleClick = [&](const Vector& at) { job.view.OnLButtonDblClk(0, job.Screen(at)); };

    ASSERT_TRUE(job.view.OnCmdMsg(ID_ANALYSIS_FABRICATE_MEASUREMENTS, 0, nullptr, nullptr));
    doubleClick(Vector(70, 70, 0));
    job.view.FinishSelection();
    doubleClick(Vector(0, 0, 0));
    doubleClick(Vector(100, 0, 0));
    host.AnswerMessageBox(IDNO, "inject random error");
    job.view.FinishSelection();

    ASSERT_EQ(tracker->GetMeasurements().GetSize(), 3ul);
    for (unsigned long m = 1; m < 3; ++m)
        EXPECT_EQ(tracker->GetMeasurements().GetAt(m)->GetUser(), CString("Fabricated"));
    EXPECT_TRUE(group.GetTargets().GetAt(0)->IsMeasured());
    EXPECT_TRUE(group.GetTargets().GetAt(1)->IsMeasured());
    EXPECT_FALSE(group.GetTargets().GetAt(2)->IsMeasured()); // not picked
    EXPECT_EQ(*group.GetTargets().GetAt(1)->GetPosition(), Vector(100, 0, 0));
    host.VerifyAllAnswersUsed();
}

} // namespace
