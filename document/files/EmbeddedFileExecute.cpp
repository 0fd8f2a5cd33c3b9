// Opening an embedded file with the desktop's program for its type.
#include "document/files/EmbeddedFile.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/Exceptions.h"
#include "platform/process/DesktopEntry.h"
#include "platform/process/Process.h"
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
    // The safe name holds no folder separator, so the copy lies in the temporary folder.
    const std::string directory = (folder / "").string();
    const fs::path name(GetSafeName().str());
    std::string extension = name.extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
    fs::path target = directory + name.string();
    for (int counter = 2; fs::exists(target, error); ++counter)
        target = directory + name.stem().string() + std::to_string(counter) + "." + extension;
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
    // Watched before the program starts, so that no save made while it runs is missed.
    WatchCopy(target.c_str());
    platform::Process editor;
    if (platform::StartDesktopProgram(target.string(), editor)) {
        WatchCopy(target.c_str(), std::move(editor));
        if (wait)
            m_watcher.WaitForTrackedProcess(); // this file may be gone when it returns
        return true;
    }
    // The opener may end before the program it started has the file open, so its end neither ends
    // the watch nor deletes the copy.
    if (platform::ShellOpen(target.string(), wait))
        return true;
    StopWatchingCopy();
    return false;
}
