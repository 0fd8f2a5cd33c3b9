// The Instrument menu's projector, vector batch, composite core, master-slave and collimation commands
// reach their selection modes; the collimation options choose one of six and the view keeps them;
// one master-slave window at a time; Bundle Adjust is remembered for Repeat Command.
#include "app/LastCommandWrapper.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/DCollimationOptions.h"
#include "instruments/dialogs/DSyncMeas.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <vector>

namespace instrument_mode_commands_test
{

TEST(InstrumentModeCommands, EachCommandStartsItsPicks)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    job.AddInstrument(Vector(0, 0, 0));
    job.AddInstrument(Vector(10, 0, 0));
    for (auto [command, mode] :
         {std::pair{ID_LASER_PROJECTOR_ALIGNMENT, SelectionMode::InstrumentLaserProjectorAlignment},
          std::pair{ID_LASER_PROJECTOR_PAINT_MEASUREMENTS, SelectionMode::InstrumentLaserProjectorPaintMeasurementsDynamically},
          std::pair{ID_INSTRUMENT_MEASURE_BATCH_OF_VECTORS, SelectionMode::InstrumentAutomaticMeasurementMeasureBatchOfVectors},
          std::pair{ID_INSTRUMENT_COMPOSITE_CORE, SelectionMode::InstrumentAutomaticMeasurementAutoMeasureCompositeCore},
          std::pair{ID_INSTRUMENT_SYNC_MASTER_SLAVE, SelectionMode::InstrumentSynchronizedMeasurementMasterSlave},
          std::pair{ID_INSTRUMENT_COLLIMATION_NO_TILT, SelectionMode::InstrumentCollimation317}}) {
        job.view.SendMessage(WM_COMMAND, command, 0);
        EXPECT_EQ(job.document.m_pSelection->mode, mode) << command;
    }
}

TEST(InstrumentModeCommands, TheCollimationOptionsChooseTheModeAndAreKept)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    job.AddInstrument(Vector(0, 0, 0));
    job.AddInstrument(Vector(10, 0, 0));
    job.document.m_nUnits = 2; // millimetres: the view's remembered 120 replaces the dialog's 120 inches
    host.AnswerModal<DCollimationOptions>([](DCollimationOptions& options) {
        EXPECT_EQ(options.m_distance, 120.0);
        EXPECT_EQ(options.m_zeroAzimuth, 1);
        platform::UserActions::Click(options, IDC_COLLIMATION_NO_TILT);
        platform::UserActions::Click(options, IDC_COLLIMATION_SCALE_BAR);
        platform::UserActions::Type(options, IDC_COLLIMATION_DISTANCE, "7.5");
        platform::UserActions::Click(options, IDC_COLLIMATION_ZERO_AZIMUTH);
        platform::UserActions::Click(options, IDOK);
    });
    job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_COLLIMATION, 0);
    EXPECT_EQ(job.document.m_pSelection->mode, SelectionMode::InstrumentCollimationScaleBar347);

    // The next opening shows the kept distance and flag; the radio groups start over. Cancel starts nothing.
    job.view.CancelSelection();
    host.AnswerModal<DCollimationOptions>([](DCollimationOptions& options) {
        EXPECT_EQ(options.m_distance, 7.5);
        EXPECT_EQ(options.m_zeroAzimuth, 0);
        EXPECT_EQ(options.m_type, 0);
        platform::UserActions::Click(options, IDCANCEL);
    });
    job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_COLLIMATION, 0);
    EXPECT_EQ(job.document.m_pSelection->mode, SelectionMode::None);
    host.VerifyAllAnswersUsed();
}

TEST(InstrumentModeCommands, ADoubleClickOnAnInstrumentsNodeTakesItAsThePick)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    Instrument& reference = job.AddInstrument(Vector(0, 0, 0));
    Instrument& moving = job.AddInstrument(Vector(10, 0, 0));
    job.view.OnInitialUpdate(); // the job's current view
    SetCurrentDoc(&job.document);
    job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_COLLIMATION_NO_TILT, 0);
    ASSERT_EQ(job.document.m_pSelection->mode, SelectionMode::InstrumentCollimation317);

    // The step waits for one instrument: the node's instrument is picked, highlighted, and the next
    // step begins, which waits for the moving instrument.
    EXPECT_EQ(reference.OnDoubleClick(), 1);
    SelectionWrapper& selection = *job.document.m_pSelection;
    ASSERT_EQ(selection.GetSelectedCount(), 1);
    auto* picked = dynamic_cast<InstrumentRef*>(selection.GetSelectedRef(0));
    ASSERT_TRUE(picked);
    EXPECT_TRUE(*picked == reference.GetRef());
    EXPECT_TRUE(reference.IsHighlighted());
    EXPECT_EQ(selection.step, 1);
    EXPECT_EQ(moving.OnDoubleClick(), 1);
    EXPECT_EQ(selection.GetSelectedCount(), 2);
    EXPECT_EQ(selection.step, 2);
    SetCurrentDoc(nullptr);
}

// One synchronized-measurement window at a time: a second "Master - Slave" brings the open one
// forward. Opened a second time, the first window would drop out of the document's reach: the job's
// end would close only the second and leave the first on screen, bound to a job that is gone.
TEST(InstrumentModeCommands, ASecondMasterSlaveKeepsOneWindowWhichTheJobsEndCloses)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    Instrument& master = job.AddInstrument(Vector(0, 0, 0));
    Instrument& slave = job.AddInstrument(Vector(10, 0, 0));
    job.view.OnInitialUpdate(); // the job's current view
    SetCurrentDoc(&job.document);
    std::vector<HWND> opened;
    // The operator picks the two instruments and keeps the proposed suffix whenever the view asks.
    auto masterSlave = [&] {
        job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_SYNC_MASTER_SLAVE, 0);
        if (job.document.m_pSelection->mode != SelectionMode::InstrumentSynchronizedMeasurementMasterSlave)
            return;
        host.AnswerModal<DAskUser>([](DAskUser& ask) { platform::UserActions::Click(ask, IDOK); });
        master.OnDoubleClick();
        slave.OnDoubleClick();
        if (DSyncMeas* window = job.document.GetSyncMeas())
            opened.push_back(window->GetSafeHwnd());
    };
    masterSlave();
    ASSERT_EQ(opened.size(), 1u);
    masterSlave();
    EXPECT_EQ(opened.size(), 1u) << "the open window came forward";
    ASSERT_NE(job.document.GetSyncMeas(), nullptr);
    EXPECT_EQ(job.document.GetSyncMeas()->GetSafeHwnd(), opened[0]);
    host.VerifyAllAnswersUsed();

    job.document.DeleteContents();
    for (HWND window : opened)
        EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(job.document.GetSyncMeas(), nullptr);
    SetCurrentDoc(nullptr);
}

TEST(InstrumentModeCommands, BundleAdjustIsRecordedEvenWhenItCannotRun)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    job.AddInstrument(Vector(0, 0, 0));
    host.AnswerMessageBox(IDOK, "Cannot bundle without at least 2 instruments!");
    job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_BUNDLE_ADJUST, 0);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(job.view.GetLastCommandWrapper().GetLastCommand(), ID_INSTRUMENT_BUNDLE_ADJUST);
}

TEST(InstrumentModeCommands, AddIsRecordedForRepeatCommand)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    job.view.GetLastCommandWrapper().SetLastCommand(ID_VIEW_USER_OPTIONS);
    job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_ADD, 0);
    EXPECT_EQ(job.view.GetLastCommandWrapper().GetLastCommand(), UINT(ID_INSTRUMENT_ADD));
}

} // namespace instrument_mode_commands_test
