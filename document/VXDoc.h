#pragma once
// A text document kept in a collection.
#include "document/DatabaseItem.h"
#include "document/VXDocIndex.h"

class CollectionVXDocs;

class VXDoc : public DatabaseItem
{
    DECLARE_SERIAL(VXDoc)
public:
    VXDoc() = default;
    VXDoc(const VXDoc& other) = default;
    VXDoc& operator=(const VXDoc& other) = default;
    ~VXDoc() override = default;

    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionVXDocs* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionVXDocs* list) { m_ownerList = list; }
    VXDocIndex GetIndex() const { return m_index; }
    void SetIndex(const VXDocIndex& index) { m_index = index; }

    // Ends the document's external editor when it runs.
    void StopEditing();

protected:
    CString m_name;
    CollectionVXDocs* m_ownerList = nullptr;
    VXDocIndex m_index;
};
