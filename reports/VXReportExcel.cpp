// Sending a report item to an Excel workbook.
#include "reports/VXReport.h"

#include "app/CTApp.h"
#include "gdt/GDTCheckBase.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/CDibSection.h"
#include "olmarek/StopNow.h"
#include "olmarek/StringHelper.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/paths/AppFolders.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CFont.h"
#include "platform/ui/StockFont.h"
#include "platform/ui/CWinApp.h"
#include "reports/GReportTable.h"
#include "reports/ReportFitQueryResults.h"
#include "reports/ReportItem.h"
#include "reports/ReportImages.h"
#include "reports/ReportOptions.h"
#include "reports/ReportUnits.h"
#include "reports/ReportView.h"
#include "reports/outputs/UserSummaryReportOptions.h"
#include "reports/outputs/excel/Workbook.h"
#include "res/resource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// Excel breaks lines inside a cell at a bare line feed, so the carriage returns are taken out of
// the joined text: "a\r\nb" becomes "a\nb".
CString Joined(const CStringArray& lines)
{
    CString text;
    StringHelper::ArrayToMultiLineString(lines, text);
    text.Remove('\r');
    return text;
}

// The size of an image scaled to the height, keeping its proportions.
CSize ScaledToHeight(const CDibSection& image, int height)
{
    // The empty test keeps the division below from dividing by a zero height. An image of 200 by
    // 100 scaled to 60 gives 200 * 60 / 100 = 120, so 120 by 60. A missing image gives a zero
    // size, which the banner layout uses as a logo of no width.
    if (image.IsEmpty())
        return CSize(0, 0);
    return CSize(int(std::lround(double(image.GetWidth()) * height / image.GetHeight())), height);
}

// A one-pixel frame just inside the rectangle.
void Frame(CDC& dc, const CRect& r)
{
    // Right and bottom lie outside the rectangle, hence the minus one: a frame on (0, 0, 640, 100)
    // has its far corner at (639, 99).
    dc.MoveTo(r.left, r.top);
    dc.LineTo(r.right - 1, r.top);
    dc.LineTo(r.right - 1, r.bottom - 1);
    dc.LineTo(r.left, r.bottom - 1);
    dc.LineTo(r.left, r.top);
}

// The cells a table adds to the progress total: every row counts, up to the row limit.
int CellCount(GReportTable& table)
{
    // With a limit of 1000, a table of 1500 rows and 4 columns adds 4000, not 6000. The limit
    // falls back to 1000 when no report options exist.
    UINT rows = 0, columns = 0;
    table.GetDimensions(rows, columns);
    ReportOptions* options = ReportOptions::Get();
    const UINT limit = UINT(std::max(0, options ? options->GetMaxTableRows() : 1000));
    return int(std::min(rows, limit) * columns);
}
// A run without a desktop has no one to show a viewer to.
bool RunsHeadless()
{
    // Without an application object the run counts as having a desktop.
    const CTApp* app = GetTheApp();
    return app && app->IsHeadless();
}
} // namespace

