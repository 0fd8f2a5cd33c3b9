// File > "Save As Read-Only Template..." and "Remote Window Viewer", and Help > "Check for VX Updates".
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CAppLauncher.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"
#include "view/CTView.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* kDefaultUpdateSite = "https://www.brackwater.com/veltrane/updates";

// The folder that holds the program: its path up to the last separator, the program folder when
// the path has none.
CString FolderOf(const CString& path)
{
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    if (slash >= 0)
        return path.Left(slash);
    CTApp* app = GetTheApp();
    return app ? app->GetProgramDir() : CString();
}
} // namespace

void CTView::MapFileCommands()
{
    MapCommand(ID_FILE_SAVE_READ_ONLY_TEMPLATE, &CTView::OnSaveReadOnlyTemplate);
    MapCommand(ID_FILE_REMOTE_WINDOW_VIEWER, &CTView::OnRemoteWindowViewer);
    MapCommand(ID_HELP_CHECK_FOR_UPDATES, &CTView::OnCheckForUpdates);
}

// Recorded only once a file was chosen; the document asks before it overwrites a template.
void CTView::OnSaveReadOnlyTemplate()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    CFileDialog chooser(FALSE, "dov", "*.dov", OFN_ENABLESIZING,
                        "Veltrane Template File (*.dov)|*.dov|All Files (*.*)|*.*||");
    const CString title = BKWLang.Get("Save Template as...");
    chooser.m_ofn.lpstrTitle = title.GetString();
    CString folder;
    if (CTApp* app = GetTheApp())
        folder = app->GetTemplateDir();
    chooser.m_ofn.lpstrInitialDir = folder.IsEmpty() ? nullptr : folder.GetString();
    if (chooser.DoModal() != IDOK)
        return;
    document->SaveAsTemplate(chooser.GetPathName());
    RecordLastCommand(TRUE);
}

// The viewer is a program of its own beside this one; it is never recorded.
void CTView::OnRemoteWindowViewer()
{
    CTApp* app = GetTheApp();
    if (!app)
        return;
    const CString path = app->GetProgramDir() + "VX RemoteWindowViewer.exe";
    CAppLauncher launcher(0);
    if (!launcher.Launch(path, "", FolderOf(path), 5, 1, 0))
        AfxMessageBox(BKWLang.Get("Could not run Remote Window Viewer."));
}

// The address of the update page is the "Help" setting "VX-UpdateSite".
void CTView::OnCheckForUpdates()
{
    CTApp* app = GetTheApp();
    const CString site =
        app ? app->GetProfileString("Help", "VX-UpdateSite", kDefaultUpdateSite) : CString(kDefaultUpdateSite);
    platform::ShellOpen(std::string(site));
}
