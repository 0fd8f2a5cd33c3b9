#pragma once
// "Machine Configuration": the program's folders (a new data root takes effect at once), the units
// of a job made without a template, parallel processing, the automatic backups and remote viewing.
// The user-options command fills the values and takes them back after OK.
#include "platform/ui/CPropertyPage.h"
#include "res/resource.h"

class CTApp;

class DDirectories : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_DIRECTORIES_PAGE;

    DDirectories();

    CTApp* m_pApp = nullptr;
    int m_bParallel = 0;
    int m_nProcessors = 1;
    int m_bRestorePoints = 1;
    int m_bRestorePointOnOpen = 1;
    int m_nRestorePointMinutes = 15;
    int m_nRemoveBackupDays = 0;
    int m_bMeasurementBackups = 1;
    int m_nMeasurementBackupMinutes = 5;
    int m_bRemoteViewable = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnSelectRootDirectory();
    void OnNoTemplateDefaults();
    // Either backup check box: the fields that depend on it follow.
    void OnRestorePointsEnabled();
    void OnMeasurementBackupsEnabled();
    void UpdateEnabledStates();
    void FillDirectoryList();
};
