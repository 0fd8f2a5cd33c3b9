// "Hole Filter Settings": the nine distances shown, typed back into the filter on OK, the hole's
// defaults restored into the filter, and nothing typed kept on Cancel.
#include "gdt/DHoleFilterProperties.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using platform::UserActions;

// Entry i here is the edit box of entry i in kDistances, so one loop index names both the control
// and the member. A distance added to only one table, or in another place, would make the tests
// compare the wrong pair.
const UINT kEdits[] = {IDC_HOLE_FILTER_PLANE_OUTER_RADIUS, IDC_HOLE_FILTER_PLANE_INNER_RADIUS,
                       IDC_HOLE_FILTER_PLANE_PROXIMITY,    IDC_HOLE_FILTER_HOLE_TOP_OFFSET,
                       IDC_HOLE_FILTER_HOLE_BOTTOM_OFFSET, IDC_HOLE_FILTER_HOLE_PROXIMITY,
                       IDC_HOLE_FILTER_PIN_TOP_OFFSET,     IDC_HOLE_FILTER_PIN_BOTTOM_OFFSET,
                       IDC_HOLE_FILTER_PIN_PROXIMITY};

double HoleFilter::*const kDistances[] = {
    &HoleFilter::planeOuterRadius, &HoleFilter::planeInnerRadius, &HoleFilter::planeProximity,
    &HoleFilter::holeTopOffset,    &HoleFilter::holeBottomOffset, &HoleFilter::holeProximity,
    &HoleFilter::pinTopOffset,     &HoleFilter::pinBottomOffset,  &HoleFilter::pinProximity};

// Reads the text as it stands in the control. atof gives 0 for an empty or non-numeric text, so an
// unfilled box reads as 0 and can't pass for one of the numbers 1 to 9.
double Shown(CWnd& dialog, UINT id)
{
    CString text;
    UserActions::Control(dialog, int(id)).GetWindowText(text);
    return std::atof(text.GetString());
}

// Gives distance i the value i + 1. All nine differ and none is zero, so two swapped members or
// one left out shows up in a comparison.
HoleFilter NumberedFilter()
{
    HoleFilter filter;
    for (size_t i = 0; i < std::size(kDistances); ++i)
        filter.*kDistances[i] = double(i + 1);
    return filter;
}

HoleFeature Hole()
{
    HoleFeature hole;
    hole.radius = 10.0;
    hole.depth = 100.0;
    return hole;
}

TEST(HoleFilterDialog, ShowsTheNineDistancesAndWritesThemOnOK)
{
    platform::ScriptedUiHost host;
    HoleFilter filter = NumberedFilter();
    // The answer is set up before DoModal, because the lambda has to act while the dialog is open.
    host.AnswerModal<DHoleFilterProperties>([](DHoleFilterProperties& dialog) {
        EXPECT_FALSE(UserActions::Control(dialog, IDC_HOLE_FILTER_DRAW).IsWindowVisible()) << "Draw Filter is hidden";
        for (size_t i = 0; i < std::size(kEdits); ++i) {
            EXPECT_DOUBLE_EQ(Shown(dialog, kEdits[i]), double(i + 1)) << i;
            CString typed;
            // Types 10.5 for i = 0 up to 90.5 for i = 8. The half shows that fractions survive,
            // and it is exact in binary, so the comparison after OK needs no wider tolerance.
            typed.Format("%d.5", int(10 * (i + 1)));
            UserActions::Type(dialog, int(kEdits[i]), typed);
        }
        UserActions::Click(dialog, IDOK);
    });
    DHoleFilterProperties dialog(filter, Hole());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    for (size_t i = 0; i < std::size(kDistances); ++i)
        EXPECT_DOUBLE_EQ(filter.*kDistances[i], 10.0 * double(i + 1) + 0.5) << i;
    host.VerifyAllAnswersUsed();
}

TEST(HoleFilterDialog, RestoreDefaultsGivesTheFilterTheHolesDefaultsAndCancelWritesNothingMore)
{
    platform::ScriptedUiHost host;
    HoleFilter filter = NumberedFilter();
    // The expected defaults are worked out on a separate filter, from an equal hole, so they don't
    // depend on the dialog.
    HoleFilter expected;
    expected.SetDefaultsFromFeature(Hole());

    // Cancel first: the filter keeps its distances.
    host.AnswerModal<DHoleFilterProperties>([](DHoleFilterProperties& dialog) {
        UserActions::Type(dialog, int(IDC_HOLE_FILTER_PLANE_OUTER_RADIUS), "77");
        UserActions::Click(dialog, IDCANCEL);
    });
    DHoleFilterProperties untouched(filter, Hole());
    EXPECT_EQ(untouched.DoModal(), IDCANCEL);
    for (size_t i = 0; i < std::size(kDistances); ++i)
        EXPECT_DOUBLE_EQ(filter.*kDistances[i], double(i + 1)) << "untouched " << i;

    // Restore Defaults acts on the filter itself, hole included, and shows what it made.
    host.AnswerModal<DHoleFilterProperties>([&](DHoleFilterProperties& dialog) {
        // The button writes to the filter at once, so the Cancel below doesn't take the defaults
        // back. Before the click the two boxes checked next showed 1 and 3.
        UserActions::Click(dialog, IDC_HOLE_FILTER_RESTORE_DEFAULTS);
        EXPECT_DOUBLE_EQ(Shown(dialog, IDC_HOLE_FILTER_PLANE_OUTER_RADIUS), 30.0);
        EXPECT_DOUBLE_EQ(Shown(dialog, IDC_HOLE_FILTER_PLANE_PROXIMITY), 1.0);
        UserActions::Click(dialog, IDCANCEL);
    });
    DHoleFilterProperties cancelled(filter, Hole());
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // NumberedFilter never sets the feature, so 10 and 100 can only have come from the hole given
    // to the dialog.
    EXPECT_DOUBLE_EQ(filter.feature.radius, 10.0);
    EXPECT_DOUBLE_EQ(filter.feature.depth, 100.0);
    for (size_t i = 0; i < std::size(kDistances); ++i)
        EXPECT_NEAR(filter.*kDistances[i], expected.*kDistances[i], 1e-6) << i;

    // A text that is no number keeps the dialog open and the filter as it was.
    host.AnswerModal<DHoleFilterProperties>([](DHoleFilterProperties& dialog) {
        UserActions::Type(dialog, int(IDC_HOLE_FILTER_PIN_PROXIMITY), "wide");
        // This OK is refused with the message box. The Cancel after it is what ends the dialog,
        // hence the IDCANCEL result.
        UserActions::Click(dialog, IDOK);
        UserActions::Click(dialog, IDCANCEL);
    });
    host.AnswerMessageBox(IDOK, "Please enter a number.");
    DHoleFilterProperties refused(filter, Hole());
    EXPECT_EQ(refused.DoModal(), IDCANCEL);
    EXPECT_NEAR(filter.pinProximity, expected.pinProximity, 1e-6);
}
} // namespace
