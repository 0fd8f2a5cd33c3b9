#include "reports/sheets/CRepView.h"

#include "controls/DPrecision.h"
#include "controls/DegMinSec.h"
#include "controls/grid/GridControlExporter.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/display/GridOptions.h"
#include "document/files/JobFileVersion.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/core/CTime.h"
#include "platform/core/Exceptions.h"
#include "platform/grid/CGXPrintDevice.h"
#include "platform/grid/CGXTabWnd.h"
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintInfo.h"
#include "platform/print/DirectPrint.h"
#include "platform/print/PrintFile.h"
#include "platform/print/PrintOutput.h"
#include "platform/ui/CColorDialog.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CFontDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UiHost.h"
#include "reports/DRepFormatDupe.h"
#include "res/resource.h"

#include <algorithm>
#include <cmath>
#include <sstream>

IMPLEMENT_DYNAMIC(CRepView, CGXGridWnd)

namespace
{
constexpr const char* kLucida = "Lucida Sans Unicode";
constexpr COLORREF kBaseHeadingGrey = 0xC0C0C0;
// Decimal degrees to gons.
constexpr double kBaseGonsPerDegree = 1.1111111111111112;

} // namespace

CString CRepView::Translated(const char* text)
{
    return BKWLang.Get(text);
}

CRepView::CRepView()
{
    MapCommand(ID_EDIT_FIND, &CRepView::OnFind);
    MapCommand(ID_SHEET_FONTS, &CRepView::OnFonts);
    MapCommand(ID_SHEET_CELL_COLOR, &CRepView::OnCellColor);
    MapCommand(ID_SHEET_PRECISION, &CRepView::OnPrecision);
    MapCommand(ID_SHEET_APPLY_FORMAT_ALL, &CRepView::OnApplyFormatToAll);
    MapCommand(ID_SHEET_RESTORE_DEFAULT_FORMAT, &CRepView::OnRestoreDefaultFormat);
    MapCommand(ID_VIEW_REFRESH, &CRepView::RefreshSheet);
    MapCommand(ID_SHEET_EXCEL_EXPORT, &CRepView::OnExcelExport);
    MapCommand(ID_SHEET_PRINT_TAB, &CRepView::OnFilePrint);
    MapCommand(ID_FILE_PRINT, &CRepView::OnFilePrint);
    MapCommand(ID_FILE_PRINT_DIRECT, &CRepView::OnFilePrintDirect);
    MapCommand(ID_FILE_PRINT_PREVIEW, &CRepView::OnFilePrintPreview);
    // Ctrl+C asks the view itself for the framework's copy.
    MapCommand(ID_EDIT_COPY_THEN_TRANSFORM, [this] { OnCmdMsg(ID_EDIT_COPY_GRAPHICS, CN_COMMAND, nullptr, nullptr); });
    MapCommand(ID_EDIT_COPY_GRAPHICS, &CRepView::OnEditCopy);
    MapCommand(ID_KEY_DOWN, &CRepView::OnKeyDown);
    MapCommand(ID_KEY_UP, &CRepView::OnKeyUp);
    MapCommand(ID_KEY_LEFT, &CRepView::OnKeyLeft);
    MapCommand(ID_KEY_RIGHT, &CRepView::OnKeyRight);
    // Page Down and Page Up share the ids of the 3-D view's zoom commands.
    MapCommand(ID_VIEW_ZOOM_OUT, &CRepView::OnPageDown);
    MapCommand(ID_VIEW_ZOOM_IN, &CRepView::OnPageUp);
    // A sheet does not save the job, and Alt+V does nothing here.
    MapCommand(ID_FILE_SAVE, [] {});
    MapCommand(ID_KEY_ALT_V, [] {});
    MapMessage(kSheetMessage, &CRepView::OnSheetMessage);
}

CRepView::~CRepView() = default;

// ---- Set-up ----

