#include "reports/ReportPropertyDialogs.h"

#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration outputDialog(
    platform::DialogTemplate(DReportOutputProp::IDD, "Report Output", CRect(0, 0, 240, 150))
        .Combo(IDC_REPORT_KIND, CBS_DROPDOWNLIST,
               {"None", "VX Report", "VX Document", "Adobe PDF File", "RTF File", "Excel File",
                "Embedded Excel Workbook"})
        .Static(0, "Collection:")
        .Edit(IDC_REPORT_COLLECTION)
        .Static(0, "Item:")
        .Edit(IDC_REPORT_ITEM_NAME)
        .Static(0, "File:")
        .Edit(IDC_REPORT_FILE)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel"));

const platform::DialogRegistration itemDialog(
    platform::DialogTemplate(DReportItemProp::IDD, "Report item (or object) Properties", CRect(0, 0, 240, 120))
        .Combo(IDC_REPORT_KIND, CBS_DROPDOWNLIST, {"None", "Object", "Relationship", "CallOut", "Instrument"})
        .Static(0, "Collection:")
        .Edit(IDC_REPORT_COLLECTION)
        .Static(0, "Item:")
        .Edit(IDC_REPORT_ITEM_NAME)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel"));

const platform::DialogRegistration viewDialog(
    platform::DialogTemplate(DReportViewProp::IDD, "Report View Properties", CRect(0, 0, 240, 120))
        .Combo(IDC_REPORT_KIND, CBS_DROPDOWNLIST, {"None", "Current View", "Callout"})
        .Static(0, "Collection:")
        .Edit(IDC_REPORT_COLLECTION)
        .Static(0, "Callout view:")
        .Edit(IDC_REPORT_ITEM_NAME)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel"));

// The kinds 0 to 4 of an item reference sit in the list in order; other kinds show none selected.
void ExchangeKind(CDataExchange* dx, int& kind, int count)
{
    int index = kind >= 0 && kind < count ? kind : -1;
    DDX_CBIndex(dx, IDC_REPORT_KIND, index);
    if (dx->m_bSaveAndValidate && index >= 0)
        kind = index;
}
} // namespace

DReportOutputProp::DReportOutputProp(CWnd* parent) : CDialog(IDD, parent) {}

void DReportOutputProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangeKind(dx, m_nKind, 7);
    DDX_Text(dx, IDC_REPORT_COLLECTION, m_strCollection);
    DDX_Text(dx, IDC_REPORT_ITEM_NAME, m_strItem);
    DDX_Text(dx, IDC_REPORT_FILE, m_strFile);
}

DReportItemProp::DReportItemProp(CWnd* parent) : CDialog(IDD, parent) {}

void DReportItemProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangeKind(dx, m_nKind, 5);
    DDX_Text(dx, IDC_REPORT_COLLECTION, m_strCollection);
    DDX_Text(dx, IDC_REPORT_ITEM_NAME, m_strItem);
}

DReportViewProp::DReportViewProp(CWnd* parent) : CDialog(IDD, parent) {}

void DReportViewProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangeKind(dx, m_nKind, 3);
    DDX_Text(dx, IDC_REPORT_COLLECTION, m_strCollection);
    DDX_Text(dx, IDC_REPORT_ITEM_NAME, m_strView);
}
