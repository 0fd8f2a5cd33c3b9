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
#include <string_view>

IMPLEMENT_DYNAMIC(CDriveBrowser, CTreeCtrl)

namespace {
namespace fs = std::filesystem;

constexpr UINT kControlId = 0xFFFF;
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
    return entry.parent_path() == "/" && std::find(pseudo.begin(), pseudo.end(), name) != pseudo.end();
}

CString WithSeparator(const CString& path)
{
    return path.IsEmpty() || path.Right(1) == "/" ? path : path + "/";
}

bool FolderExists(const CString& path)
{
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

bool CDriveBrowser::CreateInPane(CWnd* parent, const CString& dataFolder)
{
    m_dataFolder = dataFolder;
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
    for (UINT icon : kIcons)
        m_imageList->Add(reinterpret_cast<void*>(std::uintptr_t(icon)));
    SetImageList(m_imageList.get(), TVSIL_NORMAL);

    HTREEITEM root = InsertItem(kRootLabel, Computer, Computer, TVI_ROOT, TVI_LAST);
    // The places of this computer stand for its drives: the job data folder, the home folder, the root.
    std::vector<CString> drives;
    if (FolderExists(m_dataFolder))
        drives.push_back(m_dataFolder);
    if (const char* home = std::getenv("HOME"); home && *home && FolderExists(home) && CString(home) != m_dataFolder)
        drives.push_back(home);
    drives.push_back("/");
    for (const CString& drive : drives) {
        HTREEITEM node = InsertItem(drive, FixedDrive, FixedDrive, root, TVI_LAST);
        AddPlaceholder(node);
    }
    Expand(root, TVE_EXPAND);
}

CString CDriveBrowser::GetItemPath(HTREEITEM item) const
{
    CString path;
    for (HTREEITEM node = item; node; node = GetParentItem(node)) {
        CString label = GetItemText(node);
        if (label.Right(1) != "/" && !path.IsEmpty())
            label += "/";
        path = label + path;
    }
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
        if (it->is_directory(kind))
            return true;
    }
    return false;
}

int CDriveBrowser::ListFolder(HTREEITEM item, const CString& path)
{
    std::error_code error;
    fs::directory_iterator it(WithSeparator(path).GetString(), fs::directory_options::skip_permission_denied, error);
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
            HTREEITEM node = InsertItem(label, Folder, OpenFolder, item, TVI_SORT);
            if (HasSubfolders(entry.string().c_str()))
                AddPlaceholder(node);
            ++folders;
        } else if (!IsHidden(entry) && it->is_regular_file(kind)) {
            InsertItem(label, File, File, item, TVI_SORT);
        }
    }
    return folders;
}

void CDriveBrowser::DeleteChildren(HTREEITEM item)
{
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
    if (!computer) {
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
    if (path == kRootLabel)
        return;
    CWaitCursor wait;
    DeleteChildren(item);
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
    CTreeCtrl::OnDestroy();
    m_imageList.reset();
}
