// CGridCtrl: printing the whole grid on pages with a header and a footer, and all cell texts as a
// separated text file.
#include "controls/grid/CGridCtrl.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/Exceptions.h"
#include "platform/doc/ReplacingFile.h"
#include "platform/gdi/CDC.h"
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintDialog.h"
#include "platform/print/CPrintInfo.h"
#include "platform/print/PrintFile.h"
#include "platform/print/PrintOutput.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <ctime>
#include <memory>

namespace
{
// Load reads pieces of at most this many characters; its buffer is one byte longer for the
// terminating zero.
constexpr int kMaxLine = 1023;
// OnBeginPrinting measures the first 52 of these letters and divides the width by 52 to get an
// average character width. The cut and the divisor have to stay the same number.
const char* const kMeasureText = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";

// The negative height asks for a character height of 10 units rather than a cell height, which
// would include the internal leading. OnBeginPrinting makes the body font from this, and MakeBold
// falls back on it.
LOGFONT PrinterFont()
{
    LOGFONT font;
    font.lfHeight = -10;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", "Arial");
    return font;
}

// The printer font made bold, for the header and the footer.
void MakeBold(const CFont& printerFont, CFont& bold)
{
    LOGFONT logFont = PrinterFont();
    // Without a created printer font the values from PrinterFont stay, so the bold font can be
    // made in either case.
    if (printerFont.IsCreated())
        printerFont.GetLogFont(&logFont);
    logFont.lfWeight = FW_BOLD;
    bold.CreateFontIndirect(&logFont);
}

// A drawing context over the printed page, in the grid's screen pixels.
struct PageContext {
    explicit PageContext(CPrintDC& page) : dc(page.GetCairo()) {}
    CDC dc;
};

// An empty result means there is no application object or it has no name; Print then takes a
// parent window's text as the title.
CString AppTitle()
{
    CWinApp* app = AfxGetApp();
    return app ? CString(app->m_pszAppName) : CString();
}
} // namespace

// ---- text files ---------------------------------------------------------------------------------

BOOL CGridCtrl::Save(const CString& fileName, TCHAR separator)
{
    // The text is written to the path this object gives, not straight to fileName. The save counts
    // as done when Commit succeeds.
    platform::ReplacingFile written(fileName);
    CStdioFile file;
    CFileException error;
    // An empty path is tested first, so Open is not tried without a place to write. In that case
    // the error object stays unfilled, and the message has to come from the ReplacingFile object.
    if (written.GetPath().IsEmpty() ||
        !file.Open(written.GetPath(), CFile::modeWrite | CFile::modeCreate | CFile::typeText, &error)) {
        AfxMessageBox(written.Failed() ? written.GetError()
                      : error.GetErrorMessage().IsEmpty() ? CString("The file could not be opened.")
                                                          : error.GetErrorMessage());
        return FALSE;
    }
    try {
        // Counting from row 0 puts the fixed rows into the file too. With one fixed row the
        // headings become the first line, which is where Load looks for them.
        for (int r = 0; r < m_nRows; ++r) {
            CString line;
            for (int c = 0; c < m_nCols; ++c) {
                line += GetItemText(r, c);
                // The separator stands between texts and the line break replaces it after the last
                // one: three columns give "a;b;c" and a line break for the separator ';'.
                line += c == m_nCols - 1 ? CString("\n") : CString(separator);
            }
            file.WriteString(line);
        }
        // Closing belongs inside the try block, because buffered text may reach the disk only now
        // and a full disk would show here. It also has to come before Commit.
        file.Close();
    } catch (const CFileException& failure) {
        // Abort closes the file without throwing, so a second failure cannot leave this handler.
        // The first failure is then handed on for the message below.
        file.Abort();
        written.Fail(failure);
    }
    if (!written.Commit()) {
        AfxMessageBox(BKWLang.Get("Unable to save grid list") + " " + written.GetError());
        return FALSE;
    }
    return TRUE;
}

