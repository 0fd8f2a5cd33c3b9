#pragma once
// A picture kept in a collection.
#include "document/DatabaseItem.h"
#include "document/PictureIndex.h"
#include "olmarek/CDibSection.h"

class CollectionPictures;

class PictureItem : public DatabaseItem
{
    DECLARE_SERIAL(PictureItem)
public:
    PictureItem() = default;
    PictureItem(const PictureItem& other) = default;
    PictureItem& operator=(const PictureItem& other) = default;
    ~PictureItem() override = default;

    // Version byte 0, the name, then the image compressed in a memory-file record.
    void Serialize(CArchive& ar) override;

    // The image, for drawing and for capturing into; empty for a new picture.
    CDibSection& GetDibSection() { return m_image; }
    const CDibSection& GetDibSection() const { return m_image; }
    void SetImage(const CDibSection& image) { m_image = image; }

    // A node with the name under the parent's, once; the label follows the name.
    int InsertIntoTree(HTREEITEM parent) override;
    void UpdateTreeLabel() override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionPictures* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionPictures* list) { m_ownerList = list; }
    PictureIndex GetIndex() const { return m_index; }
    void SetIndex(const PictureIndex& index) { m_index = index; }

protected:
    CDibSection m_image;
    CString m_name;
    CollectionPictures* m_ownerList = nullptr;
    PictureIndex m_index;
};
