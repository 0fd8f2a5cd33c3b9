#include "controls/CDriveBrowser.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

IMPLEMENT_DYNAMIC(CDriveBrowser, CTreeCtrl)

namespace {
namespace fs = std::filesystem;

// Pictures of the tree image strip: a folder, a file.
constexpr int FolderImage = 5;
constexpr int FileImage = 6;

// Hidden entries, and under the root the kernel's and devices' pseudo file systems.
bool IsListed(const fs::path& entry)
{
    const std::string name = entry.filename().string();
    if (name.empty() || name.front() == '.')
        return false;
    constexpr std::array<std::string_view, 4> pseudo = {"proc", "sys", "dev", "run"};
    return entry.parent_path() != "/" || std::find(pseudo.begin(), pseudo.end(), name) == pseudo.end();
}

bool HasListedEntry(const fs::path& folder)
{
    std::error_code error;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error))
        if (IsListed(it->path()))
            return true;
    return false;
}
} // namespace

CDriveBrowser::CDriveBrowser() { MapReflectNotify(TVN_ITEMEXPANDING, &CDriveBrowser::OnItemExpanding); }

bool CDriveBrowser::CreateInPane(CWnd* parent, const CString& startFolder)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                        TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    if (!Create(style, CRect(0, 0, 0, 0), parent, 0))
        return false;
    m_paths.clear();
    std::error_code error;
    CString start = startFolder;
    start.TrimRight("/");
    if (!start.IsEmpty() && fs::is_directory(start.GetString(), error)) {
        HTREEITEM data = AddEntry(TVI_ROOT, start, start, true);
        FillChildren(data);
        Expand(data, TVE_EXPAND);
        SelectItem(data);
    }
    if (const char* home = std::getenv("HOME"); home && *home)
        AddEntry(TVI_ROOT, home, home, true);
    AddEntry(TVI_ROOT, "/", "/", true);
    return true;
}

CString CDriveBrowser::GetPath(HTREEITEM item) const
{
    auto it = m_paths.find(item);
    return it == m_paths.end() ? CString() : it->second;
}

HTREEITEM CDriveBrowser::AddEntry(HTREEITEM parent, const CString& label, const CString& path, bool folder)
{
    TVINSERTSTRUCT insert;
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
    insert.item.pszText = const_cast<char*>(label.GetString());
    insert.item.iImage = insert.item.iSelectedImage = folder ? FolderImage : FileImage;
    insert.item.cChildren = folder && HasListedEntry(path.GetString()) ? 1 : 0;
    HTREEITEM item = InsertItem(&insert);
    if (item)
        m_paths[item] = path;
    return item;
}

// Sub-folders first, then files, each in name order.
void CDriveBrowser::FillChildren(HTREEITEM item)
{
    if (GetChildItem(item))
        return;
    std::vector<fs::path> folders, files;
    std::error_code error;
    for (fs::directory_iterator it(GetPath(item).GetString(), fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
        if (!IsListed(it->path()))
            continue;
        std::error_code kind;
        if (it->is_directory(kind))
            folders.push_back(it->path());
        else if (it->is_regular_file(kind))
            files.push_back(it->path());
    }
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    for (const auto& folder : folders)
        AddEntry(item, folder.filename().string().c_str(), folder.string().c_str(), true);
    for (const auto& file : files)
        AddEntry(item, file.filename().string().c_str(), file.string().c_str(), false);
}

void CDriveBrowser::OnItemExpanding(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* notify = reinterpret_cast<NMTREEVIEW*>(header);
    if (notify->action == TVE_EXPAND)
        FillChildren(notify->itemNew.hItem);
}