void CRepView::OnInitialUpdate()
{
    CGridControl::OnInitialUpdate();
    if (CTDoc* doc = GetDocument(); doc && !GetPrintDevice()) {
        // Every sheet prints through the job's one print device, without owning it.
        doc->GetGridPrintDevice().NeedDeviceHandles();
        SetPrintDevice(&doc->GetGridPrintDevice());
    }
    SetColWidth(0, 0);
    m_resizeColWidths = true;
    m_resizeRowHeights = true;
    m_moveRows = false;
    CGridProperties& print = GetProperties();
    print.SetMargins(72, 36, 72, 36);
    print.SetDisplayHorzLines(false);
    print.SetDisplayVertLines(false);
    print.m_display3dButtons = true;
    print.m_blackWhite = false;
    EnableChangeTab(false);
    SetupPageHeaderFooter();
    ApplySheetFormat();
    if (CTDoc* doc = GetDocument()) {
        m_angularDecimals = doc->m_nDecimalPlaces;
        m_linearDecimals = doc->m_nDecimalPlaces;
    }
}

GridOptions* CRepView::GetSheetFormat() const
{
    CTDoc* doc = GetDocument();
    if (!doc || m_formatIndex < 0 || unsigned(m_formatIndex) >= doc->m_gridOptions.GetSize())
        return nullptr;
    return &doc->m_gridOptions[unsigned(m_formatIndex)];
}

void CRepView::ApplySheetFormat()
{
    GridOptions* format = GetSheetFormat();
    if (!format)
        return;
    if (BKWLang.GetFontName() == kLucida)
        format->m_font.SetFaceName(kLucida);
    CGXStyle& standard = StandardStyle();
    standard.SetControl(CGXStyle::ControlStatic)
        .SetHorizontalAlignment(CGXStyle::AlignRight)
        .SetAutoSize(true)
        .SetWrapText(false)
        .SetTextColor(format->m_textColor)
        .SetInterior(format->m_backgroundColor)
        .SetFaceName(format->m_font.GetFaceName())
        .SetFontSize(int(std::lround(format->m_font.GetSize())))
        .SetBold(format->m_font.GetBold())
        .SetItalic(format->m_font.GetItalic())
        .SetUnderline(format->m_font.GetUnderline())
        .SetStrikeOut(format->m_font.GetStrikeOut());
    OnCellsChanged();
    Invalidate();
}

void CRepView::SetupPageHeaderFooter()
{
    CTDoc* doc = GetDocument();
    CString collection;
    CString workingFrame;
    if (doc) {
        workingFrame = doc->m_strWorkingFrameName;
        if (Collection* active = doc->GetDatabase().GetActiveCollection())
            collection = active->GetName();
    }
    CGridProperties& print = GetProperties();
    print.GetHeader().Empty();
    print.GetFooter().Empty();
    CString header;
    header.Format("%s  (WCF %s, Col. %s)", m_sheetName.GetString(), workingFrame.GetString(), collection.GetString());
    print.GetHeader().SetText(1, 2, header);
    print.GetFooter().SetText(1, 1, "$F    $D");
    print.GetFooter().SetText(1, 3, "$R $P/$N");
    CString units;
    units.Format("%s%s    %s%s", Translated("Linear units:").GetString(), GetLinearUnitsLabel().GetString(),
                 Translated("Angular units:").GetString(), GetAngularUnitsLabel().GetString());
    CString footer;
    footer.Format("%s %s        %s", Translated("Veltrane -").GetString(), ProgramVersionText().GetString(),
                  units.GetString());
    print.GetFooter().SetText(2, 1, footer);
}

void CRepView::RefreshSheet()
{
    ApplySheetFormat();
    BuildSheet();
    Invalidate();
}

void CRepView::SetReadOnly(bool readOnly)
{
    StandardStyle().SetReadOnly(readOnly);
}

void CRepView::PrepareDC(CPrintDC* dc, CPrintInfo* info)
{
    OnPrepareDC(dc, info);
}

LRESULT CRepView::OnSheetMessage(WPARAM, LPARAM lParam)
{
    return lParam;
}

Container* CRepView::FindGroup(const TargetRef& point) const
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return nullptr;
    try {
        return DYNAMIC_DOWNCAST(Container, doc->GetDatabase().GetBlob(point));
    } catch (CInvalidArgException&) {
        return nullptr;
    }
}

Target* CRepView::FindPoint(const TargetRef& point) const
{
    Container* group = FindGroup(point);
    const int index = point.GetTargetIndex().GetIndex();
    if (!group || index < 0 || unsigned(index) >= group->GetTargets().GetSize())
        return nullptr;
    return group->GetTargets().GetTarget(point.GetTargetIndex());
}

