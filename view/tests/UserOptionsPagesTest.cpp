// The "Units", "Analysis", "Machine Configuration" and "Automation" pages of Edit > "User
// Options...", driven as the operator does, and what their OK does to the job and the program:
// the unit conversion with its annotation warning, the solver settings, the backups.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "app/CMonsterPropSheet.h"
#include "app/CTApp.h"
#include "app/options/DUnits.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/files/BackupWrapper.h"
#include "document/settings/UserDefaultParameters.h"
#include "fitting/DWeightAngleDistance.h"
#include "gdt/annotations/AnnotateText.h"
#include "instruments/HiddenPointBar.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/dialogs/DPickScaleType.h"
#include "instruments/dialogs/DScaleBarEditor.h"
#include "instruments/dialogs/DScaleBarTypeEditor.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "surfacing/CloudThinner.h"
#include "surfacing/DCloudThinnerProps.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/tests/ViewTestJob.h"

#include "platform/ui/CListBox.h"
#include "tessagar/DGFitProfiles.h"
#include "tessagar/GFitProfileWrapper.h"

using platform::UserActions;

namespace
{
// Each test opens the real options sheet on one page through Run, works on its controls and then
// checks the job, the program object or the settings store. Nested dialogs are scripted inside the
// sheet's script, just before the click that opens them.
class UserOptionsPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.SetRegistryKey("Brackwater");
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        job.view.OnInitialUpdate();
    }
    // An answer still waiting here means that an expected dialog or message never appeared, so
    // tests queue answers only for boxes that must come up.
    void TearDown() override { host.VerifyAllAnswersUsed(); }

    // The command as the menu sends it; the script works on the page at that place.
    void Run(int place, std::function<void(CMonsterPropSheet&, CWnd&)> script)
    {
        // The active page is looked up when the sheet is open, not when the script is queued. Each
        // script has to close the sheet with OK or Cancel. Scripts may capture the test's locals
        // by reference, because they run before Run returns.
        host.AnswerModal<CMonsterPropSheet>(
            [script = std::move(script)](CMonsterPropSheet& sheet) { script(sheet, *sheet.GetActivePage()); });
        job.view.OpenUserOptions(place);
    }
    static CString Text(CWnd& page, int id)
    {
        CString text;
        UserActions::Control(page, id).GetWindowText(text);
        return text;
    }
    // Turns the window's BOOL into a bool, so that it can be compared directly with the flags in a
    // table of cases.
    static bool Enabled(CWnd& page, int id) { return UserActions::Control(page, id).IsWindowEnabled() != FALSE; }
    CTDoc& Doc() { return job.document; }
    // Returns a copy of the group's only point in the job's current unit; it starts as (1, 2, 3)
    // in inches, which makes a conversion easy to read off.
    Vector GroupPoint() { return *group->GetTargets().GetTarget(TargetIndex(0))->GetPosition(); }

    // Members are built in this order, and the group's initializer calls the job, so the group has
    // to stay declared below it.
    ScratchFolder home{true};
    platform::ScriptedUiHost host;
    CTApp app;
    ViewTestJob job;
    Container* group = &job.AddGroup("G", {Vector(1, 2, 3)});
};

// The places of the pages, as Run hands them to OpenUserOptions.
constexpr int kUnits = CMonsterPropSheet::units;
constexpr int kAnalysis = CMonsterPropSheet::analysis;
constexpr int kMachine = CMonsterPropSheet::machineConfiguration;
constexpr int kAutomation = CMonsterPropSheet::automation;
constexpr int kHiddenPoint = CMonsterPropSheet::hiddenPointBars;
constexpr int kScaleBars = CMonsterPropSheet::scaleBars;

