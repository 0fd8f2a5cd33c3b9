// The surface dialogs that no command opens, driven through their templates: their defaults, the
// values typed into them and the ranges they refuse.
#include "surfacing/DGenerateSurface.h"
#include "surfacing/DPointsFromSurf.h"
#include "surfacing/DTrimDetails.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using platform::UserActions;

// Reads the text the control shows, not the dialog's member, so a check made while the dialog is
// open covers the transfer from member to control.
CString TextOf(CWnd& dialog, UINT id)
{
    CString text;
    UserActions::Control(dialog, int(id)).GetWindowText(text);
    return text;
}

TEST(SurfaceDialogs, PointsFromSurfaceKeepsTheGroupingAndTheNames)
{
    platform::ScriptedUiHost host;
    // Queued before DoModal, since the callback plays the user while the dialog is open. The
    // members are checked after DoModal returns, when OK has carried the typed values back.
    host.AnswerModal<DPointsFromSurf>([](DPointsFromSurf& dialog) {
        EXPECT_EQ(TextOf(dialog, DPointsFromSurf::kGroupName), "SurfPts");
        EXPECT_EQ(TextOf(dialog, DPointsFromSurf::kPointPrefix), "s");
        UserActions::Type(dialog, int(DPointsFromSurf::kGroupName), "Lid");
        UserActions::Type(dialog, int(DPointsFromSurf::kPointPrefix), "L");
        UserActions::Click(dialog, int(DPointsFromSurf::kOneGroup));
        UserActions::Click(dialog, IDOK);
    });
    DPointsFromSurf dialog;
    // The grouping is 1 by default, so the 0 expected after the click on kOneGroup comes from the
    // user's choice and not from an untouched member.
    EXPECT_EQ(dialog.m_grouping, 1);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_groupName, "Lid");
    EXPECT_EQ(dialog.m_pointPrefix, "L");
    EXPECT_EQ(dialog.m_grouping, 0);
    host.VerifyAllAnswersUsed();
}

TEST(SurfaceDialogs, GenerateSurfaceTakesRangesAndRefusesPointCountsOutOfRange)
{
    platform::ScriptedUiHost host;
    host.AnswerModal<DGenerateSurface>([](DGenerateSurface& dialog) {
        EXPECT_EQ(std::atof(TextOf(dialog, DGenerateSurface::kXRange).GetString()), 10.0);
        EXPECT_EQ(std::atof(TextOf(dialog, DGenerateSurface::kZRange).GetString()), 4.0);
        EXPECT_EQ(TextOf(dialog, DGenerateSurface::kYPoints), "15");
        UserActions::Type(dialog, int(DGenerateSurface::kXRange), "20.5");
        UserActions::Type(dialog, int(DGenerateSurface::kXPoints), "1");
        UserActions::Click(dialog, IDOK); // refused: fewer than 2 points
        // A refused OK leaves the dialog open, so the same callback types on. 1000 is the largest
        // count accepted and 1001 the first one refused, which leaves the Y count alone to cause
        // the second refusal; the 2 typed next is the smallest count accepted.
        UserActions::Type(dialog, int(DGenerateSurface::kXPoints), "1000");
        UserActions::Type(dialog, int(DGenerateSurface::kYPoints), "1001");
        UserActions::Click(dialog, IDOK); // refused: more than 1000
        UserActions::Type(dialog, int(DGenerateSurface::kYPoints), "2");
        UserActions::Click(dialog, IDOK);
    });
    // One answer for each of the two refusals, both queued before the dialog runs.
    host.AnswerMessageBox(IDOK).AnswerMessageBox(IDOK);
    DGenerateSurface dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_xRange, 20.5);
    // Nothing was typed into the Y range: its default has to survive two refusals and the final
    // OK.
    EXPECT_EQ(dialog.m_yRange, 15.0);
    EXPECT_EQ(dialog.m_xPoints, 1000);
    EXPECT_EQ(dialog.m_yPoints, 2);
    host.VerifyAllAnswersUsed();
}

TEST(SurfaceDialogs, TrimDetailsListsItsLinesInOrder)
{
    platform::ScriptedUiHost host;
    host.AnswerModal<DTrimDetails>([](DTrimDetails& dialog) {
        auto& list = dynamic_cast<CListBox&>(UserActions::Control(dialog, int(DTrimDetails::kLines)));
        // A failed ASSERT_EQ leaves just this callback, before the click on OK. The index below
        // counts from 0, so 1 is the second line added.
        ASSERT_EQ(list.GetCount(), 2);
        CString text;
        list.GetText(1, text);
        EXPECT_EQ(text, "Loop 1: 4 edges");
        UserActions::Click(dialog, IDOK);
    });
    DTrimDetails dialog;
    // The lines go in before DoModal, because the callback reads the list as soon as the dialog is
    // up.
    dialog.m_lines.Add("Face 1");
    dialog.m_lines.Add("Loop 1: 4 edges");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    host.VerifyAllAnswersUsed();
}
} // namespace
