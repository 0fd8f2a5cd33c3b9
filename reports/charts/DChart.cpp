/*
 * Shows a chart by drawing it into an off-screen picture the size of the client area, which is
 * redone when the dialog opens, is resized or has its series selection changed. The right-button
 * menu sends commands to the handlers mapped in the constructor. The series dialog writes
 * visibility straight into the chart's data, and the window then redraws from it.
 */
#include "reports/charts/DChart.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MenuTemplate.h"
#include "reports/charts/Chart.h"

namespace
{
using platform::MenuItem;
using platform::MenuPopup;

const platform::MenuRegistration chartMenu(
    IDR_CHART_MENU, {MenuPopup("Chart", {MenuItem(ID_CHART_SERIES, "Series"), MenuItem(ID_CHART_PRINT, "Print"),
                                         MenuItem(ID_CHART_PROPERTIES, "Properties")})});

const platform::DialogRegistration chartDialog([] {
    return platform::DialogTemplate(DChart::IDD, "Chart", CRect(0, 0, 320, 220))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
});

// The list has no sort style, so entries stay in the order they are added; OnOK relies on that to
// match entries to series.
const platform::DialogRegistration seriesDialog([] {
    return platform::DialogTemplate(DChartSeries::IDD, "Select Chart Series", CRect(0, 0, 180, 140))
        .List(IDC_CHART_SERIES_LIST, LBS_NOTIFY | LBS_MULTIPLESEL, {}, CRect(7, 7, 173, 110))
        .DefButton(IDOK, "OK", 0, CRect(68, 118, 118, 132))
        .Button(IDCANCEL, "Cancel", 0, CRect(123, 118, 173, 132));
});
} // namespace

DChart::DChart(Chart* chart, CWnd* parent) : CDialog(IDD, parent), m_pChart(chart)
{
    MapCommand(ID_CHART_SERIES, &DChart::OnSeries);
    MapCommand(ID_CHART_PRINT, &DChart::OnPrintChart);
}

DChart::~DChart() = default;

BOOL DChart::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    Redraw(nullptr);
    return TRUE;
}

int DChart::Redraw(CDC* dc)
{
    if (!m_pChart)
        return 0;
    // A given context is drawn with the chart rectangle as it stands, so the caller sets that
    // first; the window's picture is untouched.
    if (dc) {
        m_pChart->Draw(dc);
        return 1;
    }
    // Without a window, or while minimised, the last picture is kept.
    if (!GetSafeHwnd() || IsIconic())
        return 0;
    CRect client;
    GetClientRect(&client);
    if (client.Width() < 1 || client.Height() < 1)
        return 0;
    // Draws into a new picture first, so the old one stays in place until the new one is complete.
    auto picture = std::make_unique<CImageDC>(client.Width(), client.Height());
    picture->FillSolidRect(&client, RGB(255, 255, 255));
    m_pChart->m_chartRect = client;
    m_pChart->Draw(picture.get());
    // Moving the pointer leaves the picture at its address, so the chart's m_dc still points to a
    // live context.
    m_picture = std::move(picture);
    // The picture covers the whole client area, so erasing the background would only cause
    // flicker.
    Invalidate(FALSE);
    return 1;
}

void DChart::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    Redraw(nullptr);
}

void DChart::OnRButtonDown(UINT flags, CPoint point)
{
    CMenu menu;
    if (menu.LoadMenu(IDR_CHART_MENU)) {
        CMenu* popup = menu.GetSubMenu(0);
        BKWLang.TranslateMenu(popup);
        // The click comes in client coordinates, while the popup menu is placed in screen
        // coordinates.
        CPoint screen = point;
        ClientToScreen(&screen);
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
    }
    CDialog::OnRButtonDown(flags, point);
}

void DChart::OnSeries()
{
    DChartSeries series(m_pChart, this);
    DlgFontCode::PreModalWithFont(&series, DChartSeries::IDD);
    // Cancel needs no redraw, since visibility is written only in DChartSeries::OnOK.
    if (series.DoModal() == IDOK)
        Redraw(nullptr);
}

void DChart::OnPrintChart()
{
    if (m_pChart)
        m_pChart->Print(this);
}

BOOL DChartSeries::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_CHART_SERIES_LIST));
    if (!list || !m_pChart || !m_pChart->m_data)
        return TRUE;
    list->ResetContent();
    for (const auto& series : m_pChart->m_data->m_series) {
        const int entry = list->AddString(series->m_name);
        if (series->m_visible)
            list->SetSel(entry, TRUE);
    }
    return TRUE;
}

void DChartSeries::OnOK()
{
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_CHART_SERIES_LIST));
    if (list && m_pChart && m_pChart->m_data) {
        int entry = 0;
        // Entry n belongs to series n. An error result is negative and so counts as not selected.
        for (const auto& series : m_pChart->m_data->m_series)
            series->m_visible = list->GetSel(entry++) > 0 ? 1 : 0;
    }
    CDialog::OnOK();
}
