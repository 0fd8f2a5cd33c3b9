/*
 * Hosts a chart item's control in a modeless window and sends its picture to a printer, a JPG file
 * or the clipboard. Refresh takes options and data from the item and draws them into m_chart;
 * printing, export and copying then render from that same control, so they show what was last
 * loaded. Such a rendering also moves the control's hit test, which is why a Redraw follows it.
 * The item is only pointed to and must outlive the window, while the window object deletes itself
 * once its handle is gone.
 */
#include "reports/charts/DWigglePad.h"

#include "document/ProgramRights.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/core/Exceptions.h"
#include "platform/gdi/CDC.h"
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintInfo.h"
#include "platform/print/PrintFile.h"
#include "platform/print/PrintOutput.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiHost.h"
#include "reports/Wiggle.h"
#include "reports/charts/DWiggleJPG.h"
#include "reports/charts/WigglePrintView.h"
#include "reports/charts/WiggleData.h"
#include "reports/charts/WiggleOpt.h"
#include "reports/charts/spc/ChartDeviceContext.h"

#include <algorithm>
#include <limits>

namespace
{
// The control IDs tie this layout to the rest of the class: the four ID_WIGGLE_ buttons are mapped
// in the constructor, and the label and chart are subclassed in OnInitDialog. Close carries
// IDCANCEL and so ends in OnCancel.
const platform::DialogRegistration wigglePadDialog([] {
    return platform::DialogTemplate(DWigglePad::IDD, "Veltrane SPC Chart", CRect(0, 0, 429, 301))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_VISIBLE)
        .Button(ID_WIGGLE_OPTIONS, "Options", 0, CRect(7, 3, 57, 17))
        .Button(ID_WIGGLE_PRINT, "Print", 0, CRect(63, 3, 113, 17))
        .Button(ID_WIGGLE_JPG, "JPG", 0, CRect(118, 3, 168, 17))
        .Button(ID_WIGGLE_COPY, "Copy", 0, CRect(173, 3, 223, 17))
        .Button(IDCANCEL, "Close", 0, CRect(232, 3, 282, 17))
        .Static(IDC_WIGGLE_POINT_LABEL, "", 0, CRect(287, 6, 428, 14))
        .Custom(IDC_WIGGLE_CHART, "CQAChart", 0, CRect(1, 21, 427, 301));
});

// Saving and restoring must use the same section, key and kind, or the window would not find its
// stored place again.
constexpr const char* kPlacementSection = "windows";
constexpr const char* kPlacementKey = "DWigglePad";
constexpr int kPlacementKind = 15;

} // namespace

DWigglePad::DWigglePad(ModelessDialogTracker* tracker, Wiggle* item)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_item(item)
{
    MapCommand(ID_WIGGLE_OPTIONS, &DWigglePad::OnOptions);
    MapCommand(ID_WIGGLE_PRINT, &DWigglePad::OnPrint);
    MapCommand(ID_WIGGLE_JPG, &DWigglePad::OnJPG);
    MapCommand(ID_WIGGLE_COPY, &DWigglePad::OnCopy);
    // The handler captures this, which holds because m_chart is a member and goes away together
    // with the window object.
    m_chart.SetEventHandler([this](int first, int subgroup) { OnChartEvent(first, subgroup); });
}

BOOL DWigglePad::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_chart.SubclassDlgItem(IDC_WIGGLE_CHART, this);
    m_pointLabel.SubclassDlgItem(IDC_WIGGLE_POINT_LABEL, this);
    // Translation comes before Refresh, so it works on the template's caption and not on the
    // item's display name that Refresh puts there.
    BKWLang.Translate(this);
    Refresh();
    return TRUE;
}

void DWigglePad::Refresh()
{
    m_item->GetOptions().DrawChart(m_item->GetData(), m_chart);
    m_chart.Redraw();
    SetWindowText(m_item->GetDisplayName());
}

bool DWigglePad::ExportJPG(const CString& path, int quality, int width, int height, CString* error)
{
    // One missing side replaces both: 800 x 0 exports at the control's own width and height, not
    // 800 wide.
    if (width == 0 || height == 0) {
        CRect rect;
        m_chart.GetWindowRect(&rect);
        width = rect.Width();
        height = rect.Height();
    }
    // jpg is a plain pointer obtained from exporter, so exporter has to stay in scope until the
    // last call through jpg.
    const auto exporter = m_chart.GetControl().Invoke(48, {});
    ChartDispatch* jpg = ChartVariantObject(exporter);
    if (!jpg)
        return false;
    jpg->SetProperty(3, path);
    jpg->SetProperty(1, std::int32_t(width));
    jpg->SetProperty(2, std::int32_t(height));
    jpg->SetProperty(4, std::int16_t(quality == 0 ? 99 : quality));
    double written = 0.0;
    bool exported = false;
    try {
        // Success needs both a result that reads as a number and a value other than 0.
        exported = ChartVariantNumber(jpg->Invoke(5, {}), written) && written != 0.0;
    } catch (const CFileException& failure) {
        // A file failure leaves exported false and falls through, so the window is still redrawn
        // below.
        if (error)
            *error = failure.GetErrorMessage();
    }
    // The hit test follows the last drawing: draw the window's picture again.
    m_chart.Redraw();
    return exported;
}

