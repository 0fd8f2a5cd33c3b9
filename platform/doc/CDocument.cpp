#include "platform/doc/CDocument.h"

#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/doc/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UiHost.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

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

void CDocument::SetPathName(const CString& path)
{
    m_strPathName = path;
    if (path.IsEmpty())
        return;
    const std::size_t slash = path.str().rfind('/');
    m_strTitle = slash == std::string::npos ? path : CString(path.str().substr(slash + 1));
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

BOOL CDocument::OnSaveDocument(LPCTSTR path)
{
    const CString temporary = SaveTemporaryPath(path);
    try {
        {
            CFile file(temporary, CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store, CArchive::kFileArchiveBuffer);
            ar.m_pDocument = this;
            Serialize(ar);
            ar.Close();
            file.Close();
        }
        CFile::Rename(temporary, path);
    } catch (const CException& e) {
        try {
            CFile::Remove(temporary);
        } catch (const CFileException&) {
        }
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
    CString path = m_strPathName;
    if (path.IsEmpty()) {
        platform::FileDialogRequest request;
        request.open = false;
        request.fileName = name;
        if (!platform::UiHost::Get().ChooseFile(request) || request.paths.empty())
            return FALSE;
        path = request.paths.front();
    }
    if (!OnSaveDocument(path))
        return FALSE;
    SetPathName(path);
    return TRUE;
}
