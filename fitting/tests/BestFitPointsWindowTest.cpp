// The best-fit points window: its point and results lists, the item and advanced options dialogs, the
// views and the colour zones, driven through its controls.
#include "document/display/DToleranceZoneColoring.h"
#include "fitting/tests/BestFitPairsFixture.h"
#include "fitting/DBestFitPointsAdvancedOptions.h"
#include "fitting/DBestFitPointsItem.h"
#include "fitting/FitReportItem.h"
#include "instruments/dialogs/DTempCompensation.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
using platform::UserActions;

// Runs the dialog through a scripted host. Each test queues an answer for every window or message
// box it expects before calling DoModal. The script of a nested dialog runs inside the click that
// opens it, so the lines after that click in the outer script already see its result.
class BestFitPointsWindow : public BestFitPairsFixture
{
protected:
    // Four pairs off their nominals by a shift, the third by 0.05 more in Y.
    void AddShiftedPairs()
    {
        // Before a fit every pair has dX 0.5, and P1 also has dY 0.05. The tests address pairs by
        // the order of adding: P10 is 0, P2 is 1, P1 is 2 and P3 is 3.
        const Vector shift(0.5, 0, 0);
        AddPair("P10", {0, 0, 0}, Vector(0, 0, 0) + shift);
        AddPair("P2", {10, 0, 0}, Vector(10, 0, 0) + shift);
        AddPair("P1", {0, 10, 0}, Vector(0, 10.05, 0) + shift);
        AddPair("P3", {0, 0, 10}, Vector(0, 0, 10) + shift);
    }

    // Runs the window with the script; the script must close it.
    void Run(std::function<void(DBestFitPoints&)> script)
    {
        // The answer has to be queued first, because DoModal runs the script and returns only once
        // the script has closed the window. The check afterwards fails the test if the script was
        // never run.
        host.AnswerModal<DBestFitPoints>(std::move(script));
        dialog.DoModal();
        host.VerifyAllAnswersUsed();
    }

    static std::vector<CString> Headings(const CListCtrl& list)
    {
        std::vector<CString> headings;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            headings.push_back(list.GetColumnText(c));
        return headings;
    }

    // Finds a column by heading because its index moves with the view: dX is column 4 in the plain
    // detailed view and column 7 once the weights are shown. Gives -1 when the column is not
    // there.
    static int ColumnOf(const CListCtrl& list, const char* heading)
    {
        for (int c = 0; c < list.GetColumnCount(); ++c)
            if (list.GetColumnText(c) == heading)
                return c;
        return -1;
    }

    // Compares the whole label, leading blanks included, so the matrix row is only found as "
    // Matrix". The first match wins.
    static int RowOf(const CListCtrl& list, const char* label)
    {
        for (int r = 0; r < list.GetItemCount(); ++r)
            if (list.GetItemText(r, 0) == label)
                return r;
        return -1;
    }

    static CString TextOf(const CWnd& window, int id)
    {
        CString text;
        window.GetDlgItem(id)->GetWindowText(text);
        return text;
    }

    // Takes pair indices and lets the list find the matching items. It only adds to the selection;
    // rows that were selected before stay so.
    static void Select(DBestFitPoints& window, std::initializer_list<int> pairs)
    {
        for (int pair : pairs)
            window.m_pointList.SetItemState(window.m_pointList.GetItemFromRow(DWORD_PTR(pair)), LVIS_SELECTED,
                                            LVIS_SELECTED);
    }
};