// A changed unit converts the job after the operator confirms; the other values are stored, and
// a tolerance text that is no number keeps the old tolerance.
TEST_F(UserOptionsPages, UnitsPageConvertsTheJobAndStoresTheSolverSettings)
{
    // Kept to show that the unreadable angular tolerance typed below changes nothing. Being an
    // angle, it is not scaled by the unit conversion either.
    const double angular = Doc().m_optimizationParameters.m_angularTolerance;
    Doc().m_optimizationParameters.m_lengthTolerance = 0.00125;
    Doc().m_optimizationParameters.m_damping = 2.0;
    // 1.1f widened to double is about 1.10000002, so the page must format it as a float to show
    // "1.1".
    Doc().m_pUserDefaults->m_fLinearSpinStep = 1.1f;
    Run(kUnits, [&](CMonsterPropSheet& sheet, CWnd& page) {
        // A failed ASSERT inside a script leaves only the script, not the test around it.
        ASSERT_EQ(&page, &sheet.m_incr);
        // Numbers in the program's format: a float's own digits, a whole value with one decimal.
        EXPECT_EQ(Text(page, IDC_UNITS_POSITION_STEP), "1.1");
        EXPECT_EQ(Text(page, IDC_UNITS_DAMPING), "2.0");
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_UNITS_INCHES));
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_UNITS_FAHRENHEIT));
        // Tolerances are shown in scientific form with four decimals, unlike the step and the
        // damping.
        EXPECT_EQ(Text(page, IDC_UNITS_LENGTH_TOLERANCE), "1.2500e-03");
        UserActions::Click(page, IDC_UNITS_MILLIMETERS);
        UserActions::Click(page, IDC_UNITS_CELSIUS);
        UserActions::Type(page, IDC_UNITS_POSITION_STEP, "0.5");
        UserActions::Type(page, IDC_UNITS_ROTATION_STEP, "2");
        UserActions::Type(page, IDC_UNITS_IDLE_COUNTS, "250");
        UserActions::Type(page, IDC_UNITS_LENGTH_TOLERANCE, "2e-5");
        UserActions::Type(page, IDC_UNITS_ANGULAR_TOLERANCE, "tight");
        UserActions::Type(page, IDC_UNITS_DAMPING, "3");
        // Queued before the click on OK, because the question comes up while that click is being
        // handled.
        host.AnswerMessageBox(IDYES, "from Inches to Millimeters\nAre you sure?");
        UserActions::Click(sheet, IDOK);
    });
    // The tests on this page show three of the unit codes: 2 is millimeters, 3 is feet and 4 is
    // inches, the unit the job starts with.
    EXPECT_EQ(Doc().m_nUnits, 2);
    const Vector point = GroupPoint();
    // 1 inch becomes 25.4 and 3 inches become 76.2.
    EXPECT_NEAR(point.x, 25.4, 1e-9);
    EXPECT_NEAR(point.z, 76.2, 1e-9);
    EXPECT_EQ(Doc().m_bTemperatureCelsius, 1);
    // The rotation step is an angle and stays at the typed 2 through the conversion.
    EXPECT_FLOAT_EQ(Doc().m_pUserDefaults->m_fAngularSpinStep, 2.0f);
    // The position step was stored in inches' place before the conversion scaled it.
    EXPECT_NEAR(Doc().m_pUserDefaults->m_fLinearSpinStep, 0.5 * 25.4, 1e-5);
    EXPECT_EQ(app.GetDeferredUpdatePeriod(), 250);
    // The typed tolerance is taken as inches and then scaled with the job: 2e-5 becomes 5.08e-4
    // millimeters.
    EXPECT_NEAR(Doc().m_optimizationParameters.m_lengthTolerance, 2e-5 * 25.4, 1e-15);
    EXPECT_EQ(Doc().m_optimizationParameters.m_angularTolerance, angular);
    EXPECT_EQ(Doc().m_optimizationParameters.m_damping, 3.0);
    EXPECT_EQ(host.MessageTexts().size(), 1u) << "no annotation warning without annotations";
}

// A declined conversion keeps the unit, and no warning follows even with annotations.
TEST_F(UserOptionsPages, DeclinedConversionKeepsTheUnit)
{
    // With an annotation present the warning would be due if the unit changed, so its absence is
    // the effect of the answer No.
    job.collection->GetAnnotations().Add(new AnnotateText);
    Run(kUnits, [&](CMonsterPropSheet& sheet, CWnd& page) {
        UserActions::Click(page, IDC_UNITS_METERS);
        host.AnswerMessageBox(IDNO, "from Inches to Meters");
        UserActions::Click(sheet, IDOK);
    });
    // Still the code for inches, and the point below still has its first coordinate of 1.
    EXPECT_EQ(Doc().m_nUnits, 4);
    EXPECT_NEAR(GroupPoint().x, 1.0, 1e-12);
    // The one message is the question itself.
    EXPECT_EQ(host.MessageTexts().size(), 1u);
}

// With annotations in the job the operator is warned, naming both units, and the job log keeps it.
TEST_F(UserOptionsPages, ConvertingAJobWithAnnotationsWarnsOfTheirTolerances)
{
    job.collection->GetAnnotations().Add(new AnnotateText);
    Run(kUnits, [&](CMonsterPropSheet& sheet, CWnd& page) {
        UserActions::Click(page, IDC_UNITS_FEET);
        // The answers are queued in the order of the boxes: first the question, then the warning,
        // which follows only once the conversion is confirmed.
        host.AnswerMessageBox(IDYES, "from Inches to Feet");
        host.AnswerMessageBox(IDOK, "Annotation tolerances may no longer be correct.\n\n\tOrig. Units:\tInches\n"
                                    "\tNew Units:\tFeet");
        UserActions::Click(sheet, IDOK);
    });
    EXPECT_EQ(Doc().m_nUnits, 3);
    const LogWrapper& log = Doc().GetJobLog();
    // The warning's entry has to be the newest one in the log.
    const LogEntry& last = log.GetEntry(log.GetCount() - 1);
    EXPECT_EQ(last.GetSignificance(), LogEntry::eFileEvent);
    // The 26 characters compared end within the word "change"; the rest of the title is left open
    // by this test.
    EXPECT_EQ(last.GetTitle().Left(26), "Job units have been change");
}

