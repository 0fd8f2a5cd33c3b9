// Rendering a report item into an RTF document.
#include "reports/VXReport.h"

#include "gdt/GDTCheckBase.h"
#include "olmarek/StringHelper.h"
#include "reports/GReportTable.h"
#include "reports/ReportFitQueryResults.h"
#include "reports/ReportItem.h"
#include "reports/ReportOptions.h"
#include "reports/ReportUnits.h"
#include "reports/ReportView.h"
#include "reports/outputs/UserSummaryReportOptions.h"
#include "reports/outputs/rtf/CVXPadDocumentElements.h"

#include <algorithm>

namespace
{
// A paragraph; one that heads what follows stays on its page in print.
CVXPadDocumentText* AddText(CVXPadDocument& pad, const CString& text, bool heading = false)
{
    // The pad document keeps the element, so nothing here deletes it. The pointer is returned only
    // to let the caller set further properties, such as a bold style.
    auto* element = new CVXPadDocumentText;
    element->SetText(text);
    element->SetKeepWithNext(heading);
    pad.AddElement(element);
    return element;
}

// A side's text, or empty when its file cannot be read.
CString SideText(bool read, const CStringArray& lines)
{
    CString text;
    if (read)
        StringHelper::ArrayToMultiLineString(lines, text);
    return text;
}
} // namespace

// Walks the same instruction list as the Excel export and appends elements in that order, so the
// list decides the layout. An instruction that yields nothing is passed over, and the result is
// always true.
bool VXReport::BuildPadDocument(CVXPadDocument& pad)
{
    if (!HasTitle(m_instructions))
        AddText(pad, UnitsLine(GetDoc()));
    for (unsigned long i = 0; i < m_instructions.GetSize(); ++i) {
        CObject* instruction = m_instructions.GetAt(i);
        if (auto* title = dynamic_cast<CStringArray*>(instruction)) {
            CString lines;
            StringHelper::ArrayToMultiLineString(*title, lines);
            auto* element = new CVXPadDocumentText;
            // The title is plain bold text headed by the report's name, where the Excel export
            // inserts a banner picture.
            element->SetText(m_name + "\n" + lines);
            element->SetStyle(PadBold);
            element->SetFontSize(12);
            pad.AddElement(element);
            AddText(pad, UnitsLine(GetDoc()));
        } else if (auto* summary = dynamic_cast<UserSummaryReportOptions*>(instruction)) {
            CStringArray left, right;
            // SideText takes the array by reference and reads it only once its arguments are
            // evaluated, so it sees the lines that GetLeftLines has just filled in.
            const CString leftText = SideText(summary->GetLeftLines(left), left);
            const CString rightText = SideText(summary->GetRightLines(right), right);
            // Only a summary with both sides empty is dropped. With one side empty the table is
            // still made, so the other text keeps its own column.
            if (leftText.IsEmpty() && rightText.IsEmpty())
                continue;
            GReportTable table;
            table.AddTextCell(0, 0, leftText);
            table.AddTextCell(0, 1, rightText);
            AddTableToPad(table, pad);
        } else if (auto* view = dynamic_cast<ReportView*>(instruction)) {
            AddViewToPad(pad, *view);
        } else if (auto* reference = dynamic_cast<ReportItem*>(instruction)) {
            // A check's verdict in words, under its result box and above its tables.
            if (CString verdict; reference->GetCheckVerdict(verdict))
                AddText(pad, verdict, true)->SetStyle(PadBold);
            GReportTable detail;
            if (reference->GetDetailReportTable(detail)) {
                AddText(pad, reference->GetDescription(), true);
                AddTableToPad(detail, pad);
            }
            GReportTable table;
            if (reference->GetReportTable(table)) {
                AddText(pad, reference->GetDescription(), true);
                AddTableToPad(table, pad);
            }
            if (auto* check = dynamic_cast<GDTCheckBase*>(reference->GetObject())) {
                // Both lower tables share one shape: a heading kept with the table, then the table
                // itself. The fill method is passed as a member pointer and is called only when
                // the check has that kind of table, and the heading is added only when the fill
                // succeeds.
                auto lowerTier = [&](bool wanted, bool (GDTCheckBase::*fill)(GReportTable&)) {
                    GReportTable lower;
                    if (wanted && (check->*fill)(lower)) {
                        AddText(pad, reference->GetDescription() + " Lower Tier", true);
                        AddTableToPad(lower, pad);
                    }
                };
                lowerTier(check->HasLowerTier(), &GDTCheckBase::AddCheckResultsToReport);
                lowerTier(check->IsComposite(), &GDTCheckBase::AddFeatureResultsToReport);
            }
        } else if (auto* results = dynamic_cast<ReportFitQueryResults*>(instruction)) {
            BKWObArray<GReportTable> tables;
            results->GetTables(tables);
            for (unsigned long t = 0; t < tables.GetSize(); ++t)
                AddTableToPad(*tables.GetAt(t), pad);
        }
        // Output modes and positions have no RTF form.
    }
    return true;
}

