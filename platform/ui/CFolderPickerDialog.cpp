#include "platform/ui/CFolderPickerDialog.h"

#include "platform/ui/UiHost.h"

CFolderPickerDialog::CFolderPickerDialog(LPCTSTR folder, DWORD, CWnd* parent, DWORD)
    : CDialog(0, parent), m_initial(folder ? folder : "")
{
}

INT_PTR CFolderPickerDialog::DoModal()
{
    platform::FolderRequest request;
    request.title = m_strTitle;
    request.initialFolder = m_initial;
    request.owner = m_pParentWnd;
    if (!platform::UiHost::Get().ChooseFolder(request) || request.folder.IsEmpty())
        return IDCANCEL;
    m_folder = request.folder;
    return IDOK;
}