TEST_F(UserOptionsPages, CancelKeepsTheTemperatureUnit)
{
    Run(kUnits, [&](CMonsterPropSheet& sheet, CWnd& page) {
        // The click changes only the page; the choice would reach the job through OK.
        UserActions::Click(page, IDC_UNITS_CELSIUS);
        UserActions::Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(Doc().m_bTemperatureCelsius, 0);
}

// Damping outside 0.1 to 3 keeps the sheet open with the range message.
TEST_F(UserOptionsPages, DampingOutsideItsRangeIsRefused)
{
    // Both limits belong to the range: 0.1 and 3 are taken, while 0.05 and 3.5 lie just outside.
    const std::pair<const char*, bool> cases[] = {{"0.05", false}, {"0.1", true}, {"3", true}, {"3.5", false}};
    for (const auto& [text, accepted] : cases) {
        // The names from the structured binding are copied into the capture explicitly, since
        // lambdas cannot capture such names directly before C++20.
        Run(kUnits, [&, text = text, accepted = accepted](CMonsterPropSheet& sheet, CWnd& page) {
            UserActions::Type(page, IDC_UNITS_DAMPING, text);
            // Queued only for the refused texts; for an accepted one the answer would stay unused
            // and fail the test in TearDown.
            if (!accepted)
                host.AnswerMessageBox(IDOK);
            UserActions::Click(sheet, IDOK);
            if (!accepted) {
                // A window handle that is still set means that OK did not close the sheet. Cancel
                // then has to end it, or Run would not return.
                EXPECT_NE(sheet.m_hWnd, nullptr) << text;
                UserActions::Click(sheet, IDCANCEL);
            }
        });
        if (accepted) {
            // Checked only for accepted texts, because a refused one leaves the damping of an
            // earlier case in the job.
            EXPECT_EQ(Doc().m_optimizationParameters.m_damping, std::stod(text));
        }
    }
}

// "Edit Angle - Distance Weights": the track bar trades the weights; OK stores them in the job at once.
TEST_F(UserOptionsPages, WeightsButtonEditsTheSolversWeights)
{
    Run(kUnits, [&](CMonsterPropSheet& sheet, CWnd& page) {
        // The inner dialog's script is queued first and runs during the click on the weights
        // button further down.
        host.AnswerModal<DWeightAngleDistance>([&](DWeightAngleDistance& dialog) {
            UserActions::Slide(dialog, IDC_WEIGHT_BALANCE, 75);
            EXPECT_EQ(Text(dialog, IDC_ANGLE_WEIGHT), "0.5");
            EXPECT_EQ(Text(dialog, IDC_DISTANCE_WEIGHT), "1.0") << "the program's number format";
            UserActions::Click(dialog, IDOK);
        });
        UserActions::Click(page, IDC_UNITS_EDIT_WEIGHTS);
        // The sheet is cancelled on purpose: the weights checked afterwards can only have come
        // from the inner dialog's own OK.
        UserActions::Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(Doc().m_optimizationParameters.m_angleWeight, 0.5);
    EXPECT_EQ(Doc().m_optimizationParameters.m_distanceWeight, 1.0);
}

// "Geometry Fit Profiles" lists the job's fit profiles with offsets in the job's unit; a profile
// deleted there is gone from the job.
TEST_F(UserOptionsPages, TheFitProfileManagerListsAndDeletesTheJobsProfiles)
{
    GFitProfileWrapper& profiles = *Doc().m_pFitProfiles;
    const unsigned long before = profiles.GetProfiles().GetSize();
    // More than one profile is needed, so that the list is not empty after the deletion.
    ASSERT_GT(before, 1u);
    profiles.GetProfiles().GetAt(0)->m_dOffset = 0.25;
    // The name is copied now, as the profile it belongs to is deleted before the last check uses
    // it.
    const CString first = profiles.GetProfiles().GetAt(0)->m_strName;
    Run(kAnalysis, [&](CMonsterPropSheet& sheet, CWnd& page) {
        host.AnswerModal<DGFitProfiles>([&](DGFitProfiles& dialog) {
            auto& list = static_cast<CListBox&>(UserActions::Control(dialog, DGFitProfiles::IDC_PROFILE_LIST));
            ASSERT_EQ(list.GetCount(), int(before));
            CString row;
            list.GetText(0, row);
            EXPECT_NE(row.Find(first), -1) << row.GetString();
            // The offset 0.25 is written with four decimals and followed by the label of the job's
            // unit.
            EXPECT_NE(row.Find("0.2500 " + Doc().GetUnitsLabel()), -1) << row.GetString();
            // The delete button is off until a row is selected; the next two steps select the
            // first row and then use it.
            EXPECT_FALSE(Enabled(dialog, DGFitProfiles::IDC_DELETE_PROFILE));
            UserActions::Select(dialog, DGFitProfiles::IDC_PROFILE_LIST, 0);
            UserActions::Click(dialog, DGFitProfiles::IDC_DELETE_PROFILE);
            EXPECT_EQ(list.GetCount(), int(before) - 1);
            UserActions::Click(dialog, IDOK);
        });
        UserActions::Click(page, IDC_ANALYSIS_FIT_PROFILES);
        // Cancelling the sheet does not bring the profile back, as the manager's OK has already
        // settled it.
        UserActions::Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(profiles.GetProfiles().GetSize(), before - 1);
    EXPECT_EQ(profiles.FindProfile(first), nullptr);
}

// The analysis page: the fourth prior-shot choice sits apart yet belongs to the group; the cloud
// thinning settings are a copy that only OK brings back.
TEST_F(UserOptionsPages, AnalysisPageStoresItsChoicesAndTheThinningCopy)
{
    // Mode 1 is set first so that the page opens with the "disable face" choice, which the second
    // run expects to find checked.
    Doc().SetMeasurementUseMode(1);
    // Used in both runs with the same value 9, so the sheet's Cancel or OK is the only thing that
    // decides whether the job gets it.
    auto editThinning = [&](CWnd& page) {
        host.AnswerModal<DCloudThinnerProps>([&](DCloudThinnerProps& dialog) {
            UserActions::Type(dialog, DCloudThinnerProps::kIncrement, "9");
            UserActions::Click(dialog, DCloudThinnerProps::kOk);
        });
        UserActions::Click(page, IDC_ANALYSIS_CLOUD_THINNING);
    };
    Run(kAnalysis, [&](CMonsterPropSheet& sheet, CWnd& page) {
        editThinning(page);
        UserActions::Click(sheet, IDCANCEL);
    });
    // The inner dialog was closed with its OK, yet the job still has 5: the 9 went into the page's
    // copy and was dropped with the sheet.
    EXPECT_EQ(Doc().m_pCloudThinner->m_nIncrement, 5u);

    Run(kAnalysis, [&](CMonsterPropSheet& sheet, CWnd& page) {
        ASSERT_EQ(&page, &sheet.m_analysis);
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ANALYSIS_PRIOR_DISABLE_FACE));
        UserActions::Click(page, IDC_ANALYSIS_PRIOR_NEW_POINT);
        // Choosing another member of the group has to clear the first one, although the controls
        // are not all placed together.
        EXPECT_FALSE(page.IsDlgButtonChecked(IDC_ANALYSIS_PRIOR_DISABLE_FACE));
        UserActions::Select(page, IDC_ANALYSIS_CONFIDENCE, 4);
        UserActions::Type(page, IDC_ANALYSIS_SAMPLES, "500");
        // These two boxes start in opposite states: one click turns ignoring distances on and
        // fitting immediately off.
        UserActions::Click(page, IDC_ANALYSIS_IGNORE_DISTANCES);
        UserActions::Click(page, IDC_ANALYSIS_FIT_IMMEDIATELY);
        editThinning(page);
        UserActions::Click(sheet, IDOK);
    });
    // The "new point" choice is stored as mode 3.
    EXPECT_EQ(Doc().GetMeasurementUseMode(), 3);
    EXPECT_EQ(Doc().m_nConfidenceIndex, 4);
    EXPECT_EQ(Doc().m_nSensitivitySamples, 500);
    EXPECT_EQ(Doc().m_bIgnoreDistanceMeasurements, 1);
    EXPECT_EQ(Doc().m_bFitImmediately, 0);
    EXPECT_EQ(Doc().m_pCloudThinner->m_nIncrement, 9u);
}

// The analysis page's numbers are in the program's own number form, as on the other pages.
TEST_F(UserOptionsPages, AnalysisPageShowsItsNumbersInTheProgramsForm)
{
    Doc().m_dCloudRadiusRatio = 2.0;
    Doc().m_dAngularPointingTolerance = 0.005;
    Run(kAnalysis, [&](CMonsterPropSheet& sheet, CWnd& page) {
        EXPECT_EQ(Text(page, IDC_ANALYSIS_CLOUD_RATIO), "2.0");
        EXPECT_EQ(Text(page, IDC_ANALYSIS_POINTING_ERROR), "0.005");
        // "nan" is a text that the C++ number parsers accept, so the page needs a check of its own
        // to refuse it. Had it been stored, the comparison with 2.0 at the end would fail, as NaN
        // equals nothing.
        UserActions::Type(page, IDC_ANALYSIS_CLOUD_RATIO, "nan");
        host.AnswerMessageBox(IDOK);
        UserActions::Click(sheet, IDOK);
        // The refusal leaves the sheet open, so the script still has to cancel it.
        EXPECT_NE(sheet.m_hWnd, nullptr);
        UserActions::Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(Doc().m_dCloudRadiusRatio, 2.0);
}

// A job keeps no more samples than its file may hold.
TEST_F(UserOptionsPages, AnalysisSampleCountIsBoundedByWhatAJobFileHolds)
{
    Run(kAnalysis, [&](CMonsterPropSheet& sheet, CWnd& page) {
        // One more than the largest count, which the message gives as 1000000.
        UserActions::Type(page, IDC_ANALYSIS_SAMPLES, "1000001");
        host.AnswerMessageBox(IDOK, "Please enter an integer between 0 and 1000000.");
        UserActions::Click(sheet, IDOK);
        EXPECT_NE(sheet.m_hWnd, nullptr);
        UserActions::Click(sheet, IDCANCEL);
    });
    // The count the job started with is kept.
    EXPECT_EQ(Doc().m_nSensitivitySamples, 1000);
}

TEST_F(UserOptionsPages, AnalysisUncertaintyToleranceIsBounded)
{
    Run(kAnalysis, [&](CMonsterPropSheet& sheet, CWnd& page) {
        // A negative tolerance is refused with a message and the sheet stays open.
        UserActions::Type(page, IDC_ANALYSIS_UNCERTAINTY_TOLERANCE, "-1");
        host.AnswerMessageBox(IDOK);
        UserActions::Click(sheet, IDOK);
        EXPECT_NE(sheet.m_hWnd, nullptr);
        UserActions::Click(sheet, IDCANCEL);
    });
    // The job keeps the tolerance it started with.
    EXPECT_EQ(Doc().m_dUncertaintyTolerance, 0.008);
}

// Each backup kind enables its own fields; "Remove Backups After" stays while either is on.
TEST_F(UserOptionsPages, MachineConfigurationEnablesTheBackupFields)
{
    // All four combinations of the two kinds. Both are on when the page opens, so a case clicks
    // only the boxes it wants off.
    const struct {
        bool restore, measurements;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        Run(kMachine, [&](CMonsterPropSheet& sheet, CWnd& page) {
            ASSERT_EQ(&page, &sheet.m_directories);
            if (!c.restore)
                UserActions::Click(page, IDC_DIRECTORIES_RESTORE_POINTS);
            if (!c.measurements)
                UserActions::Click(page, IDC_DIRECTORIES_MEASUREMENT_BACKUPS);
            EXPECT_EQ(Enabled(page, IDC_DIRECTORIES_RESTORE_MINUTES), c.restore);
            EXPECT_EQ(Enabled(page, IDC_DIRECTORIES_RESTORE_ON_OPEN), c.restore);
            EXPECT_EQ(Enabled(page, IDC_DIRECTORIES_MEASUREMENT_MINUTES), c.measurements);
            // With only the measurement backups on, the field for the days is enabled; with both
            // kinds off it is disabled.
            EXPECT_EQ(Enabled(page, IDC_DIRECTORIES_REMOVE_DAYS), c.restore || c.measurements);
            // Cancel discards the clicks, so the next case starts again with both kinds on.
            UserActions::Click(sheet, IDCANCEL);
        });
    }
}

// OK hands parallel processing, the backup settings and remote viewing to their owners.
TEST_F(UserOptionsPages, MachineConfigurationOkStoresTheProgramSettings)
{
    // The settings are read before the page opens; with nothing stored yet, parallel processing
    // comes up as enabled.
    app.GetParallelProcessing().ReadSettings();
    // hardware_concurrency may return 0 when the number is not known, so the expected text counts
    // at least one processor.
    const int processors = int(std::max(1u, std::thread::hardware_concurrency()));
    Run(kMachine, [&](CMonsterPropSheet& sheet, CWnd& page) {
        CString expected;
        expected.Format("(Detected %d processors on this machine)", processors);
        EXPECT_EQ(Text(page, IDC_DIRECTORIES_PROCESSORS), expected);
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_DIRECTORIES_PARALLEL));
        UserActions::Click(page, IDC_DIRECTORIES_PARALLEL);
        UserActions::Type(page, IDC_DIRECTORIES_RESTORE_MINUTES, "30");
        UserActions::Type(page, IDC_DIRECTORIES_REMOVE_DAYS, "7");
        // A click on a box that starts checked, so it switches the measurement backups off.
        UserActions::Click(page, IDC_DIRECTORIES_MEASUREMENT_BACKUPS);
        UserActions::Click(page, IDC_DIRECTORIES_REMOTE_VIEWABLE);
        UserActions::Click(sheet, IDOK);
    });
    EXPECT_FALSE(app.GetParallelProcessing().IsEnabled());
    // Switching parallel processing off also brings the limit down to one process.
    EXPECT_EQ(app.GetParallelProcessing().GetProcessLimit(), 1);
    // The default of -1 tells a missing entry from a stored 0, so this proves that the setting was
    // written.
    EXPECT_EQ(app.GetSettingsStore()->GetProfileInt("Parallel Processing", "Enabled", -1), 0u);
    int enabled = 0, onOpen = 0, minutes = 0, days = 0;
    app.GetBackups().GetRestorePointOptions(enabled, onOpen, minutes, days);
    EXPECT_EQ(minutes, 30);
    EXPECT_EQ(days, 7);
    // The same minutes variable is filled again here; the restore point value in it was checked
    // above.
    app.GetBackups().GetMeasurementBackupOptions(enabled, minutes);
    EXPECT_EQ(enabled, 0);
    EXPECT_TRUE(app.GetRemoteViewable()) << "switched on from its default off";

    // With parallel processing off the text gives the process limit, 1.
    Run(kMachine, [&](CMonsterPropSheet& sheet, CWnd& page) {
        // The text uses the plural form for one processor too.
        EXPECT_EQ(Text(page, IDC_DIRECTORIES_PROCESSORS), "(Detected 1 processors on this machine)");
        UserActions::Click(sheet, IDCANCEL);
    });
}

// A new data root and the no-template units take effect at once, even when the sheet is cancelled.
TEST_F(UserOptionsPages, RootDirectoryAndNoTemplateUnitsTakeEffectAtOnce)
{
    // The new root lies within the scratch folder.
    const CString root = CString(home.path().c_str()) + "/elsewhere";
    Run(kMachine, [&](CMonsterPropSheet& sheet, CWnd& page) {
        // Answers the folder dialog that the next click opens.
        host.AnswerFolder(root);
        UserActions::Click(page, IDC_DIRECTORIES_ROOT);
        auto& list = dynamic_cast<CListBox&>(UserActions::Control(page, IDC_DIRECTORIES_LIST));
        ASSERT_EQ(list.GetCount(), 6);
        CString first;
        list.GetText(0, first);
        // The data folder is made by adding a fixed name to the chosen root, and the list shows
        // the new path while the sheet is still open.
        EXPECT_EQ(first, root + "/Veltrane Data/");
        // The no-template units have a small dialog of their own; its OK stores them without
        // waiting for the sheet.
        host.AnswerModal<DUnits>([&](DUnits& dialog) {
            EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_UNITS_INCHES));
            UserActions::Click(dialog, IDC_UNITS_MILLIMETERS);
            UserActions::Click(dialog, IDC_UNITS_CELSIUS);
            UserActions::Click(dialog, IDOK);
        });
        UserActions::Click(page, IDC_DIRECTORIES_NO_TEMPLATE);
        // Nothing checked below may depend on the sheet's OK, which is why the sheet is cancelled.
        UserActions::Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(app.GetDataDir(), root + "/Veltrane Data/");
    // The report folder was not chosen separately: it follows the data folder.
    EXPECT_EQ(app.GetReportsDir(), root + "/Veltrane Data/Reports/");
    EXPECT_EQ(app.GetSettingsStore()->GetProfileString("Directories", "Data Files", ""), root + "/Veltrane Data/");
    // Starting from -1, which is no value expected below, shows that both numbers were really
    // read.
    int length = -1, temperature = -1;
    app.ReadNoTemplateUnits(length, temperature);
    // The same code for millimeters as in a job, and 1 stands for Celsius as it does there.
    EXPECT_EQ(length, 2);
    EXPECT_EQ(temperature, 1);
}

TEST_F(UserOptionsPages, AutomationPageStoresTheInteractionLevel)
{
    Run(kAutomation, [&](CMonsterPropSheet& sheet, CWnd& page) {
        ASSERT_EQ(&page, &sheet.m_automation);
        // A new job starts on the normal level.
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_AUTOMATION_NORMAL));
        UserActions::Click(page, IDC_AUTOMATION_SILENT);
        UserActions::Click(page, IDC_AUTOMATION_DIALOGS_DO_NOT_BLOCK);
        UserActions::Click(sheet, IDOK);
    });
    // The two choices go to different owners: the interaction level to the job, the blocking of
    // dialogs to the program object.
    EXPECT_EQ(Doc().m_userInteractionMode.m_mode, VXIPUserInteractionMode::silent);
    EXPECT_TRUE(app.GetEntireAppModalOverride());
}
// Reads one row of the bar list. The cast to a reference throws std::bad_cast if the control is
// not a list box, so a wrong control cannot pass unnoticed.
CString ListLine(CWnd& page, int index)
{
    CString line;
    dynamic_cast<CListBox&>(UserActions::Control(page, IDC_HIDDEN_POINT_BARS)).GetText(index, line);
    return line;
}

// An empty list: delete and apply do nothing; a new bar has the defaults and becomes current.
TEST_F(UserOptionsPages, HiddenPointPageAddsBarsWithTheirDefaults)
{
    Run(kHiddenPoint, [&](CMonsterPropSheet& sheet, CWnd& page) {
        ASSERT_EQ(&page, &sheet.m_hiddenPoint);
        // No message is queued for these two clicks, so on an empty list they have to stay silent
        // as well.
        UserActions::Click(page, IDC_HIDDEN_POINT_DELETE);
        UserActions::Click(page, IDC_HIDDEN_POINT_APPLY);
        EXPECT_EQ(Doc().m_hiddenPointBars.GetSize(), 0u);
        UserActions::Click(page, IDC_HIDDEN_POINT_ADD);
        ASSERT_EQ(Doc().m_hiddenPointBars.GetSize(), 1u);
        // The row starts with the bar's index and gives every number six decimals, while the edit
        // field below shows the same 10 as "10.0".
        EXPECT_EQ(ListLine(page, 0), "0 - AtoB = 10.000000  AtoC = 15.000000  Tol = 0.000000");
        EXPECT_EQ(Text(page, IDC_HIDDEN_POINT_A_TO_B), "10.0");
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_HIDDEN_POINT_A_TO_C));
        // Switches which end the second distance is measured from. The value 15 stays, and after
        // Apply the row names it BtoC in place of AtoC.
        UserActions::Click(page, IDC_HIDDEN_POINT_B_TO_C);
        UserActions::Type(page, IDC_HIDDEN_POINT_TOLERANCE, "0.25");
        UserActions::Click(page, IDC_HIDDEN_POINT_APPLY);
        EXPECT_EQ(ListLine(page, 0), "0 - AtoB = 10.000000  BtoC = 15.000000  Tol = 0.250000");
        UserActions::Click(sheet, IDCANCEL);
    });
    // The page edits the job's list in place: Cancel keeps what was applied.
    ASSERT_EQ(Doc().m_hiddenPointBars.GetSize(), 1u);
    // A value of 0 means that the second distance counts from B.
    EXPECT_EQ(Doc().m_hiddenPointBars[0].m_bMeasureFromA, 0);
    EXPECT_EQ(Doc().m_hiddenPointBars[0].m_dToleranceAB, 0.25);
}

