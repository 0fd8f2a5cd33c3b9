// Query > Points to > "Points": the matrix of the picked points' differences in the working frame,
// the question before a large matrix, and the export rows of print and workbook.
#include "relationships/tests/RelationshipJob.h"

#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Frame.h"
#include "platform/print/CPrintDialog.h"
#include "platform/ui/UserActions.h"
#include "reports/DInterPointDist.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <functional>
#include <vector>

namespace inter_point_distance_query_test
{

using platform::UserActions;

// Fixture for a modal query: a test fills the picks, queues its answers in ui, then calls Run,
// which shows the dialog. The checks on the grid sit inside the queued script because the dialog
// exists only while Run is under way.
class InterPointDistanceQuery : public RelationshipJob
{
protected:
    // A group of n points along a line, all picked.
    void PickPoints(const std::vector<Vector>& points)
    {
        // Picks are appended, so a test that picks twice must empty pointPicks in between;
        // otherwise 9 points followed by 8 would be queried as 17.
        Container& group = Add<Container>("G");
        for (size_t i = 0; i < points.size(); ++i) {
            CString name;
            // Names count from 1 while PointOf counts from 0: points[1] becomes P2 and lands in
            // row 2 and column 2 of the matrix.
            name.Format("P%d", int(i + 1));
            group.AddTarget(points[i], name, 0.0);
            doc.m_pSelection->pointPicks.Add(new TargetRef(PointOf(group, int(i))));
        }
    }
    static std::vector<Vector> Line(int n)
    {
        std::vector<Vector> points;
        for (int i = 0; i < n; ++i)
            points.push_back(Vector(i, 0, 0));
        return points;
    }
    void Run()
    {
        CTView view;
        SelectionBodyCall call(doc, view, SelectionMode::QueryPointsToPoints);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnQueryPointsToPoints", call));
    }
    void AnswerDialog(std::function<void(DInterPointDist&)> script)
    {
        // The script is captured by copy because this function returns before Run shows the
        // dialog. An ASSERT that fails inside the script returns from the script alone, so OK is
        // still clicked and Run can finish.
        ui.AnswerModal<DInterPointDist>([script](DInterPointDist& dialog) {
            script(dialog);
            UserActions::Click(dialog, IDOK);
        });
    }
    static double Cell(DInterPointDist& dialog, ROWCOL row, ROWCOL col)
    {
        // NaN fails every EXPECT_NEAR, so a cell that yields no number and leaves the value
        // untouched cannot pass as 0.
        double value = std::nan("");
        dialog.GetGrid().GetCellDouble(row, col, value);
        return value;
    }
    static CString Text(DInterPointDist& dialog, ROWCOL row, ROWCOL col)
    {
        CString text;
        dialog.GetGrid().GetCellText(row, col, text);
        return text;
    }
    static bool Striped(DInterPointDist& dialog, ROWCOL row, ROWCOL col)
    {
        const std::optional<COLORREF> interior = dialog.GetGrid().GetStyleRowCol(row, col).interior;
        return interior && *interior == DInterPointDist::kStripe;
    }

