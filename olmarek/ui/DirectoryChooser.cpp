#include "olmarek/ui/DirectoryChooser.h"

#include "platform/ui/UiHost.h"

BOOL DirectoryChooser(CWnd* parent, const CString& title, CString& folder)
{
    platform::FolderRequest request;
    request.title = title;
    request.initialFolder = folder;
    request.owner = parent;
    if (!platform::UiHost::Get().ChooseFolder(request))
        return FALSE;
    folder = request.folder;
    return TRUE;
}
