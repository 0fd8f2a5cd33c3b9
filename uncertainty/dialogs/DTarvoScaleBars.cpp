#include "uncertainty/dialogs/DTarvoScaleBars.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/DialogTemplate.h"
#include "uncertainty/dialogs/DTarvo.h"
#include "uncertainty/network/Tarvo.h"

namespace
{
const platform::DialogRegistration scaleBarsDialog([] {
    return platform::DialogTemplate(DTarvoScaleBars::IDD, "Tarvo Scale Bars", CRect(0, 0, 470, 200))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU)
        .ListView(IDC_TARVO_SCALE_BAR_LIST, LVS_REPORT | LVS_EDITLABELS, CRect(7, 7, 463, 150))
        .Group("Overall scale bar weight", -1, CRect(7, 155, 200, 190))
        .Edit(IDC_TARVO_WEIGHT, 0, CRect(12, 168, 90, 180))
        .EndGroup()
        .DefButton(IDC_TARVO_SCALE_BAR_APPLY, "Apply", 0, CRect(320, 172, 385, 186))
        .Button(IDCANCEL, "Done", 0, CRect(395, 172, 463, 186));
});

const char kWindowsSection[] = "windows";
const char kScaleBarsKey[] = "DTarvoScaleBars";
} // namespace

DTarvoScaleBars::DTarvoScaleBars(ModelessDialogTracker* tracker, Tarvo& network)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_network(network),
      m_list(std::make_unique<DTarvoScaleBarListCtrl>(*this))
{
    MapCommand(IDC_TARVO_SCALE_BAR_APPLY, &DTarvoScaleBars::OnApply);
}

DTarvoScaleBars::~DTarvoScaleBars() = default;

void DTarvoScaleBars::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_TARVO_WEIGHT, m_overallWeight);
}

BOOL DTarvoScaleBars::OnInitDialog()
{
    m_list->SubclassDlgItem(IDC_TARVO_SCALE_BAR_LIST, this);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    DTarvoScaleBarListCtrl& list = *m_list;
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_FLATSB);
    list.EnableToolTips(TRUE);
    const std::pair<const char*, int> columns[] = {{"Weight", LVCFMT_LEFT},   {"PointA", LVCFMT_CENTER},
                                                   {"PointB", LVCFMT_CENTER}, {"Nominal", LVCFMT_RIGHT},
                                                   {"Actual", LVCFMT_RIGHT},  {"Delta", LVCFMT_RIGHT}};
    int column = 0;
    for (const auto& [heading, format] : columns)
        list.InsertColumn(column++, heading, format, 75);
    FillList();
    m_overallWeight = m_network.scaleBars.overallWeight;
    UpdateData(FALSE);
    return TRUE;
}

void DTarvoScaleBars::FillList()
{
    DTarvoScaleBarListCtrl& list = *m_list;
    list.SetRedraw(FALSE);
    list.DeleteAllItems();
    for (unsigned long i = 0; i < m_network.scaleBars.GetSize(); ++i) {
        const TarvoScaleBar& bar = *m_network.scaleBars.GetAt(i);
        const int row = list.InsertItem(list.GetItemCount(), FormatTarvoNumber(bar.weight, m_network.valuePrecision));
        list.SetItemData(row, DWORD_PTR(i));
        list.SetItemText(row, 1, bar.nameA);
        list.SetItemText(row, 2, bar.nameB);
        list.SetItemText(row, 3, FormatTarvoNumber(bar.nominalLength, m_network.errorPrecision));
        list.SetItemText(row, 4, FormatTarvoNumber(bar.measuredLength, m_network.errorPrecision));
        list.SetItemText(row, 5, FormatTarvoNumber(bar.error, m_network.errorPrecision));
    }
    list.SetRedraw(TRUE);
}

void DTarvoScaleBars::OnApply()
{
    UpdateData(TRUE);
    m_network.scaleBars.overallWeight = m_overallWeight;
    if (DTarvo* dialog = m_network.GetDialog())
        dialog->RefreshScaleBars();
}

void DTarvoScaleBars::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kWindowsSection, kScaleBarsKey, this, 9);
}

void DTarvoScaleBars::OnDestroy()
{
    PersistentWnd::SaveWndRect(kWindowsSection, kScaleBarsKey, this, 9);
    CDialog::OnDestroy();
}

void DTarvoScaleBars::OnCancel()
{
    DestroyWindow();
}

void DTarvoScaleBars::PostNcDestroy()
{
    delete this;
}
