/*
 * Turns a report's instructions into grid rows: headings, summaries, view images, verdicts, tables
 * and notes, in the order of the instructions. The constructor copies the report and collects its
 * tables, because the widest one decides the column count before any row is written. FillGrid then
 * settles the columns, including those that images need, and passes each element to the Add method
 * for its type. These methods append at the grid's end and share the column count and the start
 * column of the first table, which keeps later tables and notes aligned. The outermost columns
 * serve as margins.
 */
#include "reports/grid/GenericReportGridHandler.h"

#include "controls/grid/CGridControl.h"
#include "gdt/GDTCheckBase.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/CDibSection.h"
#include "olmarek/StringHelper.h"
#include "reports/ReportFitQueryResults.h"
#include "reports/ReportItem.h"
#include "reports/ReportOptions.h"
#include "reports/ReportView.h"
#include "reports/VXReport.h"
#include "reports/outputs/UserSummaryReportOptions.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(GenericReportGridHandler, BasicReportGridHandler)

namespace
{
// What a cell with a blank text shows.
const CString kBlankCell(" ");

// The limit for a table's rows below its headers, 1000 when there are no report options.
int MaxTableRows()
{
    ReportOptions* options = ReportOptions::Get();
    return options ? options->GetMaxTableRows() : 1000;
}

CString JoinLines(const CStringArray& lines)
{
    CString text;
    StringHelper::ArrayToMultiLineString(lines, text);
    return text;
}

// The summary's side as one multi-line text, without the last line break.
CString SummaryText(const UserSummaryReportOptions& summary, bool left)
{
    CStringArray lines;
    if (left)
        summary.GetLeftLines(lines);
    else
        summary.GetRightLines(lines);
    const CString text = JoinLines(lines);
    // Drops the two characters of the final line break; max keeps the length at 0 instead of -2
    // when the text is empty.
    return text.Left(std::max(0, text.GetLength() - 2));
}
} // namespace

// Works on its own copy of the report and collects the tables from that copy's instructions, so
// the map's keys stay tied to objects this handler holds.
GenericReportGridHandler::GenericReportGridHandler(const VXReport& original)
    : report(std::make_unique<VXReport>(original))
{
    report->SetOwnerList(original.GetOwnerList());
    m_name = report->GetOutput().m_strFile;
    CollectTables();
}

GenericReportGridHandler::~GenericReportGridHandler()
{
    ClearTables();
}

// Returns whether tables were held for at least one element before the call.
bool GenericReportGridHandler::ClearTables()
{
    const bool held = !tablesByElement.empty();
    tablesByElement.clear();
    return held;
}

// Files the tables under the address of their element. FillGrid looks them up by the same
// addresses, so the instructions must not be replaced between the two.
void GenericReportGridHandler::CollectTables()
{
    columnCount = 0;
    ClearTables();
    // Sums the rows of the collected tables and keeps the largest column count, from which
    // FillGrid derives the sheet's width.
    auto count = [this](const GReportTable& table) {
        UINT rows;
        UINT cols;
        table.GetDimensions(rows, cols);
        totalRows += int(rows);
        columnCount = std::max(columnCount, int(cols));
    };
    BKWObArray<CObject>& elements = report->GetInstructions();
    for (unsigned long i = 0; i < elements.GetSize(); ++i) {
        CObject* element = elements.GetAt(i);
        if (auto* item = dynamic_cast<ReportItem*>(element)) {
            auto list = std::make_unique<BKWObArray<GReportTable>>();
            auto* main = new GReportTable;
            auto* detail = new GReportTable;
            // FillGrid writes the list in its order, so the detail table comes out above the main
            // one.
            list->Add(detail);
            list->Add(main);
            // The row limit has to be in place before the item fills the table.
            main->maxRows = UINT(MaxTableRows());
            item->GetReportTable(*main);
            item->GetDetailReportTable(*detail);
            count(*main);
            count(*detail);
            if (auto* check = dynamic_cast<GDTCheckBase*>(item->GetObject())) {
                // A table joins the totals and the list only when it is wanted and its fill
                // reports success; otherwise the unique_ptr deletes it. The release hands it to
                // the list.
                auto lowerTier = [&](bool wanted, bool (GDTCheckBase::*fill)(GReportTable&)) {
                    auto table = std::make_unique<GReportTable>();
                    if (wanted && (check->*fill)(*table)) {
                        count(*table);
                        list->Add(table.release());
                    }
                };
                lowerTier(check->HasLowerTier(), &GDTCheckBase::AddCheckResultsToReport);
                lowerTier(check->IsComposite(), &GDTCheckBase::AddFeatureResultsToReport);
            }
            tablesByElement[element] = std::move(list);
        } else if (auto* results = dynamic_cast<ReportFitQueryResults*>(element)) {
            auto list = std::make_unique<BKWObArray<GReportTable>>();
            if (results->GetTables(*list)) {
                for (unsigned long t = 0; t < list->GetSize(); ++t)
                    count(*list->GetAt(t));
            }
            tablesByElement[element] = std::move(list);
        }
    }
}

