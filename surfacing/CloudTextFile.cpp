#include "surfacing/CloudTextFile.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace
{
// Writes and closes the file; false when either failed.
bool WriteAndClose(FILE* file, const std::function<void(FILE*)>& write)
{
    write(file);
    const bool writeFailed = std::ferror(file) != 0;
    return std::fclose(file) == 0 && !writeFailed;
}
} // namespace

// A regular file (or a new one) is replaced only once the text is complete: it goes to a temporary
// file beside it, renamed over it, so a failed write leaves the earlier file untouched. A link is
// followed; anything else that is not a regular file (a device, a pipe) is written in place.
bool WriteCloudTextFile(const CString& path, const std::function<void(FILE*)>& write)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path.GetString(), error);
    error.clear(); // a missing file is a new one
    bool written = false;
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        FILE* file = std::fopen(path.GetString(), "w");
        written = file && WriteAndClose(file, write);
    } else {
        const fs::path target =
            fs::exists(status) ? fs::canonical(path.GetString(), error) : fs::path(path.GetString());
        std::string temporary = target.string() + ".XXXXXX";
        const int descriptor = error ? -1 : ::mkstemp(temporary.data());
        FILE* file = descriptor >= 0 ? ::fdopen(descriptor, "w") : nullptr;
        if (descriptor >= 0 && !file)
            ::close(descriptor);
        if (file) {
            struct stat old {
            };
            ::fchmod(descriptor, ::stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : 0644);
            written = WriteAndClose(file, write) && std::rename(temporary.c_str(), target.c_str()) == 0;
        }
        if (descriptor >= 0 && !written)
            std::remove(temporary.c_str());
    }
    if (!written)
        AfxMessageBox(BKWLang.Get("Problem creating file for export"), MB_OK);
    return written;
}
