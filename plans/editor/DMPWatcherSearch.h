#pragma once
// "MP Watcher Search" (modeless, one per step debugger): wildcard criteria on a step's title,
// comment, argument values and command, and "Find Next", which goes on in the debugger's record
// from where the last match was.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <memory>

class CTreeCtrl;
class DMPStepDebugger;
class MPWrapper;

class DMPWatcherSearch : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_MP_WATCHER_SEARCH;

    explicit DMPWatcherSearch(ModelessDialogTracker* tracker);
    ~DMPWatcherSearch() override;

    void SetWatcher(DMPStepDebugger* watcher) { m_watcher = watcher; }

    BOOL OnInitDialog() override;
    void OnOK() override { DestroyWindow(); }
    void OnCancel() override { DestroyWindow(); }
    BOOL DestroyWindow() override;

    void OnFindNext();
    // The command of the double-clicked tree item becomes the searched step type.
    void OnTreeDblClk(NMHDR*, LRESULT* result);
    void OnFilterChanged();
    void OnTypeCheck();

    BOOL m_titleOn = FALSE;
    CString m_titlePattern;
    BOOL m_commentOn = FALSE;
    CString m_commentPattern;
    BOOL m_valueOn = FALSE;
    CString m_valuePattern;
    BOOL m_typeOn = FALSE;
    CString m_typeName;
    CString m_treeFilter;
    int m_chosenCommand = -1;
    // Where the next search starts: the block, and the last matching value row.
    int m_blockCursor = 0;
    int m_rowCursor = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    CTreeCtrl* Tree() const;
    void FillTree();
    void ExpandAll(bool expand);

    DMPStepDebugger* m_watcher = nullptr;
    std::unique_ptr<MPWrapper> m_catalogue;
};
