#pragma once
// The application object: start-up, the message loop with its idle work, shutdown. One exists per
// program; AfxGetApp finds it.
#include "platform/core/CString.h"
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/MessageBoxTypes.h"

#include <memory>

struct MSG;
class CCommandLineInfo;
class CWnd;
namespace platform {
class SettingsStore;
}

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    // The application's name (message box captions), its main window.
    LPCTSTR m_pszAppName;
    CWnd* m_pMainWnd = nullptr;

    virtual BOOL InitInstance();
    // The message loop until quit, then ExitInstance, whose value it returns.
    virtual int Run();
    // Idle work: the count restarts at 0 after every message; TRUE asks for more idle time. The base
    // updates the command user interface of the main window at count 0 and wants no more after it.
    virtual BOOL OnIdle(LONG count);
    // Sees each posted message first; the base offers it to the windows from the target up.
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual int ExitInstance();
    // AfxMessageBox comes here: the application's caption and the default icon of the button set.
    virtual int DoMessageBox(LPCTSTR text, UINT type, UINT helpId);

    CWnd* GetMainWnd() const { return m_pMainWnd; }

    // ---- Settings and command line (CWinAppProfile.cpp) ----
    // Settings live in the store of HKEY_CURRENT_USER\Software\<key>\<profile name> from SetRegistryKey
    // on (the profile name is the application's name); before it the profile calls read their
    // defaults and write nothing.
    void SetRegistryKey(LPCTSTR key);
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    // Null before SetRegistryKey.
    platform::SettingsStore* GetSettingsStore() const { return m_settings.get(); }
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const;
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr) const;
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    // Hands the program's arguments (platform::SetCommandLineArguments) to the object one by one.
    void ParseCommandLine(CCommandLineInfo& info);
    // ---- end of settings and command line ----

protected:
    int m_nExitCode = 0;

private:
    CString m_strAppName;
    CString m_strRegistryKey;
    std::shared_ptr<platform::SettingsStore> m_settings; // shared: deletes without the full type here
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
