// Opening an embedded file with the desktop's program for its type.
#include "document/files/EmbeddedFile.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/Exceptions.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

bool EmbeddedFile::Open(bool wait)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    if (error) {
        AfxMessageBox(BKWLang.Get("Unable to locate temp directory"));
        return false;
    }
    // Only the safe name's last part is used, so a stored name cannot lead out of the temporary folder.
    fs::path name = fs::path(GetSafeName().str()).filename();
    if (name.empty() || name == "." || name == "..")
        name = "embedded";
    fs::path target = folder / name;
    for (int counter = 2; fs::exists(target, error); ++counter)
        target = folder / (name.stem().string() + std::to_string(counter) + name.extension().string());
    CWaitCursor busy;
    try {
        const std::vector<BYTE> bytes = GetContent();
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        out.close();
        if (!out)
            throw CFileException(CFileException::genericException, "write failed", target.c_str());
    } catch (const CException&) {
        fs::remove(target, error);
        AfxMessageBox(BKWLang.Get("Unable to extract file"));
        return false;
    }
    // Watched before the opener starts, so that no save made while it runs is missed. The opener may
    // end before the program it started has the file open, so its end neither ends the watch nor
    // deletes the copy.
    WatchCopy(target.c_str());
    if (platform::ShellOpen(target.string(), wait))
        return true;
    StopWatchingCopy();
    return false;
}
