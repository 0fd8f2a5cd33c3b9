#include "platform/doc/CSingleDocTemplate.h"

#include "platform/core/Exceptions.h"
#include "platform/doc/CDocument.h"
#include "platform/doc/CView.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/StringResources.h"

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, const CRuntimeClass* documentClass)
    : m_nIDResource(resourceId), m_pDocClass(documentClass)
{
}

BOOL CSingleDocTemplate::GetDocString(CString& text, DocStringIndex index) const
{
    CString docString;
    platform::StringResources::Load(m_nIDResource, docString);
    const std::string& fields = docString.str();
    std::size_t start = 0;
    for (int field = 0; field < index && start != std::string::npos; ++field)
        start = fields.find('\n', start) == std::string::npos ? std::string::npos : fields.find('\n', start) + 1;
    text.Empty();
    if (start == std::string::npos)
        return FALSE;
    const std::size_t end = fields.find('\n', start);
    text = CString(fields.substr(start, end == std::string::npos ? std::string::npos : end - start));
    return !text.IsEmpty();
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    CloseAllDocuments();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR path)
{
    bool created = false;
    if (!m_pOnlyDoc) {
        CObject* object = m_pDocClass->CreateObject();
        m_pOnlyDoc = dynamic_cast<CDocument*>(object);
        if (!m_pOnlyDoc) {
            delete object;
            throw CInvalidArgException(CString("not a document class: ") + m_pDocClass->m_lpszClassName);
        }
        created = true;
        if (m_frameMaker) {
            CFrameWnd* frame = m_frameMaker(*m_pOnlyDoc);
            if (!frame) {
                CloseAllDocuments();
                return nullptr;
            }
            if (CWinApp* app = AfxGetApp(); app && !app->m_pMainWnd)
                app->m_pMainWnd = frame;
        }
    } else if (!m_pOnlyDoc->SaveModified()) {
        return nullptr;
    }

    if (!path) {
        m_pOnlyDoc->SetPathName("");
        m_pOnlyDoc->SetTitle("Untitled");
        if (m_pOnlyDoc->OnNewDocument()) {
            InitialUpdateFrame(*m_pOnlyDoc);
            return m_pOnlyDoc;
        }
        if (created)
            CloseAllDocuments();
        return nullptr;
    }

    const BOOL wasModified = m_pOnlyDoc->IsModified();
    m_pOnlyDoc->SetModifiedFlag(FALSE);
    if (m_pOnlyDoc->OnOpenDocument(path)) {
        m_pOnlyDoc->SetPathName(path);
        InitialUpdateFrame(*m_pOnlyDoc);
        return m_pOnlyDoc;
    }
    if (created) {
        CloseAllDocuments();
    } else if (!m_pOnlyDoc->IsModified()) {
        m_pOnlyDoc->SetModifiedFlag(wasModified); // the previous job is untouched
    } else {
        m_pOnlyDoc->SetPathName("");
        m_pOnlyDoc->SetTitle("Untitled");
        m_pOnlyDoc->OnNewDocument();
        InitialUpdateFrame(*m_pOnlyDoc);
    }
    return nullptr;
}

void CSingleDocTemplate::CloseAllDocuments()
{
    if (!m_pOnlyDoc)
        return;
    m_pOnlyDoc->OnCloseDocument();
    CWinApp* app = AfxGetApp();
    auto* frame = app ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr;
    if (frame && frame->GetCreationDocument() != m_pOnlyDoc)
        frame = nullptr;
    delete m_pOnlyDoc; // while it goes, the main frame still shows it
    m_pOnlyDoc = nullptr;
    if (frame)
        frame->SetCreationDocument(nullptr);
}

void CSingleDocTemplate::InitialUpdateFrame(CDocument& document)
{
    for (POSITION position = document.GetFirstViewPosition(); position;)
        if (CView* view = document.GetNextView(position); view && IsWindow(view->m_hWnd))
            view->OnInitialUpdate();
    CWinApp* app = AfxGetApp();
    if (auto* frame = app ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr;
        frame && frame->GetActiveDocument() == &document && IsWindow(frame->m_hWnd))
        frame->UpdateFrameTitle();
}
