#pragma once
// The framework's document: the object that holds a program's data, with its title, its path and
// whether it has unsaved changes, the steps of making a new one, opening, saving and asking to
// save before the data go away, and the list of the views that show it.
#include "platform/core/CList.h"
#include "platform/core/CString.h"
#include "platform/ui/CCmdTarget.h"

#include <functional>

class CCmdUI;
class CView;

class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    // Its views stay, without a document.
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const CString& title) { m_strTitle = title; }
    const CString& GetPathName() const { return m_strPathName; }
    // Sets the path; a path that is not empty also gives the title (its file name) and, when asked,
    // enters the recent-file list.
    virtual void SetPathName(const CString& path, BOOL addToRecentFiles = TRUE);
    virtual BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified ? TRUE : FALSE; }

    // Empties the document's data.
    virtual void DeleteContents() {}
    // The document is being closed for good: its data go (DeleteContents).
    virtual void OnCloseDocument() { DeleteContents(); }
    virtual BOOL OnNewDocument();
    // Reads the document from the file through an archive; false (after telling the operator) when
    // the file cannot be read.
    virtual BOOL OnOpenDocument(LPCTSTR path);
    // Writes the document to a temporary file of its own beside the path and puts it in place only
    // when complete (platform::ReplacingFile: the file keeps its mode and owner, a link stays and
    // its file is replaced, what is no regular file is refused); false (after telling the operator)
    // when it cannot be written.
    virtual BOOL OnSaveDocument(LPCTSTR path);
    // With unsaved changes, asks whether to save them: true when the data may go (saved or not
    // wanted), false when the operator cancels or the save fails.
    virtual BOOL SaveModified();
    // Writes the document to the path, or to a path the operator chooses when it is empty, and
    // makes that path the document's; false when cancelled or not written.
    virtual BOOL DoSave(const CString& path);

    // The framework's commands of a document: Save (Save As without a path), Save As, and Close,
    // which in a program of one document starts a new one once the old one may go.
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();
    // The framework's send-mail command: a new message of the desktop's mail program with the
    // document attached, its file when it is saved and unchanged, else a copy as it is now written
    // under its title to a new temporary folder. The operator is told when there is no mail program.
    void OnFileSendMail();
    // Enabled while a mail program is installed.
    void OnUpdateFileSendMail(CCmdUI* cmdUI);

    // The view joins the list (leaving its former document's) and shows this document.
    void AddView(CView* view);
    // The view leaves the list and has no document any more.
    void RemoveView(CView* view);
    // The views in the order they joined: GetNextView returns the view at the position and moves
    // it on, to null after the last.
    POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
    CView* GetNextView(POSITION& position) const { return m_viewList.GetNext(position); }
    // Tells every view but the sender what changed (CView::OnUpdate).
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

protected:
    // OnSaveDocument's write, with the target checked (checkTarget throws a CFileException to refuse)
    // before the temporary file is made and again right before it takes the path's place, and
    // `replaced` run once it has with the descriptor that holds the new file's locks (its to keep
    // or close). A target that is no regular file is refused before anything, checkTarget too,
    // opens it. A failure is told; `why`, when given, receives the reason.
    BOOL WriteDocumentFile(LPCTSTR path, const std::function<void()>& checkTarget,
                           const std::function<void(int heldFile)>& replaced, CString* why = nullptr);

    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;

private:
    CList<CView*, CView*> m_viewList;
};
