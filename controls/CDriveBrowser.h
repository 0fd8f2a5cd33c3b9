#pragma once
// A tree of the computer's folders and files: the job data folder (opened), the home folder and
// the file system root at the top; a folder's sub-folders and then its files are listed when it is
// first expanded. Hidden entries and the system's own pseudo file systems are left out.
#include "platform/ui/CTreeCtrl.h"

#include <map>

class CDriveBrowser : public CTreeCtrl {
    DECLARE_DYNAMIC(CDriveBrowser)
public:
    CDriveBrowser();
    // Makes the tree as a child of the pane and fills its top level, the start folder (when it
    // exists) first and opened; false when it cannot be made.
    bool CreateInPane(CWnd* parent, const CString& startFolder = CString());
    // The full path of a node.
    CString GetPath(HTREEITEM item) const;

private:
    void OnItemExpanding(NMHDR* header, LRESULT* result);
    HTREEITEM AddEntry(HTREEITEM parent, const CString& label, const CString& path, bool folder);
    void FillChildren(HTREEITEM item);

    std::map<HTREEITEM, CString> m_paths;
};
