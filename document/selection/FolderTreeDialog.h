#pragma once
// What the folder choosers share: the job's collection folders as a tree with Expand and Collapse, a
// single choice or ticks, folder images that follow their expansion, a double click as OK in single
// choice, and the window placement kept under "windows".
#include "olmarek/ui/SelectionTreeCtrl.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CImageList.h"

#include <memory>

class CollectionFolder;

class FolderTreeDialog : public CDialog
{
public:
    ~FolderTreeDialog() override;

    void SetSingleChoice(bool single) { m_single = single; }
    bool IsSingleChoice() const { return m_single; }
    SelectionTreeCtrl& GetTree() { return *m_tree; }

protected:
    FolderTreeDialog(UINT templateId, CollectionFolder* root, const char* placementKey, CWnd* parent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

    // The folder's node and what it holds, below parent.
    virtual void FillFolder(CollectionFolder& folder, HTREEITEM parent) = 0;
    // Whether the node shows a folder.
    virtual bool IsFolderNode(HTREEITEM node) const = 0;
    // Whether a double click accepts the dialog: in single-choice mode unless a dialog says otherwise.
    virtual bool AcceptsOnDoubleClick() const { return m_single; }

    std::unique_ptr<SelectionTreeCtrl> m_tree;
    CollectionFolder* m_root;
    bool m_single = true;

private:
    void OnItemExpanded(NMHDR* header, LRESULT* result);
    void OnDoubleClick(NMHDR*, LRESULT* result);

    CImageList m_images;
    const char* m_placementKey;
};
