#pragma once
// "Backup Selection": the restore points of the program run, newest first, each with its age, its
// description and the start of its job log; the operator chooses the one to go back to.
#include "platform/ui/CDialog.h"
#include "platform/ui/CTreeCtrl.h"
#include "res/resource.h"

class BackupData;

class DSelectBackup : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SELECT_BACKUP;

    explicit DSelectBackup(const BackupData& restorePoints, CWnd* parent = nullptr);

    // The chosen restore point's index in the list; -1 when none.
    int m_nSelected = -1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Any line of a restore point chooses it; without a selected line the dialog stays open.
    void OnOK() override;

private:
    void FillTree();

    const BackupData& m_restorePoints;
    CTreeCtrl m_tree;
};
