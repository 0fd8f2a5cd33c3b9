#include "surfacing/CloudTextFile.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// The text goes to a temporary file beside the path, renamed over it once complete, so a failed
// write leaves an earlier file untouched.
bool WriteCloudTextFile(const CString& path, const std::function<void(FILE*)>& write)
{
    std::string temporary = std::string(path.GetString()) + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    FILE* file = descriptor >= 0 ? ::fdopen(descriptor, "w") : nullptr;
    if (!file) {
        if (descriptor >= 0) {
            ::close(descriptor);
            std::remove(temporary.c_str());
        }
        AfxMessageBox(BKWLang.Get("Problem creating file for export"), MB_OK);
        return false;
    }
    ::fchmod(descriptor, 0644);
    write(file);
    const bool writeFailed = std::ferror(file) != 0;
    const bool closed = std::fclose(file) == 0;
    if (writeFailed || !closed || std::rename(temporary.c_str(), path.GetString()) != 0) {
        std::remove(temporary.c_str());
        AfxMessageBox(BKWLang.Get("Problem creating file for export"), MB_OK);
        return false;
    }
    return true;
}
