// The laser tracker job report's grid: long texts in its narrow first column float over the empty
// cells beside them instead of being cut.
#include "document/CTDoc.h"
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/ClusterJobReport.h"
#include "platform/ui/UserActions.h"
#include "reports/DLTJR.h"
#include "reports/outputs/database/TMeas.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

namespace job_report_grid_test
{

TEST(JobReportGrid, ALongCaptionInTheFirstColumnFloatsOverTheEmptyCellsBesideIt)
{
    CTDoc document;
    ClusterFile cluster;
    auto* group = new TMeas;
    group->m_MeasurementID = "STARBOARD-SHELL-PLATING-FRAMES-40-TO-72";
    group->m_Description = "Deck edge and sheer line";
    group->m_FeatureType = "POINT";
    auto* point = new TPoint;
    point->m_Description = "FRAME-56-SHEER-STRAKE-SEAM-PORT";
    group->m_points.Add(point);
    cluster.m_Measurements.Add(group);

    platform::testing::ScriptedUi ui;
    for (const char* log : {"BirdBath", "ADM", "Op's"})
        ui.AnswerMessageBox(IDOK, CString("Tracker ") + log + " Check Log File Not Found!");
    ui.AnswerMessageBox(IDOK, "Printer 'KLX_Acrobat' not found");
    bool found = false;
    ui.AnswerModal<DLTJR>([&](DLTJR& report) {
        CGridControl& grid = report.GetGrid();
        EXPECT_EQ(grid.GetFloatCellsMode(), CGXGridCore::FloatCellsOn);
        EXPECT_TRUE(grid.GetProperties().m_display3dButtons);
        EXPECT_FALSE(grid.GetProperties().m_blackWhite) << "printed in colour";
        for (ROWCOL row = 1; row <= grid.GetRowCount(); ++row) {
            if (grid.GetValueRowCol(row, 1).Find("Measurement ID:") != 0)
                continue;
            found = true;
            CGXRange block;
            ROWCOL text = 0;
            EXPECT_TRUE(grid.GetFloatedCellsRowCol(row, 1, block, &text));
            EXPECT_EQ(block.left, 1u);
            EXPECT_GE(block.right, 3u) << "a caption of 80 characters at 14 points needs far more than its 140 units";
            EXPECT_EQ(text, 1u);
            // The point's long name has its nominals beside it: nothing to float over.
            ASSERT_EQ(grid.GetValueRowCol(row + 4, 1), "FRAME-56-SHEER-STRAKE-SEAM-PORT");
            EXPECT_FALSE(grid.GetFloatedCellsRowCol(row + 4, 1, block));
        }
        platform::UserActions::Click(report, IDOK);
    });
    ClusterJobReport().Show(cluster, document, nullptr);
    EXPECT_TRUE(found);
    ui.VerifyAllAnswersUsed();
}

} // namespace job_report_grid_test