TEST_F(UserOptionsPages, DeletingTheFirstBarShowsTheNextOne)
{
    // Three bars with different first distances, so the number on the page tells which bar is
    // current.
    for (double distance : {10.0, 20.0, 30.0}) {
        auto* bar = new HiddenPointBar;
        bar->m_dDistanceAB = distance;
        Doc().m_hiddenPointBars.Add(bar);
    }
    Run(kHiddenPoint, [&](CMonsterPropSheet& sheet, CWnd& page) {
        EXPECT_EQ(Text(page, IDC_HIDDEN_POINT_A_TO_B), "10.0");
        UserActions::Click(page, IDC_HIDDEN_POINT_DELETE);
        // After the deletion the list holds 20 and 30, and the bar that moved up to index 0 is
        // shown without a selection.
        EXPECT_EQ(Text(page, IDC_HIDDEN_POINT_A_TO_B), "20.0");
        UserActions::Select(page, IDC_HIDDEN_POINT_BARS, 1);
        // Index 1 is now the bar of 30, as the rows have closed up.
        EXPECT_EQ(Text(page, IDC_HIDDEN_POINT_A_TO_B), "30.0");
        UserActions::Click(sheet, IDOK);
    });
    ASSERT_EQ(Doc().m_hiddenPointBars.GetSize(), 2u);
    EXPECT_EQ(Doc().m_hiddenPointBars[0].m_dDistanceAB, 20.0);
}
// Puts a bar into the job's list directly, without the editor. The begin collection is left empty
// and the end collection set, so that both forms of a point's name occur.
ScaleBar& AddScaleBar(CTDoc& document, const char* begin, const char* end, double length, double uncertainty)
{
    auto* bar = new ScaleBar;
    bar->m_strBeginGroup = "Bars";
    bar->m_strBeginPoint = begin;
    bar->m_strEndCollection = "C2";
    bar->m_strEndGroup = "Bars";
    bar->m_strEndPoint = end;
    bar->m_dLength = length;
    bar->m_dUncertainty = uncertainty;
    document.m_pScaleBars->m_bars.Add(bar);
    return *bar;
}

