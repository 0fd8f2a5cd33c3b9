#include "reports/DWebReport.h"

#include "document/CTDoc.h"
#include "document/BranchOneD.h"
#include "document/BranchPoints.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/DatabaseBranchItem.h"
#include "instruments/InstrumentBranch.h"
#include "olmarek/StringHelper.h"
#include "platform/paths/AppFolders.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/outputs/html/WebFullReport.h"

namespace
{
const platform::DialogRegistration webReportDialog(
    platform::DialogTemplate(DWebReport::IDD, "HTML Web Report", CRect(0, 0, 260, 220))
        .Static(0, "Destination:")
        .Edit(IDC_WEB_DESTINATION)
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
        .DefButton(IDC_WEB_GENERATE_BROWSE, "Generate and Browse Report")
        .Button(IDC_WEB_GENERATE, "Generate Only")
        .Button(IDCANCEL, "Cancel"));
} // namespace

DWebReport::DWebReport(CTDoc* doc, CWnd* parent) : CDialog(IDD, parent), m_pDoc(doc)
{
    MapCommand(IDC_WEB_GENERATE_BROWSE, [this] { OnGenerate(true); });
    MapCommand(IDC_WEB_GENERATE, [this] { OnGenerate(false); });
}

CString DWebReport::TemplatePath()
{
    return platform::AppFolderPath(platform::AppFolder::Program) + "webreporttemplate.htm";
}

BOOL DWebReport::OnInitDialog()
{
    if (m_strDestination.IsEmpty() && m_pDoc) {
        CString reports = platform::AppFolderPath(platform::AppFolder::Reports);
        m_strDestination.Format("%s%s.htm", static_cast<const char*>(reports),
                                static_cast<const char*>(StringHelper::ExtractBasenameFromPath(m_pDoc->GetTitle())));
    }
    CDialog::OnInitDialog();
    FillClassList();
    return TRUE;
}

// One entry per category folder of the active collection, all selected; instruments, 1-D data and
// point groups have sections of their own.
void DWebReport::FillClassList()
{
    auto* list = DYNAMIC_DOWNCAST(CListBox, GetDlgItem(IDC_WEB_CLASSES));
    Collection* collection = m_pDoc ? m_pDoc->GetDatabase().GetActiveCollection() : nullptr;
    if (!list || !collection)
        return;
    list->ResetContent();
    m_classes.clear();
    BKWObArray<DatabaseBranchItem>& branches = collection->GetBranches();
    for (unsigned long i = 0; i < branches.GetSize(); ++i) {
        const DatabaseBranchItem* branch = branches.GetAt(i);
        if (branch->IsKindOf(RUNTIME_CLASS(InstrumentBranch)) || branch->IsKindOf(RUNTIME_CLASS(BranchOneD)) ||
            branch->IsKindOf(RUNTIME_CLASS(BranchPoints)))
            continue;
        const int entry = list->AddString(branch->GetLabel());
        list->SetItemDataPtr(entry, const_cast<CRuntimeClass*>(branch->GetItemClass()));
        list->SetSel(entry, TRUE);
        m_classes.emplace_back(branch->GetItemClass(), true);
    }
    m_bClassListFilled = 1;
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
    if (dx->m_bSaveAndValidate && list && m_bClassListFilled) {
        m_classes.clear();
        for (int i = 0; i < list->GetCount(); ++i)
            m_classes.emplace_back(static_cast<const CRuntimeClass*>(list->GetItemDataPtr(i)), list->GetSel(i) > 0);
    }
}

bool DWebReport::Generate(CTDoc& doc, const WebReportOptions& options, const CString& templatePath)
{
    WebFullReport report(doc.GetDatabase().GetActiveCollection());
    report.SetOptions(&options);
    return report.OpenTemplate(templatePath) && report.OpenOutput(options.m_strDestination) && report.Build();
}

void DWebReport::OnGenerate(bool browse)
{
    if (!m_pDoc || !UpdateData(TRUE))
        return;
    if (!Generate(*m_pDoc, *this, TemplatePath()))
        return;
    if (browse)
        platform::ShellOpen(static_cast<const char*>(m_strDestination));
    EndDialog(IDOK);
}
