#pragma once
// A file stored inside the job.
#include "document/DatabaseItem.h"
#include "document/EmbeddedFileIndex.h"
#include "platform/core/Arrays.h"

class CollectionEmbeddedFiles;

class EmbeddedFile : public DatabaseItem
{
    DECLARE_SERIAL(EmbeddedFile)
public:
    EmbeddedFile() = default;
    EmbeddedFile(const EmbeddedFile& other) = default;
    EmbeddedFile& operator=(const EmbeddedFile& other) = default;
    ~EmbeddedFile() override = default;

    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionEmbeddedFiles* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionEmbeddedFiles* list) { m_ownerList = list; }
    EmbeddedFileIndex GetIndex() const { return m_index; }
    void SetIndex(const EmbeddedFileIndex& index) { m_index = index; }
    CStringArray& GetNoteLines() { return m_notes; }

protected:
    CString m_name;
    CStringArray m_notes;
    CollectionEmbeddedFiles* m_ownerList = nullptr;
    EmbeddedFileIndex m_index;
};
