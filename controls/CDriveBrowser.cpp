#include "controls/CDriveBrowser.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

IMPLEMENT_DYNAMIC(CDriveBrowser, CTreeCtrl)

namespace {
// Closed and open folder pictures of the tree image strip.
constexpr int FolderImage = 5;

bool HasSubFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied,
                                                error), end;
         !error && it != end; it.increment(error))
        if (it->is_directory(error) && !error)
            return true;
    return false;
}
} // namespace

CDriveBrowser::CDriveBrowser() { MapReflectNotify(TVN_ITEMEXPANDING, &CDriveBrowser::OnItemExpanding); }

bool CDriveBrowser::CreateInPane(CWnd* parent)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                        TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    if (!Create(style, CRect(0, 0, 0, 0), parent, 0))
        return false;
    m_paths.clear();
    AddFolder(TVI_ROOT, "/", "/");
    if (const char* home = std::getenv("HOME"); home && *home)
        AddFolder(TVI_ROOT, home, home);
    return true;
}

CString CDriveBrowser::GetPath(HTREEITEM item) const
{
    auto it = m_paths.find(item);
    return it == m_paths.end() ? CString() : it->second;
}

HTREEITEM CDriveBrowser::AddFolder(HTREEITEM parent, const CString& label, const CString& path)
{
    TVINSERTSTRUCT insert;
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
    insert.item.pszText = const_cast<char*>(label.GetString());
    insert.item.iImage = insert.item.iSelectedImage = FolderImage;
    insert.item.cChildren = HasSubFolder(path.GetString()) ? 1 : 0;
    HTREEITEM item = InsertItem(&insert);
    if (item)
        m_paths[item] = path;
    return item;
}

void CDriveBrowser::FillChildren(HTREEITEM item)
{
    if (GetChildItem(item))
        return;
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    for (std::filesystem::directory_iterator it(GetPath(item).GetString(),
                                                std::filesystem::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error))
        if (it->is_directory(error) && !error && it->path().filename().string().front() != '.')
            folders.push_back(it->path());
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders)
        AddFolder(item, folder.filename().string().c_str(), folder.string().c_str());
}

void CDriveBrowser::OnItemExpanding(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* notify = reinterpret_cast<NMTREEVIEW*>(header);
    if (notify->action == TVE_EXPAND)
        FillChildren(notify->itemNew.hItem);
}
