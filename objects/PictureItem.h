#pragma once
// A picture kept in a collection.
#include "document/database/DatabaseItem.h"
#include "document/database/PictureIndex.h"
#include "olmarek/CDibSection.h"

class CollectionPictures;
class CTDoc;
class PictureRef;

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

    // ---- Job-tree commands (objects/PictureItemCommands.cpp) ----
    // "%s::%s" of the collection's name and the picture's.
    CString GetFullName() const;
    // Through the owner list; null for a picture in no list.
    CTDoc* GetDocument() const;
    // The picture's collection and position; the picture must be in a list.
    PictureRef GetRef() const;
    bool NewRef(CollectionRef*& ref) override;
    CString GetTypeName() const { return "Picture"; }
    // A new picture with a copy of the image and the name, in no list.
    PictureItem* Clone() const;
    // "Copy to Clipboard", "Rename", "Delete".
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    // The image onto the clipboard; an empty image puts nothing there.
    void Copy() override;
    // Asks for the new name; Cancel keeps the old one.
    void Rename() override;
    // After the operator agrees, the picture leaves the job (references to it are told) and the
    // tree and view are refreshed.
    void Delete() override;
    // Pictures have no property dialog.
    void ShowProperties() override {}
    bool HasReportTable() override { return true; }

protected:
    CDibSection m_image;
    CString m_name;
    CollectionPictures* m_ownerList = nullptr;
    PictureIndex m_index;
};
