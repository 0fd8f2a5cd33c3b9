#pragma once
// The application object: start-up, the message loop with its idle work, shutdown. One exists per
// program; AfxGetApp finds it.
#include "platform/core/CString.h"
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ResourceHandles.h"

#include <cstdint>
#include <memory>
#include <vector>

struct MSG;
class CCommandLineInfo;
class CCmdUI;
class CDocument;
class CRecentFileList;
class CSingleDocTemplate;
class CWnd;
namespace platform {
class SettingsStore;
class ShellRequestListener;
}

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    // The application's name (message box captions), its main window.
    LPCTSTR m_pszAppName;
    CWnd* m_pMainWnd = nullptr;
    // The pages a print preview shows at once.
    UINT m_nNumPreviewPages = 1;
    // The command line while its shell print command sends the direct print command; null else.
    CCommandLineInfo* m_pCmdInfo = nullptr;

    virtual BOOL InitInstance();
    // The message loop until quit, then ExitInstance, whose value it returns.
    virtual int Run();
    // Idle work: the count restarts at 0 after every message; TRUE asks for more idle time. The base
    // updates the command user interface of the main window at count 0 and wants no more after it.
    virtual BOOL OnIdle(LONG count);
    // Sees each posted message first; the base offers it to the windows from the target up.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // The base waits for what the program's end must not leave behind: the recent-file list's write
    // and the update of the desktop's file types.
    virtual int ExitInstance();
    // AfxMessageBox comes here: the application's caption and the default icon of the button set.
    virtual int DoMessageBox(LPCTSTR text, UINT type, UINT helpId);

    CWnd* GetMainWnd() const { return m_pMainWnd; }
    // An icon resource's handle (its id, which a host draws); null for id 0.
    static HICON LoadIcon(UINT id) { return reinterpret_cast<HICON>(std::uintptr_t(id)); }
    // A program cursor resource's handle; null when no cursor of that id exists. They need no
    // application object: a window shown without one loads its cursors the same way.
    static HCURSOR LoadCursor(UINT id);
    // A system cursor's handle (IDC_ARROW, IDC_CROSS, IDC_SIZEALL); null for another name.
    static HCURSOR LoadStandardCursor(LPCTSTR name);

    // ---- Settings, command line and documents (CWinAppProfile.cpp) ----
    // Settings live in the store of HKEY_CURRENT_USER\Software\<key>\<profile name> from SetRegistryKey
    // on (the profile name is the application's name); before it the profile calls read their
    // defaults and write nothing.
    void SetRegistryKey(LPCTSTR key);
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    // Null before SetRegistryKey.
    platform::SettingsStore* GetSettingsStore() const { return m_settings.get(); }
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const;
    // A setting of a bounded range: a stored value outside it is refused and the default used
    // (SettingsStore::TakeRangeNotices names it).
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, UINT defaultValue, UINT minimum, UINT maximum) const;
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr) const;
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    // Hands the program's arguments (platform::SetCommandLineArguments) to the object one by one.
    void ParseCommandLine(CCommandLineInfo& info);

    // Documents: the application owns its templates; the first one makes new and opened documents.
    void AddDocTemplate(CSingleDocTemplate* docTemplate);
    // The file opened as the document; null on failure.
    virtual CDocument* OpenDocumentFile(LPCTSTR path);
    // A new, empty document.
    void OnFileNew();
    // Runs the command line's shell command: a new document or the named file opened; printing
    // (/p, /pt) opens the file and sends the main window the direct print command with the command
    // line at hand, then returns false, so that the program ends. DDE and shell registration do not
    // exist here: they are refused with a message. False on failure.
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    // A shell request in the framework's form (platform/ui/ShellRequests.h: a double quote inside an
    // argument written twice): [open("path")] opens the file as the document; [print("path")] and
    // [printto("path","printer","driver","port")] print it as /p and /pt do. False when nothing
    // opened.
    virtual BOOL OnDDECommand(LPTSTR command);
    // From now on the shell's requests that a later start hands on (platform/ui/ShellRequests.h)
    // reach OnDDECommand from the event loop, each in its turn. A request waits while the program is
    // inside something it cannot leave for it (a modal dialog or a message box is open, the loop
    // runs inside an operation that waits, the main window is disabled), and is carried out once
    // that is over; one that is no request of the framework's form is refused with its reason.
    void EnableShellOpen();
    // Registers the document templates' file types with the desktop (platform/ui/ShellFileTypes.h),
    // opened by this program. The compatibility flag's print verbs have no form here.
    void RegisterShellFileTypes(BOOL compatibility = FALSE);
    // Deletes the documents, as closing the main window does.
    void CloseAllDocuments(BOOL endSession);
    // Reads the recent-file list of that many entries from the settings (after SetRegistryKey).
    void LoadStdProfileSettings(UINT maxRecentFiles = 4);
    // Puts the path first in the recent-file list and writes the list back.
    virtual void AddToRecentFileList(LPCTSTR path);
    // Null until LoadStdProfileSettings.
    CRecentFileList* GetRecentFileList() const { return m_recentFiles.get(); }
    // ---- end of settings, command line and documents ----

    // ---- The framework's commands of the application ----
    // Opens the recent file of the command; a file that no longer opens leaves the list.
    void OnOpenRecentFile(UINT id);
    // Shows the recent files in place of the menu's first entry, or that entry greyed out.
    void OnUpdateRecentFileMenu(CCmdUI* cmdUI);
    // Closes the main window as its close box does, so the document may ask to save first.
    void OnAppExit();
    // The print setup: the paper and orientation of the application's printer; OK makes them the
    // ones every later print and page setup starts from. An application maps it to its command.
    void OnFilePrintSetup();

protected:
    int m_nExitCode = 0;

private:
    CString m_strAppName;
    CString m_strRegistryKey;
    // Shared pointers delete without the full types here.
    std::shared_ptr<platform::SettingsStore> m_settings;
    std::vector<std::shared_ptr<CSingleDocTemplate>> m_docTemplates;
    std::shared_ptr<CRecentFileList> m_recentFiles;
    std::shared_ptr<platform::ShellRequestListener> m_shellRequests;
    // The shell's requests taken, in the order they came, and the timer that tries them again.
    std::vector<CString> m_pendingShellRequests;
    UINT_PTR m_shellRequestRetry = 0;
    // What the shell's requests wait for now; empty when they can be carried out.
    CString WhyShellRequestsWait() const;
    void CarryOutShellRequests();
};

CWinApp* AfxGetApp();
LPCTSTR AfxGetAppName();
CWnd* AfxGetMainWnd();
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
// Asks the loop to end with the given code.
void AfxPostQuitMessage(int exitCode);
// Runs the application: InitInstance, then Run; a failed start-up returns ExitInstance's value.
int AfxWinMain();

namespace platform {
// Offers a message to the windows from its target up to the top-level window; true when consumed.
BOOL WalkPreTranslateTree(MSG* msg);
} // namespace platform
