// "Enter User Note": the destinations are kept for the rest of the run; the summary is required,
// the details are not.
#include "document/CTDoc.h"
#include "document/reports/DAddLogEntry.h"
#include "fitting/FitReportItem.h"
#include "platform/ui/CButton.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

using platform::UserActions;

namespace
{
int Checked(DAddLogEntry& box, UINT id)
{
    return static_cast<CButton&>(UserActions::Control(box, int(id))).GetCheck();
}
} // namespace

TEST(UserNote, ATickedDestinationStaysTickedAndOnlyTheSummaryIsRequired)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    platform::testing::ScriptedUi ui;
    const int logged = doc.GetJobLog().GetCount();

    ui.AnswerModal<DAddLogEntry>([&ui](DAddLogEntry& box) {
        // The run's first note goes to the log only.
        EXPECT_EQ(Checked(box, IDC_NOTE_LOG_FILE), 1);
        EXPECT_EQ(Checked(box, IDC_NOTE_FIT_REPORT), 0);
        UserActions::Type(box, IDC_NOTE_DETAILS, "probe changed");
        ui.AnswerMessageBox(IDOK, "Empty summary is not allowed");
        UserActions::Click(box, IDOK); // refused: the dialog stays open
        UserActions::Type(box, IDC_NOTE_SUMMARY, "Probe");
        UserActions::Click(box, IDC_NOTE_FIT_REPORT);
        UserActions::Click(box, IDOK);
    });
    ASSERT_TRUE(doc.AddUserNote());

    ui.AnswerModal<DAddLogEntry>([](DAddLogEntry& box) {
        EXPECT_EQ(Checked(box, IDC_NOTE_LOG_FILE), 1);
        EXPECT_EQ(Checked(box, IDC_NOTE_FIT_REPORT), 1);
        UserActions::Type(box, IDC_NOTE_SUMMARY, "Break");
        UserActions::Click(box, IDOK);
    });
    ASSERT_TRUE(doc.AddUserNote());

    ASSERT_EQ(doc.GetJobLog().GetCount(), logged + 2);
    EXPECT_EQ(doc.GetJobLog().GetEntry(logged).GetTitle(), "Probe");
    ASSERT_EQ(doc.GetJobLog().GetEntry(logged).GetLines().GetSize(), 1);
    EXPECT_EQ(doc.GetJobLog().GetEntry(logged).GetLines()[0], "probe changed");
    EXPECT_EQ(doc.GetJobLog().GetEntry(logged + 1).GetLines().GetSize(), 0);
    ASSERT_EQ(doc.m_fitReportItems.GetSize(), 2u);
    EXPECT_EQ(doc.m_fitReportItems[1].m_strName, "Break");
    EXPECT_EQ(doc.m_fitReportItems[1].m_lines.GetSize(), 0);
    DAddLogEntry::s_bToFitReport = 0;
}
