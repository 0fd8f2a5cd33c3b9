#pragma once
// The "Explorer" page of the tree bar: "My Computer" with the places to browse below it (the job data
// folder and the home folder, then the mounted file systems as the drives: removable ones under the
// media folders, CD-ROMs and RAM disks, fixed and network ones; others are not shown), their folders
// and files.
// A folder's contents are read from the file system whenever its node is expanded or selected, never
// kept; a double click on a node without children imports that file into the job (a job is merged).
// Nodes carry no data: a node's path is made from the labels up to the root.
#include "platform/core/CString.h"
#include "platform/ui/CTreeCtrl.h"

#include <memory>

class CImageList;

class CDriveBrowser : public CTreeCtrl {
    DECLARE_DYNAMIC(CDriveBrowser)
public:
    static constexpr const char* kRootLabel = "My Computer";
    // Images of the page's image list.
    enum Image { CdDrive = 0, Folder = 1, FixedDrive = 2, RemovableDrive = 3, Computer = 4, OpenFolder = 5, File = 6 };

    CDriveBrowser();
    ~CDriveBrowser() override;

    // The main frame's call: remembers the job data folder and the table of mounted file systems the
    // drives are read from, then Create.
    bool CreateInPane(CWnd* parent, const CString& dataFolder = CString(),
                      const CString& mountTable = "/proc/self/mounts");
    // Makes the window and fills its first two levels; false when the window cannot be made.
    bool Create(CWnd* parent);
    // The image list, "My Computer" and its drives, each with a placeholder; the root expanded.
    virtual void Initialize();
    // The image of a drive mounted at the folder with the file system type; -1 for a type that is not
    // shown.
    static int DriveImage(const CString& type, const CString& mountPoint);

    // The file-system path of a node: "My Computer" for the root, else the path its labels make.
    CString GetItemPath(HTREEITEM item) const;
    // Inserts the folder's listed entries below the node in sorted order; the number of folders.
    int ListFolder(HTREEITEM item, const CString& path);
    // Whether the folder holds a folder; the search stops at the first.
    static bool HasSubfolders(const CString& path);
    const CString& GetCurrentPath() const { return m_currentPath; }

protected:
    void OnDestroy() override;

private:
    void OnItemExpanding(NMHDR* header, LRESULT* result);
    void OnSelChanging(NMHDR* header, LRESULT* result);
    void OnDoubleClick(NMHDR* header, LRESULT* result);
    void DeleteChildren(HTREEITEM item);
    void AddPlaceholder(HTREEITEM item);

    std::unique_ptr<CImageList> m_imageList;
    CString m_currentPath;
    CString m_dataFolder;
    CString m_mountTable;
};
