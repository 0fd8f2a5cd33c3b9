#pragma once
// A text document kept in a collection.
#include "document/database/DatabaseItem.h"
#include "document/database/VXDocIndex.h"

#include <memory>

class CollectionVXDocs;
class CVXPadDocument;

class VXDoc : public DatabaseItem
{
    DECLARE_SERIAL(VXDoc)
public:
    VXDoc();
    VXDoc(const VXDoc& other);
    VXDoc& operator=(const VXDoc& other);
    ~VXDoc() override;

    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionVXDocs* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionVXDocs* list) { m_ownerList = list; }
    VXDocIndex GetIndex() const { return m_index; }
    void SetIndex(const VXDocIndex& index) { m_index = index; }

    // The document's RTF text.
    CVXPadDocument& GetPadDocument() const { return *m_pad; }
    // Opens the document, titled with the item's name, in the desktop's RTF editor.
    void OpenInNotepad();
    // Stops waiting for the document's editor.
    void StopEditing();
    // With a job tree, a node labelled with the name, last under the folder's node, made once.
    virtual void InsertIntoBranch(DatabaseItem& folder);

protected:
    CString m_name;
    CollectionVXDocs* m_ownerList = nullptr;
    VXDocIndex m_index;
    std::unique_ptr<CVXPadDocument> m_pad;
};