// ---- Column widths ----

void CRepView::StoreColumnWidths()
{
    GridOptions* format = GetSheetFormat();
    if (!format)
        return;
    CDWordArray widths;
    for (ROWCOL col = 0; col <= GetColCount(); ++col)
        widths.Add(DWORD(GetColWidth(col)));
    format->m_columnWidths.RemoveAll();
    for (INT_PTR i = 0; i < widths.GetSize(); ++i)
        format->m_columnWidths.Add(widths[i]);
}

void CRepView::SaveColumnWidths()
{
    StoreColumnWidths();
}

bool CRepView::HasStoredColumnWidths() const
{
    const GridOptions* format = GetSheetFormat();
    return format && format->m_columnWidths.GetSize() > 0;
}

void CRepView::RestoreColumnWidths()
{
    GridOptions* format = GetSheetFormat();
    if (!format)
        return;
    if (!HasStoredColumnWidths()) {
        StoreColumnWidths();
        return;
    }
    const ROWCOL stored = ROWCOL(format->m_columnWidths.GetSize());
    for (ROWCOL col = 0; col <= GetColCount() && col < stored; ++col)
        SetColWidth(col, int(format->m_columnWidths[INT_PTR(col)]));
}

// ---- Cells ----

CString CRepView::GetLinearUnitsLabel() const
{
    CString label;
    const CTDoc* doc = GetDocument();
    const int unit = doc && doc->m_nUnits < 5 ? doc->m_nUnits : 4;
    label.Format("[%s]", BKWLang.Get(CTDoc::m_strUnitNames[unit]).GetString());
    return label;
}

CString CRepView::GetAngularUnitsLabel() const
{
    return Translated("[deg]");
}

void CRepView::SetTextCell(ROWCOL row, ROWCOL col, const CString& text, int units)
{
    if (GetRowCount() < row)
        SetRowCount(row);
    if (GetColCount() < col)
        SetColCount(col);
    switch (units) {
    case NoUnits:
        SetValueRange(CGXRange(row, col), text);
        break;
    case LinearUnits:
    case AngularUnits:
        SetValueRange(CGXRange(row, col),
                      text + "\n" + (units == LinearUnits ? GetLinearUnitsLabel() : GetAngularUnitsLabel()));
        SetStyleRange(CGXRange(row, col), CGXStyle().SetWrapText(true));
        break;
    default:
        break;
    }
}

void CRepView::SetNumberCell(ROWCOL row, ROWCOL col, double value, int decimals)
{
    CString text;
    text.Format("%10.*f", decimals, AdjustDoubleForRounding(value));
    SetTextCell(row, col, text, NoUnits);
}

void CRepView::SetAngleCell(ROWCOL row, ROWCOL col, double degrees, int decimals)
{
    const GridOptions* format = GetSheetFormat();
    const int angleFormat = format ? format->m_nAngleDisplay : 0;
    CString text;
    if (angleFormat == 1) {
        decimals = std::max(decimals, 4);
        const int secondsDecimals = decimals - 4;
        const int width = decimals == 4 ? 2 : decimals - 1;
        double value = degrees;
        DegMinSec parts;
        parts.FromDecimal(value);
        double seconds = prec(parts.m_seconds, secondsDecimals);
        int minutes = parts.m_minutes;
        int whole = parts.m_degrees;
        if (seconds >= 60.0) {
            seconds = 0.0;
            if (++minutes == 60) {
                minutes = 0;
                ++whole;
            }
        }
        // The sign stands right before the digits of the padded degrees.
        CString degreesText;
        degreesText.Format(parts.m_negative ? "-%d" : "%d", whole);
        text.Format("%3s %02d' %0*.*f''", degreesText.GetString(), minutes, width, secondsDecimals,
                    AdjustDoubleForRounding(seconds));
    } else if (angleFormat == 2) {
        text.Format("%.*fg", decimals, AdjustDoubleForRounding(degrees * kBaseGonsPerDegree));
    } else {
        text.Format("%.*f", decimals, AdjustDoubleForRounding(degrees));
    }
    SetTextCell(row, col, text, NoUnits);
}

