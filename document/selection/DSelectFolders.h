#pragma once
// "Folder Selection": the job's collection folders as a tree, the root included; the caller's list
// receives the chosen folder's name on OK.
#include "olmarek/ui/SelectionTreeCtrl.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CImageList.h"
#include "res/resource.h"

#include <memory>

class CollectionFolder;
class CStringArray;

class DSelectFolders : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SELECT_FOLDERS;

    DSelectFolders(CollectionFolder* root, CStringArray* result, CWnd* parent = nullptr);
    ~DSelectFolders() override;

    void SetSingleChoice(bool single) { m_single = single; }
    bool IsSingleChoice() const { return m_single; }
    SelectionTreeCtrl& GetTree() { return *m_tree; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;

private:
    void FillFolder(CollectionFolder& folder, HTREEITEM parent);
    void OnItemExpanded(NMHDR* header, LRESULT* result);
    void OnDoubleClick(NMHDR*, LRESULT* result);

    std::unique_ptr<SelectionTreeCtrl> m_tree;
    bool m_single = true;
    CImageList m_images;
    CStringArray* m_result;
    CollectionFolder* m_root;
};
