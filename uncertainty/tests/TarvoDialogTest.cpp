// The network dialog and its sub-dialogs, driven as the operator does from the network command.
#include "testsupport/app/NetworkTestJob.h"

#include "cad/DResiduals.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/DSelectTargets.h"
#include "fitting/FitReportItem.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/UserActions.h"
#include "reports/charts/WiggleData.h"
#include "testsupport/platform/MainWindowOnDocument.h"
#include "testsupport/platform/ScratchFolder.h"
#include "uncertainty/dialogs/DTarvo.h"
#include "uncertainty/dialogs/DTarvoInstProp.h"
#include "uncertainty/dialogs/DTarvoInstUncertaintyAnalysis.h"
#include "uncertainty/dialogs/DTarvoInstrumentSettings.h"
#include "uncertainty/dialogs/DTarvoPointProp.h"
#include "uncertainty/dialogs/DTarvoScaleBars.h"
#include "uncertainty/dialogs/DTarvoTrim.h"
#include "uncertainty/network/Tarvo.h"
#include "uncertainty/network/TarvoInstrumentVX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace
{

using platform::UserActions;

// Rotates by angle, in radians, about the z axis and then shifts. The shift stands in the fourth
// column, so Turned(0, s) is a plain translation by s.
Transform Turned(double angle, const Vector& shift)
{
    const double c = std::cos(angle), s = std::sin(angle);
    double m[4][4] = {{c, -s, 0, shift.x}, {s, c, 0, shift.y}, {0, 0, 1, shift.z}, {0, 0, 0, 1}};
    return Transform(m);
}

// The stream-buffer iterators skip no whitespace, so tabs and blank lines survive for the layout
// checks. A file that cannot be opened gives an empty string, which then fails the checks on its
// content.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Fixture for the tests that drive the dialog: six nominal points, two trackers and one scale bar,
// built anew for each test. A test passes its clicks and checks to RunCommand as a script and
// looks at the job itself after the command has returned.
class TarvoDialog : public ::testing::Test
{
protected:
    TarvoDialog()
    {
        // Order matters here: the index becomes the name, P0 to P5. The scale bar is tied to P0
        // and P1, and the exclusion tests walk the selection tree by position, so inserting a
        // point in front would shift them.
        const Vector nominals[] = {{0, 0, 0}, {80, 5, 10}, {70, 60, -5}, {-10, 75, 20}, {35, 30, 45}, {60, -30, 25}};
        for (int i = 0; i < int(std::size(nominals)); ++i) {
            CString name;
            name.Format("P%d", i);
            job.AddNominal(name, nominals[i]);
        }
        job.AddTracker(Transform(), Transform(), 0.02, 0.01);
        // The two transforms differ by 0.03 rad and by (1, 0.5, -0.4) in the shift, which gives
        // the solve something to move. Tests that expect this tracker's placement to change rely
        // on it. The first tracker gets the same transform twice.
        job.AddTracker(Turned(0.6, Vector(40, -25, 8)), Turned(0.57, Vector(41, -24.5, 7.6)), 0.02, 0.01);
        // P0 and P1 are sqrt(80² + 5² + 10²) = 80.78 apart, so the bar is entered as about 80.83.
        // It disagrees with the nominals by 0.05 on purpose of the test data.
        job.AddScaleBar("P0", "P1", nominals[0].Distance(nominals[1]) + 0.05, 0.01);
    }

    // The network command on both trackers; the script works in the open dialog.
    void RunCommand(std::function<void(DTarvo&)> script)
    {
        // The answer must be queued before the command starts, because the dialog is modal: the
        // script runs inside RunNetworkAnalysis, and nothing after that call executes until the
        // dialog has ended. Lambdas may therefore capture the test's locals by reference. The
        // final check catches answers that were queued but not asked for.
        job.host.AnswerModal<DTarvo>(std::move(script));
        job.doc.RunNetworkAnalysis(job.InstrumentRefs(), BKWObArray<BlobRef>());
        job.host.VerifyAllAnswersUsed();
    }
    // Looks in the active collection, which must exist, and returns null when no group has the
    // name. Tests use that null to show that no composite was made. The cast relies on FindGroup
    // reporting an index that belongs to a group.
    Container* Group(const CString& name)
    {
        Collection& collection = *job.doc.GetDatabase().GetActiveCollection();
        BlobIndex found;
        return collection.GetBlobs().FindGroup(name, found)
                   ? static_cast<Container*>(collection.GetBlobs().GetAt(found))
                   : nullptr;
    }
    static CString Text(CWnd& dialog, UINT id)
    {
        CString text;
        dialog.GetDlgItemText(int(id), text);
        return text;
    }
    // Row numbers and network indices are different things: the item data of a row holds the index
    // into the network's array. Tests look the row up by index, or go from row to index with
    // GetItemData, instead of assuming that the two agree.
    static int RowOf(FancyList& list, int item) { return list.GetItemFromRow(DWORD_PTR(item)); }

    NetworkTestJob job;
    // Must stay below job. Members are constructed in order of declaration and this one is
    // initialized from job.app and job.doc; destruction runs the other way, so the window goes
    // before the job it refers to.
    MainWindowOnDocument mainWindow{job.app, job.doc}; // where the program finds its job
};

TEST_F(TarvoDialog, SolveThenApplyMovesTheTrackerAndMakesTheCompositeGroup)
{
    // Copied by value before the command runs, since solving changes the placement of the job's
    // own instrument while the dialog is still open.
    const Transform believed = job.trackers[1]->GetPlacement();
    RunCommand([&](DTarvo& dialog) {
        // Find returns the position of the match and -1 when there is none, so comparing with 0
        // tests for a prefix. The figures behind the prefix depend on the solution and are left
        // out of the check.
        EXPECT_EQ(Text(dialog, IDC_TARVO_POINT_ERROR_LINE).Find("Point Error: Overall RMS = "), 0);
        EXPECT_FALSE(dialog.GetDlgItem(IDC_TARVO_TRIM)->IsWindowEnabled());
        EXPECT_EQ(dialog.GetInstrumentList().GetItemCount(), 2);
        EXPECT_EQ(dialog.GetPointList().GetItemCount(), 6);
        EXPECT_EQ(dialog.GetPointList().GetColumnText(3), CString("Ranking"));
        // "Best-Fit Only" and "Solve" are both default push buttons.
        for (UINT id : {IDC_TARVO_BEST_FIT, IDC_TARVO_SOLVE})
            EXPECT_EQ(UserActions::Control(dialog, int(id)).GetStyle() & BS_TYPEMASK, DWORD(BS_DEFPUSHBUTTON)) << id;
        UserActions::Click(dialog, IDC_TARVO_SOLVE);
        // Trimming needs a solution: the button was disabled when the dialog opened, and the solve
        // is what enables it.
        EXPECT_TRUE(dialog.GetDlgItem(IDC_TARVO_TRIM)->IsWindowEnabled());
        EXPECT_EQ(Text(dialog, IDC_TARVO_TIMING_LINE).Find("System Solution Time: "), 0);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_NE(job.trackers[1]->GetPlacement(), believed);
    Container* composite = Group("Tarvo Composite");
    ASSERT_TRUE(composite);
    // One target for each nominal point, not one for each measurement: two trackers on six points
    // still give 6.
    EXPECT_EQ(composite->GetTargets().GetSize(), 6ul);
    // No fit report appears, because the box for appending one was not clicked.
    EXPECT_EQ(job.doc.m_fitReportItems.GetSize(), 0ul);
}

TEST_F(TarvoDialog, CancelPutsTheTrackerBackAndAppliesNothing)
{
    const Transform believed = job.trackers[1]->GetPlacement();
    RunCommand([&](DTarvo& dialog) {
        // Solves through the combined button, so that Cancel has a moved tracker to put back.
        UserActions::Click(dialog, IDC_TARVO_BEST_FIT_SOLVE);
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(job.trackers[1]->GetPlacement(), believed);
    EXPECT_EQ(Group("Tarvo Composite"), nullptr);
}

TEST_F(TarvoDialog, ApplyWithoutTheTransformsPutsTheTrackerBackButMakesTheGroup)
{
    const Transform believed = job.trackers[1]->GetPlacement();
    RunCommand([&](DTarvo& dialog) {
        UserActions::Click(dialog, IDC_TARVO_SOLVE);
        // Without this check the comparison after the command would also pass for a solve that
        // moved nothing.
        EXPECT_NE(job.trackers[1]->GetPlacement(), believed) << "the solve moves the job instrument";
        // The click switches the option off. It starts switched on, as the first test shows, where
        // the tracker keeps its solved placement without any click on this box.
        UserActions::Click(dialog, IDC_TARVO_APPLY_TRANSFORMS);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(job.trackers[1]->GetPlacement(), believed);
    ASSERT_TRUE(Group("Tarvo Composite"));
}

TEST_F(TarvoDialog, ApplyAppendsTheReportNamedAfterTheCaption)
{
    RunCommand([&](DTarvo& dialog) {
        UserActions::Click(dialog, IDC_TARVO_SOLVE);
        // Both boxes are toggled away from their initial state: the report is off and the
        // composite is on when the dialog opens. The expected result is therefore the reverse of
        // the first test's, one report item and no composite group.
        UserActions::Click(dialog, IDC_TARVO_APPEND_REPORT);
        UserActions::Click(dialog, IDC_TARVO_MAKE_COMPOSITE);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_EQ(job.doc.m_fitReportItems.GetSize(), 1ul);
    const FitReportItem& item = *job.doc.m_fitReportItems.GetAt(0);
    EXPECT_EQ(item.m_strName, CString("Tarvo"));
    // Guards the indexing below: a failed ASSERT leaves the test, where an EXPECT would go on to
    // read a line that may not exist.
    ASSERT_GT(item.m_lines.GetSize(), 4);
    EXPECT_EQ(item.m_lines[0].Find("Point Error: "), 0) << item.m_lines[0];
    // A report is stored as one array entry per line, so a newline inside an entry would mean that
    // several lines were left joined.
    for (INT_PTR i = 0; i < item.m_lines.GetSize(); ++i)
        EXPECT_EQ(item.m_lines[i].Find('\n'), -1);
    EXPECT_EQ(Group("Tarvo Composite"), nullptr);
}

TEST_F(TarvoDialog, ANumberFieldWithoutANumberKeepsTheDialogOpenOnApply)
{
    RunCommand([&](DTarvo& dialog) {
        UserActions::Type(dialog, IDC_TARVO_TIME_LIMIT, "soon");
        // Apply's own exchange, then the framework's OK step: both refuse the text.
        job.host.AnswerMessageBox(IDOK, "Please enter a number.");
        job.host.AnswerMessageBox(IDOK, "Please enter a number.");
        UserActions::Click(dialog, IDOK);
        // One click on OK uses up both message boxes and must leave the dialog open, because the
        // next steps type a valid number into it and press OK again.
        EXPECT_FALSE(dialog.HasEnded());
        UserActions::Type(dialog, IDC_TARVO_TIME_LIMIT, "2");
        UserActions::Click(dialog, IDOK);
        // Still inside the script, so the dialog object exists although OK has ended it. The
        // member shows that the second exchange took the typed text over.
        EXPECT_DOUBLE_EQ(dialog.m_timeLimit, 2.0);
    });
}

TEST_F(TarvoDialog, AutoSolveAgainAsksAndNoChangesNothing)
{
    RunCommand([&](DTarvo& dialog) {
        UserActions::Click(dialog, IDC_TARVO_AUTO_SOLVE);
        const CString timing = Text(dialog, IDC_TARVO_TIMING_LINE);
        EXPECT_EQ(timing.Find("System Solution Time: "), 0);
        const INT_PTR trimmed = dialog.m_trimmedOutliers.GetSize();
        // A marker that a solve would overwrite with its own time. If it is still there after the
        // answer No, no solve has run; comparing two timing texts could not show that, as two runs
        // may take equally long.
        dialog.SetDlgItemText(IDC_TARVO_TIMING_LINE, "untouched");
        job.host.AnswerMessageBox(IDNO, "System has already been auto-solved.");
        UserActions::Click(dialog, IDC_TARVO_AUTO_SOLVE);
        EXPECT_EQ(Text(dialog, IDC_TARVO_TIMING_LINE), CString("untouched"));
        EXPECT_EQ(dialog.m_trimmedOutliers.GetSize(), trimmed);
        // The question comes up again after a No, so declining does not count as an answer for
        // later clicks.
        job.host.AnswerMessageBox(IDYES, "System has already been auto-solved.");
        UserActions::Click(dialog, IDC_TARVO_AUTO_SOLVE);
        EXPECT_EQ(dialog.m_timingLine.Find("System Solution Time: "), 0);
        UserActions::Click(dialog, IDCANCEL);
    });
}

TEST_F(TarvoDialog, ATrimThatTrimsNothingShowsOnlyItsHeader)
{
    RunCommand([&](DTarvo& dialog) {
        UserActions::Click(dialog, IDC_TARVO_SOLVE);
        // Rankings are in percent of three standard deviations of all weighted residuals.
        job.host.AnswerModal<DTarvoTrim>([](DTarvoTrim& trim) {
            // 100 % stands for three standard deviations, so 1000 % is thirty, far beyond what a
            // residual in a network this small can reach. The 10 % used further down is 0.3
            // standard deviations, which some residuals are bound to exceed.
            UserActions::Type(trim, IDC_TARVO_TRIM_THRESHOLD, "1000");
            UserActions::Click(trim, IDOK);
        });
        job.host.AnswerModal<DResiduals>([](DResiduals& result) {
            EXPECT_EQ(result.acceptMode, 0);
            ASSERT_EQ((*result.m_pLines).GetSize(), 1);
            // The threshold is printed with six decimals, so a typed 1000 reads 1000.000000. With
            // nothing trimmed the header is the first and only line, as there is no reason to ask
            // for another solve.
            EXPECT_EQ((*result.m_pLines)[0], CString("0 Outliers beyond 1000.000000 % ranking trimmed:"));
            // The result dialog serves as a plain message here: its OK button is hidden and its
            // Cancel button carries the caption OK. That is why the scripts close it with
            // IDCANCEL.
            EXPECT_FALSE(result.GetDlgItem(IDOK)->IsWindowVisible());
            EXPECT_EQ(Text(result, IDCANCEL), CString("OK"));
            UserActions::Click(result, IDCANCEL);
        });
        UserActions::Click(dialog, IDC_TARVO_TRIM);
        // The header that was shown is not kept: the dialog's own list stays empty when nothing
        // was trimmed.
        EXPECT_EQ(dialog.m_trimmedOutliers.GetSize(), 0);

        // A low threshold trims measurements, weighting them to zero by default.
        job.host.AnswerModal<DTarvoTrim>([](DTarvoTrim& trim) {
            // The trim dialog starts from 100 again and does not remember the 1000 typed the first
            // time.
            EXPECT_EQ(trim.m_threshold, 100.0);
            UserActions::Type(trim, IDC_TARVO_TRIM_THRESHOLD, "10");
            UserActions::Click(trim, IDOK);
        });
        job.host.AnswerModal<DResiduals>([](DResiduals& result) {
            // Two heading lines come first, the request to solve and the count, so three lines are
            // the least that a successful trim can give. The ASSERT also protects the two index
            // accesses below.
            ASSERT_GE((*result.m_pLines).GetSize(), 3);
            EXPECT_EQ((*result.m_pLines)[0], CString("Press Solve in order to reoptimize with the adjusted weights."));
            EXPECT_NE((*result.m_pLines)[1].Find("Outliers beyond 10.000000 % ranking trimmed:"), -1);
            UserActions::Click(result, IDCANCEL);
        });
        UserActions::Click(dialog, IDC_TARVO_TRIM);
        EXPECT_GE(dialog.m_trimmedOutliers.GetSize(), 3);
        int zeroWeighted = 0;
        Tarvo& network = dialog.GetNetwork();
        // Adds up the comparisons, each worth 0 or 1, over all observations of all points. Weights
        // start out nonzero, so a zero found here comes from the trim.
        for (int p = 0; p < network.points.GetSize(); ++p)
            for (unsigned o = 0; o < network.points.GetAt(p)->observations.GetSize(); ++o)
                zeroWeighted += network.points.GetAt(p)->observations.GetAt(o)->weight == 0.0;
        // The list holds the two heading lines and then one line for each trimmed measurement.
        // Five lines, for example, must go with three observations of weight zero.
        EXPECT_EQ(zeroWeighted, int(dialog.m_trimmedOutliers.GetSize()) - 2);
        UserActions::Click(dialog, IDCANCEL);
    });
}

TEST_F(TarvoDialog, BeginFillsTheUncertaintyColumnsAndTheSamplesLine)
{
    RunCommand([&](DTarvo& dialog) {
        DTarvoPointList& points = dialog.GetPointList();
        // Before an analysis has run the cell holds padding instead of a number. A zero would look
        // like a computed uncertainty.
        EXPECT_EQ(points.GetItemText(0, 4), CString("               "));
        EXPECT_EQ(Text(dialog, IDC_TARVO_UNCERTAINTY_LINE), CString(""));
        UserActions::Type(dialog, IDC_TARVO_SAMPLE_COUNT, "3");
        UserActions::Click(dialog, IDC_TARVO_BEGIN);
        EXPECT_NE(Text(dialog, IDC_TARVO_SAMPLES_LINE).Find(", Samples: 3, WCF: "), -1)
            << Text(dialog, IDC_TARVO_SAMPLES_LINE);
        EXPECT_EQ(Text(dialog, IDC_TARVO_ANALYSIS_TIME_LINE).Find("Uncertainty Analysis Time: "), 0);
        EXPECT_EQ(Text(dialog, IDC_TARVO_UNCERTAINTY_LINE).Find("Uncertainty Magnitude:  Average = "), 0);
        double ux = 0.0;
        // sscanf returns the number of values it converted. On a cell that is still blank it would
        // return EOF, so the 1 shows that the column was filled, and ux then holds what the
        // operator sees.
        EXPECT_EQ(std::sscanf(points.GetItemText(0, 4).GetString(), "%lf", &ux), 1);
        // The item data of row 0 says which network point is listed there, so the comparison holds
        // whatever the order of the rows.
        const TarvoPoint& shown = *dialog.GetNetwork().points.GetAt(int(points.GetItemData(0)));
        EXPECT_EQ(shown.hasStatistics, 1);
        // The tolerance allows for the digits lost when the value was formatted for the cell.
        EXPECT_NEAR(ux, shown.statistics.rms.x, 1e-4);
        UserActions::Click(dialog, IDCANCEL);
    });
}

TEST_F(TarvoDialog, TheListsEditWeightsAndMovingFlagsAtOnce)
{
    RunCommand([&](DTarvo& dialog) {
        Tarvo& network = dialog.GetNetwork();
        DTarvoInstList& instruments = dialog.GetInstrumentList();
        const int row = RowOf(instruments, 1);
        ASSERT_TRUE(network.instruments.GetAt(1)->moving);
        instruments.ToggleCheckByOperator(row);
        // The change arrives in the network at once, without OK or any other exchange of the
        // dialog's data.
        EXPECT_FALSE(network.instruments.GetAt(1)->moving);

        const struct {
            const char* typed;
            double weight;
            const char* shown;
        } edits[] = {{"2.5", 2.5, "2.5000"}, {"abc", 2.5, "2.5000"}, {"1.25 more", 1.25, "1.2500"}};
        // The edits build on one another. 2.5 is taken as typed, text without a number keeps the
        // previous 2.5, and of "1.25 more" the leading number counts. After each edit the cell
        // shows the weight in effect with four decimals, not the text typed.
        for (const auto& edit : edits) {
            instruments.EndLabelEditByOperator(row, edit.typed);
            EXPECT_DOUBLE_EQ(network.instruments.GetAt(1)->weightFactor, edit.weight) << edit.typed;
            // The row is looked up again after the edit instead of reusing the earlier number, so
            // the check follows the instrument if the list has rearranged its rows.
            EXPECT_EQ(instruments.GetItemText(RowOf(instruments, 1), 0), CString(edit.shown)) << edit.typed;
        }
        DTarvoPointList& points = dialog.GetPointList();
        // Zero is a valid weight and is stored, unlike "abc" above, which leaves the old value.
        points.EndLabelEditByOperator(RowOf(points, 2), "0");
        EXPECT_EQ(network.points.GetAt(2)->weight, 0.0);

        // The tips the host shows over a cell.
        EXPECT_EQ(instruments.GetToolTipText(RowOf(instruments, 1), 0), CString("1: Weight=1.2500"));
        const CString tip = points.GetToolTipText(RowOf(points, 0), 1);
        EXPECT_EQ(tip.Find("P0 X="), 0) << tip;
        // The expected ending is 15 characters long: two spaces, seven for "Weight=" and six for
        // "1.0000". A change to the text needs a new count here.
        EXPECT_EQ(tip.Right(15), CString("  Weight=1.0000")) << tip;
        UserActions::Click(dialog, IDCANCEL);
    });
}

TEST_F(TarvoDialog, InstrumentSettingsActOnEveryInstrument)
{
    RunCommand([&](DTarvo& dialog) {
        Tarvo& network = dialog.GetNetwork();
        // Clears the second instrument's freedoms first, so that the check after applying to all
        // sees flags that were really set by the click.
        network.instruments.GetAt(1)->mobility->ClearAll();
        job.host.AnswerModal<DTarvoInstrumentSettings>([&](DTarvoInstrumentSettings& settings) {
            // The one left unchecked is the first instrument; it stays fixed while the second may
            // move. The network already shows this while the settings dialog is open.
            UserActions::Click(settings, IDC_TARVO_CHECK_ALL_BUT_ONE);
            EXPECT_FALSE(network.instruments.GetAt(0)->moving);
            EXPECT_TRUE(network.instruments.GetAt(1)->moving);
            UserActions::Click(settings, IDC_TARVO_APPLY_TO_ALL);
            for (int i = 0; i < 2; ++i) {
                const Mobility& m = *network.instruments.GetAt(i)->mobility;
                // The sum is 6 when all three shifts and all three rotations are free, with flags
                // of 0 or 1. Scale is checked by itself because it must stay fixed.
                EXPECT_EQ(m.x + m.y + m.z + m.rx + m.ry + m.rz, 6) << i;
                EXPECT_EQ(m.scale, 0) << i;
            }
            // Nested dialogs follow the same rule as the outer one: the answer is queued inside
            // the running script, just before the click that opens the question for the weight.
            job.host.AnswerModal<DAskUser>([](DAskUser& ask) {
                UserActions::Type(ask, olmarek::IDC_ASK_VALUE, "3");
                UserActions::Click(ask, IDOK);
            });
            UserActions::Click(settings, IDC_TARVO_SET_WEIGHTS);
            EXPECT_EQ(network.instruments.GetAt(0)->weightFactor, 3.0);
            UserActions::Click(settings, IDC_TARVO_UNCHECK_ALL);
            EXPECT_FALSE(network.instruments.GetAt(1)->moving);
            UserActions::Click(settings, IDOK);
        });
        UserActions::Click(dialog, IDC_TARVO_INSTRUMENT_SETTINGS);
        // The list shows the new state.
        EXPECT_FALSE(dialog.GetInstrumentList().GetCheck(RowOf(dialog.GetInstrumentList(), 1)));
        // Any row will do, since the weight of 3 was set on all instruments.
        EXPECT_EQ(dialog.GetInstrumentList().GetItemText(0, 0), CString("3.0000"));
        UserActions::Click(dialog, IDCANCEL);
    });
}

TEST_F(TarvoDialog, TheUncertaintyAnalysisChartsTheSelectedGroup)
{
    RunCommand([&](DTarvo& dialog) {
        UserActions::Click(dialog, IDC_TARVO_SOLVE);
        Tarvo& network = dialog.GetNetwork();
        job.host.AnswerModal<DTarvoInstUncertaintyAnalysis>([&](DTarvoInstUncertaintyAnalysis& analysis) {
            auto* report = dynamic_cast<CListBox*>(analysis.GetDlgItem(IDC_TARVO_REPORT_LIST));
            // An ASSERT inside a lambda returns from that lambda only. The remaining clicks of
            // this script are skipped, but the enclosing script and the test go on.
            ASSERT_TRUE(report);
            EXPECT_GT(report->GetCount(), 0);
            FancyList& groups = analysis.GetGroupList();
            ASSERT_EQ(groups.GetItemCount(), int(network.uncertGroups.GetSize()));
            ASSERT_GT(groups.GetItemCount(), 0);
            // With no group selected the button must ask for a selection and make no chart. The
            // count of exactly one chart further down would also reveal a chart added by this
            // first attempt.
            job.host.AnswerMessageBox(IDOK, "Please select an uncertainty group first.");
            UserActions::Click(analysis, IDC_TARVO_SHOW_CHART);
            groups.ClickByOperator(0);
            UserActions::Click(analysis, IDC_TARVO_CHART_U3);
            UserActions::Click(analysis, IDC_TARVO_SHOW_CHART);
            // The selected row leads to its group through the item data, which is the index into
            // uncertGroups.
            const TarvoUncertGroup& charted = *network.uncertGroups.GetAt(unsigned(groups.GetItemData(0)));
            ASSERT_EQ(charted.charts.GetSize(), 1ul);
            // MakeControlChart adds one item per residual, so the sizes agree whichever component
            // was chosen.
            EXPECT_EQ(charted.charts.GetAt(0)->GetData().GetSize(), charted.residuals.GetSize());
            UserActions::Click(analysis, IDOK);
        });
        UserActions::Click(dialog, IDC_TARVO_INSTRUMENT_ANALYSIS);
        UserActions::Click(dialog, IDCANCEL);
    });
}

TEST_F(TarvoDialog, OneScaleBarWindowWhoseApplySetsTheOverallWeight)
{
    RunCommand([&](DTarvo& dialog) {
        UserActions::Click(dialog, IDC_TARVO_SCALE_BARS);
        // The second click must reuse the window that is already open. This window is not modal,
        // so no answer is queued for it; the script reaches it through the dialog's tracker and
        // works in both windows by turns.
        UserActions::Click(dialog, IDC_TARVO_SCALE_BARS);
        auto* window = dynamic_cast<DTarvoScaleBars*>(dialog.m_scaleBarTracker.GetDlg());
        ASSERT_TRUE(window);
        ASSERT_EQ(window->GetList().GetItemCount(), 1);
        EXPECT_EQ(window->GetList().GetItemText(0, 1), CString("P0"));
        CString tip;
        // This cell has no tip of its own, although tips are switched on for the list as a whole.
        EXPECT_FALSE(window->GetList().GetToolTip(0, 0, tip));
        EXPECT_TRUE(window->GetList().AreToolTipsEnabled());
        window->GetList().EndLabelEditByOperator(0, "4");
        EXPECT_EQ(dialog.GetNetwork().scaleBars.GetAt(0)->weight, 4.0);
        // Giving a single bar a weight of 4 is not enough to bring the bars into the solution. The
        // text keeps its REPORT ONLY note until Apply sets the overall weight to 2, and then the
        // note must be gone.
        EXPECT_NE(Text(dialog, IDC_TARVO_SCALE_BAR_TEXT).Find("REPORT ONLY"), -1);
        UserActions::Type(*window, IDC_TARVO_WEIGHT, "2");
        UserActions::Click(*window, IDC_TARVO_SCALE_BAR_APPLY);
        EXPECT_EQ(dialog.GetNetwork().scaleBars.overallWeight, 2.0);
        EXPECT_EQ(Text(dialog, IDC_TARVO_SCALE_BAR_TEXT).Find("REPORT ONLY"), -1)
            << Text(dialog, IDC_TARVO_SCALE_BAR_TEXT);
        UserActions::Click(*window, IDCANCEL);
        // Closing the window has to reset the tracker, which otherwise would still report it as
        // open.
        EXPECT_FALSE(dialog.m_scaleBarTracker.IsPopped());
        UserActions::Click(dialog, IDCANCEL);
    });
}

TEST_F(TarvoDialog, PropertyDialogsOfTheListedInstrumentAndPoint)
{
    RunCommand([&](DTarvo& dialog) {
        Tarvo& network = dialog.GetNetwork();
        job.host.AnswerModal<DTarvoInstVXProp>([](DTarvoInstVXProp& properties) {
            EXPECT_EQ(Text(properties, IDC_TARVO_COMPONENT_LABEL1), CString("Component 1 (Inst X)"));
            EXPECT_EQ(properties.m_errorFunction, 1);
            // Three changes that take effect with OK: the choice of frame clears
            // useInstrumentComponents, the typed weight replaces the factor, and the click on the
            // rotation about z turns a free axis into a fixed one. All three are checked in the
            // network afterwards.
            UserActions::Click(properties, IDC_TARVO_WORKING_FRAME_ERRORS);
            UserActions::Type(properties, IDC_TARVO_WEIGHT, "0.5");
            UserActions::Click(properties, IDC_TARVO_FREE_RZ);
            UserActions::Click(properties, IDOK);
        });
        DTarvoInstList& instruments = dialog.GetInstrumentList();
        instruments.DoubleClickByOperator(RowOf(instruments, 1));
        const auto& vx = *static_cast<TarvoInstrumentVX*>(network.instruments.GetAt(1));
        EXPECT_EQ(vx.weightFactor, 0.5);
        EXPECT_EQ(vx.useInstrumentComponents, 0);
        EXPECT_EQ(vx.mobility->rz, 0);
        EXPECT_EQ(instruments.GetItemText(RowOf(instruments, 1), 0), CString("0.5000"));

        // A point without residuals shows blank rankings.
        DTarvoPointList& points = dialog.GetPointList();
        const int item = int(points.GetItemData(0));
        TarvoPoint& point = *network.points.GetAt(item);
        // Emptied before the dialog is opened, so that its list is filled from a point that has no
        // residuals.
        point.residuals = GenVec();
        job.host.AnswerModal<DTarvoPointProp>([](DTarvoPointProp& properties) {
            DTarvoPointPropFancyList& observations = properties.GetObservationList();
            // One observation from each of the two trackers.
            ASSERT_EQ(observations.GetItemCount(), 2);
            EXPECT_EQ(observations.GetItemText(0, 6), CString("               "));
            // Trackers weigh their own components.
            const CString tip = observations.GetToolTipText(0, 2);
            EXPECT_EQ(tip.Find("iX,iY,iZ Weights: ("), 0) << tip;
            EXPECT_NE(tip.Find(") Uncertainty: ("), -1) << tip;
            EXPECT_EQ(Text(properties, IDC_TARVO_POSITION_TEXT).Find("X = "), 0);
            // Two weights are changed in different ways before Cancel. The one edited in the list
            // goes straight to the observation and stays, while the one typed into the field waits
            // for OK and is dropped.
            observations.EndLabelEditByOperator(0, "0.25");
            UserActions::Type(properties, IDC_TARVO_WEIGHT, "0.75");
            UserActions::Click(properties, IDCANCEL);
        });
        points.RightClickByOperator(RowOf(points, item));
        EXPECT_EQ(point.weight, 1.0);                         // Cancel
        EXPECT_EQ(point.observations.GetAt(0)->weight, 0.25); // typed into the list: at once
        UserActions::Click(dialog, IDCANCEL);
    });
}

TEST_F(TarvoDialog, ExcludedMeasurementsLeaveTheNetwork)
{
    RunCommand([&](DTarvo& dialog) {
        Tarvo& network = dialog.GetNetwork();
        job.host.AnswerModal<DSelectTargets>([](DSelectTargets& chooser) {
            UserActions::Click(chooser, IDC_SELECT_TARGETS_EXPAND);
            SelectionTreeCtrl& tree = chooser.GetTree();
            // Collection, group, then its points: tick P5.
            HTREEITEM group = tree.GetChildItem(tree.GetRootItem());
            HTREEITEM point = tree.GetChildItem(group);
            // Starting at P0, five steps to the next sibling lead to P5. The check of the item's
            // text catches a tree that lists its points in another order.
            for (int i = 0; i < 5; ++i)
                point = tree.GetNextSiblingItem(point);
            ASSERT_TRUE(point);
            EXPECT_EQ(tree.GetItemText(point), CString("P5"));
            tree.SetCheck(point, TRUE);
            UserActions::Click(chooser, IDOK);
        });
        job.host.AnswerMessageBox(IDYES, "Exclude 1 measurements from Tarvo?");
        UserActions::Click(dialog, IDC_TARVO_EXCLUDE);
        // P5 was measured by both trackers, yet one tick removes the whole point, so six points
        // become five. It is not an end of the scale bar; the next test covers that case.
        EXPECT_EQ(network.points.GetSize(), 5);
        EXPECT_EQ(dialog.GetPointList().GetItemCount(), 5);
        UserActions::Click(dialog, IDCANCEL);
    });
}

TEST_F(TarvoDialog, ExcludingAnEndOfTheScaleBarTakesTheBarOut)
{
    RunCommand([&](DTarvo& dialog) {
        EXPECT_NE(Text(dialog, IDC_TARVO_SCALE_BAR_TEXT).Find("Scale bars:  1 defined."), -1);
        job.host.AnswerModal<DSelectTargets>([](DSelectTargets& chooser) {
            UserActions::Click(chooser, IDC_SELECT_TARGETS_EXPAND);
            SelectionTreeCtrl& tree = chooser.GetTree();
            // The first point of the first group is P0, one end of the only scale bar.
            HTREEITEM point = tree.GetChildItem(tree.GetChildItem(tree.GetRootItem()));
            ASSERT_TRUE(point);
            EXPECT_EQ(tree.GetItemText(point), CString("P0"));
            tree.SetCheck(point, TRUE);
            UserActions::Click(chooser, IDOK);
        });
        job.host.AnswerMessageBox(IDYES, "Exclude 1 measurements from Tarvo?");
        UserActions::Click(dialog, IDC_TARVO_EXCLUDE);
        EXPECT_EQ(Text(dialog, IDC_TARVO_SCALE_BAR_TEXT), CString("No points match the defined scale bars."));
        // A network whose only bar has lost an end must still solve, and the time line shows that
        // the solve ran through.
        UserActions::Click(dialog, IDC_TARVO_SOLVE);
        EXPECT_EQ(Text(dialog, IDC_TARVO_TIMING_LINE).Find("System Solution Time: "), 0);
        UserActions::Click(dialog, IDCANCEL);
    });
}

TEST_F(TarvoDialog, ReportsAreWrittenAsText)
{
    ScratchFolder folder;
    const std::string text = folder / "report.txt";
    const std::string html = folder / "report.htm";
    RunCommand([&](DTarvo& dialog) {
        // The three export buttons show their icons: text 805, HTML 712, spreadsheet 683.
        for (const auto& [button, icon] : {std::pair{IDC_TARVO_EXPORT_TEXT, 805u}, std::pair{IDC_TARVO_EXPORT_HTML, 712u},
                                           std::pair{IDC_TARVO_EXPORT_EXCEL, 683u}}) {
            auto* picture = dynamic_cast<CButton*>(&UserActions::Control(dialog, int(button)));
            ASSERT_NE(picture, nullptr);
            EXPECT_NE(picture->GetStyle() & BS_ICON, 0u) << button;
            // The icon handle is compared as a number, because here it carries the resource number
            // instead of pointing to a loaded picture.
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(picture->GetIcon()), std::uintptr_t(icon)) << button;
        }
        UserActions::Click(dialog, IDC_TARVO_SOLVE);
        // The file name is queued ahead of the click, since the export asks for it while the click
        // is being handled.
        job.host.AnswerFile(CString(text.c_str()));
        UserActions::Click(dialog, IDC_TARVO_EXPORT_TEXT);
        job.host.AnswerFile(CString(html.c_str()));
        UserActions::Click(dialog, IDC_TARVO_EXPORT_HTML);
        UserActions::Click(dialog, IDCANCEL);
    });
    const std::string report = ReadFile(text);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. On a mismatch the first 80 characters are printed instead of the whole report.
    EXPECT_EQ(report.rfind("Tarvo\n\nPoint Error: Overall RMS = ", 0), 0u) << report.substr(0, 80);
    // Empty summary lines keep their blank lines.
    EXPECT_NE(report.find("\n\n\n\n"), std::string::npos);
    EXPECT_NE(report.find("Weight\tInstrument (check if moving)\n"), std::string::npos);
    const std::string page = ReadFile(html);
    EXPECT_EQ(page.rfind("<br><p> <big><strong>Tarvo</strong></big></p><div align=\"left\">\n<p>Point Error:", 0), 0u);
    EXPECT_NE(page.find(">Instruments</td>"), std::string::npos);
    EXPECT_NE(page.find(">Points</td>"), std::string::npos);
}

TEST_F(TarvoDialog, AReportFileThatCannotBeCreatedLeavesTheResidualGroupsAlone)
{
    ScratchFolder folder;
    const std::string text = folder / "report.txt";
    // The folder "missing" is not created, so opening a file in it fails whatever rights the user
    // running the test has.
    const std::string unwritable = folder / "missing/report.txt";
    RunCommand([&](DTarvo& dialog) {
        Tarvo& network = dialog.GetNetwork();
        UserActions::Click(dialog, IDC_TARVO_SOLVE);
        job.host.AnswerFile(CString(text.c_str()));
        UserActions::Click(dialog, IDC_TARVO_EXPORT_TEXT);
        ASSERT_GT(network.uncertGroups.GetSize(), 0u);
        // A marker on the first group, added after the successful export. If the failing export
        // rebuilt the groups before trying the file, the marker would be lost and the last label
        // would be another one.
        network.uncertGroups.GetAt(0)->labels.Add("marked");
        job.host.AnswerFile(CString(unwritable.c_str()));
        job.host.AnswerMessageBox(IDOK, "Could not write text file!");
        UserActions::Click(dialog, IDC_TARVO_EXPORT_TEXT);
        const CStringArray& labels = network.uncertGroups.GetAt(0)->labels;
        EXPECT_EQ(labels[labels.GetSize() - 1], "marked");
        UserActions::Click(dialog, IDCANCEL);
    });
}

// A report whose file opens but whose lines cannot be written (a link to the full device) fails as
// an export that cannot create its file does.
TEST_F(TarvoDialog, AReportWriteThatFailsAfterTheFileWasOpenedSaysSo)
{
    ScratchFolder folder;
    RunCommand([&](DTarvo& dialog) {
        UserActions::Click(dialog, IDC_TARVO_SOLVE);
        // The three formats share one sequence and differ in button, file name and message, so
        // each has to report its failure in its own words.
        for (const auto& [button, name, message] :
             {std::tuple{IDC_TARVO_EXPORT_TEXT, "report.txt", "Could not write text file!"},
              std::tuple{IDC_TARVO_EXPORT_EXCEL, "report.xls", "Could not write Excel file!"},
              std::tuple{IDC_TARVO_EXPORT_HTML, "report.htm", "Could not write html file!"}}) {
            const std::string full = folder / name;
            // On Linux /dev/full can be opened for writing, but writes to it fail as on a full
            // disk. The link gives it an ordinary file name with the extension that belongs to the
            // format.
            ASSERT_EQ(::symlink("/dev/full", full.c_str()), 0);
            job.host.AnswerFile(CString(full.c_str()));
            job.host.AnswerMessageBox(IDOK, message);
            UserActions::Click(dialog, int(button));
            // Checked in every round, so a format that stays silent is named at once, instead of
            // leaving its unused answer for the next one to take.
            EXPECT_EQ(job.host.PendingAnswers(), 0) << message;
        }
        UserActions::Click(dialog, IDCANCEL);
    });
}

// Two trackers stand where the job believes them, the second one `offset` off, so every point lies
// halfway between its readings and each residual is half the offset. A half on the last digit is
// shown rounded up: 0.03125 is exact, and plain printf takes it to the even 0.0312; 0.00015 is
// stored just below itself and plain printf shows 0.0001.
TEST(TarvoDialogSummary, AResidualOnAHalfOfTheLastDigitIsShownRoundedUp)
{
    const struct {
        // Zero in the second case keeps the reading at 0.0003 as stored. Added to 5, the value
        // would be rounded to coarser steps and its half might no longer lie just below 0.00015.
        double y; // of every nominal
        Vector offset;
        const char* shown;
    } cases[] = {
        {5, Vector(0.0625, 0.0625, 0.0625), "Point Error: Overall RMS = 0.0313, Average = 0.0313, Max = 0.0313 'P0'"},
        {0, Vector(0, 0.0003, 0), ", Max = 0.0002 'P0'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        NetworkTestJob job;
        MainWindowOnDocument mainWindow{job.app, job.doc};
        job.doc.m_nDecimalPlaces = 3; // errors one digit more
        const Vector nominals[] = {{0, c.y, 0}, {80, c.y, 10}, {70, c.y, -5}, {-10, c.y, 20}, {35, c.y, 45}};
        for (int i = 0; i < int(std::size(nominals)); ++i) {
            CString name;
            name.Format("P%d", i);
            job.AddNominal(name, nominals[i]);
        }
        Transform off;
        // The sign is reversed because a tracker standing at -offset reads a point at P + offset.
        // With P0 at (0, 5, 0) and the first offset it reads (0.0625, 5.0625, 0.0625), while the
        // other tracker reads P0 itself.
        off.SetTranslation(-c.offset);
        job.AddTracker(Transform(), Transform(), 0.0, 0.01);
        job.AddTracker(off, Transform(), 0.0, 0.01);
        // Lives outside the script because the dialog is gone when the text is compared.
        CString shown;
        job.host.AnswerModal<DTarvo>([&](DTarvo& dialog) {
            // Read as the dialog opens, before any solve. A solve could move the second tracker
            // and take out the offset that the expected figures are made of.
            dialog.GetDlgItemText(IDC_TARVO_POINT_ERROR_LINE, shown);
            UserActions::Click(dialog, IDCANCEL);
        });
        job.doc.RunNetworkAnalysis(job.InstrumentRefs(), BKWObArray<BlobRef>());
        job.host.VerifyAllAnswersUsed();
        EXPECT_NE(shown.Find(c.shown), -1) << shown;
    }
}

TEST_F(TarvoDialog, OnlyTheTextsMarkedForTranslationPassTheLanguage)
{
    ScratchFolder folder;
    const std::string language = folder / "language.txt";
    // Each line holds a text, a tab and its translation. Most entries are there as bait: the
    // program shows those texts too, but must leave them in English. Only "Instruments" is
    // expected in translation, in the HTML report.
    std::ofstream(language) << "Weight\tGewicht\nInstruments\tInstrumente\n"
                               "Exclude %d measurements from Tarvo?\tAusschliessen?\n"
                               "%d Outliers beyond %f %% ranking trimmed:\tAusreisser:\n";
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    // The language is global, so it has to be unloaded on every way out of the test, including a
    // failed ASSERT; later tests compare English texts. It stands after the load, when there is
    // something to unload.
    struct Unloader {
        ~Unloader() { BKWLang.Unload(); }
    } unloader;
    const std::string text = folder / "report.txt";
    const std::string html = folder / "report.htm";
    RunCommand([&](DTarvo& dialog) {
        UserActions::Click(dialog, IDC_TARVO_SOLVE);
        // The solution's time is the duration timer's text.
        const CString timing = Text(dialog, IDC_TARVO_TIMING_LINE);
        EXPECT_EQ(timing.Right(4), " sec") << timing.GetString();
        job.host.AnswerModal<DTarvoTrim>([](DTarvoTrim& trim) { UserActions::Click(trim, IDOK); });
        job.host.AnswerModal<DResiduals>([](DResiduals& result) {
            EXPECT_NE((*result.m_pLines)[(*result.m_pLines).GetSize() > 1 ? 1 : 0].Find("Outliers beyond"), -1);
            UserActions::Click(result, IDCANCEL);
        });
        UserActions::Click(dialog, IDC_TARVO_TRIM);
        job.host.AnswerModal<DSelectTargets>([](DSelectTargets& chooser) {
            UserActions::Click(chooser, IDC_SELECT_TARGETS_EXPAND);
            SelectionTreeCtrl& tree = chooser.GetTree();
            HTREEITEM point = tree.GetChildItem(tree.GetChildItem(tree.GetRootItem()));
            ASSERT_TRUE(point);
            tree.SetCheck(point, TRUE);
            UserActions::Click(chooser, IDOK);
        });
        // Answering No leaves the network whole for the exports below; the wording of the question
        // is what matters, and it must be the English one.
        job.host.AnswerMessageBox(IDNO, "Exclude 1 measurements from Tarvo?");
        UserActions::Click(dialog, IDC_TARVO_EXCLUDE);
        job.host.AnswerFile(CString(text.c_str()));
        UserActions::Click(dialog, IDC_TARVO_EXPORT_TEXT);
        job.host.AnswerFile(CString(html.c_str()));
        UserActions::Click(dialog, IDC_TARVO_EXPORT_HTML);
        UserActions::Click(dialog, IDCANCEL);
    });
    // The text report keeps its English "Weight" although the language file translates it, while
    // the HTML page takes the translated heading.
    EXPECT_NE(ReadFile(text).find("Weight\tInstrument (check if moving)\n"), std::string::npos);
    EXPECT_NE(ReadFile(html).find(">Instrumente</td>"), std::string::npos);
}

} // namespace
