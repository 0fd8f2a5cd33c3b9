#pragma once
// The framework's template of a program with one document at a time: it creates the document
// from its run-time class once and reuses it for every new or opened file.
#include "platform/ui/CCmdTarget.h"

class CDocument;

class CSingleDocTemplate : public CCmdTarget
{
public:
    // The main window's frame and view are not made here: a run without windows has none.
    CSingleDocTemplate(UINT resourceId, const CRuntimeClass* documentClass);
    ~CSingleDocTemplate() override;

    // A new document (path null) or the file opened into the document; null on failure, after the
    // document's own message. A failed open leaves the previous job unless reading had emptied it,
    // in which case the document starts a new job.
    CDocument* OpenDocumentFile(LPCTSTR path);
    CDocument* GetDocument() const { return m_pOnlyDoc; }
    // Deletes the document.
    void CloseAllDocuments();
    // After a new or opened document: its views make their first update again and the main
    // frame showing it takes its title.
    void InitialUpdateFrame(CDocument& document);

    UINT GetResourceId() const { return m_nIDResource; }

private:
    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    CDocument* m_pOnlyDoc = nullptr;
};