// Exported bars read back as a second copy: lengths with six decimals, uncertainties exactly.
TEST_F(UserOptionsPages, ScaleBarsExportAndImportAppendACopy)
{
    // Both numbers are chosen for their digits: the length has a seventh decimal that the file
    // drops, and 0.1 / 3 has no short decimal form, so only a full-precision text gives it back
    // unchanged.
    AddScaleBar(Doc(), "A1", "B1", 1000.1234567, 0.1 / 3);
    AddScaleBar(Doc(), "A2", "B2", 500.0, 0.0);
    const CString path = CString(home.path().c_str()) + "/bars.csv";
    Run(kScaleBars, [&](CMonsterPropSheet& sheet, CWnd& page) {
        ASSERT_EQ(&page, &sheet.m_scaleBars);
        auto& list = dynamic_cast<CListCtrl&>(UserActions::Control(page, IDC_SCALE_BARS_LIST));
        ASSERT_EQ(list.GetItemCount(), 2);
        // An empty collection is left out of the shown name, so this end has two parts and the
        // other one three.
        EXPECT_EQ(list.GetItemText(0, 0), "Bars::A1");
        EXPECT_EQ(list.GetItemText(0, 1), "C2::Bars::B1");
        EXPECT_EQ(list.GetItemText(0, 2), "1000.123457");
        // Each click opens its own file dialog and needs its own answer, here twice with the same
        // path.
        host.AnswerFile(path);
        UserActions::Click(page, IDC_SCALE_BARS_EXPORT);
        host.AnswerFile(path);
        UserActions::Click(page, IDC_SCALE_BARS_IMPORT);
        // Importing appends: the two bars in the file join the two already in the job, even though
        // they describe the same ends.
        EXPECT_EQ(list.GetItemCount(), 4);
        UserActions::Click(sheet, IDCANCEL);
    });
    const BKWObArray<ScaleBar>& bars = Doc().m_pScaleBars->m_bars;
    // The copies follow the originals in file order, so index 2 is the copy of index 0.
    ASSERT_EQ(bars.GetSize(), 4u);
    EXPECT_EQ(bars[2].m_strBeginCollection, "");
    EXPECT_EQ(bars[2].m_strEndCollection, "C2");
    EXPECT_EQ(bars[2].m_strEndPoint, "B1");
    // 1000.1234567 comes back as 1000.123457, rounded to the six decimals of the file.
    EXPECT_EQ(bars[2].m_dLength, 1000.123457);
    EXPECT_EQ(bars[2].m_dUncertainty, 0.1 / 3);
    EXPECT_TRUE(Doc().IsModified());
    // The names of the eight columns form the first line, which the import passes over.
    const std::string text = ScratchFolder::Read(path.GetString());
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "BeginCollection,BeginGroup,BeginTarget,EndCollection,EndGroup,EndTarget,Distance,Uncertainty");
}

