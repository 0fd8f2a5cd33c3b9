#include "platform/ui/CFileDialog.h"

#include "platform/ui/UiHost.h"

#include <cstring>

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent, DWORD, BOOL)
    : CDialog(0, parent), m_open(openFileDialog), m_defaultExt(defaultExt ? defaultExt : ""),
      m_fileName(fileName ? fileName : ""), m_filter(filter ? filter : "")
{
    m_ofn.Flags = flags;
    m_ofn.lpstrFilter = m_filter;
    m_ofn.lpstrDefExt = m_defaultExt;
}

std::vector<std::pair<CString, CString>> CFileDialog::ParseFilter(const CString& filter)
{
    std::vector<std::pair<CString, CString>> pairs;
    int start = 0;
    while (true) {
        const CString description = filter.Tokenize("|", start);
        if (start < 0 || description.IsEmpty())
            break;
        const CString patterns = filter.Tokenize("|", start);
        pairs.emplace_back(description, patterns);
        if (start < 0)
            break;
    }
    return pairs;
}

INT_PTR CFileDialog::DoModal()
{
    platform::FileDialogRequest request;
    request.open = m_open;
    request.multiple = (m_ofn.Flags & OFN_ALLOWMULTISELECT) != 0;
    request.title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : "";
    request.defaultExt = m_defaultExt;
    request.fileName = m_fileName;
    request.initialDir = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "";
    request.filters = ParseFilter(m_ofn.lpstrFilter ? m_ofn.lpstrFilter : "");
    request.filterIndex = int(m_ofn.nFilterIndex);
    request.flags = m_ofn.Flags;
    request.owner = m_pParentWnd;
    m_paths.clear();
    if (!platform::UiHost::Get().ChooseFile(request) || request.paths.empty())
        return IDCANCEL;
    for (CString path : request.paths) {
        const int slash = path.ReverseFind('/');
        if (!m_defaultExt.IsEmpty() && path.Mid(slash + 1).Find('.') < 0)
            path += (m_defaultExt[0] == '.' ? "" : ".") + m_defaultExt;
        m_paths.push_back(path);
    }
    m_ofn.nFilterIndex = DWORD(request.filterIndex);
    // Callers that read the name buffer find the first path there.
    const CString& first = m_paths.front();
    m_fileBuffer.assign(first.GetString(), first.GetString() + first.GetLength() + 1);
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = DWORD(m_fileBuffer.size());
    return IDOK;
}

CString CFileDialog::GetPathName() const { return m_paths.empty() ? CString() : m_paths.front(); }

CString CFileDialog::GetFileName() const
{
    const CString path = GetPathName();
    return path.Mid(path.ReverseFind('/') + 1);
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const
{
    const CString path = GetPathName();
    const int slash = path.ReverseFind('/');
    return slash < 0 ? CString() : path.Left(slash);
}

POSITION CFileDialog::GetStartPosition() const
{
    return m_paths.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t(1));
}

CString CFileDialog::GetNextPathName(POSITION& position) const
{
    const std::size_t index = reinterpret_cast<std::uintptr_t>(position) - 1;
    if (!position || index >= m_paths.size()) {
        position = nullptr;
        return CString();
    }
    position = index + 1 < m_paths.size() ? reinterpret_cast<POSITION>(std::uintptr_t(index + 2)) : nullptr;
    return m_paths[index];
}
