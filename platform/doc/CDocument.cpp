#include "platform/doc/CDocument.h"

#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/doc/CView.h"
#include "platform/doc/FrameworkCommands.h"
#include "platform/doc/ReplacingFile.h"
#include "platform/process/MailProgram.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/WinMessages.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument()
{
    MapCommand(platform::commands::FileSave, &CDocument::OnFileSave);
    MapCommand(platform::commands::FileSaveAs, &CDocument::OnFileSaveAs);
    MapCommand(platform::commands::FileClose, &CDocument::OnFileClose);
}

CDocument::~CDocument()
{
    while (!m_viewList.IsEmpty())
        m_viewList.RemoveHead()->m_pDocument = nullptr;
}

void CDocument::AddView(CView* view)
{
    if (view->m_pDocument == this)
        return;
    if (view->m_pDocument)
        view->m_pDocument->RemoveView(view);
    m_viewList.AddTail(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    if (POSITION position = m_viewList.Find(view)) {
        m_viewList.RemoveAt(position);
        view->m_pDocument = nullptr;
    }
}

// A view may leave the list while it is told: the next one is taken before.
void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    for (POSITION position = GetFirstViewPosition(); position;) {
        CView* view = GetNextView(position);
        if (view != sender)
            view->OnUpdate(sender, hint, hintObject);
    }
}

void CDocument::SetPathName(const CString& path, BOOL addToRecentFiles)
{
    m_strPathName = path;
    if (path.IsEmpty())
        return;
    const std::size_t slash = path.str().rfind('/');
    m_strTitle = slash == std::string::npos ? path : CString(path.str().substr(slash + 1));
    if (CWinApp* app = AfxGetApp(); app && addToRecentFiles)
        app->AddToRecentFileList(path);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR path)
{
    try {
        CFile file(path, CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = this;
        DeleteContents();
        Serialize(ar);
        ar.Close();
    } catch (const CException& e) {
        DeleteContents();
        AfxMessageBox(CString("Unable to read \"") + path + "\".\n" + e.GetErrorMessage(), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR path) { return WriteDocumentFile(path, {}, {}); }

BOOL CDocument::WriteDocumentFile(LPCTSTR path, const std::function<void()>& checkTarget,
                                  const std::function<void(int heldFile)>& replaced, CString* why)
{
    const auto refuse = [&](const platform::ReplacingFile& written) {
        throw CFileException(CFileException::genericException, written.GetError(), path);
    };
    try {
        if (const CString reason = platform::ReplacingFile::NoRegularFile(path); !reason.IsEmpty())
            throw CFileException(CFileException::genericException, CString(path) + ": " + reason, path);
        if (checkTarget)
            checkTarget();
        platform::ReplacingFile written(path, platform::ReplacingFile::InPlace::Never);
        if (written.Failed())
            refuse(written);
        CFile file(written.GetPath(), CFile::modeWrite);
        {
            CArchive ar(&file, CArchive::store, CArchive::kFileStoreBlock);
            ar.m_pDocument = this;
            Serialize(ar);
            ar.Close();
        }
        file.Close();
        if (checkTarget)
            checkTarget();
        if (!written.Commit())
            refuse(written);
        if (replaced)
            replaced(written.ReleaseDescriptor());
    } catch (const CException& e) {
        if (why)
            *why = e.GetErrorMessage();
        AfxMessageBox(CString("Unable to write \"") + path + "\".\n" + e.GetErrorMessage(), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strTitle.IsEmpty() ? CString("Untitled") : m_strTitle;
    switch (AfxMessageBox("Save changes to " + name + "?", MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDNO:
        return TRUE;
    case IDYES:
        break;
    default:
        return FALSE;
    }
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(const CString& path)
{
    CString target = path;
    if (target.IsEmpty()) {
        platform::FileDialogRequest request;
        request.open = false;
        request.title = "Save As";
        request.fileName = m_strTitle.IsEmpty() ? CString("Untitled") : m_strTitle;
        if (!platform::UiHost::Get().ChooseFile(request) || request.paths.empty())
            return FALSE;
        target = request.paths.front();
    }
    if (!OnSaveDocument(target))
        return FALSE;
    SetPathName(target);
    return TRUE;
}

void CDocument::OnFileSave()
{
    // Without a path the document's own Save As asks for one.
    if (m_strPathName.IsEmpty())
        OnCmdMsg(platform::commands::FileSaveAs, CN_COMMAND, nullptr, nullptr);
    else
        DoSave(m_strPathName);
}

void CDocument::OnFileSaveAs() { DoSave(""); }

namespace
{
constexpr const char* kNoMailProgram = "Unable to load mail system support.";
}

void CDocument::OnFileSendMail()
{
    if (!platform::MailProgramInstalled()) {
        AfxMessageBox(kNoMailProgram, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CString attachment = m_strPathName;
    if (attachment.IsEmpty() || IsModified()) {
        std::error_code error;
        std::string folder = (std::filesystem::temp_directory_path(error) / "veltrane-mail-XXXXXX").string();
        if (error || !::mkdtemp(folder.data())) {
            AfxMessageBox("Unable to make a folder for the mailed copy.", MB_OK | MB_ICONERROR);
            return;
        }
        std::string name = m_strTitle.IsEmpty() ? std::string("Untitled") : std::string(m_strTitle.GetString());
        std::replace(name.begin(), name.end(), '/', '_');
        attachment = (std::filesystem::path(folder) / name).string().c_str();
        // The copy leaves the document's path and lock as they are; writing may clear the
        // modified state, which comes back.
        const BOOL modified = IsModified();
        const BOOL written = WriteDocumentFile(attachment, {}, {});
        SetModifiedFlag(modified);
        if (!written)
            return;
    }
    if (!platform::MailFile(attachment.GetString()))
        AfxMessageBox(kNoMailProgram, MB_OK | MB_ICONEXCLAMATION);
}

void CDocument::OnUpdateFileSendMail(CCmdUI* cmdUI) { cmdUI->Enable(platform::MailProgramInstalled()); }

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    SetModifiedFlag(FALSE); // the operator has answered for the changes
    if (CWinApp* app = AfxGetApp(); app && !app->OnCmdMsg(platform::commands::FileNew, CN_COMMAND, nullptr, nullptr))
        app->OnFileNew();
}
