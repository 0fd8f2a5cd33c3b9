// The plain report sheet of the quick report pages: columns, blank rows between elements, notes and
// the pictures it shows or leaves out.
#include "app/CTApp.h"
#include "controls/grid/CGridControl.h"
#include "reports/GReportTable.h"
#include "reports/ReportItem.h"
#include "reports/ReportOptions.h"
#include "reports/ReportView.h"
#include "reports/VXReport.h"
#include "reports/grid/SimpleTableReportGridHandler.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/platform/RepaintRecordingHost.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// A job item with a table of the given width (a heading row and one data row) and notes.
class SimpleTableItem : public DatabaseItem
{
public:
    explicit SimpleTableItem(UINT columns) : m_columns(columns) {}
    bool GetReportTable(GReportTable& table) override
    {
        for (UINT c = 0; c < m_columns; ++c) {
            table.AddTextCell(0, c, "head");
            table.AddTextCell(1, c, "value");
        }
        table.SetHeaderRowCount(1);
        return true;
    }
    bool GetNotes(CStringArray& lines) override
    {
        lines.Copy(notes);
        return notes.GetSize() > 0;
    }
    CStringArray notes;

private:
    UINT m_columns;
};

class SimpleSheet : public ::testing::Test
{
protected:
    SimpleTableItem& AddItem(UINT columns)
    {
        items.push_back(std::make_unique<SimpleTableItem>(columns));
        report.GetInstructions().Add(new ReportItem(items.back().get()));
        return *items.back();
    }
    void AddPicture(ReportView::Kind kind)
    {
        auto* view = new ReportView;
        view->m_nKind = kind;
        view->GetImage().Create(100, 50);
        report.GetInstructions().Add(view);
    }
    void Fill()
    {
        SimpleTableReportGridHandler handler(&report);
        handler.FillGrid(&grid);
    }
    int ImageCells()
    {
        int count = 0;
        for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
            for (ROWCOL c = 1; c <= grid.GetColCount(); ++c)
                count += grid.GetStyleRowCol(r, c).control.value_or(0) == CGridControl::kImageCell;
        return count;
    }

    ScratchFolder home{true};
    CTApp app;
    VXReport report;
    std::vector<std::unique_ptr<SimpleTableItem>> items;
    CGridControl grid;
};

// A table of one heading and one data row takes its title row, its two rows and a spacer.
constexpr ROWCOL kTableRows = 4;

TEST_F(SimpleSheet, TheSheetIsTwoColumnsWiderThanItsWidestTableAndAtLeastSix)
{
    const struct {
        std::vector<UINT> widths;
        ROWCOL columns;
    } cases[] = {{{}, 6}, {{2}, 6}, {{2, 5}, 7}, {{7}, 9}};
    for (const auto& each : cases) {
        report.GetInstructions().DeleteAll();
        items.clear();
        for (UINT width : each.widths)
            AddItem(width);
        Fill();
        EXPECT_EQ(grid.GetColCount(), each.columns) << each.widths.size() << " tables";
        EXPECT_EQ(grid.GetColWidth(1), 10);
        EXPECT_EQ(grid.GetColWidth(each.columns), 12);
    }
}

TEST_F(SimpleSheet, AFillRedrawsTheGridOnceAndGivesTheLockBack)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "Page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &parent, 1));
    for (UINT columns : {2u, 3u, 5u})
        AddItem(columns).notes.Add("a note");
    WindowRepaintCount host(grid);
    Fill();
    // The columns, set before the lock, and the redraw at the end; no cell of the tables repaints.
    EXPECT_EQ(host.repaints, 2);
    EXPECT_FALSE(grid.IsLockUpdate());

    // A caller that holds the lock keeps it, and redraws itself.
    grid.LockUpdate(true);
    Fill();
    EXPECT_EQ(host.repaints, 2);
    EXPECT_TRUE(grid.IsLockUpdate());
    grid.LockUpdate(false);
    grid.DestroyWindow();
}

TEST_F(SimpleSheet, OneBlankRowSeparatesElementsThatShowSomething)
{
    AddItem(2);
    report.GetInstructions().Add(new CStringArray); // a title block: not shown here
    AddPicture(ReportView::CurrentView);            // left out
    AddItem(3);
    Fill();
    EXPECT_EQ(grid.GetRowCount(), 1 + kTableRows + 1 + kTableRows) << "no blank row after the last element";

    report.GetInstructions().Add(new CStringArray);
    Fill();
    EXPECT_EQ(grid.GetRowCount(), 1 + kTableRows + 1 + kTableRows + 1)
        << "the last shown element is followed by a blank row when another element comes after it";
}

TEST_F(SimpleSheet, HeldPicturesAreShownAndTheLiveViewsLeftOut)
{
    const struct {
        ReportView::Kind kind;
        int images;
    } cases[] = {{ReportView::CurrentView, 0},
                 {ReportView::InspectionView, 0},
                 {ReportView::CheckImage, 1},
                 {ReportView::PictureImage, 1}};
    for (const auto& each : cases) {
        report.GetInstructions().DeleteAll();
        AddPicture(each.kind);
        Fill();
        EXPECT_EQ(ImageCells(), each.images) << "kind " << int(each.kind);
    }
}

TEST_F(SimpleSheet, NotesFollowAnElementOnlyWhenAskedForAndNotBlank)
{
    ASSERT_NE(ReportOptions::Get(), nullptr);
    SimpleTableItem& noted = AddItem(2);
    noted.notes.Add("check the edge");
    SimpleTableItem& blank = AddItem(2);
    blank.notes.Add("  ");
    AddItem(2);
    const ROWCOL withoutNotes = 1 + 3 * kTableRows + 2;

    ReportOptions::Get()->m_includeObjectNotes = 0;
    Fill();
    EXPECT_EQ(grid.GetRowCount(), withoutNotes);

    ReportOptions::Get()->m_includeObjectNotes = 1;
    Fill();
    EXPECT_GT(grid.GetRowCount(), withoutNotes);
    bool found = false;
    for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
        for (ROWCOL c = 1; c <= grid.GetColCount(); ++c)
            found = found || grid.GetValueRowCol(r, c) == "check the edge";
    EXPECT_TRUE(found);
    noted.notes.RemoveAll();
    Fill();
    EXPECT_EQ(grid.GetRowCount(), withoutNotes) << "blank notes add no row";
}

} // namespace