void CRepView::SetNoteIcon(ROWCOL row, ROWCOL col, bool headerStyle)
{
    CString value;
    value.Format("#BMP(%d)", headerStyle ? IDB_SHEET_NOTE_HEADER : IDB_SHEET_NOTE);
    SetStyleRange(CGXRange(row, col),
                  CGXStyle()
                      .SetControl(CGXStyle::ControlStatic)
                      .SetValue(value)
                      .SetHorizontalAlignment(headerStyle ? CGXStyle::AlignCenter : CGXStyle::AlignRight)
                      .SetVerticalAlignment(CGXStyle::AlignVCenter));
}

void CRepView::DrawTableFrame(ROWCOL& firstCol, ROWCOL& lastCol, ROWCOL& headRow, ROWCOL& lastRow)
{
    if (firstCol == lastCol || headRow == lastRow)
        return;
    const CGXPen pen{0, 1, 0};
    for (ROWCOL col = firstCol; col <= lastCol; ++col) {
        CGXStyle heading;
        heading.SetBorders(CGXStyle::BorderTop, pen)
            .SetBorders(CGXStyle::BorderBottom, pen)
            .SetBorders(CGXStyle::BorderLeft, pen)
            .SetInterior(kBaseHeadingGrey);
        if (col == lastCol)
            heading.SetBorders(CGXStyle::BorderRight, pen);
        SetStyleRange(CGXRange(headRow, col), heading);
        SetStyleRange(CGXRange(lastRow, col), CGXStyle().SetBorders(CGXStyle::BorderBottom, pen));
    }
    for (ROWCOL row = headRow + 1; row <= lastRow; ++row) {
        SetStyleRange(CGXRange(row, firstCol), CGXStyle().SetBorders(CGXStyle::BorderLeft, pen));
        SetStyleRange(CGXRange(row, lastCol), CGXStyle().SetBorders(CGXStyle::BorderRight, pen));
    }
}

void CRepView::DrawRangeFrame(ROWCOL firstCol, ROWCOL lastCol, ROWCOL topRow, ROWCOL bottomRow, COLORREF colour)
{
    const CGXPen pen{0, 1, colour};
    for (ROWCOL col = firstCol; col <= lastCol; ++col) {
        SetStyleRange(CGXRange(topRow, col), CGXStyle().SetBorders(CGXStyle::BorderTop, pen));
        SetStyleRange(CGXRange(bottomRow, col), CGXStyle().SetBorders(CGXStyle::BorderBottom, pen));
    }
    for (ROWCOL row = topRow; row <= bottomRow; ++row) {
        SetStyleRange(CGXRange(row, firstCol), CGXStyle().SetBorders(CGXStyle::BorderLeft, pen));
        SetStyleRange(CGXRange(row, lastCol), CGXStyle().SetBorders(CGXStyle::BorderRight, pen));
    }
}

// ---- Export ----

void CRepView::WriteRangeAsText(std::ostream& out, const CGXRange& range) const
{
    for (ROWCOL row = range.top; row <= range.bottom; ++row) {
        for (ROWCOL col = range.left; col <= range.right; ++col) {
            CString text;
            if (!GetCellText(row, col, text)) {
                out << '\t';
                continue;
            }
            if (text.Find("#BMP") >= 0) {
                out << Translated("[Note]\t").GetString();
                continue;
            }
            text.Remove('\t');
            text.Remove('\n');
            out << text.GetString() << '\t';
        }
        out << '\n';
    }
}

namespace
{
// The workbook export of a sheet, whose text takes the sheet's own form.
class SheetExporter : public GridControlExporter
{
public:
    explicit SheetExporter(const CRepView& sheet) : GridControlExporter(sheet), m_sheet(sheet) {}
    void WriteText(std::ostream& out, const CGXRange& range) const override { m_sheet.WriteRangeAsText(out, range); }

private:
    const CRepView& m_sheet;
};
} // namespace

void CRepView::ExportRange(const CString& path, const CGXRange& range)
{
    SheetExporter(*this).ExportWorkbook(path, range);
}

