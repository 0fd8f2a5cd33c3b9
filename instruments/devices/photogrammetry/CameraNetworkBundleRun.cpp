// "Run Bundle": the simulated network adjusted by the photogrammetry software, which must already be
// running on this computer and listening on its command port.
#include "document/CTDoc.h"
#include "instruments/devices/photogrammetry/DCameraNetworkInstrumentProp.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "platform/net/CSocket.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

#include <filesystem>
#include <string>

UINT DCameraNetworkInstrumentProp::s_photogrammetryPort = 1210;

namespace
{
// A bundle of a large network takes its time; the software answers each command when it is done.
constexpr int kReplyTimeoutMs = 10 * 60 * 1000;
constexpr int kReplyBytes = 2048;

// One command: its text and a NUL, then one reply, which is not looked at.
void SendCommand(CSocket& socket, const CString& command)
{
    std::string bytes = command.GetString();
    bytes.push_back('\0');
    socket.Send(bytes.data(), int(bytes.size()));
    char reply[kReplyBytes];
    socket.Receive(reply, kReplyBytes);
}

// Deletes the files the software leaves in the folder beside the project, named like the project
// without its extension. The folder itself and its sub-folders stay.
bool RemoveWorkingFiles(const CString& path, CString& pattern)
{
    namespace fs = std::filesystem;
    const fs::path project(path.GetString());
    const fs::path folder = project.parent_path() / project.stem();
    pattern = (folder / "*.*").string().c_str();
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (!fs::exists(status))
        return true;
    if (!fs::is_directory(status))
        return false;
    bool removed = true;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code failed;
        const fs::file_status kind = entry->symlink_status(failed);
        if (!failed && fs::is_directory(kind))
            continue;
        if (failed || !fs::remove(entry->path(), failed))
            removed = false;
    }
    return removed && !error;
}
} // namespace

void DCameraNetworkInstrumentProp::OnRunBundle()
{
    CFileDialog dialog(FALSE, "cpf", "VStars.cpf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       "Common Photogrammetry File (*.cpf)|*.cpf|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    m_instrument.WriteAnalysisProject(path);
    CSocket socket;
    if (!socket.Create()) {
        AfxMessageBox(BKWLang.Get("Could not create the V-Stars connection!"), MB_OK);
        return;
    }
    socket.SetTimeout(kReplyTimeoutMs);
    if (!socket.Connect("127.0.0.1", s_photogrammetryPort)) {
        AfxMessageBox(BKWLang.Get("Could not Connect to V-Stars!"), MB_OK);
        return;
    }
    {
        BKWProgress progress(BKWLang.Get("Communicating with VStars to perfom Bundle..."));
        CString open, exportProject;
        open.Format("File.Open(filename=\"%s\")", (LPCTSTR)path);
        exportProject.Format("ExportProject(filename=\"%s\")", (LPCTSTR)path);
        const CString commands[] = {open, "MakeSimulationProject()", "Project.Bundle.Run(Start,Accept)",
                                    exportProject, "File.Close()"};
        for (int i = 0; i < int(std::size(commands)); ++i) {
            SendCommand(socket, commands[i]);
            progress.Update(i + 1, long(std::size(commands)));
        }
    }
    m_instrument.ReadSensitivityResults(path);
    CString pattern;
    if (!RemoveWorkingFiles(path, pattern)) {
        CString text;
        text.Format(BKWLang.Get("Unable to remove temporary VStars directory.  Please remove manually.\n\n%s"),
                    (LPCTSTR)pattern);
        AfxMessageBox(text, MB_OK);
    }
    socket.Close();
}