// Runs in fixed stages: connect, open the template or a new workbook, add up the progress total,
// write the instructions in order, save, close, then report the outcome. Each stage starts only
// while ok holds and StopNow is clear, but closing the workbook and removing the listener happen
// on every path. The result is true only when the file was saved and the operator did not cancel.
bool VXReport::SendToExcel(int silent)
{
    BKWProgress progress("Sending Report to Excel");
    // StopNow is a flag shared beyond this method, so a cancel left over from earlier work must be
    // cleared before it is first tested, and it is cleared again on the way out.
    StopNow = 0;
    int count = 0, total = 0;
    Excel::Workbook workbook;
    // The listener is given the addresses of count and total, so both must outlive it. The
    // workbook knows the listener by pointer, which is why it is removed before the method
    // returns.
    Excel::Workbook::BKWProgressListener listener(&progress, &count, &total);
    workbook.AddListener(&listener);
    progress.SetMsg("Starting Excel Interface");
    CString error;
    bool ok = workbook.ConnectExcel(error) && !StopNow;
    if (ok) {
        bool open = false;
        if (!m_output.m_strTemplateFile.IsEmpty()) {
            progress.SetMsg("Opening Template File");
            open = workbook.OpenWorkbook(m_output.m_strTemplateFile, error);
            // A template that cannot be opened is not fatal: a new workbook is created instead.
            // The error text is emptied so that the failed attempt does not turn up in a later
            // message.
            if (!open)
                error.Empty();
        }
        if (!open) {
            progress.SetMsg("Creating a new Workbook");
            open = workbook.NewWorkbook(error);
        }
        ok = open && !StopNow;
    }
    if (ok) {
        progress.SetMsg("Sending Report Contents to Excel");
        workbook.SetWriteMode(Excel::Workbook::Insert);
        // The total starts with one step per instruction, matching the increment at the end of the
        // writing loop, and gains the cells of the tables to come. Three instructions with one
        // table of 10 rows and 4 columns give 3 + 40 = 43. The tables built here serve only for
        // counting and are built again when written, so the conditions in this pass must stay in
        // step with those in the writing loop.
        total = int(m_instructions.GetSize());
        for (unsigned long i = 0; i < m_instructions.GetSize(); ++i) {
            if (auto* reference = dynamic_cast<ReportItem*>(m_instructions.GetAt(i))) {
                GReportTable detail, table;
                if (reference->GetDetailReportTable(detail))
                    total += CellCount(detail);
                if (reference->GetReportTable(table))
                    total += CellCount(table);
                if (auto* check = dynamic_cast<GDTCheckBase*>(reference->GetObject())) {
                    GReportTable checkResults, featureResults;
                    if (check->HasLowerTier() && check->AddCheckResultsToReport(checkResults))
                        total += CellCount(checkResults);
                    if (check->IsComposite() && check->AddFeatureResultsToReport(featureResults))
                        total += CellCount(featureResults);
                }
            } else if (auto* results = dynamic_cast<ReportFitQueryResults*>(m_instructions.GetAt(i))) {
                BKWObArray<GReportTable> tables;
                results->GetTables(tables);
                for (unsigned long t = 0; t < tables.GetSize(); ++t)
                    total += CellCount(*tables.GetAt(t));
            }
        }
    }
    // A report with a title gets its units line under the banner instead, so the line is written
    // here only when there is no title.
    if (ok && !StopNow && !HasTitle(m_instructions))
        ok = workbook.WriteText(UnitsLine(GetDoc()), false, 0, 1, error);
    // The runtime type of an instruction picks its branch. Cursor and write mode live in the
    // workbook and carry over from one instruction to the next, so the order of the list matters.
    for (unsigned long i = 0; ok && !StopNow && i < m_instructions.GetSize(); ++i) {
        progress.Update(count, total);
        CObject* instruction = m_instructions.GetAt(i);
        if (auto* title = dynamic_cast<CStringArray*>(instruction)) {
            progress.SetMsg("Sending Title");
            CDibSection banner;
            if (MakeTitleBanner(*title, banner))
                ok = workbook.InsertPicture(banner, error);
            // The numbers below are in the job's unit.
            if (ok && !StopNow)
                ok = workbook.WriteText(UnitsLine(GetDoc()), false, 0, 1, error);
        } else if (auto* summary = dynamic_cast<UserSummaryReportOptions*>(instruction)) {
            progress.SetMsg("Sending Contents of User Summary Files");
            CStringArray left, right;
            summary->GetLeftLines(left);
            summary->GetRightLines(right);
            // The two texts go side by side. The cell to the right of the start is worked out
            // before the left text is written, because that write may move the cursor.
            Excel::WorkbookAddress start, beside;
            workbook.GetCursor(start);
            beside = start;
            beside.MoveRight();
            ok = workbook.WriteText(Joined(left), false, 0, 1, error);
            if (ok && !StopNow) {
                Excel::WorkbookAddress after;
                // The position after the left text is kept and restored once the right text is in
                // place, so the next instruction continues below the left column and not below the
                // right one.
                workbook.GetCursor(after);
                workbook.SetCursor(beside);
                // The right text goes into a row that the left text already occupies, so it is
                // written in Replace mode and does not insert cells there.
                workbook.SetWriteMode(Excel::Workbook::Replace);
                ok = workbook.WriteText(Joined(right), false, 0, 1, error);
                workbook.SetCursor(after);
                workbook.SetWriteMode(Excel::Workbook::Insert);
            }
        } else if (auto* view = dynamic_cast<ReportView*>(instruction)) {
            CString message;
            message.Format("Sending Graphical View: %s", static_cast<const char*>(view->GetDescription()));
            progress.SetMsg(message);
            CDibSection image;
            // A view that yields no image is passed over without ending the export, as ok keeps
            // its value.
            if (CaptureViewImage(*view, image))
                ok = workbook.InsertPicture(image, error);
        } else if (auto* reference = dynamic_cast<ReportItem*>(instruction)) {
            CString message;
            message.Format("Sending Database Item: %s", static_cast<const char*>(reference->GetDescription()));
            progress.SetMsg(message);
            // A check's verdict in words, under its result box and above its tables.
            if (CString verdict; reference->GetCheckVerdict(verdict))
                ok = workbook.WriteText(verdict, true, 0, 1, error);
            CStringArray notes;
            bool blank = true;
            // The notes count as blank when there are none or when each line is blank; in both
            // cases no heading is written for them.
            if (reference->GetNotes(notes)) {
                for (INT_PTR n = 0; n < notes.GetSize(); ++n)
                    blank = blank && StringHelper::IsBlank(notes[n]);
            }
            if (!blank) {
                // The notes without their final line break.
                CString lines;
                StringHelper::ArrayToMultiLineString(notes, lines);
                // The two characters cut are the final "\r\n", so the cut has to come before the
                // carriage returns are removed. "ab\r\ncd\r\n" has 8 characters, is cut to 6 and
                // ends as "ab\ncd". The lower bound of 0 covers a text shorter than a line break.
                lines = lines.Left(std::max(lines.GetLength() - 2, 0));
                lines.Remove('\r');
                CString text;
                text.Format("%s %s:\n%s", static_cast<const char*>(BKWLang.Get("Notes - ")),
                            static_cast<const char*>(reference->GetDescription()), static_cast<const char*>(lines));
                ok = workbook.WriteText(text, false, 0, 1, error);
            }
            GReportTable detail;
            if (!StopNow && reference->GetDetailReportTable(detail))
                ok = workbook.WriteTable(detail, error);
            GReportTable table;
            if (!StopNow && reference->GetReportTable(table))
                ok = workbook.WriteTable(table, error);
            if (auto* check = dynamic_cast<GDTCheckBase*>(reference->GetObject())) {
                GReportTable checkResults, featureResults;
                if (!StopNow && check->HasLowerTier() && check->AddCheckResultsToReport(checkResults))
                    ok = workbook.WriteTable(checkResults, error);
                if (!StopNow && check->IsComposite() && check->AddFeatureResultsToReport(featureResults))
                    ok = workbook.WriteTable(featureResults, error);
            }
        } else if (auto* mode = dynamic_cast<ReportSetOutputMode*>(instruction)) {
            progress.SetMsg("Setting Output Mode");
            // Whatever is not Replace is taken as Insert. The mode holds for the instructions that
            // follow.
            workbook.SetWriteMode(mode->m_nMode == ReportSetOutputMode::Replace ? Excel::Workbook::Replace
                                                                                : Excel::Workbook::Insert);
        } else if (auto* position = dynamic_cast<ReportSetOutputPosition*>(instruction)) {
            progress.SetMsg("Setting Output Position");
            const CString& text = position->m_strPosition;
            Excel::WorkbookAddress address;
            // A leading '#' without a '!' marks a defined name: "#Results" is looked up as
            // "Results", while "Sheet1!B4" is used as an address as it stands. The emptiness test
            // must come before the first character is read.
            if (text.Find('!') < 0 && !text.IsEmpty() && text[0] == '#') {
                if (!workbook.FindName(text.Mid(1), address, error)) {
                    // An unknown name does not fail the report: the address is set to the empty
                    // one and the lookup's error text is dropped.
                    address.SetAddress("");
                    error.Empty();
                }
            } else {
                address.SetAddress(text);
            }
            workbook.SetCursor(address);
        } else if (auto* results = dynamic_cast<ReportFitQueryResults*>(instruction)) {
            progress.SetMsg("Sending Fit/Query Results");
            BKWObArray<GReportTable> tables;
            results->GetTables(tables);
            for (unsigned long t = 0; ok && !StopNow && t < tables.GetSize(); ++t)
                ok = workbook.WriteTable(*tables.GetAt(t), error);
        }
        ++count;
    }
    const bool embedded = m_output.m_nKind == ReportOutput::EmbeddedWorkbook;
    bool open = false;
    if (ok && !StopNow) {
        progress.Update(total, total);
        progress.SetMsg("Saving the Workbook File");
        ok = workbook.SaveWorkbookAs(m_output.m_strFile, error);
        // The saved file is shown only for an interactive run with a desktop. An embedded workbook
        // is excluded because its file is just a temporary step on the way into the document.
        open = ok && !StopNow && !silent && !embedded && !RunsHeadless();
    }
    // Closing gets a string of its own so that it cannot overwrite the error that made the export
    // fail, which is shown further down.
    CString closing;
    workbook.CloseWorkbook(closing);
    workbook.RemoveListener(&listener);
    // A cancel is looked at first, so it is reported as such even when a write failed as well, and
    // the method then returns false.
    const bool cancelled = StopNow != 0;
    if (cancelled) {
        AfxMessageBox("User Cancelled the Operation; Report was not sent to Excel", MB_OK);
        ok = false;
    } else if (!ok) {
        CString message;
        message.Format("Unable to send the report to Excel: %s", static_cast<const char*>(error));
        AfxMessageBox(message, MB_OK);
    } else if (open) {
        platform::ShellOpen(static_cast<const char*>(m_output.m_strFile));
    }
    StopNow = 0;
    return ok;
}