void CRepView::OnExcelExport()
{
    CFileDialog dialog(FALSE, ".xls", nullptr, OFN_HIDEREADONLY | OFN_ENABLESIZING,
                       "Excel Files (*.xls)|*.xls|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    ExportRange(dialog.GetPathName(), CGXRange(0, 0, GetRowCount(), GetColCount()));
}

CScrollBar* CRepView::GetScrollBarCtrl(int bar) const
{
    const DWORD ownBar = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    if (GetStyle() & ownBar)
        return nullptr;
    if (CGXTabWnd* tabs = GetParentTabWnd(this, true)) {
        const int id = int(bar == SB_VERT ? AFX_IDW_VSCROLL_FIRST : AFX_IDW_HSCROLL_FIRST);
        return dynamic_cast<CScrollBar*>(tabs->GetDlgItem(id));
    }
    return CGridControl::GetScrollBarCtrl(bar);
}

CGXTabWnd* CRepView::GetParentTabWnd(const CWnd* window, bool any)
{
    auto* tabs = window ? dynamic_cast<CGXTabWnd*>(window->GetParent()) : nullptr;
    if (!tabs || any)
        return tabs;
    for (const CWnd* ancestor = tabs; ancestor; ancestor = ancestor->GetParent())
        if (ancestor->IsIconic())
            return nullptr;
    return tabs;
}

// ---- Cursor, find and copy ----

void CRepView::SetCurrentCell(ROWCOL row, ROWCOL col)
{
    m_currentRow = row;
    m_currentCol = col;
    ScrollCellInView(row, col);
}

BOOL CRepView::OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point)
{
    if (row >= 1 && col >= 1) {
        m_currentRow = row;
        m_currentCol = col;
    }
    return CGridControl::OnLButtonClickedRowCol(row, col, flags, point);
}

void CRepView::OnLButtonDown(UINT flags, CPoint point)
{
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (HitTest(point, row, col) && row >= 1 && col >= 1) {
        m_currentRow = row;
        m_currentCol = col;
    }
    CGridControl::OnLButtonDown(flags, point);
}

void CRepView::OnKeyDown()
{
    if (m_currentRow < GetRowCount())
        SetCurrentCell(m_currentRow + 1, m_currentCol);
}

void CRepView::OnKeyUp()
{
    if (m_currentRow > 1)
        SetCurrentCell(m_currentRow - 1, m_currentCol);
}

void CRepView::OnKeyLeft()
{
    if (m_currentCol > 1)
        SetCurrentCell(m_currentRow, m_currentCol - 1);
}

void CRepView::OnKeyRight()
{
    if (m_currentCol < GetColCount())
        SetCurrentCell(m_currentRow, m_currentCol + 1);
}

void CRepView::OnPageDown()
{
    const ROWCOL last = GetRowCount();
    SetCurrentCell(m_currentRow + kPageRows <= last ? m_currentRow + kPageRows : std::max<ROWCOL>(last, 1),
                   m_currentCol);
}

void CRepView::OnPageUp()
{
    SetCurrentCell(m_currentRow > kPageRows ? m_currentRow - kPageRows : 1, m_currentCol);
}

BOOL CRepView::OnFindNext(const CString& text, BOOL forward, BOOL matchCase)
{
    // The kit's search goes on from the sheet's current cell; the match becomes the current cell.
    ClearSelection();
    SelectRange(CGXRange(m_currentRow, m_currentCol));
    if (!CGridControl::OnFindNext(text, forward, matchCase))
        return FALSE;
    const CGXRange found = GetSelection().front();
    SetCurrentCell(found.top, found.left);
    return TRUE;
}

void CRepView::OnFind()
{
    DFind dialog(this);
    dialog.m_pView = this;
    DlgFontCode::PreModalWithFont(&dialog, DFind::IDD);
    dialog.DoModal();
}

void CRepView::OnEditCopy()
{
    CGXRange block(m_currentRow, m_currentCol);
    if (!GetSelection().empty()) {
        block = GetSelection().front();
        block.bottom = std::min(block.bottom, GetRowCount());
        block.right = std::min(block.right, GetColCount());
    }
    std::ostringstream text;
    WriteRangeAsText(text, block);
    platform::UiHost::Get().SetClipboardText(CString(text.str()));
}

// ---- Format commands ----

