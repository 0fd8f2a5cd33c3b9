#include "platform/ui/ShellFileTypes.h"

#include "platform/core/FileSystem.h"
#include "platform/paths/AppFolders.h"
#include "platform/process/Process.h"

#include <cctype>
#include <string>

namespace platform
{

namespace
{

std::string EscapedXml(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// An argument of a desktop entry's Exec line: quoted, with its reserved characters escaped.
std::string ExecArgument(const std::string& argument)
{
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c == '%' ? std::string("%%") : std::string(1, c);
    }
    return quoted + "\"";
}

// A value of a desktop entry: no line breaks.
std::string EntryValue(const std::string& text)
{
    std::string value;
    for (char c : text)
        value += c == '\n' || c == '\r' ? ' ' : c;
    return value;
}

// The update of the MIME database started last, which the program's end waits for: it writes into the
// user's desktop data folder. Never destroyed, so no exit tears it down while it is asked.
Process& DatabaseUpdate()
{
    static auto* update = new Process;
    return *update;
}

// Writes the file when its bytes differ; true when it changed.
bool WriteWhenChanged(const CString& path, const std::string& bytes, bool& changed, CString* error)
{
    std::string old;
    changed = !ReadFileBytes(path, old, bytes.size() + 1) || old != bytes;
    return !changed || WriteFileAtomically(path, bytes, error);
}

} // namespace

CString MimeTypeOf(const CString& typeId)
{
    std::string name = "application/x-";
    for (char c : typeId.str())
        name += c == '.' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    return CString(name);
}

bool RegisterDesktopFileType(const DesktopFileType& type, CString* error)
{
    const CString mimeType = MimeTypeOf(type.typeId);
    const std::string fileName = mimeType.str().substr(mimeType.str().find('/') + 1);
    const CString share = GetAppFolder(AppFolder::DesktopData);
    const CString packages = share + "mime/packages/";
    const CString applications = share + "applications/";
    if (!CreateFolders(packages) || !CreateFolders(applications)) {
        if (error)
            *error = share + ": the folders of the desktop's file types cannot be made";
        return false;
    }
    const std::string package = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                "  <mime-type type=\"" + EscapedXml(mimeType.str()) + "\">\n"
                                "    <comment>" + EscapedXml(type.typeName.str()) + "</comment>\n"
                                "    <glob pattern=\"*" + EscapedXml(type.extension.str()) + "\"/>\n"
                                "  </mime-type>\n"
                                "</mime-info>\n";
    // The print verbs of the shell's registration have no form in a desktop entry.
    const std::string entry = "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=" + EntryValue(type.programName.str()) + "\n"
                              "Comment=" + EntryValue(type.typeName.str()) + "\n"
                              "Exec=" + ExecArgument(type.program.str()) + " %f\n"
                              "MimeType=" + mimeType.str() + ";\n"
                              "NoDisplay=true\n";
    std::string entryName;
    for (char c : type.programName.str())
        entryName += std::isalnum(static_cast<unsigned char>(c)) ? char(std::tolower(static_cast<unsigned char>(c))) : '-';
    bool packageChanged = false;
    bool entryChanged = false;
    if (!WriteWhenChanged(packages + fileName.c_str() + ".xml", package, packageChanged, error) ||
        !WriteWhenChanged(applications + entryName.c_str() + ".desktop", entry, entryChanged, error))
        return false;
    if (packageChanged)
        if (const std::string tool = Process::FindProgram("update-mime-database"); !tool.empty()) {
            Process& update = DatabaseUpdate();
            WaitForDesktopFileTypes(kDesktopFileTypesWaitMs); // one update at a time
            update.SetEnvironment("XDG_DATA_HOME", share.Left(share.GetLength() - 1).str()); // the folder it updates
            if (update.Start(tool, {(share + "mime").str()}))
                update.NotifyExit([](int) {}); // reaped on the event loop once it ends
        }
    return true;
}

bool WaitForDesktopFileTypes(int timeoutMs)
{
    Process& update = DatabaseUpdate();
    return !update.IsRunning() || update.Wait(timeoutMs);
}

} // namespace platform