// Only lines of eight items add bars; a file with only a header adds nothing.
TEST_F(UserOptionsPages, ScaleBarImportSkipsLinesOfOtherLengths)
{
    const std::string path = home / "import.csv";
    // After the heading come an empty line, a line of eight items with blanks around it, one of
    // seven and one of nine. Only the line of eight may give a bar, and its blanks must not spoil
    // the last number.
    ScratchFolder::Write(path, "anything\n\n  ,G,P1,,G,P2,10,0.5  \n,G,P1,,G,P2,10\n,G,P1,,G,P2,10,0.5,9\n");
    Run(kScaleBars, [&](CMonsterPropSheet& sheet, CWnd& page) {
        host.AnswerFile(CString(path.c_str()));
        UserActions::Click(page, IDC_SCALE_BARS_IMPORT);
        UserActions::Click(sheet, IDCANCEL);
    });
    ASSERT_EQ(Doc().m_pScaleBars->m_bars.GetSize(), 1u);
    EXPECT_EQ(Doc().m_pScaleBars->m_bars[0].m_dUncertainty, 0.5);
}

// Text that is no finite number reads as 0: "nan" and a value beyond the double range included.
TEST_F(UserOptionsPages, ScaleBarImportReadsNoNumberAsZero)
{
    const std::string path = home / "import.csv";
    // Four kinds of text that give no finite number: "nan", "1e999", which is above the largest
    // double of about 1.8e308, the word "long" and "-inf". The last line has proper numbers.
    ScratchFolder::Write(path, "header\n,G,P1,,G,P2,nan,1e999\n,G,P1,,G,P3,long,-inf\n,G,P1,,G,P4,12.5,0.25\n");
    Run(kScaleBars, [&](CMonsterPropSheet& sheet, CWnd& page) {
        host.AnswerFile(CString(path.c_str()));
        UserActions::Click(page, IDC_SCALE_BARS_IMPORT);
        UserActions::Click(sheet, IDCANCEL);
    });
    const BKWObArray<ScaleBar>& bars = Doc().m_pScaleBars->m_bars;
    // A line with unreadable numbers still gives a bar, as it has its eight items; only the number
    // becomes 0.
    ASSERT_EQ(bars.GetSize(), 3u);
    for (unsigned long i = 0; i < 2; ++i) {
        EXPECT_EQ(bars[i].m_dLength, 0.0) << i;
        EXPECT_EQ(bars[i].m_dUncertainty, 0.0) << i;
    }
    // The bad lines before it do not disturb a good one.
    EXPECT_EQ(bars[2].m_dLength, 12.5);
    EXPECT_EQ(bars[2].m_dUncertainty, 0.25);
}