// An element with no entry gets an empty list, stored in the map, so the returned reference stays
// valid and the caller's loop simply does nothing.
const BKWObArray<GReportTable>& GenericReportGridHandler::TablesOf(const CObject* element)
{
    std::unique_ptr<BKWObArray<GReportTable>>& tables = tablesByElement[element];
    if (!tables)
        tables = std::make_unique<BKWObArray<GReportTable>>();
    return *tables;
}

CString GenericReportGridHandler::GetReportName() const
{
    return report->GetName();
}

CString GenericReportGridHandler::GetOutputCollectionName() const
{
    return report->GetOutput().m_strCollection;
}

// First column that centres a block between the two margin columns. With 12 columns and a width of
// 4 it is (12 - 4 - 2) / 2 + 2 = 5, so the block covers 5 to 8 with three free columns on either
// side. An odd remainder leaves the extra column on the right. The casts keep the subtraction
// signed.
ROWCOL GenericReportGridHandler::CentredStart(CGridControl* grid, ROWCOL width) const
{
    return ROWCOL((int(grid->GetColCount()) - int(width) - 2) / 2 + 2);
}

void GenericReportGridHandler::FillGrid(CGridControl* grid)
{
    std::unique_ptr<BKWProgress> progress;
    if (!m_quiet)
        progress = std::make_unique<BKWProgress>(BKWLang.Get("Generating report...").GetString());

    // At least eight columns plus two margins, rounded up to an even number so that the summary
    // splits into equal halves: a widest table of 5 columns gives 10, one of 9 gives 12. From here
    // on columnCount includes the margins.
    columnCount = std::max(columnCount, 8);
    int sheetColumns = columnCount + 2;
    if (sheetColumns % 2)
        ++sheetColumns;
    grid->SetColCount(ROWCOL(sheetColumns));
    columnCount = sheetColumns;
    const bool wasLocked = grid->LockUpdate(true);
    grid->SetRowCount(0);

    const ROWCOL scratch = grid->AppendRows(1);
    const int colWidth = grid->GetColWidth(scratch);
    BKWObArray<CObject>& elements = report->GetInstructions();
    // A first pass captures the view images only to settle the column count, since tables,
    // verdicts and summaries take their position from it when they are written.
    for (unsigned long i = 0; i < elements.GetSize(); ++i) {
        auto* view = dynamic_cast<ReportView*>(elements.GetAt(i));
        CDibSection image;
        if (!view || !report->CaptureViewImage(*view, image))
            continue;
        int width = imageMaxWidth;
        if (view->m_nKind == ReportView::CheckImage)
            width = image.GetWidth();
        else if (view->m_nKind == ReportView::PictureImage)
            width = std::min(image.GetWidth(), imageMaxWidth);
        // Adding 0.5 rounds to the nearest whole column. An image 640 wide over columns of 50
        // needs 12.8, so 13, made 14 to stay even; the grid then gets 16 columns with the margins.
        int n = std::max(int(width / double(colWidth) + 0.5), columnCount);
        if ((n + 2) % 2)
            ++n;
        grid->SetColCount(ROWCOL(n + 2));
    }
    // The scratch row goes before real content is added, so the report starts at row 1.
    grid->RemoveRows(scratch, scratch);

    ReportOptions* options = ReportOptions::Get();
    for (unsigned long i = 0; i < elements.GetSize(); ++i) {
        CObject* element = elements.GetAt(i);
        // A check's result box prints on the page of the verdict and tables after it.
        ROWCOL keptFrom = 0;
        if (auto* block = dynamic_cast<CStringArray*>(element)) {
            CStringArray lines;
            // An empty text block stands for the report's name as heading.
            if (block->GetSize() > 0)
                lines.Copy(*block);
            else
                lines.Add(report->GetName());
            // AppendRows returns the last row it added, so the first of three is two less.
            const ROWCOL first = grid->AppendRows(3) - 2;
            AddHeaderSection(grid, first, lines);
        } else if (auto* summary = dynamic_cast<UserSummaryReportOptions*>(element)) {
            AddUserSummary(grid, grid->AppendRows(2) - 1, *summary);
        } else if (auto* view = dynamic_cast<ReportView*>(element)) {
            ROWCOL row = grid->GetRowCount();
            // AddReportImage appends the image as the next row: with 20 rows in the grid the image
            // lands in row 21, where the kept range begins.
            if (view->m_nKind == ReportView::CheckImage)
                keptFrom = row + 1;
            AddReportImage(grid, row, progress.get(), *view);
        } else if (auto* item = dynamic_cast<ReportItem*>(element)) {
            if (CString verdict; item->GetCheckVerdict(verdict))
                AddVerdict(grid, verdict);
            const BKWObArray<GReportTable>& tables = TablesOf(element);
            for (unsigned long t = 0; t < tables.GetSize(); ++t) {
                ROWCOL row;
                AddTable(grid, row, *tables.GetAt(t), progress.get());
            }
            CStringArray notes;
            // The notes are tested before the row is appended, so an item without notes leaves no
            // empty row behind.
            if (options && options->m_includeObjectNotes && item->GetNotes(notes) &&
                !StringHelper::IsBlank(JoinLines(notes))) {
                ROWCOL row = grid->AppendRows(1);
                AddNotes(grid, row, *item, notes);
            }
        } else if (dynamic_cast<ReportFitQueryResults*>(element)) {
            const BKWObArray<GReportTable>& tables = TablesOf(element);
            for (unsigned long t = 0; t < tables.GetSize(); ++t) {
                ROWCOL row;
                AddTable(grid, row, *tables.GetAt(t), progress.get());
            }
        }
        // The blank row between elements must exist before the KeepWithNext call below, so that a
        // check image's kept range runs through it and reaches the next element.
        if (i + 1 < elements.GetSize())
            grid->AppendRows(1);
        if (keptFrom > 0 && keptFrom <= grid->GetRowCount())
            grid->KeepWithNext(keptFrom, grid->GetRowCount());
    }
    // The last column is known only now, since writing an image can set the column count again.
    grid->SetColWidth(1, 10);
    grid->SetColWidth(grid->GetColCount(), 12);
    grid->LockUpdate(wasLocked);
    grid->RedrawCells();
}