void CRepView::OnFonts()
{
    GridOptions* format = GetSheetFormat();
    if (!format)
        return;
    LOGFONT initial{};
    std::snprintf(initial.lfFaceName, sizeof initial.lfFaceName, "%s", format->m_font.GetFaceName().GetString());
    initial.lfHeight = -LONG(std::lround(format->m_font.GetSize()));
    initial.lfWeight = format->m_font.GetBold() ? FW_BOLD : FW_NORMAL;
    initial.lfItalic = format->m_font.GetItalic() ? 1 : 0;
    initial.lfUnderline = format->m_font.GetUnderline() ? 1 : 0;
    initial.lfStrikeOut = format->m_font.GetStrikeOut() ? 1 : 0;
    CFontDialog dialog(&initial, CF_EFFECTS | CF_SCREENFONTS, nullptr, this);
    dialog.m_cf.rgbColors = format->m_textColor;
    dialog.m_cf.iPointSize = int(std::lround(format->m_font.GetSize() * 10));
    if (dialog.DoModal() != IDOK)
        return;
    format->m_font.SetFaceName(dialog.GetFaceName())
        .SetSize(dialog.GetSize() / 10)
        .SetBold(dialog.GetWeight() == FW_BOLD)
        .SetItalic(dialog.IsItalic() != FALSE)
        .SetUnderline(dialog.IsUnderline() != FALSE)
        .SetStrikeOut(dialog.IsStrikeOut() != FALSE);
    format->m_textColor = dialog.GetColor();
    ApplySheetFormat();
}

void CRepView::OnCellColor()
{
    GridOptions* format = GetSheetFormat();
    if (!format)
        return;
    CColorDialog dialog(format->m_backgroundColor, CC_ANYCOLOR | CC_RGBINIT, this);
    if (dialog.DoModal() != IDOK)
        return;
    format->m_backgroundColor = dialog.GetColor();
    ApplySheetFormat();
}