// Draws the banner on a memory device context and copies it pixel by pixel into the picture handed
// back. The banner is emptied at the start, so it holds no old image when false is returned.
// Either logo may be missing; the banner is then drawn without it.
bool VXReport::MakeTitleBanner(const CStringArray& lines, CDibSection& banner)
{
    constexpr int kWidth = 640, kHeight = 100, kLogoHeight = 60;
    constexpr int kDotsPerInch = 96; // a memory picture's resolution
    banner = CDibSection();
    CImageDC dc(kWidth, kHeight);
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));

    CDibSection left, right;
    ReportOptions* options = ReportOptions::Get();
    CSize leftSize(0, 0), rightSize(0, 0);
    if (options && LoadImageFile(platform::LocalPath(options->GetLogoFilename()), left)) {
        leftSize = ScaledToHeight(left, kLogoHeight);
        dc.StretchPixels(left.GetBits(), left.GetWidth(), left.GetHeight(),
                         CRect(20, 20, 20 + leftSize.cx, 20 + leftSize.cy));
    }
    if (LoadBitmapResource(IDB_PROGRAM_LOGO, right)) {
        rightSize = ScaledToHeight(right, kLogoHeight);
        // The right logo is placed by its right edge at 620, leaving the same margin of 20 as on
        // the left.
        dc.StretchPixels(right.GetBits(), right.GetWidth(), right.GetHeight(),
                         CRect(620 - rightSize.cx, 20, 620, 20 + rightSize.cy));
    }

    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    dc.SelectObject(&black);
    Frame(dc, CRect(0, 0, kWidth, kHeight));
    // Each side box is its logo plus 20 on both sides. With two logos 120 wide the left box spans
    // 0 to 160, the right one 480 to 640, and the text between them runs from 170 to 470. A
    // missing logo leaves an empty box 40 wide.
    Frame(dc, CRect(0, 0, leftSize.cx + 40, kHeight));
    Frame(dc, CRect(kWidth - rightSize.cx - 40, 0, kWidth, kHeight));

    LOGFONT description;
    std::snprintf(description.lfFaceName, sizeof(description.lfFaceName), "%s", "Times");
    description.lfWeight = FW_BOLD;
    // A negative height asks for the character height without internal leading. Twelve points at
    // 96 dots per inch give 12 * 96 / 72 = 16 pixels.
    description.lfHeight = -LONG(MulDiv(12, kDotsPerInch, 72));
    CFont font;
    font.CreateFontIndirect(&description);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    CString text;
    StringHelper::ArrayToMultiLineString(lines, text);
    CRect box(leftSize.cx + 50, 10, 590 - rightSize.cx, 90);
    // Vertical centring applies to single lines only, so the lines start at the box's top.
    dc.DrawText(text, &box, DT_CENTER | DT_WORDBREAK);

    if (!banner.Create(kWidth, kHeight))
        return false;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            banner.SetPixel(x, y, dc.GetPixel(x, y));
    return true;
}
