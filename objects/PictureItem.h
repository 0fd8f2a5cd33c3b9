#pragma once
// A picture kept in a collection.
#include "document/DatabaseItem.h"
#include "document/PictureIndex.h"

class CollectionPictures;

class PictureItem : public DatabaseItem
{
    DECLARE_SERIAL(PictureItem)
public:
    PictureItem() = default;
    PictureItem(const PictureItem& other) = default;
    PictureItem& operator=(const PictureItem& other) = default;
    ~PictureItem() override = default;

    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionPictures* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionPictures* list) { m_ownerList = list; }
    PictureIndex GetIndex() const { return m_index; }
    void SetIndex(const PictureIndex& index) { m_index = index; }

protected:
    CString m_name;
    CollectionPictures* m_ownerList = nullptr;
    PictureIndex m_index;
};