// Reads the layout that Save writes: the first line gives the column headings, each later line one
// row. The existing rows are replaced, and a message box reports a failure.
BOOL CGridCtrl::Load(const CString& fileName, TCHAR separator)
{
    CStdioFile file;
    CFileException error;
    if (!file.Open(fileName, CFile::modeRead | CFile::typeText, &error)) {
        AfxMessageBox(error.GetErrorMessage().IsEmpty() ? CString("The file could not be opened.") : error.GetErrorMessage());
        return FALSE;
    }
    // The grid is emptied only after the file has opened, so a wrong file name leaves its contents
    // as they were.
    DeleteAllItems();
    try {
        char buffer[kMaxLine + 1];
        bool header = true;
        while (file.ReadString(buffer, sizeof buffer)) {
            std::string line(buffer);
            // The end of the line ends its last text.
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            // Splits at each separator and keeps empty texts in the middle. With ';' the line
            // "a;;b;" gives "a", "", "b", "", and the step after the loop drops the last one. An
            // empty line still gives one empty text.
            std::vector<std::string> texts;
            std::size_t start = 0;
            while (true) {
                const std::size_t end = line.find(separator, start);
                texts.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
                if (end == std::string::npos)
                    break;
                start = end + 1;
            }
            // An empty text at the end of a line ends the line.
            if (texts.size() > 1 && texts.back().empty())
                texts.pop_back();
            // The first line makes one column per text and no row. The columns must exist before
            // any row is filled, since the loop below stops at m_nCols.
            if (header) {
                for (const std::string& text : texts)
                    InsertColumn(CString(text), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                header = false;
                continue;
            }
            // The first text goes in with the new row, so the loop below starts at 1. A result of
            // 0 or less means there is no data row to fill, and the rest of the line is passed
            // over.
            const int row = InsertRow(CString(texts.empty() ? std::string() : texts.front()));
            if (row <= 0)
                continue;
            // Texts beyond the last column are dropped; a line with fewer texts leaves the
            // remaining cells as InsertRow made them.
            for (std::size_t i = 1; i < texts.size() && int(i) < m_nCols; ++i)
                SetItemText(row, int(i), CString(texts[i]), TRUE);
        }
    } catch (const CFileException&) {
        // Rows read before the failure stay in the grid, and the columns are not sized.
        AfxMessageBox(BKWLang.Get("Unable to load grid data"));
        return FALSE;
    }
    AutoSizeColumns(UINT(m_nAutoSizeColumnStyle));
    return TRUE;
}

// ---- printing -----------------------------------------------------------------------------------

void CGridCtrl::SetPrintMarginInfo(int header, int footer, int left, int right, int top, int bottom, int gap)
{
    // A negative argument leaves its setting unchanged, so a caller can pass -1 for what it does
    // not want to set. The values count characters, not pixels: left and right are later
    // multiplied by the character width, the others by the character height.
    const auto store = [](int value, int& member) {
        if (value >= 0)
            member = value;
    };
    store(header, m_nHeaderHeight);
    store(footer, m_nFooterHeight);
    store(left, m_nLeftMargin);
    store(right, m_nRightMargin);
    store(top, m_nTopMargin);
    store(bottom, m_nBottomMargin);
    store(gap, m_nGap);
}

void CGridCtrl::GetPrintMarginInfo(int& header, int& footer, int& left, int& right, int& top, int& bottom,
                                   int& gap) const
{
    header = m_nHeaderHeight, footer = m_nFooterHeight, left = m_nLeftMargin, right = m_nRightMargin;
    top = m_nTopMargin, bottom = m_nBottomMargin, gap = m_nGap;
}

// Walks up from the direct parent and takes the first text that is not empty. The grid's own
// window text is not considered.
CString CGridCtrl::ParentWindowText() const
{
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent()) {
        CString text;
        parent->GetWindowText(text);
        if (!text.IsEmpty())
            return text;
    }
    return CString();
}

