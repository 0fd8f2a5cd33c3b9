#include "surfacing/CloudTextFile.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

bool WriteCloudTextFile(const CString& path, const std::function<void(FILE*)>& write)
{
    FILE* file = std::fopen(path.GetString(), "w");
    if (!file) {
        AfxMessageBox(BKWLang.Get("Problem creating file for export"), MB_OK);
        return false;
    }
    write(file);
    const bool writeFailed = std::ferror(file) != 0;
    const bool closed = std::fclose(file) == 0;
    if (writeFailed || !closed) {
        AfxMessageBox(BKWLang.Get("Problem creating file for export"), MB_OK);
        return false;
    }
    return true;
}
