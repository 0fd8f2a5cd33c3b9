// CWinApp: the settings store that stands in for the registry, the command line and the documents.
#include "platform/doc/CRecentFileList.h"
#include "platform/doc/CSingleDocTemplate.h"
#include "platform/doc/FrameworkCommands.h"
#include "platform/print/CPageSetupDialog.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/ShellFileTypes.h"
#include "platform/ui/ShellRequests.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/WinMessages.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Keeps a copy of the key, since the public pointers refer to member text. Calling it again puts a
// new store in place of the earlier one.
void CWinApp::SetRegistryKey(LPCTSTR key)
{
    m_strRegistryKey = key ? key : "";
    m_pszRegistryKey = m_strRegistryKey;
    m_pszProfileName = m_pszAppName;
    m_settings = std::make_shared<platform::SettingsStore>(
        platform::SettingsStore::ApplicationFile(m_pszRegistryKey, m_pszProfileName));
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const
{
    // Without a store a negative default comes back wrapped: -1 becomes 4294967295, and a cast to
    // int restores it.
    return m_settings ? m_settings->GetProfileInt(section, entry, defaultValue) : UINT(defaultValue);
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, UINT defaultValue, UINT minimum, UINT maximum) const
{
    return m_settings ? m_settings->GetProfileInt(section, entry, defaultValue, minimum, maximum) : defaultValue;
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue) const
{
    if (!m_settings)
        return CString(defaultValue);
    // The store is handed an empty string in place of a null default.
    return m_settings->GetProfileString(section, entry, defaultValue ? defaultValue : "");
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value)
{
    // Before SetRegistryKey this returns FALSE, the same result as a write the store fails.
    return m_settings && m_settings->WriteProfileInt(section, entry, value) ? TRUE : FALSE;
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    return m_settings && m_settings->WriteProfileString(section, entry, value) ? TRUE : FALSE;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    platform::ParseCommandLineArguments(platform::GetCommandLineArguments(), info);
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* docTemplate)
{
    // Takes ownership, so the template must come from new and be added only once; a second shared
    // pointer made from the same raw pointer would delete it twice.
    m_docTemplates.push_back(std::shared_ptr<CSingleDocTemplate>(docTemplate));
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR path)
{
    // Templates after the first are never asked to open a file here, so the order of the
    // AddDocTemplate calls matters.
    return m_docTemplates.empty() ? nullptr : m_docTemplates.front()->OpenDocumentFile(path);
}

void CWinApp::OnFileNew()
{
    // A null path asks the template for a new, empty document instead of a file.
    if (!m_docTemplates.empty())
        m_docTemplates.front()->OpenDocumentFile(nullptr);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNothing:
        return TRUE;
    case CCommandLineInfo::FileNew:
        // The command goes through the command map first, so an application that maps FileNew
        // itself has its own handler run; OnFileNew is the fallback.
        if (!OnCmdMsg(platform::commands::FileNew, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        // Success is judged by whether the first template now has a document, not by whether the
        // command was handled.
        return !m_docTemplates.empty() && m_docTemplates.front()->GetDocument();
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(info.m_strFileName) ? TRUE : FALSE;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        if (OpenDocumentFile(info.m_strFileName)) {
            // Whatever keeps the job from printing is said, by the print command or here.
            int probe = 0;
            // The probe finds out beforehand whether the main window has a print command, so that
            // a window without one leads to the message below instead of silence.
            if (m_pMainWnd && m_pMainWnd->OnCmdMsg(platform::commands::FilePrintDirect, CN_COMMAND, nullptr, &probe)) {
                // The print command reads its printer and file from here. The pointer is set only
                // around SendMessage, which returns after the command has run, because info
                // belongs to the caller and may not outlive this call.
                m_pCmdInfo = &info;
                m_pMainWnd->SendMessage(WM_COMMAND, platform::commands::FilePrintDirect, 0);
                m_pCmdInfo = nullptr;
            } else {
                AfxMessageBox(CString("\"") + info.m_strFileName + "\" was not printed: its window prints nothing.",
                              MB_OK | MB_ICONEXCLAMATION);
            }
        }
        return FALSE; // printed (or not): the program ends
    default:
        AfxMessageBox("DDE and file-type registration from the command line are not supported on this system.");
        return FALSE;
    }
}

namespace
{
// The arguments of a request of the form [name("a","b",...)]; false when it is not one.
bool ParseDdeRequest(const std::string& request, const std::string& name, std::vector<CString>& arguments)
{
    CString found;
    // The name is compared exactly, so "print" does not match a "printto" request.
    return platform::ParseShellRequest(CString(request), found, arguments) && found.str() == name;
}

// Whether the request is one OnDDECommand carries out.
bool IsShellCommand(const CString& request)
{
    CString name;
    std::vector<CString> arguments;
    if (!platform::ParseShellRequest(request, name, arguments))
        return false;
    // These names and argument counts must match the ones OnDDECommand tests. A form accepted only
    // here would be queued and answered as taken, then dropped without a refusal.
    return ((name == "open" || name == "print") && arguments.size() == 1) ||
           (name == "printto" && arguments.size() == 4);
}

// How often requests that wait are tried again.
constexpr UINT kShellRequestRetryMs = 100;
} // namespace

BOOL CWinApp::OnDDECommand(LPTSTR command)
{
    const std::string request = command ? command : "";
    std::vector<CString> arguments;
    // For example, [open("a.txt")] gives one argument and opens a.txt, while an open request with
    // two arguments falls through the tests below and ends in FALSE.
    if (ParseDdeRequest(request, "open", arguments) && arguments.size() == 1)
        return OpenDocumentFile(arguments[0]) ? TRUE : FALSE;
    CCommandLineInfo print;
    if (ParseDdeRequest(request, "print", arguments) && arguments.size() == 1) {
        print.m_nShellCommand = CCommandLineInfo::FilePrint;
    } else if (ParseDdeRequest(request, "printto", arguments) && arguments.size() == 4) {
        print.m_nShellCommand = CCommandLineInfo::FilePrintTo;
        print.m_strPrinterName = arguments[1];
        print.m_strDriverName = arguments[2];
        print.m_strPortName = arguments[3];
    } else {
        return FALSE;
    }
    // The file comes first in both print forms; printto adds printer, driver and port as arguments
    // 1 to 3.
    print.m_strFileName = arguments[0];
    ProcessShellCommand(print);
    return TRUE;
}

CString CWinApp::WhyShellRequestsWait() const
{
    // A request carried out inside a dialog's or a box's run would open a job beneath it.
    if (platform::UiHost::IsModalRunOpen() || platform::EventLoop::Get().Depth() > 1)
        return "a dialog or a message box is open in the running copy";
    // With no main window, or one not yet created, nothing is held back on its account.
    if (const CWnd* main = AfxGetMainWnd(); main && main->GetSafeHwnd() && !main->IsWindowEnabled())
        return "the running copy's window takes no input now";
    return CString();
}

// Runs from a posted task or from the retry timer. The wait is tested again before each request,
// because carrying one out can open a box whose own loop calls this method again; that inner call
// finds the box open and leaves the rest queued.
void CWinApp::CarryOutShellRequests()
{
    platform::EventLoop& loop = platform::EventLoop::Get();
    while (!m_pendingShellRequests.empty() && WhyShellRequestsWait().IsEmpty()) {
        std::string command = m_pendingShellRequests.front().str();
        // Taken off the queue before it is carried out, so an inner call cannot run it a second
        // time, and requests arriving meanwhile can be appended.
        m_pendingShellRequests.erase(m_pendingShellRequests.begin());
        // OnDDECommand takes a writable string, which the local copy supplies.
        OnDDECommand(command.data());
    }
    if (m_pendingShellRequests.empty()) {
        // The id is zeroed as the timer is stopped, so the destructor does not stop it again and a
        // later wait can start a new one.
        if (m_shellRequestRetry)
            loop.KillTimer(nullptr, std::exchange(m_shellRequestRetry, 0));
    } else if (!m_shellRequestRetry) {
        // At most one timer runs, however many requests wait; it repeats until a pass finds the
        // queue empty.
        m_shellRequestRetry = loop.SetTimer(nullptr, 0, kShellRequestRetryMs, [this] { CarryOutShellRequests(); });
    }
}

void CWinApp::EnableShellOpen()
{
    m_shellRequests = std::make_shared<platform::ShellRequestListener>([this](const CString& request) {
        platform::ShellRequestAnswer answer;
        // A refused request never enters the queue.
        if (!IsShellCommand(request)) {
            answer.kind = platform::ShellRequestHanded::Refused;
            answer.reason = "the running copy takes no such request";
            return answer;
        }
        // Queued whether or not it has to wait. The reason only tells the sender how things stand
        // now; CarryOutShellRequests asks again when the turn comes.
        m_pendingShellRequests.push_back(request);
        answer.reason = WhyShellRequestsWait();
        if (!answer.reason.IsEmpty())
            answer.kind = platform::ShellRequestHanded::Waiting;
        // Carried out in a turn of its own, after the answer has gone, while the listener lasts.
        platform::EventLoop::Get().PostTask([this, alive = std::weak_ptr(m_shellRequests)] {
            // The listener is a member of the application, so a listener that is gone means this
            // object may be gone too, and the task then does nothing. The weak pointer keeps the
            // task from prolonging the listener's life.
            if (alive.lock())
                CarryOutShellRequests();
        });
        return answer;
    });
}

void CWinApp::RegisterShellFileTypes(BOOL)
{
    std::error_code error;
    // The link names the running program's file. If it cannot be read, the error code is set and
    // the loop below registers nothing.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    for (const auto& docTemplate : m_docTemplates) {
        platform::DesktopFileType type;
        type.program = program.c_str();
        docTemplate->GetDocString(type.programName, CSingleDocTemplate::windowTitle);
        docTemplate->GetDocString(type.extension, CSingleDocTemplate::filterExt);
        docTemplate->GetDocString(type.typeId, CSingleDocTemplate::regFileTypeId);
        docTemplate->GetDocString(type.typeName, CSingleDocTemplate::regFileTypeName);
        // A template without an extension or a type id describes no file type and is passed over.
        if (!error && !type.extension.IsEmpty() && !type.typeId.IsEmpty())
            platform::RegisterDesktopFileType(type);
    }
}

void CWinApp::CloseAllDocuments(BOOL)
{
    for (const auto& docTemplate : m_docTemplates)
        docTemplate->CloseAllDocuments();
}

void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles)
{
    // Both ends of the range count, hence the 1: a last id 15 above the first allows 16 entries. A
    // longer list would have entries with no command id.
    const UINT most = platform::commands::FileMruLast - platform::commands::FileMruFirst + 1;
    m_recentFiles = std::make_shared<CRecentFileList>("Recent File List", int(std::min(maxRecentFiles, most)));
    // The list is read through this application's profile calls, so the store must exist by now
    // for saved entries to appear.
    m_recentFiles->ReadList(*this);
}

