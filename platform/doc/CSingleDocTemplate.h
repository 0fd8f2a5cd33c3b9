#pragma once
// The framework's template of a program with one document at a time: it creates the document
// from its run-time class once and reuses it for every new or opened file.
#include "platform/core/CString.h"
#include "platform/ui/CCmdTarget.h"

#include <functional>
#include <utility>

class CDocument;
class CFrameWnd;

class CSingleDocTemplate : public CCmdTarget
{
public:
    // Makes the frame (and its view) that shows a new document; null when it cannot be made.
    using FrameMaker = std::function<CFrameWnd*(CDocument&)>;

    // The fields of the document string, separated by "\n" in this order (an empty field is "").
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    CSingleDocTemplate(UINT resourceId, const CRuntimeClass* documentClass);
    ~CSingleDocTemplate() override;

    // The maker of the document's frame, called once the document is made; without one the
    // document has no frame.
    void SetFrameMaker(FrameMaker maker) { m_frameMaker = std::move(maker); }

    // A new document (path null) or the file opened into the document; null on failure, after the
    // document's own message. The first document gets its frame, which becomes the application's
    // main window when it has none. A failed open leaves the previous job unless reading had
    // emptied it, in which case the document starts a new job.
    CDocument* OpenDocumentFile(LPCTSTR path);
    CDocument* GetDocument() const { return m_pOnlyDoc; }
    // Deletes the document.
    void CloseAllDocuments();
    // After a new or opened document: its views make their first update again and the main
    // frame showing it takes its title.
    void InitialUpdateFrame(CDocument& document);

    UINT GetResourceId() const { return m_nIDResource; }
    // One field of the document string, the string resource of the template's id (the program's
    // title, the document's names, its file filter and extension, its registered file type); false
    // when it is empty.
    BOOL GetDocString(CString& text, DocStringIndex index) const;

private:
    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    CDocument* m_pOnlyDoc = nullptr;
    FrameMaker m_frameMaker;
};
