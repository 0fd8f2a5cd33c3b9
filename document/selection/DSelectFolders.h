#pragma once
// "Folder Selection": the job's collection folders as a tree, the root included; the caller's list
// receives the chosen folder's name on OK.
#include "document/selection/FolderTreeDialog.h"
#include "res/resource.h"

class CollectionFolder;
class CStringArray;

class DSelectFolders : public FolderTreeDialog
{
public:
    static constexpr UINT IDD = IDD_SELECT_FOLDERS;

    DSelectFolders(CollectionFolder* root, CStringArray* result, CWnd* parent = nullptr);

protected:
    void OnOK() override;
    void FillFolder(CollectionFolder& folder, HTREEITEM parent) override;
    bool IsFolderNode(HTREEITEM node) const override;
    // In either mode.
    bool AcceptsOnDoubleClick() const override { return true; }

private:
    CStringArray* m_result;
};