void CWinApp::AddToRecentFileList(LPCTSTR path)
{
    // Does nothing until LoadStdProfileSettings has made the list, or for an empty path.
    if (!m_recentFiles || !path || !*path)
        return;
    m_recentFiles->Add(path);
    m_recentFiles->WriteList(*this);
}

void CWinApp::OnOpenRecentFile(UINT id)
{
    // The command's distance from the first id is the place in the list: the first id plus 2 opens
    // entry 2, the third file.
    const int index = int(id - platform::commands::FileMruFirst);
    if (!m_recentFiles || index >= m_recentFiles->GetSize())
        return;
    // A copy, so the path stays whole if the list changes while the file is being opened.
    const CString path = (*m_recentFiles)[index];
    if (!OpenDocumentFile(path)) {
        m_recentFiles->Remove(index);
        m_recentFiles->WriteList(*this);
    }
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* cmdUI)
{
    CMenu* menu = cmdUI->m_pMenu;
    // With no menu there is nothing to fill in, so the item is just enabled or greyed.
    if (!menu) {
        cmdUI->Enable(m_recentFiles && m_recentFiles->GetSize() > 0);
        return;
    }
    // The entries of the last pass go; the first id stays as the place holder.
    for (UINT id = platform::commands::FileMruFirst + 1; id <= platform::commands::FileMruLast; ++id)
        menu->DeleteMenu(id, MF_BYCOMMAND);
    const int count = m_recentFiles ? m_recentFiles->GetSize() : 0;
    if (count == 0) {
        // The text is written anew as well, since the entry may still show a file that has left
        // the list.
        menu->ModifyMenu(cmdUI->m_nIndex, MF_BYPOSITION | MF_STRING, platform::commands::FileMruFirst, "Recent File");
        cmdUI->Enable(FALSE);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const UINT flags = MF_BYPOSITION | MF_STRING;
        const UINT id = platform::commands::FileMruFirst + UINT(i);
        // The first file overwrites the place holder and the others go in below it. With the place
        // holder at position 5 and three files, entry 5 is changed and 6 and 7 are inserted.
        if (i == 0)
            menu->ModifyMenu(cmdUI->m_nIndex, flags, id, m_recentFiles->GetMenuText(i));
        else
            menu->InsertMenu(cmdUI->m_nIndex + UINT(i), flags, id, m_recentFiles->GetMenuText(i));
    }
    cmdUI->Enable(TRUE);
    // Steps over the inserted entries, so that the menu's update pass goes on after them: in the
    // example above the index moves from 5 to 7. The entry count is taken anew because the
    // deletions and insertions changed it.
    cmdUI->m_nIndex += UINT(count - 1);
    cmdUI->m_nIndexMax = UINT(menu->GetMenuItemCount());
}

void CWinApp::OnAppExit()
{
    // Without a window to close, the loop is asked to end directly, with the exit code held so
    // far.
    if (m_pMainWnd && IsWindow(m_pMainWnd->m_hWnd))
        m_pMainWnd->SendMessage(WM_CLOSE);
    else
        AfxPostQuitMessage(m_nExitCode);
}

// The page setup without its margins: the paper and the way round.
void CWinApp::OnFilePrintSetup()
{
    CPageSetupDialog setup(0);
    // Cancelling leaves the selected printer as it was.
    if (setup.DoModal() == IDOK)
        SelectPrinter(setup.m_psd.devNames, setup.m_psd.devMode);
}
