// Edit > Move > "Guide Objects in 6D using Point Measurements": the picks open the instrument's guide.
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/modes/DSlaveObjsToInstPoints.h"
#include "objects/Container.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace
{

TEST(GuideObjectsCommand, ThePicksOpenTheGuideOfTheInstrument)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    Instrument& instrument = job.AddInstrument(Vector(0, 0, 0));
    job.AddInstrument(Vector(10, 0, 0));
    const BlobRef goal = job.AddGroup("Goal", {Vector(0, 0, 5), Vector(10, 0, 5), Vector(0, 10, 5)}).GetRef();
    const BlobRef moving = job.AddGroup("Moving", {Vector(0, 0, 0), Vector(10, 0, 0), Vector(0, 10, 0)}).GetRef();
    const BlobRef object = job.AddSegment("Edge", Vector(0, 0, 0), Vector(10, 0, 0)).GetRef();

    job.view.SendMessage(WM_COMMAND, ID_EDIT_MOVE_GUIDE_6D, 0);
    EXPECT_EQ(job.Selection().mode, SelectionMode::EditMoveObjectsGuideObjectsIn6DUsingPointMeasurements);
    job.Selection().SetSelectedRefAt(0, instrument.GetRef());
    job.Selection().SetSelectedRefAt(1, goal);
    job.Selection().SetSelectedRefAt(2, moving);
    job.Selection().SetSelectedRefAt(3, object);
    job.view.FinishSelection();
    host.VerifyAllAnswersUsed();

    DSlaveObjsToInstPoints* guide = instrument.GetPointGuideDialog();
    ASSERT_TRUE(guide && guide->IsWindowVisible());
    EXPECT_EQ(guide->m_groupName, CString("XForm Points")); // no group of that name yet
    EXPECT_EQ(guide->GetHealthAverageText(), CString("Insufficient data."));
    guide->DestroyWindow();
    EXPECT_EQ(instrument.GetPointGuideDialog(), nullptr);
}

} // namespace