// Runs the whole job: choose a printer and an output, write the pages into a PDF document, then
// deliver it. OnBeginPrinting must run before the page loop because it sets the page count the
// loop tests. A cancelled choice returns FALSE without a message.
BOOL CGridCtrl::Print(CPrintDialog* dialog)
{
    CPrintDialog own;
    own.m_flags = CPrintDialog::kNoSelection | CPrintDialog::kNoPageNums | CPrintDialog::kHidePrintToFile;
    // A dialog from the caller is used as it is and not shown; the local one is shown when none
    // was passed.
    if (!dialog) {
        dialog = &own;
        if (dialog->DoModal() != IDOK)
            return FALSE;
    }
    CString title = AppTitle();
    if (title.IsEmpty())
        title = ParentWindowText();
    // The printer context is created only when the dialog has none yet. Its measures give the page
    // size below.
    if (!dialog->GetPrinterDC() && !dialog->CreatePrinterDC()) {
        platform::ReportPrintFailure(CString());
        return FALSE;
    }
    platform::PrintOutput output;
    if (!output.Choose(this, dialog->GetPrinter(), dialog->PrintToFile()))
        return FALSE;
    CPdfDocument document;
    document.SetPageSize(dialog->GetPrinterDC()->GetDeviceCaps(CPrintDC::PHYSICALWIDTH),
                         dialog->GetPrinterDC()->GetDeviceCaps(CPrintDC::PHYSICALHEIGHT));
    CString error;
    CPrintDC dc;
    if (!document.BeginDoc(output.GetPath(), &error, title) || !document.AttachDC(dc)) {
        AfxMessageBox(error);
        return FALSE;
    }
    dc.SetPrinting(true);
    CPrintInfo info;
    OnBeginPrinting(&dc, &info);
    bool printing = true;
    for (info.m_nCurPage = 1; printing && info.m_nCurPage <= info.GetMaxPage(); ++info.m_nCurPage) {
        info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(CPrintDC::HORZRES), dc.GetDeviceCaps(CPrintDC::VERTRES));
        OnPrint(&dc, &info);
        printing = document.ShowPage(dc); // a page that could not be ended stops the printing
    }
    // Runs after a failed page as well, so that the printer font is released and m_printing is
    // reset on both ways out.
    OnEndPrinting(&dc, &info);
    document.ReleaseDC(dc);
    if (!printing) {
        document.AbortDoc();
        return FALSE;
    }
    // Delivery is tried only once the document has been completed, and both steps report through
    // the same error text.
    if (!document.EndDoc(&error) || !output.Deliver(title, dialog->GetPrinterMode(), &error)) {
        AfxMessageBox(error);
        return FALSE;
    }
    return TRUE;
}