// Writes the title, the header and body rows and a blank spacer row, whose number comes back in
// row. An empty table adds nothing and returns the grid's current last row.
void GenericReportGridHandler::AddTable(CGridControl* grid, ROWCOL& row, const GReportTable& table, BKWProgress* progress)
{
    if (progress)
        progress->SetMsg(BKWLang.Get("Creating Report Table").GetString());
    UINT rows;
    UINT cols;
    table.GetDimensions(rows, cols);
    row = grid->GetRowCount();
    if (rows == 0 || cols == 0)
        return;

    // The first table is centred and its start column remembered; later ones start there too if
    // they fit. In a sheet of 12 columns with a start at 5, a table of 6 columns fits (5 + 6 <
    // 12), while one of 8 does not and is centred from column 3.
    ROWCOL s = CentredStart(grid, cols);
    if (tableStartColumn < 1)
        tableStartColumn = int(s);
    else if (tableStartColumn + int(cols) < columnCount)
        s = ROWCOL(tableStartColumn);
    const ROWCOL last = s + cols - 1;

    const ROWCOL title = grid->AppendRows(1);
    grid->SetCoveredCellText(title, s, last, table.GetTitle());
    grid->CenterCell(title, s);
    grid->VCenterCell(title, s);
    grid->SetCellFontSize(title, s, 12);
    grid->SetCellBackgroundColor(title, s, kTitleBackground);
    grid->SetCellTextColor(title, s, kTitleText);

    UINT written = rows;
    bool cut = false;
    // A table already truncated while it was filled is written as it is. For others the header
    // rows come on top of the limit: 1500 rows with 2 header rows and a limit of 1000 are cut to
    // 1002.
    if (!table.truncated) {
        const UINT limit = UINT(MaxTableRows() + table.GetHeaderRowCount());
        if (written > limit) {
            written = limit;
            cut = true;
        }
    }
    const ROWCOL first = grid->GetRowCount() + 1;
    grid->InsertRows(first, written);
    // For a cut table the progress runs over the written rows alone. columnCount is larger than
    // the table's own column count, so the position cannot pass this total.
    const long total = cut ? long(columnCount) * long(written) + 1 : ProgressTotal();
    long position = 1;
    for (UINT i = 0; i < written; ++i) {
        const ROWCOL r = first + i;
        for (UINT j = 0; j < cols; ++j) {
            GReportTableCell* cell;
            if (!table.FindCell(i, j, cell))
                continue;
            const ROWCOL c = s + j;
            int span = 1;
            bool outOfTolerance = false;
            // FormatText also reports how many columns the text spans and whether the value is out
            // of tolerance; both steer the styling below.
            const CString formatted = cell->FormatText(span, outOfTolerance);
            const bool blank = StringHelper::IsBlank(formatted);
            const CString text = blank ? kBlankCell : formatted;
            CGXStyle style;
            if (!blank) {
                if (outOfTolerance)
                    grid->SetCellBackgroundColor(r, c, kOutOfTolerance);
                style.SetHorizontalAlignment(cell->GetAlignment() == 0   ? CGXStyle::AlignLeft
                                             : cell->GetAlignment() == 1 ? CGXStyle::AlignCenter
                                                                         : CGXStyle::AlignRight);
            }
            COLORREF color;
            // The cell's own colours go into the style that is applied after the out of tolerance
            // background has been set.
            if (cell->GetBackgroundColor(color))
                style.SetInterior(color);
            if (cell->GetTextColor(color))
                style.SetTextColor(color);
            style.SetUserAttribute(kTooltipAttribute, text).SetValue(text).SetWrapText(true);
            // A cell of one column never floats over its neighbours.
            if (span <= 1)
                style.SetFloatCell(false);
            grid->SetStyleRange(CGXRange(r, c), style);
            // Last column of the cell, so that its borders run along the whole span: column 5 with
            // a span of 3 ends at 7. A span below 1 counts as one column.
            const ROWCOL spanned = c + ROWCOL(std::max(span, 1)) - 1;
            if (span > 1)
                grid->SetCoveredCellsRowCol(r, c, r, spanned);
            if (cell->GetBorders() & 1)
                grid->SetTopBorder(r, c, spanned, 1, kBlack);
            if (cell->GetBorders() & 2)
                grid->SetBottomBorder(r, c, spanned, 1, kBlack);
        }
        // The height is fitted once the whole row is written, because wrapped text depends on the
        // final texts and covered columns.
        grid->ResizeRowHeightsToFit(CGXRange(r, 0, r, CGXRange::kMax));
        position += long(cols);
        if (progress && ((i + 1) % 10 == 0 || i + 1 == written))
            progress->Update(position, total);
    }

    if (table.truncated || cut) {
        const ROWCOL r = grid->AppendRows(1);
        grid->SetCoveredCellText(r, s, last, BKWLang.Get("...TRUNCATED..."));
        grid->SetCellBackgroundColor(r, s, kTruncated);
        grid->CenterCell(r, s);
    }
    // The frame ends one row above the spacer. With the title in row 10, 2 header rows and 5 body
    // rows, the spacer is row 18, the upper box covers rows 10 to 12 and the outer one 10 to 17.
    const ROWCOL spacer = grid->AppendRows(1);
    // The title and the headers print on the page of the table's first row.
    grid->KeepWithNext(title, title + ROWCOL(table.GetHeaderRowCount()));
    grid->DrawBox(title, s, title + ROWCOL(table.GetHeaderRowCount()), last, 2, kBlack);
    grid->DrawBox(title, s, spacer - 1, last, 2, kBlack);
    // Vertical lines start below the title, which is one covered cell. The last pass draws the
    // left border of the column beyond the table, which forms its right edge.
    for (ROWCOL c = s + 1; c <= s + cols; ++c)
        grid->SetLeftBorder(title + 1, spacer - 1, c, 2, kBlack);
    row = spacer;
}

