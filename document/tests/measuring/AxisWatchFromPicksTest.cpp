// The axis monitor started from its picks: an instrument, then the beginning and ending points.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/modes/DMonitorTwoPointAxis.h"
#include "objects/Container.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace axis_watch_from_picks_test
{

// Each test puts the instrument at selection step 0 and two targets of the group at steps 1 and 2,
// then calls Run. Whether the body accepted the picks is read from the instrument itself, through
// its axis monitor pointer.
class AxisWatchFromPicks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        Collection& collection = *doc.GetDatabase().GetActiveCollection();
        group = new Container;
        group->SetName("Axis");
        group->AddTarget(Vector(0, 0, 0), "P1", 0.0);
        group->AddTarget(Vector(10, 0, 0), "P2", 0.0);
        collection.GetBlobs().Add(group);
        instrument = new Instrument;
        collection.GetInstruments().Add(instrument);
    }
    void TearDown() override
    {
        // A monitor may still be open when a test ends. It is destroyed here because ui, doc and
        // view are members and outlive TearDown; without a monitor the pointer is null and nothing
        // is done.
        if (DMonitorTwoPointAxis* open = instrument->GetAxisMonitor())
            open->DestroyWindow();
    }
    void Run()
    {
        // The body is run by name without a mode of its own, so its picks come from the document's
        // selection and must be set before this call.
        SelectionBodyCall call(doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnViewWatchWindowWatchTwoPointAxisAlignment", call));
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    Container* group = nullptr;
    Instrument* instrument = nullptr;
};

TEST_F(AxisWatchFromPicks, TheInstrumentMonitorsTheAxisThroughThePickedPoints)
{
    doc.m_pSelection->SetSelectedRefAt(0, instrument->GetRef());
    doc.m_pSelection->SetSelectedRefAt(1, TargetRef(group->GetRef(), TargetIndex(0)));
    doc.m_pSelection->SetSelectedRefAt(2, TargetRef(group->GetRef(), TargetIndex(1)));
    Run();
    EXPECT_NE(instrument->GetAxisMonitor(), nullptr);
}

TEST_F(AxisWatchFromPicks, AnInvalidPointOpensNoMonitor)
{
    doc.m_pSelection->SetSelectedRefAt(0, instrument->GetRef());
    doc.m_pSelection->SetSelectedRefAt(1, TargetRef(group->GetRef(), TargetIndex(0)));
    // The group has two targets, so its indices are 0 and 1 and index 7 names none.
    doc.m_pSelection->SetSelectedRefAt(2, TargetRef(group->GetRef(), TargetIndex(7)));
    Run();
    EXPECT_EQ(instrument->GetAxisMonitor(), nullptr);
}

} // namespace axis_watch_from_picks_test