// Walks the window from the detailed view through the weights check to the simple view and back,
// comparing the headings at each stop.
TEST_F(BestFitPointsWindow, PointListColumnsFollowTheViewAndTheColumnChecks)
{
    AddShiftedPairs();
    const std::vector<CString> detailed = {"Name", "Nom X", "Nom Y", "Nom Z", "dX", "dY", "dZ", "dMag"};
    const std::vector<CString> withWeights = {"Name", "Nom X", "Nom Y", "Nom Z", "Wt X", "Wt Y", "Wt Z",
                                              "dX",   "dY",    "dZ",    "dMag"};
    const std::vector<CString> simple = {"Name", "dMag"};
    Run([&](DBestFitPoints& window) {
        EXPECT_EQ(Headings(window.m_pointList), detailed);
        EXPECT_EQ(window.m_pointList.GetItemCount(), 4);
        EXPECT_EQ(window.m_pointList.GetItemText(1, ColumnOf(window.m_pointList, "dX")), "0.5000");
        UserActions::Click(window, IDC_BFP_SHOW_WEIGHTS);
        EXPECT_EQ(Headings(window.m_pointList), withWeights);

        UserActions::Click(window, IDC_BFP_VIEW);
        EXPECT_EQ(Headings(window.m_pointList), simple);
        EXPECT_EQ(Headings(window.m_resultsList), (std::vector<CString>{"Results", "Mag."}));
        EXPECT_FALSE(window.GetDlgItem(IDC_BFP_ALLOW_X)->IsWindowVisible());
        EXPECT_FALSE(window.GetDlgItem(IDC_BFP_EXPORT_CSV)->IsWindowVisible());
        EXPECT_TRUE(window.GetDlgItem(IDC_BFP_REFIT)->IsWindowVisible());

        // The report keeps all fifteen columns whatever the view.
        CStringArray lines;
        window.BuildReportLines(lines);
        // Pairs close the report in the order they were added, so its last line belongs to P3.
        const CString last = lines[lines.GetSize() - 1];
        EXPECT_EQ(last.Left(3), "P3,");
        int commas = 0;
        for (int i = 0; i < last.GetLength(); ++i)
            commas += last[i] == ',';
        // Fifteen columns are separated by fourteen commas; no value in this line contains a comma
        // of its own.
        EXPECT_EQ(commas, 14);

        UserActions::Click(window, IDC_BFP_VIEW);
        // The weight columns return without another click on their check box: the simple view
        // hides them but keeps the setting.
        EXPECT_EQ(Headings(window.m_pointList), withWeights);
        EXPECT_TRUE(window.GetDlgItem(IDC_BFP_ALLOW_X)->IsWindowVisible());
        UserActions::Click(window, IDCANCEL);
    });
}

TEST_F(BestFitPointsWindow, CellColoursShowWeightsIgnoredPairsAndZones)
{
    AddShiftedPairs();
    // Pair 1 loses one weight but stays in use, while pair 3 keeps its weights but is ignored.
    // That separates the two reasons for grey: one cell group in the first case, the whole row in
    // the second.
    dialog.m_pairs[1].m_weights = Vector(0, 1, 1);
    dialog.m_pairs[3].m_use = 0;
    Run([&](DBestFitPoints& window) {
        FancyList& list = window.m_pointList;
        const COLORREF plainText = list.GetTextColor(), plainBack = list.GetTextBkColor();
        // Asks the list for the colours it would draw with and returns text first, background
        // second. The column is looked up by heading for every call, so the checks do not depend
        // on column positions.
        auto colours = [&](int pair, const char* heading) {
            COLORREF text = 0, back = 0;
            CFont* font = nullptr;
            list.GetItemCustomDrawSpecs(pair, ColumnOf(list, heading), text, back, font);
            return std::pair<COLORREF, COLORREF>(text, back);
        };
        // Weight 0 on X: the X cells are grey without a zone; the magnitude is blue (a weight is not 1).
        for (const char* heading : {"Nom X", "dX"})
            EXPECT_EQ(colours(1, heading), std::make_pair(window.m_grey, plainBack)) << heading;
        // The magnitude has no single weight to show, so a row with mixed weights is marked in
        // blue there instead of grey.
        EXPECT_EQ(colours(1, "dMag").first, window.m_blue);
        EXPECT_EQ(colours(1, "Nom Y"), std::make_pair(plainText, plainBack));
        // An ignored pair is grey in every cell, the name too.
        for (const char* heading : {"Name", "Nom Y", "dMag"})
            EXPECT_EQ(colours(3, heading).first, window.m_grey) << heading;
        // dX 0.5 lies above zone 3 (0.06); dY 0.05 of the third pair in zone 2; dZ 0 in none.
        EXPECT_EQ(colours(0, "dX").second, window.m_zones.m_color[2]);
        // The colour array counts from 0, so zone 2 is entry 1 and zone 3 is entry 2. A deviation
        // of 0.05 is still below the 0.06 of zone 3.
        EXPECT_EQ(colours(2, "dY").second, window.m_zones.m_color[1]);
        EXPECT_EQ(colours(2, "dZ").second, plainBack);
        UserActions::Click(window, IDCANCEL);
    });
}

TEST_F(BestFitPointsWindow, ToolTipsDescribeTheCellAndItsTolerance)
{
    AddShiftedPairs();
    dialog.m_pairs[3].m_use = 0;
    Run([&](DBestFitPoints& window) {
        CString tip;
        ASSERT_TRUE(window.m_pointList.GetToolTip(3, ColumnOf(window.m_pointList, "dX"), tip));
        // P3 has actual X 0.5 against nominal 0. Being ignored does not switch the tolerance check
        // off: both remarks appear in the same tip.
        EXPECT_EQ(tip, "Ignored, Actual=0.5000 Nominal=0.0000 Weight=1.0000 [Exceeds Tolerance]");
        ASSERT_TRUE(window.m_pointList.GetToolTip(2, ColumnOf(window.m_pointList, "Nom Z"), tip));
        // A nominal cell already shows the nominal, so its tip holds only the actual value and the
        // weight of that axis.
        EXPECT_EQ(tip, "Actual=0.0000 Weight=1.0000");
        ASSERT_TRUE(window.m_pointList.GetToolTip(0, 0, tip));
        // The name column belongs to no axis, so its tip lists all three actual coordinates.
        EXPECT_EQ(tip, "Actuals: 0.5000, 0.0000, 0.0000");
        ASSERT_TRUE(window.m_pointList.GetToolTip(2, ColumnOf(window.m_pointList, "dMag"), tip));
        // The magnitude of P1 is sqrt(0.25 + 0.0025), about 0.5025, which is beyond the zones. Its
        // tip lists the weights of all three axes.
        EXPECT_EQ(tip, "Weight=1.0000,1.0000,1.0000 [Exceeds Tolerance]");
        UserActions::Click(window, IDCANCEL);
    });
}

