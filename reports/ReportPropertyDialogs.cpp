/*
 * Defines three modal dialogs that edit a report's output, item and view, together with their
 * templates. The caller fills the public members, runs DoModal and reads them back after OK;
 * DoDataExchange moves the values both ways between members and controls. The button handlers
 * follow one pattern: UpdateData(TRUE) takes over what is on screen, the handler changes members,
 * and UpdateData(FALSE) shows the result. Kinds are plain integers that equal the position of
 * their radio button in the arrays below.
 */
#include "reports/ReportPropertyDialogs.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipRef.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutViewRef.h"

#include <cstddef>

namespace
{
// The radio buttons of each dialog's kind, in the order of the kinds.
constexpr UINT kItemKinds[] = {IDC_REPORT_ITEM_NONE, IDC_REPORT_ITEM_OBJECT, IDC_REPORT_ITEM_RELATIONSHIP};
// The positions must match ReportOutput::Kind, for example 3 for PDF and 4 for RTF. Kinds 5 and 6
// lie beyond the end and have no button.
constexpr UINT kOutputKinds[] = {IDC_REPORT_OUTPUT_NONE, IDC_REPORT_OUTPUT_VX_REPORT, IDC_REPORT_OUTPUT_VX_DOCUMENT,
                                 IDC_REPORT_OUTPUT_PDF, IDC_REPORT_OUTPUT_RTF};
// Position 0 is no view, 1 the current view and 2 a callout view; reordering would change the
// meaning of kinds already held by callers.
constexpr UINT kViewKinds[] = {IDC_REPORT_VIEW_NONE, IDC_REPORT_VIEW_CURRENT, IDC_REPORT_VIEW_CALLOUT};

// Namespace-scope object, so the template builder is registered during static initialisation. The
// radio buttons are spread over three groups, which is why the constructor maps each of them to
// ChooseKind.
const platform::DialogRegistration outputDialog([] {
    return platform::DialogTemplate(DReportOutputProp::IDD, "Report Output", CRect(0, 0, 260, 200))
        .Group("Output Method")
        .Radio(IDC_REPORT_OUTPUT_NONE, "None")
        .EndGroup()
        .Group("Item within VX Job")
        .Radio(IDC_REPORT_OUTPUT_VX_REPORT, "VX Report")
        .Radio(IDC_REPORT_OUTPUT_VX_DOCUMENT, "VX Document (rtf)")
        .EndGroup()
        .Group("External file")
        .Radio(IDC_REPORT_OUTPUT_PDF, "Adobe PDF file (VX Report Format)")
        .Radio(IDC_REPORT_OUTPUT_RTF, "RTF File (VX Document format)")
        .EndGroup()
        .Group("Destination")
        .Static(0, "Collection:")
        .Edit(IDC_REPORT_COLLECTION)
        .Static(0, "Item:")
        .Edit(IDC_REPORT_ITEM_NAME)
        .EndGroup()
        .Group("Path")
        .Edit(IDC_REPORT_FILE)
        .Button(IDC_REPORT_SELECT, "...")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// All the kind buttons share one group here, so this dialog maps no commands for them.
const platform::DialogRegistration itemDialog([] {
    return platform::DialogTemplate(DReportItemProp::IDD, "Report item (or object) Properties", CRect(0, 0, 240, 140))
        .Group("Item Type")
        .Radio(IDC_REPORT_ITEM_NONE, "None")
        .Radio(IDC_REPORT_ITEM_OBJECT, "Object")
        .Radio(IDC_REPORT_ITEM_RELATIONSHIP, "Relationship")
        .EndGroup()
        .Static(0, "Collection:")
        .Edit(IDC_REPORT_COLLECTION)
        .Static(0, "Item:")
        .Edit(IDC_REPORT_ITEM_NAME)
        .Button(IDC_REPORT_SELECT, "Select Item")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// Reuses the control ids of the other dialogs; IDC_REPORT_ITEM_NAME holds the callout's name here.
const platform::DialogRegistration viewDialog([] {
    return platform::DialogTemplate(DReportViewProp::IDD, "Report View Properties", CRect(0, 0, 240, 140))
        .Radio(IDC_REPORT_VIEW_NONE, "None")
        .Radio(IDC_REPORT_VIEW_CURRENT, "Current View")
        .Radio(IDC_REPORT_VIEW_CALLOUT, "Callout View")
        .Static(0, "Collection:")
        .Edit(IDC_REPORT_COLLECTION)
        .Static(0, "Callout:")
        .Edit(IDC_REPORT_ITEM_NAME)
        .Button(IDC_REPORT_SELECT, "Select View")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// The kind as one checked radio button of `ids`; a kind the dialog does not offer shows none
// checked and is kept.
template <std::size_t N> void ExchangeKind(CDataExchange* dx, const UINT (&ids)[N], int& kind)
{
    CWnd& dialog = *dx->m_pDlgWnd;
    // A false m_bSaveAndValidate means members to controls. With the output buttons, kind 3 checks
    // PDF and clears the other four, while kind 5 clears all five.
    if (!dx->m_bSaveAndValidate) {
        for (std::size_t i = 0; i < N; ++i)
            dialog.CheckDlgButton(int(ids[i]), int(i) == kind ? BST_CHECKED : BST_UNCHECKED);
        return;
    }
    // If no button is checked, kind is not written, which preserves a kind without a button. If
    // several were checked, the last one would win.
    for (std::size_t i = 0; i < N; ++i)
        if (dialog.IsDlgButtonChecked(int(ids[i])) == BST_CHECKED)
            kind = int(i);
}

// Radio buttons in separate group boxes still exclude each other.
template <std::size_t N> void ChooseKind(CWnd& dialog, const UINT (&ids)[N], UINT chosen)
{
    // With PDF (3) checked and VX Report (1) chosen in another group, a PDF button left checked
    // would make ExchangeKind return 3. The chosen button itself is not touched here.
    for (UINT id : ids)
        if (id != chosen)
            dialog.CheckDlgButton(int(id), BST_UNCHECKED);
}

// The name of the collection that holds the referenced item, or empty.
CString CollectionNameOf(const CTDoc& doc, const CollectionRef& reference)
{
    // The lookup can give null, which becomes an empty name.
    const Collection* collection = doc.GetDatabase().GetCollection(reference);
    return collection ? collection->GetName() : CString();
}

// Must equal both ReportOutput::RtfFile and the position of the RTF button in kOutputKinds.
constexpr int kRtfOutput = 4;
} // namespace

DReportOutputProp::DReportOutputProp(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_REPORT_SELECT, &DReportOutputProp::OnBrowse);
    // The id is captured by value because the loop variable is gone by the time a button is
    // clicked.
    for (UINT id : kOutputKinds)
        MapCommand(id, [this, id] { ChooseKind(*this, kOutputKinds, id); });
}

// The file of an external output: RTF files for an RTF document, PDF files otherwise.
void DReportOutputProp::OnBrowse()
{
    // Takes over the checked button and the typed path first, so the file type and the suggested
    // name follow the screen and not the values from when the dialog opened.
    UpdateData(TRUE);
    const bool rtf = m_nKind == kRtfOutput;
    // FALSE selects a Save As dialog, so the file need not exist yet, and the flags ask before an
    // existing one is chosen. An empty path is passed as null, meaning no suggested name.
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

BOOL DReportOutputProp::OnInitDialog()
{
    // The base class fills the controls through DoDataExchange, so callers must set the members
    // before DoModal.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DReportOutputProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangeKind(dx, kOutputKinds, m_nKind);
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
    // Needed before the kind is tested, since the user may have just switched between object and
    // relationship. It also keeps typed names from being overwritten by the refresh at the end.
    UpdateData(TRUE);
    CTDoc* doc = GetCurrentDoc();
    // Kinds 1 and 2 are the positions of the object and relationship buttons in kItemKinds.
    if (doc && m_nKind == 1) {
        BKWObArray<BlobRef> chosen;
        // Only the first picked entry is used. A pick that fails, returns nothing or refers to an
        // object the database does not find leaves both names as they were.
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

BOOL DReportItemProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DReportItemProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Handles both directions, as do the DDX_Text calls, so opening, the select button and OK all
    // pass through here.
    ExchangeKind(dx, kItemKinds, m_nKind);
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
    // The picker opens whatever kind is checked, so a callout can be named while "None" or
    // "Current View" is still selected.
    if (CTDoc* doc = GetCurrentDoc()) {
        BKWObArray<CalloutViewRef> chosen;
        // Collection and view name are set together, only once the first picked reference has been
        // resolved; otherwise both keep their text.
        if (doc->PickCalloutViews(RUNTIME_CLASS(CalloutPageView), chosen, true) && chosen.GetSize() > 0)
            if (CalloutPageView* view = doc->GetDatabase().GetCalloutView(*chosen.GetAt(0))) {
                m_strCollection = CollectionNameOf(*doc, *chosen.GetAt(0));
                m_strView = view->GetName();
            }
    }
    UpdateData(FALSE);
}

BOOL DReportViewProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DReportViewProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangeKind(dx, kViewKinds, m_nKind);
    DDX_Text(dx, IDC_REPORT_COLLECTION, m_strCollection);
    // The shared item-name control is bound to m_strView, the member OnSelectView fills.
    DDX_Text(dx, IDC_REPORT_ITEM_NAME, m_strView);
}
