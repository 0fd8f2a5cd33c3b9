#pragma once
// The framework's document: the object that holds a program's data, with its title, its path and
// whether it has unsaved changes, and the steps of making a new one, opening, saving and asking to
// save before the data go away.
#include "platform/core/CString.h"
#include "platform/ui/CCmdTarget.h"

class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    ~CDocument() override = default;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const CString& title) { m_strTitle = title; }
    const CString& GetPathName() const { return m_strPathName; }
    // Sets the path; a path that is not empty also gives the title: its file name.
    virtual void SetPathName(const CString& path);
    virtual BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified ? TRUE : FALSE; }

    // Empties the document's data.
    virtual void DeleteContents() {}
    virtual BOOL OnNewDocument();
    // Reads the document from the file through an archive; false (after telling the operator) when
    // the file cannot be read.
    virtual BOOL OnOpenDocument(LPCTSTR path);
    // Writes the document to a temporary file beside the path and puts it in place only when
    // complete; false (after telling the operator) when it cannot be written.
    virtual BOOL OnSaveDocument(LPCTSTR path);
    // With unsaved changes, asks whether to save them: true when the data may go (saved or not
    // wanted), false when the operator cancels or the save fails.
    virtual BOOL SaveModified();

protected:
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
};
