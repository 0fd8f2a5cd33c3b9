/*
 * Shows the file system as a tree that is filled one level at a time. Initialize puts the drives
 * below the root and gives each an empty child, so that it can be expanded before its folder has
 * been read. Expanding or selecting a node turns its labels back into a path, drops the old
 * children and lets ListFolder insert the current ones. The data folder and mount table must be
 * set before Create, because Initialize reads both.
 */
#include "controls/CDriveBrowser.h"

#include "document/CTDoc.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/StockFont.h"
#include "res/resource.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

IMPLEMENT_DYNAMIC(CDriveBrowser, CTreeCtrl)

namespace {
namespace fs = std::filesystem;

constexpr UINT kControlId = 0xFFFF;
// The order must match the Image enumeration, whose values are used as positions in the image
// list: IDI_EXPLORER stands at 4, which is Computer.
constexpr std::array<UINT, 7> kIcons = {IDI_EXPLORER_CD_DRIVE, IDI_EXPLORER_FOLDER,      IDI_EXPLORER_FIXED_DRIVE,
                                        IDI_EXPLORER_REMOVABLE_DRIVE, IDI_EXPLORER,     IDI_EXPLORER_OPEN_FOLDER,
                                        IDI_EXPLORER_FILE};

bool IsHidden(const fs::path& entry)
{
    const std::string name = entry.filename().string();
    return !name.empty() && name.front() == '.';
}

// The system's own folders: the kernel's and devices' pseudo file systems under the root.
bool IsSystemFolder(const fs::path& entry)
{
    constexpr std::array<std::string_view, 4> pseudo = {"proc", "sys", "dev", "run"};
    const std::string name = entry.filename().string();
    // Only folders directly under the root count: /proc is left out, /home/proc is not.
    return entry.parent_path() == "/" && std::find(pseudo.begin(), pseudo.end(), name) != pseudo.end();
}

// A path of the mount table: blanks, tabs, line feeds and backslashes are written as octal escapes.
std::string MountPath(const std::string& field)
{
    std::string path;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The bound makes sure that three characters follow the backslash. "My\040Disk" becomes
        // "My Disk", as octal 040 is 32, a blank. A backslash without three octal digits after it
        // is kept as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                path += char(std::stoi(digits, nullptr, 8));
                // Skips the digits; the loop's own step moves past the last of them.
                i += 3;
                continue;
            }
        }
        path += field[i];
    }
    return path;
}

CString WithSeparator(const CString& path)
{
    // An empty path stays empty, as a separator would turn it into the root folder.
    return path.IsEmpty() || path.Right(1) == "/" ? path : path + "/";
}

bool FolderExists(const CString& path)
{
    // With the error code a path that cannot be examined counts as missing instead of throwing.
    std::error_code error;
    return !path.IsEmpty() && fs::is_directory(path.GetString(), error);
}
} // namespace

CDriveBrowser::CDriveBrowser()
{
    MapReflectNotify(TVN_ITEMEXPANDING, &CDriveBrowser::OnItemExpanding);
    MapReflectNotify(TVN_SELCHANGING, &CDriveBrowser::OnSelChanging);
    MapReflectNotify(NM_DBLCLK, &CDriveBrowser::OnDoubleClick);
}

CDriveBrowser::~CDriveBrowser() = default;

bool CDriveBrowser::CreateInPane(CWnd* parent, const CString& dataFolder, const CString& mountTable)
{
    m_mountTable = mountTable;
    m_dataFolder = dataFolder;
    // Drives are compared by their text, so "/data/" must become "/data" to match a mount point of
    // that name. A lone "/" is kept.
    while (m_dataFolder.GetLength() > 1 && m_dataFolder.Right(1) == "/")
        m_dataFolder = m_dataFolder.Left(m_dataFolder.GetLength() - 1);
    return Create(parent);
}

bool CDriveBrowser::Create(CWnd* parent)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | TVS_HASBUTTONS |
                        TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS |
                        TVS_SINGLEEXPAND | TVS_INFOTIP;
    if (!CTreeCtrl::Create(style, CRect(0, 0, 0, 0), parent, kControlId))
        return false;
    SetFont(StockGuiFont());
    Initialize();
    return true;
}