// Lays out a logical page as wide as the whole grid plus its margins, so that one page always
// takes all columns, and counts the pages needed downwards. The sizes stored here are what OnPrint
// and its helpers draw with.
void CGridCtrl::OnBeginPrinting(CPrintDC* printDC, CPrintInfo* info)
{
    PageContext page(*printDC);
    CDC& dc = page.dc;
    const LOGFONT logFont = PrinterFont();
    // The old font object has to go first, as the same member is created anew for each print job.
    m_PrinterFont.DeleteObject();
    m_PrinterFont.CreateFontIndirect(&logFont);
    CFont* old = dc.SelectObject(&m_PrinterFont);
    const CSize measured = dc.GetTextExtent(CString(kMeasureText).Left(52));
    // At least 1 in both directions, so a failed measurement cannot make the margins vanish.
    m_CharSize = CSize(std::max<LONG>(1, measured.cx / 52), std::max<LONG>(1, measured.cy));
    m_PaperSize = CSize(printDC->GetDeviceCaps(CPrintDC::HORZRES), printDC->GetDeviceCaps(CPrintDC::VERTRES));
    m_LogicalPageSize.cx = LONG(GetVirtualWidth()) + (m_nLeftMargin + m_nRightMargin) * m_CharSize.cx;
    // The logical page gets the proportions of the paper. A width of 860 on paper of 2480 by 3508
    // gives 860 * 3508 / 2480 = 1216. The product is formed in 64 bits because it can pass the
    // range of LONG; a paper width of 0 gives height 0 instead of a division by zero.
    m_LogicalPageSize.cy = m_PaperSize.cx > 0 ? LONG(static_cast<long long>(m_LogicalPageSize.cx) * m_PaperSize.cy / m_PaperSize.cx) : 0;
    // What is left for non-fixed rows, since the fixed rows are repeated on each page. With 1216
    // high, fixed rows of 20, header and footer of 3, a gap of 1 and characters 15 high, it is
    // 1216 - 20 - 8 * 15 = 1076.
    m_nPageHeight = m_LogicalPageSize.cy - GetFixedRowHeight() -
                    (m_nHeaderHeight + m_nFooterHeight + 2 * m_nGap) * m_CharSize.cy;
    m_nPageWidth = m_LogicalPageSize.cx - GetFixedColumnWidth() - (m_nLeftMargin + m_nRightMargin) * m_CharSize.cx;
    m_nPageMultiplier = 1;
    m_nNumPages = 1;
    // A row that no longer fits opens the next page and is the first height counted there.
    // FirstRowOfPage repeats this sum and must break at the same rows, or pages would repeat or
    // miss rows.
    int running = 0;
    for (int r = m_nFixedRows; r < m_nRows; ++r) {
        running += GetRowHeight(r);
        if (running > m_nPageHeight) {
            ++m_nNumPages;
            running = GetRowHeight(r);
        }
    }
    info->SetMaxPage(UINT(m_nNumPages));
    info->m_nCurPage = 1;
    dc.SelectObject(old);
    m_printing = true;
}

// Each cell draws its bottom and right lines, and only the outermost cells add the top or left
// one, so neighbours do not draw a shared border twice. The callers pass a rectangle whose right
// and bottom are the last pixels inside the cell.
void CGridCtrl::PrintCellGrid(CDC* dc, int row, int col, const CRect& rect, bool firstCol)
{
    if (CGridCellBase* cell = GetCell(row, col))
        cell->PrintCell(dc, row, col, rect);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* old = dc->SelectObject(&pen);
    if (m_nGridLines == GVL_HORZ || m_nGridLines == GVL_BOTH) {
        // LineTo leaves out its end point, hence the 1 added: a cell from 0 to 49 needs a line to
        // 50 to paint pixel 49.
        dc->MoveTo(rect.left, rect.bottom);
        dc->LineTo(rect.right + 1, rect.bottom);
        if (row == 0) {
            dc->MoveTo(rect.left, rect.top);
            dc->LineTo(rect.right + 1, rect.top);
        }
    }
    if (m_nGridLines == GVL_VERT || m_nGridLines == GVL_BOTH) {
        dc->MoveTo(rect.right, rect.top);
        dc->LineTo(rect.right, rect.bottom + 1);
        if (col == 0 || firstCol) {
            dc->MoveTo(rect.left, rect.top);
            dc->LineTo(rect.left, rect.bottom + 1);
        }
    }
    // The pen is a local object and must be out of the context before it is destroyed.
    dc->SelectObject(old);
}

namespace
{
// The first row of the page: rows from the first non-fixed one, a page ending whenever the
// running height passes the page height.
int FirstRowOfPage(const CGridCtrl& grid, int page, int pageHeight)
{
    // With a page height of 100, one fixed row and rows of 40, rows 1 and 2 fill page 1; row 3
    // would make 120, so page 2 begins there. A page past the end gives the row count, which
    // OnPrint takes as nothing to print.
    int current = 1, running = 0, row = grid.GetFixedRowCount();
    for (; row < grid.GetRowCount(); ++row) {
        running += grid.GetRowHeight(row);
        if (running > pageHeight) {
            ++current;
            running = grid.GetRowHeight(row);
        }
        if (current == page)
            return row;
    }
    return row;
}
} // namespace