    platform::testing::ScriptedUi ui;
};

TEST_F(InterPointDistanceQuery, CellsHoldTheRowPointMinusTheColumnPointInTheWorkingFrame)
{
    // The working frame turned a quarter about Z: its X is the world's Y.
    Transform turned;
    // P2 - P1 = (0, 3, 4) has X = 3 in this frame but 0 in world axes, so the X checks notice a
    // frame that is ignored. The translation set next cancels out of the differences.
    turned.SetRotation(Vector(0, 0, 1), 90.0);
    turned.SetTranslation(Vector(5, 5, 5));
    Frame& frame = Add<Frame>("Part", turned);
    ASSERT_TRUE(doc.SetWorkingFrame(frame.GetRef()));
    PickPoints({{0, 0, 0}, {0, 3, 4}, {1, 1, 1}});
    AnswerDialog([](DInterPointDist& dialog) {
        CGridControl& grid = dialog.GetGrid();
        ASSERT_EQ(grid.GetRowCount(), 3u);
        ASSERT_EQ(grid.GetColCount(), 3u);
        EXPECT_EQ(grid.StandardStyle().control.value_or(0), CGXStyle::ControlStatic) << "static, read-only cells";
        EXPECT_TRUE(grid.StandardStyle().readOnly.value_or(false));
        EXPECT_FALSE(grid.IsUndoEnabled());
        EXPECT_EQ(Text(dialog, 0, 2), CString("A::G::P2"));
        EXPECT_EQ(Text(dialog, 2, 0), CString("A::G::P2"));
        // Magnitudes, symmetric.
        EXPECT_NEAR(Cell(dialog, 2, 1), 5.0, 1e-4);
        EXPECT_NEAR(Cell(dialog, 1, 2), 5.0, 1e-4);
        // P3 - P2 = (1, -2, -3) in world axes; its Y, -2, is the value expected once X is chosen
        // below.
        EXPECT_NEAR(Cell(dialog, 3, 2), std::sqrt(1.0 + 4.0 + 9.0), 1e-4);
        // X of the working frame: world Y; row point minus column point, negated across.
        UserActions::Click(dialog, IDC_IPD_X);
        EXPECT_EQ(dialog.m_componentLabel, CString("X"));
        EXPECT_NEAR(Cell(dialog, 2, 1), 3.0, 1e-4);
        EXPECT_NEAR(Cell(dialog, 1, 2), -3.0, 1e-4);
        EXPECT_NEAR(Cell(dialog, 3, 2), -2.0, 1e-4);
    });
    Run();
}

TEST_F(InterPointDistanceQuery, GuideStripesRunEveryFourthLineFromTheFifthOnlyBeyondEightPoints)
{
    PickPoints(Line(9));
    AnswerDialog([](DInterPointDist& dialog) {
        // The stripes are expected in the four cells before the diagonal, in row 5 and in column
        // 5. Cell (5, 6) beyond it stays plain, and so does row 9 at column 1, although it is four
        // lines further on.
        for (ROWCOL i = 1; i < 5; ++i) {
            EXPECT_TRUE(Striped(dialog, 5, i)) << i;
            EXPECT_TRUE(Striped(dialog, i, 5)) << i;
        }
        EXPECT_FALSE(Striped(dialog, 5, 6));
        EXPECT_FALSE(Striped(dialog, 6, 1));
        EXPECT_FALSE(Striped(dialog, 9, 1));
    });
    Run();
    doc.m_pSelection->pointPicks.DeleteAll();
    PickPoints(Line(8));
    AnswerDialog([](DInterPointDist& dialog) {
        for (ROWCOL r = 1; r <= 8; ++r)
            for (ROWCOL c = 1; c <= 8; ++c)
                EXPECT_FALSE(Striped(dialog, r, c)) << r << " " << c;
    });
    Run();
}

TEST_F(InterPointDistanceQuery, MoreThanThirtyPointsAreQueriedOnlyWhenConfirmed)
{
    PickPoints(Line(30));
    AnswerDialog([](DInterPointDist& dialog) { EXPECT_EQ(dialog.GetGrid().GetRowCount(), 30u); });
    Run();
    doc.m_pSelection->pointPicks.DeleteAll();
    PickPoints(Line(31));
    // No dialog answer is queued with the No, because the refusal must end the query before the
    // matrix opens. The picks survive it, and the next Run queries the same 31 points.
    ui.AnswerMessageBox(IDNO, "Are you sure you want to query this many points?");
    Run();
    ui.AnswerMessageBox(IDYES, "Are you sure you want to query this many points?");
    AnswerDialog([](DInterPointDist& dialog) { EXPECT_EQ(dialog.GetGrid().GetRowCount(), 31u); });
    Run();
    // A single point asks nothing and shows nothing.
    doc.m_pSelection->pointPicks.DeleteAll();
    PickPoints(Line(1));
    Run();
}

TEST_F(InterPointDistanceQuery, ACancelledWorkbookExportLeavesTheExportRowsUntilTheNextRebuild)
{
    PickPoints(Line(3));
    AnswerDialog([&](DInterPointDist& dialog) {
        // An empty file list stands for a cancelled file prompt. It is queued before the click
        // because the click raises the prompt.
        ui.AnswerFile(std::vector<CString>{});
        UserActions::Click(dialog, IDC_IPD_EXCEL);
        EXPECT_EQ(Text(dialog, 0, 0), CString("Distances"));
        // Three matrix rows plus two export rows. The last one carries the title, which says
        // Magnitude because no component has been chosen yet.
        ASSERT_EQ(dialog.GetGrid().GetRowCount(), 5u);
        EXPECT_EQ(Text(dialog, 5, 2), CString("Magnitude Deviations in " + doc.m_strWorkingFrameName));
        UserActions::Click(dialog, IDC_IPD_Y);
        EXPECT_EQ(dialog.GetGrid().GetRowCount(), 3u);
        EXPECT_TRUE(Text(dialog, 0, 0).IsEmpty());
    });
    Run();
}

TEST_F(InterPointDistanceQuery, PrintingPrintsTheMatrixWithItsExportRowsThenTakesThemAway)
{
    PickPoints(Line(3));
    ScratchFolder folder;
    const std::string path = folder / "distances.pdf";
    bool selectionOffered = false;
    AnswerDialog([&](DInterPointDist& dialog) {
        // The answers for the print dialog and the file are queued from inside the running script,
        // since clicking print needs them while the matrix dialog is still open.
        ui.AnswerModal<CPrintDialog>([&](CPrintDialog& print) {
            CWnd* selection = print.GetDlgItem(CPrintDialog::IDC_SELECTION);
            // A missing control leaves the flag false, so the check after Run fails and no null
            // pointer is followed.
            selectionOffered = selection && selection->IsWindowEnabled();
            UserActions::Click(print, IDOK);
        });
        ui.AnswerFile(CString(path.c_str()));
        UserActions::Click(dialog, IDC_IPD_PRINT);
        EXPECT_EQ(dialog.GetGrid().GetRowCount(), 3u) << "the export rows are gone again";
        EXPECT_TRUE(Text(dialog, 0, 0).IsEmpty());
    });
    Run();
    EXPECT_TRUE(selectionOffered) << "the print dialog offers the selection";
    std::string text;
    // The test needs pdftotext on the machine. Without it the shell still starts, its error output
    // is discarded and text stays empty, so the searches below fail.
    if (FILE* pipe = popen(("pdftotext -layout '" + path + "' - 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    EXPECT_NE(text.find("Distances"), std::string::npos) << text;
    EXPECT_NE(text.find("Magnitude Deviations in"), std::string::npos) << text;
    EXPECT_NE(text.find("Inter Point Distance"), std::string::npos) << "the footer";
}

} // namespace inter_point_distance_query_test