TEST_F(BestFitPointsWindow, SortingByNameUsesNumberedOrderAndLeavesTheReportInPairOrder)
{
    AddShiftedPairs();
    Run([&](DBestFitPoints& window) {
        window.m_pointList.ColumnClickByOperator(0);
        std::vector<CString> names;
        for (int r = 0; r < window.m_pointList.GetItemCount(); ++r)
            names.push_back(window.m_pointList.GetItemText(r, 0));
        // The number in a name counts as a number. A plain text sort would put P10 directly after
        // P1.
        EXPECT_EQ(names, (std::vector<CString>{"P1", "P2", "P3", "P10"}));
        // By dY, descending on the second click: the pair off in Y comes first.
        const int dY = ColumnOf(window.m_pointList, "dY");
        // The first click sorts upwards and leaves P1 last; the second turns the order round. The
        // other three pairs share dY 0, so only the top row is a firm result.
        window.m_pointList.ColumnClickByOperator(dY);
        window.m_pointList.ColumnClickByOperator(dY);
        EXPECT_EQ(window.m_pointList.GetItemText(0, 0), "P1");

        CStringArray lines;
        window.BuildReportLines(lines);
        // The pairs fill the last four lines of the report, so their start is found from the end,
        // however many lines of results come before them.
        const INT_PTR first = lines.GetSize() - 4;
        const char* pairOrder[] = {"P10", "P2", "P1", "P3"};
        // The comma after the name is part of the comparison; without it P1 would also match a
        // line that begins with P10.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(lines[first + i].Left(CString(pairOrder[i]).GetLength() + 1), CString(pairOrder[i]) + ",");
        UserActions::Click(window, IDCANCEL);
    });
}

TEST_F(BestFitPointsWindow, ResultsStayPendingUntilARefitAndGreyTheFreedomsThatAreOff)
{
    AddShiftedPairs();
    Run([&](DBestFitPoints& window) {
        FancyList& results = window.m_resultsList;
        auto colours = [&](int row, int column) {
            COLORREF text = 0, back = 0;
            CFont* font = nullptr;
            results.GetItemCustomDrawSpecs(row, column, text, back, font);
            return std::pair<COLORREF, COLORREF>(text, back);
        };
        // No fit has run yet, so the results carry the pending background. The same cell is read
        // again after the refit, when that colour must be gone.
        EXPECT_EQ(colours(0, 1).second, window.m_resultsBackground);

        // Only Y and Z left free: the shift along X stays whole.
        for (UINT id : {IDC_BFP_ALLOW_X, IDC_BFP_ALLOW_RX, IDC_BFP_ALLOW_RY, IDC_BFP_ALLOW_RZ})
            UserActions::Click(window, int(id));
        UserActions::Click(window, IDC_BFP_REFIT);
        EXPECT_EQ(window.m_refitPending, 0);
        EXPECT_NE(colours(0, 1).second, window.m_resultsBackground);
        // The "(all)" rows are green.
        const int rms = RowOf(results, "RMS Error (all)");
        // With X locked all four pairs keep dX 0.5, so the X value is sqrt(4 x 0.25 / 4) = 0.5.
        EXPECT_EQ(results.GetItemText(rms, 1), "0.5000");
        EXPECT_EQ(colours(rms, 1).first, RGB(0, 128, 0));
        const int translation = RowOf(results, "Translation");
        // Columns 1 to 3 are X, Y and Z. Translation X was switched off and is grey, while Y is
        // still free and is not. The rotation cell below is the one about Z, also switched off.
        EXPECT_EQ(colours(translation, 1).first, window.m_grey);
        EXPECT_NE(colours(translation, 2).first, window.m_grey);
        EXPECT_EQ(colours(RowOf(results, "Rotation (Fixed XYZ)"), 3).first, window.m_grey);
        EXPECT_EQ(colours(RowOf(results, "Scale Factor"), 4).first, window.m_grey);
        // Exactly one row stands between the scale factor and the matrix heading.
        EXPECT_EQ(RowOf(results, "  Matrix"), RowOf(results, "Scale Factor") + 2);

        UserActions::Click(window, IDC_BFP_VIEW);
        // The simple view has only the magnitude column, so there are no axis cells to grey.
        // Locked scale and missing freedoms are told by the row labels instead.
        EXPECT_GE(RowOf(results, "Scale Factor ( FIXED )"), 0);
        EXPECT_GE(RowOf(results, "Reduced DOF"), 0);
        UserActions::Click(window, IDC_BFP_VIEW);
        UserActions::Click(window, IDCANCEL);
    });
}

