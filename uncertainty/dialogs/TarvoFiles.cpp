#include "uncertainty/dialogs/TarvoFiles.h"

#include "platform/core/CStdioFile.h"
#include "platform/core/Exceptions.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CFileDialog.h"

bool AskTarvoSavePath(const char* extension, const char* fileName, const char* filter, const CString& title,
                      CString& path)
{
    CFileDialog dialog(FALSE, extension, fileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING, filter);
    if (!title.IsEmpty())
        dialog.m_ofn.lpstrTitle = title.GetString();
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    return true;
}

bool WriteTarvoFile(const CString& path, const std::function<void(CStringArray&)>& makeLines, const char* ending)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
        return false;
    CStringArray lines;
    makeLines(lines);
    try {
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            file.WriteString(lines[i] + ending);
        file.Close();
    } catch (CFileException&) {
        return false;
    }
    return true;
}

void OpenTarvoFile(const CString& path)
{
    platform::ShellOpen(std::string(path.GetString()));
}
