#include "reports/ReportPropertyDialogs.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipRef.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutViewRef.h"

namespace
{
const platform::DialogRegistration outputDialog([] {
    return platform::DialogTemplate(DReportOutputProp::IDD, "Report Output", CRect(0, 0, 240, 150))
        .Combo(
            IDC_REPORT_KIND, CBS_DROPDOWNLIST,
            {"None", "VX Report", "VX Document", "Adobe PDF File", "RTF File", "Excel File", "Embedded Excel Workbook"})
        .Static(0, "Collection:")
        .Edit(IDC_REPORT_COLLECTION)
        .Static(0, "Item:")
        .Edit(IDC_REPORT_ITEM_NAME)
        .Static(0, "File:")
        .Edit(IDC_REPORT_FILE)
        .Button(IDC_REPORT_SELECT, "...")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

const platform::DialogRegistration itemDialog([] {
    return platform::DialogTemplate(DReportItemProp::IDD, "Report item (or object) Properties", CRect(0, 0, 240, 120))
        .Combo(IDC_REPORT_KIND, CBS_DROPDOWNLIST, {"None", "Object", "Relationship", "CallOut", "Instrument"})
        .Static(0, "Collection:")
        .Edit(IDC_REPORT_COLLECTION)
        .Static(0, "Item:")
        .Edit(IDC_REPORT_ITEM_NAME)
        .Button(IDC_REPORT_SELECT, "Select Item")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

const platform::DialogRegistration viewDialog([] {
    return platform::DialogTemplate(DReportViewProp::IDD, "Report View Properties", CRect(0, 0, 240, 120))
        .Combo(IDC_REPORT_KIND, CBS_DROPDOWNLIST, {"None", "Current View", "Callout"})
        .Static(0, "Collection:")
        .Edit(IDC_REPORT_COLLECTION)
        .Static(0, "Callout view:")
        .Edit(IDC_REPORT_ITEM_NAME)
        .Button(IDC_REPORT_SELECT, "Select View")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// The kinds 0 to 4 of an item reference sit in the list in order; other kinds show none selected.
void ExchangeKind(CDataExchange* dx, int& kind, int count)
{
    int index = kind >= 0 && kind < count ? kind : -1;
    DDX_CBIndex(dx, IDC_REPORT_KIND, index);
    if (dx->m_bSaveAndValidate && index >= 0)
        kind = index;
}

// The name of the collection that holds the referenced item, or empty.
CString CollectionNameOf(const CTDoc& doc, const CollectionRef& reference)
{
    const Collection* collection = doc.GetDatabase().GetCollection(reference);
    return collection ? collection->GetName() : CString();
}

constexpr int kRtfOutput = 4;
} // namespace

DReportOutputProp::DReportOutputProp(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_REPORT_SELECT, &DReportOutputProp::OnBrowse);
}

// The file of an external output: RTF files for an RTF document, PDF files otherwise.
void DReportOutputProp::OnBrowse()
{
    UpdateData(TRUE);
    const bool rtf = m_nKind == kRtfOutput;
    CFileDialog dialog(FALSE, rtf ? ".rtf" : ".pdf", m_strFile.IsEmpty() ? nullptr : m_strFile.GetString(),
                       OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLESIZING,
                       rtf ? "RTF Files (*.rtf)|*.rtf|All Files (*.*)|*.*||"
                           : "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||",
                       this);
    if (dialog.DoModal() != IDOK)
        return;
    m_strFile = dialog.GetPathName();
    UpdateData(FALSE);
}

void DReportOutputProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangeKind(dx, m_nKind, 7);
    DDX_Text(dx, IDC_REPORT_COLLECTION, m_strCollection);
    DDX_Text(dx, IDC_REPORT_ITEM_NAME, m_strItem);
    DDX_Text(dx, IDC_REPORT_FILE, m_strFile);
}

DReportItemProp::DReportItemProp(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_REPORT_SELECT, &DReportItemProp::OnSelectItem);
}

// An object or a relationship chosen in the job's tree names the item; "None" chooses nothing.
void DReportItemProp::OnSelectItem()
{
    UpdateData(TRUE);
    CTDoc* doc = GetCurrentDoc();
    if (doc && m_nKind == 1) {
        BKWObArray<BlobRef> chosen;
        if (doc->PickObjects(RUNTIME_CLASS(Blob), chosen, true) && chosen.GetSize() > 0)
            if (Blob* object = doc->GetDatabase().GetBlob(*chosen.GetAt(0))) {
                m_strCollection = CollectionNameOf(*doc, *chosen.GetAt(0));
                m_strItem = object->GetName();
            }
    } else if (doc && m_nKind == 2) {
        BKWObArray<RelationshipRef> chosen;
        if (doc->PickRelationships(RUNTIME_CLASS(Relationship), chosen, true) && chosen.GetSize() > 0)
            if (Relationship* relationship = doc->GetDatabase().GetRelationship(*chosen.GetAt(0))) {
                m_strCollection = CollectionNameOf(*doc, *chosen.GetAt(0));
                m_strItem = relationship->GetName();
            }
    }
    UpdateData(FALSE);
}

void DReportItemProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangeKind(dx, m_nKind, 5);
    DDX_Text(dx, IDC_REPORT_COLLECTION, m_strCollection);
    DDX_Text(dx, IDC_REPORT_ITEM_NAME, m_strItem);
}

DReportViewProp::DReportViewProp(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_REPORT_SELECT, &DReportViewProp::OnSelectView);
}

// A callout view chosen in the job's tree; the view kind stays as it is.
void DReportViewProp::OnSelectView()
{
    UpdateData(TRUE);
    if (CTDoc* doc = GetCurrentDoc()) {
        BKWObArray<CalloutViewRef> chosen;
        if (doc->PickCalloutViews(RUNTIME_CLASS(CalloutPageView), chosen, true) && chosen.GetSize() > 0)
            if (CalloutPageView* view = doc->GetDatabase().GetCalloutView(*chosen.GetAt(0))) {
                m_strCollection = CollectionNameOf(*doc, *chosen.GetAt(0));
                m_strView = view->GetName();
            }
    }
    UpdateData(FALSE);
}

void DReportViewProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangeKind(dx, m_nKind, 3);
    DDX_Text(dx, IDC_REPORT_COLLECTION, m_strCollection);
    DDX_Text(dx, IDC_REPORT_ITEM_NAME, m_strView);
}
