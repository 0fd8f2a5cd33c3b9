#include "document/selection/DSelectFolders.h"

#include "document/database/CollectionFolder.h"
#include "document/selection/JobTreeImages.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinSystem.h"

namespace
{
const platform::DialogRegistration selectFoldersDialog([] {
    return platform::DialogTemplate(DSelectFolders::IDD, "Folder Selection", CRect(0, 0, 272, 319))
        .Group("Tree")
        .Button(IDC_FOLDER_CHOOSER_EXPAND, "Expand")
        .Button(IDC_FOLDER_CHOOSER_COLLAPSE, "Collapse")
        .EndGroup()
        .Tree(IDC_FOLDER_CHOOSER_TREE, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
              CRect(7, 40, 265, 290))
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DSelectFolders::DSelectFolders(CollectionFolder* root, CStringArray* result, CWnd* parent)
    : FolderTreeDialog(IDD, root, "DSelectFolders", parent), m_result(result)
{
}

bool DSelectFolders::IsFolderNode(HTREEITEM) const
{
    return true;
}

// Every folder, the root included, with its sub-folders below it; collections are not shown.
void DSelectFolders::FillFolder(CollectionFolder& folder, HTREEITEM parent)
{
    const int image = folder.IsExpanded() ? JobTreeImages::FolderOpen : JobTreeImages::FolderClosed;
    HTREEITEM node = m_tree->InsertItem(folder.GetName(), image, image, parent, TVI_LAST);
    m_tree->SetItemData(node, DWORD_PTR(&folder));
    for (unsigned long i = 0; i < folder.GetSize(); ++i)
        if (auto* sub = dynamic_cast<CollectionFolder*>(folder.GetAt(i)))
            FillFolder(*sub, node);
    m_tree->Expand(node, TVE_EXPAND);
}

void DSelectFolders::OnOK()
{
    m_result->RemoveAll();
    if (m_single) {
        HTREEITEM selected = m_tree->GetSelectedItem();
        auto* folder = selected ? reinterpret_cast<CollectionFolder*>(m_tree->GetItemData(selected)) : nullptr;
        if (!folder)
            return; // nothing chosen: the dialog stays open
        m_result->Add(folder->GetName());
    }
    EndDialog(IDOK);
}