void DWigglePad::OnChartEvent(int, int subgroup)
{
    const WiggleData& data = m_item->GetData();
    // An index outside the data leaves the label of the previous pick standing.
    if (subgroup < 0 || subgroup >= int(data.GetSize()))
        return;
    m_pointLabel.SetWindowText(data.GetAt(static_cast<unsigned long>(subgroup))->label);
}

void DWigglePad::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // Size messages can arrive before OnInitDialog has attached the chart; there is nothing to
    // move then.
    if (!m_chart.GetSafeHwnd())
        return;
    CRect rect;
    m_chart.GetWindowRect(&rect);
    ScreenToClient(&rect);
    // The top left corner stays and the other two edges follow the window. With the chart at (2,
    // 34), a client area of 640 x 480 and a margin of 3, it becomes 635 x 443.
    m_chart.MoveWindow(rect.left, rect.top, cx - rect.left - m_margin, cy - rect.top - m_margin, TRUE);
}

void DWigglePad::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kPlacementSection, kPlacementKey, this, kPlacementKind);
}

void DWigglePad::OnDestroy()
{
    // The place is read while the window still exists, hence before the base class handles the
    // destruction.
    PersistentWnd::SaveWndRect(kPlacementSection, kPlacementKey, this, kPlacementKind);
    CDialog::OnDestroy();
}

void DWigglePad::OnOptions()
{
    m_item->GetOptions().EditOptions(*m_item);
}

void DWigglePad::OnPrint()
{
    if (!CheckRight(SecurityRight::PrintJobs))
        return;
    WigglePrintView view;
    // This temporary child exists to run the print preparation; each way out of the method below
    // destroys it.
    view.Create(nullptr, "Test", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), this, IDD);
    CPrintInfo info;
    platform::PrintOutput output;
    CPrintDialog& dialog = *info.m_pPD;
    // The order matters: Choose reads the printer and the print-to-file choice that the
    // preparation has set. Backing out of either ends without a message.
    if (!view.DoPreparePrinting(&info) || !output.Choose(this, dialog.GetPrinter(), dialog.PrintToFile())) {
        view.DestroyWindow();
        return;
    }
    const CString name = "Veltrane Chart";
    CPdfDocument document;
    if (const CPrintDC* printer = dialog.GetPrinterDC())
        document.SetPageSize(printer->GetDeviceCaps(CPrintDC::PHYSICALWIDTH),
                             printer->GetDeviceCaps(CPrintDC::PHYSICALHEIGHT));
    CString error;
    std::unique_ptr<CPrintDC> page;
    if (document.BeginDoc(output.GetPath(), &error, name))
        page = document.StartPage();
    // page is null when either BeginDoc or StartPage failed, so one test covers both.
    if (!page) {
        view.DestroyWindow();
        platform::ReportPrintFailure(error);
        return;
    }
    page->SetPrinting(true);
    const int width = page->GetDeviceCaps(CPrintDC::HORZRES);
    const int height = page->GetDeviceCaps(CPrintDC::VERTRES);
    {
        // The inner block ends dc, which draws on the page's cairo context, before EndPage
        // finishes that page.
        CDC dc(page->GetCairo());
        dc.SetMapMode(MM_TEXT);
        m_chart.GetControl().Invoke(
            42, {std::make_shared<ChartDeviceContext>(dc), std::int32_t(width), std::int32_t(height)});
    }
    document.EndPage(*page);
    view.DestroyWindow();
    m_chart.Redraw();
    // Delivery is tried only after the document was completed; a failure of either step is
    // reported through error.
    if (!document.EndDoc(&error) || !output.Deliver(name, dialog.GetPrinterMode(), &error))
        platform::ReportPrintFailure(error);
}

void DWigglePad::OnJPG()
{
    CRect rect;
    m_chart.GetWindowRect(&rect);
    DWiggleJPG options(this);
    options.m_width = rect.Width();
    options.m_height = rect.Height();
    options.m_quality = 99;
    DlgFontCode::PreModalWithFont(&options, DWiggleJPG::IDD);
    if (options.DoModal() != IDOK)
        return;
    CFileDialog dialog(FALSE, "jpg", "VX SPC Chart.jpg", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, nullptr, this);
    if (dialog.DoModal() != IDOK)
        return;
    // A typed size beyond the range of int is refused by the export, not wrapped.
    const auto side = [](long value) { return int(std::clamp<long>(value, -1, std::numeric_limits<int>::max())); };
    // A typed 0 passes the clamp unchanged and selects the control's own size, while any negative
    // size becomes -1.
    if (!ExportJPG(dialog.GetPathName(), options.m_quality, side(options.m_width), side(options.m_height)))
        AfxMessageBox(BKWLang.Get("Failed to create JPG file."), MB_OK);
}

void DWigglePad::OnCopy()
{
    CRect rect;
    m_chart.GetWindowRect(&rect);
    std::string png;
    // A chart area without width or height leaves png empty and ends in the message below.
    if (rect.Width() > 0 && rect.Height() > 0) {
        CImageDC bitmap(rect.Width(), rect.Height());
        m_chart.Render(bitmap);
        png = bitmap.EncodePng();
        m_chart.Redraw();
    }
    if (png.empty() || !platform::UiHost::Get().SetClipboardImage(png))
        AfxMessageBox(BKWLang.Get("Cannot open the Clipboard!"), MB_OK);
}

void DWigglePad::OnCancel()
{
    // A modeless window is closed by destroying it, not by ending a modal loop.
    DestroyWindow();
}

void DWigglePad::PostNcDestroy()
{
    // Requires creation with new; no member may be touched after this.
    delete this;
}
