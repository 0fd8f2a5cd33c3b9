// CMainFrame: the Help menu's documents and web pages, and the UI themes.
#include "app/AboutDlg.h"
#include "app/CMainFrame.h"
#include "app/CTApp.h"
#include "app/UIThemes.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/FileSystem.h"
#include "platform/process/ShellOpen.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/docking/CExtPaintManager.h"

namespace
{
constexpr const char* kDefaultDocumentationSite = "https://www.brackwater.com/veltrane/documentation";

// The desktop's opener shows the file or the web page.
void Open(const CString& target)
{
    // A failed start is reported here, so the callers need no result.
    if (!platform::ShellOpen(std::string(target)))
        AfxMessageBox(BKWLang.Get("No program could be started to open ") + target + ".", MB_OK | MB_ICONSTOP);
}

void OpenProgramFile(const char* name)
{
    CTApp* app = GetTheApp();
    if (!app)
        return;
    // The name is appended as it stands, so the program directory has to end with a separator.
    const CString path = app->GetProgramDir() + name;
    if (!platform::FileExists(path))
        AfxMessageBox(BKWLang.Get("The file was not found: ") + path, MB_OK | MB_ICONSTOP);
    else
        Open(path);
}

// The address can be set in the application's settings. The built-in one serves when the entry is
// absent, and also when there is no application object to read settings from.
CString DocumentationSite()
{
    CTApp* app = GetTheApp();
    return app ? app->GetProfileString("Help", "VX-DocumentationSite", kDefaultDocumentationSite)
               : CString(kDefaultDocumentationSite);
}

// A document of the documentation module, whose installer names it in its own settings key.
void OpenDocument(const char* value)
{
    platform::SettingsStore documents(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane Documents"));
    // An empty entry counts as the module not being installed and leads to the offer to download
    // it. A path that is present goes straight to Open, which reports it if nothing could be
    // started.
    const CString path = documents.GetProfileString("Documents", value);
    if (!path.IsEmpty())
        Open(path);
    else if (AfxMessageBox(BKWLang.Get("Veltrane Documentation module is not installed.\nDownload now?"),
                           MB_YESNO) == IDYES)
        Open(DocumentationSite());
}
} // namespace

void CMainFrame::OnUserManual() { OpenDocument("VX User Manual"); }

void CMainFrame::OnHelpSystem() { OpenDocument("VX Help"); }

void CMainFrame::OnViewLicenseAgreement() { OpenProgramFile("license.rtf"); }

void CMainFrame::OnViewReadMe() { OpenProgramFile("_VXReadme.txt"); }

void CMainFrame::OnDocumentationSite() { Open(DocumentationSite()); }

void CMainFrame::OnMakerWebsite() { Open(AboutDlg::WebAddress); }

namespace
{
void InstallTheme(CMainFrame& frame, int code)
{
    // Choosing the current theme again costs no new paint manager, layout or redraw, and does not
    // store the setting again.
    if (UIThemes::IsInstalled(code))
        return;
    g_PaintManager.InstallPaintManager(UIThemes::NewPaintManager(code));
    // The layout is computed after the new paint manager is in place, and the redraw comes after
    // the layout so that the bars are painted at their new places.
    frame.RecalcLayout();
    frame.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The redraw above covers the frame and its children; the floating bars need their own.
    frame.RedrawFloatingFrames();
    // The code is handed to the application last, once the theme is in use.
    if (CTApp* app = GetTheApp())
        app->SetUITheme(code);
}
} // namespace

// The theme codes do not follow the order of the commands in MapFrameCommands: 101 is Office 2000
// and 102 is Office XP.
void CMainFrame::OnThemeOffice2003() { InstallTheme(*this, 100); }

void CMainFrame::OnThemeOffice2000() { InstallTheme(*this, 101); }

void CMainFrame::OnThemeOfficeXP() { InstallTheme(*this, 102); }

void CMainFrame::OnThemeStudio2005() { InstallTheme(*this, 103); }

void CMainFrame::OnUpdateTheme(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    // The radio mark comes from the paint manager in use, not from the last command, so it is also
    // right for a theme that was installed elsewhere.
    cmdUI->SetRadio(UIThemes::IsInstalled(UIThemes::CodeOfCommand(cmdUI->m_nID)));
}
