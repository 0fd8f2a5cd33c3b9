// The frame set behind the frames list, and the instrument object's measurement modes.
#include "surveylink/DiraziFrameSet.h"
#include "surveylink/Surveylink.h"

#include <gtest/gtest.h>

namespace
{

TEST(SurveyFrameSet, FramesAreFoundByNameAndOnlyAbsentOnesLeave)
{
    DiraziFrameSet set;
    EXPECT_TRUE(set.AddIfAbsent("Probe1"));
    EXPECT_TRUE(set.AddIfAbsent("Probe2"));
    EXPECT_FALSE(set.AddIfAbsent("probe1")) << "names match without regard to case";
    // Index 1 is the second frame added; the refused "probe1" took no place in the list.
    EXPECT_EQ(set.Find("PROBE2"), 1);
    EXPECT_EQ(set.Find("Probe3"), -1);
    EXPECT_FALSE(set.SetAuto3D("Probe3"));

    set[0].checked = true;
    set[1].present = false;
    set.RemoveAbsent();
    // Stops the test here on a wrong size, since the lines below index element 0.
    ASSERT_EQ(set.GetSize(), 1u);
    EXPECT_TRUE(set[0].checked) << "a frame that stays keeps its flags";

    EXPECT_FALSE(set.IsAnyFrameActive());
    EXPECT_TRUE(set.SetAuto3D("Probe1"));
    EXPECT_TRUE(set.IsAnyFrameActive());
    set[0].streaming = true;
    // Stopping clears both activity flags, auto3D and streaming, but leaves the user's checked
    // flag alone.
    set.StopAll();
    EXPECT_FALSE(set[0].auto3D || set[0].streaming);
    EXPECT_TRUE(set[0].checked);
}

TEST(SurveyFrameSet, OnlyTheTwoModeNamesChangeTheMode)
{
    Surveylink instrument;
    EXPECT_TRUE(instrument.SetMeasurementMode("Updates"));
    EXPECT_TRUE(instrument.streamMode);
    // Tried while streaming is on, so a fallback to measurement mode on an unknown name would
    // show.
    EXPECT_FALSE(instrument.SetMeasurementMode("scan"));
    EXPECT_TRUE(instrument.streamMode) << "an unknown mode leaves it";
    EXPECT_TRUE(instrument.SetMeasurementMode("measurement"));
    EXPECT_FALSE(instrument.streamMode);
    // The instrument stands alone here, and the command has to report failure instead of relying
    // on a dialog.
    EXPECT_FALSE(instrument.ExecuteCommand("Measure 3D")) << "no main dialog to measure with";
}

} // namespace