// Appends a row for the image and, if the capture succeeds, a blank row after it, whose number is
// returned in row. A failed capture leaves just the one empty row.
void GenericReportGridHandler::AddReportImage(CGridControl* grid, ROWCOL& row, BKWProgress* progress, ReportView& view)
{
    if (progress)
        progress->SetMsg(BKWLang.Get("Acquiring Report Image").GetString());
    const ROWCOL r = grid->AppendRows(1);
    row = r;
    const int colWidth = grid->GetColWidth(r);
    CDibSection image;
    if (report->CaptureViewImage(view, image)) {
        const int w = image.GetWidth();
        const int h = image.GetHeight();
        const int savedWidth = imageMaxWidth;
        const int savedHeight = imageMaxHeight;
        // A check image, or a picture that fits both limits, is shown at its own size. To do so it
        // replaces the limits for this call only; they are put back below so that the next image
        // starts from the usual ones.
        if (view.m_nKind == ReportView::CheckImage ||
            (view.m_nKind == ReportView::PictureImage && w <= imageMaxWidth && h <= imageMaxHeight)) {
            imageMaxWidth = w;
            imageMaxHeight = h;
        }
        int n = std::max(int(imageMaxWidth / double(colWidth) + 0.5), columnCount);
        if ((n + 2) % 2)
            ++n;
        grid->SetColCount(ROWCOL(n + 2));
        // A wide image takes its height from the covered width and its proportions, up to the
        // limit: 10 columns of 70 with an image of 800 by 400 give 700 / 2 = 350. A tall image
        // gets the full height limit.
        const int height = w >= h ? std::min(int(n * colWidth / (double(w) / h)), imageMaxHeight) : imageMaxHeight;
        grid->SetRowHeight(r, height);
        // Of the n + 2 columns the first and the last are margins, so the image covers columns 2
        // to n + 1.
        grid->SetCoveredCellsRowCol(r, 2, r, ROWCOL(n + 1));
        grid->SetImageCell(r, 2, image, 0);
        imageMaxWidth = savedWidth;
        imageMaxHeight = savedHeight;
        row = grid->AppendRows(1);
    }
    if (progress)
        progress->Update(1, ProgressTotal());
}