// Copies the report table cell by cell into a new pad table, cut at the row limit of the report
// options, or at 1000 rows without options.
bool VXReport::AddTableToPad(GReportTable& table, CVXPadDocument& pad)
{
    UINT rows = 0, columns = 0;
    table.GetDimensions(rows, columns);
    ReportOptions* options = ReportOptions::Get();
    const int maxRows = options ? options->GetMaxTableRows() : 1000;
    bool truncated = false;
    // A negative limit means no cut. With a limit of 1000, a table of 1500 rows keeps its first
    // 1000 and gets the red note below it; one of exactly 1000 rows is left whole and gets no
    // note.
    if (maxRows >= 0 && UINT(maxRows) < rows) {
        rows = UINT(maxRows);
        truncated = true;
    }
    auto* element = new CVXPadDocumentTable;
    element->SetSize(int(rows), int(columns));
    element->SetGap(0.1f);
    // The columns share a total width of 6 but none gets less than 0.75. Three columns get 2.0
    // each; ten would get 0.6 and are raised to 0.75, making the table 7.5 wide. The test for zero
    // columns avoids a division by zero.
    const float width = std::max(columns ? 6.0f / float(columns) : 1.0f, 0.75f);
    for (UINT c = 0; c < columns; ++c) {
        element->SetColumnWidth(int(c), width);
        // The first column is left at its default alignment.
        if (c > 0)
            element->SetColumnAlignment(int(c), 2);
    }
    for (UINT r = 0; r < rows; ++r) {
        for (UINT c = 0; c < columns; ++c) {
            GReportTableCell* cell = nullptr;
            // The report table may have gaps, so a position without a cell is skipped and stays
            // empty in the pad table.
            if (!table.FindCell(r, c, cell))
                continue;
            int span = 1;
            bool outOfTolerance = false;
            CString text = cell->FormatText(span, outOfTolerance);
            if (StringHelper::IsBlank(text))
                continue;
            // The mark is added after the blank test, so an empty cell never shows it alone. A
            // value of 0.15 out of tolerance reads "0.15 **".
            if (outOfTolerance)
                text += " **";
            element->SetCellText(int(r), int(c), text);
        }
    }
    element->SetRowStyle(0, PadBold);
    // The bold first row heads the table, with any further heading rows the table has.
    element->SetHeaderRows(std::max(1, table.GetHeaderRowCount()));
    pad.AddElement(element);
    if (truncated) {
        auto* note = new CVXPadDocumentText;
        note->SetText("..Truncated..");
        note->SetColor(RGB(255, 0, 0));
        pad.AddElement(note);
    }
    return true;
}

// Returns false and adds nothing when the view has no kind or gives no image. The element is
// created only after both tests, so the early returns have nothing to free.
bool VXReport::AddViewToPad(CVXPadDocument& pad, ReportView& view)
{
    if (view.m_nKind == ReportView::None)
        return false;
    CDibSection image;
    if (!CaptureViewImage(view, image))
        return false;
    auto* element = new CVXPadDocumentImage;
    element->CopyFromImage(image);
    element->SetWidth(6.0);
    // A check's result box stays on the page of the verdict and tables that follow it.
    element->SetKeepWithNext(view.m_nKind == ReportView::CheckImage);
    pad.AddElement(element);
    return true;
}
