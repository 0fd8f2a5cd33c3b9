#include "reports/charts/DWigglePad.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/Wiggle.h"
#include "reports/charts/WiggleData.h"
#include "reports/charts/WiggleOpt.h"

namespace
{
const platform::DialogRegistration wigglePadDialog(
    platform::DialogTemplate(DWigglePad::IDD, "Veltrane SPC Chart", CRect(0, 0, 429, 301))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_VISIBLE)
        .Button(ID_WIGGLE_OPTIONS, "Options", 0, CRect(7, 3, 57, 17))
        .Button(IDCANCEL, "Close", 0, CRect(232, 3, 282, 17))
        .Static(IDC_WIGGLE_POINT_LABEL, "", 0, CRect(287, 6, 428, 14))
        .Custom(IDC_WIGGLE_CHART, "CQAChart", 0, CRect(1, 21, 427, 301)));
} // namespace

DWigglePad::DWigglePad(ModelessDialogTracker* tracker, Wiggle* item)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_item(item)
{
    MapCommand(ID_WIGGLE_OPTIONS, &DWigglePad::OnOptions);
    m_chart.SetEventHandler([this](int first, int subgroup) { OnChartEvent(first, subgroup); });
}

BOOL DWigglePad::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_chart.SubclassDlgItem(IDC_WIGGLE_CHART, this);
    BKWLang.Translate(this);
    Refresh();
    return TRUE;
}

void DWigglePad::Refresh()
{
    m_item->GetOptions().DrawChart(m_item->GetData(), m_chart);
    m_chart.Invalidate();
    SetWindowText(m_item->GetDisplayName());
}

bool DWigglePad::ExportJPG(const CString& path, int quality, int width, int height)
{
    if (width == 0 || height == 0) {
        CRect rect;
        m_chart.GetWindowRect(&rect);
        width = rect.Width();
        height = rect.Height();
    }
    const auto exporter = m_chart.GetControl().Invoke(48, {});
    ChartDispatch* jpg = ChartVariantObject(exporter);
    if (!jpg)
        return false;
    jpg->SetProperty(3, path);
    jpg->SetProperty(1, std::int32_t(width));
    jpg->SetProperty(2, std::int32_t(height));
    jpg->SetProperty(4, std::int16_t(quality == 0 ? 99 : quality));
    double written = 0.0;
    return ChartVariantNumber(jpg->Invoke(5, {}), written) && written != 0.0;
}

void DWigglePad::OnChartEvent(int, int subgroup)
{
    const WiggleData& data = m_item->GetData();
    if (subgroup < 0 || subgroup >= int(data.GetSize()))
        return;
    SetDlgItemText(IDC_WIGGLE_POINT_LABEL, data.GetAt(static_cast<unsigned long>(subgroup))->label);
}

void DWigglePad::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!m_chart.GetSafeHwnd())
        return;
    CRect rect;
    m_chart.GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_chart.MoveWindow(rect.left, rect.top, cx - rect.left - m_margin, cy - rect.top - m_margin, TRUE);
}

void DWigglePad::OnOptions()
{
    m_item->GetOptions().EditOptions(*m_item);
}

void DWigglePad::OnCancel()
{
    DestroyWindow();
}

void DWigglePad::PostNcDestroy()
{
    delete this;
}
