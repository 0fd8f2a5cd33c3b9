#pragma once
// "Backup Selection": the restore points of the program run, newest first, each with its age, its
// description and the start of its job log; the operator chooses the one to go back to (OK or a
// double click) and may view a restore point's whole log from the right-click menu.
#include "platform/ui/CDialog.h"
#include "olmarek/ui/SelectionTreeCtrl.h"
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
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    virtual void FillTree();

private:
    void OnTreeRightClick(NMHDR* header, LRESULT* result);
    // Restore-point lines (those with children) are drawn bold.
    void OnTreeCustomDraw(NMHDR* header, LRESULT* result);
    void OnViewLogSnapshot();

    SelectionTreeCtrl m_tree;
    const BackupData& m_restorePoints;
    // The restore point of the line last right-clicked.
    int m_nContextItem = -1;
};