void CRepView::OnPrecision()
{
    DPrecision dialog(this);
    dialog.m_nAngularPrecision = m_angularDecimals;
    dialog.m_nLinearPrecision = m_linearDecimals;
    DlgFontCode::PreModalWithFont(&dialog, DPrecision::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    m_angularDecimals = dialog.m_nAngularPrecision;
    m_linearDecimals = dialog.m_nLinearPrecision;
    if (CTDoc* doc = GetDocument())
        doc->m_nDecimalPlaces = m_linearDecimals;
    BuildSheet();
    Invalidate();
}

void CRepView::OnApplyFormatToAll()
{
    CTDoc* doc = GetDocument();
    const GridOptions* own = GetSheetFormat();
    if (!doc || !own)
        return;
    DRepFormatDupe dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    // This sheet's values first: the loop overwrites its own record too.
    const COLORREF background = own->m_backgroundColor;
    const COLORREF text = own->m_textColor;
    const CGXFont font = own->m_font;
    for (unsigned long i = 0; i < doc->m_gridOptions.GetSize(); ++i) {
        GridOptions& format = doc->m_gridOptions[i];
        if (dialog.m_bApplyColor)
            format.m_backgroundColor = background;
        if (dialog.m_bApplyFonts) {
            format.m_textColor = text;
            format.m_font = font;
        }
    }
    RefreshSheet();
}

void CRepView::OnRestoreDefaultFormat()
{
    if (CTDoc* doc = GetDocument()) {
        for (unsigned long i = 0; i < doc->m_gridOptions.GetSize(); ++i)
            doc->m_gridOptions[i].SetDefaults();
    }
    RefreshSheet();
}

// ---- Printing ----

BOOL CRepView::OnPreparePrinting(CPrintInfo* info)
{
    info->m_bDirect = m_directPrint != FALSE;
    info->m_pPD->m_flags &= ~CPrintDialog::kNoSelection;
    info->SetMaxPage(CPrintInfo::kUnknownMaxPage);
    CTDoc* doc = GetDocument();
    CGXPrintDevice* device = doc ? &doc->GetGridPrintDevice() : nullptr;
    if (device) {
        device->NeedDeviceHandles();
        device->CopyDeviceHandles(ApplicationPrinter());
    }
    CPrintDialog& dialog = *info->m_pPD;
    if (!dialog.GetPrinterDC())
        dialog.SetPrinter(ApplicationPrinter());
    if (!info->m_bDirect && !info->m_bPreview) {
        if (dialog.DoModal() != IDOK)
            return FALSE;
        dialog.SelectAsApplicationPrinter();
    }
    if (device)
        device->CreateDeviceHandles(dialog.GetPrinter());
    return TRUE;
}

void CRepView::ExpandPrintTokens(CGridProperties::PrintBlock& block) const
{
    CString file;
    if (const CTDoc* doc = GetDocument()) {
        file = doc->GetPathName();
        const int slash = std::max(file.ReverseFind('/'), file.ReverseFind('\\'));
        if (slash >= 0)
            file = file.Mid(slash + 1);
        if (file.IsEmpty())
            file = doc->GetTitle();
    }
    const CString date = CTime::GetCurrentTime().Format("%m/%d/%Y");
    for (int row = 1; row <= block.GetRowCount(); ++row)
        for (int col = 1; col <= std::max(3, block.GetColCount()); ++col) {
            CString text = block.GetText(row, col);
            if (text.IsEmpty())
                continue;
            text.Replace("$F", file);
            text.Replace("$D", date);
            text.Replace("$R", m_sheetName);
            block.SetText(row, col, text);
        }
}

void CRepView::OnBeginPrinting(CPrintDC* dc, CPrintInfo* info)
{
    CGridProperties& print = GetProperties();
    m_setHeader = print.GetHeader();
    m_setFooter = print.GetFooter();
    ExpandPrintTokens(print.GetHeader());
    ExpandPrintTokens(print.GetFooter());
    CGridControl::OnBeginPrinting(dc, info);
}

void CRepView::OnPrint(CPrintDC* dc, CPrintInfo* info)
{
    CGridControl::OnPrint(dc, info);
}

void CRepView::OnEndPrinting(CPrintDC* dc, CPrintInfo* info)
{
    CGridControl::OnEndPrinting(dc, info);
    GetProperties().GetHeader() = m_setHeader;
    GetProperties().GetFooter() = m_setFooter;
}

void CRepView::RunPrint(bool preview)
{
    CPrintInfo info;
    if (!platform::PrepareDirectPrint(info))
        return;
    info.m_bPreview = preview;
    if (!OnPreparePrinting(&info))
        return;
    CPrintDialog& dialog = *info.m_pPD;
    if (!dialog.GetPrinterDC() && !dialog.CreatePrinterDC()) {
        platform::ReportPrintFailure(CString());
        return;
    }
    platform::PrintOutput output;
    // A preview is a file to look at, whatever the printer.
    if (!output.Choose(this, dialog.GetPrinter(), dialog.PrintToFile() || info.m_bPreview))
        return;
    CPdfDocument document;
    document.SetPageSize(dialog.GetPrinterDC()->GetDeviceCaps(CPrintDC::PHYSICALWIDTH),
                         dialog.GetPrinterDC()->GetDeviceCaps(CPrintDC::PHYSICALHEIGHT));
    CString error;
    CPrintDC dc;
    if (!document.BeginDoc(output.GetPath(), &error, m_sheetName) || !document.AttachDC(dc)) {
        platform::ReportPrintFailure(error);
        return;
    }
    dc.SetPrinting(true);
    OnBeginPrinting(&dc, &info);
    for (info.m_nCurPage = 1; info.m_nCurPage <= info.GetMaxPage(); ++info.m_nCurPage) {
        PrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(CPrintDC::HORZRES), dc.GetDeviceCaps(CPrintDC::VERTRES));
        OnPrint(&dc, &info);
        document.ShowPage(dc);
    }
    OnEndPrinting(&dc, &info);
    document.ReleaseDC(dc);
    if (!document.EndDoc(&error) || !output.Deliver(m_sheetName, dialog.GetPrinterMode(), &error))
        platform::ReportPrintFailure(error);
}

void CRepView::OnFilePrint()
{
    RunPrint(false);
}

void CRepView::OnFilePrintDirect()
{
    m_directPrint = TRUE;
    RunPrint(false);
    m_directPrint = FALSE;
}

void CRepView::OnFilePrintPreview()
{
    RunPrint(true);
}