TEST_F(BestFitPointsWindow, ItemDialogShowsSharedValuesAndWritesOnlyChangedOnes)
{
    // The three pairs share nominal X and Z and the weights on Y and Z, but differ in nominal Y
    // and weight X. Only B is ignored. The item dialog below depends on this mix of equal and
    // unequal values.
    AddPair("A", {1, 2, 3}, {1, 2, 3}, {0.5, 2, 1});
    AddPair("B", {1, 5, 3}, {1, 5, 3}, {0.25, 2, 1}, 0);
    AddPair("C", {1, 6, 3}, {1, 6, 3}, {1, 2, 1});
    host.AnswerModal<DBestFitPoints>([&](DBestFitPoints& window) {
        Select(window, {0, 1, 2});
        // The item dialog opens here and its script, queued further down, runs to its end before
        // the next line.
        UserActions::Click(window, IDC_BFP_EDIT);
        EXPECT_EQ(window.m_refitPending, 1);
        // The rows show the new values at once and stay selected.
        EXPECT_EQ(window.m_pointList.GetItemText(2, ColumnOf(window.m_pointList, "Nom X")), "7.5000");
        // The actual X is still 1, so the new nominal gives dX = 1 - 7.5 = -6.5.
        EXPECT_EQ(window.m_pointList.GetItemText(2, ColumnOf(window.m_pointList, "dX")), "-6.5000");
        EXPECT_EQ(window.m_pointList.GetSelectedCount(), 3u);
        UserActions::Click(window, IDCANCEL);
    });
    host.AnswerModal<DBestFitPointsItem>([](DBestFitPointsItem& item) {
        EXPECT_EQ(item.m_texts[0], "1.000000");
        // An empty field means that the selected pairs disagree. Left empty, it must not overwrite
        // their own values.
        EXPECT_EQ(item.m_texts[1], "");  // nominal Y differs
        EXPECT_EQ(item.m_texts[3], "");  // weight X differs
        EXPECT_EQ(item.m_texts[4], "2.000000");
        // 2 is the indeterminate state of the check box: A and C are in use, B is not.
        EXPECT_EQ(item.m_use, 2);
        UserActions::Type(item, IDC_BFI_NOMINAL_Z, "");     // cleared: never applied
        UserActions::Type(item, IDC_BFI_NOMINAL_X, "7.5");  // changed: applied to all
        UserActions::Type(item, IDC_BFI_WEIGHT_Y, "abc");   // not a number: not applied
        UserActions::Click(item, IDC_BFI_ZERO_Z);
        UserActions::Click(item, IDOK);
    });
    dialog.DoModal();
    host.VerifyAllAnswersUsed();
    // Weight X and the use flag differed between the pairs and were not touched, so each pair must
    // keep its own. The cleared nominal Z stays 3 and the unreadable weight Y stays 2; only
    // nominal X and the zeroed weight Z have changed.
    const double ownX[3] = {0.5, 0.25, 1.0};
    const int ownUse[3] = {1, 0, 1};
    for (unsigned long i = 0; i < 3; ++i) {
        const DBestFitPoints::BestFitItem& pair = dialog.m_pairs[i];
        EXPECT_EQ(pair.m_nominal.x, 7.5);
        EXPECT_EQ(pair.m_nominal.z, 3.0);
        EXPECT_EQ(pair.m_weights, Vector(ownX[i], 2, 0));
        EXPECT_EQ(pair.m_use, ownUse[i]);
    }
}

TEST_F(BestFitPointsWindow, ItemDialogSetsTheUseFlagAndOpensOnlyForASelection)
{
    AddShiftedPairs();
    host.AnswerModal<DBestFitPoints>([&](DBestFitPoints& window) {
        // Only one item dialog answer is queued. A dialog opened by this double click would use it
        // up and leave none for the right click below.
        window.m_pointList.DoubleClickByOperator(-1); // nothing selected: no dialog
        Select(window, {1, 2});
        // The right click lands on one selected row, yet the dialog works on the whole selection:
        // pairs 1 and 2 are both switched off at the end, and pair 0 keeps its flag.
        window.m_pointList.RightClickByOperator(window.m_pointList.GetItemFromRow(1));
        EXPECT_FALSE(window.m_pointList.GetCheck(window.m_pointList.GetItemFromRow(1)));
        UserActions::Click(window, IDCANCEL);
    });
    host.AnswerModal<DBestFitPointsItem>([](DBestFitPointsItem& item) {
        EXPECT_EQ(item.m_use, 1);
        // Checked, indeterminate, cleared.
        UserActions::Click(item, IDC_BFI_USE);
        // Both pairs are in use, so the box starts checked. The first click only reaches the
        // indeterminate state; it takes this second one to clear it.
        UserActions::Click(item, IDC_BFI_USE);
        UserActions::Click(item, IDOK);
    });
    dialog.DoModal();
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(dialog.m_pairs[1].m_use, 0);
    EXPECT_EQ(dialog.m_pairs[2].m_use, 0);
    EXPECT_EQ(dialog.m_pairs[0].m_use, 1);
}

