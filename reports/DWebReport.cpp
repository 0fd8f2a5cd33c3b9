/*
 * Collects the choices for an HTML report of the active collection and builds it. The dialog is
 * itself the options object given to the builder, so its members must hold the current control
 * values before Generate runs; OnGenerate sees to that with UpdateData. The list of categories is
 * filled once at start and read back into m_classes on each later save. A successful build closes
 * the dialog, and the result code tells the caller whether to open the report.
 */
#include "reports/DWebReport.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/DatabaseBranchItem.h"
#include "document/database/items/BranchOneD.h"
#include "document/database/items/BranchPoints.h"
#include "instruments/InstrumentBranch.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/outputs/html/WebFullReport.h"

namespace
{
const platform::DialogRegistration webReportDialog([] {
    return platform::DialogTemplate(DWebReport::IDD, "HTML Web Report", CRect(0, 0, 260, 220))
        .Group("Destination")
        .Edit(IDC_WEB_DESTINATION)
        .Button(IDC_WEB_BROWSE, "...")
        .EndGroup()
        .Check(IDC_WEB_POINTS, "Points")
        .Static(0, "Max List Count (0 for all)")
        .Edit(IDC_WEB_MAX_LIST)
        .Static(0, "Decimal Precision")
        .Edit(IDC_WEB_DECIMALS)
        .Check(IDC_WEB_INSTRUMENTS, "Instruments")
        .Check(IDC_WEB_GEOMETRIES, "Geometries")
        .Check(IDC_WEB_GROUP_COMPARISON, "Group Comparison")
        .Check(IDC_WEB_FIT_QUERY, "Fit/Query Results")
        .Check(IDC_WEB_GRIDLINES, "Show Table Gridlines")
        .List(IDC_WEB_CLASSES, LBS_EXTENDEDSEL | LBS_NOTIFY)
        .DefButton(IDOK, "Generate and Browse Report")
        .Button(IDC_WEB_GENERATE, "Generate Only")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DWebReport::DWebReport(CTDoc* doc, CWnd* parent) : CDialog(IDD, parent), m_pDoc(doc)
{
    // Both generate buttons share one path and differ in the flag that decides the dialog's
    // result.
    MapCommand(IDOK, [this] { OnGenerate(true); });
    MapCommand(IDC_WEB_GENERATE, [this] { OnGenerate(false); });
    MapCommand(IDC_WEB_BROWSE, &DWebReport::OnBrowse);
}

CString DWebReport::DefaultDestination(const CTDoc& doc)
{
    // The job file's name up to its last dot; a job never saved is "VX Job".
    CString title = StringHelper::ExtractFilenameFromPathname(doc.GetPathName());
    if (const int dot = title.ReverseFind('.'); dot >= 0)
        title = title.Left(dot);
    // This also catches a name that is nothing but an extension: ".abc" is cut to an empty title.
    if (title.IsEmpty())
        title = BKWLang.Get("VX Job");
    CString destination;
    // No separator is inserted between folder and title, so the folder path has to end with one.
    // TemplatePath relies on the same.
    destination.Format("%s%s.htm", platform::AppFolderPath(platform::AppFolder::Reports).GetString(),
                       title.GetString());
    return destination;
}

void DWebReport::OnBrowse()
{
    // Saves what has been typed so far; otherwise the UpdateData(FALSE) at the end would overwrite
    // those edits with older member values.
    UpdateData(TRUE);
    CFileDialog dialog(FALSE, "htm", "*.htm", OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       "HTML File (*.htm)|*.htm|All Files (*.*)|*.*||", this);
    // The dialog structure keeps a bare pointer to the text, so this string must live until
    // DoModal returns.
    const CString title = BKWLang.Get("HTML Report Location");
    dialog.m_ofn.lpstrTitle = title.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    m_strDestination = dialog.GetPathName();
    UpdateData(FALSE);
}

CString DWebReport::TemplatePath()
{
    return platform::AppFolderPath(platform::AppFolder::Program) + "webreporttemplate.htm";
}

BOOL DWebReport::OnInitDialog()
{
    // Set before the base call, which loads the controls from the members. The list is filled
    // after it, when the control exists.
    m_strDestination = DefaultDestination(*m_pDoc);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    FillClassList();
    return TRUE;
}

// One entry per category folder of the active collection, all selected; instruments, 1-D data and
// point groups have sections of their own.
void DWebReport::FillClassList()
{
    auto* list = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_WEB_CLASSES));
    if (!list)
        return;
    list->ResetContent();
    m_classes.clear();
    m_bClassListFilled = 1;
    BKWObArray<DatabaseBranchItem>& branches = m_pDoc->GetDatabase().GetActiveCollection()->GetBranches();
    for (unsigned long i = 0; i < branches.GetSize(); ++i) {
        const DatabaseBranchItem* branch = branches.GetAt(i);
        // IsKindOf also matches derived classes, so specialised branches of these three kinds are
        // left out too.
        if (branch->IsKindOf(RUNTIME_CLASS(InstrumentBranch)) || branch->IsKindOf(RUNTIME_CLASS(BranchOneD)) ||
            branch->IsKindOf(RUNTIME_CLASS(BranchPoints)))
            continue;
        const int entry = list->AddString(branch->GetLabel());
        // Each entry carries its class pointer, so a save can rebuild m_classes from the list
        // itself, whatever the order or translation of the labels.
        list->SetItemDataPtr(entry, const_cast<CRuntimeClass*>(branch->GetItemClass()));
        list->SetSel(entry, TRUE);
        m_classes.emplace_back(branch->GetItemClass(), true);
    }
}

void DWebReport::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_WEB_DESTINATION, m_strDestination);
    DDX_Check(dx, IDC_WEB_POINTS, m_bIncludePoints);
    DDX_Text(dx, IDC_WEB_MAX_LIST, m_nMaxListCount);
    DDX_Text(dx, IDC_WEB_DECIMALS, m_nDecimals);
    DDX_Check(dx, IDC_WEB_INSTRUMENTS, m_bIncludeInstruments);
    DDX_Check(dx, IDC_WEB_GEOMETRIES, m_bIncludeGeometries);
    DDX_Check(dx, IDC_WEB_GROUP_COMPARISON, m_bIncludeGroupComparison);
    DDX_Check(dx, IDC_WEB_FIT_QUERY, m_bIncludeFitQuery);
    DDX_Check(dx, IDC_WEB_GRIDLINES, m_bShowGridlines);
    // The builder asks the options which categories are selected.
    auto* list = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_WEB_CLASSES));
    // The flag guards against a save before the list is filled, which would replace m_classes with
    // an empty set.
    if (dx->m_bSaveAndValidate && list && m_bClassListFilled) {
        m_classes.clear();
        // GetSel returns a negative value on error, which counts as not selected.
        for (int i = 0; i < list->GetCount(); ++i)
            m_classes.emplace_back(static_cast<const CRuntimeClass*>(list->GetItemDataPtr(i)), list->GetSel(i) > 0);
    }
}

bool DWebReport::Generate()
{
    WebFullReport report(m_pDoc->GetDatabase().GetActiveCollection());
    report.SetOptions(this);
    // The template is tried first; if it cannot be opened, the output is not touched.
    if (!report.OpenTemplate(TemplatePath()) || !report.OpenOutput(m_strDestination))
        return false;
    if (report.Build())
        return true;
    // Only a write error is reported here; a build that fails without one returns false with no
    // message from this method.
    if (!report.GetWriteError().IsEmpty())
        AfxMessageBox(BKWLang.Get("Error writing HTML Output file") + " " + report.GetWriteError(),
                      MB_OK | MB_ICONERROR);
    return false;
}

void DWebReport::OnGenerate(bool browse)
{
    // If the exchange or the build fails, the dialog stays open with its settings, so the operator
    // can change them and try again.
    if (!UpdateData(TRUE) || !Generate())
        return;
    // The caller opens the report after "Generate and Browse Report" only.
    EndDialog(browse ? IDOK : IDCANCEL);
}
