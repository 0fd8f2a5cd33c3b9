#pragma once
// The open and save file dialogs. The UI host asks for the file(s); a chosen name without an
// extension gets the default one. Filters come as "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||".
#include "platform/core/Position.h"
#include "platform/ui/CDialog.h"

#include <vector>

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;
constexpr DWORD OFN_DONTADDTORECENT = 0x02000000;

struct OPENFILENAME {
    HWND hwndOwner = nullptr;
    LPCTSTR lpstrFilter = nullptr;
    DWORD nFilterIndex = 1;
    LPTSTR lpstrFile = nullptr;
    DWORD nMaxFile = 0;
    LPCTSTR lpstrInitialDir = nullptr;
    LPCTSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    LPCTSTR lpstrDefExt = nullptr;
};

class CFileDialog : public CDialog {
public:
    CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt = nullptr, LPCTSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);

    // Title, initial folder, flags and filter index may be set here before DoModal.
    OPENFILENAME m_ofn;

    INT_PTR DoModal() override;
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    BOOL GetReadOnlyPref() const { return FALSE; }
    // The chosen files of a multiple selection.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& position) const;

    // "desc|patterns|..." into (description, patterns) pairs.
    static std::vector<std::pair<CString, CString>> ParseFilter(const CString& filter);

private:
    bool m_open;
    CString m_defaultExt;
    CString m_fileName;
    CString m_filter;
    std::vector<CString> m_paths;
    std::vector<char> m_fileBuffer;
};