TEST_F(BestFitPointsWindow, CheckBoxesSwitchPairsAndAskForARefit)
{
    AddShiftedPairs();
    Run([&](DBestFitPoints& window) {
        // A refit brings the pending flag to 0 first; otherwise the 1 checked below would already
        // have been there and prove nothing.
        UserActions::Click(window, IDC_BFP_REFIT);
        window.m_pointList.ToggleCheckByOperator(window.m_pointList.GetItemFromRow(2));
        EXPECT_EQ(window.m_pairs[2].m_use, 0);
        EXPECT_EQ(window.m_refitPending, 1);
        UserActions::Click(window, IDCANCEL);
    });
}

TEST_F(BestFitPointsWindow, AdvancedOptionsChangeDigitsWithoutARefitAndTheModeWithOne)
{
    AddShiftedPairs();
    host.AnswerModal<DBestFitPoints>([&](DBestFitPoints& window) {
        // Starts from a finished fit, so that the pending flag can show which of the two option
        // changes asks for a new one.
        UserActions::Click(window, IDC_BFP_REFIT);
        UserActions::Click(window, IDC_BFP_ADVANCED);
        EXPECT_EQ(window.m_decimalDigits, 2);
        // Digits affect only how numbers are written, so the fit stays valid while the list is
        // redrawn at once.
        EXPECT_EQ(window.m_refitPending, 0);
        EXPECT_EQ(window.m_pointList.GetItemText(0, ColumnOf(window.m_pointList, "Nom X")), "0.00");
        // The count is a whole number and ignores the digits: 4, not 4.00.
        EXPECT_EQ(window.m_resultsList.GetItemText(RowOf(window.m_resultsList, "Count"), 4), "4");
        EXPECT_EQ(window.m_makeNewGroup, 1);
        EXPECT_EQ(window.m_newGroupName, "Copied");

        // Opens the options again and takes the second queued answer, which changes the mode. A
        // different way of accumulating makes the present result out of date, so the flag goes up
        // this time.
        UserActions::Click(window, IDC_BFP_ADVANCED);
        EXPECT_EQ(window.m_applySuccessively, 1);
        EXPECT_EQ(window.m_refitPending, 1);
        UserActions::Click(window, IDCANCEL);
    });
    // The two answers for this dialog type are used in the order they are queued: digits and group
    // name first, successive mode second.
    host.AnswerModal<DBestFitPointsAdvancedOptions>([](DBestFitPointsAdvancedOptions& options) {
        EXPECT_EQ(options.m_digits, 4);
        EXPECT_EQ(options.m_accumulation, 0);
        UserActions::Type(options, IDC_BFA_DIGITS, "2");
        UserActions::Click(options, IDC_BFA_NEW_GROUP);
        UserActions::Type(options, IDC_BFA_GROUP_NAME, "Copied");
        UserActions::Click(options, IDOK);
    });
    host.AnswerModal<DBestFitPointsAdvancedOptions>([](DBestFitPointsAdvancedOptions& options) {
        UserActions::Click(options, IDC_BFA_SUCCESSIVE);
        UserActions::Click(options, IDOK);
    });
    dialog.DoModal();
    host.VerifyAllAnswersUsed();
}

TEST_F(BestFitPointsWindow, OpeningBuildsTheListsBeforeTakingTheJobsDigits)
{
    // The lists are built and filled first; the job's precision comes after, with the colour zones, and
    // shows in the lists from their next refresh.
    AddShiftedPairs();
    doc.m_nDecimalPlaces = 6;
    Run([&](DBestFitPoints& window) {
        // The member already holds 6 while the row below still shows four decimals, because the
        // list was filled before the job's value was taken.
        EXPECT_EQ(window.m_decimalDigits, 6);
        EXPECT_EQ(window.m_pointList.GetItemText(1, ColumnOf(window.m_pointList, "dX")), "0.5000");
        const CString zone = TextOf(window, IDC_BFP_ZONE_1);
        const int point = zone.Find('.');
        ASSERT_GE(point, 0);
        // Counts the characters behind the decimal point: a text like 0.020000 has length 8 and
        // its point at index 1, which leaves 6.
        EXPECT_EQ(zone.GetLength() - point - 1, 6) << zone.GetString();
        // The refit refreshes the list, and only then do the six decimals appear.
        UserActions::Click(window, IDC_BFP_REFIT);
        EXPECT_EQ(window.m_pointList.GetItemText(0, ColumnOf(window.m_pointList, "Nom X")), "0.000000");
        UserActions::Click(window, IDCANCEL);
    });
}