// Expects row to be the grid's last row and still empty: the title goes there and each note line
// is appended below, which keeps the framed block in one piece. On return row is the last note
// line.
void GenericReportGridHandler::AddNotes(CGridControl* grid, ROWCOL& row, const ReportItem& element,
                                        const CStringArray& lines)
{
    if (lines.GetSize() == 0 || StringHelper::IsBlank(JoinLines(lines)))
        return;
    // The block is four columns wide and lines up with the tables if one has been written,
    // otherwise it is centred.
    const ROWCOL s = tableStartColumn >= 0 ? ROWCOL(tableStartColumn) : CentredStart(grid, 4);
    const ROWCOL last = s + 3;
    const ROWCOL title = row;
    CString text;
    text.Format("%s %s:\r\n", BKWLang.Get("Notes - ").GetString(), element.GetDescription().GetString());
    grid->SetCoveredCellText(title, s, last, text);
    grid->CenterCell(title, s);
    grid->SetCellFontSize(title, s, 12);
    grid->SetCellBackgroundColor(title, s, kTitleBackground);
    grid->SetCellTextColor(title, s, kTitleText);
    grid->KeepWithNext(title, title);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        row = grid->AppendRows(1);
        grid->SetCoveredCellText(row, s, last, lines.GetAt(i));
        grid->SetStyleRange(CGXRange(row, s), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft).SetWrapText(true));
        grid->ResizeRowHeightsToFit(CGXRange(row, 0, row, CGXRange::kMax));
    }
    grid->DrawBox(title, s, row, last, 2, kBlack);
}

