// "Run Bundle": the simulated network adjusted by the photogrammetry software, which must already be
// running on this computer and listening on its command port.
#include "document/CTDoc.h"
#include "instruments/devices/photogrammetry/DCameraNetworkInstrumentProp.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/net/CSocket.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

#include <cerrno>
#include <filesystem>
#include <string>

UINT DCameraNetworkInstrumentProp::s_photogrammetryPort = 1210;

namespace
{
// While it waits for a reply, the exchange serves the window's messages this often.
constexpr int kReplySliceMs = 100;
constexpr int kReplyBytes = 2048;

// One command: its text and a NUL, then one reply, which is not looked at. The reply is waited for
// until it comes or the software closes the connection (a bundle takes its time), serving the
// window's messages meanwhile.
void SendCommand(CSocket& socket, const CString& command)
{
    std::string bytes = command.GetString();
    bytes.push_back('\0');
    if (socket.Send(bytes.data(), int(bytes.size())) == SOCKET_ERROR)
        return;
    const int sendTimeout = socket.GetTimeout();
    socket.SetTimeout(kReplySliceMs);
    char reply[kReplyBytes];
    while (socket.Receive(reply, kReplyBytes) == SOCKET_ERROR && CAsyncSocket::GetLastError() == ETIMEDOUT)
        ProcessWaitingMessages();
    socket.SetTimeout(sendTimeout);
}

// Deletes what the software leaves in the folder beside the project, named like the project without
// its extension: every file and folder in it ("folder/*.*"); the folder itself stays. A link is
// removed, not what it names. False when there is no such folder or something could not go.
bool RemoveWorkingFiles(const CString& path, CString& pattern)
{
    namespace fs = std::filesystem;
    const fs::path project(path.GetString());
    const fs::path folder = project.parent_path() / project.stem();
    pattern = (folder / "*.*").string().c_str();
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error)))
        return false;
    bool removed = true;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code failed;
        if (fs::remove_all(entry->path(), failed) == static_cast<std::uintmax_t>(-1) || failed)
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
    // The commands quote the path: a quotation mark in it would end the file name early.
    if (path.Find('"') >= 0) {
        CString text;
        text.Format(BKWLang.Get("%s: a path with a quotation mark cannot be handed to V-Stars."), (LPCTSTR)path);
        AfxMessageBox(text, MB_OK);
        return;
    }
    CString written;
    if (!m_instrument.WriteAnalysisProject(path, &written)) {
        AfxMessageBox(written, MB_OK);
        return;
    }
    CSocket socket;
    if (!socket.Create()) {
        AfxMessageBox(BKWLang.Get("Could not create the V-Stars connection!"), MB_OK);
        return;
    }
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
