#include "app/options/DDirectories.h"

#include "app/CTApp.h"
#include "app/options/DUnits.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiHost.h"

namespace
{
const platform::DialogRegistration machinePage([] {
    return platform::DialogTemplate(DDirectories::IDD, "Machine Configuration", CRect(0, 0, 320, 320))
        .Group("Veltrane Directories (see the VX registry to set individual directories)")
        .List(IDC_DIRECTORIES_LIST, 0)
        .Button(IDC_DIRECTORIES_ROOT, "...")
        .EndGroup()
        .Group("VX Startup Options")
        .Static(-1, "A new job starts from the template \"default.dov\" in the templates directory.")
        .Static(-1, "If no template exists, specify the options to use via:")
        .Button(IDC_DIRECTORIES_NO_TEMPLATE, "No Template Default Options")
        .EndGroup()
        .Group("Parallel Processing")
        .Check(IDC_DIRECTORIES_PARALLEL, "Use multiple processors for parallel computations if available")
        .Static(IDC_DIRECTORIES_PROCESSORS, "")
        .EndGroup()
        .Static(-1, "Automatic Backups")
        .Group("Job File Restore Points")
        .Check(IDC_DIRECTORIES_RESTORE_POINTS, "Enabled")
        .Check(IDC_DIRECTORIES_RESTORE_ON_OPEN, "Automatically Create on File Open")
        .Static(-1, "Create Every ")
        .Edit(IDC_DIRECTORIES_RESTORE_MINUTES)
        .Static(-1, "Minutes")
        .Static(-1, "Remove Backups After")
        .Edit(IDC_DIRECTORIES_REMOVE_DAYS)
        .Static(-1, "Days")
        .EndGroup()
        .Group("Measurements (if changed)")
        .Check(IDC_DIRECTORIES_MEASUREMENT_BACKUPS, "Enabled")
        .Static(-1, "Create Every ")
        .Edit(IDC_DIRECTORIES_MEASUREMENT_MINUTES)
        .Static(-1, "Minutes")
        .EndGroup()
        .Group("Networking")
        .Check(IDC_DIRECTORIES_REMOTE_VIEWABLE, "Remote Viewable")
        .EndGroup();
});
} // namespace

DDirectories::DDirectories() : CPropertyPage(IDD)
{
    MapCommand(IDC_DIRECTORIES_ROOT, &DDirectories::OnSelectRootDirectory);
    MapCommand(IDC_DIRECTORIES_NO_TEMPLATE, &DDirectories::OnNoTemplateDefaults);
    MapCommand(IDC_DIRECTORIES_RESTORE_POINTS, &DDirectories::OnRestorePointsEnabled);
    MapCommand(IDC_DIRECTORIES_MEASUREMENT_BACKUPS, &DDirectories::OnMeasurementBackupsEnabled);
}

BOOL DDirectories::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    BKWLang.Translate(this);
    CString processors;
    processors.Format(BKWLang.Get("(Detected %d processors on this machine)"), m_nProcessors);
    SetDlgItemText(IDC_DIRECTORIES_PROCESSORS, processors);
    UpdateEnabledStates();
    FillDirectoryList();
    return TRUE;
}

void DDirectories::DoDataExchange(CDataExchange* dx)
{
    CPropertyPage::DoDataExchange(dx);
    DDX_Check(dx, IDC_DIRECTORIES_PARALLEL, m_bParallel);
    DDX_Check(dx, IDC_DIRECTORIES_RESTORE_POINTS, m_bRestorePoints);
    DDX_Check(dx, IDC_DIRECTORIES_RESTORE_ON_OPEN, m_bRestorePointOnOpen);
    DDX_Text(dx, IDC_DIRECTORIES_RESTORE_MINUTES, m_nRestorePointMinutes);
    DDX_Text(dx, IDC_DIRECTORIES_REMOVE_DAYS, m_nRemoveBackupDays);
    DDX_Check(dx, IDC_DIRECTORIES_MEASUREMENT_BACKUPS, m_bMeasurementBackups);
    DDX_Text(dx, IDC_DIRECTORIES_MEASUREMENT_MINUTES, m_nMeasurementBackupMinutes);
    DDX_Check(dx, IDC_DIRECTORIES_REMOTE_VIEWABLE, m_bRemoteViewable);
}

// A new data root moves the data folder and its sub-folders under it and is saved at once, also
// when the sheet is cancelled later.
void DDirectories::OnSelectRootDirectory()
{
    if (!m_pApp)
        return;
    platform::FolderRequest request;
    request.title = BKWLang.Get("Root Dir to contain: Veltrane Data");
    request.initialFolder = m_pApp->GetDataDir();
    request.owner = this;
    if (!platform::UiHost::Get().ChooseFolder(request))
        return;
    CString root = request.folder;
    if (root.IsEmpty() || root[root.GetLength() - 1] != '/')
        root += '/';
    m_pApp->SetDataDirectories(root);
    m_pApp->EnsureDirectories();
    m_pApp->WriteSettings();
    FillDirectoryList();
}

// Takes effect at once, also when the sheet is cancelled later.
void DDirectories::OnNoTemplateDefaults()
{
    if (!m_pApp)
        return;
    DUnits dialog(this);
    m_pApp->ReadNoTemplateUnits(dialog.m_nLengthUnit, dialog.m_nTemperatureUnit);
    if (dialog.DoModal() == IDOK)
        m_pApp->WriteNoTemplateUnits(dialog.m_nLengthUnit, dialog.m_nTemperatureUnit);
}

void DDirectories::OnRestorePointsEnabled()
{
    UpdateEnabledStates();
}

void DDirectories::OnMeasurementBackupsEnabled()
{
    UpdateEnabledStates();
}

void DDirectories::UpdateEnabledStates()
{
    const bool restorePoints = IsDlgButtonChecked(IDC_DIRECTORIES_RESTORE_POINTS) != 0;
    const bool measurements = IsDlgButtonChecked(IDC_DIRECTORIES_MEASUREMENT_BACKUPS) != 0;
    auto enable = [this](UINT id, bool on) {
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(on);
    };
    enable(IDC_DIRECTORIES_RESTORE_MINUTES, restorePoints);
    enable(IDC_DIRECTORIES_RESTORE_ON_OPEN, restorePoints);
    enable(IDC_DIRECTORIES_MEASUREMENT_MINUTES, measurements);
    enable(IDC_DIRECTORIES_REMOVE_DAYS, restorePoints || measurements);
}

void DDirectories::FillDirectoryList()
{
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_DIRECTORIES_LIST));
    if (!list || !m_pApp)
        return;
    list->ResetContent();
    for (const CString* directory : {&m_pApp->GetDataDir(), &m_pApp->GetReportsDir(), &m_pApp->GetTemplateDir(),
                                     &m_pApp->GetScriptsDir(), &m_pApp->GetPersistenceDir(), &m_pApp->GetBackupDir()})
        list->AddString(*directory);
}