void CDriveBrowser::Initialize()
{
    m_imageList = std::make_unique<CImageList>();
    m_imageList->Create(16, 16, ILC_COLOR4 | ILC_MASK, 9, 9);
    // The resource number itself is passed in pointer form; it is not the address of an icon.
    for (UINT icon : kIcons)
        m_imageList->Add(reinterpret_cast<void*>(std::uintptr_t(icon)));
    SetImageList(m_imageList.get(), TVSIL_NORMAL);

    HTREEITEM root = InsertItem(kRootLabel, Computer, Computer, TVI_ROOT, TVI_LAST);
    // The job data folder and the home folder first, then the drives: the mounted file systems in
    // path order.
    std::vector<std::pair<CString, int>> drives;
    const auto listed = [&drives](const CString& path) {
        return std::any_of(drives.begin(), drives.end(), [&path](const auto& drive) { return drive.first == path; });
    };
    if (FolderExists(m_dataFolder))
        drives.emplace_back(m_dataFolder, FixedDrive);
    // HOME may be unset or empty, and a home folder that is also the data folder is listed once.
    if (const char* home = std::getenv("HOME"); home && *home && FolderExists(home) && !listed(home))
        drives.emplace_back(home, FixedDrive);
    std::vector<std::pair<CString, int>> mounted;
    bool tableRead = false;
    // The name is empty when Create was called without CreateInPane; the process's own table is
    // read then.
    if (std::ifstream table(m_mountTable.IsEmpty() ? "/proc/self/mounts" : m_mountTable.GetString()); table) {
        tableRead = true;
        for (std::string line; std::getline(table, line);) {
            std::istringstream fields(line);
            std::string device, folder, type;
            // Only the first three fields matter, and a line with fewer is skipped.
            if (!(fields >> device >> folder >> type))
                continue;
            const CString path = MountPath(folder).c_str();
            const int image = DriveImage(type.c_str(), path);
            // A mount point can also be a single file, which is no place to browse.
            if (image >= 0 && FolderExists(path))
                mounted.emplace_back(path, image);
        }
    }
    // Without the table the file system's root stands for the drives.
    if (!tableRead)
        mounted.emplace_back("/", FixedDrive);
    // Since drives grows in the loop below, a folder mounted over twice is listed once, as is one
    // already entered as data or home folder.
    std::sort(mounted.begin(), mounted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& drive : mounted)
        if (!listed(drive.first))
            drives.push_back(drive);
    for (const auto& [path, image] : drives) {
        HTREEITEM node = InsertItem(path, image, image, root, TVI_LAST);
        AddPlaceholder(node);
    }
    Expand(root, TVE_EXPAND);
}

int CDriveBrowser::DriveImage(const CString& type, const CString& mountPoint)
{
    const std::string name = type.GetString(), path = mountPoint.GetString();
    // The separator is required, so "/process" is not below "/proc". The folder itself is not
    // below either, hence the separate comparisons.
    const auto below = [&path](std::string_view folder) {
        return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
    };
    // The kernel's, the devices' and the running system's own file systems are no drives.
    if (below("/proc") || below("/sys") || below("/dev") || (below("/run") && !below("/run/media")) ||
        path == "/proc" || path == "/sys" || path == "/dev" || path == "/run")
        return -1;
    constexpr std::array<std::string_view, 2> cdrom = {"iso9660", "udf"};
    constexpr std::array<std::string_view, 2> ram = {"tmpfs", "ramfs"};
    constexpr std::array<std::string_view, 11> remote = {"nfs",  "nfs4",      "cifs", "smb3",      "smbfs",   "9p",
                                                         "afs",  "fuse.sshfs", "ceph", "glusterfs", "davfs"};
    constexpr std::array<std::string_view, 15> fixed = {"ext2",  "ext3",  "ext4",    "xfs",     "btrfs",
                                                        "zfs",   "f2fs",  "jfs",     "reiserfs", "ntfs",
                                                        "ntfs3", "vfat",  "exfat",   "fuseblk", "overlay"};
    const auto among = [&name](const auto& types) { return std::find(types.begin(), types.end(), name) != types.end(); };
    // The order of the tests decides: iso9660 under /media remains a CD, while ext4 under /media
    // becomes removable rather than fixed. An unknown type gets -1 even there.
    if (among(cdrom))
        return CdDrive;
    const bool known = among(ram) || among(remote) || among(fixed);
    if (known && (below("/media") || below("/run/media")))
        return RemovableDrive;
    if (among(ram))
        return CdDrive;
    if (among(remote) || among(fixed))
        return FixedDrive;
    return -1;
}

CString CDriveBrowser::GetItemPath(HTREEITEM item) const
{
    CString path;
    // For home/b.txt on the drive "/" the labels join to "My Computer//home/b.txt". The drive's
    // label already ends in a separator and gets no second one.
    for (HTREEITEM node = item; node; node = GetParentItem(node)) {
        CString label = GetItemText(node);
        if (label.Right(1) != "/" && !path.IsEmpty())
            label += "/";
        path = label + path;
    }
    // The label has 11 characters, so 12 are cut off with the separator and "/home/b.txt" is left.
    // The root alone is too short for this and keeps its label.
    const int prefix = int(std::char_traits<char>::length(kRootLabel)) + 1;
    if (path.Left(prefix - 1) == kRootLabel && path.GetLength() >= prefix)
        path = path.Mid(prefix);
    return path;
}

