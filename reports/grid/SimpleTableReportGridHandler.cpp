/*
 * Walks the report's elements in order and hands each one's prepared tables, notes or held picture
 * to the inherited Add methods. The grid's row count, compared before and after an element, tells
 * whether that element drew something. Column 1 and the last column end up as narrow margins
 * around the content.
 */
#include "reports/grid/SimpleTableReportGridHandler.h"

#include "controls/grid/CGridControl.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StringHelper.h"
#include "reports/ReportFitQueryResults.h"
#include "reports/ReportItem.h"
#include "reports/ReportOptions.h"
#include "reports/ReportView.h"
#include "reports/VXReport.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(SimpleTableReportGridHandler, GenericReportGridHandler)

namespace
{
// Callout views and pictures the report holds; the current and the inspection view are left out.
bool ShowsHeldImage(const ReportView& view)
{
    return view.m_nKind == ReportView::Callout || view.m_nKind == ReportView::CheckImage ||
           view.m_nKind == ReportView::PictureImage;
}

// False as well when notes exist but hold nothing visible: two empty lines join to a blank text
// and add no row. The array may be filled even then.
bool HasNoteText(ReportItem& element, CStringArray& notes)
{
    if (!element.GetNotes(notes))
        return false;
    CString text;
    StringHelper::ArrayToMultiLineString(notes, text);
    return !StringHelper::IsBlank(text);
}
} // namespace

// The pointer must not be null, since it is dereferenced to reach the copying base constructor.
SimpleTableReportGridHandler::SimpleTableReportGridHandler(VXReport* report) : GenericReportGridHandler(*report)
{
    SetQuiet(true);
}

void SimpleTableReportGridHandler::FillGrid(CGridControl* grid)
{
    std::unique_ptr<BKWProgress> progress;
    if (!m_quiet)
        progress = std::make_unique<BKWProgress>(BKWLang.Get("Generating report...").GetString());

    // A grid filled before still has its narrow right margin, which may now become an inner
    // column, so it first takes its neighbour's width. The test keeps last - 1 from going below
    // column 0.
    if (const ROWCOL last = grid->GetColCount(); last > 0)
        grid->SetColWidth(last, grid->GetColWidth(last - 1));
    // At least four content columns plus two margins: 3 gives 6, 7 gives 9.
    columnCount = std::max(columnCount, 4) + 2;
    grid->SetColCount(ROWCOL(columnCount));
    const bool wasLocked = grid->LockUpdate(true);
    grid->SetRowCount(0);
    grid->AppendRows(1);

    const ReportOptions* options = ReportOptions::Get();
    const bool withNotes = options && options->m_includeObjectNotes;
    BKWObArray<CObject>& elements = report->GetInstructions();
    for (unsigned long i = 0; i < elements.GetSize(); ++i) {
        CObject* element = elements.GetAt(i);
        const ROWCOL rowsBefore = grid->GetRowCount();
        if (auto* item = dynamic_cast<ReportItem*>(element)) {
            const BKWObArray<GReportTable>& tables = TablesOf(element);
            // Shared by the item's tables, so each starts from the row the one before handed back.
            ROWCOL row = 0;
            for (unsigned long t = 0; t < tables.GetSize(); ++t)
                AddTable(grid, row, *tables.GetAt(t), progress.get());
            CStringArray notes;
            if (withNotes && HasNoteText(*item, notes)) {
                row = grid->AppendRows(1);
                AddNotes(grid, row, *item, notes);
            }
        } else if (dynamic_cast<ReportFitQueryResults*>(element)) {
            const BKWObArray<GReportTable>& tables = TablesOf(element);
            for (unsigned long t = 0; t < tables.GetSize(); ++t) {
                ROWCOL row = 0;
                AddTable(grid, row, *tables.GetAt(t), progress.get());
            }
        } else if (auto* view = dynamic_cast<ReportView*>(element); view && ShowsHeldImage(*view)) {
            ROWCOL row = grid->GetRowCount();
            AddReportImage(grid, row, nullptr, *view);
        }
        // An element that drew nothing gets no separator, so its neighbours stay one blank row
        // apart.
        if (grid->GetRowCount() > rowsBefore && i + 1 < elements.GetSize())
            grid->AppendRows(1);
    }

    grid->SetColWidth(1, 10);
    grid->SetColWidth(grid->GetColCount(), 12);
    // Puts back the lock state found on entry, so a caller that had already locked the grid keeps
    // its lock.
    grid->LockUpdate(wasLocked);
    grid->RedrawCells();
}