// The editor refuses a bar whose ends are the same point; Cancel adds nothing, OK adds the bar.
TEST_F(UserOptionsPages, ScaleBarEditorRefusesTheSamePointTwice)
{
    Run(kScaleBars, [&](CMonsterPropSheet& sheet, CWnd& page) {
        host.AnswerModal<DScaleBarEditor>([&](DScaleBarEditor& editor) {
            // Only the point names are typed. The other parts of both ends are left as the editor
            // offers them, so the two ends are equal.
            UserActions::Type(editor, IDC_SCALE_BAR_BEGIN_POINT, "P");
            UserActions::Type(editor, IDC_SCALE_BAR_END_POINT, "P");
            host.AnswerMessageBox(IDOK, "Both targets are the same!");
            UserActions::Click(editor, IDOK);
            // The editor stays open after the refusal and has to be cancelled.
            EXPECT_NE(editor.m_hWnd, nullptr);
            UserActions::Click(editor, IDCANCEL);
        });
        UserActions::Click(page, IDC_SCALE_BARS_ADD);
        // Queued for the second click on Add, after the first editor has closed.
        host.AnswerModal<DScaleBarEditor>([&](DScaleBarEditor& editor) {
            // A new bar's length and uncertainty in the program's number exchange.
            CString length, uncertainty;
            editor.GetDlgItemText(IDC_SCALE_BAR_LENGTH, length);
            editor.GetDlgItemText(IDC_SCALE_BAR_UNCERTAINTY, uncertainty);
            EXPECT_EQ(length, "64.0");
            EXPECT_EQ(uncertainty, "0.0");
            UserActions::Type(editor, IDC_SCALE_BAR_BEGIN_POINT, "P");
            UserActions::Type(editor, IDC_SCALE_BAR_END_POINT, "Q");
            // The lengths take the program's number exchange: no text that is no number.
            UserActions::Type(editor, IDC_SCALE_BAR_UNCERTAINTY, "a little");
            // The refused text keeps the editor open, so the same bar can be corrected and
            // accepted without starting again.
            host.AnswerMessageBox(IDOK, "Please enter a number.");
            UserActions::Click(editor, IDOK);
            EXPECT_NE(editor.m_hWnd, nullptr);
            UserActions::Type(editor, IDC_SCALE_BAR_UNCERTAINTY, "0.0");
            UserActions::Type(editor, IDC_SCALE_BAR_LENGTH, "250");
            UserActions::Click(editor, IDOK);
        });
        UserActions::Click(page, IDC_SCALE_BARS_ADD);
        UserActions::Click(sheet, IDCANCEL);
    });
    // One bar shows that the cancelled editor added nothing, although the sheet itself ended with
    // Cancel.
    ASSERT_EQ(Doc().m_pScaleBars->m_bars.GetSize(), 1u);
    EXPECT_EQ(Doc().m_pScaleBars->m_bars[0].m_dLength, 250.0);
}

