#pragma once
// A text document kept in a collection.
#include "document/database/DatabaseItem.h"
#include "document/database/VXDocIndex.h"

#include <memory>

class CollectionVXDocs;
class CStringArray;
class CVXPadDocument;

class VXDoc : public DatabaseItem
{
    DECLARE_SERIAL(VXDoc)
public:
    VXDoc();
    VXDoc(const VXDoc& other);
    VXDoc& operator=(const VXDoc& other);
    ~VXDoc() override;

    // The record: version BYTE 0 (read and not compared), the name, then the content's record.
    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    // "<collection>::<name>".
    CString GetFullName() const;
    CollectionVXDocs* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionVXDocs* list) { m_ownerList = list; }
    VXDocIndex GetIndex() const { return *m_index; }
    void SetIndex(const VXDocIndex& index) { *m_index = index; }

    // The document's RTF text.
    CVXPadDocument& GetPadDocument() const { return *m_pad; }
    // Opens the document, titled with the item's name, in the desktop's RTF editor.
    void Open();
    // Whether the editor runs on the document.
    bool IsOpen() const;
    // Ends a running editor.
    void CloseEditor();
    // One text paragraph per line; refused (false) while the editor runs.
    bool AppendTextLines(const CStringArray& lines);
    // The content becomes the file's; false when it cannot be read.
    bool LoadContent(const char* path);
    // The content written to the file; false when it cannot be written.
    bool SaveContent(const char* path);

    void UpdateTreeLabel() override;
    // The "Doc" popup, "Edit" ticked while the editor runs.
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void ShowProperties() override;
    // "Edit": ends a running editor, else opens the document.
    void ToggleShow() override;
    void Delete() override;
    void MoveToCollection() override;
    void Rename() override;
    bool IsHighlighted() override { return false; }
    // With a job tree, a node labelled with the name, last under the folder's node, made once.
    virtual void InsertIntoBranch(DatabaseItem& folder);

protected:
    CString m_name;
    CollectionVXDocs* m_ownerList = nullptr;
    std::unique_ptr<VXDocIndex> m_index = std::make_unique<VXDocIndex>();
    std::unique_ptr<CVXPadDocument> m_pad;
};