bool CDriveBrowser::HasSubfolders(const CString& path)
{
    std::error_code error;
    for (fs::directory_iterator it(WithSeparator(path).GetString(), fs::directory_options::skip_permission_denied,
                                   error),
         end;
         !error && it != end; it.increment(error)) {
        std::error_code kind;
        // Links are followed, so a link to a folder counts. An entry whose kind cannot be read
        // does not.
        if (it->is_directory(kind))
            return true;
    }
    return false;
}

int CDriveBrowser::ListFolder(HTREEITEM item, const CString& path)
{
    std::error_code error;
    fs::directory_iterator it(WithSeparator(path).GetString(), fs::directory_options::skip_permission_denied, error);
    // An empty folder, an unreadable one and a plain file all end here without children.
    if (error || it == fs::directory_iterator())
        return 0;
    CWaitCursor wait;
    int folders = 0;
    for (fs::directory_iterator end; !error && it != end; it.increment(error)) {
        const fs::path& entry = it->path();
        const CString label = entry.filename().string().c_str();
        std::error_code kind;
        if (it->is_directory(kind)) {
            // A folder both hidden and the system's is left out.
            if (IsSystemFolder(entry))
                continue;
            // TVI_SORT places folders and files together by label, whatever order the file system
            // returns.
            HTREEITEM node = InsertItem(label, Folder, OpenFolder, item, TVI_SORT);
            // A folder that holds only files gets no placeholder and so no button; its files
            // appear once it is selected.
            if (HasSubfolders(entry.string().c_str()))
                AddPlaceholder(node);
            ++folders;
        } else if (!IsHidden(entry) && it->is_regular_file(kind)) {
            // Sockets, devices and other special entries are not listed, nor are files whose names
            // begin with a dot.
            InsertItem(label, File, File, item, TVI_SORT);
        }
    }
    return folders;
}

void CDriveBrowser::DeleteChildren(HTREEITEM item)
{
    // The first child is asked for anew each time, since a deleted item's handle can no longer be
    // used to reach the next one.
    while (HTREEITEM child = GetChildItem(item))
        DeleteItem(child);
}

void CDriveBrowser::AddPlaceholder(HTREEITEM item)
{
    InsertItem("", item, TVI_LAST);
}

void CDriveBrowser::OnItemExpanding(NMHDR* header, LRESULT* result)
{
    const auto* notify = reinterpret_cast<NMTREEVIEW*>(header);
    HTREEITEM item = notify->itemNew.hItem;
    const CString path = GetItemPath(item);
    const bool computer = path == kRootLabel;
    if (!computer && !path.IsEmpty() && !FolderExists(path)) {
        // Gone since it was listed.
        DeleteItem(item);
        *result = TRUE;
        return;
    }
    CWaitCursor wait;
    // The root's children are the drives, which only Initialize makes; deleting them here would
    // lose them.
    if (!computer) {
        // Expanding replaces the placeholder or old entries with a new listing. Collapsing drops
        // the entries and puts a placeholder back if there are subfolders, so the node can be
        // opened again.
        DeleteChildren(item);
        if (notify->action == TVE_EXPAND)
            ListFolder(item, path);
        else if (HasSubfolders(path))
            AddPlaceholder(item);
    }
    m_currentPath = path;
    *result = FALSE;
}

void CDriveBrowser::OnSelChanging(NMHDR* header, LRESULT* result)
{
    *result = FALSE;
    HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem;
    if (!item)
        return;
    const CString path = GetItemPath(item);
    // The root has no folder to read, and its drives must stay.
    if (path == kRootLabel)
        return;
    CWaitCursor wait;
    DeleteChildren(item);
    // Selecting a file adds nothing, so its node stays without children, as OnDoubleClick needs it
    // to be.
    ListFolder(item, path);
    m_currentPath = path;
}

void CDriveBrowser::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    HTREEITEM item = GetSelectedItem();
    if (!item || ItemHasChildren(item))
        return;
    if (CTDoc* document = GetCurrentDoc())
        document->ImportFileByExtension(GetItemPath(item), true);
}

void CDriveBrowser::OnDestroy()
{
    // The control was given only a bare pointer to the images, so they are released after the base
    // class has finished with the window.
    CTreeCtrl::OnDestroy();
    m_imageList.reset();
}