TEST_F(BestFitPointsWindow, AnyWholeNumberOfDigitsIsTakenAndShownWithTheDigitsADoubleCarries)
{
    struct Case
    {
        const char* typed;
        int digits;
        const char* nominalX;
    };
    // The typed number is kept as it is, but the text stops at 15 decimals: 16 and 1000000000 both
    // show a zero with fifteen places.
    const Case cases[] = {{"16", 16, "0.000000000000000"},
                          {"1000000000", 1000000000, "0.000000000000000"},
                          {"0", 0, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case gets a window of its own, so the digits set by one case cannot carry over into
        // the next. The fixture's dialog is not used here.
        DBestFitPoints window(doc);
        auto* pair = new DBestFitPoints::BestFitItem;
        pair->m_name = "P1";
        window.m_pairs.Add(pair);
        host.AnswerModal<DBestFitPoints>([&](DBestFitPoints& shown) {
            UserActions::Click(shown, IDC_BFP_ADVANCED);
            EXPECT_EQ(shown.m_decimalDigits, c.digits);
            EXPECT_EQ(shown.m_pointList.GetItemText(0, ColumnOf(shown.m_pointList, "Nom X")), c.nominalX);
            CStringArray lines;
            shown.BuildReportLines(lines);
            // A line holds fifteen columns. If the typed count were used unbounded, a billion
            // digits would make it enormous; the limit of 400 characters shows that the report is
            // bounded as well.
            EXPECT_LT(lines[lines.GetSize() - 1].GetLength(), 400);
            UserActions::Click(shown, IDCANCEL);
        });
        host.AnswerModal<DBestFitPointsAdvancedOptions>([&](DBestFitPointsAdvancedOptions& options) {
            UserActions::Type(options, IDC_BFA_DIGITS, c.typed);
            UserActions::Click(options, IDOK);
        });
        window.DoModal();
        host.VerifyAllAnswersUsed();
    }
}

TEST_F(BestFitPointsWindow, ResetNowUndoesTheMotionEvenWhenTheOptionsAreCancelled)
{
    AddShiftedPairs();
    host.AnswerModal<DBestFitPoints>([&](DBestFitPoints& window) {
        UserActions::Click(window, IDC_BFP_REFIT);
        // The fit takes out the common shift of 0.5, and what remains comes from the 0.05 on P1
        // alone.
        EXPECT_LT(window.m_pairs[0].m_magnitude, 0.1);
        const int dX = ColumnOf(window.m_pointList, "dX");
        // The row must first differ from its starting text, or finding 0.5000 again after the
        // reset would show nothing.
        EXPECT_NE(window.m_pointList.GetItemText(1, dX), "0.5000");
        UserActions::Click(window, IDC_BFP_ADVANCED);
        EXPECT_EQ(window.m_pairs[0].m_current, window.m_pairs[0].m_actual);
        EXPECT_EQ(window.m_refitPending, 1);
        // Both lists show the reset at once, though the options were cancelled.
        EXPECT_EQ(window.m_pointList.GetItemText(1, dX), "0.5000");
        const int translation = RowOf(window.m_resultsList, "Translation");
        // Stops the test when the row is missing, since -1 would otherwise be used as a row number
        // in the next line.
        ASSERT_NE(translation, -1);
        EXPECT_EQ(window.m_resultsList.GetItemText(translation, 1), "0.0000");
        UserActions::Click(window, IDCANCEL);
    });
    host.AnswerModal<DBestFitPointsAdvancedOptions>([](DBestFitPointsAdvancedOptions& options) {
        // The reset acts as soon as it is clicked, so the Cancel that follows has nothing left to
        // hold back.
        UserActions::Click(options, IDC_BFA_RESET_NOW);
        UserActions::Click(options, IDCANCEL);
    });
    dialog.DoModal();
    host.VerifyAllAnswersUsed();
}

TEST_F(BestFitPointsWindow, SetScaleAppliesTheChosenFactorAndOffersTheSuccessiveMode)
{
    AddShiftedPairs();
    host.AnswerModal<DBestFitPoints>([&](DBestFitPoints& window) {
        UserActions::Click(window, IDC_BFP_REFIT);
        // A copy of the fitted motion, kept to show that a cancelled scale dialog leaves it
        // exactly as it was.
        const Transform fitted = window.m_motion;
        UserActions::Click(window, IDC_BFP_SET_SCALE); // cancelled: nothing changes
        EXPECT_EQ(Transform(window.m_motion), fitted);
        EXPECT_EQ(window.m_scaleWasSet, 0);

        // Takes the second scale answer, which enters 1.001, and then the message box, whose Yes
        // switches the successive mode on.
        UserActions::Click(window, IDC_BFP_SET_SCALE);
        EXPECT_NEAR(window.m_motion.GetScale(), 1.001, 1e-12);
        EXPECT_EQ(window.m_scaleText, CString("Best Fit Points Manual Scale Factor entered: 1.001000000000"));
        EXPECT_EQ(window.m_scaleWasSet, 1);
        EXPECT_EQ(window.m_applySuccessively, 1);
        EXPECT_EQ(window.m_refitPending, 1);
        // The current position must be the whole motion applied to the actual point, not a scale
        // laid on top of the position from before.
        const Vector moved = window.m_motion * window.m_pairs[1].m_actual;
        EXPECT_LT((window.m_pairs[1].m_current - moved).Length(), 1e-12);
        EXPECT_NEAR(window.m_pairs[1].m_magnitude, (moved - window.m_pairs[1].m_nominal).Length(), 1e-12);

        UserActions::Click(window, IDC_BFP_REFIT); // successive: the rigid increment keeps the scale
        EXPECT_NEAR(window.m_motion.GetScale(), 1.001, 1e-12);
        UserActions::Click(window, IDCANCEL);
    });
    host.AnswerModal<DTempCompensation>([](DTempCompensation& scaling) { UserActions::Click(scaling, IDCANCEL); });
    host.AnswerModal<DTempCompensation>([](DTempCompensation& scaling) {
        // The motion's own scale is offered for compensation.
        EXPECT_EQ(scaling.m_mode, DTempCompensation::EnterManually);
        // The fit so far was rigid, so the scale read from its motion is 1.
        EXPECT_NEAR(scaling.m_manualScale, 1.0, 1e-12);
        UserActions::Type(scaling, IDC_TC_MANUAL_SCALE, "1.001");
        UserActions::Click(scaling, IDOK);
    });
    host.AnswerMessageBox(IDYES, "'Apply Transformations Successively' in the advanced options");
    dialog.DoModal();
    host.VerifyAllAnswersUsed();
}

TEST_F(BestFitPointsWindow, ColourZonesStartFromTheSpreadAndGoBackToTheJob)
{
    AddShiftedPairs();
    host.AnswerModal<DBestFitPoints>([&](DBestFitPoints& window) {
        // The job's own first threshold is shown until the zones dialog has been confirmed.
        EXPECT_EQ(TextOf(window, IDC_BFP_ZONE_1), "0.0200");
        UserActions::Click(window, IDC_BFP_ZONES);
        // The zones dialog was given 0.1 for the first zone, and the third comes out at three
        // times that, 0.3.
        EXPECT_EQ(TextOf(window, IDC_BFP_ZONE_3), "0.3000");
        UserActions::Click(window, IDCANCEL);
    });
    host.AnswerModal<DToleranceZoneColoring>([](DToleranceZoneColoring& zones) {
        // The magnitudes' spread before any fit: three pairs 0.5 off, one 0.5 and 0.05 across.
        EXPECT_NEAR(zones.m_quickSetValue, std::sqrt(1.0025 / 3), 1e-6);
        UserActions::Type(zones, IDC_ZONE_QUICK_VALUE, "0.1");
        UserActions::Click(zones, IDC_ZONE_SET_FROM_1);
        UserActions::Click(zones, IDOK);
    });
    dialog.DoModal();
    host.VerifyAllAnswersUsed();
    // The window itself was cancelled, yet the new thresholds stay in the job.
    EXPECT_DOUBLE_EQ(doc.m_pToleranceColorZones->m_dThreshold[2], 0.3);
}

TEST_F(BestFitPointsWindow, QuickTipsAndApplyBeforeARefit)
{
    AddShiftedPairs();
    host.AnswerModal<DBestFitPoints>([&](DBestFitPoints& window) {
        UserActions::Click(window, IDC_BFP_QUICK_TIPS);
        // No refit has been made, so OK asks first. The answer No keeps the window open, and the
        // second OK with Yes closes it. The message boxes are answered in the order queued: quick
        // tips, No, Yes.
        UserActions::Click(window, IDOK);
        UserActions::Click(window, IDOK);
    });
    host.AnswerMessageBox(IDOK, "- Red cells indicate violation of tolerance\n- Grey values");
    host.AnswerMessageBox(IDNO, "A re-fit is recommended.");
    host.AnswerMessageBox(IDYES, "A re-fit is recommended.");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    host.VerifyAllAnswersUsed();
    EXPECT_TRUE(host.MessageTexts()[0].Right(42) == "- Hover over any cell for more information");
    Transform motion;
    double scale = 0;
    dialog.GetTransformAndScale(motion, scale);
    // Applying without a fit hands over the motion as it stood, which has no shift along X
    // although the pairs are 0.5 apart.
    EXPECT_EQ(motion.Get(0, 3), 0.0);
}

TEST_F(BestFitPointsWindow, PictureButtonsShowTheirCaptionsAsTips)
{
    AddShiftedPairs();
    Run([&](DBestFitPoints& window) {
        const std::pair<int, const char*> tips[] = {
            {IDC_BFP_REFIT, "Re-Fit"},
            {IDC_BFP_EDIT, "Edit selected item(s) (or right click on the items)"},
            {IDC_BFP_QUICK_TIPS, "Quick Tips"},
            {IDC_BFP_ADVANCED, "Advanced Settings"},
            {IDC_BFP_VIEW, "View"}};
        for (const auto& [id, tip] : tips)
            EXPECT_EQ(CToolTipCtrl::TipFor(*window.GetDlgItem(id)), CString(tip)) << id;
        UserActions::Click(window, IDCANCEL);
    });
}

TEST_F(BestFitPointsWindow, ApplyLogsAndAppendsTheReportWithoutLineBreaks)
{
    AddShiftedPairs();
    // A name containing a line break would split its report line in two if it were written as it
    // is.
    AddPair("P\n4", {5, 5, 5}, Vector(5.5, 5, 5));
    Run([&](DBestFitPoints& window) {
        // The refit clears the pending state. Without it, OK would bring up the refit question,
        // for which no answer is queued.
        UserActions::Click(window, IDC_BFP_REFIT);
        UserActions::Click(window, IDC_BFP_APPEND_REPORT);
        UserActions::Click(window, IDOK);
    });
    ASSERT_EQ(doc.m_fitReportItems.GetSize(), 1u);
    const FitReportItem& report = doc.m_fitReportItems[0];
    EXPECT_EQ(report.m_strName, CString("Best-Fit Transformation"));
    bool foundPair = false;
    for (INT_PTR i = 0; i < report.m_lines.GetSize(); ++i) {
        EXPECT_EQ(report.m_lines[i].Find('\n'), -1) << report.m_lines[i].GetString();
        // The break is dropped and the parts joined, so the name reads P4. It counts as found with
        // or without a leading quote, and one matching line is enough.
        foundPair |= report.m_lines[i].Find("P4") == 0 || report.m_lines[i].Find("\"P4") == 0;
    }
    EXPECT_TRUE(foundPair);
}

TEST_F(BestFitPointsWindow, ExportWritesTheCaptionTheResultsAndEveryPairAsCsv)
{
    AddShiftedPairs();
    ScratchFolder folder;
    const std::string path = folder / "Best-Fit Report.csv";
    host.AnswerModal<DBestFitPoints>([&](DBestFitPoints& window) {
        UserActions::Click(window, IDC_BFP_REFIT);
        // The first export goes to the scratch folder. The second is sent to a folder that does
        // not exist and must end in the error message, with the window still open for Cancel.
        UserActions::Click(window, IDC_BFP_EXPORT_CSV);
        UserActions::Click(window, IDC_BFP_EXPORT_CSV);
        UserActions::Click(window, IDCANCEL);
    });
    host.AnswerFile(CString(path.c_str()));
    host.AnswerFile(CString((folder / "missing/x.csv").c_str()));
    host.AnswerMessageBox(IDOK, "Could not write text file!");
    dialog.DoModal();
    host.VerifyAllAnswersUsed();

    const std::string text = ScratchFolder::Read(path);
    // rfind with position 0 can only match at the very start, so the caption has to be the first
    // line of the text.
    EXPECT_EQ(text.rfind("Best-Fit Transformation\n", 0), 0u);
    EXPECT_NE(text.find("\nResults "), std::string::npos) << "the results list's heading row";
    EXPECT_NE(text.find("\nRMS Error (all) "), std::string::npos);
    EXPECT_NE(text.find("\nName,On,Nom X,Nom Y,Nom Z,Act X,Act Y,Act Z,Wt X,Wt Y,Wt Z,dX,dY,dZ,dMag\n"),
              std::string::npos);
    // The X after the name fills the On column and marks a pair in use; the nominals follow with
    // four decimals.
    EXPECT_NE(text.find("\nP2,X,10.0000,0.0000,0.0000,"), std::string::npos);
    const auto& prompts = host.Prompts();
    ASSERT_GE(prompts.size(), 2u);
    // The first prompt is the window itself, so the file prompt of the first export comes second.
    EXPECT_EQ(prompts[1].kind, platform::PromptKind::File);
}

} // namespace
