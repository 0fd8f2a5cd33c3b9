// The job tree's commands of a picture: copy to the clipboard, rename and delete.
#include "objects/PictureItem.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionPictures.h"
#include "document/tree/JobTreePopup.h"
#include "objects/PictureRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UiHost.h"

CString PictureItem::GetFullName() const
{
    // A picture in no list has no collection name to show, so one called P1 comes out as "::P1".
    const Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    CString name;
    name.Format("%s::%s", collection ? collection->GetName().GetString() : "", m_name.GetString());
    return name;
}

CTDoc* PictureItem::GetDocument() const
{
    const Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    const CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    return database ? database->GetDocument() : nullptr;
}

PictureRef PictureItem::GetRef() const
{
    // Follows the owner list without the null checks that GetDocument makes; calling it on a fresh
    // clone would dereference null.
    return PictureRef(m_ownerList->GetCollection()->GetRef(), m_index);
}

bool PictureItem::NewRef(CollectionRef*& ref)
{
    // Nothing here keeps the pointer, so the new object is the caller's to delete.
    ref = new PictureRef(GetRef());
    return true;
}

PictureItem* PictureItem::Clone() const
{
    auto* copy = new PictureItem;
    // Owner list and index are deliberately left at their defaults, because the copy has no
    // position until a list takes it in.
    copy->m_image = m_image;
    copy->m_name = m_name;
    return copy;
}

int PictureItem::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup("Picture");
    if (!screenPos || !popup.Get())
        return 0;
    return popup.Track(*screenPos, tree);
}

void PictureItem::Copy()
{
    if (!m_image.IsEmpty())
        platform::UiHost::Get().SetClipboardImage(m_image.EncodePng()); // failures stay silent
}

void PictureItem::Rename()
{
    CString name = m_name;
    if (!AskUser(BKWLang.Get("Picture name:"), name))
        return;
    m_name = name;
    OnRenamed();
}

void PictureItem::Delete()
{
    // A document found here also proves that the owner list and its collection exist, which GetRef
    // needs further down.
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    CString question;
    // The opening quote belongs to the translated text and the closing one to the format: picture
    // P1 of collection A is asked about as 'A::P1'?
    question.Format("%s%s'?", BKWLang.Get("Are you sure you want to DELETE\nPicture, '").GetString(),
                    GetFullName().GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES)
        return;
    RemoveFromTree();
    // No member may be used after this call; the last step works only because doc is a local
    // variable.
    doc->GetDatabase().RemovePicture(GetRef()); // deletes this picture
    doc->UpdateTreeAndView();
}
