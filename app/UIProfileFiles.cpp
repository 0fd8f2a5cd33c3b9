#include "app/UIProfileFiles.h"

#include "app/CTApp.h"
#include "olmarek/StringHelper.h"
#include "platform/core/CFileFind.h"

namespace UIProfileFiles
{

CString Folder()
{
    const CTApp* app = GetTheApp();
    return app ? app->GetTemplateDir() : CString();
}

CString PathOf(const CString& folder, const CString& name)
{
    CString directory = folder;
    if (!directory.IsEmpty() && directory.Right(1) != "/" && directory.Right(1) != "\\")
        directory += "/";
    CString path;
    path.Format("%s%s.vxprofile", directory, name);
    return path;
}

CStringArray Names(const CString& folder)
{
    CStringArray names;
    if (folder.IsEmpty())
        return names;
    CFileFind finder;
    for (bool more = finder.FindFile(PathOf(folder, "*")); more;) {
        more = finder.FindNextFile();
        if (finder.IsDirectory())
            continue;
        const CString name = StringHelper::ExtractBasenameFromPath(finder.GetFilePath());
        if (!name.IsEmpty())
            names.Add(name);
    }
    return names;
}

bool FindName(const CString& folder, const CString& name, CString* found)
{
    const CStringArray names = Names(folder);
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (names[i].CompareNoCase(name) == 0) {
            if (found)
                *found = names[i];
            return true;
        }
    return false;
}

} // namespace UIProfileFiles
