// Instrument > Run Interface Module and Connect and Auto Measure (streamlined) through their picks:
// the simulated tracker's interface program started and connected, then the tracker walked through
// the picked group into the group the operator named.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/dialogs/DStreamAutoMeas.h"
#include "objects/Container.h"
#include "olmarek/ui/AskUser.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace streamlined_measure_picks_test
{

// Drives two menu operations by filling the selection with picks and calling the selection body
// directly, with no pointing in a view. The fixture builds a group of three nominal points and a
// tracker, and its helpers start an operation and then turn the event loop until the effect shows.
// Connecting must come before the walk, and the walk is checked by comparing each point in the new
// group with its nominal.
const std::vector<Vector> kNominals = {{0, 0, 0}, {30, 0, 0}, {30, 20, 5}};

class StreamlinedMeasurePicks : public CommandRun
{
protected:
    StreamlinedMeasurePicks()
    {
        CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
        auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Plate", true)));
        // Names count from one, so index 2 becomes "N3" at (30, 20, 5); the walk test rebuilds the
        // same names to look up its results.
        for (size_t i = 0; i < kNominals.size(); ++i)
            group->AddTarget(kNominals[i], ("N" + std::to_string(i + 1)).c_str(), 0.0);
        plate = group->GetRef();
        blobs.FindOrCreateGroup("Plate_meas", true); // taken: the offer is "Plate_meas*"
        tracker = AddTrackerAtOrigin();
        PlaceSimulator("0,0,0,0,0,0");
    }

    // Clears the earlier selection, then stores the picks in slots 0, 1 and so on in the order
    // given. Order matters: the streamlined measurement is given the instrument first and the
    // group second.
    bool Run(const char* operation, SelectionMode mode, std::initializer_list<const CollectionRef*> picks)
    {
        SelectionWrapper& selection = *document.m_pSelection;
        selection.Clear();
        int i = 0;
        for (const CollectionRef* pick : picks)
            selection.SetSelectedRefAt(i++, *pick);
        SelectionBodyCall call(document, view, mode);
        return SelectionBodies::Run(operation, call);
    }
    // Keeps events running while it waits, for at most 30 seconds, so a condition that never comes
    // true fails the test instead of hanging it.
    static bool WaitFor(const std::function<bool()>& done)
    {
        return platform::EventLoop::Get().RunUntil(done, std::chrono::seconds(30));
    }
    void Connect()
    {
        const InstrumentRef instrument = tracker->GetRef();
        ASSERT_TRUE(Run("CTDoc::OnInstrumentRunInterfaceModuleAndConnect",
                        SelectionMode::InstrumentRunInterfaceModuleAndConnect, {&instrument}));
        ASSERT_TRUE(WaitFor([&] { return tracker->IsInterfaceConnected(); }));
    }

    CTView view;
    Instrument* tracker = nullptr;
    BlobRef plate;
};

TEST_F(StreamlinedMeasurePicks, RunInterfaceConnectsThePickedInstrument)
{
    EXPECT_FALSE(tracker->IsInterfaceConnected());
    Connect();
}

TEST_F(StreamlinedMeasurePicks, TheWalkMeasuresEveryPointIntoTheNamedGroup)
{
    Connect();
    // The answer is registered before the operation starts, because the name is asked for during
    // that call.
    ui.AnswerModal<DAskUser>([](DAskUser& ask) {
        EXPECT_EQ(ask.m_strText, CString("Plate_meas*"));
        ask.m_strText = "Walked";
        ask.EndDialog(IDOK);
    });
    const InstrumentRef instrument = tracker->GetRef();
    ASSERT_TRUE(Run("CTDoc::OnInstrumentAutomaticMeasurementAutoMeasureStreamlined",
                    SelectionMode::InstrumentAutomaticMeasurementAutoMeasureStreamlined, {&instrument, &plate}));
    ASSERT_NE(document.GetStreamAutoMeas(), nullptr);
    // Asks the document afresh on every check, since a pointer kept from before could outlive the
    // closed dialog.
    ASSERT_TRUE(WaitFor([&] { return document.GetStreamAutoMeas() == nullptr; })); // closes when done
    for (size_t i = 0; i < kNominals.size(); ++i) {
        Vector position;
        ASSERT_TRUE(document.FindTarget("", "Walked", ("N" + std::to_string(i + 1)).c_str(), &position)) << i;
        EXPECT_NEAR(position.Distance(kNominals[i]), 0.0, 1e-6) << i;
    }
}

TEST_F(StreamlinedMeasurePicks, CancellingTheNameOpensNothing)
{
    ui.AnswerModal<DAskUser>([](DAskUser& ask) { ask.EndDialog(IDCANCEL); });
    const InstrumentRef instrument = tracker->GetRef();
    // The return value is left unchecked; the test judges the cancel by what it leaves behind,
    // neither a dialog nor a group under the offered name.
    Run("CTDoc::OnInstrumentAutomaticMeasurementAutoMeasureStreamlined",
        SelectionMode::InstrumentAutomaticMeasurementAutoMeasureStreamlined, {&instrument, &plate});
    EXPECT_EQ(document.GetStreamAutoMeas(), nullptr);
    BlobIndex found;
    EXPECT_FALSE(document.GetDatabase().GetActiveCollection()->GetBlobs().FindGroup("Plate_meas*", found));
}

} // namespace streamlined_measure_picks_test