void CGridCtrl::OnPrint(CPrintDC* printDC, CPrintInfo* info)
{
    PageContext page(*printDC);
    CDC& dc = page.dc;
    CFont* old = dc.SelectObject(&m_PrinterFont);
    // The extents take effect only in a scalable mapping mode, so the mode is set first. Together
    // they stretch the logical page over the paper, and everything below can work in grid pixels.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(m_LogicalPageSize.cx, m_LogicalPageSize.cy);
    dc.SetViewportExt(m_PaperSize.cx, m_PaperSize.cy);
    const int left = m_nLeftMargin * m_CharSize.cx;
    const int headerHeight = m_nHeaderHeight * m_CharSize.cy;
    // The header.
    m_printHeaderRect = CRect(0, 0, m_LogicalPageSize.cx - (m_nLeftMargin + m_nRightMargin) * m_CharSize.cx, headerHeight);
    // Moves the origin so that x = 0 lies at the left margin; the drawing code below adds no
    // margin of its own.
    dc.SetWindowOrg(-left, 0);
    // The print helpers draw through this member and return at once while it is null. It points to
    // a local context, so it must be cleared before this method returns.
    m_printDC = &dc;
    PrintHeader(printDC, info);
    // The page body.
    const int bodyTop = headerHeight + m_nGap * m_CharSize.cy;
    const int firstRow = FirstRowOfPage(*this, int(info->m_nCurPage), m_nPageHeight);
    // The first row and the top are handed to PrintRowButtons and PrintColumnHeadings through
    // members, so both must be set before those calls.
    m_printFirstRow = firstRow;
    m_printTop = bodyTop;
    PrintRowButtons(printDC, info);
    PrintColumnHeadings(printDC, info);
    if (firstRow < m_nRows) {
        int y = bodyTop + GetFixedRowHeight();
        // The sum is the height used by non-fixed rows including this one, and it must stay within
        // m_nPageHeight. This is the break OnBeginPrinting counted with.
        for (int r = firstRow; r < m_nRows && y + GetRowHeight(r) - bodyTop - GetFixedRowHeight() <= m_nPageHeight;
             ++r) {
            int x = GetFixedColumnWidth();
            for (int c = m_nFixedCols; c < m_nCols && x + GetColumnWidth(c) - GetFixedColumnWidth() <= m_nPageWidth;
                 ++c) {
                // Hidden rows and columns have size 0 and would give an inverted rectangle.
                if (GetColumnWidth(c) > 0 && GetRowHeight(r) > 0)
                    PrintCellGrid(&dc, r, c, CRect(x, y, x + GetColumnWidth(c) - 1, y + GetRowHeight(r) - 1),
                                  c == m_nFixedCols && m_nFixedCols == 0);
                x += GetColumnWidth(c);
            }
            y += GetRowHeight(r);
        }
        // The footer ends at the bottom of the logical page.
        m_printFooterRect =
            CRect(0, m_LogicalPageSize.cy - m_nFooterHeight * m_CharSize.cy, m_printHeaderRect.right, m_LogicalPageSize.cy);
        // Printed only on a page that has rows; it uses the rectangle set just above.
        PrintFooter(printDC, info);
    }
    dc.SetWindowOrg(0, 0);
    dc.SelectObject(old);
    m_printDC = nullptr;
}

// Draws the fixed columns beside the body. The row loop has the same start and the same stop test
// as the one in OnPrint; if one changes, the other must follow or the row headings will not match
// their rows.
void CGridCtrl::PrintRowButtons(CPrintDC*, CPrintInfo*)
{
    if (!m_printDC || m_nFixedCols == 0)
        return;
    int y = m_printTop + GetFixedRowHeight();
    for (int r = m_printFirstRow; r < m_nRows && y + GetRowHeight(r) - m_printTop - GetFixedRowHeight() <= m_nPageHeight;
         ++r) {
        int x = 0;
        for (int c = 0; c < m_nFixedCols; ++c) {
            if (GetColumnWidth(c) > 0 && GetRowHeight(r) > 0)
                PrintCellGrid(m_printDC, r, c, CRect(x, y, x + GetColumnWidth(c) - 1, y + GetRowHeight(r) - 1), c == 0);
            x += GetColumnWidth(c);
        }
        y += GetRowHeight(r);
    }
}