// Unnamed types are named "Type n" with the smallest free n; the last type cannot be deleted.
TEST_F(UserOptionsPages, ScaleBarTypeListNamesTypesAndKeepsOne)
{
    BKWObArray<ScaleBarType>& types = Doc().m_pScaleBars->m_types;
    // The list is emptied so that the names below are the only ones in use.
    types.DeleteAll();
    auto addType = [&](const char* name) {
        auto* type = new ScaleBarType;
        type->m_strName = name;
        types.Add(type);
    };
    // Two unnamed types with "Type 1" between them. The first cannot take the used name and
    // becomes "Type 2", so the last one is left with "Type 3".
    addType("");
    addType("Type 1");
    addType("");
    Run(kScaleBars, [&](CMonsterPropSheet& sheet, CWnd& page) {
        // Three dialogs are open at once here: the sheet, the list of types and the editor. Each
        // script is queued by the one around it.
        host.AnswerModal<DPickScaleType>([&](DPickScaleType& dialog) {
            // A new type shows its length in the program's number exchange; Cancel adds nothing.
            host.AnswerModal<DScaleBarTypeEditor>([&](DScaleBarTypeEditor& editor) {
                CString length;
                editor.GetDlgItemText(IDC_SCALE_TYPE_LENGTH, length);
                EXPECT_EQ(length, "64.0");
                UserActions::Click(editor, IDCANCEL);
            });
            UserActions::Click(dialog, IDC_SCALE_TYPES_ADD);
            UserActions::Click(dialog, IDOK);
        });
        UserActions::Click(page, IDC_SCALE_BARS_TYPES);
        UserActions::Click(sheet, IDCANCEL);
    });
    // Still three types, since the editor for a fourth was cancelled.
    ASSERT_EQ(types.GetSize(), 3u);
    EXPECT_EQ(types[0].m_strName, "Type 2");
    EXPECT_EQ(types[2].m_strName, "Type 3");

    // Deleted from the back, because removing index 1 first would move the last type down and
    // leave nothing at index 2.
    types.DeleteAt(2);
    types.DeleteAt(1);
    Run(kScaleBars, [&](CMonsterPropSheet& sheet, CWnd& page) {
        host.AnswerModal<DPickScaleType>([&](DPickScaleType& dialog) {
            host.AnswerMessageBox(IDOK, "Sorry.  You must have at least one scale-bar type!");
            // With a single type left, the click brings up the message and the type stays.
            UserActions::Click(dialog, IDC_SCALE_TYPES_DELETE);
            UserActions::Click(dialog, IDCANCEL);
        });
        UserActions::Click(page, IDC_SCALE_BARS_TYPES);
        UserActions::Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(types.GetSize(), 1u);
}
} // namespace
