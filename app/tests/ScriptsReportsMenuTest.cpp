// The Scripts and Reports menus' plan, job-log, relationship-report and Word commands of the view.
#include "app/LastCommandWrapper.h"
#include "app/tests/MainFrameFixture.h"
#include "app/tests/MenuPath.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionWrapper.h"
#include "olmarek/LogEntry.h"
#include "olmarek/ui/DViewLog.h"
#include "platform/ui/CMenu.h"
#include "relationships/RelationshipWrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scripts_reports_menu_test
{
using menu_path::CommandAt;

TEST_F(MainFrameCommands, ReportsMenuShowsTheJobLogAndOpensARelationshipReport)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    std::string shown;
    EXPECT_EQ(CommandAt(menu, {"Reports", "Log File"}, shown), 33371u);
    EXPECT_EQ(CommandAt(menu, {"Reports", "Relationships Report"}, shown), 33378u);
    EXPECT_EQ(CommandAt(menu, {"Reports", "MS Office XP Automation", "Add object report"}, shown), 33373u);
    EXPECT_EQ(CommandAt(menu, {"Scripts", "Run Measurement Plan"}, shown), 33131u);
    EXPECT_EQ(CommandAt(menu, {"Scripts", "Create/Edit Measurement Plan..."}, shown), 33050u);

    Job().AddLogEntry("A note of the job", LogEntry::eOperation);
    // The whole log, details included, under its title; the command is recorded before it shows.
    bool shownLog = false;
    host.AnswerModal<DViewLog>([&](DViewLog& viewer) {
        CString title;
        viewer.GetWindowText(title);
        EXPECT_EQ(title, "VX Job File Log");
        bool found = false;
        for (INT_PTR i = 0; i < viewer.GetLines().GetSize(); ++i)
            found = found || viewer.GetLines()[i].Find("A note of the job") >= 0;
        EXPECT_TRUE(found);
        EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), 33371u);
        shownLog = true;
        viewer.EndDialog(IDOK);
    });
    frame->SendMessage(WM_COMMAND, 33371, 0);
    EXPECT_TRUE(shownLog);

    RelationshipWrapper& relationships = Job().GetDatabase().GetActiveCollection()->GetRelationships();
    ASSERT_FALSE(relationships.HasOpenReportWindows());
    frame->SendMessage(WM_COMMAND, 33378, 0);
    EXPECT_TRUE(relationships.HasOpenReportWindows());
    EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), 33378u);
}
} // namespace scripts_reports_menu_test