void CGridCtrl::PrintColumnHeadings(CPrintDC*, CPrintInfo*)
{
    if (!m_printDC)
        return;
    int y = m_printTop;
    for (int r = 0; r < m_nFixedRows; ++r) {
        // The limit covers the fixed columns plus the page width, so the headings reach as far as
        // the body cells do. The null context is harmless because the callee draws through
        // m_printDC.
        PrintFixedRowCells(nullptr, r, 0, y, m_nPageWidth + GetFixedColumnWidth());
        y += GetRowHeight(r);
    }
}

void CGridCtrl::PrintFixedRowCells(CPrintDC*, int row, int left, int top, int widthLimit)
{
    if (!m_printDC)
        return;
    int x = left;
    for (int c = 0; c < m_nCols && x + GetColumnWidth(c) - left <= widthLimit; ++c) {
        if (GetColumnWidth(c) > 0 && GetRowHeight(row) > 0)
            PrintCellGrid(m_printDC, row, c, CRect(x, top, x + GetColumnWidth(c) - 1, top + GetRowHeight(row) - 1),
                          c == 0);
        x += GetColumnWidth(c);
    }
}

void CGridCtrl::PrintHeader(CPrintDC*, CPrintInfo*)
{
    if (!m_printDC)
        return;
    CDC& dc = *m_printDC;
    CFont bold;
    MakeBold(m_PrinterFont, bold);
    CFont* old = dc.SelectObject(&bold);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    CRect rect = m_printHeaderRect;
    const int height = dc.GetTextExtent("X").cy;
    // Moves the top down to centre one line of text: in a header 45 high with text 15 high it
    // starts at (0 + 45 - 15) / 2 = 15. The two texts share this rectangle, one centred and one at
    // its right edge.
    CRect line(rect.left, (rect.top + rect.bottom - height) / 2, rect.right, rect.bottom);
    dc.DrawText(ParentWindowText(), &line, DT_CENTER | DT_SINGLELINE);
    dc.DrawText(AppTitle(), &line, DT_RIGHT | DT_SINGLELINE);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(rect.left, rect.bottom);
    dc.LineTo(rect.right, rect.bottom);
    // Pen and font are put back before the local objects are destroyed on return.
    dc.SelectObject(oldPen);
    dc.SelectObject(old);
}

void CGridCtrl::PrintFooter(CPrintDC*, CPrintInfo* info)
{
    if (!m_printDC)
        return;
    CDC& dc = *m_printDC;
    CRect rect = m_printFooterRect;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(rect.left, rect.top);
    dc.LineTo(rect.right, rect.top);
    dc.SelectObject(oldPen);
    CFont bold;
    MakeBold(m_PrinterFont, bold);
    CFont* old = dc.SelectObject(&bold);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    const int height = dc.GetTextExtent("X").cy;
    CRect line(rect.left, (rect.top + rect.bottom - height) / 2, rect.right, rect.bottom);
    CString pageText;
    // The total comes from the count OnBeginPrinting stored in the print info, giving for example
    // "Page 2 of 5".
    pageText.Format("Page %d of %d", int(info->m_nCurPage), int(info->GetMaxPage()));
    dc.DrawText(pageText, &line, DT_LEFT | DT_SINGLELINE);
    char when[128] = {};
    const std::time_t now = std::time(nullptr);
    // The local time in the date and time format of the current C locale, taken anew for each
    // page.
    std::strftime(when, sizeof when, "%c", std::localtime(&now));
    dc.DrawText(CString(when), &line, DT_RIGHT | DT_SINGLELINE);
    dc.SelectObject(old);
}

// Undoes OnBeginPrinting; the font must stay alive until the last page is drawn, since body,
// header and footer all depend on it.
void CGridCtrl::OnEndPrinting(CPrintDC*, CPrintInfo*)
{
    m_PrinterFont.DeleteObject();
    m_printing = false;
}