// Spans the verdict over the columns between the margins and ties its row to the next, so that it
// does not print alone at the foot of a page.
void GenericReportGridHandler::AddVerdict(CGridControl* grid, const CString& verdict)
{
    const ROWCOL row = grid->AppendRows(1);
    const ROWCOL last = grid->GetColCount() - 1;
    grid->SetCoveredCellText(row, 2, last, verdict);
    grid->CenterCell(row, 2);
    grid->SetCellFontSize(row, 2, 12);
    grid->KeepWithNext(row, row);
}

// Fills an already appended row with two editable halves. With 12 columns the left half covers 2
// to 6 and the right one 7 to 11, while the frame also takes in the margins.
void GenericReportGridHandler::AddUserSummary(CGridControl* grid, ROWCOL row, const UserSummaryReportOptions& summary)
{
    const ROWCOL c = grid->GetColCount();
    const ROWCOL middle = c / 2 + 1;
    MakeEditableBlock(grid, row, 2, c / 2);
    MakeEditableBlock(grid, row, middle, c - 1);
    grid->SetStyleRange(CGXRange(row, 2), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft));
    grid->SetStyleRange(CGXRange(row, middle), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft));
    grid->SetLeftBorder(row, row, 1, 1, kBlack);
    grid->SetTopBorder(row, 1, c, 1, kBlack);
    grid->SetBottomBorder(row, 1, c, 1, kBlack);
    grid->SetRightBorder(row, row, c, 1, kBlack);

    // Each side falls back on its own: a summary with only left content keeps it and takes the
    // right side from the report options, if they have one.
    ReportOptions* options = ReportOptions::Get();
    const UserSummaryReportOptions* fallback = options ? options->m_userSummary.get() : nullptr;
    CString left;
    if (summary.HasLeftContent())
        left = SummaryText(summary, true);
    else if (fallback && fallback->HasLeftContent())
        left = SummaryText(*fallback, true);
    grid->SetCellText(row, 2, left);
    grid->SetCellFontSize(row, 2, 10);

    CString right;
    if (summary.HasRightContent())
        right = SummaryText(summary, false);
    else if (fallback && fallback->HasRightContent())
        right = SummaryText(*fallback, false);
    if (!right.IsEmpty())
        grid->SetCellText(row, middle, right);
    grid->SetLeftBorder(row, row, middle, 1, kBlack);
    grid->SetCellFontSize(row, middle, 10);
    if (!left.IsEmpty())
        grid->SetRowHeight(row, grid->GetRowHeight(row) + 4);
}
