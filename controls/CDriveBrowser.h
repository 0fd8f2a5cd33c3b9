#pragma once
// A tree of the computer's folders: the file system root and the home folder at the top, each
// folder's sub-folders listed when it is first expanded.
#include "platform/ui/CTreeCtrl.h"

#include <map>

class CDriveBrowser : public CTreeCtrl {
    DECLARE_DYNAMIC(CDriveBrowser)
public:
    CDriveBrowser();
    // Makes the tree as a child of the pane and fills its top level; false when it cannot be made.
    bool CreateInPane(CWnd* parent);
    // The full path of a node.
    CString GetPath(HTREEITEM item) const;

private:
    void OnItemExpanding(NMHDR* header, LRESULT* result);
    HTREEITEM AddFolder(HTREEITEM parent, const CString& label, const CString& path);
    void FillChildren(HTREEITEM item);

    std::map<HTREEITEM, CString> m_paths;
};
