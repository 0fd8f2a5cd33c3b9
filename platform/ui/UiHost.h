#pragma once
// The one door to the operator: message boxes, modal dialog runs, file, folder, colour and font
// choosers, popup menus, the wait cursor and progress displays with a stop button. The host in use
// answers them: the console host in headless runs (the default), a scripted host in tests, the
// desktop host on a display. Hosts also hear of every change of the window model.
#include "platform/core/CString.h"
#include "platform/ui/LogFont.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CDialog;
class CMenu;
class CWnd;

namespace platform {

enum class WindowChange : int {
    Created,
    Destroyed,
    Subclassed, // another object took over the window's handle
    Visibility,
    State,    // enabled, styles, check, selection, font
    Text,
    Geometry, // rectangle or parent
    Content,  // items of lists, trees, menus
    Repaint,
    Activate,
};

struct MessageBoxRequest {
    CString text;
    CString caption;
    UINT type = 0; // MB_ button set, icon and default button
    CWnd* owner = nullptr;
};

struct FileDialogRequest {
    bool open = true;
    bool multiple = false;
    CString title;
    CString defaultExt;
    CString fileName;
    CString initialDir;
    std::vector<std::pair<CString, CString>> filters; // description, patterns ("*.txt;*.csv")
    int filterIndex = 1;                                // 1-based
    DWORD flags = 0;                                    // OFN_ flags
    CWnd* owner = nullptr;
    std::vector<CString> paths; // the answer: full paths
};

struct FolderRequest {
    CString title;
    CString initialFolder;
    CWnd* owner = nullptr;
    CString folder; // the answer
};

struct ColorRequest {
    COLORREF color = 0; // initial, then the answer
    bool fullOpen = false;
    CWnd* owner = nullptr;
};

struct FontRequest {
    LOGFONT font;       // initial, then the answer
    COLORREF color = 0; // with effects
    int pointSize = 0;  // the answer, tenths of a point
    DWORD flags = 0;    // CF_ flags
    CWnd* owner = nullptr;
};

struct PopupMenuRequest {
    const CMenu* menu = nullptr;
    UINT flags = 0;
    CPoint point; // screen position
    CWnd* owner = nullptr;
};

// A progress display that the host shows while it exists.
class ProgressView {
public:
    virtual ~ProgressView() = default;
    virtual void SetText(const CString& text) = 0;
    virtual void SetProgress(long long done, long long total) = 0;
};

struct ProgressRequest {
    CString title;
    // Called on the GUI thread when the operator presses the stop button; none when empty.
    std::function<void()> onStop;
};

class UiHost {
public:
    virtual ~UiHost();

    static UiHost& Get();
    // Installs a host (not owned) and returns the previous one; null goes back to the console host.
    static UiHost* Install(UiHost* host);

    // Returns the button pressed (IDOK, IDCANCEL, IDYES, IDNO ...).
    virtual int MessageBox(const MessageBoxRequest& request) = 0;
    // Runs a dialog whose window exists and is initialised until it ends (EndDialog).
    virtual void RunModal(CDialog& dialog) = 0;
    // True with the answer filled in; false when cancelled.
    virtual bool ChooseFile(FileDialogRequest& request) = 0;
    virtual bool ChooseFolder(FolderRequest& request) = 0;
    virtual bool ChooseColor(ColorRequest& request) = 0;
    virtual bool ChooseFont(FontRequest& request) = 0;
    // The chosen command id; 0 when the menu was dismissed.
    virtual UINT TrackPopupMenu(const PopupMenuRequest& request) = 0;
    virtual std::unique_ptr<ProgressView> OpenProgress(const ProgressRequest& request) = 0;
    virtual void ShowWaitCursor(bool on);
    // The text on the clipboard; the base keeps it within the program.
    virtual void SetClipboardText(const CString& text);
    virtual CString GetClipboardText() const;
    // A picture (PNG bytes) on the clipboard; false when the clipboard cannot take it. The base
    // keeps it within the program.
    virtual bool SetClipboardImage(const std::string& png);
    const std::string& GetClipboardImage() const { return m_clipboardImage; }
    virtual void OnWindowChanged(CWnd& wnd, WindowChange change);
    virtual CSize GetScreenSize() const;
    // Where the window's client origin really lies on the screen, when the host shows the window;
    // false leaves the model's own geometry in charge.
    virtual bool GetClientOrigin(const CWnd& wnd, CPoint& origin) const;
    // The window's picture as the host shows it: its size and 0x00RRGGBB pixels, top row first; false
    // when the host shows no pixels of it (the base).
    virtual bool CaptureWindow(const CWnd& wnd, int& width, int& height, std::vector<DWORD>& pixels) const;
    // Brings the top-level window with this title to the foreground; false when none exists. The
    // base looks among the program's own windows.
    virtual bool ActivateTopLevelWindow(const CString& title);

    // A host's run of a message box, a dialog, a chooser or a popup menu while it lasts: the program
    // is inside it until it ends.
    class ModalRun {
    public:
        ModalRun();
        ~ModalRun();
        ModalRun(const ModalRun&) = delete;
        ModalRun& operator=(const ModalRun&) = delete;
    };
    static bool IsModalRunOpen();

    // The wait cursor shows while a Begin has not been ended.
    static void BeginWaitCursor();
    static void EndWaitCursor();
    static void RestoreWaitCursor();
    static bool IsWaitCursorShown();

private:
    CString m_clipboard;
    std::string m_clipboardImage;
};

} // namespace platform
