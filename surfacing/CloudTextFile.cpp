#include "surfacing/CloudTextFile.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/doc/ReplacingFile.h"
#include "platform/ui/CWinApp.h"

#include <cerrno>
#include <cstdio>

// The text goes to a file beside the path, which takes its place once complete
// (platform::ReplacingFile): a failed write leaves the earlier file untouched.
bool WriteCloudTextFile(const CString& path, const std::function<void(FILE*)>& write)
{
    platform::ReplacingFile written(path);
    FILE* file = written.GetPath().IsEmpty() ? nullptr : std::fopen(written.GetPath(), "w");
    if (!file) {
        written.Fail(errno);
    } else {
        write(file);
        const int writeError = std::ferror(file) ? (errno ? errno : EIO) : 0;
        if (std::fclose(file) != 0 || writeError)
            written.Fail(writeError ? writeError : errno);
    }
    if (written.Commit())
        return true;
    AfxMessageBox(BKWLang.Get("Problem creating file for export") + " " + written.GetError(), MB_OK);
    return false;
}
