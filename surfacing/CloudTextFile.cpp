#include "surfacing/CloudTextFile.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/doc/ReplacingFile.h"
#include "platform/ui/CWinApp.h"

#include <cstdio>

// The text goes to a file beside the path, which takes its place once complete
// (platform::ReplacingFile): a failed write leaves the earlier file untouched.
bool WriteCloudTextFile(const CString& path, const std::function<void(FILE*)>& write)
{
    platform::ReplacingFile written(path);
    if (written.WriteStream([&](FILE* file) {
            write(file);
            return true; // the stream's error says whether it was written
        }))
        return true;
    AfxMessageBox(BKWLang.Get("Problem creating file for export") + " " + written.GetError(), MB_OK);
    return false;
}
